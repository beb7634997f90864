// A quiz match played from the home screen: the stake, the opponent
// search, questions taken by taps until one side has six, the result and
// the way home; the opponent's schedules and answers; the double back press.

#include "tests/games/quiz/QuizTest.h"

#include "engine/base/Random.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/MatchResultCard.h"
#include "popups/BetSelectionPopup.h"
#include "popups/MGameCompletePopUp.h"
#include "common/ShutterAnimation.h"

using namespace engine;
using namespace engine::test;

namespace quiz_test {
namespace {

class QuizMatchTest : public QuizTest {
protected:
    QZ_MultiplayerHud* mhud() { return match() != nullptr ? match()->getHud() : nullptr; }
    void chooseStake(int stake) {
        Node* button = nullptr;
        for (Node* n : findAllByName(runningScene(), "StakeButton"))
            if (n->getTag() == stake + 1) button = n;
        ASSERT_NE(button, nullptr) << stake;
        tap(worldCenter(button));
        stepSeconds(0.6f);
    }
    bool waitForMatch(float limit = 25.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (mhud() != nullptr && mhud()->isClockRunning() && state() == eGameState_Playing) return true;
            stepFrames(1);
        }
        return false;
    }
    // Steps until the next question of the match is live, or the result shows.
    bool waitForNext(QZ_MultiplayerHud* previous, float limit = 12.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (mhud() != nullptr && mhud() != previous && mhud()->isClockRunning() && state() == eGameState_Playing)
                return true;
            if (mhud() != nullptr && mhud()->getResultCard()->hasEntered()) return true;
            stepFrames(1);
        }
        return false;
    }
    // A match started from the home screen with the stake of 50, the
    // opponent's schedules as the test has set them.
    void startMatch() {
        store()->setIntegerForKey("QZ_OpponentTimeOver", 20);
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        tapNode(home->getMultiplayerButton());
        stepSeconds(0.6f);
        chooseStake(1);
    }
    // What the shutter strip tells the player while the shutter is closed,
    // or "" while it is open.
    std::string shutterSays() {
        if (mhud() == nullptr || mhud()->getShutter() == nullptr) return "";
        ShutterAnimation* s = mhud()->getShutter();
        if (s->getShutterAnimationType() != eShutterAnimationType_Close) return "";
        return s->getStripLabel()->getString();
    }
    bool resultShown() { return mhud() != nullptr && mhud()->getResultCard()->wasShown(); }
    // Steps until the strip says `text`, or the result shows.
    bool waitForShutter(const std::string& text, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (shutterSays() == text) return true;
            if (resultShown()) return false;
            stepFrames(1);
        }
        return false;
    }
};

