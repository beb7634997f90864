// The screen between levels as a player reaches it by finishing levels:
// what it shows for a level, a region and the whole game, and the hint
// rewards by the economy variant, each paid once, when the screen is
// chosen (a kill during its animation loses nothing; a replay pays
// nothing).

#include "tests/games/wordhunt/progression/ProgressionTest.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/SkeletonAnimation.h"
#include "tests/support/ReadyPictures.h"
#include "tests/support/StoreFile.h"

using namespace engine;

namespace wordhunt_test {
namespace {

class InterimLayerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 1);
        writePuzzles();
        // Region 1 of five levels, region 2 of twelve; one question a level.
        writeProgression({5, 12}, 1);
    }
    void variant(int v) { ExperimentController::sharedController()->addExperiment("zandri_regulate_economy", v); }
    // Plays level `level` (the saved one) to its end: the screen between
    // levels is sliding in.
    void finishLevel(int level, int rewarded) {
        setPosition(level);
        store()->setIntegerForKey("REWARD_GRANDED_LEVEL_HINDI", rewarded);
        playFromHome();
        ASSERT_EQ(boardGameId(), level);
        solveBoard(board());
        stepSeconds(2.9f);
        ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    }
    static std::string tr(const std::string& tag) {
        return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
    }
};

TEST_F(InterimLayerTest, ALevelInsideARegionPaysItsHintsOnceAtOnce) {
    variant(0);
    setHints(3);
    finishLevel(2, 2);
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::LevelComplete);
    // Paid and stored before any animation: a kill now keeps it.
    EXPECT_EQ(wallet()->getHintCount(), 3 + 1 + 1);
    EXPECT_EQ(stored("REWARD_GRANDED_LEVEL_"), 3);
    EXPECT_EQ(UserDefault::getInstance()->uncommittedChangeCount(), 0);
    EXPECT_EQ(store()->getIntegerForKey("FreeHintCount"), 5);
    EXPECT_EQ(interim()->getProgressText()->getString(), "Forest-hi 2 / 5");
    EXPECT_TRUE(interim()->getRewardCountLabel()->isVisible());
    EXPECT_EQ(interim()->getRewardCountLabel()->getString(), "2");
    EXPECT_EQ(interim()->getNameLabel()->getString(), "L3");
    EXPECT_EQ(interim()->getTitleLabel()->getString(), tr("Level_Completed"));
    EXPECT_NEAR(interim()->getProgressFill()->getScaleX(), 0.2f, 0.05f);
    // The count in the bar follows when the fly-up has faded.
    EXPECT_EQ(interim()->getHintLabel()->getString(), "3");
    stepSeconds(2.5f);
    EXPECT_NEAR(interim()->getProgressFill()->getScaleX(), 0.4f, 0.001f);
    EXPECT_EQ(interim()->getHintLabel()->getString(), "5");

    // Replaying level 2 later shows no count and pays nothing.
    tapNode(interim()->getNextButton());
    stepSeconds(0.6f);
    backKey();
    stepSeconds(0.6f);
    MapUnitNode* two = mapScreen()->getLevelNode(2);
    ASSERT_NE(two, nullptr);
    tapNode(two->getHeaderButton());
    stepSeconds(0.6f);
    ASSERT_EQ(boardGameId(), 2);
    solveBoard(board());
    stepSeconds(2.9f);
    ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    EXPECT_FALSE(interim()->getRewardFlag());
    EXPECT_FALSE(interim()->getRewardCountLabel()->isVisible());
    EXPECT_EQ(wallet()->getHintCount(), 5);
}

