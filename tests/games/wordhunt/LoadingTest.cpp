// The quest's choice of a game id, the reading of its record, the record
// checks (a bad record is passed over before anything records it) and the
// filling of the clue grid.

#include "tests/games/wordhunt/WordHuntTest.h"

#include <set>

#include "engine/2d/Label.h"
#include "engine/json/Json.h"
#include "games/wordhunt/progression/ProgressionManager.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// The tests write puzzle files and quest lists as content, open a quest on them, and then read
// what the load left behind in the level manager, the clue grid, the key store and the played ids.
// Content, flags and played ids have to be in place before the quest opens, because opening it is
// what picks the id, loads the record and records it. The statistics, the store and the current
// language are shared, so a test that opens several quests resets or rewrites them between
// openings.
class LoadingTest : public WordHuntTest {
protected:
    // A multiset drops the order of the tiles but keeps duplicates, so two boards compare equal
    // only if each letter occurs equally often in both.
    std::multiset<std::string> tiles() const {
        std::multiset<std::string> out;
        for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) out.insert(t->getClueLetter());
        return out;
    }
    std::vector<int> played() const { return StatsManager::getInstance()->getPlayedIds(me_Language); }
    // Recorded in WH_GD, as a solved puzzle leaves it.
    void markPlayed(int id) {
        StatsManager::getInstance()->updateQuestionNumbersInArrays();
        StatsManager::getInstance()->updateTheQuestionNumbers(id);
    }
    bool wasPlayed(int id) const {
        const auto p = played();
        return std::find(p.begin(), p.end(), id) != p.end();
    }
};

// Ids count from 1 and positions from 0. Id 3 is position 2 of file 1 elsewhere in these tests,
// and 101 as position 0 of file 2 fits a hundred ids to a file: (101 - 1) / 100 = 1 full file
// before it, remainder 0.
TEST_F(LoadingTest, GameIdsMapToFileAndPosition) {
    Puzzle first{2, {"F,I,R"}, "S", "file 2 position 0"};
    Puzzle other{2, {"N,O,P"}, "E", "file 2 elsewhere"};
    // The second record has its own hint, so a position that is off by one shows up as a wrong
    // text.
    writePuzzleFile(2, {first, other});
    writeQuestList({101});
    openQuest();
    EXPECT_EQ(gameId(), 101);
    EXPECT_EQ(board()->getLevelManager()->m_iFileNumber, 2);
    EXPECT_EQ(board()->getLevelManager()->m_iPuzzleIndex, 0);
    EXPECT_EQ(board()->getClueGrid()->getHintText(), "file 2 position 0");
}

TEST_F(LoadingTest, PlayedIdsAreSkippedUnlessRepeatsAreAllowed) {
    writeStandardContent();
    markPlayed(3);
    markPlayed(4);
    openQuest();
    EXPECT_EQ(gameId(), 5);
    // Two ids were passed over, so the index, which counts from 0, stands at 2.
    EXPECT_EQ(StatsManager::getInstance()->getIndexForNewProgress(), 2);
    EXPECT_TRUE(wasPlayed(5));
}

TEST_F(LoadingTest, WithRepeatsAllowedThePlayedIdAtTheIndexLoadsAndIsNotRecordedAgain) {
    writeStandardContent();
    // Recording 3 moves the index past it, onto a second 3.
    writeQuestList({3, 3, 4});
    store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    markPlayed(3);
    StatsManager::getInstance()->updateQuestionNumbersInArrays();
    const auto before = played();
    openQuest();
    EXPECT_EQ(gameId(), 3);
    // The vectors are compared whole, so a second entry for 3 would fail here even though 3 was
    // already in the list.
    EXPECT_EQ(played(), before);
}

