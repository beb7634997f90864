#pragma once
// Pictures as the texture cache sees them. Headless there is no GPU upload,
// so an Image keeps what layouts need: the real pixel size read from the
// file's header, the format and whether it has alpha. Loading still checks
// that the file is a whole, decodable picture (a PNG is decoded row by row
// through libpng, a JPEG is scanned marker by marker up to its end marker),
// so a truncated or garbage file fails the way it would on a phone instead
// of showing a picture of a made-up size.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Image : public Ref {
public:
    enum class Format { UNKNOWN, PNG, JPG };

    // Pictures wider or higher than this are refused (no device uploads them).
    static constexpr int MAX_DIMENSION = 16384;

    Image() = default;

    // Reads the file (relative names resolve through FileUtils' search
    // paths). False for a missing, truncated or unknown file.
    bool initWithImageFile(const std::string& path);
    // The same for bytes already in memory.
    bool initWithImageData(const unsigned char* data, std::size_t len);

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
    // failed write (the old file, if any, is kept).
    static bool writePng(const std::string& path, int width, int height, const unsigned char* rgba);

private:
    bool decodePng(const unsigned char* data, std::size_t len);
    bool scanJpeg(const unsigned char* data, std::size_t len);

    int m_width = 0;
    int m_height = 0;
    Format m_format = Format::UNKNOWN;
    bool m_hasAlpha = false;
    std::string m_filePath;
};

// Convenience forms of Image::writePng.
bool writePng(const std::string& path, int width, int height, const unsigned char* rgba);
bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);
// A picture of one colour (r, g, b, a each 0..255).
bool writeSolidPng(const std::string& path, int width, int height, unsigned char r, unsigned char g,
                   unsigned char b, unsigned char a = 255);

}  // namespace engine
