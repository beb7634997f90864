#pragma once
// The snake game's screen: the hand-held console around the LED field, the
// score, high-score, level and speed displays, the direction pad and the
// action key, Pause/Resume, Stop and Sound, and a top bar whose back button
// asks before the game is left. On the desktop the arrow keys press the
// direction pad and the space bar the action key.

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Layer.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/LedTileManager.h"
#include "games/retro/Retro_Console.h"

class G4_EnemyManager;
class G4_SnakeManager;
class RSnake_HudLayer;

// The base of the snake console's game layer.
class RSnake_GameLayer : public engine::Layer {
public:
    virtual void OnGameOver() {}
};

class G4_Layer : public RSnake_GameLayer, public Retro_ConsoleGame {
public:
    static G4_Layer* create();
    ~G4_Layer() override;
    bool init() override;

    void onUpdateFrame(float dt);
    void OnPauseButtonPressed() override;
    void OnResumeButtonPressed() override;
    void OnStopButtonPressed();
    void OnSoundButtonPressed();
    void setenableUiButton(bool enable) override;
    bool isPausedByPlayer() const override { return m_bPlayerPaused; }
    void OnGameOver() override;
    void onExitTransitionDidStart() override;

    void setHudlayer(RSnake_HudLayer* hud) { m_pHud = hud; }
    LedTileManager* getTileManager() const { return m_pField.get(); }
    G4_EnemyManager* getG4_EnemyManager() const { return m_pWalls.get(); }
    G4_SnakeManager* doGetG4_SnakeManager() const { return m_pSnake.get(); }
    DigitValues* getScore() const { return m_displays.score.get(); }
    DigitValues* getHighScore() const { return m_displays.highScore.get(); }
    DigitValues* getLebel() const { return m_displays.level.get(); }
    DigitValues* getSpeed() const { return m_displays.speed.get(); }
    bool isRunning() const { return m_bRunning; }
    float secondsPlayed() const { return m_clock.seconds(); }

    G4_Layer() = default;

private:
    void buildLayout();
    void buildButtons();
    void keyChanged(engine::EventKeyboard::KeyCode code, bool down);

    RSnake_HudLayer* m_pHud = nullptr;
    std::unique_ptr<LedTileManager> m_pField;
    std::unique_ptr<G4_EnemyManager> m_pWalls;
    std::unique_ptr<G4_SnakeManager> m_pSnake;
    std::unique_ptr<Retro_ConsoleButton> m_pLeft, m_pRight, m_pUp, m_pDown, m_pAction;
    Retro_Displays<DigitValues> m_displays;
    Retro_GameKeys m_keys;
    bool m_bRunning = true;
    bool m_bPlayerPaused = false;
    bool m_bLeaving = false;
    Retro_PlayClock m_clock;
};

class RSnake_HudLayer : public Retro_HudLayer {
public:
    static RSnake_HudLayer* create();
    void SetGamelayer(G4_Layer* game) { setConsoleGame(game); }
    RSnake_HudLayer() : Retro_HudLayer(Retro_snakeConsole()) {}
};

class G4_Scene : public Retro_GameScene<G4_Layer, RSnake_HudLayer> {
public:
    static G4_Scene* create();
    bool init() override { return initGame("G4_Scene"); }
    std::string getDescription() const override { return "G4_Scene"; }
};
