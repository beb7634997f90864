/*
 * Changes scenes through the director frame by frame and checks the order of the scenes' hooks,
 * their positions and what happens to input meanwhile. HookScene writes each life-cycle call into
 * the log that g_log points to, and the fixture starts scene A and then empties that log, so a
 * test reads only what its own change caused. A test wraps the incoming scene in a transition and
 * gives that to the director. The transition is then the running scene until it hands over, which
 * is what framesUntilRunning() waits for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/EventListenerKeyboard.h"
#include "engine/base/Scene.h"
#include "engine/base/Transition.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Null whenever no fixture is listening. Hooks that run then, such as those set off by the
// teardown, write nothing.
std::vector<std::string>* g_log = nullptr;

class HookScene : public Scene {
public:
    // The scene comes back autoreleased, so a caller that needs it after the director has let it
    // go must retain it, as SetUp() does with A.
    static HookScene* make(const std::string& name) {
        auto* s = new HookScene();
        s->init();
        s->setName(name);
        s->autorelease();
        return s;
    }
    void note(const std::string& what) {
        if (g_log) g_log->push_back(what + " " + getName());
    }
    // Each hook calls the base first, so an entry means that the base's part of that step is
    // already done.
    void onEnter() override { Scene::onEnter(); note("enter"); }
    void onEnterTransitionDidFinish() override { Scene::onEnterTransitionDidFinish(); note("finish"); }
    void onExitTransitionDidStart() override { Scene::onExitTransitionDidStart(); note("exitStart"); }
    void onExit() override { Scene::onExit(); note("exit"); }
    void cleanup() override { Scene::cleanup(); note("cleanup"); }
};

class TransitionTest : public engine::test::EngineTest {
protected:
    std::vector<std::string> log;
    HookScene* a = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        // Set before A is made, so A's own entry is logged too. The log is therefore emptied once
        // A has run a frame.
        g_log = &log;
        a = HookScene::make("A");
        a->retain();  // kept for the checks after it has left
        director()->runWithScene(a);
        stepFrames(1);
        log.clear();
    }
    void TearDown() override {
        // Cleared before the engine is torn down, because scenes that leave during the teardown
        // still call their hooks.
        g_log = nullptr;
        a->release();
        EngineTest::TearDown();
    }
    // Frames until the running scene is `s` (at most `limit`).
    int framesUntilRunning(Scene* s, int limit = 1000) {
        // Gives 0 if the scene is already running. If it never comes, the count stops at the
        // limit, so a test fails instead of hanging.
        int n = 0;
        while (director()->getRunningScene() != s && n < limit) {
            stepFrames(1);
            ++n;
        }
        return n;
    }
};

TEST_F(TransitionTest, SlideInHookOrderAndDuration) {
    HookScene* b = HookScene::make("B");
    director()->replaceScene(TransitionSlideInL::create(0.3f, b));
    stepFrames(1);  // the transition is entered at the end of this frame
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart A", "enter B"}));
    EXPECT_NE(director()->getRunningScene(), b);
    log.clear();
    // 0.3 s at 60 frames per second: the hand-over comes in the 18th frame.
    EXPECT_EQ(framesUntilRunning(b), 18);
    // The old scene has left before the new one is told that it is in, and its cleanup comes last.
    // A is still readable afterwards only through the fixture's reference.
    EXPECT_EQ(log, (std::vector<std::string>{"exit A", "finish B", "cleanup A"}));
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    EXPECT_EQ(b->getPosition(), Vec2::ZERO);
}

TEST_F(TransitionTest, SlideDirections) {
    struct Case {
        const char* name;
        bool fromLeft;
    };
    for (const Case& c : {Case{"left", true}, Case{"right", false}}) {
        SCOPED_TRACE(c.name);
        HookScene* b = HookScene::make(std::string("B") + c.name);
        Scene* out = director()->getRunningScene();
        // The replacement drops the old scene, yet its position is read after the hand-over. In
        // the second round this is the scene that came in during the first.
        out->retain();
        Scene* t = c.fromLeft ? static_cast<Scene*>(TransitionSlideInL::create(1.f, b))
                              : static_cast<Scene*>(TransitionSlideInR::create(1.f, b));
        director()->replaceScene(t);
        stepFrames(1);
        // Entered but not yet moved, the new scene stands 768 to one side. After 30 of the 60
        // frames it has 384 left to go, and the old scene has been pushed 384 the same way.
        EXPECT_FLOAT_EQ(b->getPositionX(), c.fromLeft ? -768.f : 768.f);
        stepFrames(30);  // half way
        EXPECT_NEAR(b->getPositionX(), c.fromLeft ? -384.f : 384.f, 1.f);
        EXPECT_NEAR(out->getPositionX(), c.fromLeft ? 384.f : -384.f, 1.f);
        framesUntilRunning(b);
        EXPECT_EQ(b->getPosition(), Vec2::ZERO);
        EXPECT_EQ(out->getPosition(), Vec2::ZERO);
        out->release();
    }
}

TEST_F(TransitionTest, InputIsBlockedWhileTheTransitionRuns) {
    HookScene* b = HookScene::make("B");
    int touches = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, -1);
    int custom = 0;
    director()->getEventDispatcher()->addCustomEventListener("UpdateCoins", [&](EventCustom*) { ++custom; });
    director()->replaceScene(TransitionCrossFade::create(0.2f, b));
    // The first frame enters the transition and the second runs it. At 0.2 s it lasts 12 frames,
    // so the tap falls well inside.
    stepFrames(2);
    tap(Vec2(10, 10));
    dispatchCustom("UpdateCoins");  // custom events still go out
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(custom, 1);
    framesUntilRunning(b);
    tap(Vec2(10, 10));
    EXPECT_EQ(touches, 1);
}

// The back key pressed while a screen slides in is the incoming screen's,
// once it has come in: a second press of a player going back two screens
// must not vanish. Presses during one slide count as one; other keys are
// dropped as before; a block lifted by a reset leaves nothing behind.
TEST_F(TransitionTest, TheBackKeyPressedDuringTheTransitionReachesTheSceneComingInOnceItIsIn) {
    HookScene* b = HookScene::make("B");
    std::vector<std::string> heard;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode code, Event*) {
        // Notes which scene was running when the press arrived, so a key kept until the hand-over
        // can be told from one let through during the slide.
        heard.push_back("down " + std::to_string(static_cast<int>(code)) + " " +
                        (director()->getRunningScene() == b ? "in" : "sliding"));
    };
    keys->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
        heard.push_back("up " + std::to_string(static_cast<int>(code)));
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, b);
    director()->replaceScene(TransitionSlideInL::create(0.3f, b));
    // The slide takes 18 frames. The presses come after 3 and 8 of them, so both fall inside it,
    // and together they must give one down and one up.
    stepFrames(3);
    backKey();
    keyPress(EventKeyboard::KeyCode::KEY_RETURN);
    stepFrames(5);
    backKey();
    EXPECT_TRUE(heard.empty());
    framesUntilRunning(b);
    stepFrames(1);
    const std::string back = std::to_string(static_cast<int>(EventKeyboard::KeyCode::KEY_BACK));
    EXPECT_EQ(heard, (std::vector<std::string>{"down " + back + " in", "up " + back}));
    // Half a second more, to show that the second press does not turn up late.
    stepFrames(30);
    EXPECT_EQ(heard.size(), 2u);

    HookScene* c = HookScene::make("C");
    director()->replaceScene(TransitionSlideInL::create(0.3f, c));
    stepFrames(3);
    // This press is still waiting when the reset comes, and the frames run with D must not add it
    // to the list.
    backKey();
    director()->reset();
    director()->runWithScene(HookScene::make("D"));
    stepFrames(2);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(TransitionTest, TouchDownWhenATransitionStartsIsCancelled) {
    std::vector<std::string> events;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        events.push_back("began");
        // Returning true claims the touch, so its end or its cancelling is reported to this
        // listener.
        return true;
    };
    l->onTouchEnded = [&](Touch*, Event*) { events.push_back("ended"); };
    l->onTouchCancelled = [&](Touch*, Event*) { events.push_back("cancelled"); };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
    touchDown(Vec2(50, 50));
    HookScene* b = HookScene::make("B");
    director()->replaceScene(TransitionSlideInL::create(0.2f, b));
    stepFrames(1);
    // The cancelling has already closed the touch for the listener, so lifting the finger must add
    // no "ended", and the view must not go on counting the touch as active.
    touchUp(Vec2(50, 50));  // the finger lifts during the transition
    EXPECT_EQ(events, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_EQ(director()->getOpenGLView()->getActiveTouchCount(), 0u);
}

TEST_F(TransitionTest, FadeCoversTheMiddle) {
    HookScene* b = HookScene::make("B");
    auto* fade = TransitionFade::create(1.f, b);
    director()->replaceScene(fade);
    stepFrames(1);
    EXPECT_EQ(fade->getCurtainOpacity(), 0);
    stepFrames(30);
    // The curtain is nearly opaque half way, at 30 of 60 frames. After 15 more, half of the second
    // half is over and the opacity is back to about 128.
    EXPECT_GE(fade->getCurtainOpacity(), 250);
    stepFrames(15);
    EXPECT_NEAR(fade->getCurtainOpacity(), 128, 6);
    framesUntilRunning(b);
    EXPECT_EQ(director()->getRunningScene(), b);
}

TEST_F(TransitionTest, PushedTransitionKeepsTheOldSceneForPop) {
    HookScene* b = HookScene::make("B");
    director()->pushScene(TransitionSlideInR::create(0.1f, b));
    framesUntilRunning(b);
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart A", "enter B", "exit A", "finish B"}));  // no cleanup of A
    log.clear();
    director()->popScene();
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isVisible());
    // The pop uses no transition, so B goes completely, cleanup included, before A enters again.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart B", "exit B", "cleanup B", "enter A", "finish A"}));
}

TEST_F(TransitionTest, NewRequestDuringATransitionCompletesIt) {
    HookScene* b = HookScene::make("B");
    director()->replaceScene(TransitionSlideInL::create(1.f, b));
    stepFrames(10);
    // Leaves out "exitStart A" and "enter B", which were logged when the slide began.
    log.clear();
    HookScene* c = HookScene::make("C");
    director()->replaceScene(c);
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), c);
    // The first three entries finish the interrupted slide at once, and the rest are a plain
    // change from B to C, all in one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"exit A", "finish B", "cleanup A", "exitStart B", "exit B",
                                             "cleanup B", "enter C", "finish C"}));
    EXPECT_FALSE(director()->getEventDispatcher()->isInputBlocked());
    stepFrames(120);  // the old transition must not come back
    EXPECT_EQ(director()->getRunningScene(), c);
}

TEST_F(TransitionTest, ZeroDurationHandsOverOnTheFirstStep) {
    HookScene* b = HookScene::make("B");
    director()->replaceScene(TransitionFade::create(0.f, b));
    // One frame enters the transition and the next is its first step, which already completes it.
    EXPECT_EQ(framesUntilRunning(b), 2);
}

TEST_F(TransitionTest, TransitionWithoutSceneIsNull) {
    EXPECT_EQ(TransitionSlideInL::create(0.3f, nullptr), nullptr);
    EXPECT_EQ(TransitionFade::create(0.3f, nullptr), nullptr);
}

TEST_F(TransitionTest, ResetDuringATransitionFreesBothScenes) {
    int alive = 0;
    // make() builds a plain HookScene, so this one is set up by hand. The pointer must be set
    // before the scene can be destroyed, as the destructor writes through it.
    struct Counted : HookScene {
        int* alive = nullptr;
        ~Counted() override { --*alive; }
    };
    auto* b = new Counted();
    b->init();
    b->alive = &alive;
    ++alive;
    b->autorelease();
    director()->replaceScene(TransitionSlideInL::create(1.f, b));
    stepFrames(5);
    g_log = nullptr;
    director()->reset();
    // Only B is counted, since the fixture's own reference keeps A alive past the reset.
    EXPECT_EQ(alive, 0);
}

}  // namespace

namespace {

// The fade-up: the old scene clears from the bottom up; a 0.5 s one (the
// daily quiz's way back to the hub) hands over after 30 frames of 1/60 s.
TEST_F(TransitionTest, FadeUpClearsTheOldSceneFromTheBottomUp) {
    HookScene* b = HookScene::make("B");
    auto* fade = TransitionFadeUp::create(0.5f, b);
    ASSERT_NE(fade, nullptr);
    director()->replaceScene(fade);
    stepFrames(1);  // entered; progress 0: the old scene shows everywhere
    const float h = director()->getWinSize().height;
    // An alpha of 1 means the old scene still shows fully at that height, and 0 means it is gone
    // there.
    EXPECT_FLOAT_EQ(fade->getOutSceneAlphaAt(0.f), 1.f);
    EXPECT_FLOAT_EQ(fade->getOutSceneAlphaAt(h), 1.f);
    // Half way the edge lies around the middle: clear below it, whole above.
    stepFrames(15);
    EXPECT_NEAR(fade->getProgress(), 0.5f, 0.001f);
    EXPECT_FLOAT_EQ(fade->getOutSceneAlphaAt(0.f), 0.f);
    EXPECT_FLOAT_EQ(fade->getOutSceneAlphaAt(h), 1.f);
    const float mid = fade->getOutSceneAlphaAt(h * 0.5f);
    EXPECT_GT(mid, 0.f);
    EXPECT_LT(mid, 1.f);
    // Lower is always at least as clear as higher.
    float last = 0.f;
    // Samples the height in sixteenths from the bottom up and compares each alpha with the one
    // below it, so a dip anywhere in the soft edge fails.
    for (float y = 0.f; y <= h; y += h / 16.f) {
        EXPECT_GE(fade->getOutSceneAlphaAt(y), last);
        last = fade->getOutSceneAlphaAt(y);
    }
    EXPECT_EQ(framesUntilRunning(b), 15);  // 30 frames after it was entered
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart A", "enter B", "exit A", "finish B", "cleanup A"}));
}

}  // namespace
