#include "engine/2d/Image.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A baseline (or progressive) JPEG made of the markers a decoder walks
// through: SOI, APP0, DQT, SOFn, DHT, SOS, entropy data with a stuffed 0xFF00
// and a restart marker, EOI.
Bytes makeJpeg(int width, int height, unsigned char sof = 0xC0, bool withEnd = true) {
    Bytes j = {0xFF, 0xD8};
    // APP0 "JFIF"
    Bytes app0 = {0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00};
    j.insert(j.end(), app0.begin(), app0.end());
    // DQT with 64 table bytes
    j.insert(j.end(), {0xFF, 0xDB, 0x00, 0x43, 0x00});
    for (int i = 0; i < 64; ++i) j.push_back(static_cast<unsigned char>(1 + i));
    // SOFn: precision 8, height, width, 1 component
    j.insert(j.end(), {0xFF, sof, 0x00, 0x0B, 0x08, static_cast<unsigned char>(height >> 8),
                       static_cast<unsigned char>(height & 0xFF), static_cast<unsigned char>(width >> 8),
                       static_cast<unsigned char>(width & 0xFF), 0x01, 0x01, 0x11, 0x00});
    // DHT (tiny table)
    j.insert(j.end(), {0xFF, 0xC4, 0x00, 0x14, 0x00, 0x01});
    for (int i = 0; i < 15; ++i) j.push_back(0x00);
    j.push_back(0x00);  // the one symbol
    // SOS
    j.insert(j.end(), {0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00});
    // entropy-coded data: a stuffed FF00 and a restart marker inside
    j.insert(j.end(), {0x12, 0x34, 0xFF, 0x00, 0x56, 0xFF, 0xD0, 0x78, 0x9A});
    if (withEnd) j.insert(j.end(), {0xFF, 0xD9});
    return j;
}

class ImageTest : public test::EngineTest {
protected:
    std::string path(const std::string& name) const { return writablePath() + name; }

    Bytes pngBytes(int w, int h) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 7);
        const std::string p = path("tmp.png");
        EXPECT_TRUE(writePng(p, w, h, rgba));
        return readFile(p);
    }
};

