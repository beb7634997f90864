// A game's start and end are reported once each, as they happened: the
// stats' game_start and game_end records of every game and mode, and the
// analytics events that name the game's mode.

#include <gtest/gtest.h>

#include "tests/games/EveryGame.h"
#include "tests/support/GameRecords.h"

namespace every_game {

std::vector<std::string> modeEvents() {
    std::vector<std::string> out;
    engine::test::TestBridge* bridge = recorder();
    if (bridge == nullptr) return out;
    for (const auto& call : bridge->named("PostFirBaseAnalyticsEvents")) {
        // The name, then the three text pairs.
        for (std::size_t i = 1; i + 1 < call.values.size() && i < 7; i += 2) {
            if (call.values[i] == "GameMode") out.push_back(call.values[0] + " GameMode=" + call.values[i + 1]);
        }
    }
    return out;
}

namespace {

std::vector<std::string> recordsOf(Ending ending) {
    switch (ending) {
    case Ending::kStarted: return {"game_start"};
    case Ending::kWon: return {"game_start", "game_end 1"};
    case Ending::kLost:
    case Ending::kQuit: return {"game_start", "game_end 0"};
    }
    return {};
}

const char* nameOf(Ending ending) {
    switch (ending) {
    case Ending::kStarted: return "started";
    case Ending::kWon: return "won";
    case Ending::kLost: return "lost";
    case Ending::kQuit: return "quit";
    }
    return "";
}

TEST(EveryGameTest, AGamesStartAndEndAreReportedOnceWithTheNamesOfItsMode) {
    struct Case {
        const char* player;
        Ending ending;
        std::vector<std::string> events;  // the analytics events that name the mode
        // The stats' records, where the mode's own differ from the ending's.
        std::vector<std::string> records = {};
    };
    const Case cases[] = {
        {"snakes against the computer", Ending::kStarted, {}},
        {"snakes against the computer", Ending::kWon, {"Snake_LadderCompleted GameMode=Vs comp"}},
        {"snakes against the computer", Ending::kLost, {"Snake_LadderCompleted GameMode=Vs comp"}},
        {"snakes against the computer", Ending::kQuit, {"Snakes_LaddersQuit GameMode=VS Comp"}},
        {"snakes on one device", Ending::kStarted, {}},
        {"snakes on one device", Ending::kWon, {"Snake_LadderCompleted GameMode=Vs Local"}},
        {"snakes on one device", Ending::kLost, {"Snake_LadderCompleted GameMode=Vs Local"}},
        {"snakes on one device", Ending::kQuit, {"Snakes_LaddersQuit GameMode=VS Local"}},
        {"word connect Quest", Ending::kStarted, {}},
        {"word connect Quest", Ending::kWon, {}},
        {"word connect Quest", Ending::kQuit, {}},
        // A Quest puzzle left unsolved ends as not won, as a quit does in
        // every game.
        {"word search Quest", Ending::kStarted, {}},
        {"word search Quest", Ending::kWon, {"WordSearch_ENGLISHCompleted GameMode=Quest"}},
        {"word search Quest", Ending::kQuit, {}},
        {"ludo against the computer", Ending::kStarted, {}},
        {"ludo against the computer", Ending::kWon, {}},
        {"ludo against the computer", Ending::kLost, {}},
        {"ludo against the computer", Ending::kQuit, {}},
        // Word hunt's Quest goes on along its map, puzzle after puzzle kept
        // as played: leaving the map for the home is its end.
        {"word hunt Quest", Ending::kStarted, {}},
        {"word hunt Quest", Ending::kQuit, {}, {"game_start", "game_end 1"}},
        // A Challenge reports the start of each word it deals, with the
        // word's puzzle, as the quiz reports each question; the run ends
        // once, finished when its clock ends it, not won when quit.
        {"word hunt Challenge", Ending::kStarted, {}},
        {"word hunt Challenge",
         Ending::kLost,
         {"WordHunt_ENGLISHCompleted GameMode=Challenge"},
         {"game_start", "game_start", "game_end 1"}},
        {"word hunt Challenge",
         Ending::kQuit,
         {"WordHunt_ENGLISHCompleted GameMode=Challenge"},
         {"game_start", "game_start", "game_end 0"}},
        {"word hunt match", Ending::kStarted, {}},
        {"word hunt match", Ending::kQuit, {}},
        {"word search Challenge", Ending::kStarted, {}},
        {"word search Challenge", Ending::kLost, {}, {"game_start", "game_end 1"}},
        {"word search Challenge", Ending::kQuit, {}},
        {"word search match", Ending::kStarted, {}},
        {"word search match", Ending::kQuit, {}},
        {"Quilo Quest", Ending::kStarted, {}},
        // A solved Quest puzzle leads to the next one's start.
        {"Quilo Quest", Ending::kWon, {"FourLetter_ENGLISHCompleted GameMode=Quest"}, {"game_start", "game_start"}},
        {"Quilo Quest", Ending::kQuit, {}},
        {"Quilo Challenge", Ending::kStarted, {}},
        {"Quilo Challenge", Ending::kLost, {}, {"game_start", "game_end 1"}},
        {"Quilo Challenge", Ending::kQuit, {}},
        {"Quilo match", Ending::kStarted, {}},
        {"Quilo match", Ending::kQuit, {}},
        {"retro snake console", Ending::kStarted, {}},
        {"retro snake console", Ending::kLost, {}},
        {"retro snake console", Ending::kQuit, {}},
        // A quiz run is finished when a wrong answer ends it, unfinished when
        // the player quits; every answer is a completed question.
        {"quiz Challenge", Ending::kStarted, {}},
        {"quiz Challenge", Ending::kLost, {"Quiz_ENGLISHCompleted GameMode=Challenge"}, {"game_start", "game_end 1"}},
        {"quiz Challenge", Ending::kQuit, {}},
        {"daily quiz", Ending::kStarted, {}},
        {"daily quiz", Ending::kWon, {}},
        {"daily quiz", Ending::kQuit, {"DailyQuizQuit GameMode=DailyQuiz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.player) + ", " + nameOf(c.ending));
        const Entry<GamePlayer>* entry = find<GamePlayer>(c.player);
        ASSERT_NE(entry, nullptr);
        std::unique_ptr<GamePlayer> player = entry->make();
        ASSERT_TRUE(player->ends(c.ending));
        engine::test::takeGameRecords();
        player->start(c.ending);
        if (c.ending != Ending::kStarted) player->finish(c.ending);
        EXPECT_EQ(engine::test::takeGameRecords(), c.records.empty() ? recordsOf(c.ending) : c.records);
        EXPECT_EQ(modeEvents(), c.events);
    }
    // Every registered game and mode has its rows.
    for (const Entry<GamePlayer>& e : table<GamePlayer>()) {
        bool listed = false;
        for (const Case& c : cases) listed = listed || e.name == c.player;
        EXPECT_TRUE(listed) << e.name;
    }
}

}  // namespace
}  // namespace every_game
