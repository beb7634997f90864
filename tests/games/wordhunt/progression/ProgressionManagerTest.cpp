// The progression data as packaged files give it and the position the
// manager keeps: what a damaged or hostile file leaves, which region holds
// a level, what each solved question stores, and how a stored position out
// of range is brought back.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "engine/json/JsonAsset.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "tests/games/wordhunt/progression/PackagedFiles.h"

namespace wordhunt_test {
namespace {

const char* const kLevels = "LevelData/Progression/Levels_HINDI.json";
const char* const kRegions = "LevelData/Progression/Regions.json";

class ProgressionManagerTest : public WordHuntTest {
protected:
    void SetUp() override {
        WordHuntTest::SetUp();
        me_Language = "HINDI";
        packaged = std::make_unique<PackagedFiles>();
    }
    void TearDown() override {
        packaged.reset();
        WordHuntTest::TearDown();
    }
    ProgressionManager* manager() { return ProgressionManager::getInstance(); }
    int stored(const char* stem) { return store()->getIntegerForKey((std::string(stem) + "HINDI").c_str(), -1); }
    // Regions of 10, 12 and 15 levels and `count` levels of three questions
    // (level n asks 3n - 2, 3n - 1, 3n).
    void writeGame(int count = 37) {
        packaged->write(kRegions,
                        "[{\"Region_id\":1,\"name_en\":\"Forest\",\"Number_of_levels\":10,\"Hint_grant_per_level\":1},"
                        "{\"Region_id\":2,\"name_en\":\"River\",\"Number_of_levels\":12,\"Hint_grant_per_level\":2},"
                        "{\"Region_id\":3,\"name_en\":\"Hills\",\"Number_of_levels\":15,\"Hint_grant_per_level\":3}]");
        std::string text = "[";
        for (int n = 1; n <= count; ++n) {
            text += (n > 1 ? "," : "") + std::string("{\"Level_id\":") + std::to_string(n) + ",\"Questions\":[" +
                    std::to_string(3 * n - 2) + "," + std::to_string(3 * n - 1) + "," + std::to_string(3 * n) + "]}";
        }
        packaged->write(kLevels, text + "]");
    }
    std::unique_ptr<PackagedFiles> packaged;
};

TEST_F(ProgressionManagerTest, DamagedLevelFilesSkipTheBadRecordsAndNeverPlayABadId) {
    packaged->write(kRegions, "[{\"Region_id\":1,\"Number_of_levels\":30}]");
    struct Case {
        std::string levels;
        std::vector<std::vector<int>> questions;  // of each level kept
    };
    const Case cases[] = {
        {"", {}},
        {"{\"Level_id\":1}", {}},
        // Truncated.
        {"[{\"Level_id\":1,\"Questions\":[3,4,5]},{\"Level_id\":2,\"Questions\":[6,", {}},
        // Nested far deeper than any file: no stack is exhausted.
        {std::string(200000, '['), {}},
        // Wrong types: the integers stay, a non-object level and a level
        // without questions are skipped, the levels after them move up.
        {"[{\"Level_id\":1,\"Questions\":[3,\"4\",5.5,null,6]},7,{\"Questions\":\"8\"},{\"Questions\":[-1,0]},"
         "{\"Level_id\":9,\"Questions\":[9]}]",
         {{3, 6}, {9}}},
        // More than three questions: the level keeps its first three.
        {"[{\"Questions\":[1,2,3,4,5]}]", {{1, 2, 3}}},
    };
    for (const Case& c : cases) {
        packaged->write(kLevels, c.levels);
        store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 2);
        ASSERT_TRUE(manager()->initialise());
        std::vector<std::vector<int>> read;
        for (const auto& level : manager()->levels) read.push_back(level->Questions);
        EXPECT_EQ(read, c.questions) << c.levels.substr(0, 80);
        for (std::size_t i = 0; i < manager()->levels.size(); ++i) {
            EXPECT_EQ(manager()->levels[i]->Level_id, static_cast<int>(i) + 1);
        }
        EXPECT_EQ(manager()->hasUsableData(), !c.questions.empty());
        if (c.questions.empty()) {
            EXPECT_EQ(manager()->getCurrentGameId(), 0);
            // Solving with no level stores nothing and never fails.
            manager()->setNextQuestion();
            EXPECT_EQ(stored("PROGRESSION_QUESTION_"), -1) << c.levels.substr(0, 80);
        } else {
            // Every level kept has a question to play.
            EXPECT_GT(manager()->getCurrentGameId(), 0);
        }
    }
}

TEST_F(ProgressionManagerTest, RegionsHoldTheLevelsInOrderAndDamagedOnesAreSkipped) {
    packaged->write(kRegions,
                    "[{\"Region_id\":1,\"name_en\":\"Forest\",\"name_ta\":\"காடு\",\"Number_of_levels\":10,\"Pos_x\":120.5},"
                    "\"River\",{\"Region_id\":7,\"Number_of_levels\":0},"
                    "{\"Region_id\":2,\"Number_of_levels\":12,\"Pos_x\":120},"
                    "{\"Region_id\":3,\"Number_of_levels\":15,\"name_en\":\"Hills\",\"name_hi\":\"पहाड़\"}]");
    ProgressionManager* progression = manager();
    ASSERT_EQ(progression->regions.size(), 3u);
    for (const auto& [level, region] : std::vector<std::pair<int, int>>{{1, 1}, {10, 1}, {11, 2}, {37, 3}, {38, 0}}) {
        EXPECT_EQ(progression->getRegionIdForLevelNumber(level), region) << level;
    }
    EXPECT_EQ(progression->getLevelIdInRegion(11, progression->getProgressionRegionInfoById(2)), 1);
    EXPECT_EQ(progression->getLevelIdInRegion(10, progression->getProgressionRegionInfoById(2)), 0);
    EXPECT_EQ(progression->getLevelIdInRegion(37, progression->getProgressionRegionInfoById(3)), 15);
    const ProgressionRegionInfo* forest = progression->getProgressionRegionInfoById(1);
    EXPECT_EQ(forest->nameIn("ODIA"), "Forest");
    EXPECT_EQ(forest->nameIn("TAMIL"), "காடு");
    EXPECT_EQ(forest->nameIn("PUNJABI"), "");
    EXPECT_EQ(forest->Pos_x, 0.f);
    EXPECT_EQ(progression->getProgressionRegionInfoById(2)->Pos_x, 120.f);
    EXPECT_EQ(progression->getProgressionRegionInfoById(2)->Region_id, 2);
    // A language's own column replaces the shared one.
    EXPECT_EQ(progression->getProgressionRegionInfoById(3)->nameIn("HINDI"), "पहाड़");
    EXPECT_EQ(progression->getProgressionRegionInfoById(3)->nameIn("MARATHI"), "Hills");
    EXPECT_EQ(progression->getProgressionRegionInfoById(0), nullptr);
    EXPECT_EQ(progression->getProgressionRegionInfoById(4), nullptr);
}

TEST_F(ProgressionManagerTest, HostileRegionFilesLeaveNothingToPlay) {
    for (const std::string& text : {std::string("[{\"Number_of_levels\":3},"), std::string(100000, '{'),
                                    std::string("{\"Number_of_levels\":3}"), std::string("[1,\"2\",null]")}) {
        std::vector<std::unique_ptr<ProgressionRegionInfo>> regions;
        EXPECT_GT(ProgressionFiles::readRegions(text, regions), 0) << text.substr(0, 40);
        EXPECT_TRUE(regions.empty()) << text.substr(0, 40);
    }
    // The packaged file damaged: the scene has nothing to play.
    packaged->write(kRegions, "[{\"Number_of_levels\":3},");
    packaged->write(kLevels, "[{\"Questions\":[1]}]");
    manager()->initialise();
    EXPECT_TRUE(manager()->regions.empty());
    EXPECT_FALSE(manager()->hasUsableData());
    EXPECT_EQ(manager()->currentLevel, nullptr);
}

// A packaged file grown past any the game ships (a broken update, a
// hostile file) is refused unread: the map does not wait on it, and there
// is nothing to play rather than a screen that never comes up.
TEST_F(ProgressionManagerTest, APackagedFileLongerThanAnyTheGameShipsIsRefusedUnread) {
    writeGame(2);
    std::string huge = "[{\"Level_id\":1,\"Questions\":[1,2,3]}";
    huge += std::string(engine::json::kMaxAssetBytes, ' ');
    packaged->write(kLevels, huge + "]");
    testing::internal::CaptureStderr();
    manager()->initialise();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(manager()->levels.empty());
    EXPECT_FALSE(manager()->hasUsableData());
    EXPECT_NE(log.find("refused " + packaged->dir() + kLevels + " (longer than"), std::string::npos) << log;
    // Just under the cap it is read as any other.
    huge.resize(engine::json::kMaxAssetBytes - 1);
    packaged->write(kLevels, huge + "]");
    manager()->initialise();
    EXPECT_EQ(manager()->levels.size(), 1u);
}

// An empty file is a damaged file, and so is one whose every record is
// refused or whose texts are not UTF-8: each falls back (nothing to play,
// or the default praise) with one line naming the file and why.
TEST_F(ProgressionManagerTest, EveryFileThatFallsBackSaysWhyInTheLog) {
    const std::string praise = "LanguageData/Appreciation_HINDI.json";  // the player's own
    const struct {
        std::string file;
        std::string text;
        const char* why;
    } cases[] = {
        {kLevels, "", "empty"},
        {kLevels, "  \n", "empty"},
        {kLevels, "[{\"Questions\":[]},7]", "no usable levels"},
        {kLevels, "{\"Questions\":[1]}", "not a list of levels"},
        {kLevels, "[{\"Level_name\":\"Forest \xe0\xa4\",\"Questions\":[1,2,3]}]", "not UTF-8"},
        {praise, "", "empty"},
        {praise, "[{\"Msg_1\":\"\"}]", "no usable praise sets"},
        {praise, "[{\"Msg_1\":\"Good \xf0\x9f\"}]", "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file + ": " + c.text);
        writeGame(2);
        packaged->write(praise, "[{\"Msg_1\":\"Well done\"}]");
        packaged->write(c.file, c.text);
        testing::internal::CaptureStderr();
        manager()->initialise();
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string line = "ProgressionFiles: refused " + packaged->dir() + c.file + " (";
        const std::size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
        EXPECT_NE(log.find(c.why, at), std::string::npos) << log;
        if (c.file == kLevels) {
            EXPECT_FALSE(manager()->hasUsableData());
        } else {
            ASSERT_EQ(manager()->appreciations.size(), 1u);
            EXPECT_EQ(manager()->appreciations[0]->messages, ProgressionManager::defaultAppreciations());
        }
    }
}

TEST_F(ProgressionManagerTest, PraiseTextsAlwaysComeInSetsOfThree) {
    writeGame();
    struct Case {
        const char* language;
        const char* levels;  // the language the levels are read in
        std::string file;    // of the language's praise: the player's own
        std::string text;
        std::vector<std::vector<std::string>> sets;
    };
    const auto defaults = ProgressionManager::defaultAppreciations();
    const Case cases[] = {
        {"TAMIL", "TAMIL", "TAMIL", "", {defaults}},
        {"TAMIL", "TAMIL", "TAMIL", "[{\"Appreciation_id\":1,\"Msg_1\":\"அருமை\",\"Msg_2\":\"சூப்பர்\",\"Msg_3\":\"அற்புதம்\"}]",
         {{"அருமை", "சூப்பர்", "அற்புதம்"}}},
        {"HINDI", "ENGLISH", "HINDI", "[{\"Msg_1\":\"Nice\"},3,{\"Msg_2\":7},{\"Msg_1\":\"A\",\"Msg_2\":\"B\"}]",
         {{"Nice", defaults[1], defaults[2]}, {"A", "B", defaults[2]}}},
        {"PUNJABI", "ENGLISH", "PUNJABI", std::string(300000, '['), {defaults}},
        {"KANNADA", "KANNADA", "KANNADA", "[{\"Msg_1\":\"ಚೆನ್ನಾಗಿದೆ\",\"Msg_2\":", {defaults}},
    };
    for (const Case& c : cases) {
        me_Language = c.language;
        packaged->write("LanguageData/Appreciation_" + c.file + ".json", c.text);
        EXPECT_EQ(ProgressionManager::getLocalisationLanguage(), c.levels);
        manager()->initialise();
        std::vector<std::vector<std::string>> read;
        for (const auto& set : manager()->appreciations) read.push_back(set->messages);
        EXPECT_EQ(read, c.sets) << c.language << " " << c.text.substr(0, 40);
    }
}

TEST_F(ProgressionManagerTest, AStoredPositionOutOfRangeIsBroughtBackAndTheRegionFollowsTheLevel) {
    writeGame(37);
    struct Case {
        int level, region, question;
        int wantLevel, wantRegion, wantQuestion;
    };
    const Case cases[] = {
        {1, 1, 0, 1, 1, 0},     {11, 1, 2, 11, 2, 2},  {99, 9, 7, 37, 3, 2},
        {0, 3, -4, 1, 1, 0},    {23, 0, 1, 23, 3, 1},  {-5, 2, 3, 1, 1, 2},
    };
    for (const Case& c : cases) {
        store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", c.level);
        store()->setIntegerForKey("PROGRESSION_REGION_HINDI", c.region);
        store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", c.question);
        manager()->initialise();
        const std::string what = std::to_string(c.level) + "/" + std::to_string(c.region) + "/" +
                                 std::to_string(c.question);
        ASSERT_NE(manager()->currentLevel, nullptr) << what;
        EXPECT_EQ(manager()->currentLevel->Level_id, c.wantLevel) << what;
        EXPECT_EQ(manager()->currentRegion->Region_id, c.wantRegion) << what;
        EXPECT_EQ(manager()->currentQuestion, c.wantQuestion) << what;
        EXPECT_EQ(manager()->getCurrentGameId(), 3 * c.wantLevel - 2 + c.wantQuestion) << what;
        EXPECT_EQ(stored("PROGRESSION_LEVEL_"), c.wantLevel) << what;
        EXPECT_EQ(stored("PROGRESSION_REGION_"), c.wantRegion) << what;
    }
}

TEST_F(ProgressionManagerTest, OnlyPackagedFilesOfTheTwelveLanguagesAreRead) {
    writeGame(2);
    // A copy in the writable directory does not shadow the packaged file.
    writeAsset(kLevels, "[{\"Questions\":[777]}]");
    manager()->initialise();
    ASSERT_EQ(manager()->levels.size(), 2u);
    EXPECT_EQ(manager()->getCurrentGameId(), 1);
    // A name that is not one of the twelve never becomes part of a path.
    packaged->write("LevelData/Progression/Levels_../x.json", "[{\"Questions\":[5]}]");
    me_Language = "../x";
    manager()->initialise();
    EXPECT_TRUE(manager()->levels.empty());
    EXPECT_FALSE(manager()->hasUsableData());
}

TEST_F(ProgressionManagerTest, SolvedQuestionsMoveTheStoredPositionThroughRegionsToTheEnd) {
    writeGame(11);
    ProgressionManager* progression = manager();
    progression->initialise();
    EXPECT_EQ(progression->currentLevel->Level_id, 1);
    EXPECT_EQ(progression->currentRegion->Region_id, 1);
    EXPECT_EQ(progression->currentQuestion, 0);
    EXPECT_FALSE(progression->isAllLevelsCompleted);
    EXPECT_EQ(progression->getCompletedLeveInfo(), nullptr);

    progression->setNextQuestion();
    progression->setNextQuestion();
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 2);
    EXPECT_FALSE(progression->isLevelComplete);
    progression->setNextQuestion();
    EXPECT_TRUE(progression->isLevelComplete);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 0);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 2);
    EXPECT_EQ(progression->getCompletedLeveInfo()->Level_id, 1);

    // Level 10 closes region 1: level 11 opens region 2.
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 10);
    progression->initialise();
    for (int i = 0; i < 3; ++i) progression->setNextQuestion();
    EXPECT_EQ(stored("PROGRESSION_REGION_"), 2);
    EXPECT_EQ(progression->currentRegion->Region_id, 2);
    EXPECT_EQ(progression->getCompletedRegionInfo()->Region_id, 1);

    // Level 11 is the last one.
    for (int i = 0; i < 3; ++i) progression->setNextQuestion();
    EXPECT_TRUE(progression->isAllLevelsCompleted);
    EXPECT_TRUE(store()->getBoolForKey("PROGRESSION_GAME_COMPLETE_HINDI"));
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 12);
    EXPECT_EQ(progression->getCompletedLeveInfo()->Level_id, 11);
    EXPECT_EQ(progression->getCurrentGameId(), 0);
    // Past the end nothing moves.
    progression->setNextQuestion();
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 12);
    progression->initialise();
    EXPECT_TRUE(progression->isAllLevelsCompleted);
}

