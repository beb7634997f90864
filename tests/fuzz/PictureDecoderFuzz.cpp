// The picture decoder (PNG and JPEG): header only, whole-file check and
// decode to RGBA. Whatever the bytes, a picture accepted has a size inside
// the bounds, the same size from its header as from its decode, and as many
// pixel bytes as that size takes.

#include "engine/2d/Image.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startRun();
    int width = 0, height = 0;
    const bool header = engine::Image::readImageSize(data, size, width, height);
    if (header) fuzz::check(engine::Image::isAcceptableSize(width, height), "a header size inside the bounds");
    {
        engine::Image checked;
        if (checked.initWithImageData(data, size)) {
            fuzz::check(header, "a whole picture has a readable header");
            fuzz::check(checked.getWidth() == width && checked.getHeight() == height, "the header's size");
        }
    }
    {
        engine::Image decoded;
        if (decoded.initWithImageData(data, size, true)) {
            fuzz::check(decoded.hasPixels(), "a decoded picture keeps its pixels");
            fuzz::check(decoded.getWidth() == width && decoded.getHeight() == height, "decoded at the header's size");
            const std::size_t bytes = 4u * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
            fuzz::check(decoded.getPixels()->size() == bytes, "four bytes a pixel");
        }
    }
    fuzz::endRun();
    return 0;
}
