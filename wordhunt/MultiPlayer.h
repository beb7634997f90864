#pragma once
// The word-hunt multiplayer state: the simulated opponent's persisted
// schedule. Here: the part the first-launch defaults and the opponent
// search use (seeding, and whether the coming search finds no opponent).

class MultiPlayer {
public:
    // Created on first use, kept for the life of the process.
    static MultiPlayer* getInstance();

    // Seeds the opponent schedule in the key-value store (first launch of
    // the word-hunt multiplayer).
    void initializeOpponentStats();
    // True when the coming opponent search ends without an opponent.
    bool getWeatherOpponetNotAvailable();

    // Starts a new unavailability cycle: a threshold of 10 to 15 searches.
    void initializeOpponentNotAvailableStats();

    int getSeedCount() const { return m_iSeedCount; }
    static void reset();

private:
    MultiPlayer() = default;
    static MultiPlayer* m_pInstance;
    int m_iSeedCount = 0;
};
