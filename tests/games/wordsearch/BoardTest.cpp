// The board as the level manager and the grid generator build it: the
// words taken from the lists at their stored places, the level table's
// rows, damaged or short lists, placement that always ends, and the
// filler letters.

#include <algorithm>
#include <fstream>

#include "engine/base/Utf8.h"
#include "engine/platform/FileUtils.h"
#include "games/wordsearch/WS_LevelManager.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace wordsearch_test {
namespace {

using engine::FileUtils;

class BoardTest : public WordSearchTest {
protected:
    void TearDown() override {
        if (!m_override.empty()) engine::test::removeTree(m_override);
        WordSearchTest::TearDown();
    }
    // A packaged copy of `name` that comes before the game's own (a copy
    // in the writable directory is not packaged and is never read).
    void packaged(const std::string& name, const std::string& text) {
        if (m_override.empty()) {
            m_override = engine::test::makeTempDir("zuze-ws-assets-");
            FileUtils::getInstance()->addSearchPath(m_override, true);
        }
        FileUtils::getInstance()->createDirectory(m_override + "WS_LevelData");
        std::ofstream(m_override + name) << text;
    }
    // A board of `mode` on the running scene.
    WS_GameLayer* build(int mode) {
        me_eGameMode = mode;
        auto* layer = new WS_GameLayer();
        layer->autorelease();
        runningScene()->addChild(layer);
        return layer;
    }
    std::vector<std::string> words(WS_GameLayer* layer) { return layer->getLevelManagerObject()->getWords(); }
    int counter(int length) { return store()->getIntegerForKey(WS_LevelManager::counterKey("ENGLISH", length).c_str()); }

    // Every placed word lies on a straight line inside the grid, spells its
    // units there, and shares no cell with another word.
    void expectSoundPlacement(WS_GameLayer* layer) {
        WS_OptionObjectmanager* g = layer->getOptionsManagerObject();
        std::set<std::pair<int, int>> used;
        for (WS_AnswerObject* word : layer->getAnswerManagerObject()->getAnswers()) {
            SCOPED_TRACE(word->getAnsString());
            const auto& cells = word->getCells();
            ASSERT_EQ(static_cast<int>(cells.size()), word->getUnitCount());
            const auto units = word->getstringArray();
            for (size_t i = 0; i < cells.size(); ++i) {
                EXPECT_EQ(g->getUnit(cells[i][0], cells[i][1]), units[i]);
                EXPECT_TRUE(used.insert({cells[i][0], cells[i][1]}).second);
                if (i > 0) {
                    EXPECT_EQ(cells[i][0] - cells[i - 1][0], cells[1][0] - cells[0][0]);
                    EXPECT_EQ(cells[i][1] - cells[i - 1][1], cells[1][1] - cells[0][1]);
                }
            }
        }
    }

