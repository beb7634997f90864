// Costs that must not grow with the rest of the scene: tearing down a few
// nodes, and a touch, cost the same beside fifteen thousand unrelated
// scheduled and listening nodes as they do alone. A linear search or a
// per-touch walk of the scene makes them hundreds of times dearer there, so
// the generous bounds below do not flake on a loaded machine. Times are the
// thread's own CPU time, best of a few runs.
//
// This program counts its own allocations (operator new below), so that a
// touch can be shown to allocate nothing once the listener order is known,
// and its frees of big blocks, so that a teardown can be shown to give back
// no big buffer (glibc's free of one runs over every small free chunk).

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerTouch.h"
#include "engine/base/Layer.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Touch.h"
#include "tests/support/EngineTest.h"

namespace {
std::atomic<std::size_t> g_allocations{0};
std::atomic<std::size_t> g_bigFrees{0};
constexpr std::size_t kBigBlock = 32 * 1024;

void countedFree(void* p) {
    if (p && malloc_usable_size(p) >= kBigBlock) ++g_bigFrees;
    std::free(p);
}

void* countedAlloc(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// Every plain form, so each allocation and its release meet in malloc/free.
void* operator new(std::size_t size) { return countedAlloc(size); }
void* operator new[](std::size_t size) { return countedAlloc(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, std::size_t) noexcept { countedFree(p); }
void operator delete[](void* p, std::size_t) noexcept { countedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { countedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { countedFree(p); }

using namespace engine;

namespace {

double threadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Best of `runs` CPU times of what `setUp` prepares and `measured` does.
double bestOf(int runs, const std::function<void()>& setUp, const std::function<void()>& measured) {
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        setUp();
        const double start = threadSeconds();
        measured();
        best = std::min(best, threadSeconds() - start);
    }
    return best;
}

class Piece : public Node {
public:
    static Piece* make(int* updates) {
        auto* p = new Piece();
        p->init();
        p->autorelease();
        p->m_updates = updates;
        return p;
    }
    void update(float) override {
        if (m_updates) ++*m_updates;
    }
    void tick(float) {}

private:
    int* m_updates = nullptr;
};

EventListenerTouchOneByOne* decliningListener() {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return false; };
    return l;
}

// `count` pieces under one holder, each with what a game piece holds: an
// update, a selector timer and a keyed one, an action and a touch listener.
Node* addPieces(Node* parent, int count, int* updates) {
    Node* holder = Node::create();
    parent->addChild(holder);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    for (int i = 0; i < count; ++i) {
        Piece* p = Piece::make(updates);
        holder->addChild(p, i % 3);
        p->scheduleUpdateWithPriority(i % 2);
        p->schedule(scheduleSelector(&Piece::tick), 0.5f);
        p->schedule([](float) {}, 0.25f, "blink");
        p->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
        dispatcher->addEventListenerWithSceneGraphPriority(decliningListener(), p);
    }
    return holder;
}

class CostGrowthTest : public engine::test::EngineTest {
protected:
    static constexpr int kFew = 1000;
    static constexpr int kBystanders = 15000;
    Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }
};

TEST_F(CostGrowthTest, TearingDownAFewNodesCostsTheSameBesideManyOthers) {
    Scheduler* scheduler = director()->getScheduler();
    Node* few = nullptr;
    auto build = [&] {
        few = addPieces(scene, kFew, nullptr);
        stepFrames(1);  // the pool lets go: the scene holds the only reference
    };
    auto tearDown = [&] { few->removeFromParent(); };

    const double alone = bestOf(3, build, tearDown);
    int bystanderUpdates = 0;
    addPieces(scene, kBystanders, &bystanderUpdates);
    const double beside = bestOf(3, build, tearDown);

    // The work is the same either way; only the caches hold less of the
    // bookkeeping beside the crowd (a few times slower). Linear searches over
    // the scheduler's or the dispatcher's entries make it about a hundred
    // times slower.
    EXPECT_LT(beside, 12 * alone + 0.01) << "alone " << alone << " s, beside " << kBystanders << ": " << beside;

    // The bystanders kept everything.
    EXPECT_EQ(scheduler->getNumberOfUpdates(), static_cast<std::size_t>(kBystanders));
    EXPECT_EQ(scheduler->getNumberOfTimers(), static_cast<std::size_t>(2 * kBystanders));
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), static_cast<std::size_t>(kBystanders));
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(EventListenerTouchOneByOne::LISTENER_ID),
              static_cast<std::size_t>(kBystanders));
    bystanderUpdates = 0;
    stepFrames(1);
    EXPECT_EQ(bystanderUpdates, kBystanders);
}

