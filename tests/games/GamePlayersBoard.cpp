// The board games' players: snakes and ladders against the computer and on
// one device, from the lobby's buttons to the result or the quit.

#include "engine/base/Random.h"
#include "games/snakes/Snake_ChoosePlayerPopUp.h"
#include "tests/games/EveryGame.h"
#include "tests/games/snakes/SnakesFixture.h"

namespace every_game {
namespace {

// One game driven through the lobby's own buttons. The ending given to start must be the one given
// to finish, because the seed that settles the winner is set before the scene exists.
class SnakesPlayer : public GamePlayer, public Run<snakes_test::SnakesTest> {
public:
    explicit SnakesPlayer(bool computer) : m_computer(computer) {}

    void start(Ending toCome) override {
        // Seeds whose dice let player 1 win, or lose, the game to come.
        engine::Random::seed(toCome == Ending::kLost ? (m_computer ? kComputerWins : kPlayerTwoWins) : kPlayerOneWins);
        runScene(Snake_MenuScene::create());
        stepSeconds(0.5f);
        if (m_computer) {
            press(engine::test::findByName(lobby(), "SnakePlayvsComp"));
        } else {
            // Only the local mode asks for the number of players, so the wait lets that choice
            // come up before its buttons are pressed.
            press(engine::test::findByName(lobby(), "SnakeLocal"));
            stepSeconds(0.8f);
            press(engine::test::findByName(lobby(), "SnakeCount2P"));
            press(engine::test::findByName(lobby(), "SnakeChoosePlay"));
        }
        stepSeconds(2.f);
        // A failed ASSERT returns from start alone and the test still calls finish, which
        // therefore checks the game again.
        ASSERT_NE(game(), nullptr);
    }

    void finish(Ending ending) override {
        Snake_GameScene* scene = game();
        ASSERT_NE(scene, nullptr);
        if (ending == Ending::kQuit) {
            backKey();
            stepSeconds(0.8f);
            press(engine::test::findByName(scene, "SnakeExitYes"));
        } else {
            playToTheResult(scene->getGameLayer(), 900.f);
            // WINNER holds 1 when player 1 won; with 2 stored and kLost asked for, both sides are
            // false and the check passes.
            ASSERT_EQ(store()->getIntegerForKey("WINNER") == 1, ending == Ending::kWon) << "the seed's game";
            stepSeconds(1.f);
            press(engine::test::findByName(scene, "SnakeResultHome"));
        }
        stepSeconds(2.f);
        ASSERT_NE(lobby(), nullptr);
    }

private:
    // These seeds hold only while the game draws its random numbers in the same order. The two
    // losing seeds are equal but picked by mode, so either can change alone.
    static constexpr unsigned kPlayerOneWins = 1;
    static constexpr unsigned kComputerWins = 2;
    static constexpr unsigned kPlayerTwoWins = 2;
    bool m_computer;
};

const auto snakesComputer = Register<GamePlayer>::of<SnakesPlayer>("snakes against the computer", true);
const auto snakesLocal = Register<GamePlayer>::of<SnakesPlayer>("snakes on one device", false);

}  // namespace
}  // namespace every_game
