/*
 * Holds geometry, colours and transforms by value, with the short operations inline and the longer
 * ones in Types.cpp. Geometry starts at zero, colours at opaque white and transforms at identity.
 * Rect is built from a Vec2 and a Size, and AffineTransform maps both points and rectangles.
 * Colours convert through constructors, a Color4F reaching Color3B by way of Color4B. Equality
 * compares components exactly, so computed positions call for fuzzyEquals.
 */
#pragma once
// Plain value types of the engine: points, sizes, rectangles, colours and
// 2D affine transforms. Coordinates are design points, y pointing up.

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    // Saves the square root when only comparing: (3, 4) gives 25, to be held against a squared
    // limit.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    Vec2 getNormalized() const;
    // Angle of the vector in radians, as atan2(y, x).
    float getAngle() const;
    // Tests each axis on its own, limit included: an offset of (0.9, 0.9) passes a tolerance of 1
    // although the distance is about 1.27.
    bool fuzzyEquals(const Vec2& o, float tolerance) const;

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;       // (0.5, 0.5)
    static const Vec2 ANCHOR_BOTTOM_LEFT;  // (0, 0)
    static const Vec2 ANCHOR_TOP_LEFT;     // (0, 1)
    static const Vec2 ANCHOR_BOTTOM_RIGHT; // (1, 0)
    static const Vec2 ANCHOR_TOP_RIGHT;    // (1, 1)
    static const Vec2 ANCHOR_MIDDLE_LEFT;  // (0, 0.5)
    static const Vec2 ANCHOR_MIDDLE_RIGHT; // (1, 0.5)
    static const Vec2 ANCHOR_MIDDLE_TOP;   // (0.5, 1)
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;// (0.5, 0)
};
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return {width * s, height * s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

// origin is the lower left corner as long as the size is not negative. A negative width puts
// getMaxX below getMinX, and containsPoint then rejects every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    // Touching edges do not count as intersecting.
    bool intersectsRect(const Rect& r) const;
    // Smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }

    static const Rect ZERO;
};

// Declared ahead because the colour constructors refer to types defined further down.
struct Color4B;
struct Color4F;

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    // Drops alpha; explicit, so the loss has to be asked for.
    explicit Color3B(const Color4B& c);
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Alpha has no default here, unlike in Color4F, so opacity is stated at the call.
    Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

struct Color4F {
    // Channels are stored unclamped; the conversion to Color4B limits them to 0..1 first, so 1.5
    // becomes 255.
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4F(const Color3B& c, float a_ = 1.f);
    explicit Color4F(const Color4B& c);
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

    static const Color4F WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY, MAGENTA;
};

// Row-vector affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity; (a, b) is the image of the local x axis and (c, d) that of
    // the local y axis.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    static const AffineTransform IDENTITY;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    // this first, then other.
    AffineTransform concat(const AffineTransform& other) const;
    // Returns IDENTITY when the determinant is zero, a result the caller cannot tell from the true
    // inverse of an identity.
    AffineTransform invert() const;
    // Like scale and rotate, this works in local space, so the last call in a chain acts on the
    // point first: IDENTITY.translate(10, 0).scale(2, 2) maps (3, 0) to (16, 0).
    AffineTransform translate(float dx, float dy) const;
    // tx and ty stay as they are, so the local origin keeps its place.
    AffineTransform scale(float sx, float sy) const;
    // Angle in radians, counter-clockwise.
    AffineTransform rotate(float radians) const;
};

float degreesToRadians(float deg);
float radiansToDegrees(float rad);
// Accepts the bounds in either order; a NaN value passes through, since both comparisons are
// false.
float clampf(float value, float lo, float hi);

}  // namespace engine
