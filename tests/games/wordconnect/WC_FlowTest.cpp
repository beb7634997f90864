#include "common/CMenuItemImage.h"
#include "games/shared_word/MatchResultCard.h"
#include "tests/support/StoreFile.h"
#include "common/PopUp.h"
#include "engine/base/Random.h"
#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_HudLayer.h"
#include "games/wordconnect/WC_InterimLayer.h"
#include "games/wordconnect/WC_MenuScene.h"
#include "games/wordconnect/WC_MultiplayerHud.h"
#include "games/wordconnect/WC_PlayerOpponentManager.h"
#include "games/wordconnect/WC_PopUpManager.h"
#include "games/wordconnect/WC_RushHudLayer.h"
#include "popups/BetSelectionPopup.h"
#include "popups/MGameCompletePopUp.h"
#include "popups/RevivePopUp.h"
#include "popups/Tonts.h"
#include "tests/games/wordconnect/WordConnectTest.h"

namespace {

using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::worldCenter;

class WC_FlowTest : public WordConnectTest {
protected:
    void SetUp() override {
        WordConnectTest::SetUp();
        writeAsset("LanguageData/Appreciation_ENGLISH.json", R"([{"Msg_1":"One","Msg_2":"Two","Msg_3":"Three"}])");
    }
    void openLobby() {
        runScene(WC_MenuScene::create());
        stepFrames(2);
    }
    WC_MenuLayer* lobby() const {
        auto* scene = dynamic_cast<WC_MenuScene*>(runningScene());
        return scene ? scene->getMenuLayer() : nullptr;
    }
    WC_GameScene* game() const { return dynamic_cast<WC_GameScene*>(runningScene()); }
    WC_GameLayer* board() const { return game() ? game()->getBoard() : nullptr; }
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(worldCenter(node));
        stepFrames(1);
    }
    void tapNamed(const std::string& name) { tapNode(findByName(runningScene(), name)); }
    // Every word of the level on the board, by strokes.
    void solveLevel() {
        const LevelRecord* level = board()->getAnswerGrid()->getBuiltLevel();
        for (const auto& units : level->wordUnits) {
            spell(board(), units);
            stepSeconds(1.5f);
        }
    }
};

TEST_F(WC_FlowTest, QuestLevelsLeadThroughTheScreenBetweenLevelsToAMilestoneGift) {
    writeCatLevels(12);
    store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", 4);
    setHints(0);
    openLobby();
    tapNode(lobby()->getPlayButton());
    stepSeconds(0.5f);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->getGameType(), eGameType_Play);
    EXPECT_EQ(board()->getLevelId(), 4);
    solveLevel();
    stepSeconds(1.f);
    // Level 4: the between-levels screen counts it and moves the store on.
    WC_InterimLayer* interim = game()->getInterimLayer();
    ASSERT_NE(interim, nullptr);
    EXPECT_EQ(game()->getCurrentScreen(), WC_GameScene::kInterim);
    stepSeconds(2.5f);
    EXPECT_FALSE(interim->isGiftPending());
    EXPECT_EQ(interim->getProgressLabel()->getString(), "4 / 5");
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH"), 5);
    ASSERT_TRUE(interim->getNavigationButton()->isVisible());
    tapNode(interim->getNavigationButton());
    stepSeconds(0.5f);
    EXPECT_EQ(game()->getCurrentScreen(), WC_GameScene::kBoard);
    EXPECT_EQ(board()->getLevelId(), 5);
    // Level 5 completes the first milestone: five hints, recorded once.
    solveLevel();
    stepSeconds(1.f);
    EXPECT_TRUE(interim->isGiftPending());
    EXPECT_EQ(interim->getReward(), 5);
    stepSeconds(9.f);
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_EQ(store()->getIntegerForKey("WORD_CONNECT_REWARD_GRANDED_LEVEL_ENGLISH"), 5);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH"), 6);
    // Played again (the scene left before the store moved on, or a run
    // past the last level), the milestone pays nothing more.
    store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", 5);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    solveLevel();
    stepSeconds(12.f);
    EXPECT_FALSE(game()->getInterimLayer()->isGiftPending());
    EXPECT_EQ(wallet()->getHintCount(), 5);
}

