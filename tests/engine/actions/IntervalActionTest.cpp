// The property actions: values part-way and at the end, reverses, clones,
// and the stacking of relative moves.

#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <typeinfo>

#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace test {
namespace {

// Drives an action by hand: start on node, then update(t) for each t.
void drive(ActionInterval* action, Node* node, std::initializer_list<float> ts) {
    // No action manager is involved here, so the function holds its own reference for as long as
    // it uses the action. Stopping comes before the release because the action must still exist to
    // let go of its target.
    action->retain();
    action->startWithTarget(node);
    for (float t : ts) action->update(t);
    action->stop();
    action->release();
}

struct ValueCase {
    const char* name;
    // May be empty, and the test then leaves the node in its default state. The check before the
    // call matters, since calling an empty std::function throws.
    std::function<void(Node*)> prepare;
    // A factory rather than a finished action: each case needs two fresh actions, and they must be
    // made while the test runs, not while the table is being set up.
    std::function<ActionInterval*()> make;
    std::function<void(Node*)> checkHalf;  // after update(0.5)
    std::function<void(Node*)> checkEnd;   // after update(1)
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }


class ValueTest : public ActionTest, public ::testing::WithParamInterface<ValueCase> {};

// Two nodes are prepared alike, one for the middle and one for the end. They get different time
// steps, 0.25 then 0.5 against 0.5, 0.9 and 1, so an action that adds up small moves must come out
// right whatever the step sizes are.
TEST_P(ValueTest, HalfWayAndEnd) {
    const ValueCase& c = GetParam();
    Node* node = addNode();
    if (c.prepare) c.prepare(node);
    Node* other = addNode();
    if (c.prepare) c.prepare(other);
    drive(c.make(), node, {0.f, 0.25f, 0.5f});
    c.checkHalf(node);
    drive(c.make(), other, {0.f, 0.5f, 0.9f, 1.f});
    c.checkEnd(other);
}

// Each of these helpers returns a function that can stand directly in a table row. This one allows
// for rounding and is used for the half-way points.
auto pos = [](float x, float y) {
    return [x, y](Node* n) {
        EXPECT_NEAR(n->getPositionX(), x, 1e-4f);
        EXPECT_NEAR(n->getPositionY(), y, 1e-4f);
    };
};
// No tolerance here. For MoveTo from x = 10 to 0.3, adding the float difference back to the start
// gives about 0.3000002, so an absolute move passes only if it sets its target itself at the end.
auto exactPos = [](float x, float y) {
    return [x, y](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(x, y)); };
};
auto at = [](float x, float y) { return [x, y](Node* n) { n->setPosition(x, y); }; };

