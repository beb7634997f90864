/*
 * Checks the LED number displays and the board's LED grid through the shared BrickBoardTest
 * fixture. A test calls make() first and only then reaches the display or the board. Numbers are
 * compared both as stored and as drawn, squares both as lit state and as sprite opacity.
 */
#include "engine/2d/Sprite.h"
#include "tests/games/retro/BrickBoardFixture.h"

using engine::Vec2;

namespace {

TEST_F(BrickBoardTest, DisplaysShowNumbersRightAlignedWithBlankLeadingPlaces) {
    make();
    struct Case {
        int value;
        int stored;
        const char* shown;
    };
    // A negative value is stored as 0. 1234567 is stored whole, but six places can show just its
    // last six digits, 234567.
    const Case cases[] = {
        {0, 0, "     0"},        {7, 7, "     7"},         {1234, 1234, "  1234"},
        {1000, 1000, "  1000"},  {-5, 0, "     0"},        {1234567, 1234567, "234567"},
        {999999, 999999, "999999"},
    };
    Brick_DigitValues& score = *owner->getScore();
    for (const Case& c : cases) {
        score.setDigitValue(c.value);
        EXPECT_EQ(score.getScore(), c.stored) << c.value;
        EXPECT_EQ(score.shownText(), c.shown) << c.value;
    }
}

TEST_F(BrickBoardTest, DigitsAreVisibleAgainAfterBlinkStops) {
    make();
    Brick_DigitValues& score = *owner->getScore();
    score.setDigitValue(42);
    score.blink();
    stepSeconds(0.7f);
    score.stopBlink();
    // Checked at once and again a second later, so a blink that was still running would be caught
    // hiding a digit.
    for (engine::Sprite* s : score.digits()) EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(score.shownText(), "    42");
    stepSeconds(1.f);
    for (engine::Sprite* s : score.digits()) EXPECT_TRUE(s->isVisible());
}

TEST_F(BrickBoardTest, NewBoardIsFaintAndSquaresMapToTheirLeds) {
    make();
    ASSERT_EQ(board().leds().size(), 200u);
    for (const auto& led : board().leds()) EXPECT_EQ(led->sprite()->getOpacity(), 30);
    for (int r = 0; r < 20; ++r)
        for (int c = 0; c < 10; ++c) EXPECT_EQ(board().getTileLocation(Vec2(float(c), float(r))), 0);

    light(0, 0);
    light(9, 19);
    // Squares are 30 apart both ways: column 9 is 183 + 9 * 30 = 453 and row 19 is 687 + 19 * 30 =
    // 1257.
    EXPECT_EQ(board().getTileAtIndex(Vec2(0, 0))->getPosition(), Vec2(183, 687));
    EXPECT_EQ(board().getTileAtIndex(Vec2(9, 19))->getPosition(), Vec2(453, 1257));
    EXPECT_EQ(board().leds()[0]->sprite()->getOpacity(), 255);
    EXPECT_EQ(board().leds()[199]->sprite()->getOpacity(), 255);
    EXPECT_EQ(board().getTileLocation(Vec2(0, 0)), 1);
    EXPECT_EQ(board().getTileLocation(Vec2(9.7f, 19.9f)), 1);  // truncated
    // Outside the field reads unlit, and there is no LED there.
    for (Vec2 outside : {Vec2(-1, 0), Vec2(10, 0), Vec2(0, 20), Vec2(0, -1)}) {
        EXPECT_EQ(board().getTileLocation(outside), 0);
        EXPECT_EQ(board().getTileAtIndex(outside), nullptr);
    }
    board().setTileOn(false, Vec2(0, 0));
    EXPECT_EQ(board().leds()[0]->sprite()->getOpacity(), 30);
    EXPECT_EQ(board().getTileLocation(Vec2(0, 0)), 0);
}

}  // namespace
