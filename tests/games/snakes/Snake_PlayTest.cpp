// Snakes and ladders as players meet it: the lobby's buttons, the dice
// rolled by taps on the blinking holder, the computer's turns, the tokens'
// hops, climbs and slides, the result popup and what it pays, the exit
// popup, and a game of three people on one device.

#include "engine/2d/Menu.h"
#include "engine/2d/Texture2D.h"
#include "engine/audio/AudioEngine.h"
#include "engine/ui/EditBox.h"
#include "tests/games/snakes/SnakesFixture.h"

namespace {

using engine::Vec2;
using engine::test::findByName;
using engine::test::worldCenter;

using snakes_test::SnakesTest;

TEST_F(SnakesTest, GamesAgainstTheComputerEndInTheirResultAndOnlyAWinOfThePlayerPaysOnce) {
    std::set<int> winners;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        engine::Random::seed(seed);
        const int before = wallet()->getCoinCount();
        const std::string economyBefore = economy();
        Snake_GameScene* scene = startGame(true, 2);
        Snake_GameLayer* layer = scene->getGameLayer();
        const std::vector<int> turns = playToTheResult(layer, 900.f);
        ASSERT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 16) << "seed " << seed;
        // The person only ever tapped on their own turns.
        for (int t : turns) EXPECT_EQ(t, 1);
        const int winner = store()->getIntegerForKey("WINNER");
        winners.insert(winner);
        EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(winner - 1), 100);
        stepSeconds(3.f);
        EXPECT_EQ(wallet()->getCoinCount() - before, winner == 1 ? 25 : 0) << "seed " << seed;
        // What the win paid is on the card, with its coin; a loss shows no reward.
        auto* reward = dynamic_cast<engine::Label*>(findByName(scene, "SnakeResultReward"));
        if (winner == 1) {
            ASSERT_NE(reward, nullptr) << "seed " << seed;
            EXPECT_EQ(reward->getString(),
                      LanguageTranslator::withNumber(LanguageTranslator::getInstance()->getTranslatorStringWithTag(
                                                         "YouEarnedZandri"),
                                                     25));
            EXPECT_EQ(reward->getString().find('%'), std::string::npos);
            EXPECT_TRUE(reward->isVisible());
            // It stands clear of the players' names and of the tip below.
            const engine::Rect box = engine::test::worldBoundingBox(reward);
            for (const char* other : {"SnakeResultName1", "SnakeResultName2", "GameTip"}) {
                engine::Node* n = findByName(scene, other);
                ASSERT_NE(n, nullptr) << other;
                EXPECT_FALSE(box.intersectsRect(engine::test::worldBoundingBox(n))) << other;
            }
            EXPECT_NE(findByName(scene, "SnakeResultRewardCoin"), nullptr);
        } else {
            EXPECT_EQ(reward, nullptr) << "seed " << seed;
        }
        const std::string records = economy().substr(std::min(economy().size(), economyBefore.size()));
        EXPECT_EQ(occurrences(records, "snake_ladder_win"), winner == 1 ? 1 : 0);
        // Nothing moves or arms under the result, and the bar stays off.
        EXPECT_FALSE(layer->isDiceTouchEnabled());
        EXPECT_FALSE(layer->getHudLayer()->areButtonsEnabled());
        const int steps0 = layer->getPlayerManager()->getPlayerStep(0);
        const int steps1 = layer->getPlayerManager()->getPlayerStep(1);
        tap(worldCenter(layer->getHolder(1)));
        stepSeconds(2.f);
        EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(0), steps0);
        EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(1), steps1);
        // Play again: a new game; the result already paid is not paid again.
        press(findByName(scene, "SnakeResultPlayAgain"));
        stepSeconds(1.5f);
        ASSERT_NE(game(), nullptr);
        EXPECT_NE(game(), scene);
        EXPECT_EQ(wallet()->getCoinCount() - before, winner == 1 ? 25 : 0);
    }
    // The seeds give both endings, so both branches above were seen.
    EXPECT_EQ(winners, (std::set<int>{1, 2}));
}

