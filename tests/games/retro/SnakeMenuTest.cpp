// The snake console's menu and the console popups as a player meets them:
// the demo, the speed and level choice, Start, the console's own sound
// switch, and the controls help of a first visit, by taps and keys.

#include <fstream>
#include <sys/stat.h>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Brick_MainMenuScene.h"
#include "games/retro/G4_Scene.h"
#include "games/retro/LedTileManager.h"
#include "games/retro/RSnake_MainMenuScene.h"
#include "popups/PopUpManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

using engine::Vec2;
using Key = engine::EventKeyboard::KeyCode;

namespace {

const Vec2 kUp{253, 412};
const Vec2 kDown{253, 204};
const Vec2 kStart{629.5f, 552};
const Vec2 kSound{364, 552};
const Vec2 kBack{52.5f, 980.5f};
const Vec2 kOk{384, 120};

class SnakeMenuTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        me_fScaleY = 1.f;
        language("ENGLISH");
        store()->setIntegerForKey("MenuLevelNumber", 1);
        store()->setIntegerForKey("MenuSpeedNumber", 1);
        store()->setBoolForKey("RETROSNAKEVERYFIRSTTUT", true);
        store()->setBoolForKey("BRICKVERYFIRSTTUT", true);
        PopUpManager::setHubSceneFactory([] {
            auto* s = engine::Scene::create();
            s->setName("hub");
            return s;
        });
    }
    void TearDown() override {
        PopUpManager::setHubSceneFactory(nullptr);
        EngineTest::TearDown();
    }
    void language(const char* name) {
        me_Language = name;
        LanguageTranslator::getInstance()->LoadTranslationFile();
    }
    std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    void open() {
        scene = MainMenuScene::create();
        runScene(scene);
        stepFrames(1);
    }
    MainMenuLayer& menu() { return *scene->menuLayer(); }
    engine::Node* find(const char* name) { return engine::test::findByName(director()->getRunningScene(), name); }
    std::string runningName() { return director()->getRunningScene()->getName(); }

    engine::test::TestBridge* bridge = nullptr;
    MainMenuScene* scene = nullptr;
};

TEST_F(SnakeMenuTest, TheDemoComesFromTheSnakeFileOnThePanelTwoPointsLower) {
    open();
    EXPECT_EQ(bridge->named("PostAnalyticsFirebaseScreen").at(0).values.at(0), "Snakes_Home");
    EXPECT_EQ(me_strLoaction, "Snakes_Home");
    // The packaged file's top row, as written in it.
    std::ifstream file(std::string(ZUZE_TEST_SOURCE_DIR) + "/assets/XML/MenuData4.xml");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto at = text.find("Row=\"19\" Pattern=\"");
    ASSERT_NE(at, std::string::npos);
    const std::string row19 = text.substr(at + 18, 50);
    std::string shown;
    for (int c = 0; c < 50; ++c) shown += menu().demoCell(c, 19) == '0' ? '0' : '1';
    EXPECT_EQ(shown, row19);
    // The banner shows buffer columns 1 to 10 after the first frame.
    for (int c = 0; c < 10; ++c) EXPECT_EQ(menu().panel()->isLit(c, 19), row19[c + 1] != '0') << c;
    EXPECT_EQ(menu().panel()->cellCentre(0, 0), Vec2(183, 685));
    // Four pictures, each with something lit.
    for (int k = 0; k < 4; ++k) {
        int lit = 0;
        for (int r = 0; r < 12; ++r)
            for (int c = 0; c < 10; ++c) lit += menu().demoCell(10 * k + c, r) != '0';
        EXPECT_GT(lit, 5) << k;
    }
}

TEST_F(SnakeMenuTest, ACopyOfTheDemoFileInTheWritableFolderIsNotRead) {
    const std::string dir = writablePath() + "XML";
    ::mkdir(dir.c_str(), 0755);
    std::ofstream(dir + "/MenuData4.xml") << "<m><params Row=\"19\" Pattern=\"" << std::string(50, '1') << "\"/></m>";
    engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
    open();
    std::string row;
    for (int c = 0; c < 50; ++c) row += menu().demoCell(c, 19);
    EXPECT_NE(row, std::string(50, '1'));
}

