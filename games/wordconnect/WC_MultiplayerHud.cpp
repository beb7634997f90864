/*
 * Runs the on-screen side of a two-player word match: it draws both profiles, drains the word
 * timer, counts words that are answered or time out, and ends on a single result card. build()
 * lays everything out and starts the clock; setGameLayer() has to follow before a word can end,
 * because the board and the opponent come only from there. Words arrive through answerCompleted()
 * or TimeOutCondition(), both raise m_iWordsDone, and finishMatch() or a forfeit leads to
 * showResult(). m_bRunning gates update(), while m_bMatchOver stops further counting.
 */
#include "games/wordconnect/WC_MultiplayerHud.h"

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/FitText.h"
#include "common/GameManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/ModeHud.h"
#include "games/shared_word/TauntPanel.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_Common.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_Manager.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordconnect/WC_PlayerOpponentManager.h"
#include "games/wordconnect/WC_PopUpManager.h"
#include "platform/InterfaceManager.h"
#include "popups/FlowPopUp.h"

using namespace engine;

namespace {

// The state lives in the GameManager singleton, so it outlasts this layer. onBackKeyPressed()
// reads it back to decide what the key does.
void setState(eGameState s) { GameManager::getInstance()->SetGameState(s); }
eGameState state() { return GameManager::getInstance()->getGameState(); }
float R(float y) { return wordconnect::getRespectiveHeight(y); }

}  // namespace

// The switch is stored by the constructor before build() runs, since build() ends in startGame(),
// which already calls it with true.
WC_MultiplayerHud* WC_MultiplayerHud::create(std::function<void(bool)> touchSwitch) {
    return autoreleaseIfInitialized(new (std::nothrow) WC_MultiplayerHud(std::move(touchSwitch)),
                                    [](WC_MultiplayerHud* hud) { return hud->build(); });
}

WC_MultiplayerHud::WC_MultiplayerHud(std::function<void(bool)> touchSwitch) : m_TouchSwitch(std::move(touchSwitch)) {
    wordconnect::breadcrumb("WC_MultiplayerHud", "Constructor");
}

WC_MultiplayerHud::~WC_MultiplayerHud() {
    wordconnect::breadcrumb("WC_MultiplayerHud", "Destructor");
    // The card does not exist yet when build() gave up at Layer::init(), hence the test.
    if (m_pResult) m_pResult->remove();
}

// `x` is the left edge of the picture and also picks the side: 5 is below 384, so the plates go to
// 180 and 170, while 660 puts them at 588 and 598. The word-count label goes out through `words`;
// the returned sprite is kept because the "+1" of countUp() is placed from its position.
Sprite* WC_MultiplayerHud::profile(float x, const std::string& avatar, const std::string& name, const Color3B& plate,
                                   const Color3B& wordPlate, Label** words, float wordDx) {
    Sprite* back = games::picture("ProfileBg.png");
    back->setPosition(Vec2(x + back->getContentSize().width / 2.f, R(822.f)));
    back->setScaleY(me_fScaleY);
    addChild(back, 2);
    Sprite* face = games::picture(avatar);
    face->setPosition(Vec2(back->getContentSize().width / 2.f, back->getContentSize().height / 2.f));
    face->setScale(0.6f);
    back->addChild(face, 1);
    const bool left = x < 384.f;
    Sprite* namePlate = games::picture("Coins_Back.png");
    namePlate->setScale(1.3f, 0.9f * me_fScaleY);
    Sprite* inner = games::picture("Coins_Back.png");
    inner->setScale(0.96f, 0.8f);
    inner->setColor(plate);
    inner->setPosition(Vec2(namePlate->getContentSize().width / 2.f, namePlate->getContentSize().height / 2.f));
    namePlate->addChild(inner);
    namePlate->setPosition(Vec2(left ? 180.f : 588.f, R(845.f)));
    addChild(namePlate, 1);
    Label* nameLabel = games::systemLabel(name, kMatchNameSize, Size(150.f, 50.f));
    nameLabel->setScaleY(me_fScaleY);
    edgeInShadeOf(nameLabel, plate);
    nameLabel->setPosition(namePlate->getPosition());
    addChild(nameLabel, 1);
    Sprite* wordBack = games::picture("Coins_Back.png");
    wordBack->setScale(1.f, 0.9f * me_fScaleY);
    Sprite* wordInner = games::picture("Coins_Back.png");
    wordInner->setScale(0.96f, 0.8f);
    wordInner->setColor(wordPlate);
    wordInner->setPosition(Vec2(wordBack->getContentSize().width / 2.f, wordBack->getContentSize().height / 2.f));
    wordBack->addChild(wordInner);
    wordBack->setPosition(Vec2(left ? 170.f : 598.f, R(795.f)));
    addChild(wordBack, 1);
    *words = games::ttfLabel("0", 30.f);
    (*words)->setPosition(Vec2(wordBack->getContentSize().width / 2.f + wordDx, wordBack->getContentSize().height / 2.f));
    edgeInShadeOf(*words, wordPlate);
    wordBack->addChild(*words, 2);
    return back;
}

