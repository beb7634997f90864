#pragma once
// The state of the snakes-and-ladders game on screen, apart from the word
// games' own: playing, a popup over the game, or the game being left,
// replayed or over. The match HUD's clock runs only while playing.

enum eeGameState : int {
    eeGameState_Playing = 0,
    eeGameState_Popup = 1,
    eeGameState_Over = 2,
};

class Snake_GameManager {
public:
    static Snake_GameManager* getInstance();
    void SetGameState(eeGameState state) { m_eState = state; }
    eeGameState getGameState() const { return m_eState; }

private:
    Snake_GameManager();
    eeGameState m_eState = eeGameState_Playing;
};
