// The word-hunt Challenge played as a player plays it: from the home
// screen through words, time-outs, a revive and the game over, and the
// pieces around it: the first-play tutorial, the coin reminder, scoring,
// the hint buttons, the level step and the exit question.

#include "tests/games/wordhunt/ModesTest.h"

#include "stats/LanguageStats.h"
#include "stats/StatsObserver.h"
#include "engine/widgets/ProgressTimer.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Plays runs frame by frame and checks the labels, wallet, session, store and recorded bridge
// reports after the steps that should change them. A run opens either through the home screen's
// button, which takes 25 coins, or through startRun, which takes none. The coins, hints and
// reminder or tutorial flags a run opens with are put in place first. Then waitUntilPlaying steps
// to the playing state, and the test taps or lets the 20-second clock run out. A solved word
// brings a new hud, so rush() and rushBoard() have to be asked again afterwards. Pop-ups are told
// apart by number: 15 is the revive offer, 16 the game over.
class ChallengeTest : public ModesTest {
protected:
    void SetUp() override {
        ModesTest::SetUp();
        writeStandardContent();
    }
    // Steps one frame at a time at 60 to the second, so the default limit is 180 frames, and stops
    // on the first playing frame. That keeps the clock close to its full 20 seconds for the
    // caller. Reaching the limit raises no failure here; the caller's next check has to notice it.
    void waitUntilPlaying(float limit = 3.f) {
        for (int i = 0; i < static_cast<int>(limit * 60) && state() != eGameState_Playing; ++i) stepFrames(1);
    }
    // Finds the entry of the language now played, passing over null entries. Null comes back when
    // the language has no entry, so callers assert before reading it.
    const RushLanguageStats* record() const {
        for (RushLanguageStats* r : StatsManager::getInstance()->getStatsObserver()->getRushLanguageStatsArray()) {
            if (r != nullptr && r->getLanguage() == me_Language) return r;
        }
        return nullptr;
    }
    Node* popupNamed(const std::string& name) const { return findByName(runningScene(), name); }
    // Taps, slot by slot, the letter each empty slot of the Challenge board wants.
    void solveRemainingRush() {
        for (AnswerWord* w : rushBoard()->getAnswerGrid()->getAnswerWordArray()) {
            for (AnswerLetterTile* s : w->getAnswerLetterTileArray()) {
                // Slots already filled, for instance by a hint, are passed over; a second letter
                // for them would go to some other slot.
                if (!s->HasContain()) tapBoardLetter(rushBoard(), s->getAnswerLetter());
            }
        }
    }
};

// The back key on a revive offer without a count declines it, as its close
// button does: the game over comes, and the coins stay as they were.
TEST_F(ChallengeTest, TheBackKeyOnAReviveOfferWithoutACountDeclinesIt) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", 2);
    setCoins(100);
    MenuLayer* menu = openHome();
    tapNode(menu->getChallengeButton());
    stepSeconds(0.4f);
    ASSERT_NE(rush(), nullptr);
    waitUntilPlaying();
    // The 20-second clock has to run out first, so up to 30 seconds of frames are allowed before
    // the offer must be there.
    for (int i = 0; i < 30 * 60 && popupNamed("RevivePopUp") == nullptr; ++i) stepFrames(1);
    ASSERT_NE(popupNamed("RevivePopUp"), nullptr);
    stepSeconds(1.f);
    ASSERT_EQ(rush()->getPopUpManager()->getPopUpType(), 15);
    backKey();
    for (int i = 0; i < 4 * 60 && rush()->getPopUpManager()->getPopUpType() != 16; ++i) stepFrames(1);
    EXPECT_EQ(rush()->getPopUpManager()->getPopUpType(), 16) << "the game over comes";
    // The start took 25 of the 100 coins; declining takes nothing more and gives nothing back.
    EXPECT_EQ(wallet()->getCoinCount(), 75);
}

