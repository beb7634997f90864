/*
 * Records drawing calls as primitives and answers questions about the area they cover. The draw
 * methods go through add, which stores the colour and the current line width, and then fill in the
 * geometry; curves and circles are turned into vertices at that moment. coversPoint and
 * getDrawnBounds later read the stored list, so a change of line width affects only later calls,
 * while the displayed opacity is read at query time. Shape tests work in node coordinates and know
 * nothing of alpha, which DrawNode::coversPoint checks beforehand.
 */
#include "engine/widgets/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// Even-odd rule; points on an edge may fall either way.
bool insidePolygon(const std::vector<Vec2>& poly, const Vec2& p) {
    const std::size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    // j trails i by one and starts at the last vertex, so the closing edge is tested without
    // repeating the first vertex in the list.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2& a = poly[i];
        const Vec2& b = poly[j];
        // An edge counts only if its ends lie on different sides of the horizontal line through p.
        // Having > on both sides makes a vertex exactly at that height belong to one side, and it
        // rules out horizontal edges, so the division below never has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y)) {
            // This is where the edge crosses that line. An edge from (0, 0) to (10, 10) with p.y =
            // 4 gives x = 4, so a point at x = 1 flips the state and one at x = 7 does not.
            const float x = (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x;
            if (p.x < x) inside = !inside;
        }
    }
    return inside;
}

float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 ab = b - a;
    const float len2 = ab.lengthSquared();
    // Both ends coincide, so the segment is a single point and there is no direction to divide by.
    if (len2 <= 0.f) return p.distance(a);
    float t = (p - a).dot(ab) / len2;
    // Clamping keeps the nearest point on the segment. For a = (0, 0), b = (10, 0) and p = (13,
    // 4), t = 1.3 becomes 1 and the distance is 5, measured from b.
    t = std::min(1.f, std::max(0.f, t));
    return p.distance(a + ab * t);
}

// halfWidth reaches to each side of the line, and the clamped segment distance gives round ends
// and corners. One lone point acts as a disc.
bool nearOutline(const std::vector<Vec2>& poly, bool closed, const Vec2& p, float halfWidth) {
    const std::size_t n = poly.size();
    if (n == 0) return false;
    if (n == 1) return p.distance(poly[0]) <= halfWidth;
    for (std::size_t i = 0; i + 1 < n; ++i)
        if (distanceToSegment(p, poly[i], poly[i + 1]) <= halfWidth) return true;
    return closed && distanceToSegment(p, poly[n - 1], poly[0]) <= halfWidth;
}

std::vector<Vec2> circleVertices(const Vec2& center, float radius, float angle, unsigned int segments, float sx,
                                 float sy) {
    std::vector<Vec2> out;
    out.reserve(segments);
    // With no segments the step is 0 and the loop does not run, so the result is empty.
    const float step = segments ? kTwoPi / static_cast<float>(segments) : 0.f;
    for (unsigned int i = 0; i < segments; ++i) {
        const float a = step * static_cast<float>(i) + angle;
        // Scaling follows the rotation by angle, so the stretch runs along the node's axes
        // whatever the angle. Radius 10, angle 0, 4 segments and scale 1 around the origin give
        // roughly (10, 0), (0, 10), (-10, 0) and (0, -10).
        out.emplace_back(radius * std::cos(a) * sx + center.x, radius * std::sin(a) * sy + center.y);
    }
    return out;
}

bool fillCovers(const DrawNode::Primitive& pr, const Vec2& p) {
    using T = DrawNode::PrimitiveType;
    switch (pr.type) {
        case T::DOT:
            return p.distance(pr.center) <= pr.radius;
        case T::SEGMENT:
            return pr.points.size() == 2 && distanceToSegment(p, pr.points[0], pr.points[1]) <= pr.radius;
        case T::SOLID_CIRCLE:
            // The polygon that was recorded is tested, not the ideal circle. With the 4 vertices
            // of a radius 10 circle at angle 0, the point (6, 6) is about 8.5 from the centre yet
            // lies outside.
            if (pr.points.size() >= 3) return insidePolygon(pr.points, p);
            // Too few segments for a polygon: the exact ellipse.
            if (pr.radius <= 0.f || pr.scaleX == 0.f || pr.scaleY == 0.f) return false;
            {
                // Dividing by the half-axes maps the ellipse to a unit circle. With radius 10 and
                // scaleX 2, a point 15 to the right of the centre gives 0.75 and is inside. The
                // check above keeps the divisors from being zero, and squaring removes the sign of
                // a negative scale.
                const float dx = (p.x - pr.center.x) / (pr.radius * pr.scaleX);
                const float dy = (p.y - pr.center.y) / (pr.radius * pr.scaleY);
                return dx * dx + dy * dy <= 1.f;
            }
        case T::SOLID_RECT:
        case T::SOLID_POLY:
        case T::TRIANGLE:
        case T::POLYGON:
            return insidePolygon(pr.points, p);
        default:
            return false;
    }
}