TEST_F(SnakeMenuTest, UpAndDownChooseTheSpeedTheLevelFollowsWithinOneToFifteen) {
    open();
    const struct {
        Key key;
        int times;
        int expect;
    } steps[] = {{Key::KEY_DOWN_ARROW, 1, 1}, {Key::KEY_UP_ARROW, 4, 5}, {Key::KEY_UP_ARROW, 20, 15},
                 {Key::KEY_DOWN_ARROW, 2, 13}};
    for (const auto& s : steps) {
        for (int i = 0; i < s.times; ++i) keyPress(s.key);
        EXPECT_EQ(menu().speed(), s.expect);
        EXPECT_EQ(menu().level(), s.expect);
        EXPECT_EQ(menu().levelDisplay()->getScore(), s.expect);
        EXPECT_EQ(menu().speedDisplay()->getScore(), s.expect);
        EXPECT_EQ(store()->getIntegerForKey("MenuSpeedNumber"), s.expect);
        EXPECT_EQ(store()->getIntegerForKey("MenuLevelNumber"), s.expect);
    }
    // The fingers choose the same way.
    tap(kDown);
    EXPECT_EQ(menu().speed(), 12);
    tap(kUp);
    EXPECT_EQ(menu().level(), 13);
}

TEST_F(SnakeMenuTest, StartOpensTheSnakeGameAtTheChosenLevelAndReportsIt) {
    open();
    for (int i = 0; i < 12; ++i) tap(kUp);
    tap(kStart);
    EXPECT_EQ(store()->getIntegerForKey("SNAKES_START_LEVELNUM"), 13);
    EXPECT_EQ(store()->getIntegerForKey("Level"), 13);
    EXPECT_EQ(store()->getIntegerForKey("Speed"), 13);
    G4_Scene* game = nullptr;
    for (int i = 0; i < 60 && !game; ++i) {
        stepFrames(1);
        game = dynamic_cast<G4_Scene*>(director()->getRunningScene());
    }
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->gameLayer()->getLebel()->getScore(), 13);
    EXPECT_EQ(game->gameLayer()->getSpeed()->getScore(), 13);
    // Level 13's walls: the bottom and top rows.
    LedTileManager* field = game->gameLayer()->getTileManager();
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(field->stateAt(c, 0), 1);
        EXPECT_EQ(field->stateAt(c, 19), 1);
    }
}

// The sound switch's caption ("on" or "off" in the player's language) starts
// right of the speaker key on both consoles, in both states, the long Tamil
// and Malayalam words too.
TEST_F(SnakeMenuTest, TheSoundCaptionStandsClearOfTheSpeakerKey) {
    for (const char* name : {"ENGLISH", "TAMIL", "MALAYALAM"}) {
        language(name);
        for (bool brick : {false, true}) {
            if (brick) {
                runScene(Brick_MainMenuScene::create());
                stepFrames(1);
            } else {
                open();
            }
            for (int state = 0; state < 2; ++state) {
                const engine::Rect key = engine::test::worldBoundingBox(find("BrickSound"));
                const engine::Rect caption = engine::test::worldBoundingBox(find("SoundCaption"));
                EXPECT_FALSE(engine::test::textOf(find("SoundCaption")).empty());
                EXPECT_GE(caption.getMinX(), key.getMaxX() + 4.f) << name << " brick " << brick << " state " << state;
                tap(kSound);
            }
        }
    }
}

TEST_F(SnakeMenuTest, EachConsolesSoundSwitchKeepsToItsOwnKey) {
    store()->setBoolForKey("Sound", true);
    store()->setBoolForKey("RETROSNAKESOUND", true);
    store()->setBoolForKey(kBrickSoundKey, true);
    open();
    tap(kSound);
    EXPECT_FALSE(store()->getBoolForKey("RETROSNAKESOUND", true));
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
    EXPECT_TRUE(store()->getBoolForKey(kBrickSoundKey));
    // The snake console's switch keeps its colour in both states.
    EXPECT_EQ(find("BrickSound")->getColor(), engine::Color3B(225, 208, 20));
    engine::AudioEngine::getInstance()->clearLog();
    tap(kUp);
    for (const auto& e : engine::AudioEngine::getInstance()->getLog()) EXPECT_NE(e.call, "playEffect");

    // The brick console's switch leaves the snake console's key alone.
    runScene(Brick_MainMenuScene::create());
    stepFrames(1);
    tap(kSound);
    EXPECT_FALSE(store()->getBoolForKey(kBrickSoundKey, true));
    EXPECT_FALSE(store()->getBoolForKey("RETROSNAKESOUND", true));
    tap(kSound);
    EXPECT_TRUE(store()->getBoolForKey(kBrickSoundKey));
    EXPECT_FALSE(store()->getBoolForKey("RETROSNAKESOUND", true));
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
}

