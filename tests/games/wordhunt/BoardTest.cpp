// Layout rules of the answer rows and clue tiles, the cutting of letter
// units, the filler letters and the id lists of the difficulty experiment.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "engine/2d/Label.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class BoardTest : public WordHuntTest {
protected:
    // A board of its own in a running scene (no screen, nothing loaded).
    GameLayer* freshBoard() {
        Scene* scene = runScene();
        auto* layer = new GameLayer(false, std::function<void()>());
        // The scene the layer is added to keeps it alive after autorelease gives up the first
        // reference, so callers borrow the pointer and must not delete it.
        layer->autorelease();
        scene->addChild(layer);
        return layer;
    }
};

TEST_F(BoardTest, AnswerRowsFitTenUnitsOnTheFirstLine) {
    struct Case {
        std::vector<std::string> words;
        std::vector<float> firstSlotX;  // per word
        std::vector<bool> secondRow;    // per word
        Vec2 last;
        float clearOffset;
    };
    const float row1 = 570.f, row2 = 504.f;
    // Slots are 56 apart, with one blank slot between words, and a line is centred on x = 384: CAT
    // and DOGS take 3 + 1 + 4 slots, from 188 to 580. The last position lies 84 right of the last
    // tile, here 664. The three-word case has only ten letters but would need 4 + 1 + 3 + 1 + 3 =
    // 12 slots, so its third word moves down. A single word of eleven goes to the second line even
    // though the first is empty.
    const std::vector<Case> cases = {
        {{"C,A,T", "D,O,G,S"}, {188.f, 412.f}, {false, false}, {664.f, row1}, 0.f},
        {{"A,B,C,D,E,F", "G,H,I,J,K"}, {244.f, 272.f}, {false, true}, {580.f, row2}, 22.f},
        {{"A,B,C,D,E,F,G,H,I,J"}, {132.f}, {false}, {720.f, row1}, 0.f},
        {{"A,B,C,D,E,F,G,H,I,J,K"}, {104.f}, {true}, {748.f, row2}, 22.f},
        {{"A,B,C,D", "E,F,G", "H,I,J"}, {188.f, 468.f, 328.f}, {false, false, true}, {524.f, row2}, 22.f},
    };
    for (const Case& c : cases) {
        GameLayer* board = freshBoard();
        AnswerGrid* grid = board->getAnswerGrid();
        grid->createWord(c.words);
        SCOPED_TRACE(c.words.front());
        ASSERT_EQ(grid->getAnswerWordArray().size(), c.words.size());
        for (std::size_t w = 0; w < c.words.size(); ++w) {
            AnswerLetterTile* first = grid->getAnswerWordArray()[w]->getAnswerLetterTileArray().front();
            EXPECT_FLOAT_EQ(first->getPosition().x, c.firstSlotX[w]) << "word " << w;
            EXPECT_FLOAT_EQ(first->getPosition().y, c.secondRow[w] ? row2 : row1) << "word " << w;
            EXPECT_EQ(first->getPositionIndex(), CPoint(0, static_cast<int>(w)));
        }
        EXPECT_EQ(grid->getLastGridPosition(), c.last);
        // The offset is 22 as soon as the second line is used. The third case expects 0 right
        // after one that left 22, so the value must be set anew for each board.
        EXPECT_FLOAT_EQ(m_ClearPosition, c.clearOffset);
    }
}

TEST_F(BoardTest, ClueTilesAreLaidOutSquareFromTheTopLeftOfTheBox) {
    me_fScaleY = 1.25f;
    GameLayer* board = freshBoard();
    ClueGrid* grid = board->getClueGrid();
    grid->createClueGrid(3, {"A", "B", "C", "D", "E", "F", "G", "H", "I"});
    ASSERT_EQ(grid->getClueLetterTileArray().size(), 9u);
    const float t = 350.f / 3.f;
    // With a vertical scale of 1.25 the box starts at y = 1024 - 693.75 = 330.25 and x = 384 - 140
    // = 244. Horizontal sizes are divided by the scale and row heights are not, so the centre of
    // the first tile is near (290.67, 271.92). Rows count downwards, and the index holds the row
    // before the column.
    const float top = 1024.f - 1.25f * (1024.f - 469.f);
    const float left = 384.f - 175.f / 1.25f;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            ClueLetterTile* tile = grid->getTileAt(i, j);
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->getPositionIndex(), CPoint(i, j));
            EXPECT_NEAR(tile->getClueLetterSprite()->getPositionX(), left + (j + 0.5f) * t / 1.25f, 1e-3);
            EXPECT_NEAR(tile->getClueLetterSprite()->getPositionY(), top - (i + 0.5f) * t, 1e-3);
            // The tile is t high and t / scaleY wide on the design space.
            EXPECT_NEAR(tile->getClueLetterSprite()->getBoundingBox().size.height, t, 1e-3);
        }
    }
}

TEST_F(BoardTest, LongLetterUnitsGetASmallerTileFont) {
    struct Case {
        std::string language;
        int gameId;
        std::string letter;
        float size;
    };
    // Length is counted in bytes, not in visible letters: at 100 per byte, three Latin letters
    // stay within 350, while one Indic letter with its vowel sign takes 6 bytes and gets three
    // quarters of the size. Kannada with id 606 starts from 80 instead of 100, so its long unit
    // gets 60; English with the same id keeps 100.
    const std::vector<Case> cases = {
        {"ENGLISH", 1, "abc", 100.f},       // 300 <= 350
        {"ENGLISH", 1, "\u0915\u0940", 75.f},  // 6 bytes: 600 > 350
        {"KANNADA", 606, "a", 80.f},
        {"KANNADA", 606, "\u0c95\u0cbf", 60.f},
        {"ENGLISH", 606, "a", 100.f},
    };
    for (const Case& c : cases) {
        me_Language = c.language;
        store()->setIntegerForKey("GAMEIDWH", c.gameId);
        GameLayer* board = freshBoard();
        board->getClueGrid()->createClueGrid(2, {c.letter, c.letter, c.letter, c.letter});
        EXPECT_FLOAT_EQ(board->getClueGrid()->getClueLetterTileArray()[0]->getLetterLabel()->getSystemFontSize(),
                        c.size)
            << c.language << " " << c.letter;
    }
}