// A level file left in the writable directory with levels but none to
// play ([null, {}]) would show an empty level, count it as completed and
// mark the game progressed: the packaged levels are played instead.
TEST_F(WC_FlowTest, ALevelFileWithNothingToPlayNeverCompletesAnEmptyLevel) {
    writeAsset("wordConnect/content/Levels_ENGLISH.json", "[null, {}]");
    runScene(WC_GameScene::create(eGameType_Play));
    stepSeconds(2.f);
    ASSERT_NE(board(), nullptr);
    const LevelRecord* level = board()->getAnswerGrid()->getBuiltLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->words.empty());
    EXPECT_FALSE(store()->getBoolForKey("WC_PROGRESSED"));
    EXPECT_EQ(store()->getIntegerForKey(WC_Manager::questLevelKey().c_str(), 1), 1);
}

TEST_F(WC_FlowTest, BackFromTheBoardAndPlayAgainKeepsTheLevel) {
    writeCatLevels(6);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    spellWord(board(), "CAT");
    stepSeconds(1.5f);
    tapNode(game()->getQuestHud()->getBackButton());
    stepSeconds(0.5f);
    EXPECT_EQ(game()->getCurrentScreen(), WC_GameScene::kHome);
    EXPECT_EQ(game()->getHomeLayer()->getProgressLabel()->getString(), "0 / 6");
    // Two presses during the slide: the second changes nothing.
    tapNode(game()->getHomeLayer()->getNavigationButton());
    tapNode(game()->getHomeLayer()->getNavigationButton());
    stepSeconds(0.5f);
    EXPECT_EQ(game()->getCurrentScreen(), WC_GameScene::kBoard);
    EXPECT_EQ(foundRows(board()), (std::vector<bool>{true, false}));
    EXPECT_TRUE(board()->isTouchEnabled());
    // The back key on the board goes through the HUD to the home screen.
    backKey();
    stepSeconds(0.5f);
    EXPECT_EQ(game()->getCurrentScreen(), WC_GameScene::kHome);
    // Back on the home screen leaves for the lobby.
    tapNode(game()->getHomeLayer()->getBackButton());
    stepSeconds(0.6f);
    EXPECT_NE(lobby(), nullptr);
}

TEST_F(WC_FlowTest, TheLastLevelLeadsToTheGameCompleteScreenAndLevelOne) {
    writeCatLevels(4);
    store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", 4);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    solveLevel();
    stepSeconds(4.f);
    EXPECT_EQ(game()->getCurrentScreen(), WC_GameScene::kGameComplete);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH"), 1);
    // The back key does nothing there; its own back button leaves.
    backKey();
    stepSeconds(0.5f);
    EXPECT_EQ(game()->getCurrentScreen(), WC_GameScene::kGameComplete);
    tapNamed("WC_GameCompleteBack");
    stepSeconds(0.6f);
    EXPECT_NE(lobby(), nullptr);
}

TEST_F(WC_FlowTest, TheQuestHintIsFreeOnceThenAWalletHintThenTwentyFiveCoins) {
    writeLevels({{"C,A,T,S", {"CAT", "SAT", "ACTS"}, {}}});
    setHints(1);
    setCoins(25);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    WC_HudLayer* hud = game()->getQuestHud();
    auto revealed = [this] {
        int n = 0;
        for (const GridWord* r : board()->getAnswerGrid()->getRows()) n += r->revealed;
        return n;
    };
    tapNode(hud->getHintButton());
    EXPECT_EQ(revealed(), 1);
    EXPECT_TRUE(store()->getBoolForKey("WC_HINT"));
    EXPECT_EQ(wallet()->getHintCount(), 1);
    EXPECT_EQ(hud->getHintLabel()->getString(), LanguageTranslator::getInstance()->getTranslatorStringWithTag("FreeHint") + " X1");
    tapNode(hud->getHintButton());
    EXPECT_EQ(revealed(), 2);
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_TRUE(hud->getPriceIcon()->isVisible());
    tapNode(hud->getHintButton());
    EXPECT_EQ(revealed(), 3);
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    // Short of coins: the toast and the not-enough-coins popup, nothing revealed.
    tapNode(hud->getHintButton());
    EXPECT_EQ(revealed(), 3);
    EXPECT_EQ(hud->getPopUpManager()->getPopUpType(), 13);
    EXPECT_GE(bridge->count("ShowToastMessage"), 1);
}

