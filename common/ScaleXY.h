#pragma once
// Interval actions that animate only the horizontal (ScaleX) or only the
// vertical (ScaleY) scale of a node, from its scale at the start to an end
// scale. Screens run them together for button pulses whose vertical scale
// carries me_fScaleY. Neither has a reverse.

#include "engine/actions/Action.h"

class ScaleX : public engine::ActionInterval {
public:
    // Duration in seconds, end scale.
    static ScaleX* create(float duration, float endScale);

    bool initWithDuration(float duration, float endScale);
    ScaleX* clone() const override;
    // No reverse: nullptr.
    ScaleX* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

    float getEndScale() const { return m_fEndScale; }

protected:
    float m_fStartScale = 0.f;
    float m_fEndScale = 0.f;
    float m_fDelta = 0.f;
};

class ScaleY : public engine::ActionInterval {
public:
    static ScaleY* create(float duration, float endScale);

    bool initWithDuration(float duration, float endScale);
    ScaleY* clone() const override;
    ScaleY* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

    float getEndScale() const { return m_fEndScale; }

protected:
    float m_fStartScale = 0.f;
    float m_fEndScale = 0.f;
    float m_fDelta = 0.f;
};
