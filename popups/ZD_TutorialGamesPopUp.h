#pragma once
// The games of the hub, for an existing player: five tiles, and "Cool",
// which pays 100 coins once per player and answers "ZDCoolPop".

#include <functional>
#include <string>

#include "popups/OnboardingPopUp.h"

class ZD_TutorialGamesPopUp : public OnboardingPopUp {
public:
    static constexpr int kGrant = 100;
    static constexpr const char* kGrantKey = "S_COIN_COLLECTED_GAMES";

    explicit ZD_TutorialGamesPopUp(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;
    // The English name of game 1 to 5; keeps its translation.
    std::string getNameOfthegame(int game);
    const std::string& getTranslatedName() const { return m_strGameName; }

private:
    std::string m_strGameName;
};
