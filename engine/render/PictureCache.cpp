#include "engine/render/PictureCache.h"

#include <cairo.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <set>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Texture2D.h"

namespace engine {

namespace {
constexpr std::size_t kMaxTinted = 256;

// A surface over pixels already in Cairo's layout, which stay owned by the
// cache's entry for as long as the surface. Pictures are only ever read
// from, never drawn into.
cairo_surface_t* surfaceOver(const Image::Pixels& drawn, int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (!drawn || stride != width * 4 || drawn->size() < static_cast<std::size_t>(stride) * height) return nullptr;
    auto* data = const_cast<unsigned char*>(drawn->data());
    cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return s;
}

std::size_t bytesOfSurface(cairo_surface_t* s) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s);
}

// The one opaque colour of every pixel of the surface, if it has one.
bool opaqueUniformPixels(cairo_surface_t* s, std::uint32_t& argb) {
    const int width = cairo_image_surface_get_width(s);
    const int height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    if (width <= 0 || height <= 0 || data == nullptr) return false;
    const std::uint32_t first = *reinterpret_cast<const std::uint32_t*>(data);
    if ((first >> 24) != 0xffu) return false;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            if (row[x] != first) return false;
        }
    }
    argb = first;
    return true;
}
// The whole pixels of the picture (pw x ph) a tint of `rect` covers.
void tintBox(const Rect& rect, int pw, int ph, int& x0, int& y0, int& x1, int& y1) {
    x0 = std::max(0, static_cast<int>(std::floor(rect.origin.x)));
    y0 = std::max(0, static_cast<int>(std::floor(rect.origin.y)));
    x1 = std::min(pw, static_cast<int>(std::ceil(rect.origin.x + rect.size.width)));
    y1 = std::min(ph, static_cast<int>(std::ceil(rect.origin.y + rect.size.height)));
}

// Multiplies each pixel of the box of `picture` by the colour (0xRRGGBB)
// into the same pixels of `out`, a surface of the picture's size.
void tintInto(cairo_surface_t* picture, cairo_surface_t* out, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
    const unsigned tr = (rgb >> 16) & 0xff, tg = (rgb >> 8) & 0xff, tb = rgb & 0xff;
    const unsigned char* src = cairo_image_surface_get_data(picture);
    const int srcStride = cairo_image_surface_get_stride(picture);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int dstStride = cairo_image_surface_get_stride(out);
    for (int y = y0; y < y1; ++y) {
        const auto* in = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(y) * srcStride);
        auto* o = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::size_t>(y) * dstStride);
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t p = in[x];
            const unsigned r = (((p >> 16) & 0xff) * tr + 127) / 255;
            const unsigned g = (((p >> 8) & 0xff) * tg + 127) / 255;
            const unsigned b = ((p & 0xff) * tb + 127) / 255;
            o[x] = (p & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
}

// Draws the part `source` of the picture into `out` (width x height),
// mirrored and turned as asked. The engine thread and the worker both make
// their copies here, so a copy made ahead is the one a draw would make.
void resampleInto(cairo_surface_t* picture, const Rect& source, int width, int height, bool mirrorX, bool mirrorY,
                  bool turned, cairo_surface_t* out) {
    cairo_t* cr = cairo_create(out);
    cairo_matrix_t m;
    if (turned) {
        // The picture's y across the result, its x down it.
        const double kx = width / static_cast<double>(source.size.height);
        const double ky = height / static_cast<double>(source.size.width);
        cairo_matrix_init(&m, 0, mirrorY ? -ky : ky, mirrorX ? -kx : kx, 0, mirrorX ? width : 0, mirrorY ? height : 0);
    } else {
        const double kx = width / static_cast<double>(source.size.width);
        const double ky = height / static_cast<double>(source.size.height);
        cairo_matrix_init(&m, mirrorX ? -kx : kx, 0, 0, mirrorY ? -ky : ky, mirrorX ? width : 0, mirrorY ? height : 0);
    }
    cairo_set_matrix(cr, &m);
    cairo_surface_t* region = cairo_surface_create_for_rectangle(picture, source.origin.x, source.origin.y,
                                                                 source.size.width, source.size.height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(region);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // Once per size, so the better filter.
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_set_source(cr, pattern);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, source.size.width, source.size.height);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(region);
    cairo_destroy(cr);
}

