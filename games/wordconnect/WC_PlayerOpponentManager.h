#pragma once
// The simulated opponent of a word-connect match: it takes one word every
// 15 to 20 seconds of running match time (the first later in a time-over
// match), counts both sides' words and the player's XP, and watches the
// device's connection, ending the match as lost after 10 s offline.

#include "common/OpponentSchedule.h"
#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

class WC_GameLayer;
class WC_MultiplayerHud;

// The opponent's persisted schedule (common/OpponentSchedule.h, under the
// "WC_" keys). Only the time-over schedule acts in this game; the leaving
// schedule is kept in step, its gaps growing by 3 at each re-draw.
class WC_MultiPlayer : public OpponentSchedule,
                       public engine::Singleton<WC_MultiPlayer, engine::resetOrder::kGame> {
public:
    // The first seed draws 1 to 3 matches; each later one f + 1 to f + 3,
    // where the factor f ("WC_MUL_FACTOR") grows by 3 while it is at most 99.
    void initializeStatsForOpponentLeaving() override;
    // One match of the leaving schedule nothing in this game acts on: the
    // counter goes up, or the schedule is drawn anew once it has run out.
    void advanceLeavingSchedule();

private:
    friend Singleton;
    WC_MultiPlayer() : OpponentSchedule(eGame_WordConnect) {}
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
    [[maybe_unused]] WC_GameLayer* m_pBoard;
    int m_iAITime = 0;
    bool m_bTimeOverDue = false;
    bool m_bNoConnection = false;
    int m_iXpTally = 0;
    int m_iPlayerWords = 0;
    int m_iOpponentWords = 0;
};