TEST_F(LoadingTest, BadRecordsArePassedOverBeforeAnythingRecordsThem) {
    // A damaged file gives way to the packaged one, so the packaged content has to be out of reach
    // or it could supply good records for the broken ids.
    withoutPackagedContent();
    // Positions 2 to 7 (ids 3 to 8) are broken in different ways; id 9 is
    // good.
    std::string text = "[";
    // The first two records only take up ids 1 and 2. Then come, in order: a grid of size 0, a
    // grid of size 6 (refused although three letters would fit), no answer words, five units for
    // the 2 x 2 = 4 cells, an empty unit after the last comma, and a size given as a string.
    const std::vector<std::string> records = {
        R"({"GridSize":2,"AnswerWords":["O,W,L"],"Extra":"M"})",
        R"({"GridSize":2,"AnswerWords":["B,E,E"],"Extra":"R"})",
        R"({"GridSize":0,"AnswerWords":["C,A,T"],"Extra":"X"})",
        R"({"GridSize":6,"AnswerWords":["C,A,T"],"Extra":"X"})",
        R"({"GridSize":2,"Extra":"X,Y,Z,W"})",
        R"({"GridSize":2,"AnswerWords":["C,A,T,S,Y"],"Extra":""})",
        R"({"GridSize":2,"AnswerWords":["C,A,"],"Extra":"X"})",
        R"({"GridSize":"3","AnswerWords":["C,A,T"]})",
        R"({"GridSize":2,"AnswerWords":["S,U,N"],"Extra":"W","Clue":"good"})",
    };
    for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
    writeAsset("LevelData/EnglishData1.json", text + "]");
    writeQuestList({3, 4, 5, 6, 7, 8, 9});
    openQuest();
    EXPECT_EQ(gameId(), 9);
    EXPECT_EQ(store()->getIntegerForKey("GAMEIDWH"), 9);
    EXPECT_EQ(board()->getClueGrid()->getHintText(), "good");
    for (int bad = 3; bad <= 8; ++bad) EXPECT_FALSE(wasPlayed(bad)) << bad;
    EXPECT_TRUE(wasPlayed(9));
    // Six records are refused on the way to id 9. If the event were sent before the record check,
    // the count would be higher than 1.
    EXPECT_EQ(bridge->countEvents("LevelsPlayed"), 1);
}

// The whole file read at once keeps the records the one-record reader
// accepts, each with its words and clue, and leaves the others empty.
TEST_F(LoadingTest, AWholeFileReadAtOnceKeepsTheRecordsThatCanBePlayed) {
    withoutPackagedContent();
    // Positions 0 and 4 can be played; position 4 has neither a clue nor extras and is still kept.
    // The others fail by grid size, by an empty unit and by not being an object.
    const std::vector<std::string> records = {
        R"({"GridSize":2,"AnswerWords":["O,W,L"],"Extra":"M","Clue":"a night bird"})",
        R"({"GridSize":6,"AnswerWords":["C,A,T"],"Extra":"X"})",
        R"({"GridSize":2,"AnswerWords":["C,A,"],"Extra":"X"})",
        R"("not a record")",
        R"({"GridSize":3,"AnswerWords":["S,U,N","F,U,N"]})",
    };
    std::string text = "[";
    for (std::size_t i = 0; i < records.size(); ++i) text += (i ? "," : "") + records[i];
    writeAsset("LevelData/EnglishData1.json", text + "]");
    std::vector<PuzzleRecord> read;
    ASSERT_TRUE(LevelManager::readPuzzleFile(1, read));
    // Refused records keep their place as empty entries. Ids are found by position, so dropping
    // one would shift every id after it. The loop below also indexes both lists with the same
    // number.
    ASSERT_EQ(read.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i]);
        PuzzleRecord one;
        const bool accepted = LevelManager::readPuzzleRecord(1, static_cast<int>(i), one);
        // An empty word list is the only mark of a refused record in the result, so it has to
        // agree with what the one-record reader returns.
        EXPECT_EQ(!read[i].answerWords.empty(), accepted);
        EXPECT_EQ(read[i].answerWords, one.answerWords);
        EXPECT_EQ(read[i].hasClue, one.hasClue);
        EXPECT_EQ(read[i].clue, one.clue);
        // A refused entry keeps size 2 whatever its record asked for: position 1 asks for 6 and is
        // expected to read 2.
        EXPECT_EQ(read[i].gridSize, accepted ? one.gridSize : 2);
    }
    EXPECT_EQ(read[0].clue, "a night bird");
    EXPECT_EQ(read[4].answerWords, (std::vector<std::string>{"S,U,N", "F,U,N"}));

    writeAsset("LevelData/EnglishData1.json", R"({"GridSize":2})");
    // The top level is an object here, not an array. The vector still holds the five records of
    // the previous read, so this also checks that a failed read empties it.
    EXPECT_FALSE(LevelManager::readPuzzleFile(1, read));
    EXPECT_TRUE(read.empty());
}

