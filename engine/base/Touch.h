#pragma once
// One finger on the screen. Locations are in design points with y up (the
// space nodes live in); the "InView" forms are the same points with y down
// from the top of the design area, as the platform reports them.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;

    // Sets a new location; the first call also sets the start location.
    void setTouchInfo(std::intptr_t id, const Vec2& location);
    void setTouchInfo(std::intptr_t id, float x, float y) { setTouchInfo(id, Vec2(x, y)); }

    Vec2 getLocation() const { return m_point; }
    Vec2 getPreviousLocation() const { return m_prevPoint; }
    Vec2 getStartLocation() const { return m_startPoint; }
    Vec2 getDelta() const { return m_point - m_prevPoint; }
    Vec2 getLocationInView() const;
    Vec2 getPreviousLocationInView() const;
    Vec2 getStartLocationInView() const;
    int getID() const { return static_cast<int>(m_id); }

private:
    std::intptr_t m_id = 0;
    bool m_startSet = false;
    Vec2 m_point;
    Vec2 m_prevPoint;
    Vec2 m_startPoint;
};

}  // namespace engine