// A resampled copy made on the worker, from pixels as the renderer draws them.
Image::Pixels resampleOnWorker(const Image::Pixels& pixels, int pictureWidth, int pictureHeight,
                               const DecodedPictures::ScaleRequest& r, Image::Pixels* tintedOut) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, r.width);
    if (stride != r.width * 4) return nullptr;
    cairo_surface_t* picture = surfaceOver(pixels, pictureWidth, pictureHeight);
    if (picture == nullptr) return nullptr;
    if (r.tint != 0xffffff) {
        // Tinted first, as a draw tints the picture and resamples the tint;
        // the tint is handed back too, for the draw not to make it again.
        auto tinted = std::make_shared<std::vector<unsigned char>>(
            static_cast<std::size_t>(pictureWidth) * pictureHeight * 4, 0);
        cairo_surface_t* over = cairo_image_surface_create_for_data(tinted->data(), CAIRO_FORMAT_ARGB32, pictureWidth,
                                                                    pictureHeight, pictureWidth * 4);
        const bool made = cairo_surface_status(over) == CAIRO_STATUS_SUCCESS;
        if (made) {
            tintInto(picture, over, r.tintX0, r.tintY0, r.tintX1, r.tintY1, r.tint);
            cairo_surface_mark_dirty(over);
        }
        cairo_surface_destroy(picture);
        picture = over;
        if (!made) {
            cairo_surface_destroy(picture);
            return nullptr;
        }
        if (tintedOut != nullptr) *tintedOut = Image::Pixels(tinted);
    }
    if (r.width <= 0 || r.height <= 0) {
        cairo_surface_destroy(picture);
        return nullptr;
    }
    auto copy = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(stride) * r.height, 0);
    cairo_surface_t* out =
        cairo_image_surface_create_for_data(copy->data(), CAIRO_FORMAT_ARGB32, r.width, r.height, stride);
    const bool ok = cairo_surface_status(out) == CAIRO_STATUS_SUCCESS;
    if (ok) resampleInto(picture, Rect(r.x, r.y, r.w, r.h), r.width, r.height, r.mirrorX, r.mirrorY, r.turned, out);
    cairo_surface_flush(out);
    cairo_surface_destroy(out);
    cairo_surface_destroy(picture);
    return ok ? Image::Pixels(std::move(copy)) : nullptr;
}

// The copy's surface keeps its pixels alive for as long as it lives.
const cairo_user_data_key_t kCopyPixels{};
void dropCopyPixels(void* held) { delete static_cast<Image::Pixels*>(held); }

// Hands the pages the allocator keeps free back to the system. Pictures and
// their copies are made on the workers' threads, whose heaps keep what a
// picture let go leaves for those threads alone to reuse: without this, the
// next screen's pictures came on top of the pages its last ones left.
void returnFreedPages() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

PictureCache::PictureCache() { DecodedPictures::setResampler(&resampleOnWorker); }

PictureCache::~PictureCache() { clear(); }

void PictureCache::clear() {
    dropCopies();
    for (auto& entry : m_pictures)
        if (entry.second.surface) cairo_surface_destroy(entry.second.surface);
    m_pictures.clear();
    m_uniform.clear();
    m_awaited.clear();
    reportCopyBytes();
}

void PictureCache::destroy(cairo_surface_t* surface) {
    m_uniform.erase(surface);
    cairo_surface_destroy(surface);
}

bool PictureCache::isOpaqueUniform(cairo_surface_t* picture, const Rect& region, std::uint32_t& argb) const {
    auto found = m_uniform.find(picture);
    if (found == m_uniform.end()) return false;
    const Uniform& u = found->second;
    if (region.getMinX() < static_cast<float>(u.x0) || region.getMinY() < static_cast<float>(u.y0) ||
        region.getMaxX() > static_cast<float>(u.x1) || region.getMaxY() > static_cast<float>(u.y1))
        return false;
    argb = u.argb;
    return true;
}