// Some half-way values come from more than a plain average. The single hop of JumpByOneHop is at
// its top, so y is 10 * 0.5 + 40 = 45, while JumpBy is between its two hops and back at 0.
// RotateToBackwards turns from 0 by -90 and passes -45, yet must finish on the requested 270.
// TintByClamps clamps the result and not the delta: red is 100 + 150 = 250 at half and 400, held
// to 255, at the end.
INSTANTIATE_TEST_SUITE_P(
    Properties, ValueTest,
    ::testing::Values(
        ValueCase{"MoveBy", at(10, 20), [] { return MoveBy::create(1.f, Vec2(100, -20)); }, pos(60, 10),
                  exactPos(110, 0)},
        ValueCase{"MoveTo", at(10, 20), [] { return MoveTo::create(1.f, Vec2(0.3f, 0.7f)); }, pos(5.15f, 10.35f),
                  exactPos(0.3f, 0.7f)},
        // Two hops of height 40: at t = 0.25 the first is at its top.
        ValueCase{"JumpBy", at(0, 0), [] { return JumpBy::create(1.f, Vec2(100, 0), 40.f, 2); }, pos(50, 0),
                  exactPos(100, 0)},
        ValueCase{"JumpByOneHop", at(0, 0), [] { return JumpBy::create(1.f, Vec2(100, 10), 40.f, 1); },
                  pos(50, 45), exactPos(100, 10)},
        ValueCase{"JumpTo", at(10, 10), [] { return JumpTo::create(1.f, Vec2(30.3f, 10), 40.f, 1); },
                  pos(20.15f, 50), exactPos(30.3f, 10)},
        // B(0.5) = (P0 + 3 P1 + 3 P2 + P3) / 8.
        ValueCase{"BezierBy", at(10, 0),
                  [] {
                      // The end point comes first, then the two control points, all as offsets
                      // from the start at (10, 0). Half-way x is 10 + (3 * 100 + 100) / 8 = 60 and
                      // y is (3 * 80 + 3 * 80) / 8 = 60.
                      return BezierBy::create(1.f, BezierConfig{Vec2(100, 0), Vec2(0, 80), Vec2(100, 80)});
                  },
                  pos(60, 60), exactPos(110, 0)},
        ValueCase{"BezierTo", at(10, 0),
                  [] {
                      // The same curve in absolute points, each moved by the start (10, 0), so
                      // both checks match those of BezierBy.
                      return BezierTo::create(1.f, BezierConfig{Vec2(110, 0), Vec2(10, 80), Vec2(110, 80)});
                  },
                  pos(60, 60), exactPos(110, 0)},
        ValueCase{"ScaleToUniform", nullptr, [] { return ScaleTo::create(1.f, 3.f); },
                  [](Node* n) {
                      // An unprepared node has scale 1, so half-way to 3 is 2.
                      EXPECT_FLOAT_EQ(n->getScaleX(), 2.f);
                      EXPECT_FLOAT_EQ(n->getScaleY(), 2.f);
                  },
                  [](Node* n) {
                      // ScaleTo must land on the exact number it was given, while the ScaleBy row
                      // below is compared with float tolerance because its end is a product.
                      EXPECT_EQ(n->getScaleX(), 3.f);
                      EXPECT_EQ(n->getScaleY(), 3.f);
                  }},
        ValueCase{"ScaleToPerAxis", [](Node* n) { n->setScale(2.f, 1.f); },
                  [] { return ScaleTo::create(1.f, 1.f, 0.3f); },
                  [](Node* n) {
                      // The axes run separately: x goes from 2 to 1 and y from 1 to 0.3, which
                      // puts the middle at 1.5 and 0.65.
                      EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f);
                      EXPECT_FLOAT_EQ(n->getScaleY(), 0.65f);
                  },
                  [](Node* n) {
                      EXPECT_EQ(n->getScaleX(), 1.f);
                      EXPECT_EQ(n->getScaleY(), 0.3f);
                  }},
        ValueCase{"ScaleByPerAxis", [](Node* n) { n->setScale(2.f, 0.5f); },
                  [] { return ScaleBy::create(1.f, 2.f, 3.f); },
                  [](Node* n) {
                      // The arguments are factors on the starting scale. From (2, 0.5) with
                      // factors 2 and 3 the end is (4, 1.5), and the middle is the average of
                      // start and end, (3, 1).
                      EXPECT_FLOAT_EQ(n->getScaleX(), 3.f);
                      EXPECT_FLOAT_EQ(n->getScaleY(), 1.f);
                  },
                  [](Node* n) {
                      EXPECT_FLOAT_EQ(n->getScaleX(), 4.f);
                      EXPECT_FLOAT_EQ(n->getScaleY(), 1.5f);
                  }},
        // The short way round: 350 -> 10 goes forward through 360.
        ValueCase{"RotateToShortWay", [](Node* n) { n->setRotation(350.f); },
                  [] { return RotateTo::create(1.f, 10.f); },
                  [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360.f); },
                  [](Node* n) { EXPECT_EQ(n->getRotation(), 10.f); }},
        ValueCase{"RotateToBackwards", [](Node* n) { n->setRotation(0.f); },
                  [] { return RotateTo::create(1.f, 270.f); },
                  [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -45.f); },
                  [](Node* n) { EXPECT_EQ(n->getRotation(), 270.f); }},
        ValueCase{"RotateBy", [](Node* n) { n->setRotation(30.f); }, [] { return RotateBy::create(1.f, -400.f); },
                  [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -170.f); },
                  [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -370.f); }},
        ValueCase{"SkewBy", nullptr, [] { return SkewBy::create(1.f, 10.f, -20.f); },
                  [](Node* n) {
                      EXPECT_FLOAT_EQ(n->getSkewX(), 5.f);
                      EXPECT_FLOAT_EQ(n->getSkewY(), -10.f);
                  },
                  [](Node* n) {
                      EXPECT_FLOAT_EQ(n->getSkewX(), 10.f);
                      EXPECT_FLOAT_EQ(n->getSkewY(), -20.f);
                  }},
        // Opacity rounds to the nearest step: 255 -> 0 at 0.5 is 127.5 -> 128.
        ValueCase{"FadeOut", nullptr, [] { return FadeOut::create(1.f); },
                  [](Node* n) { EXPECT_EQ(n->getOpacity(), 128); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        // FadeIn starts from the current opacity.
        ValueCase{"FadeInFromCurrent", [](Node* n) { n->setOpacity(55); }, [] { return FadeIn::create(1.f); },
                  [](Node* n) { EXPECT_EQ(n->getOpacity(), 155); },
                  [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        ValueCase{"FadeTo", [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(1.f, 100); },
                  [](Node* n) { EXPECT_EQ(n->getOpacity(), 50); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        ValueCase{"TintTo", [](Node* n) { n->setColor(Color3B(0, 100, 255)); },
                  [] { return TintTo::create(1.f, 200, 0, 55); },
                  [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(100, 50, 155)); },
                  [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(200, 0, 55)); }},
        // Deltas past the ends clamp to 0..255.
        ValueCase{"TintByClamps", [](Node* n) { n->setColor(Color3B(100, 100, 100)); },
                  [] { return TintBy::create(1.f, 300, -300, 20); },
                  [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(250, 0, 110)); },
                  [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 0, 120)); }}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// All cases run in turn on one node, so anything a reverse fails to undo also shows up in the
// cases after it. The start values differ from the defaults, except for skew, so a reverse that
// merely resets the node would be noticed.
TEST_F(ActionTest, ReverseUndoesRelativeActions) {
    struct Case {
        const char* name;
        ActionInterval* action;
    };
    Node* node = addNode();
    node->setPosition(5, 5);
    node->setRotation(10.f);
    node->setScale(2.f, 0.5f);
    node->setColor(Color3B(10, 20, 30));
    // The tint takes (10, 20, 30) to (60, 80, 10), inside 0..255 on each channel. That matters,
    // because a clamped channel could not be restored: 30 - 50 stops at 0, and adding 50 back
    // gives 50. The scale factors 4 and 0.25 lead from (2, 0.5) to (8, 0.125) and back.
    const Case cases[] = {
        {"MoveBy", MoveBy::create(0.2f, Vec2(10, -30))},
        {"JumpBy", JumpBy::create(0.2f, Vec2(10, 4), 20.f, 3)},
        {"BezierBy", BezierBy::create(0.2f, BezierConfig{Vec2(30, 0), Vec2(5, 40), Vec2(25, -40)})},
        {"RotateBy", RotateBy::create(0.2f, 75.f)},
        {"ScaleBy", ScaleBy::create(0.2f, 4.f, 0.25f)},
        {"SkewBy", SkewBy::create(0.2f, 15.f, 5.f)},
        {"TintBy", TintBy::create(0.2f, 50, 60, -20)},
    };
    for (const Case& c : cases) c.action->retain();  // they outlive the first frame's pool
    for (const Case& c : cases) {
        // Made just before it is run, so unlike the actions in the table it needs no extra
        // reference of its own.
        ActionInterval* back = c.action->reverse();
        ASSERT_NE(back, nullptr) << c.name;
        node->runAction(Sequence::create(c.action, back, nullptr));
        framesUntilIdle(node, 0.05f);
        // Every property is compared after each case, not only the one the action works on, which
        // also catches side effects.
        EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(5, 5), 1e-3f)) << c.name;
        EXPECT_NEAR(node->getRotation(), 10.f, 1e-3f) << c.name;
        EXPECT_NEAR(node->getScaleX(), 2.f, 1e-5f) << c.name;
        EXPECT_NEAR(node->getScaleY(), 0.5f, 1e-5f) << c.name;
        EXPECT_NEAR(node->getSkewX(), 0.f, 1e-4f) << c.name;
        EXPECT_EQ(node->getColor(), Color3B(10, 20, 30)) << c.name;
    }
    for (const Case& c : cases) c.action->release();
}

