/*
 * Runs a multiplayer word-hunt match puzzle by puzzle: the scene reads a plan when one is due, and
 * the HUD drives the shutter, the clock, the opponent and the outcome. A puzzle goes from closed
 * shutter to startGame, then through OnUpdateFrame until answerCompleted latches a result, and
 * closeShutter picks what follows: the next puzzle, the time-out rule or the result card. Scores,
 * names and stake are read from the store, and me_bIsShutter tells a newly built HUD whether it
 * continues a match. The board must be handed over through setGameLayer before the opponent can
 * act.
 */
#include "games/wordhunt/MultiplayerGamescene.h"

#include <cstdio>

#include "base/Globals.h"
#include "common/FitText.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "common/TimerClass.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/BoardHud.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordhunt/PlayerOpponentManager.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "platform/InterfaceManager.h"
#include "popups/MGameCompletePopUp.h"
#include "popups/PopUpManager.h"
#include "stats/StatsManager.h"

using namespace engine;
using namespace wordhunt;
using namespace games;

namespace {
// Shared by the delayed start on the HUD and the ring animation on the timer. They run on
// different nodes, so stopping one by this tag leaves the other alone.
constexpr int kTag = 1;
GameManager* game() { return GameManager::getInstance(); }
SessionManager* session() { return SessionManager::getInstance(); }

// A plate of "Coins_Back.png" with its tinted inlay.
Sprite* plate(const Vec2& at, float sx, const Color3B& inlay) {
    Sprite* back = picture("Coins_Back.png");
    back->setPosition(at);
    back->setScaleX(sx);
    back->setScaleY(0.9f * me_fScaleY);
    Sprite* inner = picture("Coins_Back.png");
    // The inlay is a child placed at the middle of the plate, so it takes on the plate's scale as
    // well; its own 0.96 by 0.8 leaves a rim of the plate showing.
    inner->setPosition(Vec2(back->getContentSize().width / 2.f, back->getContentSize().height / 2.f));
    inner->setScaleX(0.96f);
    inner->setScaleY(0.8f);
    inner->setColor(inlay);
    back->addChild(inner, 1);
    return back;
}
}  // namespace

// ---------------------------------------------------------------------------
// MultiplayerGamescene

MultiplayerGamescene::MultiplayerGamescene() {
    init();
    setName("MultiplayerGamescene");
    me_eGameMode = 3;
    AdsPrioritywrapper::getInstance()->ShowBanner();
    addChild(LayerColor::create(me_colorBg));
    // A new match reads a new plan; the first puzzle of a match always does,
    // so a plan left over from an interrupted match is never played on.
    if (store()->getBoolForKey("READMULTIPLAYERDATA") || !me_bIsShutter) {
        StatsManager::getInstance()->updateQuestionNumbersInArrays();
        MultiPlayer::getInstance()->readData();
        // Cleared once the plan is read: the next puzzle, built with me_bIsShutter set, then goes
        // on with the same plan. TimeOutCondition sets the key again when the puzzles are used up.
        store()->setBoolForKey("READMULTIPLAYERDATA", false);
    }
    placeBoardAndHud();
}

// ---------------------------------------------------------------------------
// Construction

MultiplayerHud::MultiplayerHud() {
    init();
    setName("MultiplayerHud");
    breadcrumb("WH_MultiplayerHud", "Constructor");
    me_strLoaction = "WordHuntMultiplayer";
    bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    m_pPopUpManager = PopUpManager::create(this, eScreenType_MultiplayerHud);
    addChild(m_pPopUpManager, 5);
    listenToKeys(
        this, [this](int code) { onKeyPressed(code, nullptr); }, [this](int code) { onKeyReleased(code, nullptr); });
    // Must exist before buildLayout, which hands it the taunt button.
    m_pTaunts.reset(new TauntPanel(this, respectiveHeight(140.f)));
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    buildLayout();
    // Comes after buildLayout because it touches the clear and back buttons. It also puts the game
    // in the RoundOver state, so a back press before startGame cannot forfeit.
    setEnableUIButtons(false);
    // A match already under way shuts the new HUD's shutter at once and opens it straight into
    // play. The first puzzle shows the title message instead and loads its board behind the closed
    // shutter after 0.6 seconds.
    if (me_bIsShutter) {
        m_pShutter->CloseShutter();
        m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
    } else {
        session()->setShutterMessageType(eShutterMessageType_Title);
        m_pShutter->CloseShutter();
        Action* start = Sequence::create(DelayTime::create(0.6f), CallFunc::create([this]() { LoadPuzzle(); }), nullptr);
        // The tag lets LoadPuzzle stop this start if it is reached by another road first.
        start->setTag(kTag);
        runAction(start);
    }
}

