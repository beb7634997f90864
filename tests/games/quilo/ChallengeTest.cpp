// A Quilo Challenge run as a player plays it from the home screen: the
// entry fee, words against the clock, one paid revive, a declined one, the
// game over with its XP and its report.

#include "app/GameApplication.h"
#include "backend/StatsController.h"
#include "engine/base/Application.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "popups/RevivePopUp.h"
#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

class ChallengeTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        // Every plan id reads STOP: the words of a run are known.
        writeLevelFile({{{"S,T,O,P", "P,O,T,S", "T,O,P,S", "S,P,O,T"}}});
        me_iFourLetterCValue = 2;
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", 0);
    }
    static int occurrences(const std::string& text, const std::string& word) {
        int n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
        return n;
    }
    Quilo_RushGameScene* run() const { return dynamic_cast<Quilo_RushGameScene*>(runningScene()); }
    Quilo_RushHudLayer* rush() const { return run() != nullptr ? run()->getHudLayer() : nullptr; }
    Quilo_GameLayer* rushBoard() const { return run() != nullptr ? run()->getGameLayer() : nullptr; }
    void startFromHome() {
        openHome();
        tapNode(home()->getChallengeButton(), 0.5f);
        waitForWord();
    }
    void waitForWord() {
        for (int i = 0; i < 300 && !(rush() != nullptr && state() == eGameState_Playing && rush()->isClockRunning());
             ++i) {
            stepFrames(1);
        }
        ASSERT_NE(rush(), nullptr);
        ASSERT_TRUE(rush()->isClockRunning());
        stepSeconds(0.6f);
    }
    Quilo_OptionsObject* rushTile(const std::string& unit) const {
        for (Quilo_OptionsObject* t : rushBoard()->getoptionsManager()->getOptionObjects()) {
            if (!t->IsTouched() && t->getOptionLetter() == unit) return t;
        }
        return nullptr;
    }
    void solveWord() {
        for (const char* u : {"S", "T", "O", "P"}) {
            Quilo_OptionsObject* tile = rushTile(u);
            ASSERT_NE(tile, nullptr) << u;
            tapNode(tile->getTileSprite());
        }
    }
    // Lets the clock run out and the shutter close over the board.
    RevivePopUp* runOutOfTime() {
        for (int i = 0; i < 60 * 30; ++i) {
            stepFrames(1);
            if (auto* revive = engine::test::findFirst<RevivePopUp>(runningScene())) {
                stepSeconds(0.8f);
                return revive;
            }
        }
        return nullptr;
    }
};

TEST_F(ChallengeTest, ARunPaysItsWordsTakesOnePaidReviveAndEndsWithItsXpAndReport) {
    setCoins(100);
    store()->setIntegerForKey("QUILO_ENGLISH_XP_COUNT", 5);
    startFromHome();
    EXPECT_EQ(wallet()->getCoinCount(), 75);  // the entry fee, once
    EXPECT_EQ(bridge->lastFir("ZandriSpent")->numbers[1].second, 25);
    Quilo_RushHudLayer* first = rush();
    solveWord();
    EXPECT_EQ(wallet()->getCoinCount(), 77);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_SCORE"), 3);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_XP_VALUE"), 1);
    stepSeconds(1.f);
    waitForWord();
    EXPECT_NE(rush(), first);
    EXPECT_EQ(rush()->getScoreLabel()->getString(), "3");
    // The next word's clock is full again.
    EXPECT_NEAR(rushBoard()->getLifeBarParentLayer()->getSpritefill(), Quilo_LifeBarLayer::kFull, 0.5f);

    // The first time out: a revive for 25 coins, paid once, a full clock.
    RevivePopUp* revive = runOutOfTime();
    ASSERT_NE(revive, nullptr);
    EXPECT_TRUE(store()->getBoolForKey("FL_ISREVIVE"));
    tapNode(revive->getCoinButton(), 2.f);
    EXPECT_EQ(wallet()->getCoinCount(), 52);
    EXPECT_TRUE(store()->getBoolForKey("FL_COIN_BUTTON_REVIVE"));
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_GT(rushBoard()->getLifeBarParentLayer()->getSpritefill(), 10.f);

    // The second: declined by its own count; the run is over.
    revive = runOutOfTime();
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(revive->getCoinButton()->isEnabled());  // the coin revive is used
    stepSeconds(9.f);
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(wallet()->getCoinCount(), 52);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_ENGLISH_XP_COUNT"), 6);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_XP_VALUE"), 0);
    EXPECT_EQ(bridge->countFir("FourLetters_ENGLISHChallenge"), 1);
    const auto report = *bridge->lastFir("FourLetters_ENGLISHChallenge");
    EXPECT_EQ(report.numbers[2].second, 2);  // coins the run earned
    EXPECT_EQ(report.numbers[1].second, 0);  // the last offer was not taken
    // Home from the game over: the home screen does not count the XP again.
    openHome();
    EXPECT_EQ(store()->getIntegerForKey("QUILO_ENGLISH_XP_COUNT"), 6);
}