void PictureCache::setBudget(std::size_t bytes) {
    m_budget = bytes;
    enforceBudget();
}

cairo_surface_t* PictureCache::surfaceFor(const Texture2D* texture) {
    if (!texture) return nullptr;
    return pictureOf(texture->getDrawnPixels(), texture->getPixelsWide(), texture->getPixelsHigh());
}

cairo_surface_t* PictureCache::pictureOf(const Image::Pixels& drawn, int width, int height) {
    if (!drawn || width <= 0 || height <= 0) return nullptr;
    // Keyed by pixels the entry itself keeps, so the address is never a
    // newer picture's.
    auto found = m_pictures.find(drawn.get());
    if (found != m_pictures.end()) {
        found->second.lastUse = ++m_clock;
        found->second.frame = m_frame;
        return found->second.surface;
    }
    Picture picture;
    picture.drawn = drawn;
    picture.lastUse = ++m_clock;
    picture.frame = m_frame;
    picture.surface = surfaceOver(drawn, width, height);
    if (picture.surface) ++m_surfacesMade;
    std::uint32_t argb = 0;
    if (picture.surface && opaqueUniformPixels(picture.surface, argb))
        m_uniform[picture.surface] = Uniform{argb, 0, 0, width, height};
    cairo_surface_t* surface = m_pictures.emplace(drawn.get(), std::move(picture)).first->second.surface;
    enforceBudget();
    return surface;
}

