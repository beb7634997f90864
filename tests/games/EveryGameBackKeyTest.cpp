// The back key does on every game screen what that screen's rules say.

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "tests/games/EveryGame.h"
#include "tests/support/NodeFinder.h"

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
        // A game's home with nothing open goes back to the hub.
        {"word hunt home", "hub"},
        {"word search home", "hub"},
        {"quiz home", "hub"},
        {"ludo lobby", "hub"},
        {"retro snake menu", "hub"},
        {"retro bricks menu", "hub"},
        // Play asks first.
        {"word hunt Challenge", "exit question"},
        {"word search Quest", "exit question"},
        {"word search Challenge", "exit question"},
        {"quiz Challenge", "exit question"},
        {"daily quiz", "exit question"},
        {"ludo game against the computer", "exit question"},
        {"retro snake game", "exit question"},
        {"retro bricks game", "exit question"},
        // The Quest's puzzle goes back to its map, the map home.
        {"word hunt Quest", "map"},
        {"word hunt Quest map", "home"},
        // The exit question's back key gives the game back...
        {"word hunt Challenge exit question", "word hunt Challenge"},
        {"word search Quest exit question", "word search Quest"},
        {"word search Challenge exit question", "word search Challenge"},
        {"quiz Challenge exit question", "quiz Challenge"},
        {"daily quiz exit question", "daily quiz"},
        {"retro snake exit question", "retro snake game"},
        {"retro bricks exit question", "retro bricks game"},
        // ...but for ludo's, which only its buttons answer.
        {"ludo exit question", "exit question"},
        // A revive offer that counts down is answered only by its buttons.
        {"word hunt Challenge revive offer", "revive offer"},
        {"word search Challenge revive offer", "revive offer"},
        {"quiz Challenge revive offer", "revive offer"},
        // A run's result leads home; the daily quiz's card to the hub.
        {"word hunt Challenge result", "home"},
        {"word search Challenge result", "home"},
        {"quiz Challenge result", "home"},
        {"daily quiz result card", "hub"},
        // A match only warns at the first press; a second within two clock
        // seconds forfeits it, and its result card leads home...
        {"word hunt match", "word hunt match"},
        {"word hunt match, warned", "result"},
        {"word hunt match result", "home"},
        {"word search match", "word search match"},
        {"word search match, warned", "result"},
        {"word search match result", "home"},
        {"quiz match", "quiz match"},
        {"quiz match, warned", "result"},
        {"quiz match result", "home"},
        // ...but ludo's, which only its buttons close.
        {"ludo match", "ludo match"},
        {"ludo match, warned", "result"},
        {"ludo match result", "result"},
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

// The screen in play, the back key pressed: its exit question is up, just
// starting its slide (null if it is not).
std::unique_ptr<BackKeyScreen> exitQuestionSlidingIn(const std::string& name) {
    const Entry<BackKeyScreen>* entry = find<BackKeyScreen>(name);
    if (entry == nullptr) return nullptr;
    std::unique_ptr<BackKeyScreen> screen = entry->make();
    screen->open();
    screen->pressBack();
    for (int f = 0; f < 30 && screen->where() != "exit question"; ++f) screen->frames(1);
    if (screen->where() != "exit question") return nullptr;
    return screen;
}

// A hurried player presses back again while the exit question the first
// press asked still slides in: it stays up through its slide, and once it
// rests the press is its answer, as a press then would be: play goes on.
// However many presses came during the slide, one acts (a second would ask
// again).
TEST(EveryGameTest, BackPressedWhileTheExitQuestionSlidesInAnswersItOnceItRests) {
    struct Case {
        const char* screen;
        const char* after;
    };
    const Case cases[] = {
        {"word hunt Challenge", "word hunt Challenge"},
        {"word search Quest", "word search Quest"},
        {"word search Challenge", "word search Challenge"},
        {"quiz Challenge", "quiz Challenge"},
        {"snakes game against the computer", "snakes game"},
        {"retro snake game", "retro snake game"},
        {"retro bricks game", "retro bricks game"},
    };
    for (const Case& c : cases) {
        for (int presses : {1, 3}) {
            SCOPED_TRACE(std::string(c.screen) + ", " + std::to_string(presses) + " presses in the slide");
            std::unique_ptr<BackKeyScreen> screen = exitQuestionSlidingIn(c.screen);
            ASSERT_NE(screen, nullptr);
            for (int i = 0; i < presses; ++i) {
                screen->pressBack();
                screen->frames(2);
            }
            EXPECT_EQ(screen->where(), "exit question");
            screen->frames(180);
            EXPECT_EQ(screen->where(), c.after);
        }
    }
}

// The exit question's keep-playing button tapped while the question still
// slides in, where the player sees it then: the tap is not lost, play goes on.
TEST(EveryGameTest, TheExitQuestionsKeepPlayingButtonTakesATapWhileItSlidesIn) {
    struct Case {
        const char* screen;
        const char* button;
        const char* after;
    };
    const Case cases[] = {
        {"word hunt Challenge", "NoButton", "word hunt Challenge"},
        {"word search Quest", "NoButton", "word search Quest"},
        {"word search Challenge", "NoButton", "word search Challenge"},
        {"quiz Challenge", "NoButton", "quiz Challenge"},
        {"snakes game against the computer", "SnakeExitNo", "snakes game"},
        {"retro snake game", "NoButton", "retro snake game"},
        {"retro bricks game", "NoButton", "retro bricks game"},
    };
    for (const Case& c : cases) {
        for (int frame : {4, 12, 20}) {
            SCOPED_TRACE(std::string(c.screen) + ", frame " + std::to_string(frame) + " of the slide");
            std::unique_ptr<BackKeyScreen> screen = exitQuestionSlidingIn(c.screen);
            ASSERT_NE(screen, nullptr);
            screen->frames(frame);
            engine::Node* button =
                engine::test::findByName(engine::Director::getInstance()->getRunningScene(), c.button);
            ASSERT_NE(button, nullptr);
            screen->tapAt(engine::test::worldCenter(button));
            screen->frames(180);
            EXPECT_EQ(screen->where(), c.after);
        }
    }
}

}  // namespace
}  // namespace every_game
