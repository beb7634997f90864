#pragma once
// A tween feeds a value going from `from` to `to` over the duration to its
// target, which implements ActionTweenDelegate; the key names the property.
// A target that is no delegate is left alone. The last value passed is
// exactly `to`.

#include <string>

#include "engine/actions/Action.h"

namespace engine {

class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);
    bool initWithDuration(float duration, const std::string& key, float from, float to);
    ActionTween* clone() const override;
    // Tweens from `to` back to `from`.
    ActionTween* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::string& getKey() const { return m_key; }
    float getFrom() const { return m_from; }
    float getTo() const { return m_to; }

protected:
    std::string m_key;
    float m_from = 0.f;
    float m_to = 0.f;
    float m_delta = 0.f;
    ActionTweenDelegate* m_delegate = nullptr;
};

}  // namespace engine
