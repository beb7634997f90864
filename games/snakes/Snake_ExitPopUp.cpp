#include "games/snakes/Snake_ExitPopUp.h"

#include <string>

#include "common/CMenuItemImage.h"
#include "common/Globals.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/storage/UserDefault.h"
#include "games/snakes/Snake_PopUps.h"
#include "platform/InterfaceManager.h"

using engine::Size;
using engine::Vec2;

Snake_ExitPopUp::Snake_ExitPopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Snake_ExitPopUp") {
    setName("Snake_ExitPopUp");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    me_bAds = engine::UserDefault::getInstance()->getBoolForKey("ADVERTISEMENTS", true);
    addBody(Vec2(1.f, 0.8f), 812.f);
    engine::Label* title = systemLabel(tr("ExitShare"), 45.f, Size(560.f, 70.f));
    title->setOverflow(engine::Label::Overflow::SHRINK);
    title->setPosition(at(384.f, 812.f));
    addChild(title, 2);
    engine::Label* notice = systemLabel(tr("ExitNotification"), 34.f, Size(560.f, 120.f));
    notice->setOverflow(engine::Label::Overflow::SHRINK);
    notice->setPosition(at(384.f, 700.f));
    addChild(notice, 2);
    engine::Label* tip = systemLabel(SessionManager::getInstance()->getGameTipsMessage(), 28.f, Size(520.f, 150.f));
    tip->setOverflow(engine::Label::Overflow::SHRINK);
    tip->setPosition(at(384.f, 540.f));
    addChild(tip, 2);
    auto press = [this](engine::Ref* sender) { OnButtonPressed(sender); };
    auto* yes = snakes::captionButton(tr("Yes"), 2, at(246.5f, 300.f), press);
    yes->setName("SnakeExitYes");
    auto* no = snakes::captionButton(tr("No"), 1, at(521.5f, 300.f), press);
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