namespace {
// A request for the texture's picture under `tint` over the part `tinted`;
// false when the tint covers no pixel.
bool tintRequest(const Texture2D* texture, const Color3B& tint, const Rect& tinted,
                 DecodedPictures::ScaleRequest& request) {
    if (tint == Color3B::WHITE) return true;
    request.tint = (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b;
    tintBox(tinted, texture->getPixelsWide(), texture->getPixelsHigh(), request.tintX0, request.tintY0,
            request.tintX1, request.tintY1);
    return request.tintX1 > request.tintX0 && request.tintY1 > request.tintY0;
}
}  // namespace

void PictureCache::prepareTint(const Texture2D* texture, const Color3B& tint, const Rect& tinted) {
    if (!texture || texture->getPath().empty() || tint == Color3B::WHITE) return;
    DecodedPictures::ScaleRequest request;
    if (!tintRequest(texture, tint, tinted, request)) return;
    if (m_requested.size() > 4096) m_requested.clear();
    if (!m_requested.emplace(texture->getPath(), request).second) return;
    DecodedPictures::getInstance()->prepareScaled(texture->getPath(), texture->getPixelsWide(),
                                                  texture->getPixelsHigh(), request);
}

void PictureCache::prepare(const Texture2D* texture, const Rect& source, int width, int height, bool mirrorX,
                           bool mirrorY, bool turned, const Color3B& tint, const Rect& tinted) {
    if (!texture || texture->getPath().empty() || width <= 0 || height <= 0) return;
    DecodedPictures::ScaleRequest request;
    if (!tintRequest(texture, tint, tinted, request)) return;
    request.x = source.origin.x;
    request.y = source.origin.y;
    request.w = source.size.width;
    request.h = source.size.height;
    request.width = width;
    request.height = height;
    request.mirrorX = mirrorX;
    request.mirrorY = mirrorY;
    request.turned = turned;
    // Asked for once: a copy made, or one the budget let go, is not asked
    // for again (the draw makes it then, as any other).
    if (m_requested.size() > 4096) m_requested.clear();
    if (!m_requested.emplace(texture->getPath(), request).second) return;
    m_awaited[awaitedKey(request)] = m_frame;
    DecodedPictures::getInstance()->prepareScaled(texture->getPath(), texture->getPixelsWide(),
                                                  texture->getPixelsHigh(), request);
}

void PictureCache::beginFrame() {
    ++m_frame;
    m_resampledThisFrame = 0;
    dropLetGo();
    for (DecodedPictures::ScaledCopy& made : DecodedPictures::getInstance()->takeScaled()) {
        cairo_surface_t* picture = pictureOf(made.source, made.pictureWidth, made.pictureHeight);
        const DecodedPictures::ScaleRequest& r = made.request;
        if (made.copy) m_awaited.erase(awaitedKey(r));
        if (picture && r.tint != 0xffffff) {
            const auto key = std::make_tuple(picture, r.tintX0, r.tintY0, r.tintX1, r.tintY1, r.tint);
            if (made.tinted && m_tinted.count(key) == 0) adoptTinted(key, made.tinted);
            const Color3B tint((r.tint >> 16) & 0xff, (r.tint >> 8) & 0xff, r.tint & 0xff);
            picture = tinted(picture,
                             Rect(static_cast<float>(r.tintX0), static_cast<float>(r.tintY0),
                                  static_cast<float>(r.tintX1 - r.tintX0), static_cast<float>(r.tintY1 - r.tintY0)),
                             tint);
        }
        if (!picture || !made.copy) continue;
        // A part of one opaque colour is drawn as a fill: its copy, asked
        // for before the picture was decoded (a screen readied ahead), would
        // only be kept beside it, a frame's worth for a full-screen veil.
        std::uint32_t argb = 0;
        if (isOpaqueUniform(picture, Rect(r.x, r.y, r.w, r.h), argb)) continue;
        const auto key = std::make_tuple(picture, r.x, r.y, r.w, r.h, r.width, r.height, r.mirrorX, r.mirrorY,
                                         r.turned);
        if (m_scaled.count(key) != 0) continue;
        const int stride = r.width * 4;
        cairo_surface_t* out = cairo_image_surface_create_for_data(const_cast<unsigned char*>(made.copy->data()),
                                                                   CAIRO_FORMAT_ARGB32, r.width, r.height, stride);
        if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(out);
            continue;
        }
        cairo_surface_set_user_data(out, &kCopyPixels, new Image::Pixels(made.copy), dropCopyPixels);
        const std::size_t bytes = static_cast<std::size_t>(stride) * r.height;
        makeRoomForScaled(bytes);
        m_scaled.emplace(key, out);
        // As drawn last frame: kept against this frame's first copies.
        m_scaledUse[out] = m_frame - 1;
        m_scaledBytes += bytes;
        ++m_adopted;
    }
    // The copies the last frame made, and those just taken in.
    reportCopyBytes();
}

void PictureCache::endFrame() {
    // Applied once the frame is drawn, when the pictures it drew are their
    // textures' (one made for this frame holds its pixels only once drawn).
    const std::size_t copies = copyBytes();
    if (copies > m_copyBytesApplied) {
        enforceBudget();
    } else {
        m_copyBytesApplied = copies;
    }
}

void PictureCache::dropLetGo() {
    for (DecodedPictures::LetGo& picture : DecodedPictures::getInstance()->takeLetGo()) {
        // Shown again, its copies are asked of the worker again.
        for (auto it = m_requested.begin(); it != m_requested.end();) {
            it = it->first == picture.path ? m_requested.erase(it) : std::next(it);
        }
        m_letGo.push_back(LetGoing{std::move(picture), m_frame});
    }
    if (m_letGo.empty()) return;
    const std::set<const void*> decoded = DecodedPictures::getInstance()->heldPixels();
    bool dropped = false;
    const std::size_t copiesBefore = copyBytes();
    std::size_t picturesFreed = 0;
    for (auto it = m_letGo.begin(); it != m_letGo.end();) {
        auto found = m_pictures.find(it->picture.pixels);
        // Drawn by the last frame (a sprite fading out in it), it is looked
        // at again at the next; one still drawn kAwaitFrames later is one
        // its screen shows after all, and keeps everything.
        if (found != m_pictures.end() && found->second.frame + 1 >= m_frame) {
            it = m_frame - it->since > kAwaitFrames ? m_letGo.erase(it) : std::next(it);
            continue;
        }
        if (found != m_pictures.end()) {
            Picture& p = found->second;
            const long holders = p.drawn.use_count() - 1 - (decoded.count(it->picture.pixels) != 0 ? 1 : 0);
            if (p.surface) dropDerived(p.surface);
            // A texture keeps its pixels for a draw to come (a picture read
            // ahead); only its copies, at a size it may not come back at, go.
            if (holders == 0) {
                // Freed once the store's reference goes too, below.
                if (p.drawn) picturesFreed += p.drawn->size();
                if (p.surface) destroy(p.surface);
                m_pictures.erase(found);
            }
            dropped = true;
        }
        it = m_letGo.erase(it);
    }
    if (!dropped) return;
    // The store's own reference goes with the copies' bytes reported.
    reportCopyBytes();
    if (copiesBefore - copyBytes() + picturesFreed >= kReturnedBytes) {
        returnFreedPages();
        ++m_pagesReturned;
    }
}

