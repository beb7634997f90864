// The ludo lobby as a player uses it: the three ways to play, the
// choose-players popup, the popup host and the coin-bet match from the
// stake to the prize.

#include <cmath>
#include <iterator>

#include "common/FitText.h"
#include "common/GameManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Transition.h"
#include "engine/base/Random.h"
#include "engine/ui/EditBox.h"
#include "games/ludo/ChoosePlayerPopUp.h"
#include "games/ludo/NLD_PopupManager.h"
#include "games/shared_board/BoardGameNames.h"
#include "popups/BetSelectionPopup.h"
#include "tests/games/ludo/LudoScreenFixture.h"
#include "tests/support/LabelInk.h"
#include "tests/support/ReadyPictures.h"
#include "tests/support/StoreFile.h"

namespace ludo {
namespace test {
namespace {

using engine::test::findAllByName;
using engine::test::findByName;

// Drives the lobby from outside: a test fills in the store, wallet or language, opens the lobby,
// presses nodes by name, steps frames and then reads what came of it from the running scene, the
// store, the wallet and the calls recorded by the bridge. The order matters, as a press looks in
// the scene now running, and popups and scene changes need stepped time before they can be
// checked.
class LobbyTest : public LudoScreenTest {
protected:
    // Makes a new menu scene on each call and steps one frame before asking lobby() for it. Values
    // the lobby should start from, such as the coins or the language, have to be set before this
    // call. The layer returned belongs to that scene, so do not keep it past the next scene
    // change.
    NLD_MenuLayer* openLobby() {
        runScene(NLD_MenuScene::create());
        stepFrames(1);
        return lobby()->getMenuLayer();
    }
    // Takes the first node of that name in the running scene. A missing node fails the test by its
    // name and skips the press, but the ASSERT leaves only this helper: the calling test runs on.
    void pressNamed(const std::string& name) {
        engine::Node* n = findByName(runningScene(), name);
        ASSERT_NE(n, nullptr) << name;
        press(n);
    }
    // Names in seat order, so that one comparison checks the number of seats, their names and
    // their order together.
    std::vector<std::string> seatNames(NLD_GameScene* scene) {
        std::vector<std::string> out;
        for (const auto& s : scene->getSeats()) out.push_back(s->name);
        return out;
    }
    // The zones in the same seat order as seatNames, so the two lists can be read side by side.
    std::vector<int> seatZones(NLD_GameScene* scene) {
        std::vector<int> out;
        for (const auto& s : scene->getSeats()) out.push_back(s->zone);
        return out;
    }
};

TEST_F(LobbyTest, TheComputerButtonSeatsYouAndTheComputerWhateverNamesWereTypedBefore) {
    // State 2 is what pressing Multiplayer stores, so this is a lobby entered with a match's state
    // and a typed name still set. Neither may reach the game against the computer.
    store()->setIntegerForKey("PLAYER_STATE", 2);
    me_PlayerBlue = "Typed";
    openLobby();
    // Opening the lobby alone puts the state back to 1, before a button is pressed.
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_EQ(me_strLoaction, "LudoHome");
    pressNamed("LudoPlayComputer");
    stepSeconds(0.5f);
    NLD_GameScene* scene = game();
    ASSERT_NE(scene, nullptr) << runningName();
    EXPECT_EQ(scene->getGameType(), kGameTypeComputer);
    EXPECT_EQ(seatNames(scene), (std::vector<std::string>{tr("You"), tr("Computer")}));
    // Two seats take BLUE and GREEN and leave RED out, while four seats fill BLUE, RED, GREEN,
    // YELLOW in that order.
    EXPECT_EQ(seatZones(scene), (std::vector<int>{BLUE, GREEN}));
    // The label is the number of seats as text: "2" here, "4" in the four-player game.
    EXPECT_EQ(wallet()->currentLabel, "2");
    EXPECT_EQ(scene->getSeats()[1]->playerType, COMPUTER);
    EXPECT_EQ(scene->getSeats()[1]->aiType, AI_RANKED);
    // Only the newest of these events is checked, so others posted before it do not matter.
    const auto modes = bridge->named("PostFirBaseAnalyticsEvents");
    ASSERT_FALSE(modes.empty());
    EXPECT_EQ(modes.back().values.at(0), "Ludo_Mode");
    EXPECT_EQ(modes.back().values.at(2), "VsComp");
}

TEST_F(LobbyTest, FourPlayersChosenAndOneNameTypedSitBlueRedGreenYellow) {
    openLobby();
    pressNamed("LudoPlayLocal");
    stepSeconds(0.6f);
    auto* popup = dynamic_cast<ChoosePlayerPopUp*>(lobby()->getMenuLayer()->getPopupManager()->getPopUp());
    ASSERT_NE(popup, nullptr);
    pressNamed("ChoosePlayerCount4P");
    // The count is stored by the press on 4P itself, before Play is pressed.
    EXPECT_EQ(me_ePlayerNumberType, 4);
    auto* blue = dynamic_cast<engine::ui::EditBox*>(findByName(popup, "ChoosePlayerName1"));
    ASSERT_NE(blue, nullptr);
    press(blue);
    // typeText gives back how many characters went in: 11 of the 17 offered.
    EXPECT_EQ(blue->typeText("Ravi Kumar Sharma"), 11);  // a twelfth character does not go in
    blue->pressReturn();
    pressNamed("ChoosePlayerPlay");
    pressNamed("ChoosePlayerPlay");  // once only
    // Long enough for the popup to leave, the short wait after it and the slide into the game,
    // which the play-at-once test below times one by one.
    stepSeconds(1.2f);
    NLD_GameScene* scene = game();
    ASSERT_NE(scene, nullptr) << runningName();
    EXPECT_EQ(scene->getGameType(), kGameTypeLocal);
    // The eleven characters kept are "Ravi Kumar" and the space after it; the name is not trimmed
    // on its way to the seat. The boxes left alone give their default names.
    EXPECT_EQ(seatNames(scene), (std::vector<std::string>{"Ravi Kumar ", "PLAYER 2", "PLAYER 3", "PLAYER 4"}));
    EXPECT_EQ(seatZones(scene), (std::vector<int>{BLUE, RED, GREEN, YELLOW}));
    // The game-start counter names the game, its kind and its seats.
    EXPECT_EQ(wallet()->currentGame, eGame_Ludo);
    EXPECT_EQ(wallet()->currentGameType, kGameTypeLocal);
    EXPECT_EQ(wallet()->currentLabel, "4");
    // The turn order is the seat order.
    EXPECT_EQ(scene->getGameManager()->getCurrentSeat(), 0);
}

// The choose-players popup readies its pictures on the workers as it
// opens, where it comes to rest: once the workers have had the time, no
// frame of its slide decodes or resamples a picture on the engine thread,
// and it comes to rest in the middle of the screen.
TEST_F(LobbyTest, TheChoosePlayersPopUpSlidesInFromPicturesReadiedAsItOpens) {
    engine::Renderer renderer;
    engine::FrameBuffer frame{1, 1};
    openLobby();
    stepSeconds(1.f);
    // The lobby is drawn once before the popup opens, so that whatever picture work this first
    // draw does falls outside the frames measured below.
    renderer.renderRunningScene(frame);
    pressNamed("LudoPlayLocal");
    BoardPopUpHost* host = lobby()->getMenuLayer()->getPopupManager();
    ASSERT_NE(host->getPopUp(), nullptr);
    // Draws and steps 60 frames and gets back a text of the picture work done while drawing. An
    // empty text means none, and a failure prints what there was.
    EXPECT_EQ(engine::test::pictureWorkWhileDrawing(renderer, frame, 60, [this] { stepFrames(1); }), "");
    ASSERT_NE(dynamic_cast<ChoosePlayerPopUp*>(host->getPopUp()), nullptr);
    EXPECT_TRUE(host->getPopUp()->isVisible());
    // The middle of the 768 by 1024 design size: 384 and 512.
    EXPECT_EQ(host->getPopUp()->getPosition(), engine::Vec2(384.f, 512.f));
}

TEST_F(LobbyTest, PlayAtOnceSeatsPlayerOneInBlueAndPlayerTwoInGreenFromTheRight) {
    openLobby();
    pressNamed("LudoPlayLocal");
    stepSeconds(0.6f);
    pressNamed("ChoosePlayerPlay");
    // The steps are cut to fall between events. At 0.55 s the popup is gone and the lobby still
    // runs, at 0.65 s the slide is under way, and at 1.15 s the game is there. A change to the
    // popup's leaving time or to the wait before the game moves these points.
    stepSeconds(0.55f);
    // The popup has left; the game starts a little later, from the right.
    EXPECT_EQ(lobby()->getMenuLayer()->getPopupManager()->getPopUp(), nullptr);
    EXPECT_NE(lobby(), nullptr);
    stepSeconds(0.1f);
    // While one scene gives way to another, the director's running scene is the transition itself,
    // which is how the direction can be seen.
    EXPECT_NE(dynamic_cast<engine::TransitionSlideInR*>(director()->getRunningScene()), nullptr);
    stepSeconds(0.5f);
    NLD_GameScene* scene = game();
    ASSERT_NE(scene, nullptr) << runningName();
    EXPECT_EQ(seatNames(scene), (std::vector<std::string>{"PLAYER 1", "PLAYER 2"}));
    EXPECT_EQ(seatZones(scene), (std::vector<int>{BLUE, GREEN}));
    for (const auto& seat : scene->getSeats()) EXPECT_EQ(seat->playerType, HUMAN);
}

TEST_F(LobbyTest, ChangingThePlayerCountKeepsTypedNamesAndResetsGreen) {
    openLobby();
    pressNamed("LudoPlayLocal");
    stepSeconds(0.6f);
    auto* popup = dynamic_cast<ChoosePlayerPopUp*>(lobby()->getMenuLayer()->getPopupManager()->getPopUp());
    ASSERT_NE(popup, nullptr);
    // With three players the box ChoosePlayerName2 writes me_PlayerGreen, so "Mina" lands there.
    // Going back to two players must replace it with "PLAYER 2", while blue's "Om" stays.
    pressNamed("ChoosePlayerCount3P");
    auto* green = dynamic_cast<engine::ui::EditBox*>(findByName(popup, "ChoosePlayerName2"));
    ASSERT_NE(green, nullptr);
    green->openKeyboard();
    green->typeText("Mina");
    green->pressReturn();
    auto* blue = dynamic_cast<engine::ui::EditBox*>(findByName(popup, "ChoosePlayerName1"));
    blue->openKeyboard();
    blue->typeText("Om");
    blue->pressReturn();
    EXPECT_EQ(me_PlayerGreen, "Mina");
    pressNamed("ChoosePlayerCount2P");
    EXPECT_EQ(me_PlayerGreen, "PLAYER 2");
    EXPECT_EQ(me_PlayerBlue, "Om");
    // The box is looked up again because changing the count leaves a box with no text of its own,
    // the kept name standing in it as the placeholder. The pointer from before the change is not
    // used again.
    blue = dynamic_cast<engine::ui::EditBox*>(findByName(popup, "ChoosePlayerName1"));
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->getText(), "");
    EXPECT_EQ(blue->getPlaceHolder(), "Om");
    // Clearing a box keeps its last name, but green's goes back to the default.
    blue->openKeyboard();
    blue->typeText("X");
    // The box is empty now, yet me_PlayerBlue stays at "X", the last name that was not empty; it
    // goes neither to "" nor back to "Om".
    blue->deleteBackward();
    EXPECT_EQ(me_PlayerBlue, "X");
}

TEST_F(LobbyTest, ClosingChoosePlayersGivesTheLobbyItsButtonsBack) {
    NLD_MenuLayer* menu = openLobby();
    pressNamed("LudoPlayLocal");
    // Opening the popup pauses the game state. The close below has to set it back to Playing.
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Paused);
    stepSeconds(0.6f);
    pressNamed("CloseButton");
    // The popup is still in the scene right after the first press, so its button can be pressed
    // twice. The second press must neither close something else nor upset the lobby.
    pressNamed("CloseButton");
    stepSeconds(1.f);
    NLD_PopupManager* host = menu->getPopupManager();
    EXPECT_EQ(host->getPopUp(), nullptr);
    EXPECT_EQ(host->getDimBackground(), nullptr);
    // Type 0 goes with no popup being open, so the type has to be cleared along with the popup and
    // its dim background.
    EXPECT_EQ(host->getPopUpType(), 0);
    EXPECT_EQ(me_strLoaction, "LudoHome");
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Playing);
    EXPECT_EQ(runningName(), "NLD_MenuScene");
    // The buttons take taps again.
    pressNamed("LudoPlayComputer");
    stepSeconds(0.5f);
    EXPECT_NE(game(), nullptr);
}

