/*
 * Declares the layer that joins the player's taps, the wallet's changes and the answers of
 * rewarded videos on one screen. Buttons call methods that first disable the buttons and then open
 * a dialog through the pop-up manager. Wallet changes come back through m_WalletListeners, whose
 * callbacks run UpdateCoins and UpdateHints, and video results come back through m_VideoListeners.
 * A small scene class gives access to the layer.
 */
#pragma once
// The quiz's home screen: the top bar with the back button and the wallet,
// the title, the player's quiz level with its XP bar, and the two mode
// buttons, "Challenge" (the timed run) and "Multiplayer" (a coin-bet match
// against the simulated opponent). The hub's quiz tile opens it and every
// quiz screen comes back to it. QZ_MenuLayer.cpp builds it and starts the
// modes; QZ_MenuRewards.cpp holds its rewarded video, hint offers and
// popups by name.

#include <ctime>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/quiz/QZ_Common.h"
#include "games/shared_word/MultiPlayerBettingLayer.h"

namespace engine {
// Forward declarations suffice because the header only uses pointers to these types. A source file
// that calls into one of them has to include its header itself.
class Label;
class Menu;
class MenuItemSprite;
class Node;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace engine

class CMenuItemImage;
class QZ_PopUpManager;

class QZ_MenuLayer : public engine::Layer, public MultiPlayerBettingOwner {
public:
    QZ_MenuLayer();
    ~QZ_MenuLayer() override;

    void UpdateMenuData() override;
    void UpdateCoins();
    void UpdateHints();
    void setEnableUIButtons(bool enable);
    void setEnableNativeAds(bool show);
    // LoadOtherPopUp clears the same flag for the "DailyBonus" pop-up and does not raise it again,
    // so it stays false until something else sets it.
    void setTouchOnStatus(bool on) { m_bTouchOn = on; }
    bool IsTouchOn() const { return m_bTouchOn; }
    void setScreenShotRequirementStatus(bool on) { m_bScreenShotRequired = on; }
    bool IsScreenShotRequired() const { return m_bScreenShotRequired; }
    // The empty body accepts the result of a capture without any effect on the menu, and the
    // parameters are unnamed because nothing reads them.
    void afterCaptureScreenShot(bool, const std::string&) {}
    void LoadOtherPopUpWithDelay(float delay, const std::string& name);
    static int getLanguageLevelCount();
    static float getRespectiveHeight(float y) { return quiz::rh(y); }
    CMenuItemImage* getButtonMade(const std::function<void(engine::Ref*)>& callback);
    // The callback receives the sender as a Ref*. createRewardVideoButton passes a lambda that
    // captures this, so the button must not fire once the layer is gone.
    CMenuItemImage* getButtonForRewardVideo(const std::function<void(engine::Ref*)>& callback);
    void doScaleAnimation(CMenuItemImage* button, float s, int type);
    void stopButtonScaleAnimation(CMenuItemImage* button, float s, int type);
    void CheckForButtonAnimation();
    void CheckForFreeCoinAnimation();
    void OnBackButtonPressed();

    // --- starting play and matches ---
    void CheckTutorial();
    void callBackFromTutor();
    void OnPlayButtonPressed();
    void OnMultiPlayerButtonPressed();
    void removeMatchLayer(bool startMatch) override;
    void onStakeAboveWallet(int fee) override;
    void loadMultiPlayerGame();
    void CheckOptionForEarnCoins();
    // The language has questions to ask: without them neither mode opens.
    static bool hasQuestions();

    // --- rewards and offers (QZ_MenuRewards.cpp) ---
    void createRewardVideoButton();
    void OnWatchVideoButtonPressed();
    void OnVideoAdsSucceed();
    void OnVideoAdsFailed();
    void ShowHintPopUpBasedPriority();
    void ShowStartingHintsPopUp(int step);
    void ShowHintsAndVideoPriorityPopUp(int step);
    // The sender is ignored; only the name selects the pop-up, and it has to match a table entry
    // exactly, including upper and lower case.
    void LoadOtherPopUp(engine::Node* sender, const std::string& name);
    void OnBuyCoinsButtonPressed();
    void OnFreeHintButtonPressed();
    void CreateUpdateCoinEvent();
    void showRatePopup();

