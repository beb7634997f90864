// The quiz run's rules on the play HUD: the answer clock, answers, coins,
// score and XP, revives, the end of the run and the way home; then the
// 50-50 and hints.

#include <cmath>
#include <cstdio>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/storage/UserDefault.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_HudLayer.h"
#include "games/quiz/QZ_MenuLayer.h"
#include "games/quiz/QZ_Options.h"
#include "games/quiz/QZ_PopUpManager.h"
#include "games/quiz/QZ_RevivePopUp.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace quiz;

namespace {
GameManager* game() { return GameManager::getInstance(); }
PlayerController* wallet() { return PlayerController::sharedController(); }

// The languages with quiz XP and level keys ("QZ_ODIA_XP_COUNT").
bool hasXpKeys() {
    static const char* const kLanguages[] = {"BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
                                             "MALAYALAM", "MARATHI", "TAMIL", "TELUGU", "ODIA"};
    // The match is exact, and both XP and level hang on it: a language left out of the list reads
    // as 0 XP and level 1, and nothing is ever stored for it.
    for (const char* l : kLanguages)
        if (me_Language == l) return true;
    return false;
}
std::string xpKey() { return "QZ_" + me_Language + "_XP_COUNT"; }
// The menu's getLanguageLevelCount builds this same key by hand, so a change to its format has to
// be made in both places.
std::string levelKey() { return "QZ_" + me_Language + "_PLAYER"; }

// The clock bar loses 0.16 % a frame: a question lasts 625 frames, about
// 10.4 s. The 50-50 button pulses over its second half, when a player who
// has not answered yet may want the help, and stops as the clock ends: a
// wait of whole seconds longer than the question would never come.
constexpr float kClockPercentPerFrame = 0.16f;
// 100 / 0.16 gives 625 frames and 625 / 60 gives 10.4, which the cast cuts to 10 whole seconds;
// the pulse then starts at 10 / 2 = 5.
constexpr int kQuestionSeconds = static_cast<int>(100.f / kClockPercentPerFrame / 60.f);
constexpr int kPulseStartSeconds = kQuestionSeconds / 2;
constexpr int kPulseEndSeconds = kQuestionSeconds;
static_assert(kPulseStartSeconds == 5 && kPulseEndSeconds == 10, "the pulse lies inside one question's clock");

// Reads, adds and writes back without flushing, so the caller flushes once after its group of
// changes. A key not yet written counts from 0.
void addInt(const char* key, int by) { store()->setIntegerForKey(key, store()->getIntegerForKey(key) + by); }
}  // namespace

// ---------------------------------------------------------------------------
// The clock

void QZ_HudLayer::OnUpdateFrame(float dt) {
    m_fSecondAccumulator.add(dt);
    // However large the frame, both counters move by at most one here, so the equality tests on
    // m_iPulseSeconds below cannot step over 5 or 10.
    if (m_fSecondAccumulator.takeWhole() > 0) {
        ++m_iSecondsOnQuestion;
        ++m_iPulseSeconds;
    }
    const bool tutorial = m_pGameLayer != nullptr && m_pGameLayer->getIsTutorialExsits();
    // Multiplying by dt * 60 turns the per-frame loss into a per-second one: 0.16 is lost in a
    // frame at 60 a second, 0.32 in a frame at 30. The tutorial holds the bar still, while the
    // second counters above keep running.
    if (m_bClockRunning && !tutorial) m_pClockBar->setPercentage(m_pClockBar->getPercentage() - kClockPercentPerFrame * dt * 60.f);
    // The bar stays empty after the time is up, so the other two tests make the time-out happen
    // once: onTimeOut leaves the Playing state, and a pending revive offer blocks it as well.
    if (m_pClockBar->getPercentage() <= 0.f && !m_bRevivePending && game()->getGameState() == eGameState_Playing) {
        onTimeOut();
    }
    if (m_bPulseAllowed) {
        // A given second lasts many frames; the stage makes each edge fire once, 0 to 1 at second
        // 5 and 1 to 2 at second 10. In the tutorial the stage still moves on but the button is
        // left alone.
        if (m_iPulseSeconds == kPulseStartSeconds && m_iPulseStage == 0) {
            m_iPulseStage = 1;
            if (!tutorial) CheckForButtonAnimation();
        } else if (m_iPulseSeconds == kPulseEndSeconds && m_iPulseStage == 1) {
            m_iPulseStage = 2;
            if (!tutorial) CheckForButtonAnimation();
        }
    }
    onupdateForRevive(dt);
}

