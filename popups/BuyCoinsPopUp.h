/*
 * Declares a coin store built on EconomyPopUp: the base's virtual hooks are overridden here, while
 * purchases and reward videos each get their own success and failure handlers. The shared drawing
 * pieces are wrapped so that callers pass only a point and a value. What has to outlive a single
 * call, such as the pending purchase and the pending animation, is held in members.
 */
#pragma once
// The coin store: three coin packs bought through the Java side, or, under
// the reward-video experiment, one rewarded-video row; a button to the
// free-coins popup and a close button. Grants happen while it stays open.

#include "popups/EconomyPopUp.h"

namespace engine {
class Menu;
}

class BuyCoinsPopUp : public EconomyPopUp {
public:
    explicit BuyCoinsPopUp(const std::function<void()>& closeCallback);
    ~BuyCoinsPopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }
    void SetBannerHide() override { hideBannerOnTablet(); }

    void OnBuyButtonPressed(engine::Ref* sender);
    void OnWatchVideoButtonPressed();
    void OnPurchaseSuccess();
    void OnPurchaseFailed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnUpdateFrame(float dt);

    // The shared pieces with the store's values.
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void addBuyItemBg(const engine::Vec2& point, int index);
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);
    void addBuyButton(const engine::Vec2& point, int tag, bool bestOffer);
    void addBuyItemsCount(const engine::Vec2& point, int count);
    void addExtraTextWithPercentage(const engine::Vec2& point, int percent);
    void addCoinsSpriteCollection1(const engine::Vec2& point, int count);
    void addCoinsSpriteCollection2(const engine::Vec2& point, int count);
    void addCoinsSpriteCollection3(const engine::Vec2& point, int count);

    int getAmount() const { return m_iAmount; }
    // The offset doubles as the flag: it starts at 0, so this answers false until a positive
    // offset is stored.
    bool hasAdRoom() const { return m_fAdOffset > 0.f; }
    bool isPurchasePending() const { return m_bPurchasePending; }

private:
    // The pointer carries no length, so count has to agree with the number of steps the caller's
    // array holds.
    void addCoins(const engine::Vec2& first, const engine::Vec2* steps, int count);
    void post(const std::string& event, const std::string& k1, const std::string& v1,
              const std::string& k2, const std::string& v2, const std::string& k4, int v4,
              const std::string& k5, int v5, int value, bool flag);

    engine::Menu* m_pMenu = nullptr;
    int m_iAmount = 0;
    // Starts at the same strip width that CoinOfferPopUp uses without ad room, which goes with the
    // zero offset below; change the two together.
    float m_fStripScale = 8.59f;
    float m_fAdOffset = 0.f;
    CMenuItemImage* m_pVideoButton = nullptr;
    bool m_bBack = false;
    bool m_bPendingAnimation = false;
    bool m_bPurchasePending = false;
};
