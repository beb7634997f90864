// The attribution events of the AppsFlyer manager: the windows of hours
// since the install (rounded half away from zero), the events sent once or
// spaced apart, the game codes, and the recording service layer they reach.
#include "common/AppsFlyerManager.h"

#include <string>
#include <vector>

#include "backend/UserConfiguration.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/Attribution.h"
#include "platform/DeviceInfoInterface.h"
#include "tests/common/CommonTest.h"

using namespace engine;

namespace common_test {
namespace {

// Each test here drives the manager through its singleton and then reads back what the attribution
// service recorded. The manager's answers depend on the stored install time, the clock and the
// once-only marks in the user defaults, so a test moves one of these and compares the events sent.
class AttributionTest : public CommonTest {
protected:
    AppsFlyerManager* manager() { return AppsFlyerManager::getInstance(); }
    void installedHoursAgo(double hours) {
        // The manager's creation stores the install time at the first launch.
        manager();
        // The stored install time is moved back while the clock stays put: 7.4 hours puts it 26640
        // seconds before now. The key holds a double, so fractions of an hour survive and the
        // rounding edges can be tested.
        UserDefault::getInstance()->setDoubleForKey("INSTALLATION_TIME",
                                                    static_cast<double>(Clock::now()) - hours * 3600.0);
        // Events sent before this point are dropped, so a second call within one test starts again
        // from an empty list.
        AttributionService::clear();
    }
    // The names come out in the order of sending, and the comparisons below rely on that order.
    std::vector<std::string> eventNames() {
        std::vector<std::string> out;
        for (const auto& e : AttributionService::events()) out.push_back(e.name);
        return out;
    }
};

// The same service, at the edges of its windows.
class AttributionWindowTest : public AttributionTest {};

TEST_F(AttributionTest, CreationSetsTheUserIdAndInstallTime) {
    manager();
    ASSERT_FALSE(AttributionService::records().empty());
    EXPECT_EQ(AttributionService::records()[0].kind, AttributionRecord::Kind::CustomerUserId);
    // The clock is frozen, so the install time stored at creation equals the fixed moment exactly.
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameInstallTime(), static_cast<double>(kFixedNow));
    manager()->startTracking();
    EXPECT_EQ(AttributionService::records().back().kind, AttributionRecord::Kind::AppLaunch);
}

TEST_F(AttributionTest, LoginWindows) {
    struct Case {
        double hours;
        const char* event;  // "" = none
    };
    // The hours are rounded before a window is picked: 7.4 becomes 7 and gives d0, 7.6 becomes 8
    // and gives d1. Between d7 and d14 there is a gap, where 200 hours sends nothing, and 340.4
    // becomes 340, just past d14.
    const Case cases[] = {{7.4, "d0"}, {7.6, "d1"}, {31.4, "d1"}, {40, "d2"}, {60, "d3"}, {100, "d4"},
                          {127, "d5"}, {150, "d6"}, {175, "d7"}, {200, ""},  {316, "d14"}, {339.4, "d14"},
                          {340.4, ""}, {500, ""}};
    for (const Case& c : cases) {
        // Several cases share a window, such as d1 at 7.6 and 31.4 hours. Without removing the
        // mark of the earlier case, the later one would send nothing.
        UserDefault::getInstance()->deleteValueForKey((std::string("IS_FIRST_TIME_LOGIN_") + c.event).c_str());
        installedHoursAgo(c.hours);
        manager()->postLoginEvent();
        const auto names = eventNames();
        if (*c.event) {
            // The size is asserted first because names[0] on an empty vector would be undefined.
            ASSERT_EQ(names.size(), 1u) << c.hours;
            EXPECT_EQ(names[0], c.event) << c.hours;
        } else {
            EXPECT_TRUE(names.empty()) << c.hours;
        }
    }
}

TEST_F(AttributionTest, EachWindowOnlyOnce) {
    installedHoursAgo(7.4);
    manager()->postLoginEvent();
    // The second login falls in the same window, and the stored mark keeps it from sending d0
    // again.
    manager()->postLoginEvent();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"d0"}));
    EXPECT_EQ(AttributionService::events()[0].value,
              "At first login between install_time +8 and install_time + 32 hours");
}

