/*
 * Shows an existing player the news and pays a reward on "Claim". A press passes acceptPress, then
 * grantOnce decides on the payment, and the answer is scheduled last.
 */
#include "popups/ZD_OldUser_Tutor_1.h"

#include "common/CMenuItemImage.h"

using namespace engine;

ZD_OldUser_Tutor_1::ZD_OldUser_Tutor_1(const std::function<void()>& closeCallback)
    : OnboardingPopUp(closeCallback, "ZD_OldUser_Tutor_1") {
    schedule([this](float dt) { OnUpdateFrame(dt); }, "OnUpdateFrame");
    const Color3B white = Color3B::WHITE;
    addTexts({{"OldUserPopUpText1", 35.f, Size(500.f, 250.f), 384.f, 834.f, white},
              {"NewUserPopUpText1", 30.f, Size(520.f, 250.f), 384.f, 468.f, kOrange},
              {"OldUserPopUpText2", 30.f, Size(450.f, 300.f), 384.f, 300.f, white}});
    addLogo(643.f, 0.825f);
    addButton("Claim", 35.f, Size(-1.f, 150.f), 384.f, Vec2(0.f, 5.f), [this](Ref* s) { OnButtonPressed(s); });
}

void ZD_OldUser_Tutor_1::OnButtonPressed(Ref* sender) {
    if (!acceptPress(sender)) return;
    // The coin flight and "UpdateCoins" depend on grantOnce returning true for the stored key. The
    // answer below is outside the condition, so a press without a grant still finishes the popup.
    if (grantOnce(kGrantKey, kGrant)) {
        doCoinAddUpAnimation(Vec2(384.f, 180.f), kGrant);
        dispatch("UpdateCoins");
    }
    answerAfterFlight("ZDClaimPop");
}

void ZD_OldUser_Tutor_1::doCoinAddUpAnimation(const Vec2& point, int amount) {
    CoinAddUpStyle style;
    style.alwaysPlus = true;
    style.coinScale = 0.5f;
    style.labelSize = 45.f;
    coinAddUp(point, amount, style);
}
