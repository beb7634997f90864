// The Quilo home screen's hints and coins and what it prompts the player
// with: the rewarded hint video, the day's hint offer, the interstitial and
// its rate prompt, the popups other popups ask for by name, the wallets'
// plus buttons and the coins of a promotion offer flying to the wallet.

#include <algorithm>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/EventListener.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_MenuLayer.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "games/shared_word/HomeRewards.h"
#include "games/shared_word/ModeHud.h"
#include "platform/AndroidInterfaceManager.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace games;

namespace {
PlayerController* wallet() { return PlayerController::sharedController(); }
float R(float y) { return respectiveHeight(y); }
// The most coins one promotion offer may grant; a larger or non-positive
// amount from the Java side is not paid.
constexpr int kMaxOfferCoins = 1000;
}  // namespace

int Quilo_MenuLayer::rewardVideoVariant() {
    return ExperimentController::sharedController()->getVariantForExperiment("zandri_reward_video_hint");
}

// The group is built whether or not the experiment is on and only its visibility differs, so
// m_pHintLabel and m_pFreeHintButton are set after this call even when the player sees no hint
// wallet.
void Quilo_MenuLayer::buildHintWallet() {
    m_pHintWallet = Node::create();
    m_pHintWallet->setName("HintWallet");
    m_pHintWallet->setVisible(false);
    addChild(m_pHintWallet, 1);
    Sprite* back = picture("Coins_Back.png");
    back->setPosition(Vec2(354.f, R(968.f)));
    back->setScaleY(me_fScaleY);
    back->setTag(2);
    m_pHintWallet->addChild(back, 1);
    Sprite* icon = picture("ExpHint.png");
    icon->setPosition(Vec2(295.f, R(968.f)));
    icon->setScaleY(me_fScaleY);
    m_pHintWallet->addChild(icon, 1);
    m_pHintLabel = systemLabel(std::to_string(wallet()->getHintCount()), 30);
    m_pHintLabel->setName("HintLabel");
    m_pHintLabel->setColor(Color3B::BLACK);
    m_pHintLabel->setPosition(Vec2(354.f, R(968.f)));
    m_pHintLabel->setScaleY(me_fScaleY);
    m_pHintWallet->addChild(m_pHintLabel, 2);
    // Not a child of m_pHintWallet, so hiding the wallet node does not hide the button; that is
    // why both are switched separately below.
    m_pFreeHintButton = MenuItemSprite::create(picture("PlusButton_N.png"), picture("PlusButton_P.png"),
                                               [this](Ref*) { OnFreeHintButtonPressed(); });
    m_pFreeHintButton->setName("FreeHintButton");
    // Half the width is added so that the button's left edge, not its centre, stands at x 270: a
    // picture 40 wide is centred at 290.
    m_pFreeHintButton->setPosition(Vec2(270.f + 0.5f * m_pFreeHintButton->getContentSize().width, R(967.5f)));
    m_pFreeHintButton->setScaleY(me_fScaleY);
    m_pFreeHintButton->setVisible(false);
    if (me_bExperiment1Enabled) {
        m_pHintWallet->setVisible(true);
        m_pFreeHintButton->setVisible(true);
    }
}

// What the screen may prompt once it is built: the interstitial (with the
// rate prompt behind it), and 0.3 s later the day's hint offer. A first
// visit's welcome comes before both.
void Quilo_MenuLayer::runConstructionPrompts() {
    // Nothing is queued for later here: while the welcome is pending, neither prompt is scheduled
    // by this call.
    if (m_bWelcomePending) return;
    if (DidShowAd() && me_bShowAds) {
        // The clock and the flag are reset before the ad is requested, so building the screen
        // again does not ask for a second one until me_bShowAds is raised again.
        resetAdTime();
        me_bShowAds = false;
        bridge()->PostAnalyticsEvents("Conversion", "FullScreenAd", "OnHome", 0);
        // The rate prompt hangs on the ad's callback alone, so a visit without a due interstitial
        // does not reach showRatePopup() from here.
        AdsPrioritywrapper::getInstance()->showAdvertisement(1, [this]() { showRatePopup(); });
    }
    // The ad branch does not return, so one visit can request the interstitial and still schedule
    // the hint offer.
    if (m_bShowHintsPopUp) {
        runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this]() { ShowHintPopUpBasedPriority(); }),
                                   nullptr));
    }
}

// ---------------------------------------------------------------------------
// The hint video

void Quilo_MenuLayer::createRewardVideoButton() {
    CMenuItemImage* button =
        rewardVideoButton([this](Ref*) { OnWatchVideoButtonPressed(); }, Color4B(208, 214, 133, 255));
    button->setPosition(Vec2(384.f, 175.f));
    button->setScaleX(1.5f);
    button->setScaleY(1.5f * me_fScaleY);
    m_pVideoMenu = Menu::create(button, nullptr);
    // With the menu at the origin, the button's own position is also its position in the layer.
    m_pVideoMenu->setPosition(Vec2::ZERO);
    addChild(m_pVideoMenu, 1);
    // One pair of result listeners serves every press: only the answer to
    // this screen's own request is taken.
    m_videoListeners.add(this, EventListenerCustom::create("VideoAdsSucceed", [this](EventCustom*) { OnVideoAdsSucceed(); }));
    m_videoListeners.add(this, EventListenerCustom::create("VideoAdsFailed", [this](EventCustom*) { OnVideoAdsFailed(); }));
}

void Quilo_MenuLayer::OnWatchVideoButtonPressed() {
    // Raised before the request, because an answer delivered inside the call clears the flag;
    // raising it afterwards would leave it standing with no request open.
    m_bVideoRequested = true;
    requestHintVideo(this, 5);
}