TEST_F(QuizMatchTest, AFixedSeedMatchFromTheHomeScreenChargesTheStakeOnceAndPaysThePrizeOnce) {
    engine::Random::seed(7);
    setCoins(500);
    QZ_MenuLayer* home = openHome();
    tapNode(home->getMultiplayerButton());
    stepSeconds(0.6f);
    ASSERT_NE(home->getBettingLayer(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("QZ_PLAYER_STATE"), 2);
    chooseStake(1);
    ASSERT_TRUE(waitForMatch());
    EXPECT_EQ(wallet()->getCoinCount(), 450);
    EXPECT_EQ(store()->getIntegerForKey("BetEntryFee"), 50);
    // A fresh install's schedules are drawn before the first question: the
    // opponent does not leave on it.
    EXPECT_GE(store()->getIntegerForKey("QZ_OpponentLeavingCondition"), 80);
    EXPECT_GE(store()->getIntegerForKey("QZ_opponentPuzzleWrongCondition"), 2);
    ASSERT_NE(mhud()->getOpponent(), nullptr);
    EXPECT_FALSE(mhud()->getOpponent()->isLeaving());

    // The player takes every question at once: six taken end the match.
    for (int question = 1; question <= 6; ++question) {
        SCOPED_TRACE(question);
        QZ_MultiplayerHud* current = mhud();
        ASSERT_NE(current, nullptr);
        tapOption(rightOption());
        ASSERT_TRUE(waitForNext(current));
        EXPECT_EQ(store()->getIntegerForKey("QZ_PlayerWins"), question);
    }
    ASSERT_NE(mhud(), nullptr);
    ASSERT_TRUE(mhud()->getResultCard()->hasEntered());
    EXPECT_EQ(wallet()->getCoinCount(), 550) << "the prize of 100, once";
    auto result = firs("QuizENGLISHMultiplayer");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].text("Result"), "Win");
    EXPECT_EQ(result[0].number("EarnedZandri"), 100);
    EXPECT_EQ(store()->getIntegerForKey("QZ_LEVEL_ENGLISH"), 7);

    // Leaving the result goes home with the match's wins zeroed; nothing is
    // paid again.
    backKey();
    stepSeconds(1.5f);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("QZ_PlayerWins"), 0);
    EXPECT_EQ(store()->getIntegerForKey("QZ_OppoWins"), 0);
    EXPECT_TRUE(store()->getBoolForKey("QZ_READMULTIPLAYERDATA"));
    EXPECT_EQ(wallet()->getCoinCount(), 550);
}

// Wrong answers an earlier match left in the shared keys stand as crosses
// under each player on every question's screen; the result clears them.
TEST_F(QuizMatchTest, TheStoredWrongAnswersStandAsCrossesUnderEachPlayer) {
    struct Case {
        int player, opponent;
    };
    for (const Case c : {Case{3, 2}, Case{0, 0}, Case{1, 0}}) {
        SCOPED_TRACE(std::to_string(c.player) + "/" + std::to_string(c.opponent));
        store()->setIntegerForKey("QZ_PLAYER_STATE", 2);
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        store()->setIntegerForKey("QZ_OpponentLeavingCondition", 90);
        store()->setIntegerForKey("QZ_OpponentTimeOver", 20);
        store()->setIntegerForKey("WRONG_CONDITION", c.player);
        store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", c.opponent);
        runScene(quiz::newMultiplayerScene());
        ASSERT_TRUE(waitForMatch(3.f));
        int left = 0, right = 0;
        std::vector<Node*> row;
        for (Node* cross : findAllByName(mhud(), "MatchCross")) {
            if (!cross->isVisible()) continue;
            if (worldCenter(cross).x < 384.f) {
                ++left;
                row.push_back(cross);
            } else {
                ++right;
            }
        }
        EXPECT_EQ(left, c.player);
        EXPECT_EQ(right, c.opponent);
        if (row.size() >= 2) {
            EXPECT_NEAR(worldCenter(row[0]).x, 25.f, 0.01f);
            EXPECT_NEAR(worldCenter(row[1]).x - worldCenter(row[0]).x, 0.75f * row[0]->getContentSize().width, 0.01f);
        }
        // Two back presses end the match; its result clears both counts.
        backKey();
        backKey();
        stepSeconds(1.f);
        ASSERT_NE(mhud()->getResultCard()->getPopUp(), nullptr);
        EXPECT_EQ(store()->getIntegerForKey("WRONG_CONDITION", -1), 0);
        EXPECT_EQ(store()->getIntegerForKey("OPPONENT_WRONG_CONDITION", -1), 0);
    }
}