TEST_F(ImageTest, WrittenPngsReadBackWithTheirRealSize) {
    const struct { int w, h; } cases[] = {{1, 1}, {64, 32}, {333, 7}, {7, 333}, {1024, 2}};
    for (const auto& c : cases) {
        const std::string p = path("pic_" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png");
        ASSERT_TRUE(writeSolidPng(p, c.w, c.h, 10, 20, 30, 40));
        Image image;
        ASSERT_TRUE(image.initWithImageFile(p)) << p;
        EXPECT_EQ(image.getWidth(), c.w);
        EXPECT_EQ(image.getHeight(), c.h);
        EXPECT_EQ(image.getFileType(), Image::Format::PNG);
        EXPECT_TRUE(image.hasAlpha());
        EXPECT_EQ(image.getFilePath(), p);

        int w = 0, h = 0;
        EXPECT_TRUE(Image::readImageSizeFromFile(p, w, h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
}

TEST_F(ImageTest, TruncatedPngFailsAtEveryCut) {
    Bytes png = pngBytes(40, 30);
    ASSERT_GT(png.size(), 60u);
    // Inside the signature, inside IHDR, right after IHDR, inside IDAT, just
    // before the end of IEND.
    const std::size_t cuts[] = {0, 4, 8, 20, 33, 45, png.size() / 2, png.size() - 12, png.size() - 1};
    for (std::size_t cut : cuts) {
        Image image;
        EXPECT_FALSE(image.initWithImageData(png.data(), cut)) << "cut at " << cut;
        EXPECT_EQ(image.getWidth(), 0);
    }
    Image whole;
    EXPECT_TRUE(whole.initWithImageData(png.data(), png.size()));
}

TEST_F(ImageTest, CorruptPngDataFails) {
    Bytes png = pngBytes(16, 16);
    // Flip a byte inside the IDAT payload: its CRC no longer matches.
    Bytes broken = png;
    broken[33 + 8 + 2] ^= 0x5A;
    Image image;
    EXPECT_FALSE(image.initWithImageData(broken.data(), broken.size()));

    // Garbage of every kind.
    Bytes noise(300);
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>(i * 31 + 7);
    EXPECT_FALSE(image.initWithImageData(noise.data(), noise.size()));
    EXPECT_FALSE(image.initWithImageData(nullptr, 10));
    EXPECT_FALSE(image.initWithImageData(png.data(), 0));
    Bytes signatureOnly(png.begin(), png.begin() + 8);
    signatureOnly.insert(signatureOnly.end(), noise.begin(), noise.end());
    EXPECT_FALSE(image.initWithImageData(signatureOnly.data(), signatureOnly.size()));

    int w = -1, h = -1;
    EXPECT_FALSE(Image::readImageSize(noise.data(), noise.size(), w, h));
    EXPECT_EQ(w, -1);
}

// A PNG of hand-made chunks (each with its right CRC).
Bytes pngOfChunks(const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const auto& chunk : chunks) {
        const std::size_t n = chunk.second.size();
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>((n >> shift) & 0xFF));
        Bytes body(chunk.first.begin(), chunk.first.end());
        body.insert(body.end(), chunk.second.begin(), chunk.second.end());
        const uLong crc = crc32(0L, body.data(), static_cast<uInt>(body.size()));
        png.insert(png.end(), body.begin(), body.end());
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<unsigned char>((crc >> shift) & 0xFF));
    }
    return png;
}

Bytes ihdr(unsigned width, unsigned height) {
    return {static_cast<unsigned char>(width >> 24), static_cast<unsigned char>(width >> 16),
            static_cast<unsigned char>(width >> 8),  static_cast<unsigned char>(width),
            static_cast<unsigned char>(height >> 24), static_cast<unsigned char>(height >> 16),
            static_cast<unsigned char>(height >> 8),  static_cast<unsigned char>(height),
            8, 6, 0, 0, 0};
}

TEST_F(ImageTest, PngHeaderBeyondTheDeviceLimitFails) {
    const Bytes junk = {'j', 'u', 'n', 'k'};
    Bytes huge = pngOfChunks({{"IHDR", ihdr(20000, 10)}, {"IDAT", junk}, {"IEND", {}}});
    int w = 0, h = 0;
    EXPECT_FALSE(Image::readImageSize(huge.data(), huge.size(), w, h));
    Image image;
    EXPECT_FALSE(image.initWithImageData(huge.data(), huge.size()));

    // In range the header alone reads, but the junk pixel data does not
    // decode.
    Bytes fake = pngOfChunks({{"IHDR", ihdr(256, 10)}, {"IDAT", junk}, {"IEND", {}}});
    EXPECT_TRUE(Image::readImageSize(fake.data(), fake.size(), w, h));
    EXPECT_EQ(w, 256);
    EXPECT_EQ(h, 10);
    EXPECT_FALSE(image.initWithImageData(fake.data(), fake.size()));
    // A header with no image data at all.
    Bytes empty = pngOfChunks({{"IHDR", ihdr(8, 8)}, {"IEND", {}}});
    EXPECT_FALSE(image.initWithImageData(empty.data(), empty.size()));
}

TEST_F(ImageTest, MissingOrEmptyFileFails) {
    Image image;
    EXPECT_FALSE(image.initWithImageFile(path("nothing-here.png")));
    EXPECT_FALSE(image.initWithImageFile(""));
    writeFile(path("empty.png"), {});
    EXPECT_FALSE(image.initWithImageFile(path("empty.png")));
    int w = 0, h = 0;
    EXPECT_FALSE(Image::readImageSizeFromFile(path("nothing-here.png"), w, h));
}

TEST_F(ImageTest, JpegSizeComesFromTheFrameHeader) {
    const struct { int w, h; unsigned char sof; } cases[] = {
        {640, 480, 0xC0}, {1, 1, 0xC0}, {4000, 3000, 0xC2}, {300, 7, 0xC1}};
    for (const auto& c : cases) {
        Bytes jpeg = makeJpeg(c.w, c.h, c.sof);
        Image image;
        ASSERT_TRUE(image.initWithImageData(jpeg.data(), jpeg.size())) << c.w << "x" << c.h;
        EXPECT_EQ(image.getWidth(), c.w);
        EXPECT_EQ(image.getHeight(), c.h);
        EXPECT_EQ(image.getFileType(), Image::Format::JPG);
        EXPECT_FALSE(image.hasAlpha());
    }
    // Through a file as well.
    writeFile(path("photo.jpg"), makeJpeg(123, 45));
    Image fromFile;
    ASSERT_TRUE(fromFile.initWithImageFile(path("photo.jpg")));
    EXPECT_EQ(fromFile.getWidth(), 123);
    EXPECT_EQ(fromFile.getHeight(), 45);
}

TEST_F(ImageTest, BrokenJpegsFail) {
    Image image;
    // No end marker: the scan data is cut short.
    Bytes noEnd = makeJpeg(640, 480, 0xC0, false);
    EXPECT_FALSE(image.initWithImageData(noEnd.data(), noEnd.size()));
    // ... although its header alone still tells the size.
    int w = 0, h = 0;
    EXPECT_TRUE(Image::readImageSize(noEnd.data(), noEnd.size(), w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    // Zero width.
    Bytes zero = makeJpeg(0, 480);
    EXPECT_FALSE(image.initWithImageData(zero.data(), zero.size()));
    // A segment length that runs past the end of the file.
    Bytes longSegment = makeJpeg(64, 64);
    longSegment[4] = 0xFF;
    longSegment[5] = 0xF0;
    EXPECT_FALSE(image.initWithImageData(longSegment.data(), longSegment.size()));
    // Cut inside the frame header.
    Bytes cut = makeJpeg(64, 64);
    for (std::size_t n : {std::size_t(2), std::size_t(3), std::size_t(25), std::size_t(95), std::size_t(100)}) {
        EXPECT_FALSE(image.initWithImageData(cut.data(), n)) << n;
    }
    // An end marker before any frame.
    Bytes early = {0xFF, 0xD8, 0xFF, 0xD9};
    EXPECT_FALSE(image.initWithImageData(early.data(), early.size()));
    // Too large for any device.
    Bytes huge = makeJpeg(60000, 100);
    EXPECT_FALSE(image.initWithImageData(huge.data(), huge.size()));
}

TEST_F(ImageTest, WritePngReplacesTheFileAndRefusesBadInput) {
    const std::string p = path("out.png");
    ASSERT_TRUE(writeSolidPng(p, 10, 10, 255, 0, 0));
    ASSERT_TRUE(writeSolidPng(p, 3, 5, 0, 255, 0));
    Image image;
    ASSERT_TRUE(image.initWithImageFile(p));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 5);

    std::vector<unsigned char> few(8);
    EXPECT_FALSE(writePng(path("bad.png"), 0, 5, few));
    EXPECT_FALSE(writePng(path("bad.png"), 2, 2, few));  // needs 16 bytes
    EXPECT_FALSE(Image::writePng(path("bad.png"), 2, 1, nullptr));
    EXPECT_FALSE(writeSolidPng(writablePath() + "no/such/dir/x.png", 4, 4, 1, 2, 3));

    // Nothing but the one good picture is left behind (no temporary files).
    std::vector<std::string> names = FileUtils::getInstance()->listFiles(writablePath());
    std::vector<std::string> pictures;
    for (const auto& n : names) {
        if (n.find(".png") != std::string::npos) pictures.push_back(n);
    }
    EXPECT_EQ(pictures, std::vector<std::string>({"out.png"}));
}

TEST_F(ImageTest, PlaceholderPicturesOfTheSampleAssetsHaveTheTableSizes) {
    // Written by scripts/make-placeholders from assets/placeholders.tsv.
    int w = 0, h = 0;
    ASSERT_TRUE(Image::readImageSizeFromFile("test/red_64x32.png", w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    Image image;
    ASSERT_TRUE(image.initWithImageFile("test/button_normal_120x60.png"));
    EXPECT_EQ(image.getWidth(), 120);
    EXPECT_EQ(image.getHeight(), 60);
}

// A PNG in any colour type, written by libpng from raw rows.
struct PngSpec {
    const char* name;
    int colorType;
    int bitDepth;
    int interlace;
    // Samples per pixel as stored.
    int channels;
};

bool writeRawPng(const std::string& path, const PngSpec& spec, int w, int h, const Bytes& rows,
                 const png_color* palette = nullptr, int paletteSize = 0, const Bytes& trns = {}) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, spec.bitDepth, spec.colorType, spec.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (palette != nullptr) png_set_PLTE(png, info, palette, paletteSize);
    if (!trns.empty()) png_set_tRNS(png, info, trns.data(), static_cast<int>(trns.size()), nullptr);
    png_write_info(png, info);
    const std::size_t stride = rows.size() / static_cast<std::size_t>(h);
    std::vector<png_bytep> pointers(h);
    for (int y = 0; y < h; ++y) pointers[y] = const_cast<png_bytep>(rows.data() + stride * y);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// A real baseline JPEG of RGB pixels, encoded by libjpeg at top quality.
Bytes encodeJpeg(int w, int h, const Bytes& rgb, bool progressive = false) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&c, &out, &outSize);
    c.image_width = w;
    c.image_height = h;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + static_cast<std::size_t>(c.next_scanline) * w * 3);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    Bytes bytes(out, out + outSize);
    jpeg_destroy_compress(&c);
    std::free(out);
    return bytes;
}

// Pictures that keep their pixels: decoding to RGBA, saving again as PNG,
// textures handing their pixels to whoever draws them, and the area bound.
using ImagePixelsTest = ImageTest;

TEST_F(ImagePixelsTest, EveryPngColourTypeDecodesToTheSameRgba) {
    // A 5 x 3 picture whose pixel (x, y) has grey level 40 * x + 10 * y;
    // every format below stores that picture, the RGBA answer is the same.
    const int w = 5, h = 3;
    auto grey = [](int x, int y) { return static_cast<unsigned char>(40 * x + 10 * y); };
    const PngSpec specs[] = {
        {"rgba8", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, 4},
        {"rgb8", PNG_COLOR_TYPE_RGB, 8, PNG_INTERLACE_NONE, 3},
        {"grey8", PNG_COLOR_TYPE_GRAY, 8, PNG_INTERLACE_NONE, 1},
        {"grey-alpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, PNG_INTERLACE_NONE, 2},
        {"rgb16", PNG_COLOR_TYPE_RGB, 16, PNG_INTERLACE_NONE, 3},
        {"rgba8-interlaced", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_ADAM7, 4},
    };
    for (const PngSpec& spec : specs) {
        const int bytesPerSample = spec.bitDepth / 8;
        Bytes rows;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < spec.channels; ++c) {
                    const bool alpha = (spec.channels == 2 && c == 1) || (spec.channels == 4 && c == 3);
                    const unsigned char v = alpha ? static_cast<unsigned char>(255 - x) : grey(x, y);
                    for (int b = 0; b < bytesPerSample; ++b) rows.push_back(v);  // 16-bit: v * 257
                }
            }
        }
        const std::string p = path(std::string(spec.name) + ".png");
        ASSERT_TRUE(writeRawPng(p, spec, w, h, rows)) << spec.name;
        Image image;
        ASSERT_TRUE(image.initWithImageFile(p, true)) << spec.name;
        ASSERT_TRUE(image.hasPixels());
        const Bytes& px = *image.getPixels();
        ASSERT_EQ(px.size(), static_cast<std::size_t>(w * h * 4)) << spec.name;
        const bool hasAlpha = spec.channels == 2 || spec.channels == 4;
        EXPECT_EQ(image.hasAlpha(), hasAlpha) << spec.name;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const unsigned char* q = &px[(y * w + x) * 4];
                const unsigned char alpha = hasAlpha ? static_cast<unsigned char>(255 - x) : 255;
                EXPECT_EQ(q[0], grey(x, y)) << spec.name << " at " << x << "," << y;
                EXPECT_EQ(q[1], grey(x, y)) << spec.name << " at " << x << "," << y;
                EXPECT_EQ(q[2], grey(x, y)) << spec.name << " at " << x << "," << y;
                EXPECT_EQ(q[3], alpha) << spec.name << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ImagePixelsTest, PaletteWithTransparencyAndLowBitGreyExpand) {
    // Palette of two colours, the second half transparent, 1 bit per pixel.
    const png_color palette[] = {{255, 0, 0}, {0, 0, 255}};
    const PngSpec pal = {"pal1", PNG_COLOR_TYPE_PALETTE, 1, PNG_INTERLACE_NONE, 1};
    // 4 x 2 at 1 bit: one byte per row; row 0 = 0101, row 1 = 1100.
    const Bytes palRows = {0x50, 0xC0};
    ASSERT_TRUE(writeRawPng(path("pal.png"), pal, 4, 2, palRows, palette, 2, {255, 128}));
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path("pal.png"), true));
    EXPECT_TRUE(image.hasAlpha());
    const Bytes expected = {255, 0, 0, 255, 0, 0, 255, 128, 255, 0, 0, 255, 0, 0, 255, 128,
                            0, 0, 255, 128, 0, 0, 255, 128, 255, 0, 0, 255, 255, 0, 0, 255};
    EXPECT_EQ(*image.getPixels(), expected);

    // 2-bit grey: levels 0..3 expand to 0, 85, 170, 255.
    const PngSpec grey2 = {"grey2", PNG_COLOR_TYPE_GRAY, 2, PNG_INTERLACE_NONE, 1};
    ASSERT_TRUE(writeRawPng(path("grey2.png"), grey2, 4, 1, {0x1B}));  // 00 01 10 11
    Image g;
    ASSERT_TRUE(g.initWithImageFile(path("grey2.png"), true));
    EXPECT_EQ(*g.getPixels(), Bytes({0, 0, 0, 255, 85, 85, 85, 255, 170, 170, 170, 255, 255, 255, 255, 255}));
}

