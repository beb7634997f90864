// The progression data as packaged files give it and the position the
// manager keeps: what a damaged file leaves, which region holds a level,
// and what each solved question stores.

#include "tests/wordhunt/WordHuntTest.h"

#include "wordhunt/progression/ProgressionManager.h"

namespace wordhunt_test {
namespace {

// Runs each test in HINDI, the suffix of both the level file and the stored position keys.
class ProgressionManagerTest : public WordHuntTest {
protected:
    void SetUp() override {
        WordHuntTest::SetUp();
        me_Language = "HINDI";
    }
    ProgressionManager* manager() { return ProgressionManager::getInstance(); }
    // Gives -1 when nothing is stored, which keeps a missing value apart from a stored question 0.
    int stored(const char* stem) { return store()->getIntegerForKey((std::string(stem) + "HINDI").c_str(), -1); }
};

TEST_F(ProgressionManagerTest, DamagedFilesLeaveDefaultsAndNeverABadId) {
    struct Case {
        const char* levels;
        // An empty outer list means no level was read; an empty inner list is a level without
        // questions.
        std::vector<std::vector<int>> questions;  // of each level read
    };
    // The first three are an empty file, an object in place of the array and an array cut short.
    // None of them yields a level, yet initialise() still has to return true.
    const Case cases[] = {
        {"", {}},
        {"{\"Level_id\":1}", {}},
        {"[1,2", {}},
        // Elements that are not integers are skipped; a non-object element
        // is a level with nothing in it.
        {"[{\"Level_id\":1,\"Questions\":[3,\"4\",5.5,null,6]},7,{\"Questions\":\"8\"}]", {{3, 6}, {}, {}}},
    };
    for (const Case& c : cases) {
        writeAsset("LevelData/Progression/Levels_HINDI.json", c.levels);
        ASSERT_TRUE(manager()->initialise());
        std::vector<std::vector<int>> read;
        for (const auto& level : manager()->levels) read.push_back(level->Questions);
        EXPECT_EQ(read, c.questions) << c.levels;
        // Without levels the current id is 0. In the last case nothing is stored, so play starts
        // at the first question, 3.
        EXPECT_EQ(manager()->getCurrentGameId(), c.questions.empty() ? 0 : 3) << c.levels;
        if (c.questions.empty()) {
            // Solving with no level stores nothing and never fails.
            manager()->setNextQuestion();
            EXPECT_EQ(stored("PROGRESSION_QUESTION_"), -1) << c.levels;
        }
    }
}

TEST_F(ProgressionManagerTest, RegionsHoldTheLevelsInOrder) {
    writeAsset("LevelData/Progression/Regions.json",
               "[{\"Region_id\":1,\"name_en\":\"Forest\",\"name_ta\":\"காடு\",\"Number_of_levels\":10,\"Pos_x\":120.5},"
               "{\"Region_id\":2,\"Number_of_levels\":12,\"Pos_x\":120},"
               "{\"Region_id\":3,\"Number_of_levels\":15}]");
    // The regions are expected without a call to initialise(), so the file has to be written
    // before this line.
    ProgressionManager* progression = manager();
    ASSERT_EQ(progression->regions.size(), 3u);
    // Level numbers run on across regions: sizes 10, 12 and 15 give levels 1 to 10, 11 to 22 and
    // 23 to 37. Level 38 lies past the last region and gives 0.
    for (const auto& [level, region] : std::vector<std::pair<int, int>>{{1, 1}, {10, 1}, {11, 2}, {37, 3}, {38, 0}}) {
        EXPECT_EQ(progression->getRegionIdForLevelNumber(level), region) << level;
    }
    const ProgressionRegionInfo* forest = progression->getProgressionRegionInfoById(1);
    // ODIA takes the text of name_en, while PUNJABI gets no entry at all.
    EXPECT_EQ(forest->names.at("ODIA"), "Forest");
    EXPECT_EQ(forest->names.at("TAMIL"), "காடு");
    EXPECT_EQ(forest->names.count("PUNJABI"), 0u);
    // The fractional 120.5 is not taken and leaves 0, while the integer 120 of region 2 is read.
    EXPECT_EQ(forest->Pos_x, 0.f);
    EXPECT_EQ(progression->getProgressionRegionInfoById(2)->Pos_x, 120.f);
    EXPECT_EQ(progression->getProgressionRegionInfoById(0), nullptr);
    EXPECT_EQ(progression->getProgressionRegionInfoById(4), nullptr);
}

TEST_F(ProgressionManagerTest, AReplayedEarlierLevelStoresOnlyItsEnd) {
    writeAsset("LevelData/Progression/Regions.json", "[{\"Region_id\":1,\"Number_of_levels\":3}]");
    writeAsset("LevelData/Progression/Levels_HINDI.json",
               "[{\"Level_id\":1,\"Questions\":[1,2]},{\"Level_id\":2,\"Questions\":[3,4]},"
               "{\"Level_id\":3,\"Questions\":[5,6]}]");
    // The level is stored by number and the question by index from 0, so 3 and 1 point at the
    // second question of level 3, id 6.
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 3);
    store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", 1);
    ProgressionManager* progression = manager();
    progression->initialise();
    EXPECT_EQ(progression->getCurrentGameId(), 6);
    // Level 1 again, as a choice on the map makes it current.
    progression->currentLevel = progression->getProgressionLevelInfoById(1);
    progression->currentQuestion = 0;
    progression->setNextQuestion();
    EXPECT_FALSE(progression->isLevelComplete);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    // This solves the last question of level 1. The stored level stays at 3 instead of falling
    // back to 2, the stored question becomes 0, and level 2 becomes current.
    progression->setNextQuestion();
    EXPECT_TRUE(progression->isLevelComplete);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 3);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 0);
    EXPECT_EQ(progression->currentLevel->Level_id, 2);
}

}  // namespace
}  // namespace wordhunt_test
