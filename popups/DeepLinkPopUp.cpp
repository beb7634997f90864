/*
 * Builds a landing popup from a Look: the subclass hands over a table of names, tags and heights,
 * and the constructor turns it into sprites, labels and one button. Sizes and horizontal places
 * are fixed here, so the landings differ just in what Look carries. A press goes through
 * answerPress, which reports "MainMenu" to the opener.
 */
#include "popups/DeepLinkPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"

using namespace engine;

DeepLinkPopUp::DeepLinkPopUp(const std::function<void()>& closeCallback, const Look& look)
    : EconomyPopUp(closeCallback, look.className) {
    // className serves as both node name and breadcrumb name.
    setName(look.className);
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;

    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f, 0)) {
        body->setName("Body");
        body->setColor(look.themeColours ? me_colorPopup : Color3B(87, 100, 121));
        // Stays as it was if the body image cannot be loaded.
        m_PopUpContentRect = body->getBoundingBox();
    }
    if (Sprite* header = addSprite("PopupbgTop.png", 384.f, 864.f, 0)) {
        header->setName("Header");
        header->setColor(look.themeColours ? me_colorPopupTop : Color3B(51, 67, 97));
    }
    auto text = [this](const char* name, const std::string& s, float size, float y, const Size& box) {
        Label* l = systemLabel(s, size, box);
        l->setName(name);
        l->setOverflow(Label::Overflow::SHRINK);
        l->setPosition(at(384.f, y));
        addChild(l, 1);
        return l;
    };
    text("Title", tr(look.titleTag), 40.f, 864.f, Size(320.f, 150.f));
    if (Sprite* icon = addSprite(look.icon, 200.f, 829.f, 1)) {
        icon->setAnchorPoint(Vec2(0.5f, 0.f));
        icon->setScale(0.8f);
    }
    // The boxes stop where the next text begins, so no two texts overlap.
    text("FirstText", tr(look.firstTag), 30.f, look.firstY, Size(520.f, 110.f));
    // Each box is centred on its y. With the Challenge heights, the first text covers 695 to 805
    // and this one 565 to 675, which leaves 20 between them.
    text("SecondText", tr(look.secondTag), 30.f, look.secondY, Size(520.f, 110.f));
    if (Sprite* picture = addSprite(look.picture, 384.f, look.pictureY, 1)) picture->setName("Picture");
    text("ThirdText", tr(look.thirdTag), 40.f, look.thirdY, Size(520.f, 90.f));

    auto* button = CMenuItemImage::create(Sprite::create("RedButton_N.png"), Sprite::create("RedButton_P.png"),
                                          [this](Ref* s) { OnButtonPressed(s); }, Vec2(0.f, look.pressOffset));
    button->setName("TryNowButton");
    button->setTag(2);
    button->setPosition(at(384.f, look.buttonY));
    const Size b = button->getContentSize();
    // Inset by 10 at each side and 5 at top and bottom; SHRINK then keeps a long translation on
    // the button.
    Label* caption = systemLabel(tr("TryNow"), 35.f, Size(b.width - 20.f, b.height - 10.f));
    caption->setName("TryNowCaption");
    caption->setOverflow(Label::Overflow::SHRINK);
    caption->setPosition(Vec2(b.width / 2.f, b.height / 2.f + 4.f));
    button->addCustomChild(caption, 2);
    m_pTryNow = button;
    Menu* menu = Menu::create(button, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);
}

// Must match the tag set on the button; another tag would report "None".
void DeepLinkPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{2, "MainMenu"}}); }
