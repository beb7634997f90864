#pragma once
// A node that draws geometric primitives. Headless nothing is rasterised:
// every draw call is recorded, in order, as a Primitive in the node's own
// coordinates, so tests and a renderer can read exactly what was asked for.
// clear() forgets them all.
//
// The line width (setLineWidth, 2 by default) is captured by each primitive
// drawn with it (lines, outlines); segments and dots carry their own radius.
// Colours are 0..1 floats; the node's displayed opacity multiplies their
// alpha when drawn (see getDrawnAlpha).

#include <string>
#include <vector>

#include "engine/base/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static constexpr float DEFAULT_LINE_WIDTH = 2.f;

    enum class PrimitiveType {
        POINT,         // points[0], radius = point size / 2
        LINE,          // points[0] -> points[1], lineWidth
        SEGMENT,       // points[0] -> points[1], a bar of 2 * radius with round ends
        DOT,           // filled disc at points[0] of radius
        RECT,          // outline through the four corners in points
        SOLID_RECT,    // filled, corners in points
        POLY,          // outline through points (closed when `closed`)
        SOLID_POLY,    // filled polygon
        POLYGON,       // filled with fillColor, border of borderWidth in borderColor
        CIRCLE,        // outline, points = the circle's vertices (centre in `center`)
        SOLID_CIRCLE,  // filled, points = the circle's vertices
        TRIANGLE,      // filled, three points
        QUAD_BEZIER,   // polyline through points
        CUBIC_BEZIER,  // polyline through points
    };

    struct Primitive {
        PrimitiveType type = PrimitiveType::LINE;
        std::vector<Vec2> points;
        Vec2 center;            // circles and dots
        float radius = 0.f;     // segments, dots, circles, points
        float angle = 0.f;      // circles (radians)
        unsigned int segments = 0;
        bool drawLineToCenter = false;
        bool closed = false;    // POLY
        float scaleX = 1.f, scaleY = 1.f;  // circles
        float lineWidth = DEFAULT_LINE_WIDTH;
        float borderWidth = 0.f;
        Color4F color;          // the colour of lines, outlines and filled shapes
        Color4F fillColor;      // POLYGON's fill (equal to color for other filled shapes)
        Color4F borderColor;    // POLYGON's border

        // True for the kinds that cover an area (a clipping stencil is made
        // of these).
        bool isFilled() const;
        // Whether the filled area covers p (node coordinates). Outlines and
        // lines cover nothing.
        bool coversPoint(const Vec2& p) const;
    };

    static DrawNode* create(float defaultLineWidth = DEFAULT_LINE_WIDTH);
    bool init() override;

    void setLineWidth(float width) { m_lineWidth = width; }
    float getLineWidth() const { return m_lineWidth; }

    void drawPoint(const Vec2& point, float pointSize, const Color4F& color);
    void drawPoints(const Vec2* points, unsigned int count, float pointSize, const Color4F& color);
    void drawLine(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // Axis-aligned rectangle between two opposite corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawRect(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Vec2& p4, const Color4F& color);
    void drawPoly(const Vec2* points, unsigned int count, bool closePolygon, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned int segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments, float scaleX,
                         float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned int segments,
                         const Color4F& color);
    void drawQuadBezier(const Vec2& origin, const Vec2& control, const Vec2& destination, unsigned int segments,
                        const Color4F& color);
    void drawCubicBezier(const Vec2& origin, const Vec2& control1, const Vec2& control2, const Vec2& destination,
                         unsigned int segments, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidPoly(const Vec2* points, unsigned int count, const Color4F& color);
    void drawDot(const Vec2& pos, float radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);

    void clear();

    const std::vector<Primitive>& getPrimitives() const { return m_primitives; }
    std::size_t getPrimitiveCount() const { return m_primitives.size(); }
    // Bounding box of everything recorded (line widths and radii included),
    // in node coordinates; Rect::ZERO when empty.
    Rect getDrawnBounds() const;
    // The alpha a primitive colour is drawn with: its own alpha times the
    // displayed opacity.
    float getDrawnAlpha(const Color4F& color) const;
    // Whether a filled primitive whose drawn alpha is above alphaThreshold
    // covers p (node coordinates). A threshold of 1 or more counts every
    // filled primitive, as drawing without an alpha test does.
    bool coversPoint(const Vec2& p, float alphaThreshold = 1.f) const;

    std::string getDescription() const override;

protected:
    DrawNode() = default;
    Primitive& add(PrimitiveType type, const Color4F& color);
    // A closed circle outline or disc with its vertices.
    Primitive& addCircle(PrimitiveType type, const Vec2& center, float radius, float angle,
                         unsigned int segments, float scaleX, float scaleY, const Color4F& color);

    float m_lineWidth = DEFAULT_LINE_WIDTH;
    std::vector<Primitive> m_primitives;
};

}  // namespace engine
