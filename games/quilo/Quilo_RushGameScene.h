#pragma once
// The Quilo Challenge, one scene per word: the board with its 20-second
// clock and, over it, Quilo_RushHudLayer with the run's score and best
// score, the hint button, back and the shutter. A right word pays coins and
// three points and builds the next word's scene; a word whose clock runs
// out offers at most two revives (25 coins or a video) before the game
// over, which adds the run's words to the language's XP. What lasts from
// word to word lives in the store: score, coins, hints, XP, revives.

#include <string>

#include "base/Globals.h"
#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/shared_word/ModeCommon.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Event;
class Label;
class Menu;
class MenuItem;
class Sprite;
}  // namespace engine

class CMenuItemImage;
class Quilo_PopUpManager;
class ShutterAnimation;

class Quilo_RushHudLayer : public engine::Layer, public ChallengeHudPopUpOwner, public Quilo_BoardHud {
public:
    // Before the first second of a word's play: its board grows in.
    bool isStartingPlay() const override { return m_bStartingPlay && !m_bRunOver; }
    static constexpr int kHintPrice = 25;
    static constexpr int kEntryFee = 25;
    // A new run's keys: no score, coins, hints or XP yet, both revives
    // open and a full clock.
    static void ResetRunKeys();
    static constexpr int kPointsPerWord = 3;

    Quilo_RushHudLayer();
    ~Quilo_RushHudLayer() override;

    void setGameLayer(Quilo_GameLayer* layer) { m_pGameLayer = layer; }
    void onExitTransitionDidStart() override;
    void onKeyReleased(int keyCode, engine::Event* event);

    // --- the board's calls ---------------------------------------------------------
    void OnTouchBegan(const engine::Vec2& point) override;
    void OnUpdateFrame(float dt) override;
    void onupdateForRevive(float dt) override;
    void OnAnswerCompleted() override;
    void OnPuzzleLoadFailed() override;

    // --- the run ---------------------------------------------------------------------
    void startGame();
    void setTimer();
    void PlayTickSound(int type);
    void updateStats();
    void LoadNextPuzzle();
    void OnHintButtonPressed();
    void OnFreeHintButtonPressed();
    void OnReviveOption();
    void postEventForCompletion();
    void OnGamePause(const std::function<void()>& callback);
    void LoadOtherPopUp(const std::string& name);
    void makeNewBackEnabled(bool on) { m_bBackEnabled = on; }
    void doCountAddUpAnimation(const engine::Vec2& at, float rise, int amount, bool xp);
    void CaptureScreenShot();

    // --- the popup manager's owner ------------------------------------------------
    void setEnableUIButtons(bool enable) override;
    void CreateUpdateCoinEvent() override;
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void onPopUpNotOpened(int type) override;
    void doCoinAddUpAnimation(const engine::Vec2& from, float scale, int coins) override;
    void UpdateCoins() override;
    void UpdateHints() override;
    void enableBack(bool enabled) override { m_bBackEnabled = enabled; }
    void OpenShutterAndStartGame() override;
    void OnBackButtonPressed() override;
    void OnGameOver() override;
    void onNoFromExitPopUp() override;
    void OnWordCompleted() override;
    void onButtonBack() override;
    engine::Node* getOwnerNode() override { return this; }
    std::string revivePrefix() const override { return "FL_"; }
    std::string reviveSource() const override { return "FourLetterRevive"; }
    float reviveCountStep() const override { return 2.5f; }

    // --- read by tests and the host ----------------------------------------------
    Quilo_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    CMenuItemImage* getHintButton() const { return m_pHintButton; }
    CMenuItemImage* getFreeHintButton() const { return m_pFreeHintButton; }
    engine::Label* getFreeHintCountLabel() const { return m_pFreeHintCountLabel; }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::Label* getScoreLabel() const { return m_pScoreLabel; }
    engine::Label* getBestLabel() const { return m_pBestLabel; }
    engine::Label* getCoinLabel() const { return m_pCoinLabel; }
    bool isClockRunning() const { return m_bClockRunning; }
    bool isBackEnabled() const { return m_bBackEnabled; }
    int getSecondsPlayed() const { return m_iSecondsPlayed; }
    int getScore() const { return m_iScore; }
    std::string getDescription() const override { return "Quilo_RushHudLayer"; }

private:
    void buildLayout();
    void refreshHintLabel();
    // The run has ended (game over or a failed load): later calls do nothing.
    bool m_bRunOver = false;

    bool m_bBackEnabled = false;
    Quilo_GameLayer* m_pGameLayer = nullptr;
    Quilo_PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    CMenuItemImage* m_pHintButton = nullptr;
    CMenuItemImage* m_pFreeHintButton = nullptr;
    engine::Label* m_pFreeHintCountLabel = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Sprite* m_pCoinsBack = nullptr;
    engine::Sprite* m_pHintCoinIcon = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::Label* m_pScoreLabel = nullptr;
    engine::Label* m_pBestLabel = nullptr;
    bool m_bClockRunning = false;
    bool m_bStartingPlay = true;
    engine::TickClock m_fSecondTimer;
    int m_iBestScore = 0;
    int m_iWordsAnswered = 0;
    int m_iEarnedCoins = 0;
    int m_iScore = 0;
    int m_iSecondsPlayed = 0;
    int m_iHintsUsed = 0;
    bool m_bLeaving = false;
    // The exit question is up (or was answered yes).
    bool m_bQuitAsked = false;
    games::KeptListeners m_walletListeners;
    engine::Lifetime m_captureLifetime;
};

class Quilo_RushGameScene : public engine::Scene {
public:
    Quilo_RushGameScene();
    ~Quilo_RushGameScene() override;
    Quilo_GameLayer* getGameLayer() const { return m_pGameLayer; }
    Quilo_RushHudLayer* getHudLayer() const { return m_pHudLayer; }
    std::string getDescription() const override { return "Quilo_RushGameScene"; }

private:
    Quilo_GameLayer* m_pGameLayer = nullptr;
    Quilo_RushHudLayer* m_pHudLayer = nullptr;
};
