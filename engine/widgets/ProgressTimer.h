#pragma once
// A sprite shown partly, by a percentage: a RADIAL timer uncovers the picture
// clockwise from twelve o'clock around its midpoint (counter-clockwise when
// the direction is reversed); a BAR timer uncovers a rectangle that grows
// from the midpoint along the axes its change rate enables.
//
// Bar geometry, per axis with change rate r (0..1) and midpoint m (0..1): the
// shown fraction of the axis is f = 1 - r * (1 - percentage / 100), placed
// from m - f * m to m + f * (1 - m). So midpoint (0, 0) with rate (1, 0)
// fills from the left edge, midpoint (1, 0) from the right edge, and a rate
// of 0 keeps that axis whole. The reverse flag applies to radial timers.
//
// The percentage is kept within 0..100 (a value below 0 reads as 0, above
// 100 as 100, and a NaN as 0). The timer takes its content size from the
// sprite; a sprite brings its own tint and opacity to the timer, and colour
// and opacity set on the timer afterwards tint the sprite too. The sprite is
// retained and drawn by the timer, in its own colour under what the timer's
// parent cascades; it is not a child.

#include <string>

#include "engine/actions/Action.h"
#include "engine/base/Node.h"

namespace engine {

class Sprite;

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // nullptr for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    Type getType() const { return m_type; }
    void setType(Type type) { m_type = type; }
    float getPercentage() const { return m_percentage; }
    void setPercentage(float percentage);
    Sprite* getSprite() const { return m_sprite; }
    void setSprite(Sprite* sprite);
    bool isReverseDirection() const { return m_reverseDirection; }
    void setReverseDirection(bool reverse) { m_reverseDirection = reverse; }
    void setReverseProgress(bool reverse) { m_reverseDirection = reverse; }
    // Both clamped to 0..1 per axis.
    void setMidpoint(const Vec2& point);
    Vec2 getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    Vec2 getBarChangeRate() const { return m_barChangeRate; }

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    // --- what is shown (node coordinates) ---------------------------------
    // The uncovered rectangle of a BAR timer (the whole content rectangle
    // scaled by the geometry above); for a RADIAL timer the whole rectangle
    // when any of it shows, else an empty rectangle at the midpoint.
    Rect getBarRect() const;
    // The angle a RADIAL timer has uncovered, 0..360 degrees.
    float getSweepDegrees() const { return m_percentage * 3.6f; }
    // Whether the point of the content rectangle is uncovered.
    bool isPointFilled(const Vec2& nodePoint) const;

    void draw() override;
    std::string getDescription() const override;

protected:
    ProgressTimer() = default;

    Type m_type = Type::RADIAL;
    float m_percentage = 0.f;
    Sprite* m_sprite = nullptr;  // retained
    bool m_reverseDirection = false;
    Vec2 m_midpoint = Vec2(0.5f, 0.5f);
    Vec2 m_barChangeRate = Vec2(1.f, 1.f);
};

// Moves a ProgressTimer's percentage from its value when the action starts
// to `percent`. On any other target it does nothing.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool initWithDuration(float duration, float percent);
    ProgressTo* clone() const override;
    // Not reversible: nullptr.
    ProgressTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_to = 0.f;
    float m_from = 0.f;
};

// Moves a ProgressTimer's percentage from `fromPercentage` to
// `toPercentage`.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    bool initWithDuration(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    // From `to` back to `from`.
    ProgressFromTo* reverse() const override;
    void update(float t) override;

protected:
    float m_from = 0.f;
    float m_to = 0.f;
};

}  // namespace engine
