// The clocks of the games that count seconds while a puzzle or a game is up.

#include <cmath>

#include "games/snakes/Snake_GameScene.h"
#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_RushHudLayer.h"
#include "games/wordsearch/WS_HudLayer.h"
#include "tests/games/EveryGame.h"
#include "tests/games/quilo/QuiloTest.h"
#include "tests/games/snakes/SnakesFixture.h"
#include "tests/games/wordconnect/WordConnectTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

// The Quest puzzle's "TimeUsed".
class WordSearchQuest : public SecondClock, public Run<wordsearch_test::WordSearchTest> {
public:
    void open() override {
        pressOnHome("QuestButton");
        // The wait ends as soon as the board is in play, or fails after 3 seconds, so counting
        // starts from a puzzle that is already up.
        ASSERT_TRUE(waitFor([this] { return board() != nullptr && state() == eGameState_Playing; }, 3.f));
    }
    // Without a HUD the count is -1, which can't be mistaken for a puzzle at zero seconds.
    int counted() override {
        WS_HudLayer* hud = engine::test::findFirst<WS_HudLayer>(runningScene());
        return hud != nullptr ? hud->getPuzzleSeconds() : -1;
    }
    void frames(int n) override { stepFrames(n); }
};

// Quilo's Quest, counted by its HUD's own seconds played, with -1 while there is no HUD.
class QuiloQuest : public SecondClock, public Run<quilo_test::QuiloTest> {
public:
    void open() override { playQuestFromHome(); }
    int counted() override { return hud() != nullptr ? hud()->getSecondsPlayed() : -1; }
    void frames(int n) override { stepFrames(n); }
};

// The seconds a game against the computer has lasted ("S&LTimeConsumed").
class SnakesGame : public SecondClock, public Run<snakes_test::SnakesTest> {
public:
    void open() override { startGame(true, 2); }
    // The stored value is a float and the cast drops its fraction: 7.9 counts as 7 whole seconds.
    int counted() override { return static_cast<int>(store()->getFloatForKey("S&LTimeConsumed")); }
    void frames(int n) override { stepFrames(n); }
};

// The Challenge's twenty seconds a word, counted down from the frame its
// clock starts.
class WordConnectChallenge : public SecondClock, public Run<WordConnectTest> {
public:
    void open() override {
        writeCatLevels(8);
        runScene(WC_GameScene::create(eGameType_Challenge));
        // Steps one frame at a time, 180 at most, and stops at the first frame that finds the
        // clock running. A longer step could use up part of the twenty seconds before the first
        // count is read.
        for (int i = 0; i < 3 * 60 && (hud() == nullptr || !hud()->isRunning()); ++i) stepFrames(1);
        ASSERT_TRUE(hud() != nullptr && hud()->isRunning());
    }
    // Rounded up and negated, so a falling clock gives a rising count as in the other games: 20.0
    // and 19.4 left both give -20, 19.0 gives -19. A clock at or above zero never gives 1, which
    // is left to mean no HUD.
    int counted() override { return hud() != nullptr ? -static_cast<int>(std::ceil(hud()->getClock())) : 1; }
    void frames(int n) override { stepFrames(n); }
    int lasts() const override { return 20; }

private:
    // Null when the running scene is not a WC_GameScene, so callers check before use.
    WC_RushHudLayer* hud() {
        auto* scene = dynamic_cast<WC_GameScene*>(runningScene());
        return scene != nullptr ? scene->getChallengeHud() : nullptr;
    }
};

// Nothing reads these constants; initialising them is what registers each clock under its name.
const auto wordSearch = Register<SecondClock>::of<WordSearchQuest>("word search Quest");
const auto quilo = Register<SecondClock>::of<QuiloQuest>("Quilo Quest");
const auto snakes = Register<SecondClock>::of<SnakesGame>("snakes against the computer");
const auto wordConnect = Register<SecondClock>::of<WordConnectChallenge>("word connect Challenge");

}  // namespace
}  // namespace every_game