TEST_F(SnakesTest, ThreePeopleOnOneDeviceTakeTurnsInOrderAndTheirGamePaysNothing) {
    engine::Random::seed(11);
    const int before = wallet()->getCoinCount();
    Snake_GameScene* scene = startGame(false, 3);
    Snake_GameLayer* layer = scene->getGameLayer();
    ASSERT_NE(layer->getHolder(3), nullptr);
    EXPECT_EQ(layer->getHolder(4), nullptr);
    const std::vector<int> turns = playToTheResult(layer, 1500.f);
    ASSERT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 16);
    ASSERT_GE(turns.size(), 6u);
    for (std::size_t i = 0; i < turns.size(); ++i) EXPECT_EQ(turns[i], static_cast<int>(i % 3) + 1) << i;
    stepSeconds(2.f);
    EXPECT_EQ(wallet()->getCoinCount(), before);
    EXPECT_EQ(occurrences(economy(), "snake_ladder_win"), 0);
    // The result shows every player, the winner marked.
    EXPECT_NE(findByName(scene, "SnakeResultCircle3"), nullptr);
    EXPECT_NE(findByName(scene, "SnakeResultWinner"), nullptr);
}

TEST_F(SnakesTest, OnlyTheBlinkingPlayersHolderRollsAndTheComputerRollsByItself) {
    engine::Random::seed(5);
    Snake_GameScene* scene = startGame(true, 2);
    Snake_GameLayer* layer = scene->getGameLayer();
    // A tap on the computer's holder, or beside every holder, rolls nothing.
    tap(worldCenter(layer->getHolder(2)));
    tap(Vec2(384.f, 900.f));
    stepSeconds(1.f);
    EXPECT_EQ(layer->getTurn(), 0);
    EXPECT_EQ(layer->getPlayerManager()->getPlayerStep(0), 0);
    EXPECT_TRUE(layer->isDiceTouchEnabled());
    // The player's tap rolls their planned first roll and moves the token.
    const int planned = layer->getPlan(1).front();
    tap(worldCenter(layer->getHolder(1)));
    stepFrames(1);
    EXPECT_FALSE(layer->isDiceTouchEnabled());
    stepSeconds(0.6f);
    EXPECT_EQ(layer->getShownRoll(), planned);
    // The computer's turn follows without a tap, 0.8 s after the hand-over.
    stepSeconds(8.f);
    EXPECT_NE(layer->getPlayerManager()->getPlayerStep(1), 0);
    EXPECT_EQ(layer->getTurn(), 0);
}

TEST_F(SnakesTest, TokensHopClimbSlideAndSpreadOnTheirCells) {
    Snake_GameScene* scene = startGame(false, 4);
    Snake_GameLayer* layer = scene->getGameLayer();
    Snake_PlayerManager* tokens = layer->getPlayerManager();
    Snake_BoardGridManager* board = layer->getBoardManager();
    // The board: cell 1 bottom-left, 10 bottom-right, 11 above it, 100 top-left.
    EXPECT_NEAR(board->getgridPos(0).x, 42.f, 0.01f);
    EXPECT_NEAR(board->getgridPos(9).x, 726.f, 0.01f);
    EXPECT_NEAR(board->getgridPos(10).x, 726.f, 0.01f);
    EXPECT_NEAR(board->getgridPos(99).x, 42.f, 0.01f);
    EXPECT_NEAR(board->getgridPos(99).y - board->getgridPos(0).y, 684.f, 0.01f);

    struct Move {
        int from, roll, cell;
    };
    // A ladder foot climbs, a snake head slides, a roll past 100 stays.
    for (const Move& m : {Move{1, 3, 15}, Move{96, 2, 79}, Move{97, 5, 97}, Move{50, 0, 50}}) {
        tokens->getPlayer(0)->setSteps(m.from);
        tokens->getPlayer(0)->getPlayerSprite()->setPosition(board->getgridPos(m.from - 1));
        if (m.roll == 0) continue;
        tokens->setplayerPos(1, m.roll);
        // The landing cell is stored at once, before the hops are drawn.
        EXPECT_EQ(tokens->getPlayerStep(0), m.from + m.roll > 100 ? m.from : m.from + m.roll);
        stepSeconds(7.f);
        EXPECT_EQ(tokens->getPlayerStep(0), m.cell) << m.from << "+" << m.roll;
        const Vec2 at = tokens->getPlayer(0)->getPlayerSprite()->getPosition();
        EXPECT_LT(at.distance(board->getgridPos(m.cell - 1)), 0.5f) << m.from << "+" << m.roll;
    }
    // Four tokens on one cell stand apart around its centre.
    for (int i = 1; i < 4; ++i) {
        tokens->getPlayer(i)->setSteps(53);
        tokens->getPlayer(i)->getPlayerSprite()->setPosition(board->getgridPos(52));
    }
    tokens->getPlayer(0)->setSteps(51);
    tokens->setplayerPos(1, 2);
    stepSeconds(4.f);
    const Vec2 centre = board->getgridPos(52);
    const Vec2 expected[] = {Vec2(5.f, -5.f), Vec2(5.f, 5.f), Vec2(-5.f, -5.f), Vec2(-5.f, 5.f)};
    for (int i = 0; i < 4; ++i) {
        const Vec2 offset = tokens->getPlayer(i)->getPlayerSprite()->getPosition() - centre;
        EXPECT_NEAR(offset.x, expected[i].x, 0.01f) << i;
        EXPECT_NEAR(offset.y, expected[i].y, 0.01f) << i;
    }
}

