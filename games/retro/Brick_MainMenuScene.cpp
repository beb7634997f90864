/*
 * Registers the falling-blocks menu as the home scene for eGame_RetroBricks and builds it. The
 * registration runs during static initialization, and the scene then joins a menu layer to a top
 * layer made for that same menu.
 */
#include "games/retro/Brick_MainMenuScene.h"

#include "base/GameTable.h"
#include "engine/storage/UserDefault.h"

namespace {

const bool s_installed = [] {
    setHomeSceneFactory(eGame_RetroBricks, [] {
        // Entering from the hub starts the choice at level and speed 1.
        engine::UserDefault::getInstance()->setIntegerForKey("MenuLevelNumber", 1);
        engine::UserDefault::getInstance()->setIntegerForKey("MenuSpeedNumber", 1);
        return Brick_MainMenuScene::create();
    });
    return true;
}();

}  // namespace

std::unique_ptr<Brick_LedTileManager> Brick_MainMenuLayer::makePanel() {
    return std::make_unique<Brick_LedTileManager>(this);
}

bool Brick_MainMenuScene::init() {
    Brick_MainMenuLayer* menu = Brick_MainMenuLayer::create();
    // A menu that failed to create gives a null top layer too, so no top layer is built around a
    // null menu.
    return initMenu("Brick_MainMenuScene", menu, menu ? Brick_MenuTopLayer::create(menu) : nullptr);
}
