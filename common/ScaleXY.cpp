#include "common/ScaleXY.h"

#include "engine/base/Node.h"

using namespace engine;

// --- ScaleX ------------------------------------------------------------------------

ScaleX* ScaleX::create(float duration, float endScale) {
    return makeAction<ScaleX>([&](ScaleX* a) { return a->initWithDuration(duration, endScale); });
}

bool ScaleX::initWithDuration(float duration, float endScale) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_fEndScale = endScale;
    return true;
}

ScaleX* ScaleX::clone() const { return create(m_duration, m_fEndScale); }

ScaleX* ScaleX::reverse() const { return nullptr; }

void ScaleX::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target == nullptr) return;
    m_fStartScale = target->getScaleX();
    m_fDelta = m_fEndScale - m_fStartScale;
}

void ScaleX::update(float t) {
    if (m_target == nullptr) return;
    // The last step lands exactly on the end scale, free of rounding.
    m_target->setScaleX(t == 1.f ? m_fEndScale : m_fStartScale + m_fDelta * t);
}

// --- ScaleY ------------------------------------------------------------------------

ScaleY* ScaleY::create(float duration, float endScale) {
    return makeAction<ScaleY>([&](ScaleY* a) { return a->initWithDuration(duration, endScale); });
}

bool ScaleY::initWithDuration(float duration, float endScale) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_fEndScale = endScale;
    return true;
}

ScaleY* ScaleY::clone() const { return create(m_duration, m_fEndScale); }

ScaleY* ScaleY::reverse() const { return nullptr; }

void ScaleY::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target == nullptr) return;
    m_fStartScale = target->getScaleY();
    m_fDelta = m_fEndScale - m_fStartScale;
}

void ScaleY::update(float t) {
    if (m_target == nullptr) return;
    m_target->setScaleY(t == 1.f ? m_fEndScale : m_fStartScale + m_fDelta * t);
}
