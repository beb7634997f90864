#pragma once
// The welcome of a new player, with "Okay". The popup asks the Java side for
// the player's stored data when it opens and never waits for it: Okay
// answers "ZDNewUserOkay" once the data has arrived, or after a short wait
// without it, so the statistics reload finds what there is.

#include <functional>

#include "popups/OnboardingPopUp.h"

class ZD_NewUser_Tutor_1 : public OnboardingPopUp {
public:
    // How long Okay waits for the player's data.
    static constexpr float kDataWait = 3.f;

    explicit ZD_NewUser_Tutor_1(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;

private:
    void waitForData(float dt);
    float m_fWaited = 0.f;
};
