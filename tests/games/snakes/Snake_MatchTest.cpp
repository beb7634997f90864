// The coin-bet match as the player meets it: the lobby's Multiplayer button,
// the stake and the matching screen, the turns against the simulated
// opponent under the turn timer, the result card and what it pays, Play
// again back to the stake, a lost connection that ends or resumes the
// match, and the double back press that forfeits it.

#include "tests/games/snakes/SnakesFixture.h"

#include "base/GameTable.h"
#include "common/ShutterAnimation.h"
#include "engine/base/Clock.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/shared_word/MatchResultCard.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_MenuScene.h"
#include "games/snakes/Snake_MultiplayerGameScene.h"
#include "games/snakes/Snake_MultiplayerHud.h"
#include "popups/BetSelectionPopup.h"
#include "popups/MGameCompletePopUp.h"

namespace {

using engine::test::findByName;
using engine::test::findAllByName;
using engine::test::worldCenter;

class SnakesMatchTest : public snakes_test::SnakesTest {
protected:
    void SetUp() override {
        SnakesTest::SetUp();
        bridge->numbers["isNetworkAvailable"] = 1;
        // The matching screen finds an opponent at once.
        store()->setIntegerForKey("OpponentNotAvailableCount", 0);
        store()->setIntegerForKey("OpponentNotAvailable", 100);
        store()->setIntegerForKey("OpponentNotAvailableCountCondition", 0);
    }
    void setCoins(int coins) { wallet()->addCoins(coins - wallet()->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None); }
    Snake_MultiplayerGameScene* match() const {
        return dynamic_cast<Snake_MultiplayerGameScene*>(director()->getRunningScene());
    }
    engine::Node* stakeButton(int tag) {
        for (engine::Node* n : findAllByName(director()->getRunningScene(), "StakeButton")) {
            if (n->getTag() == tag) return n;
        }
        return nullptr;
    }
    // A match as the lobby leaves it, without a stake charged.
    Snake_MultiplayerGameScene* startMatch() {
        store()->setBoolForKey("WITHMULTIPLAYER", true);
        store()->setBoolForKey("WITHCOMP", false);
        store()->setIntegerForKey("PLAYERS_NUM", 2);
        store()->setIntegerForKey("PLAYER_STATE", 2);
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        auto* scene = Snake_MultiplayerGameScene::create();
        runScene(scene);
        stepFrames(1);
        return scene;
    }
    // The player taps the blinking holder on their turns (after waiting
    // `hesitate` seconds on the first one) until the result card is up.
    bool playMatch(Snake_MultiplayerGameScene* scene, float seconds, float hesitate = 0.f) {
        Snake_GameLayer* layer = scene->getGameLayer();
        Snake_MultiplayerHud* hud = scene->getHud();
        const int frames = static_cast<int>(seconds * 60.f);
        const int wait = static_cast<int>(hesitate * 60.f);
        for (int i = 0; i < frames; ++i) {
            if (hud->getResultCard()->wasShown()) return true;
            if (i >= wait && layer->getTurn() == 0 && layer->isDiceTouchEnabled() && hud->isTimerOn()) {
                tap(worldCenter(layer->getHolder(1)));
            }
            stepFrames(1);
        }
        return hud->getResultCard()->wasShown();
    }
    // The crosses on the match screen: the player's (left half) and the
    // opponent's (right half).
    static std::pair<int, int> crosses(engine::Node* hud) {
        std::pair<int, int> n{0, 0};
        for (engine::Node* cross : findAllByName(hud, "MatchCross")) {
            if (!cross->isVisible()) continue;
            (worldCenter(cross).x < 384.f ? n.first : n.second) += 1;
        }
        return n;
    }
    std::vector<engine::test::TestBridge::Call> completions() const {
        std::vector<engine::test::TestBridge::Call> out;
        for (const auto& call : bridge->named("PostFirBaseAnalyticsEvents")) {
            if (!call.values.empty() && call.values[0] == "SnakeLadderCompleted") out.push_back(call);
        }
        return out;
    }
    int toasts(const std::string& tag) const {
        int n = 0;
        const std::string text = LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
        for (const auto& call : bridge->named("ShowToastMessage")) n += (!call.values.empty() && call.values[0] == text);
        return n;
    }
};

TEST_F(SnakesMatchTest, AMatchFromTheLobbyChargesTheStakeOncePaysOnceAndPlayAgainOpensTheStakeAgain) {
    setCoins(500);
    // Wrong answers carried in from an earlier match, which this one shows
    // and its result clears.
    store()->setIntegerForKey("WRONG_CONDITION", 2);
    store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", 1);
    // Keys of other games that a snakes match must leave as they are.
    store()->setBoolForKey("ISFIRST", true);
    store()->setFloatForKey("LIFESCALEUPDATE", 7.f);
    store()->setFloatForKey("PLAYERSCALE", 33.f);
    store()->setFloatForKey("OPPONENTSCALE", 44.f);
    store()->setIntegerForKey("PLAYERSCORE", 5);
    store()->setIntegerForKey("OPPOSCORE", 6);
    engine::Random::seed(21);
    runScene(Snake_MenuScene::create());
    stepSeconds(0.5f);
    Snake_MenuLayer* menu = lobby()->getMenuLayer();
    press(findByName(lobby(), "SnakeMultiplayer"));
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    ASSERT_NE(menu->getBettingLayer(), nullptr);
    stepSeconds(0.8f);
    const BetStake& stake = BetSelectionPopup::kStakes[0];
    press(stakeButton(stake.tag));
    for (int i = 0; i < 60 * 30 && match() == nullptr; ++i) stepFrames(1);
    Snake_MultiplayerGameScene* scene = match();
    ASSERT_NE(scene, nullptr);
    stepSeconds(0.5f);
    EXPECT_EQ(wallet()->getCoinCount(), 500 - stake.entryFee);
    EXPECT_EQ(occurrences(economy(), "used_for_multiplayer_entry"), 1);
    EXPECT_EQ(me_PlayerBlue, boundedPlayerName(store()->getStringForKey("OpponentName")));
    Snake_GameLayer* layer = scene->getGameLayer();
    Snake_MultiplayerHud* hud = scene->getHud();
    ASSERT_NE(hud->getOpponentManager(), nullptr);
    EXPECT_TRUE(layer->isMatch());
    EXPECT_EQ(crosses(hud), (std::pair<int, int>{2, 1}));
    // The prize of the stake stands in the banner.
    EXPECT_EQ(dynamic_cast<engine::Label*>(findByName(hud, "SnakeWinAmount"))->getString(),
              std::to_string(stake.winAmount));

    // The player lets the first turn run out: the bar empties and the turn
    // passes to the opponent, who rolls by itself.
    ASSERT_TRUE(playMatch(scene, 2400.f, 13.f));
    const int winner = store()->getIntegerForKey("WINNER");
    EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(winner - 1), 100);
    stepSeconds(4.f);
    const int prize = winner == 1 ? stake.winAmount : 0;
    EXPECT_EQ(wallet()->getCoinCount(), 500 - stake.entryFee + prize);
    EXPECT_EQ(occurrences(economy(), "multiplayer_game_complete"), winner == 1 ? 1 : 0);
    ASSERT_EQ(completions().size(), 1u);
    EXPECT_EQ(completions()[0].values[6], winner == 1 ? "Win" : "Loose");

