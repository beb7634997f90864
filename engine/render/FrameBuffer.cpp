/*
 * Keeps one Cairo image surface as the frame and turns its premultiplied pixels into straight RGBA
 * for readers. The constructor and later size changes both go through resize(), which replaces the
 * surface. Reads go through data(), which flushes first, and step by stride(); each pixel then
 * passes through unpremultiply() on its way to pixel(), toRGBA() and, from there, writePng().
 */
#include "engine/render/FrameBuffer.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/2d/Image.h"

namespace engine {

namespace {
Color4B unpremultiply(std::uint32_t argb) {
    const unsigned a = argb >> 24;
    if (a == 0) return Color4B(0, 0, 0, 0);
    auto channel = [a](unsigned premultiplied) {
        // Adding a / 2 rounds to nearest: a premultiplied 64 at alpha 128 gives (16320 + 64) / 128
        // = 128. The clamp stops a channel larger than its alpha from wrapping in the cast to a
        // byte.
        return static_cast<uint8_t>(std::min(255u, (premultiplied * 255u + a / 2) / a));
    };
    return Color4B(channel((argb >> 16) & 0xff), channel((argb >> 8) & 0xff), channel(argb & 0xff),
                   static_cast<uint8_t>(a));
}
}  // namespace

FrameBuffer::FrameBuffer(int width, int height) { resize(width, height); }

FrameBuffer::~FrameBuffer() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

void FrameBuffer::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    // An unchanged size keeps the surface, its contents and any pointer from data().
    if (m_surface && width == m_width && height == m_height) return;
    if (m_surface) cairo_surface_destroy(m_surface);
    m_width = width;
    m_height = height;
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface, not null, so the status has to be asked for.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        // Too large to allocate: a one-pixel frame rather than none.
        cairo_surface_destroy(m_surface);
        m_width = 1;
        m_height = 1;
        m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    }
}

const unsigned char* FrameBuffer::data() const {
    // Pending drawing must reach the memory before it is read directly.
    cairo_surface_flush(m_surface);
    return cairo_image_surface_get_data(m_surface);
}

int FrameBuffer::stride() const { return cairo_image_surface_get_stride(m_surface); }

Color4B FrameBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return Color4B(0, 0, 0, 0);
    std::uint32_t argb;
    // Copied as a whole native-endian word, so the shifts in unpremultiply() find the channels on
    // either byte order.
    std::memcpy(&argb, data() + static_cast<std::size_t>(y) * stride() + static_cast<std::size_t>(x) * 4, 4);
    return unpremultiply(argb);
}

std::vector<unsigned char> FrameBuffer::toRGBA() const {
    // Widened before multiplying, so a large frame does not overflow int.
    std::vector<unsigned char> out(static_cast<std::size_t>(m_width) * m_height * 4);
    const unsigned char* base = data();
    const int rowBytes = stride();
    unsigned char* o = out.data();
    for (int y = 0; y < m_height; ++y) {
        const unsigned char* row = base + static_cast<std::size_t>(y) * rowBytes;
        for (int x = 0; x < m_width; ++x) {
            std::uint32_t argb;
            std::memcpy(&argb, row + x * 4, 4);
            const Color4B c = unpremultiply(argb);
            *o++ = c.r;
            *o++ = c.g;
            *o++ = c.b;
            *o++ = c.a;
        }
    }
    return out;
}

bool FrameBuffer::writePng(const std::string& path, Image::PngWrite how) const {
    const std::vector<unsigned char> rgba = toRGBA();
    return Image::writePng(path, m_width, m_height, rgba.data(), how);
}

}  // namespace engine
