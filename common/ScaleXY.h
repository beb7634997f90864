#pragma once
// Interval actions that animate only the horizontal (ScaleX) or only the
// vertical (ScaleY) scale of a node, from its scale at the start to an end
// scale. Screens run them together for button pulses whose vertical scale
// carries me_fScaleY. Neither has a reverse.

#include "engine/actions/Action.h"

// What ScaleX and ScaleY share; they differ only in the axis they move.
class AxisScaleAction : public engine::ActionInterval {
public:
    // Duration in seconds, end scale.
    bool initWithDuration(float duration, float endScale);
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

    float getEndScale() const { return m_fEndScale; }

protected:
    enum class Axis { X, Y };
    explicit AxisScaleAction(Axis axis) : m_axis(axis) {}

    float m_fStartScale = 0.f;
    float m_fEndScale = 0.f;
    float m_fDelta = 0.f;

private:
    Axis m_axis;
};

class ScaleX : public AxisScaleAction {
public:
    ScaleX() : AxisScaleAction(Axis::X) {}
    // Duration in seconds, end scale.
    static ScaleX* create(float duration, float endScale);

    ScaleX* clone() const override;
    // No reverse: nullptr.
    ScaleX* reverse() const override;
};

class ScaleY : public AxisScaleAction {
public:
    ScaleY() : AxisScaleAction(Axis::Y) {}
    static ScaleY* create(float duration, float endScale);

    ScaleY* clone() const override;
    ScaleY* reverse() const override;
};