TEST_F(ImagePixelsTest, JpegDecodesToRgbaAndSavesAgainAsPng) {
    // Flat colour blocks survive a quality-100 JPEG within a few levels.
    const int w = 32, h = 16;
    Bytes rgb;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool left = x < 16;
            rgb.push_back(left ? 200 : 20);
            rgb.push_back(left ? 40 : 180);
            rgb.push_back(left ? 60 : 90);
        }
    }
    for (bool progressive : {false, true}) {
        const Bytes jpeg = encodeJpeg(w, h, rgb, progressive);
        Image image;
        ASSERT_TRUE(image.initWithImageData(jpeg.data(), jpeg.size(), true)) << progressive;
        EXPECT_EQ(image.getFileType(), Image::Format::JPG);
        EXPECT_FALSE(image.hasAlpha());
        ASSERT_TRUE(image.hasPixels());
        const Bytes& px = *image.getPixels();
        ASSERT_EQ(px.size(), static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x : {2, 13, 18, 29}) {
                const unsigned char* q = &px[(y * w + x) * 4];
                const unsigned char* want = &rgb[(y * w + x) * 3];
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(q[c], want[c], 4) << x << "," << y << " c" << c;
                EXPECT_EQ(q[3], 255);
            }
        }

        // Saved again (as a downloaded profile picture is), it reads back
        // as a PNG of exactly those pixels.
        const std::string saved = path("Profile.png");
        ASSERT_TRUE(image.saveToFile(saved));
        Image again;
        ASSERT_TRUE(again.initWithImageFile(saved, true));
        EXPECT_EQ(again.getFileType(), Image::Format::PNG);
        EXPECT_EQ(again.getWidth(), w);
        EXPECT_EQ(again.getHeight(), h);
        EXPECT_EQ(*again.getPixels(), px);

        // A real JPEG cut short fails when its pixels are asked for.
        for (std::size_t cut : {jpeg.size() / 2, jpeg.size() - 2}) {
            Image broken;
            EXPECT_FALSE(broken.initWithImageData(jpeg.data(), cut, true)) << cut;
        }
    }
}

