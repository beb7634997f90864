/*
 * Point queries check what a clipping node shows, so no pixels have to be read back. A stencil
 * shape is built from a sprite or a draw node and handed to the clip, and points just inside and
 * just outside its edge are then tested. The cases cover transforms, inversion, the alpha
 * threshold, nesting and the stencil's life in the scene. The last test leaves nodes aside and
 * checks the shared scissor box that nested scopes narrow and restore.
 */
#include "engine/widgets/ClippingNode.h"

#include <gtest/gtest.h>

#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/ScissorState.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ClippingNodeTest : public test::EngineTest {
protected:
    // Writes a white picture of the given size and loads it back as a sprite. The checks are
    // EXPECT because the fatal ASSERT forms can't be used in a function that returns a value, so a
    // failed load is reported and null is still returned.
    Sprite* picture(const std::string& name, int w, int h) {
        const std::string path = writablePath() + name;
        EXPECT_TRUE(writeSolidPng(path, w, h, 255, 255, 255));
        Sprite* s = Sprite::create(path);
        EXPECT_NE(s, nullptr);
        return s;
    }
};

// The opponent-matching window: an inverted clip, alpha threshold 0, whose
// stencil is a plain node holding the mask sprite. Content shows only where
// the mask is not.
TEST_F(ClippingNodeTest, InvertedClipShowsOnlyOutsideTheMask) {
    Scene* scene = runScene();
    Sprite* mask = picture("mask.png", 100, 100);
    mask->setPosition(384, 512);
    Node* holder = Node::create();
    // The mask sits one level below the stencil node, so coverage has to be found through the
    // stencil's children as well.
    holder->addChild(mask);
    ClippingNode* clip = ClippingNode::create(holder);
    clip->setInverted(true);
    clip->setAlphaThreshold(0.f);
    scene->addChild(clip);

    struct Case {
        Vec2 point;
        bool inMask;
    };
    // The mask covers x 334 to 434 and y 462 to 562. The first row holds its centre and two points
    // at opposite corners; the second holds x = 333 and y = 563, each one unit past an edge, and a
    // point far away.
    const Case cases[] = {
        {{384, 512}, true},  {{335, 463}, true},  {{434, 561}, true},
        {{333, 512}, false}, {{384, 563}, false}, {{10, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clip->isPointInStencil(c.point), c.inMask) << c.point.x << "," << c.point.y;
        EXPECT_EQ(clip->isPointVisible(c.point), !c.inMask) << c.point.x << "," << c.point.y;
    }
    // The same stencil without inversion must give the opposite answers, which shows that the flag
    // is read at query time and not fixed when the stencil is set.
    clip->setInverted(false);
    EXPECT_TRUE(clip->isPointVisible(Vec2(384, 512)));
    EXPECT_FALSE(clip->isPointVisible(Vec2(10, 10)));
}

// The life bar's diamond: a picture scaled 7.2 and turned 45 degrees. A
// point inside the turned picture's bounding box but outside the diamond
// is not covered.
TEST_F(ClippingNodeTest, StencilFollowsTheStencilsRotationScaleAndTheClipsTransform) {
    Scene* scene = runScene();
    Sprite* diamond = picture("particle.png", 10, 10);
    diamond->setPosition(384, 322);
    // The 10 unit picture becomes 72 wide, so half a side is 36 before the turn.
    diamond->setScale(7.2f);
    diamond->setRotation(45.f);
    ClippingNode* fill = ClippingNode::create(diamond);
    fill->setAlphaThreshold(0.f);
    scene->addChild(fill);

    // Half diagonal 36 * sqrt(2) = 50.9.
    EXPECT_TRUE(fill->isPointVisible(Vec2(384 + 45, 322)));
    EXPECT_TRUE(fill->isPointVisible(Vec2(384, 322 - 45)));
    // In a diamond the two offsets from the centre add up: 30 + 30 = 60 is more than 50.9, so the
    // point is outside although each offset alone would fit in the bounding box.
    EXPECT_FALSE(fill->isPointVisible(Vec2(384 + 30, 322 + 30)));
    EXPECT_FALSE(fill->isPointVisible(Vec2(384 + 55, 322)));

    // Moving and scaling the clipping node carries the stencil along.
    fill->setPosition(100, 0);
    EXPECT_TRUE(fill->isPointVisible(Vec2(484 + 45, 322)));
    // This point was visible before the move; now it lies 55 left of the new centre at x = 484,
    // just beyond the tip.
    EXPECT_FALSE(fill->isPointVisible(Vec2(384 + 45, 322)));
}

TEST_F(ClippingNodeTest, DrawNodeCircleStencilClipsToTheDisc) {
    Scene* scene = runScene();
    DrawNode* circle = DrawNode::create();
    circle->drawSolidCircle(Vec2::ZERO, 70.f, 0.f, 32, Color4F::WHITE);
    // The squash turns the disc into an ellipse reaching 70 sideways and 52.5 up and down, so 50
    // above the centre is inside and 60 is not.
    circle->setScaleY(0.75f);
    ClippingNode* clip = ClippingNode::create(circle);
    clip->setPosition(384, 715);
    scene->addChild(clip);

    EXPECT_TRUE(clip->isPointVisible(Vec2(384, 715)));
    EXPECT_TRUE(clip->isPointVisible(Vec2(384 + 65, 715)));
    EXPECT_TRUE(clip->isPointVisible(Vec2(384, 715 + 50)));
    EXPECT_FALSE(clip->isPointVisible(Vec2(384, 715 + 60)));  // beyond 70 * 0.75
    EXPECT_FALSE(clip->isPointVisible(Vec2(384 + 60, 715 + 45)));  // corner of the box
}

TEST_F(ClippingNodeTest, AlphaThresholdDecidesWhetherFaintShapesCount) {
    runScene();
    Sprite* faint = picture("faint.png", 40, 40);
    faint->setOpacity(0);
    ClippingNode* clip = ClippingNode::create(faint);
    // Without an alpha test (threshold 1) every drawn pixel counts.
    EXPECT_TRUE(clip->isPointInStencil(Vec2(0, 0)));
    // The comparison is strict: an alpha of 0 does not exceed a threshold of 0, so a fully
    // transparent stencil covers nothing.
    clip->setAlphaThreshold(0.f);
    EXPECT_FALSE(clip->isPointInStencil(Vec2(0, 0)));
    faint->setOpacity(128);
    EXPECT_TRUE(clip->isPointInStencil(Vec2(0, 0)));
    // Opacity 128 of 255 is an alpha of about 0.5, which passes a threshold of 0 but fails 0.6.
    clip->setAlphaThreshold(0.6f);
    EXPECT_FALSE(clip->isPointInStencil(Vec2(0, 0)));

    DrawNode* dots = DrawNode::create();
    dots->drawDot(Vec2(5, 5), 3.f, Color4F(1, 1, 1, 0.2f));
    dots->drawDot(Vec2(50, 5), 3.f, Color4F(1, 1, 1, 0.9f));
    // The threshold of 0.6 belongs to the clip and outlives the swap of stencils. It is applied to
    // each dot by its own colour, so 0.2 is dropped and 0.9 kept.
    clip->setStencil(dots);
    EXPECT_FALSE(clip->isPointInStencil(Vec2(5, 5)));
    EXPECT_TRUE(clip->isPointInStencil(Vec2(50, 5)));
}

TEST_F(ClippingNodeTest, MissingOrHiddenStencil) {
    ClippingNode* none = ClippingNode::create();
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isPointVisible(Vec2(1, 1)));  // nothing to clip with

    Sprite* s = picture("s.png", 10, 10);
    ClippingNode* clip = ClippingNode::create(s);
    // A hidden stencil is not the same as no stencil: it covers no point, so the clip hides
    // everything, or shows everything once inverted.
    s->setVisible(false);
    EXPECT_FALSE(clip->isPointVisible(Vec2(0, 0)));
    clip->setInverted(true);
    EXPECT_TRUE(clip->isPointVisible(Vec2(0, 0)));

    // A clip cannot be its own (or its parent's) stencil: refused, no loop.
    Node* parent = Node::create();
    parent->addChild(clip);
    clip->setStencil(clip);
    clip->setStencil(parent);
    EXPECT_EQ(clip->getStencil(), s);
}

