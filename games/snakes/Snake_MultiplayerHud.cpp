/*
 * Drives a match from the frame tick: OnUpdateFrame drains the turn bar, hands an expired turn
 * back to the board layer, runs down the exit warning and polls the connection watcher. The
 * watcher stops play behind the shutter and later either resumes it or ends the match. A loss of
 * connection and a confirmed exit both reach AddGamecompletePopup, which works once per match.
 * After that the result card leads through popupcallBack and UnLoadPopUp to the menu scene.
 */
#include "games/snakes/Snake_MultiplayerHud.h"

#include <algorithm>

#include "base/Globals.h"
#include "common/FitText.h"
#include "common/GameManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventKeyboard.h"
#include "engine/base/Random.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_GameManager.h"
#include "games/snakes/Snake_MenuScene.h"
#include "platform/InterfaceManager.h"

using engine::Vec2;

namespace {

// This pair reads and writes the snakes game's own state, which onBack tests; it is separate from
// the GameManager state that the watcher sets.
void gameState(eeGameState state) { Snake_GameManager::getInstance()->SetGameState(state); }
eeGameState gameState() { return Snake_GameManager::getInstance()->getGameState(); }

}  // namespace

// ---- the connection watcher ---------------------------------------------------------------

Snake_PlayerOpponentManager::Snake_PlayerOpponentManager(Snake_MultiplayerHud* hud, Snake_GameLayer* layer)
    : m_pHud(hud), m_pGameLayer(layer) {
    games::breadcrumb("Snake_PlayerOpponentManager", "Constructor");
}

Snake_PlayerOpponentManager::~Snake_PlayerOpponentManager() {
    games::breadcrumb("Snake_PlayerOpponentManager", "Destructor");
}

bool Snake_PlayerOpponentManager::checkForInternetAvailable() const { return games::bridge()->isNetworkAvailable(); }

void Snake_PlayerOpponentManager::checkForInterruption() {
    if (!checkForInternetAvailable()) internetNotAvailableScreen();
}

// The flag lets one interruption run at a time, since this is polled every frame while the timer
// is on. The network is looked at again only after the full ten seconds, so an earlier recovery
// does not shorten the wait.
void Snake_PlayerOpponentManager::internetNotAvailableScreen() {
    if (m_bInterrupted) return;
    m_bInterrupted = true;
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_CheckingInternet);
    m_pHud->runAction(engine::Sequence::create(
        engine::DelayTime::create(10.f), engine::CallFunc::create([this]() { playerDisconnectedForNoInternet(); }),
        nullptr));
}

void Snake_PlayerOpponentManager::playerDisconnectedForNoInternet() {
    // A match the player left behind the shutter has had its result.
    if (m_pHud->getResultCard()->wasShown()) return;
    // Only the state of the network at this moment counts. If it is back, the reconnecting message
    // stays up for 1.2 seconds before the shutter opens; if not, the match ends as a loss.
    if (checkForInternetAvailable()) {
        m_pHud->updateShutterMessage(eShutterOpponentMesg_Reconnecting);
        m_pHud->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.2f), engine::CallFunc::create([this]() { openingAfterInternetReconnection(); }),
            nullptr));
        return;
    }
    games::toast("GameDisconnected");
    m_pHud->AddGamecompletePopup(false);
}

void Snake_PlayerOpponentManager::openingAfterInternetReconnection() {
    // From here a new loss of connection can close the shutter again; play is marked as resumed
    // only by the shutter's callback.
    m_bInterrupted = false;
    m_pHud->openShutterForgameplay([this]() { resumeGamePlay(); }, eShutterOpponentMesg_Reconnecting);
}

void Snake_PlayerOpponentManager::resumeGamePlay() { GameManager::getInstance()->SetGameState(eGameState_Playing); }

// ---- the HUD ---------------------------------------------------------------------------------

Snake_MultiplayerHud::Snake_MultiplayerHud() = default;