bool WC_MultiplayerHud::build() {
    if (!Layer::init()) return false;
    setName("WC_MultiplayerHud");
    me_strLoaction = "WordConnectMultiplayer";
    games::bridge()->PostAnalyticsFirebaseScreen(me_strLoaction);
    // Read once, so the length of the match stays fixed while m_iWordsDone climbs towards it.
    m_iWordsInMatch = WC_Manager::getInstance()->getMultiplayerWinThreshold();
    m_iSeconds = 30;
    m_pPopUpManager = WC_PopUpManager::create(this, WC_Screen_Multiplayer);
    addChild(m_pPopUpManager, 5);
    // Made before the taunt button, whose click handler opens it and which is handed to it through
    // setButton() further down.
    m_pTaunts = std::make_unique<TauntPanel>(this, R(140.f));
    m_pShutter = new ShutterAnimation();
    m_pShutter->autorelease();
    addChild(m_pShutter, 1);
    addChild(games::topStrip(true), 1);
    m_pTimerBar = ProgressTimer::create(games::picture("WS_ProgressFill_Bar.png"));
    m_pTimerBar->setName("WC_WordTimer");
    m_pTimerBar->setType(ProgressTimer::Type::BAR);
    m_pTimerBar->setMidpoint(Vec2(0.f, 0.f));
    m_pTimerBar->setBarChangeRate(Vec2(1.f, 0.f));
    m_pTimerBar->setPercentage(100.f);
    m_pTimerBar->setPosition(Vec2(384.f, R(890.f)));
    m_pTimerBar->setScale(1.f, 0.55f * me_fScaleY);
    addChild(m_pTimerBar, 2);
    const std::string mine = FlowPopUp::avatarPicture(games::store()->getStringForKey("playerAvatarName"));
    // Only a picture of the packaged set: a stored number outside it shows
    // the first avatar.
    const std::string theirs = FlowPopUp::avatarPicture(games::store()->getIntegerForKey("OpponentAvatarNumber", 1));
    m_pPlayerProfile = profile(5.f, mine, me_ProfileName, Color3B(142, 52, 85), Color3B(151, 49, 194), &m_pPlayerWords, 15.f);
    m_pOpponentProfile = profile(660.f, theirs, games::store()->getStringForKey("OpponentName"), Color3B(64, 120, 44),
                                 Color3B(30, 110, 190), &m_pOpponentWords, -15.f);
    m_pBack = games::backButton(968.f, [this] { backToMainMenu(); });
    m_pBack->setName("WC_MatchBack");
    // Off while the layout is unfinished; startGame() at the end of build() turns it on.
    m_pBack->setEnabled(false);
    Label* vs = games::ttfLabel("VS", 35.f);
    vs->setPosition(Vec2(385.f, R(995.f)));
    vs->setScaleY(me_fScaleY);
    addChild(vs, 2);
    Sprite* stake = games::picture("TimerBg.png");
    // A dark grey, on which the white prize reads.
    stake->setColor(Color3B(110, 110, 110));
    stake->setPosition(Vec2(385.f, R(940.f)));
    stake->setScaleY(me_fScaleY);
    addChild(stake, 1);
    Label* prize = games::ttfLabel(std::to_string(games::store()->getIntegerForKey("WinAmount", 0)), 35.f);
    prize->setName("WC_MatchPrize");
    edgeInShadeOf(prize, stake->getColor());
    prize->setPosition(Vec2(0.34f * stake->getContentSize().width, stake->getContentSize().height / 2.f));
    stake->addChild(prize, 2);
    Sprite* coin = games::picture("Zandri.png");
    coin->setScale(0.5f);
    coin->setPosition(Vec2(0.81f * stake->getContentSize().width, stake->getContentSize().height / 2.f));
    stake->addChild(coin);
    m_pTaunt = MenuItemSprite::create(games::picture("tont.png"), games::picture("tont2.png"),
                                      [this](Ref*) { m_pTaunts->open(); });
    m_pTaunt->setName("WC_TauntButton");
    m_pTaunt->setPosition(Vec2(257.f, R(816.f)));
    m_pTaunt->setScale(1.2f, 1.2f * me_fScaleY);
    m_pTaunts->setButton(m_pTaunt);
    Menu* menu = Menu::create();
    menu->setPosition(Vec2::ZERO);
    menu->addChild(m_pBack);
    menu->addChild(m_pTaunt);
    addChild(menu, 3);
    m_pResult = std::make_unique<MatchResultCard>(this, "WC_ResultDim");
    // Comes after the shutter, the back button and the result card are made: startGame() uses the
    // first two without a null test, and the back key and showResult() do the same with the card.
    startGame();
    scheduleUpdate();
    return true;
}

