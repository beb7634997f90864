#pragma once
// The word-hunt home screen: the game's lobby between the hub and its three
// modes. A top bar with the back button and the wallet (coins, and hints in
// the hint experiment), the title, the Play, Challenge (25 coins, double
// rewards) and Multiplayer buttons, the BANGLADESH level badge, the custom
// background with its picker button, the rewarded-video hint button, and a
// popup manager. On entry it decides once whether an interstitial, the
// achievement popup, an automatic Multiplayer replay or a hint offer comes.
//
// Every word-hunt screen returns here by building a new MenuScene; nothing
// of a previous visit survives but the store and the globals.

#include <functional>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Lifetime.h"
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
class PopUpManager;

class MenuLayer : public engine::Layer, public MenuPopUpOwner, public MultiPlayerBettingOwner {
public:
    MenuLayer();
    ~MenuLayer() override;

    void onExitTransitionDidStart() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    static float getRespectiveHeight(float y);
    static int getLanguageLevelCount();
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getSmallButtonMade(const std::function<void(engine::Ref*)>& callback);

    // --- the popup manager's owner calls ----------------------------------------
    void setEnableUIButtons(bool enabled) override;
    void onPopUpNotOpened(int type) override;
    void setEnableNativeAds(bool show) override;
    void UpdateMenuData() override;
    void setTouchOnStatus(bool on) override { m_bIsTouchOn = on; }
    bool IsTouchOn() override { return m_bIsTouchOn; }
    void setScreenShotRequirementStatus(bool required) override { m_bIsScreenShotRequired = required; }
    bool IsScreenShotRequired() override { return m_bIsScreenShotRequired; }
    void afterCaptureScreenShot(bool succeeded, const std::string& path) override;
    // Answers of captures asked for by this object come to it only while it lives.
    engine::Lifetime m_captureLifetime;
    void CreateUpdateCoinEvent() override;
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    engine::Sprite* getBackgroundSprite() override { return m_pCustomBackground; }

    void CaptureScreen();
    void OnAchievementShare();
    void onBackgroundChangeButtonPressed();
    static void goBackToHome();

    // --- the three modes ---------------------------------------------------------
    void OnPlayButtonPressed();
    void OnChallengeButtonPressed();
    void OnMultiPlayerButtonPressed();
    // The betting layer has finished: true opens the match.
    void removeMatchLayer(bool startMatch) override;
    void onStakeAboveWallet(int fee) override;
    void loadMultiPlayerGame();
    // The chosen stake is more than the wallet holds.
    void CheckOptionForEarnCoins();

    // --- rewards and offers ----------------------------------------------------------
    void createRewardVideoButton();
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    static bool DidShowAd();
    static void resetAdTime();
    void showRatePopup();
    void ShowHintPopUpBasedPriority();
    void ShowStartingHintsPopUp(int position);
    void ShowHintsAndVideoPriorityPopUp(int position);
    void OnFreeHintButtonPressed();
    void OnBuyCoinsButtonPressed();
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void UpdateCoins();
    void UpdateHints();

    // The progression map lies in another subsystem: it installs how its
    // scene is built. Without one, Play opens the plain quest.
    static void setProgressionSceneFactory(std::function<engine::Scene*()> factory);

    // --- read by tests and the host -----------------------------------------------------
    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    MultiPlayerBettingLayer* getBettingLayer() const { return m_pBettingLayer; }
    CMenuItemImage* getPlayButton() const { return m_pPlayButton; }
    CMenuItemImage* getChallengeButton() const { return m_pChallengeButton; }
    CMenuItemImage* getMultiplayerButton() const { return m_pMultiplayerButton; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::MenuItem* getBuyCoinsButton() const { return m_pBuyCoinsButton; }
    engine::MenuItem* getFreeHintButton() const { return m_pFreeHintButton; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    engine::Label* getMultiplayerLabel() const { return m_pMultiplayerLabel; }
    engine::Label* getLevelLabel() const { return m_pLevelLabel; }
    engine::Node* getHintNode() const { return m_pHintNode; }
    engine::Menu* getRewardVideoMenu() const { return m_pRewardVideoMenu; }
    engine::ProgressTimer* getLevelProgressBar() const { return m_pLevelProgressBar; }
    bool isRatePopUp() const { return m_bIsRatePopUp; }
    std::string getDescription() const override { return "MenuLayer"; }

private:
    CMenuItemImage* buttonWithFiller(const char* base, const char* filler,
                                     const std::function<void(engine::Ref*)>& callback);
    void addPattern();
    void addCustomBackground();
    void addTopBar();
    void addGameButtons();
    void addLevelBadge();
    void entryActions();
    void openPopUp(int type);
    void listenForVideoResults();

    MultiPlayerBettingLayer* m_pBettingLayer = nullptr;  // one reference of our own
    PopUpManager* m_pPopUpManager = nullptr;
    engine::Sprite* m_pCustomBackground = nullptr;
    engine::Sprite* m_pTopBar = nullptr;
    engine::Sprite* m_pCoinBack = nullptr;
    engine::MenuItem* m_pBuyCoinsButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    CMenuItemImage* m_pPlayButton = nullptr;
    CMenuItemImage* m_pChallengeButton = nullptr;
    CMenuItemImage* m_pMultiplayerButton = nullptr;
    CMenuItemImage* m_pBackgroundButton = nullptr;
    engine::ProgressTimer* m_pLevelProgressBar = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pPlayLabel = nullptr;
    engine::Label* m_pChallengeLabel = nullptr;
    engine::Label* m_pMultiplayerLabel = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
    engine::Menu* m_pTopMenu = nullptr;
    engine::Menu* m_pBackMenu = nullptr;
    engine::Node* m_pCoinNode = nullptr;
    bool m_bIsTouchOn = true;
    bool m_bIsCoinEventCreated = false;
    bool m_bIsScreenShotRequired = false;
    engine::Sprite* m_pHintBack = nullptr;
    engine::Node* m_pHintNode = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::MenuItem* m_pFreeHintButton = nullptr;
    bool m_bIsHintPopUpAvailable = false;
    bool m_bIsRatePopUp = false;
    engine::Menu* m_pRewardVideoMenu = nullptr;
    // The custom-event listeners of this screen, removed by their handles.
    games::KeptListeners m_Listeners;
};

class MenuScene : public engine::Scene {
public:
    MenuScene();
    ~MenuScene() override;
    MenuLayer* getLayer() const { return m_pLayer; }
    std::string getDescription() const override { return "MenuScene"; }

private:
    MenuLayer* m_pLayer = nullptr;
};
