/*
 * Shows a share message with buttons to share, leave or stay, and brings up the banner as it
 * opens. The buttons are built before the message is picked, so the popup can be answered whether
 * or not there is a text to show. Leaving and staying go through answerPress by tag, while sharing
 * has its own handler and sets no result.
 */
#include "popups/ExitSharePopUp.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "platform/InterfaceManager.h"
#include "popups/ShareMessages.h"

using namespace engine;

namespace {

InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

}  // namespace

ExitSharePopUp::ExitSharePopUp(const std::function<void()>& closeCallback) : EconomyPopUp(closeCallback, nullptr) {
    setName("ExitSharePopUp");
    AdsPrioritywrapper::getInstance()->ShowBanner();
    bridge()->PostFirBaseAnalyticsEvents("ExitSharePopUp", "", "", "Source", "OnExit", "", "", "", 0, "", 0, "", 0,
                                         "", 0, "", 0, 0, false);
    me_bIsPopUpCanRemove = true;
    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f)) {
        body->setColor(me_colorPopup);
        m_PopUpContentRect = body->getBoundingBox();
    }
    // The caption is added to its button first, because the fitting works against the parent. It
    // stands 5 points above the button's middle.
    auto labelled = [](CMenuItemImage* button, const std::string& text) {
        const Size s = button->getContentSize();
        Label* label = systemLabel(text, 45.f, Size(350.f, 370.f));
        label->setColor(Color3B::WHITE);
        label->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
        button->addCustomChild(label, 2);
        fitLabelToParent(label, kButtonRimMargin);
    };
    CMenuItemImage* share = getButtonMadeSmall([this](Ref*) { OnShareButtonPressed(); });
    share->setName("ShareButton");
    share->setPosition(at(384.f, 368.f));
    share->setTag(2);
    labelled(share, tr("Share"));
    CMenuItemImage* exit = getButtonMadeSmall([this](Ref* s) { OnButtonPressed(s); });
    exit->setName("ExitButton");
    exit->setPosition(at(384.f, 233.f));
    // Tag 2 gives "Yes", while the close button's tag 1 gives "Close". Share carries tag 2 as
    // well, but its handler ignores the sender.
    exit->setTag(2);
    labelled(exit, tr("ExitShare"));
    MenuItem* close = makeCloseButton(623.f, 864.f, [this](Ref* s) { OnButtonPressed(s); });
    Menu* menu = Menu::create(share, exit, close, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
    // The menu is already in place here, so an unreadable message costs only the panel and the
    // text.
    if (ShareMessages::pickNext() == ShareMessages::Pick::Unreadable) return;
    if (Sprite* panel = addSprite("particle.png", 384.f, 640.f)) {
        panel->setColor(me_colorPopupTop);
        panel->setScaleX(8.59375f);
        panel->setScaleY(5.46875f);
    }
    // Tamil gets a smaller font for the same 500 by 420 box.
    Label* message = systemLabel(me_str_Share_Msg, me_Language == "TAMIL" ? 35.f : 40.f, Size(500.f, 420.f));
    message->setName("ShareMessage");
    message->setColor(Color3B::WHITE);
    message->setPosition(at(384.f, 640.f));
    addChild(message, 1);
}

CMenuItemImage* ExitSharePopUp::getButtonMadeSmall(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big(), callback);
}

// On "Yes" the manager queues the close counter, stores the wallet,
// statistics and achievements and then writes the analytics to disk.
void ExitSharePopUp::OnButtonPressed(Ref* sender) { answerPress(sender, {{1, "Close"}, {2, "Yes"}}); }

// Ignored once m_bIsButtonPressed is set. The handler does not set that flag itself, so a share
// leaves the other buttons usable and can be repeated.
void ExitSharePopUp::OnShareButtonPressed() {
    if (m_bIsButtonPressed) return;
    bridge()->PostFirBaseAnalyticsEvents("OnClickShareButton", "ExitPopUp", "", "Language", me_Language, "", "", "",
                                         0, "", 0, "", 0, "", 0, "", 0, 0, false);
    bridge()->ChallengeGameOver();
}