TEST_F(ImagePixelsTest, PixelsDecodedForDrawingAreTheRgbaMultipliedInItsOwnBuffer) {
    // Alpha runs clear, partly clear and opaque across the rows, so each of
    // the multiplication's cases is met; the JPEG has no alpha at all.
    const int w = 6, h = 4;
    Bytes rows;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            rows.insert(rows.end(), {static_cast<unsigned char>(200 - 30 * x), static_cast<unsigned char>(17 * y),
                                     static_cast<unsigned char>(90 + x + y), static_cast<unsigned char>(51 * x)});
        }
    }
    ASSERT_TRUE(writeRawPng(path("alpha.png"), {"rgba8", PNG_COLOR_TYPE_RGBA, 8, PNG_INTERLACE_NONE, 4}, w, h, rows));
    Bytes rgb;
    for (int i = 0; i < w * h; ++i) rgb.insert(rgb.end(), {120, 60, static_cast<unsigned char>(i * 9)});
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {{"png", readFile(path("alpha.png"))}, {"jpeg", encodeJpeg(w, h, rgb)}};
    for (const auto& file : files) {
        Image straight;
        ASSERT_TRUE(straight.initWithImageData(file.bytes.data(), file.bytes.size(), true)) << file.name;
        int width = 0, height = 0;
        const Image::Pixels drawn = Image::decodeDrawn(file.bytes.data(), file.bytes.size(), width, height);
        ASSERT_NE(drawn, nullptr) << file.name;
        EXPECT_EQ(width, w) << file.name;
        EXPECT_EQ(height, h) << file.name;
        EXPECT_EQ(*drawn, *Image::premultiplied(straight.getPixels(), w, h)) << file.name;
        // Its buffer is exactly the picture's: nothing decoded beside it is
        // carried along.
        EXPECT_EQ(drawn->capacity(), static_cast<std::size_t>(w * h * 4)) << file.name;

        // Cut short, there is nothing to draw and the size is left alone.
        int keptWidth = 7, keptHeight = 9;
        EXPECT_EQ(Image::decodeDrawn(file.bytes.data(), file.bytes.size() / 2, keptWidth, keptHeight), nullptr)
            << file.name;
        EXPECT_EQ(keptWidth, 7) << file.name;
        EXPECT_EQ(keptHeight, 9) << file.name;
    }
    int width = 0, height = 0;
    EXPECT_EQ(Image::decodeDrawn(nullptr, 0, width, height), nullptr);
}

