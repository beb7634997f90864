#pragma once
// The brick console's menu: the LED panel plays the demo (a banner
// scrolling over a cycle of four pictures), the displays show the high
// score and the chosen level and speed, Up and Down choose the speed (the
// level follows), Sound switches the console's sound and Start opens the
// game. The top bar's back button returns to the hub.

#include <memory>
#include <vector>

#include "engine/base/Scene.h"
#include "games/retro/BrickG1_Scene.h"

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

// The menu's 10 x 20 LED panel.
class Brick_LedTileManager {
public:
    explicit Brick_LedTileManager(engine::Node* layer);
    ~Brick_LedTileManager();
    Brick_LedTileManager(const Brick_LedTileManager&) = delete;
    Brick_LedTileManager& operator=(const Brick_LedTileManager&) = delete;

    void createTileAtLocation(const engine::Vec2& corner);
    Brick_LedTile* getTileAtIndex(const engine::Vec2& cell) const;
    void setTileOn(bool lit, const engine::Vec2& cell);
    void clearAllTiles();
    bool isLit(int column, int row) const;

private:
    engine::SpriteBatchNode* m_pBatch = nullptr;
    std::vector<std::unique_ptr<Brick_LedTile>> m_vTiles;
};

class Brick_MainMenuLayer : public Brick_GameLayer {
public:
    static Brick_MainMenuLayer* create();
    ~Brick_MainMenuLayer() override;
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

    int level() const { return m_iLevel; }
    int speed() const { return m_iSpeed; }
    int pictureIndex() const { return m_iPicture; }
    char demoCell(int column, int row) const { return m_aDemo[row][column]; }
    Brick_LedTileManager* panel() const { return m_pPanel.get(); }
    Brick_DigitValues* levelDisplay() const { return m_pLevelDisplay.get(); }
    Brick_DigitValues* speedDisplay() const { return m_pSpeedDisplay.get(); }
    Brick_DigitValues* highScoreDisplay() const { return m_pHighDisplay.get(); }

private:
    void showSound(bool on);
    void showSelection();
    bool soundOn() const;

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
    engine::Ref* m_pParsing = nullptr;
    std::unique_ptr<Brick_DigitValues> m_pScoreDisplay, m_pLevelDisplay, m_pSpeedDisplay, m_pHighDisplay;
    engine::SpriteBatchNode* m_pDigitBatch = nullptr;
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

class Brick_MenuTopLayer : public engine::Layer {
public:
    static Brick_MenuTopLayer* create(Brick_MainMenuLayer* menu);
    bool initWithMenu(Brick_MainMenuLayer* menu);
    void goBackToHome();
    void SetEnableUIButtons(bool enable);
    void EnableDeviceBack(bool enable);
    void CheckForTutorial();
    void onExitTransitionDidStart() override;

private:
    Brick_MainMenuLayer* m_pMenuLayer = nullptr;
    CMenuItemImage* m_pBack = nullptr;
    bool m_bLeaving = false;
};

class Brick_MainMenuScene : public engine::Scene {
public:
    static Brick_MainMenuScene* create();
    ~Brick_MainMenuScene() override;
    bool init() override;
    std::string getDescription() const override { return "Brick_MainMenuScene"; }
    Brick_MainMenuLayer* menuLayer() const { return m_pMenu; }

private:
    Brick_MainMenuLayer* m_pMenu = nullptr;
    Brick_MenuTopLayer* m_pTop = nullptr;
};
