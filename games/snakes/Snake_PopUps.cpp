#include "games/snakes/Snake_PopUps.h"

#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "popups/EconomyPopUp.h"

namespace snakes {

CMenuItemImage* captionButton(const std::string& caption, int tag, const engine::Vec2& position,
                              const std::function<void(engine::Ref*)>& callback, bool big) {
    CMenuItemImage* button =
        EconomyPopUp::makeButton((big ? ButtonStyle::big() : ButtonStyle::small()).withOffset(-10.f), callback);
    button->setTag(tag);
    button->setPosition(position);
    const engine::Size size = button->getContentSize();
    engine::Label* label = EconomyPopUp::systemLabel(caption, big ? 40.f : 32.f,
                                                     engine::Size(size.width - 24.f, size.height - 10.f));
    label->setOverflow(engine::Label::Overflow::SHRINK);
    label->setColor(engine::Color3B::WHITE);
    label->setPosition(engine::Vec2(0.5f * size.width, 0.5f * size.height));
    button->addCustomChild(label, 2);
    return button;
}

}  // namespace snakes