TEST_F(SnakesTest, TheBackButtonOpensTheExitPopupWhoseNoResumesAndYesLeavesForTheLobby) {
    engine::Random::seed(3);
    Snake_GameScene* scene = startGame(true, 2);
    Snake_GameLayer* layer = scene->getGameLayer();
    press(layer->getHudLayer()->getBackButton());
    stepSeconds(0.8f);
    ASSERT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 6);
    EXPECT_FALSE(layer->isPlayEnabled());
    // The board takes no roll under the popup.
    tap(worldCenter(layer->getHolder(1)));
    stepFrames(1);
    EXPECT_TRUE(layer->isDiceTouchEnabled());
    press(findByName(scene, "SnakeExitNo"));
    stepSeconds(1.f);
    EXPECT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 0);
    EXPECT_TRUE(layer->isPlayEnabled());
    EXPECT_TRUE(layer->getHudLayer()->areButtonsEnabled());
    // The back key opens it too; Yes goes to the lobby.
    backKey();
    stepSeconds(0.8f);
    ASSERT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 6);
    press(findByName(scene, "SnakeExitYes"));
    stepSeconds(2.f);
    ASSERT_NE(lobby(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
}

// The back key sends the exit question away as No does; a tap on its Yes
// as it starts to go neither reports a quit nor leaves the game.
TEST_F(SnakesTest, YesTappedAsTheBackKeySendsTheExitPopupAwayLeavesNothing) {
    engine::Random::seed(3);
    Snake_GameScene* scene = startGame(true, 2);
    Snake_GameLayer* layer = scene->getGameLayer();
    backKey();
    stepSeconds(0.8f);
    ASSERT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 6);
    backKey();
    stepSeconds(0.1f);
    press(findByName(scene, "SnakeExitYes"));
    stepSeconds(2.f);
    EXPECT_EQ(game(), scene);
    EXPECT_EQ(layer->getHudLayer()->getPopUpManager()->getPopUpType(), 0);
    EXPECT_TRUE(layer->isPlayEnabled());
    for (const auto& call : bridge->named("PostFirBaseAnalyticsEvents"))
        EXPECT_NE(call.values.at(0), "Snakes_LaddersQuit");
}

TEST_F(SnakesTest, TheLobbyStartsAGameAgainstTheComputerAndALocalGameOfTheChosenCount) {
    Snake_MenuScene* menu = openLocalPlayers();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getMenuLayer()->getPopUpManager()->getPopUpType(), Snake_ChoosePlayerPopUp::kType);
    press(findByName(menu, "SnakeCount3P"));
    EXPECT_EQ(store()->getIntegerForKey("PLAYERS_NUM"), 3);
    EXPECT_NE(findByName(menu, "SnakePlayerName3"), nullptr);
    press(findByName(menu, "SnakeChoosePlay"));
    stepSeconds(2.f);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->getGameLayer()->getPlayerCount(), 3);
    EXPECT_FALSE(game()->getGameLayer()->isWithComputer());
    EXPECT_EQ(me_PlayerGreen, "PLAYER 3");

    runScene(Snake_MenuScene::create());
    stepSeconds(0.5f);
    press(findByName(lobby(), "SnakePlayvsComp"));
    stepSeconds(1.f);
    ASSERT_NE(game(), nullptr);
    EXPECT_TRUE(game()->getGameLayer()->isWithComputer());
    EXPECT_EQ(me_PlayerBlue, LanguageTranslator::getInstance()->getTranslatorStringWithTag("Computer"));
}