TEST_F(WC_FlowTest, BoughtLettersAreCommittedWithTheirChargeAndShownWhenTheLevelComesBack) {
    writeLevels({{"C,A,T,S", {"CAT", "SAT", "ACTS"}, {}}, {"D,O,G", {"DOG", "GOD"}, {}}});
    store()->setBoolForKey("WC_HINT", true);
    setHints(1);
    setCoins(25);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    WC_HudLayer* hud = game()->getQuestHud();
    const auto revealed = [this] {
        std::vector<int> out;
        for (const GridWord* r : board()->getAnswerGrid()->getRows()) out.push_back(r->revealed);
        return out;
    };
    // One letter from the balance, one for coins, and no frame after them.
    tap(engine::test::worldCenter(hud->getHintButton()));
    tap(engine::test::worldCenter(hud->getHintButton()));
    const std::vector<int> bought = revealed();
    ASSERT_EQ(bought[0] + bought[1] + bought[2], 2);
    // What a kill now leaves: both charges and both letters.
    EXPECT_EQ(engine::test::committedText("FreeHintCount"), "0");
    EXPECT_EQ(engine::test::committedText("Coins"), "0");
    EXPECT_EQ(engine::test::committedText("WC_CURRENT_LEVEL_HINTS_ENGLISH"), store()->getStringForKey("WC_CURRENT_LEVEL_HINTS_ENGLISH"));
    // The level on a new board: the same letters, free.
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    EXPECT_EQ(revealed(), bought);
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    // A damaged record shows nothing it cannot read.
    for (const char* damaged : {"ENGLISH:1|0,x", "ENGLISH:1|99999", "ENGLISH:2|0", "|0,1"}) {
        SCOPED_TRACE(damaged);
        store()->setStringForKey("WC_CURRENT_LEVEL_HINTS_ENGLISH", damaged);
        runScene(WC_GameScene::create(eGameType_Play));
        stepFrames(1);
        EXPECT_EQ(revealed(), (std::vector<int>{0, 0, 0}));
    }
    // Completing the level leaves no record for the next.
    store()->setStringForKey("WC_CURRENT_LEVEL_HINTS_ENGLISH", "ENGLISH:1|0");
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    for (const char* w : {"CAT", "SAT", "ACTS"}) {
        spellWord(board(), w);
        stepSeconds(1.5f);
    }
    stepSeconds(5.f);
    EXPECT_EQ(foundRows(board()), (std::vector<bool>{true, true, true}));
    EXPECT_FALSE(store()->isValueForKey("WC_CURRENT_LEVEL_HINTS_ENGLISH")) << store()->getStringForKey("WC_CURRENT_LEVEL_HINTS_ENGLISH");
}

TEST_F(WC_FlowTest, NoHintIsTakenOnceEveryRowIsFound) {
    writeLevels({{"C,A,T", {"CAT", "ACT"}, {}}});
    store()->setBoolForKey("WC_HINT", true);
    setHints(3);
    runScene(WC_GameScene::create(eGameType_Play));
    stepFrames(1);
    spellWord(board(), "CAT");
    stepSeconds(1.5f);
    spellWord(board(), "ACT");
    // The last word still animates: a press takes nothing.
    tapNode(game()->getQuestHud()->getHintButton());
    EXPECT_EQ(wallet()->getHintCount(), 3);
}

