#pragma once
// The Quilo multiplayer service: the simulated opponent's persisted
// schedule (common/OpponentSchedule.h, under the "Quilo_" keys) and the
// window bases of the puzzle plans, which its first-launch seeding sets.

#include "common/OpponentSchedule.h"
#include "engine/base/Singleton.h"

// Created on first use, kept for the life of the process.
class Quilo_MultiPlayer : public OpponentSchedule,
                          public engine::Singleton<Quilo_MultiPlayer, engine::resetOrder::kGame> {
public:
    static void reset() { destroyInstance(); }

    // Every window base ("Quilo_Section1" to "Quilo_Section11" and
    // "Quilo_Section1mult") back to 1.
    void initializeLevelNumbers();

private:
    friend Singleton;
    Quilo_MultiPlayer() : OpponentSchedule(eGame_Quilo) {}
    void initializeGameStats() override { initializeLevelNumbers(); }
};
