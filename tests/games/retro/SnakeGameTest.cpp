// The snake game played as a player plays it: the arrow keys and the
// console's buttons, frame by frame, read back from the LED field, the
// displays, the store and the bridge.

#include "engine/2d/Sprite.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/RSnake_MainMenuScene.h"
#include "tests/games/retro/SnakeConsoleFixture.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/StoreFile.h"

using engine::Vec2;

namespace {

// Touch points in the coordinates that tap and touchDown take. kYes and kNo belong to the quit
// question, so a test first opens it with kStop or the back key and lets 0.6 seconds pass before
// using them.
const Vec2 kPause{138.5f, 552};
const Vec2 kStop{629.5f, 552};
const Vec2 kSound{364, 552};
const Vec2 kLeft{115, 310};
const Vec2 kUp{253, 412};
const Vec2 kAction{629.5f, 300};
const Vec2 kYes{246.5f, 350};
const Vec2 kNo{523, 350};

TEST_F(SnakeConsoleTest, ANewGameShowsTheSnakeTheFoodFourLivesAndTheStoredNumbers) {
    store()->setIntegerForKey("G4_HighScore", 340);
    open(1, 3);
    EXPECT_EQ(bridge->named("PostAnalyticsFirebaseScreen").at(0).values.at(0), "Snake_GamePlay");
    EXPECT_GE(bridge->count("ShowBanner"), 1);
    // The default passed here is true, so a missing key would fail the check: opening the game has
    // to write false itself.
    EXPECT_FALSE(store()->getBoolForKey("SNAKE_PAUSE", true));
    EXPECT_TRUE(lit(5, 10));
    EXPECT_TRUE(lit(5, 9));
    EXPECT_TRUE(lit(5, 8));
    // The three lit squares are the snake alone. The food is a sprite drawn over the field and
    // adds nothing to litCount, which the later counts of walls plus snake rely on.
    EXPECT_EQ(field().litCount(), 3);  // level 1 has no walls
    const Vec2 f = food();
    EXPECT_FALSE(lit(int(f.x), int(f.y)));
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(snake().lifeMarker(n)->isVisible()) << n;
    // A display pads its number on the left with spaces to six characters, so 340 has three spaces
    // before it.
    EXPECT_EQ(game().getHighScore()->shownText(), "   340");
    EXPECT_EQ(game().getLebel()->shownText(), "     1");
    EXPECT_EQ(game().getSpeed()->shownText(), "     3");
    // The threshold drops by 0.05 for each step of speed, as 0.8 - 0.05 * speed: speed 3 gives 0.8
    // - 0.15 = 0.65.
    EXPECT_FLOAT_EQ(snake().stepThreshold(), 0.65f);
}

// Speed 1 waits 15 frames for a step and speed 15 just one. Other tests open at speed 15 so that a
// frame equals a step, and at speed 1 when several inputs must fit in before the snake moves.
TEST_F(SnakeConsoleTest, TheSnakeStepsOnceEverySixteenMinusSpeedFrames) {
    const struct {
        int speed;
        int frames;
    } cases[] = {{1, 15}, {8, 8}, {15, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        open(1, c.speed);
        // One frame short of the step, the head must still be on its start square. At speed 15
        // this steps zero frames, so the check then shows that opening the game does not move the
        // snake.
        stepFrames(c.frames - 1);
        EXPECT_EQ(head(), Vec2(5, 10));
        stepFrames(1);
        EXPECT_EQ(head(), Vec2(5, 11));
        stepFrames(c.frames);
        EXPECT_EQ(head(), Vec2(5, 12));
    }
}

// Uses level 1 because it has no walls: any life lost on the way round would come from the wrap
// itself. The path crosses the top, right, bottom and left edges in that order.
TEST_F(SnakeConsoleTest, TheSnakeLeavesOneEdgeAndComesBackOnTheOpposite) {
    open(1, 15);
    stepFrames(9);  // rows 11 to 19
    EXPECT_EQ(head(), Vec2(5, 19));
    stepFrames(1);
    EXPECT_EQ(head(), Vec2(5, 0));
    EXPECT_TRUE(lit(5, 0));
    EXPECT_TRUE(lit(5, 19));
    // With three squares the snake now covers rows 0, 19 and 18, so row 17 must have gone dark.
    EXPECT_FALSE(lit(5, 17));  // the tail followed
    keyPress(Key::KEY_RIGHT_ARROW);
    // Four steps take the head from column 5 to column 9, the last of the ten; the fifth brings it
    // to column 0 on the same row.
    stepFrames(4);
    EXPECT_EQ(head(), Vec2(9, 0));
    stepFrames(1);
    EXPECT_EQ(head(), Vec2(0, 0));
    keyPress(Key::KEY_DOWN_ARROW);
    stepFrames(1);
    EXPECT_EQ(head(), Vec2(0, 19));
    keyPress(Key::KEY_LEFT_ARROW);
    stepFrames(1);
    EXPECT_EQ(head(), Vec2(9, 19));
    EXPECT_EQ(snake().getSnakeHead()->livesLost(), 0);
}

// Runs at speed 1 so that two key presses land between the same two steps. A press is judged
// against the direction of the last step taken, not against the turn already waiting.
TEST_F(SnakeConsoleTest, TurnsAreTakenAcrossTheLastStepOnlyAndTheLastOneWins) {
    open(1, 1);
    keyPress(Key::KEY_DOWN_ARROW);  // straight back: ignored
    stepUntilMoved();
    EXPECT_EQ(head(), Vec2(5, 11));
    keyPress(Key::KEY_LEFT_ARROW);
    // The last step went up, so right is accepted even though left is waiting. Judged against the
    // waiting left it would count as a reversal and be dropped, and the head would end on column 4
    // instead of 6.
    keyPress(Key::KEY_RIGHT_ARROW);  // both across the way up: the last wins
    stepUntilMoved();
    EXPECT_EQ(head(), Vec2(6, 11));
    keyPress(Key::KEY_LEFT_ARROW);  // straight back again: ignored
    keyPress(Key::KEY_UP_ARROW);
    stepUntilMoved();
    EXPECT_EQ(head(), Vec2(6, 12));
    EXPECT_EQ(snake().getSnakeHead()->livesLost(), 0);
}

TEST_F(SnakeConsoleTest, EatingTheFoodGrowsTheSnakeByOneScoresTenAndPlacesNewFood) {
    // Starting from zero makes the first ten points a new best, so the display and the store must
    // both follow the score.
    store()->setIntegerForKey("G4_HighScore", 0);
    open(1, 15);
    // The count is taken before any steering. Exactly one more afterwards shows that the sound
    // comes from the food and not from the arrow keys pressed on the way to it.
    const int before = played("ROTATE_SOUND.mp3");
    ASSERT_TRUE(eatOneFood());
    EXPECT_EQ(snake().score(), 10);
    EXPECT_EQ(snake().squares().size(), 4u);
    for (const Vec2& s : snake().squares()) EXPECT_TRUE(lit(int(s.x), int(s.y))) << s.x << "," << s.y;
    // Four lit squares in total, with each snake square lit, means that the old tail square stayed
    // and nothing else was left burning.
    EXPECT_EQ(field().litCount(), 4);
    EXPECT_EQ(game().getScore()->shownText(), "    10");
    EXPECT_EQ(game().getHighScore()->shownText(), "    10");
    EXPECT_EQ(store()->getIntegerForKey("G4_HighScore"), 10);
    // Kept through a kill once the frame has ended.
    stepFrames(1);
    EXPECT_EQ(engine::test::committedText("G4_HighScore"), "10");
    EXPECT_EQ(played("ROTATE_SOUND.mp3"), before + 1);
    EXPECT_EQ(snake().foodsThisLevel(), 1);
    const Vec2 f = food();
    EXPECT_FALSE(lit(int(f.x), int(f.y)));
    // A high score above this game's stays.
    store()->setIntegerForKey("G4_HighScore", 500);
    // The second food brings the score to 20, still below 500, so the stored best must not be
    // overwritten.
    ASSERT_TRUE(eatOneFood());
    EXPECT_EQ(store()->getIntegerForKey("G4_HighScore"), 500);
    EXPECT_EQ(snake().squares().size(), 5u);
}

TEST_F(SnakeConsoleTest, FifteenFoodsMakeALevelWithItsWallsAndAShortSnake) {
    open(1, 15);
    for (int i = 0; i < 14; ++i) ASSERT_TRUE(eatOneFood()) << i;
    // Three squares at the start plus one per food: 3 + 14 = 17. The next food does not make it
    // 18, since the new level starts again with a snake of three.
    EXPECT_EQ(snake().squares().size(), 17u);
    ASSERT_TRUE(eatOneFood());
    EXPECT_EQ(snake().level(), 2);
    EXPECT_EQ(snake().score(), 150);
    EXPECT_EQ(snake().foodsThisLevel(), 0);
    EXPECT_EQ(store()->getIntegerForKey("Level"), 2);
    // The squares are listed from head to tail, so this also fixes where the new snake starts:
    // head on (5,10), body straight below it, facing up.
    EXPECT_EQ(snake().squares(), (std::vector<Vec2>{{5, 10}, {5, 9}, {5, 8}}));
    EXPECT_EQ(snake().getSnakeHead()->appliedDirection(), Vec2(0, 1));
    for (int c = 3; c <= 6; ++c) {
        EXPECT_TRUE(lit(c, 2));
        EXPECT_TRUE(lit(c, 17));
    }
    // Two bars of four squares, on rows 2 and 17, plus the three of the snake. The exact count
    // also shows that nothing of the 17-square snake remains.
    EXPECT_EQ(field().litCount(), 8 + 3);
    EXPECT_EQ(game().getLebel()->shownText(), "     2");
    const Vec2 f = food();
    EXPECT_FALSE(lit(int(f.x), int(f.y)));
}

// The two cases cover an ordinary rise in speed, 14 to 15, and the wrap at the top, where 15 goes
// back to 1 and the snake becomes slow again.
TEST_F(SnakeConsoleTest, AfterLevelFifteenTheGameGoesBackToLevelOneOneSpeedFaster) {
    const struct {
        int speed, next;
        float threshold;
    } cases[] = {{14, 15, 0.05f}, {15, 1, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        open(15, c.speed);
        // The field is 10 by 20, so its border has 2 * 10 + 2 * 18 = 56 squares; the corners are
        // counted once.
        EXPECT_EQ(field().litCount(), 56 + 3);  // the whole border
        for (int i = 0; i < 15; ++i) ASSERT_TRUE(eatOneFood()) << i;
        EXPECT_EQ(snake().level(), 1);
        EXPECT_EQ(snake().speed(), c.next);
        // The new speed must reach the step timing as well as the display: 0.8 - 0.05 * 15 = 0.05,
        // and 0.8 - 0.05 * 1 = 0.75.
        EXPECT_FLOAT_EQ(snake().stepThreshold(), c.threshold);
        EXPECT_EQ(field().litCount(), 3);  // level 1 is open again
        // The extra space for a one-digit speed keeps the text at six characters: four spaces and
        // 15, or five spaces and 1.
        EXPECT_EQ(game().getSpeed()->shownText(), "    " + std::string(c.next < 10 ? " " : "") + std::to_string(c.next));
    }
}

TEST_F(SnakeConsoleTest, HittingAWallCostsALifeAndTheCurtainRestartsTheSnakeWithTheWalls) {
    store()->setIntegerForKey("SNAKES_START_LEVELNUM", 3);
    open(3, 15);
    // Two upright bars on columns 2 and 7, rows 4 to 15, make 2 * 12 = 24 wall squares.
    EXPECT_EQ(field().litCount(), 24 + 3);
    keyPress(Key::KEY_LEFT_ARROW);
    stepFrames(2);  // columns 4 and 3
    EXPECT_EQ(snake().getSnakeHead()->livesLost(), 0);
    stepFrames(1);  // into the bar on column 2
    EXPECT_EQ(snake().getSnakeHead()->livesLost(), 1);
    EXPECT_EQ(played("EXPLOSION.mp3"), 1);
    // Markers go out from number 1 upwards, so after one hit marker 2 has to be still showing.
    EXPECT_FALSE(snake().lifeMarker(1)->isVisible());
    EXPECT_TRUE(snake().lifeMarker(2)->isVisible());
    EXPECT_FALSE(snake().doGetG4_SnakeBonus()->sprite()->isVisible());
    EXPECT_TRUE(snake().isStopped());
    EXPECT_EQ(field().litCount(), 0);  // the wipe, in the frame of the hit
    // The snake is put back on its start square at once, while the field is still dark and the
    // curtain has yet to run.
    EXPECT_EQ(head(), Vec2(5, 10));

    // The curtain fills upward, then empties downward.
    auto rowLit = [this](int r) {
        for (int c = 0; c < 10; ++c)
            if (!lit(c, r)) return false;
        return true;
    };
    bool filledFromBelow = false, emptiedFromAbove = false;
    int most = 0;
    // The limit of 400 frames turns a curtain that does not finish into a failed check below
    // instead of an endless loop.
    for (int i = 0; i < 400 && field().isCurtainRunning(); ++i) {
        stepFrames(1);
        most = std::max(most, field().litCount());
        // A lit bottom row under a dark top row looks the same while filling and while emptying.
        // The peak count tells them apart: below 200 the curtain is still filling, and once all 10
        // * 20 squares have been lit it is emptying.
        if (rowLit(0) && !rowLit(19) && most < 200) filledFromBelow = true;
        if (most == 200 && rowLit(0) && !rowLit(19)) emptiedFromAbove = true;
    }
    EXPECT_FALSE(field().isCurtainRunning());
    EXPECT_EQ(most, 200);
    EXPECT_TRUE(filledFromBelow);
    EXPECT_TRUE(emptiedFromAbove);
    EXPECT_FALSE(snake().isStopped());
    // The wipe cleared the walls too, so the restart has to draw both bars again before the snake
    // moves on.
    for (int r = 4; r <= 15; ++r) {
        EXPECT_TRUE(lit(2, r));
        EXPECT_TRUE(lit(7, r));
    }
    EXPECT_TRUE(lit(5, 9));
    EXPECT_TRUE(lit(5, 8));
    EXPECT_TRUE(snake().doGetG4_SnakeBonus()->sprite()->isVisible());
    const Vec2 f = food();
    EXPECT_FALSE(lit(int(f.x), int(f.y)));
    EXPECT_EQ(snake().score(), 0);
    EXPECT_EQ(snake().level(), 3);
    // The snake goes on up from the middle.
    stepFrames(1);
    EXPECT_EQ(head(), Vec2(5, 11));
    EXPECT_EQ(snake().getSnakeHead()->livesLost(), 1);
}

// Four squares is the shortest snake that can hit itself this way: with three, the tail would
// already have left the square the head turns into. That is why one food is eaten first.
TEST_F(SnakeConsoleTest, RunningIntoItsOwnTailCostsALife) {
    open(1, 15);
    ASSERT_TRUE(eatOneFood());  // four squares long
    // A tight turn: three turns bring the head onto the square the tail
    // is about to leave.
    const Vec2 d = snake().getSnakeHead()->appliedDirection();
    const bool vertical = d.x == 0.f;
    keyPress(vertical ? Key::KEY_RIGHT_ARROW : Key::KEY_UP_ARROW);
    stepFrames(1);
    // The second turn runs against the original direction and the third against the first turn.
    // Going up from (5,10) with the next square at (5,9), the head visits (6,10), (6,9) and then
    // (5,9), which is by then the tail of the four squares. A tail square therefore counts as a
    // hit even though it is about to be vacated.
    keyPress(vertical ? (d.y > 0 ? Key::KEY_DOWN_ARROW : Key::KEY_UP_ARROW)
                      : (d.x > 0 ? Key::KEY_LEFT_ARROW : Key::KEY_RIGHT_ARROW));
    stepFrames(1);
    keyPress(vertical ? Key::KEY_LEFT_ARROW : Key::KEY_DOWN_ARROW);
    stepFrames(1);
    EXPECT_EQ(snake().getSnakeHead()->livesLost(), 1);
}

TEST_F(SnakeConsoleTest, TheFourthLostLifeEndsTheGameOnceWithOneInterstitialThroughTheAdsSwitch) {
    const struct {
        bool ads;
        int interstitials;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ads);
        // Both cases run in one test, so the calls, the sounds and the stored values of the first
        // must be reset or they would be counted again in the second.
        bridge->clearCalls();
        engine::AudioEngine::getInstance()->clearLog();
        store()->setBoolForKey("ADVERTISEMENTS", c.ads);
        store()->setIntegerForKey("G4_HighScore", 900);
        store()->setIntegerForKey("SNAKES_START_LEVELNUM", 13);
        store()->setFloatForKey("RSnakeTimeConsumed", 0.f);
        open(13, 15);
        // Level 13 walls the bottom and top rows: straight up is a hit.
        for (int life = 1; life <= 4; ++life) {
            // From row 10 the wall on row 19 is nine steps away, one frame each at this speed, so
            // 30 frames leave ample room.
            for (int i = 0; i < 30 && snake().getSnakeHead()->livesLost() < life; ++i) stepFrames(1);
            ASSERT_EQ(snake().getSnakeHead()->livesLost(), life);
            EXPECT_FALSE(snake().lifeMarker(life)->isVisible());
            // The fourth curtain is left running on purpose: the checks that follow look at the
            // state between the last hit and the end of that curtain.
            if (life < 4) {
                while (field().isCurtainRunning()) stepFrames(1);
            }
        }
        EXPECT_EQ(played("GAME_OVER.mp3"), 1);
        EXPECT_TRUE(field().isGameOver());
        // From here on the fixture's food() and steerTowards(food()) must not be called, since
        // they read the position through this pointer.
        EXPECT_EQ(snake().doGetG4_SnakeBonus(), nullptr);
        // Pause and Resume do nothing once the game is over.
        tap(kPause);
        EXPECT_FALSE(game().isPausedByPlayer());
        EXPECT_EQ(bridge->count("ShowInterstitial"), 0);  // not before the curtain has run
        // Before the menu's demo comes back, the full field shows the score.
        const std::string score = std::to_string(game().getScore()->getScore());
        std::string scoreShown;
        int framesShown = 0;
        for (int i = 0; i < 400 && onGame(); ++i) {
            stepFrames(1);
            // The running scene may change during the step just taken, so this is tested again
            // before the game scene is searched.
            if (!onGame()) break;
            if (engine::Node* n = engine::test::findByName(scene, "RetroGameOverScore")) {
                scoreShown = engine::test::textOf(n);
                ++framesShown;
            }
        }
        EXPECT_EQ(scoreShown, score);
        // At 60 frames a second this asks for at least two seconds of the score on screen.
        EXPECT_GE(framesShown, 60 * 2);  // long enough to read
        ASSERT_FALSE(onGame());
        EXPECT_EQ(director()->getRunningScene()->getDescription(), "MainMenuScene");
        EXPECT_EQ(store()->getIntegerForKey("LoadGame"), 2);
        const auto scores = bridge->named("SubmitScore");
        ASSERT_EQ(scores.size(), 1u);
        // The submitted value is the stored best, 900, and not the score of the game that has just
        // ended.
        EXPECT_EQ(scores[0].values, (std::vector<std::string>{"4", "900"}));
        const auto events = bridge->named("PostFirBaseAnalyticsEvents");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].values.at(0), "Snakes_Games");
        EXPECT_EQ(events[0].values.at(6), "GameOver");
        // Index 8 holds the start level and index 10 the level reached; both are 13 because no
        // level was finished.
        EXPECT_EQ(events[0].values.at(8), "13");
        EXPECT_EQ(events[0].values.at(10), "13");
        const auto ads = bridge->named("ShowInterstitial");
        ASSERT_EQ(int(ads.size()), c.interstitials);
        // With ads off the list is empty, so its first entry may be read only in the case that
        // expects one.
        if (c.interstitials) {
            EXPECT_EQ(ads[0].values.at(1), "SNAKEONGAMEOVER");
        }
        // Another 30 frames in the menu would bring out an interstitial that is asked for late or
        // twice.
        stepFrames(30);
        EXPECT_EQ(bridge->count("ShowInterstitial"), c.interstitials);
    }
}

