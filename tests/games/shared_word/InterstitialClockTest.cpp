// The interstitial clock every game screen paces its ads by.

#include <gtest/gtest.h>

#include <ctime>

#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class InterstitialClockTest : public engine::test::EngineTest {};

TEST_F(InterstitialClockTest, AnAdIsDueOnceTheSpacingHasPassedInRealTime) {
    me_iAdsDisplayCount = 180;
    struct Case {
        const char* what;
        std::time_t since;  // seconds from the reset to the check
        bool due;
    };
    const Case cases[] = {
        {"at the reset", 0, false},
        {"a second short", 179, false},
        {"on the spacing", 180, true},
        {"a day later", 86400, true},
        {"a day and half a minute later", 86400 + 30, true},
        {"a week and a minute later", 7 * 86400 + 60, true},
        {"the clock set back", -60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::setNow(kFixedNow);
        games::resetInterstitialClock();
        Clock::setNow(kFixedNow + c.since);
        EXPECT_EQ(games::interstitialDue(), c.due);
    }
}

TEST_F(InterstitialClockTest, AcrossMidnightTheSpacingCountsFromTheLastAd) {
    me_iAdsDisplayCount = 180;
    const std::time_t midnight = 1710547200;  // Sat Mar 16 00:00:00 2024 UTC
    Clock::setNow(midnight - 30);
    games::resetInterstitialClock();
    Clock::setNow(midnight + 10);
    EXPECT_FALSE(games::interstitialDue());
    Clock::setNow(midnight + 150);
    EXPECT_TRUE(games::interstitialDue());
}

TEST_F(InterstitialClockTest, ATimeOfDayStoredAloneCountsAsTheLastTimeItPassed) {
    // As an older build, or the splash of one, leaves it: seconds of the day
    // only, even after a reset of this build.
    me_iAdsDisplayCount = 180;
    Clock::setNow(kFixedNow - 3 * 86400 + 500);
    games::resetInterstitialClock();
    UserDefault::getInstance()->setIntegerForKey("LAUNCHADSTARTTIME", 36000);  // 10:00:00
    struct Case {
        std::time_t now;
        bool due;
    };
    const Case cases[] = {
        {kFixedNow + 179, false},  // 10:02:59
        {kFixedNow + 180, true},
        {kFixedNow - 60, true},    // 09:59:00: a day less a minute since 10:00
    };
    for (const Case& c : cases) {
        Clock::setNow(c.now);
        EXPECT_EQ(games::interstitialDue(), c.due) << c.now;
    }
}

}  // namespace