TEST_F(ProgressionManagerTest, AReplayedEarlierLevelNeverRewritesTheSavedQuestion) {
    writeGame(3);
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 3);
    store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", 1);
    ProgressionManager* progression = manager();
    progression->initialise();
    EXPECT_EQ(progression->getCurrentGameId(), 8);
    // Level 1 again, chosen on the map.
    progression->reInitialise(1);
    EXPECT_EQ(progression->currentLevel->Level_id, 1);
    EXPECT_EQ(progression->currentQuestion, 0);
    for (int i = 0; i < 2; ++i) {
        progression->setNextQuestion();
        EXPECT_FALSE(progression->isLevelComplete);
        EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    }
    progression->setNextQuestion();
    EXPECT_TRUE(progression->isLevelComplete);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 3);
    // The question of level 3 the player left is still the one to play.
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    EXPECT_EQ(progression->currentLevel->Level_id, 2);
    // Choosing the saved level (or a later one) continues where it was.
    for (int level : {3, 4}) {
        progression->reInitialise(level);
        EXPECT_EQ(progression->currentLevel->Level_id, 3);
        EXPECT_EQ(progression->currentQuestion, 1);
    }
}

TEST_F(ProgressionManagerTest, TheRegionRewardFollowsTheHintCount) {
    writeGame();
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 11);
    manager()->initialise();
    ASSERT_EQ(manager()->currentRegion->Number_of_levels, 12);
    for (const auto& [hints, reward] : std::vector<std::pair<int, int>>{{0, 25}, {9, 25}, {10, 17}, {19, 17}, {20, 12}}) {
        PlayerController* wallet = PlayerController::sharedController();
        wallet->addHints(hints - wallet->getHintCount(), HINT_REWARD_UNKNOWN, "");
        ASSERT_EQ(wallet->getHintCount(), hints);
        EXPECT_EQ(manager()->getRegionCompleteHintReward(), reward) << hints;
    }
    me_fScaleY = 1.f;
    EXPECT_FLOAT_EQ(ProgressionManager::getScaleFector(engine::Size(768.f, 1024.f), engine::Size(768.f, 1024.f)), 1.f);
    EXPECT_FLOAT_EQ(ProgressionManager::getScaleFector(engine::Size(384.f, 1024.f), engine::Size(768.f, 1024.f)), 2.f);
}

}  // namespace
}  // namespace wordhunt_test
