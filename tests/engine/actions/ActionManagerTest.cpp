// Timing, ordering, pausing, tags and ownership of the action manager, run
// through the director's frame loop.

#include <functional>
#include <ostream>
#include <string>

#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace test {
namespace {

using Log = RecordingAction::Log;

// --- timing --------------------------------------------------------------------------

struct FinishCase {
    float duration;
    float dt;
    int finishFrame;  // the frame (1 = first) whose step gives update(1)
};
void PrintTo(const FinishCase& c, std::ostream* os) { *os << "d=" << c.duration << " dt=" << c.dt; }


class FinishFrameTest : public ActionTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishFrameTest, FinishesWhereAccumulatedTimeReachesDuration) {
    const FinishCase c = GetParam();
    Log log;
    Node* node = addNode();
    node->runAction(RecordingAction::create(c.duration, &log));
    const int frames = framesUntilIdle(node, c.dt);
    EXPECT_EQ(frames, c.finishFrame);
    ASSERT_FALSE(log.updates.empty());
    // First step at elapsed 0 (unless it already is the end), last exactly 1,
    // and 1 only once.
    EXPECT_EQ(log.updates.back(), 1.f);
    EXPECT_EQ(std::count(log.updates.begin(), log.updates.end(), 1.f), 1);
    if (c.finishFrame > 1) {
        EXPECT_EQ(log.updates.front(), 0.f);
    }
    EXPECT_EQ(static_cast<int>(log.updates.size()), c.finishFrame);
    for (std::size_t i = 1; i < log.updates.size(); ++i) EXPECT_GT(log.updates[i], log.updates[i - 1]);
    EXPECT_EQ(log.starts, 1);
    EXPECT_EQ(log.stops, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, FinishFrameTest,
    ::testing::Values(FinishCase{1.f, 1.f / 60.f, 61},   // sixty float steps of 1/60 reach 1
                      FinishCase{0.3f, 0.1f, 4},         // 0.1f x 3 is just below 0.3f in float
                      FinishCase{0.5f, 0.2f, 4},         // 0.4 short, 0.6 past
                      FinishCase{0.05f, 0.1f, 2},        // shorter than a frame
                      FinishCase{0.f, 0.1f, 1},          // zero length: first step
                      FinishCase{2.f, 0.5f, 5},
                      FinishCase{0.7f, 0.7f, 2}));

TEST_F(ActionTest, DelayTimeZeroAndInstantsFinishOnTheFirstStep) {
    Node* node = addNode();
    int called = 0;
    node->runAction(DelayTime::create(0.f));
    node->runAction(CallFunc::create([&] { ++called; }));
    node->runAction(Sequence::create(DelayTime::create(0.f), CallFunc::create([&] { ++called; }), nullptr));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    stepFrames(1);
    EXPECT_EQ(called, 2);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, EqualActionsStartedInOneFrameFinishTogetherInStartOrder) {
    // b gets an action first, so a start order by target would step b first.
    Node* a = addNode("a");
    Node* b = addNode("b");
    b->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
    std::vector<std::string> order;
    std::vector<unsigned> frames;
    unsigned frame = 0;
    auto finish = [&](const char* who) {
        return CallFunc::create([&order, &frames, &frame, who] {
            order.push_back(who);
            frames.push_back(frame);
        });
    };
    a->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), finish("a"), nullptr));
    b->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(1, 0)), finish("b"), nullptr));
    a->runAction(Sequence::create(FadeTo::create(0.5f, 0), finish("a2"), nullptr));
    for (frame = 1; frame <= 40; ++frame) stepFrames(1);
    ASSERT_EQ(order, (std::vector<std::string>{"a", "b", "a2"}));
    EXPECT_EQ(frames[0], frames[1]);
    EXPECT_EQ(frames[1], frames[2]);
    EXPECT_EQ(frames[0], 31u);  // 1 + 30 frames of 1/60
}