// An absolute action holds only its target, not where it will start from, so there is nothing to
// build a reverse from and the result is null. Copying it needs no start value.
TEST_F(ActionTest, AbsoluteActionsHaveNoReverseButClone) {
    std::vector<ActionInterval*> absolute = {
        MoveTo::create(1.f, Vec2(1, 1)),    JumpTo::create(1.f, Vec2(1, 1), 5.f, 1),
        BezierTo::create(1.f, {}),          ScaleTo::create(1.f, 2.f),
        RotateTo::create(1.f, 90.f),        SkewTo::create(1.f, 1.f, 1.f),
        FadeTo::create(1.f, 9),             TintTo::create(1.f, Color3B::RED),
    };
    for (ActionInterval* a : absolute) {
        EXPECT_EQ(a->reverse(), nullptr);
        ActionInterval* c = a->clone();
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c, a);
        // Dereferencing the pointers makes typeid report the real class, so a clone that came back
        // as a base class would fail.
        EXPECT_EQ(typeid(*c), typeid(*a));
        EXPECT_EQ(c->getDuration(), a->getDuration());
    }
    // The two plain fades are the exception: each has the other as its reverse.
    EXPECT_NE(dynamic_cast<FadeOut*>(FadeIn::create(1.f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<FadeIn*>(FadeOut::create(1.f)->reverse()), nullptr);
}

// Three actions move the node at the same time, and the result must be the sum of their offsets:
// 100 + 10 in x and 50 in y, with the jump's arc back at 0. An action that wrote its own start
// plus progress would wipe out what the others had added.
TEST_F(ActionTest, RelativeMovesStackWithEachOther) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    node->runAction(MoveBy::create(1.f, Vec2(0, 50)));
    node->runAction(JumpBy::create(1.f, Vec2(10, 0), 30.f, 2));
    framesUntilIdle(node, 0.1f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(110, 50), 1e-3f));
}

