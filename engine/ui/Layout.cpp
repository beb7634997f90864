#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

Layout* Layout::create() {
    Layout* l = new Layout();
    if (l->init()) {
        l->autorelease();
        return l;
    }
    delete l;
    return nullptr;
}

bool Layout::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ZERO);
    return true;
}

std::string Layout::getDescription() const { return "Layout"; }

// A colour does not switch a background on: only the type does, so a
// layout told NONE stays clear whatever colour it is given after (the hub's
// game list is).
void Layout::setBackGroundColor(const Color3B& color) { m_backGroundColor = color; }

void Layout::setBackGroundColor(const Color3B& startColor, const Color3B& endColor) {
    m_backGroundColor = startColor;
    m_backGroundEndColor = endColor;
}

Rect Layout::getClippingRect() const {
    const Size s = getContentSize();
    Rect rect = getNodeToWorldAffineTransform().apply(Rect(0.f, 0.f, s.width, s.height));
    for (const Node* n = getParent(); n; n = n->getParent()) {
        auto* layout = dynamic_cast<const Layout*>(n);
        if (!layout || !layout->isClippingEnabled()) continue;
        const Size ps = layout->getContentSize();
        const Rect outer = layout->getNodeToWorldAffineTransform().apply(Rect(0.f, 0.f, ps.width, ps.height));
        Rect overlap;
        if (!ScissorState::intersect(rect, outer, overlap)) return Rect(rect.origin, Size::ZERO);
        rect = overlap;
    }
    return rect;
}

void Layout::onBeforeVisitChildren() {
    if (!m_clippingEnabled) return;
    const Size s = getContentSize();
    const Rect box = getNodeToWorldAffineTransform().apply(Rect(0.f, 0.f, s.width, s.height));
    m_scissor.begin(box, ScissorClip::Disjoint::CLIP_ALL);
}

void Layout::onAfterVisitChildren() { m_scissor.end(); }

}  // namespace ui
}  // namespace engine
