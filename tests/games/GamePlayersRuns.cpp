// The players of word search's Challenge and match and of Quilo's Quest,
// Challenge and match: from the home's button to the run's end or quit.

#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "tests/games/EveryGame.h"
#include "tests/games/quilo/QuiloTest.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace every_game {
namespace {

// A Challenge run from the home: its clock runs out and the revive offer's
// countdown after it, or the exit question's Yes; home from the result.
class WordSearchChallenge : public GamePlayer, public Run<wordsearch_test::WordSearchTest> {
public:
    void start(Ending) override {
        pressOnHome("ChallengeButton");
        ASSERT_TRUE(waitUntil([this] { return rush() != nullptr && rush()->isRunning(); }, 3.f));
        stepSeconds(0.5f);
    }
    bool ends(Ending ending) const override { return ending != Ending::kWon; }
    void finish(Ending ending) override {
        if (ending == Ending::kQuit) {
            tapNode(named("BackButton"));
            ASSERT_TRUE(waitUntil([this] { return type() == 6 && manager()->IsPopUpAnimation(); }, 2.f));
            tapNode(named("YesButton"));
        }
        ASSERT_TRUE(waitUntil([this] { return type() == 16; }, 60.f));
        stepSeconds(1.f);
        tapNode(named("HomeButton"));
        ASSERT_TRUE(waitUntil([this] { return dynamic_cast<WS_MenuScene*>(runningScene()) != nullptr; }, 4.f));
    }

private:
    WS_RushHudLayer* rush() { return first<WS_RushHudLayer>(); }
    WS_PopUpManager* manager() { return rush() != nullptr ? rush()->getPopUpManager() : nullptr; }
    int type() { return manager() != nullptr ? manager()->getPopUpType() : -1; }
};

// A match from the home's Multiplayer and its top stake, left by two
// presses of the back key; home from the result.
class WordSearchMatch : public GamePlayer, public Run<wordsearch_test::WordSearchTest> {
public:
    void start(Ending) override {
        pressStakeOnHome(200);
        ASSERT_TRUE(waitUntil([this] { return hud() != nullptr && state() == eGameState_Playing; }, 20.f));
    }
    bool ends(Ending ending) const override { return ending == Ending::kStarted || ending == Ending::kQuit; }
    void finish(Ending) override {
        backKey();
        stepFrames(2);
        backKey();
        ASSERT_TRUE(waitUntil([this] { return hud()->getResultCard()->hasEntered() && me_bIsPopUpCanRemove; }, 12.f));
        backKey();
        ASSERT_TRUE(waitUntil([this] { return dynamic_cast<WS_MenuScene*>(runningScene()) != nullptr; }, 4.f));
    }

private:
    WS_MultiplayerHud* hud() { return first<WS_MultiplayerHud>(); }
};

// Quilo, every plan id reading STOP.
class QuiloPlayer : public GamePlayer, public Run<quilo_test::QuiloTest> {
protected:
    void writeStop() { writeLevelFile({{{"S,T,O,P", "P,O,T,S", "T,O,P,S", "S,P,O,T"}}}); }
    // The exit question (a recorded stand-in) answered Yes.
    void quitByExitQuestion(engine::Node* back) {
        tapNode(back, 1.f);
        ASSERT_FALSE(wordhunt_test::RecordedPopUp::opened().empty());
        ASSERT_EQ(wordhunt_test::RecordedPopUp::opened().back().first, 6);
        wordhunt_test::RecordedPopUp::nextResult() = "Yes";
        tapNode(engine::test::findByName(runningScene(), "PopUpButton"), 2.f);
    }
};

// A Quest puzzle from the home's Play: solved, or left by the exit question.
class QuiloQuest : public QuiloPlayer {
public:
    void start(Ending) override {
        questPastTheTutorial();
        playQuestFromHome();
    }
    bool ends(Ending ending) const override { return ending != Ending::kLost; }
    void finish(Ending ending) override {
        if (ending == Ending::kQuit) {
            quitByExitQuestion(hud()->getBackButton());
            ASSERT_TRUE(waitUntil([this] { return home() != nullptr; }, 3.f));
            return;
        }
        tapWord("S,T,O,P");
        stepSeconds(4.f);
    }
};

// A Challenge run from the home: its clock runs out and then the revive
// offer's countdown, or the exit question's Yes.
class QuiloChallenge : public QuiloPlayer {
public:
    void start(Ending) override {
        writeStop();
        setCoins(30);
        openHome();
        tapNode(home()->getChallengeButton(), 0.5f);
        ASSERT_TRUE(waitUntil([this] { return rush() != nullptr && rush()->isClockRunning(); }, 5.f));
        stepSeconds(0.6f);
    }
    bool ends(Ending ending) const override { return ending != Ending::kWon; }
    void finish(Ending ending) override {
        if (ending == Ending::kQuit) quitByExitQuestion(rush()->getBackButton());
        ASSERT_TRUE(waitUntil([this] { return rush() != nullptr && state() == eGameState_RoundOver && resultUp(); },
                              90.f));
        stepSeconds(1.f);
    }

private:
    Quilo_RushHudLayer* rush() {
        auto* scene = dynamic_cast<Quilo_RushGameScene*>(runningScene());
        return scene != nullptr ? scene->getHudLayer() : nullptr;
    }
    bool resultUp() { return rush()->getPopUpManager()->getPopUpType() == 16; }
};

// A match from the home's Multiplayer and its first stake, left by two
// presses of the back key.
class QuiloMatch : public QuiloPlayer {
public:
    void start(Ending) override {
        writeStop();
        bridge->setOnline(true);
        store()->setIntegerForKey("Quilo_OpponentNotAvailable", 1000);
        store()->setIntegerForKey("Quilo_OpponentLeavingCondition", 1000);
        store()->setIntegerForKey("Quilo_OpponentTimeOver", 1000);
        setCoins(100);
        openHome();
        tapNode(home()->getMultiplayerButton(), 0.6f);
        engine::Node* stake = nullptr;
        for (engine::Node* n : engine::test::findAllByName(runningScene(), "StakeButton"))
            if (n->getTag() == 2) stake = n;
        ASSERT_NE(stake, nullptr);
        tapNode(stake, 0.6f);
        ASSERT_TRUE(waitUntil([this] { return match() != nullptr && match()->isTimerRunning(); }, 30.f));
    }
    bool ends(Ending ending) const override { return ending == Ending::kStarted || ending == Ending::kQuit; }
    void finish(Ending) override {
        backKey();
        stepFrames(5);
        backKey();
        ASSERT_TRUE(waitUntil([this] { return match() != nullptr && match()->isMatchOver(); }, 3.f));
        stepSeconds(4.f);
    }

private:
    Quilo_MultiplayerHud* match() {
        auto* scene = dynamic_cast<Quilo_MultiplayerGamescene*>(runningScene());
        return scene != nullptr ? scene->getHud() : nullptr;
    }
};

const auto wordSearchChallenge = Register<GamePlayer>::of<WordSearchChallenge>("word search Challenge");
const auto wordSearchMatch = Register<GamePlayer>::of<WordSearchMatch>("word search match");
const auto quiloQuest = Register<GamePlayer>::of<QuiloQuest>("Quilo Quest");
const auto quiloChallenge = Register<GamePlayer>::of<QuiloChallenge>("Quilo Challenge");
const auto quiloMatch = Register<GamePlayer>::of<QuiloMatch>("Quilo match");

}  // namespace
}  // namespace every_game