// The back key sends the popup away; a tap on its Play as it starts to go
// must not start the game the player has just backed out of.
TEST_F(LobbyTest, PlayTappedAsTheBackKeySendsChoosePlayersAwayStartsNothing) {
    NLD_MenuLayer* menu = openLobby();
    pressNamed("LudoPlayLocal");
    stepSeconds(0.6f);
    backKey();
    // Short enough that the leaving popup is still in the scene: pressNamed would fail the test if
    // Play could no longer be found.
    stepSeconds(0.1f);
    pressNamed("ChoosePlayerPlay");
    // Longer than the 1.15 s in which Play brings up the game in the test above, so a game wrongly
    // started would be running by now.
    stepSeconds(1.5f);
    EXPECT_EQ(menu->getPopupManager()->getPopUp(), nullptr);
    EXPECT_EQ(runningName(), "NLD_MenuScene");
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Playing);
    // The lobby still answers: its button opens the popup again.
    pressNamed("LudoPlayLocal");
    stepSeconds(0.6f);
    EXPECT_NE(dynamic_cast<ChoosePlayerPopUp*>(menu->getPopupManager()->getPopUp()), nullptr);
}

TEST_F(LobbyTest, TwoQuickTapsOnTheStoreOpenOneStore) {
    NLD_MenuLayer* menu = openLobby();
    pressNamed("LudoPlus");
    pressNamed("LudoPlus");
    stepSeconds(0.6f);
    EXPECT_EQ(menu->getPopupManager()->getPopUpType(), 2);
    // getPopUp() gives one popup even if two were added, so the copies are counted by name under
    // the host.
    EXPECT_EQ(findAllByName(menu->getPopupManager(), menu->getPopupManager()->getPopUp()->getName()).size(), 1u);
    // The back key closes it; a second one on the bare lobby goes to the hub.
    backKey();
    stepSeconds(1.f);
    EXPECT_EQ(menu->getPopupManager()->getPopUp(), nullptr);
}

