#include "common/AdSlot.h"

#include <algorithm>
#include <string>

#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Node.h"

using engine::Size;
using engine::Vec2;

namespace {

// A flat rectangle of `size` from the plain white particle, tinted.
engine::Sprite* box(const Size& size, const engine::Color3B& colour, unsigned char opacity) {
    engine::Sprite* s = engine::Sprite::create("particle.png");
    if (s == nullptr) return nullptr;
    const Size own = s->getContentSize();
    if (own.width > 0.f && own.height > 0.f) s->setScale(size.width / own.width, size.height / own.height);
    s->setColor(colour);
    s->setOpacity(opacity);
    return s;
}

}  // namespace

engine::Node* addAdSlot(engine::Node* parent, const Vec2& centre, const Size& size, int z) {
    if (parent == nullptr) return nullptr;
    auto* slot = engine::Node::create();
    slot->setName("AdSlot");
    slot->setPosition(centre);
    parent->addChild(slot, z);
    // A light frame two points wide round a dark inset: a place set apart
    // from the popup, as an ad's own box is.
    if (engine::Sprite* frame = box(Size(size.width + 4.f, size.height + 4.f), engine::Color3B(226, 232, 220), 110))
        slot->addChild(frame, 0);
    if (engine::Sprite* inset = box(size, engine::Color3B(24, 30, 34), 150)) slot->addChild(inset, 1);
    // The badge in the slot's top-left corner, as ad networks mark theirs.
    const std::string caption = LanguageTranslator::getInstance()->getTranslatorStringWithTag("AdSlot");
    engine::Label* label = engine::Label::createWithSystemFont(caption, "Fonts/Oswald.ttf", 20.f);
    label->setName("AdSlotLabel");
    label->setTextColor(engine::Color4B(34, 30, 20, 255));
    // A long word steps its font down rather than widen the badge.
    constexpr float kMostWidth = 120.f;
    if (label->getContentSize().width > kMostWidth) {
        label->setDimensions(kMostWidth, 28.f);
        label->setOverflow(engine::Label::Overflow::SHRINK);
    }
    const float badgeWidth = std::min(kMostWidth, label->getContentSize().width) + 16.f;
    if (engine::Sprite* badge = box(Size(badgeWidth, 30.f), engine::Color3B(250, 204, 60), 255)) {
        badge->setName("AdSlotBadge");
        badge->setPosition(Vec2(-0.5f * size.width + 0.5f * badgeWidth + 6.f, 0.5f * size.height - 21.f));
        slot->addChild(badge, 2);
        label->setPosition(badge->getPosition());
    }
    slot->addChild(label, 3);
    return slot;
}
