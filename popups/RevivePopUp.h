#pragma once
// The second chance of a word game's Challenge run that ran out of time: 20
// more seconds for 25 coins or for a rewarded video. In one experiment group
// a count from 3 beside a filling ring declines the offer by itself. The
// popup answers "Revive" (the manager takes the coins), "Video" or "Close".
// Each game's run keeps its own revive flags (its prefix before
// "COIN_BUTTON_REVIVE") and names its own coin source and count step.

#include <functional>
#include <string>

#include "engine/base/TickClock.h"
#include "popups/FlowPopUp.h"

namespace engine {
class Label;
class Menu;
class ProgressTimer;
}  // namespace engine
class CMenuItemImage;

// What differs between the games' revives.
struct ReviveSettings {
    std::string keyPrefix;                  // "FL_" for Quilo
    std::string source = "WordHuntRevive";  // the coin revive's "Source"
    float countStep = 1.5f;                 // seconds from one count to the next
};

class RevivePopUp : public FlowPopUp {
public:
    explicit RevivePopUp(const std::function<void()>& closeCallback, const ReviveSettings& settings = {});
    ~RevivePopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void closePopup();
    // Run by the Challenge HUD every frame while this popup is up.
    void OnUpdateFrame(float dt);
    void UpdateTimerAndProgress();
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);

    int getCount() const { return m_iCount; }
    bool isVideoPending() const { return m_bVideoPending; }
    bool hasCountdown() const { return m_iVariant <= 1; }
    CMenuItemImage* getCoinButton() const { return m_pCoinButton; }
    CMenuItemImage* getVideoButton() const { return m_pVideoButton; }
    engine::Label* getCountLabel() const { return m_pCountLabel; }

private:
    CMenuItemImage* m_pCoinButton = nullptr;
    CMenuItemImage* m_pVideoButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::ProgressTimer* m_pRing = nullptr;
    engine::Label* m_pCountLabel = nullptr;
    engine::TickClock m_fStepTime;
    float m_fRingFill = 0.f;
    ReviveSettings m_settings;
    int m_iCount = 3;
    int m_iVariant = 0;
    bool m_bVideoPending = false;
    // The partner offer counts only once this popup has asked for a video.
    bool m_bOfferStarted = false;
};
