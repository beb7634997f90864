// The word hunt's home screen, for the hub's tile (base/GameTable.h), and
// the progression scene that its Play opens.

#include "base/GameTable.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/progression/ProgressionGameScene.h"

namespace {

const bool s_installed = [] {
    setHomeSceneFactory(eGame_WordHunt, [] {
        auto* scene = new MenuScene();
        scene->autorelease();
        return static_cast<engine::Scene*>(scene);
    });
    MenuLayer::setProgressionSceneFactory([] { return static_cast<engine::Scene*>(ProgressionGameScene::create()); });
    return true;
}();

}  // namespace
