/*
 * Builds the share card and reports what the player does with it. The constructor shows whatever
 * text me_str_Share_Msg holds at that moment, so forRequest makes its pick before constructing and
 * fills in the counter fields afterwards. Both buttons hand those fields to
 * sendShareBetweenLevelCounter: Share with true, Later with false before it answers "Close". The
 * fields must therefore be set before the first press, though not before construction.
 */
#include "popups/ZD_SharePopUp.h"

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "platform/InterfaceManager.h"
#include "popups/PopUpRegistry.h"
#include "popups/ShareMessages.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

}  // namespace

PopUp* ZD_SharePopUp::forRequest(const PopUpRequest& request) {
    if (ShareMessages::pickNext() != ShareMessages::Pick::Picked) return nullptr;
    auto* popup = new ZD_SharePopUp(request.closeCallback);
    popup->m_eGame = 0;
    popup->m_eGameType = 1;
    popup->m_iPopUpValue = request.value;
    return popup;
}

ZD_SharePopUp::ZD_SharePopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "ZD_SharePopUp") {
    setName("ZD_SharePopUp");
    bridge()->PostFirBaseAnalyticsEvents("SharePopUp", "", "", "Source", me_strLoaction, "", "", "", 0, "", 0, "",
                                         0, "", 0, "", 0, 0, false);
    me_bIsPopUpCanRemove = true;
    if (Sprite* body = addSprite("Popupbg.png", 384.f, 512.f)) {
        body->setColor(Color3B(43, 50, 69));
        body->setScaleY(0.9f);
        // Read after setScaleY, so the rectangle has the drawn height, 0.9 of the image's, and not
        // the full one.
        m_PopUpContentRect = body->getBoundingBox();
    }
    Label* message = systemLabel(me_str_Share_Msg, 40.f, Size(500.f, 300.f));
    message->setName("ShareMessage");
    message->setColor(Color3B::WHITE);
    message->setPosition(at(384.f, 640.f));
    addChild(message, 1);
    // Comes after addChild because the fit is made against the label's parent; the button captions
    // below keep the same order.
    fitLabelToParent(message);
    auto button = [](const std::function<void(Ref*)>& callback, const std::string& text, float y) {
        CMenuItemImage* item = CMenuItemImage::create("RedButton_N.png", "RedButton_P.png", callback, Vec2(0.f, -10.f));
        item->setPosition(at(384.f, y));
        const Size s = item->getContentSize();
        Label* label = systemLabel(text, 40.f, Size(350.f, 370.f));
        label->setColor(Color3B::WHITE);
        label->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 4.f));
        item->addCustomChild(label, 2);
        fitLabelToParent(label);
        return item;
    };
    CMenuItemImage* share = button([this](Ref*) { onShareButtonPressed(); }, tr("Share"), 385.f);
    share->setName("ShareButton");
    CMenuItemImage* later = button([this](Ref* s) { OnButtonPressed(s); }, tr("Later"), 258.f);
    later->setName("LaterButton");
    // OnButtonPressed knows Later by this tag, both for the declined counter and for the "Close"
    // answer; changing it here means changing it there too.
    later->setTag(1);
    Menu* menu = Menu::create(share, later, nullptr);
    // With the menu at the origin, the buttons' at() positions hold in the popup's own
    // coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 4);
}

ZD_SharePopUp::~ZD_SharePopUp() { removeAllChildrenWithCleanup(true); }

void ZD_SharePopUp::onShareButtonPressed() {
    bridge()->PostFirBaseAnalyticsEvents("OnClickShareButton", "SharePopUp", "", "Language", me_Language, "", "", "",
                                         0, "", 0, "", 0, "", 0, "", 0, 0, false);
    bridge()->ChallengeGameOver();
    PlayerController::sharedController()->sendShareBetweenLevelCounter(
        static_cast<eGame>(m_eGame), static_cast<eGameType>(m_eGameType), m_iPopUpValue, true);
}

void ZD_SharePopUp::OnButtonPressed(Ref* sender) {
    // Stands ahead of the counter, so a press that arrives once the flag is up is not counted as
    // another refusal.
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (node != nullptr && node->getTag() == 1) {
        PlayerController::sharedController()->sendShareBetweenLevelCounter(
            static_cast<eGame>(m_eGame), static_cast<eGameType>(m_eGameType), m_iPopUpValue, false);
    }
    answerPress(sender, {{1, "Close"}});
}
