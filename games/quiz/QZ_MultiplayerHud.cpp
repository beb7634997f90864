/*
 * Runs one question of a coin-bet quiz match against a simulated opponent. The scene builds the
 * game layer and the HUD and hands each to the other; the HUD waits behind a closed shutter and
 * starts the clock once that has opened. From then on OnUpdateFrame drives the bars, the opponent
 * and the time limit, until an answer, a timeout or a quit ends the question. An answer or a
 * timeout closes the shutter, after which the next question or the result card follows. The score
 * is kept in the store, not in the HUD, so it carries over from question to question.
 */
#include "games/quiz/QZ_MultiplayerHud.h"

#include <cstdio>

#include "backend/PlayerController.h"
#include "common/OpenMatch.h"
#include "base/Globals.h"
#include "common/FitText.h"
#include "common/AdsPrioritywrapper.h"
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
#include "engine/base/EventListener.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_Common.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_MenuLayer.h"
#include "games/quiz/QZ_Options.h"
#include "games/quiz/QZ_PopUpManager.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/ModeHud.h"
#include "platform/InterfaceManager.h"
#include "popups/FlowPopUp.h"
#include "popups/MGameCompletePopUp.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
const Color4B kShadow(0, 0, 0, 171);
int readInt(const char* key) { return store()->getIntegerForKey(key); }
}  // namespace

namespace quiz {
Scene* newMultiplayerScene() { return newAutoreleased<QZ_MultiplayerGamescene>(); }
}  // namespace quiz

// ---------------------------------------------------------------------------
// The scene

QZ_MultiplayerGamescene::QZ_MultiplayerGamescene() {
    init();
    setName("QZ_MultiplayerGamescene");
    breadcrumb("QZ_MultiplayerGamescene", "Constructor");
    addChild(LayerColor::create(me_colorBg));
    me_eQZGameMode = QZ_eGameMode_Multiplayer;
    AdsPrioritywrapper::getInstance()->ShowBanner();
    // UnLoadPopUp raises this flag when a match without an opponent object ends; a new match scene
    // takes it down again.
    if (store()->getBoolForKey("QZ_READMULTIPLAYERDATA")) store()->setBoolForKey("QZ_READMULTIPLAYERDATA", false);
    m_pGameLayer = newAutoreleased<QZ_GameLayer>();
    addChild(m_pGameLayer);
    m_pHud = newAutoreleased<QZ_MultiplayerHud>();
    addChild(m_pHud);
    // The HUD can be joined to the layer only after both are built, because setGameLayer asks the
    // layer for its level manager at once.
    m_pGameLayer->setHudLayer(m_pHud, QZ_eGameMode_Multiplayer);
    m_pHud->setGameLayer(m_pGameLayer);
}

