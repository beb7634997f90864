#pragma once
// The retro consoles' question before a game is left: Yes reports the quit
// (the level begun with, the level reached, the seconds played) and leaves,
// No stays in the paused game.

#include "popups/EconomyPopUp.h"

class RBrick_ExitPopUp : public EconomyPopUp {
public:
    explicit RBrick_ExitPopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

private:
    CMenuItemImage* answerButton(const std::string& tag, float x, int buttonTag);
    void reportQuit() const;
};
