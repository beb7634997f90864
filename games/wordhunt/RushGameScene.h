#pragma once
// The word-hunt Challenge: a timed rush of one puzzle after another, each
// against a 20-second clock, on a scene of its own per word. RushGameScene
// holds the board and, above it, RushHudLayer: the clock with its 10-second
// alert, the score and best score, the wallet, the paid and free hint
// buttons, Clear and back, the shutter between words and a popup manager.
// What lasts from word to word lives in the session service (score, coins,
// words, hints, time left, the session-start flag) and in the store (the
// revive flags of the run).
//
// A run ends at the third time-out (the first two offer a revive for 25
// coins or a video), at a declined revive, or at a confirmed exit: the game
// over adds XP (one per word), may level up, records the run's statistics
// and achievements and shows the result popup, whose replay starts a new
// run for 25 coins.

#include <string>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/BoardHud.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Event;
class Label;
class MenuItem;
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace engine

class CMenuItemImage;
class GameLayer;
class PopUpManager;
class RushTutorial;
class ShutterAnimation;

enum ClockSoundType : int {
    ClockSoundType_Normal = 0,  // "Sound/sfx_clock.mp3"
    ClockSoundType_Fast = 1,    // "Sound/sfx_clock_fast.mp3"
};

class RushHudLayer : public engine::Layer, public ChallengeHudPopUpOwner, public wordhunt::BoardHudParts {
public:
    RushHudLayer();
    ~RushHudLayer() override;

    void onExitTransitionDidStart() override;
    void onKeyPressed(int keyCode, engine::Event* event);
    void onKeyReleased(int keyCode, engine::Event* event);

    void setGameLayer(GameLayer* layer) { m_pGameLayer = layer; }
    CMenuItemImage* getButtonMadeSmall(const std::function<void(engine::Ref*)>& callback);

    // --- what the board calls -------------------------------------------------------
    void setEnableUIButtons(bool on) override;
    void onPopUpNotOpened(int type) override;
    void OnTouchBegan(const engine::Vec2& point);
    void OnUpdateFrame(float dt);
    void OnAnswerCompleted();

    // --- the start of a word ------------------------------------------------------------
    void setTutorialStatus(bool active) { m_bTutorialActive = active; }
    void RemoveTutorial();
    void LoadPuzzle();
    void OpenShutterAndStartGame() override;
    void startGame();
    void OnGamePause(const std::function<void()>& callback);
    void OnClearButtonPressed();

    // --- wallet and effects -------------------------------------------------------------
    void UpdateCoins() override;
    void UpdateHints() override;
    void CreateUpdateCoinEvent() override;
    void doCoinAddUpAnimation(const engine::Vec2& from, float scale, int amount) override;
    void doCountAddUpAnimation(const engine::Vec2& from, float distance, int amount, bool xp);
    void enableBack(bool enabled) override { m_bBackKeyEnabled = enabled; }
    void CaptureScreenShot();
    void afterCaptureScreenShot(bool succeeded, const std::string& path);
    // Answers of captures asked for by this object come to it only while it lives.
    engine::Lifetime m_captureLifetime;

    // --- the clock, scoring and game over -----------------------------------------------
    void setTimer();
    void UpdateTimer();
    void PlayTickSound(ClockSoundType type);
    void doAlertAnimation(engine::Node* sprite, float duration, const engine::Color3B& a, const engine::Color3B& b);
    void doStopAlertAnimation(engine::Node* sprite, const engine::Color3B& color);
    void LoadNextPuzzle();
    void OnWordCompleted() override;
    void OnGameOver() override;
    void postEventForCompletion();
    int getLanguageXpCount();
    void UpdateLanguageXpCount(int xp);
    int getLanguageLevelCount();
    int getPlayedLanguageLevelCount();

    // --- hints, popups, revive, leaving -------------------------------------------------
    void OnHintButtonPressed();
    void OnFreeHintButtonPressed();
    void showLoggedInPriorityHintsPopUp(int step);
    void ShowHintsAndVideoPriorityPopUp(int step);
    void LoadPopUp();
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void OnReviveOption();
    void onButtonBack() override;
    void onNoFromExitPopUp() override;
    bool isQuitting() const override { return m_bQuitAsked; }
    void OnBackButtonPressed() override;
    engine::Node* getOwnerNode() override { return this; }

