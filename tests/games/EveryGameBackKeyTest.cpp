// The back key does on every game screen what that screen's rules say.

#include <gtest/gtest.h>

#include "tests/games/EveryGame.h"

namespace every_game {

namespace {

TEST(EveryGameTest, TheBackKeyDoesWhatEachScreenSays) {
    struct Case {
        const char* screen;
        const char* after;  // where the back key leads
    };
    const Case cases[] = {
        // A puzzle in play asks before it lets the player go (and the hints
        // bought for it with the puzzle).
        {"Quilo Quest puzzle", "exit question"},
        {"snakes game against the computer", "exit question"},
        {"snakes game on one device", "exit question"},
        // The exit question's back key is its No: play goes on.
        {"snakes exit question", "snakes game"},
        // A finished game's result leads to the lobby.
        {"snakes result", "lobby"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const Entry<BackKeyScreen>* entry = find<BackKeyScreen>(c.screen);
        ASSERT_NE(entry, nullptr);
        std::unique_ptr<BackKeyScreen> screen = entry->make();
        screen->open();
        screen->back();
        EXPECT_EQ(screen->where(), c.after);
    }
    for (const Entry<BackKeyScreen>& e : table<BackKeyScreen>()) {
        bool listed = false;
        for (const Case& c : cases) listed = listed || e.name == c.screen;
        EXPECT_TRUE(listed) << e.name;
    }
}

}  // namespace
}  // namespace every_game