// A game that beats the best: its score stands on the game over until the
// menu comes back, and the menu shows it as the best, kept on disk.
TEST_F(SnakeConsoleTest, ANewBestIsTheGameOversScoreAndTheMenusBestAfterIt) {
    store()->setIntegerForKey("G4_HighScore", 0);
    open(13, 15);
    ASSERT_TRUE(eatOneFood());
    ASSERT_EQ(snake().score(), 10);
    // Then straight up into the top wall, four times.
    for (int life = 1; life <= 4; ++life) {
        // Steering to the food may leave the snake going sideways, where it might not meet the top
        // or bottom wall. After a restart it already faces up and the press changes nothing.
        keyPress(Key::KEY_UP_ARROW);
        for (int i = 0; i < 60 && snake().getSnakeHead()->livesLost() < life; ++i) stepFrames(1);
        ASSERT_EQ(snake().getSnakeHead()->livesLost(), life);
        if (life < 4) {
            while (field().isCurtainRunning()) stepFrames(1);
        }
    }
    ASSERT_TRUE(field().isGameOver());
    std::string scoreShown;
    for (int i = 0; i < 400 && onGame(); ++i) {
        stepFrames(1);
        if (!onGame()) break;
        if (engine::Node* n = engine::test::findByName(scene, "RetroGameOverScore")) scoreShown = engine::test::textOf(n);
    }
    EXPECT_EQ(scoreShown, "10");
    ASSERT_FALSE(onGame());
    auto* menu = dynamic_cast<MainMenuScene*>(director()->getRunningScene());
    ASSERT_NE(menu, nullptr);
    // The menu gets two frames before its display is read; the best then has to be both on screen
    // and committed to the store file.
    stepFrames(2);
    EXPECT_EQ(menu->menuLayer()->highScoreDisplay()->getScore(), 10);
    EXPECT_EQ(engine::test::committedText("G4_HighScore"), "10");
}

