/*
 * Shifts the current point into the previous one at each new location, so a touch's delta covers
 * the last update only; after the first call all three points agree and the delta is zero.
 */
#include "engine/base/Touch.h"

#include "engine/base/Director.h"

namespace engine {

void Touch::setTouchInfo(std::intptr_t id, const Vec2& location) {
    m_id = id;
    if (!m_startSet) {
        m_startSet = true;
        m_startPoint = location;
        m_prevPoint = location;
    } else {
        m_prevPoint = m_point;
    }
    m_point = location;
}

Vec2 Touch::getLocationInView() const { return Director::getInstance()->convertToUI(m_point); }
Vec2 Touch::getPreviousLocationInView() const { return Director::getInstance()->convertToUI(m_prevPoint); }
Vec2 Touch::getStartLocationInView() const { return Director::getInstance()->convertToUI(m_startPoint); }

}  // namespace engine