// Counted, not timed: taking a crowd of nodes out of the scene reaches each
// node's scheduler state through its handle, with no lookup by address, and
// keeps the scheduler's lists and their buffers for the next crowd.
TEST_F(CostGrowthTest, TearingDownACrowdLooksNothingUpAndFreesNoBigBuffer) {
    // Twenty layers of a thousand: each priority's list of the scheduler
    // needs more than a big block, no node's list of children does.
    constexpr int kLayers = 20;
    constexpr int kPerLayer = 1000;
    Scheduler* scheduler = director()->getScheduler();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Node* crowd = Node::create();
        scene->addChild(crowd);
        for (int i = 0; i < kLayers; ++i) addPieces(crowd, kPerLayer, nullptr);
        stepFrames(1);  // the pool lets go: the scene holds the only reference
        const std::size_t lookups = scheduler->getAddressLookupCount();
        const std::size_t bigFrees = g_bigFrees.load();
        crowd->removeFromParent();  // exit, cleanup, destruction
        EXPECT_EQ(scheduler->getAddressLookupCount() - lookups, 0u);
        EXPECT_EQ(g_bigFrees.load() - bigFrees, 0u);
        EXPECT_EQ(scheduler->getNumberOfUpdates(), 0u);
        EXPECT_EQ(scheduler->getNumberOfTimers(), 0u);
    }
}

TEST_F(CostGrowthTest, ATouchCostsTheSameInAGreatSceneAndAllocatesNothing) {
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        Node* n = Node::create();
        scene->addChild(n, i);
        auto* l = EventListenerTouchOneByOne::create();
        const std::string name = "n" + std::to_string(i);
        l->onTouchBegan = [&log, name](Touch*, Event*) {
            log.push_back(name);
            return name == "n0";  // the back-most claims
        };
        l->onTouchEnded = [](Touch*, Event*) {};
        dispatcher->addEventListenerWithSceneGraphPriority(l, n);
    }
    Touch* touch = new Touch();
    touch->setTouchInfo(0, Vec2(10, 10));
    EventTouch began, ended;
    began.setEventCode(EventTouch::EventCode::BEGAN);
    began.setTouches({touch});
    ended.setEventCode(EventTouch::EventCode::ENDED);
    ended.setTouches({touch});
    constexpr int kTouches = 300;
    auto touches = [&] {
        for (int i = 0; i < kTouches; ++i) {
            dispatcher->dispatchEvent(&began);
            dispatcher->dispatchEvent(&ended);
        }
    };
    auto firstTouch = [&] {
        dispatcher->dispatchEvent(&began);
        dispatcher->dispatchEvent(&ended);
        log.clear();
        log.reserve(8 * kTouches);
    };

    const double small = bestOf(3, firstTouch, touches);
    // Fifteen thousand more nodes, none listening, in front of the listeners.
    Node* crowd = Node::create();
    scene->addChild(crowd, 10);
    for (int i = 0; i < kBystanders; ++i) crowd->addChild(Node::create(), i % 7);
    const double great = bestOf(3, firstTouch, touches);
    // Walking the scene for each touch makes it a thousand times dearer.
    EXPECT_LT(great, 12 * small + 0.01) << "small scene " << small << " s, great scene " << great << " s";

    // Once the order is known, a touch allocates nothing.
    firstTouch();
    const std::size_t before = g_allocations.load();
    dispatcher->dispatchEvent(&began);
    dispatcher->dispatchEvent(&ended);
    EXPECT_EQ(g_allocations.load() - before, 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"n2", "n1", "n0"}));
    touch->release();
}

// The cached order follows each kind of change of the graph it depends on.
TEST_F(CostGrowthTest, TheListenerOrderFollowsEveryGraphChange) {
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    std::vector<std::string> log;
    struct Case {
        const char* what;
        std::function<void(Node* a, Node* b, Node* c, Node* holder)> change;
        std::vector<std::string> after;
    };
    // Before each change, front to back: c, b, a (all at z 0 in the holder,
    // a first).
    const std::vector<Case> cases = {
        {"a's z raised", [](Node* a, Node*, Node*, Node*) { a->setLocalZOrder(5); }, {"a", "c", "b"}},
        {"c sent behind its parent", [](Node*, Node*, Node* c, Node* h) { h->reorderChild(c, -1); }, {"b", "a", "c"}},
        {"b moved to a new front holder",
         [](Node*, Node* b, Node*, Node* h) {
             b->retain();
             b->removeFromParentAndCleanup(false);
             Node* front = Node::create();
             h->getParent()->addChild(front, 9);
             front->addChild(b);
             b->release();
         },
         {"b", "c", "a"}},
        {"a new node with children pushes nothing aside",
         [](Node*, Node*, Node*, Node* h) {
             Node* n = Node::create();
             n->addChild(Node::create());
             h->addChild(n, 9);
         },
         {"c", "b", "a"}},
        {"the holder emptied and refilled back to front",
         [](Node* a, Node* b, Node* c, Node* h) {
             for (Node* n : {a, b, c}) n->retain();
             h->removeAllChildrenWithCleanup(false);
             for (Node* n : {c, b, a}) {
                 h->addChild(n);
                 n->release();
             }
         },
         {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = Node::create();
        scene->addChild(holder);
        Node* nodes[3];
        const char* names[3] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            nodes[i] = Node::create();
            holder->addChild(nodes[i]);
            auto* l = EventListenerTouchOneByOne::create();
            const std::string name = names[i];
            l->onTouchBegan = [&log, name](Touch*, Event*) {
                log.push_back(name);
                return false;
            };
            dispatcher->addEventListenerWithSceneGraphPriority(l, nodes[i]);
        }
        tap(Vec2(1, 1));
        EXPECT_EQ(log, (std::vector<std::string>{"c", "b", "a"}));
        log.clear();
        c.change(nodes[0], nodes[1], nodes[2], holder);
        tap(Vec2(1, 1));
        EXPECT_EQ(log, c.after);
        log.clear();
        scene->removeAllChildren();
    }
}

TEST_F(CostGrowthTest, TheListenerOrderFollowsTheRunningScene) {
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    std::vector<std::string> log;
    auto listenOn = [&](Node* n, const std::string& name) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&log, name](Touch*, Event*) {
            log.push_back(name);
            return false;
        };
        dispatcher->addEventListenerWithSceneGraphPriority(l, n);
    };
    // The next scene is built before the first touch; switching to it
    // changes no parent's children, only which scene runs.
    Scene* next = Scene::create();
    Node* x = Node::create();
    Node* y = Node::create();
    next->addChild(x);
    next->addChild(y);
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    listenOn(x, "x");
    listenOn(y, "y");
    listenOn(a, "a");
    listenOn(b, "b");
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    log.clear();
    director()->replaceScene(next);
    stepFrames(1);
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"y", "x"}));
}

