#pragma once
// Base classes of timed actions. An action runs on one target node, is
// stepped by the ActionManager once per frame and is released by it when done.

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    ~Action() override;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;
    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Called once per frame with the frame's delta time.
    virtual void step(float dt);
    // t in 0..1 for interval actions.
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
};

class FiniteTimeAction : public Action {
public:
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
    bool initWithDuration(float d);
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    float getElapsed() const { return m_elapsed; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    float m_elapsed = 0.f;
    bool m_firstTick = true;
    bool m_done = false;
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

}  // namespace engine
