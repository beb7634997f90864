// The simulated opponent's scripted events in a match: its departure on
// the match its schedule names, and the offline screen when the player's
// own device loses the network.

#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/wordsearch/WS_MultiPlayer.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace wordsearch_test {
namespace {

class OpponentEventsTest : public WordSearchTest {
protected:
    WS_MultiplayerHud* hud() { return first<WS_MultiplayerHud>(); }
    // A match as the betting layer opens it after a stake of 50.
    void match() {
        store()->setIntegerForKey("WS_PLAYER_STATE", 2);
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        runScene(WS_MultiplayerGamescene::create());
        // The match starts a second after the screen.
        stepSeconds(1.1f);
        ASSERT_EQ(state(), eGameState_Playing);
    }
};

TEST_F(OpponentEventsTest, TheScheduledDepartureEndsTheMatchOrTheOpponentComesBack) {
    // The schedule says this match: the counter has reached its limit.
    store()->setIntegerForKey("WS_OpponentLeavingCondition", 0);
    store()->setIntegerForKey("WS_OpponentLeavingPlayed", 0);
    setCoins(100);
    match();
    ASSERT_TRUE(hud()->getOpponent()->isLeavingDue());
    // The departure comes 14 to 16 s into play; a win follows it 5 s
    // later, or after a 13 s wait unless the opponent comes back.
    ASSERT_TRUE(waitFor([this] { return state() == eGameState_RoundOver; }, 20.f));
    const bool ended = waitFor([this] { return hud()->getResultCard()->wasShown(); }, 15.f);
    if (ended) {
        ASSERT_TRUE(waitFor([this] { return hud()->getResultCard()->hasEntered(); }, 3.f));
        // A win for the player left behind (the prize is paid against the
        // stake the matching took, none in this match opened directly).
        EXPECT_EQ(bridge->lastFir("WordSearch_ENGLISHMultiplayer")->texts[1], "Win");
        EXPECT_TRUE(store()->getBoolForKey("WS_READMULTIPLAYERDATA"));
    } else {
        EXPECT_FALSE(hud()->getOpponent()->isLeavingDue());
        EXPECT_EQ(state(), eGameState_Playing);
    }
    // The schedule was drawn again for later matches.
    EXPECT_GE(store()->getIntegerForKey("WS_OpponentLeavingCondition"), 1);
}

TEST_F(OpponentEventsTest, LosingTheNetworkShowsTheOfflineScreenAndTenSecondsLaterTheLoss) {
    setCoins(100);
    match();
    bridge->setOnline(false);
    stepFrames(2);
    EXPECT_TRUE(hud()->getOpponent()->isOfflineScreen());
    EXPECT_EQ(state(), eGameState_RoundOver);
    // The clock and the opponent stand still behind the shutter.
    const int seconds = hud()->getSecondsCounter();
    stepSeconds(5.f);
    EXPECT_EQ(hud()->getSecondsCounter(), seconds);
    EXPECT_FALSE(hud()->getResultCard()->wasShown());
    stepSeconds(5.5f);
    EXPECT_TRUE(hud()->getResultCard()->wasShown());
    ASSERT_TRUE(waitFor([this] { return hud()->getResultCard()->hasEntered(); }, 3.f));
    EXPECT_EQ(wallet()->getCoinCount(), 100);
    EXPECT_EQ(bridge->lastFir("WordSearch_ENGLISHMultiplayer")->texts[1], "Loose");
}

TEST_F(OpponentEventsTest, TheWordBarRunsOnTheFramesTime) {
    match();
    const float start = hud()->getWordBar()->getPercentage();
    // One second of play at 30 frames a second and at 60 take the same.
    stepFrames(30, 1.f / 30.f);
    EXPECT_NEAR(hud()->getWordBar()->getPercentage(), start - 3.6f, 0.01f);
    stepFrames(60, 1.f / 60.f);
    EXPECT_NEAR(hud()->getWordBar()->getPercentage(), start - 7.2f, 0.01f);
}

TEST_F(OpponentEventsTest, ANetworkBackWithinTenSecondsResumesTheMatch) {
    match();
    bridge->setOnline(false);
    stepFrames(2);
    stepSeconds(4.f);
    bridge->setOnline(true);
    stepSeconds(8.f);
    EXPECT_FALSE(hud()->getOpponent()->isOfflineScreen());
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_FALSE(hud()->getResultCard()->wasShown());
}

}  // namespace
}  // namespace wordsearch_test