TEST_F(WC_FlowTest, AChallengeRunsToItsGameOverWithOneRevive) {
    writeCatLevels(8);
    setCoins(25);
    openLobby();
    tapNode(lobby()->getChallengeButton());
    stepSeconds(0.5f);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    WC_RushHudLayer* hud = game()->getChallengeHud();
    ASSERT_NE(hud, nullptr);
    stepSeconds(1.f);
    EXPECT_TRUE(hud->isRunning());
    me_iWordSearchCValue = 3;
    spellWord(board(), "CAT");
    EXPECT_EQ(hud->getScore(), 3);
    EXPECT_EQ(wallet()->getCoinCount(), 3);
    EXPECT_FLOAT_EQ(hud->getClock(), 21.f - kFrame);
    // The best score shown is kept by the frame's end: a kill then keeps it.
    stepFrames(1);
    EXPECT_EQ(engine::test::committedText("WC_BEST_SCORE"), "3");
    setCoins(30);
    // The clock runs out: the revive offer.
    stepSeconds(23.f);
    ASSERT_EQ(hud->getPopUpManager()->getPopUpType(), 15);
    tapNamed("CoinButton");
    stepSeconds(1.5f);
    EXPECT_EQ(wallet()->getCoinCount(), 5);
    EXPECT_TRUE(store()->getBoolForKey("WC_COIN_BUTTON_REVIVE"));
    stepSeconds(1.f);
    EXPECT_TRUE(hud->isRunning());
    // The second time-out: the coin revive is used, the countdown gives up.
    stepSeconds(23.f);
    ASSERT_EQ(hud->getPopUpManager()->getPopUpType(), 15);
    auto* offer = dynamic_cast<RevivePopUp*>(hud->getPopUpManager()->getPopUp());
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->getCoinButton()->isEnabled());
    stepSeconds(6.f);
    EXPECT_TRUE(hud->isOver());
    EXPECT_EQ(hud->getPopUpManager()->getPopUpType(), 16);
    EXPECT_EQ(wallet()->getCoinCount(), 5);
    EXPECT_EQ(store()->getIntegerForKey("WC_BEST_SCORE"), 3);
}

// The ten-second alert is given once and only a found word ends it: after a
// revive the full bar goes on blinking red, and the next word turns it
// green and still.
TEST_F(WC_FlowTest, TheClockBarKeepsBlinkingAfterARevive) {
    writeCatLevels(8);
    setCoins(25);
    openLobby();
    tapNode(lobby()->getChallengeButton());
    stepSeconds(1.5f);
    WC_RushHudLayer* hud = game() != nullptr ? game()->getChallengeHud() : nullptr;
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->isRunning());
    auto blinksRed = [this, hud] {
        bool red = false;
        bool white = false;
        for (int i = 0; i < 30; ++i) {
            stepFrames(1);
            const engine::Color3B c = hud->getClockBar()->getColor();
            red = red || (c.r > 200 && c.g < 100);
            white = white || (c.r > 200 && c.g > 200);
        }
        return red && white;
    };
    stepSeconds(11.f);
    EXPECT_TRUE(blinksRed());
    setCoins(30);
    for (int i = 0; i < 12 * 60 && hud->getPopUpManager()->getPopUpType() != 15; ++i) stepFrames(1);
    ASSERT_EQ(hud->getPopUpManager()->getPopUpType(), 15);
    stepSeconds(0.6f);
    tapNamed("CoinButton");
    stepSeconds(2.5f);
    ASSERT_TRUE(hud->isRunning());
    EXPECT_GT(hud->getClock(), 15.f);
    EXPECT_NEAR(hud->getClockBar()->getPercentage(), hud->getClock() * 5.f, 1.f);
    EXPECT_TRUE(blinksRed());
    const int toasts = bridge->count("ShowToastMessage");
    spellWord(board(), "CAT");
    EXPECT_FALSE(blinksRed());
    EXPECT_EQ(hud->getClockBar()->getColor(), engine::Color3B::GREEN);
    EXPECT_EQ(bridge->count("ShowToastMessage"), toasts);
}

TEST_F(WC_FlowTest, AChallengeTooDearShowsTheNotEnoughCoinsPopup) {
    writeCatLevels(8);
    setCoins(24);
    store()->setIntegerForKey("WC_R_HINTS", 4);
    openLobby();
    tapNode(lobby()->getChallengeButton());
    stepSeconds(0.6f);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 24);
    EXPECT_EQ(store()->getIntegerForKey("WC_R_HINTS", -1), 0);
    EXPECT_EQ(lobby()->getPopUpManager()->getPopUpType(), 13);
}