TEST_F(ImagePixelsTest, WithoutPixelsNothingIsKeptAndNothingCanBeSaved) {
    ASSERT_TRUE(writeSolidPng(path("a.png"), 3, 2, 1, 2, 3, 4));
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path("a.png")));
    EXPECT_FALSE(image.hasPixels());
    EXPECT_FALSE(image.saveToFile(path("b.png")));
    EXPECT_FALSE(readFile(path("b.png")).size() > 0);

    Image rgba;
    const Bytes four = {9, 8, 7, 6};
    EXPECT_FALSE(rgba.initWithRgba(0, 1, four.data()));
    EXPECT_FALSE(rgba.initWithRgba(1, 1, nullptr));
    ASSERT_TRUE(rgba.initWithRgba(1, 1, four.data()));
    ASSERT_TRUE(rgba.saveToFile(path("one.png")));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path("one.png"), true));
    EXPECT_EQ(*back.getPixels(), four);
}

TEST_F(ImagePixelsTest, TexturesHandTheirPixelsToTheRenderer) {
    const Bytes px = {10, 20, 30, 255, 40, 50, 60, 128};
    ASSERT_TRUE(writePng(path("two.png"), 2, 1, px));

    // A cached texture decodes its file on the first ask, once.
    Texture2D* cached = TextureCache::getInstance()->addImage(path("two.png"));
    ASSERT_NE(cached, nullptr);
    const unsigned char* first = cached->getPixels();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Bytes(first, first + 8), px);
    EXPECT_EQ(cached->getPixels(), first);

    // A texture made of an image that kept its pixels shares them.
    Image image;
    ASSERT_TRUE(image.initWithImageFile(path("two.png"), true));
    Texture2D shared;
    ASSERT_TRUE(shared.initWithImage(&image));
    EXPECT_EQ(shared.getPixels(), image.getPixels()->data());

    // A texture of a size only has none; one of RGBA has exactly those.
    Texture2D blank;
    ASSERT_TRUE(blank.initWithSize(4, 4));
    EXPECT_EQ(blank.getPixels(), nullptr);
    Texture2D made;
    ASSERT_TRUE(made.initWithRgba(2, 1, px.data()));
    EXPECT_EQ(Bytes(made.getPixels(), made.getPixels() + 8), px);

    // The file replaced by one of another size after loading: the texture
    // keeps its size and reports no pixels rather than the wrong ones.
    ASSERT_TRUE(writeSolidPng(path("late.png"), 2, 2, 1, 1, 1));
    Texture2D* late = TextureCache::getInstance()->addImage(path("late.png"));
    ASSERT_NE(late, nullptr);
    ASSERT_TRUE(writeSolidPng(path("late.png"), 3, 3, 1, 1, 1));
    EXPECT_EQ(late->getPixels(), nullptr);
    EXPECT_EQ(late->getPixelsWide(), 2);
}

