/*
 * Builds the match scene: a plain backdrop, the board at depth 1 and the HUD at depth 2. Each
 * layer is made on its own and added only when both exist; if either is missing, init fails and
 * create returns null.
 */
#include "games/snakes/Snake_MultiplayerGameScene.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "engine/base/Layer.h"
#include "games/shared_word/ModeCommon.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_MultiplayerHud.h"

Snake_MultiplayerGameScene* Snake_MultiplayerGameScene::create() {
    auto* scene = new Snake_MultiplayerGameScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

Snake_MultiplayerGameScene::~Snake_MultiplayerGameScene() {
    games::breadcrumb("Snake_MultiplayerGameScene", "Destructor");
    removeAllChildrenWithCleanup(true);
}

bool Snake_MultiplayerGameScene::init() {
    if (!engine::Scene::init()) return false;
    games::breadcrumb("Snake_MultiplayerGameScene", "Constructor");
    setName("Snake_MultiplayerGameScene");
    me_eSGameMode = 3;
    if (auto* background = engine::LayerColor::create(engine::Color4B(42, 48, 64, 255))) addChild(background, 0);
    AdsPrioritywrapper::getInstance()->ShowBanner();
    m_pLayer = Snake_GameLayer::create();
    m_pHud = Snake_MultiplayerHud::create();
    if (m_pLayer == nullptr || m_pHud == nullptr) return false;
    addChild(m_pLayer, 1);
    addChild(m_pHud, 2);
    // The layers meet only here, so the HUD's init has already started its turn timer without a
    // board; code run from there must allow for a null board layer.
    m_pLayer->setMultiplayerHud(m_pHud);
    m_pHud->setGameLayer(m_pLayer);
    return true;
}
