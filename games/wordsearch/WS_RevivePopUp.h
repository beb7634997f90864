#pragma once
// The Challenge's second chance when the clock runs out: ten more seconds
// for 25 coins or for a rewarded video, or decline. It reports "Revive",
// "Video" or "Close"; the Challenge screen adds the time.

#include <functional>

#include "engine/base/TickClock.h"
#include "common/PopUp.h"

namespace engine {
class Label;
class Menu;
class ProgressTimer;
}  // namespace engine

class CMenuItemImage;

class WS_RevivePopUp : public PopUp {
public:
    explicit WS_RevivePopUp(const std::function<void()>& closeCallback);
    ~WS_RevivePopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnUpdateFrame(float dt);
    void UpdateTimerAndProgress();
    void closePopup();
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);

    int getTimer() const { return m_iTimer; }
    bool isVideoRequested() const { return m_bVideoRequested; }
    CMenuItemImage* getCoinButton() const { return m_pCoinButton; }
    CMenuItemImage* getVideoButton() const { return m_pVideoButton; }
    std::string getDescription() const override { return "WS_RevivePopUp"; }

private:
    static bool countdownLayout();
    void decide(const std::string& result, bool removable);

    engine::Menu* m_pMenu = nullptr;
    engine::ProgressTimer* m_pProgressTimer = nullptr;
    engine::Label* m_pTimerLabel = nullptr;
    engine::TickClock m_fElapsed;
    int m_iTimer = 3;
    CMenuItemImage* m_pCoinButton = nullptr;
    CMenuItemImage* m_pVideoButton = nullptr;
    bool m_bVideoRequested = false;
    float m_fProgress = 0.f;
};
