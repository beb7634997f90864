/*
 * Checks whom the event dispatcher calls, in what order, and what happens when listeners, nodes or
 * touches change between or during deliveries; custom, key and acceleration events are covered
 * too. Listeners mostly write to the fixture's log, which a test compares with the exact expected
 * sequence. Touches arrive through the helpers of EngineTest for one finger, through the view for
 * several at once, or through send, which gives the dispatcher the test's own Touch objects. The
 * tests about destruction step a frame after building their nodes, so that the autorelease pool
 * lets go and removing a node from the scene really frees it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/GLView.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class EventDispatcherTest : public engine::test::EngineTest {
protected:
    Scene* scene = nullptr;
    std::vector<std::string> log;
    EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
    }

    // A one-by-one listener that logs "<name> <phase>" and claims when asked.
    EventListenerTouchOneByOne* touchLogger(const std::string& name, bool claim, bool swallow) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // Name and claim are copied into the callbacks, which run long after this call has
        // returned. The value returned here decides whether the later phases of the touch come to
        // this listener at all.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        return l;
    }
    // The scene tree keeps the node, not the caller. Among siblings of equal z the one added later
    // is in front and hears a touch first.
    Node* addNode(Node* parent, int z = 0) {
        Node* n = Node::create();
        parent->addChild(n, z);
        return n;
    }

    // Fingers whose events go straight to the dispatcher, the same Touch
    // object each time: a claim left over from an earlier touch would take
    // the next one.
    Touch* finger(int id) {
        auto* t = new Touch();
        t->setTouchInfo(id, Vec2(1, 1));
        // Keeps the reference that new gave, so the object outlives its events and can touch
        // again; TearDown releases it.
        fingers.push_back(t);
        return t;
    }
    void send(EventTouch::EventCode code, const std::vector<Touch*>& touches) {
        // The event can live on the stack because dispatching delivers it before it returns. Going
        // past the view also leaves the order and the choice of touches entirely to the test.
        EventTouch event;
        event.setEventCode(code);
        event.setTouches(touches);
        dispatcher()->dispatchEvent(&event);
    }
    void TearDown() override {
        for (Touch* t : fingers) t->release();
        EngineTest::TearDown();
    }
    std::vector<Touch*> fingers;
};

// Negative fixed priorities run first in rising order, then the scene graph from front to back,
// then the positive ones in rising order. The listeners are registered in mixed order so that
// registration cannot account for the result.
TEST_F(EventDispatcherTest, SceneGraphOrderIsFrontMostFirstBetweenFixedPriorities) {
    Node* back = addNode(scene, 0);
    Node* front = addNode(scene, 1);
    Node* middle = addNode(scene, 0);           // arrived after `back`: drawn above it
    // Its z of -1 counts only against its parent. The whole subtree of front lies before middle
    // and back, so this child is still called ahead of them.
    Node* frontChild = addNode(front, -1);      // behind its parent
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("back", false, false), back);
    dispatcher()->addEventListenerWithFixedPriority(touchLogger("fixed+2", false, false), 2);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("front", false, false), front);
    dispatcher()->addEventListenerWithFixedPriority(touchLogger("fixed-1", false, false), -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("middle", false, false), middle);
    dispatcher()->addEventListenerWithFixedPriority(touchLogger("fixed-5", false, false), -5);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("frontChild", false, false), frontChild);
    dispatcher()->addEventListenerWithFixedPriority(touchLogger("fixed+1", false, false), 1);
    touchDown(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-5 began", "fixed-1 began", "front began", "frontChild began",
                                             "middle began", "back began", "fixed+1 began", "fixed+2 began"}));
}

TEST_F(EventDispatcherTest, ClaimingAndSwallowing) {
    Node* low = addNode(scene, 0);
    Node* mid = addNode(scene, 1);
    Node* top = addNode(scene, 2);
    // Would claim the touch if it were asked, so its absence from the log shows that mid's
    // swallowing stopped it.
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("low", true, false), low);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("mid", true, true), mid);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("top", false, true), top);
    touchDown(Vec2(5, 5));
    touchMove(Vec2(6, 6));
    touchUp(Vec2(6, 6));
    // top declines (a swallowing listener swallows only what it claims), mid
    // claims and swallows, low never sees the touch; moves and the end go
    // to the claimer only.
    EXPECT_EQ(log, (std::vector<std::string>{"top began", "mid began", "mid moved", "mid ended"}));
}

// Claiming alone does not stop a touch: b is in front and claims, and a is still asked. The cancel
// then goes to both, again front to back.
TEST_F(EventDispatcherTest, NonSwallowingClaimersAllFollowTheTouch) {
    Node* a = addNode(scene, 0);
    Node* b = addNode(scene, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("a", true, false), a);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("b", true, false), b);
    touchDown(Vec2(5, 5));
    touchCancel(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"b began", "a began", "b cancelled", "a cancelled"}));
}

TEST_F(EventDispatcherTest, AllAtOnceListenersGetTheUnswallowedTouches) {
    auto* all = EventListenerTouchAllAtOnce::create();
    std::vector<std::size_t> counts;
    // Called once for each event with the list of touches that are left, so each entry in counts
    // stands for one event.
    all->onTouchesBegan = [&](const std::vector<Touch*>& t, Event*) { counts.push_back(t.size()); };
    all->onTouchesEnded = [&](const std::vector<Touch*>& t, Event*) { counts.push_back(t.size()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(all, scene);
    auto* grabber = EventListenerTouchOneByOne::create();
    grabber->setSwallowTouches(true);
    grabber->onTouchBegan = [](Touch* t, Event*) { return t->getID() == 1; };  // swallows touch 1 only
    // The grabber has no callback for the end, yet its claim keeps touch 1 out of the ENDED list
    // as well: three touches less one gives 2 both times.
    dispatcher()->addEventListenerWithFixedPriority(grabber, -1);
    GLView* view = director()->getOpenGLView();
    view->handleTouchesInDesign(EventTouch::EventCode::BEGAN, {{0, Vec2(1, 1)}, {1, Vec2(2, 2)}, {2, Vec2(3, 3)}});
    view->handleTouchesInDesign(EventTouch::EventCode::ENDED, {{0, Vec2(1, 1)}, {1, Vec2(2, 2)}, {2, Vec2(3, 3)}});
    EXPECT_EQ(counts, (std::vector<std::size_t>{2, 2}));
    // The view forgets its touches once they have ended.
    EXPECT_EQ(view->getActiveTouchCount(), 0u);
}

TEST_F(EventDispatcherTest, TouchLocationsAreInDesignSpace) {
    auto* l = EventListenerTouchOneByOne::create();
    Vec2 start, moved, delta;
    l->onTouchBegan = [&](Touch* t, Event*) {
        start = t->getLocation();
        // Without the claim the move below would not be delivered to this listener.
        return true;
    };
    l->onTouchMoved = [&](Touch* t, Event*) {
        moved = t->getLocation();
        delta = t->getDelta();
    };
    dispatcher()->addEventListenerWithFixedPriority(l, 1);
    touchDown(Vec2(100, 200));
    touchMove(Vec2(110, 190));
    EXPECT_EQ(start, Vec2(100, 200));
    EXPECT_EQ(moved, Vec2(110, 190));
    // The delta runs from the touch's previous place: 110 - 100 = 10 and 190 - 200 = -10.
    EXPECT_EQ(delta, Vec2(10, -10));
    touchUp(Vec2(110, 190));
}

TEST_F(EventDispatcherTest, ListenersOfNodesNotRunningOrPausedAreSkipped) {
    Node* offstage = Node::create();  // never added
    Node* paused = addNode(scene);
    paused->pause();
    Node* live = addNode(scene);
    // All three would claim and swallow, so each tap logs one name only: that of the front-most
    // listener that is allowed to hear it.
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("offstage", true, true), offstage);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("paused", true, true), paused);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("live", true, true), live);
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"live began", "live ended"}));
    log.clear();
    paused->resume();
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"live began", "live ended"}));  // live is in front (arrived later)
    log.clear();
    // With live gone nothing covers the resumed node any more, and its listener gets the touch.
    live->removeFromParent();
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"paused began", "paused ended"}));
}

TEST_F(EventDispatcherTest, RemovalDuringDispatchTakesEffectAtOnceAdditionAfterwards) {
    // Captured by reference, since the first callback is registered before this is assigned and
    // reads it only when the event is sent.
    EventListenerCustom* second = nullptr;
    int secondCalls = 0, addedCalls = 0;
    // Runs in both dispatches and adds one listener each time. The one added in the first dispatch
    // is called in the second; the one added in the second is not called here at all.
    dispatcher()->addCustomEventListener("ev", [&](EventCustom*) {
        log.push_back("first");
        dispatcher()->removeEventListener(second);
        dispatcher()->addCustomEventListener("ev", [&](EventCustom*) { ++addedCalls; });
    });
    second = dispatcher()->addCustomEventListener("ev", [&](EventCustom*) { ++secondCalls; });
    dispatchCustom("ev");
    EXPECT_EQ(secondCalls, 0);
    EXPECT_EQ(addedCalls, 0);
    dispatchCustom("ev");
    EXPECT_EQ(addedCalls, 1);  // only the one added during the first dispatch was there
}

TEST_F(EventDispatcherTest, ListenerRemovingItselfAndItsNodeDuringATouch) {
    Node* n = addNode(scene);
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    // The claim still counts although the listener has just been unregistered: the first tap is
    // swallowed and does not reach the node behind.
    l->onTouchBegan = [&](Touch*, Event*) {
        n->removeFromParent();  // frees the node and its listeners mid-dispatch
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    Node* behind = addNode(scene, -1);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("behind", false, false), behind);
    stepFrames(1);  // the pool lets go: the scene holds the only reference
    tap(Vec2(1, 1));
    // Only the listener of the node behind is left; the other went with its node.
    EXPECT_EQ(dispatcher()->getListenerCount(EventListenerTouchOneByOne::LISTENER_ID), 1u);
    tap(Vec2(1, 1));
    // One line for two taps: the first was swallowed, the second found only this listener.
    EXPECT_EQ(log, (std::vector<std::string>{"behind began"}));
}

// A touch runs well ahead of the listener it calls (it fetches the next
// ones early): nodes behind the caller destroyed mid-touch, and a
// scene-wide order longer than that reach, must not be read or called.
TEST_F(EventDispatcherTest, NodesBehindDestroyedMidTouchAreNeitherReadNorCalled) {
    stepFrames(1);
    std::vector<Node*> pieces;
    int calls = 0;
    // Forty nodes with z from 0 to 39, so the touch meets number 39 first and number 0 last, all
    // after the killer at z 100.
    for (int i = 0; i < 40; ++i) {
        Node* n = addNode(scene, i);  // later ones in front
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&calls](Touch*, Event*) {
            ++calls;
            return false;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        pieces.push_back(n);
    }
    Node* front = addNode(scene, 100);
    auto* killer = EventListenerTouchOneByOne::create();
    // Lets the killing happen once only. On the second tap half the pointers in pieces refer to
    // nodes that are gone.
    bool killed = false;
    killer->onTouchBegan = [&](Touch*, Event*) {
        // Every second piece behind, the nearest first: each frees its node
        // and its listener's last hold but one.
        if (!killed)
            for (int i = 39; i >= 0; i -= 2) pieces[static_cast<std::size_t>(i)]->removeFromParent();
        killed = true;
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(killer, front);
    stepFrames(1);  // the pool lets go: the scene holds the only references
    tap(Vec2(1, 1));
    // The odd ones, 39 down to 1, are removed before their turn, which leaves the 20 even ones to
    // be called. With the killer itself that makes 21 listeners.
    EXPECT_EQ(calls, 20);
    EXPECT_EQ(dispatcher()->getListenerCount(EventListenerTouchOneByOne::LISTENER_ID), 21u);
    tap(Vec2(1, 1));
    // The second tap reaches the same 20 again: 20 + 20 = 40.
    EXPECT_EQ(calls, 40);
}

TEST_F(EventDispatcherTest, RemoveForTargetRecursiveAndCustomByName) {
    Node* parent = addNode(scene);
    Node* child = addNode(parent);
    int calls = 0;
    auto count = [&](EventCustom*) { ++calls; };
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("x", count), parent);
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("x", count), child);
    // Without the second argument only the parent's own listener goes, so the child's accounts for
    // the one call below.
    dispatcher()->removeEventListenersForTarget(parent);
    dispatchCustom("x");
    EXPECT_EQ(calls, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(EventListenerCustom::create("x", count), parent);
    // With true the whole subtree is cleared. The parent's new listener and the child's old one
    // are both gone, and the count stays at 1.
    dispatcher()->removeEventListenersForTarget(parent, true);
    dispatchCustom("x");
    EXPECT_EQ(calls, 1);

    dispatcher()->addCustomEventListener("UpdateCoins", count);
    dispatcher()->addCustomEventListener("UpdateCoins", count);
    dispatcher()->addCustomEventListener("UpdateHints", count);
    // Removes both listeners of that name and no others, so of the two events below only
    // UpdateHints raises the count, from 1 to 2.
    dispatcher()->removeCustomEventListeners("UpdateCoins");
    dispatchCustom("UpdateCoins");
    dispatchCustom("UpdateHints");
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(dispatcher()->hasEventListener("UpdateCoins"));
}

TEST_F(EventDispatcherTest, CustomEventsCarryUserDataSynchronously) {
    int value = 42;
    int seen = 0;
    dispatcher()->addCustomEventListener("PurchaseSucceed", [&](EventCustom* e) {
        EXPECT_EQ(e->getEventName(), "PurchaseSucceed");
        // The user data is an untyped pointer, so sender and listener must agree on the type. It
        // points at a local of this test, which is enough because delivery is over when the
        // dispatch returns.
        seen = *static_cast<int*>(e->getUserData());
    });
    dispatchCustom("PurchaseSucceed", &value);
    EXPECT_EQ(seen, 42);  // already delivered when dispatch returns
    // An event without a listener is simply dropped.
    dispatchCustom("NobodyListens");
}

TEST_F(EventDispatcherTest, StopPropagationEndsDelivery) {
    // Both listeners have the same standing and run in the order they were added, so only the stop
    // keeps the second one silent.
    dispatcher()->addCustomEventListener("e", [&](EventCustom* e) {
        log.push_back("1");
        e->stopPropagation();
    });
    dispatcher()->addCustomEventListener("e", [&](EventCustom*) { log.push_back("2"); });
    dispatchCustom("e");
    dispatchCustom("e");  // the stop flag does not stick to later dispatches
    EXPECT_EQ(log, (std::vector<std::string>{"1", "1"}));
}

TEST_F(EventDispatcherTest, KeyboardBackKeyAndUnknownCodes) {
    auto* l = EventListenerKeyboard::create();
    std::vector<std::string> keys;
    // The games test the released key against code 6.
    l->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
        // The escape key and both Android codes mapped to it must arrive as code 6, because the
        // check is on the number and not on the name.
        keys.push_back(static_cast<int>(code) == 6 ? "back" : "other");
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, scene);
    backKey();
    keyPress(EventKeyboard::KeyCode::KEY_ESCAPE);
    keyPress(static_cast<EventKeyboard::KeyCode>(9999));  // unknown: ignored
    // False marks a release, which is why a listener with nothing but onKeyReleased hears these.
    director()->getOpenGLView()->handleAndroidKey(4, false);   // Android KEYCODE_BACK
    director()->getOpenGLView()->handleAndroidKey(111, false);  // Android KEYCODE_ESCAPE
    director()->getOpenGLView()->handleAndroidKey(1234, false);  // no meaning: ignored
    director()->getOpenGLView()->handleAndroidKey(82, false);    // menu
    director()->getOpenGLView()->handleAndroidKey(67, false);    // delete is not back
    // Eight keys are sent and two are unknown, which leaves six entries: four for back, then menu
    // and delete.
    EXPECT_EQ(keys, (std::vector<std::string>{"back", "back", "back", "back", "other", "other"}));
}

TEST_F(EventDispatcherTest, AccelerationEvents) {
    Acceleration got;
    // The callback copies the whole value, so the test can compare it after the dispatch without
    // keeping the pointer.
    dispatcher()->addEventListenerWithSceneGraphPriority(
        EventListenerAcceleration::create([&](Acceleration* a, Event*) { got = *a; }), scene);
    Acceleration acc;
    acc.x = 0.5;
    acc.y = -1.0;
    acc.z = 0.25;
    acc.timestamp = 3.0;
    EventAcceleration event(acc);
    dispatcher()->dispatchEvent(&event);
    EXPECT_DOUBLE_EQ(got.x, 0.5);
    EXPECT_DOUBLE_EQ(got.y, -1.0);
    EXPECT_DOUBLE_EQ(got.timestamp, 3.0);
}

TEST_F(EventDispatcherTest, BadRegistrationsAreIgnored) {
    auto* empty = EventListenerTouchOneByOne::create();  // no onTouchBegan
    dispatcher()->addEventListenerWithFixedPriority(empty, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(nullptr, scene);
    // Would claim and swallow ahead of the fixed priority 1 below. If it had been registered in
    // spite of the null node, the tap would never reach "once".
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("x", true, true), nullptr);
    auto* once = touchLogger("once", false, false);
    dispatcher()->addEventListenerWithFixedPriority(once, 1);
    // The second registration is refused and the first stays as it was: a single tap logs one
    // line, not two.
    dispatcher()->addEventListenerWithFixedPriority(once, 2);  // already registered
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"once began"}));
    // Removing null, or a listener that is no longer registered, changes nothing.
    dispatcher()->removeEventListener(nullptr);
    dispatcher()->removeEventListener(once);
    dispatcher()->removeEventListener(once);
}

TEST_F(EventDispatcherTest, DisabledDispatcherDeliversNothing) {
    int calls = 0;
    dispatcher()->addCustomEventListener("e", [&](EventCustom*) { ++calls; });
    // Events sent while the dispatcher is off are lost, not stored: turning it on again delivers
    // only the next one.
    dispatcher()->setEnabled(false);
    dispatchCustom("e");
    dispatcher()->setEnabled(true);
    dispatchCustom("e");
    EXPECT_EQ(calls, 1);
}

// --- the phases after BEGAN reach the claimers only ------------------------------

TEST_F(EventDispatcherTest, ClaimersHearTheTouchInTheOrderOfTheMomentNewcomersNot) {
    Node* a = addNode(scene, 0);
    Node* b = addNode(scene, 1);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("a", true, false), a);
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("b", true, false), b);
    touchDown(Vec2(1, 1));
    // Between the phases a comes to the front and c arrives, claiming all;
    // during the move d arrives from a's own callback.
    a->setLocalZOrder(2);
    // In front of everything and ready to swallow, but it joined after the touch began. It holds
    // no claim, so it gets neither the move nor the end and takes nothing from the others.
    dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("c", true, true), addNode(scene, 3));
    // A second listener on a, which also joins after BEGAN and so has no claim. Its move callback
    // must not run, and the expected log therefore holds no "a2 moved".
    auto* aMoves = EventListenerTouchOneByOne::create();
    aMoves->onTouchBegan = [](Touch*, Event*) { return true; };
    aMoves->onTouchMoved = [&](Touch*, Event*) {
        log.push_back("a2 moved");
        dispatcher()->addEventListenerWithSceneGraphPriority(touchLogger("d", true, true), addNode(scene, 4));
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(aMoves, a);
    touchMove(Vec2(2, 2));
    touchUp(Vec2(2, 2));
    // At BEGAN b was in front with z 1 over 0. The new z of 2 puts a first for the move and the
    // end, so the order is worked out afresh and not kept from the start of the touch.
    EXPECT_EQ(log, (std::vector<std::string>{"b began", "a began", "a moved", "b moved", "a ended", "b ended"}));
}

TEST_F(EventDispatcherTest, SeveralTouchesReachTheirOwnClaimers) {
    // Claims is the id of the one touch to take; a negative number takes whatever comes.
    auto logger = [this](const std::string& name, int claims) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(true);
        auto say = [this, name](const char* phase, Touch* t) {
            log.push_back(name + " " + phase + " " + std::to_string(t->getID()));
        };
        l->onTouchBegan = [claims](Touch* t, Event*) { return claims < 0 || t->getID() == claims; };
        l->onTouchMoved = [say](Touch* t, Event*) { say("moved", t); };
        l->onTouchEnded = [say](Touch* t, Event*) { say("ended", t); };
        return l;
    };
    // The front listener swallows touch 0 and declines touch 1, so the back one, which would take
    // both, is left with touch 1.
    dispatcher()->addEventListenerWithSceneGraphPriority(logger("front", 0), addNode(scene, 1));
    dispatcher()->addEventListenerWithSceneGraphPriority(logger("back", -1), addNode(scene, 0));
    GLView* view = director()->getOpenGLView();
    using Code = EventTouch::EventCode;
    view->handleTouchesInDesign(Code::BEGAN, {{0, Vec2(1, 1)}, {1, Vec2(2, 2)}});
    // The touches are listed as 1, 0 on purpose. The log follows the order within the event, so
    // the back listener is heard before the front one.
    view->handleTouchesInDesign(Code::MOVED, {{1, Vec2(3, 3)}, {0, Vec2(4, 4)}});
    // Ending one touch leaves the other's claim alone: touch 0 still moves and ends at the front
    // listener.
    view->handleTouchesInDesign(Code::ENDED, {{1, Vec2(3, 3)}});
    view->handleTouchesInDesign(Code::MOVED, {{0, Vec2(5, 5)}});
    view->handleTouchesInDesign(Code::ENDED, {{0, Vec2(5, 5)}});
    EXPECT_EQ(log, (std::vector<std::string>{"back moved 1", "front moved 0", "back ended 1", "front moved 0",
                                             "front ended 0"}));
}

// Whatever keeps a claimer from hearing the end of its touches, its claims
// end with them: the same Touch objects touching again, claimed by nobody,
// must not reach it.
TEST_F(EventDispatcherTest, AClaimEndsWithItsTouchWhenTheClaimerIsNotCalled) {
    stepFrames(1);
    Touch* t1 = finger(0);
    Touch* t2 = finger(1);
    struct Case {
        const char* name;
        std::function<void(bool)> keepOut;  // true: keep out; false: undo
    };
    // These live outside the loop because the cases below capture them by reference and must see
    // the listeners and the node of the current round.
    EventListenerTouchOneByOne* front = nullptr;
    EventListenerTouchOneByOne* back = nullptr;
    Node* backNode = nullptr;
    bool stopOnEnd = false;
    const std::vector<Case> cases = {
        {"the claimer disabled", [&](bool on) { back->setEnabled(!on); }},
        {"its listeners paused",
         [&](bool on) {
             if (on)
                 dispatcher()->pauseEventListenersForTarget(backNode);
             else
                 dispatcher()->resumeEventListenersForTarget(backNode);
         }},
        {"swallowed by a claimer in front", [&](bool on) { front->setSwallowTouches(on); }},
        {"stopped by a claimer in front on the first touch", [&](bool on) { stopOnEnd = on; }},
        {"input blocked", [&](bool on) { dispatcher()->setInputBlocked(on); }},
        {"the dispatcher disabled", [&](bool on) { dispatcher()->setEnabled(!on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Cleared before the second touch, so that the same listeners then decline.
        bool claiming = true;
        Node* frontNode = addNode(scene, 1);
        backNode = addNode(scene, 0);
        front = touchLogger("front", true, false);
        back = touchLogger("back", true, false);
        for (auto* l : {front, back}) {
            auto began = l->onTouchBegan;
            // The logging callback is asked first and the flag second, so a declined touch still
            // leaves its "began" line.
            l->onTouchBegan = [began, &claiming](Touch* t, Event* e) { return began(t, e) && claiming; };
        }
        // Replaces the logging callback so that one of the cases can stop the event at the end of
        // a touch. The case is in force only while ENDED is sent.
        front->onTouchEnded = [&](Touch*, Event* e) {
            log.push_back("front ended");
            if (stopOnEnd) e->stopPropagation();
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(front, frontNode);
        dispatcher()->addEventListenerWithSceneGraphPriority(back, backNode);

        // Both listeners claim both touches. The end then lists them the other way round, so a
        // stop on the first touch leaves t1 as the one still undelivered.
        send(EventTouch::EventCode::BEGAN, {t1, t2});
        c.keepOut(true);
        send(EventTouch::EventCode::ENDED, {t2, t1});
        // The obstacle is lifted before the next touch. A claim that had survived would now show
        // up as a moved or ended line.
        c.keepOut(false);
        claiming = false;
        log.clear();
        send(EventTouch::EventCode::BEGAN, {t1, t2});
        send(EventTouch::EventCode::MOVED, {t1, t2});
        send(EventTouch::EventCode::ENDED, {t1, t2});
        // Two listeners asked about two touches give four lines, front before back for each touch.
        // Nothing follows them, since nobody claimed.
        EXPECT_EQ(log, (std::vector<std::string>{"front began", "back began", "front began", "back began"}));
        // Looks at the claims directly as well, for each listener and each touch.
        for (auto* l : {front, back})
            for (Touch* t : {t1, t2}) EXPECT_FALSE(l->hasClaimed(t));
        // Takes this round's listeners out of the dispatcher. Their callbacks refer to locals of
        // the loop body, and the next round must not hear them.
        frontNode->removeFromParent();
        backNode->removeFromParent();
    }
}

// A claimer taken away between BEGAN and the end, or while the touch is
// delivered, is not called and, once freed, not read (the sanitizer build
// sees that).
TEST_F(EventDispatcherTest, AClaimerRemovedBeforeTheEndIsNeitherCalledNorRead) {
    stepFrames(1);
    // Between removes the back claimer after BEGAN and before the move. ByTheClaimerInFront
    // removes it from inside the front claimer's move callback, while that same event is still on
    // its way to it.
    enum class When { Between, ByTheClaimerInFront };
    struct Case {
        const char* name;
        When when;
        // True if the removal takes the node out of the scene and so frees it; the end of the
        // round must then leave backNode alone.
        bool destroysNode;
        std::function<void(Node* node, EventListenerTouchOneByOne* l)> removal;
    };
    const std::vector<Case> cases = {
        {"listener removed", When::Between, false,
         [&](Node*, EventListenerTouchOneByOne* l) { dispatcher()->removeEventListener(l); }},
        {"node destroyed", When::Between, true, [](Node* n, EventListenerTouchOneByOne*) { n->removeFromParent(); }},
        {"listener removed mid-move", When::ByTheClaimerInFront, false,
         [&](Node*, EventListenerTouchOneByOne* l) { dispatcher()->removeEventListener(l); }},
        {"node destroyed mid-move", When::ByTheClaimerInFront, true,
         [](Node* n, EventListenerTouchOneByOne*) { n->removeFromParent(); }},
        {"removed and registered again", When::Between, false,
         [&](Node* n, EventListenerTouchOneByOne* l) {
             // After the pool has let go, the dispatcher's hold may be the last one. The extra
             // reference carries the listener over the gap between removal and registration, and
             // its old claim must not come back with it.
             l->retain();
             dispatcher()->removeEventListener(l);
             dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
             l->release();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Node* frontNode = addNode(scene, 1);
        Node* backNode = addNode(scene, 0);
        auto* front = touchLogger("front", true, false);
        auto* back = touchLogger("back", true, false);
        bool removeOnMove = false;
        front->onTouchMoved = [&](Touch*, Event*) {
            log.push_back("front moved");
            // The front claimer hears the move first, so the back one disappears just before its
            // own turn in the same event.
            if (removeOnMove) c.removal(backNode, back);
            // One removal is enough: the pointers may be dead afterwards and must not be used
            // again.
            removeOnMove = false;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(front, frontNode);
        dispatcher()->addEventListenerWithSceneGraphPriority(back, backNode);
        stepFrames(1);  // the pool lets go: the scene and the dispatcher hold the only references

        touchDown(Vec2(1, 1));
        if (c.when == When::Between)
            c.removal(backNode, back);
        else
            removeOnMove = true;
        touchMove(Vec2(2, 2));
        touchUp(Vec2(2, 2));
        // The same log for all the cases: both claim at first, and from the removal on only the
        // front one is heard.
        EXPECT_EQ(log, (std::vector<std::string>{"front began", "back began", "front moved", "front ended"}));
        frontNode->removeFromParent();
        if (!c.destroysNode) backNode->removeFromParent();
    }
}

// A finger that lands while another's move is delivered reorders the
// listeners under the outer dispatch: the outer one still reaches every
// claimer of its other touches.
TEST_F(EventDispatcherTest, ATouchDeliveredFromAClaimersCallbackKeepsTheOuterClaimers) {
    Node* a = addNode(scene, 1);
    Node* b = addNode(scene, 0);
    GLView* view = director()->getOpenGLView();
    using Code = EventTouch::EventCode;
    auto* la = EventListenerTouchOneByOne::create();
    la->setSwallowTouches(true);
    la->onTouchBegan = [&](Touch* t, Event*) {
        log.push_back("a began " + std::to_string(t->getID()));
        // Takes touch 0 and swallows it; touch 1 is declined and goes on to b, which claims it.
        return t->getID() == 0;
    };
    la->onTouchMoved = [&](Touch* t, Event*) {
        log.push_back("a moved " + std::to_string(t->getID()));
        // Brings b in front of a while the outer move is still being delivered, so the dispatch
        // started on the next line has to sort the listeners again.
        b->setLocalZOrder(2);
        view->handleTouchesInDesign(Code::BEGAN, {{2, Vec2(9, 9)}});
    };
    auto* lb = EventListenerTouchOneByOne::create();
    lb->setSwallowTouches(true);
    lb->onTouchBegan = [&](Touch* t, Event*) {
        log.push_back("b began " + std::to_string(t->getID()));
        return t->getID() == 1;
    };
    lb->onTouchMoved = [&](Touch* t, Event*) { log.push_back("b moved " + std::to_string(t->getID())); };
    dispatcher()->addEventListenerWithSceneGraphPriority(la, a);
    dispatcher()->addEventListenerWithSceneGraphPriority(lb, b);
    view->handleTouchesInDesign(Code::BEGAN, {{0, Vec2(1, 1)}, {1, Vec2(2, 2)}});
    // Drops the lines of the first two fingers landing.
    log.clear();
    view->handleTouchesInDesign(Code::MOVED, {{0, Vec2(3, 3)}, {1, Vec2(4, 4)}});
    // The inner dispatch asks b before a, which shows the new order, and both decline finger 2.
    // Then the outer move goes on with touch 1 and still finds its claimer b.
    EXPECT_EQ(log, (std::vector<std::string>{"a moved 0", "b began 2", "a began 2", "b moved 1"}));
    // Fingers 0, 1 and 2 are still down in the view at this point, and this ends them.
    view->cancelAllTouches();
}

}  // namespace
