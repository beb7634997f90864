// The played puzzle ids: the in-memory lists and the file WH_GD.

#include "stats/StatsJson.h"
#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

const char* const kLanguages[] = {"BANGLA", "ENGLISH", "GUJARATI", "HINDI", "KANNADA", "MALAYALAM",
                                  "MARATHI", "ODIA", "TAMIL", "TELUGU", "BANGLADESH"};

std::string entry(const std::string& ids, int count = 0, int multi = 0) {
    return "{\"Ids\":[" + ids + "],\"PuzzleCount\":" + std::to_string(count) +
           ",\"PuzzleCountMulti\":" + std::to_string(multi) + "}";
}

class PlayedIdsTest : public StatsTest {
protected:
    // The store built over a given WH_GD (the statistics from the packaged
    // file; the XP migration skipped).
    StatsManager* startWith(const std::string& played) {
        store()->setBoolForKey("ISXPNOTNEWUSER", true);
        if (!played.empty()) writeFile("WH_GD", played);
        return StatsManager::getInstance();
    }
    // The compact text of one language's entry in WH_GD ("" when absent).
    std::string storedEntry(const std::string& language) {
        auto doc = parse(readFile("WH_GD"));
        if (!doc.IsObject() || !doc.HasMember("PlayedIds") || !doc["PlayedIds"].HasMember(language.c_str()))
            return "";
        return StatsJson::write(doc["PlayedIds"][language.c_str()]);
    }
    // Every language has its entry (one missing from a text is rebuilt from
    // its counter), and nothing else is there.
    void expectElevenLanguages() {
        auto doc = parse(readFile("WH_GD"));
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("PlayedIds"));
        EXPECT_EQ(doc["PlayedIds"].MemberCount(), 11u);
        for (const char* l : kLanguages) EXPECT_TRUE(doc["PlayedIds"].HasMember(l)) << l;
    }
};

TEST_F(PlayedIdsTest, FirstStartBuildsTheFileFromTheLevelCounters) {
    // The statistics text sets the counters; HINDI at 3, others at 0.
    std::string languageStats;
    for (const char* l : {"ENGLISH", "HINDI", "MARATHI", "KANNADA", "TAMIL", "TELUGU", "MALAYALAM", "BANGLA",
                          "BANGLADESH", "GUJARATI", "ODIA"}) {
        if (!languageStats.empty()) languageStats += ",";
        languageStats += std::string("\"") + l + "\":{\"PuzzleCount\":" + (std::string(l) == "HINDI" ? "3" : "0") + "}";
    }
    writeFile("StatsData.json", "{\"Stats\":{\"LanguageStats\":{" + languageStats + "}}}");
    StatsManager* s = startWith("");
    EXPECT_EQ(fetchCount(), 1);  // only for the played ids
    std::string want = "{\"PlayedIds\":{";
    for (const char* l : kLanguages) {
        if (want.back() != '{') want += ",";
        want += std::string("\"") + l + "\":" + entry(std::string(l) == "HINDI" ? "1,2,3" : "");
    }
    want += "}}";
    EXPECT_EQ(readFile("WH_GD"), want);
    me_Language = "HINDI";
    EXPECT_EQ(s->getPlayedIds("HINDI"), std::vector<int>({1, 2, 3}));
    EXPECT_EQ(me_iHindiPuzzCount, 0);
}

TEST_F(PlayedIdsTest, CounterAbovePoolGivesAnEmptyList) {
    StatsManager* s = startWith("{\"PlayedIds\":{}}");
    me_iLevelHindi = 796;
    s->saveQuestionNumbers();
    auto doc = parse(readFile("WH_GD"));
    EXPECT_EQ(doc["PlayedIds"]["HINDI"]["Ids"].Size(), 0u);
}

TEST_F(PlayedIdsTest, InMemoryTestAndRecord) {
    StatsManager* s = startWith("");
    me_Language = "HINDI";
    EXPECT_FALSE(s->IsGameIdPresent(7));
    EXPECT_TRUE(s->IsGameIdPresent(7));
    const auto before = s->getPlayedIds("HINDI");
    s->upDateGameIds(7);
    EXPECT_EQ(s->getPlayedIds("HINDI"), before);
    s->upDateGameIds(8);
    EXPECT_EQ(s->getPlayedIds("HINDI").back(), 8);

    me_Language = "PUNJABI";
    EXPECT_FALSE(s->IsGameIdPresent(7));
    EXPECT_FALSE(s->IsGameIdPresent(7));
}

