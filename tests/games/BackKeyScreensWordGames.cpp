// The screens of word hunt and word search under the back key: the homes,
// the Quests and the Challenge in play and under their popups.

#include "backend/ExperimentController.h"
#include "games/wordsearch/WS_HudLayer.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "popups/ExitPopUp.h"
#include "popups/PopUpRegistry.h"
#include "tests/games/EveryGame.h"
#include "tests/games/wordhunt/ModesTest.h"
#include "tests/games/wordhunt/progression/ProgressionTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

// Brings word hunt and word search to a chosen screen and reports where the player stands, with
// one driver for word hunt's home and Challenge, one for its Quest and one for all of word search.
// Each open() prepares its content or presses its way in, waits for play, and then goes on to the
// popup or map wanted. Time-outs are reached by leaving the game idle while frames pass. where()
// looks for the hub and the home first, then names the popup or the play it finds.
class WordHuntChallenge : public BackKeyOn<wordhunt_test::ModesTest> {
public:
    explicit WordHuntChallenge(At at) : m_at(at) {}

    void open() override {
        // The real exit question, which lets the back key close it.
        PopUpRegistry::getInstance()->add(6, PopUpPlacement::Unscaled, popUpFactory<ExitPopUp>(),
                                          eScreenType_ChallengeHud);
        writeStandardContent();
        setCoins(100);
        if (m_at == At::kHome) {
            openHome();
            return;
        }
        startRun();
        if (m_at == At::kResult) {
            // Both revives used: the next time-out ends the run.
            store()->setBoolForKey("WH_ISREVIVE", true);
            store()->setBoolForKey("WH_ISREVIVE_SECOND", true);
        }
        ASSERT_TRUE(waitUntil([this] { return playing(); }, 3.f));
        if (m_at == At::kExitQuestion) {
            // Opened with the button on screen, so the key press under test is the first one this
            // run gets.
            tapNode(rush()->getBackButton());
            ASSERT_TRUE(waitUntil([this] { return type() == 6; }, 1.f));
        } else if (m_at == At::kReviveOffer) {
            // Nothing is played, so the clock runs out by itself. The limit is 25 * 60 = 1500
            // frames, but the wait ends at the first frame that shows type 15.
            ASSERT_TRUE(waitUntil([this] { return type() == 15; }, 25.f));
        } else if (m_at == At::kResult) {
            // The same time-out as for the offer, but with both revive flags set it leads to 16
            // and not to 15.
            ASSERT_TRUE(waitUntil([this] { return type() == 16; }, 25.f));
        }
        stepSeconds(1.f);
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        if (home() != nullptr) return "home";
        if (rush() == nullptr) return "elsewhere";
        return challengeWhere(type(), playing(), "word hunt Challenge");
    }

private:
    // Without a HUD the -1 matches no awaited type, and 0 is left to mean a HUD with no popup.
    int type() { return rush() != nullptr ? rush()->getPopUpManager()->getPopUpType() : -1; }
    // Also what where() needs to name the Challenge: after the exit question closes, the clock has
    // to be running again, not just the popup gone.
    bool playing() { return rush() != nullptr && rush()->isClockRunning() && state() == eGameState_Playing; }
    At m_at;
};

// The Quest along the progression map (in every language but one): a
// puzzle of the level in play, and the map it leads back to.
class WordHuntQuest : public BackKeyOn<wordhunt_test::ProgressionTest> {
public:
    // False leaves the driver in the puzzle, true takes it on to the map.
    explicit WordHuntQuest(bool onMap) : m_onMap(onMap) {}

    void open() override {
        // Experiment, puzzles and progression are all set before playFromHome(), so the Quest
        // starts with them in place.
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 1);
        writePuzzles();
        writeProgression({1, 1});
        playFromHome();
        ASSERT_TRUE(waitUntil([this] { return state() == eGameState_Playing; }, 3.f));
        // The map is reached by the back key itself. The map case therefore takes two presses:
        // this one from puzzle to map, then the test's own from map to home.
        if (m_onMap) {
            backKey();
            ASSERT_TRUE(waitUntil([this] { return screen() == ProgressionGameScene::kMapScreen; }, 2.f));
            stepSeconds(0.5f);
        }
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        if (home() != nullptr) return "home";
        if (scene() == nullptr) return "elsewhere";
        if (screen() == ProgressionGameScene::kMapScreen) return "map";
        // The game screen alone is not enough; a puzzle that is up but not in play counts as
        // "elsewhere". The map needs no such state.
        return screen() == ProgressionGameScene::kGameScreen && state() == eGameState_Playing ? "word hunt Quest"
                                                                                              : "elsewhere";
    }

private:
    bool m_onMap;
};