TEST_F(SnakeConsoleTest, LeavingByTheQuitQuestionDuringTheLastCurtainEndsTheGameOnce) {
    // With ads switched on, the zero interstitials expected at the end can be put down to quitting
    // and not to the switch.
    store()->setBoolForKey("ADVERTISEMENTS", true);
    open(13, 15);
    for (int life = 1; life <= 4; ++life) {
        for (int i = 0; i < 30 && snake().getSnakeHead()->livesLost() < life; ++i) stepFrames(1);
        if (life < 4) {
            while (field().isCurtainRunning()) stepFrames(1);
        }
    }
    ASSERT_TRUE(field().isGameOver());
    tap(kStop);
    stepSeconds(0.6f);
    tap(kYes);
    // Stepping goes on well after Yes, so an ending still pending from the last curtain would have
    // time to show up as a second event.
    for (int i = 0; i < 400; ++i) stepFrames(1);
    EXPECT_EQ(director()->getRunningScene()->getDescription(), "MainMenuScene");
    const auto events = bridge->named("PostFirBaseAnalyticsEvents");
    ASSERT_EQ(events.size(), 1u);
    // The single event carries the player's answer: the quit wins over the game over that was
    // already under way.
    EXPECT_EQ(events[0].values.at(6), "Quit");
    EXPECT_EQ(bridge->count("ShowInterstitial"), 0);
}

