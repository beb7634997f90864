/*
 * Checks how a nine-slice sprite splits its picture into fixed borders and a stretching middle,
 * and how its size, insets and picture affect one another. Each test writes a solid picture of a
 * known size, builds a sprite from it, and compares insets, content size or the slice rectangles
 * with values worked out by hand. Insets and a preferred size may be given before or after the
 * picture. The last test drives the preferred size through resize actions, frame by frame on a
 * running scene.
 */
#include "engine/ui/Scale9Sprite.h"

#include <gtest/gtest.h>

#include "engine/2d/Image.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ActionResize.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ui::Scale9Sprite;

class Scale9SpriteTest : public test::EngineTest {
protected:
    // The file name carries the size, so two calls with equal sizes write and share one file. The
    // check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
    // value.
    std::string picture(int w, int h) {
        const std::string path = writablePath() + "bar_" + std::to_string(w) + "x" + std::to_string(h) + ".png";
        EXPECT_TRUE(writeSolidPng(path, w, h, 255, 255, 255));
        return path;
    }
    static void expectRect(const Rect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.origin.x, x, 1e-4f);
        EXPECT_NEAR(r.origin.y, y, 1e-4f);
        EXPECT_NEAR(r.size.width, w, 1e-4f);
        EXPECT_NEAR(r.size.height, h, 1e-4f);
    }
};