// Follows one purse through the whole run: 100 - 25 for the start = 75, + 6 for the first word =
// 81, - 25 for the revive = 56. The checks build on each other, so a changed price or reward moves
// every later coin count.
TEST_F(ChallengeTest, FromTheHomeScreenARunWithOneReviveEndsInItsResult) {
    setCoins(100);
    store()->setIntegerForKey("ENGLISH_XP_COUNT", 0);
    store()->setIntegerForKey("LEVEL_ENGLISH_PLAYER", 1);
    MenuLayer* menu = openHome();
    tapNode(menu->getChallengeButton());
    stepSeconds(0.4f);
    ASSERT_NE(rush(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 75);
    waitUntilPlaying();
    ASSERT_EQ(state(), eGameState_Playing);
    EXPECT_EQ(textOf(rush()->getTimerLabel()), "00:20");

    // The first word, solved cleanly: 5 points and 6 coins.
    RushHudLayer* first = rush();
    solveBoard(rushBoard());
    EXPECT_EQ(wallet()->getCoinCount(), 81);
    EXPECT_EQ(SessionManager::getInstance()->getCollectedItemCount(CollectedItemType_Score), 5);
    stepSeconds(1.f);
    ASSERT_NE(rush(), nullptr);
    // The old pointer is kept only to be compared: the next word must stand on another hud.
    EXPECT_NE(rush(), first);
    waitUntilPlaying();
    // The score is carried over to the new hud, though the hud itself was replaced.
    EXPECT_EQ(textOf(rush()->getScoreLabel()), "5");

    // The second word runs out: the revive offer opens.
    for (int i = 0; i < 12 * 60 && textOf(rush()->getTimerLabel()) != "00:10"; ++i) stepFrames(1);
    EXPECT_EQ(textOf(rush()->getTimerLabel()), "00:10");
    EXPECT_EQ(rush()->getTimerLabel()->getColor(), Color3B::WHITE);
    EXPECT_EQ(toasts("SecondLeft", 10), 1);
    // Ten seconds are left on the clock; two more give the offer time to open.
    stepSeconds(12.f);
    EXPECT_TRUE(store()->getBoolForKey("WH_ISREVIVE"));
    ASSERT_NE(popupNamed("RevivePopUp"), nullptr);
    EXPECT_EQ(rush()->getPopUpManager()->getPopUpType(), 15);

    // A revive for 25 coins: twenty more seconds, the ring at 5 %.
    tapPopUpButton("CoinButton");
    stepSeconds(1.f);
    EXPECT_EQ(wallet()->getCoinCount(), 56);
    EXPECT_TRUE(store()->getBoolForKey("COIN_BUTTON_REVIVE"));
    const auto revived = bridge->lastFir("WordHunt_ENGLISHChallenge");
    ASSERT_TRUE(revived.has_value());
    EXPECT_EQ(revived->texts[1], "QuitBackButton");
    // The report is matched by position, name and value together, so a reordered parameter fails
    // here too.
    EXPECT_EQ(revived->numbers[1], (std::pair<std::string, int>{"Revive", 1}));
    EXPECT_EQ(bridge->events().back().category, "ReviveUsed");
    waitUntilPlaying();
    EXPECT_EQ(textOf(rush()->getTimerLabel()), "00:20");
    EXPECT_FLOAT_EQ(rush()->getTimerPercent(), 5.f);

    // The second time-out: the offer's countdown runs out and the game is
    // over.
    stepSeconds(22.f);
    EXPECT_TRUE(store()->getBoolForKey("WH_ISREVIVE_SECOND"));
    ASSERT_NE(popupNamed("RevivePopUp"), nullptr);
    // Nobody answers the offer. The loop ends as soon as the game over replaces it, or after 30
    // seconds.
    for (int i = 0; i < 30 * 60 && rush()->getPopUpManager()->getPopUpType() != 16; ++i) stepFrames(1);
    stepSeconds(0.6f);
    EXPECT_EQ(rush()->getPopUpManager()->getPopUpType(), 16);
    EXPECT_NE(popupNamed("ZD_RgameCompletePopUp"), nullptr);
    EXPECT_EQ(state(), eGameState_RoundOver);
    // An offer that runs out unanswered costs nothing.
    EXPECT_EQ(wallet()->getCoinCount(), 56);
    const auto over = bridge->lastFir("WordHunt_ENGLISHChallenge");
    ASSERT_TRUE(over.has_value());
    EXPECT_EQ(over->texts[1], "TimeOver");
    // Only the first word's 6 coins count as earned; the 25 for the start and the 25 for the
    // revive are not taken off.
    EXPECT_EQ(over->numbers[2], (std::pair<std::string, int>{"ZandriEarned", 6}));
    // One report came with the revive and one with the game over.
    EXPECT_EQ(bridge->countFir("WordHunt_ENGLISHChallenge"), 2);
    // Only the solved word gives XP; the word that timed out gives none.
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), 1);
    const RushLanguageStats* stats = record();
    ASSERT_NE(stats, nullptr);
    // The revive continues the same session, so the run counts once.
    EXPECT_EQ(stats->getSessionCount(), 1);
    EXPECT_EQ(stats->getBestScore(), 5);

    // Home from the result.
    tapPopUpButton("HomeButton");
    stepSeconds(1.5f);
    EXPECT_NE(home(), nullptr);
}

