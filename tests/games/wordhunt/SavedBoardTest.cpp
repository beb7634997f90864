// The saved quest board: written from a live board, restored in place of a
// new puzzle, and discarded (flag cleared, a fresh puzzle chosen) when the
// file is damaged.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "engine/json/Json.h"
#include "games/wordhunt/CreateJson.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Checks that a quest board survives being written to JSON and read back, and that an unusable
// file gives way to a fresh puzzle. The fixture's puzzle has the same two words as the hand-built
// saved text, so the words alone cannot tell a restored board from a new one; the id 42 and the
// clue "Saved clue" do that. A restore needs three things to agree, which leaveBoard puts in place
// before openQuest: the file, its flag in the store, and the id of the puzzle handed out last.
// Damage cases start from one good board and change a single detail.
class SavedBoardTest : public WordHuntTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the puzzle files are written with its helpers. Six
        // answer letters and three spare ones fill the 3 x 3 grid exactly.
        WordHuntTest::SetUp();
        writePuzzleFile(1, {Puzzle{3, {"C,A,T", "D,O,G"}, "X,Y,Z", "Two pets"}});
        writeQuestList({3, 4, 5});
    }
    // Builds one tile record as raw JSON text. Slot -1 means the tile is still in the grid. The
    // letter is not escaped, so it must not contain a quote or a backslash.
    static std::string entry(const std::string& letter, bool hint, int word, int slot) {
        return "{\"Letter\":\"" + letter + "\",\"IsHint\":" + (hint ? "true" : "false") +
               ",\"WordIndex\":" + std::to_string(word) + ",\"AssignedAnswerTile\":" + std::to_string(slot) + "}";
    }
    // A saved HINDI-style board (here ENGLISH) of game id 42 with the tile A
    // in slot 1 of word 0 and a hint-placed D in slot 0 of word 1.
    static std::string savedBoard(const std::vector<std::string>& entries, const std::string& grid = "3") {
        std::string text = "{\"Language\":\"ENGLISH\",\"LevelNumber\":4,\"GameId\":42";
        // The grid size is pasted in unquoted, and an empty string leaves the key out altogether,
        // which is how the case without a grid size is made.
        if (!grid.empty()) text += ",\"GridSize\":" + grid;
        text += ",\"AnswerWords\":[\"C,A,T\",\"D,O,G\"],\"ClueGridData\":[";
        for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
        return text + "],\"Clue\":\"Saved clue\"}";
    }
    // Nine records in grid order. Tests copy the list and change records by position, so the order
    // matters: index 0 is C, 1 is the placed A and 3 is the hint-placed D.
    static std::vector<std::string> goodEntries() {
        return {entry("C", false, 0, -1), entry("A", false, 0, 1), entry("T", false, 0, -1),
                entry("D", true, 1, 0),   entry("O", false, 0, -1), entry("G", false, 0, -1),
                entry("X", false, 0, -1), entry("Y", false, 0, -1), entry("Z", false, 0, -1)};
    }
    // Leaves a saved board as a quest left it: the file, its flag, and the
    // id of the puzzle handed out (42 unless said).
    void leaveBoard(const std::string& text, int handedOut = 42) {
        writeAsset("ACTIVE_GAME_ENGLISH.json", text);
        store()->setBoolForKey("ACTIVE_GAME_ENGLISH", true);
        store()->setIntegerForKey("GAMEIDWH", handedOut);
    }
    // Neither index is checked, so the word and the slot must exist on the open board.
    AnswerLetterTile* slot(int word, int index) const {
        return board()->getAnswerGrid()->getAnswerWordArray()[static_cast<std::size_t>(word)]
            ->getAnswerLetterTileArray()[static_cast<std::size_t>(index)];
    }
};