TEST_F(WC_FlowTest, AClockRunOutUnderTheHintOfferOffersTheReviveOnceTheOfferCloses) {
    writeCatLevels(8);
    setHints(0);
    runScene(WC_GameScene::create(eGameType_Challenge));
    stepSeconds(1.f);
    WC_RushHudLayer* hud = game()->getChallengeHud();
    tapNode(hud->getHintButton());
    stepSeconds(0.6f);
    const int offerType = hud->getPopUpManager()->getPopUpType();
    ASSERT_TRUE(offerType == 45 || offerType == 51) << offerType;
    stepSeconds(21.f);
    // The offer is still up: the revive waits for it, behind the shutter.
    EXPECT_TRUE(hud->isRevivePending());
    PopUp* up = hud->getPopUpManager()->getPopUp();
    ASSERT_NE(up, nullptr);
    up->closeWithResult("Close");
    stepSeconds(1.f);
    EXPECT_EQ(hud->getPopUpManager()->getPopUpType(), 15);
    EXPECT_EQ(hud->getRevivesUsed(), 1);
    EXPECT_FALSE(hud->isRevivePending());
}

TEST_F(WC_FlowTest, AMatchFromTheLobbyChargesTheStakeOnceAndPaysOnce) {
    writeCatLevels(8);
    engine::Random::seed(7);
    // An opponent at every search.
    store()->setIntegerForKey("OpponentNotAvailable", 15);
    setCoins(200);
    openLobby();
    tapNode(lobby()->getMultiplayerButton());
    stepSeconds(0.6f);
    EXPECT_EQ(store()->getIntegerForKey("WC_PLAYER_STATE"), 2);
    engine::Node* stake = nullptr;
    for (engine::Node* n : findAllByName(runningScene(), "StakeButton"))
        if (n->getTag() == 2) stake = n;
    tapNode(stake);
    // The search finds an opponent and the match scene slides in.
    for (int i = 0; i < 20 * 60 && (game() == nullptr || game()->getMultiplayerHud() == nullptr); ++i) stepFrames(1);
    ASSERT_NE(game(), nullptr);
    WC_MultiplayerHud* hud = game()->getMultiplayerHud();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->getOpponent(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 150);
    const int words = hud->getWordsInMatch();
    ASSERT_GT(words, 0);
    // The player takes every word as fast as the board allows.
    for (int guard = 0; guard < 200 && !hud->isMatchOver(); ++guard) {
        WC_AnswerGrid* grid = board()->getAnswerGrid();
        bool played = false;
        if (board()->isTouchEnabled()) {
            for (std::size_t r = 0; r < grid->getRows().size(); ++r) {
                if (grid->getRows()[r]->found) continue;
                spell(board(), grid->getBuiltLevel()->wordUnits[r]);
                played = true;
                break;
            }
        }
        stepSeconds(played ? 1.5f : 0.5f);
    }
    ASSERT_TRUE(hud->isMatchOver());
    EXPECT_EQ(hud->getWordsDone(), words);
    const int mine = hud->getOpponent()->getPlayerWordCount();
    EXPECT_GE(mine, hud->getOpponent()->getOpponentWordCount());
    // XP: two a word.
    EXPECT_EQ(store()->getIntegerForKey("WC_ENGLISH_XP_COUNT"), 2 * mine);
    stepSeconds(2.f);
    ASSERT_TRUE(hud->getResultCard()->wasShown());
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    // A further word after the last one counts for nothing and pays nothing.
    hud->answerCompleted(eAnsweredBy_Player);
    hud->OnAnswerCompleted();
    stepSeconds(2.f);
    EXPECT_EQ(hud->getWordsDone(), words);
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("PLAYERSCALE"), 50.f);
    EXPECT_EQ(findAllByName(runningScene(), "MGameCompletePopUp").size(), 1u);
}

