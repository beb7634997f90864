/*
 * Each call builds a fresh scene and returns it autoreleased, so the caller must run or retain it
 * promptly.
 */
#include "games/quilo/Quilo_Scenes.h"

#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/quilo/Quilo_RushGameScene.h"

engine::Scene* newQuiloChallengeScene() {
    auto* scene = new Quilo_RushGameScene();
    scene->autorelease();
    return scene;
}

engine::Scene* newQuiloMatchScene() {
    auto* scene = new Quilo_MultiplayerGamescene();
    scene->autorelease();
    return scene;
}
