#pragma once
// The simulated opponent of one Quilo match question. Its answers are always
// right and come on a clock of its own (2 to 6 s for the first, 2 to 11 s
// for each next); now and then, by the persisted schedules of
// Quilo_MultiPlayer, it runs out of time instead, or leaves the match, for
// good or for a wait that may end in a reconnection. It also watches the
// network: offline, the question pauses and, still offline 10 s later, the
// match is lost. It is stepped only while its question is open; its waits
// run on the HUD and end with it.

#include "engine/base/Ref.h"

class Quilo_GameLayer;
class Quilo_MultiplayerHud;

class Quilo_PlayerOpponentManager : public engine::Ref {
public:
    Quilo_PlayerOpponentManager(Quilo_MultiplayerHud* hud, Quilo_GameLayer* board);
    ~Quilo_PlayerOpponentManager() override;

    void setAITime();
    void DecideOpponentProgression();
    void decideStartingTime();
    void reduceAITime() { --m_iAITime; }
    void updateOpponentState(int secondsLeft);
    void playerAnsweredSounds();
    void reinitializeStats();

    // --- the scripted events ------------------------------------------------------
    void checkForOpponentLeavingCondition();
    void OpponentAnswered();
    void OpponentTerminationCondition();
    void CheckingConditionForReconnection();
    void waitingScreenFor5secs();
    void countDown();
    void countDownDone();
    void countDownDoneAction();
    void PlayerWin();
    void internetNotAvailableScreen();
    void playerDisconnectedForNoInternet();
    void openingAfterInternetReconnection();
    void resumeGamePlay();

    int getAITime() const { return m_iAITime; }
    bool isTimeOverScenario() const { return m_bTimeOverScenario; }
    bool willLeave() const { return m_bWillLeave; }
    bool isInterrupted() const { return m_bInterrupted; }

private:
    void after(float delay, void (Quilo_PlayerOpponentManager::*step)());

    Quilo_MultiplayerHud* m_pHud;
    [[maybe_unused]] Quilo_GameLayer* m_pGameLayer;
    int m_iAITime = 0;
    int m_iTimerSeconds = 0;
    bool m_bTimeOverScenario = false;
    bool m_bWillLeave = false;
    bool m_bWillReconnect = false;
    bool m_bInterrupted = false;
    int m_iCountDown = 1;
    int m_iXpGained = 0;
};
