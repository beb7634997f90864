// A Quilo Multiplayer match as a player plays it from the home screen: the
// stake and the search, questions answered by the player and by the
// simulated opponent on the tug-of-war bar, and the result, with the stake
// charged once and the prize paid once.

#include "engine/2d/Sprite.h"
#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/quilo/Quilo_PlayerOpponentManager.h"
#include "popups/MGameCompletePopUp.h"
#include "tests/games/quilo/QuiloTest.h"
#include "tests/support/StoreFile.h"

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
    void chooseFirstStake() {
        openHome();
        tapNode(home()->getMultiplayerButton(), 0.6f);
        engine::Node* stake = nullptr;
        for (engine::Node* n : engine::test::findAllByName(runningScene(), "StakeButton")) {
            if (n->getTag() == 2) stake = n;
        }
        ASSERT_NE(stake, nullptr);
        tapNode(stake, 0.6f);
    }
    void startMatchFromHome() {
        chooseFirstStake();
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

TEST_F(MatchTest, AMatchStartsWithEveryMatchKeyAsAtItsFirst) {
    // What a match killed midway leaves behind.
    store()->setFloatForKey("QUILO_PLAYERSCALE", 92.f);
    store()->setFloatForKey("QUILO_OPPONENTSCALE", 8.f);
    store()->setIntegerForKey("QUILO_WRONG_CONDITION", 2);
    store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", 2);
    store()->setIntegerForKey("Quilo_PlayerWins", 4);
    store()->setIntegerForKey("Quilo_OppoWins", 3);
    store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", false);
    setCoins(100);
    startMatchFromHome();
    EXPECT_FLOAT_EQ(store()->getFloatForKey("QUILO_PLAYERSCALE", -1.f), 50.f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("QUILO_OPPONENTSCALE", -1.f), 50.f);
    for (const char* key : {"QUILO_WRONG_CONDITION", "OPPONENT_WRONG_CONDITION", "Quilo_PlayerWins", "Quilo_OppoWins"}) {
        EXPECT_EQ(store()->getIntegerForKey(key, -1), 0) << key;
    }
    // A fresh plan: its first question is the plan's first.
    EXPECT_EQ(Quilo_MultiPlayer::getInstance()->getQuestionIndex(), 1);
    // One time-over is one cross, not the third.
    store()->setFloatForKey("QUILO_OPPONENTSCALE", 50.f);
    for (int i = 0; i < 60 * 25 && store()->getIntegerForKey("QUILO_WRONG_CONDITION") == 0; ++i) {
        store()->setFloatForKey("QUILO_OPPONENTSCALE", 50.f);
        stepFrames(1);
    }
    EXPECT_EQ(store()->getIntegerForKey("QUILO_WRONG_CONDITION"), 1);
    EXPECT_FALSE(match()->isMatchOver());
}

TEST_F(MatchTest, WhenNoQuestionLoadsTheStakeComesBackOnceAndThePlayerGoesHome) {
    writeEveryCopy("Quilo_LevelData/F_English_1.json", levelFileText({{{"C,A,T"}}}));
    setCoins(200);
    chooseFirstStake();
    bool charged = false;
    bool matchScene = false;
    for (int i = 0; i < 30 * 60 && !(matchScene && home() != nullptr); ++i) {
        charged = charged || wallet()->getCoinCount() == 150;
        matchScene = matchScene || dynamic_cast<Quilo_MultiplayerGamescene*>(runningScene()) != nullptr;
        stepFrames(1);
        // At every frame the disk holds the stake with the match open, or
        // neither: a launch after a kill never records a forfeit of a
        // match whose stake came back.
        EXPECT_EQ(engine::test::committedText("OPEN_MATCH") == "(none)", engine::test::committedText("Coins") == "200")
            << "frame " << i;
    }
    stepSeconds(2.f);
    EXPECT_TRUE(charged);
    EXPECT_TRUE(matchScene);
    ASSERT_NE(home(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 200);
    EXPECT_EQ(engine::test::committedText("OPEN_MATCH"), "(none)");
    EXPECT_EQ(bridge->countFir("FourLetter_ENGLISHMultiplayer"), 0);
    ASSERT_FALSE(bridge->toasts().empty());
    EXPECT_EQ(bridge->toasts().back(), LanguageTranslator::getInstance()->getTranslatorStringWithTag("PuzzleNotLoaded"));
}

TEST_F(MatchTest, ThePlayersShowOnlyPicturesOfTheKnownSet) {
    struct Case {
        const char* stored;
        int opponent;
        const char* player;
        const char* other;
    };
    const Case cases[] = {
        {"Avatar5.png", 7, "Avatar5.png", "Avatar7.png"},
        {"Avatar12.png", 12, "Avatar12.png", "Avatar12.png"},
        {"../../files/secret.png", 13, "Avatar1.png", "Avatar1.png"},
        {"Avatar13.png", 0, "Avatar1.png", "Avatar1.png"},
        {"", -4, "Avatar1.png", "Avatar1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        setCoins(100);
        store()->setStringForKey("playerAvatarName", c.stored);
        startMatchFromHome();
        // The search picks the opponent; what is stored then may be anything.
        store()->setIntegerForKey("OpponentAvatarNumber", c.opponent);
        auto* scene = new Quilo_MultiplayerGamescene();
        scene->autorelease();
        runScene(scene);
        stepSeconds(0.5f);
        ASSERT_NE(match(), nullptr);
        const auto face = [this](const char* frame) -> std::string {
            engine::Node* node = engine::test::findByName(match(), frame);
            if (node == nullptr || node->getChildren().empty()) return "<none>";
            auto* sprite = dynamic_cast<engine::Sprite*>(node->getChildren().front());
            return sprite != nullptr ? sprite->getResourceName() : "<none>";
        };
        EXPECT_EQ(face("PlayerFrame"), c.player);
        EXPECT_EQ(face("OpponentFrame"), c.other);
    }
}

TEST_F(MatchTest, TheConnectionIsAskedAtMostOnceAFrame) {
    setCoins(100);
    startMatchFromHome();
    const int before = bridge->count("isNetworkAvailable");
    stepFrames(120);
    const int asked = bridge->count("isNetworkAvailable") - before;
    EXPECT_GT(asked, 0);
    EXPECT_LE(asked, 120);
}

}  // namespace
}  // namespace quilo_test
