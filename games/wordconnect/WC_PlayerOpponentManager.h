#pragma once
// The simulated opponent of a word-connect match: it takes one word every
// 15 to 20 seconds of running match time (the first later in a time-over
// match), counts both sides' words and the player's XP, and watches the
// device's connection, ending the match as lost after 10 s offline.

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

class WC_GameLayer;
class WC_MultiplayerHud;

// The opponent's persisted schedule.
class WC_MultiPlayer : public engine::Singleton<WC_MultiPlayer, engine::resetOrder::kGame> {
public:
    bool isOpponentTimeOver() const;
    void setOpponentTimeOverCondition();
    void initializeOpponentStatsForTimeOver();
    // The leaving schedule nothing in this game acts on, kept in step.
    void advanceLeavingSchedule();

private:
    friend Singleton;
    WC_MultiPlayer() = default;
};

class WC_PlayerOpponentManager {
public:
    WC_PlayerOpponentManager(WC_MultiplayerHud* hud, WC_GameLayer* board);
    ~WC_PlayerOpponentManager();

    void setAITime();
    void reduceAITime() { --m_iAITime; }
    void updateOpponentState(int seconds);
    void playerAnsweredSounds();
    void reinitializeStats();

    int getAITime() const { return m_iAITime; }
    bool isTimeOverDue() const { return m_bTimeOverDue; }
    bool isDisconnected() const { return m_bNoConnection; }
    int getPlayerWordCount() const { return m_iPlayerWords; }
    int getOpponentWordCount() const { return m_iOpponentWords; }
    int getXpTally() const { return m_iXpTally; }

private:
    void DecideOpponentProgression();
    void decideStartingTime();
    void OpponentAnswered();
    void checkForInterruption();
    void internetNotAvailableScreen();
    void playerDisconnectedForNoInternet();
    void openingAfterInternetReconnection();

    WC_MultiplayerHud* m_pHud;
    WC_GameLayer* m_pBoard;
    int m_iAITime = 0;
    bool m_bTimeOverDue = false;
    bool m_bNoConnection = false;
    int m_iXpTally = 0;
    int m_iPlayerWords = 0;
    int m_iOpponentWords = 0;
};
