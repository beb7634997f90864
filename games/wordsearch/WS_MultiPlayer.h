#pragma once
// The word-search multiplayer state: the simulated opponent's persisted schedule.
// Here: the seeding that the first-launch defaults call.

class WS_MultiPlayer {
public:
    // Created on first use, kept for the life of the process.
    static WS_MultiPlayer* getInstance();

    // Seeds the opponent schedule in the key-value store.
    void initializeOpponentStats();

    int getSeedCount() const { return m_iSeedCount; }
    static void reset();

private:
    WS_MultiPlayer() = default;
    static WS_MultiPlayer* m_pInstance;
    int m_iSeedCount = 0;
};