TEST_F(LobbyTest, TheMultiplayerButtonOfflineOnlyTellsThePlayer) {
    // The bridge's answer has to be in place before the button is pressed, as the press is what
    // leads to the toast instead of the betting layer.
    bridge->numbers["isNetworkAvailable"] = 0;
    openLobby();
    pressNamed("LudoMultiplayer");
    stepFrames(2);
    EXPECT_EQ(lobby()->getMenuLayer()->getBettingLayer(), nullptr);
    ASSERT_EQ(bridge->count("ShowToastMessage"), 1);
    EXPECT_EQ(bridge->named("ShowToastMessage")[0].values.at(0), tr("CheckingInternet"));
    // The state stays at the lobby's 1. Online, the same press stores 2.
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
}

// A mode caption too long for one line at a size that reads takes two
// lines on its button instead of shrinking to a sliver.
TEST_F(LobbyTest, EachModeCaptionReadsOnItsButtonInEveryLanguage) {
    for (const char* language : {"ENGLISH", "TAMIL", "MALAYALAM", "HINDI", "ODIA"}) {
        SCOPED_TRACE(language);
        // The language is set before openLobby, so each round reads captions from a lobby newly
        // made in that language.
        me_Language = language;
        openLobby();
        for (const char* name : {"LudoPlayComputer", "LudoPlayLocal", "LudoMultiplayer"}) {
            SCOPED_TRACE(name);
            engine::Node* button = engine::test::findByName(runningScene(), name);
            ASSERT_NE(button, nullptr);
            // The caption has no name to look up, so it is found by type among the button's direct
            // children. Should there be more than one label, the last is taken.
            engine::Label* caption = nullptr;
            for (engine::Node* child : button->getChildren())
                if (auto* l = dynamic_cast<engine::Label*>(child)) caption = l;
            ASSERT_NE(caption, nullptr);
            EXPECT_GE(caption->getRenderingFontSize(), 30.f);
            EXPECT_LE(caption->getStringNumLines(), 2);
            // The size and line limits alone would let two lines stick out of the button, so the
            // drawn text is held to the button's height too. Its width is not checked here.
            const engine::Rect drawn = engine::test::textInParent(caption);
            EXPECT_GE(drawn.getMinY(), 0.f);
            EXPECT_LE(drawn.getMaxY(), button->getContentSize().height);
        }
    }
}

