#include "engine/2d/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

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

}  // namespace
}  // namespace engine