void QZ_HudLayer::onupdateForRevive(float dt) {
    if (m_pPopUpManager->getPopUpType() != 15) return;
    // The cast gives null when no popup object exists or it is of another class, and the frame is
    // then skipped.
    if (auto* revive = dynamic_cast<QZ_RevivePopUp*>(m_pPopUpManager->getPopUp())) revive->OnUpdateFrame(dt);
}

void QZ_HudLayer::onTimeOut() {
    // Leaving the Playing state is what keeps the next frame's empty bar from ending the question
    // a second time.
    game()->SetGameState(eGameState_Paused);
    setEnableUIButtons(false);
    m_bTimedOut = true;
    ++me_iPuzzleCount;
    m_iQuestionNumber = m_pGameLayer->getPlayedAndUpdateLanguagePuzzleCounts();
    if (QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager()) {
        // With a question on the board, the board reveals the answer and the revive offer waits
        // for that reveal, so nothing more is done here.
        if (board->getansweredObjectRef() != nullptr) {
            board->setButtonsEnableAgain();
            return;
        }
    }
    // No board to reveal (the question could not be read): straight to the
    // revive offer, as after a reveal.
    checkForReviveOption();
}

// ---------------------------------------------------------------------------
// Answers

void QZ_HudLayer::OnAnswerCompleted(bool right) {
    game()->SetGameState(eGameState_RoundOver);
    setEnableUIButtons(false);
    // Ends the pulse for this question: with the flag down OnUpdateFrame no longer moves the
    // stage, and stage 0 is in place before the button is refreshed.
    m_bPulseAllowed = false;
    m_iPulseStage = 0;
    CheckForButtonAnimation();
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    // Adds this question's seconds to the run's total, which OnPlayButtonPressed on the menu sets
    // to 0.
    me_iPlayedTime += m_iSecondsOnQuestion;
    ++me_iPuzzleCount;
    m_iQuestionNumber = m_pGameLayer->getPlayedAndUpdateLanguagePuzzleCounts();
    // A value above 0 turns off the coin payment for this answer; the score and XP below are still
    // given.
    const int r = store()->getIntegerForKey("COMMONREVIVE");
    // The event goes out before the payment, so the coins are worked out ahead from the old
    // m_iCoinValue. With 4 held and a step of 2 it reports 6, the sum the payment below then
    // arrives at. A wrong answer or a revived run reports 0.
    const int reported = right && r <= 0 ? (m_iCoinValue <= 9 ? m_iCoinValue + me_iQuizCValue : 10) : 0;

    FirEvent done;
    done.name = "Quiz_" + me_Language + "Completed";
    done.k[0] = "GameMode";
    done.v[0] = "Challenge";
    done.k[1] = "ReviveSource";
    done.v[1] = m_bTimedOut ? "TimeOut" : "WrongAnswer";
    done.k[2] = "QuestionNo";
    done.v[2] = std::to_string(m_iQuestionNumber - 1);
    done.nk[0] = "HintUsed";
    done.nv[0] = m_iHintsUsed;
    done.nk[1] = "TimeUsed";
    done.nv[1] = m_iSecondsOnQuestion;
    done.nk[2] = "ReviveUsed";
    done.nv[2] = r;
    done.nk[3] = "ZandriEarned";
    done.nv[3] = reported;
    done.value = m_iHintsUsed;
    done.hasValue = true;
    post(done);

    if (!right) {
        // A wrong answer moves on from RoundOver to Paused and shows the board's reveal. Returning
        // here keeps coins, XP and score untouched; the completion event has already been sent.
        game()->SetGameState(eGameState_Paused);
        setEnableUIButtons(false);
        if (QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager()) board->setButtonsEnableAgain();
        return;
    }
    // The reward grows from one right answer to the next until it passes 9. With a step of 2, a
    // value of 8 becomes 10 and then stays there.
    if (r <= 0 && m_iCoinValue <= 9) m_iCoinValue += me_iQuizCValue;
    me_strLoaction = "QuizChallenge";
    if (r <= 0) {
        postZandriEarned(me_strLoaction, m_iCoinValue);
        wallet()->addCoins(m_iCoinValue, COIN_REWARD_QUEST_LEVEL_COMPLETE, eGame_None);
    }
    ++m_iRightAnswers;
    // What is added is the count of right answers held by this HUD, not a fixed amount: a count of
    // 0 before the answer adds 1, a count of 2 adds 3.
    addInt("QZ_XP_VALUE", m_iRightAnswers);
    // Kept in the store because the reward has to outlive this HUD; starting a new run sets the
    // key back to 0.
    store()->setIntegerForKey("QUIZ_COIN_MULT_COUNT", m_iCoinValue);
    store()->flush();
    if (r <= 0) {
        doCoinAddUpAnimation(Vec2(m_pCoinLabel->getPositionX(), m_pCoinLabel->getPositionY() - 100.f), 0.5f,
                             m_iCoinValue);
    }
    // In the tutorial the call at the end of this method returns early, so the flag stays up and
    // IsContinue keeps answering true. Otherwise that call lowers it at once.
    m_bContinue = true;
    addInt("QZ_CURRENT_SCORE", 2);
    // The run's coins are those this question paid: none after a revive.
    addInt("QZ_COINS", r <= 0 ? m_iCoinValue : 0);
    store()->flush();
    OnAnswerWordAnimationCompleted();
}

