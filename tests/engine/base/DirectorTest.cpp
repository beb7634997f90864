/*
 * Checks how the director switches scenes, orders the work of one frame and builds a scene over
 * several frames. LogScene writes a line for its hooks, updates and draws through note into g_log,
 * which the fixture points at its own log while a test runs. A typical test makes a request,
 * clears the log, steps frames and compares the exact sequence of lines, because a replace or push
 * takes effect only when a frame runs. g_scenesAlive counts scene objects beside the log, and
 * TearDown expects it back at zero, so each test of the fixture also checks that its scenes were
 * freed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <string>
#include <vector>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/EngineThread.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Null outside a test of the fixture, and note then drops its line instead of writing to a vector
// that is gone.
std::vector<std::string>* g_log = nullptr;
// Raised by the constructor and lowered by the destructor, so it also counts scenes that were
// built but never entered.
int g_scenesAlive = 0;

void note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

// A scene that logs its hooks, updates and draws.
class LogScene : public Scene {
public:
    // The scene is handed out with its own reference already given to the autorelease pool. A
    // caller that passes it to the director need not release it, and a scene that is requested but
    // never shown still dies when the pool drains.
    static LogScene* make(const std::string& name) {
        auto* s = new LogScene();
        s->init();
        s->setName(name);
        s->autorelease();
        note("build " + name);
        return s;
    }
    LogScene() { ++g_scenesAlive; }
    ~LogScene() override {
        --g_scenesAlive;
        // The name is still readable here, since the base part of the object is destroyed only
        // after this body.
        note("free " + getName());
    }
    // In each of the hooks below the base class works first, so the line marks a step that is
    // already done.
    void onEnter() override {
        Scene::onEnter();
        note("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        note("finish " + getName());
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        note("exitStart " + getName());
    }
    void onExit() override {
        Scene::onExit();
        note("exit " + getName());
    }
    void cleanup() override {
        Scene::cleanup();
        note("cleanup " + getName());
    }
    // Reached only by scenes on which a test calls scheduleUpdate, which is why many of the
    // expected logs hold no update line.
    void update(float) override { note("update " + getName()); }
    // Logged as "visit", one line for each frame in which the scene is drawn.
    void draw() override { note("visit " + getName()); }
};

class DirectorTest : public engine::test::EngineTest {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        EngineTest::SetUp();
        g_log = &log;
    }
    void TearDown() override {
        // The base goes first while g_log is still set, because the scenes it frees write their
        // last lines into log. The count is read only after that.
        EngineTest::TearDown();
        g_log = nullptr;
        EXPECT_EQ(g_scenesAlive, 0) << "the reset must free every scene";
    }
};

// With no scene running yet the call enters the scene itself, so the log is complete without
// stepping a frame.
TEST_F(DirectorTest, RunWithSceneEntersAtOnce) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    EXPECT_EQ(director()->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"build A", "enter A", "finish A"}));
    EXPECT_EQ(a->getContentSize(), Size(768, 1024));
}

TEST_F(DirectorTest, OneFrameRunsInTheFixedOrder) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    a->scheduleUpdate();
    a->scheduleOnce([](float) { note("timer"); }, 0.f, "t");
    a->runAction(CallFunc::create([] { note("action"); }));
    // The job waits for the next frame: its lines appear although the log is cleared after this
    // call. It runs ahead of the scheduler, so B is already requested while A still gets its
    // action, update and timer, and the switch comes after them.
    runOnEngineThread([] {
        note("posted");
        Director::getInstance()->replaceScene(LogScene::make("B"));
    });
    // Shows where in the frame the pool is emptied. It joins the pool after A, and A is freed
    // first; A lives past B's first draw only because the pool still holds it from make.
    struct Pooled : Ref {
        ~Pooled() override { note("pool drained"); }
    };
    (new Pooled())->autorelease();
    log.clear();
    stepFrames(1);
    // The actions are the scheduler's first update, the timers come last.
    EXPECT_EQ(log, (std::vector<std::string>{"posted", "build B", "action", "update A", "timer", "exitStart A",
                                             "exit A", "cleanup A", "enter B", "finish B", "visit B", "free A",
                                             "pool drained"}));
}

TEST_F(DirectorTest, ReplaceSceneIsDeferredAndTheLastRequestWins) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    log.clear();
    director()->replaceScene(LogScene::make("B"));
    director()->replaceScene(LogScene::make("C"));
    EXPECT_EQ(director()->getRunningScene(), a);  // nothing switched yet
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "C");
    // A replacement takes the place of the top scene, so two requests in a row still leave a stack
    // of one.
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    // B was never entered; A left in full. Both go with the frame's pool.
    EXPECT_EQ(log, (std::vector<std::string>{"build B", "build C", "exitStart A", "exit A", "cleanup A", "enter C",
                                             "finish C", "visit C", "free A", "free B"}));
}

TEST_F(DirectorTest, ReplaceFromInsideAnUpdateSwitchesAtTheEndOfThatFrame) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    a->scheduleOnce([](float) { Director::getInstance()->replaceScene(LogScene::make("B")); }, 0.f, "go");
    // One frame is enough, because the timer fires in the scheduler's part of the frame and the
    // switch follows later in the same frame.
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "B");
}

// A covered scene exits but is not cleaned up, so its timers stay registered. A popped scene gets
// the cleanup as well and is freed.
TEST_F(DirectorTest, PushAndPopKeepTheSceneBelowAlive) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    int aTicks = 0;
    a->schedule([&](float) { ++aTicks; }, "tick");
    log.clear();
    director()->pushScene(LogScene::make("B"));
    stepFrames(1);
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    EXPECT_FALSE(a->isRunning());
    stepFrames(5);
    // Baseline for the count after the pop. The frame that pops adds nothing to it, since A comes
    // back only after that frame's timers have run; the three frames that follow then add exactly
    // three.
    const int ticksWhileCovered = aTicks;
    // Six visits of B: one in the frame that switched and five in the frames after it. There is no
    // cleanup line for A.
    EXPECT_EQ(log, (std::vector<std::string>{"build B", "exitStart A", "exit A", "enter B", "finish B", "visit B",
                                             "visit B", "visit B", "visit B", "visit B", "visit B"}));
    log.clear();
    director()->popScene();
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    // B is released as soon as it has left, before A comes back.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart B", "exit B", "cleanup B", "free B", "enter A", "finish A",
                                             "visit A"}));
    stepFrames(3);
    EXPECT_EQ(aTicks, ticksWhileCovered + 3);  // A's timer survived the push
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsTheDirector) {
    director()->runWithScene(LogScene::make("A"));
    // The end is immediate: isEnded is true before another frame runs, and from then on stepping
    // no longer raises the frame count.
    director()->popScene();
    EXPECT_TRUE(director()->isEnded());
    const auto frames = director()->getTotalFrames();
    stepFrames(3);
    EXPECT_EQ(director()->getTotalFrames(), frames);
}

// Stopping halts the drawing as well as the ticking, unlike pause in the next test. The five
// missed frames are not made up for: after the restart one step gives one update and one visit.
TEST_F(DirectorTest, StoppedAnimationDoesNotStep) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    a->scheduleUpdate();
    director()->stopAnimation();
    log.clear();
    stepFrames(5);
    EXPECT_TRUE(log.empty());
    director()->startAnimation();
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"update A", "visit A"}));
}

TEST_F(DirectorTest, PausedDirectorVisitsButDoesNotTick) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    a->scheduleUpdate();
    director()->pause();
    log.clear();
    stepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"visit A", "visit A"}));
    director()->resume();
}

// Calling mainLoop without an argument passes the animation interval on as the frame's delta. Zero
// and negative intervals leave the last good one in force, here 1/30.
TEST_F(DirectorTest, AnimationIntervalDrivesTheDefaultFrame) {
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.f / 60.f);
    director()->setAnimationInterval(1.f / 30.f);
    director()->setAnimationInterval(-1.f);  // refused
    director()->setAnimationInterval(0.f);   // refused
    EXPECT_FLOAT_EQ(director()->getAnimationInterval(), 1.f / 30.f);
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    float got = 0.f;
    a->schedule([&](float dt) { got = dt; }, "dt");
    director()->mainLoop();  // a timer's first pass counts as elapsed 0
    EXPECT_FLOAT_EQ(got, 0.f);
    director()->mainLoop();
    EXPECT_FLOAT_EQ(got, 1.f / 30.f);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.f / 30.f);
    director()->setDisplayStats(true);
    EXPECT_TRUE(director()->isDisplayStats());
}

TEST_F(DirectorTest, BadFrameDeltasCountAsZero) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    // Starts at -1 so that the zero expected after the first frame can only have come from the
    // callback.
    float got = -1.f;
    a->schedule([&](float dt) { got = dt; }, "dt");
    director()->mainLoop(-5.f);
    EXPECT_EQ(got, 0.f);
    // NaN is neither below nor above zero, so a test of the sign alone would let it through to the
    // timers.
    director()->mainLoop(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(got, 0.f);
}

TEST_F(DirectorTest, ResetTearsTheRunningSceneDown) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    director()->pushScene(LogScene::make("B"));
    // Makes the push take effect, so that the reset finds B running and A held below it on the
    // stack, not just a pending request.
    stepFrames(1);
    log.clear();
    // Both scenes are gone when the call returns, without another frame, and the view and window
    // size are dropped too.
    director()->reset();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(g_scenesAlive, 0);
    EXPECT_EQ(director()->getOpenGLView(), nullptr);
    EXPECT_EQ(director()->getWinSize(), Size::ZERO);
}

}  // namespace

// A scene built over the frames after its request: the request's own frame
// (a tap's) builds nothing, each later frame runs one step of the maker,
// and the finished scene is handed over through its transition wrapper.
TEST_F(DirectorTest, ASceneBuiltLaterIsMadeAStepAFrameAfterTheRequestsFrame) {
    director()->runWithScene(LogScene::make("A"));
    int steps = 0;
    // The maker returns null for "not finished yet" and the scene when it is done; here the third
    // call delivers it.
    director()->replaceSceneWhenBuilt(
        [&steps]() -> Scene* {
            note("step " + std::to_string(++steps));
            return steps < 3 ? nullptr : LogScene::make("B");
        },
        [](Scene* scene) -> Scene* {
            note("wrap " + scene->getName());
            return scene;
        });
    log.clear();
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"visit A"}));
    EXPECT_TRUE(director()->isBuildingScene());
    // The second and third frames run steps 1 and 2 while A stays on the screen.
    stepFrames(2);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(director()->getRunningScene()->getName(), "A");
    log.clear();
    stepFrames(1);
    // A is freed before B enters, because the pool gave up its hold in an earlier frame and the
    // director's was the last. B is built, wrapped, entered and drawn in this one frame.
    EXPECT_EQ(log, (std::vector<std::string>{"step 3", "build B", "wrap B", "exitStart A", "exit A", "cleanup A",
                                             "free A", "enter B", "finish B", "visit B"}));
    EXPECT_FALSE(director()->isBuildingScene());
    stepFrames(3);
    EXPECT_EQ(steps, 3);
}

// A request made inside a frame (a timer's) builds in the frame after it.
TEST_F(DirectorTest, ASceneBuiltLaterFromInsideAFrameBuildsInTheNextOne) {
    LogScene* a = LogScene::make("A");
    director()->runWithScene(a);
    // The maker finishes on its first call and no wrapper is passed, so the scene it returns is
    // shown as it is.
    a->scheduleOnce([](float) { Director::getInstance()->replaceSceneWhenBuilt([] { return LogScene::make("B"); }); },
                    0.f, "go");
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene(), a);
    stepFrames(1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "B");
}

// Any scene asked for before the hand-over wins over the build, whether it
// is still in steps or built and waiting; a maker that never finishes is
// given up and the screen stays.
TEST_F(DirectorTest, ALaterRequestOrAMakerThatNeverFinishesDropsTheBuild) {
    struct Case {
        const char* what;
        int stepsBeforeTheRequest;  // -1: no request, the maker never finishes
        std::string running;
    };
    for (const Case& c : {Case{"replaced while in steps", 2, "C"}, Case{"never finished", -1, "A"}}) {
        SCOPED_TRACE(c.what);
        director()->replaceScene(LogScene::make("A"));
        stepFrames(1);
        int steps = 0;
        director()->replaceSceneWhenBuilt([&steps]() -> Scene* {
            ++steps;
            return nullptr;
        });
        if (c.stepsBeforeTheRequest >= 0) {
            // The extra frame is the request's own, which runs no step. For the first case 1 + 2 =
            // 3 frames give exactly two steps before C is asked for.
            stepFrames(1 + c.stepsBeforeTheRequest);
            director()->replaceScene(LogScene::make("C"));
        }
        // Runs past the step limit, so a build that was not dropped would show in the step count
        // or as still building.
        stepFrames(Director::kMaxSceneBuildSteps + 5);
        EXPECT_FALSE(director()->isBuildingScene());
        EXPECT_EQ(director()->getRunningScene()->getName(), c.running);
        EXPECT_EQ(steps, c.stepsBeforeTheRequest >= 0 ? c.stepsBeforeTheRequest : Director::kMaxSceneBuildSteps);
    }
}

// With a renderer drawing, the built scene is handed to it to ready its
// pictures, and shows no sooner than the frame after its build, so the
// build's frame does not also draw it.
TEST_F(DirectorTest, ABuiltSceneIsPreparedAndShownAFrameAfterItsBuild) {
    int owner = 0;
    std::vector<std::string> prepared;
    // The address of owner identifies who set the preparer, and the same address is given to clear
    // it.
    Director::setScreenPreparer(&owner, [&prepared](Node* root) { prepared.push_back(root->getName()); });
    director()->runWithScene(LogScene::make("A"));
    director()->replaceSceneWhenBuilt([] { return LogScene::make("B"); });
    // The first frame is the request's own, the second builds B and hands it to the preparer while
    // A is still the running scene.
    stepFrames(2);
    EXPECT_EQ(prepared, (std::vector<std::string>{"B"}));
    EXPECT_EQ(director()->getRunningScene()->getName(), "A");
    // Nothing here reports the pictures as ready, so the test steps past the longest wait allowed,
    // by which time B must be on.
    stepFrames(Director::kMaxFramesForPictures + 1);
    EXPECT_EQ(director()->getRunningScene()->getName(), "B");
    // The preparer refers to the local vector, so it has to be taken back before the test returns.
    Director::clearScreenPreparer(&owner);
}

// A scene made in parts gets one part a frame and shows once the last is
// on; dropped half-way (another scene asked for), it is let go, unshown.
TEST_F(DirectorTest, ASceneMadeInPartsGetsAPartAFrameAndIsFreedWhenDroppedHalfWay) {
    for (const bool dropped : {false, true}) {
        SCOPED_TRACE(dropped ? "dropped" : "finished");
        director()->replaceScene(LogScene::make("A"));
        stepFrames(1);
        const int alive = g_scenesAlive;
        director()->replaceSceneWhenBuilt(Director::inParts<LogScene>(
            [] {
                // Not autoreleased, unlike in make: the builder receives the reference from new.
                // The counts below show that it is given up once, whether B is shown or dropped.
                auto* scene = new LogScene();
                scene->init();
                scene->setName("B");
                return scene;
            },
            {[](LogScene*) { note("part 1"); }, [](LogScene*) { note("part 2"); }}));
        log.clear();
        // The request's own frame, then one that only makes the scene, then one that runs the
        // first part. A is drawn in all three.
        stepFrames(3);
        EXPECT_EQ(log, (std::vector<std::string>{"visit A", "visit A", "part 1", "visit A"}));
        if (dropped) {
            director()->replaceScene(LogScene::make("C"));
            stepFrames(2);
            EXPECT_EQ(director()->getRunningScene()->getName(), "C");
            // Exactly one line means B was freed, and freed while the log was still being watched,
            // before the teardown.
            EXPECT_EQ(std::count(log.begin(), log.end(), "free B"), 1);
            EXPECT_EQ(std::count(log.begin(), log.end(), "part 2"), 0);
        } else {
            stepFrames(1);
            EXPECT_EQ(director()->getRunningScene()->getName(), "B");
            EXPECT_EQ(g_scenesAlive, alive);  // B in, A out
        }
    }
}