TEST_F(AttributionTest, NeverStoredInstallTimeCountsAs250Hours) {
    // An install time of 0 stands for never stored. The 250 hours lie between the d7 and d14 login
    // windows but below the 340 hour limit for wins.
    EXPECT_DOUBLE_EQ(manager()->getTimeDifferenceInHours(0), 250.0);
    EXPECT_DOUBLE_EQ(manager()->getTimeDifferenceInHours(kFixedNow - 1800), 1.0);  // 0.5 rounds away from zero
}

TEST_F(AttributionTest, GamesWonAtFiveTenFifteen) {
    installedHoursAgo(340.4);
    // Sixteen wins pass the last milestone by one, which shows that the 16th sends nothing. The
    // rounded 340 hours are still inside the limit.
    for (int i = 0; i < 16; ++i) manager()->postGameCompletedEvent(0, "HINDI");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"games_won_zandri_hindi_5", "games_won_zandri_hindi_10",
                                                      "games_won_zandri_hindi_15"}));
    installedHoursAgo(340.6);
    manager()->postGameCompletedEvent(1, "TAMIL");
    // Past the limit (340.6 rounds to 341) the win is not even added to the stored count, so it is
    // more than a skipped event.
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameCompleted(1, "TAMIL"), 0.0);
}

TEST_F(AttributionTest, LevelUpNamesPerGame) {
    installedHoursAgo(1);
    manager()->postLevelUpEvent(0, 2);
    manager()->postLevelUpEvent(2, 4);
    // Level events use longer names than the win events: game 4 is desiquiz here but qz in the
    // game codes, and game 1 is wordsearch here but ws there.
    manager()->postLevelUpEvent(4, 5);
    // Game 3 has no level event, so this call leaves no trace in the list below.
    manager()->postLevelUpEvent(3, 9);
    EXPECT_EQ(eventNames(),
              (std::vector<std::string>{"wordhunt_level_2", "fourletters_level_4", "desiquiz_level_5"}));
}

TEST_F(AttributionTest, ConnectAndLanguageEventsAtMostOnceIn240Hours) {
    manager()->postLanguageChangeEvent("TAMIL");
    // The spacing is shared by all languages: HINDI is dropped because TAMIL was sent just before.
    // The Google event keeps its own time and still goes out.
    manager()->postLanguageChangeEvent("HINDI");
    manager()->postGoogleLoginEvent();
    manager()->postGoogleLoginEvent();
    // 241 hours is more than the 240 hour spacing, so the next Google login is sent again.
    Clock::advance(241 * 3600.0);
    manager()->postGoogleLoginEvent();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"language_TAMIL", "googleconnect", "googleconnect"}));
    EXPECT_EQ(AttributionService::events()[0].value, "When the user chooses language as TAMIL");
}

TEST_F(AttributionTest, AlwaysSentEvents) {
    manager()->postDailyQuizStarted();
    manager()->postNameAndPhoneNumberEvent("Asha", "98");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"dailyquiz_started", "research_interest"}));
    EXPECT_EQ(manager()->getGameCodeAndLanguageCode(1, "BANGLA"), "_ws_bangla");
    // Game 5 has no code, so the result is the language alone in lower case, without the leading
    // underscore.
    EXPECT_EQ(manager()->getGameCodeAndLanguageCode(5, "ODIA"), "odia");
}