// The lobby's sound switch stands hidden: a tap where it waits changes
// nothing. Shown, it turns sound off with a click and on again silently,
// its icon following; the lobby's buttons going off leave it alone.
TEST_F(SnakesTest, TheLobbysHiddenSoundSwitchTurnsSoundOffWithAClickAndOnSilently) {
    me_bSound = true;
    store()->setBoolForKey("Sound", true);
    runScene(Snake_MenuScene::create());
    stepSeconds(0.5f);
    Snake_MenuLayer* menu = lobby()->getMenuLayer();
    CMenuItemImage* button = menu->getSoundButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());
    EXPECT_NE(menu->getSoundIcon()->getTexture()->getPath().find("Speaker.png"), std::string::npos);
    const auto clicks = [] {
        return engine::AudioEngine::getInstance()->countCalls("playEffect", "Sound/sfx_button_click.mp3");
    };
    const std::size_t before = clicks();
    press(button);
    EXPECT_TRUE(me_bSound);
    EXPECT_TRUE(store()->getBoolForKey("Sound"));
    EXPECT_EQ(clicks(), before);

    button->setVisible(true);
    struct Step {
        bool soundAfter;
        const char* icon;
        std::size_t clicksAfter;
    };
    for (const Step& step : {Step{false, "Mute.png", before + 1}, Step{true, "Speaker.png", before + 1}}) {
        SCOPED_TRACE(step.icon);
        press(button);
        EXPECT_EQ(me_bSound, step.soundAfter);
        EXPECT_EQ(store()->getBoolForKey("Sound", !step.soundAfter), step.soundAfter);
        EXPECT_NE(menu->getSoundIcon()->getTexture()->getPath().find(step.icon), std::string::npos);
        EXPECT_EQ(clicks(), step.clicksAfter);
    }
    // The coin store over the lobby turns its buttons off, not the switch.
    press(findByName(lobby(), "SnakeCoinPlus"));
    stepSeconds(0.8f);
    ASSERT_NE(menu->getPopUpManager()->getPopUp(), nullptr);
    EXPECT_FALSE(menu->getMenu()->isEnabled());
    EXPECT_TRUE(button->isEnabled());
}

// A name box emptied keeps the last text that was in it, character by
// character as the keyboard deletes; a box never typed in keeps its seat's
// default.
TEST_F(SnakesTest, AClearedNameBoxKeepsTheLastNameTypedInIt) {
    struct Case {
        int seat;
        const char* typed;
        int deleted;  // characters deleted after typing; -1: all of them
        const char* kept;
    };
    const Case cases[] = {{1, "Om", -1, "O"},       {2, "Mina", 1, "Min"},     {2, "", -1, "PLAYER 2"},
                          {1, "Rahul Kumar", -1, "R"}, {2, "Asha", 0, "Asha"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seat) + " " + c.typed + " " + std::to_string(c.deleted));
        Snake_MenuScene* menu = openLocalPlayers();
        ASSERT_NE(menu, nullptr);
        auto* box = dynamic_cast<engine::ui::EditBox*>(findByName(menu, "SnakePlayerName" + std::to_string(c.seat)));
        ASSERT_NE(box, nullptr);
        box->openKeyboard();
        box->typeText(c.typed);
        for (int d = 0; c.deleted < 0 || d < c.deleted; ++d) {
            if (!box->deleteBackward()) break;
        }
        box->pressReturn();
        if (c.deleted < 0) {
            EXPECT_EQ(box->getText(), "");
        }
        press(findByName(menu, "SnakeChoosePlay"));
        stepSeconds(2.f);
        ASSERT_NE(game(), nullptr);
        EXPECT_EQ(Snake_GameLayer::playerName(c.seat), c.kept);
        EXPECT_EQ(Snake_GameLayer::playerName(3 - c.seat), "PLAYER " + std::to_string(3 - c.seat));
    }
}

}  // namespace
