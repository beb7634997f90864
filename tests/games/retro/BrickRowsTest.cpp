/*
 * Tests what follows a landing: clearing full rows, scoring, raising level and speed, keeping the
 * high score, and ending the game. Most tests light rows directly and run one frame, in which the
 * board finds and clears them; one drops a real piece. The game-over tests light a square in the
 * top row and step frames until the curtain has run, then read the calls recorded by the bridge.
 * Stored values such as the level are set before make(), which builds the board from them.
 */
#include "tests/games/retro/BrickBoardFixture.h"
#include "tests/support/StoreFile.h"

using engine::Vec2;

namespace {

class BrickRowsTest : public BrickBoardTest {
protected:
    void dropSquare() {
        spawn(8);
        // Lowers the square to the floor, where its first cell, one of the lower two, is on row 0.
        // The tests on size and family end the loop early if the square lands sooner and another
        // kind replaces it. The last fall() is the one that lands it.
        for (int i = 0; i < 25 && pieces().cellSquares().size() == 4 &&
                        pieces().getFamily() == 8 && pieces().cellSquares()[0].y > 0;
             ++i)
            fall();
        fall();
    }
    int litCount() {
        int n = 0;
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 10; ++c) n += board().getTileLocation(Vec2(float(c), float(r)));
        return n;
    }
    // Clears one full row on the floor, one frame.
    void clearOneRow() {
        lightRow(0);
        owner->frame(1.f / 60.f);
    }
};

TEST_F(BrickRowsTest, TwoRowsFromOnePieceScoreFortyWithOneSoundAndTheRestDrops) {
    make();
    for (int r = 0; r <= 1; ++r)
        for (int c = 0; c < 10; ++c)
            if (c != 4 && c != 5) light(c, r);
    light(7, 2);  // above the full rows: it ends on the floor
    engine::AudioEngine::getInstance()->clearLog();
    dropSquare();
    EXPECT_EQ(board().score(), 40);
    EXPECT_EQ(owner->getScore()->getScore(), 40);
    EXPECT_EQ(played("REMOVE_LINE.mp3"), 1);
    // 16 lit squares, the loose one and 4 from the piece make 21; the two full rows take 20 away.
    EXPECT_EQ(litCount(), 1);
    EXPECT_EQ(board().getTileLocation(Vec2(7, 0)), 1);
}

TEST_F(BrickRowsTest, ScoreByRowsClearedAtOnce) {
    struct Case {
        int rows;
        int score;
    };
    // A single row pays 10, while several at once pay 20 each.
    for (const Case& c : {Case{1, 10}, Case{2, 40}, Case{3, 60}, Case{4, 80}}) {
        SCOPED_TRACE(c.rows);
        make();
        for (int r = 0; r < c.rows; ++r) lightRow(r);
        light(2, c.rows);  // one square above them drops to the floor
        owner->frame(1.f / 60.f);
        EXPECT_EQ(board().score(), c.score);
        EXPECT_EQ(litCount(), 1);
        EXPECT_EQ(board().getTileLocation(Vec2(2, 0)), 1);
        // Takes the finished board down before the next round builds its own.
        owner.reset();
    }
}

TEST_F(BrickRowsTest, FifteenthRowRaisesLevelAndSpeedAndLastLevelStays) {
    make();
    // Level 1 asks for 15 rows, so the fourteenth must not raise anything yet.
    for (int i = 0; i < 14; ++i) clearOneRow();
    EXPECT_EQ(board().level(), 1);
    engine::AudioEngine::getInstance()->clearLog();
    clearOneRow();
    EXPECT_EQ(board().level(), 2);
    EXPECT_EQ(board().speed(), 2);
    EXPECT_EQ(owner->getLebel()->getScore(), 2);
    EXPECT_EQ(owner->getSpeed()->getScore(), 2);
    EXPECT_EQ(played("NEW_LEVEL.mp3"), 1);
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 1.4f);
    // Level 2 needs 30 more.
    for (int i = 0; i < 29; ++i) clearOneRow();
    EXPECT_EQ(board().level(), 2);
    clearOneRow();
    EXPECT_EQ(board().level(), 3);
    // Stored as it is reached: the quit question reports it.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("Level"), 3);
    owner.reset();

    // The first half left 3 in the store, so the last level is set before the new board is made.
    engine::UserDefault::getInstance()->setIntegerForKey("Level", 15);
    make();
    // At 15 rows per level number, level 15 would be done after 225 rows. Going 15 past that shows
    // there is no sixteenth level, while scoring goes on: 240 * 10 = 2400.
    for (int i = 0; i < 240; ++i) clearOneRow();
    EXPECT_EQ(board().level(), 15);
    EXPECT_EQ(board().score(), 2400);
}

TEST_F(BrickRowsTest, LevelUpInTheMiddleOfAFourRowClearStillScoresEighty) {
    make();
    // With 13 rows done, the second of the next four is the fifteenth and raises the level halfway
    // through the clear.
    for (int i = 0; i < 13; ++i) clearOneRow();
    const int before = board().score();
    for (int r = 0; r < 4; ++r) lightRow(r);
    owner->frame(1.f / 60.f);
    EXPECT_EQ(board().level(), 2);
    EXPECT_EQ(board().score() - before, 80);
    // Two of the four counted towards level 3.
    for (int i = 0; i < 27; ++i) clearOneRow();
    EXPECT_EQ(board().level(), 2);
    clearOneRow();
    EXPECT_EQ(board().level(), 3);
}

