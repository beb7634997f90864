// The progression mode as a player reaches it from the word-hunt home
// screen: Play opens the level's board, solved questions move the stored
// position on, level by level, and the back key or the back button returns
// to the home screen with everything played kept.

#include "tests/support/NoDeadEnds.h"
#include "tests/wordhunt/ModesTest.h"

#include "backend/StatsController.h"
#include "stats/AchievementManager.h"
#include "stats/AchievementObserver.h"
#include "engine/base/Director.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "wordhunt/progression/ProgressionGameLayer.h"
#include "wordhunt/progression/ProgressionGameScene.h"
#include "wordhunt/progression/ProgressionManager.h"
#include "tests/wordhunt/progression/PackagedFiles.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class ProgressionSceneTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        packaged = std::make_unique<PackagedFiles>();
        me_Language = "HINDI";
        store()->setStringForKey("Language", "HINDI");
        // The progression's own ids, not the quest lists of the difficulty
        // experiment.
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 1);
        // Seven puzzles (ids 1 to 7) on letters of their own.
        const char* words[] = {"O,W,L", "B,E,E", "C,A,T", "D,O,G", "S,U,N", "F,O,X", "P,I,G"};
        std::vector<Puzzle> puzzles;
        for (const char* w : words) puzzles.push_back(Puzzle{2, {w}, "Q", "Short clue"});
        writePuzzleFile(1, puzzles, "Hindi");
        // Two regions of one level each; level 1 holds three questions,
        // level 2 two.
        packaged->write("LevelData/Progression/Regions.json",
                   "[{\"Region_id\":1,\"name_en\":\"Forest\",\"Number_of_levels\":1},"
                   "{\"Region_id\":2,\"name_en\":\"River\",\"Number_of_levels\":1}]");
        packaged->write("LevelData/Progression/Levels_HINDI.json",
                   "[{\"Level_id\":1,\"Level_name\":\"1\",\"Questions\":[3,4,5]},"
                   "{\"Level_id\":2,\"Level_name\":\"2\",\"Questions\":[6,7]}]");
    }

    ProgressionGameScene* progression() const { return dynamic_cast<ProgressionGameScene*>(runningScene()); }
    GameLayer* progressionBoard() const {
        ProgressionGameScene* scene = progression();
        return scene != nullptr ? scene->getGameLayer()->getGameLayer() : nullptr;
    }
    HudLayer* progressionHud() const {
        ProgressionGameScene* scene = progression();
        return scene != nullptr ? scene->getGameLayer()->getHudLayer() : nullptr;
    }
    int boardGameId() const {
        GameLayer* board = progressionBoard();
        return board != nullptr ? board->getLevelManager()->m_iGameId : -1;
    }
    // From the home screen through Play to the board ready for touches.
    void playFromHome() {
        MenuLayer* menu = openHome();
        ASSERT_NE(menu, nullptr);
        tapNode(menu->getPlayButton());
        // The button stays off while the home screen slides away.
        EXPECT_FALSE(menu->getPlayButton()->isEnabled());
        stepSeconds(0.6f);
        ASSERT_NE(progression(), nullptr);
    }
    // Solves the board on screen and waits for the next question's board.
    void solveAndWait() {
        solveBoard(progressionBoard());
        stepSeconds(3.5f);
    }
    // A stored position value of HINDI; `unset` when nothing is stored.
    int stored(const char* stem, int unset = -1) {
        return store()->getIntegerForKey((std::string(stem) + "HINDI").c_str(), unset);
    }
    std::vector<int> playedHindiIds() const {
        rapidjson::Document doc;
        const bool parsed = static_cast<bool>(
            engine::json::parse(doc, FileUtils::getInstance()->getStringFromFile(writablePath() + "WH_GD")));
        std::vector<int> out;
        if (!parsed || !doc.IsObject() || !doc.HasMember("PlayedIds")) return out;
        const auto& hindi = doc["PlayedIds"]["HINDI"];
        if (!hindi.IsObject() || !hindi.HasMember("Ids") || !hindi["Ids"].IsArray()) return out;
        for (const auto& v : hindi["Ids"].GetArray()) out.push_back(v.GetInt());
        return out;
    }
    static bool contains(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    int gameEnds() {
        m_counters += StatsController::sharedController()->serializeCounterQueue();
        int n = 0;
        for (std::size_t at = m_counters.find("game_end"); at != std::string::npos;
             at = m_counters.find("game_end", at + 1)) {
            ++n;
        }
        return n;
    }
    void TearDown() override {
        packaged.reset();
        ModesTest::TearDown();
    }
    std::string m_counters;
    std::unique_ptr<PackagedFiles> packaged;
};

