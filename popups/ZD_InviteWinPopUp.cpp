/*
 * Lays out an invite offer of two hints per friend, with the amount on a drawn disc and two ways
 * out. The constructor does the whole layout, and OnButtonPressed leaves the handling of a press
 * to answerPress with a single tag mapping.
 */
#include "popups/ZD_InviteWinPopUp.h"

#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"

using namespace engine;

ZD_InviteWinPopUp::ZD_InviteWinPopUp(const std::function<void()>& closeCallback)
    : InviteOfferPopUp(closeCallback, "ZD_InviteWinPopUp") {
    if (Sprite* backdrop = addSprite("PopUpFullbg.png", 384.f, 512.f)) {
        backdrop->setColor(Color3B(34, 43, 54));
        // Without the backdrop image the content rectangle is left as the base class has it.
        m_PopUpContentRect = backdrop->getBoundingBox();
    }
    // A long title (TAMIL) keeps to the screen: its font steps down.
    addText(tr("Invite_Win"), 50.f, 640.f, 384.f, 874.f, 1, true)->setName("Title");
    addText(tr("FewHintsText"), 30.f, 650.f, 384.f, 770.f, 1, false);
    if (Sprite* card = addSprite("Qz_question.png", 384.f, 512.f)) {
        card->setScaleX(0.85f);
        card->setScaleY(0.9f);
    }
    // A dark grey disc, on which the white amount reads.
    const Color3B disc(110, 110, 110);
    // Centre and radius here must match those given to fitOnDisc below, or the amount would be
    // fitted to a circle other than the one drawn.
    DrawCircle(0, at(384.f, 575.f), 80.f, Color4F(disc));
    // Always two, whatever the hint setting.
    Label* amount = addText("+2\n" + tr("Hints"), 30.f, 0.f, 384.f, 575.f, 2, true);
    amount->setName("HintAmount");
    // Uses the same colour value as the disc, so recolouring the disc carries over to the edge of
    // the letters.
    edgeInShadeOf(amount, disc);
    fitOnDisc(at(384.f, 575.f), 80.f, {amount});
    addText(tr("ForEveryFrndInvite"), 35.f, 600.f, 384.f, 455.f, 2, true, Color3B::BLACK);
    addText(tr("getmoreintsFrndPlays"), 30.f, 500.f, 384.f, 385.f, 2, false, Color3B::BLACK);
    CMenuItemImage* invite = makeInviteButton(384.f, 220.f);
    MenuItem* next = makeTextButton("Continue", 384.f, 95.f, 1, kCoral);
    MenuItemImage* close = MenuItemImage::create("Close_N.png", "Close_P.png", [this](Ref* s) { OnButtonPressed(s); });
    close->setName("CloseButton");
    close->setColor(kCoral);
    close->setPosition(at(700.f, 930.f));
    // The same tag as the "Continue" button, so both ways out give the one answer "Close".
    close->setTag(1);
    Menu* menu = Menu::create(invite, next, close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

void ZD_InviteWinPopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}}); }