    std::string m_override;
};

TEST_F(BoardTest, ListsArePlayedInOrderFromTheirStoredPlaceAndWrapAtTheirOwnEnd) {
    runScene();
    // A packaged list of sixteen words is read to its last word, whatever
    // depth the language's first lists had: from place 13 a board of three
    // reads words 13, 14 and 15, and from place 15 a board of two reads the
    // last word and then the first, and the next board goes on at 1, so the
    // first word is not shown twice in a row.
    std::string list = "[";
    for (int k = 0; k < 16; ++k) {
        const char a = static_cast<char>('A' + k);
        list += std::string(k ? "," : "") + R"({"AnswerWords":")" + a + "," + a + R"(","GameID":)" +
                std::to_string(k + 1) + "}";
    }
    packaged("WS_LevelData/English_2.json", list + "]");
    store()->setIntegerForKey(WS_LevelManager::counterKey("ENGLISH", 2).c_str(), 13);
    WS_GameLayer* layer = build(0);
    layer->getLevelManagerObject()->loadLevelData(10, 3, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(words(layer), (std::vector<std::string>{"N,N", "O,O", "P,P"}));
    EXPECT_EQ(layer->getLevelManagerObject()->getPuzzleId(), "2_14:2_15:2_16");
    EXPECT_EQ(counter(2), 16);
    store()->setIntegerForKey(WS_LevelManager::counterKey("ENGLISH", 2).c_str(), 15);
    layer->getLevelManagerObject()->loadLevelData(10, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(words(layer), (std::vector<std::string>{"P,P", "A,A"}));
    EXPECT_EQ(layer->getLevelManagerObject()->getPuzzleId(), "2_16:2_1");
    EXPECT_EQ(counter(2), 1);
    layer->getLevelManagerObject()->loadLevelData(10, 2, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(words(layer), (std::vector<std::string>{"B,B", "C,C"}));
    EXPECT_EQ(counter(2), 3);
    // A place stored past the end (an older counter) is taken round too.
    store()->setIntegerForKey(WS_LevelManager::counterKey("ENGLISH", 2).c_str(), 18);
    layer->getLevelManagerObject()->loadLevelData(10, 1, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(words(layer), (std::vector<std::string>{"C,C"}));
    // Words of 7 or 8 letters are never asked for.
    layer->getLevelManagerObject()->loadLevelData(10, 0, 0, 0, 0, 0, 3, 3);
    EXPECT_TRUE(words(layer).empty());
}

TEST_F(BoardTest, EveryModeGetsItsBoardAndTheQuestRowIsFoundByItsLevel) {
    runScene();
    struct Case {
        int mode;
        int level;
        int grid;
        size_t words;
    };
    for (const Case& c : {Case{2, 1, 10, 12}, Case{1, 1, 7, 3}, Case{1, 61, 10, 7}, Case{1, 100, 10, 8}}) {
        SCOPED_TRACE(c.level);
        store()->setIntegerForKey("WS_LEVEL_ENGLISH", c.level);
        me_iLevelEnglish = c.level;
        WS_GameLayer* layer = build(c.mode);
        EXPECT_EQ(layer->getOptionsManagerObject()->getGridSize(), c.grid);
        EXPECT_EQ(layer->getAnswerManagerObject()->getAnswers().size(), c.words);
        expectSoundPlacement(layer);
        layer->removeFromParent();
    }
    for (int i = 0; i < 3; ++i) {
        WS_GameLayer* layer = build(3);
        EXPECT_EQ(layer->getAnswerManagerObject()->getAnswers().size(), 11u);
        EXPECT_EQ(layer->getOptionsManagerObject()->getGridSize(), 10);
        layer->removeFromParent();
    }
}

TEST_F(BoardTest, TheQuestLevelAdvancesAndWrapsPerLanguage) {
    runScene();
    WS_GameLayer* layer = build(0);
    struct Case {
        const char* language;
        const char* key;
        int* global;
        int level, returned, stored;
    };
    for (const Case& c : {Case{"ENGLISH", "WS_LEVEL_ENGLISH", &me_iLevelEnglish, 99, 99, 100},
                          Case{"ENGLISH", "WS_LEVEL_ENGLISH", &me_iLevelEnglish, 100, 1, 1},
                          Case{"ODIA", "WS_LEVEL_ORIYA", &me_iLevelOdia, 100, 1, 1},
                          Case{"PUNJABI", "WS_LEVEL_PUNJABI", &me_iLevelPunjabi, 5, 5, 6}}) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.level));
        me_Language = c.language;
        *c.global = c.level;
        EXPECT_EQ(layer->getPlayedAndUpdateLanguagePuzzleCounts(), c.returned);
        EXPECT_EQ(store()->getIntegerForKey(c.key), c.stored);
    }
    me_Language = "KLINGON";
    EXPECT_EQ(layer->getPlayedAndUpdateLanguagePuzzleCounts(), 0);
}

TEST_F(BoardTest, DamagedShortOrShadowingListsNeverBreakABoard) {
    runScene();
    // A copy in the writable directory is not the game's: it is not read.
    FileUtils::getInstance()->createDirectory(writablePath() + "WS_LevelData");
    std::ofstream(writablePath() + "WS_LevelData/English_3.json") << R"([{"AnswerWords":"Z,Z,Z","GameID":1}])";
    WS_GameLayer* layer = build(0);
    layer->getLevelManagerObject()->loadLevelData(10, 0, 1, 0, 0, 0, 0, 0);
    EXPECT_NE(words(layer).front(), "Z,Z,Z");

    // A packaged list of one word: a board asking for two gets it twice,
    // each copy on its own cells.
    packaged("WS_LevelData/English_3.json", R"([{"AnswerWords":"C,A,T","GameID":7}])");
    store()->setIntegerForKey(WS_LevelManager::counterKey("ENGLISH", 3).c_str(), 40);
    layer = build(2);
    auto answers = layer->getAnswerManagerObject()->getAnswers();
    ASSERT_GE(answers.size(), 4u);
    EXPECT_EQ(answers[2]->getAnsString(), "CAT");
    EXPECT_EQ(answers[3]->getAnsString(), "CAT");
    EXPECT_NE(answers[2]->getCells(), answers[3]->getCells());
    expectSoundPlacement(layer);

    // A copy that is no list is passed over for the game's own.
    for (const char* text : {R"({"AnswerWords":"C,A,T"})", "[", ""}) {
        SCOPED_TRACE(text);
        packaged("WS_LevelData/English_3.json", text);
        layer = build(0);
        layer->getLevelManagerObject()->loadLevelData(10, 0, 2, 0, 0, 0, 0, 0);
        ASSERT_EQ(words(layer).size(), 2u);
        EXPECT_NE(words(layer)[0], "C,A,T");
    }
    // Words of the wrong shape are left out; the others stay in place.
    packaged("WS_LevelData/English_3.json",
             R"([{"AnswerWords":7,"GameID":1},{"GameID":2},{"AnswerWords":"D,O,G","GameID":3}])");
    store()->setIntegerForKey(WS_LevelManager::counterKey("ENGLISH", 3).c_str(), 0);
    layer = build(0);
    layer->getLevelManagerObject()->loadLevelData(10, 0, 3, 0, 0, 0, 0, 0);
    EXPECT_EQ(words(layer), (std::vector<std::string>{"D,O,G"}));
    EXPECT_EQ(layer->getLevelManagerObject()->getPuzzleId(), "3_3");

    // A language without lists gets no words, and its place in each list
    // still moves on by the words the board asked for.
    me_Language = "PUNJABI";
    store()->setIntegerForKey(WS_LevelManager::counterKey("PUNJABI", 4).c_str(), 4);
    layer = build(0);
    layer->getLevelManagerObject()->loadLevelData(10, 0, 0, 3, 0, 0, 0, 0);
    EXPECT_TRUE(words(layer).empty());
    EXPECT_EQ(store()->getIntegerForKey(WS_LevelManager::counterKey("PUNJABI", 4).c_str()), 7);
}

TEST_F(BoardTest, AWordInTwoListsSplitIntoOtherUnitsIsLaidOnceForEachSplit) {
    // "CA,T" and "C,A,T" read the same: each copy is on the grid, laid
    // with its own units, whichever is placed first.
    packaged("WS_LevelData/WS_LevelData.xml", R"(<L><LevelInfo Level="1" Grid="7" Two="1" Three="1"/></L>)");
    packaged("WS_LevelData/English_2.json", R"([{"AnswerWords":"CA,T","GameID":5}])");
    packaged("WS_LevelData/English_3.json", R"([{"AnswerWords":"C,A,T","GameID":7}])");
    store()->setIntegerForKey("WS_LEVEL_ENGLISH", 1);
    me_iLevelEnglish = 1;
    runScene();
    for (int round = 0; round < 4; ++round) {
        WS_GameLayer* layer = build(1);
        ASSERT_EQ(layer->getAnswerManagerObject()->getAnswers().size(), 2u);
        expectSoundPlacement(layer);
    }
}

TEST_F(BoardTest, TableValuesOutOfRangeAreHeldToWhatABoardCanTake) {
    packaged("WS_LevelData/WS_LevelData.xml",
             R"(<L><LevelInfo Level="07" Grid="7" Two="1"/><LevelInfo Level="7" Grid="40" Two="1" Three="90" Six="99"/></L>)");
    store()->setIntegerForKey("WS_LEVEL_ENGLISH", 7);
    me_iLevelEnglish = 7;
    runScene();
    WS_GameLayer* layer = build(1);
    WS_OptionObjectmanager* g = layer->getOptionsManagerObject();
    EXPECT_EQ(g->getGridSize(), 10);
    // Far more words than a grid holds: placement ends, what has no room
    // is left off the board and off the list, and the board can be solved.
    EXPECT_FALSE(g->getLeftOutWords().empty());
    EXPECT_EQ(static_cast<int>(layer->getAnswerManagerObject()->getAnswers().size()), g->getWordCount());
    expectSoundPlacement(layer);
}

TEST_F(BoardTest, AQuestLevelWhoseRowGivesNoWordGivesWayToTheNextLevelWithWords) {
    // Level 3 asks for no word, 4 has no row, 99 and 100 none either: the
    // Quest shows the next level with words and counts it as the one shown.
    packaged("WS_LevelData/WS_LevelData.xml",
             R"(<L><LevelInfo Level="1" Grid="7" Three="2"/><LevelInfo Level="3" Grid="7"/>)"
             R"(<LevelInfo Level="5" Grid="7" Three="2"/><LevelInfo Level="99" Grid="7" Two="0"/></L>)");
    const struct {
        int counter;
        int shown;
    } cases[] = {{1, 1}, {3, 5}, {4, 5}, {99, 1}};
    runScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        store()->setIntegerForKey("WS_LEVEL_ENGLISH", c.counter);
        me_iLevelEnglish = c.counter;
        WS_GameLayer* layer = build(1);
        EXPECT_EQ(words(layer).size(), 2u);
        EXPECT_EQ(me_iLevelNumber, c.shown);
        EXPECT_EQ(store()->getIntegerForKey("WS_LEVEL_ENGLISH"), c.shown);
        EXPECT_EQ(me_iLevelEnglish, c.shown);
    }
}

// A table whose numbers are not numbers gives no board its words: the Quest
// says so in the log and never shows an empty board.
TEST_F(BoardTest, ATableRowWithValuesThatAreNotNumbersIsLoggedAndNeverGivesAnEmptyBoard) {
    const struct {
        const char* what;
        const char* table;
        int shown;        // the level shown for a stored 1
        const char* why;  // in the one log line
    } cases[] = {
        {"every row spelled out", R"(<L><LevelInfo Level="1" Grid="ten" Two="two" Three="three"/></L>)", 1,
         "Grid \"ten\" is not a number"},
        {"a count with a tail", R"(<L><LevelInfo Level="1" Grid="7" Three="3abc"/></L>)", 1,
         "Three \"3abc\" is not a number"},
        {"a row of no word and no other row", R"(<L><LevelInfo Level="1" Grid="7" Two="0"/></L>)", 1,
         "level 1 asks for no word"},
        {"no row at all", "<L></L>", 1, "no row for level 1"},
        {"a bad row before a good one",
         R"(<L><LevelInfo Level="1" Grid="7" Three="x"/><LevelInfo Level="2" Grid="7" Three="2"/></L>)", 2,
         "Three \"x\" is not a number"},
    };
    runScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        packaged("WS_LevelData/WS_LevelData.xml", c.table);
        store()->setIntegerForKey("WS_LEVEL_ENGLISH", 1);
        me_iLevelEnglish = 1;
        testing::internal::CaptureStderr();
        WS_GameLayer* layer = build(1);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(words(layer).empty());
        EXPECT_FALSE(layer->getAnswerManagerObject()->getAnswers().empty());
        EXPECT_EQ(me_iLevelNumber, c.shown);
        const std::size_t at = log.find("WS_LevelManager: ");
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find("WS_LevelManager: ", at + 1), std::string::npos) << log;
        EXPECT_NE(log.find("WS_LevelData/WS_LevelData.xml"), std::string::npos) << log;
        EXPECT_NE(log.find(c.why), std::string::npos) << log;
    }
}