MultiplayerHud::~MultiplayerHud() {
    breadcrumb("WH_MultiplayerHud", "Destructor");
    // The panel was given the taunt button, a child of this HUD, so it goes while that button
    // still exists.
    m_pTaunts.reset();
    if (m_pShutter != nullptr) {
        // Callbacks handed to the shutter capture this HUD; its running actions are stopped before
        // the HUD is gone.
        m_pShutter->stopAllActions();
        m_pShutter->removeFromParentAndCleanup(true);
        m_pShutter = nullptr;
    }
    m_resultCard.remove();
    // Gives back the reference that setGameLayer took with new.
    if (m_pOpponentManager != nullptr) m_pOpponentManager->release();
    m_pOpponentManager = nullptr;
    removeAllChildrenWithCleanup(true);
}


// Lays the HUD out at fixed x values, with heights passed through respectiveHeight. Names,
// avatars, scores and the stake are read from the store and globals as they stand now, so they
// must be written before the HUD is built; of these, only the scores are refreshed later, by
// UpdateCoins.
void MultiplayerHud::buildLayout() {
    const auto h = [](float y) { return respectiveHeight(y); };
    UserDefault* kv = store();
    addChild(topStrip(false), 1);

    m_pBackButton = backButton(968.f, [this]() { onBackButtonPressed(); });
    m_pBackButton->setEnabled(false);

    // Stays invisible and serves as a ruler: its width decides where the visible player name is
    // centred further down.
    m_lblHiddenName = systemLabel(kv->getStringForKey("PlayerProfileName", "Guest"), 20, Size(0.f, 350.f));
    m_lblHiddenName->setVisible(false);
    m_lblHiddenName->setPosition(Vec2(0.5f * m_lblHiddenName->getContentSize().width + 126.f, h(988.f)));
    addChild(m_lblHiddenName, 1);

    // The clock starts from the members' current values, and the three parts it returns are the
    // ones UpdateTimer changes on each tick.
    const HudClock clock = addClock(this, m_iTimeLeft, m_fTimerPercent, 1, 2);
    m_lblTimer = clock.text;
    m_sprTimerFill = clock.fill;
    m_pTimerProgress = clock.ring;

    addChild(lowerStrip(Color3B(28, 28, 28), true), 1);

    Sprite* playerFrame = picture("ProfileBg.png");
    playerFrame->setName("PlayerFrame");
    // Positions are centres, so half the width plus 20 puts the left edge at x 20: a frame 100
    // wide is centred at 70.
    playerFrame->setPosition(Vec2(0.5f * playerFrame->getContentSize().width + 20.f, h(840.f)));
    playerFrame->setScaleY(me_fScaleY);
    Sprite* playerAvatar = picture(kv->getStringForKey("playerAvatarName", "Avatar1.png"));
    playerAvatar->setPosition(Vec2(0.5f * playerFrame->getContentSize().width, 0.5f * playerFrame->getContentSize().height));
    playerAvatar->setScale(0.6f);
    playerFrame->addChild(playerAvatar, 1);
    addChild(playerFrame, 2);
    Sprite* namePlate = plate(Vec2(0.f, h(863.f)), 1.4f, Color3B(142, 52, 85));
    namePlate->setPositionX(0.5f * namePlate->getContentSize().width + 70.f);
    addChild(namePlate, 1);
    Label* playerName = systemLabel(me_ProfileName, kMatchNameSize, Size(100.f, 50.f));
    playerName->setName("PlayerName");
    // Uses the hidden label's width, since this label has a fixed box of 100 by 50. A hidden name
    // 80 wide puts the centre at 40 + 127 = 167.
    playerName->setPosition(Vec2(0.5f * m_lblHiddenName->getContentSize().width + 127.f, h(863.f)));
    playerName->setScaleY(me_fScaleY);
    addChild(playerName, 1);
    Sprite* playerScorePlate = plate(Vec2(0.f, h(813.f)), 1.f, Color3B(151, 49, 194));
    playerScorePlate->setPositionX(0.5f * playerScorePlate->getContentSize().width + 80.f);
    addChild(playerScorePlate, 1);
    m_lblPlayerScore = ttfLabel(std::to_string(kv->getIntegerForKey("PLAYERSCORE")), 30);
    m_lblPlayerScore->setName("PlayerScore");
    m_lblPlayerScore->setPosition(Vec2(0.5f * m_lblPlayerScore->getContentSize().width + 160.f, h(813.f)));
    m_lblPlayerScore->setScaleY(me_fScaleY);
    addChild(m_lblPlayerScore, 2);

    Sprite* opponentFrame = picture("ProfileBg.png");
    opponentFrame->setName("OpponentFrame");
    opponentFrame->setPosition(Vec2(0.5f * opponentFrame->getContentSize().width + 660.f, h(840.f)));
    opponentFrame->setScaleY(me_fScaleY);
    const int avatar = kv->getIntegerForKey("OpponentAvatarNumber");
    // Only numbers 1 to 12 name a picture here; a missing key reads 0 and, like 13, falls back to
    // Avatar1.png.
    Sprite* opponentAvatar = picture("Avatar" + std::to_string(avatar >= 1 && avatar <= 12 ? avatar : 1) + ".png");
    opponentAvatar->setPosition(
        Vec2(0.5f * opponentFrame->getContentSize().width, 0.5f * opponentFrame->getContentSize().height));
    opponentAvatar->setScale(0.6f);
    opponentFrame->addChild(opponentAvatar, 1);
    addChild(opponentFrame, 2);
    m_lblOpponentScore = ttfLabel(std::to_string(kv->getIntegerForKey("OPPOSCORE")), 30);
    m_lblOpponentScore->setName("OpponentScore");
    m_lblOpponentScore->setPosition(Vec2(0.5f * m_lblOpponentScore->getContentSize().width + 590.f, h(813.f)));
    m_lblOpponentScore->setScaleY(me_fScaleY);
    edgeInShadeOf(m_lblOpponentScore, Color3B(30, 110, 190));
    addChild(m_lblOpponentScore, 2);
    Sprite* opponentPlate = plate(Vec2(0.f, h(863.f)), 1.3f, Color3B(64, 120, 44));
    opponentPlate->setPositionX(0.5f * opponentPlate->getContentSize().width + 556.f);
    addChild(opponentPlate, 1);
    Label* opponentName = systemLabel(kv->getStringForKey("OpponentName"), kMatchNameSize, Size(0.f, 150.f));
    opponentName->setName("OpponentName");
    // From the plate's left end to the avatar's frame, which is drawn over it.
    fitPersonName(opponentName, opponentFrame->getBoundingBox().getMinX() - 4.f - 566.f);
    // Measured after the fit, which can change the label's width; half the final width plus 566
    // keeps the name's left edge at 566.
    opponentName->setPosition(Vec2(0.5f * opponentName->getContentSize().width + 566.f, h(863.f)));
    opponentName->setScaleY(me_fScaleY);
    edgeInShadeOf(opponentName, Color3B(64, 120, 44));
    addChild(opponentName, 1);
    Sprite* opponentScorePlate = plate(Vec2(0.f, h(813.f)), 1.f, Color3B(30, 110, 190));
    opponentScorePlate->setPositionX(0.5f * opponentScorePlate->getContentSize().width + 556.f);
    addChild(opponentScorePlate, 1);

    Sprite* stake = picture("Coin_Field.png");
    stake->setName("StakePanel");
    stake->setPosition(Vec2(400.f, h(840.f)));
    stake->setScaleX(1.15f);
    stake->setScaleY(1.15f * me_fScaleY);
    addChild(stake, 1);
    const Size s = stake->getContentSize();
    Label* caption = systemLabel(tr("Win"), 25);
    caption->setPosition(Vec2(0.4f * s.width, 0.75f * s.height));
    stake->addChild(caption, 2);
    const int win = kv->getIntegerForKey("WinAmount");
    m_lblStake = ttfLabel(std::to_string(win), 35);
    m_lblStake->setName("StakeAmount");
    m_lblStake->setPosition(Vec2(0.31f * s.width, 0.31f * s.height));
    stake->addChild(m_lblStake, 2);
    m_sprStakeCoin = picture("Zandri.png");
    m_sprStakeCoin->setName("StakeCoin");
    m_sprStakeCoin->setPosition(Vec2(0.76f * s.width, 0.4f * s.height));
    m_sprStakeCoin->setScale(0.6f);
    stake->addChild(m_sprStakeCoin, 0);
    // Larger amounts need more room: 4999 keeps the coin at scale 0.6, while 5000 shrinks it to
    // 0.45 and moves both amount and coin 5 to the right. The shifts build on the positions set
    // above, so this has to stay last.
    if (win > 4999) {
        m_lblStake->setSystemFontSize(25);
        m_lblStake->setPositionX(m_lblStake->getPositionX() + 5.f);
        m_sprStakeCoin->setScale(0.45f);
        m_sprStakeCoin->setPosition(Vec2(m_sprStakeCoin->getPositionX() + 5.f, m_sprStakeCoin->getPositionY() - 5.f));
    }

    m_pClearButton = makeClearButton([this](Ref*) { OnClearButtonPressed(); });
    // Created with empty sprites and hidden below; the HUD keeps the pointer, but what the button
    // shows is left to the taunt panel.
    m_pTauntButton = MenuItemSprite::create(Sprite::create(), Sprite::create(), [this](Ref*) { addTonts(); });
    m_pTauntButton->setName("TauntButton");
    m_pTauntButton->setPosition(Vec2(257.f, h(816.f)));
    m_pTauntButton->setScaleX(1.2f);
    m_pTauntButton->setScaleY(1.2f * me_fScaleY);
    m_pTauntButton->setVisible(false);
    m_pTaunts->setButton(m_pTauntButton);
    Menu* menu = Menu::create(m_pClearButton, m_pBackButton, m_pTauntButton, nullptr);
    // With the menu at the origin, the positions given to its items are HUD coordinates.
    menu->setPosition(Vec2::ZERO);
    addChild(menu, 1);
}

