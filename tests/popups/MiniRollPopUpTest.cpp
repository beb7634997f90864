// The prize roll as a player plays it: start, stop on a value, the prizes,
// the two-hour wait, the free roll and the doubled prize by video, the
// ten-roll pack and the share.
#include <gtest/gtest.h>

#include "backend/ExperimentController.h"
#include "engine/audio/AudioEngine.h"
#include "popups/MiniRollPopUp.h"
#include "tests/popups/PopUpTest.h"
#include "popups/PurchaseCredit.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// Plays the prize roll through its popup nodes and checks the globals, the stored values, the
// wallet and the bridge calls that result. Each test sets the roll count before it opens popup 12,
// because the popup shows either the start button or the wait from that count. A press on
// StartButton begins a roll and a second one stops it. The globals hold the same state as the
// store, so several tests check a value in both places.
class MiniRollPopUpTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        // The tutorial shows while this count is below three on opening, so 5 keeps its veil out
        // of the other tests. The tutorial test sets it back to 0 itself.
        me_iMiniRollTutorial = 5;
        makeOwner(eScreenType_Hub);
    }
    MiniRollPopUp* roll() { return shown<MiniRollPopUp>(); }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // Starts a roll and stops it on `value`, then lets the blink end.
    void rollTo(int value) {
        // The counter can only be forced once the roll has started, and the second tap on the same
        // button follows with no frame stepped here, so the roll ends on exactly the given value.
        press(named("StartButton"));
        roll()->setCounter(value);
        tap(test::worldCenter(named("StartButton")));
        stepSeconds(0.8f);
    }
    std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
};

TEST_F(MiniRollPopUpTest, PrizesByStopValue) {
    struct Case {
        int value;
        int coins;
        int hints;
    };
    // The rows stand on both sides of each band's edge: 990 to 995 and 1005 to 1010 give 2 hints,
    // 996 to 999 and 1001 to 1004 give 100 coins, and 1000 alone gives 250. 989 and 1011 lie just
    // outside and give nothing.
    const Case cases[] = {{989, 0, 0},   {990, 0, 2},   {995, 0, 2},    {996, 100, 0}, {999, 100, 0},
                          {1000, 250, 0}, {1001, 100, 0}, {1004, 100, 0}, {1005, 0, 2},  {1010, 0, 2},
                          {1011, 0, 0}};
    me_iMiniRollCount = 20;
    open<MiniRollPopUp>(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const int coins = wallet()->getCoinCount();
        const int hints = wallet()->getHintCount();
        rollTo(c.value);
        EXPECT_EQ(wallet()->getCoinCount(), coins + c.coins);
        EXPECT_EQ(wallet()->getHintCount(), hints + c.hints);
    }
    EXPECT_EQ(me_iJackpotsWon, 1);
    EXPECT_EQ(store()->getIntegerForKey("JackpotsWon"), 1);
    // Eleven rolls were played from 20, so 9 are left; a roll that wins nothing is spent too.
    EXPECT_EQ(me_iMiniRollCount, 9);
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 9);
}

TEST_F(MiniRollPopUpTest, CounterStepsAndStopsItselfAt1050) {
    me_iMiniRollCount = 1;
    open<MiniRollPopUp>(12);
    press(named("StartButton"));
    EXPECT_TRUE(me_bIsMiniRollStart);
    // The close button does nothing while the counter runs.
    press(named("CloseButton"));
    EXPECT_EQ(roll()->m_ResultName, "");
    // Left alone the counter runs every frame up to 1050 and stops itself.
    std::vector<int> shownValues;
    // The value is read before the frame is stepped, so the last one kept was on screen while the
    // roll still ran. The limit of 800 frames ends the loop if the counter never stops.
    for (int frame = 0; frame < 800 && me_bIsMiniRollStart; ++frame) {
        shownValues.push_back(std::stoi(textOf(named("Counter"))));
        stepFrames(1);
    }
    for (std::size_t i = 1; i < shownValues.size(); ++i) {
        const int v = shownValues[i];
        if (v > 300 && v < 600) {
            EXPECT_EQ(v % 2, 0) << v;
        } else if (v > 600 && v < 900) {
            EXPECT_EQ(v % 3, 0) << v;
        } else if (v > 900) {
            // Above 900 the counter may neither skip nor repeat a value: 901 passes only if 900
            // was shown the frame before.
            EXPECT_EQ(v, shownValues[i - 1] + 1) << v;
        }
    }
    EXPECT_EQ(shownValues.back(), 1050);
    EXPECT_FALSE(me_bIsMiniRollStart);
    EXPECT_EQ(textOf(named("Counter")), "1050");
    // The last roll is spent: the wait starts, stored at once.
    EXPECT_EQ(me_iMiniRollCount, 0);
    EXPECT_EQ(store()->getStringForKey("MiniRollStartTime"), Clock::ctimeText(Clock::now()));
    stepSeconds(0.8f);
    EXPECT_EQ(bridge->count("ShowNotification"), 1);
    EXPECT_TRUE(named("FreeRollButton")->isVisible());
}

