// Attribution events at the edges of their hour windows (hours since the
// install, rounded half away from zero), and the recording service layer.
#include "backend/UserConfiguration.h"
#include "common/AppsFlyerManager.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"
#include "tests/common/shell2/Shell2Test.h"

using namespace engine;

namespace shell2_test {
namespace {

// Places the install time at a chosen distance from the test clock, has the manager post logins,
// wins, level-ups, Facebook connects and language changes, and reads back what the attribution
// service recorded. State passes between these calls through the stored user defaults, the clock
// and the service's event list. A test therefore sets the install time first and posts afterwards;
// advancing the clock later ages the same install without emptying the list.
class AttributionWindowTest : public Shell2Test {
protected:
    AppsFlyerManager* manager() { return AppsFlyerManager::getInstance(); }
    // The manager comes first because creating it on a first launch stores an install time of its
    // own, which the chosen one must replace. For 7.5 hours the stored time is the clock minus
    // 27000 seconds; a negative value puts the install in the future.
    void installedHoursAgo(double hours) {
        manager();
        UserDefault::getInstance()->setDoubleForKey("INSTALLATION_TIME",
                                                    static_cast<double>(Clock::now()) - hours * 3600.0);
        AttributionService::clear();
    }
    // Keeps the order of sending, so comparing the whole list also catches an extra or repeated
    // event.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : AttributionService::events()) out.push_back(e.name);
        return out;
    }
};

TEST_F(AttributionWindowTest, CreationSetsTheDeviceIdOnceAndTheInstallTimeAtFirstLaunch) {
    manager();
    manager();
    ASSERT_EQ(AttributionService::records().size(), 1u);
    EXPECT_EQ(AttributionService::records()[0].kind, AttributionRecord::Kind::CustomerUserId);
    EXPECT_EQ(AttributionService::customerUserId(), DeviceInfoInterface::getInstance()->getUniqueDeviceId());
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameInstallTime(), static_cast<double>(kFixedNow));

    // A later launch keeps the first install time.
    AppsFlyerManager::destroyInstance();
    // Without this step a rewritten install time would equal the first one and go unnoticed.
    Clock::advance(3600);
    manager();
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameInstallTime(), static_cast<double>(kFixedNow));

    manager()->startTracking();
    manager()->pauseTracking();
    manager()->startTracking();
    // Two starts count as two launches; the pause between them adds none.
    EXPECT_EQ(AttributionService::appLaunchCount(), 2);
    EXPECT_TRUE(AttributionService::events().empty());
}