// A damaged copy of the puzzle file or of the quest list in the writable
// directory gives way to the packaged one: the quest shows the packaged
// record of the id it hands out.
TEST_F(LoadingTest, ADamagedWritableCopyGivesWayToThePackagedContent) {
    // Both packaged files are read by their full path under the resource root, so the damaged
    // copies written below can't become the values compared against.
    rapidjson::Document packagedList;
    const std::string root = FileUtils::getInstance()->getDefaultResourceRootPath();
    ASSERT_TRUE(engine::json::parse(packagedList, FileUtils::getInstance()->getStringFromFile(
                                                      root + "LevelData/DifficultyExperiment/var_3/englishquestv.json")));
    rapidjson::Document packagedPuzzles;
    ASSERT_TRUE(engine::json::parse(packagedPuzzles,
                                    FileUtils::getInstance()->getStringFromFile(root + "LevelData/EnglishData1.json")));
    // The last copy is a well-formed array in which no record is usable, so parsing alone can't
    // decide whether a copy is good; its entries have to be checked too.
    const std::pair<const char*, std::string> copies[] = {
        {"deep-nested", std::string(200000, '[')},
        {"truncated", R"([{"GridSize":2,"AnswerWords":["O,W)"},
        {"wrong-typed", R"({"GridSize":2,"AnswerWords":"O,W,L"})"},
        {"wrong-typed records", R"([1,"x",null,{"GridSize":"2"},[],{"AnswerWords":[3]}])"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.first);
        // The list is written anew on each pass because the pass before left a damaged one in its
        // place.
        writeQuestList({3});
        writeAsset("LevelData/EnglishData1.json", copy.second);
        openQuest();
        ASSERT_EQ(gameId(), 3);
        EXPECT_EQ(answerWords().front(), packagedPuzzles[2]["AnswerWords"][0].GetString());
        EXPECT_TRUE(wasPlayed(3));
        // The list itself damaged: the packaged list hands out the id.
        writeAsset("LevelData/DifficultyExperiment/var_3/englishquestv.json", copy.second);
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
        // Puzzle file and list are both damaged at this point, so the id and its record have to
        // come from the packaged content together. Which id comes up is left open; it only has to
        // be in the packaged list.
        openQuest();
        bool inList = false;
        for (const auto& id : packagedList.GetArray()) inList = inList || id.GetInt() == gameId();
        EXPECT_TRUE(inList) << gameId();
        EXPECT_FALSE(board()->getClueGrid()->getClueLetterTileArray().empty());
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", false);
    }
}

TEST_F(LoadingTest, AnUnreadableFileRecordsNothing) {
    withoutPackagedContent();
    writeAsset("LevelData/EnglishData1.json", "  \n ");
    writeQuestList({3});
    // 42 is not in the quest list, so finding it unchanged afterwards shows that the failed load
    // did not write the key.
    store()->setIntegerForKey("GAMEIDWH", 42);
    const std::string levelBefore = store()->getStringForKey("LanguageLevel");
    openQuest();
    EXPECT_TRUE(board()->getClueGrid()->getClueLetterTileArray().empty());
    EXPECT_EQ(store()->getIntegerForKey("GAMEIDWH"), 42);
    EXPECT_EQ(store()->getStringForKey("LanguageLevel"), levelBefore);
    EXPECT_EQ(bridge->countEvents("LevelsPlayed"), 0);
    EXPECT_FALSE(wasPlayed(3));
}