TEST_F(ActionTest, InstantsAtTheHeadOfASequenceFireInTheFirstStep) {
    Node* node = addNode();
    std::vector<int> fired;
    node->runAction(Sequence::create(CallFunc::create([&] { fired.push_back(1); }), Show::create(),
                                     CallFunc::create([&] { fired.push_back(2); }), DelayTime::create(1.f),
                                     CallFunc::create([&] { fired.push_back(3); }), nullptr));
    node->setVisible(false);
    EXPECT_TRUE(fired.empty());  // nothing happens before the frame's action phase
    stepFrames(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 2}));
    EXPECT_TRUE(node->isVisible());
    stepFrames(59);
    EXPECT_EQ(fired.size(), 2u);
    stepFrames(1);
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
}

TEST_F(ActionTest, ActionRunFromAnActionStartsInTheNextFrame) {
    Node* node = addNode();
    std::vector<std::string> events;
    node->runAction(CallFunc::create([&, node] {
        events.push_back("outer");
        node->runAction(CallFunc::create([&] { events.push_back("inner"); }));
    }));
    stepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"outer"}));
    stepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(ActionTest, ActionRunFromATimerStepsInTheNextFrame) {
    // The actions are the first update of the scheduler's pass: one run from
    // a timer of that pass waits for the next frame's action phase.
    Node* node = addNode();
    int fired = 0;
    bool ran = false;
    node->schedule(
        [&, node](float) {
            if (ran) return;
            ran = true;
            node->runAction(CallFunc::create([&] { ++fired; }));
        },
        "starter");
    stepFrames(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(fired, 0);
    stepFrames(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(ActionTest, EqualWaitsOfTimersAndActionsFallInTheSameFrame) {
    // A 0.5 s slide and a 0.5 s scheduleOnce that must follow it, started
    // together: between frames, from a timer, and from an action's callback.
    // Each pair ends in one frame, the slide's end first.
    struct Start {
        const char* what;
        int startFrame;  // the frame whose pass starts them; 0 = before frame 1
    };
    for (const Start& start : {Start{"between frames", 0}, Start{"from a timer", 3},
                               Start{"from an action", 5}}) {
        SCOPED_TRACE(start.what);
        Node* node = addNode();
        std::vector<std::string> log;
        int frame = 0;
        auto begin = [&, node] {
            node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)),
                                             CallFunc::create([&] { log.push_back("slid " + std::to_string(frame)); }),
                                             nullptr));
            node->scheduleOnce([&](float) { log.push_back("waited " + std::to_string(frame)); }, 0.5f, "wait");
        };
        if (start.startFrame == 0) {
            begin();
        } else if (std::string(start.what) == "from a timer") {
            node->scheduleOnce([&](float) { begin(); }, (start.startFrame - 1) / 60.f, "starter");
        } else {
            node->runAction(Sequence::create(DelayTime::create((start.startFrame - 1) / 60.f),
                                             CallFunc::create(begin), nullptr));
        }
        for (frame = 1; frame <= 60 && log.size() < 2; ++frame) stepFrames(1);
        // Started in frame k's pass (or before frame 1 for k = 0), both take
        // their first step in frame k + 1 and end 30 frames later.
        const std::string at = std::to_string(start.startFrame + 1 + 30);
        EXPECT_EQ(log, (std::vector<std::string>{"slid " + at, "waited " + at}));
        node->removeFromParent();
    }
}

// --- pausing -------------------------------------------------------------------------

