#pragma once
// What is new, for an existing player: "Claim" pays 100 coins once per
// player, flies them up from the button and answers "ZDClaimPop" a second
// later.

#include <functional>

#include "popups/OnboardingPopUp.h"

class ZD_OldUser_Tutor_1 : public OnboardingPopUp {
public:
    static constexpr int kGrant = 100;
    static constexpr const char* kGrantKey = "S_COIN_COLLECTED_NEWS";

    explicit ZD_OldUser_Tutor_1(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;
    void OnClaimButtonPressed() {}
    void OnUpdateFrame(float /*dt*/) {}
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);
};
