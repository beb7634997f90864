#pragma once
// The word-hunt multiplayer state: the simulated opponent's persisted
// schedule. Here: the part the first-launch defaults and the opponent
// search use (seeding, and whether the coming search finds no opponent).

#include "engine/base/Singleton.h"

// Created on first use, kept for the life of the process.
class MultiPlayer : public engine::Singleton<MultiPlayer, engine::resetOrder::kGame> {
public:
    // Seeds the opponent schedule in the key-value store (first launch of
    // the word-hunt multiplayer).
    void initializeOpponentStats();
    // True when the coming opponent search ends without an opponent.
    bool getWeatherOpponetNotAvailable();

    // Starts a new unavailability cycle: a threshold of 10 to 15 searches.
    void initializeOpponentNotAvailableStats();

    int getSeedCount() const { return m_iSeedCount; }
    static void reset() { destroyInstance(); }

private:
    friend Singleton;
    MultiPlayer() = default;
    int m_iSeedCount = 0;
};