    // --- for tests and the host ---
    QZ_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    MultiPlayerBettingLayer* getBettingLayer() const { return m_pBettingLayer; }
    CMenuItemImage* getChallengeButton() const { return m_pChallengeButton; }
    CMenuItemImage* getMultiplayerButton() const { return m_pMultiplayerButton; }
    engine::MenuItemSprite* getBackButton() const { return m_pBackButton; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getLevelLabel() const { return m_pLevelLabel; }
    engine::Label* getMultiplayerLabel() const { return m_pMultiplayerLabel; }
    engine::Label* getChallengeLabel() const { return m_pChallengeLabel; }
    bool isWelcomePending() const { return m_bWelcomePending; }

    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "QZ_MenuLayer"; }

private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);
    void placeMultiplayerLabel();
    void leaveTo(engine::Scene* scene, bool fromLeft);

    MultiPlayerBettingLayer* m_pBettingLayer = nullptr;
    // The reward methods use this pointer without a null check, so it must be set before any of
    // them opens a pop-up.
    QZ_PopUpManager* m_pPopUpManager = nullptr;
    engine::Sprite* m_pTopBar = nullptr;
    engine::Sprite* m_pCoinBack = nullptr;
    engine::MenuItemSprite* m_pCoinPlusButton = nullptr;
    engine::MenuItemSprite* m_pBackButton = nullptr;
    CMenuItemImage* m_pChallengeButton = nullptr;
    CMenuItemImage* m_pMultiplayerButton = nullptr;
    engine::ProgressTimer* m_pLevelBar = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pChallengeLabel = nullptr;
    engine::Label* m_pMultiplayerLabel = nullptr;
    engine::Label* m_pLevelLabel = nullptr;
    engine::Menu* m_pTopMenu = nullptr;
    engine::Node* m_pCoinGroup = nullptr;
    bool m_bTouchOn = true;
    bool m_bScreenShotRequired = false;
    bool m_bWelcomePending = false;
    // Raised when the player asks for a video and lowered once settleHintVideo accepts the answer,
    // whether the video succeeded or failed.
    bool m_bVideoRequested = false;
    engine::Sprite* m_pHintBack = nullptr;
    engine::Node* m_pHintGroup = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::MenuItemSprite* m_pHintPlusButton = nullptr;
    // True means an offer is due and still waiting, not that it has been displayed: showing the
    // offer sets it back to false. It mirrors the stored key HINT_SHOW_AVAILABLE.
    bool m_bHintOfferShown = false;
    bool m_bRatePopUp = false;
    engine::Menu* m_pRewardVideoMenu = nullptr;
    bool m_bLeaving = false;
    // CreateUpdateCoinEvent takes a non-empty set as the sign that the wallet is already being
    // listened to. Adding an unrelated listener here first would make it skip the registration,
    // and the labels would miss wallet changes.
    games::KeptListeners m_WalletListeners;
    // The callbacks kept here capture a plain this pointer, so they must not outlive the layer.
    games::KeptListeners m_VideoListeners;
    games::KeptListeners m_Input;
};

// Holds a plain pointer to the menu layer, null until it is assigned, so that code with only the
// scene at hand can reach the layer.
class QZ_MenuScene : public engine::Scene {
public:
    QZ_MenuScene();
    ~QZ_MenuScene() override;
    static QZ_MenuScene* create();
    QZ_MenuLayer* getMenuLayer() const { return m_pMenuLayer; }
    std::string getDescription() const override { return "QZ_MenuScene"; }

private:
    QZ_MenuLayer* m_pMenuLayer = nullptr;
};