void WC_MultiplayerHud::onExitTransitionDidStart() {
    Layer::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

// The opponent needs the board, so it can't be made in build(). With any stored state other than 2
// m_pOpponent stays null, and the rest of the class then credits words straight to the player and
// counts a finished match as won.
void WC_MultiplayerHud::setGameLayer(WC_GameLayer* board) {
    m_pBoard = board;
    if (games::store()->getIntegerForKey("WC_PLAYER_STATE", 0) == 2) {
        m_pOpponent = std::make_unique<WC_PlayerOpponentManager>(this, board);
        m_pOpponent->setAITime();
    }
}

// Used both for the first start and after a pause. The test matters for the second case: the match
// may end while the shutter is still opening, and a finished match must not run again.
void WC_MultiplayerHud::startGame() {
    if (m_bMatchOver) return;
    m_pShutter->UpdateShutterMessage();
    setState(eGameState_Playing);
    setEnableUIButtons(true);
    m_bRunning = true;
    m_pBack->setEnabled(true);
}

// Also moves the shared game state. Off means eGameState_RoundOver even for a mere pause, so the
// back key can't arm a forfeit until play is on again.
void WC_MultiplayerHud::setEnableUIButtons(bool on) {
    if (on) {
        m_pBack->setEnabled(true);
        setState(eGameState_Playing);
    } else {
        setState(eGameState_RoundOver);
    }
    if (m_TouchSwitch) m_TouchSwitch(on);
}

// Does nothing while paused or after the result. During the second between the last word and the
// card it still runs, but TimeOutCondition() and the opponent's turn are blocked by m_bMatchOver.
void WC_MultiplayerHud::update(float dt) {
    if (!m_bRunning) return;
    // The word timer waits while the connection-loss screen is up.
    const bool offline = m_pOpponent && m_pOpponent->isDisconnected();
    m_fSecond.add(dt);
    // The step is per call, not per second: 100 / 0.06 is about 1667 calls, or roughly 28 seconds
    // at 60 calls a second. Changing the frame rate changes the time allowed for a word.
    if (!offline) m_pTimerBar->setPercentage(std::max(0.f, m_pTimerBar->getPercentage() - 0.06f));
    if (m_fSecond.takeWhole() > 0) {
        --m_iSeconds;
        if (m_pOpponent && !offline) m_pOpponent->reduceAITime();
        // Looked at only on a second's tick, so an empty bar may stand for up to about a second
        // before the word is lost. The bar is refilled first, ready for the next word.
        if (!offline && m_pTimerBar->getPercentage() <= 0.f) {
            m_pTimerBar->setPercentage(100.f);
            TimeOutCondition();
        }
    }
    // The window for the second press: two ticks after the first press the arming lapses, and the
    // next press counts as a first one again.
    if (m_bExitArmed) {
        m_fExit.add(dt);
        if (m_fExit.takeWhole() > 0) {
            ++m_iExitTicks;
        }
        if (m_iExitTicks >= 2) {
            m_bExitArmed = false;
            m_iExitTicks = 0;
        }
    }
    // Called on every frame rather than each second, and given the running second count. It stops
    // with m_bMatchOver, so the opponent can't act on a decided match.
    if (m_pOpponent && !m_bMatchOver) m_pOpponent->updateOpponentState(m_iSeconds);
}

// A word that runs out of time belongs to neither player but still uses up one of the match. With
// 5 words, the first four time-outs bring the next word and the fifth ends the match.
void WC_MultiplayerHud::TimeOutCondition() {
    if (m_bMatchOver) return;
    ++m_iWordsDone;
    if (m_iWordsDone < m_iWordsInMatch) {
        m_pBoard->getAnswerGrid()->showwordByWordForMultiplayer();
        return;
    }
    finishMatch();
}

// With an opponent the manager takes over the completion; without one the word is credited here at
// once.
void WC_MultiplayerHud::OnAnswerCompleted() {
    if (m_bMatchOver) return;
    if (m_pOpponent) {
        m_pOpponent->playerAnsweredSounds();
    } else {
        answerCompleted(eAnsweredBy_Player);
    }
}

// Credits one word to either side. The word counts themselves are kept by the opponent manager;
// this method moves the stored scales, shows the "+1" and passes the word on to
// checkForTotalQueCount().
void WC_MultiplayerHud::answerCompleted(eAnsweredBy by) {
    // A word after the match's last one (the second before the result)
    // counts for nothing.
    if (m_bMatchOver) return;
    games::stopSounds();
    m_pTaunts->setButtonEnabled(false);
    // Both values are read before either is written. They move in opposite directions by the same
    // 10, so their sum holds: from 50 and 50, a word of the player gives 60 and 40.
    const float player = games::store()->getFloatForKey("PLAYERSCALE", 0.f);
    const float opponent = games::store()->getFloatForKey("OPPONENTSCALE", 0.f);
    if (by == eAnsweredBy_Player) {
        m_pTimerBar->setPercentage(100.f);
        // Starts 80 below the profile and rises 80, so the "+1" ends at the profile's own
        // position.
        countUp(Vec2(m_pPlayerProfile->getPositionX(), m_pPlayerProfile->getPositionY() - 80.f), 80.f, 1);
        games::store()->setFloatForKey("PLAYERSCALE", player + 10.f);
        games::store()->setFloatForKey("OPPONENTSCALE", opponent - 10.f);
        checkForTotalQueCount(false);
    } else {
        games::store()->setFloatForKey("PLAYERSCALE", player - 10.f);
        games::store()->setFloatForKey("OPPONENTSCALE", opponent + 10.f);
        countUp(Vec2(m_pOpponentProfile->getPositionX(), m_pOpponentProfile->getPositionY() - 80.f), 80.f, 1);
        checkForTotalQueCount(true);
    }
    UpdateCoins();
}

// Counts the word and chooses between going on and ending. In a match of 5 the fourth word still
// goes on, and the fifth fails the test and finishes. The grid is told to move on from here only
// after an opponent's word, and the bar is refilled here only for that case, since
// answerCompleted() has already refilled it for the player.
void WC_MultiplayerHud::checkForTotalQueCount(bool byOpponent) {
    ++m_iWordsDone;
    if (m_iWordsDone < m_iWordsInMatch) {
        if (byOpponent) {
            m_pTimerBar->setPercentage(100.f);
            m_pBoard->getAnswerGrid()->showwordByWordForMultiplayer();
        }
        return;
    }
    if (byOpponent) m_pBoard->getAnswerGrid()->showAnswerFromOpponent("");
    finishMatch();
}

// Reached by a time-out or by an answered word, whichever uses up the last one. The flag is set
// before the delay so that a second call can't queue another result.
void WC_MultiplayerHud::finishMatch() {
    if (m_bMatchOver) return;
    // From here on no word counts again; the result comes a second later.
    m_bMatchOver = true;
    setState(eGameState_RoundOver);
    runAction(Sequence::create(DelayTime::create(1.f), CallFunc::create([this] {
                                   // Decided when the delay is over, from the counts of that
                                   // moment. A draw goes to the player: 3 against 3 is a win.
                                   const bool won = !m_pOpponent || m_pOpponent->getPlayerWordCount() >= m_pOpponent->getOpponentWordCount();
                                   showResult(won, won);
                               })));
}

// The common end of a match, played out or forfeited. It can't use m_bMatchOver to detect a
// repeat, because finishMatch() has set that already; the card's own wasShown() does it.
void WC_MultiplayerHud::showResult(bool won, bool postEarned) {
    m_bMatchOver = true;
    m_bRunning = false;
    if (m_TouchSwitch) m_TouchSwitch(false);
    // Stands before the earnings are posted, so a late second call, such as a forfeit still
    // waiting on its delay, neither posts again nor replaces the card.
    if (m_pResult->wasShown()) return;
    if (postEarned) {
        me_strLoaction = "WordConnectMultiplayer";
        // Posts twice the entry fee, the stakes of both sides: a fee of 50 posts 100.
        games::postZandriEarned("WordConnectMultiplayer", 2 * games::store()->getIntegerForKey("BetEntryFee", 0));
    }
    m_pBack->setEnabled(false);
    setState(eGameState_RoundOver);
    // Puts both scales back to the even 50 and writes them out now, so the next match doesn't
    // start from this one's balance.
    games::store()->setFloatForKey("PLAYERSCALE", 50.f);
    games::store()->setFloatForKey("OPPONENTSCALE", 50.f);
    games::store()->flush();
    const int mine = m_pOpponent ? m_pOpponent->getPlayerWordCount() : 0;
    const int theirs = m_pOpponent ? m_pOpponent->getOpponentWordCount() : 0;
    m_pResult->show(won, mine, theirs,
                    [this] {
                        // The counts are cleared only after the card has gone, and before the
                        // scene is replaced, while m_pOpponent still exists.
                        m_pResult->hide([this] {
                            if (m_pOpponent) m_pOpponent->reinitializeStats();
                            Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, WC_MenuScene::create()));
                        });
                    },
                    nullptr);
}

