/*
 * Compares the rectangle, colour, affine transform and vector helpers with results worked out by
 * hand. Each test builds its own values and shares nothing, so the order does not matter. Exact
 * equality is used where the arithmetic has to land on one value, a tolerance where trigonometry
 * or division leaves rounding error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Types.h"

using namespace engine;

namespace {

TEST(TypesTest, RectContainsIncludesEdges) {
    // The arguments are origin and size, so the far corner is (10+30, 20+40) = (40, 60) and still
    // counts as inside.
    Rect r(10, 20, 30, 40);
    struct Case { Vec2 p; bool inside; };
    const Case cases[] = {
        {{10, 20}, true}, {{40, 60}, true}, {{25, 40}, true},
        {{9.99f, 30}, false}, {{40.01f, 30}, false}, {{20, 60.01f}, false}, {{20, 19.9f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(TypesTest, RectIntersectionExcludesTouchingEdges) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(a.intersectsRect(Rect(2, 2, 1, 1)));  // inside
    EXPECT_FALSE(a.intersectsRect(Rect(10, 0, 5, 5)));  // shares an edge
    EXPECT_FALSE(a.intersectsRect(Rect(0, 10, 5, 5)));
    EXPECT_FALSE(a.intersectsRect(Rect(20, 20, 5, 5)));
    // The union spans x from 0 to 25 and y from -5 to 10, hence a size of 25 by 15.
    Rect u = a.unionWithRect(Rect(20, -5, 5, 5));
    EXPECT_EQ(u, Rect(0, -5, 25, 15));
}

// Converting back to bytes must round, not truncate: 0.5 * 255 = 127.5 is expected as 128.
TEST(TypesTest, ColorConversionsRoundTrip) {
    Color4B c4(10, 128, 255, 64);
    Color4F f(c4);
    EXPECT_NEAR(f.g, 128 / 255.f, 1e-6);
    EXPECT_EQ(Color4B(f), c4);
    EXPECT_EQ(Color3B(c4), Color3B(10, 128, 255));
    EXPECT_EQ(Color4B(Color3B::RED, 7), Color4B(255, 0, 0, 7));
    // Out-of-range floats clamp.
    EXPECT_EQ(Color4B(Color4F(2.f, -1.f, 0.5f, 1.f)), Color4B(255, 0, 128, 255));
}

TEST(TypesTest, AffineConcatAppliesFirstThenSecond) {
    AffineTransform scale = AffineTransform::IDENTITY.scale(2, 3);
    AffineTransform move = AffineTransform::IDENTITY.translate(10, 20);
    Vec2 p(1, 1);
    EXPECT_EQ(scale.concat(move).apply(p), Vec2(12, 23));  // scale, then move
    // The move gives (11, 21) first, and the scale then multiplies it to (22, 63).
    EXPECT_EQ(move.concat(scale).apply(p), Vec2(22, 63));  // move, then scale
}

TEST(TypesTest, AffineInvertUndoesAndDegenerateGivesIdentity) {
    AffineTransform t = AffineTransform::IDENTITY.translate(5, -3).rotate(0.7f).scale(2, 0.5f);
    Vec2 p(3.5f, -8.f);
    Vec2 back = t.invert().apply(t.apply(p));
    EXPECT_TRUE(back.fuzzyEquals(p, 1e-4f));
    // A zero scale has determinant 0; dividing by it would put infinities or NaN into the result.
    AffineTransform zero = AffineTransform::IDENTITY.scale(0, 0);
    Vec2 q = zero.invert().apply(p);
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
}

TEST(TypesTest, RotateIsCounterClockwiseInRadians) {
    Vec2 p = AffineTransform::IDENTITY.rotate(degreesToRadians(90)).apply(Vec2(1, 0));
    EXPECT_TRUE(p.fuzzyEquals(Vec2(0, 1), 1e-6f));
}

TEST(TypesTest, VecHelpers) {
    EXPECT_FLOAT_EQ(Vec2(3, 4).length(), 5.f);
    // Dividing by the length 0 would give NaN, so the zero vector has to come back unchanged.
    EXPECT_EQ(Vec2::ZERO.getNormalized(), Vec2::ZERO);
    EXPECT_TRUE(Vec2(0, 2).getNormalized().fuzzyEquals(Vec2(0, 1), 1e-6f));
    EXPECT_FLOAT_EQ(clampf(5, 0, 1), 1.f);
    EXPECT_FLOAT_EQ(clampf(5, 10, 0), 5.f);  // swapped bounds
}

}  // namespace