TEST_F(Scale9SpriteTest, MissingPictureGivesNoSprite) {
    // A name that can't be loaded yields null, so callers have to check it. Creating with no
    // arguments succeeds and gives a sprite of zero size.
    EXPECT_EQ(Scale9Sprite::create(writablePath() + "none.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("no-frame"), nullptr);
    Scale9Sprite* empty = Scale9Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
}

// The progression bar: insets of 30 on every side, preferred size 460 x 70.
TEST_F(Scale9SpriteTest, InsetsKeepTheBordersWhileTheMiddleStretches) {
    // The last rectangle is the stretching middle in picture coordinates. Right and bottom insets
    // are what remains: 100 - 30 - 40 = 30 and 80 - 30 - 20 = 30.
    Scale9Sprite* s = Scale9Sprite::create(picture(100, 80), Rect::ZERO, Rect(30, 30, 40, 20));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(100, 80));
    EXPECT_EQ(s->getInsetLeft(), 30.f);
    EXPECT_EQ(s->getInsetRight(), 30.f);
    EXPECT_EQ(s->getInsetTop(), 30.f);
    EXPECT_EQ(s->getInsetBottom(), 30.f);
    s->setPreferredSize(Size(460, 70));
    EXPECT_EQ(s->getContentSize(), Size(460, 70));
    EXPECT_EQ(s->getPreferredSize(), Size(460, 70));
    const auto slices = s->getSlices();
    expectRect(slices[Scale9Sprite::BOTTOM_LEFT].dest, 0, 0, 30, 30);
    // The borders keep their 30, so the middle gets 460 - 60 = 400 by 70 - 60 = 10. Destinations
    // count y upwards, which puts the top right corner at (430, 40).
    expectRect(slices[Scale9Sprite::CENTER].dest, 30, 30, 400, 10);
    expectRect(slices[Scale9Sprite::TOP_RIGHT].dest, 430, 40, 30, 30);
    // Sources come from the picture (y down): the top row is its first 30 rows.
    expectRect(slices[Scale9Sprite::TOP_LEFT].source, 0, 0, 30, 30);
    expectRect(slices[Scale9Sprite::BOTTOM].source, 30, 50, 40, 30);
}

// A fill of 20 x 63 with insets of 30: the size is kept as asked; only the
// drawing squeezes the borders.
TEST_F(Scale9SpriteTest, SizeBelowTheInsetsIsKeptAndTheSlicesClamp) {
    Scale9Sprite* s = Scale9Sprite::create(picture(100, 80), Rect::ZERO, Rect(30, 30, 40, 20));
    s->setAnchorPoint(Vec2(0, 0.5f));
    s->setPreferredSize(Size(20, 63));
    EXPECT_EQ(s->getContentSize(), Size(20, 63));
    auto slices = s->getSlices();
    // Each axis is squeezed on its own. A width of 20 can't hold 30 + 30, so both sides shrink to
    // 10 and the centre to 0; a height of 63 can, and leaves 3.
    expectRect(slices[Scale9Sprite::LEFT].dest, 0, 30, 10, 3);
    expectRect(slices[Scale9Sprite::CENTER].dest, 10, 30, 0, 3);
    expectRect(slices[Scale9Sprite::RIGHT].dest, 10, 30, 10, 3);
    EXPECT_FALSE(slices[Scale9Sprite::CENTER].isDrawn());

    s->setContentSize(Size(0, 0));  // the word wheel's idle rubber band
    EXPECT_EQ(s->getContentSize(), Size::ZERO);
    for (const auto& slice : s->getSlices()) EXPECT_FALSE(slice.isDrawn());
    // Negative lengths are raised to 0 per axis, so the height of 10 survives.
    s->setContentSize(Size(-5, 10));
    EXPECT_EQ(s->getContentSize(), Size(0, 10));
}

TEST_F(Scale9SpriteTest, InsetDefaultsAndSingleInsetChanges) {
    Scale9Sprite* s = Scale9Sprite::create(picture(90, 60));
    EXPECT_EQ(s->getCapInsets(), Rect(30, 20, 30, 20));  // the middle third
    s->setInsetLeft(10.f);
    EXPECT_EQ(s->getInsetLeft(), 10.f);
    EXPECT_EQ(s->getInsetRight(), 30.f);
    EXPECT_EQ(s->getInsetTop(), 20.f);
    // Insets bigger than the picture are cut to it.
    s->setCapInsets(Rect(200, 200, 10, 10));
    // The left inset is limited to the full width of 90, which leaves 0 for the right one; the top
    // is limited to the height of 60.
    EXPECT_EQ(s->getInsetLeft(), 90.f);
    EXPECT_EQ(s->getInsetRight(), 0.f);
    EXPECT_EQ(s->getInsetTop(), 60.f);
    // Insets set before the picture are applied to it.
    Scale9Sprite* late = Scale9Sprite::create();
    late->setCapInsets(Rect(5, 6, 10, 10));
    late->setPreferredSize(Size(300, 30));
    ASSERT_TRUE(late->setTexture(picture(40, 30)));
    // The stored rectangle is applied once the 40 x 30 picture arrives: 40 - 5 - 10 = 25 on the
    // right and 30 - 6 - 10 = 14 at the bottom.
    EXPECT_EQ(late->getInsetRight(), 25.f);
    EXPECT_EQ(late->getInsetBottom(), 14.f);
    EXPECT_EQ(late->getContentSize(), Size(300, 30));  // the preferred size stays
}

TEST_F(Scale9SpriteTest, ResizeActionStretchesThePreferredSize) {
    Scene* scene = runScene();
    Scale9Sprite* fill = Scale9Sprite::create(picture(100, 80), Rect::ZERO, Rect(30, 30, 40, 20));
    fill->setPreferredSize(Size(10, 30));
    scene->addChild(fill);
    fill->runAction(ResizeTo::create(1.f, Size(300, 30)));
    // The first frame starts the action at time zero, so 31 frames of 1/60 s are half the second:
    // 10 + 290 / 2 = 155.
    stepFrames(31);
    EXPECT_NEAR(fill->getContentSize().width, 155.f, 0.01f);
    stepFrames(30);
    EXPECT_EQ(fill->getPreferredSize(), Size(300, 30));

    // The second step undoes the first: 300 x 30 goes to 200 x 40 and then back to a width of 300.
    // A ResizeTo, by contrast, has no reverse and returns null.
    fill->runAction(Sequence::create(ResizeBy::create(0.5f, Size(-100, 10)), ResizeBy::create(0.5f, Size(-100, 10))->reverse(), nullptr));
    stepFrames(31);
    EXPECT_NEAR(fill->getContentSize().width, 200.f, 0.01f);
    EXPECT_NEAR(fill->getContentSize().height, 40.f, 0.01f);
    stepFrames(30);
    EXPECT_NEAR(fill->getContentSize().width, 300.f, 0.01f);
    EXPECT_EQ(ResizeTo::create(1.f, Size(1, 1))->reverse(), nullptr);
}

}  // namespace
}  // namespace engine
