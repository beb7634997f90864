#pragma once
// Base classes of timed actions. An action runs on one target node, is
// stepped by the ActionManager once per frame and is released by it when done.
//
// Timing rules (every action of the engine follows them). Actions and
// timers share one time base, written down once in Scheduler.h: the
// ActionManager is stepped by a system-priority update of the scheduler,
// first in every frame, and an action's first step counts as elapsed 0.
//  - An action run before a frame's action phase takes its first step in
//    that phase; one run from inside the frame's scheduler pass (by an
//    action's, an update's or a timer's callback) takes its first step in
//    the next frame's phase.
//  - startWithTarget() is called when the action is added (so it captures
//    the target's state at that moment, e.g. the start position of a MoveBy).
//  - The first step of an interval action applies elapsed time 0, whatever
//    the frame's dt: update(0) for a plain interval, and every instant part
//    at the head of a Sequence fires in that first step.
//  - From the second step on, elapsed time accumulates the frames' dt. An
//    interval of duration d finishes in the frame where the accumulated dt
//    reaches d (within kTimeTolerance, so that float rounding of frame deltas,
//    such as sixty steps of 1/60, never costs an extra frame). In that frame
//    update(1) is called, exactly once; earlier steps pass t < 1.
//  - Intervals of duration 0 (DelayTime(0) included) finish on their first
//    step. Instant actions finish on their first step.
//  - Two actions of equal duration started in the same frame finish in the
//    same frame, in the order they were started.
//  - Composites run their parts on one time line: a Sequence passes the time
//    left over by a part on to the next, Repeat and RepeatForever restart
//    their inner action without drift.
//  - Negative or non-finite dt counts as 0.

#include <cstdint>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    // A fresh, autoreleased copy of the action as it was created (not of its
    // running state).
    virtual Action* clone() const = 0;
    // The action that undoes this one, autoreleased; nullptr when the action
    // has no meaningful reverse (absolute "To" actions).
    virtual Action* reverse() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Detaches the action from its target. Composites stop their running parts.
    virtual void stop();
    // Called once per frame with the frame's delta time.
    virtual void step(float dt);
    // t in 0..1 for interval actions (easings may pass values outside).
    virtual void update(float t);

    Node* getTarget() const { return m_target; }
    void setTarget(Node* target) { m_target = target; }
    Node* getOriginalTarget() const { return m_originalTarget; }
    void setOriginalTarget(Node* target) { m_originalTarget = target; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

protected:
    Action() = default;
    Node* m_target = nullptr;
    Node* m_originalTarget = nullptr;
    int m_tag = INVALID_TAG;

private:
    friend class ActionManager;
    // The manager's entry for this action while it runs, so that finding a
    // running action costs no lookup. Only the manager whose id is
    // m_managerId reads it; a manager that has gone leaves an id no other
    // manager has.
    std::uint64_t m_managerId = 0;
    void* m_managerEntry = nullptr;
};

class FiniteTimeAction : public Action {
public:
    // Slack allowed when deciding whether accumulated time reached a duration.
    static constexpr double kTimeTolerance = 1e-5;

    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float m_duration = 0.f;
};

// An action that runs for a fixed duration and calls update(t) with the
// elapsed fraction. The first step after start uses dt = 0 for the instant
// parts, so an action started this frame applies its first state at once.
class ActionInterval : public FiniteTimeAction {
public:
    // A negative or non-finite duration counts as 0.
    bool initWithDuration(float d);
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    float getElapsed() const { return static_cast<float>(m_accumulated); }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

    // Time accumulated past the duration once done (0 before); what a
    // repeating parent carries over into the next round.
    double getOvershoot() const;

protected:
    bool m_firstTick = true;
    bool m_done = false;
    // Exact accumulated time (the elapsed time is its float value).
    double m_accumulated = 0.0;
};

// Happens in one step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool m_done = false;
};

// Runs an interval action at a different rate (speed 2 runs it twice as
// fast). Done when the inner action is done.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;

    bool initWithAction(ActionInterval* action, float speed);
    Speed* clone() const override;
    Speed* reverse() const override;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ActionInterval* getInnerAction() const { return m_inner; }
    void setInnerAction(ActionInterval* action);

    Speed() = default;

protected:
    ActionInterval* m_inner = nullptr;
    float m_speed = 1.f;
};

// createWith under the name the actions use.
template <typename T, typename Init>
T* makeAction(Init&& init) {
    return createWith<T>(std::forward<Init>(init));
}

}  // namespace engine
