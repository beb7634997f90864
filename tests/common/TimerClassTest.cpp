// The clock rules of the timer service, at and around each boundary.
#include <sys/time.h>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/TimerClass.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "tests/common/CommonTest.h"
#include "tests/support/StoreFile.h"

using namespace engine;

namespace common_test {
namespace {

class TimerTest : public CommonTest {
protected:
    TimerClass* timer() { return TimerClass::getInstance(); }
    UserDefault* store() { return UserDefault::getInstance(); }
};

TEST_F(TimerTest, AdsFreePeriodEndsStrictlyAfterItsEndMillisecond) {
    Clock::setNow(kFixedNow, 250);
    const std::int64_t now = Globals::millisecondNow();
    ASSERT_EQ(now, static_cast<std::int64_t>(kFixedNow) * 1000 + 250);

    me_eTimeStampIncentive = now;  // equal: still ads-free
    EXPECT_FALSE(timer()->IsAdsEnabled());
    EXPECT_FALSE(me_bAds);
    EXPECT_FALSE(store()->getBoolForKey("ADVERTISEMENTS", true));
    EXPECT_EQ(me_eTimeStampIncentive, now);

    Clock::setNow(kFixedNow, 251);  // one millisecond later
    EXPECT_TRUE(timer()->IsAdsEnabled());
    EXPECT_TRUE(me_bAds);
    EXPECT_TRUE(store()->getBoolForKey("ADVERTISEMENTS"));
    EXPECT_EQ(me_eTimeStampIncentive, 0);
    // No period: ads stay on, every call re-evaluates.
    EXPECT_TRUE(timer()->IsAdsEnabled());
}

TEST_F(TimerTest, StartOfSessionIntakeOfTheIncentiveValues) {
    PlayerController* wallet = PlayerController::sharedController();
    const int coins = wallet->getCoinCount();
    const int hints = wallet->getHintCount();
    bridge->m_lIncentiveTimeStamp = 1716200000123LL;
    bridge->m_iIncentiveCoins = 40;
    bridge->m_iIncentiveHints = 3;
    bridge->texts["getSelectedLanguage"] = "TAMIL";

    store()->flushNow();
    {
        // What a kill after any commit leaves: the offer's coins and hints
        // with the offer marked paid, or none of them.
        engine::test::CommitWatch watch({"Coins", "FreeHintCount", TimerClass::kIncentiveGrantedKey});
        timer()->initializeParameters();
        for (const auto& held : watch.commits()) {
            const bool paid = held.at(TimerClass::kIncentiveGrantedKey) == "1716200000123";
            EXPECT_EQ(held.at("Coins"), std::to_string(paid ? coins + 40 : coins));
            EXPECT_EQ(held.at("FreeHintCount"), std::to_string(paid ? hints + 3 : hints));
        }
        EXPECT_FALSE(watch.commits().empty());
    }
    EXPECT_TRUE(store()->getBoolForKey("ISTIMSTAMPINIT"));
    EXPECT_EQ(store()->getIntegerForKey("TIMESTAMPTOTAL", -1), 0);
    EXPECT_EQ(me_eTimeStampIncentive, 1716200000123LL);
    EXPECT_EQ(wallet->getCoinCount(), coins + 40);
    EXPECT_EQ(wallet->getHintCount(), hints + 3);
    EXPECT_EQ(me_Language, "TAMIL");
    EXPECT_EQ(store()->getStringForKey("Language"), "TAMIL");

    // The incentive keys are set up once only; the end time from the Java
    // side is taken at every call, its reward paid once per offer.
    store()->setIntegerForKey("TIMESTAMPTOTAL", 77);
    timer()->initializeParameters();
    EXPECT_EQ(store()->getIntegerForKey("TIMESTAMPTOTAL"), 77);
    EXPECT_EQ(wallet->getCoinCount(), coins + 40);
    EXPECT_EQ(wallet->getHintCount(), hints + 3);
    bridge->m_lIncentiveTimeStamp = 0;
    timer()->initializeParameters();
    EXPECT_EQ(me_eTimeStampIncentive, 0);
    EXPECT_EQ(wallet->getCoinCount(), coins + 80);
    EXPECT_EQ(wallet->getHintCount(), hints + 6);
}

TEST_F(TimerTest, TimeLapseTexts) {
    Clock::setNow(kFixedNow, 0);
    const std::int64_t now = Globals::millisecondNow();
    struct Case {
        std::int64_t leftMillis;
        const char* text;
    };
    const Case cases[] = {
        {10000, "00:00:10"},
        {9999, "00:00:09"},  // whole seconds are truncated
        {(5 * 3600 + 7 * 60 + 9) * 1000LL, "05:07:09"},
        {(23 * 3600 + 59 * 60 + 59) * 1000LL, "23:59:59"},
        {86400 * 1000LL, " AdsFree For 1 days"},            // a day, no hour started
        {(86400 + 1800) * 1000LL, " AdsFree For 1 days"},   // 24 h 30 min: the half hour is no hour
        {(86400 + 3600) * 1000LL, " AdsFree For 2 days"},   // 25 h
        {26 * 3600 * 1000LL, " AdsFree For 2 days"},
        {3 * 86400 * 1000LL, " AdsFree For 3 days"},
        {0, "00:00:00"},
        // A period already over (not cleared yet) reads zero, not negative.
        {-5000, "00:00:00"},
    };
    for (const Case& c : cases) {
        me_eTimeStampIncentive = now + c.leftMillis;
        EXPECT_EQ(timer()->getTimeLapse(), c.text) << c.leftMillis;
    }
    // An absurd end time from the Java side does not wrap into negatives.
    me_eTimeStampIncentive = INT64_MAX;
    EXPECT_EQ(timer()->getTimeLapse().rfind(" AdsFree For ", 0), 0u);
    EXPECT_EQ(timer()->getTimeLapse().find('-'), std::string::npos);
}

TEST_F(TimerTest, InterstitialSpacingInSecondsOfTheDay) {
    me_iAdsDisplayCount = 180;
    setLocalNow(2024, 5, 20, 10, 0, 0);
    timer()->resetAdTime();
    EXPECT_EQ(store()->getIntegerForKey("LAUNCHADSTARTTIME"), 36000);
    struct Case {
        int h, m, s;
        bool show;
    };
    const Case cases[] = {
        {10, 0, 0, false}, {10, 2, 59, false}, {10, 3, 0, true}, {10, 3, 1, true},
        // Earlier in the day: the difference is taken without its sign.
        {9, 57, 1, false}, {9, 57, 0, true},
    };
    for (const Case& c : cases) {
        setLocalNow(2024, 5, 20, c.h, c.m, c.s);
        EXPECT_EQ(timer()->DidShowAd(), c.show) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST_F(TimerTest, InterstitialSpacingAcrossMidnightIsLarge) {
    me_iAdsDisplayCount = 180;
    setLocalNow(2024, 5, 20, 23, 59, 30);
    timer()->resetAdTime();
    setLocalNow(2024, 5, 21, 0, 0, 10);  // forty seconds later
    EXPECT_TRUE(timer()->DidShowAd());
}

TEST_F(TimerTest, NoSpacingMeansAlwaysAndAnUnsetTimeReadsMidnight) {
    me_iAdsDisplayCount = 0;
    setLocalNow(2024, 5, 20, 0, 0, 0);
    EXPECT_TRUE(timer()->DidShowAd());
    timer()->resetAdTime();
    EXPECT_TRUE(timer()->DidShowAd());

    store()->deleteValueForKey("LAUNCHADSTARTTIME");
    me_iAdsDisplayCount = 180;
    setLocalNow(2024, 5, 20, 0, 2, 59);
    EXPECT_FALSE(timer()->DidShowAd());
    setLocalNow(2024, 5, 20, 0, 3, 0);
    EXPECT_TRUE(timer()->DidShowAd());
}

TEST_F(TimerTest, DailyResetFromFourInTheMorning) {
    UserConfiguration* config = UserConfiguration::getInstance();
    config->setResetDateProgressBar("19/05/2024");
    setLocalNow(2024, 5, 20, 3, 59, 59);
    EXPECT_FALSE(timer()->checkForProgressResetForNewDay());
    EXPECT_EQ(config->getResetDateProgressBar(), "19/05/2024");
    setLocalNow(2024, 5, 20, 4, 0, 0);
    EXPECT_TRUE(timer()->checkForProgressResetForNewDay());
    EXPECT_EQ(config->getResetDateProgressBar(), "20/05/2024");
    setLocalNow(2024, 5, 20, 23, 59, 59);
    EXPECT_FALSE(timer()->checkForProgressResetForNewDay());
    // Across midnight: the new day resets only from 04:00 on.
    setLocalNow(2024, 5, 21, 0, 0, 1);
    EXPECT_FALSE(timer()->checkForProgressResetForNewDay());
    setLocalNow(2024, 5, 21, 4, 0, 0);
    EXPECT_TRUE(timer()->checkForProgressResetForNewDay());
    EXPECT_EQ(config->getResetDateProgressBar(), "21/05/2024");
}

TEST_F(TimerTest, DailyResetComparesEachDatePartOnItsOwn) {
    UserConfiguration* config = UserConfiguration::getInstance();
    struct Case {
        const char* stored;
        bool reset;
    };
    const Case cases[] = {
        {"01/01/1900", true},   // fresh install
        {"25/04/2024", true},   // an earlier month
        {"21/05/2024", false},  // day, month and year each at least today's
        {"20/05/2024", false},  // today
        {"10/06/2024", true},   // smaller day of month, although in the future
        {"20/05/2023", true},   // an earlier year
        {"20/5/2024", false},
        {"garbage", false},     // not three pieces
        {"1/2", false},
        {"", false},
        {"01/01/1900/", false},
    };
    for (const Case& c : cases) {
        setLocalNow(2024, 5, 20, 9, 0, 0);
        config->setResetDateProgressBar(c.stored);
        EXPECT_EQ(timer()->checkForProgressResetForNewDay(), c.reset) << c.stored;
        EXPECT_EQ(config->getResetDateProgressBar(), c.reset ? std::string("20/05/2024") : std::string(c.stored))
            << c.stored;
    }
    // A fresh install before 04:00 waits for 04:00.
    config->setResetDateProgressBar("01/01/1900");
    setLocalNow(2024, 5, 20, 3, 0, 0);
    EXPECT_FALSE(timer()->checkForProgressResetForNewDay());
}

TEST_F(TimerTest, SessionLength) {
    setLocalNow(2024, 5, 20, 23, 59, 0);
    store()->setStringForKey("SESSION_START_TIME", Clock::ctimeText(Clock::now()));
    setLocalNow(2024, 5, 21, 0, 1, 30);  // across midnight: a real difference of 150 s
    EXPECT_EQ(timer()->getDifferenceBetweenSessionStartAndEnd(), 150.0);
    store()->deleteValueForKey("SESSION_START_TIME");
    EXPECT_EQ(timer()->getDifferenceBetweenSessionStartAndEnd(), 0.0);
    store()->setStringForKey("SESSION_START_TIME", "Mon May 99 10:00:00");
    EXPECT_EQ(timer()->getDifferenceBetweenSessionStartAndEnd(), 0.0);
}

TEST_F(TimerTest, BackgroundPopupSpacing) {
    UserConfiguration* config = UserConfiguration::getInstance();
    setLocalNow(2024, 5, 20, 12, 0, 0);
    // Never shown (the default "01/01/1900"): longer ago than any spacing.
    EXPECT_GT(timer()->getDifferenceBetweenLastBgPopupShown(), 86400.0 * 365 * 100);
    EXPECT_DOUBLE_EQ(timer()->getDifferenceBetweenLastBgPopupShown(),
                     static_cast<double>(Clock::now() - at(1900, 1, 1, 0, 0, 0)));

    config->setTimeForBgPopup(Clock::ctimeText(Clock::now() - 21599));
    EXPECT_EQ(timer()->getDifferenceBetweenLastBgPopupShown(), 21599.0);
    config->setTimeForBgPopup(Clock::ctimeText(Clock::now() - 86400));
    EXPECT_EQ(timer()->getDifferenceBetweenLastBgPopupShown(), 86400.0);
    config->setTimeForBgPopup("not a time");
    EXPECT_GT(timer()->getDifferenceBetweenLastBgPopupShown(), 86400.0);
}

TEST_F(TimerTest, IncentiveDayHelpers) {
    store()->setIntegerForKey("TIMESTAMPTOTAL", 0);
    EXPECT_FALSE(timer()->isTimerExists());
    store()->setIntegerForKey("TIMESTAMPTOTAL", 5000);
    EXPECT_TRUE(timer()->isTimerExists());
    EXPECT_EQ(me_eTimeStampIncentive, 5000);

    // Without a stored start no offer ran: nothing is left.
    store()->setIntegerForKey("INCENTIVEDAYSLEFT", 5);
    me_eTimeStampIncentive = 10 * 86400000LL;
    EXPECT_EQ(timer()->getNoOfDays(), 0);
    EXPECT_EQ(timer()->getHours(), 0);
    EXPECT_EQ(timer()->getMinutes(), 0);

    setLocalNow(2024, 5, 20, 12, 0, 0);
    store()->setStringForKey("TIMESTAMPSTARTING", Clock::ctimeText(at(2024, 5, 18, 10, 30, 0)));
    EXPECT_EQ(timer()->getNoOfDays(), 3);
    store()->setIntegerForKey("INCENTIVEDAYSLEFT", 1);
    EXPECT_EQ(timer()->getNoOfDays(), 0);  // floored at 0
    // 10 days less the differences (2 days, 2 h, 30 min) of day, hour and
    // minute: 7 whole days, 189 whole hours.
    EXPECT_EQ(timer()->getHours(), 7);
    EXPECT_EQ(timer()->getMinutes(), 189);
}

TEST_F(TimerTest, TimevalDifference) {
    struct Case {
        long as, au, bs, bu;
        std::int64_t micros;
        long rs, ru;
    };
    const Case cases[] = {
        {10, 500000, 8, 200000, 2300000, 2, 300000},
        {10, 100000, 8, 200000, 1900000, 1, 900000},   // borrow
        {8, 200000, 10, 100000, -1900000, -2, 100000}, // negative, brought into 0..999999
        {5, 0, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        timeval a{c.as, c.au};
        timeval b{c.bs, c.bu};
        timeval r{};
        EXPECT_EQ(timeval_diff(&r, &a, &b), c.micros);
        EXPECT_EQ(r.tv_sec, c.rs);
        EXPECT_EQ(r.tv_usec, c.ru);
        EXPECT_EQ(timeval_diff(nullptr, &a, &b), c.micros);
    }
}

}  // namespace
}  // namespace common_test
