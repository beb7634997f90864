#pragma once
// The Quilo multiplayer state: the simulated opponent's persisted schedule.
// Here: the seeding that the first-launch defaults call.

class Quilo_MultiPlayer {
public:
    // Created on first use, kept for the life of the process.
    static Quilo_MultiPlayer* getInstance();

    // Seeds the opponent schedule in the key-value store.
    void initializeOpponentStats();

    int getSeedCount() const { return m_iSeedCount; }
    static void reset();

private:
    Quilo_MultiPlayer() = default;
    static Quilo_MultiPlayer* m_pInstance;
    int m_iSeedCount = 0;
};
