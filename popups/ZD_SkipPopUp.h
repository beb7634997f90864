#pragma once
// The offer to skip the current puzzle: for a rewarded video, for its price
// in coins, or declined. Answers "Skip", "NotEnoughZandri" or "Close"; the
// manager records the day's offer as used and skips. The price the player
// chose to pay is the skip's charge(): the screen charges it in the commit
// that passes the puzzle over, so that a kill before the skip takes neither.

#include <functional>

#include "popups/FlowPopUp.h"

namespace engine {
class Menu;
}
class CMenuItemImage;

class ZD_SkipPopUp : public FlowPopUp {
public:
    ZD_SkipPopUp(const std::function<void()>& closeCallback, int price);
    ~ZD_SkipPopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    void onCoinButtonPressed();
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void RemovePopUp();
    void OnNoThanksButtonPressed() {}
    void onGreedyButtonPressed() {}
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    int getPrice() const { return m_iPrice; }
    // What the skip answered costs: the price when it was bought with coins,
    // 0 for a video (or before an answer).
    int charge() const { return m_iCharge; }
    bool isNativeAdLayout() const { return m_fOffset > 0.f; }

private:
    void OnUpdateFrame(float dt);

    bool m_bAnimationPending = false;
    bool m_bCoinPressed = false;
    int m_iPendingAmount = 0;
    int m_iPrice = 0;
    int m_iCharge = 0;
    engine::Menu* m_pMenu = nullptr;
    float m_fStripScale = 8.59f;
    float m_fOffset = 0.f;
};