std::size_t PictureCache::copyBytes() const {
    std::size_t bytes = m_scaledBytes;
    for (const auto& entry : m_tinted) bytes += bytesOfSurface(entry.second);
    return bytes;
}

void PictureCache::reportCopyBytes() const {
    if (DecodedPictures* decoded = DecodedPictures::existingInstance()) decoded->setCopyBytes(copyBytes());
}

void PictureCache::dropDerived(cairo_surface_t* picture) {
    for (auto it = m_scaled.begin(); it != m_scaled.end();) {
        if (std::get<0>(it->first) == picture) {
            m_scaledBytes -= static_cast<std::size_t>(std::get<5>(it->first)) * std::get<6>(it->first) * 4;
            m_scaledUse.erase(it->second);
            cairo_surface_destroy(it->second);
            it = m_scaled.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_tinted.begin(); it != m_tinted.end();) {
        if (std::get<0>(it->first) == picture) {
            // A tinted copy may itself have been resampled.
            dropDerived(it->second);
            destroy(it->second);
            it = m_tinted.erase(it);
        } else {
            ++it;
        }
    }
}

void PictureCache::enforceBudget() {
    // What each picture's copies keep, a tinted copy's resampled ones with it.
    std::map<cairo_surface_t*, std::size_t> derived;
    for (const auto& entry : m_scaled) derived[std::get<0>(entry.first)] += bytesOfSurface(entry.second);
    for (const auto& entry : m_tinted) {
        auto own = derived.find(entry.second);
        derived[std::get<0>(entry.first)] += bytesOfSurface(entry.second) + (own == derived.end() ? 0 : own->second);
    }
    const std::size_t copies = copyBytes();
    m_copyBytesApplied = copies;
    // The decoded-picture store may hold a picture's pixels too: the
    // holders beyond it and this cache are textures.
    const std::set<const void*> decoded = DecodedPictures::getInstance()->heldPixels();
    // A texture made for a frame to come (a popup yet to slide in) holds
    // its pixels only once drawn: its picture and the copies made for it
    // ahead are not unused.
    const std::set<const void*> claimed = DecodedPictures::getInstance()->claimedPixels();
    struct Unused {
        std::uint64_t lastUse;
        const void* key;
        std::size_t bytes;
        bool operator<(const Unused& o) const { return lastUse < o.lastUse; }
    };
    std::vector<Unused> unused;
    std::size_t unusedBytes = 0;
    // The unused pictures' pixels and every copy: what the store's budget
    // would count of them.
    std::size_t shared = copies;
    for (const auto& entry : m_pictures) {
        const Picture& p = entry.second;
        const long holders = p.drawn.use_count() - 1;
        if (holders > 1 || (holders == 1 && decoded.count(entry.first) == 0) || claimed.count(entry.first) != 0)
            continue;
        std::size_t bytes = p.drawn->size();
        shared += p.drawn->size();
        if (p.surface) {
            auto d = derived.find(p.surface);
            if (d != derived.end()) bytes += d->second;
        }
        unused.push_back(Unused{p.lastUse, entry.first, bytes});
        unusedBytes += bytes;
    }
    const std::size_t sharedBudget = DecodedPictures::getInstance()->budget();
    const auto over = [&]() { return unusedBytes > m_budget || shared > sharedBudget; };
    if (!over()) return;
    std::sort(unused.begin(), unused.end());
    for (const Unused& item : unused) {
        if (!over()) break;
        auto it = m_pictures.find(item.key);
        // The picture's pixels and its copies, all counted in both.
        shared -= item.bytes;
        if (it->second.surface) {
            dropDerived(it->second.surface);
            destroy(it->second.surface);
        }
        m_pictures.erase(it);
        unusedBytes -= item.bytes;
    }
    m_copyBytesApplied = copyBytes();
    // What was let go here may now be the decoded store's alone.
    DecodedPictures::getInstance()->enforceBudget();
}

PictureCache::AwaitedKey PictureCache::awaitedKey(const DecodedPictures::ScaleRequest& r) {
    return std::make_tuple(r.x, r.y, r.w, r.h, r.width, r.height, r.mirrorX, r.mirrorY, r.turned);
}

bool PictureCache::awaitedFromWorker(const Rect& source, int width, int height, bool mirrorX, bool mirrorY,
                                     bool turned) {
    if (m_awaited.empty()) return false;
    const auto it = m_awaited.find(std::make_tuple(source.origin.x, source.origin.y, source.size.width,
                                                   source.size.height, width, height, mirrorX, mirrorY, turned));
    if (it == m_awaited.end()) return false;
    // A copy the worker never delivers (it could not make it) is waited
    // for no longer than this; the draw then makes it as any other.
    if (m_frame - it->second <= kAwaitFrames) return true;
    m_awaited.erase(it);
    return false;
}

cairo_surface_t* PictureCache::scaled(cairo_surface_t* picture, const Rect& source, int width, int height,
                                      bool mirrorX, bool mirrorY, bool turned, bool mayResample) {
    if (!picture || width <= 0 || height <= 0 || source.size.width <= 0.f || source.size.height <= 0.f)
        return nullptr;
    const auto key = std::make_tuple(picture, source.origin.x, source.origin.y, source.size.width,
                                     source.size.height, width, height, mirrorX, mirrorY, turned);
    auto found = m_scaled.find(key);
    if (found != m_scaled.end()) {
        m_scaledUse[found->second] = m_frame;
        return found->second;
    }
    if (!mayResample) return nullptr;
    if (awaitedFromWorker(source, width, height, mirrorX, mirrorY, turned)) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    if (m_resampledThisFrame > 0 && m_resampledThisFrame + bytes > kResampleBytesPerFrame) return nullptr;
    m_resampledThisFrame += bytes;
    makeRoomForScaled(bytes);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    ++m_resampled;
    resampleInto(picture, source, width, height, mirrorX, mirrorY, turned, out);
    cairo_surface_flush(out);
    m_scaled.emplace(key, out);
    m_scaledUse[out] = m_frame;
    m_scaledBytes += bytes;
    return out;
}

void PictureCache::makeRoomForScaled(std::size_t incoming) {
    if (m_scaledBytes + incoming <= kScaledBudget) return;
    std::vector<std::pair<std::uint64_t, decltype(m_scaled)::iterator>> byUse;
    for (auto it = m_scaled.begin(); it != m_scaled.end(); ++it) {
        const std::uint64_t used = m_scaledUse[it->second];
        if (used < m_frame) byUse.emplace_back(used, it);
    }
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : byUse) {
        if (m_scaledBytes + incoming <= kScaledBudget) break;
        auto it = entry.second;
        m_scaledBytes -= static_cast<std::size_t>(std::get<5>(it->first)) * std::get<6>(it->first) * 4;
        m_scaledUse.erase(it->second);
        cairo_surface_destroy(it->second);
        m_scaled.erase(it);
    }
}

