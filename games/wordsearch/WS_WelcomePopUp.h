#pragma once
// The first-visit welcome of word search: a title, the game's title card,
// the rules and one button that starts the first Quest. The back key does
// not dismiss it.

#include <functional>

#include "common/PopUp.h"

class CMenuItemImage;

class WS_WelcomePopUp : public PopUp {
public:
    explicit WS_WelcomePopUp(const std::function<void()>& closeCallback);
    ~WS_WelcomePopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    std::string getDescription() const override { return "WS_WelcomePopUp"; }
};
