#pragma once
// The word-search multiplayer service: the simulated opponent's persisted
// schedule (common/OpponentSchedule.h, under the "WS_" keys). The opponent
// leaves after a number of matches that grows by 3 at each departure.

#include "common/OpponentSchedule.h"
#include "engine/base/Singleton.h"

// Created on first use, kept for the life of the process.
class WS_MultiPlayer : public OpponentSchedule,
                       public engine::Singleton<WS_MultiPlayer, engine::resetOrder::kGame> {
public:
    static void reset() { destroyInstance(); }

    // The first seed draws 1 to 3 matches; each later one f + 1 to f + 3,
    // where the factor f ("WS_MUL_FACTOR") grows by 3 while it is at most 99.
    void initializeStatsForOpponentLeaving() override;

private:
    friend Singleton;
    WS_MultiPlayer() : OpponentSchedule(eGame_WordSearch) {}
};