void Quilo_MenuLayer::OnVideoAdsSucceed() {
    // Both listeners hear every video result in the app. When settleHintVideo() does not take the
    // answer as this screen's, the flag and the hint display stay as they are.
    if (!settleHintVideo(this, true, "quilo_menu")) return;
    m_bVideoRequested = false;
    UpdateHints();
}

void Quilo_MenuLayer::OnVideoAdsFailed() {
    if (settleHintVideo(this, false, "quilo_menu")) m_bVideoRequested = false;
}

// ---------------------------------------------------------------------------
// The day's hint offer

void Quilo_MenuLayer::ShowHintPopUpBasedPriority() {
    // The availability is kept even when the popup stays closed; check.open alone decides whether
    // the buttons are disabled and the offer is taken.
    const HintOfferCheck check = checkHintOfferAtEntry();
    m_bHintShowAvailable = check.available;
    if (!check.open) return;
    setEnableUIButtons(false);
    ShowStartingHintsPopUp(check.step);
}

void Quilo_MenuLayer::ShowStartingHintsPopUp(int priority) { ShowHintsAndVideoPriorityPopUp(priority); }

void Quilo_MenuLayer::ShowHintsAndVideoPriorityPopUp(int priority) {
    const HintOffer offer = takeHintOffer(priority);
    m_bHintShowAvailable = false;
    // Flushed before the popup opens, so that whatever the store holds by now survives if the
    // process ends while the popup is up.
    store()->flush();
    m_pPopUpManager->LoadPopUp(offer.type, 0);
}

// ---------------------------------------------------------------------------
// Interstitial and rate prompt

bool Quilo_MenuLayer::DidShowAd() { return interstitialDue(); }

void Quilo_MenuLayer::resetAdTime() { resetInterstitialClock(); }

void Quilo_MenuLayer::showRatePopup() {
    // Without a rate prompt to show, the buttons must stay as they are, since no popup opens that
    // could later give them back.
    if (!me_bIsRate) {
        m_bRatePopUpShown = false;
        return;
    }
    m_bRatePopUpShown = true;
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(47, 0);
}

// ---------------------------------------------------------------------------
// Popups by name, wallet buttons

void Quilo_MenuLayer::LoadOtherPopUp(Ref*, const std::string& name) {
    const int type = homePopUpType(name);
    // Type 0 stands for a name with no popup. It is checked before the buttons are disabled, or an
    // unknown name would leave the screen locked with nothing on it to close.
    if (type == 0) return;
    setEnableUIButtons(false);
    if (type == 4) m_bIsTouchOn = false;
    m_pPopUpManager->LoadPopUp(type, 0);
}

void Quilo_MenuLayer::LoadOtherPopUpWithDelay(float delay, const std::string& name) {
    // The name is captured by value: the caller's string may be gone when the delay ends. The
    // layer passed as first argument only fills a parameter that LoadOtherPopUp() ignores.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, name]() { LoadOtherPopUp(this, name); }),
                               nullptr));
}

void Quilo_MenuLayer::OnBuyCoinsButtonPressed() {
    me_strLoaction = "FourLetterHome";
    playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(2, 0);
    wallet()->sendStoreOpenCounter("store_zandri", eGame_Quilo, getLanguageLevelCount());
}

void Quilo_MenuLayer::OnFreeHintButtonPressed() {
    playSound("Sound/sfx_button_click.mp3");
    setEnableUIButtons(false);
    m_pPopUpManager->LoadPopUp(45, 0);
    wallet()->sendStoreOpenCounter("store_hint", eGame_Quilo, getLanguageLevelCount());
}

// ---------------------------------------------------------------------------
// Promotion offers and the coin flight

void Quilo_MenuLayer::OnUpdateFrame(float) {
    // The answer to an offer is polled on each frame. A paid success raises m_bCoinFlightPending,
    // and the block below starts the flight from the frame update rather than from the handler
    // itself.
    games::takePromotionOfferAnswer([this]() { OnPromotionOfferSucceed(); }, [this]() { OnPromotionOfferFailed(); });
    if (m_bCoinFlightPending) {
        // Lowered before the flight starts, so one payment gives one flight. The coins start 10
        // right of and 100 below the wallet's back: from (610, 860) for a back at (600, 960).
        m_bCoinFlightPending = false;
        const Vec2 at = m_pCoinBack->getPosition();
        doCoinAddUpAnimation(Vec2(at.x + 10.f, at.y - 100.f), 0.5f, m_iOfferCoins);
    }
}

void Quilo_MenuLayer::OnPromotionOfferSucceed() {
    // On a bridge that is not the Android one the cast gives null and the offer counts as 0 coins.
    auto* android = dynamic_cast<AndroidInterfaceManager*>(bridge());
    const int offered = android != nullptr ? android->m_iPromotionOfferCoins : 0;
    // An amount out of range becomes 0 rather than being cut to the limit: 1000 is paid in full,
    // while 1001, 0 and -5 pay nothing.
    m_iOfferCoins = offered > 0 && offered <= kMaxOfferCoins ? offered : 0;
    if (m_iOfferCoins > 0) {
        // The wallet is paid here, ahead of the flight, so the coins do not depend on the
        // animation being played to its end.
        wallet()->addCoins(m_iOfferCoins, COIN_REWARD_UNKNOWN, eGame_None);
        UpdateCoins();
        m_bCoinFlightPending = true;
    }
    // Outside the condition on purpose of the flow: an offer that pays nothing must also give the
    // buttons back.
    setEnableUIButtons(true);
}

void Quilo_MenuLayer::OnPromotionOfferFailed() { setEnableUIButtons(true); }

void Quilo_MenuLayer::doCoinAddUpAnimation(const Vec2& from, float scale, int amount) {
    coinFlight(this, from, scale, amount, [this]() { UpdateCoins(); });
}
