#pragma once
// A baseline's picture decoding: a PNG decoded to RGBA by libpng's own
// simple interface, the least decoding a picture costs.

#include <png.h>

#include <cstddef>
#include <cstring>
#include <vector>

// The RGBA pixels decoded into `pixels`; their bytes, 0 when the data is no
// picture.
inline std::size_t decodePlainPngInto(const std::vector<unsigned char>& data, std::vector<unsigned char>& pixels) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return 0;
    image.format = PNG_FORMAT_RGBA;
    pixels.assign(PNG_IMAGE_SIZE(image), 0);
    const bool ok = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok ? pixels.size() : 0;
}

// The bytes of RGBA decoded, 0 when the data is no picture.
inline std::size_t decodePlainPng(const std::vector<unsigned char>& data) {
    std::vector<unsigned char> pixels;
    return decodePlainPngInto(data, pixels);
}
