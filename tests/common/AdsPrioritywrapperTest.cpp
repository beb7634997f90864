// Ad pacing: the launch ad, the game-end step, the rate clock, banner and
// video requests, and the offer rotations.
#include <functional>

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// Common ground for the pacing tests: ads on, a fixed local time, and two helpers that turn one
// game end or one launch into a plain result. The tests prepare the wrapper's state by writing its
// store keys directly, so the key names here have to match those it reads.
class AdsPacingTest : public CommonTest {
protected:
    void SetUp() override {
        CommonTest::SetUp();
        me_eTimeStampIncentive = 0;  // no ads-free period: ads on
        me_bAds = true;
        // The rate clock works with local time of day. Noon leaves room on both sides, so that a
        // few minutes or hours do not cross midnight by accident.
        setLocalNow(2024, 5, 20, 12, 0, 0);
    }
    AdsPrioritywrapper* ads() { return AdsPrioritywrapper::getInstance(); }
    UserDefault* store() { return UserDefault::getInstance(); }

    // One game end; returns "rate", "share", "interstitial" or "nothing".
    std::string gameEnd() {
        bool called = false;
        const int before = bridge->count("ShowInterstitial");
        // The callback runs for the rate and share steps and stays silent for an interstitial, so
        // whether it ran tells the two groups apart. The wrapper keeps the callback after this
        // helper returns, while it refers to a local variable, so a test must not invoke
        // getCallback() after using gameEnd().
        ads()->showAdvertisement(1, [&called] { called = true; });
        // Both offers use the same callback; me_bIsRate tells which of them it was.
        if (called) return me_bIsRate ? "rate" : "share";
        return bridge->count("ShowInterstitial") > before ? "interstitial" : "nothing";
    }
    bool launch() {
        const int before = bridge->count("ShowInterstitial");
        ads()->showAdsOnLaunch("Hub", nullptr, nullptr);
        // The bridge's list of calls grows over the whole test, so only the difference to the
        // count taken before says what this launch did.
        return bridge->count("ShowInterstitial") > before;
    }
};

TEST_F(AdsPacingTest, LaunchAdFollowsThePriorityTextAfterThreeLaunches) {
    me_eIncentivePriorityStr = "5124";
    // Launches 1 to 3 show the plain interstitial. From the fourth on each launch takes the next
    // character of 5124: 5 shows nothing, 1, 2 and 4 show the ad, and launch 8 is back at the 5.
    const bool expected[] = {true, true, true, false, true, true, true, false, true};
    for (int launchNo = 1; launchNo <= 9; ++launchNo) {
        EXPECT_EQ(launch(), expected[launchNo - 1]) << "launch " << launchNo;
    }
    for (const auto& call : bridge->named("ShowInterstitial")) {
        EXPECT_EQ(call.values[0], "0");
        // Launch ads carry this fixed place name, not the "Hub" that was passed in.
        EXPECT_EQ(call.values[1], "SplashLayer");
    }
    // The launch counter stops at 3 after nine launches; it only marks that the first plain
    // launches are over.
    EXPECT_EQ(store()->getIntegerForKey("LAUNCHSESSIONCOUNT"), 3);
    EXPECT_TRUE(store()->getBoolForKey("ISINCENTIVESTREAK"));
    EXPECT_EQ(store()->getIntegerForKey("INCENTIVEPRIO"), 1);
    EXPECT_EQ(store()->getIntegerForKey("REFERALPRIO"), 1);
}

