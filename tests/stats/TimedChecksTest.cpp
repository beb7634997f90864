// The daily-bonus, prize-roll and share availability checks at their
// boundaries.

#include "engine/base/Clock.h"
#include "stats/StatsObserver.h"
#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

using engine::Clock;

// The observer is built on first use instead of in SetUp, because its constructor may run the
// checks itself, as the last test shows. A test therefore sets up its stored times and flags
// before its first call of observer().
class TimedChecksTest : public StatsTest {
protected:
    StatsObserver& observer() {
        if (!m_observer) m_observer = std::make_unique<StatsObserver>("{}");
        return *m_observer;
    }
    // Times go into the store as ctime text, so one second is the finest step a boundary can be
    // tested at.
    void storeTime(const char* key, std::time_t t) { store()->setStringForKey(key, Clock::ctimeText(t)); }
    bool day(int n) { return store()->getBoolForKey(("BONUS_DAY_" + std::to_string(n)).c_str()); }
    // Writes all five flags, not just the third, because a case that restarts the streak leaves
    // day 1 set for the next one.
    void setStreakDay3() {
        for (int n = 1; n <= 5; ++n) store()->setBoolForKey(("BONUS_DAY_" + std::to_string(n)).c_str(), n == 3);
    }

    std::unique_ptr<StatsObserver> m_observer;
};

TEST_F(TimedChecksTest, DailyBonusBoundaries) {
    struct Case {
        long ago;
        bool available;
        bool restarts;
    };
    // Both limits are exclusive. At 86400 seconds (one day) the bonus is not yet due and at 86401
    // it is; at 172800 (two days) the streak still holds and at 172801 it falls back to day 1.
    const Case cases[] = {
        {86400, false, false},  {86401, true, false},  {172800, true, false},
        {172801, true, true},   {3600, false, false},  {-60, false, false},  // a claim "in the future"
    };
    for (const Case& c : cases) {
        setStreakDay3();
        storeTime("BONUS_START_TIME", Clock::now() - c.ago);
        observer().CheckDailyBonusAvailability();
        EXPECT_EQ(me_bDailyBonusAvailable, c.available) << c.ago;
        // The default passed is the opposite of the expected value, so a key the check failed to
        // write fails the test instead of passing by luck.
        EXPECT_EQ(store()->getBoolForKey("DailyBonusAvailable", !c.available), c.available) << c.ago;
        EXPECT_EQ(day(1), c.restarts) << c.ago;
        // Day 3 stays set while the streak holds: the check makes the bonus available but does not
        // move the streak on.
        EXPECT_EQ(day(3), !c.restarts) << c.ago;
        EXPECT_EQ(store()->pendingChangeCount(), 0u) << "flushed";
    }
}

TEST_F(TimedChecksTest, PrizeRollComesBackAfterTwoHours) {
    // The count lives both in the store and in a global, and both start at 0 because the check has
    // to raise both.
    store()->setIntegerForKey("MiniRollCount", 0);
    me_iMiniRollCount = 0;
    // 7200 seconds are exactly two hours and bring no roll; one second more brings one.
    storeTime("MiniRollStartTime", Clock::now() - 7200);
    observer().CheckMiniRollAvailability();
    EXPECT_EQ(me_iMiniRollCount, 0);
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 0);

    storeTime("MiniRollStartTime", Clock::now() - 7201);
    observer().CheckMiniRollAvailability();
    EXPECT_EQ(me_iMiniRollCount, 1);
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 1);
}

TEST_F(TimedChecksTest, ShareIsActiveOnALaterCalendarDay) {
    // The frozen clock is Fri Mar 15 10:00:00 2024 (UTC).
    Clock::setNow(kFixedNow - 10 * 3600 + 60);  // 00:01 today
    struct Case {
        const char* what;
        std::time_t stored;
        bool active;
    };
    const std::time_t now = Clock::now();
    // With the clock at 00:01, 120 seconds back is 23:59 yesterday and 30 seconds back is still
    // today. 300 days back is May 20, 2023: its month and day come after March 15, so a comparison
    // that left out the year would take it for a future date.
    const Case cases[] = {
        {"23:59 yesterday", now - 120, true},
        {"earlier today", now - 30, false},
        {"tomorrow", now + 86400, false},
        {"last year, later month", now - 300 * 86400, true},
    };
    for (const Case& c : cases) {
        storeTime("TWITTER_SHARE_TIME", c.stored);
        observer().CheckTwitterShareAvailability();
        EXPECT_EQ(me_bTwitterShare, c.active) << c.what;
        EXPECT_EQ(store()->getBoolForKey("ACTIVE_TWITTER_SHARE", !c.active), c.active) << c.what;
    }
}

TEST_F(TimedChecksTest, UnreadableStoredTimesCountAsLongAgo) {
    // A time that was never stored, or not in the ctime form, stands for a
    // moment long past: the bonus and the roll are due, the share active.
    for (const char* text : {"", "yesterday", "Fri Mar 15"}) {
        store()->setStringForKey("BONUS_START_TIME", text);
        store()->setStringForKey("MiniRollStartTime", text);
        store()->setStringForKey("TWITTER_SHARE_TIME", text);
        // Back to 0 for each text, so that each must bring its own roll.
        me_iMiniRollCount = 0;
        observer().CheckDailyBonusAvailability();
        observer().CheckMiniRollAvailability();
        observer().CheckTwitterShareAvailability();
        EXPECT_TRUE(me_bDailyBonusAvailable) << text;
        // Long ago also means more than two days, so the streak restarts at day 1.
        EXPECT_TRUE(day(1)) << text;
        EXPECT_EQ(me_iMiniRollCount, 1) << text;
        EXPECT_TRUE(me_bTwitterShare) << text;
    }
}

TEST_F(TimedChecksTest, ObserverRunsTheChecksOnlyWhenDue) {
    // Rolls left, share active, bonus available: none of the checks runs.
    store()->setBoolForKey("DailyBonusAvailable", true);
    // 100000 seconds are past both the one-day and the two-hour limit, so a check that ran by
    // mistake would leave a visible change, such as a third roll.
    storeTime("BONUS_START_TIME", Clock::now() - 100000);
    storeTime("MiniRollStartTime", Clock::now() - 100000);
    me_bTwitterShare = true;
    StatsObserver withRolls("{\"MiniRollCount\":2}");
    EXPECT_EQ(me_iMiniRollCount, 2);
    EXPECT_TRUE(me_bDailyBonusAvailable);
    // The share check writes this key whether the share is active or not, so its absence shows
    // that the check did not run.
    EXPECT_FALSE(store()->isValueForKey("ACTIVE_TWITTER_SHARE"));

    // No rolls left and the bonus claimed long ago: both checks run.
    store()->setBoolForKey("DailyBonusAvailable", false);
    // The share is still active from above, so only the roll and the bonus are due here. The count
    // of 0 comes from the JSON text and the roll check raises it to 1.
    StatsObserver withoutRolls("{\"MiniRollCount\":0}");
    EXPECT_EQ(me_iMiniRollCount, 1);
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 1);
    EXPECT_TRUE(me_bDailyBonusAvailable);
}

}  // namespace
}  // namespace stats_test
