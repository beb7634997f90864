#pragma once
// A seat's dice holder: the roll's timing and its face value. A roll
// delivers its value once, to the callback given with it; cancelRoll drops a
// roll still in flight so that it never reaches a seat whose turn ended.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Types.h"

namespace engine {
class Label;
class Sprite;
namespace ui {
class ImageView;
}
}  // namespace engine

namespace ludo {

class NLD_Dice : public engine::Node {
public:
    // The holder in a seat's colour, its name plate, the face, the roll's
    // frames and the three time-out crosses (right of the holder or left).
    static NLD_Dice* create(const engine::Color3B& colour, const engine::Color3B& blinkColour,
                            const std::string& name, bool crossesRight);
    // A white holder without a name.
    static NLD_Dice* create();
    bool init() override;

    void show(std::function<void()> done);
    void hide();
    void highLight(bool on);
    // Asks the picture workers for the holder in each tint its blink steps
    // through, drawn where it stands now: the board asks as it is built, so
    // that the first blink finds them made however far behind the workers
    // are by then (the blink asks again as it starts, for what is not).
    void readyBlinkTints();
    void setTouchEnable(bool on);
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

    engine::ui::ImageView* getFace() const { return m_face; }
    engine::Sprite* getHolder() const { return m_holder; }
    engine::Label* getNameLabel() const { return m_nameLabel; }
    engine::Sprite* getCross(int i) const { return m_crossSprites[static_cast<size_t>(i)]; }

private:
    void deliver();
    void showFrame(int frame);

    int m_faceValue = 1;
    bool m_shown = false;
    bool m_blinking = false;
    bool m_touchArmed = false;
    bool m_touchEnabled = true;
    int m_crosses = 0;
    std::function<void()> m_onTouched;
    std::function<void()> m_rollDone;
    engine::Color3B m_colour = engine::Color3B(255, 255, 255);
    engine::Color3B m_blinkColour = engine::Color3B(200, 200, 200);
    std::string m_name;
    bool m_crossesRight = true;
    engine::Sprite* m_holder = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::ui::ImageView* m_face = nullptr;
    std::vector<engine::Sprite*> m_frames;
    std::vector<engine::Sprite*> m_crossSprites;
};

}  // namespace ludo