TEST_F(AdsPacingTest, LaunchAdCharacters) {
    struct Case {
        const char* priority;
        bool shows;
    };
    // 1, 2, 4 and anything that is no digit 1..6 show the interstitial; 3,
    // 5 and 6 are offers of the Java side and show nothing here. Without a
    // priority text the launch ad is the plain interstitial.
    const Case cases[] = {{"1", true}, {"2", true}, {"3", false}, {"4", true}, {"5", false},
                          {"6", false}, {"7", true}, {"0", true},  {"x", true}, {"", true}};
    for (const Case& c : cases) {
        store()->setBoolForKey("ISINCENTIVEENABLED", true);
        // A count of 3 puts the case past the plain launches, and index 0 makes it read the first
        // character. Both have to be set again for each case, because the launch before moved the
        // index.
        store()->setIntegerForKey("LAUNCHSESSIONCOUNT", 3);
        store()->setIntegerForKey("TRACKINCENTIVE", 0);
        me_eIncentivePriorityStr = c.priority;
        EXPECT_EQ(launch(), c.shows) << "'" << c.priority << "'";
        // The index moves on even when the character shows nothing, otherwise a 3, 5 or 6 would
        // block the launch ads for good. With an empty text it stays at 0.
        EXPECT_EQ(store()->getIntegerForKey("TRACKINCENTIVE"), c.priority[0] ? 1 : 0);
    }
    // An index left past the end of a shorter text starts again at 0.
    me_eIncentivePriorityStr = "3";
    store()->setIntegerForKey("TRACKINCENTIVE", 7);
    EXPECT_FALSE(launch());
    // The index of 7 falls back to 0, the 3 there shows nothing, and the index ends at 1.
    EXPECT_EQ(store()->getIntegerForKey("TRACKINCENTIVE"), 1);
}

TEST_F(AdsPacingTest, LaunchAdNeedsAdsOn) {
    me_eIncentivePriorityStr = "1111";
    // A time stamp in the future means that the ads-free period still runs.
    me_eTimeStampIncentive = Globals::millisecondNow() + 60000;
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(launch());
    // The launches still counted.
    EXPECT_EQ(store()->getIntegerForKey("LAUNCHSESSIONCOUNT"), 3);
    // Of the five launches the first three fill the counter, and the other two each move the index
    // although no ad appears.
    EXPECT_EQ(store()->getIntegerForKey("TRACKINCENTIVE"), 2);
}

TEST_F(AdsPacingTest, EveryFourthGameEndOfAQuestIsTheShareStep) {
    me_strLoaction = "WordHuntQuest";
    for (int end = 1; end <= 12; ++end) {
        // The share step comes when the counter reaches a multiple of four: ends 4, 8 and 12. It
        // is not reset by a share, so it stands at 12 afterwards.
        EXPECT_EQ(gameEnd(), end % 4 == 0 ? "share" : "interstitial") << "game end " << end;
    }
    EXPECT_EQ(store()->getIntegerForKey("SHARE_SESSION_COUNT"), 12);
    for (const auto& call : bridge->named("ShowInterstitial")) {
        EXPECT_EQ(call.values[0], "1");
        EXPECT_EQ(call.values[1], "WordHuntQuest");
    }

    me_strLoaction = "FourLetterQuest";
    // With 3 stored, the next game end is the fourth. The two checks that follow differ only in
    // the location, which shows that the share step belongs to the quests.
    store()->setIntegerForKey("SHARE_SESSION_COUNT", 3);
    EXPECT_EQ(gameEnd(), "share");

    me_strLoaction = "Home";
    store()->setIntegerForKey("SHARE_SESSION_COUNT", 3);
    EXPECT_EQ(gameEnd(), "interstitial");

    // The time stamp still says ads on, so this shows that a game end goes by the flag as it
    // stands.
    me_bAds = false;
    EXPECT_EQ(gameEnd(), "nothing");
}

TEST_F(AdsPacingTest, FirstRateOffer) {
    // A location that is no quest keeps the share step out of the way, so the results show the
    // rate check alone.
    me_strLoaction = "Home";
    bridge->m_bNetworkAvailable = true;
    ads()->reInitializeAllParameters();  // clock started at 12:00:00, count 0
    store()->setIntegerForKey("RATE_SESSION_COUNT", 3);

    struct Case {
        int secondsLater;
        int launches;
        bool online;
        bool dontRemind;
        const char* result;
    };
    // Each of the first four cases misses exactly one condition and the last one meets them all,
    // so a failure points to the condition that broke. The 199 and 200 mark the edge of the
    // session length.
    const Case cases[] = {
        {199, 3, true, false, "interstitial"},  // session too short
        {200, 2, true, false, "interstitial"},  // too few launches
        {200, 3, false, false, "interstitial"}, // offline
        {200, 3, true, true, "interstitial"},   // asked not to be reminded
        {200, 3, true, false, "rate"},
    };
    for (const Case& c : cases) {
        setLocalNow(2024, 5, 20, 12, 0, 0);
        // This sets the launch count to 0, so it has to run before the case's own count is stored,
        // and before the clock is moved so that the session starts at noon.
        ads()->reInitializeAllParameters();
        store()->setIntegerForKey("RATE_SESSION_COUNT", c.launches);
        store()->setBoolForKey("DONT_REMIND_REVIEW", c.dontRemind);
        bridge->m_bNetworkAvailable = c.online;
        Clock::advance(c.secondsLater);
        EXPECT_EQ(gameEnd(), c.result) << c.secondsLater << " " << c.launches << " " << c.online;
    }
    EXPECT_TRUE(store()->getBoolForKey("showRateForFirstTime"));
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_COUNT"), 0);
    // The stored session start is the seconds since local midnight: 43200 for noon plus 200. An
    // offer made resets the count and starts a new session at the same time.
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_TIME"), 12 * 3600 + 200);
    EXPECT_EQ(store()->getStringForKey("RATE_SHOW_TIME"), Clock::ctimeText(Clock::now()));
}

