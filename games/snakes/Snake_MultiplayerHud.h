#pragma once
// The top layer of a coin-bet snakes-and-ladders match against the simulated
// opponent: the turn timer bar, the back button with its two-press exit
// warning, the versus banner with the prize, the shutter of a lost
// connection and the shared match result card. It times each turn for the
// board layer and decides when the opponent lets a turn pass.

#include <functional>
#include <memory>
#include <string>

#include "common/SessionManager.h"
#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Ref.h"

class MatchResultCard;
class ShutterAnimation;
class Snake_GameLayer;
class Snake_MultiplayerHud;
namespace engine {
class Menu;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Watches the network through a match: a lost connection closes the shutter,
// and ten seconds later the match resumes or ends as lost. Its waits run on
// the HUD, so they end with it.
class Snake_PlayerOpponentManager : public engine::Ref {
public:
    Snake_PlayerOpponentManager(Snake_MultiplayerHud* hud, Snake_GameLayer* layer);
    ~Snake_PlayerOpponentManager() override;

    bool checkForInternetAvailable() const;
    void updateOpponentState() { checkForInterruption(); }
    void checkForInterruption();
    void internetNotAvailableScreen();
    void playerDisconnectedForNoInternet();
    void openingAfterInternetReconnection();
    void resumeGamePlay();
    bool isInterrupted() const { return m_bInterrupted; }

private:
    Snake_MultiplayerHud* m_pHud;
    [[maybe_unused]] Snake_GameLayer* m_pGameLayer;
    bool m_bInterrupted = false;
};

class Snake_MultiplayerHud : public engine::Layer {
public:
    // The bar loses this many percentage points a frame while a turn runs.
    static constexpr float kBarStepPerFrame = 0.15f;

    static Snake_MultiplayerHud* create();
    ~Snake_MultiplayerHud() override;
    bool init() override;
    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "Snake_MultiplayerHud"; }

    void setGameLayer(Snake_GameLayer* layer);
    Snake_GameLayer* getGameLayer() const { return m_pGameLayer; }
    void startGame();
    void setEnableUIButtons(bool enable);
    void setTimerOn(bool on);
    bool isTimerOn() const { return m_bTimerOn; }
    void OnUpdateFrame(float dt);
    void UpdateTimer();
    void onTimeOut();
    bool getIsSkipReqForOpp();
    void PlayTickSound();

    void closeShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg message);
    void openShutterForgameplay(const std::function<void()>& callback, eShutterOpponentMesg message);
    void updateShutterMessage(eShutterOpponentMesg message);

    // The match is over: the completion events, then the result card.
    void AddGamecompletePopup(bool won);
    // The match's end event ("SnakeLadderCompleted") with its result.
    static void postCompletedEvent(const std::string& result, int earned);
    void opponentAnsweredAndWon() { AddGamecompletePopup(false); }
    void popupcallBack();
    void UnLoadPopUp();
    void backToMainMenu();
    void PlayTransitionSound();
    float getRespectiveHeight(float y) const;

    engine::ProgressTimer* getTimerBar() const { return m_pTimer; }
    engine::MenuItem* getBackButton() const { return m_pBack; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    Snake_PlayerOpponentManager* getOpponentManager() const { return m_pOpponent; }
    MatchResultCard* getResultCard() const { return m_pResult.get(); }
    int getOpponentChanceCount() const { return m_iOppChance; }
    bool isExitArmed() const { return m_bExitArmed; }
    bool hasQuit() const { return m_bQuit; }

private:
    Snake_MultiplayerHud();
    void onKeyReleased(int code);
    void onBack();
    void addMiddleWinsUI();

    Snake_PlayerOpponentManager* m_pOpponent = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    Snake_GameLayer* m_pGameLayer = nullptr;
    engine::MenuItem* m_pBack = nullptr;
    engine::ProgressTimer* m_pTimer = nullptr;
    engine::Menu* m_pMenu = nullptr;
    std::unique_ptr<MatchResultCard> m_pResult;
    bool m_bQuit = false;
    engine::TickClock m_fElapsed;
    int m_iOppChance = 0;
    bool m_bExitArmed = false;
    engine::TickClock m_fExitSeconds;
    int m_iExitTicks = 0;
    bool m_bTimerOn = false;
    bool m_bLeaving = false;
};