void MultiplayerHud::setGameLayer(GameLayer* layer) {
    m_pGameLayer = layer;
    // Every puzzle has its opponent, whatever the stored state says.
    m_pOpponentManager = new PlayerOpponentManager(this, layer);
    // On the first puzzle the board is not loaded yet; LoadPuzzle sets the opponent's time after
    // LoadLevel. Setting it here as well would choose it before there is a puzzle.
    if (!me_bIsShutter) return;
    if (MultiPlayer::getInstance()->wasPlanExhausted()) {
        // The board found no puzzle: the match ends by the score rule now
        // that there is a HUD to end it.
        runAction(Sequence::create(DelayTime::create(0.f), CallFunc::create([this]() { TimeOutCondition(); }), nullptr));
        return;
    }
    m_pOpponentManager->setAITime();
}

// ---------------------------------------------------------------------------
// Small operations

void MultiplayerHud::setEnableUIButtons(bool on) {
    // Enabling the buttons also decides the game state, and with it what a back press does:
    // Playing allows a forfeit, RoundOver only allows leaving a result card.
    game()->SetGameState(on ? eGameState_Playing : eGameState_RoundOver);
    enableClearButton(m_pClearButton, on);
    m_pBackButton->setEnabled(on);
}


void MultiplayerHud::OnClearButtonPressed() {
    // The clear counts as used only when clearAnswer reports that it did something.
    if (clearAnswer(m_pClearButton, m_pGameLayer)) m_bClearUsed = true;
}

