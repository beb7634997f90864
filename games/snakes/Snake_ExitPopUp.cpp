#include "games/snakes/Snake_ExitPopUp.h"

#include <string>

#include "base/Globals.h"
#include "common/AdSlot.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "games/snakes/Snake_PopUps.h"
#include "platform/InterfaceManager.h"
#include "platform/AdPlacement.h"
#include "popups/FlowPopUp.h"

using engine::Size;
using engine::Vec2;

namespace {

// The two faces of the question. Online with ads on, a native ad of 670 by
// 650 fills the middle: the panel grows to hold it (kept on the screen) and
// the buttons go below it. Otherwise the game tip stands there on its band.
struct ExitLayout {
    Vec2 panelScale;
    float headerY;
    float messageY;
    float messageBandScaleY;
    float buttonsY;
};
constexpr ExitLayout kWithAd{Vec2(1.1f, 1.2f), 940.f, 838.f, 1.6f, 80.f};
constexpr ExitLayout kWithTip{Vec2(1.f, 0.8f), 812.f, 700.f, 2.f, 300.f};

}  // namespace

Snake_ExitPopUp::Snake_ExitPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Snake_ExitPopUp") {
    setName("Snake_ExitPopUp");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    me_bAds = engine::UserDefault::getInstance()->getBoolForKey("ADVERTISEMENTS", true);
    m_bNativeAd = FlowPopUp::nativeAdLayout();
    const ExitLayout& l = m_bNativeAd ? kWithAd : kWithTip;
    addBody(l.panelScale, l.headerY);
    engine::Label* title = systemLabel(tr("ExitShare"), 45.f, Size(560.f, 70.f));
    title->setOverflow(engine::Label::Overflow::SHRINK);
    title->setPosition(at(384.f, l.headerY));
    addChild(title, 2);
    addStrip(Vec2(384.f, l.messageY), 8.59f * l.panelScale.x, l.messageBandScaleY);
    engine::Label* notice = systemLabel(tr("ExitNotification"), 34.f, Size(560.f, 100.f));
    notice->setName("SnakeExitNotice");
    notice->setOverflow(engine::Label::Overflow::SHRINK);
    notice->setPosition(at(384.f, l.messageY));
    addChild(notice, 2);
    if (m_bNativeAd) {
        // The room the native ad is laid over: marked as the ad's place and
        // holding the game tip until an ad covers it, never a bare panel.
        const Vec2 room(384.f, 462.f);
        addAdSlot(this, at(room.x, room.y), Size(670.f, 620.f), 1);
        snakes::addTip(this, room);
    } else {
        snakes::addTipBand(this, Vec2(384.f, 520.f), 3.6f, Vec2(384.f, 520.f));
    }
    auto press = [this](engine::Ref* sender) { OnButtonPressed(sender); };
    auto* yes = snakes::captionButton(tr("Yes"), 2, at(246.5f, l.buttonsY), press);
    yes->setName("SnakeExitYes");
    auto* no = snakes::captionButton(tr("No"), 1, at(521.5f, l.buttonsY), press);
    no->setName("SnakeExitNo");
    auto* menu = engine::Menu::create(yes, no, nullptr);
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 3);
}

void Snake_ExitPopUp::OnButtonPressed(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The quit is reported before the manager leaves the game.
    if (!m_bIsButtonPressed && node != nullptr && node->getTag() == 2) reportQuit();
    answerPress(sender, {{2, "Yes"}, {1, "Close"}});
}

void Snake_ExitPopUp::reportQuit() {
    engine::UserDefault* kv = engine::UserDefault::getInstance();
    me_strLoaction = kv->getBoolForKey("WITHCOMP") ? "VS Comp" : "VS Local";
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->PostFirBaseAnalyticsEvents(
        "Snakes_LaddersQuit", "PlayerPattern", std::to_string(kv->getIntegerForKey("Snake_LadderPlayerPattern")),
        "GameMode", me_strLoaction, "", "", "", 0, "TimeUsed", static_cast<int>(kv->getFloatForKey("S&LTimeConsumed")),
        "", 0, "", 0, "", 0, 0, false);
}

// In as the popup slides in (with the ads switch), out as it leaves. Only a
// popup built with room for the ad shows one: offline, the tip stands
// there and no ad comes over it.
void Snake_ExitPopUp::setNativeAdsVisible(bool visible) {
    if (visible && m_bNativeAd) {
        showNativeAd({3, Vec2(384.f, 460.f), Size(670.f, 650.f), Size(670.f, 650.f), NATIVE_AD_EXIT_POPUP});
    } else {
        hideNativeAd();
    }
}
