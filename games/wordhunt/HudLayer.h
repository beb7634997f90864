#pragma once
// The quest screen: the controls over the word-hunt board whenever a Quest
// puzzle is played. Top bar with the back button and the coin balance, a
// level-progress bar (drawn transparent), the bottom bar with the hint, skip
// and Clear buttons, the screen's popup manager and the shutter between
// puzzles. It carries the puzzle's logic: answer completion with coins, XP
// and level-ups, hints and skips, the first-puzzle tutorials.
//
// Built in two settings: the plain quest scene (not embedded, rebuilt for
// every puzzle) and the progression level screen (embedded: no shutter, no
// coins, no level-up, and its own exit and solved callbacks).
//
// HudLayer.cpp builds and runs the screen (start, wallet, popups, back,
// touches, buttons, tutorials); HudLayerAnswer.cpp holds the solved
// puzzle's payment, XP and level-up, HudLayerHints.cpp the hints and skips.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"
#include "games/shared_word/ModeCommon.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Sprite;
class Label;
class Menu;
class MenuItem;
class MenuItemSprite;
class ProgressTimer;
class Ref;
class Event;
class Scene;
}  // namespace engine

class CMenuItemImage;
class GameLayer;
class PopUpManager;
class ShutterAnimation;
class TutorialManager;
class ZD_TutorialManager;

class HudLayer : public engine::Layer, public QuestHudPopUpOwner {
public:
    HudLayer(bool embedded, std::function<void()> exitCallback, std::function<void()> solvedCallback);
    ~HudLayer() override;

    void onExitTransitionDidStart() override;
    void onKeyPressed(int keyCode, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    // --- construction and start ----------------------------------------------
    void initializeVariables();
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);
    CMenuItemImage* getButtonMadeSmallest(const std::function<void(engine::Ref*)>& callback);
    void initializationsForExpEnabled();
    void LoadPuzzle();
    void EnableGame();
    void startGame();
    void showRatePopup();
    bool DidShowAd() const;
    void resetAdTime();
    void OnUpdateFrame(float dt);
    static float getRespectiveHeight(float y);

    // --- wallet display --------------------------------------------------------
    void UpdateCoins();
    void UpdateHints();
    void CreateUpdateCoinEvent() override;
    void doCoinAddUpAnimation(const engine::Vec2& from, float scale, int amount);

    // --- popups by result name -------------------------------------------------
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void UpdateGameData() override;
    void onPopUpNotOpened(int type) override;
    void CheckForFreeCoinAnimation();
    void UpdateTicketVisibility(engine::Sprite*, engine::Label*, bool) {}
    void UpdateTicketCount(engine::Label*, int) {}