TEST_F(PlayedIdsTest, RecordingAPuzzleAdvancesTheIndex) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"HINDI\":" + entry("4,9", 5, 2) + ",\"TAMIL\":" + entry("1", 1, 0) +
                                ",\"PUNJABI\":" + entry("3") + "}}");
    me_Language = "HINDI";
    EXPECT_EQ(me_iHindiPuzzCount, 5);
    EXPECT_EQ(me_iHindiMulPuzzCount, 2);
    const size_t sentBefore = sent().size();
    s->updateTheQuestionNumbers(9);  // already listed
    EXPECT_EQ(storedEntry("HINDI"), entry("4,9", 6, 2));
    EXPECT_EQ(storedEntry("TAMIL"), entry("1", 1, 0));
    expectElevenLanguages();
    s->updateTheQuestionNumbers(12);
    EXPECT_EQ(parse(readFile("WH_GD"))["PlayedIds"]["HINDI"]["Ids"].Size(), 3u);
    // The statistics were saved and both texts handed off.
    ASSERT_EQ(sent().size(), sentBefore + 2);
    EXPECT_EQ(sent().back().played, readFile("WH_GD"));
    EXPECT_EQ(sent().back().stats, readFile("StatsData.json"));
    EXPECT_FALSE(sent().back().stats.empty());
}

TEST_F(PlayedIdsTest, RecordingAtTheEndOfThePoolEmptiesTheList) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"HINDI\":" + entry("4,9", 0) + ",\"TAMIL\":" + entry("1", 1) + "}}");
    me_Language = "HINDI";
    me_iHindiPuzzCount = 793;
    s->updateTheQuestionNumbers(20);
    EXPECT_EQ(parse(readFile("WH_GD"))["PlayedIds"]["HINDI"]["PuzzleCount"].GetInt(), 794);
    EXPECT_FALSE(store()->getBoolForKey("REPEATQ&CH_HINDI"));
    me_iHindiPuzzCount = 794;
    s->updateTheQuestionNumbers(21);
    EXPECT_EQ(storedEntry("HINDI"), entry("", 1));
    EXPECT_EQ(storedEntry("TAMIL"), entry("1", 1));
    EXPECT_TRUE(store()->getBoolForKey("REPEATQ&CH_HINDI"));
}

TEST_F(PlayedIdsTest, RecordingWithoutAFileWritesAndSavesNothing) {
    StatsManager* s = startWith("");
    engine::FileUtils::getInstance()->removeFile(path("WH_GD"));
    const size_t sentBefore = sent().size();
    me_Language = "HINDI";
    s->updateTheQuestionNumbers(3);
    s->updateTheQuestionNumbersForMultiPlayer({3});
    EXPECT_FALSE(exists("WH_GD"));
    EXPECT_FALSE(exists("StatsData.json"));
    EXPECT_EQ(sent().size(), sentBefore);
}

TEST_F(PlayedIdsTest, RecordingWithoutPlayedIdsStillSavesAndHandsOff) {
    StatsManager* s = startWith("{\"PlayedIds\":{}}");
    writeFile("WH_GD", "{\"Other\":1}");
    const size_t sentBefore = sent().size();
    s->updateTheQuestionNumbers(3);
    EXPECT_EQ(readFile("WH_GD"), "{\"Other\":1}");
    EXPECT_TRUE(exists("StatsData.json"));
    EXPECT_EQ(sent().size(), sentBefore + 1);
}

TEST_F(PlayedIdsTest, MultiplayerMatchAppendsWithoutDuplicateTest) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"HINDI\":" + entry("12", 3, 4) + ",\"BANGLADESH\":" + entry("5") +
                                "}}");
    me_Language = "HINDI";
    const size_t sentBefore = sent().size();
    s->updateTheQuestionNumbersForMultiPlayer({12, 12});
    EXPECT_EQ(storedEntry("HINDI"), entry("12,12,12", 3, 4));
    EXPECT_EQ(storedEntry("BANGLADESH"), entry("5"));
    EXPECT_EQ(sent().size(), sentBefore);
    EXPECT_FALSE(exists("StatsData.json"));
}

