#pragma once
// Easing wrappers: run an inner interval action over the same duration with
// the elapsed fraction reshaped by a curve of TweenFunction.h. The reverse
// of an "In" easing is the matching "Out" easing of the reversed inner action
// (and the other way round); InOut easings reverse to themselves.

#include "engine/actions/Action.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;

    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

    ActionInterval* getInnerAction() const { return m_inner; }
    // The eased fraction for t.
    virtual float ease(float t) const = 0;

protected:
    ActionInterval* m_inner = nullptr;
};

// An easing with a rate (the exponent of the In/Out/InOut curves).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return m_rate; }
    void setRate(float rate) { m_rate = rate; }

protected:
    float m_rate = 2.f;
};

// An elastic easing with a period (0.3 by default).
class EaseElastic : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float period);
    float getPeriod() const { return m_period; }
    void setPeriod(float period) { m_period = period; }

protected:
    float m_period = 0.3f;
};

#define ENGINE_DECLARE_EASE_RATE(Name)                                   \
    class Name : public EaseRateAction {                                 \
    public:                                                              \
        static Name* create(ActionInterval* action, float rate);         \
        Name* clone() const override;                                    \
        EaseRateAction* reverse() const override;                        \
        float ease(float t) const override;                              \
    };

#define ENGINE_DECLARE_EASE(Name)                                        \
    class Name : public ActionEase {                                     \
    public:                                                              \
        static Name* create(ActionInterval* action);                     \
        Name* clone() const override;                                    \
        ActionEase* reverse() const override;                            \
        float ease(float t) const override;                              \
    };

#define ENGINE_DECLARE_EASE_ELASTIC(Name)                                \
    class Name : public EaseElastic {                                    \
    public:                                                              \
        static Name* create(ActionInterval* action, float period = 0.3f);\
        Name* clone() const override;                                    \
        EaseElastic* reverse() const override;                           \
        float ease(float t) const override;                              \
    };

ENGINE_DECLARE_EASE_RATE(EaseIn)
ENGINE_DECLARE_EASE_RATE(EaseOut)
ENGINE_DECLARE_EASE_RATE(EaseInOut)

ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)

ENGINE_DECLARE_EASE(EaseExponentialIn)
ENGINE_DECLARE_EASE(EaseExponentialOut)
ENGINE_DECLARE_EASE(EaseExponentialInOut)

ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)

ENGINE_DECLARE_EASE(EaseBounceIn)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseBounceInOut)

ENGINE_DECLARE_EASE_ELASTIC(EaseElasticIn)
ENGINE_DECLARE_EASE_ELASTIC(EaseElasticOut)
ENGINE_DECLARE_EASE_ELASTIC(EaseElasticInOut)

#undef ENGINE_DECLARE_EASE_RATE
#undef ENGINE_DECLARE_EASE
#undef ENGINE_DECLARE_EASE_ELASTIC

}  // namespace engine
