/*
 * Animates one scale axis of a node over time: the base class does the work, while the two
 * subclasses choose the axis and build new instances. The start scale is read when the action
 * starts on its target, not when it is created, so the movement begins at whatever scale the node
 * has then.
 */
#include "common/ScaleXY.h"

#include "engine/base/Node.h"

using namespace engine;

// --- both axes ---------------------------------------------------------------------

bool AxisScaleAction::initWithDuration(float duration, float endScale) {
    if (!ActionInterval::initWithDuration(duration)) return false;
    m_fEndScale = endScale;
    return true;
}

void AxisScaleAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target == nullptr) return;
    // Going from 1 to 1.2 gives a delta of 0.2, and update(0.5) then sets 1.1. The other axis is
    // not touched, so a ScaleX and a ScaleY can run on one node together.
    m_fStartScale = m_axis == Axis::X ? target->getScaleX() : target->getScaleY();
    m_fDelta = m_fEndScale - m_fStartScale;
}

void AxisScaleAction::update(float t) {
    if (m_target == nullptr) return;
    // The last step lands exactly on the end scale, free of rounding.
    const float scale = t == 1.f ? m_fEndScale : m_fStartScale + m_fDelta * t;
    if (m_axis == Axis::X) {
        m_target->setScaleX(scale);
    } else {
        m_target->setScaleY(scale);
    }
}

// --- ScaleX ------------------------------------------------------------------------

ScaleX* ScaleX::create(float duration, float endScale) {
    return createWith<ScaleX>([&](ScaleX* a) { return a->initWithDuration(duration, endScale); });
}

// Only the duration and end scale carry over; the clone reads its own start scale when it starts.
ScaleX* ScaleX::clone() const { return create(m_duration, m_fEndScale); }

ScaleX* ScaleX::reverse() const { return nullptr; }

// --- ScaleY ------------------------------------------------------------------------

ScaleY* ScaleY::create(float duration, float endScale) {
    return createWith<ScaleY>([&](ScaleY* a) { return a->initWithDuration(duration, endScale); });
}

ScaleY* ScaleY::clone() const { return create(m_duration, m_fEndScale); }

ScaleY* ScaleY::reverse() const { return nullptr; }
