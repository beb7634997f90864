#include "games/snakes/Snake_RGameCompletePopUp.h"

#include "backend/PlayerController.h"
#include "common/CMenuItemImage.h"
#include "common/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "games/ModeCommon.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_PopUps.h"
#include "games/snakes/Snake_TutorialGame.h"
#include "platform/InterfaceManager.h"

using engine::Size;
using engine::Vec2;

namespace {
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
constexpr float kCircleScale = 3.f;
}  // namespace

Snake_RGameCompletePopUp::Snake_RGameCompletePopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Snake_RGameCompletePopUp") {
    setName("Snake_RGameCompletePopUp");
    m_bIsButtonPressed = false;
    // The back key may close the result (it leads to the lobby).
    me_bIsPopUpCanRemove = true;
    PlayerController::sharedController()->sendPopupCounter(true, "summary_popup", "snake_ladder", false);
    games::playSound("Sound/sfx_level_up.mp3");
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", true);
    addBody(Vec2(1.f, 1.f), 857.f);
    engine::Label* title = systemLabel(tr("Completed"), 48.f, Size(560.f, 80.f));
    title->setName("SnakeResultTitle");
    title->setOverflow(engine::Label::Overflow::SHRINK);
    title->setPosition(at(384.f, 857.f));
    addChild(title, 2);

    const int players = store()->getIntegerForKey("PLAYERS_NUM", 2);
    const bool withComputer = store()->getBoolForKey("WITHCOMP");
    createPlayerIcon(withComputer ? 2 : std::max(2, std::min(players, 4)));

    const int winner = store()->getIntegerForKey("WINNER");
    const char* result = winner == 1 ? "Win" : "Loose";
    if (winner == 1) {
        me_strLoaction = withComputer ? "SnakeAndLaddersVsComputer" : "SnakeAndLaddersVsLocal";
        if (m_iCoinsEarned > 0)
            bridge()->PostFirBaseAnalyticsEvents("ZandriEarned", "Type", "GamePlay", "Source", me_strLoaction, "", "",
                                                 "Zandri", m_iCoinsEarned, "", 0, "", 0, "", 0, "", 0, m_iCoinsEarned,
                                                 true);
    }
    // The game's mode, whatever location the reward above named.
    me_strLoaction = withComputer ? "Vs comp" : "Vs Local";
    bridge()->PostFirBaseAnalyticsEvents(
        "Snake_LadderCompleted", "PlayerPattern", std::to_string(store()->getIntegerForKey("Snake_LadderPlayerPattern")),
        "GameMode", me_strLoaction, "Result", result, "ZandriEarned", m_iCoinsEarned, "TimeUsed",
        static_cast<int>(store()->getFloatForKey("S&LTimeConsumed")), "", 0, "", 0, "", 0, m_iCoinsEarned, true);

    auto press = [this](engine::Ref* sender) { OnButtonPressed(sender); };
    auto* home = snakes::captionButton(tr("Home"), 2, at(246.5f, 220.f), press);
    home->setName("SnakeResultHome");
    auto* again = snakes::captionButton(tr("PlayAgain"), 4, at(521.5f, 220.f), press);
    again->setName("SnakeResultPlayAgain");
    m_pMenu = engine::Menu::create(home, again, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 3);
    // With the tutorial on, the end of the first game's cards is a gift.
    if (me_bIsEnableTutorial && withComputer && store()->getBoolForKey("FIRSTTIME") &&
        !store()->getBoolForKey("Snake_TutorialGameComplete_shown"))
        showTutor();
}

void Snake_RGameCompletePopUp::showTutor() {
    if (m_pTutorial != nullptr) return;
    m_pTutorial = Snake_TutorialGame::create();
    addChild(m_pTutorial, 5);
    // The cards are laid out on the screen; this popup's origin is its centre.
    m_pTutorial->setOrigin(Vec2(-384.f, -512.f));
    m_pTutorial->Snake_TutorialGameComplete(this, [this]() { callBackFromTut(); });
    setEnableMenuItem(false);
    m_backbutton = true;
}

void Snake_RGameCompletePopUp::setEnableMenuItem(bool enable) {
    if (m_pMenu != nullptr) m_pMenu->setEnabled(enable);
}

void Snake_RGameCompletePopUp::callBackFromTut() {
    // The card slides away on its own; the result's buttons are free at once.
    setEnableMenuItem(true);
    m_backbutton = false;
}

void Snake_RGameCompletePopUp::createPlayerIcon(int players) {
    const int winner = store()->getIntegerForKey("WINNER");
    // Only a win over the computer earns coins: people sharing a device
    // staked nothing, so their game pays nothing.
    if (winner == 1 && store()->getBoolForKey("WITHCOMP") && m_iCoinsEarned == 0 && me_iSnakeValue > 0) {
        m_iCoinsEarned = me_iSnakeValue;
        PlayerController::sharedController()->addCoins(m_iCoinsEarned, COIN_REWARD_SNAKE_LADDER_WIN, eGame_None);
    }
    const std::string* names[] = {&me_PlayerRed, &me_PlayerBlue, &me_PlayerGreen, &me_PlayerYellow};
    for (int i = 0; i < players; ++i) {
        const float x = i % 2 == 0 ? 246.5f : 521.5f;
        const float y = players == 2 ? 680.f : (i < 2 ? 720.f : 580.f);
        engine::Sprite* circle = addSprite("Circle.png", x, y, 1);
        if (circle == nullptr) continue;
        circle->setName("SnakeResultCircle" + std::to_string(i + 1));
        circle->setAnchorPoint(Vec2(0.5f, 0.f));
        circle->setScale(kCircleScale);
        circle->setColor(Snake_GameLayer::playerColour(i + 1));
        const float h = circle->getContentSize().height * kCircleScale;
        engine::Label* name = systemLabel(*names[i], 25.f, Size(220.f, 40.f));
        name->setOverflow(engine::Label::Overflow::SHRINK);
        name->setName("SnakeResultName" + std::to_string(i + 1));
        name->setPosition(at(x, y - 0.2f * h));
        addChild(name, 2);
        if (i + 1 == winner) {
            engine::Label* mark = systemLabel(tr("Winner"), 34.f, Size(220.f, 50.f));
            mark->setName("SnakeResultWinner");
            mark->setOverflow(engine::Label::Overflow::SHRINK);
            mark->setPosition(at(x, y + 1.15f * h));
            addChild(mark, 2);
            mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::TintTo::create(0.125f, engine::Color3B(255, 51, 153)),
                engine::TintTo::create(0.125f, engine::Color3B(51, 255, 153)),
                engine::TintTo::create(0.125f, engine::Color3B(51, 255, 255)), nullptr)));
        }
    }
    if (players == 2) {
        engine::Label* vs = systemLabel(tr("VS"), 40.f, Size(100.f, 60.f));
        vs->setPosition(at(384.f, 680.f + 60.f));
        addChild(vs, 2);
    }
}

void Snake_RGameCompletePopUp::OnButtonPressed(engine::Ref* sender) {
    answerPress(sender, {{2, "Home"}, {4, "Replay"}});
}