// The console flag follows the last console menu built; the shared help
// and quit question read it.
TEST_F(SnakeMenuTest, TheFirstVisitOfEachConsoleShowsItsOwnControlsHelp) {
    struct Case {
        const char* key;
        bool snake;
        const char* name;
    };
    const Case cases[] = {{"RETROSNAKEVERYFIRSTTUT", true, "RetroSnakes"}, {"BRICKVERYFIRSTTUT", false, "RetroBrick"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->setBoolForKey(c.key, false);
        store()->setIntegerForKey("MenuSpeedNumber", 1);
        bridge->clearCalls();
        runScene(c.snake ? static_cast<engine::Scene*>(MainMenuScene::create()) : Brick_MainMenuScene::create());
        stepFrames(1);
        EXPECT_EQ(m_bBrickMenu, c.snake);
        EXPECT_TRUE(store()->getBoolForKey(c.key));
        EXPECT_EQ(bridge->count("HideBanner"), 1);
        EXPECT_EQ(find("Brick_WelcomePopUp"), nullptr);  // it waits 0.6 s
        tap(kUp);                                        // the buttons are off
        stepSeconds(0.5f);
        EXPECT_EQ(find("Brick_WelcomePopUp"), nullptr);
        stepSeconds(0.2f);
        ASSERT_NE(find("Brick_WelcomePopUp"), nullptr);
        auto* gameName = dynamic_cast<engine::Label*>(find("GameName"));
        ASSERT_NE(gameName, nullptr);
        EXPECT_EQ(gameName->getString(), tr(c.name));
        EXPECT_EQ(find("UpPicture") != nullptr, c.snake);
        EXPECT_EQ(find("UpCaption") != nullptr, c.snake);
        EXPECT_EQ(find("RotateCaption") != nullptr, !c.snake);
        EXPECT_EQ(find("RotatePicture")->isVisible(), !c.snake);
        stepSeconds(1.f);
        EXPECT_NE(find("Brick_WelcomePopUp"), nullptr);
        EXPECT_NE(runningName(), "hub");
        tap(kOk);
        tap(kOk);  // a second tap is ignored
        stepSeconds(0.6f);
        EXPECT_EQ(find("Brick_WelcomePopUp"), nullptr);
        EXPECT_EQ(bridge->count("ShowBanner"), 1) << ::testing::PrintToString(bridge->names());
        // The buttons are live again, and the back key leads to the hub.
        keyPress(Key::KEY_UP_ARROW);
        auto* layer = dynamic_cast<Retro_MenuScene*>(director()->getRunningScene())->menuLayer();
        EXPECT_EQ(layer->speed(), 2);
        backKey();
        stepSeconds(0.5f);
        EXPECT_EQ(runningName(), "hub");
    }
    // Later visits go straight to the menu.
    open();
    stepSeconds(1.f);
    EXPECT_EQ(find("Brick_WelcomePopUp"), nullptr);
    EXPECT_TRUE(m_bBrickMenu);
}

// The back key on the first visit's controls help is its button: pressed
// before the help has come or once it rests, it closes the help once, the
// console stays, and its keys are live again.
TEST_F(SnakeMenuTest, TheBackKeyOnTheFirstVisitsHelpClosesItAsItsButtonDoes) {
    for (bool snake : {true, false}) {
        for (float pressedAt : {0.1f, 1.5f}) {
            SCOPED_TRACE(std::string(snake ? "snake " : "brick ") + std::to_string(pressedAt));
            store()->setBoolForKey(snake ? "RETROSNAKEVERYFIRSTTUT" : "BRICKVERYFIRSTTUT", false);
            store()->setIntegerForKey("MenuSpeedNumber", 1);
            bridge->clearCalls();
            runScene(snake ? static_cast<engine::Scene*>(MainMenuScene::create()) : Brick_MainMenuScene::create());
            stepSeconds(pressedAt);
            backKey();
            stepSeconds(2.f);
            EXPECT_EQ(find("Brick_WelcomePopUp"), nullptr);
            EXPECT_NE(runningName(), "hub");
            EXPECT_EQ(bridge->count("ShowBanner"), 1);
            auto* scene = dynamic_cast<Retro_MenuScene*>(director()->getRunningScene());
            ASSERT_NE(scene, nullptr);
            keyPress(Key::KEY_UP_ARROW);
            EXPECT_EQ(scene->menuLayer()->speed(), 2);
            // The next back key is the console's own: to the hub.
            backKey();
            stepSeconds(0.5f);
            EXPECT_EQ(runningName(), "hub");
        }
    }
}

TEST_F(SnakeMenuTest, TheHelpsCaptionsMakeRoomForTheirScripts) {
    // x of the caption's centre in the popup: its box of 420 starts at the
    // given x, less the popup's centre, plus the nudge of its language.
    struct Case {
        const char* language;
        bool snake;
        const char* tag;
        float x;
        float size;
    };
    const Case cases[] = {
        {"HINDI", true, "Snake_movedown", 135 + 210 + 30 - 384, 35},
        {"HINDI", false, "Brick_SpeedDown", 135 + 210 - 384, 35},
        {"HINDI", false, "Brick_moveleft", 150 + 210 + 20 - 384, 35},
        {"ENGLISH", true, "Snake_movedown", 135 + 210 - 384, 35},
        {"MARATHI", false, "Brick_moveRight", 465 + 210 - 384, 33},
        {"TELUGU", true, "Snake_moveUp", 465 + 210 + 50 - 384, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.tag);
        language(c.language);
        store()->setBoolForKey(c.snake ? "RETROSNAKEVERYFIRSTTUT" : "BRICKVERYFIRSTTUT", false);
        runScene(c.snake ? static_cast<engine::Scene*>(MainMenuScene::create()) : Brick_MainMenuScene::create());
        stepSeconds(1.4f);
        engine::Node* popup = find("Brick_WelcomePopUp");
        ASSERT_NE(popup, nullptr);
        auto* label = dynamic_cast<engine::Label*>(engine::test::findByText(popup, tr(c.tag)));
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getPosition().x, c.x);
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.size);
    }
}

