/*
 * Declares the menu as a layer that is at once a screen and the owner its overlays report to. The
 * popup manager and the betting layer call it through MenuPopUpOwner and MultiPlayerBettingOwner,
 * and the overrides turn those calls into changes of buttons, banner and labels. Three members
 * steer most of that: m_iTutorialStep gates the buttons, m_bLeaving ends input once a scene change
 * begins, and m_pBettingLayer tells whether a stake is open. Quilo_MenuScene wraps the layer with
 * its background.
 */
#pragma once
// The Quilo home screen between the hub and the game's three modes: the
// wallet, the title, the player's level in the current language with its
// progress, and the Quest, Challenge (25 coins) and Multiplayer buttons.
// Building it resets the per-run keys of the modes; the first visit shows
// the welcome popup once and then starts Quest. Every Quilo screen returns
// here by building a new Quilo_MenuScene.

#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Event;
class Label;
class Menu;
class MenuItem;
class ProgressTimer;
class Ref;
class Sprite;
class Touch;
}  // namespace engine

class CMenuItemImage;
class Quilo_PopUpManager;
class Quilo_MultiPlayerBettingLayer;

// Layer is the base that puts it on screen; the other two bases are what the popups and the stake
// see of it. An overlay must not outlive the layer, so the destructor removes both.
class Quilo_MenuLayer : public engine::Layer, public MenuPopUpOwner, public MultiPlayerBettingOwner {
public:
    // One constant for the test, the charge and the price shown on the button, so the three can't
    // drift apart.
    static constexpr int kChallengeFee = 25;

    Quilo_MenuLayer();
    ~Quilo_MenuLayer() override;

    void onExitTransitionDidStart() override;
    // The touch and key handlers are not overrides. The constructor hands them to the listeners as
    // lambdas.
    bool onTouchBegan(const engine::Vec2& point);
    void onTouchMoved(const engine::Vec2& point);
    void onTouchEnded(const engine::Vec2& point);
    void onTouchCancelled(const engine::Vec2& point);
    void onKeyReleased(int keyCode, engine::Event* event);

    // --- the modes and the way back ------------------------------------------------
    void OnPlayButtonPressed();
    void OnChallengeButtonPressed();
    void OnQuilo_MultiPlayerButtonPressed();
    void goBackToHome();
    // Resets the match keys before the match scene is built. It is reached through
    // removeMatchLayer(true), after the stake has closed.
    void loadQuilo_MultiPlayerGame();
    void checkOptionsForEarnCoins();
    void CheckTutorial();
    // Safe to call at any popup's end in the sense that it acts only while the tutorial step is 1
    // or 2.
    void callBackFromTutor();

    // --- the betting layer's owner ---------------------------------------------------
    void removeMatchLayer(bool startMatch) override;
    // Closes the stake and offers ways to earn coins. The fee itself is not used.
    void onStakeAboveWallet(int fee) override;

    // --- the popup manager's owner ------------------------------------------------------
    void setEnableUIButtons(bool enabled) override;
    // While the welcome is pending, true hides the banner just as false does.
    void setEnableNativeAds(bool show) override;
    void UpdateMenuData() override;
    // The layer merely keeps this flag, and the one below, for whoever asks; its own touch
    // handlers don't look at them.
    void setTouchOnStatus(bool on) override { m_bIsTouchOn = on; }
    bool IsTouchOn() override { return m_bIsTouchOn; }
    void setScreenShotRequirementStatus(bool required) override { m_bIsScreenShotRequired = required; }
    bool IsScreenShotRequired() override { return m_bIsScreenShotRequired; }
    void CreateUpdateCoinEvent() override;
    // Stands in for the closing callback when a popup could not be shown, so neither the tutorial
    // nor the buttons wait for it forever.
    void onPopUpNotOpened(int type) override;
    void UpdateCoins();
    void UpdateHints();
    static int getLanguageLevelCount();
    // The rate popup this screen opened has gone: the next Multiplayer
    // press is the player's own again.
    void onRatePopUpClosed() { m_bRatePopUpShown = false; }

    // --- rewards and prompts (Quilo_MenuRewards.cpp) --------------------------------------
    void createRewardVideoButton();
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void ShowHintPopUpBasedPriority();
    void ShowStartingHintsPopUp(int priority);
    void ShowHintsAndVideoPriorityPopUp(int priority);
    bool DidShowAd();
    void resetAdTime();
    void showRatePopup();
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void OnBuyCoinsButtonPressed();
    void OnFreeHintButtonPressed();
    void OnUpdateFrame(float dt);
    void OnPromotionOfferSucceed();
    void OnPromotionOfferFailed();
    void doCoinAddUpAnimation(const engine::Vec2& from, float scale, int amount);

