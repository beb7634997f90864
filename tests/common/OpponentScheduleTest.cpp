// The simulated opponent's schedule shared by the multiplayer services: each
// game's seeding writes its own keys and its own extras, the checks count up
// to their limits, and one game's schedule never touches another's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "common/OpponentSchedule.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/wordconnect/WC_PlayerOpponentManager.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordsearch/WS_MultiPlayer.h"
#include "tests/support/EngineTest.h"

using engine::UserDefault;

namespace {

class OpponentScheduleTest : public engine::test::EngineTest {
protected:
    UserDefault* store() { return UserDefault::getInstance(); }
    int value(const std::string& key) { return store()->getIntegerForKey(key.c_str()); }
    bool has(const std::string& key) {
        // A stored value reads the same whatever the default.
        return store()->getIntegerForKey(key.c_str(), -1) == store()->getIntegerForKey(key.c_str(), -2);
    }
    void expectBetween(const std::string& key, int low, int high) {
        EXPECT_TRUE(has(key)) << key;
        EXPECT_GE(value(key), low) << key;
        EXPECT_LE(value(key), high) << key;
    }
};

struct Seeding {
    const char* name;
    OpponentSchedule* (*service)();
    const char* prefix;
    const char* tauntKey;  // null: the game seeds no taunts
};

const Seeding kSeedings[] = {
    {"word hunt", [] { return static_cast<OpponentSchedule*>(MultiPlayer::getInstance()); }, "",
     nullptr},
    {"Quilo", [] { return static_cast<OpponentSchedule*>(Quilo_MultiPlayer::getInstance()); },
     "Quilo_", "Quilo_opponentTonts"},
    {"word search", [] { return static_cast<OpponentSchedule*>(WS_MultiPlayer::getInstance()); },
     "WS_", "opponentTonts"},
};

TEST_F(OpponentScheduleTest, FirstLaunchSeedingWritesTheGamesOwnKeys) {
    for (const Seeding& s : kSeedings) {
        SCOPED_TRACE(s.name);
        const std::string p = s.prefix;
        s.service()->initializeOpponentStats();
        EXPECT_EQ(s.service()->getSeedCount(), 1);
        expectBetween(p + "OpponentReconnectionCondition", 3, 6);
        expectBetween(p + "OpponentNotAvailable", 10, 15);
        EXPECT_EQ(value(p + "OpponentNotAvailableCount"), 0);
        EXPECT_TRUE(has(p + "OpponentNotAvailableCountCondition"));
        // The running-out-of-time schedule waits for its first check.
        EXPECT_FALSE(has(p + "OpponentTimeOver"));
        EXPECT_EQ(has(p + "opponentPuzzleWrongCondition"), s.tauntKey != nullptr);
        if (s.tauntKey) {
            expectBetween(p + "opponentPuzzleWrongCondition", 2, 6);
            expectBetween(s.tauntKey, 10, 15);
        }
    }
}

TEST_F(OpponentScheduleTest, EachGameSeedsItsOwnExtras) {
    MultiPlayer::getInstance()->initializeOpponentStats();
    expectBetween("OpponentLeavingCondition", 80, 90);
    EXPECT_TRUE(store()->getBoolForKey("NEWBOTSMULTI"));
    EXPECT_TRUE(has("REPEATSET5_BANGLADESH"));
    EXPECT_FALSE(store()->getBoolForKey("REPEATSET5_BANGLADESH", true));
    EXPECT_TRUE(has("ODIA_WH_DIFF_3"));
    // Positions a later plan moved are not reset by a second seeding.
    store()->setIntegerForKey("ODIA_WH_DIFF_3", 7);
    MultiPlayer::getInstance()->initializeOpponentStats();
    EXPECT_EQ(value("ODIA_WH_DIFF_3"), 7);

    store()->setIntegerForKey("Quilo_Section4", 41);
    Quilo_MultiPlayer::getInstance()->initializeOpponentStats();
    expectBetween("Quilo_OpponentLeavingCondition", 80, 90);
    for (int section = 1; section <= 11; ++section) {
        EXPECT_EQ(value("Quilo_Section" + std::to_string(section)), 1) << section;
    }
    EXPECT_EQ(value("Quilo_Section1mult"), 1);
}

TEST_F(OpponentScheduleTest, WordSearchLeavingGapsGrowByThreeUpToTheFactorLimit) {
    WS_MultiPlayer* ws = WS_MultiPlayer::getInstance();
    // A new installation seeds twice: 1..3 matches, then 4..6.
    ws->initializeOpponentStats();
    EXPECT_EQ(value("WS_MUL_FACTOR"), 0);
    expectBetween("WS_OpponentLeavingCondition", 1, 3);
    ws->initializeOpponentStats();
    EXPECT_EQ(value("WS_MUL_FACTOR"), 3);
    expectBetween("WS_OpponentLeavingCondition", 4, 6);
    const struct {
        int factor;
        int next;
    } kSteps[] = {{96, 99}, {99, 102}, {102, 102}};
    for (const auto& step : kSteps) {
        store()->setIntegerForKey("WS_MUL_FACTOR", step.factor);
        store()->setIntegerForKey("WS_OpponentLeavingPlayed", 5);
        ws->initializeStatsForOpponentLeaving();
        EXPECT_EQ(value("WS_MUL_FACTOR"), step.next) << step.factor;
        expectBetween("WS_OpponentLeavingCondition", step.next + 1, step.next + 3);
        EXPECT_EQ(value("WS_OpponentLeavingPlayed"), 0);
    }
}

TEST_F(OpponentScheduleTest, ChecksCountUpToTheirLimitsThenReportAndReseed) {
    Quilo_MultiPlayer* quilo = Quilo_MultiPlayer::getInstance();
    // Taunts: below the limit the counter goes up; at it, a taunt.
    store()->setIntegerForKey("Quilo_opponentTonts", 2);
    store()->setIntegerForKey("Quilo_opponentTontCondition", 1);
    EXPECT_FALSE(quilo->getWeatherOpponetTontsShown());
    EXPECT_EQ(value("Quilo_opponentTontCondition"), 2);
    EXPECT_TRUE(quilo->getWeatherOpponetTontsShown());
    expectBetween("Quilo_opponentTonts", 10, 15);
    EXPECT_EQ(value("Quilo_opponentTontCondition"), 0);
    // The shared unprefixed taunt keys are not the Quilo ones.
    EXPECT_FALSE(has("opponentTonts"));

    // An unseeded time-over schedule fires at its first check.
    EXPECT_TRUE(quilo->isOpponentTimeOver());
    quilo->initializeOpponentStatsForTimeOver();
    expectBetween("Quilo_OpponentTimeOver", 10, 20);
    EXPECT_FALSE(quilo->isOpponentTimeOver());
    quilo->setOpponentTimeOverCondition();
    EXPECT_EQ(value("Quilo_OpponentTimeOverCond"), 1);

    // Not available, on the Quilo keys only.
    quilo->initializeOpponentNotAvailableStats();
    const int limit = value("Quilo_OpponentNotAvailable");
    for (int i = 0; i < limit; ++i) EXPECT_FALSE(quilo->getWeatherOpponetNotAvailable()) << i;
    EXPECT_EQ(value("Quilo_OpponentNotAvailableCount"), limit);
    EXPECT_FALSE(has("OpponentNotAvailableCount"));
    EXPECT_EQ(store()->pendingChangeCount(), 0u);
}

// Every seeding is flushed but the time-out family's: that one waits for
// the next step of its counter, which flushes both its keys. The quiz's
// service steps it on every question, word connect's at every match, and
// word connect's leaving family is its own growing one.
TEST_F(OpponentScheduleTest, SeedingTheTimeOutFamilyWaitsForItsNextStepToFlush) {
    const struct {
        const char* game;
        OpponentSchedule* (*service)();
        const char* prefix;
    } kGames[] = {
        {"quiz", [] { return static_cast<OpponentSchedule*>(QZ_MultiPlayer::getInstance()); }, "QZ_"},
        {"word connect", [] { return static_cast<OpponentSchedule*>(WC_MultiPlayer::getInstance()); }, "WC_"},
    };
    const struct {
        const char* family;
        void (OpponentSchedule::*seed)();
        bool flushed;
    } kSeeds[] = {
        {"wrong answer", &OpponentSchedule::initializeOpponentStatsForWrongAnswer, true},
        {"leaving", &OpponentSchedule::initializeStatsForOpponentLeaving, true},
        {"coming back", &OpponentSchedule::initializeStatsForOpponentReconnection, true},
        {"time-out", &OpponentSchedule::initializeOpponentStatsForTimeOver, false},
    };
    for (const auto& g : kGames) {
        OpponentSchedule* schedule = g.service();
        const std::string p = g.prefix;
        for (const auto& s : kSeeds) {
            SCOPED_TRACE(std::string(g.game) + ", " + s.family);
            ASSERT_TRUE(store()->flushNow());
            const std::uint64_t commits = store()->commitCount();
            (schedule->*s.seed)();
            EXPECT_EQ(store()->pendingChangeCount() == 0, s.flushed);
            // The frame's end commits a flushed seeding and leaves the other.
            store()->commitAtFrameEnd();
            EXPECT_EQ(store()->commitCount(), commits + (s.flushed ? 1 : 0));
        }
        SCOPED_TRACE(g.game);
        expectBetween(p + "OpponentTimeOver", 10, 20);
        EXPECT_EQ(value(p + "OpponentTimeOverCond"), 0);
        EXPECT_EQ(store()->uncommittedChangeCount(), 2u);
        // The next question's (or match's) step flushes the seeding with it.
        schedule->setOpponentTimeOverCondition();
        EXPECT_EQ(store()->pendingChangeCount(), 0u);
        store()->commitAtFrameEnd();
        EXPECT_EQ(store()->uncommittedChangeCount(), 0u);
        EXPECT_EQ(value(p + "OpponentTimeOverCond"), 1);
    }
}

TEST_F(OpponentScheduleTest, TheMatchingScreensScheduleIsTheWordHuntServices) {
    MultiPlayer::getInstance()->initializeOpponentNotAvailableStats();
    OpponentSchedule(eGame_WordHunt).getWeatherOpponetNotAvailable();
    EXPECT_EQ(value("OpponentNotAvailableCount"), 1);
    EXPECT_FALSE(MultiPlayer::getInstance()->getWeatherOpponetNotAvailable());
    EXPECT_EQ(value("OpponentNotAvailableCount"), 2);
}

TEST_F(OpponentScheduleTest, TheTableNamesEveryGameForAnalytics) {
    const std::vector<std::string> names = {"word_hunt",   "word_search", "four_letters",
                                            "snake_ladder", "zuze_quiz",  "ludo",
                                            "retro_bricks", "retro_snake", "word_connect",
                                            "daily_quiz",  "lobby"};
    ASSERT_EQ(allGames().size(), names.size());
    for (int game = 0; game < static_cast<int>(names.size()); ++game) {
        EXPECT_EQ(gameInfo(game)->game, game);
        EXPECT_EQ(PlayerController::getGameName(game), names[static_cast<std::size_t>(game)]);
    }
    for (int game : {-1, static_cast<int>(eGame_None), 99}) {
        EXPECT_EQ(gameInfo(game), nullptr);
        EXPECT_EQ(PlayerController::getGameName(game), "");
    }
}

}  // namespace