Snake_MultiplayerHud* Snake_MultiplayerHud::create() {
    auto* hud = new Snake_MultiplayerHud();
    if (!hud->init()) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

Snake_MultiplayerHud::~Snake_MultiplayerHud() {
    games::breadcrumb("Snake_MultiplayerHud", "Destructor");
    if (m_pResult) m_pResult->remove();
    // The watcher is held by the reference from its creation in setGameLayer, so it is given up
    // here.
    if (m_pOpponent != nullptr) m_pOpponent->release();
    m_pOpponent = nullptr;
    removeAllChildrenWithCleanup(true);
}

// Scales the distance from the top edge at 1024, not the height itself, so items stay attached to
// the top. With a scale of 0.5, 968 lies 56 below the top and becomes 996.
float Snake_MultiplayerHud::getRespectiveHeight(float y) const { return 1024.f - me_fScaleY * (1024.f - y); }

bool Snake_MultiplayerHud::init() {
    if (!engine::Layer::init()) return false;
    games::breadcrumb("Snake_MultiplayerHud", "Constructor");
    setName("Snake_MultiplayerHud");
    me_strLoaction = "SnakesLaddersMultiplayer";
    games::bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    games::listenToKeys(this, [](int) {}, [this](int code) { onKeyReleased(code); });
    const float s = me_fScaleY;

    m_pTimer = engine::ProgressTimer::create(games::picture("WS_ProgressFill_Bar.png"));
    m_pTimer->setName("SnakeTurnTimer");
    m_pTimer->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint at the left and change along x only, the bar shrinks towards its left end.
    m_pTimer->setMidpoint(Vec2(0.f, 0.f));
    m_pTimer->setBarChangeRate(Vec2(1.f, 0.f));
    m_pTimer->setPercentage(100.f);
    m_pTimer->setPosition(Vec2(384.f, getRespectiveHeight(890.f)));
    m_pTimer->setScale(1.f, 0.55f * s);
    addChild(m_pTimer, 1);

    m_pBack = games::backButton(getRespectiveHeight(968.f), [this]() { backToMainMenu(); });
    m_pBack->setName("SnakeMatchBack");
    // The wrong answers the store carries, as every match screen shows them.
    games::addMatchCrosses(this, games::store()->getIntegerForKey("WRONG_CONDITION", 0), 25.f, getRespectiveHeight(740.f));
    games::addMatchCrosses(this, games::store()->getIntegerForKey("OPPONENT_WRONG_CONDITION", 0), 650.f,
                           getRespectiveHeight(740.f));

    m_pResult = std::make_unique<MatchResultCard>(this, "SnakeResultDim");
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 2);

    engine::Sprite* bar = games::topStrip(true);
    bar->setPosition(Vec2(384.f, getRespectiveHeight(968.f)));
    addChild(bar, 2);
    m_pMenu = engine::Menu::create(m_pBack, nullptr);
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 3);
    addMiddleWinsUI();
    // Comes last because it refills the timer bar and enables the back button, both made above.
    startGame();
    return true;
}

// The amount is read once, when the banner is built. The figure and the coin are children of the
// box, placed by fractions of its size, so they follow its position and scale.
void Snake_MultiplayerHud::addMiddleWinsUI() {
    const float s = me_fScaleY;
    engine::Label* versus = games::ttfLabel("VS", 35.f);
    versus->setColor(engine::Color3B::WHITE);
    versus->setPosition(Vec2(385.f, getRespectiveHeight(995.f)));
    versus->setScaleY(s);
    addChild(versus, 2);
    engine::Sprite* box = games::picture("TimerBg.png");
    box->setName("SnakeStakeBox");
    box->setColor(engine::Color3B(110, 110, 110));
    box->setPosition(Vec2(385.f, getRespectiveHeight(940.f)));
    box->setScaleY(s);
    addChild(box, 2);
    const engine::Size size = box->getContentSize();
    engine::Sprite* fill = games::picture("TimerProgressFill.png");
    // The plate's grey, so the white amount on it reads.
    fill->setColor(box->getColor());
    fill->setPosition(Vec2(size.width / 2.f, size.height / 2.f));
    box->addChild(fill, 1);
    engine::Label* amount = games::ttfLabel(std::to_string(games::store()->getIntegerForKey("WinAmount", 0)), 35.f);
    amount->setName("SnakeWinAmount");
    amount->setColor(engine::Color3B::WHITE);
    edgeInShadeOf(amount, box->getColor());
    amount->setPosition(Vec2(0.34f * size.width, size.height / 2.f));
    box->addChild(amount, 2);
    engine::Sprite* coin = games::picture("Zandri.png");
    coin->setScale(0.5f);
    coin->setPosition(Vec2(0.81f * size.width, size.height / 2.f));
    box->addChild(coin, 2);
}