QZ_MultiplayerGamescene::~QZ_MultiplayerGamescene() {
    breadcrumb("QZ_MultiplayerGamescene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

// ---------------------------------------------------------------------------
// Construction and layout

float QZ_MultiplayerHud::getRespectiveHeight(float y) { return rh(y); }

Sprite* QZ_MultiplayerHud::plate(const Vec2& at, float sx, float sy, const Color3B& inner, int z) {
    Sprite* p = picture("Coins_Back.png");
    p->setScaleX(sx);
    p->setScaleY(sy * me_fScaleY);
    p->setPosition(at);
    Sprite* in = picture("Coins_Back.png");
    in->setScaleX(0.96f);
    in->setScaleY(0.8f);
    in->setColor(inner);
    in->setPosition(Vec2(p->getContentSize().width / 2.f, p->getContentSize().height / 2.f));
    p->addChild(in, 1);
    addChild(p, z);
    return p;
}

// Builds the whole HUD and leaves the game paused with the back button off. Wins, crosses, names
// and stake are read from the store, so the HUD of a later question shows the standing of the
// running match. m_pGameLayer is still null here; setGameLayer fills it in.
QZ_MultiplayerHud::QZ_MultiplayerHud() {
    init();
    setName("QZ_MultiplayerHud");
    breadcrumb("QZ_MultiplayerHud", "Constructor");
    me_strLoaction = "QuizMultiplayer";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    m_pPopUpManager = newAutoreleased<QZ_PopUpManager>(this, QZ_eScreenType_MultiplayerHud);
    addChild(m_pPopUpManager, 5);
    m_iPlayerCrossCount = readInt("WRONG_CONDITION");
    auto* keys = EventListenerKeyboard::create();
    // The listener holds a plain this, so m_Keys has to be cleared before the HUD goes. The leave
    // transition does it, and the destructor again.
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event* e) { onKeyReleased(code, e); };
    m_Keys.add(this, keys);

    Sprite* fill = picture("WS_ProgressFill_Bar.png");
    m_pClockBar = ProgressTimer::create(fill);
    m_pClockBar->setName("ClockBar");
    m_pClockBar->setType(ProgressTimer::Type::BAR);
    // Midpoint x 0 with a change rate of 1 across and 0 up makes the bar shrink towards its left
    // end and keep its height.
    m_pClockBar->setMidpoint(Vec2(0.f, 0.f));
    m_pClockBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_pClockBar->setScaleY(0.55f * me_fScaleY);
    m_pClockBar->setPosition(Vec2(384.f, rh(890.f)));
    m_pClockBar->setPercentage(100.f);
    addChild(m_pClockBar, 1);

    // Loaded for its width alone. A frame w wide and centred on w / 2 + x has its left edge at x,
    // which is how the frames and plates below are placed.
    Sprite* probe = picture("ProfileBg.png");
    const float w = probe->getContentSize().width;
    plate(Vec2(w / 2.f + 52.f, rh(848.f)), 1.4f, 0.9f, Color3B(142, 52, 85), 2);
    Label* playerName = systemLabel(me_ProfileName, kMatchNameSize, Size(100.f, 50.f));
    playerName->setName("PlayerName");
    playerName->setTextColor(Color4B::WHITE);
    playerName->enableShadow(kShadow, Size(2.f, -2.f), 0);
    playerName->setScaleY(me_fScaleY);
    playerName->setPosition(Vec2(w / 2.f + 137.f, rh(850.f)));
    addChild(playerName, 2);
    Sprite* playerFrame = picture("ProfileBg.png");
    playerFrame->setScaleY(me_fScaleY);
    playerFrame->setPosition(Vec2(w / 2.f, rh(830.f)));
    // Only pictures of the avatar set: a stored name or number outside it
    // shows the first avatar rather than a missing picture.
    Sprite* playerPicture = picture(FlowPopUp::avatarPicture(store()->getStringForKey("playerAvatarName", "Avatar1.png")));
    playerPicture->setScale(0.6f * me_fScaleY);
    playerPicture->setPosition(Vec2(playerFrame->getContentSize().width / 2.f, playerFrame->getContentSize().height / 2.f));
    playerFrame->addChild(playerPicture, 1);
    addChild(playerFrame, 2);

    Sprite* ofill = picture("WS_ProgressFill_Bar.png");
    ofill->setColor(Color3B(0, 255, 0));
    m_pOpponentClockBar = ProgressTimer::create(ofill);
    m_pOpponentClockBar->setType(ProgressTimer::Type::BAR);
    m_pOpponentClockBar->setMidpoint(Vec2(0.f, 0.f));
    m_pOpponentClockBar->setBarChangeRate(Vec2(1.f, 0.f));
    // Fully transparent, so the bar is not seen, although OnUpdateFrame lowers it along with the
    // player's.
    m_pOpponentClockBar->setOpacity(0);
    m_pOpponentClockBar->setScaleY(0.85f * me_fScaleY);
    m_pOpponentClockBar->setPosition(Vec2(400.f, rh(870.f)));
    m_pOpponentClockBar->setPercentage(100.f);
    addChild(m_pOpponentClockBar, 1);

    Sprite* oppPlate = plate(Vec2(w / 2.f + 556.f, rh(848.f)), 1.3f, 0.9f, Color3B(64, 120, 44), 2);
    Label* oppName = systemLabel(store()->getStringForKey("QZ_OpponentName"), kMatchNameSize, Size(0.f, 420.f));
    oppName->setName("OpponentName");
    oppName->setTextColor(Color4B::WHITE);
    oppName->enableShadow(kShadow, Size(2.f, -2.f), 0);
    edgeInShadeOf(oppName, Color3B(64, 120, 44));
    oppName->setScaleY(me_fScaleY);
    // Centred on what the avatar's frame, drawn over the plate's right end,
    // leaves of it.
    const float plateLeft = oppPlate->getBoundingBox().getMinX() + 8.f;
    // The opponent's frame has its left edge at x = 665, and 8 points are kept free here as at the
    // plate's end. With plateLeft at 500 the name gets 657 - 500 = 157 points and is centred on
    // 578.5.
    const float frameLeft = 665.f - 8.f;
    fitPersonName(oppName, frameLeft - plateLeft);
    oppName->setPosition(Vec2(0.5f * (plateLeft + frameLeft), rh(850.f)));
    addChild(oppName, 2);
    Sprite* oppFrame = picture("ProfileBg.png");
    oppFrame->setScaleY(me_fScaleY);
    oppFrame->setPosition(Vec2(w / 2.f + 665.f, rh(830.f)));
    Sprite* oppPicture = picture(FlowPopUp::avatarPicture(readInt("OpponentAvatarNumber")));
    oppPicture->setScale(0.6f);
    oppPicture->setPosition(Vec2(oppFrame->getContentSize().width / 2.f, oppFrame->getContentSize().height / 2.f));
    oppFrame->addChild(oppPicture, 1);
    addChild(oppFrame, 2);

    m_pBackButton = backButton(968.f, [this]() { backToMainMenu(); });
    // Stays off until startGame, so the button does nothing while the shutter is closed.
    m_pBackButton->setEnabled(false);

    // Both counts come from the store and last through the match; AddGamecompletePopup sets them
    // back to zero.
    games::addMatchCrosses(this, m_iPlayerCrossCount, 25.f, rh(740.f));
    games::addMatchCrosses(this, readInt("OPPONENT_WRONG_CONDITION"), 650.f, rh(740.f));

    m_pShutter = newAutoreleased<ShutterAnimation>();
    // Order matters at equal z: the shutter comes after the names and frames and draws over them,
    // while the top strip, the sign and the stake are added later and stay in front of it.
    addChild(m_pShutter, 2);
    Sprite* strip = picture("particle.png");
    strip->setColor(me_colorTopBar);
    strip->setScaleX(12.f);
    strip->setScaleY(2.25f * me_fScaleY);
    strip->setPosition(Vec2(384.f, rh(968.f)));
    Sprite* shadow = picture("shadow.png");
    shadow->setAnchorPoint(Vec2(0.5f, 0.f));
    shadow->setPosition(Vec2(strip->getContentSize().width / 2.f, -strip->getContentSize().height));
    strip->addChild(shadow, 1);
    addChild(strip, 2);
    m_pBackMenu = Menu::create(m_pBackButton, nullptr);
    m_pBackMenu->setPosition(Vec2::ZERO);
    addChild(m_pBackMenu, 3);

    Label* vs = ttfLabel("VS", 35.f);
    // The sand top bar is light: a white sign on it did not read.
    const Color3B ink = inkOn(me_colorTopBar);
    vs->setTextColor(Color4B(ink.r, ink.g, ink.b, 255));
    vs->setScaleY(me_fScaleY);
    vs->setPosition(Vec2(385.f, rh(995.f)));
    addChild(vs, 2);
    Sprite* stake = picture("TimerBg.png");
    // A dark grey plate, its fill the same grey: the white amount on it reads.
    stake->setColor(Color3B(110, 110, 110));
    stake->setScaleY(me_fScaleY);
    stake->setPosition(Vec2(385.f, rh(940.f)));
    const Size ss = stake->getContentSize();
    Sprite* stakeFill = picture("TimerProgressFill.png");
    stakeFill->setColor(stake->getColor());
    stakeFill->setPosition(Vec2(ss.width / 2.f, ss.height / 2.f));
    stake->addChild(stakeFill);
    Label* prize = ttfLabel(std::to_string(readInt("WinAmount")), 35.f);
    prize->setName("PrizeLabel");
    prize->setTextColor(Color4B::WHITE);
    // Shares of the plate's width keep the amount left of the middle and the coin right of it: on
    // a plate 100 wide they sit at 34 and 81.
    prize->setPosition(Vec2(0.34f * ss.width, ss.height / 2.f));
    stake->addChild(prize, 2);
    Sprite* coin = picture("Zandri.png");
    coin->setScale(0.5f);
    coin->setPosition(Vec2(0.81f * ss.width, ss.height / 2.f));
    stake->addChild(coin);
    addChild(stake, 2);

    m_pPlayerWinsPlate = plate(Vec2(w / 2.f + 50.f, rh(800.f)), 1.f, 0.9f, Color3B(151, 49, 194), 1);
    // Both win plates use the same picture, so this one unscaled size serves to place the labels
    // on both.
    const Size ps = m_pPlayerWinsPlate->getContentSize();
    m_pPlayerWinsLabel = ttfLabel(std::to_string(readInt("QZ_PlayerWins")), 30.f);
    m_pPlayerWinsLabel->setName("PlayerWins");
    m_pPlayerWinsLabel->setTextColor(Color4B::WHITE);
    m_pPlayerWinsLabel->setPosition(Vec2(ps.width / 2.f + 15.f, ps.height / 2.f));
    m_pPlayerWinsPlate->addChild(m_pPlayerWinsLabel, 2);
    m_pOpponentWinsPlate = plate(Vec2(w / 2.f + 556.f, rh(800.f)), 1.f, 0.9f, Color3B(30, 110, 190), 1);
    m_pOpponentWinsLabel = ttfLabel(std::to_string(readInt("QZ_OppoWins")), 30.f);
    m_pOpponentWinsLabel->setName("OpponentWins");
    m_pOpponentWinsLabel->setTextColor(Color4B::WHITE);
    m_pOpponentWinsLabel->setPosition(Vec2(ps.width / 2.f - 15.f, ps.height / 2.f));
    edgeInShadeOf(m_pOpponentWinsLabel, Color3B(30, 110, 190));
    m_pOpponentWinsPlate->addChild(m_pOpponentWinsLabel, 2);

    // Made here but shown by AddGamecompletePopup, whose wasShown test on this one object lets the
    // match end once per HUD.
    m_pResultCard = std::make_unique<MatchResultCard>(this, "ResultDimBackground");
    // This call sets the state to RoundOver, so the Paused below has to come after it to be the
    // state that stays.
    setEnableUIButtons(false);
    m_pShutter->CloseShutter();
    game()->SetGameState(eGameState_Paused);
    // The delayed opening is an action of the HUD itself, which lets setGameLayer cancel it with
    // stopAllActions when the question cannot be played.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { OpenTheShutter(); }), nullptr));
}

// Stops first what could still call into the HUD: the key listener and the pending actions, whose
// callbacks hold a plain this. The opponent was made with new in setGameLayer, so the HUD holds
// one reference and gives it back here. The result card was built on this HUD and goes while the
// HUD's children still exist.
QZ_MultiplayerHud::~QZ_MultiplayerHud() {
    breadcrumb("QZ_MultiplayerHud", "Destructor");
    m_Keys.clear();
    stopAllActions();
    if (m_pOpponent != nullptr) m_pOpponent->release();
    m_pOpponent = nullptr;
    m_pResultCard.reset();
    removeAllChildrenWithCleanup(true);
}

// Drops the listeners as the scene begins to leave. Left to the destructor, a back key pressed
// during the slide could still reach a HUD on its way out.
void QZ_MultiplayerHud::onExitTransitionDidStart() {
    m_Keys.clear();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
    Layer::onExitTransitionDidStart();
}

// Call this once per HUD: with QZ_PLAYER_STATE at 2 each call makes a new opponent and stores it
// over the old pointer. In any other state m_pOpponent stays null, which is why its users test it
// first.
void QZ_MultiplayerHud::setGameLayer(QZ_GameLayer* layer) {
    m_pGameLayer = layer;
    if (readInt("QZ_PLAYER_STATE") == 2) {
        m_pOpponent = new QZ_PlayerOpponentManager(this, layer);
        m_pOpponent->setAITime();
    }
    // A match question that cannot be read cannot be played: the match ends
    // at once and gives the stake back.
    QZ_LevelManager* level = layer->getLevelManager();
    if (level == nullptr || !level->hasQuestion()) {
        // Once the scene is on stage: the scene that is still being built
        // must not be replaced from its own construction.
        stopAllActions();
        // stopAllActions has just cancelled the shutter's opening, so startGame does not run and
        // the clock stays still until the menu takes over.
        runAction(Sequence::create(DelayTime::create(0.f), CallFunc::create([]() {
                                       // The flag is tested first, so refunded is not even called
                                       // for a match that is already complete. The event goes out
                                       // only when an amount came back.
                                       if (!me_bMultiPlayerComplete &&
                                           open_match::refunded(eGame_Quiz, COIN_REWARD_MULTIPLAYER_GAME_COMPLETE) > 0) {
                                           Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                                               "UpdateCoins");
                                       }
                                       // State 2 is what makes setGameLayer create an opponent; 1
                                       // ends that, and the flush comes before the menu is built.
                                       store()->setIntegerForKey("QZ_PLAYER_STATE", 1);
                                       store()->flush();
                                       game()->SetGameState(eGameState_RoundOver);
                                       slideInFromRight(newAutoreleased<QZ_MenuScene>());
                                   }),
                                   nullptr));
    }
}