TEST_F(SavedBoardTest, TheWriterRecordsTilesWithTheirSlots) {
    openQuest();
    // A into the first slot by tap, then a hint fills the next slot.
    tapLetter("C");
    setHints(1);
    tapButton(hud()->getHintButton());
    stepSeconds(0.3f);
    // Stops here if the hint has not landed yet; otherwise the file would be written with one
    // placed tile and the later checks would mislead.
    ASSERT_TRUE(slot(0, 1)->isByHint());
    board()->getCreateJson()->WriteJsonFile();
    rapidjson::Document doc;
    engine::json::parse(doc, readWritable("ACTIVE_GAME_ENGLISH.json"));
    // Must hold before the members are read by name, because rapidjson's operator[] expects an
    // object.
    ASSERT_TRUE(doc.IsObject());
    EXPECT_EQ(doc["GameId"].GetInt(), gameId());
    EXPECT_EQ(doc["GridSize"].GetInt(), 3);
    EXPECT_EQ(doc["LevelNumber"].GetInt(), me_iLevelEnglish);
    ASSERT_EQ(doc["ClueGridData"].Size(), 9u);
    int placed = 0;
    for (const auto& e : doc["ClueGridData"].GetArray()) {
        const std::string letter = e["Letter"].GetString();
        // A tile still in the grid is written with slot -1 and word 0, so its word index says
        // nothing on its own; only the slot tells whether it is placed.
        if (e["AssignedAnswerTile"].GetInt() == -1) {
            EXPECT_EQ(e["WordIndex"].GetInt(), 0) << letter;
            continue;
        }
        ++placed;
        if (letter == "C") {
            EXPECT_FALSE(e["IsHint"].GetBool());
            EXPECT_EQ(e["AssignedAnswerTile"].GetInt(), 0);
        } else {
            EXPECT_EQ(letter, "A");
            EXPECT_TRUE(e["IsHint"].GetBool());
            EXPECT_EQ(e["AssignedAnswerTile"].GetInt(), 1);
        }
    }
    // Without this count the loop would also pass for a file in which no tile is placed.
    EXPECT_EQ(placed, 2);
    EXPECT_EQ(std::string(doc["Clue"].GetString()), "Two pets");
}

TEST_F(SavedBoardTest, ARestoredBoardComesBackAsSaved) {
    // Text after the closing brace must not spoil the restore.
    leaveBoard(savedBoard(goodEntries()) + "  trailing text");
    openQuest();
    EXPECT_EQ(gameId(), 42);
    EXPECT_EQ(answerWords(), (std::vector<std::string>{"C,A,T", "D,O,G"}));
    const auto& tiles = board()->getClueGrid()->getClueLetterTileArray();
    ASSERT_EQ(tiles.size(), 9u);
    const std::vector<std::string> order = {"C", "A", "T", "D", "O", "G", "X", "Y", "Z"};
    // Tiles come back in the order of the saved records and are not shuffled again, which is why
    // the checks below can use fixed positions.
    for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(tiles[i]->getClueLetter(), order[i]);
    // Compares pointers: the slot must hold the very tile that stands in the grid's list, not
    // another one with the same letter.
    EXPECT_EQ(slot(0, 1)->getClueLetterTile(), tiles[1]);
    EXPECT_TRUE(tiles[1]->GetSelected());
    EXPECT_EQ(slot(1, 0)->getClueLetterTile(), tiles[3]);
    EXPECT_TRUE(tiles[3]->GetHintStatus());
    EXPECT_EQ(board()->getClueGrid()->getHintText(), "Saved clue");
    // The flag and the file stay until the puzzle ends; the store's id is
    // not touched by a restore.
    EXPECT_TRUE(store()->getBoolForKey("ACTIVE_GAME_ENGLISH"));
    // The first letter placed shows Clear; solving clears the flag.
    solveRemaining();
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_FALSE(store()->getBoolForKey("ACTIVE_GAME_ENGLISH"));
}

TEST_F(SavedBoardTest, AMissingSlotIndexLeavesTheTileInTheGrid) {
    auto entries = goodEntries();
    // The record lacks its slot key. That counts as a tile that was not placed, not as damage, so
    // the board is still restored with id 42.
    entries[1] = R"({"Letter":"A","IsHint":false,"WordIndex":0})";
    leaveBoard(savedBoard(entries));
    openQuest();
    EXPECT_EQ(gameId(), 42);
    EXPECT_FALSE(board()->getClueGrid()->getClueLetterTileArray()[1]->GetSelected());
    EXPECT_FALSE(slot(0, 1)->HasContain());
}