TEST_F(AdsPacingTest, LaterRateOfferAfterANoCountsThreeDateChanges) {
    me_strLoaction = "Home";
    bridge->m_bNetworkAvailable = true;
    store()->setBoolForKey("showRateForFirstTime", true);
    // One launch is too few for the first offer, so that check does not restart the clock before
    // the later offer is looked at.
    store()->setIntegerForKey("RATE_SESSION_COUNT", 1);
    store()->setBoolForKey("ON_NO_SECOND_STAGE", true);
    store()->setBoolForKey("ON_YES_SECOND_STAGE", false);
    store()->setIntegerForKey("NUMBER_OF_DAYS_SECOND", 0);
    store()->setStringForKey("RATE_SHOW_TIME", Clock::ctimeText(at(2024, 5, 18, 9, 0, 0)));
    store()->setIntegerForKey("RATE_SESSION_TIME", 9 * 3600);  // long ago today

    // The clock stands still through these game ends. The counter goes up by one for each check
    // that finds an older date, so three game ends on the same day are enough to reach the offer.
    EXPECT_EQ(gameEnd(), "interstitial");
    EXPECT_EQ(store()->getIntegerForKey("NUMBER_OF_DAYS_SECOND"), 1);
    EXPECT_EQ(gameEnd(), "interstitial");
    EXPECT_EQ(store()->getIntegerForKey("NUMBER_OF_DAYS_SECOND"), 2);
    EXPECT_EQ(gameEnd(), "rate");
    EXPECT_EQ(store()->getIntegerForKey("NUMBER_OF_DAYS_SECOND"), 0);
    // The offer restarted the clock and stored today as the show time.
    EXPECT_EQ(store()->getStringForKey("RATE_SHOW_TIME"), Clock::ctimeText(Clock::now()));
    // Show time and session start are now this very moment, so the date has not changed and the
    // day counter stays at 0.
    EXPECT_EQ(gameEnd(), "interstitial");
    EXPECT_EQ(store()->getIntegerForKey("NUMBER_OF_DAYS_SECOND"), 0);

    // Offline the day counter does not move.
    store()->setStringForKey("RATE_SHOW_TIME", Clock::ctimeText(at(2024, 5, 18, 9, 0, 0)));
    bridge->m_bNetworkAvailable = false;
    EXPECT_EQ(gameEnd(), "interstitial");
    EXPECT_EQ(store()->getIntegerForKey("NUMBER_OF_DAYS_SECOND"), 0);
}