void MultiplayerHud::OnAnswerCompleted() {
    if (m_pOpponentManager != nullptr) m_pOpponentManager->playerAnsweredSounds();
}

void MultiplayerHud::OnTouchBegan(const Vec2& /*point*/) {
    ++m_iTouches;
    m_pTaunts->touchBegan();
}

void MultiplayerHud::setTontButtonsEnable(bool on) { m_pTaunts->setButtonEnabled(on); }

void MultiplayerHud::addTonts() { m_pTaunts->open(); }

// Shuts the board behind an opponent message. UpdateShutterMessage takes no argument, so the
// message type and text must be in the session before it is called. The callback is handed to the
// closing animation.
void MultiplayerHud::closeShutterForgameplay(const std::function<void()>& callback, int message) {
    setClearButtonEnable(false);
    setTontButtonsEnable(false);
    session()->setShutterMessageType(eShutterMessageType_Opponent);
    session()->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(message));
    m_pShutter->UpdateShutterMessage();
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, callback);
}

// Changes the message and locks the clear and taunt buttons as closeShutterForgameplay does, but
// leaves the shutter where it is.
void MultiplayerHud::updateShutterMessage(int message) {
    setClearButtonEnable(false);
    setTontButtonsEnable(false);
    session()->setShutterMessageType(eShutterMessageType_Opponent);
    session()->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(message));
    m_pShutter->UpdateShutterMessage();
}