TEST_F(QuizMatchTest, TheOpponentTakesAQuestionWhenItsTimeComesAndATimeOutGivesItToNobody) {
    store()->setIntegerForKey("QZ_PLAYER_STATE", 2);
    store()->setIntegerForKey("BetEntryFee", 50);
    store()->setIntegerForKey("WinAmount", 100);
    // An opponent that answers right now, and does not leave.
    store()->setIntegerForKey("QZ_opponentPuzzleWrongCondition", 6);
    store()->setIntegerForKey("QZ_opponentPuzzlePlayedForWrong", 0);
    store()->setIntegerForKey("QZ_OpponentLeavingCondition", 90);
    store()->setIntegerForKey("QZ_OpponentReconnectionCondition", 3);
    store()->setIntegerForKey("QZ_OpponentTimeOver", 20);
    runScene(quiz::newMultiplayerScene());
    ASSERT_TRUE(waitForMatch(3.f));
    const int countdown = mhud()->getOpponent()->getAnswerCountdown();
    EXPECT_GE(countdown, 2);
    EXPECT_LE(countdown, 16);
    QZ_MultiplayerHud* first = mhud();
    if (countdown <= 6) {
        // It answers after its countdown; 2.5 s later the question is its own.
        ASSERT_TRUE(waitForNext(first, 15.f));
        EXPECT_EQ(store()->getIntegerForKey("QZ_OppoWins"), 1);
        EXPECT_EQ(store()->getIntegerForKey("QZ_PlayerWins"), 0);
    } else {
        ASSERT_TRUE(waitForNext(first, 15.f));
        EXPECT_EQ(store()->getIntegerForKey("QZ_OppoWins") + store()->getIntegerForKey("QZ_PlayerWins"), 0);
    }
    EXPECT_EQ(store()->getIntegerForKey("QZ_QUE_COUNT"), 1);
}

TEST_F(QuizMatchTest, ADoubleBackPressLeavesTheMatchAsALossAndASingleOneOnlyWarns) {
    store()->setIntegerForKey("QZ_PLAYER_STATE", 2);
    store()->setIntegerForKey("BetEntryFee", 250);
    store()->setIntegerForKey("WinAmount", 500);
    store()->setIntegerForKey("QZ_opponentPuzzleWrongCondition", 6);
    store()->setIntegerForKey("QZ_OpponentLeavingCondition", 90);
    store()->setIntegerForKey("QZ_OpponentTimeOver", 20);
    setCoins(10);
    runScene(quiz::newMultiplayerScene());
    ASSERT_TRUE(waitForMatch(3.f));
    backKey();
    EXPECT_TRUE(mhud()->isBackWindowOpen());
    EXPECT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0], tr("PressToExit"));
    backKey();
    stepSeconds(1.f);
    ASSERT_NE(mhud()->getResultCard()->getPopUp(), nullptr);
    auto result = firs("QuizENGLISHMultiplayer");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].text("Result"), "Quit ");
    EXPECT_EQ(result[0].number("EarnedZandri"), 0);
    EXPECT_EQ(wallet()->getCoinCount(), 10);
}

TEST_F(QuizMatchTest, OfflineTheMultiplayerButtonOnlyToastsAndAHomeWithoutQuestionsOffersNoMode) {
    bridge->numbers["isNetworkAvailable"] = 0;
    QZ_MenuLayer* home = openHome();
    tapNode(home->getMultiplayerButton());
    stepSeconds(0.6f);
    EXPECT_EQ(home->getBettingLayer(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("QZ_PLAYER_STATE"), 1);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0], tr("CheckingInternet"));

    // PUNJABI has no questions: neither mode opens and nothing is charged.
    me_Language = "PUNJABI";
    setCoins(300);
    home = openHome();
    EXPECT_FALSE(home->getChallengeButton()->isEnabled());
    EXPECT_FALSE(home->getMultiplayerButton()->isEnabled());
    tapNode(home->getChallengeButton());
    tapNode(home->getMultiplayerButton());
    stepSeconds(0.6f);
    EXPECT_NE(menu(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 300);
}

