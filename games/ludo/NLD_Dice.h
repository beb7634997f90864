#pragma once
// A seat's dice holder: the roll's timing and its face value. A roll
// delivers its value once, to the callback given with it; cancelRoll drops a
// roll still in flight so that it never reaches a seat whose turn ended.

#include <functional>

#include "engine/base/Node.h"

namespace ludo {

class NLD_Dice : public engine::Node {
public:
    static NLD_Dice* create();

    void show(std::function<void()> done);
    void hide();
    void highLight(bool on);
    void setTouchEnable(bool on) { m_touchEnabled = on; }
    // The touch-ended phase on the face.
    void diceTouched();
    void showCross(int i);
    void roll(std::function<void()> done);
    void cancelRoll();
    void setDiceFaceNumber();

    int getFaceValue() const { return m_faceValue; }
    // Sets the face directly (tests and set-up).
    void setFaceValue(int v) { m_faceValue = v; }
    bool isShown() const { return m_shown; }
    bool isBlinking() const { return m_blinking; }
    bool isTouchArmed() const { return m_touchArmed; }
    bool isRolling() const { return static_cast<bool>(m_rollDone); }
    int crossesShown() const { return m_crosses; }
    void setTouchedCallback(std::function<void()> cb) { m_onTouched = std::move(cb); }

private:
    void deliver();

    int m_faceValue = 1;
    bool m_shown = false;
    bool m_blinking = false;
    bool m_touchArmed = false;
    bool m_touchEnabled = true;
    int m_crosses = 0;
    std::function<void()> m_onTouched;
    std::function<void()> m_rollDone;
};

}  // namespace ludo