// The message argument is ignored: only the type is set, and the text chosen earlier stays in the
// session.
void MultiplayerHud::openShutterForgameplay(const std::function<void()>& callback, int /*message*/) {
    m_pTauntButton->setEnabled(true);
    session()->setShutterMessageType(eShutterMessageType_Opponent);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, callback);
}

int MultiplayerHud::getLanguageXpCount() { return languageXp(); }

void MultiplayerHud::UpdateLanguageXpCount(int xp) { storeLanguageXp(xp); }

// Nothing happens on press; the back key acts on release, in onKeyReleased.
void MultiplayerHud::onKeyPressed(int /*keyCode*/, Event* /*event*/) {}

// Listeners bound to this node, and through the true to its children, are dropped as the scene
// starts to leave, so input during the slide cannot act on a finished match.
void MultiplayerHud::onExitTransitionDidStart() { getEventDispatcher()->removeEventListenersForTarget(this, true); }

// ---------------------------------------------------------------------------
// The match flow

bool MultiplayerHud::puzzlesLeft() {
    // Both limits are needed. A plan of five ids ends after five although 5 is below kMatchLength,
    // and a longer plan installed through setPlan still stops after seven.
    MultiPlayer* plan = MultiPlayer::getInstance();
    return plan->getQuestionIndex() < MultiPlayer::kMatchLength && plan->hasNextQuestion();
}

// A one-time ticket for ending the match: the first caller gets true, later ones false. It is
// separate from m_bOutcomeLatched, which TimeOutCondition reopens, while nothing in the match flow
// here returns this ticket.
bool MultiplayerHud::claimOutcome() {
    if (m_bOutcomeClaimed) return false;
    m_bOutcomeClaimed = true;
    return true;
}

void MultiplayerHud::LoadPuzzle() {
    stopActionByTag(kTag);
    if (m_pGameLayer != nullptr) {
        m_pGameLayer->getLevelManager()->LoadLevel();
        if (m_bOutcomeLatched) return;  // the plan had nothing: the match has ended
        // Has to follow LoadLevel, so that the opponent's time is set for the puzzle just loaded.
        m_pOpponentManager->setAITime();
    }
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this]() { startGame(); });
}

// Runs when the shutter has opened; from here the back and clear buttons work.
void MultiplayerHud::startGame() {
    m_pShutter->UpdateShutterMessage();
    game()->SetGameState(eGameState_Playing);
    setEnableUIButtons(true);
}

