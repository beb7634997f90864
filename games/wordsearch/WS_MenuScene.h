/*
 * Declares a layer that plays two owner roles and a scene that hands it out. The popup manager and
 * the betting layer each reach the menu through an owner interface, so neither needs the menu's
 * full type. State the popup manager asks about, such as touch and screenshot flags, is kept in
 * plain members here and read through the overrides. The mode, reward and offer methods are the
 * entry points for buttons and popups.
 */
#pragma once
// The word-search home screen: the title, the wallet, the Quest, Challenge
// (25-coin entry) and Multiplayer buttons, the player's level with its
// progress bar, and the way back to the hub. On a first visit it locks
// itself and opens the welcome popup; a Multiplayer press lays the betting
// layer over it.

#include <memory>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Scene.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"
#include "games/wordsearch/WS_PopUpManager.h"

namespace engine {
class Label;
class Menu;
class MenuItem;
class ProgressTimer;
class Sprite;
class Touch;
class Event;
}  // namespace engine

namespace games {
class KeptListeners;
}

class CMenuItemImage;
class WS_TutorialManager;

// The layer is a node and two kinds of owner at once. Changing the signature of an override here
// means changing the matching interface too, or the override keyword stops the build.
class WS_MenuLayer : public engine::Layer, public WS_PopUpOwner, public MultiPlayerBettingOwner {
public:
    WS_MenuLayer();
    // Has to be defined where games::KeptListeners is a complete type, because m_pListeners
    // deletes it and this header only declares the class.
    ~WS_MenuLayer() override;

    static float getRespectiveHeight(float y);
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    static int getLanguageLevelCount();

    // --- the popup manager's owner -----------------------------------------
    void UpdateMenuData() override;
    void setEnableUIButtons(bool enabled) override;
    void setEnableNativeAds(bool enabled) override;
    void CreateUpdateCoinEvent() override;
    // The layer only stores this flag for whoever asks; it starts as true, so touches count as on
    // until setTouchOnStatus(false).
    bool IsTouchOn() override { return m_bTouchOn; }
    void setTouchOnStatus(bool on) override { m_bTouchOn = on; }
    bool IsScreenShotRequired() override { return m_bScreenShotRequired; }
    void setScreenShotRequirementStatus(bool required) override { m_bScreenShotRequired = required; }
    // Deliberately does nothing: a finished screenshot changes nothing on this layer.
    void afterCaptureScreenShot(bool, const std::string&) override {}
    // Takes the same path as a press on the play button, so a change to OnPlayButtonPressed also
    // changes what the popup manager's request does.
    void CheckForTuotrial() override { OnPlayButtonPressed(); }
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    // Gives callers that hold only the owner interface a node to work with. The pointer is the
    // layer itself and passes on no ownership.
    engine::Node* getOwnerNode() override { return this; }
    void UpdateCoins() override;
    void UpdateHints() override;

    // --- mode starts ----------------------------------------------------------
    void OnPlayButtonPressed();
    void OnChallengeButtonPressed();
    void OnMultiPlayerButtonPressed();
    void removeMatchLayer(bool start) override;
    void onStakeAboveWallet(int fee) override;
    void loadMultiPlayerGame();
    void OnBackButtonPressed() override;

    // --- rewards and offers ---------------------------------------------------
    void createRewardVideoButton();
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void ShowHintPopUpBasedPriority();
    void ShowStartingHintsPopUp(int position);
    void ShowHintsAndVideoPriorityPopUp(int position);
    // Static like resetAdTime, so it can be called without a menu layer and cannot depend on the
    // members of one.
    static bool DidShowAd();
    static void resetAdTime();
    void OnBuyCoinsButtonPressed();
    void OnFreeHintButtonPressed();
    void LoadOtherPopUp(const std::string& name);
    void CheckOptionForEarnCoins();
    void showRatePopup();
    void onLoadWelcomePopup();

    void onExitTransitionDidStart() override;
    WS_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    MultiPlayerBettingLayer* getBettingLayer() const { return m_pBettingLayer; }
    engine::Menu* getRewardVideoMenu() const { return m_pRewardVideoMenu; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    // Reports m_bTutorialRunning, the only flag behind the lock.
    bool isLocked() const { return m_bTutorialRunning; }
    std::string getDescription() const override { return "WS_MenuLayer"; }

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Button and caption are references to pointers, so the caller's own members can be filled in
    // by the call. The last argument is a pointer to a member function without parameters, the
    // shape that OnPlayButtonPressed, OnChallengeButtonPressed and OnMultiPlayerButtonPressed
    // share.
    engine::Sprite* addModeButton(CMenuItemImage*& button, engine::Label*& caption, const char* tag, const char* icon, float y,
                       void (WS_MenuLayer::*pressed)());
    bool modesOffered() const;
    static bool rewardVideoOffered();

    MultiPlayerBettingLayer* m_pBettingLayer = nullptr;  // one reference of our own
    bool m_bVideoRequested = false;
    WS_PopUpManager* m_pPopUpManager = nullptr;
    WS_TutorialManager* m_pTutorialManager = nullptr;
    // The widget pointers from here on are bare and start as null, so code that may run before the
    // layout is built can test them.
    engine::Sprite* m_pTopBar = nullptr;
    engine::Sprite* m_pCoinsBack = nullptr;
    engine::MenuItem* m_pBuyCoinsButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    CMenuItemImage* m_pPlayButton = nullptr;
    CMenuItemImage* m_pChallengeButton = nullptr;
    CMenuItemImage* m_pMultiplayerButton = nullptr;
    engine::ProgressTimer* m_pLevelProgress = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pQuestLabel = nullptr;
    engine::Label* m_pChallengeLabel = nullptr;
    engine::Label* m_pMultiplayerLabel = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
    engine::Menu* m_pTopMenu = nullptr;
    engine::Menu* m_pModeMenu = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::Menu* m_pRewardVideoMenu = nullptr;
    bool m_bHintShowAvailable = false;
    engine::Node* m_pHintGroup = nullptr;
    engine::MenuItem* m_pFreeHintButton = nullptr;
    bool m_bTouchOn = true;
    bool m_bWalletListenersAdded = false;
    bool m_bScreenShotRequired = false;
    bool m_bTutorialRunning = false;
    bool m_bSkipReplay = false;
    bool m_bLeaving = false;
    // Sole owner of the listeners: they are destroyed with the layer at the latest, or earlier if
    // this pointer is reset.
    std::unique_ptr<games::KeptListeners> m_pListeners;
    engine::Lifetime m_captureLifetime;
};

class WS_MenuScene : public engine::Scene {
public:
    WS_MenuScene();
    ~WS_MenuScene() override;
    static WS_MenuScene* create();
    WS_MenuLayer* getMenuLayer() const { return m_pMenuLayer; }
    std::string getDescription() const override { return "WS_MenuScene"; }

private:
    // Bare pointer that starts as null, so getMenuLayer returns null until a layer has been set.
    WS_MenuLayer* m_pMenuLayer = nullptr;
};