TEST_F(AttributionWindowTest, LoginWindowEdgesAfterRounding) {
    struct Case {
        double hours;
        const char* event;
    };
    // After rounding, d1 covers hours 8 to 31 and each window up to d7 starts 24 hours after the
    // one before. So 31.49 rounds to 31 and gives d1, while 31.5 rounds to 32 and gives d2. Hours
    // 176 to 315 belong to no window, d14 covers 316 to 339, and an empty name means no event is
    // expected.
    const Case cases[] = {
        {0.0, "d0"},     {7.49, "d0"},    {7.5, "d1"},  {31.49, "d1"}, {31.5, "d2"},  {55.5, "d3"},
        {79.5, "d4"},    {103.5, "d5"},   {127.5, "d6"}, {151.5, "d7"}, {175.49, "d7"}, {175.5, ""},
        {315.49, ""},    {315.5, "d14"},  {339.49, "d14"}, {339.5, ""}, {340.0, ""},   {340.6, ""},
        {-3.0, "d0"},  // a clock set back before the install
    };
    for (const Case& c : cases) {
        // Every window is fresh for each case.
        for (const char* w : {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d14"}) {
            // The used mark outlives a case: left in place, the d0 sent at 0.0 hours would silence
            // the case at 7.49.
            UserDefault::getInstance()->deleteValueForKey((std::string("IS_FIRST_TIME_LOGIN_") + w).c_str());
        }
        installedHoursAgo(c.hours);
        manager()->postLoginEvent();
        if (*c.event) {
            EXPECT_EQ(names(), std::vector<std::string>{c.event}) << c.hours;
        } else {
            EXPECT_TRUE(names().empty()) << c.hours;
        }
    }
}

TEST_F(AttributionWindowTest, AWindowIsUsedOnlyByTheLaunchThatSendsIt) {
    installedHoursAgo(7.4);
    manager()->postLoginEvent();  // d0
    manager()->postLoginEvent();  // nothing: d0 used
    Clock::advance(3600);         // 8.4 h
    manager()->postLoginEvent();  // d1 was never asked before
    EXPECT_EQ(names(), (std::vector<std::string>{"d0", "d1"}));
    EXPECT_EQ(AttributionService::events()[1].value,
              "At first login between install_time +8 and install_time + 32 hours");
    Clock::advance(24 * 3600);    // 32.4 h
    manager()->postLoginEvent();
    EXPECT_EQ(AttributionService::events().back().value,
              "At first login between install_time +32 and install_time + 56 hours");
}

TEST_F(AttributionWindowTest, WinsAndLevelUpsWithin340Hours) {
    installedHoursAgo(340.4);  // rounds to 340: still counted
    // The sixteenth win sends nothing but is still counted, which the total of 16 below confirms.
    for (int i = 0; i < 16; ++i) manager()->postGameCompletedEvent(2, "MARATHI");
    EXPECT_EQ(names(), (std::vector<std::string>{"games_won_quilo_marathi_5", "games_won_quilo_marathi_10",
                                                 "games_won_quilo_marathi_15"}));
    EXPECT_EQ(AttributionService::events()[0].value,
              "When user wins games across all modes within install_time + 340 hours");
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameCompleted(2, "MARATHI"), 16.0);

    manager()->postLevelUpEvent(1, 3);
    EXPECT_EQ(AttributionService::events().back().name, "wordsearch_level_3");
    EXPECT_EQ(AttributionService::events().back().value,
              "When user levels up to level 3 before install_time + 340 hours");

    installedHoursAgo(340.5);  // rounds to 341
    manager()->postGameCompletedEvent(2, "MARATHI");
    manager()->postLevelUpEvent(0, 4);
    EXPECT_TRUE(names().empty());
    // The late win was not added either: past the limit the count itself stands still.
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameCompleted(2, "MARATHI"), 16.0);

    // A never-stored install time counts as 250 hours: wins still count.
    UserDefault::getInstance()->deleteValueForKey("INSTALLATION_TIME");
    // Wins are counted per game and language, so this pair starts from zero and reaches 5 whatever
    // the Marathi total is.
    for (int i = 0; i < 5; ++i) manager()->postGameCompletedEvent(4, "TAMIL");
    EXPECT_EQ(names(), (std::vector<std::string>{"games_won_qz_tamil_5"}));
}

TEST_F(AttributionWindowTest, ConnectAndLanguageSpacingOf240Hours) {
    installedHoursAgo(1);
    manager()->postFacebookLoginEvent();  // never stored: sent, time stored
    Clock::advance(240 * 3600.0);          // exactly 240 h: not more than 240
    manager()->postFacebookLoginEvent();
    // The refused call must not have restarted the spacing: measured from it, only half an hour
    // would have passed and the third call would send nothing.
    Clock::advance(1800.0);                // 240.5 h rounds to 241
    manager()->postFacebookLoginEvent();
    EXPECT_EQ(names(), (std::vector<std::string>{"fbconnect", "fbconnect"}));
    EXPECT_EQ(AttributionService::events()[0].value, "When user fb connects before install_time + 340 hours");

    AttributionService::clear();
    // The Facebook event just sent at this same clock time does not hold this one back, so the two
    // spacings are separate. The repeat comes zero hours after the first and is dropped.
    manager()->postLanguageChangeEvent("ODIA");
    manager()->postLanguageChangeEvent("ODIA");
    EXPECT_EQ(names(), (std::vector<std::string>{"language_ODIA"}));
}

TEST_F(AttributionWindowTest, GameCodes) {
    struct Case {
        int game;
        const char* language;
        const char* code;
    };
    // Games 3 and 8 have no code of their own and yield the bare lower-case language, without the
    // leading underscore.
    const Case cases[] = {{0, "HINDI", "_zandri_hindi"}, {1, "TELUGU", "_ws_telugu"}, {2, "BANGLADESH", "_quilo_bangladesh"},
                          {4, "ENGLISH", "_qz_english"}, {3, "HINDI", "hindi"},       {8, "TAMIL", "tamil"}};
    for (const Case& c : cases) EXPECT_EQ(manager()->getGameCodeAndLanguageCode(c.game, c.language), c.code);
}

}  // namespace
}  // namespace shell2_test
