/*
 * Registers the snake menu as the retro snake's home scene during static initialisation, and
 * supplies the scene's menu layers and LED panel.
 */
#include "games/retro/RSnake_MainMenuScene.h"

#include "base/GameTable.h"
#include "engine/storage/UserDefault.h"

namespace {

const bool s_installed = [] {
    // Only this factory resets the choice; returning from a game goes through the console's own
    // menu function and skips it.
    setHomeSceneFactory(eGame_RetroSnake, [] {
        // Entering from the hub starts the choice at level and speed 1.
        engine::UserDefault::getInstance()->setIntegerForKey("MenuLevelNumber", 1);
        engine::UserDefault::getInstance()->setIntegerForKey("MenuSpeedNumber", 1);
        return MainMenuScene::create();
    });
    return true;
}();

}  // namespace

std::unique_ptr<Brick_LedTileManager> MainMenuLayer::makePanel() { return std::make_unique<LedTileManager1>(this); }

bool MainMenuScene::init() {
    MainMenuLayer* menu = MainMenuLayer::create();
    return initMenu("MainMenuScene", menu, menu ? RSnake_MenuTopLayer::create(menu) : nullptr);
}
