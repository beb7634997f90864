/*
 * Gives two popups one shared body. The base constructor is protected and takes a Kind, and the
 * two small classes at the end each pass a fixed value, so callers choose a layout by choosing a
 * class. The private row builders each take a height, which lets a layout place its rows
 * independently. The button, label and timer fields are held by the object so that handlers and
 * frame updates can reach what was built earlier.
 */
#pragma once
// The two coin offers: the not-enough-coins popup (a rewarded video for 100
// coins, the social-page like, the prize roll with its countdown, the
// referral) and its twin, the free-coins popup (the same without the
// referral, the video paying the experiment's amount). One implementation
// with the two layouts.

#include <ctime>

#include "engine/base/TickClock.h"
#include "popups/EconomyPopUp.h"

namespace engine {
// These forward declarations are enough because the class holds only pointers to these types; a
// member held by value would need the full header.
class Label;
class Menu;
class Sprite;
}  // namespace engine

class CoinOfferPopUp : public EconomyPopUp {
public:
    ~CoinOfferPopUp() override;

    void OnButtonPressed(engine::Ref* sender) override;
    void setNativeAdsVisible(bool visible) override;
    engine::Rect getPopUpContentRect() override { return m_PopUpContentRect; }

    void OnWatchVideoButtonPressed();
    void OnFacebookButtonPressed();
    void OnInviteButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void OnUpdateFrame(float dt);
    void ShowTimer();
    void UpdateTimer();

    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    void addBuyItemBg(const engine::Vec2& point, int index);
    void doCoinAddUpAnimation(const engine::Vec2& point, int amount);
    void AddNumberOfCoins(const engine::Vec2& point, const std::string& text);
    void addBuyItemsCount(const engine::Vec2& point, int amount);

    float getAdOffset() const { return m_fAdOffset; }

protected:
    // Protected, so outside code can neither name a Kind nor build the base directly. A further
    // layout needs a new enumerator and a subclass like the two below.
    enum class Kind { NotEnoughCoins, FreeCoins };
    CoinOfferPopUp(const std::function<void()>& closeCallback, Kind kind);

private:
    CMenuItemImage* rowButton(float y, int tag, const std::function<void(engine::Ref*)>& callback,
                              const char* name);
    void addHundred(float y);
    void buildRollRow(float y);
    void buildLikeRow(float y);
    void buildVideoRow(float y);
    void buildInviteRow(float y);
    void postFirebase(const std::string& event, const std::string& k1, const std::string& v1,
                      const std::string& k2, const std::string& v2, const std::string& k4, int v4,
                      const std::string& k5, int v5, int value, bool flag);
    void showRollReady(int count);

    // Has no default value here, unlike the plain fields below, so the constructor must set it.
    Kind m_eKind;
    // The node pointers start null and the two layouts do not share every row, so shared code must
    // not assume that each button exists.
    CMenuItemImage* m_pVideoButton = nullptr;
    CMenuItemImage* m_pLikeButton = nullptr;
    CMenuItemImage* m_pRollButton = nullptr;
    CMenuItemImage* m_pLaterButton = nullptr;
    CMenuItemImage* m_pInviteButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Label* m_pRollLabel = nullptr;
    engine::Sprite* m_pRollBadge = nullptr;
    engine::Label* m_pBadgeCount = nullptr;
    engine::Label* m_pLikeLabel = nullptr;
    float m_fAdOffset = 0.f;
    float m_fStripScale = 8.59f;
    engine::TickClock m_fFrameTime;
    float m_fRollTimeLeft = 0.f;
    float m_fRollWait = 7200.f;
    std::time_t m_tStart = 0;
    std::time_t m_tNow = 0;
    bool m_bPendingAnimation = false;
    // Starts at 0, which is neither reward, matching the false flag above.
    int m_iPendingKind = 0;  // 1 the like reward, 2 the video reward
};

class ZD_NotEnoughCoinsPopUp : public CoinOfferPopUp {
public:
    explicit ZD_NotEnoughCoinsPopUp(const std::function<void()>& closeCallback)
        : CoinOfferPopUp(closeCallback, Kind::NotEnoughCoins) {}
};

class ZD_FreeCoinsPopUp : public CoinOfferPopUp {
public:
    explicit ZD_FreeCoinsPopUp(const std::function<void()>& closeCallback)
        : CoinOfferPopUp(closeCallback, Kind::FreeCoins) {}
    void SetBannerHide() override { hideBannerOnTablet(); }
};
