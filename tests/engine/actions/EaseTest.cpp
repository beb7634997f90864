// Easing curves at known points, and eased actions over the frame loop.

#include <cmath>
#include <functional>
#include <ostream>

#include "tests/engine/actions/ActionTestSupport.h"

namespace engine {
namespace test {
namespace {

// The two ends are not stored in the row, because the test expects exactly 0 at 0 and exactly 1 at
// 1 from each curve. Curves that need a rate or a period are wrapped in a lambda that fixes it, so
// that they all fit one float-to-float signature.
struct CurveCase {
    const char* name;
    std::function<float(float)> curve;
    float at25;
    float at50;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CurveCase. Without it a failing case is printed as raw bytes instead of its name.
void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }


class CurveTest : public ::testing::TestWithParam<CurveCase> {};

// The ends are compared without tolerance: a curve that computes 0.9999999 at 1 fails here, even
// though the inner points allow an error of 1e-6.
TEST_P(CurveTest, KnownValuesAndExactEnds) {
    const CurveCase& c = GetParam();
    EXPECT_EQ(c.curve(0.f), 0.f) << c.name;
    EXPECT_NEAR(c.curve(0.25f), c.at25, 1e-6f) << c.name;
    EXPECT_NEAR(c.curve(0.5f), c.at50, 1e-6f) << c.name;
    EXPECT_EQ(c.curve(1.f), 1.f) << c.name;
}

using namespace tweenfunc;

// Expected values can be worked out by hand. easeIn is a power, 0.25^2 = 0.0625, and easeOut takes
// the inverse power, 0.25^(1/2) = 0.5. For sine, expo, elastic, back and bounce the out curve
// mirrors the in curve, out(t) = 1 - in(1 - t): expoIn gives 0.03125 at half time and expoOut
// gives 1 - 0.03125 = 0.96875. The in-out curves all pass through 0.5 at half time. The last
// argument turns the row name into the test name suffix, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveTest,
    ::testing::Values(
        CurveCase{"easeIn2", [](float t) { return easeIn(t, 2.f); }, 0.0625f, 0.25f},
        CurveCase{"easeIn3", [](float t) { return easeIn(t, 3.f); }, 0.015625f, 0.125f},
        CurveCase{"easeOut2", [](float t) { return easeOut(t, 2.f); }, 0.5f, 0.70710678f},
        CurveCase{"easeInOut2", [](float t) { return easeInOut(t, 2.f); }, 0.125f, 0.5f},
        CurveCase{"easeInOut3", [](float t) { return easeInOut(t, 3.f); }, 0.0625f, 0.5f},
        CurveCase{"sineIn", sineEaseIn, 0.07612047f, 0.29289322f},
        CurveCase{"sineOut", sineEaseOut, 0.38268343f, 0.70710678f},
        CurveCase{"sineInOut", sineEaseInOut, 0.14644661f, 0.5f},
        CurveCase{"expoIn", expoEaseIn, 0.0055242717f, 0.03125f},
        CurveCase{"expoOut", expoEaseOut, 0.82322330f, 0.96875f},
        CurveCase{"expoInOut", expoEaseInOut, 0.015625f, 0.5f},
        CurveCase{"elasticIn", [](float t) { return elasticEaseIn(t, 0.3f); }, -0.0055242717f, -0.015625f},
        CurveCase{"elasticOut", [](float t) { return elasticEaseOut(t, 0.3f); }, 0.91161165f, 1.015625f},
        CurveCase{"elasticInOut", [](float t) { return elasticEaseInOut(t, 0.3f); }, -0.0078125f, 0.5f},
        CurveCase{"elasticOut085", [](float t) { return elasticEaseOut(t, 0.85f); }, 1.04837724f, 1.02656929f},
        CurveCase{"elasticIn085", [](float t) { return elasticEaseIn(t, 0.85f); }, 0.00408249f, -0.02656929f},
        // A period of 0 or less falls back to 0.3.
        CurveCase{"elasticOutNoPeriod", [](float t) { return elasticEaseOut(t, 0.f); }, 0.91161165f, 1.015625f},
        CurveCase{"backIn", backEaseIn, -0.06413656f, -0.0876975f},
        CurveCase{"backOut", backEaseOut, 0.81740969f, 1.0876975f},
        CurveCase{"backInOut", backEaseInOut, -0.09968184f, 0.5f},
        CurveCase{"bounceIn", bounceEaseIn, 0.02734375f, 0.234375f},
        CurveCase{"bounceOut", bounceEaseOut, 0.47265625f, 0.765625f},
        CurveCase{"bounceInOut", bounceEaseInOut, 0.1171875f, 0.5f},
        // A rate of 0 or less is linear instead of dividing by zero.
        CurveCase{"easeOutRate0", [](float t) { return easeOut(t, 0.f); }, 0.25f, 0.5f}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// --- eased actions -------------------------------------------------------------------

struct EaseCase {
    const char* name;
    // Takes the plain inner action and returns it inside the easing under test.
    std::function<ActionInterval*(ActionInterval*)> wrap;
    // Must describe the same easing as wrap, with the same rate or period. Where wrap leaves the
    // elastic period out, the curve uses 0.3, so those rows also pin the default period.
    std::function<float(float)> curve;
};
void PrintTo(const EaseCase& c, std::ostream* os) { *os << c.name; }


// WithParamInterface is used instead of TestWithParam because ActionTest already brings in the
// GoogleTest base class, and a second copy of it would make the fixture ambiguous.
class EasedMoveTest : public ActionTest, public ::testing::WithParamInterface<EaseCase> {};

// Checks x at a quarter and y at half of the time, so both axes are seen to follow the curve. With
// EaseIn at rate 2, x is 10 + 100 * 0.0625 = 16.25 at the quarter and y is 50 * 0.25 = 12.5 at the
// half.
TEST_P(EasedMoveTest, FollowsTheCurveAndEndsExactly) {
    const EaseCase& c = GetParam();
    Node* node = addNode();
    node->setPosition(10, 0);
    node->runAction(c.wrap(MoveTo::create(1.f, Vec2(110, 50))));
    // The first frame only starts the action; its delta is not counted. That is why five frames of
    // 0.25 are needed for one second.
    stepFrames(1, 0.25f);  // t = 0
    EXPECT_FLOAT_EQ(node->getPositionX(), 10.f);
    stepFrames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 10.f + 100.f * c.curve(0.25f), 1e-3f) << c.name;
    stepFrames(1, 0.25f);
    EXPECT_NEAR(node->getPositionY(), 50.f * c.curve(0.5f), 1e-3f) << c.name;
    // These two frames bring t to 0.75 and then 1. The end must equal the target exactly, and the
    // finished action must be gone from the node.
    stepFrames(2, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(110, 50)) << c.name;
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Eases, EasedMoveTest,
    ::testing::Values(
        EaseCase{"EaseIn", [](ActionInterval* a) { return EaseIn::create(a, 2.f); },
                 [](float t) { return easeIn(t, 2.f); }},
        EaseCase{"EaseOut", [](ActionInterval* a) { return EaseOut::create(a, 3.f); },
                 [](float t) { return easeOut(t, 3.f); }},
        EaseCase{"EaseInOut", [](ActionInterval* a) { return EaseInOut::create(a, 2.f); },
                 [](float t) { return easeInOut(t, 2.f); }},
        EaseCase{"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); }, sineEaseIn},
        EaseCase{"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); }, sineEaseOut},
        EaseCase{"EaseSineInOut", [](ActionInterval* a) { return EaseSineInOut::create(a); }, sineEaseInOut},
        EaseCase{"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, expoEaseIn},
        EaseCase{"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); },
                 expoEaseOut},
        EaseCase{"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); },
                 expoEaseInOut},
        EaseCase{"EaseElasticIn", [](ActionInterval* a) { return EaseElasticIn::create(a); },
                 [](float t) { return elasticEaseIn(t, 0.3f); }},
        EaseCase{"EaseElasticOut085", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.85f); },
                 [](float t) { return elasticEaseOut(t, 0.85f); }},
        EaseCase{"EaseElasticInOut", [](ActionInterval* a) { return EaseElasticInOut::create(a); },
                 [](float t) { return elasticEaseInOut(t, 0.3f); }},
        EaseCase{"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); }, backEaseIn},
        EaseCase{"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, backEaseOut},
        EaseCase{"EaseBackInOut", [](ActionInterval* a) { return EaseBackInOut::create(a); }, backEaseInOut},
        EaseCase{"EaseBounceIn", [](ActionInterval* a) { return EaseBounceIn::create(a); }, bounceEaseIn},
        EaseCase{"EaseBounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, bounceEaseOut},
        EaseCase{"EaseBounceInOut", [](ActionInterval* a) { return EaseBounceInOut::create(a); },
                 bounceEaseInOut}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

// Reversing an easing gives the opposite easing with the same period or rate, while an in-out
// easing gives its own type again.
TEST_F(ActionTest, EaseReverseSwapsInAndOut) {
    auto* in = EaseElasticIn::create(MoveBy::create(1.f, Vec2(10, 0)), 0.85f);
    // The cast yields null both for a wrong type and for a missing reverse, so the assert has to
    // come before the period is read.
    auto* rev = dynamic_cast<EaseElasticOut*>(in->reverse());
    ASSERT_NE(rev, nullptr);
    EXPECT_FLOAT_EQ(rev->getPeriod(), 0.85f);
    EXPECT_NE(dynamic_cast<EaseBackIn*>(EaseBackOut::create(MoveBy::create(1.f, Vec2(1, 0)))->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<EaseInOut*>(EaseInOut::create(MoveBy::create(1.f, Vec2(1, 0)), 2.f)->reverse()),
              nullptr);
    auto* rate = dynamic_cast<EaseOut*>(EaseIn::create(MoveBy::create(1.f, Vec2(1, 0)), 3.f)->reverse());
    ASSERT_NE(rate, nullptr);
    EXPECT_FLOAT_EQ(rate->getRate(), 3.f);
    // An absolute inner action cannot be reversed, nor can its easing.
    EXPECT_EQ(EaseSineIn::create(MoveTo::create(1.f, Vec2(1, 0)))->reverse(), nullptr);
}

TEST_F(ActionTest, EasedActionReversedComesBack) {
    Node* node = addNode();
    auto* go = EaseBounceOut::create(MoveBy::create(0.5f, Vec2(40, 20)));
    // Half a second out and half a second back make ten frames of 0.1 after the starting one; the
    // twenty stepped below leave room to spare.
    node->runAction(Sequence::create(go, go->reverse(), nullptr));
    stepFrames(1, 0.1f);
    stepFrames(20, 0.1f);
    EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2::ZERO, 1e-4f));
}

TEST_F(ActionTest, OvershootingEaseOverASequenceFiresItsCallbacksOnce) {
    // Back-in runs time backwards first; the parts must not fire again when
    // time comes forward.
    Node* node = addNode();
    int head = 0, middle = 0, tail = 0;
    // The callbacks sit at the start, the middle and the end of the sequence, the places that an
    // easing running outside 0..1 can cross more than once. The curve is at about -0.0997 at a
    // quarter of the time, for example.
    node->runAction(EaseBackInOut::create(Sequence::create(
        CallFunc::create([&] { ++head; }), MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++middle; }),
        MoveBy::create(0.5f, Vec2(0, 10)), CallFunc::create([&] { ++tail; }), nullptr)));
    // One starting frame plus 1 / 0.02 = 50 timed frames.
    int frames = framesUntilIdle(node, 0.02f);
    EXPECT_EQ(frames, 51);
    EXPECT_EQ(head, 1);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(tail, 1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
}

TEST_F(ActionTest, ElasticOutOvershootsTheLastPartOfASequence) {
    Node* node = addNode();
    // At half time the curve gives 1.015625, which is 1.03125 of the way through the second part,
    // so x is about 103 there. Clamping the time to 1 on its way into the sequence would hold x at
    // 100.
    node->runAction(EaseElasticOut::create(
        Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, Vec2(100, 0)), nullptr), 0.3f));
    float maxX = 0.f;
    // The overshoot is gone by the end, so the maximum is taken after each frame. Sixty frames of
    // 0.02 cover 1.2 seconds, enough for the action to finish.
    for (int i = 0; i < 60; ++i) {
        stepFrames(1, 0.02f);
        maxX = std::max(maxX, node->getPositionX());
    }
    EXPECT_GT(maxX, 100.f);  // beyond the end, as the curve goes above 1
    EXPECT_EQ(node->getPositionX(), 100.f);
}

}  // namespace
}  // namespace test
}  // namespace engine