void QZ_HudLayer::OnAnswerWordAnimationCompleted() {
    if (m_pGameLayer != nullptr && m_pGameLayer->getIsTutorialExsits()) return;
    m_bContinue = false;
    m_bClockRunning = false;
    // One shutter per question, however many taps ask to go on.
    if (m_bLeaving) return;
    // Raised before the shutter starts, so a second tap during the closing is dropped.
    // onReviveFailed tests the same flag, so a run already moving to its next question cannot also
    // be ended.
    m_bLeaving = true;
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { LoadNextPuzzle(); });
}

void QZ_HudLayer::LoadNextPuzzle() { m_pGameLayer->OnLevelCompleted(); }

// Fields of this HUD do not carry over to the new scene; whatever the run still needs must already
// be in the store.
void QZ_HudLayer::OnWordCompleted() { showScene(newAutoreleased<QZ_GameScene>()); }

// ---------------------------------------------------------------------------
// Revives

void QZ_HudLayer::checkForReviveOption() {
    // Three flags allow three offers in a run. The first one still unset is used up, so the fourth
    // failure finds none and ends the run. The menu clears them when a run starts.
    const char* const kSteps[] = {"QZ_ISREVIVE", "QZ_FIRST_REVIVE", "QZ_ISREVIVE_SECOND"};
    m_bRevivePending = true;
    m_bClockRunning = false;
    SessionManager::getInstance()->setShutterMessageType(eShutterMessageType_Title);
    for (const char* key : kSteps) {
        if (!store()->getBoolForKey(key)) {
            // The offer is spent when it is made, not when it is accepted, and is saved before the
            // shutter closes.
            store()->setBoolForKey(key, true);
            store()->flush();
            m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { loadRevivePopUp(); });
            return;
        }
    }
    m_pShutter->doShutterAnimation(eShutterAnimationType_Close, [this]() { onReviveFailed(); });
}

