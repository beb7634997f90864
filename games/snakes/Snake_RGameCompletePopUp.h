#pragma once
// The end of a snakes-and-ladders game against the computer or on one
// device: every player's circle and name, the winner marked by fireworks
// and a blinking label, a native ad or the game tip, "Home" and
// "PlayAgain". A win of player 1 against the computer pays the remote win
// reward once, as the popup is built; a game between people on one device
// pays nothing (nobody staked anything).

#include "engine/2d/HeldPicture.h"
#include "engine/base/Types.h"
#include "popups/EconomyPopUp.h"

class Snake_TutorialGame;
namespace engine {
class Menu;
}

class Snake_RGameCompletePopUp : public EconomyPopUp {
public:
    static constexpr int kType = 16;
    explicit Snake_RGameCompletePopUp(const std::function<void()>& closeCallback);
    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    void createPlayerIcon(int players);
    void addRewardLine(int coins);
    // Fireworks of `particles` sparks at `point` of the popup.
    void doParticleEffect(const engine::Vec2& point, int particles);
    bool hasNativeAdRoom() const { return m_bNativeAd; }
    int getCoinsEarned() const { return m_iCoinsEarned; }
    // The first game's completion card with its claim, over the result.
    void showTutor();
    void setEnableMenuItem(bool enable);
    void callBackFromTut();
    Snake_TutorialGame* getTutorial() const { return m_pTutorial; }

private:
    // What the fireworks draw, decoded while the result comes in.
    engine::HeldPicture m_FireworksPicture;
    bool m_bNativeAd = false;
    int m_iCoinsEarned = 0;
    engine::Menu* m_pMenu = nullptr;
    Snake_TutorialGame* m_pTutorial = nullptr;
};
