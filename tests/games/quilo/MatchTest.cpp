// A Quilo Multiplayer match as a player plays it from the home screen: the
// stake and the search, questions answered by the player and by the
// simulated opponent on the tug-of-war bar, and the result, with the stake
// charged once and the prize paid once.

#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/quilo/Quilo_PlayerOpponentManager.h"
#include "popups/MGameCompletePopUp.h"
#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

class MatchTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        writeLevelFile({{{"S,T,O,P", "P,O,T,S", "T,O,P,S", "S,P,O,T"}}});
        bridge->setOnline(true);
        // The opponent is always found, never leaves and never runs out of
        // time in these matches unless a test says so.
        store()->setIntegerForKey("Quilo_OpponentNotAvailable", 1000);
        store()->setIntegerForKey("Quilo_OpponentNotAvailableCount", 0);
        store()->setIntegerForKey("Quilo_OpponentLeavingCondition", 1000);
        store()->setIntegerForKey("Quilo_OpponentLeavingPlayed", 0);
        store()->setIntegerForKey("Quilo_OpponentTimeOver", 1000);
        store()->setIntegerForKey("Quilo_OpponentTimeOverCond", 0);
        engine::Random::seed(7);
    }
    Quilo_MultiplayerHud* match() const {
        auto* scene = dynamic_cast<Quilo_MultiplayerGamescene*>(runningScene());
        return scene != nullptr ? scene->getHud() : nullptr;
    }
    Quilo_GameLayer* matchBoard() const {
        auto* scene = dynamic_cast<Quilo_MultiplayerGamescene*>(runningScene());
        return scene != nullptr ? scene->getGameLayer() : nullptr;
    }
    // Multiplayer, the first stake (50 coins for a prize of 100), the search.
    void startMatchFromHome() {
        openHome();
        tapNode(home()->getMultiplayerButton(), 0.6f);
        engine::Node* stake = nullptr;
        for (engine::Node* n : engine::test::findAllByName(runningScene(), "StakeButton")) {
            if (n->getTag() == 2) stake = n;
        }
        ASSERT_NE(stake, nullptr);
        tapNode(stake, 0.6f);
        for (int i = 0; i < 30 * 60 && match() == nullptr; ++i) stepFrames(1);
        ASSERT_NE(match(), nullptr);
        waitForQuestion();
    }
    void waitForQuestion() {
        for (int i = 0; i < 300 && !(match() != nullptr && match()->isTimerRunning()); ++i) stepFrames(1);
        ASSERT_NE(match(), nullptr);
        ASSERT_TRUE(match()->isTimerRunning());
        stepSeconds(0.4f);
    }
    void answer() {
        for (const char* u : {"S", "T", "O", "P"}) {
            Quilo_OptionsObject* tile = nullptr;
            for (Quilo_OptionsObject* t : matchBoard()->getoptionsManager()->getOptionObjects()) {
                if (!t->IsTouched() && t->getOptionLetter() == u) tile = t;
            }
            ASSERT_NE(tile, nullptr) << u;
            tap(engine::test::worldCenter(tile->getTileSprite()));
            stepFrames(2);
        }
    }
    float playerShare() { return store()->getFloatForKey("QUILO_PLAYERSCALE", 50.f); }
};