void QZ_HudLayer::loadRevivePopUp() { m_pPopUpManager->LoadPopUp(15); }

void QZ_HudLayer::continueAfterRevive(bool video) {
    UpdateCoins();
    // The offer is over, so OnUpdateFrame may time the question out again; the bar is refilled
    // below before play resumes.
    m_bRevivePending = false;
    if (video) {
        store()->setBoolForKey("QZ_VIDEO_BUTTON_REVIVE", true);
    } else {
        addInt("QZ_COINREVIVE_COUNT", 1);
    }
    store()->flush();
    // The refill must come before the Playing state: with the bar still at 0, the next frame would
    // count as another time-out.
    m_pClockBar->setPercentage(50.f);
    game()->SetGameState(eGameState_Playing);
    setEnableUIButtons(false);
    // A revived run goes on through the same call as a right answer, so the player gets the next
    // question and not the failed one.
    m_pGameLayer->OnLevelCompleted();
}

// ---------------------------------------------------------------------------
// End of the run

void QZ_HudLayer::onReviveFailed() {
    // Guards the whole ending: a second pass would report the run again and add its XP to the
    // language total twice.
    if (m_bLeaving) return;
    game()->SetGameState(eGameState_RoundOver);
    AudioEngine::getInstance()->stopBackgroundMusic();
    AudioEngine::getInstance()->stopAllEffects();
    setEnableUIButtons(false);
    m_bQuit = false;
    m_backbutton = false;
    // The run's result answers the back key (it goes home), however the run ended.
    m_bBackKeyEnabled = true;
    postEventForCompletion();
    // The run's end is reported here, once, as finished unless the player
    // quit; the result card that follows reports none of its own.
    wallet()->sendGameEndCounter(!m_bQuitting);
    // backtoMenu reads this and then sends no second end counter.
    m_bEndReported = true;
    // The language's stored total plus what this run earned; the sum is written back only at the
    // end of this method.
    m_iTotalXp = getLanguageXpCount() + store()->getIntegerForKey("QZ_XP_VALUE");
    const int level = getLanguageLevelCount();
    // Level n needs 8 * n * n XP. The inner division drops the remainder: 75 / 8 gives 9 and level
    // 3, which begins at 72, while level 4 begins at 128.
    const int reached = static_cast<int>(std::sqrt(static_cast<double>(m_iTotalXp / 8)));
    // One run raises the level by one at most. Stored level 1 with 128 XP reaches 4 but moves to
    // 2; the following runs catch up one by one.
    if (hasXpKeys() && level < reached) {
        wallet()->sendLevelUpCounter(eGame_Quiz, eGameType_Challenge, level + 1);
        runAction(Sequence::create(CallFunc::create([this]() { LoadOtherPopUp(this, "LevelUp"); }),
                                   DelayTime::create(3.f), CallFunc::create([this]() { CaptureScreenShot(); }),
                                   nullptr));
        // Called for its side effect, which is to store the raised level; the returned value is
        // not needed.
        getPlayedLanguageLevelCount();
    } else {
        m_pPopUpManager->LoadPopUp(16);
    }
    UpdateLanguageXpCount(m_iTotalXp);
    // The game over is told once: a second end of the same run (a late
    // shutter, a quit after the result) finds the flag.
    m_bLeaving = true;
}

void QZ_HudLayer::quitRun() {
    // Must be set before the run is ended, because the end counter there tells a quit from a
    // finished run by this flag.
    m_bQuitting = true;
    onReviveFailed();
}

void QZ_HudLayer::postEventForCompletion() {
    // The run's end clears the quit flag before this, so a run left from the
    // exit question, which ends through the failed revive, reports its time
    // as over. A quiz Challenge costs nothing to enter.
    games::postChallengeOver("Quiz_", m_bQuit ? "QuitBackButton" : "TimeOver", 0, m_iHintsUsed,
                             store()->getIntegerForKey("TOTALREVIVEQUIZ"), store()->getIntegerForKey("QZ_COINS"));
}

