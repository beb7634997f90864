#pragma once
// The word-search multiplayer state: the simulated opponent's persisted schedule.
// Here: the seeding that the first-launch defaults call.

#include "engine/base/Singleton.h"

// Created on first use, kept for the life of the process.
class WS_MultiPlayer : public engine::Singleton<WS_MultiPlayer, engine::resetOrder::kGame> {
public:
    // Seeds the opponent schedule in the key-value store.
    void initializeOpponentStats();

    int getSeedCount() const { return m_iSeedCount; }
    static void reset() { destroyInstance(); }

private:
    friend Singleton;
    WS_MultiPlayer() = default;
    int m_iSeedCount = 0;
};
