#pragma once
// The menu of a retro console: the LED panel plays the console's demo (a
// banner scrolling over a cycle of four pictures), the displays show the
// high score and the chosen level and speed, Up and Down choose the speed
// (the level follows), Sound switches the console's own sound and Start
// opens the game. The top bar's back button returns to the hub; the first
// visit shows the controls help.

#include <memory>
#include <vector>

#include "engine/base/Layer.h"
#include "games/retro/Brick_ConsoleParts.h"
#include "games/retro/Brick_LedTile.h"
#include "games/retro/Retro_Console.h"

namespace engine {
class Label;
class Menu;
class Sprite;
class SpriteBatchNode;
}  // namespace engine
class CMenuItemImage;
class Brick_DigitValues;
class Brick_LedTile;
class Brick_Parsing;
class Brick_PopUpManager;

// The menu's 10 x 20 LED panel; cell (c, r) has its lower-left corner at
// (168 + 30c, cornerY + 30r).
class Brick_LedTileManager {
public:
    Brick_LedTileManager(engine::Node* layer, float cornerY = 672.f, int z = 1);
    virtual ~Brick_LedTileManager();
    Brick_LedTileManager(const Brick_LedTileManager&) = delete;
    Brick_LedTileManager& operator=(const Brick_LedTileManager&) = delete;

    void createTileAtLocation(const engine::Vec2& corner);
    Brick_LedTile* getTileAtIndex(const engine::Vec2& cell) const;
    void setTileOn(bool lit, const engine::Vec2& cell);
    void clearAllTiles();
    bool isLit(int column, int row) const;
    engine::Vec2 cellCentre(int column, int row) const;

private:
    engine::SpriteBatchNode* m_pBatch = nullptr;
    std::vector<std::unique_ptr<Brick_LedTile>> m_vTiles;
    float m_fCornerY;
};

class Retro_MenuLayer : public engine::Layer {
public:
    ~Retro_MenuLayer() override;
    bool init() override;

    void LoadGameType();
    void setLED(const engine::Vec2& cell, bool lit);
    void moveDisplayVirtually();
    void moveDisplayVirtually2();
    void OnUpdateFrame(float dt);
    void OnUpButtonPressed();
    void OnDownButtonPressed();
    void OnEnterButtonPressed();
    void OnStartButtonPressed();
    void OnSoundButtonPressed();
    void OnLeftButtonPressed();
    void OnRightButtonPressed();
    void OnPauseButtonPressed();
    void SetEnableUIButtons(bool enable);
    void EnableDeviceBack(bool enable);
    void EnableButtons();
    void onExitTransitionDidStart() override;

    const Retro_ConsoleKind& kind() const { return m_kind; }
    int level() const { return m_iLevel; }
    int speed() const { return m_iSpeed; }
    int pictureIndex() const { return m_iPicture; }
    char demoCell(int column, int row) const { return m_aDemo[row][column]; }
    Brick_LedTileManager* panel() const { return m_pPanel.get(); }
    Brick_DigitValues* levelDisplay() const { return m_displays.level.get(); }
    Brick_DigitValues* speedDisplay() const { return m_displays.speed.get(); }
    Brick_DigitValues* highScoreDisplay() const { return m_displays.highScore.get(); }
    Brick_DigitValues* scoreDisplay() const { return m_displays.score.get(); }

protected:
    explicit Retro_MenuLayer(const Retro_ConsoleKind& kind) : m_kind(kind) {}
    virtual std::unique_ptr<Brick_LedTileManager> makePanel() = 0;

private:
    void showSound(bool on);
    void showSelection();
    void buildButtons();

    const Retro_ConsoleKind& m_kind;
    char m_aDemo[20][50];
    int m_iBanner = 0;
    int m_iPicture = 0;
    float m_fAccumulator = 0.f;
    float m_fThreshold = 0.04f;
    float m_fStepsSincePicture = 0.f;
    float m_fStepsPerPicture = 20.f;
    int m_iLevel = 1;
    int m_iSpeed = 1;
    bool m_bStarting = false;
    std::unique_ptr<Brick_LedTileManager> m_pPanel;
    Brick_Parsing* m_pParsing = nullptr;
    Retro_Displays<> m_displays;
    CMenuItemImage* m_pStart = nullptr;
    CMenuItemImage* m_pPause = nullptr;
    CMenuItemImage* m_pSound = nullptr;
    CMenuItemImage* m_pLeft = nullptr;
    CMenuItemImage* m_pRight = nullptr;
    CMenuItemImage* m_pUp = nullptr;
    CMenuItemImage* m_pDown = nullptr;
    CMenuItemImage* m_pRotate = nullptr;
    engine::Label* m_pSoundLabel = nullptr;
    engine::Menu* m_pMenu = nullptr;
    engine::Sprite* m_pSoundOn = nullptr;
    engine::Sprite* m_pSoundOff = nullptr;
};

class Retro_MenuTopLayer : public engine::Layer, public Retro_PopUpOwner {
public:
    bool init() override;
    void goBackToHome() override;
    void SetEnableUIButtons(bool enable) override;
    void EnableDeviceBack(bool enable) override;
    void CheckForTutorial();
    void onExitTransitionDidStart() override;
    Brick_PopUpManager* popUpHost() const { return m_pPopUps; }

protected:
    explicit Retro_MenuTopLayer(Retro_MenuLayer* menu) : m_pMenuLayer(menu) {}

private:
    Retro_MenuLayer* m_pMenuLayer;
    CMenuItemImage* m_pBack = nullptr;
    Brick_PopUpManager* m_pPopUps = nullptr;
    bool m_bLeaving = false;
};

// The menu scene of a console: its menu layer and top bar on the frame.
class Retro_MenuScene : public Retro_ConsoleScene {
public:
    Retro_MenuLayer* menuLayer() const { return m_pMenu; }
    Retro_MenuTopLayer* topLayer() const { return m_pTop; }

protected:
    bool initMenu(const char* name, Retro_MenuLayer* menu, Retro_MenuTopLayer* top);

private:
    Retro_MenuLayer* m_pMenu = nullptr;
    Retro_MenuTopLayer* m_pTop = nullptr;
};

