#pragma once
// Quilo's welcome, once per installation on the first visit of its home
// screen: the game's picture and name, its rules and an invitation to start
// with Quest. Only its Okay closes it (the back key does not); the home
// screen then starts Quest.

#include <functional>

#include "popups/EconomyPopUp.h"

class Quilo_WelcomePopUp : public EconomyPopUp {
public:
    explicit Quilo_WelcomePopUp(const std::function<void()>& closeCallback);
    ~Quilo_WelcomePopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void onRules();
    static CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    CMenuItemImage* getOkayButton() const { return m_pOkayButton; }

private:
    CMenuItemImage* m_pOkayButton = nullptr;
};
