#pragma once
// The heads-up layer of the quiz's timed run: the top bar with the coin
// balance, the add-coin and back buttons, the 50-50 button (a hint button
// in the hint experiment), the answer clock bar, the shutter between
// questions and the quiz popup manager. One HUD lives for one question; the
// run record in the store carries the run from question to question.
//
// QZ_HudLayer.cpp builds it and routes input and popups; QZ_HudRun.cpp
// holds the run rules (clock, answers, coins, revives, end of run) and the
// 50-50 and hints.

#include <functional>
#include <string>

#include "engine/base/TickClock.h"
#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"
#include "games/quiz/QZ_Common.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine

class CMenuItemImage;
class QZ_GameLayer;
class QZ_PopUpManager;
class ShutterAnimation;

class QZ_HudLayer : public engine::Layer {
public:
    QZ_HudLayer();
    ~QZ_HudLayer() override;

    void setGameLayer(QZ_GameLayer* layer) { m_pGameLayer = layer; }
    QZ_GameLayer* getGameLayer() const { return m_pGameLayer; }
    static float getRespectiveHeight(float y);
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    // --- wallet display ---
    void UpdateCoins();
    void UpdateHints();
    void CreateUpdateCoinEvent();

    // --- enabling ---
    void setEnableUIButtons(bool enable);
    void enableUIButtons();
    void EnableBack(bool enable) { m_bBackKeyEnabled = enable; }
    void setBackButtonDisabled();

    // --- the 50-50 pulse ---
    void doScaleAnimation(CMenuItemImage* button, float scale, bool withCover);
    void stopButtonScaleAnimation(CMenuItemImage* button, float scale, bool withCover);
    void CheckForButtonAnimation();
    void CheckForFreeCoinAnimation();

    // --- popups ---
    void LoadOtherPopUp(engine::Node* sender, const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name);
    void OnAddCoinButtonPressed();
    void OnBackButtonPressed();
    void UpdateGameData();

    // --- input ---
    void OnTouchBegan(const engine::Vec2& p);
    void OnTouchMoved(const engine::Vec2& p);
    void OnTouchEnded(const engine::Vec2& p);
    void OnTouchCancelled(const engine::Vec2& p);

    bool IsContinue() const { return m_bContinue; }
    void setMenuPopUpStatus(bool on) { m_bMenuPopUp = on; }
    bool IsMenuPopUp() const { return m_bMenuPopUp; }
    bool IsOtherLanguageSelected() const;
    void CaptureScreenShot();

    void OpenTheShutter();
    void startGame();

    // --- the run (QZ_HudRun.cpp) ---
    void OnUpdateFrame(float dt);
    void onupdateForRevive(float dt);
    void OnAnswerCompleted(bool right);
    void checkForReviveOption();
    void loadRevivePopUp();
    void onReviveFailed();
    // The player leaves the run from the exit question.
    void quitRun();
    void postEventForCompletion();
    void OnAnswerWordAnimationCompleted();
    void LoadNextPuzzle();
    void OnWordCompleted();
    void doCoinAddUpAnimation(const engine::Vec2& at, float scale, int amount);
    static int getLanguageXpCount();
    static void UpdateLanguageXpCount(int xp);
    static int getLanguageLevelCount();
    static int getPlayedLanguageLevelCount();
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool closePopup);
    void backtoMenu();

    // --- 50-50 and hints (QZ_HudRun.cpp) ---
    void OnHintButtonPressed();
    void OnFreeHintButtonPressed();
    void ShowHintsAndVideoPriorityPopUp(int priority);
    void showLoggedInPriorityHintsPopUp(int priority);

    // --- for tests and the host ---
    QZ_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    engine::ProgressTimer* getClockBar() const { return m_pClockBar; }
    CMenuItemImage* getFiftyFiftyButton() const { return m_pFiftyButton; }
    CMenuItemImage* getHintButton() const { return m_pHintButton; }
    engine::MenuItemSprite* getBackButton() const { return m_pBackButton; }
    engine::MenuItemSprite* getAddCoinButton() const { return m_pAddCoinButton; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    engine::Label* getFiftyLabel() const { return m_pFiftyLabel; }
    engine::Sprite* getFiftyCoinIcon() const { return m_pFiftyCoin; }
    bool isClockRunning() const { return m_bClockRunning; }
    bool isBackKeyEnabled() const { return m_bBackKeyEnabled; }
    int getHintsUsed() const { return m_iHintsUsed; }
    int getPulseStage() const { return m_iPulseStage; }

    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "QZ_HudLayer"; }

private:
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);
    void buildLayout();
    void createProgressBar();
    void rewriteFiftyLabel();
    void pauseForPopUp(bool evenWhenOver = false);
    void continueAfterRevive(bool video);
    void onTimeOut();
    void spendOnFiftyFifty(bool paid);

    QZ_GameLayer* m_pGameLayer = nullptr;
    QZ_PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    int m_iPulseStage = 0;
    engine::MenuItemSprite* m_pAddCoinButton = nullptr;
    CMenuItemImage* m_pFiftyButton = nullptr;
    engine::Menu* m_pTopMenu = nullptr;
    engine::Menu* m_pHintMenu = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pFiftyLabel = nullptr;
    engine::Sprite* m_pCoinCard = nullptr;
    engine::Sprite* m_pTopBarShade = nullptr;
    engine::Sprite* m_pFiftyCoin = nullptr;
    engine::Sprite* m_pFiftyHintIcon = nullptr;
    engine::Sprite* m_pTopBar = nullptr;
    std::string m_strLanguage;
    bool m_bHintUsed = false;
    bool m_bContinue = false;
    bool m_bPulseAllowed = true;
    bool m_bMenuPopUp = false;
    engine::TickClock m_fSecondAccumulator;
    int m_iSecondsOnQuestion = 0;
    int m_iPulseSeconds = 0;
    int m_iRightAnswers = 0;
    int m_iHintsUsed = 0;
    int m_iQuestionNumber = 0;
    engine::MenuItemSprite* m_pBackButton = nullptr;
    engine::ProgressTimer* m_pClockBar = nullptr;
    bool m_bRevivePending = false;
    bool m_bClockRunning = false;
    int m_iCoinValue = 0;
    bool m_bQuit = true;
    // The run ends because the player left it (the exit question's "Yes").
    bool m_bQuitting = false;
    bool m_bEndReported = false;
    CMenuItemImage* m_pHintButton = nullptr;
    engine::Label* m_pHintTitle = nullptr;
    engine::Label* m_pHintCount = nullptr;
    bool m_bTimedOut = false;
    bool m_bBackKeyEnabled = false;
    int m_iTotalXp = 0;
    bool m_bLeaving = false;
    quiz::KeptListeners m_WalletListeners;
    quiz::KeptListeners m_KeyListener;
};