    // --- read by tests and the host ------------------------------------------------------
    Quilo_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    Quilo_MultiPlayerBettingLayer* getBettingLayer() const { return m_pBettingLayer; }
    CMenuItemImage* getPlayButton() const { return m_pPlayButton; }
    CMenuItemImage* getChallengeButton() const { return m_pChallengeButton; }
    CMenuItemImage* getMultiplayerButton() const { return m_pMultiplayerButton; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    engine::MenuItem* getBuyCoinsButton() const { return m_pBuyCoinsButton; }
    engine::MenuItem* getFreeHintButton() const { return m_pFreeHintButton; }
    engine::Menu* getVideoMenu() const { return m_pVideoMenu; }
    bool isRatePopUpShown() const { return m_bRatePopUpShown; }
    engine::Label* getLevelLabel() const { return m_pLevelLabel; }
    engine::Label* getMultiplayerLabel() const { return m_pMultiplayerLabel; }
    int getTutorialStep() const { return m_iTutorialStep; }
    std::string getDescription() const override { return "Quilo_MenuLayer"; }

private:
    void buildLayout();
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    void leaveFor(engine::Scene* scene);
    void buildHintWallet();
    void runConstructionPrompts();
    static int rewardVideoVariant();

    // 200 when no tutorial is running, 2 from the moment the welcome is scheduled until Quest
    // starts. Below 200 the buttons can't be enabled.
    int m_iTutorialStep = 200;
    // Set when the welcome is scheduled. It keeps the banner hidden and makes the back key answer
    // the welcome.
    bool m_bWelcomePending = false;
    // While true, a press on Multiplayer, the automatic one of a replay included, is used up
    // without opening the stake.
    bool m_bRatePopUpShown = false;
    bool m_bIsTouchOn = true;
    bool m_bIsScreenShotRequired = false;
    // Off during the tutorial. The welcome popup's own back key handling comes before this test.
    bool m_bIsBackKeyEnabled = true;
    // Set right before the scene is replaced, so that one press leads to one scene change.
    bool m_bLeaving = false;
    bool m_bVideoRequested = false;
    bool m_bHintShowAvailable = false;
    bool m_bCoinFlightPending = false;
    int m_iOfferCoins = 0;
    // Null unless the reward video button was created, so it is tested before use.
    engine::Menu* m_pVideoMenu = nullptr;
    engine::Sprite* m_pCoinBack = nullptr;
    engine::Node* m_pHintWallet = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::MenuItem* m_pFreeHintButton = nullptr;
    games::KeptListeners m_videoListeners;
    Quilo_MultiPlayerBettingLayer* m_pBettingLayer = nullptr;  // one reference of our own
    // A child of this layer with no reference of our own; set to null once it is removed.
    Quilo_PopUpManager* m_pPopUpManager = nullptr;
    engine::MenuItem* m_pBuyCoinsButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    CMenuItemImage* m_pPlayButton = nullptr;
    CMenuItemImage* m_pChallengeButton = nullptr;
    CMenuItemImage* m_pMultiplayerButton = nullptr;
    // Null until buildLayout has run, though wallet events may arrive earlier.
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pQuestLabel = nullptr;
    engine::Label* m_pChallengeLabel = nullptr;
    engine::Label* m_pMultiplayerLabel = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
    engine::ProgressTimer* m_pLevelProgress = nullptr;
    // The callbacks hold this layer, so the list is emptied when the screen starts to leave and
    // again in the destructor. While it is empty, CreateUpdateCoinEvent may register anew.
    games::KeptListeners m_walletListeners;
};

class Quilo_MenuScene : public engine::Scene {
public:
    Quilo_MenuScene();
    ~Quilo_MenuScene() override;
    // Returns an autoreleased scene, ready to be passed to the Director.
    static Quilo_MenuScene* create();
    Quilo_MenuLayer* getMenuLayer() const { return m_pMenuLayer; }
    std::string getDescription() const override { return "Quilo_MenuScene"; }

private:
    // Owned by the scene as its child; valid as long as the scene keeps its children.
    Quilo_MenuLayer* m_pMenuLayer = nullptr;
};