class WordSearchScreen : public BackKeyOn<wordsearch_test::WordSearchTest> {
public:
    // challenge chooses the button pressed on home and the name where() gives to play. For
    // At::kHome open() never looks at it.
    WordSearchScreen(bool challenge, At at) : m_challenge(challenge), m_at(at) {}

    void open() override {
        // Home is built directly and open() ends here, because everything below starts a game.
        if (m_at == At::kHome) {
            setCoins(100);
            runScene(WS_MenuScene::create());
            stepSeconds(1.f);
            return;
        }
        pressOnHome(m_challenge ? "ChallengeButton" : "QuestButton");
        ASSERT_TRUE(waitUntil([this] { return playing(); }, 3.f));
        stepSeconds(0.5f);
        if (m_at == At::kExitQuestion) {
            tapNode(named("BackButton"));
            ASSERT_TRUE(waitUntil([this] { return type() == 6; }, 1.f));
        } else if (m_at == At::kReviveOffer) {
            // Again an idle time-out, of at most 25 seconds. The result's limit is 50, as it has
            // to cover this wait and then the offer's own countdown. Only the Challenge is
            // registered for these two states.
            ASSERT_TRUE(waitUntil([this] { return type() == 15; }, 25.f));
        } else if (m_at == At::kResult) {
            // The offer's countdown runs out: the run is over.
            ASSERT_TRUE(waitUntil([this] { return type() == 16; }, 50.f));
        }
        stepSeconds(1.f);
    }
    std::string where() override {
        if (HubStandIn::shown()) return "hub";
        if (dynamic_cast<WS_MenuScene*>(runningScene()) != nullptr) return "home";
        if (manager() == nullptr) return "elsewhere";
        return challengeWhere(type(), playing(), m_challenge ? "word search Challenge" : "word search Quest");
    }

private:
    // Lets one driver serve both modes: the Challenge's HUD is tried first, then the Quest's. With
    // neither up, where() answers "elsewhere".
    WS_PopUpManager* manager() {
        if (auto* rush = first<WS_RushHudLayer>()) return rush->getPopUpManager();
        if (auto* quest = first<WS_HudLayer>()) return quest->getPopUpManager();
        return nullptr;
    }
    int type() { return manager() != nullptr ? manager()->getPopUpType() : -1; }
    // A Quest has no rush HUD, so the state and a board are enough for it; a Challenge must also
    // have its HUD running.
    bool playing() {
        if (state() != eGameState_Playing || board() == nullptr) return false;
        auto* rush = first<WS_RushHudLayer>();
        return rush == nullptr || rush->isRunning();
    }
    bool m_challenge;
    At m_at;
};

// For screens in play, the name registered here and the one where() returns are the same text,
// "word hunt Challenge" for one. The tests compare it exactly when play should go on, so a
// renaming has to reach both and the test's cases.
const auto wordHuntHome = Register<BackKeyScreen>::of<WordHuntChallenge>("word hunt home", At::kHome);
const auto wordHuntRun = Register<BackKeyScreen>::of<WordHuntChallenge>("word hunt Challenge", At::kPlaying);
const auto wordHuntExit =
    Register<BackKeyScreen>::of<WordHuntChallenge>("word hunt Challenge exit question", At::kExitQuestion);
const auto wordHuntRevive =
    Register<BackKeyScreen>::of<WordHuntChallenge>("word hunt Challenge revive offer", At::kReviveOffer);
const auto wordHuntQuest = Register<BackKeyScreen>::of<WordHuntQuest>("word hunt Quest", false);
const auto wordHuntMap = Register<BackKeyScreen>::of<WordHuntQuest>("word hunt Quest map", true);
const auto wordHuntResult = Register<BackKeyScreen>::of<WordHuntChallenge>("word hunt Challenge result", At::kResult);

// The flag false is only a filler here, since home belongs to neither mode.
const auto wordSearchHome = Register<BackKeyScreen>::of<WordSearchScreen>("word search home", false, At::kHome);
const auto wordSearchQuest = Register<BackKeyScreen>::of<WordSearchScreen>("word search Quest", false, At::kPlaying);
const auto wordSearchQuestExit =
    Register<BackKeyScreen>::of<WordSearchScreen>("word search Quest exit question", false, At::kExitQuestion);
const auto wordSearchRun = Register<BackKeyScreen>::of<WordSearchScreen>("word search Challenge", true, At::kPlaying);
const auto wordSearchExit =
    Register<BackKeyScreen>::of<WordSearchScreen>("word search Challenge exit question", true, At::kExitQuestion);
const auto wordSearchRevive =
    Register<BackKeyScreen>::of<WordSearchScreen>("word search Challenge revive offer", true, At::kReviveOffer);
const auto wordSearchResult =
    Register<BackKeyScreen>::of<WordSearchScreen>("word search Challenge result", true, At::kResult);

}  // namespace
}  // namespace every_game