bool PictureCache::sizeSettled(cairo_surface_t* picture, const Rect& source, int width, int height, bool mirrorX,
                               bool mirrorY, bool turned) {
    const auto key = std::make_tuple(picture, source.origin.x, source.origin.y, source.size.width,
                                     source.size.height, mirrorX, mirrorY, turned);
    if (m_lastSizes.size() > 4096) m_lastSizes.clear();
    LastSize& last = m_lastSizes[key];
    const bool changing = last.frame != 0 && last.frame + 1 >= m_frame && (last.width != width || last.height != height);
    last.width = width;
    last.height = height;
    last.frame = m_frame;
    return !changing;
}

void PictureCache::makeRoomForTinted() {
    if (m_tinted.size() < kMaxTinted) return;
    // Resampled copies of the tinted pictures go with them (a new
    // picture may come at a freed one's address).
    dropCopies();
}

void PictureCache::dropCopies() {
    for (auto& entry : m_scaled) cairo_surface_destroy(entry.second);
    m_scaled.clear();
    m_scaledUse.clear();
    m_lastSizes.clear();
    m_scaledBytes = 0;
    for (auto& entry : m_tinted) destroy(entry.second);
    m_tinted.clear();
}

void PictureCache::keepTinted(const TintKey& key, cairo_surface_t* out) {
    m_tinted.emplace(key, out);
    cairo_surface_t* picture = std::get<0>(key);
    const int x0 = std::get<1>(key), y0 = std::get<2>(key), x1 = std::get<3>(key), y1 = std::get<4>(key);
    const std::uint32_t rgb = std::get<5>(key);
    std::uint32_t argb = 0;
    if (isOpaqueUniform(picture, Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                                      static_cast<float>(y1 - y0)),
                        argb)) {
        const unsigned r = (((argb >> 16) & 0xff) * ((rgb >> 16) & 0xff) + 127) / 255;
        const unsigned g = (((argb >> 8) & 0xff) * ((rgb >> 8) & 0xff) + 127) / 255;
        const unsigned b = ((argb & 0xff) * (rgb & 0xff) + 127) / 255;
        m_uniform[out] = Uniform{(argb & 0xff000000u) | (r << 16) | (g << 8) | b, x0, y0, x1, y1};
    }
}