TEST_F(PlayedIdsTest, LoadIgnoresTrailingTextAndUnknownMembers) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"TELUGU\":{\"Ids\":[1,\"x\",2.9],\"Extra\":1}}} trailing");
    EXPECT_EQ(s->getPlayedIds("TELUGU"), std::vector<int>({1, 2}));
    EXPECT_EQ(me_iTeluguPuzzCount, 0);
    me_Language = "TELUGU";
    s->updateTheQuestionNumbers(1);
    EXPECT_EQ(storedEntry("TELUGU"), entry("1,2", 1));
    expectElevenLanguages();
}

TEST_F(PlayedIdsTest, DamagedFileAtStartUpIsKeptAsideAndRebuilt) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"HINDI\":{\"Ids\":[1,2");
    // The damaged text is kept under another name; a new file from the
    // counters takes its place, so the next puzzle is recorded again.
    const auto aside = filesStartingWith("WH_GD.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(readFile(aside[0]), "{\"PlayedIds\":{\"HINDI\":{\"Ids\":[1,2");
    EXPECT_TRUE(parse(readFile("WH_GD"))["PlayedIds"].IsObject());
    me_Language = "HINDI";
    s->updateTheQuestionNumbers(44);
    EXPECT_EQ(parse(readFile("WH_GD"))["PlayedIds"]["HINDI"]["Ids"][1].GetInt(), 44);
}

// A solved puzzle is recorded in the store with its coins and written to
// the file after: a launch finds the record left by a kill in between and
// writes it, whether or not the file took it before the kill.
TEST_F(PlayedIdsTest, APuzzleRecordedWithItsPaymentIsWrittenAtTheNextLaunch) {
    struct Case {
        const char* name;
        std::string file;    // HINDI's entry in WH_GD at the kill
        std::string record;  // what the store holds for the file
        std::string after;   // HINDI's entry after the launch
    };
    const Case cases[] = {
        {"killed before the file", entry("4", 2), R"({"Language":"HINDI","GameId":9,"PuzzleCount":3,"Repeat":false})",
         entry("4,9", 3)},
        {"killed after the file", entry("4,9", 3), R"({"Language":"HINDI","GameId":9,"PuzzleCount":3,"Repeat":false})",
         entry("4,9", 3)},
        {"the pool used up", entry("4,9", 794), R"({"Language":"HINDI","GameId":12,"PuzzleCount":1,"Repeat":true})",
         entry("", 1)},
        {"not of a language", entry("4", 2), R"({"Language":"PUNJABI","GameId":9,"PuzzleCount":3})", entry("4", 2)},
        {"no game id", entry("4", 2), R"({"Language":"HINDI","GameId":0,"PuzzleCount":3})", entry("4", 3)},
        {"a game id past the language's", entry("4", 2), R"({"Language":"HINDI","GameId":99999,"PuzzleCount":3})",
         entry("4", 3)},
        {"not an object", entry("4", 2), "[9,3]", entry("4", 2)},
        {"cut short", entry("4", 2), R"({"Language":"HINDI","GameId":9,"Puzz)", entry("4", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatsManager::reset();
        store()->setStringForKey("WH_GD_PENDING", c.record);
        store()->flushNow();
        startWith("{\"PlayedIds\":{\"HINDI\":" + c.file + ",\"TAMIL\":" + entry("1", 1) + "}}");
        EXPECT_EQ(storedEntry("HINDI"), c.after);
        EXPECT_EQ(storedEntry("TAMIL"), entry("1", 1));
        EXPECT_EQ(me_iHindiPuzzCount, parse(c.after)["PuzzleCount"].GetInt());
        EXPECT_FALSE(store()->isValueForKey("WH_GD_PENDING"));
    }
}

// The record waits while the file cannot take it, and is written once it can.
TEST_F(PlayedIdsTest, ARecordedPuzzleWaitsForAUsableFile) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"HINDI\":" + entry("4", 2) + "}}");
    writeFile("WH_GD", "not json");
    me_Language = "HINDI";
    s->updateTheQuestionNumbers(9);
    EXPECT_EQ(readFile("WH_GD"), "not json");
    EXPECT_TRUE(store()->isValueForKey("WH_GD_PENDING"));
    // The next launch keeps the damaged file aside and writes a new one
    // from the level counter, with the puzzle in it.
    StatsManager::reset();
    StatsManager::getInstance();
    EXPECT_EQ(StatsManager::getInstance()->getPlayedIds("HINDI").back(), 9);
    EXPECT_EQ(parse(storedEntry("HINDI"))["Ids"][parse(storedEntry("HINDI"))["Ids"].Size() - 1].GetInt(), 9);
    EXPECT_FALSE(store()->isValueForKey("WH_GD_PENDING"));
}

