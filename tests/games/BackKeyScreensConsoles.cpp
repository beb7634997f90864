// Ludo's and the retro consoles' screens under the back key.

#include "games/retro/BrickG1_Scene.h"
#include "games/retro/Brick_MainMenuScene.h"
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

// A retro console's menu and game: the snake console's or the bricks'.
class RetroScreen : public BackKeyOn<SnakeConsoleTest> {
public:
    RetroScreen(bool bricks, At at) : m_bricks(bricks), m_at(at) {}

    void open() override {
        if (m_at == At::kHome) {
            // Stored before the menu is created, so a read during its creation already finds true.
            store()->setBoolForKey(m_bricks ? "BRICKVERYFIRSTTUT" : "RETROSNAKEVERYFIRSTTUT", true);
            if (m_bricks) {
                runScene(Brick_MainMenuScene::create());
            } else {
                runScene(MainMenuScene::create());
            }
            stepFrames(2);
            return;
        }
        if (m_bricks) {
            store()->setIntegerForKey("Level", 1);
            store()->setIntegerForKey("Speed", 1);
            store()->setIntegerForKey("BRICK_STARTLEVELNO", 1);
            m_game = BrickG1_Scene::create();
            runScene(m_game);
        } else {
            // The qualifier is needed: this class's own open() hides the fixture's, so a plain
            // open(1, 15) would not compile.
            SnakeConsoleTest::open(1, 15);
            m_game = scene;
        }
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
        if (dynamic_cast<Retro_MenuScene*>(running) != nullptr) return "lobby";
        // The pointer is only compared, not followed, so it may outlast its scene. After a menu
        // start it is still null, and a running scene that is no menu counts as elsewhere.
        if (running == nullptr || running != m_game) return "elsewhere";
        if (question() != nullptr) return "exit question";
        return m_bricks ? "retro bricks game" : "retro snake game";
    }

private:
    // Looked up afresh at each call, so a question that has left the scene gives null and where()
    // goes back to naming the game.
    engine::Node* question() { return engine::test::findByName(director()->getRunningScene(), "RBrick_ExitPopUp"); }
    bool m_bricks;
    At m_at;
    engine::Scene* m_game = nullptr;
};

const auto ludoLobby = Register<BackKeyScreen>::of<LudoScreen>("ludo lobby", At::kHome);
const auto ludoGame = Register<BackKeyScreen>::of<LudoScreen>("ludo game against the computer", At::kPlaying);
const auto ludoExit = Register<BackKeyScreen>::of<LudoScreen>("ludo exit question", At::kExitQuestion);
// The first value picks the console, false for the snake's and true for the bricks'.
const auto retroMenu = Register<BackKeyScreen>::of<RetroScreen>("retro snake menu", false, At::kHome);
const auto retroGame = Register<BackKeyScreen>::of<RetroScreen>("retro snake game", false, At::kPlaying);
const auto retroExit = Register<BackKeyScreen>::of<RetroScreen>("retro snake exit question", false, At::kExitQuestion);
const auto bricksMenu = Register<BackKeyScreen>::of<RetroScreen>("retro bricks menu", true, At::kHome);
const auto bricksGame = Register<BackKeyScreen>::of<RetroScreen>("retro bricks game", true, At::kPlaying);
const auto bricksExit = Register<BackKeyScreen>::of<RetroScreen>("retro bricks exit question", true, At::kExitQuestion);

}  // namespace
}  // namespace every_game
