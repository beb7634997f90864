#pragma once
// The retro console's controls help, shown on the first visit of each
// console menu: which key starts, pauses, moves and turns (the snake
// console shows Up where the brick console shows Rotate). OK closes it.

#include "popups/EconomyPopUp.h"

namespace engine {
class Label;
}

class Brick_WelcomePopUp : public EconomyPopUp {
public:
    explicit Brick_WelcomePopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

    // A caption of the help: kind 0 centred on the point, any other kind
    // left-aligned from the point's x with the nudge its language needs.
    engine::Label* CreateDiffLabels(const std::string& text, const engine::Vec2& point, int kind);
    static CMenuItemImage* getButtonMadeSmall(const engine::Color3B& tint,
                                              const std::function<void(engine::Ref*)>& callback);

private:
    engine::Sprite* picture(const std::string& file, float x, float y, float scale);
};