// Setting both revive flags by hand stands for two offers already made, which makes this run's
// first time-out act as the third. They must be set before the clock runs out, since 22.5 seconds
// later the game over has to be up with no offer before it.
TEST_F(ChallengeTest, TheThirdTimeOutEndsTheRunWithoutAnOffer) {
    setCoins(100);
    startRun();
    store()->setBoolForKey("WH_ISREVIVE", true);
    store()->setBoolForKey("WH_ISREVIVE_SECOND", true);
    waitUntilPlaying();
    stepSeconds(22.5f);
    EXPECT_EQ(popupNamed("RevivePopUp"), nullptr);
    EXPECT_EQ(rush()->getPopUpManager()->getPopUpType(), 16);
}

TEST_F(ChallengeTest, TheTutorialWaitsForATapAfterItsFadeAndThenStartsTheWord) {
    me_bTutorialChallenge = true;
    startRun();
    stepSeconds(0.3f);
    ASSERT_NE(rush()->getTutorial(), nullptr);
    // The tutorial lifts the clock over its dim, the time over its ring.
    Node* ring = findByName(rush(), "TimerRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getLocalZOrder(), 4);
    EXPECT_GT(rush()->getTimerLabel()->getLocalZOrder(), ring->getLocalZOrder());
    // This tap comes 0.3 seconds in, during the fade, and must be ignored: a second later the
    // tutorial still stands.
    tap(Vec2(384.f, 300.f));
    stepSeconds(1.f);
    ASSERT_NE(rush()->getTutorial(), nullptr);
    // No clue letters yet means the word has not been loaded behind the tutorial.
    EXPECT_TRUE(rushBoard()->getClueGrid()->getClueLetterTileArray().empty());
    tap(Vec2(384.f, 300.f));
    tap(Vec2(384.f, 300.f));
    stepSeconds(0.6f);
    EXPECT_EQ(rush()->getTutorial(), nullptr);
    // The ring goes back from 4 to 1 once the dim is gone, and the time must stay above it at both
    // heights.
    EXPECT_EQ(ring->getLocalZOrder(), 1);
    EXPECT_GT(rush()->getTimerLabel()->getLocalZOrder(), ring->getLocalZOrder());
    EXPECT_FALSE(rushBoard()->getClueGrid()->getClueLetterTileArray().empty());
    waitUntilPlaying(1.5f);
    EXPECT_EQ(state(), eGameState_Playing);
}

// Tries both sides of the limit. With 50 coins the letters stay unloaded, pop-up 13 opens and the
// game is paused; with 51 the word loads and play starts.
TEST_F(ChallengeTest, TheCoinReminderHoldsTheShutterAtFiftyCoinsOrFewer) {
    me_bRemindCoin = true;
    for (int coins : {50, 51}) {
        // The list of opened pop-ups outlives a run, so without this the 13 from the round with 50
        // coins would be counted again in the round with 51.
        RecordedPopUp::opened().clear();
        setCoins(coins);
        startRun();
        stepSeconds(0.7f);
        const bool loaded = !rushBoard()->getClueGrid()->getClueLetterTileArray().empty();
        EXPECT_EQ(loaded, coins == 51) << coins;
        stepSeconds(1.5f);
        EXPECT_EQ(opened(13), coins == 50 ? 1 : 0) << coins;
        EXPECT_EQ(state(), coins == 50 ? eGameState_Paused : eGameState_Playing) << coins;
    }
}

TEST_F(ChallengeTest, AHintOrClearMakesAWordWorthThreeAndHintsComeFromTheWalletFirst) {
    setCoins(100);
    setHints(2);
    startRun();
    waitUntilPlaying();
    // Good for the first word only; the second word below asks rush() again.
    RushHudLayer* hud = rush();
    EXPECT_FALSE(hud->getHintPriceIcon()->isVisible());
    tapNode(hud->getHintButton());
    stepSeconds(0.6f);
    EXPECT_EQ(wallet()->getHintCount(), 1);
    EXPECT_NE(textOf(hud->getHintLabel()).find(" X1"), std::string::npos);
    tapNode(hud->getHintButton());
    stepSeconds(0.6f);
    EXPECT_EQ(wallet()->getHintCount(), 0);
    // With the last hint gone the button changes at once to its price, 25 coins.
    EXPECT_TRUE(hud->getHintPriceIcon()->isVisible());
    EXPECT_NE(textOf(hud->getHintLabel()).find("\n25"), std::string::npos);
    solveRemainingRush();
    // Two hints bring the word down from 5 points to 3, while its 6 coins stay whole: 100 + 6 =
    // 106, as startRun took nothing.
    EXPECT_EQ(SessionManager::getInstance()->getCollectedItemCount(CollectedItemType_Score), 3);
    EXPECT_EQ(SessionManager::getInstance()->getCollectedItemCount(CollectedItemType_Hints), 2);
    EXPECT_EQ(wallet()->getCoinCount(), 106);

    // No hints: a hint costs 25 coins; with 24 and the reminder on it
    // closes the shutter and offers coins.
    stepSeconds(1.f);
    waitUntilPlaying();
    tapNode(rush()->getHintButton());
    stepSeconds(0.6f);
    // The wallet holds no hints now, so the press is paid in coins: 106 - 25 = 81.
    EXPECT_EQ(wallet()->getCoinCount(), 81);
    setCoins(24);
    me_bRemindCoin = true;
    tapNode(rush()->getHintButton());
    stepSeconds(1.f);
    EXPECT_EQ(wallet()->getCoinCount(), 24);
    EXPECT_EQ(opened(13), 1);
}

// The cases fit a mark of 8 x 2 x 2 = 32 XP for level 2: 30 + 3 = 33 passes it and 29 + 2 = 31
// does not. The last case reaches 72 = 8 x 3 x 3, enough for level 3 by the same rule, yet the
// level goes up by one only.
TEST_F(ChallengeTest, TheGameOverAddsAtMostOneLevel) {
    struct Case {
        int level, xp, words;
        int levelAfter;
        bool levelUp;
    };
    const Case cases[] = {{1, 30, 3, 2, true}, {1, 29, 2, 1, false}, {1, 0, 72, 2, true}};
    for (const Case& c : cases) {
        RecordedPopUp::opened().clear();
        store()->setIntegerForKey("LEVEL_ENGLISH_PLAYER", c.level);
        store()->setIntegerForKey("ENGLISH_XP_COUNT", c.xp);
        startRun();
        // The solved words are written straight into the session, after the start and before the
        // game over turns them into XP.
        SessionManager::getInstance()->UpdateCollectedItem(CollectedItemType_Words, c.words);
        waitUntilPlaying();
        rush()->OnGameOver();
        stepSeconds(1.2f);
        EXPECT_EQ(store()->getIntegerForKey("LEVEL_ENGLISH_PLAYER"), c.levelAfter) << c.xp;
        EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), c.xp + c.words);
        EXPECT_EQ(opened(8), c.levelUp ? 1 : 0) << c.xp;
        // The level-up pop-up comes before the result, so it is closed here to let number 16
        // follow.
        if (c.levelUp) closePopUp();
        stepSeconds(2.f);
        EXPECT_EQ(rush()->getPopUpManager()->getPopUpType(), 16) << c.xp;
        // The run is reported on both roads.
        EXPECT_EQ(bridge->lastFir("WordHunt_ENGLISHChallenge")->texts[1], "TimeOver");
        // Each round must find its own report, not the one left by the round before.
        bridge->clearCalls();
    }
}

// While the question is open the clock stands: the label reads the same 3 seconds later. Closing
// it sets the same run going again; Yes leads to the ordinary game over rather than straight out
// of the game.
TEST_F(ChallengeTest, TheExitQuestionResumesOnCloseAndEndsTheRunOnYes) {
    setCoins(100);
    startRun();
    waitUntilPlaying();
    tapNode(rush()->getBackButton());
    EXPECT_EQ(opened(6), 1);
    EXPECT_FALSE(rush()->isClockRunning());
    const std::string shown = textOf(rush()->getTimerLabel());
    stepSeconds(3.f);
    EXPECT_EQ(textOf(rush()->getTimerLabel()), shown);
    closePopUp("Close");
    stepSeconds(0.2f);
    EXPECT_TRUE(rush()->isClockRunning());
    EXPECT_EQ(state(), eGameState_Playing);
    tapNode(rush()->getBackButton());
    closePopUp("Yes");
    stepSeconds(2.f);
    EXPECT_EQ(rush()->getPopUpManager()->getPopUpType(), 16);
}

}  // namespace
}  // namespace wordhunt_test