TEST_F(ClippingNodeTest, StencilRunsActionsWhileTheClipIsInTheScene) {
    Scene* scene = runScene();
    Sprite* stencil = picture("st.png", 10, 10);
    ClippingNode* clip = ClippingNode::create(stencil);
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    stencil->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    // The move lasts one second, 60 frames of 1/60 s, and one frame more lets it reach its end.
    stepFrames(61);
    EXPECT_FLOAT_EQ(stencil->getPositionX(), 100.f);
    EXPECT_TRUE(clip->isPointVisible(Vec2(100, 0)));

    // A stencil swapped in while running enters the scene; the old one leaves.
    Sprite* other = picture("other.png", 10, 10);
    // The clip gives up its hold on the old stencil in the swap, so the test needs its own
    // reference to look at it afterwards.
    stencil->retain();
    clip->setStencil(other);
    EXPECT_TRUE(other->isRunning());
    EXPECT_FALSE(stencil->isRunning());
    stencil->release();
    // Held for the same reason: the clip is queried after its parent has let it go. Leaving the
    // scene stops the stencil but does not detach it.
    clip->retain();
    clip->removeFromParent();
    EXPECT_FALSE(other->isRunning());
    EXPECT_EQ(clip->getStencil(), other);
    clip->release();
}

TEST_F(ClippingNodeTest, VisibilityThroughNestedClips) {
    runScene();
    DrawNode* a = DrawNode::create();
    a->drawSolidRect(Vec2(0, 0), Vec2(100, 100), Color4F::WHITE);
    DrawNode* b = DrawNode::create();
    b->drawSolidRect(Vec2(50, 50), Vec2(150, 150), Color4F::WHITE);
    ClippingNode* outer = ClippingNode::create(a);
    ClippingNode* inner = ClippingNode::create(b);
    outer->addChild(inner);
    Node* leaf = Node::create();
    inner->addChild(leaf);
    // The leaf must pass both clips above it, so only the overlap from 50 to 100 is visible: 75 is
    // in both squares, 25 only in the outer one and 125 only in the inner one.
    EXPECT_TRUE(ClippingNode::isPointVisibleThroughAncestors(leaf, Vec2(75, 75)));
    EXPECT_FALSE(ClippingNode::isPointVisibleThroughAncestors(leaf, Vec2(25, 25)));
    EXPECT_FALSE(ClippingNode::isPointVisibleThroughAncestors(leaf, Vec2(125, 125)));
}