TEST_F(LobbyTest, AMillionCoinsBuildTheCountSmallerAndItStaysSo) {
    // The coins are set before the lobby opens because the label's font size is settled as it is
    // built: seven digits give 23. UpdateCoins later changes the text to "12" and leaves the size
    // alone.
    setCoins(1000000);
    NLD_MenuLayer* menu = openLobby();
    EXPECT_FLOAT_EQ(menu->getCoinLabel()->getSystemFontSize(), 23.f);
    EXPECT_EQ(menu->getCoinLabel()->getString(), "1000000");
    setCoins(12);
    dispatchCustom("UpdateCoins");
    EXPECT_EQ(menu->getCoinLabel()->getString(), "12");
    EXPECT_FLOAT_EQ(menu->getCoinLabel()->getSystemFontSize(), 23.f);
}

TEST_F(LobbyTest, APopupsChainedNameOpensTheNextPopupAfterTheFirstHasLeft) {
    store()->setStringForKey("MiniRollStartTime", engine::Clock::ctimeText(engine::Clock::now() - 100000));
    NLD_MenuLayer* menu = openLobby();
    menu->CheckOptionForEarnCoins();
    stepSeconds(0.6f);
    NLD_PopupManager* host = menu->getPopupManager();
    ASSERT_EQ(host->getPopUpType(), 13);
    engine::Node* roll = findByName(host->getPopUp(), "RollButton");
    ASSERT_NE(roll, nullptr);
    press(roll);
    // The press on Roll writes the name of the next popup on the one still open. The host acts on
    // it only once that popup has left: the type is still 13 after 0.45 s and is 12 by 0.65 s.
    ASSERT_EQ(host->getPopUp()->m_ResultName, "MiniRoll");
    stepSeconds(0.45f);
    EXPECT_EQ(host->getPopUpType(), 13);
    stepSeconds(0.2f);
    EXPECT_EQ(host->getPopUpType(), 12);
    EXPECT_EQ(findAllByName(host, host->getPopUp()->getName()).size(), 1u);
}