int QZ_HudLayer::getLanguageXpCount() { return hasXpKeys() ? store()->getIntegerForKey(xpKey().c_str()) : 0; }

void QZ_HudLayer::UpdateLanguageXpCount(int xp) {
    if (!hasXpKeys()) return;
    store()->setIntegerForKey(xpKey().c_str(), xp);
    store()->flush();
}

int QZ_HudLayer::getLanguageLevelCount() { return hasXpKeys() ? store()->getIntegerForKey(levelKey().c_str()) : 1; }

int QZ_HudLayer::getPlayedLanguageLevelCount() {
    // Despite the name, this raises the stored level by one and returns the new value, so it must
    // be called once per level gained. A language without keys gets 1 and nothing is written.
    if (!hasXpKeys()) return 1;
    const int level = store()->getIntegerForKey(levelKey().c_str()) + 1;
    store()->setIntegerForKey(levelKey().c_str(), level);
    store()->flush();
    return level;
}

void QZ_HudLayer::doCoinAddUpAnimation(const Vec2& at, float s, int n) {
    Sprite* coin = picture("Zandri.png");
    coin->setScaleX(s);
    coin->setScaleY(s * me_fScaleY);
    coin->setPosition(at);
    addChild(coin, 9);
    char text[32];
    // The sign of the amount chooses text and direction: 10 shows "+10" and rises 100 units, -25
    // shows "-25" and sinks 100.
    std::snprintf(text, sizeof text, n >= 0 ? "+%d" : "%d", n);
    Label* label = ttfLabel(text, 50.f * s);
    label->setName("CoinFlight");
    label->setScaleY(me_fScaleY);
    label->enableShadow(Color4B(0, 0, 0, 171), Size(2.f, -2.f), 0);
    // Sets the text directly left of the coin by adding the two half widths: a label 60 wide and a
    // coin 80 wide at scale 0.5 put the centres 30 + 20 = 50 apart.
    label->setPosition(Vec2(at.x - label->getContentSize().width / 2.f - coin->getContentSize().width * s / 2.f, at.y));
    addChild(label, 9);
    const float d = n >= 0 ? 100.f : -100.f;
    coin->runAction(Sequence::create(MoveTo::create(1.f, Vec2(at.x, at.y + d)), FadeOut::create(1.f), RemoveSelf::create(),
                                     nullptr));
    // The balance is refreshed after one second of flight and one of fading. RemoveSelf has to
    // stay last, since removing the label also stops its actions.
    label->runAction(Sequence::create(MoveTo::create(1.f, Vec2(label->getPositionX(), at.y + d)), FadeOut::create(1.f),
                                      CallFunc::create([this]() { UpdateCoins(); }), RemoveSelf::create(), nullptr));
}

void QZ_HudLayer::UnloadPopUpAndGoBackToMainMenu(float delay, bool closePopup) {
    if (closePopup) m_pPopUpManager->PopUpTransitionAnimation(QZ_PopUpTransition_Out);
    // The delay leaves the popup time to move out before the scene changes.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this]() { backtoMenu(); }), nullptr));
}

void QZ_HudLayer::backtoMenu() {
    // A run left before its end (a language change) is reported on leaving.
    if (!m_bEndReported) wallet()->sendGameEndCounter(!m_bQuitting);
    // Lets the menu show an interstitial when it is built, if one is due; starting a run turns
    // this off.
    me_bShowAds = true;
    slideInFromLeft(newAutoreleased<QZ_MenuScene>());
}

// ---------------------------------------------------------------------------
// 50-50 and hints

void QZ_HudLayer::spendOnFiftyFifty(bool) {
    // The last step shared by the free, hint-paid and coin-paid routes. The flag limits the player
    // to one 50-50 for this HUD, whichever button was used.
    m_bHintUsed = true;
    postSpentHint("Quiz", "Quiz_Challenge");
    if (QZ_OptionObjectManager* board = m_pGameLayer->getoptionsManager()) board->onFiftyFiftyClicked();
}