TEST_F(ActionTest, PausedTargetStandsStillAndResumesWhereItWas) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    stepFrames(1, 0.25f);  // elapsed 0
    stepFrames(2, 0.25f);  // elapsed 0.5
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    node->pause();
    EXPECT_TRUE(manager()->isTargetPaused(node));
    stepFrames(10, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 50.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);  // paused actions still count
    node->resume();
    stepFrames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 75.f);
    stepFrames(1, 0.25f);
    EXPECT_EQ(node->getPositionX(), 100.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* node = Node::create();
    node->retain();
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    stepFrames(5, 0.25f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    m_scene->addChild(node);
    node->release();
    stepFrames(3, 0.25f);  // elapsed 0, 0.25, 0.5
    EXPECT_EQ(node->getPositionX(), 10.f);
    // Leaving the scene without cleanup pauses them again.
    node->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    node->retain();
    node->removeFromParentAndCleanup(false);
    stepFrames(5, 0.25f);
    EXPECT_EQ(node->getPositionX(), 10.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->release();
}

TEST_F(ActionTest, PauseStateOutlivesTheActionsButNotStopAll) {
    Node* node = addNode();
    manager()->pauseTarget(node);
    // A paused target stays paused when it is given a new action.
    manager()->addAction(MoveBy::create(0.1f, Vec2(5, 0)), node, false);
    stepFrames(5, 0.1f);
    EXPECT_EQ(node->getPositionX(), 0.f);
    manager()->removeAllActions();
    EXPECT_TRUE(manager()->isTargetPaused(node));
    manager()->removeAllActionsFromTarget(node);
    EXPECT_FALSE(manager()->isTargetPaused(node));
}

TEST_F(ActionTest, PauseAllRunningActionsAndResumeThem) {
    Node* a = addNode();
    Node* b = addNode();
    a->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    b->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    std::vector<Node*> paused = manager()->pauseAllRunningActions();
    EXPECT_EQ(paused, (std::vector<Node*>{a, b}));
    stepFrames(3, 0.5f);
    EXPECT_EQ(a->getPositionX(), 0.f);
    manager()->resumeTargets(paused);
    stepFrames(3, 0.5f);
    EXPECT_EQ(a->getPositionX(), 10.f);
    EXPECT_EQ(b->getPositionX(), 10.f);
}

// --- tags --------------------------------------------------------------------------

TEST_F(ActionTest, TagsFindAndStopActions) {
    Node* node = addNode();
    Action* first = node->runAction(MoveBy::create(1.f, Vec2(1, 0)));
    Action* second = node->runAction(RotateBy::create(1.f, 10.f));
    Action* third = node->runAction(ScaleBy::create(1.f, 2.f));
    first->setTag(7);
    second->setTag(7);
    third->setTag(8);
    EXPECT_EQ(node->getActionByTag(7), first);
    EXPECT_EQ(node->getActionByTag(8), third);
    EXPECT_EQ(node->getActionByTag(9), nullptr);
    EXPECT_EQ(node->getActionByTag(Action::INVALID_TAG), nullptr);

    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), second);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    second->setTag(8);
    node->stopAllActionsByTag(8);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->stopActionByTag(8);  // nothing left: harmless
    node->stopAllActionsByTag(42);
}

TEST_F(ActionTest, StoppingCallsStopOnceAndReleases) {
    Node* node = addNode();
    Log log;
    Action* a = node->runAction(RecordingAction::create(1.f, &log));
    stepFrames(2);
    node->stopAction(a);
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log.destroyed, 1);  // the pool let go long ago, the manager now
    node->stopAction(nullptr);
}

// --- ownership -----------------------------------------------------------------------

TEST_F(ActionTest, ManagerRetainsActionsNotTargets) {
    Node* node = addNode();
    const unsigned nodeRefs = node->getReferenceCount();
    Log log;
    RecordingAction* a = RecordingAction::create(1.f, &log);
    const unsigned before = a->getReferenceCount();
    node->runAction(a);
    EXPECT_EQ(a->getReferenceCount(), before + 1);
    EXPECT_EQ(node->getReferenceCount(), nodeRefs);
    stepFrames(1);  // pool drained: only the manager holds the action
    EXPECT_EQ(a->getReferenceCount(), 1u);
    EXPECT_EQ(log.destroyed, 0);
    stepFrames(60);
    EXPECT_EQ(log.destroyed, 1);  // finished and released
}