// Adds what a coin-bet match needs to the lobby tests: control over whether an opponent is found,
// and a short way to the stake picker. Stakes are read from BetSelectionPopup::kStakes, so most
// expected amounts follow that table.
class MatchTest : public LobbyTest {
protected:
    // Settles through the store whether the matching finds an opponent. All three values are
    // written either way, so nothing left from an earlier call decides the result. Call it before
    // a stake is pressed.
    void opponentAvailable(bool yes) {
        store()->setIntegerForKey("OpponentNotAvailableCount", 0);
        store()->setIntegerForKey("OpponentNotAvailable", yes ? 100 : 0);
        store()->setIntegerForKey("OpponentNotAvailableCountCondition", yes ? 0 : -10);
    }
    // The lobby, online, with 500 coins, its Multiplayer pressed and the
    // stake picker up.
    NLD_MenuLayer* openStakePicker() {
        bridge->numbers["isNetworkAvailable"] = 1;
        setCoins(500);
        NLD_MenuLayer* menu = openLobby();
        pressNamed("LudoMultiplayer");
        stepSeconds(0.8f);
        return menu;
    }
    // The stake buttons share one name and differ by tag. Gives nullptr when no button in the
    // running scene has the tag, for instance before the picker is up.
    engine::Node* stakeButton(int tag) {
        for (engine::Node* n : findAllByName(runningScene(), "StakeButton")) {
            if (n->getTag() == tag) return n;
        }
        return nullptr;
    }
};