void QZ_HudLayer::OnHintButtonPressed() {
    // Tries three ways to pay in order: the one free use kept in the store, then a hint from the
    // wallet, then 25 coins. Just one of them is taken per press.
    if (m_bHintUsed) return;
    playSound("Sound/sfx_button_click.mp3");
    stopButtonScaleAnimation(m_pFiftyButton, 1.f, true);
    if (!store()->getBoolForKey("ISFREEHINTQZ")) {
        // Saved before the help is given, so the free use is not offered again in later questions
        // or runs.
        store()->setBoolForKey("ISFREEHINTQZ", true);
        store()->flush();
        ++m_iHintsUsed;
        m_pFiftyButton->setColor(Color3B(255, 255, 0));
        m_pFiftyButton->setOpacity(100);
        m_bHintUsed = true;
        m_pFiftyButton->setEnabled(false);
        m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount()));
        rewriteFiftyLabel();
        spendOnFiftyFifty(false);
        return;
    }
    if (wallet()->getHintCount() > 0) {
        ++m_iHintsUsed;
        wallet()->addHints(-1, HINT_REWARD_UNKNOWN, std::string());
        m_bHintUsed = true;
        rewriteFiftyLabel();
        m_pFiftyButton->setOpacity(100);
        m_pFiftyButton->setEnabled(false);
        spendOnFiftyFifty(true);
        return;
    }
    // 24 is the last balance that cannot pay the price of 25. Nothing is marked as used on this
    // path, so the button works again once the player has earned coins.
    if (wallet()->getCoinCount() <= 24) {
        me_strLoaction = "QuizChallengeHint";
        toast("NotEnoughZandri");
        m_pPopUpManager->CheckOptionForEarnCoins();
        return;
    }
    postZandriSpent("QuizChallengeHint", 25);
    ++m_iHintsUsed;
    m_pFiftyButton->setColor(Color3B(255, 255, 0));
    m_pFiftyButton->setOpacity(100);
    m_bHintUsed = true;
    m_pFiftyButton->setEnabled(false);
    wallet()->addCoins(-25, COIN_USED_FOR_HINTS, eGame_None);
    m_pCoinLabel->setString(std::to_string(wallet()->getCoinCount()));
    // The label already shows the new balance; this only flies the "-25" away from it.
    doCoinAddUpAnimation(m_pCoinLabel->getPosition(), 0.5f, -25);
    spendOnFiftyFifty(true);
}

void QZ_HudLayer::OnFreeHintButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    if (m_bHintUsed) return;
    // Without a hint in the wallet the run is paused and a popup offers a way to get one; offline
    // it is popup 45 whatever the stored turn says, and the turn does not advance.
    if (wallet()->getHintCount() <= 0) {
        me_strLoaction = "QuizChallengeHint";
        pauseForPopUp();
        const int p = store()->getIntegerForKey("HINTS_SECOND_PRIORITY");
        if (bridge()->isNetworkAvailable()) {
            showLoggedInPriorityHintsPopUp(p);
        } else {
            m_pPopUpManager->LoadPopUp(45);
        }
        return;
    }
    ++m_iHintsUsed;
    wallet()->addHints(-1, HINT_REWARD_UNKNOWN, std::string());
    UpdateHints();
    spendOnFiftyFifty(true);
}

void QZ_HudLayer::ShowHintsAndVideoPriorityPopUp(int p) {
    const bool video = p == 1 || p == 3 || p == 5;
    m_pPopUpManager->LoadPopUp(video ? 51 : 45);
    // Steps 0 to 5 and round again, so odd turns load popup 51 and even turns 45. From 4 the next
    // is 5, from 5 it is 0, and a value outside the range also returns to 0.
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", p >= 0 && p <= 4 ? p + 1 : 0);
    store()->flush();
}

void QZ_HudLayer::showLoggedInPriorityHintsPopUp(int p) { ShowHintsAndVideoPriorityPopUp(p); }
