// What the launch, background and foreground hooks hand to the Java side
// directly (not through the bridge): the session analytics events, the
// hooks' breadcrumbs and the app-in-foreground mark.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "engine/base/Clock.h"
#include "tests/app/AppTest.h"
#include "tests/support/Jvm.h"

using namespace engine;
using engine::test::Jvm;

namespace {

using Args = std::vector<std::string>;

class LifecycleJavaSideTest : public test::JvmTestOn<AppTest> {
protected:
    // The analytics events sent so far, as (group, name, value).
    static std::vector<Args> events() {
        std::vector<Args> out;
        for (const auto& call : Jvm::calls("sendFirebaseLogEvent")) {
            out.push_back(call.args);
        }
        return out;
    }
    static int countEvent(const Args& event) {
        int n = 0;
        for (const auto& e : events()) {
            n += e == event ? 1 : 0;
        }
        return n;
    }
    // Index of the first recorded call of `method` with `args`, or -1.
    static int indexOf(const std::string& method, const Args& args) {
        const auto all = Jvm::calls();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].method == method && all[i].args == args) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    static int breadcrumbsOf(const std::string& label) {
        int n = 0;
        for (const auto& call : Jvm::calls("sendCrashlyticsLog")) {
            n += (!call.args.empty() && call.args[0] == label) ? 1 : 0;
        }
        return n;
    }
};

const Args kSessionStart = {"zandri_online_DAU_popup", "session_start", ""};

TEST_F(LifecycleJavaSideTest, LaunchStartsASessionAndSendsNoBreadcrumbOfItsOwn) {
    launch();
    EXPECT_EQ(countEvent(kSessionStart), 1);
    EXPECT_EQ(breadcrumbsOf("GameApplication"), 0);
}

// The session length goes out with default stream formatting: six
// significant digits, no trailing zeros, exponent form when shorter.
TEST_F(LifecycleJavaSideTest, BackgroundSendsSessionLengthAndGamesPlayedInOrder) {
    struct Case {
        long long sessionSeconds;
        int gamesPlayed;
        const char* lengthText;
    };
    const Case cases[] = {{125, 3, "125"}, {0, 0, "0"}, {1234567, 12, "1.23457e+06"}};
    launchToHub();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lengthText);
        const std::time_t start = kFixedNow + 1000;
        store()->setStringForKey("SESSION_START_TIME", Clock::ctimeText(start));
        PlayerController::sharedController()->sessionGamesPlayed = c.gamesPlayed;
        Jvm::clearCalls();

        background(start + c.sessionSeconds);

        const auto all = Jvm::calls();
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front().method, "sendCrashlyticsLog");
        EXPECT_EQ(all.front().args, Args({"GameApplication", "applicationDidEnterBackground"}));
        const int end = indexOf("sendFirebaseLogEvent",
                                {"zandri_online_DAU_popup", "session_end", c.lengthText});
        const int played = indexOf("sendFirebaseLogEvent",
                                   {"zandri_online_DAU_popup", "games_play_count",
                                    std::to_string(c.gamesPlayed)});
        const int mark = indexOf("setAppInForeGround", {"false"});
        EXPECT_GE(end, 0);
        EXPECT_GT(played, end);
        EXPECT_GT(mark, played);
        EXPECT_EQ(countEvent(kSessionStart), 0);

        foreground(start + c.sessionSeconds + 1);
    }
}

TEST_F(LifecycleJavaSideTest, ForegroundMarksTheAppAndStartsASessionOnlyAfterABackground) {
    launchToHub();

    // A resume without a background of this process: refresh only.
    Jvm::clearCalls();
    foreground(kFixedNow + 60);
    auto all = Jvm::calls();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().method, "sendCrashlyticsLog");
    EXPECT_EQ(all.front().args, Args({"GameApplication", "applicationWillEnterForeground"}));
    EXPECT_GE(indexOf("setAppInForeGround", {"true"}), 0);
    EXPECT_EQ(countEvent(kSessionStart), 0);

    // After a background: a new session, announced after the foreground mark.
    background(kFixedNow + 120);
    Jvm::clearCalls();
    foreground(kFixedNow + 125);
    EXPECT_EQ(countEvent(kSessionStart), 1);
    EXPECT_GT(indexOf("sendFirebaseLogEvent", kSessionStart), indexOf("setAppInForeGround", {"true"}));
}

// The word-hunt defaults tell the Java side whether this launch created
// the player or found one.
TEST_F(LifecycleJavaSideTest, UserLoadSourceOfFirstAndLaterLaunches) {
    GameApplication* application = createGameApplication();
    application->loadZandriInitializers();
    application->loadZandriInitializers();
    const auto loads = Jvm::calls("sendUserLoad");
    ASSERT_EQ(loads.size(), 2u);
    ASSERT_FALSE(loads[0].args.empty());
    ASSERT_FALSE(loads[1].args.empty());
    EXPECT_EQ(loads[0].args[0], "createNewUser");
    EXPECT_EQ(loads[1].args[0], "getUser");
}

}  // namespace