TEST_F(ActionTest, RunningTheSameActionTwiceOrNullIsIgnored) {
    Node* node = addNode();
    Action* a = node->runAction(MoveBy::create(1.f, Vec2(1, 0)));
    node->runAction(a);
    manager()->addAction(a, addNode(), false);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(node->runAction(nullptr), nullptr);
    manager()->addAction(MoveBy::create(1.f, Vec2(1, 0)), nullptr, false);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, DestroyedNodeTakesItsActionsAlong) {
    bool destroyed = false;
    Log log;
    Node* node = WatchedNode::create(&destroyed);
    m_scene->addChild(node);
    node->runAction(RecordingAction::create(10.f, &log));
    node->runAction(RepeatForever::create(RotateBy::create(1.f, 10.f)));
    stepFrames(2);
    node->removeFromParent();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
    stepFrames(2);
}

TEST_F(ActionTest, CallbackStoppingItsOwnSequenceEndsItThere) {
    Node* node = addNode();
    std::vector<int> fired;
    node->runAction(RepeatForever::create(RotateBy::create(1.f, 90.f)));
    node->runAction(Sequence::create(CallFunc::create([&, node] {
                                         fired.push_back(1);
                                         node->stopAllActions();
                                     }),
                                     CallFunc::create([&] { fired.push_back(2); }), MoveBy::create(1.f, Vec2(5, 0)),
                                     nullptr));
    stepFrames(3);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(node->getPositionX(), 0.f);
}

