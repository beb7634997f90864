/*
 * A draw node stores its shapes as a list of primitives, and these tests read that list and the
 * answers worked out from it instead of rendering. They check what each draw call records, which
 * points the filled shapes cover, how far the bounds reach and how opacity changes the drawn
 * alpha. Nodes are used without a scene, because none of these queries needs a running one.
 */
#include "engine/widgets/DrawNode.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using Type = DrawNode::PrimitiveType;

// Adds nothing to the engine fixture; it gives the tests their suite name.
class DrawNodeTest : public test::EngineTest {};

TEST_F(DrawNodeTest, RecordsPrimitivesInOrderWithTheLineWidthOfTheirTime) {
    DrawNode* d = DrawNode::create();
    EXPECT_EQ(d->getLineWidth(), 2.f);
    // The word-search stroke: a line of a translucent black.
    d->drawLine(Vec2(0, 0), Vec2(10, 0), Color4F(0, 0, 0, 0.2f));
    // The width is copied into each primitive as it is recorded, so the line above keeps 2 and
    // only later shapes get 5.
    d->setLineWidth(5.f);
    d->drawRect(Vec2(0, 0), Vec2(20, 10), Color4F::RED);
    d->drawSegment(Vec2(-24, 5), Vec2(124, 5), 3.f, Color4F::WHITE);
    const Vec2 dim[] = {{2, 2}, {766, 2}, {766, 1022}, {2, 1022}};
    d->drawPolygon(dim, 4, Color4F(0, 0, 0, 0.75f), 1.f, Color4F(0, 0, 0, 0.75f));
    d->drawCircle(Vec2(5, 5), 4.f, 0.f, 8, true, Color4F::BLUE);
    d->drawDot(Vec2(1, 1), 2.f, Color4F::GREEN);
    d->drawSolidRect(Vec2(109, 589), Vec2(659, 595), Color4F::WHITE);

    const auto& p = d->getPrimitives();
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0].type, Type::LINE);
    EXPECT_EQ(p[0].lineWidth, 2.f);
    EXPECT_EQ(p[0].color, Color4F(0, 0, 0, 0.2f));
    EXPECT_EQ(p[1].type, Type::RECT);
    EXPECT_EQ(p[1].lineWidth, 5.f);
    // Two opposite corners are passed in, but the outline is stored as all four.
    EXPECT_EQ(p[1].points.size(), 4u);
    EXPECT_EQ(p[2].type, Type::SEGMENT);
    EXPECT_EQ(p[2].radius, 3.f);
    EXPECT_EQ(p[3].type, Type::POLYGON);
    EXPECT_EQ(p[3].borderWidth, 1.f);
    EXPECT_EQ(p[3].fillColor.a, 0.75f);
    EXPECT_EQ(p[4].type, Type::CIRCLE);
    // One point for each of the 8 segments; the line to the centre is kept as a flag and adds no
    // point.
    EXPECT_EQ(p[4].points.size(), 8u);
    EXPECT_TRUE(p[4].drawLineToCenter);
    EXPECT_EQ(p[5].type, Type::DOT);
    EXPECT_EQ(p[6].type, Type::SOLID_RECT);

    EXPECT_EQ(DrawNode::create(7.f)->getLineWidth(), 7.f);
    d->clear();
    EXPECT_EQ(d->getPrimitiveCount(), 0u);
    // With no primitives left the bounds are the zero rectangle, not the last known extent.
    EXPECT_EQ(d->getDrawnBounds(), Rect::ZERO);
}

TEST_F(DrawNodeTest, FilledShapesCoverTheirArea) {
    DrawNode* d = DrawNode::create();
    // A segment of radius 30 is a bar 60 thick with round ends.
    d->drawSegment(Vec2(0, 0), Vec2(100, 0), 30.f, Color4F::WHITE);
    EXPECT_TRUE(d->coversPoint(Vec2(50, 29)));
    EXPECT_FALSE(d->coversPoint(Vec2(50, 31)));
    // The end is a half disc around (0, 0): this point is about 28.3 away, within the radius of
    // 30.
    EXPECT_TRUE(d->coversPoint(Vec2(-20, 20)));   // inside the round end
    EXPECT_FALSE(d->coversPoint(Vec2(-25, 25)));  // past it (35.4 away)

    DrawNode* outline = DrawNode::create();
    outline->drawRect(Vec2(0, 0), Vec2(10, 10), Color4F::WHITE);
    outline->drawLine(Vec2(0, 5), Vec2(10, 5), Color4F::WHITE);
    EXPECT_FALSE(outline->coversPoint(Vec2(5, 5)));  // lines cover no area

    DrawNode* tri = DrawNode::create();
    tri->drawTriangle(Vec2(0, 0), Vec2(10, 0), Vec2(0, 10), Color4F::WHITE);
    EXPECT_TRUE(tri->coversPoint(Vec2(2, 2)));
    // Inside the triangle x + y stays at or below 10, so (2, 2) is covered. (8, 8) adds up to 16
    // and lies beyond the slanted side, though still in the bounding box.
    EXPECT_FALSE(tri->coversPoint(Vec2(8, 8)));
}

TEST_F(DrawNodeTest, BoundsIncludeRadiiAndOpacityScalesDrawnAlpha) {
    DrawNode* d = DrawNode::create();
    d->drawSegment(Vec2(0, 0), Vec2(100, 0), 3.f, Color4F::WHITE);
    d->drawDot(Vec2(50, 50), 5.f, Color4F::WHITE);
    // The segment widened by its radius spans x -3 to 103 and y -3 to 3, and the dot reaches up to
    // y = 55. Together that is 103 + 3 = 106 wide and 55 + 3 = 58 high.
    EXPECT_EQ(d->getDrawnBounds(), Rect(-3, -3, 106, 58));

    // A line node at opacity 50 of 255 draws its colour that much fainter.
    d->setOpacity(51);
    EXPECT_NEAR(d->getDrawnAlpha(Color4F(0, 0, 0, 0.5f)), 0.1f, 1e-6f);
    // With cascading on, a fading parent fades the drawing too.
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    DrawNode* child = DrawNode::create();
    parent->addChild(child);
    // Set after the child was added, so the new opacity must reach children that are already
    // attached. The child's own opacity is left alone.
    parent->setOpacity(0);
    EXPECT_EQ(child->getDrawnAlpha(Color4F::WHITE), 0.f);
}

}  // namespace
}  // namespace engine