TEST_F(PlayedIdsTest, DamagedFileLaterIsLeftAlone) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"HINDI\":" + entry("3") + "}}");
    writeFile("WH_GD", "not json");
    me_Language = "HINDI";
    s->updateQuestionNumbersInArrays();
    EXPECT_EQ(s->getPlayedIds("HINDI"), std::vector<int>({3}));
    s->updateTheQuestionNumbers(5);
    EXPECT_EQ(readFile("WH_GD"), "not json");
}

TEST_F(PlayedIdsTest, RebuildFromTheJavaSideCopy) {
    java.hasTexts = true;
    java.stats = "";
    java.played = "{\"PlayedIds\":{\"BANGLADESH\":{\"Ids\":[7,8],\"PuzzleCountMulti\":2,\"PuzzleCount\":3},"
                         "\"PUNJABI\":{\"Ids\":[1]}}}";
    StatsManager* s = startWith("");
    EXPECT_EQ(storedEntry("BANGLADESH"), entry("7,8", 3, 2));
    EXPECT_EQ(storedEntry("PUNJABI"), "");
    expectElevenLanguages();
    const std::string rebuilt = readFile("WH_GD");
    EXPECT_EQ(s->getPlayedIds("BANGLADESH"), std::vector<int>({7, 8}));
    EXPECT_EQ(me_iBangladeshPuzzCount, 3);
    EXPECT_EQ(me_iBangladeshMulPuzzCount, 2);

    // An empty or damaged copy writes nothing.
    me_StringWHJson = "{\"PlayedIds\":";
    s->updateDataFromPermanentMem();
    me_StringWHJson.clear();
    s->updateDataFromPermanentMem();
    EXPECT_EQ(readFile("WH_GD"), rebuilt);
}

// What the store hands to the Java side brings a reinstalled app back to the
// same lists and indexes.
TEST_F(PlayedIdsTest, RoundTripThroughTheJavaSide) {
    StatsManager* s = startWith("");
    me_Language = "GUJARATI";
    for (int id : {5, 9, 2}) {
        s->IsGameIdPresent(id);
        s->updateTheQuestionNumbers(id);
        s->IncreaseIndexForNewProgress();
    }
    me_Language = "HINDI";
    s->updateTheQuestionNumbersForMultiPlayer({40, 41});
    s->sendJsons();
    const Sent handedOff = sent().back();
    const std::vector<int> gujarati = s->getPlayedIds("GUJARATI");
    EXPECT_EQ(gujarati, std::vector<int>({1, 5, 9, 2}));
    s->updateQuestionNumbersInArrays();
    const int index = me_iGujaratiPuzzCount;
    EXPECT_EQ(index, 3);

    // A new installation: nothing in the writable directory, the Java side
    // holding the texts it was handed.
    StatsManager::reset();
    for (const auto& n : engine::FileUtils::getInstance()->listFiles(writablePath())) {
        if (n.rfind("UserDefault", 0) != 0) engine::FileUtils::getInstance()->removeFile(path(n));
    }
    me_iGujaratiPuzzCount = 0;
    java.hasTexts = true;
    java.stats = handedOff.stats;
    java.played = handedOff.played;
    s = StatsManager::getInstance();
    EXPECT_EQ(s->getPlayedIds("GUJARATI"), gujarati);
    EXPECT_EQ(s->getPlayedIds("HINDI"), std::vector<int>({1, 40, 41}));
    EXPECT_EQ(me_iGujaratiPuzzCount, index);
    EXPECT_EQ(readFile("WH_GD"), handedOff.played);
}

TEST_F(PlayedIdsTest, ResetWritesEmptyListsAndLoads) {
    StatsManager* s = startWith("{\"PlayedIds\":{\"HINDI\":" + entry("3", 9) + "}}");
    s->resetQuestionNumbers();
    auto doc = parse(readFile("WH_GD"));
    EXPECT_EQ(doc["PlayedIds"].MemberCount(), 11u);
    EXPECT_EQ(doc["PlayedIds"]["ENGLISH"]["PuzzleCount"].GetInt(), 795);
    EXPECT_EQ(me_iEnglishPuzzCount, 795);
    EXPECT_EQ(me_iHindiPuzzCount, 0);
    EXPECT_TRUE(s->getPlayedIds("HINDI").empty());
}

}  // namespace
}  // namespace stats_test