void Snake_MultiplayerHud::onExitTransitionDidStart() {
    engine::Layer::onExitTransitionDidStart();
    // Drops the key listener as soon as the scene starts to leave, so a back press during the
    // slide does not reach onBack.
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

void Snake_MultiplayerHud::setGameLayer(Snake_GameLayer* layer) {
    m_pGameLayer = layer;
    // The watcher is made at most once, and only when PLAYER_STATE is 2; with the default of 1 the
    // match runs without connection checks.
    if (m_pOpponent == nullptr && games::store()->getIntegerForKey("PLAYER_STATE", 1) == 2) {
        m_pOpponent = new Snake_PlayerOpponentManager(this, layer);
    }
}

void Snake_MultiplayerHud::startGame() {
    setEnableUIButtons(true);
    setTimerOn(true);
    PlayTickSound();
    if (m_pBack != nullptr) m_pBack->setEnabled(true);
}

// Changes only the snakes game state, no button. Playing is what lets onBack arm the exit, and
// Over is what lets it dismiss the result card.
void Snake_MultiplayerHud::setEnableUIButtons(bool enable) {
    gameState(enable ? eeGameState_Playing : eeGameState_Over);
}

// Starts no sound: with sound on, it silences the music and all running effects.
void Snake_MultiplayerHud::PlayTickSound() {
    if (!me_bSound) return;
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
    engine::AudioEngine::getInstance()->stopAllEffects();
}

// Restarts the second count either way, but refills the bar only when switching on, so a stopped
// bar keeps its level. Each call made while getTurn() is 1 also raises the count that
// getIsSkipReqForOpp uses.
void Snake_MultiplayerHud::setTimerOn(bool on) {
    m_bTimerOn = on;
    m_fElapsed.reset();
    if (m_pGameLayer != nullptr && m_pGameLayer->getTurn() == 1) ++m_iOppChance;
    if (on && m_pTimer != nullptr) m_pTimer->setPercentage(100.f);
}

// Two draws must agree. The first has to exceed 59; the second sets a fresh threshold from 20 to
// 30 that the chance count must reach. A count of 19 therefore never skips, 25 skips only if the
// threshold is 25 or less, and 30 leaves it to the first draw. A skip starts the count again.
bool Snake_MultiplayerHud::getIsSkipReqForOpp() {
    if (engine::Random::randomInt(1, 100) <= 59) return false;
    if (m_iOppChance < engine::Random::randomInt(20, 30)) return false;
    m_iOppChance = 0;
    return true;
}

void Snake_MultiplayerHud::OnUpdateFrame(float dt) {
    if (!m_bTimerOn) return;
    m_fElapsed.add(dt);
    // The step ignores dt: 100 / 0.15 is about 667 frames, or some 11 seconds at 60 frames a
    // second, and longer at a lower rate. UpdateTimer looks for an empty bar only when the clock
    // below reports, so the turn may end slightly after the bar runs out.
    m_pTimer->setPercentage(std::max(0.f, m_pTimer->getPercentage() - kBarStepPerFrame));
    if (m_fElapsed.takeWhole() > 0) {
        UpdateTimer();
    }
    // The first report of the clock raises the tick count to 1 and the second disarms the exit, so
    // the warning lasts two reports. It runs down only while the turn timer is on.
    if (m_bExitArmed) {
        m_fExitSeconds.add(dt);
        if (m_fExitSeconds.takeWhole() > 0) {
            if (m_iExitTicks >= 1) {
                m_bExitArmed = false;
                m_iExitTicks = 0;
            } else {
                ++m_iExitTicks;
            }
        }
    }
    // The timer is tested again because UpdateTimer may have ended the turn in this same frame.
    if (m_pOpponent != nullptr && m_bTimerOn) m_pOpponent->updateOpponentState();
}

void Snake_MultiplayerHud::UpdateTimer() {
    if (m_pTimer->getPercentage() > 0.f) return;
    m_pTimer->setPercentage(0.f);
    onTimeOut();
}

void Snake_MultiplayerHud::onTimeOut() {
    // The turn is lost: no roll may start while the dice hands over.
    m_bTimerOn = false;
    if (m_pGameLayer == nullptr) return;
    m_pGameLayer->GameTouchEnabled(false);
    m_pGameLayer->stopDiceHolderAnimation();
    m_pGameLayer->diminishDice();
}

// Stopping the timer also stops OnUpdateFrame from polling the watcher. The message is stored in
// SessionManager before UpdateShutterMessage, which is given no text itself.
void Snake_MultiplayerHud::closeShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg message) {
    setTimerOn(false);
    if (m_pGameLayer != nullptr) {
        m_pGameLayer->setTurnAnimation(false);
        m_pGameLayer->GameTouchEnabled(false);
    }
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, callback);
}

void Snake_MultiplayerHud::openShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg) {
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, callback);
}

// Does more than change the text: the turn timer restarts with a full bar and touches come back at
// once. EnableMultiplayer follows after 1 second, 0.2 seconds before the watcher's 1.2-second wait
// ends and the shutter begins to open.
void Snake_MultiplayerHud::updateShutterMessage(eShutterOpponentMesg message) {
    setTimerOn(true);
    if (m_pGameLayer != nullptr) {
        m_pGameLayer->GameTouchEnabled(true);
        Snake_GameLayer* layer = m_pGameLayer;
        runAction(engine::Sequence::create(engine::DelayTime::create(1.f),
                                           engine::CallFunc::create([layer]() { layer->EnableMultiplayer(); }),
                                           nullptr));
    }
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
}

