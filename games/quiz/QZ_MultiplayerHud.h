#pragma once
// The quiz's coin-bet match, one scene per question: the game layer with
// the question and its options under the match HUD, which shows both
// players, the questions each has taken, the prize and the clock, runs the
// question against the simulated opponent and ends the match when a side
// has taken six questions. QZ_MultiPlayer keeps the opponent's scripted
// events on schedules that run across questions, matches and launches.

#include <memory>
#include <string>

#include "common/OpponentSchedule.h"
#include "common/SessionManager.h"
#include "engine/base/TickClock.h"
#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "engine/base/Ref.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/shared_word/ModeCommon.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
}  // namespace engine

class MatchResultCard;
class QZ_GameLayer;
class QZ_MultiplayerHud;
class QZ_PopUpManager;
class ShutterAnimation;

class QZ_MultiPlayer : public OpponentSchedule {
public:
    static QZ_MultiPlayer* getInstance();
    // A fresh install holds no schedule: each family whose limit is not in
    // its range is drawn before its first checkpoint, so the first question
    // of a first match does not find every event due at once.
    void seedUnseeded();

private:
    QZ_MultiPlayer();
};

class QZ_PlayerOpponentManager : public engine::Ref {
public:
    QZ_PlayerOpponentManager(QZ_MultiplayerHud* hud, QZ_GameLayer* layer);
    ~QZ_PlayerOpponentManager() override;

    void checkForOpponentLeavingCondition();
    void checkForOpponentWrongAns();
    void setAITime();
    void DecideOpponentProgression();
    void decideStartingTime();
    void reduceAITime() { --m_iAnswerCountdown; }
    void updateOpponentState(int secondsLeft);
    void OpponentAnswered();
    void checkForInterruption();
    bool checkForInternetAvailable();
    void internetNotAvailableScreen();
    void playerDisconnectedForNoInternet();
    void openingAfterInternetReconnection();
    void resumeGamePlay();
    void OpponentTerminationCondition();
    void CheckingConditionForReconnection();
    void waitingScreenFor5secs();
    void countDown();
    void countDownDone();
    void countDownDoneAction();
    void PlayerWin();
    void reinitializeStats();

    int getAnswerCountdown() const { return m_iAnswerCountdown; }
    bool isWrongAnswer() const { return m_bWrongAnswer; }
    bool isLeaving() const { return m_bLeave; }
    bool isReconnecting() const { return m_bReconnect; }
    bool isInterrupted() const { return m_bInterrupted; }
    bool hasAnswered() const { return m_bAnswered; }

private:
    void later(float delay, const std::function<void()>& step);
    QZ_MultiplayerHud* m_pHud;
    int m_iAnswerCountdown = 0;
    int m_iTimeBase = 0;
    bool m_bWrongAnswer = false;
    QZ_GameLayer* m_pGameLayer;
    bool m_bLeave = false;
    bool m_bReconnect = false;
    int m_iWaitingCount = 1;
    bool m_bInterrupted = false;
    bool m_bAnswered = false;
    bool m_bDeparted = false;
};

class QZ_MultiplayerHud : public engine::Layer {
public:
    QZ_MultiplayerHud();
    ~QZ_MultiplayerHud() override;

    void setGameLayer(QZ_GameLayer* layer);
    QZ_GameLayer* getGameLayer() const { return m_pGameLayer; }
    static float getRespectiveHeight(float y);
    void setEnableUIButtons(bool enable);
    void OpenTheShutter();
    void startGame();
    void UpdateCoins();
    void doCountAddUpAnimation(const engine::Vec2& start, float rise, int amount, bool xp);
    void PlayTickSound(int kind);
    void PlayTransitionSound();
    void closeShutterForgameplay(const std::function<void()>& done, eShutterOpponentMesg message);
    void openShutterForgameplay(const std::function<void()>& done, eShutterOpponentMesg message);
    void updateShutterMessage(eShutterOpponentMesg message);
    void OnTouchBegan(const engine::Vec2& p);

