/*
 * Recognises PNG and JPEG bytes by their content, reads their size, decodes them to 8-bit RGBA,
 * converts pixels to and from premultiplied words, and writes PNG files. Loading goes through
 * detectFormat, then readPng or walkJpeg; the header paths stop at the size, while decodeData goes
 * through the whole file and fills the Image's fields only on success. The size bounds are checked
 * before pixel buffers are allocated. Both codecs leave on an error by a long jump, so their
 * cleanup stands after the setjmp block. Writing goes to a temporary file that is renamed once
 * complete.
 */
#include "engine/2d/Image.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared before it.
#include <cstdio>
#include <jpeglib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// --- libpng plumbing ----------------------------------------------------
// libpng reports errors by longjmp; the functions that call setjmp below
// keep only trivially destructible locals so nothing is skipped on a jump.

struct MemoryReader {
    const unsigned char* data;
    // Length of the whole buffer, not of what is left; pos never passes it.
    std::size_t len;
    std::size_t pos;
};

void pngReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Since pos never exceeds len, the subtraction cannot wrap, whereas pos + count might. With
    // len 100 and pos 96, a request for 8 bytes finds 4 left and fails.
    if (reader == nullptr || reader->len - reader->pos < count) {
        png_error(png, "truncated picture");
    }
    std::memcpy(out, reader->data + reader->pos, count);
    reader->pos += count;
}

// libpng requires that an error handler never return. The jump lands in the setjmp of readPng or
// writePngStream, whichever made the png struct; the message is dropped.
void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
// PNG warnings are swallowed and do not fail the picture, unlike JPEG ones.
void pngWarning(png_structp, png_const_charp) {}

