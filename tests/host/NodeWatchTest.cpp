// What the host says of a node a script means to click: where it rests once
// a tap on it can work, and that it is gone.
#include "host/NodeWatch.h"

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/actions/ActionInterval.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/storage/UserDefault.h"
#include "games/wordhunt/GameLayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class NodeWatchTest : public test::EngineTest {
protected:
    // What the watch says over that many frames.
    std::vector<std::string> watchFor(NodeWatch& watch, int frames) {
        std::vector<std::string> said;
        for (int i = 0; i < frames; ++i) {
            stepFrames(1);
            std::string s = watch.update(runningScene(), *director()->getOpenGLView(), 1);
            if (!s.empty()) said.push_back(s);
        }
        return said;
    }
};

TEST_F(NodeWatchTest, AButtonIsSaidOnceItRestsAndTakesTapsAndAgainAfterItWasGone) {
    Scene* scene = runScene();
    MenuItem* button = MenuItem::create([](Ref*) {});
    button->setName("Go");
    button->setContentSize(Size(100.f, 50.f));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(Vec2(500.f, 300.f));
    Menu* menu = Menu::create(button, nullptr);
    menu->setPosition(Vec2::ZERO);
    scene->addChild(menu);
    NodeWatch watch("Go");

    // Shown and still, but the screen has not let its buttons work yet.
    menu->setEnabled(false);
    EXPECT_EQ(watchFor(watch, 60), std::vector<std::string>{});
    menu->setEnabled(true);
    button->setEnabled(false);
    EXPECT_EQ(watchFor(watch, 60), std::vector<std::string>{});
    button->setEnabled(true);
    // Sliding in: said where it stops, a quarter second later, once. The
    // frame counts y from the top.
    button->setPosition(Vec2(900.f, 300.f));
    button->runAction(MoveTo::create(0.5f, Vec2(200.f, 300.f)));
    const std::vector<std::string> said = watchFor(watch, 60);
    EXPECT_EQ(said, std::vector<std::string>{"Go at frame (200, 724)"});
    EXPECT_EQ(watchFor(watch, 30), std::vector<std::string>{});

    button->setVisible(false);
    EXPECT_EQ(watchFor(watch, 5), std::vector<std::string>{"Go gone"});
    button->setVisible(true);
    EXPECT_EQ(watchFor(watch, 30), std::vector<std::string>{"Go at frame (200, 724)"});
    menu->removeFromParent();
    EXPECT_EQ(watchFor(watch, 2), std::vector<std::string>{"Go gone"});
}

TEST_F(NodeWatchTest, AButtonWithoutANameIsFoundByItsCaption) {
    Scene* scene = runScene();
    Node* tile = Node::create();
    tile->setContentSize(Size(200.f, 200.f));
    tile->setPosition(Vec2(100.f, 100.f));
    Label* caption = Label::createWithSystemFont("Word Hunt", "Fonts/Oswald.ttf", 30.f);
    tile->addChild(caption);
    scene->addChild(tile);
    // The tile itself is said, where its middle is.
    NodeWatch watch("Word Hunt");
    EXPECT_EQ(watchFor(watch, 20), std::vector<std::string>{"Word Hunt at frame (200, 824)"});
    EXPECT_EQ(NodeWatch::findShown(scene, "Nowhere"), nullptr);
    caption->setVisible(false);
    EXPECT_EQ(NodeWatch::findShown(scene, "Word Hunt"), nullptr);
}

// The quest screen shows its back button at once but lets it work only once
// its opening is over: a click where the host said the button rests must
// reach it. (Said as soon as it stood still, a script's click fell in the
// opening and did nothing.) A returning BANGLADESH player's back button
// leaves for the word-hunt home screen.
TEST_F(NodeWatchTest, TheQuestScreensBackButtonIsSaidOnlyOnceAClickThereLeaves) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    me_bTutorialClue = false;
    me_bTutorialAnswer = false;
    store->setBoolForKey("TUTORIAL_CLUE", false);
    store->setBoolForKey("TUTORIAL_ANSWER", false);
    store->setBoolForKey("TUTORIAL_COMPLTE", true);
    store->setBoolForKey("ISFIRSTNEWTUT", true);
    store->setBoolForKey("TRYURSELFTUT", true);
    me_iTotalPuzzlePlayed = 10;
    store->setIntegerForKey("TotalPuzzlePlayed", 10);
    me_bSound = false;
    me_fScaleX = 1.f;
    me_fScaleY = 1.f;
    me_fWinSizeWidth = 768.f;
    me_fWinSizeHeight = 1024.f;
    LanguageTranslator::getInstance()->LoadTranslationFile();
    runScene(GameScene::createForLanguage("BANGLADESH"));

    NodeWatch watch("BackButton");
    GLView* view = director()->getOpenGLView();
    int frames = 0;
    std::string said;
    while (said.empty() && frames < 600) {
        stepFrames(1);
        ++frames;
        said = watch.update(runningScene(), *view, 1);
        if (frames == NodeWatch::kSteadySteps + 1) {
            // Standing still already, but a tap here does nothing yet.
            Node* back = NodeWatch::findShown(runningScene(), "BackButton");
            ASSERT_NE(back, nullptr);
            EXPECT_FALSE(NodeWatch::takesTaps(back));
        }
    }
    ASSERT_FALSE(said.empty()) << tree();
    float x = 0.f, y = 0.f;
    ASSERT_EQ(std::sscanf(said.c_str(), "BackButton at frame (%f, %f)", &x, &y), 2) << said;
    // The host's click: the same frame point through the view.
    const std::intptr_t id = 0;
    view->handleTouchesBegin(1, &id, &x, &y);
    view->handleTouchesEnd(1, &id, &x, &y);
    stepSeconds(1.f);
    EXPECT_EQ(runningScene()->getDescription(), "MenuScene") << said;
}

}  // namespace