    // --- leaving ----------------------------------------------------------------
    void backKeyPressed();
    void OnBackButtonPressed();
    void gobackToMenu();
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool transition) override;
    void OnGameExit() override;
    void CaptureScreenShot();
    void afterCaptureScreenShot(bool succeeded, const std::string& path);

    // --- touches from the board ----------------------------------------------
    void OnTouchBegan(const engine::Vec2& point);
    void OnTouchMoved(const engine::Vec2& point);
    void OnTouchEnded(const engine::Vec2& point);
    void OnTouchCancelled(const engine::Vec2& point);

    // --- buttons ------------------------------------------------------------------
    void setEnableUIButtons(bool enabled) override;
    void setClearButtonsPosition(const engine::Vec2& point);
    void setClearButtonEnable(bool enabled);
    void setClearStatus(bool cleared) { m_bClearUsed = cleared; }
    void setSkipOptionAvailable(bool available) { m_bSkipOptionAvailable = available; }
    bool IsContinue() override { return m_bAnswerAnimationPending; }
    void setContinueStatus(bool pending) { m_bAnswerAnimationPending = pending; }

    // --- answer, XP, level-up, next puzzle -------------------------------------
    void OnAnswerCompleted();
    void OnAnswerWordAnimationCompleted() override;
    void CheckForLevelUp();
    int getLanguageXpCount();
    void UpdateLanguageXpCount(int xp);
    int getLanguageLevelCount();
    int getPlayedLanguageLevelCount();
    void LoadNextPuzzle() override;
    void setStartTime();
    void setAlphabetTime() {}
    void checkForForceHintUsage() {}

    // --- hints, skips, Clear, pulses --------------------------------------------
    void OnHintButtonPressed();
    void OnFreeHintButtonPressed();
    void showLoggedInPriorityHintsPopUp(int position);
    void ShowHintsAndVideoPriorityPopUp(int position);
    void OnSkipLevelButtonPressed();
    void SkipPuzzle(int charge) override;
    void setSkipCoinCount();
    int getSkipCoinCount() override;
    void CheckFreeSkipAvailability();
    void OnClearButtonPressed();
    void doScaleAnimation(CMenuItemImage* button, float restScale, bool cover);
    void stopButtonScaleAnimation(CMenuItemImage* button, float restScale, bool cover);
    void CheckForButtonAnimation();
    void setButtonAnimationTime(int seconds);
    void OnAddCoinButtonPressed();
    void OnPromotionOfferSucceed();
    void OnPromotionOfferFailed();

    // --- tutorials -----------------------------------------------------------------
    void CheckForTutorial();
    bool IsTutorial() override { return m_bTutorialShown; }
    void setTutorial(bool shown);
    TutorialManager* getTutorialManager() const { return m_pTutorialManager; }
    ZD_TutorialManager* getOverlayTutorialManager() const { return m_pZDTutorialManager; }
    void SetTutorRemove() {}
    void setTutorialFinished();
    bool isOverlayActive() const { return m_bOverlayActive; }

    // --- small operations -----------------------------------------------------------
    std::string getTheGameMode() const;
    bool IsOtherLanguageSelected() override;
    void setGameLayer(GameLayer* layer) { m_pGameLayer = layer; }
    GameLayer* getGameLayer() const { return m_pGameLayer; }
    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    engine::Node* getOwnerNode() override { return this; }
    engine::Sprite* getGameLayerBackground() override;
    ShutterAnimation* getShutterAnimation() const { return m_pShutter; }
    void playTransitionSound();
    bool isEmbedded() const { return m_bEmbedded; }

    // Read by tests and the progression screen.
    int getSecondsOnPuzzle() const { return m_iSecondsOnPuzzle; }
    int getHintsUsed() const { return m_iHintsUsed; }
    int getSkipPrice() const { return m_iSkipPrice; }
    int getPulseStage() const { return m_iPulseStage; }
    bool isFreeSkipAvailable() const { return m_bFreeSkipAvailable; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getHintLabel() const { return m_pHintLabel; }
    engine::Label* getFreeHintCountLabel() const { return m_pFreeHintCount; }
    CMenuItemImage* getHintButton() const { return m_pHintButton; }
    CMenuItemImage* getFreeHintButton() const { return m_pFreeHintButton; }
    CMenuItemImage* getSkipButton() const { return m_pSkipButton; }
    CMenuItemImage* getClearButton() const { return m_pClearButton; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::ProgressTimer* getProgressBar() const { return m_pProgressBar; }

    std::string getDescription() const override { return "HudLayer"; }

private:
    // Passes the puzzle over; a paid skip charges `price` in the same commit
    // (0 for a free skip).
    void skipPuzzle(int price);
    void buildLayout();
    void openPopUp(int type, int value = 0);
    void pauseUnlessOver();
    void showHintLabel();
    void postCompletedEvents();
    void postSkipEvents();

    GameLayer* m_pGameLayer = nullptr;
    ZD_TutorialManager* m_pZDTutorialManager = nullptr;
    PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    int m_iPulseStage = 0;
    TutorialManager* m_pTutorialManager = nullptr;
    engine::MenuItem* m_pAddCoinButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    CMenuItemImage* m_pHintButton = nullptr;
    CMenuItemImage* m_pClearButton = nullptr;
    CMenuItemImage* m_pSkipButton = nullptr;
    engine::Menu* m_pRightMenu = nullptr;
    engine::Menu* m_pHintMenu = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::ProgressTimer* m_pProgressBar = nullptr;
    engine::Sprite* m_pCoinPanel = nullptr;
    engine::Sprite* m_pBottomBar = nullptr;
    engine::Sprite* m_pHintPriceIcon = nullptr;
    engine::Sprite* m_pHintIcon = nullptr;
    std::string m_strLanguageAtConstruction;
    bool m_bPromotionCoinsPending = false;
    bool m_bTutorialShown = false;
    bool m_bClearUsed = false;
    bool m_bHintUsed = false;
    bool m_bAnswerAnimationPending = false;
    bool m_bSkipOptionAvailable = true;
    bool m_bPulseClockRunning = true;
    bool m_bUpdateEventsRegistered = false;
    games::KeptListeners m_WalletListeners;
    bool m_bFirstSignInPending = false;
    bool m_bSignedIn = false;
    bool m_bFreeSkipAvailable = false;
    engine::TickClock m_fSecondAccumulator;
    int m_iSecondsOnPuzzle = 0;
    int m_iPulseSeconds = 0;
    int m_iXpEarned = 0;
    int m_iCoinsEarned = 0;
    int m_iHintsUsed = 0;
    int m_iPlayedPuzzleNumber = 0;
    int m_iCoinsToAnimate = 0;
    bool m_bStartTimeSet = false;
    float m_fStartTime = 0.f;
    CMenuItemImage* m_pFreeHintButton = nullptr;
    engine::Label* m_pFreeHintLabel = nullptr;
    engine::Label* m_pFreeHintCount = nullptr;
    int m_iNewXpTotal = 0;
    std::function<void()> m_ExitCallback;
    std::function<void()> m_SolvedCallback;
    bool m_bEmbedded;
    bool m_bStartPopupShown = false;
    bool m_bOverlayActive = false;
    int m_iSkipPrice = 100;
    // False once the screen is destroyed, for answers that come later.
    std::shared_ptr<bool> m_pAlive = std::make_shared<bool>(true);
};
