// How the scheduler finds a target's state and keeps its lists: a node is
// reached through the handle the scheduler keeps on it, whatever pointer type
// it is passed as; a handle left by a scheduler that has gone or been reset
// means nothing to the next; removals leave holes that are trimmed or
// dropped without disturbing the order, during a pass as well as between.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ServiceRegistry.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Node is not its first base, so its address differs from the object's.
struct Payload {
    virtual ~Payload() = default;
    int data[3] = {1, 2, 3};
};

struct Ticking : Node {
    void tick(float) { ++ticks; }
    int ticks = 0;
};

class Piece : public Payload, public Ticking {
public:
    static Piece* make(std::vector<int>* log = nullptr, int id = 0) {
        auto* p = new Piece();
        p->init();
        p->autorelease();
        p->m_log = log;
        p->m_id = id;
        return p;
    }
    void update(float) override {
        if (m_log) m_log->push_back(m_id);
        if (onUpdate) onUpdate();
    }
    std::function<void()> onUpdate;

private:
    std::vector<int>* m_log = nullptr;
    int m_id = 0;
};

class SchedulerTargetTest : public test::EngineTest {
protected:
    Scene* scene = nullptr;
    Scheduler* scheduler() const { return director()->getScheduler(); }
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
    std::vector<int> frame() {
        log.clear();
        stepFrames(1);
        return log;
    }
    std::vector<int> log;
};

TEST_F(SchedulerTargetTest, ANodeIsOneTargetWhateverPointerItIsPassedAs) {
    Scheduler* s = scheduler();
    Piece* piece = Piece::make();
    scene->addChild(piece);
    Ref* asRef = piece;
    const Node* asNode = piece;
    int keyed = 0;
    const std::size_t lookups = s->getAddressLookupCount();

    // Entries made through each form land in one record.
    s->scheduleUpdate(piece, 0, false);
    s->schedule([&](float) { ++keyed; }, asRef, 0.f, false, "k");
    s->schedule(scheduleSelector(&Ticking::tick), asRef, 0.f, false);
    EXPECT_TRUE(s->isUpdateScheduled(asRef));
    EXPECT_TRUE(s->isScheduled("k", asNode));
    EXPECT_TRUE(piece->isScheduled("k"));
    EXPECT_TRUE(piece->isScheduled(scheduleSelector(&Ticking::tick)));
    // The same key through another form is the same timer: its interval
    // changes, no second one starts.
    s->schedule([&](float) { keyed += 100; }, piece, 0.f, false, "k");
    EXPECT_EQ(s->getNumberOfTimers(), 2u);

    s->pauseTarget(asRef);
    EXPECT_TRUE(s->isTargetPaused(piece));
    EXPECT_TRUE(s->isTargetPaused(asNode));
    stepFrames(1);
    EXPECT_EQ(keyed, 0);
    s->resumeTarget(asNode);
    stepFrames(1);
    EXPECT_EQ(keyed, 1);
    EXPECT_EQ(piece->ticks, 1);

    // One call through a Ref* clears what every form made.
    s->unscheduleAllForTarget(asRef);
    EXPECT_FALSE(piece->isScheduled("k"));
    EXPECT_FALSE(s->isUpdateScheduled(piece));
    EXPECT_EQ(s->getNumberOfUpdates(), 0u);
    EXPECT_EQ(s->getNumberOfTimers(), 0u);
    // None of it looked the node up by address.
    EXPECT_EQ(s->getAddressLookupCount(), lookups);

    // Scheduled again and removed without cleanup: the scene held the only
    // reference, so the node goes at once and its destructor finds the
    // record through its handle; nothing of it runs afterwards.
    piece->schedule([&](float) { ++keyed; }, "after");
    s->pauseTarget(asRef);
    piece->removeFromParentAndCleanup(false);
    EXPECT_EQ(s->getNumberOfTimers(), 0u);
    stepFrames(2);
    EXPECT_EQ(keyed, 1);
    EXPECT_EQ(s->getNumberOfTimers(), 0u);
    EXPECT_EQ(s->getAddressLookupCount(), lookups);
}