// Changes the game state and no button: true gives Playing, false RoundOver. Option taps are held
// off through that state, since OptionClicked returns on RoundOver.
void QZ_MultiplayerHud::setEnableUIButtons(bool enable) {
    game()->SetGameState(enable ? eGameState_Playing : eGameState_RoundOver);
}

void QZ_MultiplayerHud::OpenTheShutter() {
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
}

// Runs when the shutter has opened. The clock flag is false until here, so the closed shutter
// costs the player no time; options, clock and back button come on together.
void QZ_MultiplayerHud::startGame() {
    m_pShutter->UpdateShutterMessage();
    if (m_pGameLayer != nullptr && m_pGameLayer->getoptionsManager() != nullptr)
        m_pGameLayer->getoptionsManager()->setLive(true);
    game()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
    m_bClockRunning = true;
    PlayTickSound(0);
    m_pBackButton->setEnabled(true);
}

// Reads both counts again from the store, so a win has to be written before this runs.
void QZ_MultiplayerHud::UpdateCoins() {
    m_pOpponentWinsLabel->setString(std::to_string(readInt("QZ_OppoWins")));
    m_pPlayerWinsLabel->setString(std::to_string(readInt("QZ_PlayerWins")));
}

// Sends a number up from start and refreshes the win labels when it lands, so they show the old
// count while it is on its way.
void QZ_MultiplayerHud::doCountAddUpAnimation(const Vec2& start, float rise, int amount, bool xp) {
    CountUpStyle style;
    style.name = "CountAddUp";
    style.z = 1;
    style.hold = 0.2f;
    style.landed = [this]() { UpdateCoins(); };
    countUp(this, start, rise, amount, xp, style)->enableShadow(kShadow, Size(2.f, -2.f), 0);
}