TEST_F(AdsPacingTest, BothRateChecksTakeEffectWheneverTheyAnswerTrue) {
    me_strLoaction = "Home";
    bridge->m_bNetworkAvailable = true;
    // Show times are stored in ctime form because the date check parses that text again.
    const std::string earlier = Clock::ctimeText(at(2024, 5, 18, 9, 0, 0));
    const std::string now = Clock::ctimeText(Clock::now());
    struct Case {
        bool shownBefore;  // "showRateForFirstTime"
        int launches;      // "RATE_SESSION_COUNT"
    };
    // Not offered yet and too few launches for the first offer: the later
    // offer's check still runs and restarts the clock, but makes no offer.
    // Offered before with the first offer's conditions met: that check
    // restarts the clock (so no day has changed for the later offer).
    const Case cases[] = {{false, 1}, {true, 3}};
    for (const Case& c : cases) {
        store()->setBoolForKey("showRateForFirstTime", c.shownBefore);
        store()->setIntegerForKey("RATE_SESSION_COUNT", c.launches);
        store()->setIntegerForKey("RATE_SESSION_TIME", 9 * 3600);  // long ago today
        store()->setStringForKey("RATE_SHOW_TIME", earlier);      // no review answer yet
        // In both cases the clock is rewritten without an offer, so a changed RATE_SHOW_TIME is no
        // sign that the player was asked. From 9:00 the session start moves to 12 * 3600 = 43200
        // and the launch count drops to 0.
        EXPECT_EQ(gameEnd(), "interstitial") << c.shownBefore;
        EXPECT_EQ(store()->getBoolForKey("showRateForFirstTime"), c.shownBefore);
        EXPECT_EQ(store()->getStringForKey("RATE_SHOW_TIME"), now) << c.shownBefore;
        EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_TIME"), 12 * 3600) << c.shownBefore;
        EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_COUNT"), 0) << c.shownBefore;
    }
}

TEST_F(AdsPacingTest, DayChangeCountersByAnswer) {
    struct Case {
        bool no, yes, notReally, noThanks;
        // The numbers give the waiting time for each answer: 3 checks after a plain no and 8 after
        // the others. When no and yes are both set, the longer wait wins.
        int trueOnCall;  // the call that first answers true
        const char* counter;
    };
    const Case cases[] = {
        {true, false, false, false, 3, "NUMBER_OF_DAYS_SECOND"},
        {false, false, false, false, 1, nullptr},  // no answer yet: at once
        {false, true, false, false, 8, "NUMBER_OF_DAYS_SECOND_YES"},
        {true, true, false, false, 8, "NUMBER_OF_DAYS_SECOND_YES"},
        {false, false, true, false, 8, "NUMBER_OF_DAYS_SECOND_YES"},
        {false, false, false, true, 8, "NUMBER_OF_DAYS_SECOND_YES"},
    };
    for (const Case& c : cases) {
        store()->setBoolForKey("ON_NO_SECOND_STAGE", c.no);
        store()->setBoolForKey("ON_YES_SECOND_STAGE", c.yes);
        store()->setBoolForKey("ON_NOTREALLY_SECOND_STAGE", c.notReally);
        store()->setBoolForKey("ONNO_THANKS_FROM_LAST", c.noThanks);
        store()->setIntegerForKey("NUMBER_OF_DAYS_SECOND", 0);
        store()->setIntegerForKey("NUMBER_OF_DAYS_SECOND_YES", 0);
        // One second before today's midnight is already another date, so each call sees a change
        // and only the counter holds the answer back.
        store()->setStringForKey("RATE_SHOW_TIME", Clock::ctimeText(at(2024, 5, 19, 23, 59, 59)));
        int firstTrue = 0;
        // The limit of 10 lies above the longest wait of 8, so a counter that never fires ends the
        // loop with firstTrue at 0 and fails the check.
        for (int call = 1; call <= 10 && firstTrue == 0; ++call) {
            if (ads()->IsDayChange()) firstTrue = call;
        }
        EXPECT_EQ(firstTrue, c.trueOnCall) << c.no << c.yes << c.notReally << c.noThanks;
        if (c.counter) {
            // The call that answers true also puts the counter back to 0, so the next wait starts
            // from the beginning.
            EXPECT_EQ(store()->getIntegerForKey(c.counter), 0);
        }
    }
}

