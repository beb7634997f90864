// The simulated opponent's scripted events in a match, played on the frame
// clock: it leaves in the middle of a puzzle by its schedule and is gone at
// once, or keeps the player waiting and goes or comes back; and the
// player's own connection drops and returns, or does not.

#include "tests/games/wordhunt/MatchTest.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

const std::vector<int> kPlan = {2, 3, 4, 5, 6, 7, 8};

class OpponentEventsTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        smallMatch();
        // A recording that fills the answer in the first half second: the
        // opponent would solve at once if it were not leaving.
        writeOpponentPlays(3, {"Add,0,100", "Add,1,200", "Add,2,300"});
    }
    void scheduleDeparture(int reconnectionsPlayed, int reconnectionCondition) {
        store()->setIntegerForKey("OpponentLeavingCondition", 0);
        store()->setIntegerForKey("OpponentLeavingPlayed", 0);
        store()->setIntegerForKey("OpponentReconnectionPlayed", reconnectionsPlayed);
        store()->setIntegerForKey("OpponentReconnectionCondition", reconnectionCondition);
    }
    // Which way a departure goes is drawn from the shared random engine:
    // this plays the third puzzle under seeds 1, 2, ... until the opponent
    // leaves at once (`gone`) or keeps the player waiting, and returns the
    // HUD at the frame of the departure.
    MultiplayerHud* departure(bool gone, int reconnectionsPlayed, int reconnectionCondition) {
        for (unsigned seed = 1; seed < 64; ++seed) {
            scheduleDeparture(reconnectionsPlayed, reconnectionCondition);
            Random::seed(seed);
            MultiplayerHud* hud = openPuzzle(kPlan, 2);
            if (hud == nullptr) return nullptr;
            EXPECT_TRUE(hud->getOpponentManager()->isOpponentLeaving());
            for (int i = 0; i < 10 * 60 && state() == eGameState_Playing; ++i) stepFrames(1);
            if (state() == eGameState_Playing || hud->getAnsweredBy() >= 0) return nullptr;
            if ((shutterText(hud) == text("OpponentDisconnected")) == gone) return hud;
        }
        return nullptr;
    }
};

TEST_F(OpponentEventsTest, TheLeavingScheduleDecidesOncePerPuzzleAndSparesAnOpponentWithSixWins) {
    // Not yet due: one more puzzle played.
    store()->setIntegerForKey("OpponentLeavingCondition", 82);
    store()->setIntegerForKey("OpponentLeavingPlayed", 40);
    MultiplayerHud* hud = openPuzzle(kPlan, 2);
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->getOpponentManager()->isOpponentLeaving());
    EXPECT_EQ(store()->getIntegerForKey("OpponentLeavingPlayed"), 41);
    // Due, but the opponent has six puzzle wins: it stays, the schedule waits.
    store()->setIntegerForKey("OpponentLeavingPlayed", 82);
    setMatch(0, 6, 0, 800);
    hud = openPuzzle(kPlan, 2);
    EXPECT_FALSE(hud->getOpponentManager()->isOpponentLeaving());
    EXPECT_EQ(store()->getIntegerForKey("OpponentLeavingPlayed"), 82);
    // Due: it will leave, and the schedule starts again from 80 to 90.
    setMatch(0, 5, 0, 700);
    hud = openPuzzle(kPlan, 2);
    EXPECT_TRUE(hud->getOpponentManager()->isOpponentLeaving());
    EXPECT_EQ(store()->getIntegerForKey("OpponentLeavingPlayed"), 0);
    EXPECT_GE(store()->getIntegerForKey("OpponentLeavingCondition"), 80);
    EXPECT_LE(store()->getIntegerForKey("OpponentLeavingCondition"), 90);
    // A player who answers before the departure time keeps it from happening.
    solveBoard(matchBoard());
    EXPECT_EQ(waitForOutcome(hud), eAnsweredBy_Player);
    EXPECT_EQ(store()->getIntegerForKey("PlayerWins"), 1);
    EXPECT_EQ(store()->getIntegerForKey("OppoWins"), 5);
}

TEST_F(OpponentEventsTest, AnOpponentGoneAtOnceHandsThePlayerTheMatch) {
    MultiplayerHud* hud = departure(true, 0, 5);
    ASSERT_NE(hud, nullptr);
    // Between 14 and 16 seconds left, with its answer filled but not given.
    EXPECT_GE(hud->m_iTimeLeft, 14);
    EXPECT_LE(hud->m_iTimeLeft, 16);
    EXPECT_TRUE(hud->getOpponentManager()->isOpponentDone());
    EXPECT_FALSE(hud->getOpponentManager()->isOpponentAnswered());
    // The reconnection schedule is not consulted on this road.
    EXPECT_EQ(store()->getIntegerForKey("OpponentReconnectionPlayed"), 0);
    stepSeconds(4.9f);
    EXPECT_EQ(toasts("OpponentDisconnected"), 0);
    EXPECT_EQ(hud->getAnsweredBy(), -1);
    stepSeconds(0.2f);
    EXPECT_EQ(toasts("OpponentDisconnected"), 1);
    EXPECT_EQ(hud->getAnsweredBy(), eAnsweredBy_MatchWon);
    EXPECT_TRUE(store()->getBoolForKey("READMULTIPLAYERDATA"));
    EXPECT_EQ(shutterText(hud), text("PlayerWon"));
    ASSERT_NE(waitForResult(), nullptr);
    EXPECT_TRUE(hud->isPlayerWon());
    EXPECT_EQ(wallet()->getCoinCount(), 200);
    EXPECT_EQ(store()->getIntegerForKey("OppoWins"), 0);
    EXPECT_EQ(lastResult(), "Win");
}

