#pragma once
// A compensation for existing players by their level, paid once per player
// and as the table on the popup reads; "Claim" answers "ZDInsPop" a second
// later.

#include <functional>
#include <string>

#include "popups/OnboardingPopUp.h"

class ZD_InstructionsPopUp : public OnboardingPopUp {
public:
    static constexpr const char* kGrantKey = "S_COIN_COLLECTED_TUT";

    explicit ZD_InstructionsPopUp(const std::function<void()>& closeCallback);
    void OnClaimButtonPressed(engine::Ref* sender);
    // The amount for me_iLevelNumber.
    static int getCompnsationCoins();
    // The table of compensations by level the popup shows.
    static std::string compensationTable();
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);
};
