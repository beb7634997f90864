#pragma once
// The ludo screens as a player meets them: a fresh engine with the
// recording bridge, the translations loaded, and a player's hand that taps
// the dice when it blinks for a person and then a coin that glows.

#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/2d/MenuItem.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ImageView.h"
#include "games/ludo/NLD_ExitPopup.h"
#include "games/ludo/NLD_GameCompletePopup.h"
#include "games/ludo/NLD_GameManager.h"
#include "games/ludo/NLD_GameScene.h"
#include "games/ludo/NLD_MenuScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

namespace ludo {
namespace test {

class LudoScreenTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        LanguageTranslator::getInstance()->LoadTranslationFile();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static PlayerController* wallet() { return PlayerController::sharedController(); }
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }

    static std::string tr(const char* tag) {
        return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
    }

    NLD_GameScene* game() const { return dynamic_cast<NLD_GameScene*>(director()->getRunningScene()); }
    NLD_MenuScene* lobby() const { return dynamic_cast<NLD_MenuScene*>(director()->getRunningScene()); }
    std::string runningName() const {
        engine::Scene* s = director()->getRunningScene();
        return s ? s->getDescription() : "";
    }

    NLD_GameScene* startGame(int gameType, const SeatList& seats) {
        auto* scene = NLD_GameScene::create(gameType, seats);
        runScene(scene);
        return scene;
    }

    void press(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(engine::test::worldCenter(node));
        stepFrames(1);
    }

    // One move of the player's hand: taps a blinking dice of a person, or
    // the glowing coin `pick` chooses. True when it tapped.
    bool handPlays(NLD_GameScene* scene, const std::function<NLD_PlayerCoin*(const std::vector<NLD_PlayerCoin*>&)>& pick = nullptr) {
        for (NLD_Player* p : scene->getGameLayer()->getPlayers()) {
            if (p->isComputer()) continue;
            if (p->getDice()->isTouchArmed() && p->getDice()->getFace()->getScale() > 0.5f) {
                tap(engine::test::worldCenter(p->getDice()->getFace()));
                return true;
            }
            std::vector<NLD_PlayerCoin*> glowing;
            for (NLD_PlayerCoin* c : p->getCoins()) {
                if (c->isHighlighted()) glowing.push_back(c);
            }
            if (!glowing.empty()) {
                NLD_PlayerCoin* c = pick ? pick(glowing) : glowing.front();
                tap(engine::test::worldCenter(c->getPicture()));
                return true;
            }
        }
        return false;
    }

    // Frames (and the hand's taps) until the result popup shows; false
    // after `seconds` of game time.
    bool playToTheEnd(NLD_GameScene* scene, float seconds) {
        const int frames = static_cast<int>(seconds * 60.f);
        for (int i = 0; i < frames; ++i) {
            if (scene->getCompletePopup()->isShown()) return true;
            handPlays(scene);
            stepFrames(1);
        }
        return scene->getCompletePopup()->isShown();
    }

    int finished(NLD_Player* p) const {
        int n = 0;
        for (NLD_PlayerCoin* c : p->getCoins()) n += c->getIndex() == kFinish;
        return n;
    }

    std::string economy() { return StatsController::sharedController()->serializeEconomyQueue(); }
    static int occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    engine::test::TestBridge* bridge = nullptr;
};

}  // namespace test
}  // namespace ludo
