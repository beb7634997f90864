/*
 * Turns a picture rectangle, four borders and a content size into nine source and destination
 * rectangles. The borders are in one of three modes: the middle third, waiting for a picture, or
 * explicit pixels. setTextureInternal installs a new picture and settles waiting insets against
 * its size, while the inset setters change the mode. effectiveInsets reads that state back, cut to
 * the picture, and both the inset getters and getSlices go through it. The rectangles are computed
 * on each getSlices call, so no cache has to be kept in step with size or insets.
 */
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

namespace engine {
namespace ui {

namespace {
// NaN and infinities also become 0, so a bad size or inset cannot spread through the slice
// arithmetic.
float nonNegative(float v) { return (std::isfinite(v) && v > 0.f) ? v : 0.f; }

// Splits `size` into three spans for borders a and b: the borders keep
// their size when they fit, else shrink in proportion and the middle is 0.
void splitAxis(float size, float a, float b, float& outA, float& outMiddle, float& outB) {
    // Size 100 with borders 20 and 30 gives 20, 50, 30.
    if (a + b <= size) {
        outA = a;
        outB = b;
        outMiddle = size - a - b;
        return;
    }
    const float sum = a + b;
    // Size 30 with borders 20 and 40 gives k = 0.5, so the spans are 10, 0, 20.
    const float k = sum > 0.f ? size / sum : 0.f;
    outA = a * k;
    // Taken as the remainder rather than b * k, so the two borders fill the size without a
    // rounding gap.
    outB = size - outA;
    outMiddle = 0.f;
}
}  // namespace

Scale9Sprite* Scale9Sprite::create() {
    Scale9Sprite* s = new Scale9Sprite();
    if (s->init()) {
        s->autorelease();
        return s;
    }
    // Nobody else has seen the object yet, so it is deleted directly instead of being
    // autoreleased.
    delete s;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) { return create(file, Rect::ZERO, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect) {
    return create(file, rect, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Scale9Sprite* s = new Scale9Sprite();
    if (s->initWithFile(file, rect, capInsets)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

// Uses the whole picture, since an empty rect makes setTexture fall back to the full texture.
Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return create(file, Rect::ZERO, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    Scale9Sprite* s = new Scale9Sprite();
    if (s->initWithSpriteFrame(frame, capInsets)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name), capInsets);
}

Scale9Sprite::~Scale9Sprite() { safeRelease(m_texture); }

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    if (!init()) return false;
    // On a fresh sprite m_rect is still empty here, so a non-zero rectangle is parked in
    // m_pendingInsets and settled by setTextureInternal once the picture's size is known.
    setCapInsets(capInsets);
    return setTexture(file, rect);
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture()) return false;
    if (!init()) return false;
    return setSpriteFrame(frame, capInsets);
}

bool Scale9Sprite::setTexture(const std::string& file, const Rect& rect) {
    if (file.empty()) return false;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // Both failure checks come before any member is written, so a failed swap leaves the old
    // picture in place.
    if (!texture) return false;
    Rect r = rect;
    // One empty dimension is enough to select the whole texture, and the given origin is then
    // dropped too.
    if (r.size.width <= 0.f || r.size.height <= 0.f) r = Rect(Vec2::ZERO, texture->getContentSize());
    m_resourceName = file;
    setTextureInternal(texture, r);
    return true;
}

bool Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame || !frame->getTexture()) return false;
    m_resourceName = frame->getTextureFilename();
    // The picture goes in first so that setCapInsets below measures against the new frame's size,
    // not the previous one.
    setTextureInternal(frame->getTexture(), frame->getRect());
    setCapInsets(capInsets);
    return true;
}

void Scale9Sprite::setTextureInternal(Texture2D* texture, const Rect& rect) {
    // Retain comes before release: when the same texture is set again, releasing first could
    // destroy it.
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
    m_rect = rect;
    // Needs the new m_rect. Explicit borders are not recomputed on a swap; they keep their pixel
    // values.
    if (m_insetsPending) setInsetsFromRect(m_pendingInsets);
    // Calls the base version on purpose. The override would mark the size as preferred, and later
    // pictures would no longer set it.
    if (!m_preferredSizeSet) Node::setContentSize(m_rect.size);
}

void Scale9Sprite::effectiveInsets(float& left, float& right, float& top, float& bottom) const {
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    if (m_insetsDefault || m_insetsPending) {
        left = right = w / 3.f;
        top = bottom = h / 3.f;
        return;
    }
    // Left and top are served first, right and bottom get what remains. A width of 30 with left 20
    // and right 20 yields 20 and 10, so the middle span never goes below 0.
    left = std::min(m_left, w);
    right = std::min(m_right, w - left);
    top = std::min(m_top, h);
    bottom = std::min(m_bottom, h - top);
}

void Scale9Sprite::setInsetsFromRect(const Rect& c) {
    const float w = m_rect.size.width;
    const float h = m_rect.size.height;
    m_insetsDefault = false;
    m_insetsPending = false;
    // For a 60 x 40 picture and a centre of (10, 5, 30, 20) the borders are left 10, top 5, right
    // 20, bottom 15. A centre reaching past the far edge gives 0 there. Borders too large for the
    // picture are stored as they are and cut in effectiveInsets.
    m_left = nonNegative(c.origin.x);
    m_top = nonNegative(c.origin.y);
    m_right = nonNegative(w - c.origin.x - nonNegative(c.size.width));
    m_bottom = nonNegative(h - c.origin.y - nonNegative(c.size.height));
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    if (capInsets.equals(Rect::ZERO)) {
        m_insetsDefault = true;
        m_insetsPending = false;
        return;
    }
    // Right and bottom are distances from the far edges, so they cannot be worked out until the
    // picture has a size.
    if (m_rect.size.width <= 0.f && m_rect.size.height <= 0.f) {
        m_insetsDefault = false;
        m_insetsPending = true;
        m_pendingInsets = capInsets;
        return;
    }
    setInsetsFromRect(capInsets);
}

Rect Scale9Sprite::getCapInsets() const {
    float l, r, t, b;
    effectiveInsets(l, r, t, b);
    return Rect(l, t, m_rect.size.width - l - r, m_rect.size.height - t - b);
}

float Scale9Sprite::getInsetLeft() const {
    float l, r, t, b;
    effectiveInsets(l, r, t, b);
    return l;
}
float Scale9Sprite::getInsetRight() const {
    float l, r, t, b;
    effectiveInsets(l, r, t, b);
    return r;
}
float Scale9Sprite::getInsetTop() const {
    float l, r, t, b;
    effectiveInsets(l, r, t, b);
    return t;
}
float Scale9Sprite::getInsetBottom() const {
    float l, r, t, b;
    effectiveInsets(l, r, t, b);
    return b;
}

// One border changes, the others keep what they were (the middle-third
// default becomes explicit first).
void Scale9Sprite::setOneInset(float* which, float value) {
    if (m_insetsPending) {
        if (m_rect.size.width > 0.f || m_rect.size.height > 0.f) {
            setInsetsFromRect(m_pendingInsets);
        } else {
            // No picture yet: keep the rectangle's left and top, the other
            // borders are not known.
            m_insetsPending = false;
            m_left = nonNegative(m_pendingInsets.origin.x);
            m_top = nonNegative(m_pendingInsets.origin.y);
            m_right = m_bottom = 0.f;
        }
    } else if (m_insetsDefault) {
        // With a 90-wide picture in default mode, setInsetLeft(10) gives left 10 while right stays
        // 30.
        m_left = m_right = m_rect.size.width / 3.f;
        m_top = m_bottom = m_rect.size.height / 3.f;
    }
    m_insetsDefault = false;
    *which = nonNegative(value);
}

void Scale9Sprite::setInsetLeft(float inset) { setOneInset(&m_left, inset); }
void Scale9Sprite::setInsetRight(float inset) { setOneInset(&m_right, inset); }
void Scale9Sprite::setInsetTop(float inset) { setOneInset(&m_top, inset); }
void Scale9Sprite::setInsetBottom(float inset) { setOneInset(&m_bottom, inset); }

void Scale9Sprite::setPreferredSize(const Size& size) { setContentSize(size); }

void Scale9Sprite::setContentSize(const Size& size) {
    // Any size counts as chosen, even (0, 0); from here on a new picture leaves the content size
    // alone.
    m_preferredSizeSet = true;
    Node::setContentSize(Size(nonNegative(size.width), nonNegative(size.height)));
}

void Scale9Sprite::setScale9Enabled(bool enabled) {
    m_renderingType = enabled ? RenderingType::SLICE : RenderingType::SIMPLE;
}

std::array<Scale9Sprite::Slice, 9> Scale9Sprite::getSlices() const {
    std::array<Slice, 9> out{};
    const Size size = getContentSize();
    const Rect& r = m_rect;
    if (m_renderingType == RenderingType::SIMPLE) {
        out[CENTER].source = r;
        out[CENTER].dest = Rect(0.f, 0.f, size.width, size.height);
        return out;
    }
    float l, rt, t, b;
    effectiveInsets(l, rt, t, b);
    // Source spans of the picture (x left to right, y top to bottom).
    const float srcX[3] = {r.origin.x, r.origin.x + l, r.origin.x + r.size.width - rt};
    const float srcW[3] = {l, r.size.width - l - rt, rt};
    // Rows run bottom to top while texture y runs down, so the bottom row starts at height - b.
    // Pairing it with the ascending dstY keeps the picture upright.
    const float srcY[3] = {r.origin.y + r.size.height - b, r.origin.y + t, r.origin.y};  // bottom, middle, top rows
    const float srcH[3] = {b, r.size.height - t - b, t};
    // Destination spans (x left to right, y bottom to top).
    float dl, dm, dr, db, dmid, dt;
    // With borders of 30 all round and a size of 200 x 50, the columns are 30, 140, 30 and the
    // rows 25, 0, 25. The source spans stay uncut, so shrunken corners show the full corner art
    // scaled down.
    splitAxis(size.width, l, rt, dl, dm, dr);
    splitAxis(size.height, b, t, db, dmid, dt);
    const float dstX[3] = {0.f, dl, dl + dm};
    const float dstW[3] = {dl, dm, dr};
    const float dstY[3] = {0.f, db, db + dmid};
    const float dstH[3] = {db, dmid, dt};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Slice& s = out[row * 3 + col];
            s.source = Rect(srcX[col], srcY[row], srcW[col], srcH[row]);
            s.dest = Rect(dstX[col], dstY[row], dstW[col], dstH[row]);
        }
    }
    return out;
}

std::string Scale9Sprite::getDescription() const { return "Scale9Sprite"; }

}  // namespace ui
}  // namespace engine
