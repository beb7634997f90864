/*
 * Lays out an invite offer that shows double the configured number of hints, with a second button
 * leading to the hint store and a close button. Presses on those two go through OnButtonPressed,
 * which posts an analytics event and then hands the tag to answerPress. The invite itself is tied
 * in through the two overrides at the end, one posting its own event and the other raising a flag.
 */
#include "popups/ZD_InviteNRIPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "platform/InterfaceManager.h"

using namespace engine;

ZD_InviteNRIPopUp::ZD_InviteNRIPopUp(const std::function<void()>& closeCallback)
    : InviteOfferPopUp(closeCallback, "ZD_InviteNRIPopUp") {
    const bool kannada = me_Language == "KANNADA";
    const bool telugu = me_Language == "TELUGU";
    if (Sprite* backdrop = addSprite("PopUpFullbg.png", 384.f, 512.f)) {
        backdrop->setColor(Color3B(34, 43, 54));
        backdrop->setScaleY(1.3f);
        // Taken after the vertical stretch, so the content rectangle covers the backdrop at its
        // drawn height.
        m_PopUpContentRect = backdrop->getBoundingBox();
    }
    addText(tr("TodaysOffer"), 60.f, 0.f, 384.f, 894.f, 1, true)->setName("Title");
    if (Sprite* card = addSprite("Qz_question.png", 384.f, 532.f)) card->setScale(0.9f);
    Sprite* disc = addSprite("Solid_circle.png", 384.f, 700.f, 2);
    if (disc != nullptr) {
        disc->setName("HintDisc");
        disc->setScale(0.99f);
        disc->setColor(Color3B(99, 110, 140));
    }
    // The doubling happens here for display: a setting of 3 reads "+ 6".
    Label* amount = addText("+ " + std::to_string(2 * me_iNumberofHints), 45.f, 0.f, 384.f, 710.f, 2, true);
    amount->setName("HintAmount");
    Label* unit = addText(tr("Hint"), 30.f, 0.f, 384.f, 660.f, 2, false);
    unit->setName("HintUnit");
    if (disc != nullptr) {
        // The box is read after the disc has been scaled, so the radius is the drawn one. Half the
        // shorter side keeps the circle inside the box: 200 by 180 gives a radius of 90. Amount
        // and unit are fitted together because they share the disc.
        const Rect box = disc->getBoundingBox();
        fitOnDisc(Vec2(box.getMidX(), box.getMidY()), 0.5f * std::min(box.size.width, box.size.height),
                  {amount, unit});
    }
    if (Sprite* star = addSprite("Color_Star.png", 90.f, 680.f, 2)) {
        star->setRotation(-45.f);
        Label* text = systemLabel("2X", 30.f, Size(100.f, 150.f));
        // The star is a light gold: white letters did not read on it.
        text->setTextColor(Color4B(110, 50, 0, 255));
        // The text is a child of the star, so it is centred in the star's own coordinates and
        // turns with its 45 degree tilt.
        text->setPosition(Vec2(star->getContentSize().width / 2.f, star->getContentSize().height / 2.f));
        star->addChild(text);
    }
    // Kannada gets a smaller font and its own heights for the lines of the card, so moving one
    // line means checking both sets of positions; the last line also has a lower place for Telugu.
    Label* offer = addText(tr("NriInvite"), kannada ? 37.f : 40.f, 620.f, 384.f, kannada ? 570.f : 560.f, 1, true,
                           Color3B::BLACK);
    offer->setName("OfferLine");
    Label* reward = addText(tr("GetHintsforEachInvite"), kannada ? 32.f : 35.f, 620.f, 384.f,
                            kannada ? 490.f : 495.f, 2, false, Color3B::BLACK);
    reward->setName("RewardLine");
    Label* more = addText(tr("MoreHintsWhenFrndAccepts"), 35.f, 620.f, 384.f, kannada || telugu ? 410.f : 425.f, 2,
                          false, kCoralInk);
    more->setName("MoreLine");
    CMenuItemImage* invite = makeInviteButton(384.f, 250.f);
    MenuItem* buy = makeTextButton("BuyHints", 384.f, 130.f, 2, Color3B::WHITE);
    MenuItemImage* close = MenuItemImage::create("Close_N.png", "Close_P.png", [this](Ref* s) { OnButtonPressed(s); });
    close->setName("CloseButton");
    close->setColor(kCoral);
    close->setPosition(at(700.f, 985.f));
    // Tag 1 maps to "Close" in OnButtonPressed, as tag 2 on the buy button maps to "Get_Hints".
    close->setTag(1);
    Menu* menu = Menu::create(invite, buy, close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

// The event name depends on m_bShowHintsPopUp: set gives "RunningLowOnHints", unset gives
// "OutOfHints". Callers supply just the action; the remaining slots are filled with blanks and
// zeros.
void ZD_InviteNRIPopUp::offerEvent(const std::string& action) const {
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->PostFirBaseAnalyticsEvents(
        m_bShowHintsPopUp ? "RunningLowOnHints" : "OutOfHints", "Type", "InviteNRIFriend", "Actions", action, "", "",
        "", 0, "", 0, "", 0, "", 0, "", 0, 0, false);
}

void ZD_InviteNRIPopUp::OnButtonPressed(Ref* sender) {
    // Checked before the events are posted, so a press that comes while the flag is set is not
    // counted.
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    const int tag = node != nullptr ? node->getTag() : 0;
    if (tag == 2) offerEvent("BuyMore");
    if (tag == 1) offerEvent("Closed");
    answerPress(sender, {{2, "Get_Hints"}, {1, "Close"}});
}

void ZD_InviteNRIPopUp::beforeInvite() { offerEvent("NRIFriendInvited"); }

// Nothing in this class clears the flag again, so it outlasts the popup's own use of it.
void ZD_InviteNRIPopUp::afterInviteDialog() { me_bFromNriPopUp = true; }