TEST_F(AdsPacingTest, DayChangeIsACalendarDateComparison) {
    // Without an answer the check skips the day counters and replies at once, so the result
    // depends on the dates alone.
    store()->setBoolForKey("ON_NO_SECOND_STAGE", false);
    store()->setBoolForKey("ON_YES_SECOND_STAGE", false);
    struct Case {
        std::time_t shown;
        bool changed;
    };
    setLocalNow(2024, 5, 20, 0, 0, 0);
    // The cases around New Year need the year compared first: 31 December 2023 has the larger
    // month and day yet lies in the past, while 1 January 2025 has the smaller ones and lies
    // ahead.
    const Case cases[] = {
        {at(2024, 5, 19, 23, 59, 59), true},  // one second earlier, across midnight
        {at(2024, 5, 20, 0, 0, 0), false},
        {at(2024, 5, 21, 12, 0, 0), false},   // the future
        {at(2023, 12, 31, 12, 0, 0), true},
        {at(2024, 4, 30, 12, 0, 0), true},
        {at(2025, 1, 1, 0, 0, 0), false},
    };
    for (const Case& c : cases) {
        store()->setStringForKey("RATE_SHOW_TIME", Clock::ctimeText(c.shown));
        EXPECT_EQ(ads()->IsDayChange(), c.changed) << Clock::ctimeText(c.shown);
    }
    // A show time that was never stored, or does not parse, lies long ago.
    store()->deleteValueForKey("RATE_SHOW_TIME");
    EXPECT_TRUE(ads()->IsDayChange());
    store()->setStringForKey("RATE_SHOW_TIME", "01/01/1900");
    EXPECT_TRUE(ads()->IsDayChange());
}

TEST_F(AdsPacingTest, RateClockSessionLengthAcrossMidnight) {
    setLocalNow(2024, 5, 20, 23, 59, 50);
    ads()->initializeSessionTime();
    // 23:59:50 is ten seconds before the end of the day: 86400 - 10 = 86390. Only the time of day
    // is stored, not the date.
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_TIME"), 86390);
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_COUNT"), 1);
    setLocalNow(2024, 5, 20, 23, 59, 59);
    EXPECT_FALSE(ads()->didSessionIsLongEnough());
    setLocalNow(2024, 5, 21, 0, 0, 10);  // twenty seconds later
    // Now the time of day, 10, is smaller than the stored 86390. That counts as long enough, even
    // though 200 seconds have not passed.
    EXPECT_TRUE(ads()->didSessionIsLongEnough());

    setLocalNow(2024, 5, 21, 12, 0, 0);
    ads()->initializeSessionTime();
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_COUNT"), 2);
    setLocalNow(2024, 5, 21, 12, 3, 19);
    // 12:03:19 is 199 seconds after the start and 12:03:20 is 200, the first length that passes.
    EXPECT_FALSE(ads()->didSessionIsLongEnough());
    setLocalNow(2024, 5, 21, 12, 3, 20);
    EXPECT_TRUE(ads()->didSessionIsLongEnough());
    ads()->reInitializeAllParameters();
    // A plain start adds one to the launch count, as seen above, while this call sets it to 0.
    // Both store the current time of day.
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_COUNT"), 0);
    EXPECT_EQ(store()->getIntegerForKey("RATE_SESSION_TIME"), 12 * 3600 + 200);
}

TEST_F(AdsPacingTest, BannerAndVideo) {
    me_strLoaction = "WordHuntChallenge";
    ads()->ShowBanner();
    me_eTimeStampIncentive = Globals::millisecondNow() + 1000;
    ads()->ShowBanner();
    // ShowBanner works out the flag again from the time stamp. With the ads-free period running it
    // clears the flag and hides the banner instead of showing it.
    EXPECT_FALSE(me_bAds);
    ads()->ShowVideoAds(7);
    ASSERT_EQ(bridge->calls().size(), 3u);
    EXPECT_EQ(bridge->calls()[0].name, "ShowBanner");
    EXPECT_EQ(bridge->calls()[0].values[0], "1");
    EXPECT_EQ(bridge->calls()[1].name, "HideBanner");
    EXPECT_EQ(bridge->calls()[2].name, "ShowVideoAd");
    // The video request goes out although ads are off. Its first value is 1, not the 7 that was
    // passed in.
    EXPECT_EQ(bridge->calls()[2].values[0], "1");
    EXPECT_EQ(bridge->calls()[2].values[1], "WordHuntChallenge");
}

