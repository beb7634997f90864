#pragma once
// Congratulates the player on the achievement unlocked last: a turning
// light burst behind a trophy, the achievement's name and description, a
// Share button (a greeting to the messenger, once until the Java side
// re-enables sharing) and two ways out, the cross and "Later".

#include "popups/EconomyPopUp.h"

class AchievementPopUp : public EconomyPopUp {
public:
    explicit AchievementPopUp(const std::function<void()>& closeCallback);
    ~AchievementPopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void OnShareButtonPressed();
    void PlayAchievedSound();
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);

    // The messenger the greeting goes to.
    static constexpr const char* kMessengerPackage = "com.whatsapp";

private:
    // The achievement shown: its hide stat names the same one as its show
    // stat, whatever was unlocked meanwhile.
    int m_iAchievementTag = 0;
};