TEST_F(OpponentEventsTest, AWaitedForOpponentGoesOrComesBackAfterElevenSeconds) {
    struct Case {
        const char* name;
        int played, condition;
        bool returns;
    };
    for (const Case& c : {Case{"schedule not yet due", 2, 5, false}, Case{"schedule due", 5, 5, true}}) {
        SCOPED_TRACE(c.name);
        setCoins(100);
        me_iMatchStake = 50;
        setMatch(1, 1, 141, 130);
        bridge->clearCalls();
        MultiplayerHud* hud = departure(false, c.played, c.condition);
        ASSERT_NE(hud, nullptr);
        const int secondsLeft = hud->m_iTimeLeft;
        EXPECT_EQ(shutterText(hud), text("WaitingOpponent"));
        if (c.returns) {
            EXPECT_EQ(store()->getIntegerForKey("OpponentReconnectionPlayed"), 0);
            EXPECT_GE(store()->getIntegerForKey("OpponentReconnectionCondition"), 3);
            EXPECT_LE(store()->getIntegerForKey("OpponentReconnectionCondition"), 6);
        } else {
            EXPECT_EQ(store()->getIntegerForKey("OpponentReconnectionPlayed"), c.played + 1);
        }
        // Nothing is shown of the count; the news comes 11 s after the
        // shutter closed (and a frame per chained step).
        stepSeconds(10.8f);
        EXPECT_EQ(shutterText(hud), text("WaitingOpponent"));
        stepSeconds(0.5f);
        EXPECT_EQ(shutterText(hud), text(c.returns ? "OpponentReconnected" : "OpponentDisconnected"));
        EXPECT_EQ(state(), eGameState_RoundOver);
        stepSeconds(2.1f);
        if (!c.returns) {
            EXPECT_EQ(toasts("OpponentDisconnected"), 1);
            EXPECT_EQ(hud->getAnsweredBy(), eAnsweredBy_MatchWon);
            ASSERT_NE(waitForResult(), nullptr);
            EXPECT_EQ(wallet()->getCoinCount(), 200);
            continue;
        }
        // Back: the board opens and play goes on where it stopped; the
        // opponent's filled answer now counts, with the seconds left then.
        stepSeconds(0.8f);
        EXPECT_EQ(textOf(hud->getTimerLabel()), "00:" + std::to_string(secondsLeft));
        EXPECT_FALSE(hud->getOpponentManager()->isOpponentLeaving());
        EXPECT_EQ(waitForOutcome(hud, 3.f), eAnsweredBy_Opponent);
        EXPECT_EQ(hud->m_iTimeLeft, secondsLeft);
        EXPECT_EQ(store()->getIntegerForKey("OppoWins"), 2);
        EXPECT_EQ(store()->getIntegerForKey("OPPOSCORE"), 130 + 121 + secondsLeft);
        EXPECT_EQ(toasts("OpponentDisconnected"), 0);
    }
}

TEST_F(OpponentEventsTest, ALostConnectionResumesThePuzzleWithinTenSecondsOrLosesTheMatch) {
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "back within ten seconds" : "still offline");
        setCoins(100);
        me_iMatchStake = 50;
        bridge->clearCalls();
        bridge->setOnline(true);
        writeOpponentPlays(3, {});
        MultiplayerHud* hud = openPuzzle(kPlan, 2);
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(waitForClock(hud, "00:17"));
        bridge->setOnline(false);
        stepFrames(1);
        EXPECT_EQ(state(), eGameState_RoundOver);
        EXPECT_EQ(shutterText(hud), text("CheckingInternet"));
        stepSeconds(5.f);
        EXPECT_EQ(textOf(hud->getTimerLabel()), "00:17");
        if (back) bridge->setOnline(true);
        stepSeconds(5.1f);
        if (back) {
            EXPECT_EQ(shutterText(hud), text("Reconnecting"));
            // 1.2 s, then the shutter opens on the same puzzle and clock.
            stepSeconds(2.1f);
            EXPECT_EQ(state(), eGameState_Playing);
            EXPECT_EQ(match(), hud);
            EXPECT_EQ(textOf(hud->getTimerLabel()), "00:17");
            EXPECT_TRUE(waitForClock(hud, "00:16", 1.2f));
            EXPECT_EQ(hud->getAnsweredBy(), -1);
            continue;
        }
        EXPECT_EQ(toasts("GameDisconnected"), 1);
        EXPECT_EQ(hud->getAnsweredBy(), eAnsweredBy_MatchLost);
        ASSERT_NE(waitForResult(), nullptr);
        EXPECT_FALSE(hud->isPlayerWon());
        EXPECT_EQ(wallet()->getCoinCount(), 100);
        EXPECT_EQ(lastResult(), "Loose");
    }
}

}  // namespace
}  // namespace wordhunt_test