// A list with a word that is not UTF-8 would put replacement marks on the
// tiles: the list is refused in the log and the game's own is read.
TEST_F(BoardTest, AListWithATextThatIsNotUtf8GivesWayToTheGamesOwn) {
    runScene();
    for (const char* text : {"[{\"AnswerWords\":\"C,A,\xff\",\"GameID\":1}]",
                             "[{\"AnswerWords\":\"C,\xc3,T\",\"GameID\":1},{\"AnswerWords\":\"C,A,T\",\"GameID\":2}]",
                             "[]", "[{\"GameID\":2}]"}) {
        SCOPED_TRACE(text);
        packaged("WS_LevelData/English_3.json", text);
        testing::internal::CaptureStderr();
        WS_GameLayer* layer = build(0);
        layer->getLevelManagerObject()->loadLevelData(10, 0, 2, 0, 0, 0, 0, 0);
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(words(layer).size(), 2u);
        for (const std::string& word : words(layer)) EXPECT_TRUE(engine::isValidUtf8(word)) << word;
        EXPECT_NE(log.find("WS_LevelManager: refused " + m_override + "WS_LevelData/English_3.json ("), std::string::npos)
            << log;
    }
}

TEST_F(BoardTest, FillersFollowTheLevelAndTheLastFillerIsNeverDrawn) {
    runScene();
    for (int level : {3, 25}) {
        SCOPED_TRACE(level);
        me_iLevelNumber = level;
        store()->setIntegerForKey("WS_LEVEL_ENGLISH", 95);
        me_iLevelEnglish = 95;
        engine::Random::seed(level);
        WS_GameLayer* layer = build(2);
        me_iLevelNumber = level;
        WS_OptionObjectmanager* g = layer->getOptionsManagerObject();
        std::set<std::string> wordUnits;
        for (WS_AnswerObject* w : layer->getAnswerManagerObject()->getAnswers())
            for (const std::string& u : w->getstringArray()) wordUnits.insert(u);
        std::set<std::pair<int, int>> wordCells;
        for (WS_AnswerObject* w : layer->getAnswerManagerObject()->getAnswers())
            for (const auto& c : w->getCells()) wordCells.insert({c[0], c[1]});
        int fromWords = 0;
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                const std::string& u = g->getUnit(r, c);
                EXPECT_FALSE(u.empty() || u == "x");
                if (wordCells.count({r, c})) continue;
                if (level >= 20) {
                    EXPECT_TRUE(wordUnits.count(u)) << u;
                }
                if (!wordUnits.count(u)) {
                    EXPECT_NE(u, "L");
                }
                fromWords += wordUnits.count(u) ? 1 : 0;
            }
        }
        if (level < 5) {
            EXPECT_LT(fromWords, 100 - 49);
        }
        layer->removeFromParent();
    }
}