// Stops music and effects when sound is on. The argument is not read, so the call at the start and
// the ones near the end of the bar do the same.
void QZ_MultiplayerHud::PlayTickSound(int) {
    if (!me_bSound) return;
    AudioEngine::getInstance()->stopBackgroundMusic();
    AudioEngine::getInstance()->stopAllEffects();
}

void QZ_MultiplayerHud::PlayTransitionSound() { playSound("Sound/sfx_transition.mp3"); }

// The text reaches the shutter by way of SessionManager, so both setters must come before
// UpdateShutterMessage. done is handed on to the closing animation.
void QZ_MultiplayerHud::closeShutterForgameplay(const std::function<void()>& done, eShutterOpponentMesg message) {
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, done);
}

// The message argument is not read and the text is not refreshed here; for another text call
// updateShutterMessage first.
void QZ_MultiplayerHud::openShutterForgameplay(const std::function<void()>& done, eShutterOpponentMesg) {
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, done);
}

void QZ_MultiplayerHud::updateShutterMessage(eShutterOpponentMesg message) {
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
}

void QZ_MultiplayerHud::OnTouchBegan(const Vec2& p) {
    if (m_pPopUpManager != nullptr) m_pPopUpManager->OnTouchBegan(p);
}

// ---------------------------------------------------------------------------
// The round flow

