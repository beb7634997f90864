// Drag selection on a Quest board, by touch strokes over the letter tiles:
// the eight directions, strokes that run on, bend, leave the grid, run
// backwards or end where they began.

#include "tests/games/wordsearch/WordSearchTest.h"

namespace wordsearch_test {
namespace {

using engine::Vec2;

int sign(int v) { return (v > 0) - (v < 0); }
// The direction of a placed word, as (row step, column step).
std::pair<int, int> directionOf(const WS_AnswerObject* word) {
    const auto& cells = word->getCells();
    return {sign(cells.back()[0] - cells.front()[0]), sign(cells.back()[1] - cells.front()[1])};
}

class DragSelectionTest : public WordSearchTest {
protected:
    // A Quest board of a level with a 10 x 10 grid.
    void questBoard(unsigned seed) {
        engine::Random::seed(seed);
        store()->setIntegerForKey("WS_LEVEL_ENGLISH", 95);
        me_iLevelEnglish = 95;
        runScene(WS_GameScene::create());
        stepFrames(2);
    }
    bool lineRemoved() {
        for (engine::Node* n : engine::test::findAllByName(board(), "Stroke")) (void)n;
        return engine::test::findAllByName(board(), "Stroke").empty();
    }
};

TEST_F(DragSelectionTest, AStrokeFromFirstToLastLetterFindsTheWordInEveryDirection) {
    std::set<std::pair<int, int>> seen;
    for (unsigned seed = 1; seed < 200 && seen.size() < 8; ++seed) {
        questBoard(seed);
        for (WS_AnswerObject* word : list()->getAnswers()) {
            const auto dir = directionOf(word);
            if (seen.count(dir) || word->getIsanswered()) continue;
            const size_t index = std::find(list()->getAnswers().begin(), list()->getAnswers().end(), word) -
                                 list()->getAnswers().begin();
            if (index >= 6) continue;  // parked off screen
            SCOPED_TRACE(word->getAnsString());
            const int coins = wallet()->getCoinCount();
            dragWord(word);
            EXPECT_TRUE(word->getIsanswered()) << dir.first << "," << dir.second;
            // Every word but the board's last pays at once.
            if (grid()->getWordsSolved() < grid()->getWordCount()) {
                EXPECT_EQ(wallet()->getCoinCount(), coins + 3);
            }
            seen.insert(dir);
            EXPECT_NE(engine::test::findByName(board(), "FoundLine"), nullptr);
        }
    }
    EXPECT_EQ(seen.size(), 8u);
}

TEST_F(DragSelectionTest, StrokesThatRunBackwardsEndWhereTheyBeganOrBendAreJudgedByTheirLastTile) {
    questBoard(7);
    WS_AnswerObject* word = list()->getAnswers().front();
    const auto& cells = word->getCells();
    const Vec2 first = cellCentre(cells.front()), last = cellCentre(cells.back());

    // From the last letter to the first: the units come in reverse.
    stroke({last, first});
    EXPECT_FALSE(word->getIsanswered());
    EXPECT_EQ(grid()->getWordsSolved(), 0);
    EXPECT_TRUE(engine::test::findAllByName(board(), "Stroke").empty());

    // Away and back to the start: the start cell alone, not the end of the
    // stroke before.
    stroke({first, last, first});
    EXPECT_FALSE(word->getIsanswered());
    EXPECT_EQ(grid()->getEndCell().row, cells.front()[0]);
    EXPECT_EQ(grid()->getEndCell().column, cells.front()[1]);
    EXPECT_TRUE(engine::test::findAllByName(board(), "Stroke").empty());

    // A tap on the first letter judges that letter only.
    tap(first);
    stepFrames(1);
    EXPECT_FALSE(word->getIsanswered());

    // A bend: off the line through a tile that is not the word's, then on
    // to the last letter. The line under the finger is straightened.
    const int r = cells.front()[0], c = cells.front()[1];
    const int sideRow = r + 1 < grid()->getGridSize() ? r + 1 : r - 1;
    const int sideColumn = c + 2 < grid()->getGridSize() ? c + 2 : c - 2;
    stroke({first, cellCentre(sideRow, sideColumn), last});
    EXPECT_TRUE(word->getIsanswered());
}

TEST_F(DragSelectionTest, AStrokeThatLeavesTheGridKeepsTheLastTileItCrossed) {
    questBoard(11);
    WS_AnswerObject* word = list()->getAnswers().front();
    const auto& cells = word->getCells();
    const Vec2 first = cellCentre(cells.front()), last = cellCentre(cells.back());
    // On past the last letter and off the bottom of the screen.
    stroke({first, last, Vec2(last.x, 10.f)});
    // Past the last letter the stroke is over other tiles of the same line
    // or of none: what was judged is a straight run from the first letter.
    const point end = grid()->getEndCell();
    const int dr = end.row - cells.front()[0], dc = end.column - cells.front()[1];
    EXPECT_TRUE(dr == 0 || dc == 0 || std::abs(dr) == std::abs(dc));
    // A stroke that begins off the grid starts nothing.
    const int solved = grid()->getWordsSolved();
    stroke({Vec2(5.f, 5.f), first, last});
    EXPECT_EQ(grid()->getWordsSolved(), solved);
}

TEST_F(DragSelectionTest, AStrokeThatRunsOnPastTheWordFindsItAndItsLineCoversTheWordAlone) {
    for (unsigned seed = 1; seed < 100; ++seed) {
        questBoard(seed);
        for (WS_AnswerObject* word : list()->getAnswers()) {
            const auto& cells = word->getCells();
            const auto [dr, dc] = directionOf(word);
            const int r = cells.back()[0] + dr, c = cells.back()[1] + dc;
            if (!grid()->getTile(r, c)) continue;
            stroke({cellCentre(cells.front()), cellCentre(r, c)});
            ASSERT_TRUE(word->getIsanswered());
            EXPECT_EQ(grid()->getEndCell().row, cells.back()[0]);
            EXPECT_EQ(grid()->getEndCell().column, cells.back()[1]);
            return;
        }
    }
    FAIL() << "no board left room past a word";
}

// A touch the system takes away (a call, the notification shade) is no
// release: its stroke goes, nothing is judged, and the next stroke starts
// afresh.
TEST_F(DragSelectionTest, ACancelledTouchClearsItsStrokeAndJudgesNothing) {
    questBoard(5);
    WS_AnswerObject* word = list()->getAnswers().front();
    const auto& cells = word->getCells();
    const Vec2 first = cellCentre(cells.front()), last = cellCentre(cells.back());
    touchDown(first);
    stepFrames(1);
    for (int s = 1; s <= 4; ++s) {
        touchMove(first + (last - first) * (s / 4.f));
        stepFrames(1);
    }
    ASSERT_FALSE(engine::test::findAllByName(board(), "Stroke").empty());
    touchCancel(last);
    stepFrames(1);
    EXPECT_TRUE(engine::test::findAllByName(board(), "Stroke").empty());
    EXPECT_FALSE(word->getIsanswered());
    EXPECT_EQ(grid()->getWordsSolved(), 0);
    // The same finger's next touch begins off the grid and is lifted on the
    // last letter: no stroke of the cancelled drag is judged there.
    stroke({Vec2(5.f, 5.f), last});
    EXPECT_FALSE(word->getIsanswered());
    EXPECT_TRUE(engine::test::findAllByName(board(), "Stroke").empty());
    dragWord(word);
    EXPECT_TRUE(word->getIsanswered());
}

// Each band of tile sizes has its own letter tile; the 10 x 10 board's
// tiles (70) take theirs, drawn at about their size.
TEST_F(DragSelectionTest, EachTileSizeTakesItsOwnLetterTile) {
    struct Case {
        float size;
        const char* picture;
    };
    const Case cases[] = {{62.f, "OptTile.png"},   {69.9f, "OptTile.png"},   {70.f, "OptTile_3.png"},
                          {72.9f, "OptTile_3.png"}, {73.f, "OptTile_2.png"},  {81.9f, "OptTile_2.png"},
                          {82.f, "OptTile_1.png"},  {100.f, "OptTile_1.png"}};
    for (const Case& c : cases) EXPECT_STREQ(WS_OptionsObject::pictureFor(c.size), c.picture) << c.size;
    questBoard(3);
    ASSERT_EQ(grid()->getGridSize(), 10);
    engine::Sprite* tile = grid()->getTile(0, 0)->getLetterTileSprite();
    EXPECT_EQ(tile->getResourceName(), "OptTile_3.png");
    // A square tile a little smaller than its cell, not a small picture
    // blown up to it.
    const engine::Size drawn = tile->getContentSize();
    EXPECT_FLOAT_EQ(drawn.width, drawn.height);
    EXPECT_GE(drawn.width, 0.9f * 70.f);
    EXPECT_NEAR(tile->getBoundingBox().size.width, 0.94f * 70.f, 1.f);
}

TEST_F(DragSelectionTest, ThePausedBoardTakesNoStroke) {
    questBoard(3);
    WS_AnswerObject* word = list()->getAnswers().front();
    GameManager::getInstance()->SetGameState(eGameState_Paused);
    dragWord(word);
    EXPECT_FALSE(word->getIsanswered());
    GameManager::getInstance()->SetGameState(eGameState_Playing);
    dragWord(word);
    EXPECT_TRUE(word->getIsanswered());
}

}  // namespace
}  // namespace wordsearch_test