// Each number display of both consoles says what it counts, in the
// player's language, above its digits on the screen's glass; and the first
// visit's help names the console on a plate as wide as the name.
TEST_F(SnakeMenuTest, EachDisplaySaysWhatItCountsAndTheHelpNamesTheConsoleOnItsPlate) {
    struct Caption {
        const char* name;
        const char* tag;
        float digitsY;
    };
    const Caption captions[] = {{"ScoreCaption", "Score", 1232.f},
                                {"HighScoreCaption", "Best", 1164.f},
                                {"LevelCaption", "ConsoleLevel", 931.f},
                                {"SpeedCaption", "ConsoleSpeed", 856.f}};
    for (const char* lang : {"ENGLISH", "TAMIL", "HINDI"}) {
        for (bool snake : {true, false}) {
            SCOPED_TRACE(std::string(lang) + (snake ? " snake" : " brick"));
            language(lang);
            store()->setBoolForKey(snake ? "RETROSNAKEVERYFIRSTTUT" : "BRICKVERYFIRSTTUT", false);
            runScene(snake ? static_cast<engine::Scene*>(MainMenuScene::create()) : Brick_MainMenuScene::create());
            stepSeconds(1.4f);
            for (const Caption& c : captions) {
                SCOPED_TRACE(c.name);
                auto* label = dynamic_cast<engine::Label*>(find(c.name));
                ASSERT_NE(label, nullptr);
                EXPECT_EQ(label->getString(), tr(c.tag));
                EXPECT_FALSE(label->getString().empty());
                // Above its digits (half a digit high), below the display above.
                const engine::Rect box = label->getBoundingBox();
                EXPECT_GE(box.getMinY(), c.digitsY + 12.f);
                EXPECT_LE(box.getMaxY(), c.digitsY + 60.f);
                // On the glass between the LED field and the digits' right
                // end, clear of the glass's rim beyond them.
                const engine::Rect text = engine::test::textInParent(label);
                EXPECT_GE(text.getMinX(), 468.f);
                EXPECT_LE(text.getMaxX(), 601.f);
            }
            engine::Node* popup = find("Brick_WelcomePopUp");
            ASSERT_NE(popup, nullptr);
            auto* name = dynamic_cast<engine::Label*>(engine::test::findByName(popup, "GameName"));
            engine::Node* plate = engine::test::findByName(popup, "GameNamePlate");
            ASSERT_NE(name, nullptr);
            ASSERT_NE(plate, nullptr);
            EXPECT_EQ(name->getString(), tr(snake ? "RetroSnakes" : "RetroBrick"));
            const engine::Rect text = engine::test::textInParent(name);
            const engine::Rect on = plate->getBoundingBox();
            EXPECT_GE(text.getMinX(), on.getMinX());
            EXPECT_LE(text.getMaxX(), on.getMaxX());
            tap(kOk);
            stepSeconds(1.f);
        }
    }
}

}  // namespace