void QZ_MultiplayerHud::OnUpdateFrame(float dt) {
    // False before startGame and after AddGamecompletePopup, so the bars, the opponent and the
    // back window all stand still then.
    if (!m_bClockRunning) return;
    m_fTickAccumulator.add(dt);
    // The bars fall with the frame's time: 0.24 points a sixtieth of a second.
    const float step = 0.24f * dt * 60.f;
    // A frame of 0.05 s takes 0.24 * 0.05 * 60 = 0.72 points. That makes 14.4 points a second at
    // any frame rate, so a full bar lasts about 6.9 s.
    m_pClockBar->setPercentage(m_pClockBar->getPercentage() - step);
    m_pOpponentClockBar->setPercentage(m_pOpponentClockBar->getPercentage() - step);
    // The countdowns and the time check move on whole seconds, the bars on every frame. A bar that
    // runs out at 6.9 s is therefore noticed at the 7 s tick.
    if (m_fTickAccumulator.takeWhole() > 0) {
        --m_iSecondsLeft;
        if (m_pOpponent != nullptr) m_pOpponent->reduceAITime();
        UpdateTimer();
    }
    // Counts the time in which a second back press quits. Two ticks of at least a second close the
    // window; the rest above a second is dropped (0.95 + 0.1 counts as one tick and restarts at
    // 0), so it stays open slightly longer than two seconds.
    if (m_bBackWindow) {
        const float a = dt + m_fBackAccumulator;
        if (a >= 1.f) {
            ++m_iBackTicks;
            m_fBackAccumulator = 0.f;
            if (m_iBackTicks >= 2) {
                m_bBackWindow = false;
                m_iBackTicks = 0;
            }
        } else {
            m_fBackAccumulator = a;
        }
    }
    // Comes after the timer on purpose: a timeout in this frame has already set RoundOver, so the
    // opponent gets no move on a finished question.
    if (m_pOpponent != nullptr && game()->getGameState() == eGameState_Playing)
        m_pOpponent->updateOpponentState(m_iSecondsLeft);
}