// Updates and timers keep their order through removals that leave holes,
// compactions, moves to another priority, pauses and additions during a
// pass.
TEST_F(CostGrowthTest, SchedulingOrderSurvivesHolesMovesAndPasses) {
    std::vector<std::string> log;
    struct Logger : Node {
        std::vector<std::string>* log = nullptr;
        std::function<void()> onUpdate;
        void update(float) override {
            log->push_back(getName());
            if (onUpdate) onUpdate();
        }
    };
    std::vector<Logger*> n;
    const int priorities[10] = {0, 5, -3, 0, 5, 0, -3, 2, 0, 5};
    for (int i = 0; i < 10; ++i) {
        auto* l = new Logger();
        l->init();
        l->autorelease();
        l->log = &log;
        l->setName("u" + std::to_string(i));
        scene->addChild(l);
        l->scheduleUpdateWithPriority(priorities[i]);
        n.push_back(l);
    }
    auto frame = [&] {
        log.clear();
        stepFrames(1);
        return log;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(frame(), (V{"u2", "u6", "u0", "u3", "u5", "u8", "u7", "u1", "u4", "u9"}));

    // Six of ten gone: the holes are compacted away.
    for (int i : {0, 2, 4, 5, 7, 9}) n[i]->unscheduleUpdate();
    EXPECT_EQ(frame(), (V{"u6", "u3", "u8", "u1"}));

    // Back again, or moved: each goes last within its priority.
    n[0]->scheduleUpdate();
    n[3]->scheduleUpdateWithPriority(5);
    n[2]->scheduleUpdateWithPriority(-3);
    EXPECT_EQ(frame(), (V{"u6", "u2", "u8", "u0", "u1", "u3"}));

    // A paused target's update, moved while paused, stays paused until
    // resumed.
    Scheduler* scheduler = director()->getScheduler();
    scheduler->pauseTarget(n[8]);
    n[8]->scheduleUpdateWithPriority(-3);
    EXPECT_EQ(frame(), (V{"u6", "u2", "u0", "u1", "u3"}));
    scheduler->resumeTarget(n[8]);
    EXPECT_EQ(frame(), (V{"u6", "u2", "u8", "u0", "u1", "u3"}));

    // During a pass: u2 schedules u9 and unschedules u1 (later in the pass)
    // and u6 (done already). u9 starts next pass; u1 is not called.
    n[2]->onUpdate = [&] {
        n[9]->scheduleUpdate();
        n[1]->unscheduleUpdate();
        n[6]->unscheduleUpdate();
        n[2]->onUpdate = nullptr;
    };
    EXPECT_EQ(frame(), (V{"u6", "u2", "u8", "u0", "u3"}));
    EXPECT_EQ(frame(), (V{"u2", "u8", "u0", "u9", "u3"}));
    EXPECT_EQ(scheduler->getNumberOfUpdates(), 5u);

    // Timers run in scheduling order across targets, whatever was removed
    // between.
    std::vector<std::string> fired;
    auto timer = [&](Node* node, const std::string& key) {
        node->schedule([&fired, key](float) { fired.push_back(key); }, 0.f, key);
    };
    timer(n[0], "t0");
    timer(n[1], "t1");
    timer(n[0], "t2");
    timer(n[2], "t3");
    timer(n[1], "t4");
    n[1]->unscheduleAllCallbacks();
    timer(n[1], "t1");  // afresh: last
    n[0]->unschedule("t0");
    timer(n[0], "t0");
    stepFrames(1);
    EXPECT_EQ(fired, (V{"t2", "t3", "t1", "t0"}));
    EXPECT_EQ(scheduler->getNumberOfTimers(), 4u);
}

}  // namespace