// What the player types into the research popup is personal data: the
// attribution service hears only that the player is interested.
TEST_F(AttributionTest, ResearchInterestCarriesNoPersonalData) {
    manager()->postNameAndPhoneNumberEvent("Asha Devi", "+919876543210");
    const auto events = AttributionService::events();
    ASSERT_EQ(events.size(), 1u);
    const auto& event = events[0];
    EXPECT_EQ(event.name, "research_interest");
    for (const std::string& field : {event.name, event.value}) {
        EXPECT_EQ(field.find("Asha"), std::string::npos) << field;
        // The digits are searched without the country prefix, so the number would be found whether
        // or not the prefix was kept.
        EXPECT_EQ(field.find("9876543210"), std::string::npos) << field;
    }
}

TEST_F(AttributionWindowTest, CreationSetsTheDeviceIdOnceAndTheInstallTimeAtFirstLaunch) {
    manager();
    // The second call returns the existing instance, so the user id is recorded a single time.
    manager();
    ASSERT_EQ(AttributionService::records().size(), 1u);
    EXPECT_EQ(AttributionService::records()[0].kind, AttributionRecord::Kind::CustomerUserId);
    EXPECT_EQ(AttributionService::customerUserId(), DeviceInfoInterface::getInstance()->getUniqueDeviceId());
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameInstallTime(), static_cast<double>(kFixedNow));

    // A later launch keeps the first install time.
    AppsFlyerManager::destroyInstance();
    // The hour makes the two launches distinguishable: an install time written again would come
    // out 3600 seconds later than the first.
    Clock::advance(3600);
    manager();
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameInstallTime(), static_cast<double>(kFixedNow));

    manager()->startTracking();
    manager()->pauseTracking();
    manager()->startTracking();
    // Each start counts as a launch and the pause does not. Launches are kept apart from events,
    // so the event list stays empty.
    EXPECT_EQ(AttributionService::appLaunchCount(), 2);
    EXPECT_TRUE(AttributionService::events().empty());
}

TEST_F(AttributionWindowTest, LoginWindowEdgesAfterRounding) {
    struct Case {
        double hours;
        const char* event;
    };
    // Each pair sits on either side of a rounding edge: 31.49 becomes 31 and stays in d1, while
    // 31.5 becomes 32 and opens d2. The same holds at 315.5, which becomes 316 and opens d14, and
    // at 339.5, which becomes 340 and closes it. The first window has no lower bound, so negative
    // hours also give d0.
    const Case cases[] = {
        {0.0, "d0"},     {7.49, "d0"},    {7.5, "d1"},  {31.49, "d1"}, {31.5, "d2"},  {55.5, "d3"},
        {79.5, "d4"},    {103.5, "d5"},   {127.5, "d6"}, {151.5, "d7"}, {175.49, "d7"}, {175.5, ""},
        {315.49, ""},    {315.5, "d14"},  {339.49, "d14"}, {339.5, ""}, {340.0, ""},   {340.6, ""},
        {-3.0, "d0"},  // a clock set back before the install
    };
    for (const Case& c : cases) {
        // Every window is fresh for each case.
        for (const char* w : {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d14"}) {
            UserDefault::getInstance()->deleteValueForKey((std::string("IS_FIRST_TIME_LOGIN_") + w).c_str());
        }
        installedHoursAgo(c.hours);
        manager()->postLoginEvent();
        if (*c.event) {
            EXPECT_EQ(eventNames(), std::vector<std::string>{c.event}) << c.hours;
        } else {
            EXPECT_TRUE(eventNames().empty()) << c.hours;
        }
    }
}

TEST_F(AttributionWindowTest, AWindowIsUsedOnlyByTheLaunchThatSendsIt) {
    installedHoursAgo(7.4);
    manager()->postLoginEvent();  // d0
    manager()->postLoginEvent();  // nothing: d0 used
    // The clock moves here instead of the install time, because installedHoursAgo would clear the
    // d0 event that the list below expects.
    Clock::advance(3600);         // 8.4 h
    manager()->postLoginEvent();  // d1 was never asked before
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"d0", "d1"}));
    EXPECT_EQ(AttributionService::events()[1].value,
              "At first login between install_time +8 and install_time + 32 hours");
    // 8.4 plus 24 hours gives 32.4, which rounds to 32, the first hour of the third window.
    Clock::advance(24 * 3600);    // 32.4 h
    manager()->postLoginEvent();
    EXPECT_EQ(AttributionService::events().back().value,
              "At first login between install_time +32 and install_time + 56 hours");
}

