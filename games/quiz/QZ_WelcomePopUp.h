#pragma once
// The quiz's welcome on the first visit to its home: the title, two rule
// lines and an "Okay" that starts the first run.

#include <functional>

#include "popups/FlowPopUp.h"

class CMenuItemImage;

class QZ_WelcomePopUp : public FlowPopUp {
public:
    explicit QZ_WelcomePopUp(const std::function<void()>& closeCallback);
    ~QZ_WelcomePopUp() override;
    void onRules();
    void OnButtonPressed(engine::Ref* sender) override;
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    std::string getDescription() const override { return "QZ_WelcomePopUp"; }

private:
    float m_fOffsetY = 32.f;
};