    // --- read by tests and the host -------------------------------------------------------
    PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    RushTutorial* getTutorial() const { return m_pTutorial; }
    CMenuItemImage* getHintButton() const { return m_pHintButton; }
    CMenuItemImage* getFreeHintButton() const { return m_pFreeHintButton; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::Label* getTimerLabel() const { return m_lblTimer; }
    engine::Label* getScoreLabel() const { return m_lblScore; }
    engine::Label* getBestScoreLabel() const { return m_lblBestScore; }
    engine::Label* getCoinLabel() const { return m_lblCoins; }
    engine::Label* getHintLabel() const { return m_lblHint; }
    engine::Label* getFreeHintCountLabel() const { return m_lblFreeHintCount; }
    engine::Sprite* getHintPriceIcon() const { return m_sprHintPrice; }
    engine::Sprite* getTimerFill() const { return m_sprTimerFill; }
    engine::Sprite* getTimerBg() const { return m_sprTimerBg; }
    engine::ProgressTimer* getTimerRing() const { return m_pTimerProgress; }
    engine::ProgressTimer* getLevelBar() const { return m_pLevelProgress; }
    float getTimeLeft() const { return m_fTimeLeft; }
    float getTimerPercent() const { return m_fTimerPercent; }
    int getScore() const { return m_iScore; }
    int getBestScore() const { return m_iBestScore; }
    bool isClockRunning() const { return m_bClockRunning; }
    bool isBackKeyEnabled() const { return m_bBackKeyEnabled; }
    bool isHintUsed() const { return m_bHintUsed; }
    bool isClearUsed() const { return m_bClearUsed; }
    std::string getDescription() const override { return "RushHudLayer"; }

private:
    void buildLayout();
    void startWord();
    void openPopUp(int type);
    void setClockZ(int z);
    void showHintPrice(bool withPrice);
    void revive(bool byVideo);

    PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    RushTutorial* m_pTutorial = nullptr;
    CMenuItemImage* m_pHintButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    engine::ProgressTimer* m_pLevelProgress = nullptr;
    engine::ProgressTimer* m_pTimerProgress = nullptr;
    engine::Sprite* m_sprCoinsBack = nullptr;
    engine::Sprite* m_sprHintPrice = nullptr;
    engine::Sprite* m_sprHintIcon = nullptr;
    engine::Sprite* m_sprTimerFill = nullptr;
    engine::Sprite* m_sprTimerBg = nullptr;
    engine::Label* m_lblCoins = nullptr;
    engine::Label* m_lblHint = nullptr;
    engine::Label* m_lblTimer = nullptr;
    engine::Label* m_lblScore = nullptr;
    engine::Label* m_lblBestScore = nullptr;
    bool m_bHintUsed = false;
    bool m_bClockRunning = false;
    bool m_bCoinListenersAdded = false;
    bool m_bTutorialActive = false;
    engine::TickClock m_fSecondAcc;
    float m_fTimerPercent = 0.f;
    float m_fTimeLeft = 20.f;
    float m_fSessionTime = 20.f;
    int m_iWordSeconds = 0;
    int m_iBestScore = 0;
    int m_iWordsAnswered = 0;
    int m_iCoinsEarned = 0;
    int m_iHintsUsed = 0;
    int m_iScore = 0;
    float m_fTimeUsed = 0.f;
    bool m_bBeforeGameOver = true;
    // The exit question is up, or was answered Yes.
    bool m_bQuitAsked = false;
    CMenuItemImage* m_pFreeHintButton = nullptr;
    engine::Label* m_lblFreeHint = nullptr;
    engine::Label* m_lblFreeHintCount = nullptr;
    int m_iNewXp = 0;
    bool m_bBackKeyEnabled = false;
    games::KeptListeners m_Listeners;
};

class RushGameScene : public wordhunt::BoardAndHudScene<RushHudLayer> {
public:
    RushGameScene();
    std::string getDescription() const override { return "RushGameScene"; }
};