TEST_F(ProgressionSceneTest, PlayInHindiPlaysTheLevelAndTheBackKeyReturnsHomeWithThePlayKept) {
    setHints(3);
    setCoins(40);
    playFromHome();
    ASSERT_NE(progressionBoard(), nullptr);
    EXPECT_TRUE(progressionBoard()->isEmbedded());
    EXPECT_TRUE(progressionHud()->isEmbedded());
    EXPECT_EQ(boardGameId(), 3);

    // The first question with a hint, the rest by taps.
    tapNode(progressionHud()->getHintButton());
    stepSeconds(0.5f);
    EXPECT_EQ(wallet()->getHintCount(), 2);
    for (AnswerWord* word : progressionBoard()->getAnswerGrid()->getAnswerWordArray()) {
        for (AnswerLetterTile* slot : word->getAnswerLetterTileArray()) {
            if (!slot->HasContain()) tapBoardLetter(progressionBoard(), slot->getAnswerLetter());
        }
    }
    stepSeconds(3.5f);
    EXPECT_EQ(boardGameId(), 4);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), -1);
    EXPECT_TRUE(contains(playedHindiIds(), 3));

    // The second question only begun.
    tapBoardLetter(progressionBoard(), "D");
    const int endsBefore = gameEnds();
    backKey();
    stepSeconds(0.6f);
    MenuLayer* menu = home();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->getPlayButton()->isEnabled());
    EXPECT_EQ(gameEnds(), endsBefore + 1);
    // The embedded board pays no coins; the hint is spent; the position
    // and the played puzzle stay.
    EXPECT_EQ(wallet()->getCoinCount(), 40);
    EXPECT_EQ(wallet()->getHintCount(), 2);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 1);
    EXPECT_TRUE(contains(playedHindiIds(), 3));
    EXPECT_FALSE(contains(playedHindiIds(), 4));

    // Play again continues at the saved question.
    tapNode(menu->getPlayButton());
    stepSeconds(0.6f);
    ASSERT_NE(progression(), nullptr);
    EXPECT_EQ(boardGameId(), 4);
}

TEST_F(ProgressionSceneTest, TheTopBarBackButtonReturnsHomeAndASecondPressDoesNothing) {
    playFromHome();
    ASSERT_NE(progressionHud(), nullptr);
    MenuItem* back = progressionHud()->getBackButton();
    const int endsBefore = gameEnds();
    tapNode(back);
    // A second press and a back key while the home screen slides in.
    tapNode(back);
    backKey();
    stepSeconds(0.6f);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(gameEnds(), endsBefore + 1);
    EXPECT_TRUE(home()->getPlayButton()->isEnabled());
}

TEST_F(ProgressionSceneTest, FinishedLevelsMoveTheStoredPositionOnAndTheLastOneLeadsHome) {
    playFromHome();
    for (int id : {3, 4, 5}) {
        ASSERT_EQ(boardGameId(), id);
        solveAndWait();
    }
    // Level 2 lies in region 2; its first question is on the board.
    EXPECT_EQ(boardGameId(), 6);
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 2);
    EXPECT_EQ(stored("PROGRESSION_REGION_"), 2);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 0);
    for (int id : {3, 4, 5}) EXPECT_TRUE(contains(playedHindiIds(), id)) << id;

    solveAndWait();
    EXPECT_EQ(boardGameId(), 7);
    solveBoard(progressionBoard());
    stepSeconds(4.f);
    // Past the last level: the game is complete and the player is home.
    ASSERT_NE(home(), nullptr);
    EXPECT_TRUE(store()->getBoolForKey("PROGRESSION_GAME_COMPLETE_HINDI"));
    EXPECT_EQ(stored("PROGRESSION_LEVEL_"), 3);

    // Five solved puzzles completed an achievement: the home screen offers
    // to share it first.
    stepSeconds(1.5f);
    EXPECT_EQ(opened(1), 1);
    // What the share popup clears when it closes; the stand-in does not.
    me_bShareAchievement = false;
    closePopUp();
    ASSERT_TRUE(home()->getPlayButton()->isEnabled());

    // A completed game has no question: no board, and the back key leaves.
    tapNode(home()->getPlayButton());
    stepSeconds(0.6f);
    ASSERT_NE(progression(), nullptr) << runningScene()->getDescription();
    EXPECT_EQ(progressionBoard(), nullptr);
    backKey();
    stepSeconds(0.6f);
    EXPECT_NE(home(), nullptr);
}