TEST_F(ActionTest, MoveByKeepsAnOutsideChangeMadeWhileRunning) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    stepFrames(1, 0.5f);
    stepFrames(1, 0.5f);  // at 50
    // The outside change comes half-way. The second half must add only (50, 0) to whatever
    // position it finds, so y stays at -30.
    node->setPositionY(-30.f);
    stepFrames(1, 0.5f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, -30), 1e-4f));
}

TEST_F(ActionTest, MoveToEndsOnItsTargetWhateverHappenedMeanwhile) {
    Node* node = addNode();
    node->runAction(MoveTo::create(1.f, Vec2(384, 512)));
    stepFrames(1, 0.5f);
    stepFrames(1, 0.5f);
    // Unlike MoveBy, the absolute move drops an outside change: its last update puts the node on
    // the target wherever it was.
    node->setPosition(-1000, 7);
    stepFrames(1, 0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(384, 512));
}

TEST_F(ActionTest, BlinkTogglesAndRestoresVisibility) {
    Node* node = addNode();
    node->runAction(Blink::create(1.f, 2));
    // The starting frame already applies t = 0, which lies in the hidden half of the first blink.
    // Eight more frames of 0.125 then complete the second.
    stepFrames(1, 0.125f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(framesUntilIdle(node, 0.125f), 8);
    EXPECT_TRUE(node->isVisible());  // the end restores the start state

    // A blinking node stopped half-way gets its visibility back.
    node->setVisible(false);
    Action* blink = node->runAction(Blink::create(1.f, 3));
    // Three frames bring t to 0.25. With three blinks a slice lasts 1/3, so this is 0.75 of the
    // first slice and the node is showing. Hidden after the stop therefore means that the start
    // state was put back.
    stepFrames(3, 0.125f);
    node->stopAction(blink);
    EXPECT_FALSE(node->isVisible());
    node->setVisible(true);
    blink = node->runAction(Blink::create(1.f, 1));
    stepFrames(4, 0.125f);  // t = 0.375: hidden
    EXPECT_FALSE(node->isVisible());
    node->stopAction(blink);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, BlinkVisibilityOverTime) {
    Node* node = addNode();
    // Each half-second slice hides in its first half and shows in its second.
    auto* blink = Blink::create(1.f, 2);
    // The action is updated by hand and no manager holds it, so the test keeps the reference.
    blink->retain();
    blink->startWithTarget(node);
    const struct {
        float t;
        // Slices are half a second long: 0.3 is 0.6 of the first slice and shows, 0.6 is 0.2 of
        // the second and hides. At 1 the start state returns.
        bool visible;
    } samples[] = {{0.f, false}, {0.1f, false}, {0.3f, true}, {0.6f, false}, {0.8f, true}, {1.f, true}};
    for (const auto& s : samples) {
        blink->update(s.t);
        EXPECT_EQ(node->isVisible(), s.visible) << "t = " << s.t;
    }
    blink->release();
}

TEST_F(ActionTest, UserDefinedIntervalActionClonesAndReverses) {
    // The action, its clone and its reverse all write into this one log, so the counts below cover
    // the three together.
    RecordingAction::Log log;
    auto* a = RecordingAction::create(0.4f, &log);
    ActionInterval* c = a->clone();
    EXPECT_FLOAT_EQ(c->getDuration(), 0.4f);
    Node* node = addNode();
    node->runAction(Sequence::create(a, c, a->reverse(), nullptr));
    // Three parts of 0.4 seconds make six frames of 0.2, plus the starting frame.
    EXPECT_EQ(framesUntilIdle(node, 0.2f), 7);
    EXPECT_EQ(log.starts, 3);
    // Each part must receive exactly 1 once; a part cut short at 0.99 or finished twice would
    // change the count.
    EXPECT_EQ(std::count(log.updates.begin(), log.updates.end(), 1.f), 3);
}

// A negative or NaN duration becomes 0, so both moves apply in full on the first frame and are
// then removed. Letting NaN through would spoil each later time comparison, as those are all false
// for NaN.
TEST_F(ActionTest, BadDurationsCountAsZero) {
    Node* node = addNode();
    node->runAction(MoveBy::create(-1.f, Vec2(5, 0)));
    node->runAction(MoveBy::create(std::nanf(""), Vec2(0, 5)));
    EXPECT_EQ(MoveBy::create(-3.f, Vec2())->getDuration(), 0.f);
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, OddFrameDeltasDoNotMoveTime) {
    Node* node = addNode();
    node->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    ActionManager* am = manager();
    // The zero update starts the action. The negative, NaN and infinite deltas after it must add
    // no time, so the half second that follows counts in full and x is 10 * 0.5 = 5.
    am->update(0.f);
    am->update(-5.f);
    am->update(std::nanf(""));
    am->update(std::numeric_limits<float>::infinity());
    EXPECT_EQ(node->getPositionX(), 0.f);
    am->update(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
}

}  // namespace
}  // namespace test
}  // namespace engine