void MultiplayerHud::OnUpdateFrame(float dt) {
    // Counts every frame, even while the clock is stopped.
    m_fFrameTime += dt;
    if (!m_bClockRunning) return;
    m_fSecondAcc.add(dt);
    // One tick at most per frame, whatever amount takeWhole returns, so a long stall costs the
    // player a single second of the shown time.
    if (m_fSecondAcc.takeWhole() > 0) {
        m_iTimeLeft -= 1;
        session()->UpdatePlayedTime(1.f);
        if (m_pOpponentManager != nullptr) m_pOpponentManager->reduceAITime();
        UpdateTimer();
    }
    // The second back press must come while this window is open. It closes on the second whole
    // second after the first press: a press 1.5 seconds later forfeits, one at 2.5 seconds only
    // opens a new window. It advances only while the clock runs.
    if (m_bBackWindowOpen) {
        m_fBackWindowAcc.add(dt);
        if (m_fBackWindowAcc.takeWhole() > 0) {
            ++m_iBackWindowTicks;
            if (m_iBackWindowTicks >= 2) {
                m_bBackWindowOpen = false;
                m_iBackWindowTicks = 0;
            }
        }
    }
    // Also on the frame whose tick ran the clock out (and ended play): the
    // opponent's step is what starts the time-out.
    if (m_pOpponentManager != nullptr) m_pOpponentManager->updateOpponentState(m_iTimeLeft);
}

void MultiplayerHud::UpdateTimer() {
    if (m_lblTimer == nullptr || m_pTimerProgress == nullptr) return;
    // The last tick pins the time at 0, stops the clock and locks the buttons, but still moves the
    // ring and text below. Ending the puzzle is left to the opponent's step in OnUpdateFrame.
    if (m_iTimeLeft <= 0) {
        m_iTimeLeft = 0;
        m_bClockRunning = false;
        setEnableUIButtons(false);
    }
    const float shown = m_pTimerProgress->getPercentage();
    // The ring's second ends on this tick's frame: what it has reached is
    // the last tick's target, whether or not its last step has run yet.
    const bool late = m_fTimerPercent >= 80.f;
    // Five percent a tick fills an empty ring in twenty ticks.
    m_fTimerPercent += 5.f;
    // Without this the previous tick's animation could still be running, and two actions would
    // write the percentage at once. The new one starts from the value on screen, so the ring does
    // not jump.
    m_pTimerProgress->stopActionByTag(kTag);
    Action* ring = EaseSineInOut::create(ProgressFromTo::create(1.f, shown, m_fTimerPercent));
    ring->setTag(kTag);
    m_pTimerProgress->runAction(ring);
    // The test was made before the 5 was added: the tick that starts from 80 and heads for 85 is
    // the first to turn the fill red.
    if (late) m_sprTimerFill->setColor(Color3B(255, 0, 0));
    playSound("Sound/TICK.mp3");
    m_lblTimer->setString(clockText(m_iTimeLeft));
}

void MultiplayerHud::answerCompleted(int answeredBy) {
    // One outcome per puzzle: whichever road reports first decides.
    if (m_bOutcomeLatched) return;
    m_bOutcomeLatched = true;
    // No back press through the button during the wait and the closing shutter.
    m_pBackButton->setEnabled(false);
    m_eAnsweredBy = answeredBy;
    setClearButtonEnable(false);
    setTontButtonsEnable(false);
    switch (answeredBy) {
        case eAnsweredBy_Player:
            session()->setShutterMessageType(eShutterMessageType_Praise);
            session()->getShutterMessage();
            break;
        case eAnsweredBy_Opponent:
        case eAnsweredBy_TimeOut:
        case eAnsweredBy_MatchLost:
        case eAnsweredBy_MatchWon:
            session()->setShutterMessageType(eShutterMessageType_Opponent);
            session()->setOpponentShutterMesg(static_cast<eShutterOpponentMesg>(
                answeredBy == eAnsweredBy_Opponent   ? eShutterOpponentMesg_OpponentAnswered
                : answeredBy == eAnsweredBy_TimeOut ? eShutterOpponentMesg_TimeUp
                : answeredBy == eAnsweredBy_MatchLost ? eShutterOpponentMesg_OpponentWon
                                                      : eShutterOpponentMesg_PlayerWon));
            break;
        default:
            return;
    }
    m_pShutter->UpdateShutterMessage();
    // Tells the next puzzle's scene that it continues this match: it keeps the plan, unless
    // READMULTIPLAYERDATA asks for a new one, and starts with the shutter closed.
    me_bIsShutter = true;
    if (answeredBy == eAnsweredBy_MatchLost || answeredBy == eAnsweredBy_MatchWon) UpdateCoins();
    waitingAnimation();
}

