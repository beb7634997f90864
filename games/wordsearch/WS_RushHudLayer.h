/*
 * Declares the layer that runs one timed grid and the scene that hosts it. The layer is at once a
 * node in the scene and the WS_PopUpOwner that popups talk back to, so the overridden methods are
 * its entry points for popups and the base classes, while the rest is its own clock, scoring and
 * revive steps. Progress, seconds left, score and the running flag live in private fields that
 * outside code can read through getters but not set.
 */
#pragma once
// The Challenge: words of a grid asked one at a time against a clock that
// each found word refills, coins and score per word, up to two revives when
// the clock runs out, and the game over with its XP and result popup. The
// HUD lives for one grid; the run is carried from grid to grid in the store.

#include <memory>
#include <string>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "games/shared_word/ModeHud.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_PopUpManager.h"

namespace engine {
// Only pointers to these types appear below, so the names are enough here; a source file that
// calls into them needs their own headers.
class Label;
class Menu;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace games {
class KeptListeners;
}

class CMenuItemImage;
class ShutterAnimation;
class WS_GameLayer;

class WS_RushHudLayer : public engine::Layer, public WS_PopUpOwner {
public:
    WS_RushHudLayer();
    // Defined out of line because destroying m_pListeners needs the full KeptListeners type, which
    // this header only forward-declares.
    ~WS_RushHudLayer() override;

    // Stores the pointer and nothing more: no ownership is taken, and the field is null until this
    // has been called.
    void setGameLayer(WS_GameLayer* layer) { m_pGameLayer = layer; }
    static float getRespectiveHeight(float y);
    void setEnableUIButtons(bool enabled) override;
    // Goes through the virtual setEnableUIButtons, so both routes share one implementation.
    void enableUIButtons() { setEnableUIButtons(true); }
    void UpdateCoins() override;
    void UpdateHints() override;
    void CreateUpdateCoinEvent() override;
    void PlayTickSound(int type);
    void doAlertAnimation(engine::Sprite* sprite, float duration, const engine::Color3B& c1, const engine::Color3B& c2);
    void doStopAlertAnimation(engine::Sprite* sprite, const engine::Color3B& colour);
    void doCountAddUpAnimation(const engine::Vec2& position, float distance, int amount, bool xp);
    void OnTouchBegan(const engine::Vec2& point);
    void onButtonBack() override;
    void OnHintButtonPressed();
    void OnFreeHintButtonPressed();
    void ShowHintsAndVideoPriorityPopUp(int n);

    // --- the clock and scoring ---------------------------------------------------
    void startGame();
    void playsound();
    void OnUpdateFrame(float dt);
    void onupdateForRevive(float dt);
    void setTimer();
    void UpdateTimer();
    void onCurrentWordCompleted();
    void OnAnswerCompleted();
    void LoadNextPuzzle() override;
    void OnWordCompleted() override;
    void OpenShutterAndStartGame() override;
    void onNoFromExitPopUp() override;
    // True while the exit question is still open as well as after a Yes, so a caller cannot tell
    // the two apart from this alone.
    bool isQuitting() const override { return m_bQuitAsked; }
    void onCloseFromHintPopUp() override;
    void OnBackButtonPressed() override;

    // --- time-out, revive and game over -------------------------------------------
    void OnGamePause(const std::function<void()>& then);
    void OnReviveOption();
    void LoadOtherPopUpWithDelay(float delay, const std::string& name) override;
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void OnGameOver() override;
    void postEventForCompletion();
    void CaptureScreenShot() override;

    // Lets code that holds just a WS_PopUpOwner reach the scene node behind it.
    engine::Node* getOwnerNode() override { return this; }
    void onExitTransitionDidStart() override;
    WS_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    float getSecondsLeft() const { return m_fSecondsLeft; }
    float getProgress() const { return m_fProgress; }
    bool isRunning() const { return m_bRunning; }
    int getScore() const { return m_iScore; }
    std::string getDescription() const override { return "WS_RushHudLayer"; }

private:
    void relabelHint();
    void revive(const char* usedKey, float ringTotal, bool coin);
    void clockSecond();

    WS_GameLayer* m_pGameLayer = nullptr;
    WS_PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    CMenuItemImage* m_pHintButton = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    games::HudClock m_clock;
    engine::Sprite* m_pCoinsBack = nullptr;
    engine::Sprite* m_pPriceCoin = nullptr;
    engine::Sprite* m_pHintIcon = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    engine::Label* m_pHintLabel = nullptr;
    engine::Label* m_pWordsLabel = nullptr;
    bool m_bRunning = false;
    // The exit question is up, or was answered Yes.
    bool m_bQuitAsked = false;
    bool m_bWalletListeners = false;
    float m_fProgress = 0.f;
    // Seconds left and clock total start equal, 20 of 20, so a new layer reads as a full clock
    // before anything has run.
    float m_fSecondsLeft = 20.f;
    float m_fClockTotal = 20.f;
    int m_iSecondsTicked = 0;
    int m_iBestScore = 0;
    int m_iGridWords = 0;
    int m_iGridCoins = 0;
    int m_iScore = 0;
    engine::TickClock m_fSecondTimer;
    bool m_bLeaving = false;
    CMenuItemImage* m_pFreeHintButton = nullptr;
    engine::Label* m_pFreeHintCount = nullptr;
    // Sole owner of the listeners. As the last member it is destroyed first, while the fields
    // above it still exist; keep it last if members are added.
    std::unique_ptr<games::KeptListeners> m_pListeners;
};

// The template argument fixes the HUD type, which is why m_pModeHud can be returned below without
// a cast.
class WS_RushGameScene : public WS_ModeScene<WS_RushHudLayer> {
public:
    explicit WS_RushGameScene(bool withHud = true) : WS_ModeScene("WS_RushGameScene", 2, withHud) {}
    static WS_RushGameScene* create() { return make<WS_RushGameScene>(); }
    // Returns a SceneMaker for the director instead of a finished scene, unlike create().
    static engine::Director::SceneMaker createInSteps() { return inParts<WS_RushGameScene>(); }
    WS_RushHudLayer* getHudLayer() const { return m_pModeHud; }
};
