/*
 * Builds captioned buttons and game tips for the popups on top of EconomyPopUp's button and label
 * helpers. Both kinds of text sit in a fixed box and shrink to fit, so a long translation costs
 * font size, not layout.
 */
#include "games/snakes/Snake_PopUps.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "popups/EconomyPopUp.h"

namespace snakes {

CMenuItemImage* captionButton(const std::string& caption, int tag, const engine::Vec2& position,
                              const std::function<void(engine::Ref*)>& callback, bool big) {
    CMenuItemImage* button =
        EconomyPopUp::makeButton((big ? ButtonStyle::big() : ButtonStyle::small()).withOffset(-10.f), callback);
    button->setTag(tag);
    button->setPosition(position);
    const engine::Size size = button->getContentSize();
    // The box keeps the caption off the button's edges: a button of 200 by 80 leaves it 176 by 70.
    engine::Label* label = EconomyPopUp::systemLabel(caption, big ? 40.f : 32.f,
                                                     engine::Size(size.width - 24.f, size.height - 10.f));
    label->setOverflow(engine::Label::Overflow::SHRINK);
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(engine::Vec2(0.5f * size.width, 0.5f * size.height));
    // The result popup's iconButton finds this label by searching the button's children, so it
    // must stay a Label among them.
    button->addCustomChild(label, 2);
    return button;
}

void addTipBand(EconomyPopUp* popup, const engine::Vec2& band, float bandScaleY, const engine::Vec2& tip) {
    // Without the picture only the band is missing; the tip is still added.
    if (engine::Sprite* strip = engine::Sprite::create("particle.png")) {
        strip->setName("SnakeTipBand");
        strip->setColor(engine::Color3B::BLACK);
        // 51 of 255 is 20 percent black, so the panel shows through.
        strip->setOpacity(51);
        strip->setScale(8.59f, bandScaleY);
        strip->setPosition(EconomyPopUp::at(band.x, band.y));
        popup->addChild(strip, 1);
    }
    addTip(popup, tip);
}

void addTip(EconomyPopUp* popup, const engine::Vec2& tip) {
    const bool small = me_Language == "TAMIL" || me_Language == "MALAYALAM";
    engine::Label* text = EconomyPopUp::systemLabel(SessionManager::getInstance()->getGameTipsMessage(),
                                                    small ? 25.f : 28.f, engine::Size(500.f, 150.f));
    text->setName("GameTip");
    text->setOverflow(engine::Label::Overflow::SHRINK);
    text->setPosition(EconomyPopUp::at(tip.x, tip.y));
    // Order 2 keeps the text above the band, which addTipBand adds at 1.
    popup->addChild(text, 2);
}

}  // namespace snakes