TEST(ScissorClipTest, NestedScopesIntersectAndRestore) {
    // The scissor state is static and shared by all scopes, so it is cleared first to drop
    // whatever ran earlier.
    ScissorState::reset();
    ScissorClip outer, inner, disjoint, keep;
    outer.begin(Rect(0, 0, 100, 100));
    EXPECT_TRUE(ScissorState::isEnabled());
    EXPECT_EQ(ScissorState::getBox(), Rect(0, 0, 100, 100));
    // The requested box spans x 50 to 150 and y 20 to 50. Cut to the outer box it keeps x 50 to
    // 100, hence a width of 50 and the full height of 30.
    inner.begin(Rect(50, 20, 100, 30));
    EXPECT_EQ(ScissorState::getBox(), Rect(50, 20, 50, 30));

    // Not meeting the active box: either nothing is drawn or the box stays.
    disjoint.begin(Rect(500, 500, 10, 10), ScissorClip::Disjoint::CLIP_ALL);
    EXPECT_EQ(ScissorState::getBox().size, Size::ZERO);
    disjoint.end();
    keep.begin(Rect(500, 500, 10, 10), ScissorClip::Disjoint::KEEP_OUTER);
    EXPECT_EQ(ScissorState::getBox(), Rect(50, 20, 50, 30));
    keep.end();

    // Scopes are ended in the reverse order of their start, since each one puts back the box that
    // was active when it began.
    inner.end();
    EXPECT_EQ(ScissorState::getBox(), Rect(0, 0, 100, 100));
    outer.end();
    EXPECT_FALSE(ScissorState::isEnabled());
    outer.end();  // an ended scope does nothing
    EXPECT_FALSE(ScissorState::isEnabled());
}

}  // namespace
}  // namespace engine
