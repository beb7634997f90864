#pragma once
// The Quilo multiplayer state: the simulated opponent's persisted schedule.
// Here: the seeding that the first-launch defaults call.

#include "engine/base/Singleton.h"

// Created on first use, kept for the life of the process.
class Quilo_MultiPlayer : public engine::Singleton<Quilo_MultiPlayer, engine::resetOrder::kGame> {
public:
    // Seeds the opponent schedule in the key-value store.
    void initializeOpponentStats();

    int getSeedCount() const { return m_iSeedCount; }
    static void reset() { destroyInstance(); }

private:
    friend Singleton;
    Quilo_MultiPlayer() = default;
    int m_iSeedCount = 0;
};