void Snake_MultiplayerHud::postCompletedEvent(const std::string& result, int earned) {
    engine::UserDefault* store = games::store();
    const std::string pattern = std::to_string(store->getIntegerForKey("Snake_LadderPlayerPattern", 0));
    // The cast drops the fraction, so 83.9 seconds are posted as 83.
    const int seconds = static_cast<int>(store->getFloatForKey("S&LTimeConsumed", 0.f));
    me_strLoaction = "Multiplayer";
    games::FirEvent event;
    event.name = "SnakeLadderCompleted";
    event.k[0] = "PlayerPattern";
    event.v[0] = pattern;
    event.k[1] = "GameMode";
    event.v[1] = "Multiplayer";
    event.k[2] = "Result";
    event.v[2] = result;
    event.nk[0] = "ZandriEarned";
    event.nv[0] = earned;
    event.nk[1] = "TimeUsed";
    event.nv[1] = seconds;
    event.value = earned;
    event.hasValue = true;
    games::post(event);
}

// Later calls do nothing once the card was shown, so a match is reported once. A win reports twice
// the entry fee, 200 for a fee of 100; a loss or a quit reports 0. A quit differs from a loss only
// in the event's result, so m_bQuit must be set before the call.
void Snake_MultiplayerHud::AddGamecompletePopup(bool won) {
    if (m_pResult->wasShown()) return;
    engine::UserDefault* store = games::store();
    const int fee = store->getIntegerForKey("BetEntryFee", 0);
    const int earned = won ? 2 * fee : 0;
    postCompletedEvent(won ? "Win" : m_bQuit ? "Quit" : "Loose", earned);
    if (won) {
        // postCompletedEvent left the shared location at "Multiplayer"; it is changed for the
        // earnings post and set back afterwards.
        me_strLoaction = "SnakesLaddersMultiplayer";
        games::postZandriEarned("SnakesLaddersMultiplayer", earned);
    }
    me_strLoaction = "Multiplayer";
    m_bTimerOn = false;
    if (m_pGameLayer != nullptr) {
        m_pGameLayer->endMatch();
    }
    if (m_pBack != nullptr) m_pBack->setEnabled(false);
    GameManager::getInstance()->SetGameState(eGameState_RoundOver);
    gameState(eeGameState_Over);
    // init draws its crosses from these two keys, so clearing them keeps this match's crosses off
    // the next screen.
    store->setIntegerForKey("WRONG_CONDITION", 0);
    store->setIntegerForKey("OPPONENT_WRONG_CONDITION", 0);
    store->flush();
    m_pResult->show(won, won ? 1 : 0, won ? 0 : 1, [this]() { popupcallBack(); }, nullptr);
}

void Snake_MultiplayerHud::popupcallBack() {
    if (m_bLeaving || m_pResult->getPopUp() == nullptr) return;
    m_pResult->hide([this]() { UnLoadPopUp(); });
}

void Snake_MultiplayerHud::UnLoadPopUp() {
    // Guards against replacing the scene twice; onBack and popupcallBack also stop once the flag
    // is set.
    if (m_bLeaving) return;
    m_bLeaving = true;
    m_pResult->remove();
    engine::Director::getInstance()->replaceScene(engine::TransitionSlideInR::create(0.3f, Snake_MenuScene::create()));
}

void Snake_MultiplayerHud::PlayTransitionSound() { games::playSound("Sound/sfx_transition.mp3"); }

void Snake_MultiplayerHud::backToMainMenu() {
    if (me_bSound) engine::AudioEngine::getInstance()->stopAllEffects();
    onBack();
}

void Snake_MultiplayerHud::onKeyReleased(int code) {
    if (code == static_cast<int>(engine::EventKeyboard::KeyCode::KEY_BACK)) onBack();
}

// Shared by the back key and the on-screen button. In play the first press arms the exit and shows
// the hint; a second press before OnUpdateFrame disarms it gives the match up as a loss. Once the
// match is over, a press dismisses the card, but only when it has fully entered, may be removed
// and is not already leaving.
void Snake_MultiplayerHud::onBack() {
    if (m_bLeaving) return;
    const eeGameState state = gameState();
    if (state == eeGameState_Playing && !m_pResult->wasShown()) {
        if (m_bExitArmed) {
            m_bQuit = true;
            gameState(eeGameState_Over);
            opponentAnsweredAndWon();
        } else {
            m_bExitArmed = true;
            m_fExitSeconds.reset();
            m_iExitTicks = 0;
            games::toast("PressToExit");
        }
    } else if (state == eeGameState_Over && m_pResult->hasEntered() && me_bIsPopUpCanRemove &&
               !m_pResult->isLeaving()) {
        popupcallBack();
    }
}