// The run's coin counter shows what the wallet holds once the fee is paid,
// and its score starts from nothing though a run the app lost in the
// background left its score behind: the counter showed the balance before
// the fee, and the new run counted on from the lost one's score.
TEST_F(ChallengeTest, ANewRunShowsTheBalanceTheFeeLeftAndAScoreOfNothing) {
    setCoins(100);
    store()->setIntegerForKey("QUILO_SCORE", 40);
    openHome();
    tapNode(home()->getChallengeButton(), 0.5f);
    waitForWord();
    EXPECT_EQ(rush()->getCoinLabel()->getString(), "75");
    EXPECT_EQ(wallet()->getCoinCount(), 75);
    EXPECT_EQ(rush()->getScoreLabel()->getString(), "0");
    solveWord();
    stepSeconds(1.f);
    EXPECT_EQ(rush()->getScore(), store()->getIntegerForKey("QUILO_SCORE"));
    EXPECT_EQ(rush()->getScore(), Quilo_RushHudLayer::kPointsPerWord);
}

// The back key on a revive offer without a count declines it, as its close
// button does: the run ends in its game over, the coins untouched, where
// the key did nothing and the offer waited on its buttons for good.
TEST_F(ChallengeTest, TheBackKeyOnAReviveOfferWithoutACountDeclinesIt) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", 2);
    setCoins(100);
    startFromHome();
    RevivePopUp* revive = runOutOfTime();
    ASSERT_NE(revive, nullptr);
    ASSERT_FALSE(revive->hasCountdown());
    ASSERT_EQ(rush()->getPopUpManager()->getPopUpType(), 15);
    backKey();
    for (int i = 0; i < 4 * 60 && rush()->getPopUpManager()->getPopUpType() != 16; ++i) stepFrames(1);
    EXPECT_EQ(rush()->getPopUpManager()->getPopUpType(), 16) << "the game over comes";
    EXPECT_EQ(wallet()->getCoinCount(), 75);
    EXPECT_FALSE(store()->getBoolForKey("FL_COIN_BUTTON_REVIVE"));
}

// The next word's board grows in for a moment before its clock starts: a
// tile tapped then is taken once play starts, never dropped.
TEST_F(ChallengeTest, ATileTappedWhileTheNextWordGrowsInIsTakenOncePlayStarts) {
    setCoins(100);
    startFromHome();
    solveWord();
    Quilo_RushHudLayer* first = rush();
    for (int i = 0; i < 300 && (rush() == first || rush() == nullptr); ++i) stepFrames(1);
    ASSERT_NE(rush(), nullptr);
    ASSERT_NE(rush(), first);
    stepFrames(20);
    ASSERT_FALSE(rush()->isClockRunning()) << "the tap is to fall before play starts";
    Quilo_OptionsObject* tile = rushTile("S");
    ASSERT_NE(tile, nullptr);
    tapNode(tile->getTileSprite());
    EXPECT_EQ(rushBoard()->getAnswerManager()->getAnsweredString(), "");
    for (int i = 0; i < 120 && !rush()->isClockRunning(); ++i) stepFrames(1);
    ASSERT_TRUE(rush()->isClockRunning());
    stepFrames(2);
    EXPECT_EQ(rushBoard()->getAnswerManager()->getAnsweredString(), "S");
    // Once, not again on later frames.
    stepSeconds(0.5f);
    EXPECT_EQ(rushBoard()->getAnswerManager()->getAnsweredString(), "S");
}