// Ends the match at once and posts no earnings, even when `won` is true. The forfeits in this
// class come through here with false.
void WC_MultiplayerHud::AddGamecompletePopupForNoInternetFromPly(bool won) { showResult(won, false); }

// Stops the clock, blocks touches and closes the shutter over the board. The word timer is
// refilled, so the current word gets its full time again after the pause.
void WC_MultiplayerHud::OnGamePause(const std::function<void()>& then) {
    if (me_bSound) games::stopSounds();
    m_bRunning = false;
    setEnableUIButtons(false);
    m_pTimerBar->setPercentage(100.f);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    // Once the match is decided the shutter still closes, but `then` is dropped, so no follow-up
    // step runs against a finished match.
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, m_bMatchOver ? std::function<void()>() : then);
}

// The counterpart of OnGamePause(). Play resumes only when the shutter has opened, so the timer
// doesn't drain behind it.
void WC_MultiplayerHud::OpenShutterAndStartGame() {
    if (m_bMatchOver) return;
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, [this] { startGame(); });
}

// Covers the board for an opponent's message. The type and message go into SessionManager first,
// because UpdateShutterMessage() takes no arguments. Unlike OnGamePause(), this leaves m_bRunning
// alone, so update() goes on while the shutter is closed.
void WC_MultiplayerHud::closeShutterForgameplay(const std::function<void()>& then, eShutterOpponentMesg message) {
    m_pTaunts->setButtonEnabled(false);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, then);
}

