#pragma once
// The round state of the word and quiz games: per-frame game logic and
// touches act only while it is playing; popups, menus and the end of a round
// change it, and the bridge's video results set it back to playing.
//
// Only the state itself lives here so far; the session counters beside it
// belong to the shared services.

#include "engine/base/Singleton.h"

enum eGameState : int {
    eGameState_Playing = 0,
    eGameState_Paused = 1,     // a popup or menu is open, a round is starting
    eGameState_RoundOver = 2,  // answer completed, time out, game over, leaving
};

// Created on first use, never destroyed; a test reset starts it again at
// playing.
class GameManager : public engine::Singleton<GameManager, engine::resetOrder::kGame> {
public:

    void SetGameState(eGameState state) { m_eGameState = state; }
    eGameState getGameState() const { return m_eGameState; }

private:
    friend Singleton;
    GameManager() = default;
    eGameState m_eGameState = eGameState_Playing;
};