TEST_F(SchedulerTargetTest, ObjectsThatAreNotNodesAreKeptByAddressBesideNodes) {
    Scheduler* s = scheduler();
    int plain = 0, onNode = 0;
    int owner = 0;  // any object may own timers
    Node* node = Node::create();
    scene->addChild(node);
    s->schedule([&](float) { ++plain; }, &owner, 0.f, false, "k");
    node->schedule([&](float) { ++onNode; }, "k");
    s->pauseTarget(&owner);
    stepFrames(1);
    EXPECT_EQ(plain, 0);
    EXPECT_EQ(onNode, 1);
    s->resumeTarget(&owner);
    stepFrames(1);
    EXPECT_EQ(plain, 1);
    node->removeFromParent();
    EXPECT_TRUE(s->isScheduled("k", &owner));
    s->unscheduleAllForTarget(&owner);
    EXPECT_FALSE(s->isScheduled("k", &owner));
    EXPECT_EQ(s->getNumberOfTimers(), 0u);
}

// A node outliving the state a scheduler kept for it: reset with every
// service, or held by a second scheduler that is destroyed.
TEST_F(SchedulerTargetTest, AHandleLeftByAGoneSchedulerMeansNothingToTheNext) {
    // Outside the scene, so no cleanup drops its record before the reset.
    Piece* piece = Piece::make(&log, 7);
    piece->retain();
    piece->scheduleUpdate();
    piece->schedule([](float) {}, "k");
    piece->pause();

    resetAllServices();  // the record goes; the node's handle still names it
    scene = runScene();
    Scheduler* s = scheduler();
    EXPECT_FALSE(piece->isScheduled("k"));
    EXPECT_FALSE(s->isUpdateScheduled(piece));
    EXPECT_FALSE(s->isTargetPaused(piece));
    scene->addChild(piece);
    piece->scheduleUpdate();
    const std::size_t lookups = s->getAddressLookupCount();
    EXPECT_EQ(frame(), (std::vector<int>{7}));
    EXPECT_EQ(s->getNumberOfUpdates(), 1u);

    // A second scheduler, while both live, keeps its own state for the node.
    {
        Scheduler other;
        int ticks = 0;
        other.schedule([&](float) { ++ticks; }, piece, 0.f, false, "other");
        EXPECT_TRUE(other.isScheduled("other", piece));
        EXPECT_FALSE(s->isScheduled("other", piece));
        other.update(0.f);
        EXPECT_EQ(ticks, 1);
        EXPECT_EQ(frame(), (std::vector<int>{7}));
        other.forgetTarget(piece);
        EXPECT_FALSE(other.isScheduled("other", piece));
    }
    EXPECT_TRUE(s->isUpdateScheduled(piece));
    EXPECT_EQ(s->getAddressLookupCount(), lookups);

    // A node whose handle a destroyed scheduler held is claimed afresh.
    Piece* loose = Piece::make(&log, 8);
    scene->addChild(loose);
    {
        Scheduler gone;
        gone.scheduleUpdate(loose, 0, false);
        gone.pauseTarget(loose);
    }
    EXPECT_FALSE(s->isTargetPaused(loose));
    loose->scheduleUpdate();
    const std::size_t claimed = s->getAddressLookupCount();
    loose->pause();
    EXPECT_TRUE(s->isTargetPaused(loose));
    loose->resume();
    EXPECT_EQ(frame(), (std::vector<int>{7, 8}));
    loose->removeFromParent();
    piece->removeFromParent();
    piece->release();
    EXPECT_EQ(s->getNumberOfUpdates(), 0u);
    EXPECT_EQ(s->getAddressLookupCount(), claimed);
}

