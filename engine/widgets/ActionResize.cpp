/*
 * Animates a node's content size through setContentSize. Both actions record the target's size in
 * startWithTarget, and update works out the new size from that record and t alone, so rounding
 * errors do not pile up from step to step.
 */
#include "engine/widgets/ActionResize.h"

#include "engine/base/Node.h"

namespace engine {

ResizeTo* ResizeTo::create(float duration, const Size& size) {
    return makeAction<ResizeTo>([&](ResizeTo* a) { return a->initWithDuration(duration, size); });
}

bool ResizeTo::initWithDuration(float duration, const Size& size) {
    ActionInterval::initWithDuration(duration);
    m_finalSize = size;
    return true;
}

ResizeTo* ResizeTo::clone() const { return ResizeTo::create(m_duration, m_finalSize); }

ResizeTo* ResizeTo::reverse() const { return nullptr; }

void ResizeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start rather than at creation, so a clone or a second run begins from the size the
    // target has then.
    if (target) m_initialSize = target->getContentSize();
}

void ResizeTo::update(float t) {
    if (!m_target) return;
    // Set directly at the end, because start + (final - start) * t can miss the final size by a
    // rounding error.
    if (t == 1.f) {
        m_target->setContentSize(m_finalSize);
        return;
    }
    // From width 100 to 300, t = 0.25 gives 100 + 200 * 0.25 = 150.
    m_target->setContentSize(Size(m_initialSize.width + (m_finalSize.width - m_initialSize.width) * t,
                                  m_initialSize.height + (m_finalSize.height - m_initialSize.height) * t));
}

ResizeBy* ResizeBy::create(float duration, const Size& delta) {
    return makeAction<ResizeBy>([&](ResizeBy* a) { return a->initWithDuration(duration, delta); });
}

bool ResizeBy::initWithDuration(float duration, const Size& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}

ResizeBy* ResizeBy::clone() const { return ResizeBy::create(m_duration, m_delta); }

ResizeBy* ResizeBy::reverse() const {
    // A delta of (40, -10) becomes (-40, 10).
    return ResizeBy::create(m_duration, Size(-m_delta.width, -m_delta.height));
}

void ResizeBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_startSize = target->getContentSize();
}

void ResizeBy::update(float t) {
    if (!m_target) return;
    m_target->setContentSize(Size(m_startSize.width + m_delta.width * t, m_startSize.height + m_delta.height * t));
}

}  // namespace engine
