// The Challenge clocks of word hunt and word search, counted down from the
// frame their word's clock starts, and the retro snake console's seconds
// played.

#include <cmath>

#include "games/wordsearch/WS_RushHudLayer.h"
#include "tests/games/EveryGame.h"
#include "tests/games/retro/SnakeConsoleFixture.h"
#include "tests/games/wordhunt/ModesTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

// The seconds left, begun ones too, as a countdown counts them.
int countedDown(float secondsLeft) { return -static_cast<int>(std::ceil(secondsLeft)); }

class WordHuntChallenge : public SecondClock, public Run<wordhunt_test::ModesTest> {
public:
    void open() override {
        writeStandardContent();
        setCoins(100);
        startRun();
        for (int i = 0; i < 3 * 60 && (rush() == nullptr || !rush()->isClockRunning()); ++i) stepFrames(1);
        ASSERT_TRUE(rush() != nullptr && rush()->isClockRunning());
    }
    int counted() override { return rush() != nullptr ? countedDown(rush()->getTimeLeft()) : 1; }
    void frames(int n) override { stepFrames(n); }
    int lasts() const override { return 20; }
};

class WordSearchChallenge : public SecondClock, public Run<wordsearch_test::WordSearchTest> {
public:
    void open() override {
        pressOnHome("ChallengeButton");
        ASSERT_TRUE(waitFor([this] { return hud() != nullptr && hud()->isRunning(); }, 3.f));
    }
    int counted() override { return hud() != nullptr ? countedDown(hud()->getSecondsLeft()) : 1; }
    void frames(int n) override { stepFrames(n); }
    int lasts() const override { return 20; }

private:
    WS_RushHudLayer* hud() { return first<WS_RushHudLayer>(); }
};

// "RSnakeTimeConsumed", the whole unpaused seconds of a game; on the first
// level's open field the snake runs on for good.
class RetroSnake : public SecondClock, public Run<SnakeConsoleTest> {
public:
    void open() override {
        SnakeConsoleTest::open(1, 1);
        stepFrames(1);
    }
    int counted() override { return static_cast<int>(store()->getFloatForKey("RSnakeTimeConsumed")); }
    void frames(int n) override { stepFrames(n); }
};

const auto wordHunt = Register<SecondClock>::of<WordHuntChallenge>("word hunt Challenge");
const auto wordSearch = Register<SecondClock>::of<WordSearchChallenge>("word search Challenge");
const auto retroSnake = Register<SecondClock>::of<RetroSnake>("retro snake console");

}  // namespace
}  // namespace every_game
