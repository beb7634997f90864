/*
 * Tests the falling piece: spawning, preview, turning, sideways moves, fall speed and landing. The
 * tests drive the shape manager directly through the fixture, placing a chosen kind with spawn(),
 * moving it down with fall() and lighting obstacles with light(). Tests of time-based behaviour
 * advance owner->frame() instead. Results are read from the piece's squares while it falls and
 * from the board's lit squares once it has landed, since a new piece then takes its place.
 */
#include <set>

#include "engine/2d/Sprite.h"
#include "engine/base/Random.h"
#include "tests/games/retro/BrickBoardFixture.h"

using engine::Vec2;

namespace {

// Order matters: the lists are compared element by element, and the second cell is the one a piece
// turns about.
std::vector<Vec2> squares(const std::vector<std::pair<int, int>>& list) {
    std::vector<Vec2> out;
    for (auto [c, r] : list) out.emplace_back(float(c), float(r));
    return out;
}

int lowestRow(const std::vector<Vec2>& cells) {
    // Starts above any row of the board, so the first cell always replaces it; an empty list
    // returns 99.
    int low = 99;
    for (const Vec2& v : cells) low = std::min(low, int(v.y));
    return low;
}

TEST_F(BrickBoardTest, FirstPieceIsTheHookAndFiveCellPiecesWaitForLevelTen) {
    make();
    EXPECT_EQ(pieces().getFamily(), 0);
    EXPECT_EQ(pieces().cellSquares(), squares({{4, 17}, {4, 18}, {4, 19}, {5, 19}}));
    std::set<int> seen;
    for (int i = 0; i < 400; ++i) {
        pieces().doCreateNextShape();
        seen.insert(pieces().getNextKind());
    }
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_EQ(seen.count(10), 0u);
    // Thirteen kinds less the two held back, 1 and 10, leave eleven. The many draws are there so
    // that each allowed kind has ample chance to turn up.
    EXPECT_EQ(seen.size(), 11u);

    pieces().doSetLevel(10);
    seen.clear();
    for (int i = 0; i < 400; ++i) {
        pieces().doCreateNextShape();
        seen.insert(pieces().getNextKind());
    }
    EXPECT_EQ(seen.size(), 13u);
}

TEST_F(BrickBoardTest, PreviewShowsTheNextKindsSquares) {
    make();
    pieces().setNextKind(10);
    const auto& p = pieces().previewSprites();
    // Three squares in the upper row and two under its ends, 30 apart. All five preview sprites
    // are in use here, so the one-cell kind below must hide four of them again.
    const Vec2 expect[] = {{523, 1063}, {553, 1063}, {583, 1063}, {523, 1033}, {583, 1033}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(p[i]->isVisible());
        EXPECT_EQ(p[i]->getPosition(), expect[i]);
    }
    pieces().setNextKind(6);
    EXPECT_TRUE(p[0]->isVisible());
    EXPECT_EQ(p[0]->getPosition(), Vec2(523, 1063));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(p[i]->isVisible());
}

TEST_F(BrickBoardTest, TurnsOnAFreeFieldComeBackToTheStartSquares) {
    make();
    fall();  // the first piece falls a row; a new spawn replaces it below
    struct Case {
        int kind;
        int pressesToReturn;  // 0: never turns
    };
    // Kinds 2, 5 and 9 switch between two positions and are back after two presses; the four-press
    // kinds go through a full circle. Kinds 6 and 8 never change.
    const Case cases[] = {{0, 4}, {1, 4}, {3, 4}, {7, 4}, {2, 2}, {5, 2}, {9, 2}, {6, 0}, {8, 0}};
    for (const Case& c : cases) {
        spawn(c.kind);
        // Two rows down, so turning upwards stays clear of the top.
        fall();
        fall();
        const auto start = pieces().cellSquares();
        engine::AudioEngine::getInstance()->clearLog();
        // The kinds that never turn are still pressed three times, because each press must play
        // both sounds even when no square moves.
        const int presses = c.pressesToReturn ? c.pressesToReturn : 3;
        for (int i = 0; i < presses; ++i) {
            pieces().doRotation();
            // The last press is left out, as that is the one that brings the piece back.
            if (c.pressesToReturn && i + 1 < presses) {
                EXPECT_NE(pieces().cellSquares(), start) << c.kind;
            }
        }
        EXPECT_EQ(pieces().cellSquares(), start) << "kind " << c.kind;
        EXPECT_EQ(played("ROTATE_SOUND.mp3"), presses) << c.kind;
        EXPECT_EQ(played("PHYSICAL_BUTTON_SOUND.mp3"), presses) << c.kind;
    }
}

TEST_F(BrickBoardTest, QuarterTurnIsClockwiseAboutTheSecondCell) {
    make();
    fall();
    const auto before = pieces().cellSquares();  // (4,16) (4,17) (4,18) (5,18)
    ASSERT_EQ(before, squares({{4, 16}, {4, 17}, {4, 18}, {5, 18}}));
    pieces().doRotation();
    // Rows count upwards, so a clockwise turn takes an offset (x, y) from the pivot to (y, -x).
    // About (4,17), (4,16) goes to (3,17), (4,18) to (5,17) and (5,18) to (5,16).
    EXPECT_EQ(pieces().cellSquares(), squares({{3, 17}, {4, 17}, {5, 17}, {5, 16}}));
    EXPECT_EQ(pieces().getTurnState(), 1);
}

TEST_F(BrickBoardTest, PreTurnedKindsWaitForTheirFirstFallAndPauseLocksTurning) {
    make();
    spawn(4);
    const auto start = pieces().cellSquares();
    // No fall has happened since the spawn, so this turn is refused; the same press works after
    // the fall below.
    pieces().doRotation();
    EXPECT_EQ(pieces().cellSquares(), start);
    fall();
    const auto fallen = pieces().cellSquares();
    pieces().doRotation();
    EXPECT_NE(pieces().cellSquares(), fallen);

    pieces().doSetPause();
    const auto paused = pieces().cellSquares();
    pieces().doRotation();
    EXPECT_EQ(pieces().cellSquares(), paused);
    pieces().doSetResume();
    pieces().doRotation();
    EXPECT_NE(pieces().cellSquares(), paused);
}

TEST_F(BrickBoardTest, UprightStraightPieceTurnsOnlyInColumnsTwoToSeven) {
    make();
    for (int column = 0; column < 10; ++column) {
        spawn(5);
        fall();
        // The piece starts in column 4 and only one of the two loops runs: column 1 takes three
        // moves left, column 7 three moves right.
        for (int i = 4; i > column; --i) pieces().doLeftMove();
        for (int i = 4; i < column; ++i) pieces().doRightMove();
        ASSERT_EQ(int(pieces().cellSquares()[0].x), column);
        pieces().doRotation();
        // Columns 0, 1, 8 and 9 refuse the turn and leave the state at 0.
        EXPECT_EQ(pieces().getTurnState(), column >= 2 && column <= 7 ? 1 : 0) << "column " << column;
    }
}

TEST_F(BrickBoardTest, TurningOntoTheFloorLandsAndBelowItIsRefused) {
    make();
    // Brings the hook to its fourth position, three cells lying flat with the extra one above,
    // then lets it sink until its lowest cell is on the given row. A failed ASSERT in here leaves
    // only the lambda, not the test.
    auto turnedDownTo = [&](int row, int shift) {
        spawn(0);
        for (int i = 0; i < 3; ++i) pieces().doRotation();
        ASSERT_EQ(pieces().getTurnState(), 3);
        for (int i = 0; i < shift; ++i) pieces().doRightMove();
        while (lowestRow(pieces().cellSquares()) > row) fall();
    };
    auto litCount = [&] {
        int n = 0;
        for (int r = 0; r < 20; ++r)
            for (int c = 0; c < 10; ++c) n += board().getTileLocation(Vec2(float(c), float(r)));
        return n;
    };
    // Lying on the floor with the extra cell above: no turn.
    turnedDownTo(0, 0);
    const auto onFloor = pieces().cellSquares();
    // The next position is upright with one cell below the pivot. With the pivot on row 0 that
    // cell would be on row -1.
    pieces().doRotation();
    EXPECT_EQ(pieces().cellSquares(), onFloor);
    EXPECT_EQ(pieces().getTurnState(), 3);
    fall();  // lands; the next piece comes in
    for (const Vec2& v : onFloor) EXPECT_EQ(board().getTileLocation(v), 1);
    EXPECT_EQ(litCount(), 4);

    // One row up, further right: the turn brings it onto the floor, where it
    // lands at once.
    turnedDownTo(1, 4);
    pieces().doRotation();
    // Four squares of the first piece and four of this one. It counts as landed without another
    // fall, because the turn itself put a cell on row 0.
    EXPECT_EQ(litCount(), 8);
    int onRowZero = 0;
    // Columns 6 to 9 leave out the first piece, which lies further left on the same row.
    for (int c = 6; c < 10; ++c) onRowZero += board().getTileLocation(Vec2(float(c), 0));
    EXPECT_EQ(onRowZero, 1);
}

TEST_F(BrickBoardTest, TurnIsRefusedWhenASweptSquareIsLitAndLeavesNoLandingMark) {
    make();
    fall();  // (4,16) (4,17) (4,18) (5,18); turning left sweeps (3..5, 16..18)
    // The turn about (4,17) checks the whole 3 x 3 block around it. Its new squares would be
    // (3,17), (4,17), (5,17) and (5,16), so (3,16) blocks it only by being in that block.
    light(3, 16);  // swept but not one of the new squares
    const auto before = pieces().cellSquares();
    pieces().doRotation();
    EXPECT_EQ(pieces().cellSquares(), before);
    board().setTileOn(false, Vec2(3, 16));
    pieces().doRotation();
    EXPECT_EQ(pieces().getTurnState(), 1);

    // A refused turn near the floor raises no mark for a later turn.
    spawn(0);
    for (int i = 0; i < 3; ++i) pieces().doRotation();
    while (lowestRow(pieces().cellSquares()) > 0) fall();
    pieces().doRotation();  // refused on the floor
    fall();                 // lands normally
    spawn(0);
    fall();
    const int row = lowestRow(pieces().cellSquares());
    pieces().doRotation();
    EXPECT_EQ(pieces().getTurnState(), 1);
    EXPECT_GE(lowestRow(pieces().cellSquares()), row - 1);  // still falling, not landed
    // The turn puts a cell on this square; had the piece landed there, it would be lit.
    EXPECT_EQ(board().getTileLocation(Vec2(3, 17)), 0);
}

TEST_F(BrickBoardTest, SidewaysMovesStopAtWallsAndLitSquares) {
    make();
    spawn(8);  // (4,18) (5,18) (4,19) (5,19)
    for (int i = 0; i < 6; ++i) pieces().doLeftMove();
    EXPECT_EQ(int(pieces().cellSquares()[0].x), 0);
    for (int i = 0; i < 12; ++i) pieces().doRightMove();
    EXPECT_EQ(int(pieces().cellSquares()[1].x), 9);
    // Beside the square's upper left cell at (8,19), so one blocked cell is enough to hold the
    // whole piece.
    light(7, 19);
    pieces().doLeftMove();
    EXPECT_EQ(int(pieces().cellSquares()[1].x), 9);

    // The single cell moves left unless the whole column to its left is lit
    // from its row down.
    spawn(6);
    for (int r = 0; r <= 19; ++r) light(3, r);
    pieces().doLeftMove();
    EXPECT_EQ(pieces().cellSquares()[0], Vec2(4, 19));
    // One gap far below is enough: the cell moves left although (3,19) itself is still lit.
    board().setTileOn(false, Vec2(3, 2));
    pieces().doLeftMove();
    EXPECT_EQ(pieces().cellSquares()[0], Vec2(3, 19));
}

TEST_F(BrickBoardTest, HeldArrowRepeatsAfterMoreThanATenthOfASecondCountingEarlierPresses) {
    make();
    spawn(8);
    const float dt = 0.03f;
    // Three frames make 0.09 s, short of a repeat. Letting go keeps that time, so the single frame
    // of the second press brings it to 0.12 s and moves the piece one column.
    pieces().LeftButtonOn();
    for (int i = 0; i < 3; ++i) owner->frame(dt);  // 0.09 s
    pieces().LeftButtonOff();
    EXPECT_EQ(int(pieces().cellSquares()[0].x), 4);
    pieces().LeftButtonOn();
    owner->frame(dt);  // 0.12 s in all
    pieces().LeftButtonOff();
    EXPECT_EQ(int(pieces().cellSquares()[0].x), 3);
    // Left wins over Right when both are held.
    pieces().LeftButtonOn();
    pieces().RightButtonOn();
    // Four frames are 0.12 s, enough for one step. Going from column 3 to 2 shows that Left moved
    // the piece and Right did not.
    for (int i = 0; i < 4; ++i) owner->frame(dt);
    EXPECT_EQ(int(pieces().cellSquares()[0].x), 2);
}

TEST_F(BrickBoardTest, DownSpeedsTheFallAndALevelUpRestoresTheNewBase) {
    make();
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 1.5f);
    pieces().DownButtonOn();
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 0.1f);
    pieces().DownButtonOff();
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 1.5f);
    pieces().DownButtonOn();
    // The level-up sets the new base of 1.4 s at once, even with Down held, and letting go must
    // not bring back the old 1.5 s.
    pieces().doSetLebelSpeed();
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 1.4f);
    pieces().DownButtonOff();
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 1.4f);
}

