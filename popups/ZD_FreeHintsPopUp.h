/*
 * Declares a popup on top of EconomyPopUp whose press handlers, video and purchase outcome
 * callbacks and per-frame method work on one set of private fields. Outside code can read the
 * claim flag and the pack amount but has no setter for them. The plain fields carry in-class
 * starting values, so they are defined before the constructor body runs.
 */
#pragma once
// The hint store: a free hint claim on a timer, and either a rewarded video
// or an invite offer for more hints, chosen by the hint-video experiment.
// Bought hint packs are shown while it is up.

#include <ctime>

#include "engine/base/TickClock.h"
#include "popups/EconomyPopUp.h"

namespace engine {
// Forward declarations are enough here because the class holds these types by pointer; a source
// that calls into them has to include their headers itself.
class Label;
class Menu;
}  // namespace engine

class ZD_FreeHintsPopUp : public EconomyPopUp {
public:
    explicit ZD_FreeHintsPopUp(const std::function<void()>& closeCallback);

    void OnButtonPressed(engine::Ref* sender) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }
    void SetBannerHide() override { hideBannerOnTablet(); }

    void OnClaimButtonPressed();
    void OnWatchVideoButtonPressed();
    void OnInviteNowButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnPurchaseSuccess();
    void OnPurchaseFailed();
    void OnUpdateFrame(float dt);
    void ShowClaimTimer();
    void UpdateClaimTimer();

    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void addBuyItemBg(const engine::Vec2& point, int index);
    void doScaleAnimation(engine::Node* button, float scale);
    void stopButtonScaleAnimation(engine::Node* button, float scale);
    void AddNumberOfHints(const engine::Vec2& point, const std::string& text);
    void doHintAddUpAnimation(const engine::Vec2& point, const std::string& text);

    // Reads false from construction until some method of the class sets the flag.
    bool isClaimAvailable() const { return m_bClaimAvailable; }
    int getPackAmount() const { return m_iPackAmount; }

private:
    void setClaimWaiting();
    void tintInlay(const engine::Color3B& colour);

    // The raw pointers start as null, and the class declares no destructor of its own that would
    // release them.
    CMenuItemImage* m_pWatchVideoButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
    int m_iPackAmount = 0;
    std::string m_strVideoRowText;
    float m_fRemaining = 0.f;
    std::string m_strClaimRowText;
    engine::TickClock m_fAccumulated;
    std::time_t m_tClaimStart = 0;
    std::time_t m_tNow = 0;
    bool m_bClaimAvailable = false;
    CMenuItemImage* m_pClaimButton = nullptr;
    engine::Label* m_pClaimLabel = nullptr;
    engine::Label* m_pTimerLabel = nullptr;
    CMenuItemImage* m_pInviteButton = nullptr;
    bool m_bVideoRewardPending = false;
    int m_iVariant = 0;
};