    // --- the round flow ---
    void OnUpdateFrame(float dt);
    void UpdateTimer();
    void onTimeOut();
    void onRightAnswer(bool byPlayer);
    void OnAnswerCompleted() { onRightAnswer(true); }
    void answerCompleted(eAnsweredBy by);
    void closeShutterForMultiplayer();
    void DecideAfterClosingShutter();
    void LoadNextPuzzle();
    void multiplayerSessionCompleted();
    void opponentAnsweredAndWon();
    void AddGamecompletePopup(bool won);
    // The match's end event ("Quiz<language>Multiplayer") with its result.
    static void postMatchResult(const std::string& result, int fee, bool won);
    void popupcallBack();
    void PopUpExitAnimation();
    void UnLoadPopUp();
    void backToMainMenu();

    // --- for tests and the host ---
    engine::ProgressTimer* getClockBar() const { return m_pClockBar; }
    QZ_PlayerOpponentManager* getOpponent() const { return m_pOpponent; }
    ShutterAnimation* getShutter() const { return m_pShutter; }
    engine::MenuItemSprite* getBackButton() const { return m_pBackButton; }
    engine::Label* getPlayerWinsLabel() const { return m_pPlayerWinsLabel; }
    engine::Label* getOpponentWinsLabel() const { return m_pOpponentWinsLabel; }
    MatchResultCard* getResultCard() const { return m_pResultCard.get(); }
    // The player left the match by the back key.
    bool hasQuit() const { return m_bQuit; }
    int getSecondsLeft() const { return m_iSecondsLeft; }
    bool isClockRunning() const { return m_bClockRunning; }
    bool isBackWindowOpen() const { return m_bBackWindow; }

    void onExitTransitionDidStart() override;
    std::string getDescription() const override { return "QZ_MultiplayerHud"; }

private:
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event);
    void back(bool fromButton);
    engine::Sprite* plate(const engine::Vec2& at, float sx, float sy, const engine::Color3B& inner, int z);

    QZ_PopUpManager* m_pPopUpManager = nullptr;
    QZ_GameLayer* m_pGameLayer = nullptr;
    ShutterAnimation* m_pShutter = nullptr;
    engine::MenuItemSprite* m_pBackButton = nullptr;
    engine::ProgressTimer* m_pClockBar = nullptr;
    engine::ProgressTimer* m_pOpponentClockBar = nullptr;
    engine::Label* m_pPlayerWinsLabel = nullptr;
    engine::Label* m_pOpponentWinsLabel = nullptr;
    bool m_bClockRunning = false;
    int m_iSecondsLeft = 20;
    engine::TickClock m_fTickAccumulator;
    QZ_PlayerOpponentManager* m_pOpponent = nullptr;
    eAnsweredBy m_eAnsweredBy = eAnsweredBy_Player;
    engine::Menu* m_pBackMenu = nullptr;
    std::unique_ptr<MatchResultCard> m_pResultCard;
    bool m_bBackWindow = false;
    float m_fBackAccumulator = 0.f;
    int m_iBackTicks = 0;
    bool m_bResultShown = false;
    bool m_bQuit = false;
    bool m_bQuestionOver = false;
    int m_iPlayerCrossCount = 0;
    engine::Sprite* m_pPlayerWinsPlate = nullptr;
    engine::Sprite* m_pOpponentWinsPlate = nullptr;
    games::KeptListeners m_Keys;
};

class QZ_MultiplayerGamescene : public engine::Scene {
public:
    QZ_MultiplayerGamescene();
    ~QZ_MultiplayerGamescene() override;
    QZ_GameLayer* getGameLayer() const { return m_pGameLayer; }
    QZ_MultiplayerHud* getHud() const { return m_pHud; }
    std::string getDescription() const override { return "QZ_MultiplayerGamescene"; }

private:
    QZ_GameLayer* m_pGameLayer = nullptr;
    QZ_MultiplayerHud* m_pHud = nullptr;
};