TEST_F(BrickBoardTest, FallClockAtSpeedFiveAndDownUsesTheStartingSpeed) {
    // Stored before make(), as the board takes its starting speed from there: 1.5 - 4 * 0.1 = 1.1.
    // Down then gives 0.02 s, a fifth of the 0.1 s at speed 1.
    engine::UserDefault::getInstance()->setIntegerForKey("Speed", 5);
    make();
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 1.1f);
    pieces().DownButtonOn();
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 0.02f);
}

TEST_F(BrickBoardTest, SingleCellSinksIntoTheHoleUnderLitSquares) {
    make();
    // Column 4: rows 0..5 lit but row 2 free.
    for (int r = 0; r <= 5; ++r)
        if (r != 2) light(4, r);
    spawn(6);
    // The cell has to pass the lit rows 5 to 3 to reach the gap in row 2. The limit of 30 falls is
    // more than the field is high, so a failure ends the loop instead of hanging it.
    for (int i = 0; i < 30 && board().getTileLocation(Vec2(4, 2)) == 0; ++i) fall();
    EXPECT_EQ(board().getTileLocation(Vec2(4, 2)), 1);
    // Over a completely lit column it lands where it is.
    for (int r = 0; r <= 14; ++r) light(6, r);
    spawn(6);
    pieces().doRightMove();
    pieces().doRightMove();
    for (int i = 0; i < 30 && board().getTileLocation(Vec2(6, 15)) == 0; ++i) fall();
    EXPECT_EQ(board().getTileLocation(Vec2(6, 15)), 1);
}

TEST_F(BrickBoardTest, SpawnOntoALitSquareLandsOnTheNextFrame) {
    make();
    // One of the four squares the piece spawns on. It lands where it stands, and its upper half
    // then lights row 19.
    light(4, 18);
    spawn(8);
    owner->frame(1.f / 60.f);
    EXPECT_TRUE(owner->doGetStop());  // row 19 is lit: the top-out
    EXPECT_TRUE(board().isGameOver());
}

}  // namespace