// Leaves the board and the message in view for 1.5 seconds before the shutter closes.
void MultiplayerHud::waitingAnimation() {
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this]() { closeShutter(); }), nullptr));
}

// Picks the step that must happen out of sight and runs it once the shutter is shut. m_bPlayerWon
// is settled here, before the result card and the completion event read it.
void MultiplayerHud::closeShutter() {
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    setClearButtonEnable(false);
    setTontButtonsEnable(false);
    std::function<void()> next;
    switch (m_eAnsweredBy) {
        case eAnsweredBy_Player:
        case eAnsweredBy_Opponent: next = [this]() { SessionCompleted(); }; break;
        case eAnsweredBy_TimeOut: next = [this]() { TimeOutCondition(); }; break;
        case eAnsweredBy_MatchLost:
        case eAnsweredBy_MatchWon:
            m_bPlayerWon = m_eAnsweredBy == eAnsweredBy_MatchWon;
            next = [this]() { AddGamecompletePopup(); };
            break;
        default: return;
    }
    // A match that ends on a time-out comes through here twice: the first pass closes the shutter
    // for TimeOutCondition, the second finds it closed and goes straight on to the result card.
    if (m_pShutter->getShutterAnimationType() == eShutterAnimationType_Close) {
        next();
    } else {
        m_pShutter->doShutterAnimation(eShutterAnimationType_Close, next);
    }
}

void MultiplayerHud::SessionCompleted() {
    if (m_pGameLayer != nullptr) m_pGameLayer->ReloadNewPuzzleMultiPlayer();
}

void MultiplayerHud::TimeOutCondition() {
    const int opponent = store()->getIntegerForKey("OPPOSCORE");
    const int player = store()->getIntegerForKey("PLAYERSCORE");
    // A time-out ends only the puzzle while the plan has more; the scores are compared after the
    // last one.
    if (puzzlesLeft()) {
        if (m_pGameLayer != nullptr) m_pGameLayer->ReloadNewPuzzleMultiPlayer();
        return;
    }
    // The plan is finished, so the next match's scene has to read a new one even if me_bIsShutter
    // is still set.
    store()->setBoolForKey("READMULTIPLAYERDATA", true);
    // The time-out's own outcome is spent; the match's result follows.
    m_bOutcomeLatched = false;
    // A tie goes to the player: 3 against 3 is a win, 3 against 4 a loss.
    answerCompleted(opponent > player ? eAnsweredBy_MatchLost : eAnsweredBy_MatchWon);
}

// Despite the name, this refreshes the two score labels from the store and leaves the wallet
// alone.
void MultiplayerHud::UpdateCoins() {
    m_lblOpponentScore->setString(std::to_string(store()->getIntegerForKey("OPPOSCORE")));
    m_lblPlayerScore->setString(std::to_string(store()->getIntegerForKey("PLAYERSCORE")));
}

void MultiplayerHud::AddGamecompletePopup() {
    // One result per match.
    if (m_resultCard.wasShown()) return;
    me_bMultiPlayerComplete = true;
    // Reads m_bQuitByBack and m_bPlayerWon, so both must be final by now.
    postEventForCompletion();
    m_pBackButton->setEnabled(false);
    if (m_bPlayerWon) {
        me_strLoaction = "WordHuntMultiplayer";
        // The amount posted is twice the entry fee: a fee of 50 posts 100.
        postZandriEarned("WordHuntMultiplayer", 2 * store()->getIntegerForKey("BetEntryFee"));
    }
    m_resultCard.show(m_bPlayerWon, store()->getIntegerForKey("PlayerWins"), store()->getIntegerForKey("OppoWins"),
                      [this]() { popupcallBack(); }, nullptr);
}

void MultiplayerHud::postEventForCompletion() {
    // The quit flag is tested first, because a forfeit by the back button also leaves m_bPlayerWon
    // false and would otherwise be reported as an ordinary loss.
    postMatchCompletion("WordHunt_", m_bQuitByBack ? "Quit " : (m_bPlayerWon ? "Win" : "Loose"),
                        store()->getIntegerForKey("BetEntryFee"), m_bPlayerWon);
}