TEST_F(SnakeConsoleTest, EndEventsReportTheLevelReached) {
    store()->setIntegerForKey("SNAKES_START_LEVELNUM", 1);
    open(1, 15);
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(eatOneFood()) << i;
    ASSERT_EQ(snake().level(), 2);
    // Set after the play and just before Stop, because the running game writes its own seconds to
    // this key. The fraction is cut off, not rounded: 12.9 is reported as 12.
    store()->setFloatForKey("RSnakeTimeConsumed", 12.9f);
    tap(kStop);
    stepSeconds(0.6f);
    tap(kYes);
    const auto events = bridge->named("PostFirBaseAnalyticsEvents");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values, (std::vector<std::string>{"Snakes_Games", "", "", "", "", "Result", "Quit",
                                                          "StartLevelNo", "1", "EndLevelNo", "2", "TimeUsed", "12",
                                                          "", "0", "", "0", "0", "true"}));
}

TEST_F(SnakeConsoleTest, PauseFreezesTheSnakeAndItsKeysUntilResume) {
    open(1, 15);
    stepFrames(1);
    tap(kPause);
    EXPECT_TRUE(game().isPausedByPlayer());
    EXPECT_TRUE(store()->getBoolForKey("SNAKE_PAUSE"));
    EXPECT_NE(engine::test::findByName(scene, "BrickResume"), nullptr);
    EXPECT_TRUE(engine::test::findByName(scene, "BrickResume")->isVisible());
    EXPECT_FALSE(engine::test::findByName(scene, "BrickPause")->isVisible());
    // Read after the tap, so that any step taken while Pause was being pressed is already
    // included.
    const Vec2 at = head();
    keyPress(Key::KEY_LEFT_ARROW);
    touchDown(kLeft, 3);
    touchUp(kLeft, 3);
    // At this speed 30 unpaused frames would be 30 steps, so an unchanged head shows that the
    // pause holds.
    stepFrames(30);
    EXPECT_EQ(head(), at);
    EXPECT_TRUE(snake().doGetG4_SnakeBonus()->sprite()->isVisible());  // shown, not blinking
    tap(kPause);  // Resume sits where Pause was
    EXPECT_FALSE(game().isPausedByPlayer());
    EXPECT_FALSE(store()->getBoolForKey("SNAKE_PAUSE"));
    stepFrames(1);
    EXPECT_EQ(head(), Vec2(at.x, at.y + 1));  // still going up: the keys did not reach it
}