    // Nothing is armed under the result: no blinking holder, no roll.
    EXPECT_FALSE(layer->isDiceTouchEnabled());
    EXPECT_FALSE(hud->isTimerOn());
    const int steps0 = layer->getPlayerManager()->getPlayerStep(0);
    const int steps1 = layer->getPlayerManager()->getPlayerStep(1);
    tap(worldCenter(layer->getHolder(1)));
    stepSeconds(12.f);
    EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(0), steps0);
    EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(1), steps1);
    EXPECT_EQ(layer->getHolder(1)->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(layer->getHolder(2)->getNumberOfRunningActions(), 0u);

    // Play again: back to the stake, the replay key spent at once.
    press(findByName(hud, "PlayAgainButton"));
    stepSeconds(1.5f);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
    stepSeconds(1.f);
    ASSERT_NE(lobby()->getMenuLayer()->getBettingLayer(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    EXPECT_EQ(wallet()->getCoinCount(), 500 - stake.entryFee + prize);
    // The stake's back key leaves it for the lobby.
    backKey();
    stepSeconds(1.5f);
    EXPECT_EQ(lobby()->getMenuLayer()->getBettingLayer(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);

    EXPECT_EQ(store()->getIntegerForKey("WRONG_CONDITION", -1), 0);
    EXPECT_EQ(store()->getIntegerForKey("OPPONENT_WRONG_CONDITION", -1), 0);
    EXPECT_TRUE(store()->getBoolForKey("ISFIRST"));
    EXPECT_FLOAT_EQ(store()->getFloatForKey("LIFESCALEUPDATE"), 7.f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("PLAYERSCALE"), 33.f);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("OPPONENTSCALE"), 44.f);
    EXPECT_EQ(store()->getIntegerForKey("PLAYERSCORE"), 5);
    EXPECT_EQ(store()->getIntegerForKey("OPPOSCORE"), 6);
}

// The wrong answers an earlier match left in the store stand as crosses
// under each player, spaced by three quarters of a cross.
TEST_F(SnakesMatchTest, TheStoredWrongAnswersStandAsCrossesUnderEachPlayer) {
    struct Case {
        int player, opponent;
    };
    for (const Case c : {Case{3, 2}, Case{0, 0}, Case{1, 0}}) {
        SCOPED_TRACE(std::to_string(c.player) + "/" + std::to_string(c.opponent));
        store()->setIntegerForKey("WRONG_CONDITION", c.player);
        store()->setIntegerForKey("OPPONENT_WRONG_CONDITION", c.opponent);
        Snake_MultiplayerGameScene* scene = startMatch();
        EXPECT_EQ(crosses(scene->getHud()), (std::pair<int, int>{c.player, c.opponent}));
        const auto row = findAllByName(scene->getHud(), "MatchCross");
        if (c.player >= 2) {
            const float w = row[0]->getContentSize().width;
            EXPECT_NEAR(worldCenter(row[1]).x - worldCenter(row[0]).x, 0.75f * w, 0.01f);
            EXPECT_NEAR(worldCenter(row[0]).x, 25.f, 0.01f);
        }
    }
}

TEST_F(SnakesMatchTest, OfflineOrShortOfCoinsTheMultiplayerButtonLeavesTheLobbyUsableAndChargesNothing) {
    setCoins(BetSelectionPopup::kStakes[1].entryFee - 1);
    runScene(Snake_MenuScene::create());
    stepSeconds(0.5f);
    Snake_MenuLayer* menu = lobby()->getMenuLayer();
    // Offline: a toast, no stake.
    bridge->numbers["isNetworkAvailable"] = 0;
    press(findByName(lobby(), "SnakeMultiplayer"));
    stepSeconds(0.8f);
    EXPECT_EQ(menu->getBettingLayer(), nullptr);
    EXPECT_EQ(toasts("CheckingInternet"), 1);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    // Online, a stake above the wallet: the earn-coins offer, no matching.
    bridge->numbers["isNetworkAvailable"] = 1;
    press(findByName(lobby(), "SnakeMultiplayer"));
    ASSERT_NE(menu->getBettingLayer(), nullptr);
    stepSeconds(0.8f);
    press(stakeButton(BetSelectionPopup::kStakes[1].tag));
    stepSeconds(1.5f);
    EXPECT_EQ(menu->getBettingLayer(), nullptr);
    EXPECT_EQ(toasts("NotEnoughZandri"), 1);
    EXPECT_EQ(menu->getPopUpManager()->getPopUpType(), 13);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_EQ(wallet()->getCoinCount(), BetSelectionPopup::kStakes[1].entryFee - 1);
    EXPECT_EQ(match(), nullptr);
}

TEST_F(SnakesMatchTest, TheMiniRollTheEarnCoinsOfferNamesOpensAfterTheOfferHasLeft) {
    store()->setStringForKey("MiniRollStartTime", engine::Clock::ctimeText(engine::Clock::now() - 100000));
    setCoins(BetSelectionPopup::kStakes[1].entryFee - 1);
    runScene(Snake_MenuScene::create());
    stepSeconds(0.5f);
    Snake_MenuLayer* menu = lobby()->getMenuLayer();
    press(findByName(lobby(), "SnakeMultiplayer"));
    stepSeconds(0.8f);
    press(stakeButton(BetSelectionPopup::kStakes[1].tag));
    stepSeconds(1.5f);
    Snake_PopUpManager* host = menu->getPopUpManager();
    ASSERT_EQ(host->getPopUpType(), 13);
    engine::Node* roll = findByName(host->getPopUp(), "RollButton");
    ASSERT_NE(roll, nullptr);
    press(roll);
    // The offer is still sliding out when the lobby's half second is nearly
    // up; then the roll alone is up.
    const struct {
        float after;
        int shown;
    } steps[] = {{0.f, 13}, {0.45f, 13}, {0.2f, 12}};
    for (const auto& step : steps) {
        stepSeconds(step.after);
        ASSERT_EQ(host->getPopUpType(), step.shown) << step.after;
    }
    EXPECT_EQ(findAllByName(host, host->getPopUp()->getName()).size(), 1u);
}

TEST_F(SnakesMatchTest, PlayAgainSpendsTheReplayKeyAsSoonAsTheLobbyIsBuilt) {
    engine::Random::seed(4);
    Snake_MultiplayerGameScene* scene = startMatch();
    ASSERT_TRUE(playMatch(scene, 2400.f));
    stepSeconds(4.f);
    press(findByName(scene->getHud(), "PlayAgainButton"));
    // Before the stake opens again no other game's home screen could see
    // the replay key: the lobby spent it as it was built.
    stepSeconds(1.f);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
    // The stake is open again; the player backs out of it and goes to a
    // word game, whose home opens no match of its own.
    stepSeconds(1.f);
    ASSERT_NE(lobby()->getMenuLayer()->getBettingLayer(), nullptr);
    backKey();
    stepSeconds(1.f);
    EXPECT_EQ(lobby()->getMenuLayer()->getBettingLayer(), nullptr);
    applyGameTheme(eGame_WordSearch);
    me_iGame = eGame_WordSearch;
    store()->setBoolForKey("Is_First_Launch_WS", true);
    store()->setBoolForKey("Is_First_Launch_WS_Game", true);
    wordsearch::loadQuestLevels();
    runScene(WS_MenuScene::create());
    stepSeconds(2.f);
    auto* home = dynamic_cast<WS_MenuScene*>(director()->getRunningScene());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getMenuLayer()->getBettingLayer(), nullptr);
}

TEST_F(SnakesMatchTest, ALostConnectionClosesTheShutterAndTenSecondsLaterEndsTheMatchAsLost) {
    setCoins(300);
    engine::Random::seed(8);
    Snake_MultiplayerGameScene* scene = startMatch();
    Snake_GameLayer* layer = scene->getGameLayer();
    Snake_MultiplayerHud* hud = scene->getHud();
    stepSeconds(1.f);
    bridge->numbers["isNetworkAvailable"] = 0;
    stepFrames(2);
    EXPECT_TRUE(hud->getOpponentManager()->isInterrupted());
    EXPECT_FALSE(hud->isTimerOn());
    EXPECT_EQ(hud->getShutter()->getShutterAnimationType(), eShutterAnimationType_Close);
    // The board takes no roll behind the shutter.
    tap(worldCenter(layer->getHolder(1)));
    stepSeconds(9.f);
    EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(0), 0);
    EXPECT_FALSE(hud->getResultCard()->wasShown());
    stepSeconds(1.5f);
    ASSERT_TRUE(hud->getResultCard()->wasShown());
    EXPECT_FALSE(hud->getResultCard()->getPopUp()->isWon());
    EXPECT_EQ(toasts("GameDisconnected"), 1);
    ASSERT_EQ(completions().size(), 1u);
    EXPECT_EQ(completions()[0].values[6], "Loose");
    stepSeconds(4.f);
    EXPECT_EQ(wallet()->getCoinCount(), 300);
    // Home leaves for the lobby.
    press(findByName(hud, "HomeButton"));
    stepSeconds(1.5f);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_FALSE(store()->getBoolForKey("ISREPLAYMULTIPLAYER"));
}

