#pragma once
// The Challenge of word connect: a 20-second clock refilled by every word,
// coins and three points a word, at most two revives, then the game over.
// It keeps one popup host and the shutter that closes between levels.

#include <functional>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/TickClock.h"

namespace engine {
class Label;
class MenuItem;
class ProgressTimer;
class Ref;
class Sprite;
}  // namespace engine
class CMenuItemImage;
class ShutterAnimation;
class WC_GameLayer;
class WC_PopUpManager;
namespace games {
class KeptListeners;
}

class WC_RushHudLayer : public engine::Layer {
public:
    static WC_RushHudLayer* create(std::function<void(bool)> touchSwitch);
    ~WC_RushHudLayer() override;
    void update(float dt) override;
    void onExitTransitionDidStart() override;

    void setGameLayer(WC_GameLayer* board) { m_pBoard = board; }
    void onCurrentWordCompleted();
    void OnGamePause(const std::function<void()>& then);
    void OpenShutterAndStartGame();
    void startGame();
    void resumeTheGame();
    void OnReviveOption();
    void OnGameOver();
    void LoadOtherPopUp(engine::Ref* sender, const std::string& name);
    void LoadOtherPopUpWithDelay(float delay, const std::string& name);
    void OnWordCompleted();
    void OnBackButtonPressed();
    void onButtonBack();
    void onBackKeyPressed();
    void onNoFromExitPopUp();
    void onCloseFromHintPopUp();
    void setEnableUIButtons(bool enable);
    void UpdateCoins();
    void UpdateHints();
    void OnFreeHintButtonPressed();
    void PlayTickSound(int type);
    void checkForBestScore();
    // The popup host has removed a popup of `type`.
    void onPopUpGone(int type);

    // The seconds left on the clock.
    float getClock() const;
    bool isRunning() const { return m_bRunning; }
    int getScore() const { return m_iScore; }
    int getCoinsEarned() const { return m_iCoinsEarned; }
    int getRevivesUsed() const { return m_iRevivesUsed; }
    bool isAlertShown() const { return m_bAlertShown; }
    bool isRevivePending() const { return m_bRevivePending; }
    bool isOver() const { return m_bOver; }
    WC_PopUpManager* getPopUpManager() const { return m_pPopUpManager; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    engine::ProgressTimer* getClockBar() const { return m_pClockBar; }
    CMenuItemImage* getHintButton() const { return m_pHintButton; }
    engine::Label* getHintCount() const { return m_pHintCount; }

private:
    explicit WC_RushHudLayer(std::function<void(bool)> touchSwitch);
    bool build();
    void countUp(const engine::Vec2& at, float distance, int amount);
    bool reviveOfferShown() const;

    WC_GameLayer* m_pBoard = nullptr;
    WC_PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    engine::MenuItem* m_pBack = nullptr;
    engine::Sprite* m_pCoinBack = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    // Sets the clock to `seconds` left.
    void setClock(float seconds);

    bool m_bRunning = false;
    // The clock's seconds when it was last set, and the time run off it
    // since, in whole ticks: the frames' float deltas summed would end each
    // clock a frame late.
    float m_fClock = 20.f;
    engine::TickClock m_clockRun;
    int m_iBestScore = 0;
    int m_iScore = 0;
    int m_iCoinsEarned = 0;
    int m_iRevivesUsed = 0;
    bool m_bLeaving = false;
    CMenuItemImage* m_pHintButton = nullptr;
    engine::Label* m_pHintText = nullptr;
    engine::Label* m_pHintCount = nullptr;
    engine::ProgressTimer* m_pClockBar = nullptr;
    bool m_bAlertShown = false;
    std::function<void(bool)> m_TouchSwitch;
    // The clock ran out while another popup was up: the revive offer opens
    // when that popup has gone.
    bool m_bRevivePending = false;
    bool m_bTimedOut = false;
    bool m_bOver = false;
    games::KeptListeners* m_pListeners = nullptr;
};
