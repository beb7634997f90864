/*
 * Turns an interval action's progress into a value between two floats and passes it, with a key,
 * to an interface looked up on the target at start.
 */
#include "engine/actions/ActionTween.h"

#include "engine/base/Node.h"

namespace engine {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    return makeAction<ActionTween>([&](ActionTween* a) { return a->initWithDuration(duration, key, from, to); });
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
    ActionInterval::initWithDuration(duration);
    m_key = key;
    m_from = from;
    m_to = to;
    // Signed, so falling tweens work too: 10 to 4 gives -6, and t = 0.5 yields 4 + 6 * 0.5 = 7.
    m_delta = to - from;
    return true;
}

ActionTween* ActionTween::clone() const { return ActionTween::create(m_duration, m_key, m_from, m_to); }

ActionTween* ActionTween::reverse() const { return ActionTween::create(m_duration, m_key, m_to, m_from); }

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Null when the target does not implement the interface; update() then does nothing.
    m_delegate = dynamic_cast<ActionTweenDelegate*>(target);
}

void ActionTween::stop() {
    m_delegate = nullptr;
    ActionInterval::stop();
}

void ActionTween::update(float t) {
    if (!m_target || !m_delegate) return;
    // Counted back from `to`, so t = 1 gives exactly `to`.
    m_delegate->updateTweenAction(m_to - m_delta * (1.f - t), m_key);
}

}  // namespace engine
