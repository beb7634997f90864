// A quiz match played from the home screen: the stake, the opponent
// search, questions taken by taps until one side has six, the result and
// the way home; the opponent's schedules and answers; the double back press.

#include "tests/games/quiz/QuizTest.h"

#include "engine/base/Random.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/MatchResultCard.h"
#include "popups/BetSelectionPopup.h"
#include "popups/MGameCompletePopUp.h"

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

}  // namespace
}  // namespace quiz_test