// Judges the time by the bar, not by m_iSecondsLeft. The clock keeps running while the shutter
// closes, so without the m_bQuestionOver test a question already taken would time out as well.
void QZ_MultiplayerHud::UpdateTimer() {
    const float p = m_pClockBar->getPercentage();
    if (p <= 10.f) PlayTickSound(1);
    if (p <= 0.f && !m_bQuestionOver) {
        onTimeOut();
        game()->SetGameState(eGameState_RoundOver);
    }
}

// Ends the question without a point for either side, though it counts in QZ_QUE_COUNT. With
// m_bQuestionOver set, an answer still being animated is turned away by onRightAnswer. The shutter
// is already closing when answerCompleted changes its text.
void QZ_MultiplayerHud::onTimeOut() {
    m_bQuestionOver = true;
    m_pBackButton->setEnabled(false);
    store()->setIntegerForKey("QZ_QUE_COUNT", readInt("QZ_QUE_COUNT") + 1);
    store()->flush();
    m_pGameLayer->getPlayedAndUpdateLanguagePuzzleCounts();
    closeShutterForMultiplayer();
    answerCompleted(eAnsweredBy_TimeOut);
}

// Books the question for one side. The win is stored before the count-up starts, because its
// landing reads the store, and before the shutter closes, because the decision made then reads it
// too. At 5 to 4 a right answer by the player stores 6, and the closed shutter ends the match.
void QZ_MultiplayerHud::onRightAnswer(bool byPlayer) {
    // A question is taken once: the opponent's late answer to a question the
    // player has taken (or the other way round) counts for nobody.
    if (m_bQuestionOver) return;
    m_bQuestionOver = true;
    m_pBackButton->setEnabled(false);
    store()->setIntegerForKey("QZ_QUE_COUNT", readInt("QZ_QUE_COUNT") + 1);
    m_pGameLayer->getPlayedAndUpdateLanguagePuzzleCounts();
    if (byPlayer) {
        store()->setIntegerForKey("QZ_PlayerWins", readInt("QZ_PlayerWins") + 1);
        answerCompleted(eAnsweredBy_Player);
    } else {
        store()->setIntegerForKey("QZ_OppoWins", readInt("QZ_OppoWins") + 1);
        answerCompleted(eAnsweredBy_Opponent);
    }
    store()->flush();
    closeShutterForMultiplayer();
}

