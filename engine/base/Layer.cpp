/*
 * Builds window-sized container nodes, plain, solid or gradient, and works out the colour the
 * painted ones show. Creation has two steps, construction and then an init call; when init fails
 * the object is deleted and the caller gets null. The init paths run down to Layer::init, which
 * reads the window size from the Director once, so a later change of that size is not followed
 * here. A gradient keeps its two end colours in its own fields and takes only the displayed
 * opacity from the inherited state.
 */
#include "engine/base/Layer.h"

#include "engine/base/Director.h"

#include <cmath>

namespace engine {

// With the anchor ignored, the position names the bottom-left corner, while the middle anchor
// stays the pivot. A 100 x 100 layer at (0, 0) scaled by 2 therefore spans -50 to 150 on both
// axes.
Layer::Layer() {
    m_ignoreAnchor = true;
    m_anchorPoint = Vec2::ANCHOR_MIDDLE;
}

Layer* Layer::create() {
    Layer* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

std::string Layer::getDescription() const { return "Layer"; }

LayerColor::LayerColor() = default;

namespace {
// Takes over the fresh layer: it goes to the autorelease pool or is deleted. The same pointer or
// null comes back, which is why the gradient's create methods may static_cast the result to their
// own type.
LayerColor* finish(LayerColor* layer, bool ok) {
    if (ok) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}
}  // namespace

LayerColor* LayerColor::create() {
    auto* l = new LayerColor();
    return finish(l, l->init());
}

LayerColor* LayerColor::create(const Color4B& color) {
    auto* l = new LayerColor();
    return finish(l, l->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = new LayerColor();
    return finish(l, l->initWithColor(color, width, height));
}

// Transparent black, so the layer shows nothing until it is given an opacity.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

// "Full size" is the window (design) size: it covers the visible area under
// every resolution policy.
bool LayerColor::initWithColor(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The call is qualified because a virtual init() would reach LayerColor::init, which calls
    // initWithColor again without end. It also has to come before setContentSize below, as it sets
    // the window size.
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    // The colour's alpha becomes the node's opacity, so fading the layer and choosing its alpha
    // act on one value.
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float w) { setContentSize(Size(w, m_contentSize.height)); }
void LayerColor::changeHeight(float h) { setContentSize(Size(m_contentSize.width, h)); }
void LayerColor::changeWidthAndHeight(float w, float h) { setContentSize(Size(w, h)); }

Color4B LayerColor::getDisplayedColor4B() const {
    return Color4B(m_displayedColor.r, m_displayedColor.g, m_displayedColor.b, m_displayedOpacity);
}

std::string LayerColor::getDescription() const { return "LayerColor"; }

// --- gradient --------------------------------------------------------------------------

LayerGradient::LayerGradient() = default;

LayerGradient* LayerGradient::create() {
    auto* l = new LayerGradient();
    return static_cast<LayerGradient*>(finish(l, l->init()));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    auto* l = new LayerGradient();
    return static_cast<LayerGradient*>(finish(l, l->initWithColor(start, end)));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto* l = new LayerGradient();
    return static_cast<LayerGradient*>(finish(l, l->initWithColor(start, end, vector)));
}

bool LayerGradient::init() { return initWithColor(Color4B(0, 0, 0, 255), Color4B(0, 0, 0, 255)); }

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end) {
    return initWithColor(start, end, Vec2(0.f, -1.f));
}

bool LayerGradient::initWithColor(const Color4B& start, const Color4B& end, const Vec2& vector) {
    // The layer itself is white and opaque: the two ends carry the colours.
    if (!LayerColor::initWithColor(Color4B(255, 255, 255, 255))) return false;
    m_startColor = Color3B(start.r, start.g, start.b);
    m_startOpacity = start.a;
    m_endColor = Color3B(end.r, end.g, end.b);
    m_endOpacity = end.a;
    // A zero vector is ignored here, which leaves the default direction in place; init still
    // succeeds.
    setVector(vector);
    return true;
}

void LayerGradient::setVector(const Vec2& vector) {
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y);
    // Also refuses NaN and a length that overflowed to infinity. A vector (3, 4) has length 5 and
    // is stored as (0.6, 0.8).
    if (!(length > 0.f) || !std::isfinite(length)) return;
    m_vector = Vec2(vector.x / length, vector.y / length);
}

Color4B LayerGradient::getColorAt(const Vec2& point) const {
    // Project the point, taken from the layer's centre, on the direction;
    // the layer's corners farthest along it are the two ends.
    const float w = m_contentSize.width, h = m_contentSize.height;
    // Half the layer's extent along the direction. For a 100 x 200 layer and (0, -1) it is 100:
    // the top edge gives along -100 and t 0, the centre t 0.5, the bottom edge t 1.
    const float half = 0.5f * (std::fabs(m_vector.x) * w + std::fabs(m_vector.y) * h);
    const float along = (point.x - 0.5f * w) * m_vector.x + (point.y - 0.5f * h) * m_vector.y;
    // Points outside the layer take the nearer end's colour. A layer without extent along the
    // direction shows the start colour, which avoids a division by zero.
    const float t = half > 0.f ? clampf(0.5f + along / (2.f * half), 0.f, 1.f) : 0.f;
    // Mixes in float because b may be less than a; the added 0.5 rounds to nearest. From 0 to 255
    // at t 0.5 the result is 128.
    auto mix = [t](uint8_t a, uint8_t b) {
        return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t + 0.5f);
    };
    const uint8_t alpha = mix(m_startOpacity, m_endOpacity);
    return Color4B(mix(m_startColor.r, m_endColor.r), mix(m_startColor.g, m_endColor.g),
                   mix(m_startColor.b, m_endColor.b),
                   static_cast<uint8_t>(alpha * static_cast<float>(m_displayedOpacity) / 255.f + 0.5f));
}

std::string LayerGradient::getDescription() const { return "LayerGradient"; }

}  // namespace engine