namespace engine {
namespace test {
namespace {

// A node that notes the points given through its own point setter, as a
// ludo coin notes its yard spot.
class SpotNode : public Node {
public:
    static SpotNode* make() {
        auto* n = new SpotNode();
        n->init();
        n->autorelease();
        return n;
    }
    // Only the overload that takes a point is overridden. The using-declaration below is needed
    // because an override hides the base class's other overloads of the same name, the one with
    // two floats among them.
    void setPosition(const Vec2& p) override {
        spot = p;
        Node::setPosition(p);
    }
    using Node::setPosition;
    Vec2 spot;
};

// Actions that move a node must change its position without passing through the overridden point
// setter, or running one would overwrite the noted spot.
TEST_F(ActionTest, MoveActionsPlaceThroughTheCoreSetterAndLeaveTheOwnSpot) {
    struct Case {
        const char* name;
        // Returns the common base type so that the instant Place can share the table with the
        // timed moves.
        std::function<FiniteTimeAction*()> make;
        Vec2 end;
    };
    const std::vector<Case> cases = {
        {"MoveTo", [] { return MoveTo::create(0.2f, Vec2(50, 60)); }, Vec2(50, 60)},
        {"MoveBy", [] { return MoveBy::create(0.2f, Vec2(5, 5)); }, Vec2(15, 25)},
        {"JumpTo", [] { return JumpTo::create(0.2f, Vec2(40, 20), 30.f, 2); }, Vec2(40, 20)},
        {"BezierTo", [] { return BezierTo::create(0.2f, BezierConfig{Vec2(70, 0), Vec2(0, 50), Vec2(50, 50)}); },
         Vec2(70, 0)},
        {"Place", [] { return Place::create(Vec2(1, 2)); }, Vec2(1, 2)},
        {"eased MoveTo", [] { return EaseIn::create(MoveTo::create(0.2f, Vec2(9, 9)), 2.f); }, Vec2(9, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpotNode* coin = SpotNode::make();
        m_scene->addChild(coin);
        coin->setPosition(Vec2(10, 20));  // the yard spot
        coin->runAction(c.make());
        stepFrames(20);
        EXPECT_EQ(coin->getPosition(), c.end);
        // Still the value set by hand before the action ran, although the node has moved to the
        // case's end point.
        EXPECT_EQ(coin->spot, Vec2(10, 20));
        // Both setters put the node at the same place.
        coin->setPosition(3.f, 4.f);
        EXPECT_EQ(coin->getPosition(), Vec2(3, 4));
        EXPECT_EQ(coin->spot, Vec2(10, 20));
        // The node is already at (3, 4), so the position does not change, but the point setter
        // must still note the spot.
        coin->setPosition(Vec2(3, 4));
        EXPECT_EQ(coin->spot, Vec2(3, 4));
        // Each case works with its own new node, and the old one leaves the scene before the next
        // is made.
        coin->removeFromParent();
    }
}

}  // namespace
}  // namespace test
}  // namespace engine
