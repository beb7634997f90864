/*
 * Checks which events the attribution manager sends and when, by reading back what
 * AttributionService has collected. The clock starts at kFixedNow, and installedHoursAgo places
 * the install time before it, because the hours since install decide whether login and win events
 * go out. Connect and language events are limited by the time since the last one, so their test
 * advances the clock instead.
 */
#include "backend/UserConfiguration.h"
#include "common/AppsFlyerManager.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "tests/backend/BackendTest.h"

namespace backend_test {
namespace {

class AttributionTest : public BackendTest {
protected:
    // Order matters: the manager's own write comes first and is then replaced, and the clear comes
    // last so that eventNames() starts empty. For 7.4 hours the stored time is kFixedNow - 26640.
    void installedHoursAgo(double hours) {
        // The manager's creation stores the install time at the first launch.
        AppsFlyerManager::getInstance();
        engine::UserDefault::getInstance()->setDoubleForKey("INSTALLATION_TIME",
                                                            static_cast<double>(kFixedNow) - hours * 3600.0);
        AttributionService::clear();
    }
    std::vector<std::string> eventNames() {
        std::vector<std::string> out;
        for (const auto& e : AttributionService::events()) out.push_back(e.name);
        return out;
    }
    AppsFlyerManager* manager() { return AppsFlyerManager::getInstance(); }
};

TEST_F(AttributionTest, CreationSetsTheUserIdAndInstallTime) {
    manager();
    ASSERT_FALSE(AttributionService::records().empty());
    EXPECT_EQ(AttributionService::records()[0].kind, AttributionRecord::Kind::CustomerUserId);
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameInstallTime(), static_cast<double>(kFixedNow));
    manager()->startTracking();
    EXPECT_EQ(AttributionService::records().back().kind, AttributionRecord::Kind::AppLaunch);
}

// Hours are rounded before a window is picked: 7.4 becomes 7 and is d0, 7.6 becomes 8 and is d1.
// Nothing is sent between the d7 and d14 windows (200) or past the last one (340.4 becomes 340).
TEST_F(AttributionTest, LoginWindows) {
    struct Case {
        double hours;
        const char* event;  // "" = none
    };
    const Case cases[] = {{7.4, "d0"}, {7.6, "d1"}, {31.4, "d1"}, {40, "d2"}, {60, "d3"}, {100, "d4"},
                          {127, "d5"}, {150, "d6"}, {175, "d7"}, {200, ""},  {316, "d14"}, {339.4, "d14"},
                          {340.4, ""}, {500, ""}};
    for (const Case& c : cases) {
        // A window already reported is remembered in the store. Without this delete the second d1
        // row, 31.4, would send nothing after 7.6 had.
        engine::UserDefault::getInstance()->deleteValueForKey((std::string("IS_FIRST_TIME_LOGIN_") + c.event).c_str());
        installedHoursAgo(c.hours);
        manager()->postLoginEvent();
        const auto names = eventNames();
        if (*c.event) {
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
    manager()->postLoginEvent();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"d0"}));
    EXPECT_EQ(AttributionService::events()[0].value,
              "At first login between install_time +8 and install_time + 32 hours");
}

// A stored time of 0 means none, and gives a fixed 250.
TEST_F(AttributionTest, NeverStoredInstallTimeCountsAs250Hours) {
    EXPECT_DOUBLE_EQ(manager()->getTimeDifferenceInHours(0), 250.0);
    EXPECT_DOUBLE_EQ(manager()->getTimeDifferenceInHours(kFixedNow - 1800), 1.0);  // 0.5 rounds away from zero
}

// Sixteen wins send three events, at 5, 10 and 15. The cut-off uses rounded hours: 340.4 is 340
// and counts, while 340.6 is 341 and the win is not even added to the stored count.
TEST_F(AttributionTest, GamesWonAtFiveTenFifteen) {
    installedHoursAgo(340.4);
    for (int i = 0; i < 16; ++i) manager()->postGameCompletedEvent(0, "HINDI");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"games_won_zandri_hindi_5", "games_won_zandri_hindi_10",
                                                      "games_won_zandri_hindi_15"}));
    installedHoursAgo(340.6);
    manager()->postGameCompletedEvent(1, "TAMIL");
    EXPECT_DOUBLE_EQ(UserConfiguration::getInstance()->getGameCompleted(1, "TAMIL"), 0.0);
}

TEST_F(AttributionTest, LevelUpNamesPerGame) {
    installedHoursAgo(1);
    manager()->postLevelUpEvent(0, 2);
    manager()->postLevelUpEvent(2, 4);
    manager()->postLevelUpEvent(4, 5);
    manager()->postLevelUpEvent(3, 9);
    EXPECT_EQ(eventNames(),
              (std::vector<std::string>{"wordhunt_level_2", "fourletters_level_4", "desiquiz_level_5"}));
}

// The limit is per kind of event, not per name: HINDI is dropped because TAMIL was just sent,
// while the first Google login still goes out.
TEST_F(AttributionTest, ConnectAndLanguageEventsAtMostOnceIn240Hours) {
    manager()->postLanguageChangeEvent("TAMIL");
    manager()->postLanguageChangeEvent("HINDI");
    manager()->postGoogleLoginEvent();
    manager()->postGoogleLoginEvent();
    engine::Clock::advance(241 * 3600.0);
    manager()->postGoogleLoginEvent();
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"language_TAMIL", "googleconnect", "googleconnect"}));
    EXPECT_EQ(AttributionService::events()[0].value, "When the user chooses language as TAMIL");
}

TEST_F(AttributionTest, AlwaysSentEvents) {
    manager()->postDailyQuizStarted();
    manager()->postNameAndPhoneNumberEvent("Asha", "98");
    EXPECT_EQ(eventNames(), (std::vector<std::string>{"dailyquiz_started", "research_interest"}));
    EXPECT_EQ(manager()->getGameCodeAndLanguageCode(1, "BANGLA"), "_ws_bangla");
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
        // The digits are searched without the country prefix, so the number is found with or
        // without it.
        EXPECT_EQ(field.find("Asha"), std::string::npos) << field;
        EXPECT_EQ(field.find("9876543210"), std::string::npos) << field;
    }
}

}  // namespace
}  // namespace backend_test