// The border reaches the full borderWidth to each side of an edge, the same distance that
// getDrawnBounds adds as padding.
bool borderCovers(const DrawNode::Primitive& pr, const Vec2& p) {
    return pr.type == DrawNode::PrimitiveType::POLYGON && pr.borderWidth > 0.f &&
           nearOutline(pr.points, true, p, pr.borderWidth);
}

}  // namespace

bool DrawNode::Primitive::isFilled() const {
    // Keep this list in step with the cases of fillCovers: DrawNode::coversPoint skips any type
    // that is not listed here.
    switch (type) {
        case PrimitiveType::DOT:
        case PrimitiveType::SEGMENT:
        case PrimitiveType::SOLID_CIRCLE:
        case PrimitiveType::SOLID_RECT:
        case PrimitiveType::SOLID_POLY:
        case PrimitiveType::TRIANGLE:
        case PrimitiveType::POLYGON:
            return true;
        default:
            return false;
    }
}

// Geometry only: colours and opacity play no part, unlike in DrawNode::coversPoint.
bool DrawNode::Primitive::coversPoint(const Vec2& p) const { return fillCovers(*this, p) || borderCovers(*this, p); }

DrawNode* DrawNode::create(float defaultLineWidth) {
    DrawNode* node = new DrawNode();
    node->m_lineWidth = defaultLineWidth;
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool DrawNode::init() { return Node::init(); }

std::string DrawNode::getDescription() const { return "DrawNode"; }

// The returned reference points into the vector, so finish filling it in before the next add or
// clear, either of which can invalidate it.
DrawNode::Primitive& DrawNode::add(PrimitiveType type, const Color4F& color) {
    Primitive p;
    p.type = type;
    p.color = color;
    // Both extra colours start out equal to the main one, so the alpha test in coversPoint can
    // read fillColor for every filled type.
    p.fillColor = color;
    p.borderColor = color;
    p.lineWidth = m_lineWidth;
    m_primitives.push_back(std::move(p));
    return m_primitives.back();
}

void DrawNode::drawPoint(const Vec2& point, float pointSize, const Color4F& color) {
    Primitive& p = add(PrimitiveType::POINT, color);
    p.points = {point};
    p.center = point;
    // pointSize is a full width, so a size of 8 is stored as radius 4.
    p.radius = pointSize * 0.5f;
}

void DrawNode::drawPoints(const Vec2* points, unsigned int count, float pointSize, const Color4F& color) {
    if (!points) return;
    for (unsigned int i = 0; i < count; ++i) drawPoint(points[i], pointSize, color);
}

void DrawNode::drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    add(PrimitiveType::LINE, color).points = {origin, destination};
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive& p = add(PrimitiveType::RECT, color);
    // The corners go round the rectangle in order; swapping two neighbours would make the outline
    // cross itself.
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.closed = true;
}

void DrawNode::drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color) {
    Primitive& p = add(PrimitiveType::RECT, color);
    p.points = {p1, p2, p3, p4};
    p.closed = true;
}

void DrawNode::drawPoly(const Vec2* points, unsigned int count, bool closePolygon, const Color4F& color) {
    // Checked before add, so an empty call leaves no primitive behind.
    if (!points || count == 0) return;
    Primitive& p = add(PrimitiveType::POLY, color);
    p.points.assign(points, points + count);
    p.closed = closePolygon;
}

DrawNode::Primitive& DrawNode::addCircle(PrimitiveType type, const Vec2& center, float radius,
                                         float angle, unsigned int segments, float scaleX,
                                         float scaleY, const Color4F& color) {
    Primitive& p = add(type, color);
    p.center = center;
    p.radius = radius;
    p.angle = angle;
    p.segments = segments;
    p.scaleX = scaleX;
    p.scaleY = scaleY;
    p.closed = true;
    // The vertices serve the polygon test and the bounds, while centre, radius and scales are also
    // kept because fillCovers falls back to them when there are fewer than three vertices.
    p.points = circleVertices(center, radius, angle, segments, scaleX, scaleY);
    return p;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    Primitive& p = addCircle(PrimitiveType::CIRCLE, center, radius, angle, segments, scaleX, scaleY, color);
    p.drawLineToCenter = drawLineToCenter;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                          bool drawLineToCenter, const Color4F& color) {
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.f, 1.f, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               float scaleX, float scaleY, const Color4F& color) {
    addCircle(PrimitiveType::SOLID_CIRCLE, center, radius, angle, segments, scaleX, scaleY, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                               const Color4F& color) {
    drawSolidCircle(center, radius, angle, segments, 1.f, 1.f, color);
}

void DrawNode::drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination,
                              unsigned int segments, const Color4F& color) {
    Primitive& p = add(PrimitiveType::QUAD_BEZIER, color);
    p.segments = segments;
    // At least one step is taken, which avoids 0 / 0 in t; p.segments still holds the number that
    // was asked for.
    const unsigned int n = std::max(1u, segments);
    // Running up to and including n gives n + 1 points, with t = 0 at the origin and t = 1 at the
    // destination.
    for (unsigned int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1.f - t;
        // The three weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25.
        p.points.push_back(origin * (u * u) + control * (2.f * u * t) + destination * (t * t));
    }
}

