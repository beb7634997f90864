#pragma once
// A frame as the renderer draws it: an image of width x height pixels, rows
// top to bottom, in Cairo's ARGB32 layout (premultiplied, native-endian 32
// bits a pixel). Readers get plain RGBA through pixel() and toRGBA().

#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/base/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class FrameBuffer {
public:
    // A frame of at least 1 x 1 pixels, cleared to transparent black.
    FrameBuffer(int width, int height);
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Changes the size; the contents are then undefined until drawn. A size
    // that cannot be allocated leaves a frame of 1 x 1.
    void resize(int width, int height);

    cairo_surface_t* surface() const { return m_surface; }
    const unsigned char* data() const;
    int stride() const;

    // The pixel at (x, y), y from the top, as straight (not premultiplied)
    // RGBA; transparent black outside the frame.
    Color4B pixel(int x, int y) const;
    // The whole frame as straight RGBA bytes, rows top to bottom.
    std::vector<unsigned char> toRGBA() const;
    // Writes the frame as an RGBA PNG (replaced atomically).
    bool writePng(const std::string& path, Image::PngWrite how = Image::PngWrite::DURABLE) const;

private:
    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
};

}  // namespace engine
