#include "games/snakes/Snake_RGameCompletePopUp.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/AdSlot.h"
#include "common/CMenuItemImage.h"
#include "common/FitText.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_PopUps.h"
#include "games/snakes/Snake_TutorialGame.h"
#include "engine/widgets/ParticleSystem.h"
#include "platform/AdPlacement.h"
#include "platform/InterfaceManager.h"
#include "popups/FlowPopUp.h"

using engine::Size;
using engine::Vec2;

namespace {
using games::store;
using games::bridge;
// The players' circles stand on their rows (two players on one row at 744;
// three or four on rows at 784 and 644), small enough that a name fits
// under each and the winner's label above the top row stays below the
// header.
constexpr float kCircleScale = 1.5f;
const char* const kFireworksPicture = "shine.png";
constexpr float kHeaderY = 928.f;
constexpr float kButtonsY = 129.5f;
float rowHeight(int players, int i) { return players == 2 ? 744.f : (i < 2 ? 784.f : 644.f); }

// A result button with its icon at the left and its caption beside it.
CMenuItemImage* iconButton(const std::string& caption, const char* iconFile, int tag, const Vec2& position,
                           const std::function<void(engine::Ref*)>& press, float captionSize) {
    CMenuItemImage* button = snakes::captionButton(caption, tag, position, press);
    const Size size = button->getContentSize();
    engine::Label* label = nullptr;
    for (engine::Node* child : button->getChildren())
        if (auto* l = dynamic_cast<engine::Label*>(child)) label = l;
    engine::Sprite* icon = engine::Sprite::create(iconFile);
    if (icon == nullptr || label == nullptr) return button;
    icon->setName("Icon");
    icon->setPosition(Vec2(0.5f * size.width - 70.f, 0.5f * size.height));
    button->addCustomChild(icon, 1);
    label->setSystemFontSize(captionSize);
    label->setPosition(Vec2(0.5f * size.width + 30.f, 0.5f * size.height + 5.f));
    fitCaptionBesideIcon(label, icon);
    return button;
}
}  // namespace

Snake_RGameCompletePopUp::Snake_RGameCompletePopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "Snake_RGameCompletePopUp") {
    setName("Snake_RGameCompletePopUp");
    m_FireworksPicture.hold(kFireworksPicture);
    m_bIsButtonPressed = false;
    // The back key may close the result (it leads to the lobby).
    me_bIsPopUpCanRemove = true;
    PlayerController::sharedController()->sendPopupCounter(true, "summary_popup", "snake_ladder", false);
    games::playSound("Sound/sfx_level_up.mp3");
    me_bAds = store()->getBoolForKey("ADVERTISEMENTS", true);
    // Online with ads on, a native ad of 670 by 330 stands below the
    // players: the panel widens to hold it (kept on the screen); otherwise
    // the game tip stands there on its band.
    m_bNativeAd = FlowPopUp::nativeAdLayout();
    const float panelScaleX = m_bNativeAd ? 1.1f : 1.f;
    addBody(Vec2(panelScaleX, 1.165f), kHeaderY);
    engine::Label* title = systemLabel(tr("Completed"), 40.f, Size(560.f, 80.f));
    title->setName("SnakeResultTitle");
    title->setOverflow(engine::Label::Overflow::SHRINK);
    title->setPosition(at(384.f, kHeaderY));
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

    if (m_bNativeAd) {
        // The ad's room looks like the ad's place and holds the game tip,
        // which a native ad covers when one shows.
        addAdSlot(this, at(384.f, 374.f), Size(670.f, 330.f), 1);
        snakes::addTip(this, Vec2(384.f, 374.f));
    } else {
        snakes::addTipBand(this, Vec2(384.f, 405.f), 4.6875f, Vec2(384.f, 420.f));
        addStrip(Vec2(384.f, 374.f), 8.59f * panelScaleX, 5.78125f);
    }

    auto press = [this](engine::Ref* sender) { OnButtonPressed(sender); };
    const float captionSize = me_Language == "MALAYALAM" ? 30.f : 35.f;
    auto* home = iconButton(tr("Home"), "HomeIcon_Big.png", 2, at(246.5f, kButtonsY), press, captionSize);
    home->setName("SnakeResultHome");
    auto* again = iconButton(tr("PlayAgain"), "Repeat.png", 4, at(521.5f, kButtonsY), press, captionSize);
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
        const float y = rowHeight(players, i);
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
            engine::Label* mark = systemLabel(tr("Winner"), 30.f, Size(220.f, 44.f));
            mark->setName("SnakeResultWinner");
            mark->setOverflow(engine::Label::Overflow::SHRINK);
            mark->enableOutline(engine::Color4B::BLACK, 2);
            mark->setPosition(at(x, y + 1.3f * h));
            addChild(mark, 2);
            // Fireworks from the winner's circle.
            doParticleEffect(at(x, y), 200);
            // It shimmers through pale tints: on the popup's deep green only a
            // colour near white reads, and a pink or a green one did not.
            mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::TintTo::create(0.125f, engine::Color3B(255, 245, 190)),
                engine::TintTo::create(0.125f, engine::Color3B(215, 255, 255)),
                engine::TintTo::create(0.125f, engine::Color3B::WHITE), nullptr)));
        }
    }
    if (m_iCoinsEarned > 0) addRewardLine(m_iCoinsEarned);
    if (players == 2) {
        // "VS" is read as a sign in every language.
        engine::Label* vs = systemLabel("VS", 25.f, Size(100.f, 60.f));
        vs->setName("SnakeResultVs");
        vs->setPosition(at(384.f, rowHeight(2, 0) + 0.5f * kCircleScale * 40.f));
        addChild(vs, 2);
    }
}

