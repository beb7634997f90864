#include "engine/widgets/ProgressTimer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ProgressTimerTest : public test::EngineTest {
protected:
    ProgressTimer* bar(int w = 200, int h = 20) {
        const std::string path = writablePath() + "bar.png";
        EXPECT_TRUE(writeSolidPng(path, w, h, 255, 255, 255));
        ProgressTimer* t = ProgressTimer::create(Sprite::create(path));
        EXPECT_NE(t, nullptr);
        t->setType(ProgressTimer::Type::BAR);
        t->setMidpoint(Vec2(0, 0));
        t->setBarChangeRate(Vec2(1, 0));
        return t;
    }
};

TEST_F(ProgressTimerTest, DefaultsAndSprite) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    ProgressTimer* t = bar();
    EXPECT_EQ(t->getContentSize(), Size(200, 20));
    EXPECT_EQ(t->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(t->getPercentage(), 0.f);
    t->setColor(Color3B(137, 47, 84));
    t->setOpacity(0);
    EXPECT_EQ(t->getSprite()->getColor(), Color3B(137, 47, 84));
    EXPECT_EQ(t->getSprite()->getOpacity(), 0);
}

// The level bar: fills from the left with a progress action on the frame
// clock.
TEST_F(ProgressTimerTest, BarPercentageFollowsAProgressActionOverTime) {
    Scene* scene = runScene();
    ProgressTimer* t = bar();
    scene->addChild(t);
    t->runAction(ProgressFromTo::create(2.f, 0.f, 100.f));
    stepFrames(1);  // the first step applies the start
    EXPECT_FLOAT_EQ(t->getPercentage(), 0.f);
    EXPECT_EQ(t->getBarRect().size.width, 0.f);
    stepFrames(60);
    EXPECT_NEAR(t->getPercentage(), 50.f, 0.01f);
    EXPECT_NEAR(t->getBarRect().size.width, 100.f, 0.05f);
    EXPECT_EQ(t->getBarRect().origin, Vec2(0, 0));
    EXPECT_TRUE(t->isPointFilled(Vec2(90, 10)));
    EXPECT_FALSE(t->isPointFilled(Vec2(110, 10)));
    stepFrames(59);
    EXPECT_LT(t->getPercentage(), 100.f);
    stepFrames(1);
    EXPECT_EQ(t->getPercentage(), 100.f);
    EXPECT_EQ(t->getNumberOfRunningActions(), 0u);

    // ProgressTo starts from wherever the timer stands.
    t->runAction(EaseSineInOut::create(ProgressTo::create(1.f, 40.f)));
    stepFrames(31);
    EXPECT_NEAR(t->getPercentage(), 70.f, 0.5f);  // halfway under the sine ease
    stepFrames(30);
    EXPECT_EQ(t->getPercentage(), 40.f);
}

TEST_F(ProgressTimerTest, PercentageIsClampedToZeroAndHundred) {
    ProgressTimer* t = bar();
    t->setPercentage(100.f);
    // The per-frame drain of a word timer: it stops at 0.
    for (int i = 0; i < 700; ++i) t->setPercentage(t->getPercentage() - 0.16f);
    EXPECT_EQ(t->getPercentage(), 0.f);
    t->setPercentage(150.f);
    EXPECT_EQ(t->getPercentage(), 100.f);
    t->setPercentage(std::nanf(""));
    EXPECT_EQ(t->getPercentage(), 0.f);
}

