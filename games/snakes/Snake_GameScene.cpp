/*
 * Stacks the background, the game layer and the HUD in that order and links the last two once both
 * exist. A failed init makes create delete the scene and return nullptr.
 */
#include "games/snakes/Snake_GameScene.h"

#include "base/Globals.h"
#include "engine/base/Layer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_HudLayer.h"

Snake_GameScene* Snake_GameScene::create() {
    auto* scene = new Snake_GameScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

Snake_GameScene::~Snake_GameScene() {
    games::breadcrumb("Snake_GameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

bool Snake_GameScene::init() {
    if (!engine::Scene::init()) return false;
    setName("Snake_GameScene");
    if (auto* background = engine::LayerColor::create(engine::Color4B(42, 48, 64, 255))) addChild(background, 0);
    m_pLayer = Snake_GameLayer::create();
    m_pHud = Snake_HudLayer::create();
    if (m_pLayer == nullptr || m_pHud == nullptr) return false;
    me_eSGameMode = 1;
    addChild(m_pLayer, 1);
    addChild(m_pHud, 2);
    // Neither layer has its partner during its own init, so the HUD's handlers check m_pGameLayer
    // for null.
    m_pLayer->setHudLayer(m_pHud);
    m_pHud->setGameLayer(m_pLayer);
    return true;
}
