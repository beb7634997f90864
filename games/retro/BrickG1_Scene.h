#pragma once
// The falling-blocks game screen: the hand-held console with its LED board,
// number displays and preview, the four arrows, Rotate, Pause/Resume, Stop
// and Sound, and a top bar with the back button. On the desktop the arrow
// keys hold the arrows and the space bar (or the up arrow) presses Rotate.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "games/retro/BrickG1_Owner.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/Retro_Console.h"

class CMenuItemImage;
class Brick_LedTileManager1;
class BrickG1_ShapeManager;
class Brick_customLeftButtonProtocol;
class Brick_customRightButtonProtocol;
class Brick_customDownButtonProtocol;
class Brick_HudLayer;

// The base of the console's menu layer and game layer.
class Brick_GameLayer : public engine::Layer {
public:
    virtual void OnGameOver() {}
};

class BrickG1_Layer : public Brick_GameLayer, public BrickG1_Owner, public Retro_ConsoleGame {
public:
    static BrickG1_Layer* create();
    ~BrickG1_Layer() override;

    bool init() override;
    void onUpdateFrame(float dt);
    void OnEnterButtonPressed();
    void OnPauseButtonPressed() override;
    void OnResumeButtonPressed() override;
    void OnStopButtonPressed();
    void OnSoundButtonPressed();
    void setenableUiButton(bool enable) override;
    void setHudlayer(Brick_HudLayer* hud) { m_pHud = hud; }
    void onExitTransitionDidStart() override;

    // BrickG1_Owner
    engine::Node* ownerNode() override { return this; }
    Brick_LedTileManager1* getTileManager() override { return m_pBoard.get(); }
    BrickG1_ShapeManager* getG1_ShapeManager() override { return m_pPieces.get(); }
    Brick_DigitValues* getScore() override { return m_displays.score.get(); }
    Brick_DigitValues* getHighScore() override { return m_displays.highScore.get(); }
    Brick_DigitValues* getLebel() override { return m_displays.level.get(); }
    Brick_DigitValues* getSpeed() override { return m_displays.speed.get(); }
    void doSetStop(bool stop) override { m_bStopped = stop; }
    bool doGetStop() const override { return m_bStopped; }
    void OnGameOver() override;

    bool isPausedByPlayer() const override { return m_bPausedByPlayer; }
    bool isRunning() const { return m_bRunning; }

private:
    void buildLayout();
    void keyChanged(int key, bool down);

    std::unique_ptr<Retro_ConsoleButton> m_pLeft, m_pRight, m_pDown;
    std::unique_ptr<Brick_LedTileManager1> m_pBoard;
    std::unique_ptr<BrickG1_ShapeManager> m_pPieces;
    Retro_Displays<> m_displays;
    Retro_GameKeys m_keys;
    CMenuItemImage* m_pRotate = nullptr;
    Brick_HudLayer* m_pHud = nullptr;
    bool m_bStopped = false;
    bool m_bRunning = true;
    bool m_bPausedByPlayer = false;
    bool m_bLeaving = false;
    Retro_PlayClock m_clock;
};

class Brick_HudLayer : public Retro_HudLayer {
public:
    static Brick_HudLayer* create();
    void SetGamelayer(BrickG1_Layer* game) { setConsoleGame(game); }
    Brick_HudLayer() : Retro_HudLayer(Retro_brickConsole()) {}
};

class BrickG1_Scene : public Retro_GameScene<BrickG1_Layer, Brick_HudLayer> {
public:
    static BrickG1_Scene* create();
    bool init() override { return initGame("BrickG1_Scene"); }
    std::string getDescription() const override { return "BrickG1_Scene"; }
};