// The game screen is never left without taps by a popup its HUD asks for,
// with the library's own popup table.
TEST_F(ProgressionSceneTest, TheGameScreenTakesTapsAfterEveryPopUpType) {
    PopUpRegistry::destroyInstance();
    DeadEndProbe probe;
    probe.build = [this]() -> PopUpManager* {
        setHints(5);
        ProgressionGameScene* scene = ProgressionGameScene::create();
        if (scene == nullptr) return nullptr;
        runScene(scene);
        stepSeconds(0.5f);
        return progressionHud() != nullptr ? progressionHud()->getPopUpManager() : nullptr;
    };
    probe.buttonsOff = [this]() {
        progressionHud()->setEnableUIButtons(false);
        GameManager::getInstance()->SetGameState(eGameState_Paused);
    };
    probe.stepSeconds = [this](float s) { stepSeconds(s); };
    probe.tapAnswered = [this]() {
        tapNode(progressionHud()->getHintButton());
        stepSeconds(0.3f);
        return wallet()->getHintCount() == 4;
    };
    expectEveryPopUpTypeLeavesTaps(probe);
}

// Each language keeps its own position; BANGLADESH plays the plain quest.
TEST_F(ProgressionSceneTest, ThePositionIsPerLanguageAndBangladeshKeepsThePlainQuest) {
    store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 1);
    store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", 2);
    playFromHome();
    EXPECT_EQ(boardGameId(), 5);
    backKey();
    stepSeconds(0.6f);

    me_Language = "TAMIL";
    writePuzzleFile(1, {Puzzle{2, {"T,E,A"}, "Q", "Short clue"}}, "Tamil");
    packaged->write("LevelData/Progression/Levels_TAMIL.json", "[{\"Level_id\":1,\"Questions\":[2,1]}]");
    playFromHome();
    EXPECT_EQ(boardGameId(), 2);
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(stored("PROGRESSION_QUESTION_"), 2);

    me_Language = "BANGLADESH";
    writePuzzleFile(1, {Puzzle{2, {"R,A,T"}, "Q", "Short clue"}}, "Bangladesh");
    MenuLayer* menu = openHome();
    tapNode(menu->getPlayButton());
    stepSeconds(0.6f);
    EXPECT_EQ(progression(), nullptr);
    EXPECT_NE(dynamic_cast<GameScene*>(runningScene()), nullptr);
}

// Every difficulty group plays the level's own questions, and the question
// left unsolved is the one on the board when the player comes back.
TEST_F(ProgressionSceneTest, TheLevelsOwnQuestionsArePlayedInEveryDifficultyGroup) {
    for (int variant : {0, 2, 3, 4}) {
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", variant);
        writeAsset("LevelData/DifficultyExperiment/var_" + std::to_string(variant) + "/hindiquestv.json", "[1,2,7]");
        store()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", 1);
        store()->setIntegerForKey("PROGRESSION_QUESTION_HINDI", 0);
        playFromHome();
        ASSERT_EQ(boardGameId(), 3) << variant;
        solveAndWait();
        EXPECT_EQ(boardGameId(), 4) << variant;
        backKey();
        stepSeconds(0.6f);
        ASSERT_NE(home(), nullptr);
        tapNode(home()->getPlayButton());
        stepSeconds(0.6f);
        EXPECT_EQ(boardGameId(), 4) << variant;
        backKey();
        stepSeconds(0.6f);
    }
}

// The progression board pays no coins, so nothing counts toward the coin
// achievements or reports coins earned.
TEST_F(ProgressionSceneTest, SolvedQuestionsCountNoCoinsTowardTheCoinAchievements) {
    me_iWordHuntQValue = 2000;
    const int coins = wallet()->getCoinCount();
    playFromHome();
    solveAndWait();
    EXPECT_EQ(wallet()->getCoinCount(), coins);
    for (AchievementObserver* a : AchievementManager::getInstance()->GetAchievements()) {
        if (a->getAchievementName() == "ZANDRI_DIGGER") {
            EXPECT_FALSE(a->IsCompleted());
        }
    }
    EXPECT_EQ(bridge->countFir("ZandriEarned"), 0);
}

}  // namespace
}  // namespace wordhunt_test
