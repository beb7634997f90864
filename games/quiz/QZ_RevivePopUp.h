#pragma once
// The second chance of a quiz run after a wrong answer or a time-out: pay
// 25 coins or watch a rewarded video, with a 3-second countdown or a close
// button (by experiment). It only records the choice ("Revive", "Video",
// "Close"); the quiz popup manager pays the coins and the HUD continues or
// ends the run.

#include <functional>

#include "engine/base/TickClock.h"
#include "popups/FlowPopUp.h"

namespace engine {
class Label;
class Menu;
class ProgressTimer;
}  // namespace engine

class CMenuItemImage;

class QZ_RevivePopUp : public FlowPopUp {
public:
    explicit QZ_RevivePopUp(const std::function<void()>& closeCallback);
    ~QZ_RevivePopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnUpdateFrame(float dt);
    void UpdateTimerAndProgress();
    void closePopup();
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);

    bool hasCountdown() const { return m_iVariant < 2; }
    int getSecondsLeft() const { return m_iSecondsLeft; }
    CMenuItemImage* getCoinButton() const { return m_pCoinButton; }
    CMenuItemImage* getVideoButton() const { return m_pVideoButton; }
    std::string getDescription() const override { return "QZ_RevivePopUp"; }

private:
    bool coinReviveAllowed() const;
    void reviveTaken();
    engine::Menu* m_pMenu = nullptr;
    engine::ProgressTimer* m_pProgressTimer = nullptr;
    engine::Label* m_pTimerLabel = nullptr;
    engine::TickClock m_fTimeElapsed;
    float m_fProgressPercentage = 0.f;
    int m_iSecondsLeft = 3;
    CMenuItemImage* m_pCoinButton = nullptr;
    CMenuItemImage* m_pVideoButton = nullptr;
    bool m_bIsVideoRequested = false;
    int m_iVariant = 0;
};