TEST_F(ChallengeTest, ALevelReachedAtTheGameOverShowsTheLevelUpAndStillReportsTheRun) {
    setCoins(25);
    store()->setIntegerForKey("QUILO_ENGLISH_XP_COUNT", 7);
    store()->setIntegerForKey("QUILO_ENGLISH_PLAYER", 0);
    store()->setBoolForKey("FL_ISREVIVE", true);
    store()->setBoolForKey("FL_ISREVIVE_SECOND", true);
    openHome();
    tapNode(home()->getChallengeButton(), 0.5f);
    // The home screen's Challenge clears the revive flags: set them again.
    store()->setBoolForKey("FL_ISREVIVE", true);
    store()->setBoolForKey("FL_ISREVIVE_SECOND", true);
    waitForWord();
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    solveWord();
    stepSeconds(1.f);
    waitForWord();
    for (int i = 0; i < 60 * 25 && state() != eGameState_RoundOver; ++i) stepFrames(1);
    stepSeconds(1.f);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_ENGLISH_PLAYER"), 1);
    ASSERT_FALSE(RecordedPopUp::opened().empty());
    EXPECT_EQ(RecordedPopUp::opened().back().first, 8);
    EXPECT_EQ(bridge->countFir("FourLetters_ENGLISHChallenge"), 1);

    // Closing it pays the level-up's coins once, under Quilo's Challenge,
    // and the run's result follows: the run never stops at the level-up.
    me_iRewardCoin = 10;
    const int coins = wallet()->getCoinCount();
    RecordedPopUp::nextResult() = "Close";
    tapNode(engine::test::findByName(runningScene(), "PopUpButton"), 2.f);
    stepSeconds(2.f);
    EXPECT_NE(engine::test::findByName(runningScene(), "ZD_RgameCompletePopUp"), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), coins + 10);
    const std::string economy = StatsController::sharedController()->serializeEconomyQueue();
    EXPECT_EQ(occurrences(economy, "zandri,10,grant,four_letters_challenge_ENGLISH_"), 1) << economy;
}

TEST_F(ChallengeTest, AHintFromTheBalanceCountsOnceAndOneBoughtCostsItsPrice) {
    setCoins(60);
    setHints(1);
    startFromHome();
    tapNode(rush()->getHintButton());
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_HINTS"), 1);
    tapNode(rush()->getHintButton());
    EXPECT_EQ(wallet()->getCoinCount(), 10);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_HINTS"), 2);
    EXPECT_EQ(rushBoard()->getAnswerManager()->getAnsweredString(), "ST");
}

TEST_F(ChallengeTest, QuittingThroughTheExitQuestionEndsTheRunWithItsReport) {
    setCoins(30);
    startFromHome();
    const int endsBefore = occurrences(StatsController::sharedController()->serializeCounterQueue(), "game_end");
    tapNode(rush()->getBackButton(), 1.f);
    ASSERT_FALSE(RecordedPopUp::opened().empty());
    EXPECT_EQ(RecordedPopUp::opened().back().first, 6);
    RecordedPopUp::nextResult() = "Yes";
    tapNode(engine::test::findByName(runningScene(), "PopUpButton"), 2.f);
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(bridge->countFir("FourLetters_ENGLISHChallenge"), 1);
    // The quit ends the game as not won, once.
    const std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_EQ(occurrences(counters, "game_end"), endsBefore + 1) << counters;
    const std::size_t end = counters.rfind("game_end");
    ASSERT_NE(end, std::string::npos);
    EXPECT_EQ(counters.substr(end, 11), "game_end,0,");
}

TEST_F(ChallengeTest, WhenNoWordCanBeLoadedTheRunEndsAndTheFeeComesBack) {
    writeEveryCopy("Quilo_LevelData/F_English_1.json", levelFileText({{{"C,A,T"}}}));
    setCoins(30);
    openHome();
    tapNode(home()->getChallengeButton(), 3.f);
    EXPECT_NE(home(), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 30);
}

class ReviveTest : public ChallengeTest {
protected:
    void SetUp() override {
        ChallengeTest::SetUp();
        bridge->setOnline(true);
        bridge->numbers["isVideoAdsAvailable"] = 1;
        setCoins(100);
    }
    static int revivesBooked() {
        return occurrences(StatsController::sharedController()->serializeEconomyQueue(), "used_for_revive");
    }
};

