#include "engine/base/Layer.h"

#include "engine/base/Director.h"

namespace engine {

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

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

// "Full size" is the window (design) size: it covers the visible area under
// every resolution policy.
bool LayerColor::initWithColor(const Color4B& color) {
    Size s = Director::getInstance()->getWinSize();
    return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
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

}  // namespace engine