// Shows the outcome and leaves the score alone. In each branch the message type is set before the
// shutter refreshes its text; a timeout has no number to fly and sets me_bIsShutter instead.
void QZ_MultiplayerHud::answerCompleted(eAnsweredBy by) {
    m_eAnsweredBy = by;
    AudioEngine::getInstance()->stopAllEffects();
    SessionManager* session = SessionManager::getInstance();
    if (by == eAnsweredBy_Player) {
        session->setShutterMessageType(eShutterMessageType_Praise);
        m_pShutter->UpdateShutterMessage();
        const Vec2 at = m_pPlayerWinsPlate->getPosition();
        // Starts 80 points below the plate and rises by 80, so the number ends at the plate's own
        // height: for a plate at 700 it goes from 620 to 700.
        doCountAddUpAnimation(Vec2(at.x, at.y - 80.f), 80.f, 1, false);
    } else if (by == eAnsweredBy_Opponent) {
        session->setShutterMessageType(eShutterMessageType_Opponent);
        session->setOpponentShutterMesg(eShutterOpponentMesg_OpponentAnswered);
        m_pShutter->UpdateShutterMessage();
        const Vec2 at = m_pOpponentWinsPlate->getPosition();
        doCountAddUpAnimation(Vec2(at.x, at.y - 80.f), 80.f, 1, false);
    } else {
        session->setShutterMessageType(eShutterMessageType_Opponent);
        session->setOpponentShutterMesg(eShutterOpponentMesg_TimeUp);
        m_pShutter->UpdateShutterMessage();
        me_bIsShutter = true;
    }
}

void QZ_MultiplayerHud::closeShutterForMultiplayer() {
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { DecideAfterClosingShutter(); });
}

// Runs when the shutter has closed. The first side with more than five wins ends the match: 6 to 3
// leads to the result, 5 to 5 to another question. Timeouts add to neither count, so a match can
// take more than eleven questions.
void QZ_MultiplayerHud::DecideAfterClosingShutter() {
    const int p = readInt("QZ_PlayerWins"), o = readInt("QZ_OppoWins");
    if (o > 5 || p > 5) {
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this]() { multiplayerSessionCompleted(); }),
                                   nullptr));
    } else {
        LoadNextPuzzle();
    }
}

void QZ_MultiplayerHud::LoadNextPuzzle() { m_pGameLayer->ReloadNewPuzzleMultiPlayer(); }

// The >= would hand a tie to the player, but play does not end in one: a question adds a win to
// one side at most, and the first 6 stops the match.
void QZ_MultiplayerHud::multiplayerSessionCompleted() {
    AddGamecompletePopup(readInt("QZ_PlayerWins") >= readInt("QZ_OppoWins"));
}

// The loss does not depend on the score. A player who quits while leading 5 to 0 comes through
// here and still loses.
void QZ_MultiplayerHud::opponentAnsweredAndWon() { AddGamecompletePopup(false); }

