#pragma once
// The Quilo Multiplayer match, one scene per question: the board with its
// 20-second clock and, over it, Quilo_MultiplayerHud with both players, the
// tug-of-war bar both start at 50, the prize, the wallet, the taunts and the
// time-over crosses. Each answer moves 10 from one side to the other; the
// first to 100 wins, and three time-overs lose. The simulated opponent of
// each question (Quilo_PlayerOpponentManager) answers on its own clock. The
// match ends once, with one result card; the result popup pays a win.

#include <functional>
#include <memory>
#include <string>

#include "engine/base/TickClock.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/ModeCommon.h"
#include "games/shared_word/TauntPanel.h"
#include "popups/PopUpOwners.h"

namespace engine {
class Event;
class Label;
class MenuItem;
class ProgressTimer;
class Sprite;
}  // namespace engine

class Quilo_PopUpManager;
class Quilo_PlayerOpponentManager;
class ShutterAnimation;

class Quilo_MultiplayerHud : public engine::Layer, public MultiplayerHudPopUpOwner, public Quilo_BoardHud {
public:
    static constexpr int kQuestionSeconds = 20;
    static constexpr float kStep = 10.f;

    Quilo_MultiplayerHud();
    ~Quilo_MultiplayerHud() override;

    void setGameLayer(Quilo_GameLayer* layer);
    void onExitTransitionDidStart() override;
    void onKeyReleased(int keyCode, engine::Event* event);

    // --- the board's calls ---------------------------------------------------------
    void OnTouchBegan(const engine::Vec2& point) override;
    void OnUpdateFrame(float dt) override;
    void OnAnswerCompleted() override;
    void OnPuzzleLoadFailed() override;
    bool takesTouchesWhilePaused() const override { return false; }

    // --- the match ---------------------------------------------------------------------
    void startGame();
    void UpdateTimer();
    void answerCompleted(int answeredBy);
    void SessionCompleted();
    void addCrossOnTimeOver();
    void addCrossOnTimeOverOPPO();
    void AddGamecompletePopup(bool won);
    void postEventForCompletion(bool won);
    void UnLoadPopUp();
    void PlayTickSound(int type);
    void scalePlayerAndopponent(float percentage, engine::ProgressTimer* bar);
    void doCountAddUpAnimation(const engine::Vec2& at, float rise, int amount, bool xp);
    void closeShutterForgameplay(const std::function<void()>& callback, int message);
    void updateShutterMessage(int message);
    void openShutterForgameplay(const std::function<void()>& callback, int message);
    int getLanguageXpCount();
    void UpdateLanguageXpCount(int xp);
    void setTontButtonsEnable(bool on);
    void addTonts();
    // The question stops taking the opponent's steps (a pause, its end) and
    // takes them again after a pause.
    void closeQuestion() { m_bQuestionOpen = false; }
    void reopenQuestion() { m_bQuestionOpen = !m_bMatchOver; }

    // --- the popup manager's owner ------------------------------------------------
    void setEnableUIButtons(bool on) override;
    void onBackButtonPressed() override;
    void backToMainMenu() override;
    void onNoFromExitPopUp() override;
    void UnloadPopUpAndGoBackToMainMenu(float delay, bool slideOut) override;
    engine::Node* getOwnerNode() override { return this; }

    // --- read by tests and the host ----------------------------------------------
    Quilo_PlayerOpponentManager* getOpponentManager() const { return m_pOpponentManager; }
    MGameCompletePopUp* getResultPopUp() const { return m_resultCard.getPopUp(); }
    engine::MenuItem* getBackButton() const { return m_pBackButton; }
    engine::ProgressTimer* getPlayerBar() const { return m_pPlayerBar; }
    engine::ProgressTimer* getOpponentBar() const { return m_pOpponentBar; }
    bool isMatchOver() const { return m_bMatchOver; }
    bool isPlayerWon() const { return m_bPlayerWon; }
    bool isTimerRunning() const { return m_bTimerRunning; }
    // The device's connection as this frame's step read it, once.
    bool isNetworkAvailable() const { return m_bNetworkAvailable; }
    int getTimer() const { return m_iTimer; }
    std::string getDescription() const override { return "Quilo_MultiplayerHud"; }

private:
    void buildLayout();
    void addCross(float x, bool animated);

    Quilo_GameLayer* m_pGameLayer = nullptr;
    Quilo_PlayerOpponentManager* m_pOpponentManager = nullptr;  // one reference of our own
    Quilo_PopUpManager* m_pPopUpManager = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    engine::MenuItem* m_pBackButton = nullptr;
    engine::MenuItem* m_pTauntButton = nullptr;
    engine::ProgressTimer* m_pPlayerBar = nullptr;
    engine::ProgressTimer* m_pOpponentBar = nullptr;
    engine::Sprite* m_pPlayerProfileBg = nullptr;
    engine::Sprite* m_pOpponentProfileBg = nullptr;
    engine::Label* m_pCoinLabel = nullptr;
    int m_iTimer = kQuestionSeconds;
    engine::TickClock m_fSecondAccumulator;
    bool m_bTimerRunning = false;
    int m_iWrongCount = 0;
    int m_eAnsweredBy = -1;
    bool m_bBackPressedOnce = false;
    engine::TickClock m_fBackWindowAccumulator;
    int m_iBackWindowTicks = 0;
    bool m_bQuit = false;
    bool m_bQuestionOpen = false;
    bool m_bNetworkAvailable = true;
    bool m_bMatchOver = false;
    bool m_bPlayerWon = false;
    bool m_bLeaving = false;
    MatchResultCard m_resultCard{this};
    std::unique_ptr<TauntPanel> m_pTaunts;
};

class Quilo_MultiplayerGamescene : public engine::Scene {
public:
    Quilo_MultiplayerGamescene();
    ~Quilo_MultiplayerGamescene() override;
    Quilo_GameLayer* getGameLayer() const { return m_pGameLayer; }
    Quilo_MultiplayerHud* getHud() const { return m_pHud; }
    std::string getDescription() const override { return "Quilo_MultiplayerGamescene"; }

private:
    Quilo_GameLayer* m_pGameLayer = nullptr;
    Quilo_MultiplayerHud* m_pHud = nullptr;
};
