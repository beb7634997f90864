// The timer-service operations the launch, splash and lifecycle rely on.
#include <gtest/gtest.h>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "common/TimerClass.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

// Checks the timer service against a set clock, the stored values and a test bridge that answers
// for the Java side. SetUp installs the bridge and creates the wallet before a test first calls
// the service. Each test then seeds globals, store or bridge, calls one operation and compares
// both its result and what it left behind.
class TimerClassLaunchTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        // The wallet exists before the timer service runs (launch step 3).
        PlayerController::sharedController();
    }
    engine::test::TestBridge* bridge = nullptr;
};

TEST_F(TimerClassLaunchTest, AdsOffUntilTheEndTimeHasPassed) {
    Clock::setNow(kFixedNow, 500);
    const std::int64_t now = Globals::millisecondNow();
    struct Case {
        std::int64_t end;
        bool ads;
    };
    // An end equal to now still holds ads back; one millisecond past it they return and the end
    // time is cleared to 0.
    const Case cases[] = {{0, true}, {now + 10000, false}, {now, false}, {now - 1, true}};
    for (const auto& c : cases) {
        me_eTimeStampIncentive = c.end;
        EXPECT_EQ(TimerClass::getInstance()->IsAdsEnabled(), c.ads) << c.end - now;
        EXPECT_EQ(me_bAds, c.ads);
        EXPECT_EQ(UserDefault::getInstance()->getBoolForKey("ADVERTISEMENTS"), c.ads);
        EXPECT_EQ(me_eTimeStampIncentive, c.ads ? 0 : c.end);
    }
}

TEST_F(TimerClassLaunchTest, SessionLength) {
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(TimerClass::getInstance()->getDifferenceBetweenSessionStartAndEnd(), 0.0);
    // With the clock at kFixedNow, a start 95 s earlier gives 95. A missing or unreadable start
    // gives 0.
    store->setStringForKey("SESSION_START_TIME", Clock::ctimeText(kFixedNow - 95));
    EXPECT_EQ(TimerClass::getInstance()->getDifferenceBetweenSessionStartAndEnd(), 95.0);
    store->setStringForKey("SESSION_START_TIME", "not a time");
    EXPECT_EQ(TimerClass::getInstance()->getDifferenceBetweenSessionStartAndEnd(), 0.0);
}

TEST_F(TimerClassLaunchTest, LanguageFromTheJavaSideOnlyWhenItIsOneOfTheTwelve) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("Language", "HINDI");
    me_Language = "HINDI";
    struct Case {
        const char* answer;
        const char* language;
    };
    // An empty answer never wipes the stored language; an unknown or
    // path-like name never reaches keys and file names.
    const Case cases[] = {{"", "HINDI"},         {"../../etc", "HINDI"}, {"tamil", "HINDI"},
                          {"TAMIL", "TAMIL"},    {"", "TAMIL"},          {"ENGLISH ", "TAMIL"}};
    // The rows build on each other: after TAMIL is accepted, the later empty answer must keep
    // TAMIL, not HINDI. Names must match exactly, so lower case or a trailing space is refused.
    for (const auto& c : cases) {
        bridge->texts["getSelectedLanguage"] = c.answer;
        TimerClass::getInstance()->initializeParameters();
        EXPECT_EQ(me_Language, c.language) << "'" << c.answer << "'";
        EXPECT_EQ(store->getStringForKey("Language"), c.language) << "'" << c.answer << "'";
    }
    EXPECT_TRUE(store->getBoolForKey("ISTIMSTAMPINIT"));
}

}  // namespace
