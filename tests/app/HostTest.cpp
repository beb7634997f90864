// The desktop host's command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/HostOptions.h"

namespace {

// An empty argument list is valid and leaves the defaults in place.
TEST(HostOptionsTest, DefaultRunIsShortAndPrintsTheTree) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostOptions({}, o, error));
    EXPECT_TRUE(o.printTree);
    EXPECT_DOUBLE_EQ(o.headlessSeconds, 3.0);
    EXPECT_EQ(o.frameWidth, 1080.f);
    EXPECT_EQ(o.frameHeight, 1920.f);
    // A time below zero is before the run starts: no move to the background is planned.
    EXPECT_LT(o.backgroundAt, 0.0);
}

// Bounds the rows pin down: a frame side of 0 is refused, 4096x4096 passes and 16384x16384 does
// not; popup numbers 0 and 67 are out of range; the largest seed is 4294967295, the top of an
// unsigned 32-bit number. A return to the foreground needs an earlier move to the background.
// --window excludes --headless, and --fresh excludes --writable.
TEST(HostOptionsTest, OptionsTable) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    const Case cases[] = {
        {{"--headless", "5"}, true},
        {{"--headless"}, false},
        {{"--headless", "-1"}, false},
        {{"--headless", "abc"}, false},
        {{"--frame", "720x1280"}, true},
        {{"--frame", "720"}, false},
        {{"--frame", "0x100"}, false},
        {{"--frame", "720x1280x3"}, false},
        {{"--frame", "16384x16384"}, false},
        {{"--frame", "4096x4096"}, true},
        {{"--background-at", "2", "--foreground-at", "14"}, true},
        {{"--foreground-at", "4"}, false},
        {{"--background-at", "5", "--foreground-at", "4"}, false},
        {{"--background", "11"}, true},
        {{"--writable"}, false},
        {{"--stats-server", "http://127.0.0.1:8080"}, true},
        {{"--stats-server"}, false},
        {{"--user-server", "http://127.0.0.1:8081"}, true},
        {{"--user-server"}, false},
        {{"--assets"}, false},
        {{"--nope"}, false},
        {{"--screenshot", "2=hub.png"}, true},
        {{"--screenshot", "2"}, false},
        {{"--screenshot", "=hub.png"}, false},
        {{"--screenshot", "2="}, false},
        {{"--screenshot", "-1=hub.png"}, false},
        {{"--scale", "0.5"}, true},
        {{"--scale", "0"}, false},
        {{"--scale", "20"}, false},
        {{"--window", "--headless", "2"}, false},
        {{"--fresh", "--writable", "/tmp/x"}, false},
        {{"--seconds", "5"}, true},
        {{"--scene"}, false},
        {{"--offline", "--bonus-time", "0_2_3", "--quiz-flags", "0", "--profile-name", "Asha"}, true},
        {{"--bonus-time"}, false},
        {{"--popup", "2", "--where", "CloseButton"}, true},
        {{"--popup", "0"}, false},
        {{"--popup", "67"}, false},
        {{"--popup", "2x"}, false},
        {{"--where"}, false},
        // An option is never taken as the value of the one before it.
        {{"--where", "--language", "HINDI"}, false},
        {{"--scene", "--fresh"}, false},
        {{"--language", "tamil"}, true},
        {{"--language", "Hindi"}, true},
        {{"--language", "klingon"}, false},
        {{"--seed", "5"}, true},
        {{"--seed", "4294967295"}, true},
        {{"--seed", "-1"}, false},
        {{"--seed", "4294967296"}, false},
        {{"--seed", "5x"}, false},
        {{"--seed"}, false},
    };
    for (const auto& c : cases) {
        // Fresh options for each row, so a value parsed in one cannot make the next pass, such as
        // a background time for a lone --foreground-at.
        HostOptions o;
        std::string error;
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        EXPECT_EQ(parseHostOptions(c.args, o, error), c.ok) << joined;
        if (!c.ok) {
            // A refusal must come with a message for the user.
            EXPECT_FALSE(error.empty()) << joined;
        }
    }
}

// The name is kept in upper case, the spelling used in the store's language keys.
TEST(HostOptionsTest, TheLanguageIsTakenInAnyLetterCase) {
    for (const char* given : {"tamil", "Tamil", "TAMIL"}) {
        HostOptions o;
        std::string error;
        ASSERT_TRUE(parseHostOptions({"--language", given}, o, error)) << given << ": " << error;
        EXPECT_EQ(o.language, "TAMIL") << given;
    }
}

// --background 11 leaves at 1 second and returns at 1 + 11 = 12. The 2 seconds asked for would end
// the run before the return, so it is stretched to at least 13. --headless comes after
// --background here, so the longer run has to hold even when a shorter one is read later.
TEST(HostOptionsTest, BackgroundAwayPlansBothMovesAndLongEnoughARun) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostOptions({"--background", "11", "--headless", "2", "--tree"}, o, error));
    EXPECT_DOUBLE_EQ(o.backgroundAt, 1.0);
    EXPECT_DOUBLE_EQ(o.foregroundAt, 12.0);
    EXPECT_GE(o.headlessSeconds, 13.0);
}

// The final slash of the second address shows that nothing is trimmed or added. --quiet right
// after it checks that an address takes exactly one argument.
TEST(HostOptionsTest, ServerAddressesAreKeptAsGiven) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostOptions({"--stats-server", "http://127.0.0.1:8080", "--user-server",
                                  "http://127.0.0.1:8081/", "--quiet"},
                                 o, error))
        << error;
    EXPECT_EQ(o.statsServer, "http://127.0.0.1:8080");
    EXPECT_EQ(o.userServer, "http://127.0.0.1:8081/");
    EXPECT_TRUE(o.quiet);
}

TEST(HostOptionsTest, HelpListsEveryOption) {
    const std::string usage = hostUsage();
    // "--background " ends in a space because "--background" alone would also be found inside
    // "--background-at". --purchases is looked up once for each of its three values, so a value
    // missing from the help is noticed too.
    for (const char* option : {"--headless", "--background-at", "--foreground-at", "--background ",
                               "--tree", "--bridge-log", "--frame", "--writable", "--assets", "--stats-server",
                               "--user-server", "--quiet", "--help", "--purchases ok", "--purchases fail",
                               "--purchases cancel"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

}  // namespace
