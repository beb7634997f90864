// A reload of the statistics from the Java side's copy: it is checked as a
// whole, it never takes progress back, each copy is applied once, and the
// records a screen holds survive it.

#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "engine/base/Clock.h"
#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

class ReloadTest : public MigratedStatsTest {
protected:
    void SetUp() override {
        MigratedStatsTest::SetUp();
        if (HasFatalFailure()) return;
        writeFile("StatsData.json",
                  "{\"Stats\":{\"LanguageStats\":{\"HINDI\":{\"PuzzleCount\":500,\"HintsUsed\":9,"
                  "\"ShortestTime\":4.0,\"TotalTime\":900.0}},\"XPCount\":50,\"StarsCount\":3,\"MiniRollCount\":0}}");
        s = StatsManager::getInstance();
        ASSERT_EQ(me_iLevelHindi, 500);
        ASSERT_EQ(store()->getIntegerForKey("XPCount"), 50);
        bridge->clearCalls();
    }
    void reloadWith(const std::string& text) {
        me_StringStatsJson = text;
        s->reloadData();
    }
    LanguageStats* hindi() {
        for (LanguageStats* r : s->getStatsObserver()->getLanguageStatsArray())
            if (r->getLanguage() == "HINDI") return r;
        return nullptr;
    }
    StatsManager* s = nullptr;
};

// A text with a member of the wrong type or outside its range is refused
// whole: nothing of it reaches the records, the keys or the files, and it
// is not applied again.
TEST_F(ReloadTest, TextOfWrongTypesOrRangesIsRefusedWhole) {
    s->SaveStats();
    const std::string file = readFile("StatsData.json");
    const std::string text = s->getStatsData();
    const char* const refused[] = {
        "{\"Stats\":{\"XPCount\":\"90\"}}",
        "{\"Stats\":{\"XPCount\":-1}}",
        "{\"Stats\":{\"XPCount\":9.5}}",
        "{\"Stats\":{\"LanguageStats\":[]}}",
        "{\"Stats\":{\"LanguageStats\":{\"HINDI\":7}}}",
        "{\"Stats\":{\"LanguageStats\":{\"HINDI\":{\"PuzzleCount\":-40}}}}",
        "{\"Stats\":{\"LanguageStats\":{\"HINDI\":{\"PuzzleCount\":1602}}}}",
        "{\"Stats\":{\"LanguageStats\":{\"TAMIL\":{\"TotalTime\":-3}}}}",
        "{\"Stats\":{\"RushLanguageStats\":{\"TAMIL\":{\"BestScore\":null}}}}",
        "{\"Stats\":{\"TutorialClue\":1}}",
    };
    for (const char* t : refused) {
        bridge->clearCalls();
        reloadWith(t);
        EXPECT_EQ(me_StringStatsJson, "") << t;
        EXPECT_EQ(s->getStatsData(), text) << t;
        EXPECT_EQ(readFile("StatsData.json"), file) << t;
        EXPECT_EQ(me_iLevelHindi, 500) << t;
        EXPECT_EQ(store()->getIntegerForKey("XPCount"), 50) << t;
        EXPECT_TRUE(sent().empty()) << t;
    }
}

// An empty or partial text, or an older copy, never lowers a counter, a
// total or the XP.
TEST_F(ReloadTest, ReloadNeverLowersCountersOrXp) {
    const char* const texts[] = {
        "{\"Stats\":{}}",
        "{\"Stats\":{\"LanguageStats\":{\"TAMIL\":{\"PuzzleCount\":20}},\"XPCount\":10}}",
        "{\"Stats\":{\"LanguageStats\":{\"HINDI\":{\"PuzzleCount\":30,\"HintsUsed\":1,\"ShortestTime\":9.0}},"
        "\"StarsCount\":1}}",
    };
    for (const char* t : texts) {
        reloadWith(t);
        EXPECT_EQ(me_iLevelHindi, 500) << t;
        EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 500) << t;
        EXPECT_EQ(store()->getIntegerForKey("XPCount"), 50) << t;
        EXPECT_EQ(store()->getIntegerForKey("LEVEL_PLAYER"), 3) << t;
        ASSERT_NE(hindi(), nullptr);
        EXPECT_EQ(hindi()->getHintUsed(), 9) << t;
        EXPECT_EQ(hindi()->getShortestTime(), 4.0f) << t;
        EXPECT_EQ(hindi()->getTotalTime(), 900.0f) << t;
    }
    EXPECT_EQ(me_iLevelTamil, 20);  // a higher value is taken
    // What was saved and handed off is the merged text.
    EXPECT_EQ(parse(readFile("StatsData.json"))["Stats"]["LanguageStats"]["HINDI"]["PuzzleCount"].GetInt(), 500);
    EXPECT_EQ(parse(sent().back().stats)["Stats"]["XPCount"].GetInt(), 50);
}