TEST_F(InterimLayerTest, RewardsFollowTheLanguageAndTheEconomyVariant) {
    struct Case {
        const char* language;
        int variant;
        int level;  // finished
        int levelHints, regionHints;
        bool countShown;
    };
    const Case cases[] = {
        {"HINDI", 0, 2, 2, 0, true},    {"ENGLISH", 0, 2, 1, 0, true},  {"HINDI", 2, 2, 0, 0, false},
        {"HINDI", 2, 5, 0, 5, false},   {"HINDI", 3, 5, 0, 1, false},   {"HINDI", 1, 5, 2, 25, true},
    };
    for (const Case& c : cases) {
        me_Language = c.language;
        store()->setStringForKey("Language", c.language);
        if (std::string(c.language) == "ENGLISH") {
            writePuzzles();
            writePuzzleFile(1, {Puzzle{2, {"O,W,L"}, "Q", "Short clue"}});
            packaged->write("LevelData/Progression/Levels_ENGLISH.json",
                            "[{\"Questions\":[1]},{\"Questions\":[1]},{\"Questions\":[1]},{\"Questions\":[1]},"
                            "{\"Questions\":[1]},{\"Questions\":[1]}]");
        }
        variant(c.variant);
        setHints(4);
        const std::string what = std::string(c.language) + " v" + std::to_string(c.variant) + " L" + std::to_string(c.level);
        store()->setIntegerForKey(("PROGRESSION_LEVEL_" + me_Language).c_str(), c.level);
        store()->setIntegerForKey(("REWARD_GRANDED_LEVEL_" + me_Language).c_str(), c.level);
        store()->setIntegerForKey(("PROGRESSION_QUESTION_" + me_Language).c_str(), 0);
        const std::string granted = "REWARD_GRANDED_LEVEL_" + me_Language;
        store()->flushNow();
        engine::test::CommitWatch watch({"FreeHintCount", granted});
        playFromHome();
        solveBoard(board());
        stepSeconds(2.9f);
        ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen) << what;
        EXPECT_EQ(interim()->getLevelHintsGranted(), c.levelHints) << what;
        EXPECT_EQ(interim()->getRegionHintsGranted(), c.regionHints) << what;
        EXPECT_EQ(wallet()->getHintCount(), 4 + c.levelHints + c.regionHints) << what;
        // What a kill after any commit leaves: none of the level's and the
        // region's hints with the level still to reward, or all of them with
        // it rewarded.
        const int reward = c.levelHints + c.regionHints;
        for (const auto& held : watch.commits()) {
            const bool paid = held.at("FreeHintCount") != "4";
            EXPECT_EQ(held.at("FreeHintCount"), std::to_string(paid ? 4 + reward : 4)) << what;
            if (reward > 0) {
                EXPECT_EQ(held.at(granted) != std::to_string(c.level), paid) << what;
            }
        }
        EXPECT_EQ(interim()->getRewardCountLabel()->isVisible(), c.countShown) << what;
        EXPECT_EQ(interim()->getContent(),
                  c.level == 5 ? InterimLayer::Content::RegionComplete : InterimLayer::Content::LevelComplete)
            << what;
        backKey();
        stepSeconds(0.6f);
        mapBackToHome();
    }
}

TEST_F(InterimLayerTest, ARegionCompleteBurstsOpensTheGiftAndTurnsIntoTheNewRegion) {
    variant(2);
    setHints(0);
    finishLevel(5, 5);
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::RegionComplete);
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_EQ(stored("REWARD_GRANDED_LEVEL_"), 6);
    EXPECT_EQ(interim()->getProgressText()->getString(), "Forest-hi 5 / 5");
    EXPECT_EQ(interim()->getNameLabel()->getString(), "Forest-hi");
    EXPECT_FALSE(interim()->getNextButton()->isVisible());
    EXPECT_EQ(interim()->getMessageCountLabel()->getString(), "5");
    // The message is its template filled with the hints paid, never "%d".
    EXPECT_EQ(interim()->getRewardMessage()->getString(), "आपको 5 मिले");
    stepSeconds(0.8f);
    EXPECT_NE(test::findByName(interim()->getGiftBox(), "InterimStarBurst"), nullptr);
    EXPECT_GE(played("Sound/Zandri_Star_Burst.mp3"), 1u);
    stepSeconds(1.2f);
    EXPECT_FALSE(interim()->getGiftBox()->isVisible());
    ASSERT_NE(interim()->getGiftAnimation(), nullptr);
    EXPECT_TRUE(interim()->getGiftAnimation()->isVisible());
    EXPECT_GE(played("Sound/Zandri_Gift_Box.mp3"), 1u);
    stepSeconds(4.f);
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::NewRegionUnlocked);
    EXPECT_EQ(interim()->getTitleLabel()->getString(), tr("New_Region_Unlocked"));
    EXPECT_EQ(interim()->getProgressText()->getString(), "River-hi 0 / 12");
    EXPECT_TRUE(interim()->getNextButton()->isVisible());
    EXPECT_TRUE(interim()->getPulseRing()->isVisible());
    EXPECT_GE(played("Sound/Zandri_New_Region_Unlocked.mp3"), 1u);
    // Nothing more was paid by the animation.
    EXPECT_EQ(wallet()->getHintCount(), 5);
    tapNode(interim()->getNextButton());
    stepSeconds(0.6f);
    EXPECT_EQ(screen(), ProgressionGameScene::kGameScreen);
    EXPECT_EQ(boardGameId(), 6);
}