// Changes the text in place, without moving the shutter, for a message that follows another while
// it is already closed.
void WC_MultiplayerHud::updateShutterMessage(eShutterOpponentMesg message) {
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    SessionManager::getInstance()->setOpponentShutterMesg(message);
    m_pShutter->UpdateShutterMessage();
}

// Gives the taunt button back, which closeShutterForgameplay() and answerCompleted() switch off.
void WC_MultiplayerHud::openShutterForgameplay(const std::function<void()>& then, eShutterOpponentMesg) {
    m_pTaunts->setButtonEnabled(true);
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Opponent);
    m_pShutter->doShutterAnimation(eShutterAnimationType_Open, then);
}

// Reads under the same key that UpdateLanguageXpCount() writes, so the two must keep using the
// same game type.
int WC_MultiplayerHud::getLanguageXpCount() const { return games::languageXp(games::languageXpKey(eGame_WordConnect)); }

void WC_MultiplayerHud::UpdateLanguageXpCount(int xp) { games::storeLanguageXp(games::languageXpKey(eGame_WordConnect), xp); }

// The on-screen back button. The first press only arms the exit and shows a toast; a second one
// while armed gives the match up as lost. After the match is decided it does no more than stop the
// sounds.
void WC_MultiplayerHud::backToMainMenu() {
    games::stopSounds();
    if (m_bMatchOver) return;
    if (m_bExitArmed) {
        setState(eGameState_RoundOver);
        AddGamecompletePopupForNoInternetFromPly(false);
        return;
    }
    m_bExitArmed = true;
    // Clears what the clock has gathered, so the window is measured from this press and not from
    // an earlier one.
    m_fExit.reset();
    m_iExitTicks = 0;
    games::toast("PressToExit");
}

