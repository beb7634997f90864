#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/EventKeyboard.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_Scene.h"
#include "games/retro/BrickG1_ShapeManager.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_LedTileManager1.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/TestBridge.h"

using engine::EventKeyboard;
using engine::Vec2;

namespace {

class BrickScreenTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        me_fScaleY = 1.f;
        store()->setIntegerForKey("Level", 1);
        store()->setIntegerForKey("Speed", 1);
        store()->setIntegerForKey("BRICK_STARTLEVELNO", 1);
        scene = BrickG1_Scene::create();
        runScene(scene);
        stepFrames(1);
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    BrickG1_Layer& game() { return *scene->gameLayer(); }
    BrickG1_ShapeManager& pieces() { return *game().getG1_ShapeManager(); }
    int column() { return int(pieces().cellSquares()[0].x); }
    int played(const std::string& file) const {
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance()->getLog())
            n += e.call == "playEffect" && e.file == file;
        return n;
    }
    bool stillOnGame() { return director()->getRunningScene() == scene; }

    static constexpr Vec2 kLeft{115, 310};
    static constexpr Vec2 kRight{390, 310};
    static constexpr Vec2 kDown{253, 204};
    static constexpr Vec2 kPauseButton{138.5f, 552};
    static constexpr Vec2 kSoundButton{364, 552};
    static constexpr Vec2 kRotateButton{629.5f, 300};

    engine::test::TestBridge* bridge = nullptr;
    BrickG1_Scene* scene = nullptr;
};

TEST_F(BrickScreenTest, ArrowKeysAndSpaceMoveAndTurnThePiece) {
    EXPECT_EQ(bridge->named("PostAnalyticsFirebaseScreen").at(0).values.at(0), "Brick_Gameplay");
    const int start = column();
    keyDown(EventKeyboard::KeyCode::KEY_LEFT_ARROW);
    stepFrames(8);  // just over 0.1 s held
    keyUp(EventKeyboard::KeyCode::KEY_LEFT_ARROW);
    EXPECT_EQ(column(), start - 1);
    keyDown(EventKeyboard::KeyCode::KEY_RIGHT_ARROW);
    stepFrames(20);
    keyUp(EventKeyboard::KeyCode::KEY_RIGHT_ARROW);
    EXPECT_GT(column(), start - 1);

    const int state = pieces().getTurnState();
    const int family = pieces().getFamily();
    keyPress(EventKeyboard::KeyCode::KEY_SPACE);
    stepFrames(1);
    if (family != 6 && family != 8) {
        EXPECT_NE(pieces().getTurnState(), state);
    }

    keyDown(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 0.1f);
    keyUp(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 1.5f);
}

TEST_F(BrickScreenTest, FingerOnAnArrowHoldsItUntilLiftedAndASecondFingerIsIgnored) {
    const int start = column();
    touchDown(kLeft, 1);
    stepFrames(2);
    touchMove(Vec2(700, 900), 1);  // slides off: still held
    stepFrames(12);
    EXPECT_LT(column(), start);
    const int held = column();
    touchDown(kLeft, 2);  // ignored while the first is tracked
    touchUp(kLeft, 2);
    stepFrames(8);
    EXPECT_LT(column(), held);  // still repeating under the first finger
    touchUp(Vec2(700, 900), 1);
    const int released = column();
    stepFrames(20);
    EXPECT_EQ(column(), released);
}

TEST_F(BrickScreenTest, WhilePausedArrowsOnlyClickRotateIsOffDownAndSoundStillWork) {
    tap(kPauseButton);
    stepFrames(1);
    EXPECT_TRUE(store()->getBoolForKey("BRICK_PAUSE"));
    EXPECT_TRUE(game().isPausedByPlayer());
    const auto squares = pieces().cellSquares();
    engine::AudioEngine::getInstance()->clearLog();
    touchDown(kLeft);
    stepSeconds(2.f);
    touchUp(kLeft);
    EXPECT_EQ(pieces().cellSquares(), squares);  // neither moved nor fell
    EXPECT_EQ(played("PHYSICAL_BUTTON_SOUND.mp3"), 1);
    tap(kRotateButton);
    keyPress(EventKeyboard::KeyCode::KEY_SPACE);
    EXPECT_EQ(pieces().cellSquares(), squares);
    touchDown(kDown);
    EXPECT_FLOAT_EQ(pieces().getFallInterval(), 0.1f);
    touchUp(kDown);
    tap(kSoundButton);
    EXPECT_FALSE(store()->getBoolForKey(kBrickSoundKey, true));

    // Resume: the held time restarts and the piece falls again.
    tap(kPauseButton);  // Resume sits where Pause was
    stepFrames(1);
    EXPECT_FALSE(store()->getBoolForKey("BRICK_PAUSE"));
    EXPECT_FALSE(game().isPausedByPlayer());
    stepSeconds(1.6f);
    EXPECT_NE(pieces().cellSquares(), squares);
}

