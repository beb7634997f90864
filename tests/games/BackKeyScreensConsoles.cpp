// Ludo's and the retro snake console's screens under the back key.

#include "games/retro/RSnake_MainMenuScene.h"
#include "tests/games/EveryGame.h"
#include "tests/games/ludo/LudoScreenFixture.h"
#include "tests/games/retro/SnakeConsoleFixture.h"

namespace every_game {
namespace {

class LudoScreen : public BackKeyOn<ludo::test::LudoScreenTest> {
public:
    explicit LudoScreen(At at) : m_at(at) {}

    void open() override {
        if (m_at == At::kHome) {
            runScene(ludo::NLD_MenuScene::create());
            stepFrames(2);
            return;
        }
        ludo::SeatList seats = {ludo::makeSeat(0, "Asha", ludo::BLUE, ludo::HUMAN, ludo::AI_NONE),
                                ludo::makeSeat(1, "CPU", ludo::RED, ludo::COMPUTER, ludo::AI_RANKED)};
        startGame(ludo::kGameTypeComputer, seats);
        stepSeconds(0.5f);
        if (m_at == At::kExitQuestion) {
            backKey();
            stepSeconds(0.5f);
            ASSERT_TRUE(game()->getExitPopup()->isVisible());
        }
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        if (lobby() != nullptr) return "lobby";
        if (game() == nullptr) return "elsewhere";
        if (game()->getExitPopup()->isVisible()) return "exit question";
        return game()->getGameManager()->m_stopped ? "elsewhere" : "ludo game";
    }

private:
    At m_at;
};

class RetroSnakeScreen : public BackKeyOn<SnakeConsoleTest> {
public:
    explicit RetroSnakeScreen(At at) : m_at(at) {}

    void open() override {
        if (m_at == At::kHome) {
            store()->setBoolForKey("RETROSNAKEVERYFIRSTTUT", true);
            runScene(MainMenuScene::create());
            stepFrames(2);
            return;
        }
        SnakeConsoleTest::open(1, 15);
        stepSeconds(0.5f);
        if (m_at == At::kExitQuestion) {
            backKey();
            stepSeconds(0.6f);
            ASSERT_NE(question(), nullptr);
        }
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        engine::Scene* running = director()->getRunningScene();
        if (dynamic_cast<MainMenuScene*>(running) != nullptr) return "lobby";
        if (!onGame()) return "elsewhere";
        return question() != nullptr ? "exit question" : "retro snake game";
    }

private:
    engine::Node* question() { return engine::test::findByName(scene, "RBrick_ExitPopUp"); }
    At m_at;
};

const auto ludoLobby = Register<BackKeyScreen>::of<LudoScreen>("ludo lobby", At::kHome);
const auto ludoGame = Register<BackKeyScreen>::of<LudoScreen>("ludo game against the computer", At::kPlaying);
const auto ludoExit = Register<BackKeyScreen>::of<LudoScreen>("ludo exit question", At::kExitQuestion);
const auto retroMenu = Register<BackKeyScreen>::of<RetroSnakeScreen>("retro snake menu", At::kHome);
const auto retroGame = Register<BackKeyScreen>::of<RetroSnakeScreen>("retro snake game", At::kPlaying);
const auto retroExit = Register<BackKeyScreen>::of<RetroSnakeScreen>("retro snake exit question", At::kExitQuestion);

}  // namespace
}  // namespace every_game
