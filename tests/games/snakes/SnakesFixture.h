#pragma once
// Snakes and ladders as a player meets it, for the game's suites: a fresh
// engine with the test bridge, the stores and the wallet at hand, games
// started as the lobby starts them, and a hand that taps the blinking
// holder on the person's turns.

#include <set>
#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/CMenuItemImage.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_board/BoardGameNames.h"
#include "games/snakes/Snake_BoardGridManager.h"
#include "games/snakes/Snake_ChoosePlayerPopUp.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_GameScene.h"
#include "games/snakes/Snake_HudLayer.h"
#include "games/snakes/Snake_MenuScene.h"
#include "games/snakes/Snake_PlayerManager.h"
#include "games/snakes/Snake_PopUpManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/TestBridge.h"

namespace snakes_test {

using engine::test::findByName;
using engine::test::worldCenter;

class SnakesTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        me_fScaleY = 1.f;
        me_iSnakeValue = 25;
        me_bSound = false;
        LanguageTranslator::getInstance()->LoadTranslationFile();
        // A player who has met the lobby's welcome before; the first visit
        // has its own tests.
        store()->setBoolForKey("SNAKEVERYFIRSTTUT", true);
    }
    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static PlayerController* wallet() { return PlayerController::sharedController(); }
    static std::string economy() { return StatsController::sharedController()->serializeEconomyQueue(); }
    static int occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    Snake_GameScene* game() const { return dynamic_cast<Snake_GameScene*>(director()->getRunningScene()); }
    Snake_MenuScene* lobby() const { return dynamic_cast<Snake_MenuScene*>(director()->getRunningScene()); }

    // The lobby with its choose-players popup up, as the Local button opens it.
    Snake_MenuScene* openLocalPlayers() {
        runScene(Snake_MenuScene::create());
        stepSeconds(0.5f);
        press(engine::test::findByName(lobby(), "SnakeLocal"));
        stepSeconds(0.8f);
        return lobby();
    }

    Snake_GameScene* startGame(bool computer, int players) {
        store()->setBoolForKey("WITHMULTIPLAYER", false);
        store()->setBoolForKey("WITHCOMP", computer);
        store()->setIntegerForKey("PLAYERS_NUM", players);
        auto* scene = Snake_GameScene::create();
        runScene(scene);
        stepFrames(1);
        return scene;
    }

    void press(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(worldCenter(node));
        stepFrames(1);
    }

    // The hand of the person whose holder blinks taps it; the computer's
    // turns play themselves. Returns the turns tapped, in order, until the
    // result popup is up (or `seconds` of play ran out).
    std::vector<int> playToTheResult(Snake_GameLayer* layer, float seconds) {
        std::vector<int> tapped;
        Snake_PopUpManager* popups = layer->getHudLayer()->getPopUpManager();
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) {
            if (popups->getPopUpType() == 16) break;
            const bool person = !layer->isWithComputer() || layer->getTurn() == 0;
            if (person && layer->isDiceTouchEnabled() && layer->isPlayEnabled()) {
                tapped.push_back(layer->getTurn() + 1);
                tap(worldCenter(layer->getHolder(layer->getTurn() + 1)));
            }
            stepFrames(1);
        }
        return tapped;
    }

    engine::test::TestBridge* bridge = nullptr;
};

}  // namespace snakes_test
