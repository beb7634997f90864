#include "popups/ZD_NewUser_Tutor_1.h"

#include <algorithm>
#include <cmath>

#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "platform/InterfaceManager.h"

using namespace engine;

ZD_NewUser_Tutor_1::ZD_NewUser_Tutor_1(const std::function<void()>& closeCallback)
    : OnboardingPopUp(closeCallback, "ZD_NewUser_Tutor_1") {
    // Asks only; the answer fills the statistics texts whenever it comes.
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->fetchJsonData();
    const Color3B white = Color3B::WHITE;
    addTexts({{"Welcome", 40.f, Size(500.f, 200.f), 384.f, 834.f, white},
              {"NewUserPopUpText1", 30.f, Size(520.f, 200.f), 384.f, 488.f, kOrange},
              {std::string(30, '_'), 25.f, Size::ZERO, 384.f, 440.f, white, true},
              {"Zandri_StartTut", me_Language == "TAMIL" ? 30.f : 35.f, Size(400.f, 200.f), 384.f, 320.f, white}});
    addLogo(663.f, 0.825f);
    // The orange text's last line stays above the rule under it: where its
    // words take three lines (TAMIL's) they ran down through the rule. It
    // grows upwards instead, into the room under the logo.
    auto* text = dynamic_cast<Label*>(getChildByName("NewUserPopUpText1"));
    auto* rule = dynamic_cast<Label*>(getChildByName("Literal"));
    if (text != nullptr && rule != nullptr) {
        const float lines = static_cast<float>(std::max(1, text->getStringNumLines())) * text->getLineHeight() *
                            std::fabs(text->getScaleY());
        const float bottom = text->getPositionY() - 0.5f * lines;
        if (bottom < rule->getPositionY()) text->setPositionY(text->getPositionY() + rule->getPositionY() - bottom);
    }
    addButton("Okay", 35.f, Size(-1.f, 150.f), 484.f, Vec2::ZERO, [this](Ref* s) { OnButtonPressed(s); });
}

void ZD_NewUser_Tutor_1::OnButtonPressed(Ref* sender) {
    if (!acceptPress(sender)) return;
    m_bIsButtonPressed = true;
    setMenusEnabled(false);
    m_ResultName = "ZDNewUserOkay";
    if (!me_StringStatsJson.empty()) {
        answer("ZDNewUserOkay");
        return;
    }
    schedule([this](float dt) { waitForData(dt); }, "WaitForData");
}

void ZD_NewUser_Tutor_1::waitForData(float dt) {
    m_fWaited += dt;
    if (me_StringStatsJson.empty() && m_fWaited < kDataWait) return;
    unschedule("WaitForData");
    answer("ZDNewUserOkay");
}