TEST_F(MatchTest, ACoinBetMatchChargesTheStakeOnceAndPaysThePrizeOnce) {
    bridge->numbers["isNetworkAvailable"] = 1;
    opponentAvailable(true);
    setCoins(500);
    store()->setStringForKey("PlayerProfileName", "Anjali Ramachandran Iyer");
    // Seeded before the lobby opens, so the whole way to the end of the match draws the same
    // random numbers each run. The winner expected below hangs on this: code that draws one number
    // more or fewer on the way can change who wins.
    engine::Random::seed(77);
    NLD_MenuLayer* menu = openLobby();
    pressNamed("LudoMultiplayer");
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    ASSERT_NE(menu->getBettingLayer(), nullptr);
    stepSeconds(0.8f);
    const BetStake& first = BetSelectionPopup::kStakes[0];
    press(stakeButton(first.tag));
    // The matching screen finds the opponent, takes the stake and opens
    // the match.
    bool fromTheLeft = false;
    // Waits at most 1800 frames and goes one at a time, so that the slide is seen while it runs
    // and is not stepped over.
    for (int i = 0; i < 60 * 30 && !game(); ++i) {
        stepFrames(1);
        engine::Scene* running = director()->getRunningScene();
        // The second cast rules out a slide from the right that would also pass as a
        // TransitionSlideInL, should one type derive from the other.
        fromTheLeft = fromTheLeft || (dynamic_cast<engine::TransitionSlideInL*>(running) != nullptr &&
                                      dynamic_cast<engine::TransitionSlideInR*>(running) == nullptr);
    }
    NLD_GameScene* scene = game();
    ASSERT_NE(scene, nullptr) << runningName();
    EXPECT_TRUE(fromTheLeft);
    stepSeconds(0.5f);
    EXPECT_EQ(scene->getGameType(), kGameTypeMatch);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 2);
    EXPECT_EQ(wallet()->getCoinCount(), 500 - first.entryFee);
    // Reading the records here matters for later: the read after the match expects none of these
    // entries, so it shows only what was recorded since, and a second charge would stand out.
    EXPECT_EQ(occurrences(economy(), "used_for_multiplayer_entry"), 1);
    // Names are bounded for the seats; the opponent is the matched one.
    EXPECT_EQ(scene->getSeats()[0]->name, "Anjali Ramac");
    EXPECT_EQ(scene->getSeats()[1]->name, boundedPlayerName(store()->getStringForKey("OpponentName")));
    ASSERT_TRUE(playToTheEnd(scene, 3600.f));
    const int winner = scene->getCompletePopup()->getWinner();
    // Under this seed the player's taps win the match, so the prize is paid.
    EXPECT_EQ(winner, 0);
    // Won on the board, all four coins home, not by the opponent's timeouts.
    NLD_Player* person = scene->getGameLayer()->getPlayers()[0];
    EXPECT_EQ(finished(person), 4);
    EXPECT_LT(finished(scene->getGameLayer()->getPlayers()[1]), 4);
    EXPECT_EQ(scene->getGameLayer()->getPlayers()[1]->m_crossCount, 0);
    stepSeconds(3.f);
    const int prize = winner == 0 ? first.winAmount : 0;
    EXPECT_EQ(wallet()->getCoinCount(), 500 - first.entryFee + prize);
    // What a kill now would leave holds the prize once.
    EXPECT_EQ(engine::test::committedText("Coins"), std::to_string(500 - first.entryFee + prize));
    // The match's start and its end went out once each, the end as a win.
    const std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_EQ(occurrences(counters, "game_start"), 1) << counters;
    EXPECT_EQ(occurrences(counters, "game_end"), 1) << counters;
    EXPECT_NE(counters.find("|game_end,1,ludo_multiplayer_"), std::string::npos) << counters;
    const std::string records = economy();
    EXPECT_EQ(occurrences(records, "multiplayer_game_complete"), winner == 0 ? 1 : 0);
    EXPECT_EQ(occurrences(records, "used_for_multiplayer_entry"), 0);
    EXPECT_TRUE(me_bMultiPlayerComplete);
    // The winner's field counted the prize in.
    engine::Label* field = winner == 0 ? scene->getCompletePopup()->getPlayerAmount()
                                       : scene->getCompletePopup()->getOpponentAmount();
    EXPECT_EQ(field->getString(), std::to_string(first.winAmount));
    press(scene->getCompletePopup()->getHomeButton());
    // Home has already been answered, so Play Again must do nothing: the lobby comes up and no
    // second stake leaves the wallet.
    press(scene->getCompletePopup()->getPlayAgainButton());
    stepSeconds(1.f);
    EXPECT_EQ(runningName(), "NLD_MenuScene");
    EXPECT_EQ(wallet()->getCoinCount(), 500 - first.entryFee + prize);
    // The lobby's count is the wallet's, the prize in it once.
    auto* count = dynamic_cast<engine::Label*>(findByName(runningScene(), "LudoCoinCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), std::to_string(500 - first.entryFee + prize));
}

// Every stake's fee and prize stand a space clear of the coin before them,
// the five-figure ones too.
TEST_F(MatchTest, EachStakesAmountsStandClearOfTheirCoins) {
    NLD_MenuLayer* menu = openStakePicker();
    ASSERT_NE(menu->getBettingLayer(), nullptr);
    // Tells whether the amount's ink starts far enough right of the coin's drawn edge. Both are
    // compared in world units, as the nodes may sit under parents of different scale. The wanted
    // space is kCaptionIconGap times the font size, and 0.7 of it is enough: if it comes to 10
    // units, a gap of 7 passes and 6 fails.
    const auto clearOfCoin = [](const engine::Node* coin, const engine::Label* amount) {
        const engine::Vec2 coinRight =
            coin->getParent()->convertToWorldSpace(engine::Vec2(iconDrawnRight(coin), coin->getPositionY()));
        // The space is a length and not a point, so the parent's converted origin is subtracted to
        // leave only the scaling.
        const engine::Vec2 space = coin->getParent()->convertToWorldSpace(
                                       engine::Vec2(kCaptionIconGap * amount->getSystemFontSize(), 0.f)) -
                                   coin->getParent()->convertToWorldSpace(engine::Vec2::ZERO);
        return engine::test::worldInkBox(amount).getMinX() - coinRight.x >= 0.7f * space.x;
    };
    std::vector<engine::Node*> winCoins = findAllByName(runningScene(), "WinCoin");
    std::vector<engine::Node*> wins = findAllByName(runningScene(), "WinAmount");
    // One coin and one amount per stake. The lists are not paired by index; the loop below matches
    // them by height on the screen.
    ASSERT_EQ(winCoins.size(), std::size(BetSelectionPopup::kStakes));
    ASSERT_EQ(wins.size(), winCoins.size());
    for (const BetStake& s : BetSelectionPopup::kStakes) {
        SCOPED_TRACE(s.entryFee);
        engine::Node* button = stakeButton(s.tag);
        ASSERT_NE(button, nullptr);
        auto* fee = dynamic_cast<engine::Label*>(findByName(button, "Fee"));
        ASSERT_NE(fee, nullptr);
        EXPECT_TRUE(clearOfCoin(findByName(button, "FeeCoin"), fee)) << fee->getString();
        // The prize on the button's row: the coin nearest it in height.
        const float rowY = button->getParent()->convertToWorldSpace(button->getPosition()).y;
        // The first amount is taken as it comes and then gives way only to one strictly nearer in
        // height. With the row at 500 and amounts at 300, 498 and 700, the distances are 200, 2
        // and 200, so the second is chosen.
        engine::Label* prize = nullptr;
        for (engine::Node* w : wins)
            if (prize == nullptr || std::fabs(w->getParent()->convertToWorldSpace(w->getPosition()).y - rowY) <
                                        std::fabs(prize->getParent()->convertToWorldSpace(prize->getPosition()).y - rowY))
                prize = dynamic_cast<engine::Label*>(w);
        ASSERT_NE(prize, nullptr);
        // Also proves the search above found the right row, since the amount must be this stake's
        // own prize.
        EXPECT_EQ(prize->getString(), std::to_string(s.winAmount));
        // The coin is searched from the prize's height and not the button's, so the two measured
        // together stand on one line.
        engine::Node* coin = nullptr;
        const float prizeY = prize->getParent()->convertToWorldSpace(prize->getPosition()).y;
        for (engine::Node* c : winCoins)
            if (coin == nullptr || std::fabs(c->getParent()->convertToWorldSpace(c->getPosition()).y - prizeY) <
                                       std::fabs(coin->getParent()->convertToWorldSpace(coin->getPosition()).y - prizeY))
                coin = c;
        EXPECT_TRUE(clearOfCoin(coin, prize)) << prize->getString();
    }
}

// The stake picker's title reads whole on its header in the languages whose
// title is long: inside the popup's body and clear of its close button.
TEST_F(MatchTest, TheStakePickersTitleStandsOnItsHeaderClearOfTheCloseButton) {
    // Made before the first label is built and kept until the test ends, so every language is
    // measured under it.
    const engine::test::ShapedLabels shaped;
    for (const char* language : {"ENGLISH", "TAMIL", "MALAYALAM", "TELUGU", "KANNADA", "HINDI"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        openStakePicker();
        const std::vector<BetSelectionPopup*> pickers = engine::test::findAll<BetSelectionPopup>(runningScene());
        // One picker exactly: the one from the language before must have gone with its lobby, or
        // the title measured could be the wrong one.
        ASSERT_EQ(pickers.size(), 1u);
        BetSelectionPopup* picker = pickers.front();
        auto* title = dynamic_cast<engine::Label*>(findByName(picker, "Title"));
        engine::Node* close = findByName(picker, "CloseButton");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(close, nullptr);
        const engine::Rect ink = engine::test::worldInkBox(title);
        // A bounding box is given in the parent's space, so the parent's transform brings it to
        // the world space the title's ink is measured in.
        const engine::Rect shut =
            close->getParent()->getNodeToWorldAffineTransform().apply(close->getBoundingBox());
        EXPECT_LE(ink.getMaxX(), shut.getMinX()) << title->getString();
        // The title stays centred over the stakes, as far from either end.
        const engine::Vec2 middle = title->getParent()->convertToWorldSpace(title->getPosition());
        // Allows the ink's middle to be off by a twentieth of its width, 20 units for a title 400
        // wide.
        EXPECT_NEAR(ink.getMidX(), middle.x, 0.05f * ink.size.width);
        // The right side of the sum is the close button's left edge mirrored about the title's
        // centre. With the centre at 384 and the button starting at 650, the ink may not start
        // left of 118.
        EXPECT_GE(ink.getMinX(), 2.f * middle.x - shut.getMinX());
    }
}

TEST_F(MatchTest, TheBackKeyWithTheStakePopupOpenGoesToTheBettingLayer) {
    NLD_MenuLayer* menu = openStakePicker();
    ASSERT_NE(menu->getBettingLayer(), nullptr);
    // The betting layer answers the key and takes the picker with it. The lobby stays the running
    // scene, its state goes back to 1 and no coins are spent.
    backKey();
    stepSeconds(1.f);
    EXPECT_EQ(menu->getBettingLayer(), nullptr);
    EXPECT_EQ(runningName(), "NLD_MenuScene");
    EXPECT_EQ(menu->getPopupManager()->getPopUpType(), 0);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_EQ(wallet()->getCoinCount(), 500);
}

TEST_F(MatchTest, NoOpponentFoundReturnsToTheLobbyWithNothingSpent) {
    bridge->numbers["isNetworkAvailable"] = 1;
    opponentAvailable(false);
    setCoins(500);
    NLD_MenuLayer* menu = openLobby();
    pressNamed("LudoMultiplayer");
    stepSeconds(0.8f);
    press(stakeButton(BetSelectionPopup::kStakes[0].tag));
    // Ends when the betting layer goes or after 1800 frames; the check that follows tells the two
    // apart.
    for (int i = 0; i < 60 * 30 && menu->getBettingLayer(); ++i) stepFrames(1);
    EXPECT_EQ(menu->getBettingLayer(), nullptr);
    EXPECT_EQ(runningName(), "NLD_MenuScene");
    EXPECT_EQ(wallet()->getCoinCount(), 500);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    pressNamed("LudoPlayComputer");
    stepSeconds(0.5f);
    EXPECT_NE(game(), nullptr);
}

TEST_F(MatchTest, AStakeAboveTheCoinsOffersWaysToEarnThem) {
    bridge->numbers["isNetworkAvailable"] = 1;
    // One coin short of the second stake, the closest the wallet can be without affording it.
    setCoins(BetSelectionPopup::kStakes[1].entryFee - 1);
    NLD_MenuLayer* menu = openLobby();
    pressNamed("LudoMultiplayer");
    stepSeconds(0.8f);
    press(stakeButton(BetSelectionPopup::kStakes[1].tag));
    stepSeconds(1.5f);
    EXPECT_EQ(menu->getBettingLayer(), nullptr);
    // Type 13 is the popup CheckOptionForEarnCoins opens from the lobby, put up here in place of
    // the betting layer.
    EXPECT_EQ(menu->getPopupManager()->getPopUpType(), 13);
    EXPECT_EQ(store()->getIntegerForKey("PLAYER_STATE"), 1);
    EXPECT_EQ(wallet()->getCoinCount(), BetSelectionPopup::kStakes[1].entryFee - 1);
    const auto toasts = bridge->named("ShowToastMessage");
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().values.at(0), tr("NotEnoughZandri"));
}

TEST_F(MatchTest, AReplayWithExactlyTheStakeStartsTheMatchAndOneCoinLessGoesHome) {
    // Either side of the limit for a fee of 50: 50 coins must be enough and 49 must not.
    for (int coins : {50, 49}) {
        SCOPED_TRACE(coins);
        // The match is started directly, without the matching screen, so the fee and prize are put
        // in the store by hand and the first match charges nothing.
        store()->setIntegerForKey("BetEntryFee", 50);
        store()->setIntegerForKey("WinAmount", 100);
        NLD_GameScene* scene = startGame(kGameTypeMatch, {makeSeat(0, "A", BLUE, HUMAN, AI_NONE),
                                                            makeSeat(1, "B", GREEN, COMPUTER, AI_RANKED)});
        // Set once the match has started. The player then loses, so no prize is added and the
        // wallet holds exactly this amount when Play Again is pressed.
        setCoins(coins);
        // The opponent wins on the player's three time-outs.
        for (int i = 0; i < 120 * 60 && !scene->getCompletePopup()->isShown(); ++i) stepFrames(1);
        ASSERT_TRUE(scene->getCompletePopup()->isShown());
        stepSeconds(1.f);
        press(scene->getCompletePopup()->getPlayAgainButton());
        stepSeconds(1.f);
        if (coins == 50) {
            ASSERT_NE(game(), nullptr);
            // A replay is a new scene with the same opponent. The old pointer is only compared
            // here, not followed, since its scene has been replaced.
            EXPECT_NE(game(), scene);
            EXPECT_EQ(game()->getSeats()[1]->name, "B");
            EXPECT_EQ(wallet()->getCoinCount(), 0);
        } else {
            // Too few coins: the replay falls back to the lobby and the 49 are left untouched.
            EXPECT_EQ(runningName(), "NLD_MenuScene");
            EXPECT_EQ(wallet()->getCoinCount(), 49);
        }
    }
}

}  // namespace
}  // namespace test
}  // namespace ludo