TEST_F(QuizMatchTest, ANetworkLostMidQuestionPausesItAndEndsTheMatchOnlyWhenItStaysLost) {
    // An opponent that neither leaves nor answers right.
    store()->setIntegerForKey("QZ_opponentPuzzleWrongCondition", 6);
    store()->setIntegerForKey("QZ_opponentPuzzlePlayedForWrong", 6);
    store()->setIntegerForKey("QZ_OpponentLeavingCondition", 90);
    for (bool comesBack : {true, false}) {
        SCOPED_TRACE(comesBack ? "the network comes back" : "the network stays lost");
        bridge->clearCalls();
        setCoins(200);
        bridge->numbers["isNetworkAvailable"] = 1;
        startMatch();
        ASSERT_TRUE(waitForMatch());
        ASSERT_EQ(wallet()->getCoinCount(), 150);
        const int countdown = mhud()->getOpponent()->getAnswerCountdown();
        // Lost as the clock starts: the question pauses behind the shutter.
        bridge->numbers["isNetworkAvailable"] = 0;
        ASSERT_TRUE(waitForShutter(tr("CheckingInternet"), 1.f));
        const float clock = mhud()->getClockBar()->getPercentage();
        const std::string question = questionText();
        stepSeconds(4.f);
        EXPECT_EQ(mhud()->getClockBar()->getPercentage(), clock);
        EXPECT_EQ(shutterSays(), tr("CheckingInternet"));
        EXPECT_FALSE(resultShown());
        if (comesBack) {
            bridge->numbers["isNetworkAvailable"] = 1;
            ASSERT_TRUE(waitForShutter(tr("Reconnecting"), 7.f));
            for (int i = 0; i < 3 * 60 && state() != eGameState_Playing; ++i) stepFrames(1);
            // The same question goes on where it stopped; the opponent still
            // answers it (wrongly), and the player can take it.
            EXPECT_EQ(state(), eGameState_Playing);
            EXPECT_EQ(shutterSays(), "");
            EXPECT_EQ(questionText(), question);
            EXPECT_NEAR(mhud()->getClockBar()->getPercentage(), clock, 1.f);
            EXPECT_EQ(mhud()->getOpponent()->getAnswerCountdown(), countdown);
            EXPECT_FALSE(mhud()->getOpponent()->hasAnswered());
            QZ_MultiplayerHud* current = mhud();
            tapOption(rightOption());
            ASSERT_TRUE(waitForNext(current));
            EXPECT_EQ(store()->getIntegerForKey("QZ_PlayerWins"), 1);
            EXPECT_TRUE(toasts().empty());
        } else {
            for (int i = 0; i < 8 * 60 && !resultShown(); ++i) stepFrames(1);
            ASSERT_TRUE(resultShown());
            ASSERT_EQ(toasts().size(), 1u);
            EXPECT_EQ(toasts()[0], tr("GameDisconnected"));
            auto result = firs("QuizENGLISHMultiplayer");
            ASSERT_EQ(result.size(), 1u);
            EXPECT_EQ(result[0].text("Result"), "Loose");
            EXPECT_EQ(result[0].number("EarnedZandri"), 0);
            stepSeconds(3.f);
            EXPECT_EQ(wallet()->getCoinCount(), 150) << "a lost match pays nothing";
        }
    }
}