TEST_F(SnakeConsoleTest, StopSubmitsTheHighScoreAndNoKeepsTheGamePaused) {
    store()->setIntegerForKey("G4_HighScore", 77);
    store()->setBoolForKey("QUITCHALLENGE", true);
    open(1, 15);
    tap(kStop);
    const auto scores = bridge->named("SubmitScore");
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].values, (std::vector<std::string>{"4", "77"}));
    EXPECT_TRUE(game().isPausedByPlayer());
    const auto screens = bridge->named("PostAnalyticsFirebaseScreen");
    // One screen was posted when the game opened and two more by Stop, with the bricks name before
    // the snakes name.
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(screens[screens.size() - 2].values.at(0), "BRICKS_Quit");
    EXPECT_EQ(screens.back().values.at(0), "SNAKES_Quit");
    stepSeconds(0.6f);
    // The console's keys are off under the question.
    tap(kSound);
    EXPECT_TRUE(store()->getBoolForKey("RETROSNAKESOUND", true));
    tap(kNo);
    tap(kNo);  // a second press is ignored
    stepSeconds(0.6f);
    EXPECT_EQ(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    EXPECT_TRUE(onGame());
    // Answering No closes the question but does not resume play; the player still has to press
    // Resume.
    EXPECT_TRUE(game().isPausedByPlayer());
    EXPECT_TRUE(engine::test::findByName(scene, "BrickResume")->isVisible());
    EXPECT_TRUE(store()->getBoolForKey("QUITCHALLENGE"));  // the daily quiz's key is left alone
    EXPECT_EQ(bridge->count("PostFirBaseAnalyticsEvents"), 0);
    const Vec2 at = head();
    tap(kPause);  // Resume
    stepFrames(1);
    EXPECT_NE(head(), at);
}

