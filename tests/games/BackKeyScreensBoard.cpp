// The board games' screens under the back key.

#include "engine/base/Random.h"
#include "tests/games/EveryGame.h"
#include "tests/games/snakes/SnakesFixture.h"

namespace every_game {
namespace {

// Brings a snakes game to play, its exit question or its result, then names what the player sees
// once the back key has been pressed. The registrations below hand their last two values to the
// constructor: the opponent and the state to reach. The pop-up type ties the steps together, since
// open() asserts the same 6 and 16 that where() later turns into names.
class SnakesScreen : public BackKeyScreen, public Run<snakes_test::SnakesTest> {
public:
    enum State { kPlaying, kExitQuestion, kResult };
    SnakesScreen(bool computer, State state) : m_computer(computer), m_state(state) {}

    void open() override {
        // Seeded before the game starts, so its draws from this generator repeat from run to run.
        engine::Random::seed(1);
        Snake_GameScene* scene = startGame(m_computer, 2);
        if (m_state == kExitQuestion) {
            press(scene->getHudLayer()->getBackButton());
            stepSeconds(0.8f);
            ASSERT_EQ(popUpType(), 6);
        } else if (m_state == kResult) {
            playToTheResult(scene->getGameLayer(), 900.f);
            stepSeconds(1.f);
            ASSERT_EQ(popUpType(), 16);
        }
    }
    void back() override {
        backKey();
        stepSeconds(2.f);
    }
    void pressBack() override { backKey(); }
    void frames(int n) override { stepFrames(n); }
    void tapAt(const engine::Vec2& point) override { tap(point); }
    std::string where() override {
        if (lobby() != nullptr) return "lobby";
        if (game() == nullptr) return "elsewhere";
        if (popUpType() == 6) return "exit question";
        if (popUpType() == 16) return "snakes result";
        // A game showing neither pop-up counts as the game only while play is enabled.
        return game()->getGameLayer()->isPlayEnabled() ? "snakes game" : "elsewhere";
    }

private:
    // Without a game scene the -1 matches neither 6 nor 16.
    int popUpType() const { return game() != nullptr ? game()->getHudLayer()->getPopUpManager()->getPopUpType() : -1; }
    bool m_computer;
    State m_state;
};

const auto snakesComputer =
    Register<BackKeyScreen>::of<SnakesScreen>("snakes game against the computer", true, SnakesScreen::kPlaying);
const auto snakesLocal =
    Register<BackKeyScreen>::of<SnakesScreen>("snakes game on one device", false, SnakesScreen::kPlaying);
const auto snakesExit =
    Register<BackKeyScreen>::of<SnakesScreen>("snakes exit question", true, SnakesScreen::kExitQuestion);
const auto snakesResult =
    Register<BackKeyScreen>::of<SnakesScreen>("snakes result", true, SnakesScreen::kResult);

}  // namespace
}  // namespace every_game