bool hasPngSignature(const unsigned char* data, std::size_t len) {
    // The length test comes first because png_sig_cmp reads eight bytes.
    return len >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

struct PngInfo {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int colorType = 0;
    // The file has a tRNS chunk: a picture whose colour type has no alpha channel can still be
    // transparent through it.
    bool transparency = false;
};

// Reads the header chunks; with `decode` also every row and the chunks up to
// IEND, so a file cut short anywhere fails. With `rgba` the rows are decoded
// to 8-bit RGBA into it. A picture beyond the size bounds fails right after
// its header.
bool readPng(const unsigned char* data, std::size_t len, bool decode, PngInfo* info,
             std::vector<unsigned char>* rgba = nullptr) {
    if (!hasPngSignature(data, len)) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (png == nullptr) return false;
    png_infop pngInfo = png_create_info_struct(png);
    if (pngInfo == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryReader reader{data, len, 0};
    // Allocated before setjmp and freed after it, whichever way we leave.
    png_bytep volatile row = nullptr;
    // Volatile because it is read after a possible jump back to setjmp; a plain local changed
    // since then would have an indeterminate value. The row pointer is volatile for the same
    // reason.
    volatile bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, pngReadFromMemory);
        // Makes libpng itself refuse an overlong side while it reads the header; isAcceptableSize
        // below also bounds the product of the two.
        png_set_user_limits(png, Image::MAX_DIMENSION, Image::MAX_DIMENSION);
        png_read_info(png, pngInfo);
        int bitDepth = 0, interlace = 0;
        png_get_IHDR(png, pngInfo, &info->width, &info->height, &bitDepth, &info->colorType, &interlace,
                     nullptr, nullptr);
        // png_read_info reads up to the first image data, and tRNS must stand before that, so the
        // answer is already final here.
        info->transparency = png_get_valid(png, pngInfo, PNG_INFO_tRNS) != 0;
        if (!Image::isAcceptableSize(info->width, info->height)) png_error(png, "picture too large");
        if (decode) {
            if (rgba != nullptr) {
                // These transforms bring each colour type to four 8-bit channels. A 1-bit grey
                // picture without tRNS, for instance, is expanded to 8 bits, copied to three
                // channels, then given a filler byte of 0xFF as opaque alpha.
                if (info->colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
                if (info->colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
                if (info->transparency) png_set_tRNS_to_alpha(png);
                if (bitDepth == 16) png_set_strip_16(png);
                if ((info->colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
                // Filler is added only where no alpha comes from the file; with an alpha channel
                // or a tRNS chunk the fourth byte is there already.
                if ((info->colorType & PNG_COLOR_MASK_ALPHA) == 0 && !info->transparency) {
                    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
                }
            }
            // Must be asked for before png_read_update_info. It returns 7 passes for an interlaced
            // picture and 1 otherwise, and each pass has to read all the rows.
            int passes = png_set_interlace_handling(png);
            // Applies the transforms to the info struct, so that the row size asked for next is
            // that of the converted rows, not of the file's.
            png_read_update_info(png, pngInfo);
            png_size_t rowBytes = png_get_rowbytes(png, pngInfo);
            if (rgba != nullptr) {
                const std::size_t stride = static_cast<std::size_t>(info->width) * 4;
                // Rows are written straight into rgba at this stride, so a longer row would run
                // into the next one or past the end. A picture 100 wide must give 400 bytes.
                if (rowBytes != stride) png_error(png, "unexpected row layout");
                rgba->assign(stride * info->height, 0);
                // Interlaced passes fill the same rows in turn.
                for (int pass = 0; pass < passes; ++pass) {
                    for (png_uint_32 y = 0; y < info->height; ++y) {
                        png_read_row(png, rgba->data() + stride * y, nullptr);
                    }
                }
            } else {
                // Checking without keeping pixels needs just one row, overwritten each time. It
                // comes from malloc because a jump would skip the destructor of a local container.
                row = static_cast<png_bytep>(std::malloc(rowBytes > 0 ? rowBytes : 1));
                if (row == nullptr) png_error(png, "out of memory");
                for (int pass = 0; pass < passes; ++pass) {
                    for (png_uint_32 y = 0; y < info->height; ++y) png_read_row(png, row, nullptr);
                }
            }
            // Reads the chunks after the image data as far as IEND, so a file whose rows are whole
            // but whose tail is missing still fails.
            png_read_end(png, nullptr);
        }
        // Reached only if nothing jumped; after an error ok is still false.
        ok = info->width > 0 && info->height > 0;
    }
    // Runs after success and after a jump alike; freeing null is harmless when no row was
    // allocated.
    std::free(row);
    png_destroy_read_struct(&png, &pngInfo, nullptr);
    return ok;
}

// --- libjpeg plumbing -----------------------------------------------------
// libjpeg reports fatal errors through error_exit, which must not return:
// it jumps back to decodeJpegPixels. Warnings (corrupt data, a premature
// end) are counted by the library; any warning fails the picture.

struct JpegErrors {
    // Must stay the first member: jpegErrorExit gets a pointer to this and casts it to the whole
    // JpegErrors to find the jump buffer.
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void jpegErrorExit(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1);
}

// Replaces the library's printing to stderr. Warnings are still counted in num_warnings, which
// decodeJpegPixels reads.
void jpegOutputMessage(j_common_ptr) {}

bool decodeJpegPixels(const unsigned char* data, std::size_t len, std::vector<unsigned char>& rgba) {
    jpeg_decompress_struct cinfo;
    JpegErrors errors;
    // The handlers are set before jpeg_create_decompress, which can already report an error
    // through them.
    cinfo.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = jpegErrorExit;
    errors.mgr.output_message = jpegOutputMessage;
    volatile bool ok = false;
    if (setjmp(errors.jump) == 0) {
        jpeg_create_decompress(&cinfo);
        jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(len));
        jpeg_read_header(&cinfo, TRUE);
        // Checked again on libjpeg's own reading of the header, since the buffer below is sized
        // from that and not from walkJpeg's result.
        if (Image::isAcceptableSize(cinfo.image_width, cinfo.image_height)) {
            // A libjpeg-turbo colour space: four bytes a pixel with alpha filled as 255, so the
            // rows need no conversion afterwards.
            cinfo.out_color_space = JCS_EXT_RGBA;
            jpeg_start_decompress(&cinfo);
            const std::size_t stride = static_cast<std::size_t>(cinfo.output_width) * 4;
            rgba.assign(stride * cinfo.output_height, 0);
            // jpeg_read_scanlines advances output_scanline itself, which both ends the loop and
            // picks the row to fill.
            while (cinfo.output_scanline < cinfo.output_height) {
                JSAMPROW row = rgba.data() + stride * cinfo.output_scanline;
                jpeg_read_scanlines(&cinfo, &row, 1);
            }
            jpeg_finish_decompress(&cinfo);
            // Read after jpeg_finish_decompress, so that warnings raised by the end of the file
            // count too.
            ok = errors.mgr.num_warnings == 0;
        }
    }
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

// --- JPEG markers ---------------------------------------------------------

bool isStartOfFrame(unsigned char marker) {
    // SOF0..SOF15 except DHT (C4), JPG (C8) and DAC (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// These markers carry no length field. Reading one after them would take the next marker's bytes
// for a size.
bool isStandaloneMarker(unsigned char marker) {
    return marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

// Walks the marker segments. With `whole` false it stops at the first frame
// header; with `whole` true it also walks every scan and needs the end
// marker. Sizes come from the first frame header.
bool walkJpeg(const unsigned char* d, std::size_t len, bool whole, int& width, int& height) {
    // The walk needs the start-of-image marker and at least one more marker's two bytes.
    if (len < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
    std::size_t pos = 2;
    bool haveFrame = false;
    bool haveScan = false;
    while (pos < len) {
        if (d[pos] != 0xFF) return false;  // garbage between segments
        while (pos < len && d[pos] == 0xFF) ++pos;  // fill bytes
        if (pos >= len) return false;
        unsigned char marker = d[pos++];
        if (marker == 0x00) return false;
        if (isStandaloneMarker(marker)) continue;
        // An end marker counts only after a frame header and a scan, so a file of bare headers is
        // refused.
        if (marker == 0xD9) return haveFrame && haveScan;  // end of image
        if (len - pos < 2) return false;
        // The length is big-endian and counts its own two bytes: 00 11 is 17, two for the length
        // and 15 of content. Hence less than 2 is invalid, and adding it to pos lands on the next
        // marker.
        std::size_t segment = (static_cast<std::size_t>(d[pos]) << 8) | d[pos + 1];
        // Compared with what is left rather than by adding to pos, so pos never goes beyond len.
        if (segment < 2 || segment > len - pos) return false;
        if (isStartOfFrame(marker) && !haveFrame) {
            // Length (2), precision (1), height (2), width (2) and component count (1) make 8
            // bytes; a shorter segment would have the reads below take bytes of the next one.
            if (segment < 8) return false;
            // Height stands before width. Bytes 02 58 03 20 give a height of 600 and a width of
            // 800.
            height = (d[pos + 3] << 8) | d[pos + 4];
            width = (d[pos + 5] << 8) | d[pos + 6];
            if (width <= 0 || height <= 0) return false;
            haveFrame = true;
            // Nothing past the frame header is looked at here, so success says nothing about the
            // rest of the file.
            if (!whole) return true;
        }
        if (marker == 0xDA) {  // start of scan: entropy-coded data follows
            if (!haveFrame) return false;
            haveScan = true;
            pos += segment;
            // The data runs to the next marker that is neither a stuffed
            // 0xFF00 nor a restart marker.
            for (;;) {
                // pos may equal len here; the search then covers zero bytes and finds nothing,
                // which counts as cut short.
                const void* hit = std::memchr(d + pos, 0xFF, len - pos);
                if (hit == nullptr) return false;  // cut short
                pos = static_cast<std::size_t>(static_cast<const unsigned char*>(hit) - d);
                if (pos + 1 >= len) return false;
                unsigned char next = d[pos + 1];
                if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                    pos += 2;
                    continue;
                }
                // Moves one byte only, because the second 0xFF may itself begin the marker: in FF
                // FF D9 the first is fill and FF D9 ends the image.
                if (next == 0xFF) {
                    ++pos;
                    continue;
                }
                break;  // a real marker; the outer loop reads it
            }
            // pos already stands on the next marker's 0xFF; falling through would add the segment
            // length a second time.
            continue;
        }
        pos += segment;
    }
    // The bytes ran out at a segment boundary before the marker that was needed.
    return false;
}

}  // namespace

// Goes by the leading bytes, not the file name. A match is no promise that the rest can be read;
// empty data is UNKNOWN.
Image::Format Image::detectFormat(const unsigned char* data, std::size_t len) {
    if (data == nullptr) return Format::UNKNOWN;
    if (hasPngSignature(data, len)) return Format::PNG;
    if (len >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Format::JPG;
    return Format::UNKNOWN;
}

// width and height are written only on success, but format, when given, is set even if the header
// then proves unreadable.
bool Image::readImageSize(const unsigned char* data, std::size_t len, int& width, int& height, Format* format) {
    Format kind = detectFormat(data, len);
    if (format != nullptr) *format = kind;
    if (kind == Format::PNG) {
        PngInfo info;
        if (!readPng(data, len, false, &info)) return false;
        width = static_cast<int>(info.width);
        height = static_cast<int>(info.height);
        return true;
    }
    if (kind == Format::JPG) {
        int w = 0, h = 0;
        if (!walkJpeg(data, len, false, w, h)) return false;
        if (!isAcceptableSize(w, h)) return false;
        width = w;
        height = h;
        return true;
    }
    return false;
}

bool Image::readImageSizeFromFile(const std::string& path, int& width, int& height) {
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (full.empty()) return false;
    std::vector<unsigned char> bytes = files->getDataFromFile(full);
    return readImageSize(bytes.data(), bytes.size(), width, height);
}

// The arguments are 64-bit so that the product cannot wrap: 65536 x 65536 would be 0 in 32 bits.
// Zero and negative sides are refused.
bool Image::isAcceptableSize(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width <= MAX_DIMENSION && height <= MAX_DIMENSION &&
           width * height <= MAX_PIXELS;
}

// The file is checked to its end even when keepPixels is false. The full path is recorded only
// after success, so a failed load leaves the earlier picture in place.
bool Image::initWithImageFile(const std::string& path, bool keepPixels) {
    if (path.empty()) return false;
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (full.empty()) return false;
    std::vector<unsigned char> bytes = files->getDataFromFile(full);
    if (!initWithImageData(bytes.data(), bytes.size(), keepPixels)) return false;
    m_filePath = full;
    return true;
}

// Reads the file but parses only its header: one cut short after that passes here and fails when
// its pixels are decoded.
bool Image::initWithImageFileHeader(const std::string& path) {
    if (path.empty()) return false;
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (full.empty()) return false;
    std::vector<unsigned char> bytes = files->getDataFromFile(full);
    const unsigned char* data = bytes.data();
    const std::size_t len = bytes.size();
    switch (detectFormat(data, len)) {
        case Format::PNG: {
            PngInfo info;
            if (!readPng(data, len, false, &info)) return false;
            m_width = static_cast<int>(info.width);
            m_height = static_cast<int>(info.height);
            m_format = Format::PNG;
            // A palette picture has no alpha bit in its colour type, so there the tRNS chunk alone
            // decides.
            m_hasAlpha = (info.colorType & PNG_COLOR_MASK_ALPHA) != 0 || info.transparency;
            break;
        }
        case Format::JPG: {
            int w = 0, h = 0;
            if (!walkJpeg(data, len, false, w, h) || !isAcceptableSize(w, h)) return false;
            m_width = w;
            m_height = h;
            m_format = Format::JPG;
            m_hasAlpha = false;
            break;
        }
        case Format::UNKNOWN: return false;
    }
    // Pixels of a picture loaded earlier are dropped, since they would not match the new size.
    m_pixels = nullptr;
    m_filePath = full;
    return true;
}

namespace {

// `in` and `o` may be the same buffer: each pixel is read whole before its
// word is written.
void premultiplyPixels(const unsigned char* in, unsigned char* o, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i, in += 4, o += 4) {
        std::uint32_t word;
        const unsigned a = in[3];
        // Most pixels of the game's pictures are opaque or clear, and those
        // need no multiplication.
        if (a == 255) {
            // The word is 0xAARRGGBB: red 0x12, green 0x34, blue 0x56 become 0xff123456.
            word = 0xff000000u | (unsigned{in[0]} << 16) | (unsigned{in[1]} << 8) | in[2];
        } else if (a == 0) {
            // The colour under a fully clear pixel is lost here; unpremultiplied gives it back as
            // black.
            word = 0;
        } else {
            // Adding 127 rounds to the nearest: 200 at alpha 128 is (25600 + 127) / 255 = 100. No
            // channel can come out above the alpha.
            const unsigned r = (in[0] * a + 127) / 255;
            const unsigned g = (in[1] * a + 127) / 255;
            const unsigned b = (in[2] * a + 127) / 255;
            word = (a << 24) | (r << 16) | (g << 8) | b;
        }
        // Stored in the machine's own byte order, so readers must load whole words as
        // unpremultiplied does, not index bytes as in RGBA. The copy also avoids any need for
        // alignment.
        std::memcpy(o, &word, 4);
    }
}

}  // namespace

// With a null rgba the file is checked and the fields are set, but no pixels are produced.
bool Image::decodeData(const unsigned char* data, std::size_t len, std::vector<unsigned char>* rgba) {
    if (data == nullptr || len == 0) return false;
    switch (detectFormat(data, len)) {
        case Format::PNG: return decodePng(data, len, rgba);
        case Format::JPG: return decodeJpeg(data, len, rgba);
        case Format::UNKNOWN: break;
    }
    return false;
}

bool Image::initWithImageData(const unsigned char* data, std::size_t len, bool keepPixels) {
    std::vector<unsigned char> rgba;
    if (!decodeData(data, len, keepPixels ? &rgba : nullptr)) return false;
    m_pixels = keepPixels ? std::make_shared<const std::vector<unsigned char>>(std::move(rgba)) : nullptr;
    return true;
}

// Uses a temporary Image only to learn the size, and premultiplies in place, so no second buffer
// is needed. width and height are untouched on failure.
Image::Pixels Image::decodeDrawn(const unsigned char* data, std::size_t len, int& width, int& height) {
    Image image;
    std::vector<unsigned char> pixels;
    if (!image.decodeData(data, len, &pixels)) return nullptr;
    const std::size_t count = static_cast<std::size_t>(image.m_width) * static_cast<std::size_t>(image.m_height);
    if (pixels.size() < count * 4) return nullptr;
    premultiplyPixels(pixels.data(), pixels.data(), count);
    width = image.m_width;
    height = image.m_height;
    return std::make_shared<const std::vector<unsigned char>>(std::move(pixels));
}

// Writes to a new buffer because the given pixels are shared and const; null comes back if they
// are fewer than the size needs.
Image::Pixels Image::premultiplied(const Pixels& rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return nullptr;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (rgba->size() < count * 4) return nullptr;
    // A file's picture is done on the decoding worker with its decoding, so
    // the screen that shows it only wraps the result.
    auto out = std::make_shared<std::vector<unsigned char>>(count * 4);
    premultiplyPixels(rgba->data(), out->data(), count);
    return out;
}

Image::Pixels Image::unpremultiplied(const Pixels& drawn, int width, int height) {
    if (!drawn || width <= 0 || height <= 0) return nullptr;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (drawn->size() < count * 4) return nullptr;
    auto out = std::make_shared<std::vector<unsigned char>>(count * 4);
    unsigned char* o = out->data();
    const unsigned char* in = drawn->data();
    for (std::size_t i = 0; i < count; ++i, in += 4, o += 4) {
        std::uint32_t word;
        std::memcpy(&word, in, 4);
        const unsigned a = word >> 24;
        const unsigned r = (word >> 16) & 0xff, g = (word >> 8) & 0xff, b = word & 0xff;
        // Opaque pixels need no division, and clear ones would divide by zero.
        if (a == 255 || a == 0) {
            o[0] = static_cast<unsigned char>(r);
            o[1] = static_cast<unsigned char>(g);
            o[2] = static_cast<unsigned char>(b);
        } else {
            // Undoes the multiplication as far as rounding allows: 100 at alpha 128 gives (25500 +
            // 64) / 128 = 199, where the original may have been 200. The cap serves colours above
            // their alpha, such as 200 at 100, which would give 510.
            o[0] = static_cast<unsigned char>(std::min(255u, (r * 255 + a / 2) / a));
            o[1] = static_cast<unsigned char>(std::min(255u, (g * 255 + a / 2) / a));
            o[2] = static_cast<unsigned char>(std::min(255u, (b * 255 + a / 2) / a));
        }
        o[3] = static_cast<unsigned char>(a);
    }
    return out;
}

// Copies the pixels, so the caller keeps its buffer, which must hold width * height * 4 bytes.
// Alpha is assumed present without looking at the pixels.
bool Image::initWithRgba(int width, int height, const unsigned char* rgba) {
    if (rgba == nullptr || !isAcceptableSize(width, height)) return false;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    m_pixels = std::make_shared<const std::vector<unsigned char>>(rgba, rgba + bytes);
    m_width = width;
    m_height = height;
    m_format = Format::UNKNOWN;
    m_hasAlpha = true;
    m_filePath.clear();
    return true;
}

bool Image::decodePng(const unsigned char* data, std::size_t len, std::vector<unsigned char>* rgba) {
    PngInfo info;
    if (!readPng(data, len, true, &info, rgba)) return false;
    m_width = static_cast<int>(info.width);
    m_height = static_cast<int>(info.height);
    m_format = Format::PNG;
    m_hasAlpha = (info.colorType & PNG_COLOR_MASK_ALPHA) != 0 || info.transparency;
    return true;
}

bool Image::decodeJpeg(const unsigned char* data, std::size_t len, std::vector<unsigned char>* rgba) {
    int w = 0, h = 0;
    // The marker walk is cheap and needs the whole file; the size bound is
    // checked before libjpeg sees a single scan.
    if (!walkJpeg(data, len, true, w, h)) return false;
    if (!isAcceptableSize(w, h)) return false;
    // Without rgba the marker walk is the whole check; libjpeg runs only when pixels are wanted.
    if (rgba != nullptr && !decodeJpegPixels(data, len, *rgba)) return false;
    m_width = w;
    m_height = h;
    m_format = Format::JPG;
    m_hasAlpha = false;
    return true;
}

bool Image::saveToFile(const std::string& path) const {
    // No pixels are held after a header-only load or one with keepPixels false, so there is
    // nothing to write.
    if (m_pixels == nullptr) return false;
    return writePng(path, m_width, m_height, m_pixels->data());
}

namespace {

// Writes the picture into an open stream; false on any libpng error.
// Row y is rgba + rowBytes * y (0 for every row the same).
bool writePngStream(FILE* out, int width, int height, const unsigned char* rgba, std::size_t rowBytes,
                    bool quick) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    volatile bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        // Trades file size for speed with the lowest compression level and a single fixed filter;
        // the pixels read back are the same.
        if (quick) {
            png_set_compression_level(png, 1);
            png_set_filter(png, 0, PNG_FILTER_SUB);
        }
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            png_write_row(png, const_cast<png_bytep>(rgba + rowBytes * static_cast<std::size_t>(y)));
        }
        png_write_end(png, nullptr);
        // Set only after png_write_end, so an error at any earlier step leaves it false.
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return ok;
}

bool writePngRows(const std::string& path, int width, int height, const unsigned char* rgba, std::size_t rowBytes,
                  Image::PngWrite how) {
    if (path.empty() || rgba == nullptr || !Image::isAcceptableSize(width, height)) return false;
    // Named as every atomic write's temporary, so that one a kill leaves
    // behind is removed at the next start-up.
    const std::string temp = FileUtils::temporaryPathFor(path);
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    // O_EXCL makes the open fail if the temporary already exists, so two writers never share one.
    int fd = ::open(name.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    FILE* out = ::fdopen(fd, "wb");
    if (out == nullptr) {
        ::close(fd);
        ::unlink(name.data());
        return false;
    }
    bool ok = writePngStream(out, width, height, rgba, rowBytes, how == Image::PngWrite::QUICK);
    // The call stands before && ok here and in the next steps, so each runs even after a failure;
    // fclose in particular must, or the stream would leak.
    ok = (std::fflush(out) == 0) && ok;
    // The flush above has to come first: fsync covers only what has left the stdio buffer.
    if (how == Image::PngWrite::DURABLE) ok = (::fsync(::fileno(out)) == 0) && ok;
    ok = (std::fclose(out) == 0) && ok;
    // The finished file replaces the old one in a single step, after the close has confirmed the
    // writes. Until then a reader of path sees the earlier file.
    if (ok) ok = std::rename(name.data(), path.c_str()) == 0;
    if (!ok) ::unlink(name.data());
    return ok;
}

}  // namespace

bool Image::writePng(const std::string& path, int width, int height, const unsigned char* rgba, PngWrite how) {
    // A negative width makes a meaningless row size here, but writePngRows refuses the dimensions
    // before using it.
    return writePngRows(path, width, height, rgba, static_cast<std::size_t>(width) * 4, how);
}

bool writePng(const std::string& path, int width, int height, const unsigned char* rgba) {
    return Image::writePng(path, width, height, rgba);
}

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
    // Tested before the casts below, which would turn a negative side into a huge unsigned value.
    if (width <= 0 || height <= 0) return false;
    if (rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) return false;
    return Image::writePng(path, width, height, rgba.data());
}

bool writeSolidPng(const std::string& path, int width, int height, unsigned char r, unsigned char g,
                   unsigned char b, unsigned char a) {
    // Checked before the row is allocated from width.
    if (!Image::isAcceptableSize(width, height)) return false;
    // One row, written for every row: a frame-sized picture of one colour
    // needs no frame of pixels.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 4);
    for (std::size_t i = 0; i < row.size(); i += 4) {
        row[i] = r;
        row[i + 1] = g;
        row[i + 2] = b;
        row[i + 3] = a;
    }
    // A row step of 0 makes each row's address the same, so a picture 1000 high still reads this
    // one row 1000 times.
    return writePngRows(path, width, height, row.data(), 0, Image::PngWrite::DURABLE);
}

}  // namespace engine
