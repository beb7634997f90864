#pragma once

#include "engine/base/Scene.h"
#include "games/quilo/Quilo_GameLayer.h"

// The Challenge and match question scenes open the same way: the backdrop and
// banner, a match answer that arrived while the app was away, the "played"
// flag of the mode, then the board and its HUD wired to each other.
Quilo_GameLayer* beginQuestionScene(engine::Scene* scene, int mode, const char* playedKey, bool flushPlayed);

template <class Hud>
Quilo_GameLayer* openQuestionScene(engine::Scene* scene, int mode, const char* playedKey, bool flushPlayed, Hud*& hud) {
    Quilo_GameLayer* layer = beginQuestionScene(scene, mode, playedKey, flushPlayed);
    hud = new Hud();
    hud->autorelease();
    scene->addChild(hud);
    layer->setHudLayer(hud, mode);
    hud->setGameLayer(layer);
    return layer;
}
