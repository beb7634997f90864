#pragma once
// The snake console's menu: the shared console menu with the snake demo
// ("XML/MenuData4.xml"), its own sound switch and high score, and Start
// into the snake game.

#include <string>

#include "games/retro/Retro_MenuLayer.h"

// The snake console's panel lies two points lower than the brick one's.
class LedTileManager1 : public Brick_LedTileManager {
public:
    explicit LedTileManager1(engine::Node* layer) : Brick_LedTileManager(layer, 670.f, 0) {}
};

class MainMenuLayer : public Retro_MenuLayer {
public:
    MainMenuLayer() : Retro_MenuLayer(Retro_snakeConsole()) {}
    static MainMenuLayer* create() { return Retro_create<MainMenuLayer>(); }

protected:
    std::unique_ptr<Brick_LedTileManager> makePanel() override;
};

class RSnake_MenuTopLayer : public Retro_MenuTopLayer {
public:
    explicit RSnake_MenuTopLayer(MainMenuLayer* menu) : Retro_MenuTopLayer(menu) {}
    static RSnake_MenuTopLayer* create(MainMenuLayer* menu) { return Retro_create<RSnake_MenuTopLayer>(menu); }
};

class MainMenuScene : public Retro_MenuScene {
public:
    static MainMenuScene* create() { return Retro_create<MainMenuScene>(); }
    bool init() override;
    std::string getDescription() const override { return "MainMenuScene"; }
    MainMenuLayer* menuLayer() const { return static_cast<MainMenuLayer*>(Retro_MenuScene::menuLayer()); }
};