// Leaves me_strLoaction at the language's own name, such as QuizTELUGUMultiplayer.
// AddGamecompletePopup therefore posts the earnings, under the plain name, before it calls this.
void QZ_MultiplayerHud::postMatchResult(const std::string& result, int fee, bool won) {
    me_strLoaction = "Quiz" + me_Language + "Multiplayer";
    postMatchCompletion("Quiz", result, fee, won, "EarnedZandri");
}

// Ends the match once, whichever of score or quit gets here first; later calls return before
// anything is posted. A win posts twice the entry fee, 200 for a fee of 100. Question count and
// crosses are zeroed here, but the wins are not, since the card still needs them.
void QZ_MultiplayerHud::AddGamecompletePopup(bool won) {
    if (m_pResultCard->wasShown()) return;
    const int fee = readInt("BetEntryFee");
    if (won) {
        me_strLoaction = "QuizMultiplayer";
        postZandriEarned(me_strLoaction, 2 * fee);
    }
    // The quit is tested first because it arrives with won false and would otherwise be posted as
    // an ordinary loss.
    postMatchResult(m_bQuit ? "Quit " : (won ? "Win" : "Loose"), fee, won);
    m_pBackButton->setEnabled(false);
    m_bClockRunning = false;
    store()->setIntegerForKey("QZ_QUE_COUNT", 0);
    game()->SetGameState(eGameState_RoundOver);
    store()->setIntegerForKey("WRONG_CONDITION", 0);
    store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", 0);
    store()->flush();
    // The first callback closes the card; the second marks the result as shown, and until it has
    // run back() will not close the card.
    m_pResultCard->show(won, readInt("QZ_PlayerWins"), readInt("QZ_OppoWins"), [this]() { popupcallBack(); },
                        [this]() { m_bResultShown = true; });
}

void QZ_MultiplayerHud::popupcallBack() {
    if (m_pResultCard->getPopUp() != nullptr) PopUpExitAnimation();
}

void QZ_MultiplayerHud::PopUpExitAnimation() {
    // Cleared before the card starts to leave, so another back press cannot start the exit a
    // second time.
    m_bResultShown = false;
    m_pResultCard->hide([this]() { UnLoadPopUp(); });
}

// Runs after the card has been hidden and clears the score for the next match. With an opponent
// that is left to reinitializeStats; without one both wins are zeroed here. Then the menu slides
// in.
void QZ_MultiplayerHud::UnLoadPopUp() {
    if (m_pOpponent != nullptr) {
        m_pOpponent->reinitializeStats();
    } else {
        store()->setIntegerForKey("QZ_PlayerWins", 0);
        store()->setIntegerForKey("QZ_OppoWins", 0);
        store()->setBoolForKey("QZ_READMULTIPLAYERDATA", true);
        store()->flush();
    }
    slideInFromRight(newAutoreleased<QZ_MenuScene>());
}

// In play the first press opens the quit window and shows a toast, and a second press inside the
// window gives up the match. Once the result is shown, a press closes the card. In other states,
// such as Paused behind the shutter, a press changes nothing in the match.
void QZ_MultiplayerHud::back(bool fromButton) {
    if (fromButton) AudioEngine::getInstance()->stopAllEffects();
    const eGameState s = game()->getGameState();
    if (s == eGameState_Playing && m_bClockRunning && !m_bQuestionOver) {
        if (m_bBackWindow) {
            m_bQuit = true;
            // Closes the question before the result appears, so an opponent's answer still on its
            // way is dropped by onRightAnswer.
            m_bQuestionOver = true;
            game()->SetGameState(eGameState_RoundOver);
            opponentAnsweredAndWon();
        } else {
            m_bBackWindow = true;
            m_iBackTicks = 0;
            m_fBackAccumulator = 0.f;
            toast("PressToExit");
        }
    } else if (s == eGameState_RoundOver && m_bResultShown) {
        game()->SetGameState(eGameState_RoundOver);
        PopUpExitAnimation();
    }
}

void QZ_MultiplayerHud::backToMainMenu() { back(true); }

void QZ_MultiplayerHud::onKeyReleased(EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) back(false);
}
