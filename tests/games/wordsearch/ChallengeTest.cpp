// A Challenge played from the home screen: the entry fee, coins and score
// per word, a completed grid chaining into a fresh one, the clock on the
// frames' time, a time-out with a coin revive, a second with the offer
// left to run out, and the game over with its run report.

#include "backend/ExperimentController.h"
#include "common/FitText.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "games/wordsearch/WS_RevivePopUp.h"
#include "games/wordsearch/WS_RushHudLayer.h"
#include "tests/games/wordsearch/WordSearchTest.h"
#include "tests/support/ButtonGroup.h"
#include "tests/support/Contrast.h"
#include "tests/support/NodeFinder.h"

namespace wordsearch_test {
namespace {

class ChallengeTest : public WordSearchTest {
protected:
    WS_RushHudLayer* hud() { return first<WS_RushHudLayer>(); }
    int popUpType() { return hud() && hud()->getPopUpManager()->getPopUp() ? hud()->getPopUpManager()->getPopUpType() : 0; }
    void startFromHome() {
        runScene(WS_MenuScene::create());
        stepSeconds(1.f);
        tapNode(named("ChallengeButton"));
        ASSERT_TRUE(waitFor([this] { return hud() != nullptr && hud()->isRunning(); }, 3.f));
    }
    void waitForRevive() {
        ASSERT_TRUE(waitFor([this] { return popUpType() == 15 && hud()->getPopUpManager()->IsPopUpAnimation(); }, 25.f));
    }
};

TEST_F(ChallengeTest, TheFeeIsTakenOnceEachWordPaysOnceAndAFullGridChainsIntoANewOne) {
    setCoins(100);
    startFromHome();
    EXPECT_EQ(wallet()->getCoinCount(), 75);
    WS_RushGameScene* first = dynamic_cast<WS_RushGameScene*>(runningScene());
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(grid()->getWordCount(), 12);
    // A word of the board that is not the one asked for is not taken.
    WS_AnswerObject* later = list()->getAnswers()[1];
    dragWord(later);
    EXPECT_FALSE(later->getIsanswered());
    EXPECT_EQ(wallet()->getCoinCount(), 75);

    for (int i = 0; i < 12; ++i) {
        WS_AnswerObject* word = list()->getCurrentWord();
        ASSERT_NE(word, nullptr) << i;
        dragWord(word);
        ASSERT_TRUE(word->getIsanswered()) << i;
    }
    // Twelve words of 2 coins: the grid's last is paid once like the rest.
    EXPECT_EQ(wallet()->getCoinCount(), 75 + 12 * 2);
    EXPECT_EQ(store()->getIntegerForKey("WS_SCORE"), 36);
    EXPECT_EQ(store()->getIntegerForKey("WS_WORD_FOUND"), 12);
    EXPECT_EQ(wordsearch::playerXp(), 12);
    ASSERT_TRUE(waitFor([&] { return runningScene() != first && dynamic_cast<WS_RushGameScene*>(runningScene()); }, 3.f));
    ASSERT_TRUE(waitFor([this] { return hud()->isRunning(); }, 3.f));
    EXPECT_EQ(hud()->getSecondsLeft(), 20.f);
    EXPECT_EQ(wallet()->getCoinCount(), 75 + 12 * 2);
}

TEST_F(ChallengeTest, TooFewCoinsStartNothingAndChargeNothing) {
    setCoins(24);
    runScene(WS_MenuScene::create());
    stepSeconds(1.f);
    tapNode(named("ChallengeButton"));
    stepSeconds(1.f);
    EXPECT_NE(dynamic_cast<WS_MenuScene*>(runningScene()), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 24);
    EXPECT_EQ(store()->getIntegerForKey("WS_SCORE"), 0);
}

TEST_F(ChallengeTest, TheClockRunsOnTheFramesTimeAndIsWrittenAtWordsNotEachSecond) {
    setCoins(100);
    startFromHome();
    stepFrames(1);
    const std::uint64_t commits = store()->commitCount();
    stepSeconds(3.f);
    EXPECT_EQ(store()->commitCount(), commits);
    EXPECT_EQ(store()->getFloatForKey("WS_CURRENT_SESSION_TIME"), hud()->getSecondsLeft());
    dragWord(list()->getCurrentWord());
    stepFrames(1);
    EXPECT_GT(store()->commitCount(), commits);
    EXPECT_EQ(store()->uncommittedChangeCount(), 0u);
    // Thirty frames of a thirtieth of a second are one second of clock.
    const float left = hud()->getSecondsLeft();
    stepFrames(30, 1.f / 30.f);
    EXPECT_EQ(hud()->getSecondsLeft(), left - 1.f);
    stepFrames(60, 1.f / 60.f);
    EXPECT_EQ(hud()->getSecondsLeft(), left - 2.f);
}

TEST_F(ChallengeTest, ATimeOutOffersARevivesTheSecondRunsOutAndTheGameOverReportsTheRun) {
    setCoins(100);
    startFromHome();
    dragWord(list()->getCurrentWord());
    EXPECT_EQ(wallet()->getCoinCount(), 77);
    waitForRevive();
    auto* revive = dynamic_cast<WS_RevivePopUp*>(hud()->getPopUpManager()->getPopUp());
    ASSERT_NE(revive, nullptr);
    tapNode(revive->getCoinButton());
    ASSERT_TRUE(waitFor([this] { return hud()->isRunning(); }, 3.f));
    EXPECT_EQ(wallet()->getCoinCount(), 52);
    EXPECT_EQ(hud()->getSecondsLeft(), 10.f);
    EXPECT_TRUE(store()->getBoolForKey("WS_COIN_BUTTON_REVIVE"));
    EXPECT_NEAR(hud()->getProgress(), 50.f, 0.01f);

    // The second offer: the coin revive is used up; the offer runs out.
    waitForRevive();
    revive = dynamic_cast<WS_RevivePopUp*>(hud()->getPopUpManager()->getPopUp());
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(revive->getCoinButton()->isEnabled());
    tapNode(revive->getCoinButton());
    EXPECT_EQ(wallet()->getCoinCount(), 52);
    ASSERT_TRUE(waitFor([this] { return popUpType() == 16; }, 8.f));
    EXPECT_EQ(bridge->countFir("WordSearch_ENGLISHChallenge"), 1);
    EXPECT_EQ(store()->getIntegerForKey("WS_WORD_FOUND"), 0);
    EXPECT_EQ(store()->getIntegerForKey("WS_BEST_SCORE"), 3);
    EXPECT_EQ(wallet()->getCoinCount(), 52);
}

// HINDI, whose "watch a video" runs longest on one line.
class HindiChallengeTest : public ChallengeTest {
protected:
    std::string language() const override { return "HINDI"; }
};

// The offer, with or without its count, shows something between its title
// and its question: without the count that half of the panel was bare.
TEST_F(HindiChallengeTest, TheReviveOfferShowsAPictureUnderItsTitleWithOrWithoutACount) {
    for (int variant : {0, 2}) {
        SCOPED_TRACE(variant);
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", variant);
        setCoins(100);
        startFromHome();
        waitForRevive();
        auto* revive = dynamic_cast<WS_RevivePopUp*>(hud()->getPopUpManager()->getPopUp());
        ASSERT_NE(revive, nullptr);
        EXPECT_EQ(engine::test::findByName(revive, "ReviveCountdown") != nullptr, variant == 0);
        auto* title = dynamic_cast<engine::Label*>(
            engine::test::findByText(revive, games::tr("Revive")));
        auto* question = dynamic_cast<engine::Label*>(
            engine::test::findByText(revive, games::tr("ReviveOption")));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(engine::test::somethingStandsBetween(revive, title, question))
            << "nothing stands between the title and the question";
        // The video's caption keeps the homes' room from its button's rim.
        engine::Node* video = engine::test::findByName(revive, "ReviveVideoButton");
        ASSERT_NE(video, nullptr);
        auto* watch = dynamic_cast<engine::Label*>(engine::test::findByText(video, games::tr("WatchVideo")));
        ASSERT_NE(watch, nullptr);
        EXPECT_LE(engine::test::textInParent(watch).getMaxX(), video->getContentSize().width - kButtonRimMargin + 1.f);
    }
}

// The video's icon and caption stand together in the middle of their
// button, as the coin and its price do above it: a short caption no longer
// leaves the group right of the button's middle, and a long one keeps clear
// of the rim.
TEST_F(ChallengeTest, TheVideosIconAndCaptionStandTogetherInTheButtonsMiddle) {
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        setCoins(100);
        startFromHome();
        waitForRevive();
        auto* revive = dynamic_cast<WS_RevivePopUp*>(hud()->getPopUpManager()->getPopUp());
        ASSERT_NE(revive, nullptr);
        engine::Node* video = engine::test::findByName(revive, "ReviveVideoButton");
        ASSERT_NE(video, nullptr);
        engine::test::expectIconAndCaptionCentred(
            video, engine::test::findByName(video, "VideoIcon"),
            dynamic_cast<engine::Label*>(engine::test::findByText(video, games::tr("WatchVideo"))));
    }
}

TEST_F(ChallengeTest, AGameOverThatLevelsUpStillReportsTheRunOnce) {
    store()->setIntegerForKey("WS_ENGLISH_XP_COUNT", 8);
    store()->setIntegerForKey("WS_ENGLISH_PLAYER", 0);
    setCoins(100);
    startFromHome();
    waitForRevive();
    // Declined by letting the offer run out.
    ASSERT_TRUE(waitFor([this] { return popUpType() == 8; }, 8.f));
    EXPECT_EQ(wordsearch::playerLevel(), 1);
    ASSERT_TRUE(waitFor([this] {
        auto* next = dynamic_cast<engine::MenuItem*>(named("NextButton"));
        return next != nullptr && next->isEnabled();
    }, 5.f));
    tapNode(named("NextButton"));
    ASSERT_TRUE(waitFor([this] { return popUpType() == 16; }, 8.f));
    EXPECT_EQ(bridge->countFir("WordSearch_ENGLISHChallenge"), 1);
}

// The time was drawn under the clock's fill and ring, where nobody could
// read it.
TEST_F(ChallengeTest, TheClockShowsItsTimeOverItsFill) {
    setCoins(100);
    startFromHome();
    stepSeconds(2.f);
    auto* label = dynamic_cast<engine::Label*>(engine::test::findByName(hud(), "TimerLabel"));
    engine::Node* fill = engine::test::findByName(hud(), "TimerFill");
    engine::Node* ring = engine::test::findByName(hud(), "TimerRing");
    ASSERT_TRUE(label != nullptr && fill != nullptr && ring != nullptr);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->getString().size(), 5u);
    EXPECT_GT(label->getLocalZOrder(), fill->getLocalZOrder());
    EXPECT_GT(label->getLocalZOrder(), ring->getLocalZOrder());
}

// The time was white on the clock's white fill: it must read on the fill
// at every frame, also while the fill blinks red in the last ten seconds.
TEST_F(ChallengeTest, TheClocksTimeReadsOnItsFillAtEveryFrameAlsoInTheAlert) {
    setCoins(100);
    startFromHome();
    auto* label = dynamic_cast<engine::Label*>(engine::test::findByName(hud(), "TimerLabel"));
    engine::Node* fill = engine::test::findByName(hud(), "TimerFill");
    ASSERT_TRUE(label != nullptr && fill != nullptr);
    double worst = 21.0;
    bool sawRed = false;
    for (int frame = 0; frame < 14 * 60 && hud()->getSecondsLeft() > 3.f; ++frame) {
        stepFrames(1);
        const engine::Color3B under = fill->getDisplayedColor();
        sawRed = sawRed || (under.r > 200 && under.g < 60);
        worst = std::min(worst, engine::test::contrastRatio(label->getDisplayedColor(), under));
    }
    EXPECT_TRUE(sawRed) << "the alert blinks the fill red";
    EXPECT_GE(worst, 3.0);
}

}  // namespace
}  // namespace wordsearch_test