void MultiplayerHud::popupcallBack() { PopUpExitAnimation(); }

void MultiplayerHud::PopUpExitAnimation() {
    // The scene changes only from the hide callback, after the card has been told to leave.
    m_resultCard.hide([this]() { UnLoadPopUp(); });
}

// Leaves the match for a new home screen. The opponent manager resets its match state; when no
// board was ever attached there is no manager, and the flag alone makes the next match read a
// fresh plan.
void MultiplayerHud::UnLoadPopUp() {
    m_resultCard.remove();
    if (m_pOpponentManager != nullptr) {
        m_pOpponentManager->reinitializeStats();
    } else {
        store()->setBoolForKey("READMULTIPLAYERDATA", true);
    }
    auto* home = new MenuScene();
    // Hands the reference from new to the pool; the transition and then the director keep the
    // scene alive.
    home->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, home));
}

// ---------------------------------------------------------------------------
// Back button, back key and forfeit

void MultiplayerHud::onBackButtonPressed() {
    // Shared by the button and the back key. In play, the first press shows a toast and a second
    // one within the window loses the match; after play, a press can only dismiss the result card.
    switch (game()->getGameState()) {
        case eGameState_Playing:
            if (m_bBackWindowOpen) {
                if (!claimOutcome()) return;
                m_bQuitByBack = true;
                // Set before the outcome is announced, so a further press lands in the RoundOver
                // case instead of trying to forfeit again.
                game()->SetGameState(eGameState_RoundOver);
                answerCompleted(eAnsweredBy_MatchLost);
            } else {
                m_bBackWindowOpen = true;
                m_iBackWindowTicks = 0;
                m_fBackWindowAcc.reset();
                toast("PressToExit");
            }
            return;
        case eGameState_RoundOver:
            // Presses are ignored until the card has finished entering and me_bIsPopUpCanRemove
            // allows it to go.
            if (m_resultCard.hasEntered() && me_bIsPopUpCanRemove) PopUpExitAnimation();
            return;
        default: return;
    }
}

void MultiplayerHud::onKeyReleased(int keyCode, Event* /*event*/) {
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK)) return;
    // The key does not pass through the button, so disabling the button does not stop it; the game
    // state checked in onBackButtonPressed does.
    onBackButtonPressed();
}

// Unlike the back button, this asks for no second press: in play it forfeits at once, and after
// play it goes home without the card's exit animation.
void MultiplayerHud::backToMainMenu() {
    if (me_bSound) AudioEngine::getInstance()->stopAllEffects();
    if (game()->getGameState() == eGameState_Playing) {
        if (!claimOutcome()) return;
        game()->SetGameState(eGameState_RoundOver);
        answerCompleted(eAnsweredBy_MatchLost);
    } else if (game()->getGameState() == eGameState_RoundOver) {
        UnLoadPopUp();
    }
}

// Forfeits without looking at the game state; claimOutcome keeps several exit roads from ending
// the match more than once.
void MultiplayerHud::backtoMenu() {
    if (claimOutcome()) answerCompleted(eAnsweredBy_MatchLost);
}

void MultiplayerHud::UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut) {
    // The popup slides out only if one is open; the forfeit follows after the delay either way.
    if (slideOut && m_pPopUpManager->getPopUp() != nullptr) m_pPopUpManager->PopUpTransitionAnimation(1);
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this]() { backtoMenu(); }), nullptr));
}

void MultiplayerHud::onPopUpNotOpened(int /*type*/) {
    // As after the popup's close; an ended match keeps its result screen.
    if (game()->getGameState() != eGameState_RoundOver) onNoFromExitPopUp();
}

// Returns to play without checking the current state, which is why onPopUpNotOpened tests for
// RoundOver first: an ended match would otherwise accept back presses as if still in play.
void MultiplayerHud::onNoFromExitPopUp() {
    m_pBackButton->setEnabled(true);
    game()->SetGameState(eGameState_Playing);
}