// The device's back key follows the same two-press rule during play, but it goes by the shared
// game state and can also leave the result card.
void WC_MultiplayerHud::onBackKeyPressed() {
    if (state() == eGameState_Playing && !m_bMatchOver) {
        if (m_bExitArmed) {
            setState(eGameState_RoundOver);
            AddGamecompletePopupForNoInternetFromPly(false);
        } else {
            m_bExitArmed = true;
            m_fExit.reset();
            m_iExitTicks = 0;
            games::toast("PressToExit");
        }
        return;
    }
    // The card must have come fully in and not be leaving already; otherwise a quick second press
    // would start another hide and another scene change. The steps match those of the card's own
    // exit in showResult().
    if (state() == eGameState_RoundOver && m_pResult->hasEntered() && me_bIsPopUpCanRemove && !m_pResult->isLeaving()) {
        m_pResult->hide([this] {
            if (m_pOpponent) m_pOpponent->reinitializeStats();
            Director::getInstance()->replaceScene(TransitionSlideInR::create(0.3f, WC_MenuScene::create()));
        });
    }
}

// The delay leaves time for the pop-up to move out before the match is shown as lost. `closePopup`
// only decides about that animation; the forfeit follows either way.
void WC_MultiplayerHud::UnloadPopUpAndGoBackToMainMenu(float delay, bool closePopup) {
    if (closePopup) m_pPopUpManager->PopUpTransitionAnimation(PopUpTransition_Out);
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this] {
                                   m_bRunning = false;
                                   if (m_TouchSwitch) m_TouchSwitch(false);
                                   AddGamecompletePopupForNoInternetFromPly(false);
                               })));
}

// Writes the two word counts, not coins. Without an opponent there is no one keeping them, and the
// labels stay at the "0" set in profile().
void WC_MultiplayerHud::UpdateCoins() {
    if (!m_pOpponent) return;
    m_pPlayerWords->setString(std::to_string(m_pOpponent->getPlayerWordCount()));
    m_pOpponentWords->setString(std::to_string(m_pOpponent->getOpponentWordCount()));
}

// The label cleans up after itself: 0.5 seconds of rising, 0.5 of fading and 0.25 of waiting, then
// it leaves the layer after 1.25 seconds.
void WC_MultiplayerHud::countUp(const Vec2& at, float rise, int n) {
    wordconnect::playSound("Sound/beep_oppo.mp3");
    Label* label = games::ttfLabel("+" + std::to_string(n), 30.f);
    label->setScaleY(me_fScaleY);
    label->setPosition(at);
    addChild(label, 2);
    label->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(at.x, at.y + rise)), FadeOut::create(0.5f),
                                      DelayTime::create(0.25f), RemoveSelf::create()));
}