void DrawNode::drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2,
                               const Vec2& destination, unsigned int segments, const Color4F& color) {
    Primitive& p = add(PrimitiveType::CUBIC_BEZIER, color);
    p.segments = segments;
    const unsigned int n = std::max(1u, segments);
    for (unsigned int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const float u = 1.f - t;
        // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so the two control points pull
        // hardest in the middle.
        p.points.push_back(origin * (u * u * u) + control1 * (3.f * u * u * t) + control2 * (3.f * u * t * t) +
                           destination * (t * t * t));
    }
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    Primitive& p = add(PrimitiveType::SOLID_RECT, color);
    // The two corners may be given in either order, because the even-odd test does not depend on
    // the winding direction.
    p.points = {origin, Vec2(destination.x, origin.y), destination, Vec2(origin.x, destination.y)};
    p.closed = true;
}

void DrawNode::drawSolidPoly(const Vec2* points, unsigned int count, const Color4F& color) {
    if (!points || count == 0) return;
    Primitive& p = add(PrimitiveType::SOLID_POLY, color);
    p.points.assign(points, points + count);
    p.closed = true;
}

void DrawNode::drawDot(const Vec2& pos, float radius, const Color4F& color) {
    Primitive& p = add(PrimitiveType::DOT, color);
    // The position is stored twice on purpose: getDrawnBounds reads points, while fillCovers reads
    // center.
    p.points = {pos};
    p.center = pos;
    p.radius = radius;
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    Primitive& p = add(PrimitiveType::SEGMENT, color);
    p.points = {from, to};
    // The radius is half the bar's thickness and also extends it past both ends: from (0, 0) to
    // (10, 0) with radius 2, it covers x from -2 to 12.
    p.radius = radius;
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // count is signed here, so negative values are turned away as well; they would make the range
    // passed to assign invalid.
    if (!points || count <= 0) return;
    Primitive& p = add(PrimitiveType::POLYGON, fillColor);
    p.points.assign(points, points + count);
    p.closed = true;
    p.fillColor = fillColor;
    // Replaces the fill colour that add stored as the border colour, so that coversPoint can judge
    // the two alphas separately.
    p.borderColor = borderColor;
    p.borderWidth = borderWidth;
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    Primitive& p = add(PrimitiveType::TRIANGLE, color);
    p.points = {p1, p2, p3};
    p.closed = true;
}

void DrawNode::clear() { m_primitives.clear(); }

Rect DrawNode::getDrawnBounds() const {
    if (m_primitives.empty()) return Rect::ZERO;
    // The limits start out reversed, so the first point passed to grow replaces all four.
    float minX = std::numeric_limits<float>::max(), minY = minX;
    float maxX = -std::numeric_limits<float>::max(), maxY = maxX;
    auto grow = [&](const Vec2& p, float pad) {
        minX = std::min(minX, p.x - pad);
        minY = std::min(minY, p.y - pad);
        maxX = std::max(maxX, p.x + pad);
        maxY = std::max(maxY, p.y + pad);
    };
    for (const Primitive& pr : m_primitives) {
        float pad = 0.f;
        switch (pr.type) {
            case PrimitiveType::SEGMENT:
            case PrimitiveType::DOT:
            case PrimitiveType::POINT:
                pad = pr.radius;
                break;
            case PrimitiveType::POLYGON:
                pad = pr.borderWidth;
                break;
            case PrimitiveType::LINE:
            case PrimitiveType::RECT:
            case PrimitiveType::POLY:
            case PrimitiveType::CIRCLE:
            case PrimitiveType::QUAD_BEZIER:
            case PrimitiveType::CUBIC_BEZIER:
                // A line is centred on its path, so half its width lies on each side: a width of 2
                // adds 1 around the points.
                pad = pr.lineWidth * 0.5f;
                break;
            default:
                break;
        }
        for (const Vec2& p : pr.points) grow(p, pad);
        // With one or two segments the centre can lie outside the box of the vertices, so the line
        // drawn to it has to be counted separately.
        if (pr.type == PrimitiveType::CIRCLE && pr.drawLineToCenter) grow(pr.center, pad);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

float DrawNode::getDrawnAlpha(const Color4F& color) const {
    // Opacity is scaled from 0..255 to 0..1: colour alpha 0.5 at opacity 51 gives 0.5 * 0.2 = 0.1.
    return color.a * static_cast<float>(getDisplayedOpacity()) / 255.f;
}

bool DrawNode::coversPoint(const Vec2& p, float alphaThreshold) const {
    const bool anyAlpha = alphaThreshold >= 1.f;
    for (const Primitive& pr : m_primitives) {
        if (!pr.isFilled()) continue;
        // Fill and border are tested with their own alphas, so a polygon with a transparent fill
        // and an opaque border still covers points along its edges. Overlapping primitives do not
        // add up their alphas; one must pass alone.
        if ((anyAlpha || getDrawnAlpha(pr.fillColor) > alphaThreshold) && fillCovers(pr, p)) return true;
        if ((anyAlpha || getDrawnAlpha(pr.borderColor) > alphaThreshold) && borderCovers(pr, p)) return true;
    }
    return false;
}

}  // namespace engine