// The gift box's burst draws the picture its file names, decoded on the
// workers while the screen came in: its first frame decodes nothing itself.
TEST_F(InterimLayerTest, TheGiftBoxBurstDrawsAPictureDecodedWhileTheScreenCameIn) {
    variant(2);
    Renderer renderer;
    FrameBuffer frame{1, 1};
    renderer.renderRunningScene(frame);
    finishLevel(5, 5);
    ASSERT_EQ(interim()->getContent(), InterimLayer::Content::RegionComplete);
    EXPECT_EQ(engine::test::burstPictureWork("InterimStarBurst", "InterimLayer/StarBurst.png", renderer, frame, 120,
                                             [this] { stepFrames(1); }),
              "");
}

TEST_F(InterimLayerTest, ARegionAlreadyRewardedSaysSoAndPaysNothing) {
    variant(0);
    setHints(2);
    // Level 5 was finished before (the saved level is past it).
    setPosition(8);
    store()->setIntegerForKey("REWARD_GRANDED_LEVEL_HINDI", 8);
    playFromHome();
    backKey();
    stepSeconds(0.6f);
    drag(Vec2(384.f, 200.f), Vec2(384.f, 800.f), 8);
    stepSeconds(2.f);
    MapUnitNode* five = mapScreen()->getLevelNode(5);
    ASSERT_NE(five, nullptr);
    tapNode(five->getHeaderButton());
    stepSeconds(0.6f);
    ASSERT_EQ(boardGameId(), 5);
    solveBoard(board());
    stepSeconds(2.9f);
    ASSERT_EQ(interim()->getContent(), InterimLayer::Content::RegionComplete);
    EXPECT_EQ(interim()->getRewardMessage()->getString(), tr("You_have_already_claimed_the_reward"));
    EXPECT_EQ(interim()->getMessageCountLabel()->getOpacity(), 0);
    EXPECT_EQ(wallet()->getHintCount(), 2);
    stepSeconds(6.f);
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::NewRegionUnlocked);
    EXPECT_EQ(wallet()->getHintCount(), 2);
}

TEST_F(InterimLayerTest, TheLastLevelShowsOnlyTheGameCompleteWithNoRegionReward) {
    variant(0);
    setHints(1);
    finishLevel(17, 17);
    EXPECT_EQ(interim()->getContent(), InterimLayer::Content::GameComplete);
    EXPECT_TRUE(interim()->getGameCompletePicture()->isVisible());
    EXPECT_FALSE(interim()->getTopBarGroup()->isVisible());
    EXPECT_TRUE(interim()->getBackGroup()->isVisible());
    EXPECT_EQ(wallet()->getHintCount(), 1);
    EXPECT_EQ(stored("REWARD_GRANDED_LEVEL_"), 18);
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
    EXPECT_EQ(countOf("interim_to_map"), 1);
}

}  // namespace
}  // namespace wordhunt_test
