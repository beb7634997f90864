/*
 * Keeps a small node tree, a dark box with white text on it, until the next message replaces it or
 * the toast is destroyed. Showing fixes the end time and drawing compares the caller's clock with
 * it, so nothing ticks in between and both calls must use the same clock. The tree joins no scene;
 * its root goes straight to the renderer.
 */
#include "host/HostToast.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "engine/base/GLView.h"
#include "engine/base/Layer.h"
#include "engine/base/Node.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

namespace {
constexpr float kPadding = 18.f;
constexpr float kMaxTextWidth = 560.f;
}  // namespace

HostToast::HostToast() = default;

HostToast::~HostToast() {
    if (m_root != nullptr) m_root->release();
}

void HostToast::show(const std::string& text, double now) {
    if (m_root != nullptr) m_root->release();
    m_root = engine::Node::create();
    // The toast's own reference, given back by the next show or the destructor; no scene holds
    // this tree.
    m_root->retain();
    engine::Label* label = engine::Label::createWithSystemFont(text, "Fonts/Oswald.ttf", 28.f);
    if (label->getContentSize().width > kMaxTextWidth) {
        label->setDimensions(kMaxTextWidth, 0.f);
        label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    }
    label->setTextColor(engine::Color4B::WHITE);
    // Read after any wrapping, so the box fits the final text: 200 x 30 gives a box of 236 x 66.
    const engine::Size s = label->getContentSize();
    engine::LayerColor* box = engine::LayerColor::create(engine::Color4B(40, 40, 40, 230), s.width + 2.f * kPadding,
                                                         s.height + 2.f * kPadding);
    // Centred a little above the bottom edge of the 768-wide design screen.
    const float x = 384.f, y = 150.f;
    box->setPosition(x - box->getContentSize().width / 2.f, y - box->getContentSize().height / 2.f);
    label->setPosition(x, y);
    m_root->addChild(box, 0);
    m_root->addChild(label, 1);
    m_until = now + kSeconds;
}

// The end is exclusive: shown at 10.0, it is up at 12.49 and gone at 12.5.
bool HostToast::isShown(double now) const { return m_root != nullptr && now < m_until; }

void HostToast::drawOver(engine::Renderer& renderer, const engine::GLView& view, engine::FrameBuffer& frame,
                         double now) {
    if (!isShown(now)) return;
    renderer.renderOver(m_root, view, frame);
}