void PictureCache::adoptTinted(const TintKey& key, const Image::Pixels& pixels) {
    cairo_surface_t* picture = std::get<0>(key);
    const int pw = cairo_image_surface_get_width(picture);
    const int ph = cairo_image_surface_get_height(picture);
    if (!pixels || pixels->size() < static_cast<std::size_t>(pw) * ph * 4) return;
    makeRoomForTinted();
    cairo_surface_t* out = cairo_image_surface_create_for_data(const_cast<unsigned char*>(pixels->data()),
                                                               CAIRO_FORMAT_ARGB32, pw, ph, pw * 4);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return;
    }
    cairo_surface_set_user_data(out, &kCopyPixels, new Image::Pixels(pixels), dropCopyPixels);
    keepTinted(key, out);
    ++m_adopted;
}

cairo_surface_t* PictureCache::tinted(cairo_surface_t* picture, const Rect& rect, const Color3B& tint) {
    if (!picture) return nullptr;
    const int pw = cairo_image_surface_get_width(picture);
    const int ph = cairo_image_surface_get_height(picture);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    tintBox(rect, pw, ph, x0, y0, x1, y1);
    if (x1 <= x0 || y1 <= y0) return nullptr;
    const std::uint32_t rgb = (std::uint32_t{tint.r} << 16) | (std::uint32_t{tint.g} << 8) | tint.b;
    const TintKey key = std::make_tuple(picture, x0, y0, x1, y1, rgb);
    auto found = m_tinted.find(key);
    if (found != m_tinted.end()) return found->second;
    makeRoomForTinted();
    // The copy covers the whole picture so that texture coordinates stay
    // the same; only the rectangle asked for is filled.
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_surface_flush(picture);
    tintInto(picture, out, x0, y0, x1, y1, rgb);
    cairo_surface_mark_dirty(out);
    ++m_tintedHere;
    keepTinted(key, out);
    return out;
}

}  // namespace engine
