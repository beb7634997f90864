#pragma once
// Instant actions: they act once, in their first step (or, inside a
// composite, when the composite reaches their moment). Every create()
// returns an autoreleased action.

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;  // a Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // a Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

// Removes the target from its parent (with cleanup by default, which stops
// the target's actions, this one's sequence included).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

protected:
    bool m_cleanup = true;
};

// Sets the position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool initWithPosition(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;

protected:
    Vec2 m_position;
};

// Flips a Sprite target horizontally (other nodes are left alone).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    bool initWithFlipX(bool flip);
    void update(float t) override;
    FlipX* clone() const override;
    FlipX* reverse() const override;

protected:
    bool m_flip = false;
};

// Flips a Sprite target vertically (other nodes are left alone).
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    bool initWithFlipY(bool flip);
    void update(float t) override;
    FlipY* clone() const override;
    FlipY* reverse() const override;

protected:
    bool m_flip = false;
};

// Calls a function. The callback may stop actions, remove or release the
// target: the action and the target stay alive until the step returns.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    bool initWithFunction(const std::function<void()>& func);
    void update(float t) override;
    virtual void execute();
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

protected:
    std::function<void()> m_function;
};

// Calls a function with the target node.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    bool initWithFunction(const std::function<void(Node*)>& func);
    void execute() override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

protected:
    std::function<void(Node*)> m_functionN;
};

}  // namespace engine
