#pragma once
// A picture read from a PNG or JPEG file. By default an Image keeps what
// layouts need: the real pixel size read from the file's header, the format
// and whether it has alpha. Loading still checks that the file is a whole,
// decodable picture (a PNG is decoded row by row through libpng, a JPEG is
// scanned marker by marker up to its end marker), so a truncated or garbage
// file fails the way it would on a phone instead of showing a picture of a
// made-up size.
//
// Asked to keep its pixels, an Image decodes them (PNG through libpng, JPEG
// through libjpeg-turbo) into 8-bit RGBA with straight (not premultiplied)
// alpha, rows top to bottom, 4 * width bytes per row. Such an Image can be
// drawn and saved again as PNG.
//
// A picture's area is bounded: one wider or higher than MAX_DIMENSION, or
// of more than MAX_PIXELS pixels, is refused from its header, before any row
// is decoded, so a small file declaring a huge picture costs nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG };

    // Pictures wider or higher than this are refused (no device uploads them).
    static constexpr int MAX_DIMENSION = 16384;
    // Pictures of more pixels than this are refused (64 MiB as RGBA).
    static constexpr std::int64_t MAX_PIXELS = std::int64_t{4096} * 4096;

    // Decoded pixels, shared between an Image and the textures made of it.
    using Pixels = std::shared_ptr<const std::vector<unsigned char>>;

    Image() = default;

    // Reads the file (relative names resolve through FileUtils' search
    // paths). False for a missing, truncated, oversized or unknown file.
    // With keepPixels the picture is decoded to RGBA and kept.
    bool initWithImageFile(const std::string& path, bool keepPixels = false);
    // Reads only what the file's header says (size, format, alpha), without
    // checking or decoding the rest: the pixels are decoded when first
    // needed (DecodedPictures), and a file broken past its header then gives
    // none. False for a missing, oversized or unknown file.
    bool initWithImageFileHeader(const std::string& path);
    // The same for bytes already in memory.
    bool initWithImageData(const unsigned char* data, std::size_t len, bool keepPixels = false);
    // A picture from RGBA pixels (4 * width * height bytes, layout above).
    bool initWithRgba(int width, int height, const unsigned char* rgba);

    // The RGBA pixels, or null when the picture was read without them.
    const Pixels& getPixels() const { return m_pixels; }
    bool hasPixels() const { return m_pixels != nullptr; }
    // Writes the kept pixels as an RGBA PNG, whatever the source format,
    // replacing the file atomically. False without pixels or on a failed
    // write (the old file, if any, is kept).
    bool saveToFile(const std::string& path) const;
    // Whether a picture of this size is within the bounds above.
    static bool isAcceptableSize(std::int64_t width, std::int64_t height);
    // RGBA pixels as the renderer draws them: one native-endian 32-bit word
    // per pixel, alpha in the top byte and each colour multiplied by it,
    // rows of exactly 4 * width bytes. Null for no pixels or a short buffer.
    static Pixels premultiplied(const Pixels& rgba, int width, int height);
    // A file's bytes decoded straight into that form, in the one buffer the
    // decoder fills (no RGBA copy is held beside it), with the picture's
    // size; null for bytes initWithImageData refuses.
    static Pixels decodeDrawn(const unsigned char* data, std::size_t len, int& width, int& height);
    // Those pixels back as RGBA. Alpha and opaque colours are exact; the
    // colour of a partly clear pixel is as near as its multiplied value
    // keeps, and a clear one's is black.
    static Pixels unpremultiplied(const Pixels& drawn, int width, int height);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Format getFileType() const { return m_format; }
    bool hasAlpha() const { return m_hasAlpha; }
    // The full path the picture was read from ("" for in-memory data).
    const std::string& getFilePath() const { return m_filePath; }

    // Header-only size probe: reads the PNG IHDR through libpng or the JPEG
    // start-of-frame marker, without checking the rest of the file.
    static bool readImageSize(const unsigned char* data, std::size_t len, int& width, int& height,
                              Format* format = nullptr);
    static bool readImageSizeFromFile(const std::string& path, int& width, int& height);
    static Format detectFormat(const unsigned char* data, std::size_t len);

    // Writes an 8-bit RGBA PNG (rgba holds width * height * 4 bytes, rows top
    // to bottom) through libpng. The file is replaced atomically: written to
    // a temporary file next to it, then renamed. False on bad arguments or a
    // failed write (the old file, if any, is kept). A quick write
    // compresses less and leaves the file to the system's own flush: for
    // pictures made in bulk that a crash may lose.
    enum class PngWrite { DURABLE, QUICK };
    static bool writePng(const std::string& path, int width, int height, const unsigned char* rgba,
                         PngWrite how = PngWrite::DURABLE);

private:
    // Read the picture's size, format and alpha, and decode its RGBA
    // pixels into `rgba` when one is given.
    bool decodeData(const unsigned char* data, std::size_t len, std::vector<unsigned char>* rgba);
    bool decodePng(const unsigned char* data, std::size_t len, std::vector<unsigned char>* rgba);
    bool decodeJpeg(const unsigned char* data, std::size_t len, std::vector<unsigned char>* rgba);

    int m_width = 0;
    int m_height = 0;
    Format m_format = Format::UNKNOWN;
    bool m_hasAlpha = false;
    std::string m_filePath;
    Pixels m_pixels;
};

// Convenience forms of Image::writePng.
bool writePng(const std::string& path, int width, int height, const unsigned char* rgba);
bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);
// A picture of one colour (r, g, b, a each 0..255).
bool writeSolidPng(const std::string& path, int width, int height, unsigned char r, unsigned char g,
                   unsigned char b, unsigned char a = 255);

}  // namespace engine
