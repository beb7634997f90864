/*
 * Defines the shared constants of the value types and the maths too long to sit inline. The
 * operations leave their operands untouched and hand back new values. Float colours become byte
 * colours through toByte, which clamps and rounds. Among the transforms, concat adds a step after
 * the current one, while translate, scale and rotate add one before it, so the order of calls
 * decides the result.
 */
#include "engine/base/Types.h"

#include <algorithm>
#include <cmath>

namespace engine {

const Vec2 Vec2::ZERO(0.f, 0.f);
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0.f, 0.f);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0.f, 1.f);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1.f, 0.f);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1.f, 1.f);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0.f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1.f, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1.f);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0.f);

const Size Size::ZERO(0.f, 0.f);
const Rect Rect::ZERO(0.f, 0.f, 0.f, 0.f);

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Vec2 Vec2::getNormalized() const {
    float len = length();
    // A zero vector has no direction and comes back unchanged, which avoids dividing by zero; (3,
    // 4) has length 5 and becomes (0.6, 0.8).
    if (len == 0.f) return *this;
    return {x / len, y / len};
}

float Vec2::getAngle() const { return std::atan2(y, x); }

bool Vec2::fuzzyEquals(const Vec2& o, float tolerance) const {
    return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    // Negates the four ways two rectangles can lie apart. Spans 0..10 and 10..20 count as apart
    // because 10 <= 10, though containsPoint accepts x = 10 in both.
    return !(getMaxX() <= r.getMinX() || r.getMaxX() <= getMinX() || getMaxY() <= r.getMinY() ||
             r.getMaxY() <= getMinY());
}

// An empty rectangle still contributes its origin: Rect::ZERO joined with (10, 10, 5, 5) gives (0,
// 0, 15, 15), so ZERO is not a neutral start for accumulating bounds.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

namespace {
uint8_t toByte(float v) {
    // Clamping first keeps the cast within a byte; 0.65 gives 165.75 and rounds to 166, the value
    // used for GRAY.
    v = clampf(v, 0.f, 1.f);
    return static_cast<uint8_t>(std::lround(v * 255.f));
}
}  // namespace

Color3B::Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}
Color4F::Color4F(const Color3B& c, float a_) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a_) {}
Color4F::Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}

const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::ORANGE(255, 127, 0);
const Color3B Color3B::GRAY(166, 166, 166);
const Color3B Color3B::MAGENTA(255, 0, 255);

const Color4B Color4B::WHITE(255, 255, 255, 255);
const Color4B Color4B::BLACK(0, 0, 0, 255);
const Color4B Color4B::RED(255, 0, 0, 255);
const Color4B Color4B::GREEN(0, 255, 0, 255);
const Color4B Color4B::BLUE(0, 0, 255, 255);
const Color4B Color4B::YELLOW(255, 255, 0, 255);
const Color4B Color4B::ORANGE(255, 127, 0, 255);
const Color4B Color4B::GRAY(166, 166, 166, 255);
const Color4B Color4B::MAGENTA(255, 0, 255, 255);

const Color4F Color4F::WHITE(1.f, 1.f, 1.f, 1.f);
const Color4F Color4F::BLACK(0.f, 0.f, 0.f, 1.f);
const Color4F Color4F::RED(1.f, 0.f, 0.f, 1.f);
const Color4F Color4F::GREEN(0.f, 1.f, 0.f, 1.f);
const Color4F Color4F::BLUE(0.f, 0.f, 1.f, 1.f);
const Color4F Color4F::YELLOW(1.f, 1.f, 0.f, 1.f);
const Color4F Color4F::ORANGE(1.f, 0.5f, 0.f, 1.f);
const Color4F Color4F::GRAY(0.65f, 0.65f, 0.65f, 1.f);
const Color4F Color4F::MAGENTA(1.f, 0.f, 1.f, 1.f);

const AffineTransform AffineTransform::IDENTITY{};

Rect AffineTransform::apply(const Rect& r) const {
    // Rotation or a negative scale can make any corner the extreme one, so all four are mapped. A
    // quarter turn counter-clockwise takes (0, 0, 2, 1) to (-1, 0, 1, 2).
    Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY()));
    Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
    Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
    Vec2 p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
    float minX = std::min({p1.x, p2.x, p3.x, p4.x});
    float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
    float minY = std::min({p1.y, p2.y, p3.y, p4.y});
    float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    // Apply this first, then o: p' = o(this(p)).
    AffineTransform r;
    r.a = a * o.a + b * o.c;
    r.b = a * o.b + b * o.d;
    r.c = c * o.a + d * o.c;
    r.d = c * o.b + d * o.d;
    // This offset also passes through o's linear part. Scaling by 2 and then moving by 10 sends x
    // = 3 to 16; the reverse order gives 26.
    r.tx = tx * o.a + ty * o.c + o.tx;
    r.ty = tx * o.b + ty * o.d + o.ty;
    return r;
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    if (det == 0.f) return IDENTITY;  // degenerate (zero scale): nothing sensible to map back
    // With a scale of 2 and tx = 10, det is 4, a becomes 0.5 and tx becomes -5, so 16 maps back to
    // 3.
    float inv = 1.f / det;
    AffineTransform r;
    r.a = inv * d;
    r.b = -inv * b;
    r.c = -inv * c;
    r.d = inv * a;
    r.tx = inv * (c * ty - d * tx);
    r.ty = inv * (b * tx - a * ty);
    return r;
}

AffineTransform AffineTransform::translate(float dx, float dy) const {
    // Translation applied before this transform (in local space).
    AffineTransform r = *this;
    // The offset is measured along the transformed axes: under a scale of 2, dx = 5 moves tx by
    // 10.
    r.tx = tx + a * dx + c * dy;
    r.ty = ty + b * dx + d * dy;
    return r;
}

AffineTransform AffineTransform::scale(float sx, float sy) const {
    AffineTransform r = *this;
    r.a = a * sx;
    r.b = b * sx;
    r.c = c * sy;
    r.d = d * sy;
    return r;
}

AffineTransform AffineTransform::rotate(float radians) const {
    float s = std::sin(radians);
    float co = std::cos(radians);
    AffineTransform r = *this;
    // Reads the members of this, not of r, since c and d need the a and b from before the turn.
    r.a = a * co + c * s;
    r.b = b * co + d * s;
    r.c = c * co - a * s;
    r.d = d * co - b * s;
    return r;
}

float degreesToRadians(float deg) { return deg * 0.01745329251994329577f; }
float radiansToDegrees(float rad) { return rad * 57.29577951308232f; }
float clampf(float value, float lo, float hi) {
    // Reversed bounds are swapped, so clampf(5, 10, 0) yields 5 and not 10.
    if (lo > hi) std::swap(lo, hi);
    return value < lo ? lo : (value > hi ? hi : value);
}

}  // namespace engine
