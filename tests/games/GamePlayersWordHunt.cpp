// Word hunt's players: the Quest along the progression map, the Challenge
// run word by word, and the match, from their start to their end or quit.

#include "backend/ExperimentController.h"
#include "popups/ExitPopUp.h"
#include "popups/PopUpRegistry.h"
#include "tests/games/EveryGame.h"
#include "tests/games/wordhunt/MatchTest.h"
#include "tests/games/wordhunt/progression/ProgressionTest.h"

namespace every_game {
namespace {

// A Quest puzzle from the home's Play, left for the map and from the map
// home: the Quest has no loss, and leaving it is its end.
class WordHuntQuest : public GamePlayer, public Run<wordhunt_test::ProgressionTest> {
public:
    void start(Ending) override {
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 1);
        writePuzzles();
        writeProgression({1, 1});
        playFromHome();
        ASSERT_TRUE(waitUntil([this] { return state() == eGameState_Playing; }, 3.f));
    }
    bool ends(Ending ending) const override { return ending == Ending::kStarted || ending == Ending::kQuit; }
    void finish(Ending) override {
        backKey();
        ASSERT_TRUE(waitUntil([this] { return screen() == ProgressionGameScene::kMapScreen; }, 2.f));
        stepSeconds(0.5f);
        mapBackToHome();
        ASSERT_NE(home(), nullptr);
    }
};

// A Challenge run from the home's Challenge button: a word solved, then the
// next one's clock runs out with both revives used, or the exit question's
// Yes; home from the result.
class WordHuntChallenge : public GamePlayer, public Run<wordhunt_test::ModesTest> {
public:
    void start(Ending toCome) override {
        PopUpRegistry::getInstance()->add(6, PopUpPlacement::Unscaled, popUpFactory<ExitPopUp>(),
                                          eScreenType_ChallengeHud);
        writeStandardContent();
        setCoins(100);
        MenuLayer* menu = openHome();
        ASSERT_NE(menu, nullptr);
        tapNode(menu->getChallengeButton());
        ASSERT_TRUE(waitUntil([this] { return playing(); }, 4.f));
        if (toCome == Ending::kLost) {
            // Both revives used: the next time-out ends the run.
            store()->setBoolForKey("WH_ISREVIVE", true);
            store()->setBoolForKey("WH_ISREVIVE_SECOND", true);
        }
    }
    bool ends(Ending ending) const override { return ending != Ending::kWon; }
    void finish(Ending ending) override {
        // One word solved: the next word is the run's second.
        RushHudLayer* first = rush();
        solveBoard(rushBoard());
        ASSERT_TRUE(waitUntil([this, first] { return rush() != first && playing(); }, 6.f));
        if (ending == Ending::kQuit) {
            tapNode(rush()->getBackButton());
            ASSERT_TRUE(waitUntil([this] { return type() == 6; }, 1.f));
            stepSeconds(0.6f);
            tapNode(engine::test::findByName(rush()->getPopUpManager()->getPopUp(), "YesButton"));
        }
        ASSERT_TRUE(waitUntil([this] { return type() == 16; }, 30.f));
        stepSeconds(1.f);
        tapPopUpButton("HomeButton");
        ASSERT_TRUE(waitUntil([this] { return home() != nullptr; }, 3.f));
    }

private:
    int type() { return rush() != nullptr ? rush()->getPopUpManager()->getPopUpType() : -1; }
    bool playing() { return rush() != nullptr && rush()->isClockRunning() && state() == eGameState_Playing; }
};

// A match's first puzzle, opened as the match scene opens it, left by two
// presses of the back key; home from its result.
class WordHuntMatch : public GamePlayer, public Run<wordhunt_test::MatchTest> {
public:
    void start(Ending) override {
        smallMatch();
        writeOpponentPlays(3, {"Add,0,3600000"});
        ASSERT_NE(openPuzzle({2, 3, 4, 5, 6, 7, 8}, 0), nullptr);
    }
    bool ends(Ending ending) const override { return ending == Ending::kStarted || ending == Ending::kQuit; }
    void finish(Ending) override {
        backKey();
        stepFrames(2);
        backKey();
        ASSERT_NE(waitForResult(8.f), nullptr);
        ASSERT_TRUE(waitUntil([] { return me_bIsPopUpCanRemove; }, 10.f));
        backKey();
        ASSERT_TRUE(waitUntil([this] { return home() != nullptr; }, 3.f));
    }
};

const auto wordHuntQuest = Register<GamePlayer>::of<WordHuntQuest>("word hunt Quest");
const auto wordHuntChallenge = Register<GamePlayer>::of<WordHuntChallenge>("word hunt Challenge");
const auto wordHuntMatch = Register<GamePlayer>::of<WordHuntMatch>("word hunt match");

}  // namespace
}  // namespace every_game
