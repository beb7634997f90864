/*
 * Sets up what a Challenge and a match question share, up to the board; openQuestionScene then
 * adds the HUD and links the two.
 */
#include "games/quilo/Quilo_QuestionScene.h"

#include "base/Globals.h"
#include "common/AdsPrioritywrapper.h"
#include "engine/base/Transition.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_MultiPlayer.h"

using namespace engine;

Quilo_GameLayer* beginQuestionScene(Scene* scene, int mode, const char* playedKey, bool flushPlayed) {
    UserDefault* store = UserDefault::getInstance();
    me_eQuiloGameMode = mode;
    scene->addChild(LayerColor::create(me_colorBg));
    AdsPrioritywrapper::getInstance()->ShowBanner();
    // The flag is lowered after the read, so one raising gives one readData. With flushPlayed
    // false neither flag is flushed here.
    if (store->getBoolForKey("Quilo_READMULTIPLAYERDATA", false)) {
        Quilo_MultiPlayer::getInstance()->readData();
        store->setBoolForKey("Quilo_READMULTIPLAYERDATA", false);
    }
    store->setBoolForKey(playedKey, true);
    if (flushPlayed) store->flush();
    Quilo_GameLayer* layer = new Quilo_GameLayer();
    layer->autorelease();
    scene->addChild(layer);
    return layer;
}