TEST_F(SnakeConsoleTest, TheBackKeyAsksAndASecondBackKeyClosesTheQuestion) {
    open(1, 15);
    backKey();
    ASSERT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    backKey();  // during the slide in: answered once the question rests
    // The early key press is kept rather than acted on at once: the question is still there after
    // 0.45 seconds and gone by 1.15 seconds in total.
    stepSeconds(0.45f);
    EXPECT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    stepSeconds(0.7f);
    EXPECT_EQ(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    EXPECT_TRUE(onGame());
    backKey();
    ASSERT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    stepSeconds(0.6f);
    // This time no key was pressed during the slide, so the question must stay; otherwise the
    // earlier press would have been remembered too long.
    EXPECT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    EXPECT_TRUE(onGame());
    EXPECT_TRUE(game().isPausedByPlayer());
    // The back button opens it again; Yes leaves for the console menu.
    tap(Vec2(52.5f, 963));
    stepSeconds(0.6f);
    ASSERT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    tap(kYes);
    stepSeconds(0.5f);
    EXPECT_EQ(director()->getRunningScene()->getDescription(), "MainMenuScene");
}

TEST_F(SnakeConsoleTest, EachFingerPressesItsOwnButtonAndACancelReleasesIt) {
    open(1, 1);
    auto pressed = [this](const char* name) {
        return !engine::test::findByName(scene, name)->isVisible();  // the normal picture hidden
    };
    touchDown(kLeft, 1);
    touchDown(kUp, 2);
    EXPECT_TRUE(pressed("BrickLeft"));
    EXPECT_TRUE(pressed("BrickUp"));
    // Up was touched after Left, but the snake is already going up, so that press is not a turn
    // and the request for left stands.
    EXPECT_EQ(snake().getSnakeHead()->requestedDirection(), Vec2(-1, 0));
    touchDown(kLeft, 3);  // the button already has a finger
    // Lifting a finger that does not own the button must not release it; finger 1 still holds it
    // down.
    touchUp(kLeft, 3);
    EXPECT_TRUE(pressed("BrickLeft"));
    touchUp(kLeft, 1);
    touchUp(kUp, 2);
    EXPECT_FALSE(pressed("BrickLeft"));
    EXPECT_FALSE(pressed("BrickUp"));
    touchDown(kAction, 4);
    EXPECT_TRUE(pressed("BrickRotate"));
    touchCancel(kAction, 4);
    EXPECT_FALSE(pressed("BrickRotate"));
    stepUntilMoved();
    // The turn was requested on touch down, so it is still taken although the button was released
    // before the step was due.
    EXPECT_EQ(head(), Vec2(4, 10));
}

TEST_F(SnakeConsoleTest, TheSoundSwitchUsesTheConsoleKeyAndNeverTheAppWideSound) {
    store()->setBoolForKey("Sound", true);
    store()->setBoolForKey("RETROSNAKESOUND", true);
    open(1, 15);
    engine::AudioEngine::getInstance()->clearLog();
    tap(kSound);
    EXPECT_FALSE(store()->getBoolForKey("RETROSNAKESOUND", true));
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
    // The click belongs to the tap that switches the sound off, so it is heard before the silence
    // begins; switching back on answers with the move sound instead.
    EXPECT_EQ(played("PHYSICAL_BUTTON_SOUND.mp3"), 1);  // the switch's own click
    EXPECT_EQ(played("MOVE_SOUND.mp3"), 0);
    engine::AudioEngine::getInstance()->clearLog();
    keyPress(Key::KEY_LEFT_ARROW);
    EXPECT_EQ(played("PHYSICAL_BUTTON_SOUND.mp3"), 0);
    tap(kSound);
    EXPECT_TRUE(store()->getBoolForKey("RETROSNAKESOUND"));
    EXPECT_EQ(played("MOVE_SOUND.mp3"), 1);
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
}

TEST_F(SnakeConsoleTest, ABuiltInSilenceShowsOffAndTwoTogglesComeBackToIt) {
    store()->setBoolForKey("RETROSNAKESOUND", false);
    open(1, 15);
    auto* item = engine::test::findByName(scene, "BrickSound");
    ASSERT_NE(item, nullptr);
    const engine::Color3B off(165, 163, 32);
    EXPECT_EQ(item->getColor(), off);
    EXPECT_NE(engine::test::findByText(scene, "OFF"), nullptr);
    // The stored silence has to be in force while the game opens, or the new level sound would
    // already be in the log.
    EXPECT_EQ(played("NEW_LEVEL.mp3"), 0);
    tap(kSound);
    EXPECT_EQ(item->getColor(), engine::Color3B(225, 208, 20));
    EXPECT_NE(engine::test::findByText(scene, "ON"), nullptr);
    tap(kSound);
    EXPECT_EQ(item->getColor(), off);
    EXPECT_NE(engine::test::findByText(scene, "OFF"), nullptr);
}

TEST_F(SnakeConsoleTest, SecondsPlayedAreStoredPerWholeUnpausedSecond) {
    // A leftover from an earlier game. It stays until the first whole second is up and is then
    // replaced by 1, not raised to 42.
    store()->setFloatForKey("RSnakeTimeConsumed", 41.f);
    open(1, 1);
    stepFrames(30);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("RSnakeTimeConsumed"), 41.f);  // no whole second yet
    stepFrames(35);  // a little over a second
    EXPECT_FLOAT_EQ(store()->getFloatForKey("RSnakeTimeConsumed"), 1.f);
    tap(kPause);
    stepFrames(120);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("RSnakeTimeConsumed"), 1.f);
    tap(kPause);
    // Unpaused frames so far are 30 + 35 + 50 = 115, short of the 120 that make two seconds. The
    // 15 that follow bring them to 130 and the stored value to 2.
    stepFrames(50);  // the paused two seconds did not count toward the next
    EXPECT_FLOAT_EQ(store()->getFloatForKey("RSnakeTimeConsumed"), 1.f);
    stepFrames(15);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("RSnakeTimeConsumed"), 2.f);
}

}  // namespace
