// Grants that the launch and the returns to the foreground make from what
// the Java side reports: each is paid once, however often the app is sent
// away and brought back or started again.
#include <gtest/gtest.h>

#include "backend/BackendTypes.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "tests/app/AppTest.h"

namespace {

class RelaunchGrantsTest : public AppTest {
protected:
    PlayerController* wallet() { return PlayerController::sharedController(); }
    void offer(std::int64_t end, int coins, int hints = 0) {
        bridge->m_lIncentiveTimeStamp = end;
        bridge->m_iIncentiveCoins = coins;
        bridge->m_iIncentiveHints = hints;
    }
    void tripsToTheBackground(int n) {
        std::time_t t = engine::Clock::now();
        for (int i = 0; i < n; ++i) {
            background(t += 60);
            foreground(t += 5);
        }
    }
};

TEST_F(RelaunchGrantsTest, IncentiveRewardIsPaidOncePerOffer) {
    const std::int64_t end = (static_cast<std::int64_t>(kFixedNow) + 3600) * 1000;
    offer(end, 50);
    launchToHub();
    EXPECT_EQ(wallet()->getCoinCount(), 175);
    tripsToTheBackground(3);
    EXPECT_EQ(wallet()->getCoinCount(), 175);

    // The record of the payment outlives the process.
    newProcess();
    offer(end, 50);
    launch();
    EXPECT_EQ(wallet()->getCoinCount(), 175);

    // A new offer (a new end time) pays again, once.
    const int hints = wallet()->getHintCount();
    offer(end + 86400000, 50, 2);
    tripsToTheBackground(2);
    EXPECT_EQ(wallet()->getCoinCount(), 225);
    EXPECT_EQ(wallet()->getHintCount(), hints + 2);
}

TEST_F(RelaunchGrantsTest, ANegativeIncentiveAnswerTakesNothing) {
    offer(0, -40, -3);
    launchToHub();
    const int hints = wallet()->getHintCount();
    EXPECT_EQ(wallet()->getCoinCount(), 125);
    offer(1000, -40, -3);
    tripsToTheBackground(1);
    EXPECT_EQ(wallet()->getCoinCount(), 125);
    EXPECT_EQ(wallet()->getHintCount(), hints);
}

// A new player stays new over several launches until a language is chosen
// ("ISFIRSTLANGUAGESEL"); the starting hints must not wipe what was earned
// in between.
TEST_F(RelaunchGrantsTest, StartingHintsAreGrantedOnce) {
    launchToHub();
    ASSERT_TRUE(me_bIsNewUser);
    ASSERT_EQ(wallet()->getHintCount(), 5);  // regulate-economy variant 2
    wallet()->addHints(7, HINT_REWARD_REWARD_VIDEO, "lobby");
    background(engine::Clock::now() + 60);

    newProcess();
    launch();
    ASSERT_TRUE(me_bIsNewUser);
    ASSERT_FALSE(store()->getBoolForKey("ISFIRSTLANGUAGESEL"));
    EXPECT_EQ(wallet()->getHintCount(), 12);
    EXPECT_EQ(store()->getIntegerForKey("FreeHintCount"), 12);
}

}  // namespace
