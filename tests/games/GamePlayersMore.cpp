// The players of word search's Quest, ludo against the computer and the
// retro snake console: from the screen that starts a game to its end or
// its quit.

#include "engine/base/Random.h"
#include "games/retro/RSnake_MainMenuScene.h"
#include "games/wordsearch/WS_HudLayer.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "tests/games/EveryGame.h"
#include "tests/games/ludo/LudoScreenFixture.h"
#include "tests/games/retro/SnakeConsoleFixture.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

// A Quest puzzle from the home's Quest button, found word by word to its
// level-complete popup and home, or left by the exit question.
class WordSearchQuest : public GamePlayer, public Run<wordsearch_test::WordSearchTest> {
public:
    void start(Ending) override {
        pressOnHome("QuestButton");
        ASSERT_TRUE(waitFor([this] { return board() != nullptr && state() == eGameState_Playing; }, 3.f));
        stepSeconds(0.5f);
    }
    // A Quest puzzle is found or left; nothing loses it.
    bool ends(Ending ending) const override { return ending != Ending::kLost; }
    void finish(Ending ending) override {
        if (ending == Ending::kWon) {
            for (int guard = 0; guard < 20 && grid()->getWordsSolved() < grid()->getWordCount(); ++guard) {
                if (WS_AnswerObject* word = nextWord()) {
                    dragWord(word);
                } else {
                    stepSeconds(1.2f);
                }
            }
            ASSERT_TRUE(waitFor([this] { return type() == 9 && manager()->IsPopUpAnimation(); }, 6.f));
            tapNode(named("HomeButton"));
        } else {
            tapNode(named("BackButton"));
            ASSERT_TRUE(waitFor([this] { return type() == 6 && manager()->IsPopUpAnimation(); }, 2.f));
            tapNode(named("YesButton"));
        }
        ASSERT_TRUE(waitFor([this] { return dynamic_cast<WS_MenuScene*>(runningScene()) != nullptr; }, 4.f));
        stepSeconds(1.f);
    }

private:
    WS_PopUpManager* manager() {
        auto* hud = first<WS_HudLayer>();
        return hud != nullptr ? hud->getPopUpManager() : nullptr;
    }
    int type() { return manager() != nullptr ? manager()->getPopUpType() : -1; }
};

// A game of one person against one computer: played to its end by the
// player's taps (seeds whose dice let the person win, or the computer), or
// left by the exit question.
class LudoAgainstTheComputer : public GamePlayer, public Run<ludo::test::LudoScreenTest> {
public:
    void start(Ending toCome) override {
        engine::Random::seed(toCome == Ending::kLost ? kComputerWins : kPersonWins);
        ludo::SeatList seats = {ludo::makeSeat(0, "Asha", ludo::BLUE, ludo::HUMAN, ludo::AI_NONE),
                                ludo::makeSeat(1, "CPU", ludo::RED, ludo::COMPUTER, ludo::AI_RANKED)};
        startGame(ludo::kGameTypeComputer, seats);
        stepSeconds(0.5f);
    }
    void finish(Ending ending) override {
        ludo::NLD_GameScene* scene = game();
        ASSERT_NE(scene, nullptr);
        if (ending == Ending::kQuit) {
            backKey();
            stepSeconds(0.6f);
            press(scene->getExitPopup()->getYesButton());
        } else {
            ASSERT_TRUE(playToTheEnd(scene, 3600.f));
            ASSERT_EQ(scene->getCompletePopup()->getWinner() == 0, ending == Ending::kWon) << "the seed's game";
            stepSeconds(1.f);
            press(engine::test::findByName(scene->getCompletePopup(), "LudoHome"));
        }
        stepSeconds(1.f);
        ASSERT_NE(lobby(), nullptr);
    }

private:
    static constexpr unsigned kPersonWins = 1;
    static constexpr unsigned kComputerWins = 3;
};

// The snake console from its menu's Start: a game lost by running into a
// wall until no life is left, or left by the quit question.
class RetroSnake : public GamePlayer, public Run<SnakeConsoleTest> {
public:
    void start(Ending) override {
        // Level 13, whose walls close the top and bottom rows: straight on
        // is a hit.
        store()->setIntegerForKey("MenuLevelNumber", 13);
        store()->setIntegerForKey("MenuSpeedNumber", 15);
        store()->setIntegerForKey("SNAKES_START_LEVELNUM", 13);
        runScene(MainMenuScene::create());
        stepFrames(2);
        tap(engine::Vec2(629.5f, 552));  // Start
        ASSERT_TRUE(waitUntil([this] { return game() != nullptr; }, 3.f));
        stepSeconds(0.5f);
    }
    bool ends(Ending ending) const override { return ending != Ending::kWon; }
    void finish(Ending ending) override {
        if (ending == Ending::kQuit) {
            backKey();
            stepSeconds(0.6f);
            tap(engine::Vec2(246.5f, 350));  // Yes
        } else {
            ASSERT_TRUE(waitUntil([this] { return game() == nullptr; }, 120.f));
        }
        stepSeconds(1.f);
        ASSERT_NE(dynamic_cast<MainMenuScene*>(director()->getRunningScene()), nullptr);
    }

private:
    G4_Layer* game() {
        auto* scene = dynamic_cast<G4_Scene*>(director()->getRunningScene());
        return scene != nullptr ? scene->gameLayer() : nullptr;
    }
};

const auto wordSearchQuest = Register<GamePlayer>::of<WordSearchQuest>("word search Quest");
const auto ludoComputer = Register<GamePlayer>::of<LudoAgainstTheComputer>("ludo against the computer");
const auto retroSnake = Register<GamePlayer>::of<RetroSnake>("retro snake console");

}  // namespace
}  // namespace every_game