TEST_F(MiniRollPopUpTest, ClosingMidSpinStopsTheRoll) {
    me_iMiniRollCount = 1;
    open<MiniRollPopUp>(12);
    press(named("StartButton"));
    EXPECT_TRUE(me_bIsMiniRollStart);
    // Removing the hub takes the popup with it, a way out that stays open while the close button
    // is refused. The running flag is a global and would outlive the popup if its removal did not
    // clear it.
    owner->removeFromParent();
    stepFrames(1);
    EXPECT_FALSE(me_bIsMiniRollStart);
    EXPECT_FALSE(store()->getStringForKey("MiniRollStartTime").empty());
}

TEST_F(MiniRollPopUpTest, WaitComesBackAfterTwoHours) {
    me_iMiniRollCount = 0;
    store()->setStringForKey("MiniRollStartTime", Clock::ctimeText(Clock::now() - 3600));
    open<MiniRollPopUp>(12);
    EXPECT_FALSE(named("StartButton")->isVisible());
    // The text starts at zero until the first tick works out the rest: 7200 seconds less the 3600
    // already gone gives 01:00:00. Moving the clock on by 3601 makes 7201, just past the end of
    // the wait.
    EXPECT_EQ(textOf(named("WaitText")), tr("NextRoll") + " 00:00:00");
    stepSeconds(1.f);
    EXPECT_EQ(textOf(named("WaitText")), tr("NextRoll") + " 01:00:00");
    Clock::setNow(Clock::now() + 3601);
    stepSeconds(1.f);
    EXPECT_EQ(me_iMiniRollCount, 1);
    EXPECT_TRUE(named("StartButton")->isVisible());
    EXPECT_EQ(textOf(findByName(named("StartButton"), "ButtonText")), tr("Start") + "X1");
}

TEST_F(MiniRollPopUpTest, FreeRollByVideoAndTheRollPack) {
    me_iMiniRollCount = 0;
    store()->setStringForKey("MiniRollStartTime", Clock::ctimeText(Clock::now()));
    open<MiniRollPopUp>(12);
    press(named("FreeRollButton"));
    ASSERT_EQ(bridge->count("ShowVideoAd"), 1);
    dispatchCustom("VideoAdsSucceed");
    // The second success event must give nothing, since one video was asked for: the count goes
    // from 0 to 1, not to 2.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(me_iMiniRollCount, 1);
    EXPECT_TRUE(named("StartButton")->isVisible());
    // The pack adds ten to what is in hand.
    PurchaseCredit::buyRollPack();
    bridge->purchaseSucceeded("com.zandripackage.miniroll");
    EXPECT_EQ(me_iMiniRollCount, 11);
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 11);
    EXPECT_EQ(textOf(findByName(named("StartButton"), "ButtonText")), tr("Start") + " X11");
    // Another product is not a roll.
    bridge->purchaseSucceeded("com.zandripackage.hints25");
    EXPECT_EQ(me_iMiniRollCount, 11);
}

TEST_F(MiniRollPopUpTest, DoubledPrizeByVideo) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", 3);
    me_iMiniRollCount = 1;
    open<MiniRollPopUp>(12);
    const int coins = wallet()->getCoinCount();
    rollTo(1000);
    EXPECT_EQ(wallet()->getCoinCount(), coins + 250);
    Node* doubleButton = named("DoubleButton");
    ASSERT_NE(doubleButton, nullptr);
    EXPECT_TRUE(doubleButton->isVisible());
    EXPECT_FALSE(named("FreeRollButton")->isVisible());
    // The capture brings up the share button.
    ASSERT_TRUE(finishCaptures());
    EXPECT_TRUE(named("ShareButton")->isVisible());
    press(named("ShareButton"));
    press(named("ShareButton"));
    EXPECT_EQ(bridge->count("messageSend"), 1);
    press(doubleButton);
    dispatchCustom("VideoAdsSucceed");
    // The video pays the 250 once more, making 500 over the starting coins, but the jackpot count
    // stays at 1 because no second roll was won.
    EXPECT_EQ(wallet()->getCoinCount(), coins + 500);
    EXPECT_EQ(me_iJackpotsWon, 1);
    EXPECT_FALSE(doubleButton->isVisible());
    EXPECT_TRUE(named("FreeRollButton")->isVisible());
}

TEST_F(MiniRollPopUpTest, TutorialOnTheFirstThreeOpenings) {
    me_iMiniRollTutorial = 0;
    me_iMiniRollCount = 3;
    for (int opening = 1; opening <= 4; ++opening) {
        SCOPED_TRACE(opening);
        open<MiniRollPopUp>(12);
        EXPECT_EQ(named("TutorialVeil") != nullptr, opening <= 3);
        // The opening itself is counted, before the popup closes, and the count goes on to 4 when
        // the veil no longer shows.
        EXPECT_EQ(store()->getIntegerForKey("MiniRollTutorial"), opening);
        press(named("CloseButton"));
        stepSeconds(0.6f);
    }
}

}  // namespace