TEST_F(SnakesMatchTest, AMatchForfeitedBehindTheShutterHasOneResultAndNoDisconnectedToast) {
    engine::Random::seed(8);
    Snake_MultiplayerGameScene* scene = startMatch();
    Snake_MultiplayerHud* hud = scene->getHud();
    stepSeconds(1.f);
    bridge->numbers["isNetworkAvailable"] = 0;
    stepFrames(2);
    ASSERT_TRUE(hud->getOpponentManager()->isInterrupted());
    backKey();
    backKey();
    stepFrames(1);
    ASSERT_TRUE(hud->getResultCard()->wasShown());
    stepSeconds(11.f);
    EXPECT_EQ(toasts("GameDisconnected"), 0);
    ASSERT_EQ(completions().size(), 1u);
    EXPECT_EQ(completions()[0].values[6], "Quit");
}

TEST_F(SnakesMatchTest, AConnectionBackWithinTenSecondsReopensTheShutterAndPlayGoesOn) {
    engine::Random::seed(8);
    Snake_MultiplayerGameScene* scene = startMatch();
    Snake_GameLayer* layer = scene->getGameLayer();
    Snake_MultiplayerHud* hud = scene->getHud();
    stepSeconds(1.f);
    bridge->numbers["isNetworkAvailable"] = 0;
    stepSeconds(4.f);
    bridge->numbers["isNetworkAvailable"] = 1;
    stepSeconds(6.5f);
    EXPECT_EQ(toasts("GameDisconnected"), 0);
    EXPECT_TRUE(hud->isTimerOn());
    stepSeconds(2.f);
    EXPECT_FALSE(hud->getOpponentManager()->isInterrupted());
    EXPECT_EQ(hud->getShutter()->getShutterAnimationType(), eShutterAnimationType_Open);
    EXPECT_FALSE(hud->getResultCard()->wasShown());
    // The player's turn is still theirs: a tap rolls and moves the token.
    ASSERT_EQ(layer->getTurn(), 0);
    tap(worldCenter(layer->getHolder(1)));
    stepSeconds(6.f);
    EXPECT_GT(layer->getPlayerManager()->getPlayerStep(0), 0);
    // And the match plays on to its result.
    ASSERT_TRUE(playMatch(scene, 2400.f));
}