// A PNG declaring w x h RGBA pixels whose image data is a valid zlib stream
// of `rawBytes` zero bytes (rows of filter 0 and black pixels): decoding it
// would really produce the rows.
Bytes declaredPng(unsigned w, unsigned h, std::size_t rawBytes) {
    Bytes raw(rawBytes, 0);
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9);
    packed.resize(packedSize);
    return pngOfChunks({{"IHDR", ihdr(w, h)}, {"IDAT", packed}, {"IEND", {}}});
}

TEST_F(ImagePixelsTest, PicturesBeyondThePixelBoundAreRefusedFromTheirHeader) {
    EXPECT_TRUE(Image::isAcceptableSize(4096, 4096));
    EXPECT_TRUE(Image::isAcceptableSize(16384, 1024));
    EXPECT_FALSE(Image::isAcceptableSize(4097, 4096));
    EXPECT_FALSE(Image::isAcceptableSize(16384, 16384));
    EXPECT_FALSE(Image::isAcceptableSize(16385, 1));
    EXPECT_FALSE(Image::isAcceptableSize(0, 5));

    // A small file declaring 16384 x 16384 pixels with 16 MB of real row
    // data behind it: refused by its declared size.
    const Bytes bomb = declaredPng(16384, 16384, std::size_t{16} << 20);
    EXPECT_LT(bomb.size(), 100000u);
    int w = 0, h = 0;
    EXPECT_FALSE(Image::readImageSize(bomb.data(), bomb.size(), w, h));
    for (bool keep : {false, true}) {
        Image image;
        EXPECT_FALSE(image.initWithImageData(bomb.data(), bomb.size(), keep));
        EXPECT_EQ(image.getWidth(), 0);
    }

    // At the bound a picture reads: 4096 x 4096 black, decoded whole.
    const std::size_t atBoundRaw = (std::size_t{4096} * 4 + 1) * 4096;
    const Bytes atBound = declaredPng(4096, 4096, atBoundRaw);
    Image big;
    ASSERT_TRUE(big.initWithImageData(atBound.data(), atBound.size(), true));
    EXPECT_EQ(big.getPixels()->size(), std::size_t{4096} * 4096 * 4);

    // A JPEG header beyond the bound is refused before libjpeg runs.
    const Bytes rgb(8 * 8 * 3, 100);
    Bytes jpeg = encodeJpeg(8, 8, rgb);
    // Patch the frame header's size to 5000 x 5000.
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = 5000 >> 8;
            jpeg[i + 6] = 5000 & 0xFF;
            jpeg[i + 7] = 5000 >> 8;
            jpeg[i + 8] = 5000 & 0xFF;
            break;
        }
    }
    Image photo;
    EXPECT_FALSE(photo.initWithImageData(jpeg.data(), jpeg.size(), true));
    EXPECT_FALSE(Image::readImageSize(jpeg.data(), jpeg.size(), w, h));
    writeFile(path("big.jpg"), jpeg);
    EXPECT_EQ(TextureCache::getInstance()->addImage(path("big.jpg")), nullptr);
}

}  // namespace
}  // namespace engine