TEST_F(LoadingTest, ExtrasThenFillersThenAnswerLettersFillEveryCell) {
    struct Case {
        std::string language;
        std::string stem;
        Puzzle puzzle;
        // The extras are all digits and the answers all letters, so the two can be told apart on
        // the finished board. Fillers are what remains: in the second case 25 cells - 6 digits - 8
        // answer units = 11.
        std::size_t extrasUsed;   // tiles from "Extra"
        std::size_t fillersUsed;  // tiles from the filler letters
    };
    const std::vector<Case> cases = {
        // need 8 of 10 extras, no filler
        {"ENGLISH", "English", {4, {"C,A,T", "H,O,U,S,E"}, "1,2,3,4,5,6,7,8,9,0", "c"}, 8, 0},
        // need 17: all 6 extras and 11 of the 16 fillers
        {"ENGLISH", "English", {5, {"B,I,R,D", "W,I,N,G"}, "1,2,3,4,5,6", "c"}, 6, 11},
        // no "Extra": the fillers fill the grid all the same
        {"ENGLISH", "English", {3, {"C,A,T"}, "", "c", true, false}, 0, 6},
        // more answer units than cells is refused, so this is the exact fit
        {"ENGLISH", "English", {2, {"L,A,K,E"}, "1,2", "c"}, 0, 0},
    };
    for (const Case& c : cases) {
        me_Language = c.language;
        // Id 3 is position 2, so the file needs three records; all are the same puzzle.
        writePuzzleFile(1, {c.puzzle, c.puzzle, c.puzzle}, c.stem);
        writeQuestList({3});
        openQuest();
        const auto all = tiles();
        const std::size_t cells = static_cast<std::size_t>(c.puzzle.gridSize * c.puzzle.gridSize);
        EXPECT_EQ(all.size(), cells) << c.puzzle.answers.front();
        std::size_t digits = 0;
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can hold for bytes of non-ASCII letters.
        for (const auto& t : all) digits += (t.size() == 1 && std::isdigit(static_cast<unsigned char>(t[0]))) ? 1 : 0;
        EXPECT_EQ(digits, c.extrasUsed) << c.puzzle.answers.front();
        std::size_t answerUnits = 0;
        for (const auto& w : c.puzzle.answers) answerUnits += LevelManager::split(w, ',').size();
        EXPECT_EQ(all.size() - digits - answerUnits, c.fillersUsed) << c.puzzle.answers.front();
        // Start from a fresh board for the next case.
        StatsManager::getInstance()->resetQuestionNumbers();
        // Every case asks for id 3 again, which the opening before it may have recorded as played.
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    }
}

TEST_F(LoadingTest, ALanguageWithoutFillersIsPaddedWithTheAnswersOwnLetters) {
    me_Language = "BANGLADESH";
    writePuzzleFile(1, {Puzzle{3, {"\u09ac,\u09be,\u0998"}, "", "tiger"}}, "Bangladesh");
    writeQuestList({3}, "bangladeshquestv.json");
    openQuest();
    ASSERT_EQ(tiles().size(), 9u);
    // Each letter takes several bytes in UTF-8, so tiles are compared as whole strings. The answer
    // has three units for nine cells, so six tiles are repeats.
    for (const auto& t : tiles()) EXPECT_TRUE(t == "\u09ac" || t == "\u09be" || t == "\u0998") << t;
    // The board can be finished.
    solve();
    EXPECT_EQ(state(), eGameState_RoundOver);
}

TEST_F(LoadingTest, ASecondLoadChangesNothing) {
    writeStandardContent();
    openQuest();
    const auto before = tiles();
    // The quest has already loaded its puzzle on opening. Both entry points are called again
    // directly, and neither may add tiles or a second copy of the answer word.
    board()->getLevelManager()->LoadLevel();
    hud()->LoadPuzzle();
    EXPECT_EQ(tiles(), before);
    EXPECT_EQ(board()->getAnswerGrid()->getAnswerWordArray().size(), 1u);
}

TEST_F(LoadingTest, ProgressionIdIsUsedOnlyOutsideTheListVariants) {
    writeStandardContent();
    ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 1);
    writeQuestList({3}, "englishquestv.json", "");
    ProgressionManager* progression = ProgressionManager::getInstance();
    progression->levels.push_back(std::make_unique<ProgressionLevelInfo>());
    // The progression starts with 5 while the quest list holds only 3, so the loaded id tells
    // which of the two was used.
    progression->levels.back()->Questions = {5, 4};
    // The vector owns the level and this is a plain pointer into it, so the entry has to stay in
    // the vector while it is current.
    progression->currentLevel = progression->levels.back().get();
    progression->currentQuestion = 0;
    Scene* scene = runScene();
    GameLayer* layer = embedQuest(scene).board;
    stepSeconds(0.2f);
    EXPECT_EQ(layer->getLevelManager()->m_iGameId, 5);
    EXPECT_EQ(layer->getClueGrid()->getHintText(), "It rises in the east");
    // An id from the quest list is saved under this key, as the bad-record test shows with 9; an
    // id from the progression leaves it at 0.
    EXPECT_EQ(store()->getIntegerForKey("GAMEIDWH"), 0);
}

}  // namespace
}  // namespace wordhunt_test
