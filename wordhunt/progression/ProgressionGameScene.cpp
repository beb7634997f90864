#include "wordhunt/progression/ProgressionGameScene.h"

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "common/AdsPrioritywrapper.h"
#include "common/Globals.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Transition.h"
#include "platform/InterfaceManager.h"
#include "wordhunt/MenuLayer.h"
#include "wordhunt/ModeCommon.h"
#include "wordhunt/WordHuntCommon.h"
#include "wordhunt/progression/ProgressionGameLayer.h"
#include "wordhunt/progression/ProgressionManager.h"

using namespace engine;

namespace {
constexpr float kSlideSeconds = 0.3f;
}

ProgressionGameScene* ProgressionGameScene::create() {
    auto* scene = new ProgressionGameScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

ProgressionGameScene::ProgressionGameScene() { wordhunt::breadcrumb("ProgressionGameScene", "Constructor"); }

ProgressionGameScene::~ProgressionGameScene() {
    wordhunt::breadcrumb("ProgressionGameScene", "Destructor");
    // Every board reloads its pictures; textures still shown by a sprite
    // survive the purge through their own references.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->removeUnusedTextures();
    removeAllChildrenWithCleanup(true);
}

bool ProgressionGameScene::init() {
    if (!Scene::init()) return false;
    setName("ProgressionGameScene");
    ProgressionManager* progression = ProgressionManager::getInstance();
    progression->initialise();
    // Nothing to play in this language: the caller opens the plain quest.
    if (!progression->hasUsableData()) return false;
    if (me_bAds) AdsPrioritywrapper::getInstance()->ShowBanner();

    progressionGameLayer = ProgressionGameLayer::create([this]() { onLevelComplete(); },
                                                        [this]() { gameLayerBackButtonPressed(); });
    if (progressionGameLayer == nullptr) return false;
    addChild(progressionGameLayer);
    // A completed game, or a language without levels, has no question to
    // play: no board is built and the back key leaves.
    if (!UserConfiguration::getInstance()->isPlayerCompletedGame() && progression->getCurrentGameId() != 0) {
        progressionGameLayer->resetLayer(false);
    }

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [this](EventKeyboard::KeyCode code, Event*) { onKeyReleased(static_cast<int>(code)); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    return true;
}

void ProgressionGameScene::onExitTransitionDidStart() {
    Scene::onExitTransitionDidStart();
    getEventDispatcher()->removeEventListenersForTarget(this, true);
}

void ProgressionGameScene::onKeyReleased(int keyCode) {
    if (keyCode != static_cast<int>(EventKeyboard::KeyCode::KEY_BACK) || !isNavigationEnabled) return;
    if (currentScreen == 1) progressionGameLayer->backKeyPressed();
}

void ProgressionGameScene::gameLayerBackButtonPressed() {
    if (!isNavigationEnabled) return;
    isNavigationEnabled = false;
    wordhunt::bridge()->HideBanner();
    goBackToHomeMenu();
}

void ProgressionGameScene::onLevelComplete() {
    // With no screen between levels yet, the next level starts at once; past
    // the last level the player goes home.
    if (ProgressionManager::getInstance()->isAllLevelsCompleted) {
        if (!isNavigationEnabled) return;
        isNavigationEnabled = false;
        goBackToHomeMenu();
        return;
    }
    progressionGameLayer->resetLayer(true);
}

void ProgressionGameScene::goBackToHomeMenu() {
    PlayerController::sharedController()->sendGameEndCounter(true);
    // No next board is built while the home screen slides in. The screen
    // itself stays until the scene goes: the call may come from its HUD.
    progressionGameLayer->stopAllActions();
    auto* menu = new MenuScene();
    menu->autorelease();
    Director::getInstance()->replaceScene(TransitionSlideInL::create(kSlideSeconds, menu));
}