TEST_F(WC_FlowTest, TheOpponentTakesItsFirstWordLateInTheFirstMatchEver) {
    writeCatLevels(8);
    store()->setIntegerForKey("WC_PLAYER_STATE", 2);
    runScene(WC_GameScene::create(eGameType_Multiplayer));
    stepFrames(1);
    WC_PlayerOpponentManager* opponent = game()->getMultiplayerHud()->getOpponent();
    ASSERT_NE(opponent, nullptr);
    EXPECT_TRUE(opponent->isTimeOverDue());
    EXPECT_GE(opponent->getAITime(), 15);
    EXPECT_LE(opponent->getAITime(), 19);
    const int drawn = store()->getIntegerForKey("WC_OpponentTimeOver");
    EXPECT_GE(drawn, 10);
    EXPECT_LE(drawn, 20);
    EXPECT_EQ(store()->getIntegerForKey("WC_OpponentTimeOverCond", -1), 0);
    // The next match is an ordinary one.
    runScene(WC_GameScene::create(eGameType_Multiplayer));
    stepFrames(1);
    opponent = game()->getMultiplayerHud()->getOpponent();
    EXPECT_FALSE(opponent->isTimeOverDue());
    EXPECT_GE(opponent->getAITime(), 10);
    EXPECT_LE(opponent->getAITime(), 14);
    EXPECT_EQ(store()->getIntegerForKey("WC_OpponentTimeOverCond"), 1);
}

TEST_F(WC_FlowTest, TheWordTimerWaitsWhileTheConnectionIsLost) {
    writeCatLevels(8);
    store()->setIntegerForKey("WC_PLAYER_STATE", 2);
    runScene(WC_GameScene::create(eGameType_Multiplayer));
    stepSeconds(1.f);
    WC_MultiplayerHud* hud = game()->getMultiplayerHud();
    bridge->numbers["isNetworkAvailable"] = 0;
    stepFrames(2);
    EXPECT_TRUE(hud->getOpponent()->isDisconnected());
    const float bar = hud->getTimerBar()->getPercentage();
    stepSeconds(5.f);
    EXPECT_FLOAT_EQ(hud->getTimerBar()->getPercentage(), bar);
    // Back within 10 s: play goes on.
    bridge->numbers["isNetworkAvailable"] = 1;
    stepSeconds(7.f);
    EXPECT_FALSE(hud->getOpponent()->isDisconnected());
    EXPECT_FALSE(hud->getResultCard()->wasShown());
    // Offline for good: the match is lost after 10 s.
    bridge->numbers["isNetworkAvailable"] = 0;
    stepSeconds(11.f);
    EXPECT_TRUE(hud->getResultCard()->wasShown());
}

// The taunt picker left open while a lost connection closes the shutter
// goes away with the button, and opens again at the first press once the
// connection is back and the button with it.
TEST_F(WC_FlowTest, ATauntPickerPutAwayByALostConnectionOpensAgainAfterIt) {
    writeCatLevels(8);
    store()->setIntegerForKey("WC_PLAYER_STATE", 2);
    runScene(WC_GameScene::create(eGameType_Multiplayer));
    stepSeconds(1.f);
    WC_MultiplayerHud* hud = game()->getMultiplayerHud();
    auto* button = static_cast<engine::MenuItem*>(findByName(runningScene(), "WC_TauntButton"));
    ASSERT_NE(button, nullptr);
    tapNode(button);
    Tonts* tonts = engine::test::findFirst<Tonts>(runningScene());
    ASSERT_NE(tonts, nullptr);
    ASSERT_TRUE(tonts->isPickerOpen());
    bridge->numbers["isNetworkAvailable"] = 0;
    stepFrames(2);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(tonts->isPickerOpen());
    bridge->numbers["isNetworkAvailable"] = 1;
    stepSeconds(13.f);
    ASSERT_FALSE(hud->getOpponent()->isDisconnected());
    ASSERT_TRUE(button->isEnabled());
    tapNode(button);
    EXPECT_TRUE(tonts->isPickerOpen());
}

TEST_F(WC_FlowTest, TheBetFlowEndsWithTheStakeAboveTheWallet) {
    writeCatLevels(8);
    setCoins(40);
    openLobby();
    tapNode(lobby()->getMultiplayerButton());
    stepSeconds(0.6f);
    engine::Node* stake = nullptr;
    for (engine::Node* n : findAllByName(runningScene(), "StakeButton"))
        if (n->getTag() == 2) stake = n;
    tapNode(stake);
    stepSeconds(1.5f);
    // The layer is gone and the match state back to 1; no coins moved.
    EXPECT_EQ(lobby()->getBettingLayer(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("WC_PLAYER_STATE"), 1);
    EXPECT_EQ(wallet()->getCoinCount(), 40);
    EXPECT_EQ(lobby()->getPopUpManager()->getPopUpType(), 13);
}

}  // namespace
