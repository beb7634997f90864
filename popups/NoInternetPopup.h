#pragma once
// The device is offline: "Go_Online" opens the network settings and leaves
// the popup up, "Play Offline" dismisses it, and a check every 2 s closes
// it once the network is back. Each step is reported as "online_dau_popup".

#include <functional>

#include "popups/EconomyPopUp.h"

class NoInternetPopup : public EconomyPopUp {
public:
    static constexpr float kCheckInterval = 2.f;

    NoInternetPopup(const std::function<void()>& closeCallback, bool openedAtLaunch);
    ~NoInternetPopup() override;

    void onPlayOnlineButtonPressed();
    void onPlayOfflineButtonPressed(engine::Ref* sender);
    void removePopupOnEnablingData(float elapsed);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

private:
    bool m_bOpenedAtLaunch = false;
};
