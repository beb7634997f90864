#pragma once
// A picture as uploaded to the GPU. Headless nothing is uploaded: a texture
// carries its pixel size, its content size in points (one point per pixel,
// the content scale factor is 1) and the full path it was loaded from.
//
// Its pixels are there for whoever draws it: as RGBA (the layout of Image),
// shared with the Image it was made from when that kept them; as the
// renderer draws them, those of the texture's file from DecodedPictures at
// the first ask, decoded once for every texture of the file (its RGBA then
// made from them when asked for).

#include <string>

#include "engine/2d/Image.h"
#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Texture2D : public Ref {
public:
    Texture2D() = default;
    ~Texture2D() override;

    // False for a null or empty image.
    bool initWithImage(Image* image);
    // A texture of a given size without a picture (render targets, tests).
    bool initWithSize(int pixelsWide, int pixelsHigh);
    // A texture of RGBA pixels (4 * wide * high bytes, rows top to bottom).
    bool initWithRgba(int pixelsWide, int pixelsHigh, const unsigned char* rgba);

    // The RGBA pixels, pixelsWide * pixelsHigh * 4 bytes; null when there
    // are none (a texture of a size only, or a file that cannot be decoded).
    const unsigned char* getPixels() const;
    const Image::Pixels& getPixelData() const;
    // The same pixels as the renderer draws them (Image::premultiplied):
    // a file's come ready from its decoding, other pictures' are made at
    // the first ask.
    const Image::Pixels& getDrawnPixels() const;

    int getPixelsWide() const { return m_pixelsWide; }
    int getPixelsHigh() const { return m_pixelsHigh; }
    Size getContentSize() const;
    Size getContentSizeInPixels() const;
    bool hasAlpha() const { return m_hasAlpha; }
    // The cache key: the full path of the picture, "" when not from a file.
    const std::string& getPath() const { return m_path; }
    void setPath(const std::string& path) { m_path = path; }
    // Has the file's pixels decoded on the picture workers now, for the
    // first draw, and kept for it however long it comes after.
    void decodeAhead();

    std::string getDescription() const;

private:
    int m_pixelsWide = 0;
    int m_pixelsHigh = 0;
    bool m_hasAlpha = false;
    std::string m_path;
    mutable Image::Pixels m_pixels;
    mutable Image::Pixels m_drawn;
    mutable bool m_triedDecode = false;
    // A claim on the file's pixels in DecodedPictures, until the first draw.
    mutable bool m_claimed = false;
    void releaseClaim() const;
};

}  // namespace engine