TEST_F(BrickRowsTest, HighScoreFollowsTheScoreDuringPlay) {
    engine::UserDefault::getInstance()->setIntegerForKey("G1_HighScore", 25);
    make();
    clearOneRow();
    clearOneRow();
    // Two rows give 20, still below the stored 25, so the old best stays. The third gives 30 and
    // replaces it.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("G1_HighScore"), 25);
    clearOneRow();
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("G1_HighScore"), 30);
    EXPECT_EQ(owner->getHighScore()->getScore(), 30);
    // The frame's end commits it: a kill after it keeps the best shown.
    engine::UserDefault::getInstance()->commitAtFrameEnd();
    EXPECT_EQ(engine::test::committedText("G1_HighScore"), "30");
}

class BrickGameOverTest : public BrickRowsTest {
protected:
    // Tops out and runs the curtain to its end, counting its steps.
    int topOutAndRunCurtain() {
        // A lit square in the top row is enough to end the game. The field is wiped in that same
        // frame, so the curtain starts from an empty board.
        light(0, 19);
        owner->frame(1.f / 60.f);
        EXPECT_TRUE(owner->doGetStop());
        EXPECT_EQ(litCount(), 0);
        int steps = 0;
        int lastLit = 0;
        // The limit stops the loop if the game over never comes.
        for (int i = 0; i < 200 && owner->gameOvers == 0; ++i) {
            owner->frame(0.06f);
            const int lit = litCount();
            // A frame counts as a step when the number of lit squares changes. The game-over
            // report counts too, as it may come in a frame that leaves that number alone; frames
            // in which the curtain merely waits are not counted.
            steps += lit != lastLit || owner->gameOvers;
            lastLit = lit;
        }
        return steps;
    }
};

TEST_F(BrickGameOverTest, TopOutWipesRunsFortyCurtainStepsAndReportsTheLevelReached) {
    engine::UserDefault::getInstance()->setIntegerForKey("BRICK_STARTLEVELNO", 1);
    engine::UserDefault::getInstance()->setFloatForKey("BrickTimeConsumed", 73.6f);
    make();
    for (int i = 0; i < 16; ++i) clearOneRow();  // level 2 reached
    ASSERT_EQ(board().level(), 2);
    engine::AudioEngine::getInstance()->clearLog();
    // Twenty steps to fill the field's 20 rows and twenty to empty it.
    EXPECT_EQ(topOutAndRunCurtain(), 40);
    EXPECT_EQ(played("GAME_OVER.mp3"), 1);
    EXPECT_EQ(owner->gameOvers, 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("G1_GameNumber"), 2);

    ASSERT_EQ(bridge->count("SubmitScore"), 1);
    // The 16 rows were cleared one at a time, 10 points each.
    EXPECT_EQ(bridge->named("SubmitScore")[0].values, (std::vector<std::string>{"1", "160"}));
    const auto events = bridge->named("PostFirBaseAnalyticsEvents");
    ASSERT_EQ(events.size(), 1u);
    const auto& v = events[0].values;
    EXPECT_EQ(v[0], "Bricks_Games");
    EXPECT_EQ(v[5], "Result");
    EXPECT_EQ(v[6], "GameOver");
    EXPECT_EQ(v[7], "StartLevelNo");
    EXPECT_EQ(v[8], "1");
    EXPECT_EQ(v[9], "EndLevelNo");
    EXPECT_EQ(v[10], "2");
    EXPECT_EQ(v[11], "TimeUsed");
    // The stored 73.6 seconds are reported as whole seconds, cut off and not rounded.
    EXPECT_EQ(v[12], "73");

    // Later frames (the scene is being replaced) ask for nothing more.
    for (int i = 0; i < 60; ++i) owner->frame(0.06f);
    EXPECT_EQ(owner->gameOvers, 1);
    EXPECT_EQ(bridge->count("ShowInterstitial"), 1);
    EXPECT_EQ(bridge->count("PostFirBaseAnalyticsEvents"), 1);
}

TEST_F(BrickGameOverTest, InterstitialOnlyThroughTheAdsSwitch) {
    for (bool ads : {true, false}) {
        SCOPED_TRACE(ads);
        // The bridge lives through both rounds, so calls left from the first would be counted in
        // the second.
        bridge->clearCalls();
        engine::UserDefault::getInstance()->setBoolForKey("ADVERTISEMENTS", ads);
        make();
        topOutAndRunCurtain();
        const auto shown = bridge->named("ShowInterstitial");
        ASSERT_EQ(shown.size(), ads ? 1u : 0u);
        if (ads) {
            EXPECT_EQ(shown[0].values, (std::vector<std::string>{"1", "BRICK_GAMEOVER"}));
        }
        owner.reset();
    }
}

TEST_F(BrickGameOverTest, ConsoleSoundSwitchSilencesEffectsAndLeavesTheAppSoundAlone) {
    // The two switches are set to opposite values, so an effect that followed the wrong one would
    // be heard.
    engine::UserDefault::getInstance()->setBoolForKey("Sound", true);
    engine::UserDefault::getInstance()->setBoolForKey(kBrickSoundKey, false);
    make();
    engine::AudioEngine::getInstance()->clearLog();
    topOutAndRunCurtain();
    EXPECT_EQ(played("GAME_OVER.mp3"), 0);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("Sound"));
}

}  // namespace