TEST_F(ProgressTimerTest, BarGeometryByMidpointAndRate) {
    ProgressTimer* t = bar(100, 50);
    t->setPercentage(25.f);
    struct Case {
        Vec2 midpoint, rate;
        Rect shown;
    };
    const Case cases[] = {
        {{0, 0}, {1, 0}, Rect(0, 0, 25, 50)},          // from the left
        {{1, 0}, {1, 0}, Rect(75, 0, 25, 50)},         // from the right (the opponent bar)
        {{0.5f, 0.5f}, {1, 0}, Rect(37.5f, 0, 25, 50)},  // from the middle
        {{0, 0}, {0, 1}, Rect(0, 0, 100, 12.5f)},      // upwards
        {{0.5f, 0.5f}, {1, 1}, Rect(37.5f, 18.75f, 25, 12.5f)},
        {{0, 0}, {0.5f, 0}, Rect(0, 0, 62.5f, 50)},    // half the rate: 1 - 0.5 * 0.75 of the width
    };
    for (const Case& c : cases) {
        t->setMidpoint(c.midpoint);
        t->setBarChangeRate(c.rate);
        const Rect r = t->getBarRect();
        EXPECT_NEAR(r.origin.x, c.shown.origin.x, 1e-4f);
        EXPECT_NEAR(r.origin.y, c.shown.origin.y, 1e-4f);
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-4f);
        EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-4f);
    }
    t->setMidpoint(Vec2(-3, 7));
    EXPECT_EQ(t->getMidpoint(), Vec2(0, 1));
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveOrReversed) {
    ProgressTimer* t = bar(100, 100);
    t->setType(ProgressTimer::Type::RADIAL);
    t->setMidpoint(Vec2(0.5f, 0.5f));
    t->setPercentage(25.f);  // twelve to three o'clock
    EXPECT_TRUE(t->isPointFilled(Vec2(70, 90)));   // upper right
    EXPECT_FALSE(t->isPointFilled(Vec2(30, 90)));  // upper left
    EXPECT_FALSE(t->isPointFilled(Vec2(70, 10)));  // lower right
    t->setReverseDirection(true);                  // twelve back to nine o'clock
    EXPECT_FALSE(t->isPointFilled(Vec2(70, 90)));
    EXPECT_TRUE(t->isPointFilled(Vec2(30, 90)));
    EXPECT_FLOAT_EQ(t->getSweepDegrees(), 90.f);
    t->setPercentage(0.f);
    EXPECT_FALSE(t->isPointFilled(Vec2(30, 90)));
    t->setPercentage(100.f);
    EXPECT_TRUE(t->isPointFilled(Vec2(50, 10)));
    EXPECT_FALSE(t->isPointFilled(Vec2(150, 10)));  // outside the picture
}

TEST_F(ProgressTimerTest, ProgressActionsCloneReverseAndIgnoreOtherTargets) {
    Scene* scene = runScene();
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(ProgressTo::create(0.5f, 80.f));  // no timer: harmless
    stepFrames(40);
    ProgressTimer* t = bar();
    scene->addChild(t);
    auto* fromTo = ProgressFromTo::create(1.f, 20.f, 60.f);
    t->runAction(Sequence::create(fromTo->clone(), fromTo->reverse(), nullptr));
    stepFrames(61);
    EXPECT_EQ(t->getPercentage(), 60.f);
    stepFrames(60);
    EXPECT_EQ(t->getPercentage(), 20.f);
    EXPECT_EQ(ProgressTo::create(1.f, 5.f)->reverse(), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The level-up ring: a radial timer eased in and out from 0 to 100 % over
// 2 s; half way it is at half, at the end full, and stays full.
TEST_F(ProgressTimerTest, EasedRadialFillReachesFullAtTheEnd) {
    Scene* scene = runScene();
    const std::string path = writablePath() + "ring.png";
    ASSERT_TRUE(writeSolidPng(path, 64, 64, 255, 255, 255));
    ProgressTimer* ring = ProgressTimer::create(Sprite::create(path));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getType(), ProgressTimer::Type::RADIAL);
    ring->setColor(Color3B(252, 213, 40));
    scene->addChild(ring);
    ring->runAction(EaseSineInOut::create(ProgressTo::create(2.f, 100.f)));
    stepSeconds(0.5f);
    const float quarter = ring->getPercentage();
    EXPECT_GT(quarter, 0.f);
    EXPECT_LT(quarter, 25.f);  // slow start
    stepSeconds(0.5f);
    EXPECT_NEAR(ring->getPercentage(), 50.f, 2.f);  // within a frame of the half-way point
    stepSeconds(1.1f);
    EXPECT_EQ(ring->getPercentage(), 100.f);
    EXPECT_EQ(ring->getSweepDegrees(), 360.f);
    EXPECT_EQ(ring->getSprite()->getColor(), Color3B(252, 213, 40));
}

}  // namespace
}  // namespace engine