TEST_F(SavedBoardTest, ADamagedFileIsDiscardedForAFreshPuzzle) {
    auto shortList = goodEntries();
    shortList.pop_back();
    auto badWord = goodEntries();
    // The board has only words 0 and 1, so word 5 points past the last row.
    badWord[1] = entry("A", false, 5, 0);
    auto badSlot = goodEntries();
    // C,A,T has slots 0 to 2, so 3 is the first index past its end.
    badSlot[1] = entry("A", false, 0, 3);
    auto twice = goodEntries();
    // C now claims slot 1 of word 0, which the untouched A record already holds.
    twice[0] = entry("C", false, 0, 1);
    auto negative = goodEntries();
    negative[1] = entry("A", false, -1, 0);
    std::string otherWords = savedBoard(goodEntries());
    otherWords.replace(otherWords.find("D,O,G"), 5, "D,I,G");
    std::string typedId = savedBoard(goodEntries());
    // The replaced text is 11 characters long, from the opening quote of the key to the 2 of 42;
    // the number becomes a string with the same digits.
    typedId.replace(typedId.find("\"GameId\":42"), 11, "\"GameId\":\"42\"");
    std::string otherLanguage = savedBoard(goodEntries());
    // The first match is the value of the Language key at the start of the text, so nothing else
    // changes.
    otherLanguage.replace(otherLanguage.find("ENGLISH"), 7, "HINDI");
    // The cases range from text that does not parse, through values of the wrong type, to
    // well-formed boards that contradict themselves. The 100000 open brackets would exhaust the
    // stack of a parser that recurses once per level. A grid of 9 would have 81 cells, but only
    // nine records are given.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"not JSON", "{\"GameId\":42,"},
        {"empty", ""},
        {"deep-nested", "{\"GameId\":42,\"AnswerWords\":" + std::string(100000, '[')},
        {"an array", "[1,2,3]"},
        {"game id of the wrong type", typedId},
        {"another puzzle's words", otherWords},
        {"another language's board", otherLanguage},
        {"fewer entries than cells", savedBoard(shortList)},
        {"word index past the rows", savedBoard(badWord)},
        {"slot index past the word", savedBoard(badSlot)},
        {"one slot twice", savedBoard(twice)},
        {"negative word index", savedBoard(negative)},
        {"grid of 9", savedBoard(goodEntries(), "9")},
        {"no grid size: 2 x 2 cannot hold six units", savedBoard(goodEntries(), "")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        leaveBoard(c.second);
        openQuest();
        EXPECT_FALSE(store()->getBoolForKey("ACTIVE_GAME_ENGLISH"));
        // The words checked next are the same in both boards, so the id is what shows that the
        // saved board was dropped.
        EXPECT_NE(gameId(), 42);
        EXPECT_EQ(answerWords(), (std::vector<std::string>{"C,A,T", "D,O,G"}));
        EXPECT_EQ(board()->getClueGrid()->getClueLetterTileArray().size(), 9u);
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    }
}

// A board is restored only for the puzzle it was saved for: the one the
// quest handed out last.
TEST_F(SavedBoardTest, ABoardOfAnotherPuzzleIsDiscarded) {
    // The file is well formed each time; only the id handed out differs from its 42, and being off
    // by one is already enough.
    for (int handedOut : {0, 41, 43}) {
        SCOPED_TRACE(handedOut);
        leaveBoard(savedBoard(goodEntries()), handedOut);
        openQuest();
        EXPECT_FALSE(store()->getBoolForKey("ACTIVE_GAME_ENGLISH"));
        EXPECT_NE(gameId(), 42);
        EXPECT_NE(board()->getClueGrid()->getHintText(), "Saved clue");
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    }
}

TEST_F(SavedBoardTest, WithTheFlagOffTheFileIsNotRead) {
    // Written directly and not through leaveBoard, so the flag stays unset; the quest then opens
    // puzzle 3, the first on the list.
    writeAsset("ACTIVE_GAME_ENGLISH.json", savedBoard(goodEntries()));
    openQuest();
    EXPECT_EQ(gameId(), 3);
}

TEST_F(SavedBoardTest, TheFileNameComesFromTheListOfLanguages) {
    openQuest();
    // Changed while the board is open: the writer takes the language at the moment of writing, not
    // the one the quest began with.
    me_Language = "PUNJABI";
    board()->getCreateJson()->WriteJsonFile();
    EXPECT_NE(board()->getCreateJson()->BuildJsonText().find("\"LevelNumber\":0"), std::string::npos);
    EXPECT_NE(readWritable("ACTIVE_GAME_PUNJABI.json").find("\"LevelNumber\":0"), std::string::npos);
    // A name from outside the list of languages never becomes a path.
    me_Language = "../ENGLISH";
    board()->getCreateJson()->WriteJsonFile();
    // The PUNJABI file from the write above is still there, so it is the one name that may turn
    // up; another would come from the second write.
    for (const std::string& name : FileUtils::getInstance()->listFiles(writablePath())) {
        if (name.find("ACTIVE_GAME") != std::string::npos) {
            EXPECT_EQ(name, "ACTIVE_GAME_PUNJABI.json");
        }
    }
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writablePath() + "../ENGLISH.json"));
}

}  // namespace
}  // namespace wordhunt_test