TEST_F(ReviveTest, AVideoRevivePausesTheCountAndIsPaidOnlyToThisOffer) {
    startFromHome();
    RevivePopUp* revive = runOutOfTime();
    ASSERT_NE(revive, nullptr);
    // Another screen's video ending here revives nothing.
    dispatchCustom("VideoAdsSucceed");
    stepFrames(2);
    ASSERT_EQ(engine::test::findFirst<RevivePopUp>(runningScene()), revive);
    const int coins = wallet()->getCoinCount();
    const int booked = revivesBooked();
    const int spent = bridge->countFir("ZandriSpent");
    const int earned = bridge->countFir("ZandriEarned");
    tapNode(revive->getVideoButton());
    EXPECT_EQ(bridge->count("ShowVideoAd"), 1);
    // The count waits for the video, well past its own 6.5 s.
    stepSeconds(12.f);
    ASSERT_EQ(engine::test::findFirst<RevivePopUp>(runningScene()), revive);
    EXPECT_EQ(state(), eGameState_Paused);
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    stepSeconds(2.f);
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_TRUE(store()->getBoolForKey("FL_VIDEO_BUTTON_REVIVE"));
    EXPECT_EQ(store()->getIntegerForKey("COMMONREVIVE"), 1);
    EXPECT_GT(rushBoard()->getLifeBarParentLayer()->getSpritefill(), 10.f);
    // No coins moved, so no coin events and no coin record.
    EXPECT_EQ(wallet()->getCoinCount(), coins);
    EXPECT_EQ(bridge->countFir("ZandriSpent"), spent);
    EXPECT_EQ(bridge->countFir("ZandriEarned"), earned);
    EXPECT_EQ(revivesBooked(), booked);
}

TEST_F(ReviveTest, ACoinReviveIsBookedAsARevive) {
    startFromHome();
    RevivePopUp* revive = runOutOfTime();
    ASSERT_NE(revive, nullptr);
    const int booked = revivesBooked();
    const int skips = occurrences(StatsController::sharedController()->serializeEconomyQueue(), "used_for_skip_level");
    tapNode(revive->getCoinButton(), 2.f);
    EXPECT_EQ(wallet()->getCoinCount(), 50);
    EXPECT_EQ(revivesBooked(), booked + 1);
    EXPECT_EQ(occurrences(StatsController::sharedController()->serializeEconomyQueue(), "used_for_skip_level"), skips);
}