TEST_F(SnakesMatchTest, OneBackPressWarnsTwoWithinTwoSecondsForfeitTheMatchWithNoCoins) {
    setCoins(200);
    engine::Random::seed(2);
    Snake_MultiplayerGameScene* scene = startMatch();
    Snake_MultiplayerHud* hud = scene->getHud();
    stepSeconds(0.5f);
    press(hud->getBackButton());
    EXPECT_TRUE(hud->isExitArmed());
    EXPECT_EQ(toasts("PressToExit"), 1);
    // The warning lapses after two seconds of timed play.
    stepSeconds(2.5f);
    EXPECT_FALSE(hud->isExitArmed());
    EXPECT_FALSE(hud->getResultCard()->wasShown());
    backKey();
    stepSeconds(0.5f);
    backKey();
    stepFrames(1);
    ASSERT_TRUE(hud->getResultCard()->wasShown());
    EXPECT_TRUE(hud->hasQuit());
    ASSERT_EQ(completions().size(), 1u);
    EXPECT_EQ(completions()[0].values[6], "Quit");
    stepSeconds(4.f);
    EXPECT_EQ(wallet()->getCoinCount(), 200);
    // Once the card has come in, the back key takes it away to the lobby.
    backKey();
    stepSeconds(1.5f);
    EXPECT_NE(lobby(), nullptr);
}

}  // namespace