// A target with more timers than its record holds in place: removing some
// from the front, the middle and the end keeps every other one scheduled,
// paused with its target and firing.
TEST_F(SchedulerTargetTest, ATargetWithManyTimersKeepsEachOneThroughRemovals) {
    Node* n = Node::create();
    scene->addChild(n);
    constexpr int kTimers = 7;
    int fired[kTimers] = {};
    for (int i = 0; i < kTimers; ++i) n->schedule([&fired, i](float) { ++fired[i]; }, "t" + std::to_string(i));
    const std::vector<int> gone = {0, 5, 3, 6};
    for (int i : gone) n->unschedule("t" + std::to_string(i));
    auto isGone = [&](int i) { return std::find(gone.begin(), gone.end(), i) != gone.end(); };
    for (int i = 0; i < kTimers; ++i) EXPECT_EQ(n->isScheduled("t" + std::to_string(i)), !isGone(i)) << i;
    EXPECT_EQ(scheduler()->getNumberOfTimers(), 3u);
    n->pause();
    stepFrames(1);
    n->resume();
    stepFrames(1);
    for (int i = 0; i < kTimers; ++i) EXPECT_EQ(fired[i], isGone(i) ? 0 : 1) << i;
    n->schedule([&fired](float) { ++fired[0]; }, "t0");  // back, among the others
    stepFrames(1);
    EXPECT_EQ(fired[0], 1);
    EXPECT_EQ(fired[1], 2);
    n->unscheduleAllCallbacks();
    EXPECT_EQ(scheduler()->getNumberOfTimers(), 0u);
}

// Lists of a few thousand entries (more than any buffer kept as slack),
// thinned in different patterns, then refilled: the order of a frame is the
// survivors' scheduling order, then the newcomers'.
TEST_F(SchedulerTargetTest, ABigListThinnedAndRefilledKeepsItsOrder) {
    constexpr int kCount = 3000;
    struct Pattern {
        const char* what;
        std::function<bool(int)> removed;
    };
    const std::vector<Pattern> patterns = {
        {"every one", [](int) { return true; }},
        {"the front half", [](int i) { return i < kCount / 2; }},
        {"the back half", [](int i) { return i >= kCount / 2; }},
        {"every other", [](int i) { return i % 2 == 0; }},
        {"all but the ends", [](int i) { return i != 0 && i != kCount - 1; }},
        {"two of three", [](int i) { return i % 3 != 1; }},
        {"a few", [](int i) { return i % 97 == 5; }},
    };
    for (const Pattern& p : patterns) {
        SCOPED_TRACE(p.what);
        Node* holder = Node::create();
        scene->addChild(holder);
        std::vector<Piece*> pieces;
        std::vector<int> timerLog;
        for (int i = 0; i < kCount; ++i) {
            Piece* piece = Piece::make(&log, i);
            holder->addChild(piece);
            piece->scheduleUpdate();
            piece->schedule([&timerLog, i](float) { timerLog.push_back(i); }, "t");
            pieces.push_back(piece);
        }
        std::vector<int> expected;
        for (int i = 0; i < kCount; ++i) {
            if (p.removed(i))
                pieces[i]->unscheduleAllCallbacks();
            else
                expected.push_back(i);
        }
        EXPECT_EQ(frame(), expected);
        // Refilled beyond its first size: the newcomers go last.
        for (int i = kCount; i < 2 * kCount; ++i) {
            Piece* piece = Piece::make(&log, i);
            holder->addChild(piece);
            piece->scheduleUpdate();
            piece->schedule([&timerLog, i](float) { timerLog.push_back(i); }, "t");
            expected.push_back(i);
        }
        timerLog.clear();
        EXPECT_EQ(frame(), expected);
        EXPECT_EQ(timerLog, expected);
        EXPECT_EQ(scheduler()->getNumberOfUpdates(), expected.size());
        EXPECT_EQ(scheduler()->getNumberOfTimers(), expected.size());
        holder->removeFromParent();
        EXPECT_EQ(scheduler()->getNumberOfUpdates(), 0u);
        EXPECT_EQ(scheduler()->getNumberOfTimers(), 0u);
    }
}