TEST_F(ReviveTest, AFailedVideoGivesTheCoinReviveBackOnlyWhenItIsUnused) {
    struct Case {
        const char* what;
        bool coinUsed;
        bool online;
        bool coinDuringVideo;  // the coin button while the video is asked for
        bool coinAfterFailure;
    };
    const Case cases[] = {
        {"unused, online", false, true, false, true},
        {"unused, offline", false, false, true, true},
        {"used, online", true, true, false, false},
        {"used, offline", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setCoins(100);
        bridge->setOnline(true);
        startFromHome();
        store()->setBoolForKey("FL_COIN_BUTTON_REVIVE", c.coinUsed);
        RevivePopUp* revive = runOutOfTime();
        ASSERT_NE(revive, nullptr);
        EXPECT_EQ(revive->getCoinButton()->isEnabled(), !c.coinUsed);
        bridge->setOnline(c.online);
        tapNode(revive->getVideoButton());
        EXPECT_EQ(revive->getCoinButton()->isEnabled(), c.coinDuringVideo);
        dispatchCustom("VideoAdsFailed");
        stepFrames(2);
        ASSERT_EQ(engine::test::findFirst<RevivePopUp>(runningScene()), revive);
        EXPECT_EQ(revive->getCoinButton()->isEnabled(), c.coinAfterFailure);
        EXPECT_EQ(state(), eGameState_Paused);
        // With the video gone the count runs again and ends the offer.
        stepSeconds(9.f);
        EXPECT_EQ(engine::test::findFirst<RevivePopUp>(runningScene()), nullptr);
        EXPECT_EQ(state(), eGameState_RoundOver);
    }
}

TEST_F(ReviveTest, ThePartnerCouponRevivesOnlyWhileThisOffersVideoIsAwaited) {
    startFromHome();
    RevivePopUp* revive = runOutOfTime();
    ASSERT_NE(revive, nullptr);
    tapNode(revive->getVideoButton());
    dispatchCustom("VideoAdsFailed");
    // A coupon closed after the failed video is no answer to anything.
    store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", true);
    stepFrames(2);
    EXPECT_FALSE(store()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED", true));
    ASSERT_EQ(engine::test::findFirst<RevivePopUp>(runningScene()), revive);
    EXPECT_FALSE(revive->hasAnswered());
    // Asked again, the coupon's close is the video's end.
    tapNode(revive->getVideoButton());
    store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", true);
    stepSeconds(2.f);
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_TRUE(store()->getBoolForKey("FL_VIDEO_BUTTON_REVIVE"));
    EXPECT_EQ(wallet()->getCoinCount(), 75);
}

TEST_F(ReviveTest, LeftAloneTheOfferCountsDownInStepsOfTwoAndAHalfSeconds) {
    startFromHome();
    RevivePopUp* revive = runOutOfTime();
    ASSERT_NE(revive, nullptr);
    auto* count = dynamic_cast<engine::Label*>(engine::test::findByName(revive, "CountLabel"));
    ASSERT_NE(count, nullptr);
    // runOutOfTime left it up for 0.8 s: 2 at 2.5 s, 1 at 4.5 s, 0 at 6.5 s.
    stepSeconds(2.f);
    EXPECT_EQ(count->getString(), "2");
    stepSeconds(2.f);
    EXPECT_EQ(count->getString(), "1");
    stepSeconds(1.5f);
    ASSERT_EQ(engine::test::findFirst<RevivePopUp>(runningScene()), revive);
    stepSeconds(1.5f);
    EXPECT_EQ(engine::test::findFirst<RevivePopUp>(runningScene()), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 75);
}

TEST_F(ChallengeTest, TheClocksLevelIsStoredWhenTheAppGoesToTheBackgroundNotEveryFrame) {
    setCoins(30);
    startFromHome();
    stepSeconds(5.f);
    // Between words the level is the screen's alone.
    EXPECT_FLOAT_EQ(store()->getFloatForKey("LIFEBARPREVSCALE", -1.f), 0.f);
    const float level = rushBoard()->getLifeBarParentLayer()->getSpritefill();
    ASSERT_LT(level, Quilo_LifeBarLayer::kFull);
    getGameApplication()->applicationDidEnterBackground();
    EXPECT_NEAR(store()->getFloatForKey("LIFEBARPREVSCALE", -1.f), level, 1e-4f);
    getGameApplication()->applicationWillEnterForeground();
}

TEST_F(ChallengeTest, ReplayFromTheGameOverIsANewRunWithItsFeeAndBothRevives) {
    setCoins(60);
    startFromHome();
    store()->setBoolForKey("FL_ISREVIVE", true);
    store()->setBoolForKey("FL_ISREVIVE_SECOND", true);
    solveWord();
    stepSeconds(1.f);
    waitForWord();
    for (int i = 0; i < 60 * 25 && state() != eGameState_RoundOver; ++i) stepFrames(1);
    stepSeconds(2.f);
    const int coins = wallet()->getCoinCount();
    engine::Node* replay = engine::test::findByName(runningScene(), "ReplayButton");
    ASSERT_NE(replay, nullptr);
    stepSeconds(2.f);
    const int spends = bridge->countFir("ZandriSpent");
    tapNode(replay, 1.5f);
    waitForWord();
    EXPECT_EQ(wallet()->getCoinCount(), coins - 25);
    // One charge, one spend reported.
    EXPECT_EQ(bridge->countFir("ZandriSpent"), spends + 1);
    EXPECT_FALSE(store()->getBoolForKey("FL_ISREVIVE"));
    EXPECT_FALSE(store()->getBoolForKey("FL_ISREVIVE_SECOND"));
    EXPECT_EQ(store()->getIntegerForKey("QUILO_SCORE"), 0);
    EXPECT_EQ(rush()->getScoreLabel()->getString(), "0");
    // Its first time out offers a revive again.
    EXPECT_NE(runOutOfTime(), nullptr);
}

}  // namespace
}  // namespace quilo_test
