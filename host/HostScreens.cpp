#include "host/HostScreens.h"

#include "wordhunt/GameLayer.h"
#include "wordhunt/ModeHuds.h"

namespace {

engine::Scene* quest(const std::string& language) { return GameScene::createForLanguage(language); }

engine::Scene* multiplayer(const std::string&) {
    auto* scene = new MultiplayerGamescene();
    scene->autorelease();
    return scene;
}

}  // namespace

const std::vector<HostScreen>& hostScreens() {
    static const std::vector<HostScreen> screens = {
        {"quest", "the word-hunt quest screen (board, clue, hints, skips)", &quest},
        {"multiplayer", "a word-hunt multiplayer match", &multiplayer},
    };
    return screens;
}

const HostScreen* findHostScreen(const std::string& name) {
    for (const HostScreen& s : hostScreens())
        if (name == s.name) return &s;
    return nullptr;
}