TEST_F(MatchTest, AMatchWonByFiveAnswersChargesTheStakeOnceAndPaysThePrizeOnce) {
    setCoins(200);
    startMatchFromHome();
    EXPECT_EQ(wallet()->getCoinCount(), 150);
    EXPECT_FLOAT_EQ(playerShare(), 50.f);
    // The prize box in the top bar: "Win" over the prize and its coin,
    // each drawn at about its own size inside the stretched box.
    engine::Node* box = engine::test::findByName(match(), "PrizeBox");
    ASSERT_NE(box, nullptr);
    engine::Node* prize = engine::test::findByName(box, "Prize");
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(engine::test::textOf(prize), "100");
    EXPECT_EQ(engine::test::textOf(engine::test::findByName(box, "PrizeCaption")),
              LanguageTranslator::getInstance()->getTranslatorStringWithTag("Win"));
    EXPECT_TRUE(engine::test::worldBoundingBox(box).containsPoint(engine::test::worldCenter(prize)));
    EXPECT_NEAR(prize->getScaleX() * box->getScaleX(), 0.89f, 0.01f);
    // The opponent answers on its own clock too; the player answers each
    // question at once, before the opponent's first answer can come.
    for (int q = 0; q < 5; ++q) {
        SCOPED_TRACE(q);
        answer();
        stepSeconds(1.5f);
        if (q < 4) waitForQuestion();
    }
    stepSeconds(2.f);
    EXPECT_GE(playerShare(), 50.f);  // reset for the next match
    ASSERT_NE(match(), nullptr);
    EXPECT_TRUE(match()->isMatchOver());
    EXPECT_TRUE(match()->isPlayerWon());
    ASSERT_NE(match()->getResultPopUp(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_EQ(bridge->countFir("FourLetter_ENGLISHMultiplayer"), 1);
    EXPECT_EQ(bridge->lastFir("FourLetter_ENGLISHMultiplayer")->texts[1], "Win");
    // A second end report changes nothing.
    match()->AddGamecompletePopup(false);
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_EQ(bridge->countFir("FourLetter_ENGLISHMultiplayer"), 1);
}

TEST_F(MatchTest, TheOpponentPullsTheBarAndThreeTimeOversLoseTheMatch) {
    setCoins(100);
    startMatchFromHome();
    const float before = playerShare();
    // Left alone, the opponent answers within seconds and pulls the bar.
    stepSeconds(8.f);
    EXPECT_LT(playerShare(), before);
    // Keep the opponent's pull away from 100 so the time-overs decide.
    for (int over = 0; over < 3; ++over) {
        store()->setFloatForKey("QUILO_PLAYERSCALE", 50.f);
        store()->setFloatForKey("QUILO_OPPONENTSCALE", 50.f);
        for (int i = 0; i < 60 * 25 && match() != nullptr && !match()->isMatchOver() &&
                        store()->getIntegerForKey("QUILO_WRONG_CONDITION") == over;
             ++i) {
            store()->setFloatForKey("QUILO_OPPONENTSCALE", 50.f);
            stepFrames(1);
        }
        if (over < 2) waitForQuestion();
    }
    stepSeconds(1.f);
    ASSERT_NE(match(), nullptr);
    EXPECT_TRUE(match()->isMatchOver());
    EXPECT_FALSE(match()->isPlayerWon());
    EXPECT_EQ(wallet()->getCoinCount(), 50);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_WRONG_CONDITION"), 0);
    EXPECT_EQ(bridge->lastFir("FourLetter_ENGLISHMultiplayer")->texts[1], "Loose");
}

TEST_F(MatchTest, TwoBackPressesWithinTwoSecondsForfeitAndTheResultLeadsHome) {
    setCoins(100);
    startMatchFromHome();
    backKey();
    stepFrames(5);
    EXPECT_FALSE(match()->isMatchOver());
    backKey();
    stepSeconds(1.f);
    EXPECT_TRUE(match()->isMatchOver());
    EXPECT_EQ(bridge->lastFir("FourLetter_ENGLISHMultiplayer")->texts[1], "Quit    ");
    // The result's close takes the player home with the match keys reset.
    MGameCompletePopUp* result = match()->getResultPopUp();
    ASSERT_NE(result, nullptr);
    stepSeconds(4.f);
    engine::Node* close = engine::test::findByName(result, "CloseButton");
    if (close == nullptr) close = engine::test::findByName(result, "HomeButton");
    ASSERT_NE(close, nullptr);
    tapNode(close, 2.f);
    EXPECT_NE(home(), nullptr);
    EXPECT_TRUE(store()->getBoolForKey("Quilo_READMULTIPLAYERDATA"));
    EXPECT_EQ(store()->getIntegerForKey("Quilo_PlayerWins"), 0);
}

TEST_F(MatchTest, OfflineForTenSecondsLosesTheMatch) {
    setCoins(100);
    startMatchFromHome();
    bridge->setOnline(false);
    stepSeconds(0.5f);
    EXPECT_TRUE(match()->getOpponentManager()->isInterrupted());
    stepSeconds(9.f);
    EXPECT_FALSE(match()->isMatchOver());
    stepSeconds(1.5f);
    EXPECT_TRUE(match()->isMatchOver());
    EXPECT_FALSE(match()->isPlayerWon());
}

}  // namespace
}  // namespace quilo_test
