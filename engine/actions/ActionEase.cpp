/*
 * Bends the progress of an interval action by a curve while its duration stays the same. Starting
 * and stopping are passed on to the inner action, and update() hands it ease(t) in place of t, so
 * the inner action needs no knowledge of the curve. The base classes hold the inner action and the
 * curve parameter. The macros generate the concrete classes, which differ in the curve they call,
 * in the parameter they carry and in the class that reverse() creates.
 */
#include "engine/actions/ActionEase.h"

#include "engine/actions/TweenFunction.h"

namespace engine {

// --- ActionEase ------------------------------------------------------------------

ActionEase::~ActionEase() { safeRelease(m_inner); }

// Null is rejected with false. The new action is retained before the old one is released, so
// passing the action already held cannot drop its last reference in between. The inner duration is
// read only here; a later change to it does not reach the wrapper.
bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) return false;
    safeRetain(action);
    safeRelease(m_inner);
    m_inner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

// The inner action starts at the same moment as the wrapper, so start values such as a position
// are captured then.
void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

// The inner action is stopped only while it still has a target, so one that was never started or
// has already been stopped is left alone.
void ActionEase::stop() {
    if (m_inner && m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

// The eased value is not clamped. A curve that returns 1.1 puts an inner MoveBy of 100 at 110 for
// that step.
void ActionEase::update(float t) {
    if (m_target && m_inner) m_inner->update(ease(t));
}

// The rate is stored before the action is checked, so it is set even when a null action makes the
// call fail.
bool EaseRateAction::initWithAction(ActionInterval* action, float rate) {
    m_rate = rate;
    return ActionEase::initWithAction(action);
}

bool EaseElastic::initWithAction(ActionInterval* action, float period) {
    m_period = period;
    return ActionEase::initWithAction(action);
}

// --- the easings ---------------------------------------------------------------------

#define ENGINE_DEFINE_EASE_RATE(Name, Reverse, curve)                                        \
    Name* Name::create(ActionInterval* action, float rate) {                                 \
        return makeAction<Name>([&](Name* a) { return a->initWithAction(action, rate); });   \
    }                                                                                        \
    Name* Name::clone() const {                                                              \
        ActionInterval* c = m_inner ? m_inner->clone() : nullptr;                            \
        return c ? Name::create(c, m_rate) : nullptr;                                        \
    }                                                                                        \
    EaseRateAction* Name::reverse() const {                                                  \
        ActionInterval* r = m_inner ? m_inner->reverse() : nullptr;                          \
        return r ? Reverse::create(r, m_rate) : nullptr;                                     \
    }                                                                                        \
    float Name::ease(float t) const { return tweenfunc::curve(t, m_rate); }

// Variant for curves without a parameter. clone() and reverse() work on the inner action first and
// give null when that gives null, so an easing around a MoveTo, which has no reverse, has none
// either.
#define ENGINE_DEFINE_EASE(Name, Reverse, curve)                                             \
    Name* Name::create(ActionInterval* action) {                                             \
        return makeAction<Name>([&](Name* a) { return a->initWithAction(action); });         \
    }                                                                                        \
    Name* Name::clone() const {                                                              \
        ActionInterval* c = m_inner ? m_inner->clone() : nullptr;                            \
        return c ? Name::create(c) : nullptr;                                                \
    }                                                                                        \
    ActionEase* Name::reverse() const {                                                      \
        ActionInterval* r = m_inner ? m_inner->reverse() : nullptr;                          \
        return r ? Reverse::create(r) : nullptr;                                             \
    }                                                                                        \
    float Name::ease(float t) const { return tweenfunc::curve(t); }

// Variant that carries m_period. Copies and reverses take over the current value, including one
// set by setPeriod(), and ease() reads it on each call, so a change during a run shows at the next
// update.
#define ENGINE_DEFINE_EASE_ELASTIC(Name, Reverse, curve)                                     \
    Name* Name::create(ActionInterval* action, float period) {                               \
        return makeAction<Name>([&](Name* a) { return a->initWithAction(action, period); }); \
    }                                                                                        \
    Name* Name::clone() const {                                                              \
        ActionInterval* c = m_inner ? m_inner->clone() : nullptr;                            \
        return c ? Name::create(c, m_period) : nullptr;                                      \
    }                                                                                        \
    EaseElastic* Name::reverse() const {                                                     \
        ActionInterval* r = m_inner ? m_inner->reverse() : nullptr;                          \
        return r ? Reverse::create(r, m_period) : nullptr;                                   \
    }                                                                                        \
    float Name::ease(float t) const { return tweenfunc::curve(t, m_period); }

// The arguments are the class, the class its reverse() creates and the curve in tweenfunc. For
// example, an EaseIn around a MoveBy of (100, 0) reverses to an EaseOut with the same rate around
// a MoveBy of (-100, 0).
ENGINE_DEFINE_EASE_RATE(EaseIn, EaseOut, easeIn)
ENGINE_DEFINE_EASE_RATE(EaseOut, EaseIn, easeOut)
ENGINE_DEFINE_EASE_RATE(EaseInOut, EaseInOut, easeInOut)

ENGINE_DEFINE_EASE(EaseSineIn, EaseSineOut, sineEaseIn)
ENGINE_DEFINE_EASE(EaseSineOut, EaseSineIn, sineEaseOut)
ENGINE_DEFINE_EASE(EaseSineInOut, EaseSineInOut, sineEaseInOut)

ENGINE_DEFINE_EASE(EaseExponentialIn, EaseExponentialOut, expoEaseIn)
ENGINE_DEFINE_EASE(EaseExponentialOut, EaseExponentialIn, expoEaseOut)
ENGINE_DEFINE_EASE(EaseExponentialInOut, EaseExponentialInOut, expoEaseInOut)

ENGINE_DEFINE_EASE(EaseBackIn, EaseBackOut, backEaseIn)
ENGINE_DEFINE_EASE(EaseBackOut, EaseBackIn, backEaseOut)
ENGINE_DEFINE_EASE(EaseBackInOut, EaseBackInOut, backEaseInOut)

ENGINE_DEFINE_EASE(EaseBounceIn, EaseBounceOut, bounceEaseIn)
ENGINE_DEFINE_EASE(EaseBounceOut, EaseBounceIn, bounceEaseOut)
ENGINE_DEFINE_EASE(EaseBounceInOut, EaseBounceInOut, bounceEaseInOut)

ENGINE_DEFINE_EASE_ELASTIC(EaseElasticIn, EaseElasticOut, elasticEaseIn)
ENGINE_DEFINE_EASE_ELASTIC(EaseElasticOut, EaseElasticIn, elasticEaseOut)
ENGINE_DEFINE_EASE_ELASTIC(EaseElasticInOut, EaseElasticInOut, elasticEaseInOut)


}  // namespace engine