// Removals from inside a pass: the entry running, one before it and one after
// it in the same list, a whole node destroyed, and every entry at once.
TEST_F(SchedulerTargetTest, RemovalsDuringAPassTakeEffectAtOnceAndLeaveTheListsSound) {
    std::vector<Piece*> p;
    for (int i = 0; i < 6; ++i) {
        Piece* piece = Piece::make(&log, i);
        scene->addChild(piece);
        piece->scheduleUpdate();
        p.push_back(piece);
    }
    int timerCalls = 0;
    p[5]->schedule([&](float) { ++timerCalls; }, "t");
    p[2]->onUpdate = [&] {
        p[2]->unscheduleUpdate();      // itself, while running
        p[1]->unscheduleUpdate();      // ran already
        p[4]->unscheduleUpdate();      // not yet reached
        p[5]->removeFromParent();      // cleaned up: its timer must not run
        p[0]->scheduleUpdateWithPriority(-1);  // moved: starts next pass
    };
    EXPECT_EQ(frame(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(timerCalls, 0);
    EXPECT_EQ(frame(), (std::vector<int>{0, 3}));
    EXPECT_EQ(scheduler()->getNumberOfUpdates(), 2u);
    EXPECT_EQ(scheduler()->getNumberOfTimers(), 0u);

    // Everything at once, from a callback; the next pass starts clean and
    // the system update (the actions) comes back with the director's reset.
    p[3]->onUpdate = [&] {
        scheduler()->unscheduleAll();
        p[3]->onUpdate = nullptr;
        p[0]->scheduleUpdate();  // during the same pass: joins next pass
    };
    EXPECT_EQ(frame(), (std::vector<int>{0, 3}));
    EXPECT_EQ(frame(), (std::vector<int>{0}));
    EXPECT_EQ(scheduler()->getNumberOfUpdates(), 1u);
}

// A callback holding the last reference to an object whose destructor calls
// back into the scheduler is destroyed only once the scheduler is sound:
// between passes, at the end of a pass, and when the scheduler itself goes.
TEST_F(SchedulerTargetTest, CallbacksAreDestroyedOnlyOnceTheSchedulerIsSound) {
    struct CallsBack {
        CallsBack(Scheduler* s, Node* other, int* destroyed) : s(s), other(other), destroyed(destroyed) {}
        Scheduler* s;
        Node* other;
        int* destroyed;
        ~CallsBack() {
            ++*destroyed;
            s->unscheduleAllForTarget(other);
            s->scheduleUpdateFunction(other, [](float) {}, 3, false);
            s->pauseTarget(other);
        }
    };
    int destroyed = 0;
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto callsBack = [&](Scheduler* s, Node* other) {
        auto guard = std::make_shared<CallsBack>(s, other, &destroyed);
        return [guard](float) {};
    };
    b->schedule([](float) {}, "b");

    // Between passes, by every way of removing it.
    a->schedule(callsBack(scheduler(), b), "k");
    a->unschedule("k");
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(scheduler()->isTargetPaused(b));
    EXPECT_FALSE(b->isScheduled("b"));
    scheduler()->resumeTarget(b);
    scheduler()->scheduleUpdateFunction(a, callsBack(scheduler(), b), 0, false);
    scheduler()->scheduleUpdateFunction(a, [](float) {}, 0, false);  // replaced
    EXPECT_EQ(destroyed, 2);
    scheduler()->scheduleUpdateFunction(a, callsBack(scheduler(), b), 1, false);
    a->removeFromParent();
    EXPECT_EQ(destroyed, 3);

    // A one-shot timer, done in the pass.
    Node* c = Node::create();
    scene->addChild(c);
    c->scheduleOnce(callsBack(scheduler(), b), 0.f, "once");
    stepFrames(1);
    EXPECT_EQ(destroyed, 4);
    EXPECT_TRUE(scheduler()->isUpdateScheduled(b));
    stepFrames(1);

    // The scheduler's own end.
    Node* d = Node::create();
    d->retain();
    {
        Scheduler own;
        own.schedule(callsBack(&own, d), d, 0.f, false, "k");
        own.scheduleUpdateFunction(d, callsBack(&own, d), 0, false);
    }
    EXPECT_EQ(destroyed, 6);
    d->release();
}

}  // namespace