// What the win paid, said under the players where the eye goes after the
// winner's label: the Zandri coin and "You earned 25 Zandri" beside it.
void Snake_RGameCompletePopUp::addRewardLine(int coins) {
    constexpr float kRewardY = 612.f;
    constexpr float kMostWidth = 440.f;
    engine::Label* line = systemLabel(LanguageTranslator::withNumber(tr("YouEarnedZandri"), coins), 32.f);
    line->setName("SnakeResultReward");
    // A long sentence steps its font down rather than run past the panel.
    if (line->getContentSize().width > kMostWidth) {
        line->setDimensions(kMostWidth, 56.f);
        line->setOverflow(engine::Label::Overflow::SHRINK);
    }
    line->enableOutline(engine::Color4B(20, 50, 30, 255), 2);
    addChild(line, 2);
    engine::Sprite* coin = addSprite("Zandri.png", 0.f, kRewardY, 2);
    const float textWidth = std::min(kMostWidth, line->getContentSize().width);
    float iconWidth = 0.f;
    if (coin != nullptr) {
        coin->setName("SnakeResultRewardCoin");
        coin->setScale(44.f / std::max(1.f, coin->getContentSize().height));
        iconWidth = coin->getContentSize().width * coin->getScale();
    }
    // Icon and text centred together, a small gap between them.
    const float gap = 10.f;
    const float left = 384.f - 0.5f * (iconWidth + gap + textWidth);
    line->setPosition(at(left + iconWidth + gap + 0.5f * textWidth, kRewardY));
    if (coin != nullptr) coin->setPosition(at(left + 0.5f * iconWidth, kRewardY));
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("UpdateCoins");
}

// The winner's fireworks: a short burst of grey-to-white sparks of
// kFireworksPicture that rise, fall back under gravity and fade, gone by
// themselves once the last spark has died.
void Snake_RGameCompletePopUp::doParticleEffect(const Vec2& point, int particles) {
    engine::ParticleFireworks* p = engine::ParticleFireworks::createWithTotalParticles(particles);
    if (p == nullptr) return;
    p->setName("SnakeResultFireworks");
    p->setBlendAdditive(true);
    p->setTexture(m_FireworksPicture.texture());
    p->setDuration(0.1f);
    p->setPosVar(Vec2(50.f, 0.f));
    p->setLife(0.75f);
    p->setLifeVar(0.5f);
    p->setAngle(90.f);
    p->setAngleVar(153.59f);
    p->setEmitterMode(engine::ParticleSystem::Mode::GRAVITY);
    p->setGravity(Vec2(0.f, -250.f));
    p->setSpeed(350.f);
    p->setSpeedVar(50.f);
    p->setRadialAccel(0.f);
    p->setRadialAccelVar(0.f);
    p->setTangentialAccel(0.f);
    p->setTangentialAccelVar(0.f);
    p->setStartSize(60.f);
    p->setStartSizeVar(10.f);
    p->setEndSize(20.f);
    p->setEndSizeVar(0.f);
    p->setStartColor(engine::Color4F(0.6f, 0.6f, 0.6f, 1.f));
    p->setStartColorVar(engine::Color4F(0.6f, 0.6f, 0.6f, 1.f));
    p->setEndColor(engine::Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    p->setEndColorVar(engine::Color4F(0.1f, 0.1f, 0.1f, 0.2f));
    p->setStartSpin(0.f);
    p->setStartSpinVar(45.f);
    p->setEndSpin(90.f);
    p->setEndSpinVar(90.f);
    p->setEmissionRate(3000.f);
    p->setPositionType(engine::ParticleSystem::PositionType::RELATIVE);
    p->setPosition(point);
    p->setScaleY(me_fScaleY);
    p->setAutoRemoveOnFinish(true);
    addChild(p, 3);
}

// In as the popup slides in (with the ads switch), out as it leaves. Only a
// popup built with room for the ad shows one: offline, the tip stands
// there and no ad comes over it.
void Snake_RGameCompletePopUp::setNativeAdsVisible(bool visible) {
    if (visible && m_bNativeAd) {
        showNativeAd({4, Vec2(384.f, 370.f), Size(670.f, 330.f), Size(670.f, 330.f), NATIVE_AD_GAME_COMPLETE_REVIVE});
    } else {
        hideNativeAd();
    }
}

void Snake_RGameCompletePopUp::OnButtonPressed(engine::Ref* sender) {
    answerPress(sender, {{2, "Home"}, {4, "Replay"}});
}
