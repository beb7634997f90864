/*
 * Checks how nodes behave as a tree: child order, lookups, refused links, transforms, inherited
 * opacity and colour, life-cycle hooks, and what becomes of timers, actions and listeners when a
 * node is paused, removed or destroyed. A test builds a small tree, under the scene from
 * runScene() where hooks, time or drawing matter, advances it with stepFrames() and compares
 * counters or a log with exact values. Stepping a frame also lets go of autoreleased objects, so a
 * node without a parent must be retained before the first frame if it is used afterwards. Hook
 * order is read from strings that probe nodes append to a vector owned by the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Layer.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Records the life-cycle hooks of named nodes into one shared log.
class Probe : public Node {
public:
    // A null log is allowed: the hooks then record nothing and the probe serves just as an update
    // counter. The result is autoreleased, so the caller adds it to a parent or retains it before
    // stepping frames.
    static Probe* make(const std::string& name, std::vector<std::string>* log) {
        auto* p = new Probe();
        p->init();
        p->setName(name);
        p->m_log = log;
        p->autorelease();
        return p;
    }
    // Each hook calls the base first and logs afterwards. The base call is what reaches the
    // children, so their lines come before the node's own.
    void onEnter() override {
        Node::onEnter();
        if (m_log) m_log->push_back("enter " + getName());
    }
    void onEnterTransitionDidFinish() override {
        Node::onEnterTransitionDidFinish();
        if (m_log) m_log->push_back("finish " + getName());
    }
    void onExitTransitionDidStart() override {
        Node::onExitTransitionDidStart();
        if (m_log) m_log->push_back("exitStart " + getName());
    }
    void onExit() override {
        Node::onExit();
        if (m_log) m_log->push_back("exit " + getName());
    }
    void cleanup() override {
        Node::cleanup();
        if (m_log) m_log->push_back("cleanup " + getName());
    }
    void update(float dt) override {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    float lastDt = 0.f;

private:
    std::vector<std::string>* m_log = nullptr;
};

class NodeTest : public engine::test::EngineTest {};

// Reads the order straight from getChildren() with no sort call of its own, so the tests using it
// also rely on that getter returning children already sorted.
std::vector<std::string> names(const Node* parent) {
    std::vector<std::string> out;
    for (Node* c : parent->getChildren()) out.push_back(c->getName());
    return out;
}

Node* named(const std::string& name) {
    Node* n = Node::create();
    n->setName(name);
    return n;
}

TEST_F(NodeTest, ChildrenSortByZThenArrival) {
    Node* root = Node::create();
    root->addChild(named("a"), 0);
    root->addChild(named("b"), -1);
    root->addChild(named("c"), 0);
    root->addChild(named("d"), 5);
    root->addChild(named("e"), -1);
    root->addChild(named("f"), 0);
    // The two at -1 come first in arrival order (b, e), then the three at 0 (a, c, f), then d at
    // 5.
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));

    // Reordering to the same z sends a child behind its equals' arrival order.
    root->reorderChild(root->getChildByName("a"), 0);
    EXPECT_EQ(names(root), (std::vector<std::string>{"b", "e", "c", "f", "a", "d"}));
    // Set on the child, not through root: the new z has to reach the parent's ordering by itself.
    // At -2, d moves from last to first.
    root->getChildByName("d")->setLocalZOrder(-2);
    EXPECT_EQ(names(root), (std::vector<std::string>{"d", "b", "e", "c", "f", "a"}));
}

// The sort takes a child's position among equal z for its order of arrival
// until a reorder breaks that; any mix of adds, removals, reorders and sorts
// must still give (z, then arrival) order, checked against a plain model.
TEST_F(NodeTest, ChildrenKeepZThenArrivalOrderThroughAnyMixOfChanges) {
    // What the order should be, kept apart from the engine. Arrival numbers are never reused, so
    // no two entries compare equal and the unstable std::sort below has one possible result.
    struct Kept {
        Node* node;
        int z;
        int arrival;
    };
    // A fixed seed, and a plain modulo in place of a library distribution, give the same sequence
    // of operations on each run, so the step number in a failure message is enough to reach it
    // again.
    std::mt19937 random(12345);
    // Gives 0 to n - 1. n must not be 0, which is why an empty model is sent to the add branch
    // before anything picks an index from it.
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Node* root = Node::create();
    std::vector<Kept> model;
    int arrivals = 0;
    for (int step = 0; step < 3000; ++step) {
        // Out of ten: 0 to 3 add, 4 and 5 remove, 6 and 7 reorder, 8 clears the whole tree one
        // time in twenty, and the remaining draws change nothing.
        const int op = pick(10);
        if (op < 4 || model.empty()) {
            Node* child = Node::create();
            // Just five values, -2 to 2, so children often share a z and arrival order has to
            // decide.
            const int z = pick(5) - 2;
            root->addChild(child, z);
            model.push_back({child, z, ++arrivals});
        } else if (op < 6) {
            const auto at = static_cast<std::size_t>(pick(static_cast<int>(model.size())));
            root->removeChild(model[at].node);
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (op < 8) {
            Kept& k = model[static_cast<std::size_t>(pick(static_cast<int>(model.size())))];
            // Op 7 can also draw the z the child already had. Arrival is renewed in either case,
            // so setLocalZOrder() with an unchanged z must send the child behind its equals just
            // as reorderChild() does.
            k.z = op == 6 ? k.z : pick(5) - 2;  // the same z sends it behind its equals
            k.arrival = ++arrivals;
            if (pick(2) == 0)
                root->reorderChild(k.node, k.z);
            else
                k.node->setLocalZOrder(k.z);
        } else if (op == 8 && pick(20) == 0) {
            root->removeAllChildren();
            model.clear();
        }
        if (pick(3) != 0) continue;  // several changes may come between two sorts
        std::vector<Kept> expected = model;
        std::sort(expected.begin(), expected.end(),
                  [](const Kept& a, const Kept& b) { return a.z != b.z ? a.z < b.z : a.arrival < b.arrival; });
        std::vector<Node*> want;
        for (const Kept& k : expected) want.push_back(k.node);
        // Stops at the first mismatch; carrying on would bury the step that caused it under later
        // failures.
        ASSERT_EQ(root->getChildren(), want) << "after step " << step;
    }
}

TEST_F(NodeTest, LookupsByTagAndName) {
    Node* root = Node::create();
    root->addChild(Node::create(), 0, 7);
    root->addChild(Node::create(), 0, std::string("seven"));
    EXPECT_NE(root->getChildByTag(7), nullptr);
    EXPECT_EQ(root->getChildByTag(7)->getTag(), 7);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_EQ(root->getChildByName("seven")->getName(), "seven");
    EXPECT_EQ(root->getChildByName(""), nullptr);
    root->removeChildByTag(7);
    root->removeChildByTag(7);  // twice: harmless
    root->removeChildByName("seven");
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

// Adding a node to itself or to its own descendant would close a loop in the tree, and a recursive
// pass over it would never end. Each refused call must leave both nodes as they were.
TEST_F(NodeTest, BadHierarchyRequestsAreRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    a->addChild(b);      // already has a parent
    a->addChild(a);      // itself
    b->addChild(a);      // an ancestor
    a->addChild(nullptr);
    // One child is b from the first call; the repeated add, the self add and the null add must not
    // have counted.
    EXPECT_EQ(a->getChildrenCount(), 1u);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getParent(), nullptr);

    Node* stranger = Node::create();
    a->removeChild(stranger);  // not a child: harmless
    b->removeFromParent();
    b->removeFromParent();     // twice: harmless
    EXPECT_EQ(a->getChildrenCount(), 0u);
}

TEST_F(NodeTest, TransformsWithAnchorScaleAndClockwiseRotation) {
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    Node* n = Node::create();
    n->setContentSize(Size(40, 20));
    n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    n->setPosition(10, 10);
    parent->addChild(n);

    // The anchor is the middle, (20, 10) into a 40 by 20 node, and it sits at (10, 10), so the
    // corner is at (-10, 0). With the parent at (100, 200) that corner is (90, 200) in the world
    // and the anchor is (110, 210), which is what the AR variant measures from.
    EXPECT_EQ(n->getBoundingBox(), Rect(-10, 0, 40, 20));
    EXPECT_TRUE(n->convertToWorldSpace(Vec2(0, 0)).fuzzyEquals(Vec2(90, 200), 1e-4f));
    EXPECT_TRUE(n->convertToWorldSpaceAR(Vec2(0, 0)).fuzzyEquals(Vec2(110, 210), 1e-4f));

    n->setScale(2.f);
    // The anchor stays at (10, 10) while the size becomes 80 by 40, so the corner moves to (10 -
    // 40, 10 - 20).
    EXPECT_EQ(n->getBoundingBox(), Rect(-30, -10, 80, 40));

    n->setScale(1.f);
    n->setRotation(90.f);  // clockwise: +x of the node points down on screen
    // A point 20 to the right of the anchor lands 20 below it: (110, 210 - 20). The bounding box
    // swaps its width and height for the same reason.
    Vec2 right = n->convertToWorldSpaceAR(Vec2(20, 0));
    EXPECT_TRUE(right.fuzzyEquals(Vec2(110, 190), 1e-3f)) << right.x << "," << right.y;
    Rect bb = n->getBoundingBox();
    EXPECT_NEAR(bb.size.width, 20, 1e-3);
    EXPECT_NEAR(bb.size.height, 40, 1e-3);

    // Round trip world -> node -> world.
    n->setScaleX(1.5f);
    // The quarter turn is still set, so with uneven scale and skew added the inverse has to undo
    // all three together.
    n->setSkewX(10.f);
    Vec2 w(123, 234);
    EXPECT_TRUE(n->convertToWorldSpace(n->convertToNodeSpace(w)).fuzzyEquals(w, 1e-3f));
    EXPECT_TRUE(n->convertToWorldSpaceAR(n->convertToNodeSpaceAR(w)).fuzzyEquals(w, 1e-3f));
}

TEST_F(NodeTest, IgnoreAnchorPutsTheCornerAtThePosition) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    n->setPosition(10, 20);
    n->setIgnoreAnchorPointForPosition(true);
    EXPECT_EQ(n->getBoundingBox(), Rect(10, 20, 100, 50));
    // Scale still happens around the anchor.
    n->setScale(2.f);
    // The corner was at (10, 20), which puts the anchor at (60, 45). Doubling around that point
    // reaches 100 left and 50 down from it, giving (-40, -5).
    EXPECT_EQ(n->getBoundingBox(), Rect(-40, -5, 200, 100));
}

TEST_F(NodeTest, LayersFillTheWindowWithAnchorIgnored) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(768, 1024));
    EXPECT_EQ(layer->getBoundingBox(), Rect(0, 0, 768, 1024));
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 180));
    EXPECT_EQ(dim->getContentSize(), Size(768, 1024));
    EXPECT_EQ(dim->getOpacity(), 180);
    EXPECT_EQ(LayerColor::create(Color4B::RED, 10, 20)->getContentSize(), Size(10, 20));
}

TEST_F(NodeTest, OpacityAndColourDoNotCascadeUnlessEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(Color3B(255, 0, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    // A dimming layer does not fade what is drawn on it either.
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 100));
    Node* popup = Node::create();
    dim->addChild(popup);
    EXPECT_EQ(popup->getDisplayedOpacity(), 255);

    // Turning cascading on must update children that are already there, with no further change to
    // the parent.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
    child->setOpacity(128);
    // The two opacities multiply: 128 * 128 / 255 is just over 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    Node* late = Node::create();
    // A child added later takes the parent's opacity on being added, without a new setOpacity()
    // call.
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    parent->setCascadeOpacityEnabled(false);
    // This 128 is the child's own opacity from above, no longer scaled by the parent's equal
    // value.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, EnterExitAndCleanupReachEveryDescendant) {
    std::vector<std::string> log;
    Scene* scene = runScene();
    Probe* a = Probe::make("a", &log);
    Probe* b = Probe::make("b", &log);
    a->addChild(b);
    scene->addChild(a);
    // Entering runs the node's own hook after its children's (base call first).
    EXPECT_EQ(log, (std::vector<std::string>{"enter b", "enter a", "finish b", "finish a"}));
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->isRunning());
    log.clear();
    a->removeFromParent();
    // Leaving takes three separate passes over the subtree: the whole of it hears exitStart before
    // any node exits, and has exited before any is cleaned up.
    EXPECT_EQ(log, (std::vector<std::string>{"exitStart b", "exitStart a", "exit b", "exit a", "cleanup b",
                                             "cleanup a"}));
    // No frame was stepped since the probes were made, so b can still be read after its removal.
    EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, CleanupStopsActionsTimersAndListenersRecursively) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    int fired = 0;
    child->schedule([&](float) { ++fired; }, "tick");
    child->scheduleUpdate();
    child->runAction(MoveBy::create(10.f, Vec2(100, 0)));
    auto* listener = EventListenerCustom::create("ping", [&](EventCustom*) { ++fired; });
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, child);
    stepFrames(1);
    // The listener would raise the same counter, but nothing sends "ping", so this 1 is the
    // timer's.
    EXPECT_EQ(fired, 1);

    // The frame above let go of the autoreleased references. Without this retain the removal would
    // destroy parent and child, and the checks below would read freed memory.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_FALSE(director()->getScheduler()->isUpdateScheduled(child));
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount("ping"), 0u);
    parent->release();
}

TEST_F(NodeTest, RemovingWithoutCleanupKeepsTimersForReAdding) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->schedule([&](float) { ++fired; }, "tick");
    // Holds n through the three frames outside the scene; once added again, the scene holds it and
    // this reference can go.
    n->retain();
    n->removeFromParentAndCleanup(false);
    stepFrames(3);
    EXPECT_EQ(fired, 0);  // not running: paused
    scene->addChild(n);
    n->release();
    stepFrames(2);
    // Two frames give two calls: the three frames spent outside are not made up for.
    EXPECT_EQ(fired, 2);
}

TEST_F(NodeTest, NeverAddedNodeGetsUpdatesAfterOnEnterByHand) {
    Probe* service = Probe::make("service", nullptr);
    // No parent ever holds this node, so the test must.
    service->retain();
    service->scheduleUpdate();  // scheduled while not running: waits
    int timer = 0;
    service->schedule([&](float) { ++timer; }, 0.5f, "half");
    stepFrames(5);
    EXPECT_EQ(service->updates, 0);
    service->onEnter();
    stepFrames(30);
    EXPECT_EQ(service->updates, 30);
    EXPECT_FLOAT_EQ(service->lastDt, 1.f / 60.f);
    // The interval is 30 frames long. With the first pass counted as 0, 30 frames add up to 29/60
    // of a second, and the 31st reaches 0.5.
    EXPECT_EQ(timer, 0);  // its first pass after onEnter counted as 0
    stepFrames(1);
    EXPECT_EQ(timer, 1);
    // Scheduling after onEnter runs at once too.
    Probe* other = Probe::make("other", nullptr);
    other->retain();
    other->onEnter();
    other->scheduleUpdate();
    stepFrames(2);
    EXPECT_EQ(other->updates, 2);
    other->release();
    service->release();
    stepFrames(1);  // destroyed nodes are forgotten by the scheduler
    EXPECT_EQ(director()->getScheduler()->getNumberOfUpdates(), 0u);
}

TEST_F(NodeTest, PauseStopsActionsTimersAndListenersOfTheNodeOnly) {
    Scene* scene = runScene();
    Probe* a = Probe::make("a", nullptr);
    Probe* b = Probe::make("b", nullptr);
    scene->addChild(a);
    scene->addChild(b);
    a->scheduleUpdate();
    b->scheduleUpdate();
    a->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    int heard = 0;
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("ev", [&](EventCustom*) { ++heard; }), a);
    a->pause();
    EXPECT_TRUE(a->isPaused());
    stepFrames(10);
    dispatchCustom("ev");
    EXPECT_EQ(a->updates, 0);
    // The sibling is the control: it shows that frames did run while a stood still.
    EXPECT_EQ(b->updates, 10);
    EXPECT_EQ(a->getPositionX(), 0.f);
    EXPECT_EQ(heard, 0);
    // An action run while paused waits too.
    a->runAction(MoveBy::create(1.f, Vec2(0, 60)));
    stepFrames(2);
    EXPECT_EQ(a->getPositionY(), 0.f);
    a->resume();
    stepFrames(10);
    dispatchCustom("ev");
    // Ten, not 22: the twelve paused frames are not delivered late. In the same way the event sent
    // during the pause is lost, so heard ends at 1.
    EXPECT_EQ(a->updates, 10);
    EXPECT_GT(a->getPositionX(), 0.f);
    EXPECT_GT(a->getPositionY(), 0.f);
    EXPECT_EQ(heard, 1);
}

TEST_F(NodeTest, DestroyedNodeTakesItsListenersAndTimersWithIt) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int heard = 0;
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerCustom::create("ev", [&](EventCustom*) { ++heard; }), n);
    n->schedule([&](float) { ++heard; }, 1.f, "t");
    n->removeFromParentAndCleanup(false);  // no cleanup, but it is freed
    // The scene's reference went with the removal and the autoreleased one goes during this frame,
    // so it is destruction, not cleanup, that has to drop the listener and the timer.
    stepFrames(1);
    dispatchCustom("ev");
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(director()->getEventDispatcher()->getListenerCount("ev"), 0u);
    // A timer of one second could not have fired within one frame, so the counter above proves
    // nothing about it; this count does.
    EXPECT_EQ(director()->getScheduler()->getNumberOfTimers(), 0u);
}

TEST_F(NodeTest, ExitHookRemovingASiblingIsSafe) {
    // Added ahead of its victim, so its exit hook changes the list of children while
    // removeAllChildren() is still working through it.
    struct Remover : Node {
        Node* victim = nullptr;
        void onExit() override {
            Node::onExit();
            if (victim) victim->removeFromParent();
        }
    };
    Scene* scene = runScene();
    auto* remover = new Remover();
    remover->autorelease();
    Node* victim = Node::create();
    remover->victim = victim;
    scene->addChild(remover);
    scene->addChild(victim);
    scene->removeAllChildren();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    stepFrames(1);
}

// A pass over a node's children goes through them as they were when it
// began. A child a callback takes away meanwhile is not reached, and lives
// until the pass ends (the pass still holds its place); one moved to another
// parent lives on there.
TEST_F(NodeTest, AChildRemovedMidPassIsSkippedAndLivesUntilThePassEnds) {
    // Hides the outer Probe within this test and also logs destruction. Its destructor writes to
    // the test's vector, so each of these nodes has to be gone before that vector is.
    struct Probe : Node {
        std::vector<std::string>* log = nullptr;
        std::string name;
        Node* victim = nullptr;
        Node* moving = nullptr;
        Node* newParent = nullptr;
        static Probe* make(std::vector<std::string>* log, const std::string& name) {
            auto* p = new Probe();
            p->log = log;
            p->name = name;
            p->autorelease();
            return p;
        }
        void onExit() override {
            Node::onExit();
            log->push_back("exit " + name);
            if (victim) victim->removeFromParent();
            if (moving) {
                // Between the two parents nothing else is sure to own the node, so this reference
                // carries it across.
                moving->retain();
                moving->removeFromParent();
                newParent->addChild(moving);
                moving->release();
            }
        }
        void cleanup() override {
            Node::cleanup();
            log->push_back("cleanup " + name);
        }
        ~Probe() override { log->push_back("gone " + name); }
    };
    std::vector<std::string> log;
    Scene* scene = runScene();
    Node* elsewhere = Node::create();
    scene->addChild(elsewhere);
    Probe* parent = Probe::make(&log, "P");
    scene->addChild(parent);
    Probe* a = Probe::make(&log, "A");
    Probe* b = Probe::make(&log, "B");
    Probe* c = Probe::make(&log, "C");
    Probe* d = Probe::make(&log, "D");
    for (Probe* p : {a, b, c, d}) parent->addChild(p);
    a->victim = b;
    a->moving = c;
    a->newParent = elsewhere;
    // Otherwise the autoreleased references would keep the nodes alive past the pass and the
    // "gone" lines would come too late.
    stepFrames(1);  // only the parents hold them now

    parent->removeFromParent();
    // "gone P" precedes A and D because P's own destructor body runs before the base destructor,
    // which lets go of the remaining children.
    const std::vector<std::string> expected = {
        "exit A", "cleanup B", "cleanup C",  // A takes B away and moves C elsewhere
        "exit D",                            // B and C are not reached
        "gone B",                            // when the children's pass ends
        "exit P", "cleanup A", "cleanup D", "cleanup P", "gone P", "gone A", "gone D",
    };
    EXPECT_EQ(log, expected);
    ASSERT_EQ(c->getParent(), elsewhere);
    EXPECT_TRUE(c->isRunning());
    log.clear();
    // C left the old parent alive and running, so it now goes through a full exit, cleanup and
    // destruction of its own, each logged once.
    c->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"exit C", "cleanup C", "gone C"}));
}

TEST_F(NodeTest, VisitSkipsHiddenSubtreesAndDrawsInZOrder) {
    struct Drawn : Node {
        std::vector<std::string>* log = nullptr;
        void draw() override { log->push_back(getName()); }
    };
    std::vector<std::string> log;
    auto make = [&](const std::string& name) {
        auto* d = new Drawn();
        d->autorelease();
        d->log = &log;
        d->setName(name);
        return d;
    };
    Scene* scene = runScene();
    Drawn* root = make("root");
    scene->addChild(root);
    root->addChild(make("front"), 1);
    root->addChild(make("back"), -1);
    Drawn* hidden = make("hidden");
    // Visible in its own right, so it is missing from the log just because its parent is hidden.
    hidden->addChild(make("underHidden"));
    hidden->setVisible(false);
    root->addChild(hidden, 0);
    // Exactly one frame, since another would log the same names again. Children below z 0 are
    // drawn before their parent and those above after it, hence back, root, front.
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"back", "root", "front"}));
}

TEST_F(NodeTest, GetSceneFindsTheRoot) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    // The topmost node here is a plain Node, so there is no scene to find yet. Once a is added, b
    // finds it through a without being touched itself.
    EXPECT_EQ(b->getScene(), nullptr);
    scene->addChild(a);
    EXPECT_EQ(b->getScene(), scene);
    EXPECT_EQ(scene->getScene(), scene);
}

}  // namespace
