// The word hunt's home screen, for the hub's tile (common/GameTable.h).

#include "common/GameTable.h"
#include "wordhunt/MenuLayer.h"

namespace {

const bool s_installed = [] {
    setHomeSceneFactory(eGame_WordHunt, [] {
        auto* scene = new MenuScene();
        scene->autorelease();
        return static_cast<engine::Scene*>(scene);
    });
    return true;
}();

}  // namespace