TEST_F(BrickScreenTest, SoundSwitchUsesTheConsoleKeyAndNeverTheAppWideSound) {
    store()->setBoolForKey("Sound", true);
    EXPECT_TRUE(store()->getBoolForKey(kBrickSoundKey, true));
    tap(kSoundButton);
    EXPECT_FALSE(store()->getBoolForKey(kBrickSoundKey, true));
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
    engine::AudioEngine::getInstance()->clearLog();
    touchDown(kLeft);
    touchUp(kLeft);
    EXPECT_EQ(played("PHYSICAL_BUTTON_SOUND.mp3"), 0);
    tap(kSoundButton);
    EXPECT_TRUE(store()->getBoolForKey(kBrickSoundKey, false));
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
}

TEST_F(BrickScreenTest, PlayingTimeCountsWholeUnpausedSeconds) {
    stepSeconds(2.5f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("BrickTimeConsumed", -1.f), 2.f);
    tap(kPauseButton);
    stepSeconds(3.f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("BrickTimeConsumed", -1.f), 2.f);
}

TEST_F(BrickScreenTest, StackingToTheTopRunsTheCurtainAndReturnsToTheConsoleMenu) {
    LanguageTranslator::getInstance()->LoadTranslationFile();
    store()->setBoolForKey("ADVERTISEMENTS", true);
    // Hold Down and let every piece drop in the middle until the stack tops out.
    keyDown(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
    for (int i = 0; i < 60 * 120 && !game().doGetStop(); ++i) stepFrames(1);
    ASSERT_TRUE(game().doGetStop());
    keyUp(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
    stepFrames(1);
    // After the top-out there is no piece and the arrows are ignored.
    EXPECT_EQ(game().getG1_ShapeManager(), nullptr);
    touchDown(kLeft);
    touchUp(kLeft);
    // The curtain fills the field (20 steps of just over 0.05 s); on the full
    // field the game's score stands before the field empties.
    engine::Node* card = nullptr;
    for (int i = 0; i < 60 * 3 && card == nullptr; ++i) {
        stepFrames(1);
        card = engine::test::findByName(scene, "RetroGameOver");
    }
    ASSERT_NE(card, nullptr) << "no score after the game";
    EXPECT_TRUE(stillOnGame());
    const int score = game().getScore()->getScore();
    EXPECT_EQ(engine::test::textOf(engine::test::findByName(card, "RetroGameOverScore")), std::to_string(score));
    EXPECT_EQ(engine::test::textOf(engine::test::findByName(card, "RetroGameOverTitle")),
              LanguageTranslator::getInstance()->getTranslatorStringWithTag("GameOver"));
    EXPECT_EQ(bridge->count("ShowInterstitial"), 0);  // no ad over the score
    stepSeconds(2.f);
    EXPECT_TRUE(stillOnGame());
    EXPECT_NE(engine::test::findByName(scene, "RetroGameOver"), nullptr);
    // Then the field empties and the console menu's demo comes back.
    stepSeconds(2.5f);
    EXPECT_FALSE(stillOnGame());
    EXPECT_EQ(director()->getRunningScene()->getDescription(), "Brick_MainMenuScene");
    EXPECT_EQ(bridge->count("ShowInterstitial"), 1);
    const auto events = bridge->named("PostFirBaseAnalyticsEvents");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values[10], "1");  // the level reached
}

// The game over drops to the menu's demo, whose score display goes on
// showing the score the game ended on: the player sees what they made.
TEST_F(BrickScreenTest, TheMenuAfterAGameOverShowsTheScoreTheGameEndedOn) {
    keyDown(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
    for (int i = 0; i < 60 * 120 && !game().doGetStop(); ++i) stepFrames(1);
    ASSERT_TRUE(game().doGetStop());
    keyUp(EventKeyboard::KeyCode::KEY_DOWN_ARROW);
    // The score the display shows as the curtain runs, as rows cleared
    // earlier would have left it.
    ASSERT_NE(game().getScore(), nullptr);
    game().getScore()->setDigitValue(1250);
    for (int i = 0; i < 60 * 5 && stillOnGame(); ++i) stepFrames(1);
    auto* menu = dynamic_cast<Brick_MainMenuScene*>(director()->getRunningScene());
    ASSERT_NE(menu, nullptr);
    stepSeconds(1.f);  // the demo runs beside it
    ASSERT_NE(menu->menuLayer()->scoreDisplay(), nullptr);
    EXPECT_EQ(menu->menuLayer()->scoreDisplay()->getScore(), 1250);
}

TEST_F(BrickScreenTest, BackKeyAsksPausedAndYesLeavesForTheConsoleMenu) {
    backKey();
    EXPECT_TRUE(store()->getBoolForKey("BRICK_PAUSE"));
    stepSeconds(0.6f);
    ASSERT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    tap(Vec2(246.5f, 350));  // Yes
    EXPECT_EQ(bridge->count("ShowInterstitial"), 0);
    stepSeconds(0.5f);
    EXPECT_EQ(director()->getRunningScene()->getDescription(), "Brick_MainMenuScene");
}

TEST_F(BrickScreenTest, TheQuitQuestionKeepsTheGamePausedOnNoAndReportsTheQuitOnYes) {
    store()->setBoolForKey("QUITCHALLENGE", true);
    store()->setIntegerForKey("BRICK_STARTLEVELNO", 4);
    store()->setIntegerForKey("Level", 6);
    store()->setFloatForKey("BrickTimeConsumed", 12.9f);
    const Vec2 stop{629.5f, 552}, yes{246.5f, 350}, no{523, 350};
    tap(stop);
    EXPECT_EQ(bridge->named("SubmitScore").size(), 1u);
    EXPECT_TRUE(game().isPausedByPlayer());
    const auto screens = bridge->named("PostAnalyticsFirebaseScreen");
    EXPECT_EQ(screens.back().values.at(0), "BRICKS_Quit");
    stepSeconds(0.6f);
    tap(no);
    stepSeconds(0.6f);
    EXPECT_EQ(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    EXPECT_TRUE(game().isPausedByPlayer());
    EXPECT_TRUE(engine::test::findByName(scene, "BrickResume")->isVisible());
    // The back key asks again; a second one, once the question is in, closes it.
    backKey();
    stepSeconds(0.6f);
    ASSERT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    backKey();
    stepSeconds(0.6f);
    EXPECT_EQ(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
    EXPECT_TRUE(stillOnGame());
    EXPECT_EQ(bridge->count("PostFirBaseAnalyticsEvents"), 0);
    backKey();
    stepSeconds(0.6f);
    tap(yes);
    const auto events = bridge->named("PostFirBaseAnalyticsEvents");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].values, (std::vector<std::string>{"Bricks_Games", "", "", "", "", "Result", "Quit",
                                                          "StartLevelNo", "4", "EndLevelNo", "6", "TimeUsed", "12",
                                                          "", "0", "", "0", "0", "true"}));
    EXPECT_TRUE(store()->getBoolForKey("QUITCHALLENGE"));  // the daily quiz's key is left alone
    stepSeconds(0.5f);
    EXPECT_EQ(director()->getRunningScene()->getDescription(), "Brick_MainMenuScene");
    EXPECT_EQ(bridge->count("ShowInterstitial"), 0);
}

}  // namespace

namespace {

// Once the back key has sent the quit question away, a hurried tap on its
// buttons as it starts to leave must not act again: no second slide that
// keeps it on the screen, and never a quit the player has just declined.
TEST_F(BrickScreenTest, ATapOnTheQuitQuestionWhileTheBackKeySendsItAwayDoesNothing) {
    struct Case {
        const char* button;
        Vec2 at;
    };
    for (const Case& c : {Case{"No", Vec2(523, 350)}, Case{"Yes", Vec2(246.5f, 350)}}) {
        SCOPED_TRACE(c.button);
        backKey();
        stepSeconds(0.6f);
        ASSERT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
        backKey();
        stepSeconds(0.1f);
        tap(c.at);
        stepSeconds(0.55f);
        EXPECT_EQ(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
        stepSeconds(0.5f);
        EXPECT_TRUE(stillOnGame());
        EXPECT_EQ(bridge->count("PostFirBaseAnalyticsEvents"), 0);
        EXPECT_TRUE(game().isPausedByPlayer());
        EXPECT_TRUE(engine::test::findByName(scene, "BrickResume")->isVisible());
    }
    // The question still comes back on the next back key.
    backKey();
    stepSeconds(0.6f);
    EXPECT_NE(engine::test::findByName(scene, "RBrick_ExitPopUp"), nullptr);
}

}  // namespace
