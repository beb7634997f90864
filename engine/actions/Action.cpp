/*
 * Implements the shared timing of actions: intervals turn accumulated frame time into a fraction
 * for update, instants finish in one step, and Speed scales the time it passes to an inner
 * interval. startWithTarget resets the progress, so a finished action can be started again.
 * Subclasses supply the effect through update, while step decides when it is called and with which
 * value.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Node.h"

namespace engine {

namespace {

// Frame deltas that cannot move time forward count as 0.
double sanitizeDelta(float dt) {
    return (std::isfinite(dt) && dt > 0.f) ? static_cast<double>(dt) : 0.0;
}

// The largest float below 1: what a step that has not reached the end passes.
constexpr float kBelowOne = 0.99999994f;

}  // namespace

// --- Action ------------------------------------------------------------------------

Action::~Action() = default;

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
    m_originalTarget = target;
    m_target = target;
}

void Action::stop() { m_target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

// --- ActionInterval ----------------------------------------------------------------

bool ActionInterval::initWithDuration(float d) {
    m_duration = (std::isfinite(d) && d > 0.f) ? d : 0.f;
    m_accumulated = 0.0;
    m_firstTick = true;
    m_done = false;
    return true;
}

bool ActionInterval::isDone() const { return m_done; }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_accumulated = 0.0;
    m_firstTick = true;
    m_done = false;
}

void ActionInterval::step(float dt) {
    if (m_firstTick) {
        // The first delta is dropped. With duration 1 and steps of 0.25, update gets 0, 0.25, 0.5,
        // 0.75 and then 1 on the fifth step.
        m_firstTick = false;
        m_accumulated = 0.0;
    } else {
        m_accumulated += sanitizeDelta(dt);
    }
    const double duration = m_duration;
    // A duration of 0 is finished here at once, which also keeps the division below from dividing
    // by zero.
    const bool finished = m_accumulated + kTimeTolerance >= duration;
    float t = 1.f;
    if (!finished) {
        t = static_cast<float>(m_accumulated / duration);
        // Rounding to float could reach 1 too early: 999.99998 of 1000 is unfinished, yet its
        // ratio rounds to 1. The cap keeps 1 for the finishing step.
        t = std::min(std::max(t, 0.f), kBelowOne);
    }
    m_done = finished;
    update(t);
}

double ActionInterval::getOvershoot() const {
    if (!m_done) return 0.0;
    // With duration 0.5 and 0.6 accumulated, 0.1 is left over. Finishing within the tolerance
    // leaves a negative difference, which becomes 0.
    return std::max(0.0, m_accumulated - static_cast<double>(m_duration));
}

// --- ActionInstant -----------------------------------------------------------------

bool ActionInstant::isDone() const { return m_done; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float) {
    m_done = true;
    update(1.f);
}

// --- Speed -------------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    return makeAction<Speed>([&](Speed* s) { return s->initWithAction(action, speed); });
}

Speed::~Speed() { safeRelease(m_inner); }

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) return false;
    setInnerAction(action);
    m_speed = speed;
    return true;
}

void Speed::setInnerAction(ActionInterval* action) {
    if (action == m_inner) return;
    // Retain comes before release, in case the old action holds the last reference to the new one.
    safeRetain(action);
    safeRelease(m_inner);
    m_inner = action;
}

Speed* Speed::clone() const {
    return m_inner ? Speed::create(m_inner->clone(), m_speed) : nullptr;
}

Speed* Speed::reverse() const {
    if (!m_inner) return nullptr;
    ActionInterval* r = m_inner->reverse();
    return r ? Speed::create(r, m_speed) : nullptr;
}

bool Speed::isDone() const { return !m_inner || m_inner->isDone(); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void Speed::stop() {
    // An inner action without a target was not started or has already stopped, so it is not
    // stopped again.
    if (m_inner && m_inner->getTarget()) m_inner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    if (!m_inner) return;
    // A negative or non-finite speed counts as 0, which holds the inner action where it is. Speed
    // 2 turns a delta of 0.25 into 0.5.
    const double scaled = sanitizeDelta(dt) * (std::isfinite(m_speed) ? std::max(m_speed, 0.f) : 0.f);
    m_inner->step(static_cast<float>(scaled));
}

}  // namespace engine
