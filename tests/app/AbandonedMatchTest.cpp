// A coin-bet match the app was killed in after its stake was charged: the
// next launch settles it as the game records a forfeit (its end events, the
// lost game-end counter, the bet's loss), with no refund, and every game's
// match state starts over.
#include <gtest/gtest.h>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "tests/app/AppTest.h"

namespace {

class AbandonedMatchTest : public AppTest {
protected:
    // The texts of the analytics events of that name, in order.
    std::vector<std::vector<std::string>> events(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        for (const auto& call : bridge->named("PostFirBaseAnalyticsEvents"))
            if (!call.values.empty() && call.values[0] == name) out.push_back(call.values);
        return out;
    }
    int betLosses(int stake) const {
        int n = 0;
        for (const auto& call : bridge->named("PostAnalyticsEvents"))
            if (call.values.size() > 2 && call.values[0] == "Multiplayer" &&
                call.values[2] == "Session_Loose_Bet_" + std::to_string(stake))
                ++n;
        return n;
    }
    // What a process killed in a match leaves: the stake charged and the
    // match open, its state 2 in every game.
    void killedInAMatch(const std::string& record) {
        launch();
        PlayerController::sharedController()->setCoinCount(75, COIN_REWARD_UNKNOWN);
        store()->setStringForKey("OPEN_MATCH", record);
        for (const char* key : {"PLAYER_STATE", "WS_PLAYER_STATE", "QUILO_PLAYER_STATE", "QZ_PLAYER_STATE",
                                "WC_PLAYER_STATE"})
            store()->setIntegerForKey(key, 2);
        store()->flushNow();
        newProcess();
    }
};

TEST_F(AbandonedMatchTest, TheNextLaunchRecordsTheMatchAsLostByForfeitWithoutARefund) {
    struct Case {
        eGame game;
        const char* event;   // the game's own end event, or null
        std::size_t result;  // where that event carries its result
        const char* quit;
        bool betLoss;
    };
    const Case cases[] = {
        {eGame_WordHunt, "WordHunt_HINDIMultiplayer", 2, "Quit ", true},
        {eGame_WordSearch, "WordSearch_HINDIMultiplayer", 2, "Quit    ", true},
        {eGame_Quilo, "FourLetter_HINDIMultiplayer", 2, "Quit    ", true},
        {eGame_Quiz, "QuizHINDIMultiplayer", 2, "Quit ", true},
        {eGame_SnakeLadder, "SnakeLadderCompleted", 6, "Quit", true},
        {eGame_WordConnect, nullptr, 0, nullptr, true},
        {eGame_Ludo, nullptr, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        killedInAMatch(std::to_string(static_cast<int>(c.game)) + "|50|HINDI");
        launch();
        EXPECT_FALSE(store()->isValueForKey("OPEN_MATCH"));
        EXPECT_EQ(PlayerController::sharedController()->getCoinCount(), 75);
        for (const char* key : {"PLAYER_STATE", "WS_PLAYER_STATE", "QUILO_PLAYER_STATE", "QZ_PLAYER_STATE",
                                "WC_PLAYER_STATE"})
            EXPECT_EQ(store()->getIntegerForKey(key), 1) << key;
        if (c.event != nullptr) {
            const auto sent = events(c.event);
            ASSERT_EQ(sent.size(), 1u);
            ASSERT_GT(sent[0].size(), c.result);
            EXPECT_EQ(sent[0][c.result], c.quit);
        }
        EXPECT_EQ(betLosses(50), c.betLoss ? 1 : 0);
        const std::string counters = StatsController::sharedController()->serializeCounterQueue();
        EXPECT_NE(counters.find("game_end"), std::string::npos) << counters;
        EXPECT_NE(counters.find(PlayerController::getGameName(c.game) + "_"), std::string::npos) << counters;
        // Settled once: the launch after it records nothing more.
        newProcess();
        launch();
        if (c.event != nullptr) {
            EXPECT_TRUE(events(c.event).empty());
        }
        EXPECT_EQ(betLosses(50), 0);
        EXPECT_EQ(StatsController::sharedController()->serializeCounterQueue().find("game_end"), std::string::npos);
        newProcess();
    }
}

TEST_F(AbandonedMatchTest, ARecordThatCannotBeReadSettlesNothingAndGoes) {
    for (const char* record : {"", "x", "1|", "1|50", "99|50|HINDI", "1|-5|HINDI", "1|5000000000|HINDI", "|50|HINDI", "9|50|HINDI"}) {
        SCOPED_TRACE(record);
        killedInAMatch(record);
        testing::internal::CaptureStderr();
        launch();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("OpenMatch: refused the stored OPEN_MATCH"), std::string::npos) << log;
        EXPECT_FALSE(store()->isValueForKey("OPEN_MATCH"));
        EXPECT_EQ(betLosses(50), 0);
        EXPECT_EQ(store()->getIntegerForKey("WC_PLAYER_STATE"), 1);
        EXPECT_EQ(PlayerController::sharedController()->getCoinCount(), 75);
        newProcess();
    }
}

// A record naming no language of the game still settles its match, in the
// language of the launch: the stored text never becomes part of a key.
TEST_F(AbandonedMatchTest, ARecordOfAnUnknownLanguageSettlesInTheCurrentOne) {
    for (const char* language : {"KLINGON", "../HINDI", "HINDI\n"}) {
        SCOPED_TRACE(language);
        killedInAMatch(std::string("1|50|") + language);
        testing::internal::CaptureStderr();
        launch();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("OpenMatch: the stored OPEN_MATCH names no language"), std::string::npos) << log;
        EXPECT_FALSE(store()->isValueForKey("OPEN_MATCH"));
        EXPECT_EQ(betLosses(50), 1);
        const std::string counters = StatsController::sharedController()->serializeCounterQueue();
        EXPECT_EQ(counters.find(language), std::string::npos) << counters;
        EXPECT_TRUE(events(std::string("WordSearch_") + language + "Multiplayer").empty());
        newProcess();
    }
}

}  // namespace