TEST_F(AdsPacingTest, OfferRotations) {
    struct Case {
        bool adsOn;
        bool experiment;
        // The state is the value stored under the rotation's key before the call, and next is the
        // one expected there afterwards.
        int state;
        int shown;  // -1: nothing
        int next;
    };
    // With ads on, the experiment alternates between 0 and 1, while without it 0 and 1 both lead
    // to 2 and from there back to 0. With ads off, offer 0 is not shown: state 0 shows 1 and state
    // 1 shows 2. An unknown state, 3 or 5, shows nothing and stays as it is.
    const Case cases[] = {
        {true, true, 0, 0, 1},   {true, false, 0, 0, 2},  {true, true, 1, 1, 0},  {true, false, 1, 1, 2},
        {true, true, 2, 2, 0},   {true, false, 2, 2, 0},  {true, true, 5, -1, 5}, {false, true, 0, 1, 0},
        {false, false, 1, 2, 0}, {false, false, 2, 2, 0}, {false, true, 3, -1, 3},
    };
    for (const Case& c : cases) {
        me_bExperiment1Enabled = c.experiment;
        me_eTimeStampIncentive = c.adsOn ? 0 : Globals::millisecondNow() + 60000;
        // Both rotations follow the same table but keep their place under separate keys and call
        // different popups.
        for (const char* which : {"REFERALPRIO", "INCENTIVEPRIO"}) {
            bridge->clearCalls();
            store()->setIntegerForKey(which, c.state);
            // The conversion to std::string makes this compare the text; two char pointers would
            // compare addresses.
            const bool referal = std::string(which) == "REFERALPRIO";
            if (referal) {
                ads()->showReferalOnPriority();
            } else {
                ads()->showIncentiveOnPriority();
            }
            const auto shown = bridge->named(referal ? "ShowReferalPopUp" : "ShowInsentivisePopUp");
            if (c.shown < 0) {
                EXPECT_TRUE(shown.empty());
            } else {
                ASSERT_EQ(shown.size(), 1u) << which;
                EXPECT_EQ(shown[0].values[0], std::to_string(c.shown)) << which << " state " << c.state;
            }
            EXPECT_EQ(store()->getIntegerForKey(which), c.next) << which << " state " << c.state;
        }
    }
}

TEST_F(AdsPacingTest, OldPerGameValueReader) {
    ads()->checkExperimentEnableConditions();  // every text empty: all 0, so the fixed set
    EXPECT_EQ(me_iWordHuntQValue, 3);
    EXPECT_EQ(me_iWordHuntCValue, 6);
    EXPECT_EQ(me_iWordSearchCValue, 6);
    EXPECT_EQ(me_iFourLetterCValue, 6);
    EXPECT_EQ(me_iQuizCValue, 2);
    EXPECT_EQ(me_iQuizCMValue, 2);
    EXPECT_EQ(me_iLudoValue, 25);
    EXPECT_EQ(me_iSnakeValue, 25);

    bridge->texts["getWordHuntZandris"] = "5_7_9";  // cut at the first "_" only
    bridge->texts["getQuizZandris"] = "4";
    bridge->texts["getSnakeZandris"] = "30_1";
    ads()->getZandriValues();
    // The first text splits into 5 and 7_9, and the number read from the second part ends at the
    // next underscore, which gives 7.
    EXPECT_EQ(me_iWordHuntQValue, 5);
    EXPECT_EQ(me_iWordHuntCValue, 7);
    EXPECT_EQ(me_iWordSearchQValue, 0);  // no default of its own
    EXPECT_EQ(me_iQuizCValue, 4);
    // A text without an underscore fills only the first value, so 4 goes to one quiz value and the
    // other becomes 0.
    EXPECT_EQ(me_iQuizCMValue, 0);
    EXPECT_EQ(me_iSnakeValue, 30);

    ads()->checkForExperimentationConditions();
    EXPECT_TRUE(me_bExperiment1Enabled);
}

TEST_F(AdsPacingTest, GameEndCallbackIsKeptAndReplaced) {
    int first = 0;
    int second = 0;
    me_strLoaction = "WordHuntQuest";
    // The first game end is then the fourth, a share step, so its callback runs at once.
    store()->setIntegerForKey("SHARE_SESSION_COUNT", 3);
    ads()->showAdvertisement(1, [&first] { ++first; });
    EXPECT_EQ(first, 1);
    // This is the fifth game end, an interstitial, so the callback is stored but not run. It takes
    // the place of the first one, which is why calling the stored callback raises only the second
    // counter.
    ads()->showAdvertisement(1, [&second] { ++second; });
    ASSERT_TRUE(static_cast<bool>(ads()->getCallback()));
    ads()->getCallback()();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace common_test
