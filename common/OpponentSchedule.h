#pragma once
// The simulated opponent of a game's multiplayer mode, as a persisted
// schedule: each event (a wrong answer, leaving the match, coming back,
// being unavailable for a matching, a taunt, running out of time) has a
// limit drawn when it is seeded and a counter; the checks count up to the
// limit and then report the event. Everything lives in the key-value store,
// under the keys of the game's row in the game table, so the schedule runs
// on across launches and any number of these objects see the same state.
//
// Every draw is uniform with both ends included, from the engine's shared
// random engine; every write is flushed but the time-out seeding's, which
// the next step of its counter flushes.

#include "base/GameTable.h"

class OpponentSchedule {
public:
    explicit OpponentSchedule(eGame game);
    virtual ~OpponentSchedule() = default;

    // The first-launch seeding: the game's own first step, then the
    // wrong-answer (when the game seeds it), leaving, reconnection and
    // not-available schedules, then the taunts (when seeded).
    void initializeOpponentStats();
    // Seedings asked of this object in this process.
    int getSeedCount() const { return m_iSeedCount; }

    // Wrong answer: limit 2 to 6.
    void initializeOpponentStatsForWrongAnswer();
    int getPuzzleNumbersForOppoForWrondCondition() const;
    int getPuzzleNumbersForOppoPlayedRight() const;
    void setPuzzleNumbersForOppoPlayedRight();

    // Leaving: limit 80 to 90 matches unless the game draws its own.
    virtual void initializeStatsForOpponentLeaving();
    int getPuzzleNumbersForOpponentLeaving() const;
    int getPuzzleNumbersForOpponentPlayedForLeaving() const;
    void SetPuzzleNumbersForOpponentLeaving();

    // Reconnection: limit 3 to 6 departures.
    void initializeStatsForOpponentReconnection();
    int getPuzzleNumbersForOpponentReconnection() const;
    int getPuzzleNumbersForOpponentReconnectionOpponentPlayed() const;
    void SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed();

    // Not available: limit 10 to 15 matchings.
    void initializeOpponentNotAvailableStats();
    void setOpponentNotAvailabeCount();
    // True when the coming opponent search ends without an opponent: after
    // the limit, each search draws 1 or 2 against a second counter, so one
    // or two searches find nobody before the schedule starts again.
    bool getWeatherOpponetNotAvailable();

    // Taunts: limit 10 to 15 puzzles.
    void initializeOponentTonts();
    void setOpponentTontCount();
    // True (and the taunts seeded again) once the counter has reached the
    // limit; else the counter goes up.
    bool getWeatherOpponetTontsShown();

    // Running out of time: limit 10 to 20 matches; not part of the
    // first-launch seeding, so an unseeded schedule fires at once.
    void initializeOpponentStatsForTimeOver();
    bool isOpponentTimeOver() const;
    void setOpponentTimeOverCondition();

protected:
    // What the game seeds first at its first launch beyond the schedules.
    virtual void initializeGameStats() {}

    const GameInfo& game() const { return m_game; }
    std::string key(const char* name) const;
    std::string tauntKey(const char* name) const;
    int read(const std::string& key) const;
    void write(const std::string& key, int value) const;
    void increment(const std::string& key) const;
    // Draws the limit into limitKey and sets the counters to 0.
    void seed(const std::string& limitKey, int low, int high, const std::string& counterKey) const;
    // The leaving schedule of a game whose gaps between departures grow:
    // the first seeding ever (the bool firstKey unset) draws 1 to 3
    // matches, each later one f + 1 to f + 3, where the factor f (factorKey)
    // grows by 3 while it is at most 99. The flag, the factor, the limit and
    // the counter go to the store in one flush, so a kill leaves all or none.
    void seedGrowingLeaving(const char* firstKey, const char* factorKey) const;

private:
    const GameInfo& m_game;
    int m_iSeedCount = 0;
};