// A list entry of each word, in order.
std::string listOf(std::initializer_list<const char*> words) {
    std::string list = "[";
    int id = 0;
    for (const char* w : words) {
        std::string units;
        for (const char* c = w; *c; ++c) units += std::string(units.empty() ? "" : ",") + *c;
        if (id++ > 0) list += ",";
        list += R"({"AnswerWords":")" + units + R"(","GameID":)" + std::to_string(id) + "}";
    }
    return list + "]";
}

TEST_F(BoardTest, AWordThatBeginsOrIsBegunByAWordOnTheBoardWaitsForALaterBoard) {
    // Level 6 deals one word of two letters, one of three and two of four.
    // At their places the lists would put GO beside GOAT, and CAR beside
    // CART and CARD: those are passed over for MILK and SOAP, and the
    // four-letter place moves on past them.
    packaged("WS_LevelData/English_2.json", listOf({"GO", "OX"}));
    packaged("WS_LevelData/English_3.json", listOf({"CAR", "DOG", "SUN"}));
    packaged("WS_LevelData/English_4.json", listOf({"GOAT", "CART", "CARD", "MILK", "SOAP", "FROG"}));
    store()->setIntegerForKey("WS_LEVEL_ENGLISH", 6);
    me_iLevelEnglish = 6;
    pressOnHome("QuestButton");
    ASSERT_TRUE(waitFor([this] { return board() != nullptr && state() == eGameState_Playing; }, 3.f));
    stepSeconds(0.5f);
    EXPECT_EQ(words(board()), (std::vector<std::string>{"G,O", "C,A,R", "M,I,L,K", "S,O,A,P"}));
    EXPECT_EQ(board()->getLevelManagerObject()->getPuzzleId(), "2_1:3_1:4_4:4_5");
    EXPECT_EQ(counter(4), 5);

    // Each word, longest first, is the word its stroke finds.
    std::vector<WS_AnswerObject*> answers = list()->getAnswers();
    std::stable_sort(answers.begin(), answers.end(),
                     [](WS_AnswerObject* a, WS_AnswerObject* b) { return a->getUnitCount() > b->getUnitCount(); });
    for (size_t i = 0; i < answers.size(); ++i) {
        SCOPED_TRACE(answers[i]->getAnsString());
        dragWord(answers[i]);
        EXPECT_TRUE(answers[i]->getIsanswered());
        int found = 0;
        for (WS_AnswerObject* w : list()->getAnswers()) found += w->getIsanswered() ? 1 : 0;
        EXPECT_EQ(found, static_cast<int>(i) + 1);
    }
    EXPECT_EQ(grid()->getWordsSolved(), 4);
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(store()->getIntegerForKey("WS_LEVEL_ENGLISH"), 7);

    // The next board goes on from the stored places: OX and DOG, FROG,
    // then round the list to GOAT, which nothing on this board begins.
    board()->removeFromParent();
    WS_GameLayer* next = build(1);
    EXPECT_EQ(words(next), (std::vector<std::string>{"O,X", "D,O,G", "F,R,O,G", "G,O,A,T"}));
    EXPECT_EQ(counter(4), 1);
}

TEST_F(BoardTest, TheGuidedBoardPutsItsThreeWordsOnFixedCells) {
    store()->setBoolForKey("Is_First_Launch_WS_Game", false);
    runScene();
    WS_GameLayer* layer = build(1);
    ASSERT_TRUE(layer->IsTutorial());
    const auto& answers = layer->getAnswerManagerObject()->getAnswers();
    ASSERT_EQ(answers.size(), 3u);
    std::set<std::vector<std::vector<int>>> placed;
    for (WS_AnswerObject* w : answers) placed.insert(w->getCells());
    EXPECT_TRUE(placed.count({{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_TRUE(placed.count({{0, 4}, {1, 4}, {2, 4}}));
    EXPECT_TRUE(placed.count({{0, 7}, {1, 7}, {2, 7}}));
    EXPECT_EQ(counter(3), 3);
}

}  // namespace
}  // namespace wordsearch_test