// The Java side's copy is applied once: a later reload, with nothing new
// from the Java side, does not apply the old copy again.
TEST_F(ReloadTest, EachJavaCopyIsAppliedOnce) {
    reloadWith("{\"Stats\":{\"XPCount\":60,\"MiniRollCount\":1}}");
    EXPECT_EQ(store()->getIntegerForKey("XPCount"), 60);
    EXPECT_EQ(me_StringStatsJson, "");
    EXPECT_EQ(me_StringWHJson, "");
    // Play goes on: XP earned, the roll used.
    store()->setIntegerForKey("XPCount", 75);
    store()->setIntegerForKey("MiniRollCount", 0);
    store()->setStringForKey("MiniRollStartTime", engine::Clock::ctimeText(engine::Clock::now()));
    s->reloadData();  // the Java side holds nothing new
    EXPECT_FALSE(s->m_bIsDataReloaded);
    EXPECT_EQ(store()->getIntegerForKey("XPCount"), 75);
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 0);
}

// A played-ids copy from the Java side that lacks a language (an empty
// object when it holds none) used to restart that language at its first
// puzzle: the language keeps what the local file holds, and a language the
// copy has is taken from the copy.
TEST_F(ReloadTest, PlayedIdsCopyWithoutALanguageKeepsItsLocalEntry) {
    struct Case {
        const char* stats;
        const char* played;
        std::vector<int> tamilIds;
        int tamilIndex;
    };
    const Case cases[] = {
        {"{\"Stats\":{}}", "{\"PlayedIds\":{}}", {4}, 1},
        {"{\"Stats\":{\"XPCount\":70}}", "{\"PlayedIds\":{}}", {4}, 1},
        {"{\"Stats\":{}}", "{\"PlayedIds\":{\"TAMIL\":{\"Ids\":[4,6],\"PuzzleCount\":2,\"PuzzleCountMulti\":0}}}",
         {4, 6}, 2},
    };
    for (const Case& c : cases) {
        writeFile("WH_GD",
                  "{\"PlayedIds\":{\"HINDI\":{\"Ids\":[2,5,8],\"PuzzleCount\":3,\"PuzzleCountMulti\":1},"
                  "\"TAMIL\":{\"Ids\":[4],\"PuzzleCount\":1,\"PuzzleCountMulti\":0}}}");
        s->updateQuestionNumbersInArrays();
        ASSERT_EQ(me_iHindiPuzzCount, 3);
        me_StringWHJson = c.played;
        reloadWith(c.stats);
        EXPECT_EQ(s->getPlayedIds("HINDI"), std::vector<int>({2, 5, 8})) << c.played;
        EXPECT_EQ(me_iHindiPuzzCount, 3) << c.played;
        EXPECT_EQ(me_iHindiMulPuzzCount, 1) << c.played;
        EXPECT_EQ(s->getPlayedIds("TAMIL"), c.tamilIds) << c.played;
        EXPECT_EQ(me_iTamilPuzzCount, c.tamilIndex) << c.played;
        auto doc = parse(readFile("WH_GD"));
        EXPECT_EQ(doc["PlayedIds"]["HINDI"]["PuzzleCount"].GetInt(), 3) << c.played;
        EXPECT_EQ(doc["PlayedIds"]["HINDI"]["Ids"].Size(), 3u) << c.played;
    }
}

// The records are updated in place: a record taken before a reload is the
// record after it (it used to be freed under its holder).
TEST_F(ReloadTest, RecordsTakenBeforeAReloadStayValid) {
    LanguageStats* held = hindi();
    ASSERT_NE(held, nullptr);
    StatsObserver* observer = s->getStatsObserver();
    reloadWith("{\"Stats\":{\"LanguageStats\":{\"HINDI\":{\"PuzzleCount\":640,\"HintsUsed\":12}}}}");
    EXPECT_EQ(s->getStatsObserver(), observer);
    EXPECT_EQ(hindi(), held);
    EXPECT_EQ(held->getPuzzleCount(), 640);
    EXPECT_EQ(held->getHintUsed(), 12);
    EXPECT_EQ(s->getStatsObserver()->getLanguageStatsArray().size(), 11u);
}

// A damaged "StatsData.json" with no Java copy: the store's own keys still
// hold the progress and win over the packaged starting values.
TEST_F(ReloadTest, DamagedFileWithoutJavaCopyStartsFromTheStoredCounters) {
    store()->setIntegerForKey("LEVEL_HINDI", 50);
    store()->setIntegerForKey("XPCount", 300);
    store()->setIntegerForKey("LEVEL_PLAYER", 6);
    StatsManager::reset();
    me_iLevelHindi = 0;
    writeFile("StatsData.json", "{\"Stats\":{\"XPCount\":");
    StatsManager* fresh = StatsManager::getInstance();
    EXPECT_EQ(filesStartingWith("StatsData.json.corrupt-").size(), 1u);
    EXPECT_EQ(me_iLevelHindi, 50);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 50);
    EXPECT_EQ(store()->getIntegerForKey("XPCount"), 300);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_PLAYER"), 6);
    fresh->SaveStats();
    auto doc = parse(readFile("StatsData.json"));
    EXPECT_EQ(doc["Stats"]["LanguageStats"]["HINDI"]["PuzzleCount"].GetInt(), 50);
    EXPECT_EQ(doc["Stats"]["XPCount"].GetInt(), 300);
}

}  // namespace
}  // namespace stats_test
