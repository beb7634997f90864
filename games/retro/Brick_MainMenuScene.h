/*
 * Binds the shared retro menu classes to the brick console: the layer passes Retro_brickConsole()
 * to its base and supplies the LED panel, and the scene puts that layer under a top layer made for
 * it.
 */
#pragma once
// The brick console's menu: the shared console menu with the falling-blocks
// demo, high score, keys and game.

#include <string>

#include "games/retro/Retro_MenuLayer.h"

class Brick_MainMenuLayer : public Retro_MenuLayer {
public:
    Brick_MainMenuLayer() : Retro_MenuLayer(Retro_brickConsole()) {}
    static Brick_MainMenuLayer* create() { return Retro_create<Brick_MainMenuLayer>(); }

protected:
    std::unique_ptr<Brick_LedTileManager> makePanel() override;
};

class Brick_MenuTopLayer : public Retro_MenuTopLayer {
public:
    explicit Brick_MenuTopLayer(Brick_MainMenuLayer* menu) : Retro_MenuTopLayer(menu) {}
    static Brick_MenuTopLayer* create(Brick_MainMenuLayer* menu) { return Retro_create<Brick_MenuTopLayer>(menu); }
};

class Brick_MainMenuScene : public Retro_MenuScene {
public:
    static Brick_MainMenuScene* create() { return Retro_create<Brick_MainMenuScene>(); }
    bool init() override;
    std::string getDescription() const override { return "Brick_MainMenuScene"; }
    // The cast is unchecked. It holds because init() gives initMenu a Brick_MainMenuLayer, so keep
    // the two in step.
    Brick_MainMenuLayer* menuLayer() const { return static_cast<Brick_MainMenuLayer*>(Retro_MenuScene::menuLayer()); }
};
