// The Challenges whose clocks warn at ten seconds left.

#include "games/wordconnect/WC_GameScene.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "tests/games/EveryGame.h"
#include "tests/games/wordconnect/WordConnectTest.h"
#include "tests/games/wordhunt/ModesTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

// Opens three timed Challenges, each through its own game's fixture, and hands frame stepping to
// the rule that checks their warnings. Content is written before the game that reads it opens.
class WordHuntChallenge : public ClockWarning, public Run<wordhunt_test::ModesTest> {
public:
    void open() override {
        writeStandardContent();
        setCoins(100);
        tapNode(openHome()->getChallengeButton());
        // At most 5 * 60 = 300 frames, one at a time, so the loop stops on the first frame in play
        // and uses up little of the clock.
        for (int i = 0; i < 5 * 60 && state() != eGameState_Playing; ++i) stepFrames(1);
        ASSERT_NE(rush(), nullptr);
    }
    void frames(int n) override { stepFrames(n); }
};

class WordSearchChallenge : public ClockWarning, public Run<wordsearch_test::WordSearchTest> {
public:
    void open() override {
        pressOnHome("ChallengeButton");
        // A HUD on screen is not enough; the wait goes on until it reports itself running.
        ASSERT_TRUE(waitFor(
            [this] {
                auto* hud = engine::test::findFirst<WS_RushHudLayer>(runningScene());
                return hud != nullptr && hud->isRunning();
            },
            3.f));
    }
    void frames(int n) override { stepFrames(n); }
};

class WordConnectChallenge : public ClockWarning, public Run<WordConnectTest> {
public:
    void open() override {
        // Written before the scene is created, so that the levels are there when it starts.
        writeCatLevels(8);
        runScene(WC_GameScene::create(eGameType_Challenge));
        stepSeconds(1.f);
    }
    void frames(int n) override { stepFrames(n); }
};

// These names also stand in the back key table without clashing, because table() keeps a separate
// list for each driver type.
const auto wordHunt = Register<ClockWarning>::of<WordHuntChallenge>("word hunt Challenge");
const auto wordSearch = Register<ClockWarning>::of<WordSearchChallenge>("word search Challenge");
const auto wordConnect = Register<ClockWarning>::of<WordConnectChallenge>("word connect Challenge");

}  // namespace
}  // namespace every_game