TEST_F(BoardTest, SplitKeepsInnerEmptyFieldsAndDropsATrailingOne) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}}, {"a,b,", {"a", "b"}}, {",", {""}}, {"", {}},
        {" a , b", {" a ", " b"}},
    };
    // Both classes have a split of their own, and the two must agree. A lone comma gives one empty
    // field: the one before it is kept, the one after it dropped.
    for (const auto& c : cases) {
        EXPECT_EQ(LevelManager::split(c.first, ','), c.second) << '"' << c.first << '"';
        EXPECT_EQ(AnswerWord::split(c.first, ','), c.second) << '"' << c.first << '"';
    }
    // The overload with a target vector appends and does not clear what is already there.
    std::vector<std::string> kept{"x"};
    LevelManager::split("y,z", ',', kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(BoardTest, FillerLettersPerLanguage) {
    const std::vector<std::pair<std::string, std::size_t>> counts = {
        {"BANGLA", 16}, {"BANGLADESH", 0}, {"ENGLISH", 16}, {"GUJARATI", 18}, {"HINDI", 16}, {"KANNADA", 12},
        {"MALAYALAM", 12}, {"MARATHI", 16}, {"ODIA", 16}, {"PUNJABI", 0}, {"TAMIL", 17}, {"TELUGU", 11},
        {"KLINGON", 0},
    };
    // A language without filler letters, known or not, must come out as no units at all and not as
    // one empty unit.
    for (const auto& c : counts) {
        me_Language = c.first;
        EXPECT_EQ(LevelManager::split(LevelManager::getExtraLetter(), ',').size(), c.second) << c.first;
    }
    me_Language = "ENGLISH";
    const auto english = LevelManager::split(LevelManager::getExtraLetter(), ',');
    EXPECT_EQ(std::count(english.begin(), english.end(), "Y"), 2);
    me_Language = "MALAYALAM";
    const auto malayalam = LevelManager::split(LevelManager::getExtraLetter(), ',');
    // The zero-width joiner takes three bytes in UTF-8, so the last three bytes of a unit are
    // compared. The size test comes first because size() - 3 would wrap around on a shorter unit
    // and substr would throw.
    EXPECT_EQ(std::count_if(malayalam.begin(), malayalam.end(),
                            [](const std::string& u) { return u.size() >= 3 && u.substr(u.size() - 3) == "\u200d"; }),
              1);
}

TEST_F(BoardTest, QuestListFollowsTheDifficultyExperimentAndThePoolSize) {
    struct Case {
        std::string language;
        int variant;
        std::string name;
        std::string folder;
        int entries;
        std::size_t expected;
    };
    // Variants 2, 3 and 4 read from a folder of their own, while 5 falls back to the plain path.
    // The Bangla pool is capped at 499 ids: 600 entries give 499, and 300 stay 300.
    const std::vector<Case> cases = {
        {"TAMIL", 3, "tamilquestv.json", "DifficultyExperiment/var_3/", 10, 10},
        {"TAMIL", 5, "tamilquestv.json", "", 10, 10},
        {"HINDI", 2, "hindiquestv.json", "DifficultyExperiment/var_2/", 3, 3},
        {"BANGLA", 4, "banglaquestv.json", "DifficultyExperiment/var_4/", 600, 499},
        {"BANGLA", 4, "banglaquestv.json", "DifficultyExperiment/var_4/", 300, 300},
    };
    for (const Case& c : cases) {
        me_Language = c.language;
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", c.variant);
        std::vector<int> ids;
        for (int i = 1; i <= c.entries; ++i) ids.push_back(1000 + i);
        writeQuestList(ids, c.name, c.folder);
        EXPECT_EQ(LevelManager::getQuestListName(), "LevelData/" + c.folder + c.name);
        GameLayer* board = freshBoard();
        LevelManager* loader = board->getLevelManager();
        loader->ReadGameIds();
        EXPECT_EQ(loader->m_vGameIds.size(), c.expected) << c.language << " " << c.variant;
        ASSERT_FALSE(loader->m_vGameIds.empty());
        EXPECT_EQ(loader->m_vGameIds.front(), 1001);
        // An index outside the list keeps the id.
        loader->m_iGameId = 77;
        EXPECT_EQ(loader->getGameID(-1), 77);
        EXPECT_EQ(loader->getGameID(static_cast<int>(loader->m_vGameIds.size())), 77);
        EXPECT_EQ(loader->getGameID(0), 1001);
        writeQuestList({}, c.name, c.folder);  // clean for the next case
    }
    me_Language = "PUNJABI";
    EXPECT_EQ(LevelManager::getQuestListName(), "");
    EXPECT_EQ(LevelManager::getPuzzleFileName(1), "");
}

TEST_F(BoardTest, PuzzleFilesAreAddressedByHundreds) {
    me_Language = "HINDI";
    // The number goes into the name as given, and the language is written with a capital first
    // letter, unlike in the quest list names.
    EXPECT_EQ(LevelManager::getPuzzleFileName(3), "LevelData/HindiData3.json");
    me_Language = "BANGLADESH";
    EXPECT_EQ(LevelManager::getPuzzleFileName(1), "LevelData/BangladeshData1.json");
}

}  // namespace
}  // namespace wordhunt_test
