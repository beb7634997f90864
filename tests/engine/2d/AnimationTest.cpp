// Frame animations (the dice roll: seven frames at 0.07 s, looped until the
// roll settles) and the sprite batch of the retro console's LEDs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Animation.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/actions/Actions.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class AnimationTest : public test::EngineTest {
protected:
    Scene* scene = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        scene = runScene();
        // Seven dice frames, each a picture of its own width (i + 1) so the
        // frame shown can be read off the sprite.
        for (int i = 1; i <= 7; ++i) {
            ASSERT_TRUE(writeSolidPng(frameFile(i), i, 4, 10, 20, 30));
        }
    }
    std::string frameFile(int i) const { return writablePath() + "Di_" + std::to_string(i) + ".png"; }
    Animation* dice() {
        Animation* a = Animation::create();
        for (int i = 1; i <= 7; ++i) a->addSpriteFrameWithFile(frameFile(i));
        a->setDelayPerUnit(0.07f);
        return a;
    }
    // The frame number (1..7) a sprite shows.
    static int shown(Sprite* s) { return static_cast<int>(s->getContentSize().width); }
};

TEST_F(AnimationTest, DiceFramesLoopOnTheFrameClockUntilTheRollSettles) {
    Animation* roll = dice();
    ASSERT_EQ(roll->getFrames().size(), 7u);
    EXPECT_NEAR(roll->getDuration(), 0.49f, 1e-6f);
    Sprite* die = Sprite::create(frameFile(3));
    scene->addChild(die);
    int settledAt = -1;
    int frame = 0;
    die->runAction(RepeatForever::create(Animate::create(roll)));
    die->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] {
                                        die->stopAllActions();
                                        settledAt = frame;
                                    }),
                                    nullptr));
    // Frame k (from 1) has elapsed (k - 1) / 60 s: the die shows picture
    // 1 + floor(elapsed / 0.07) mod 7.
    std::vector<int> seen;
    for (frame = 1; frame <= 40; ++frame) {
        stepFrames(1);
        seen.push_back(shown(die));
    }
    std::vector<int> expected;
    for (int k = 1; k <= 40; ++k) {
        const int f = k <= 31 ? k : 31;  // nothing changes after the roll settles
        expected.push_back(1 + (static_cast<int>((f - 1) / 60.0 / 0.07 + 1e-4) % 7));
    }
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(settledAt, 31);  // 0.5 s after the first step
}

TEST_F(AnimationTest, OneShotEndsOnItsLastFrameOrRestoresTheOriginal) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore);
        Animation* a = Animation::create();
        for (int i = 1; i <= 3; ++i) a->addSpriteFrameWithFile(frameFile(i));
        a->setDelayPerUnit(0.1f);
        a->setLoops(2);
        a->setRestoreOriginalFrame(restore);
        Sprite* s = Sprite::create(frameFile(7));
        scene->addChild(s);
        Animate* animate = Animate::create(a);
        EXPECT_NEAR(animate->getDuration(), 0.6f, 1e-6f);
        s->runAction(animate);
        stepFrames(1);
        EXPECT_EQ(shown(s), 1);
        stepFrames(18);  // 0.3 s: the second pass starts over
        EXPECT_EQ(shown(s), 1);
        stepFrames(18);  // 0.6 s: done
        EXPECT_EQ(s->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(shown(s), restore ? 7 : 3);
    }
}

TEST_F(AnimationTest, ReverseMissingFramesAndOtherTargets) {
    Animation* a = Animation::create();
    a->addSpriteFrameWithFile(frameFile(1));
    a->addSpriteFrameWithFile(writablePath() + "no-such-frame.png");  // skipped
    a->addSpriteFrame(nullptr);                                      // skipped
    a->addSpriteFrameWithFile(frameFile(2));
    a->setDelayPerUnit(0.1f);
    ASSERT_EQ(a->getFrames().size(), 2u);
    Sprite* s = Sprite::create(frameFile(5));
    scene->addChild(s);
    s->runAction(Animate::create(a)->reverse());
    stepFrames(1);
    EXPECT_EQ(shown(s), 2);
    stepFrames(6);
    EXPECT_EQ(shown(s), 1);

    // On a plain node, or with no frames, it only takes its time.
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(Animate::create(dice()));
    s->runAction(Animate::create(Animation::create()));
    stepFrames(40);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimationTest, BatchTakesOnlySpritesOfItsTextureAndGrows) {
    ASSERT_TRUE(writeSolidPng(writablePath() + "Brick22.png", 56, 28, 205, 192, 176));
    SpriteBatchNode* batch = SpriteBatchNode::create(writablePath() + "Brick22.png");
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), SpriteBatchNode::DEFAULT_CAPACITY);
    scene->addChild(batch, 1);

    // 200 LEDs of one 28 x 28 cell of the texture.
    std::vector<Sprite*> leds;
    for (int i = 0; i < 200; ++i) {
        Sprite* led = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 28, 28));
        ASSERT_NE(led, nullptr);
        led->setPosition(Vec2(15.f + 30.f * (i % 10), 15.f + 30.f * (i / 10)));
        batch->addChild(led);
        leds.push_back(led);
    }
    EXPECT_EQ(batch->getChildrenCount(), 200u);
    EXPECT_GE(batch->getCapacity(), 200);
    EXPECT_EQ(leds[0]->getContentSize(), Size(28, 28));

    // Strangers are refused whichever addChild form is used.
    ASSERT_TRUE(writeSolidPng(writablePath() + "Other.png", 4, 4, 1, 1, 1));
    batch->addChild(Sprite::create(writablePath() + "Other.png"));
    batch->addChild(Node::create(), 2);
    batch->addChild(Node::create(), 2, 7);
    batch->addChild(Node::create(), 2, "stranger");
    EXPECT_EQ(batch->getChildrenCount(), 200u);

    // An LED leaves the batch when it goes.
    batch->removeChild(leds[5], true);
    EXPECT_EQ(batch->getChildrenCount(), 199u);
    EXPECT_EQ(SpriteBatchNode::create(writablePath() + "missing.png"), nullptr);
}

}  // namespace
}  // namespace engine