TEST_F(ActionTest, CallbackRemovingItsTargetIsSafe) {
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    m_scene->addChild(node);
    stepFrames(1);  // the pool lets go: the parent holds the only reference
    std::vector<std::string> events;
    node->runAction(Sequence::create(CallFuncN::create([&](Node* n) {
                                         events.push_back("remove");
                                         n->removeFromParent();
                                         // Still alive until the step returns.
                                         events.push_back(destroyed ? "gone" : "alive");
                                         n->setPosition(1, 1);
                                     }),
                                     CallFunc::create([&] { events.push_back("after"); }), nullptr));
    stepFrames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(events, (std::vector<std::string>{"remove", "alive"}));
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemoveSelfInASequenceDestroysTheNodeAfterTheStep) {
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    m_scene->addChild(node);
    int after = 0;
    node->runAction(Sequence::create(MoveBy::create(0.1f, Vec2(1, 0)), RemoveSelf::create(),
                                     CallFunc::create([&] { ++after; }), nullptr));
    stepFrames(1, 0.1f);
    EXPECT_FALSE(destroyed);
    stepFrames(1, 0.1f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(after, 0);  // removal with cleanup stopped the rest
    EXPECT_EQ(m_scene->getChildrenCount(), 0u);
}

TEST_F(ActionTest, CallbackDestroyingAnotherNodeSkipsThatNodesActions) {
    bool destroyedB = false;
    Node* a = addNode("a");
    Node* b = WatchedNode::create(&destroyedB);
    m_scene->addChild(b);
    stepFrames(1);
    Log log;
    a->runAction(CallFunc::create([&, b] { b->removeFromParent(); }));
    b->runAction(RecordingAction::create(1.f, &log));  // stepped after a's action
    stepFrames(1);
    EXPECT_TRUE(destroyedB);
    EXPECT_TRUE(log.updates.empty());
    EXPECT_EQ(log.destroyed, 1);
    stepFrames(2);
}

TEST_F(ActionTest, NodeReleasedOnlyByItsOwnCallbackLivesThroughTheStep) {
    bool destroyed = false;
    Node* node = WatchedNode::create(&destroyed);
    node->retain();  // ours; the pool's reference goes at the end of this frame
    stepFrames(1);
    node->onEnter();  // running without a parent, like a back-end controller
    bool aliveDuringCall = false;
    node->runAction(Sequence::create(CallFuncN::create([&](Node* n) {
                                         n->release();  // the last outside reference
                                         aliveDuringCall = !destroyed;
                                         n->setVisible(false);
                                     }),
                                     DelayTime::create(1.f), nullptr));
    stepFrames(1);
    EXPECT_TRUE(aliveDuringCall);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RemovingEverythingInsideACallbackIsSafe) {
    Node* a = addNode();
    Node* b = addNode();
    int later = 0;
    a->runAction(CallFunc::create([this] { manager()->removeAllActions(); }));
    b->runAction(CallFunc::create([&] { ++later; }));
    a->runAction(MoveBy::create(1.f, Vec2(3, 0)));
    stepFrames(2);
    EXPECT_EQ(later, 0);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
}

// A game's action that calls out in its update and uses its own members
// afterwards, as one that records or animates after a callback would.
class CallingAction : public ActionInterval {
public:
    static CallingAction* create(std::function<void(CallingAction*)> call, int* destroyed) {
        return makeAction<CallingAction>([&](CallingAction* a) {
            a->m_call = std::move(call);
            a->m_destroyed = destroyed;
            return a->initWithDuration(1.f);
        });
    }
    ~CallingAction() override { ++*m_destroyed; }
    CallingAction* clone() const override { return nullptr; }
    CallingAction* reverse() const override { return nullptr; }
    void update(float) override {
        ++m_calls;
        m_call(this);
        m_afterCall = m_calls;  // still alive: written after the callback
    }
    int calls() const { return m_calls; }

private:
    std::function<void(CallingAction*)> m_call;
    int* m_destroyed = nullptr;
    int m_calls = 0;
    int m_afterCall = 0;
};

// The manager keeps a stepped action alive by its own reference: an action
// that its own callback removes, re-adds and removes again, or removes from
// inside a pass run by that callback, lives to the end of its step and goes
// exactly once, right after it.
TEST_F(ActionTest, AnActionRemovedByItsOwnCallbackLivesToTheEndOfItsStep) {
    struct Case {
        const char* name;
        std::function<void(Node*, CallingAction*)> onSecondStep;
    };
    const Case cases[] = {
        {"removed", [](Node* n, CallingAction* a) { n->stopAction(a); }},
        {"stop all", [](Node* n, CallingAction*) { n->stopAllActions(); }},
        {"re-added and removed again",
         [](Node* n, CallingAction* a) {
             n->stopAction(a);
             n->runAction(a);
             n->stopAction(a);
         }},
        {"removed in a nested pass",
         [](Node* n, CallingAction*) {
             // The nested pass steps the action again; that step removes it.
             Director::getInstance()->getActionManager()->update(0.f);
             EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        int destroyed = 0;
        const bool nested = std::string(c.name) == "removed in a nested pass";
        node->runAction(CallingAction::create(
            [&, node](CallingAction* a) {
                // From the second frame on only the manager holds it.
                if (a->calls() == 2) c.onSecondStep(node, a);
                else if (nested && a->calls() == 3) node->stopAction(a);
                EXPECT_EQ(destroyed, 0);
            },
            &destroyed));
        stepFrames(1);
        EXPECT_EQ(destroyed, 0);
        stepFrames(1);
        EXPECT_EQ(destroyed, 1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        stepFrames(1);
        EXPECT_EQ(destroyed, 1);
    }
}

// A node keeps its first actions in its record and more in a list of their
// own; stopping all of them from one of their own callbacks, in the middle
// of the pass, stops each once and lets go of all, whichever way they lie.
TEST_F(ActionTest, StoppingManyActionsOfANodeFromTheirOwnCallbackStopsEachOnce) {
    for (int n : {1, 2, 5}) {
        SCOPED_TRACE(n);
        Node* node = addNode();
        std::vector<Log> logs(static_cast<std::size_t>(n));
        for (Log& log : logs) node->runAction(RecordingAction::create(1.f, &log));
        node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([node] { node->stopAllActions(); }),
                                         nullptr));
        for (Log& log : logs) node->runAction(RecordingAction::create(1.f, &log));  // stepped after the call
        stepFrames(3, 0.05f);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        for (const Log& log : logs) {
            EXPECT_EQ(log.starts, 2);
            EXPECT_EQ(log.stops, 2);
            EXPECT_EQ(log.destroyed, 2);
            EXPECT_EQ(log.updates.size(), 5u);  // three frames of the first, two of the second
        }
        stepFrames(1, 0.05f);
        for (const Log& log : logs) EXPECT_EQ(log.updates.size(), 5u);
    }
}

// A frame's pass fetches entries well ahead of the one it steps; a
// callback that destroys nodes further on, and adds so many actions that
// the manager's list grows, leaves nothing stale for it to read or step.
TEST_F(ActionTest, NodesAheadDestroyedAndActionsAddedMidPass) {
    std::vector<Log> logs(60);
    std::vector<Node*> nodes;
    bool destroyed[60] = {};
    Node* first = addNode("first");
    stepFrames(1);
    Log added;
    // Stepped before every node below, in the second frame from now.
    first->runAction(Sequence::create(DelayTime::create(1.f / 60.f), CallFunc::create([&] {
                                          for (std::size_t i = 0; i < 60; i += 2) nodes[i]->removeFromParent();
                                          for (int k = 0; k < 500; ++k)
                                              first->runAction(RecordingAction::create(1.f, &added));
                                      }),
                                      nullptr));
    for (int i = 0; i < 60; ++i) {
        Node* n = WatchedNode::create(&destroyed[i]);
        m_scene->addChild(n);
        n->runAction(Sequence::create(RecordingAction::create(1.f, &logs[static_cast<std::size_t>(i)]),
                                      MoveBy::create(1.f, Vec2(1, 0)), nullptr));
        nodes.push_back(n);
    }
    stepFrames(1);  // every first step; the pool lets go of the nodes
    stepFrames(1);
    for (std::size_t i = 0; i < 60; ++i) {
        EXPECT_EQ(destroyed[i], i % 2 == 0) << i;
        EXPECT_EQ(logs[i].updates.size(), i % 2 == 0 ? 1u : 2u) << i;
    }
    EXPECT_TRUE(added.updates.empty());  // added mid-pass: first step next frame
    stepFrames(1);
    EXPECT_EQ(added.updates.size(), 500u);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 530u);
    m_scene->removeAllChildren();  // before the logs and flags go
}

// A running action knows its entry in the manager; an action outliving a
// manager that has gone runs in the next one like any fresh action.
TEST_F(ActionTest, ActionOutlivingItsManagerRunsInTheNext) {
    Log log;
    RecordingAction* action = RecordingAction::create(1.f, &log);
    action->retain();
    Node* loose = Node::create();
    loose->retain();
    {
        ActionManager local;
        local.addAction(action, loose, false);
        local.update(0.1f);
    }
    Node* node = addNode();
    node->runAction(action);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 1u);
    stepFrames(2);
    EXPECT_EQ(log.updates.size(), 3u);
    manager()->removeAction(action);
    EXPECT_EQ(manager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(log.stops, 1);
    action->release();
    loose->release();
}

TEST_F(ActionTest, StandaloneManagerReleasesActionsWithoutStopWhenDestroyed) {
    Log log;
    Node* node = Node::create();
    node->retain();
    {
        ActionManager local;
        local.addAction(RecordingAction::create(1.f, &log), node, false);
        local.update(0.1f);
        local.update(0.1f);
        EXPECT_EQ(log.updates.size(), 2u);
        stepFrames(1);  // the pool's reference goes
    }
    // Released without stop(): the target may already be gone at that point.
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(log.stops, 0);
    node->release();
}

}  // namespace
}  // namespace test
}  // namespace engine