TEST_F(QuizMatchTest, AnOpponentWhoLeavesLosesTheMatchUnlessItComesBackInTime) {
    // Each seed draws the moment and the manner of the departure; the table
    // of what the player saw must hold every manner.
    enum Seen { AnsweredFirst, LeftAtOnce, CameBack, NeverCameBack };
    bool seen[4] = {false, false, false, false};
    for (unsigned seed = 1; seed <= 40 && !(seen[LeftAtOnce] && seen[CameBack] && seen[NeverCameBack]); ++seed) {
        const bool reconnects = seed % 2 == 0;
        SCOPED_TRACE(::testing::Message() << "seed " << seed << (reconnects ? " reconnects" : ""));
        engine::Random::seed(seed);
        bridge->clearCalls();
        setCoins(200);
        store()->setIntegerForKey("QZ_OppoWins", 0);
        store()->setIntegerForKey("QZ_PlayerWins", 0);
        store()->setIntegerForKey("QZ_opponentPuzzleWrongCondition", 6);
        store()->setIntegerForKey("QZ_opponentPuzzlePlayedForWrong", 0);
        store()->setIntegerForKey("QZ_OpponentLeavingCondition", 80);
        store()->setIntegerForKey("QZ_OpponentLeavingPlayed", 80);
        store()->setIntegerForKey("QZ_OpponentReconnectionCondition", 3);
        store()->setIntegerForKey("QZ_OpponentReconnectionPlayed", reconnects ? 3 : 0);
        store()->setBoolForKey("QZ_READMULTIPLAYERDATA", false);
        startMatch();
        ASSERT_TRUE(waitForMatch());
        ASSERT_TRUE(mhud()->getOpponent()->isLeaving());
        EXPECT_LT(store()->getIntegerForKey("QZ_OpponentLeavingPlayed"), 80) << "the leaving schedule is drawn anew";
        QZ_MultiplayerHud* first = mhud();
        std::string says;
        for (int i = 0; i < 8 * 60 && says.empty() && mhud() == first && !first->getOpponent()->hasAnswered(); ++i) {
            stepFrames(1);
            says = shutterSays();
        }
        if (says.empty()) {
            // Its answer came before its leaving time: the leave is spent.
            seen[AnsweredFirst] = true;
            continue;
        }
        const float clock = mhud()->getClockBar()->getPercentage();
        EXPECT_GT(clock, 25.f) << "it leaves three to five seconds in";
        EXPECT_LT(clock, 60.f);
        if (says == tr("OpponentDisconnected")) {
            seen[LeftAtOnce] = true;
        } else {
            ASSERT_EQ(says, tr("WaitingOpponent"));
            // Eleven seconds of waiting, then the verdict on the strip.
            stepSeconds(10.f);
            EXPECT_EQ(shutterSays(), tr("WaitingOpponent"));
            EXPECT_FALSE(resultShown());
            const std::string verdict = reconnects ? tr("OpponentReconnected") : tr("OpponentDisconnected");
            ASSERT_TRUE(waitForShutter(verdict, 2.f));
            if (reconnects) {
                seen[CameBack] = true;
                for (int i = 0; i < 4 * 60 && state() != eGameState_Playing; ++i) stepFrames(1);
                EXPECT_EQ(state(), eGameState_Playing);
                EXPECT_EQ(shutterSays(), "");
                EXPECT_NEAR(mhud()->getClockBar()->getPercentage(), clock, 1.f);
                EXPECT_FALSE(mhud()->getOpponent()->isLeaving());
                EXPECT_TRUE(toasts().empty());
                // The question goes on and someone takes it, or the clock does.
                ASSERT_TRUE(waitForNext(first, 12.f));
                EXPECT_FALSE(resultShown());
                continue;
            }
            seen[NeverCameBack] = true;
        }
        // Gone: the toast, then the match won and its prize paid once.
        for (int i = 0; i < 6 * 60 && !resultShown(); ++i) stepFrames(1);
        ASSERT_TRUE(resultShown());
        ASSERT_EQ(toasts().size(), 1u);
        EXPECT_EQ(toasts()[0], tr("OpponentDisconnected"));
        EXPECT_TRUE(store()->getBoolForKey("QZ_READMULTIPLAYERDATA"));
        auto result = firs("QuizENGLISHMultiplayer");
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].text("Result"), "Win");
        EXPECT_EQ(result[0].number("EarnedZandri"), 100);
        stepSeconds(4.f);
        EXPECT_EQ(wallet()->getCoinCount(), 250) << "the stake of 50 back twice, once";
    }
    EXPECT_TRUE(seen[LeftAtOnce]);
    EXPECT_TRUE(seen[CameBack]);
    EXPECT_TRUE(seen[NeverCameBack]);
}

}  // namespace
}  // namespace quiz_test
