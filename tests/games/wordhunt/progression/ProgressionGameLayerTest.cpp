// The progression game screen as the player plays a level: the bar of the
// level's three questions, the praise banner and its sounds after each
// solve (stronger texts for clean solves in a row), and the background of
// the background experiment with the picker that opens by itself.

#include "tests/games/wordhunt/progression/ProgressionTest.h"

#include "backend/UserConfiguration.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"

using namespace engine;

namespace wordhunt_test {
namespace {

class ProgressionGameLayerTest : public ProgressionTest {
protected:
    void SetUp() override {
        ProgressionTest::SetUp();
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 1);
        writePuzzles();
        writeProgression({3, 3});
        packaged->write("LanguageData/Appreciation_HINDI.json",
                        "[{\"Appreciation_id\":1,\"Msg_1\":\"One\",\"Msg_2\":\"Two\",\"Msg_3\":\"Three\"}]");
    }
    std::string picture(const ProgressionGameLayer::ProgressNode& node) const {
        const std::string& path = node.sprite->getTexture()->getPath();
        const std::size_t at = path.find("InGameScreenAssets/");
        return at == std::string::npos ? path : path.substr(at);
    }
    const std::vector<ProgressionGameLayer::ProgressNode>& nodes() const { return gameScreen()->getProgressNodes(); }
};

TEST_F(ProgressionGameLayerTest, EnteringALevelMidwayShowsTheQuestionsDoneAndTheCurrentOne) {
    setPosition(4, 1);
    playFromHome();
    ASSERT_EQ(nodes().size(), 5u);
    EXPECT_EQ(picture(nodes()[0]), ProgressionGameLayer::kCompletedNode);
    EXPECT_EQ(picture(nodes()[2]), ProgressionGameLayer::kCurrentNode);
    EXPECT_EQ(picture(nodes()[4]), ProgressionGameLayer::kLockedNode);
    EXPECT_EQ(nodes()[1].sprite->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(nodes()[3].sprite->getColor(), Color3B::WHITE);
    EXPECT_EQ(nodes()[0].status, 2);
    EXPECT_EQ(nodes()[2].status, 1);
    EXPECT_EQ(nodes()[4].status, 0);
    EXPECT_EQ(boardGameId(), 11);
}

TEST_F(ProgressionGameLayerTest, CleanSolvesPraiseHarderAndAWrongAnswerStartsAgain) {
    setPosition(1);
    playFromHome();
    // First clean solve: text 1 and its sound; the banner comes to rest at
    // the centre and leaves below.
    solveBoard(board());
    stepSeconds(1.f);
    EXPECT_EQ(gameScreen()->getAppreciationLabel()->getString(), "One");
    EXPECT_EQ(played("Sound/Zandri_Appreciation_1.mp3"), 1u);
    EXPECT_NEAR(gameScreen()->getAppreciationBanner()->getPositionY(), 512.f, 1.f);
    stepSeconds(1.4f);
    EXPECT_EQ(played("Sound/Zandri_Progress_1.mp3"), 1u);
    stepSeconds(1.2f);
    EXPECT_LT(gameScreen()->getAppreciationBanner()->getPositionY(), 0.f);
    EXPECT_EQ(picture(nodes()[0]), ProgressionGameLayer::kCompletedNode);
    EXPECT_EQ(picture(nodes()[2]), ProgressionGameLayer::kCurrentNode);
    EXPECT_EQ(nodes()[1].sprite->getColor(), Color3B(0, 255, 0));

    // Second clean solve: text 2; the progress sound of question 2.
    solveAndWait();
    EXPECT_EQ(gameScreen()->getAppreciationLabel()->getString(), "Two");
    EXPECT_EQ(played("Sound/Zandri_Appreciation_2.mp3"), 1u);
    EXPECT_EQ(played("Sound/Zandri_Progress_2.mp3"), 1u);

    // A wrong answer before the third resets the count: text 1 again.
    ASSERT_EQ(boardGameId(), 3);
    tapBoardLetter(board(), "A");
    tapBoardLetter(board(), "C");
    tapBoardLetter(board(), "T");
    stepSeconds(1.f);
    EXPECT_EQ(manager()->appreciationCount, 0);
    // Clear what the wrong answer left and solve.
    if (hud()->getClearButton() != nullptr && hud()->getClearButton()->isEnabled()) tapNode(hud()->getClearButton());
    stepSeconds(0.5f);
    solveBoard(board());
    stepSeconds(1.f);
    EXPECT_EQ(gameScreen()->getAppreciationLabel()->getString(), "One");
    EXPECT_EQ(played("Sound/Zandri_Appreciation_1.mp3"), 2u);
    // The last question: no new board; the scene is told.
    stepSeconds(2.f);
    EXPECT_EQ(picture(nodes()[4]), ProgressionGameLayer::kCompletedNode);
    EXPECT_EQ(played("Sound/Zandri_Progress_3.mp3"), 1u);
    EXPECT_EQ(screen(), ProgressionGameScene::kInterimScreen);
}

TEST_F(ProgressionGameLayerTest, TheBackgroundExperimentShowsTheChosenPictureAndOpensThePickerOnlyGoingOn) {
    struct Case {
        int variant;
        bool changed;
        int shownBefore;
        bool opens;
    };
    const Case cases[] = {
        {1, false, 0, false},
        {2, false, 0, true},
        {2, false, 5, false},
        {3, true, 1, true},
        {3, true, 2, false},
    };
    for (const Case& c : cases) {
        RecordedPopUp::opened().clear();
        ExperimentController::sharedController()->addExperiment("zandri_wh_background", c.variant);
        UserConfiguration* saved = UserConfiguration::getInstance();
        saved->setBgChangeStatus(c.changed);
        saved->setCountForBgPopup(c.shownBefore);
        saved->setTimeForBgPopup("");
        setPosition(1);
        playFromHome();
        const std::string what = "v" + std::to_string(c.variant) + " count " + std::to_string(c.shownBefore);
        EXPECT_EQ(gameScreen()->getBackground() != nullptr, c.variant > 1) << what;
        // Never when the level is first shown.
        stepSeconds(1.f);
        EXPECT_EQ(opened(66), 0) << what;
        for (int i = 0; i < 3; ++i) solveAndWait();
        ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen) << what;
        stepSeconds(6.f);
        tapNode(interim()->getNextButton());
        stepSeconds(1.f);
        EXPECT_EQ(opened(66), c.opens ? 1 : 0) << what;
        if (c.opens) {
            EXPECT_EQ(saved->getCountForBgPopup(), c.shownBefore + 1) << what;
            closePopUp();
        }
        backKey();
        stepSeconds(0.6f);
        mapBackToHome();
    }
}

// The picker due after Next opens once the board rests; a player who
// leaves for the map before then gets none there, and it stays due.
TEST_F(ProgressionGameLayerTest, BackBeforeTheDuePickerOpensLeavesForTheMapWithoutIt) {
    ExperimentController::sharedController()->addExperiment("zandri_wh_background", 2);
    UserConfiguration* saved = UserConfiguration::getInstance();
    saved->setBgChangeStatus(false);
    saved->setCountForBgPopup(0);
    saved->setTimeForBgPopup("");
    setPosition(1);
    playFromHome();
    for (int i = 0; i < 3; ++i) solveAndWait();
    ASSERT_EQ(screen(), ProgressionGameScene::kInterimScreen);
    stepSeconds(6.f);
    tapNode(interim()->getNextButton());
    for (int i = 0; i < 60 && interim()->isVisible(); ++i) stepFrames(1);
    ASSERT_FALSE(interim()->isVisible());
    EXPECT_EQ(opened(66), 0);
    backKey();
    stepSeconds(1.f);
    EXPECT_EQ(screen(), ProgressionGameScene::kMapScreen);
    EXPECT_EQ(opened(66), 0);
    EXPECT_EQ(saved->getCountForBgPopup(), 0);
}

}  // namespace
}  // namespace wordhunt_test
