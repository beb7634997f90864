#include "games/quilo/Quilo_Scenes.h"

#include "games/quilo/Quilo_RushGameScene.h"

engine::Scene* newQuiloChallengeScene() {
    auto* scene = new Quilo_RushGameScene();
    scene->autorelease();
    return scene;
}

engine::Scene* newQuiloMatchScene() { return nullptr; }
