/*
 * Steps frames by hand and checks in which of them the scheduler calls updates, timers and
 * functions posted from other threads. A typical test adds nodes to the fixture's fresh scene,
 * schedules callbacks that count or log, steps frames of 1/60 s unless another length is given,
 * and compares the totals. A timer is identified by its target together with its key or selector,
 * so scheduling the same pair again changes the pending timer instead of adding one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Node.h"
#include "engine/base/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// A node that can be driven both ways: update() logs its name to show the order of calls, and
// tick() serves as a selector timer that records the count and the last elapsed time.
class Ticker : public Node {
public:
    static Ticker* make(std::vector<std::string>* log, const std::string& name) {
        auto* t = new Ticker();
        t->init();
        t->autorelease();
        t->m_log = log;
        t->setName(name);
        return t;
    }
    void update(float) override {
        if (m_log) m_log->push_back(getName());
    }
    void tick(float dt) {
        ++ticks;
        lastDt = dt;
    }
    int ticks = 0;
    float lastDt = 0.f;

private:
    std::vector<std::string>* m_log = nullptr;
};

class SchedulerTest : public engine::test::EngineTest {
protected:
    Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    // The scene keeps the ticker alive after the pool lets go, so the returned pointer stays
    // usable across frames while the node remains in the scene.
    Ticker* add(std::vector<std::string>* log = nullptr, const std::string& name = "") {
        Ticker* t = Ticker::make(log, name);
        scene->addChild(t);
        return t;
    }
};

// Lower priorities run first, and equal ones in the order they were scheduled: -3, then the two at
// 0, then 5.
TEST_F(SchedulerTest, UpdatesRunByPriorityThenSchedulingOrder) {
    std::vector<std::string> log;
    add(&log, "p0a")->scheduleUpdate();
    add(&log, "p5")->scheduleUpdateWithPriority(5);
    add(&log, "pm3")->scheduleUpdateWithPriority(-3);
    add(&log, "p0b")->scheduleUpdate();
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pm3", "p0a", "p0b", "p5"}));
}

TEST_F(SchedulerTest, ReschedulingAnUpdateWithAnotherPriorityMovesIt) {
    std::vector<std::string> log;
    Ticker* a = add(&log, "a");
    add(&log, "b")->scheduleUpdate();
    a->scheduleUpdate();
    a->scheduleUpdateWithPriority(-1);
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    // Still one entry per node: the new priority moved the update and did not add a third.
    EXPECT_EQ(director()->getScheduler()->getNumberOfUpdates(), 2u);
}

struct TimerCase {
    const char* what;
    float interval;
    // Firings after the first one, so 2 means three in all.
    unsigned repeat;
    float delay;
    int frames;           // frames stepped at 1/60 s
    std::vector<int> at;  // frames (1-based) in which the timer fires
};

// Scheduled between frames, a timer's first pass is frame 1 and counts as
// elapsed 0; the frames after it add 1/60 s each. So a wait of d seconds
// falls in frame 1 + 60 d.

TEST_F(SchedulerTest, IntervalDelayAndRepeatFollowTheFrameClock) {
    // With a delay, the delay replaces the first interval: 1 s then 0.5 s gives frames 61, 91 and
    // 121. Interval 0 fires in the first pass already, while 0.001 s must wait for frame 2,
    // because elapsed 0 is still too short. It then fires once per frame, although about 16 such
    // intervals fit into one.
    const std::vector<TimerCase> cases = {
        {"every frame", 0.f, kRepeatForever, 0.f, 4, {1, 2, 3, 4}},
        {"one second", 1.f, kRepeatForever, 0.f, 125, {61, 121}},
        {"half second twice more", 0.5f, 2, 0.f, 200, {31, 61, 91}},
        {"once after 0.25 s", 0.f, 0, 0.25f, 60, {16}},
        {"delay 1 s then every 0.5 s, 2 repeats", 0.5f, 2, 1.f, 200, {61, 91, 121}},
        {"interval shorter than a frame", 0.001f, kRepeatForever, 0.f, 3, {2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        scene->addChild(n);
        std::vector<int> fired;
        int frame = 0;
        // The callback reads frame by reference, so it logs the number of the frame being stepped.
        n->schedule([&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay, "k");
        for (frame = 1; frame <= c.frames; ++frame) stepFrames(1);
        EXPECT_EQ(fired, c.at);
        // Takes the timer away before the locals its callback refers to go out of scope.
        n->removeFromParent();
    }
}

// The callback gets the time since it last fired, neither the interval of 0.1 nor the frame's
// 0.04. The 0.02 s beyond the interval is not carried over, or the second wait would end at a
// different sum.
TEST_F(SchedulerTest, CallbackReceivesTheElapsedTime) {
    Node* n = Node::create();
    scene->addChild(n);
    std::vector<float> dts;
    n->schedule([&](float dt) { dts.push_back(dt); }, 0.1f, "k");
    stepFrames(4, 0.04f);  // 0 (first pass), 0.04, 0.08, 0.12 -> fires with 0.12
    stepFrames(3, 0.04f);  // restarts at 0: 0.04, 0.08, 0.12
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_NEAR(dts[0], 0.12f, 1e-5);
    EXPECT_NEAR(dts[1], 0.12f, 1e-5);
}

TEST_F(SchedulerTest, AKeyAlreadyPendingOnlyGetsItsIntervalUpdated) {
    Node* n = Node::create();
    scene->addChild(n);
    int first = 0, second = 0;
    n->scheduleOnce([&](float) { ++first; }, 1.f, "retry");
    stepFrames(30);
    // The same key again: the first callback stays, only the interval changes.
    n->scheduleOnce([&](float) { ++second; }, 5.f, "retry");
    // Frame 70 in total. The first callback was due in frame 61 and still fires then, as the new
    // value of 5 s does not lengthen a delay already running.
    stepFrames(40);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(n->isScheduled("retry"));
    // Another target may use the same key independently.
    Node* m = Node::create();
    scene->addChild(m);
    n->schedule([&](float) { ++first; }, 0.f, "shared");
    m->schedule([&](float) { ++second; }, 0.f, "shared");
    stepFrames(1);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, RepeatingTimerRescheduledChangesItsInterval) {
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 1.f, "k");
    stepFrames(61);
    EXPECT_EQ(fired, 1);
    n->schedule([&](float) { fired += 100; }, 0.f, "k");
    stepFrames(2);
    // One firing in frame 61, then one in each of the two frames at interval 0. Had the second
    // callback replaced the first, the sum would be 201.
    EXPECT_EQ(fired, 3);
}

// The callback schedules its own key while it runs, so the expiring timer must not count as
// pending then, or the new request would be absorbed by it. The third call schedules nothing,
// which frees the key.
TEST_F(SchedulerTest, OneShotCanRescheduleItselfFromItsOwnCallback) {
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    std::function<void(float)> again = [&](float) {
        if (++fired < 3) n->scheduleOnce(again, 0.f, "again");
    };
    n->scheduleOnce(again, 0.f, "again");
    stepFrames(1);
    EXPECT_EQ(fired, 1);  // the new timer waits for the next pass
    stepFrames(5);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(n->isScheduled("again"));
}

TEST_F(SchedulerTest, UnschedulingInsideCallbacksIsSafe) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int aCount = 0, bCount = 0;
    // Scheduled before the timer on b, so it runs first and removes that one before the pass
    // reaches it.
    a->schedule([&](float) {
        ++aCount;
        a->unschedule("self");  // itself
        b->unschedule("other"); // a later timer in the same pass
    }, "self");
    b->schedule([&](float) { ++bCount; }, "other");
    stepFrames(3);
    EXPECT_EQ(aCount, 1);
    EXPECT_EQ(bCount, 0);
}

TEST_F(SchedulerTest, NodeDestroyedByATimerIsNotCalledAgain) {
    Node* victim = Node::create();
    scene->addChild(victim);
    stepFrames(1);  // only the scene keeps it now
    int victimCalls = 0;
    Node* killer = Node::create();
    scene->addChild(killer);
    // Scheduled ahead of the victim's own timer, so the victim is gone before its turn comes in
    // the same pass.
    killer->scheduleOnce([&](float) { victim->removeFromParent(); }, 0.f, "kill");
    victim->schedule([&](float) { ++victimCalls; }, "v");
    stepFrames(1);  // the pool had let go already: the victim is freed at once
    stepFrames(1);
    EXPECT_EQ(victimCalls, 0);
}

TEST_F(SchedulerTest, SelectorTimers) {
    Ticker* t = add();
    t->schedule(scheduleSelector(&Ticker::tick), 0.5f);
    EXPECT_TRUE(t->isScheduled(scheduleSelector(&Ticker::tick)));
    // Half a second is 30 frames after the first pass, so it fires in frames 31 and 61.
    stepFrames(61);
    EXPECT_EQ(t->ticks, 2);
    t->schedule(scheduleSelector(&Ticker::tick), 0.f);  // pending: interval only
    stepFrames(2);
    EXPECT_EQ(t->ticks, 4);
    t->unschedule(scheduleSelector(&Ticker::tick));
    stepFrames(2);
    EXPECT_EQ(t->ticks, 4);
    t->scheduleOnce(scheduleSelector(&Ticker::tick), 0.1f);
    stepFrames(60);
    EXPECT_EQ(t->ticks, 5);
    // The tolerance is a little more than one frame (0.0167 s), as the timer fires on the first
    // frame that reaches 0.1 s.
    EXPECT_NEAR(t->lastDt, 0.1f, 0.02f);
}

TEST_F(SchedulerTest, PausedTargetKeepsItsTimeUntilResumed) {
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 1.f, "k");
    stepFrames(30);
    director()->getScheduler()->pauseTarget(n);
    stepFrames(100);
    EXPECT_EQ(fired, 0);
    director()->getScheduler()->resumeTarget(n);
    // Brings the total to 59/60 s, one frame short; the 100 paused frames added nothing.
    stepFrames(30);  // 29 frames counted before the pause, the first as 0
    EXPECT_EQ(fired, 0);
    stepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimeScaleMultipliesDt) {
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 1.f, "k");
    director()->getScheduler()->setTimeScale(2.f);
    stepFrames(30);
    EXPECT_EQ(fired, 0);
    stepFrames(1);  // the first pass counts 0, thirty more of 2/60 s make 1 s
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, PostedFunctionsRunInOrderAtTheStartOfTheNextFrame) {
    std::vector<int> order;
    std::atomic<int> done{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&, i] {
            // Only posts: the pushes run later on the engine thread, so the vector needs no lock.
            // i is copied because the worker's closure is gone by then.
            for (int k = 0; k < 100; ++k) runOnEngineThread([&order, i] { order.push_back(i); });
            ++done;
        });
    for (auto& w : workers) w.join();
    EXPECT_TRUE(order.empty());  // nothing runs on the worker threads
    EXPECT_EQ(pendingEngineThreadTasks(), 400u);
    std::thread::id engineThread = std::this_thread::get_id();
    bool onEngineThread = false;
    runOnEngineThread([&] {
        onEngineThread = std::this_thread::get_id() == engineThread;
        // Posted while draining: runs next frame.
        runOnEngineThread([&order] { order.push_back(99); });
    });
    stepFrames(1);
    // Four workers times 100 tasks; the 99 posted during the drain is not among them, so a task
    // that keeps posting cannot hold up the frame.
    EXPECT_EQ(order.size(), 400u);
    EXPECT_TRUE(onEngineThread);
    stepFrames(1);
    EXPECT_EQ(order.back(), 99);
}

// An interval of 0 would fire in a timer's first pass, so a count of 0 after the first frame shows
// that the new timer was left out of the pass that created it.
TEST_F(SchedulerTest, ScheduledDuringAPassStartsNextPass) {
    Node* n = Node::create();
    scene->addChild(n);
    int inner = 0;
    n->scheduleOnce([&](float) { n->schedule([&](float) { ++inner; }, 0.f, "inner"); }, 0.f, "outer");
    stepFrames(1);
    EXPECT_EQ(inner, 0);
    stepFrames(1);
    EXPECT_EQ(inner, 1);
}

}  // namespace