TEST_F(AttributionWindowTest, WinsAndLevelUpsWithin340Hours) {
    installedHoursAgo(340.4);  // rounds to 340: still counted
    for (int i = 0; i < 16; ++i) manager()->postGameCompletedEvent(2, "MARATHI");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"games_won_quilo_marathi_5", "games_won_quilo_marathi_10",
                                                 "games_won_quilo_marathi_15"}));
    EXPECT_EQ(AttributionService::events()[0].value,
              "When user wins games across all modes within install_time + 340 hours");
    // The count goes on past the last milestone, so all 16 wins are stored though three events
    // were sent.
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameCompleted(2, "MARATHI"), 16.0);

    manager()->postLevelUpEvent(1, 3);
    EXPECT_EQ(AttributionService::events().back().name, "wordsearch_level_3");
    EXPECT_EQ(AttributionService::events().back().value,
              "When user levels up to level 3 before install_time + 340 hours");

    installedHoursAgo(340.5);  // rounds to 341
    manager()->postGameCompletedEvent(2, "MARATHI");
    manager()->postLevelUpEvent(0, 4);
    EXPECT_TRUE(eventNames().empty());
    // The stored count is still 16 from the first half: the late win left it untouched.
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameCompleted(2, "MARATHI"), 16.0);

    // A never-stored install time counts as 250 hours: wins still count.
    UserDefault::getInstance()->deleteValueForKey("INSTALLATION_TIME");
    // Wins are counted per game and language, so this pair starts from zero and its fifth win
    // sends the first event.
    for (int i = 0; i < 5; ++i) manager()->postGameCompletedEvent(4, "TAMIL");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"games_won_qz_tamil_5"}));
}

TEST_F(AttributionWindowTest, ConnectAndLanguageSpacingOf240Hours) {
    installedHoursAgo(1);
    manager()->postFacebookLoginEvent();  // never stored: sent, time stored
    // The spacing must be exceeded, and the refused call must not store a new time. Otherwise the
    // login half an hour later would measure 0.5 hours instead of 240.5 and be refused too.
    Clock::advance(240 * 3600.0);          // exactly 240 h: not more than 240
    manager()->postFacebookLoginEvent();
    Clock::advance(1800.0);                // 240.5 h rounds to 241
    manager()->postFacebookLoginEvent();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"fbconnect", "fbconnect"}));
    EXPECT_EQ(AttributionService::events()[0].value, "When user fb connects before install_time + 340 hours");

    AttributionService::clear();
    manager()->postLanguageChangeEvent("ODIA");
    manager()->postLanguageChangeEvent("ODIA");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"language_ODIA"}));
}

TEST_F(AttributionWindowTest, GameCodes) {
    struct Case {
        int game;
        const char* language;
        const char* code;
    };
    // Games 0, 1, 2 and 4 have a code, which is set between underscores before the lower-case
    // language. Games 3 and 8 have none and give the bare language.
    const Case cases[] = {{0, "HINDI", "_zandri_hindi"}, {1, "TELUGU", "_ws_telugu"}, {2, "BANGLADESH", "_quilo_bangladesh"},
                          {4, "ENGLISH", "_qz_english"}, {3, "HINDI", "hindi"},       {8, "TAMIL", "tamil"}};
    for (const Case& c : cases) EXPECT_EQ(manager()->getGameCodeAndLanguageCode(c.game, c.language), c.code);
}

}  // namespace
}  // namespace common_test
