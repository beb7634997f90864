// Values the statistics store takes from outside - its files, the Java
// side's copies, a killed process's leftovers - never stop recording, never
// leave their ranges and never hide a failed save.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

class OutsideValuesTest : public MigratedStatsTest {
protected:
    // A new process on the same writable directory and store.
    void restart() {
        StatsManager::reset();
        me_iHindiPuzzCount = 0;
        me_iLevelHindi = 0;
    }
    void statsWithHindiCounter(int count) {
        writeFile("StatsData.json",
                  "{\"Stats\":{\"LanguageStats\":{\"HINDI\":{\"PuzzleCount\":" + std::to_string(count) + "}}}}");
    }
};

// A played-ids text without a language (or with one of the wrong type)
// used to stop that language's recording for good: every rewrite left it
// out. It is rebuilt from the language's counter, as a missing file is.
TEST_F(OutsideValuesTest, PlayedIdsWithoutALanguageAreRebuiltFromItsCounter) {
    const char* const copies[] = {"{\"PlayedIds\":{}}", "{\"PlayedIds\":{\"HINDI\":[1,2],\"TAMIL\":7}}"};
    for (const char* copy : copies) {
        restart();
        engine::FileUtils::getInstance()->removeFile(path("WH_GD"));
        statsWithHindiCounter(3);
        java.hasTexts = true;
        java.played = copy;
        StatsManager* s = stats();
        me_Language = "HINDI";
        EXPECT_EQ(s->getPlayedIds("HINDI"), std::vector<int>({1, 2, 3})) << copy;
        auto doc = parse(readFile("WH_GD"));
        ASSERT_TRUE(doc["PlayedIds"].IsObject()) << copy;
        EXPECT_EQ(doc["PlayedIds"].MemberCount(), 11u) << copy;
        EXPECT_TRUE(doc["PlayedIds"]["TAMIL"].IsObject()) << copy;

        s->IsGameIdPresent(4);
        s->updateTheQuestionNumbers(4);
        doc = parse(readFile("WH_GD"));
        EXPECT_EQ(doc["PlayedIds"]["HINDI"]["PuzzleCount"].GetInt(), 1) << copy;
        EXPECT_EQ(doc["PlayedIds"]["HINDI"]["Ids"].Size(), 4u) << copy;

        // After a restart the index goes on from where it was.
        java.hasTexts = false;
        restart();
        stats();
        me_Language = "HINDI";
        EXPECT_EQ(me_iHindiPuzzCount, 1) << copy;
        EXPECT_EQ(stats()->getIndexForNewProgress(), 1) << copy;
    }
}

// A "WH_GD" written by something else: the progression index stays a valid
// index of the pool, ids are game ids of the language and the list is
// bounded.
TEST_F(OutsideValuesTest, PlayedIdsFileValuesAreBroughtIntoRange) {
    struct Case {
        std::string hindi;
        int index;
        std::vector<int> ids;
    };
    std::string many;
    for (int id = 1; id <= 5000; ++id) many += (id > 1 ? "," : "") + std::to_string(1 + id % 1601);
    const Case cases[] = {
        {"{\"Ids\":[5],\"PuzzleCount\":-5}", 0, {5}},
        {"{\"Ids\":[],\"PuzzleCount\":5000}", 794, {}},
        {"{\"Ids\":[0,-3,2,99999,\"7\",3.5,7,1601,1602],\"PuzzleCount\":2}", 2, {2, 3, 7, 1601}},
        {"{\"Ids\":[3],\"PuzzleCount\":1,\"PuzzleCountMulti\":-9}", 1, {3}},
    };
    for (const Case& c : cases) {
        restart();
        writeFile("WH_GD", "{\"PlayedIds\":{\"HINDI\":" + c.hindi + "}}");
        StatsManager* s = stats();
        me_Language = "HINDI";
        EXPECT_EQ(s->getPlayedIds("HINDI"), c.ids) << c.hindi;
        EXPECT_EQ(s->getIndexForNewProgress(), c.index) << c.hindi;
        EXPECT_GE(me_iHindiMulPuzzCount, 0) << c.hindi;
    }
    restart();
    writeFile("WH_GD", "{\"PlayedIds\":{\"HINDI\":{\"Ids\":[" + many + "]}}}");
    const std::vector<int> ids = stats()->getPlayedIds("HINDI");
    ASSERT_EQ(ids.size(), 1601u);
    EXPECT_EQ(ids.back(), 1 + 5000 % 1601);  // the newest are kept
}

// A puzzle counter from a file or the Java side outside 0..cap + 1 would
// make the counter step return it (and the quest loader use it).
TEST_F(OutsideValuesTest, PuzzleCountersFromOutsideAreClamped) {
    const std::pair<int, int> cases[] = {{-40, 0}, {0, 0}, {1600, 1600}, {1601, 1601}, {99999, 1601}};
    for (const auto& c : cases) {
        restart();
        statsWithHindiCounter(c.first);
        StatsManager* s = stats();
        me_Language = "HINDI";
        EXPECT_EQ(me_iLevelHindi, c.second) << c.first;
        EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), c.second) << c.first;
        EXPECT_EQ(s->getPlayedAndUpdateLanguagePuzzleCounts(), c.second <= 1600 ? c.second : 0) << c.first;
    }
}

// A save that cannot be written keeps the old file, says so, hands the Java
// side the text it meant to save and is written by the next save.
TEST_F(OutsideValuesTest, FailedSaveHandsOffTheMeantTextAndIsWrittenNext) {
    StatsManager* s = stats();
    // A directory in the file's place makes every write fail.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path("StatsData.json")));
    s->UpdateStats("HINDI", 42, 1, 10.f);
    testing::internal::CaptureStderr();
    s->SaveStats();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("StatsData.json"), std::string::npos) << log;
    s->sendJsons();
    ASSERT_FALSE(sent().empty());
    EXPECT_EQ(parse(sent().back().stats)["Stats"]["LanguageStats"]["HINDI"]["PuzzleCount"].GetInt(), 42);

    ASSERT_EQ(::rmdir(path("StatsData.json").c_str()), 0);
    s->SaveStats();
    EXPECT_EQ(parse(readFile("StatsData.json"))["Stats"]["LanguageStats"]["HINDI"]["PuzzleCount"].GetInt(), 42);
    s->sendJsons();
    EXPECT_EQ(sent().back().stats, readFile("StatsData.json"));
}

// Temporary files of atomic writes left by a process that was killed are
// removed at start-up; those of a process that still runs stay.
TEST_F(OutsideValuesTest, StaleTemporariesAreRemovedAtStartUp) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getppid());
    const std::string self = std::to_string(::getpid());
    // A screen capture's PNG is written the same way.
    const char* const stale[] = {"StatsData.json.tmp-", "WH_GD.tmp-", "AchievementData.json.tmp-",
                                 "screenshot.png.tmp-", "screenshot_lobby.png.tmp-"};
    for (const char* name : stale) writeFile(name + dead + "-7", "half");
    writeFile("WH_GD.tmp-" + alive + "-1", "busy");
    writeFile("WH_GD.tmp-" + self + "-987654", "mine");
    writeFile("notes.tmp-x-1", "other");
    stats();
    for (const char* name : stale) EXPECT_FALSE(exists(name + dead + "-7")) << name;
    EXPECT_TRUE(exists("WH_GD.tmp-" + alive + "-1"));
    EXPECT_TRUE(exists("WH_GD.tmp-" + self + "-987654"));
    EXPECT_TRUE(exists("notes.tmp-x-1"));
}

}  // namespace
}  // namespace stats_test
