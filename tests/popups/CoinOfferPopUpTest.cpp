// The not-enough-coins and free-coins offers: rewarded videos, the one-time
// like reward, the prize-roll countdown and the referral.
#include <gtest/gtest.h>

#include "backend/ExperimentController.h"
#include "common/LanguageTranslator.h"
#include "popups/CoinOfferPopUp.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::textOf;

namespace {

class CoinOfferPopUpTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        me_iMiniRollCount = 1;
        me_bIsFacebookLike = true;
        makeOwner(eScreenType_QuestHud);
    }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    std::vector<std::string> rising() {
        std::vector<std::string> out;
        for (Node* n : findAllByName(popups(), "CoinAddUpLabel")) out.push_back(textOf(n));
        return out;
    }
    // Where the newest rising label is (it has risen a frame at most).
    float risingY() {
        // A label's y counts from the middle of the screen, so adding 512, half of 1024, gives the
        // heights used with at(): a label at 289 reads as 801. With no label the result is -1,
        // which matches no row.
        auto all = findAllByName(popups(), "CoinAddUpLabel");
        return all.empty() ? -1.f : all.back()->getPositionY() + 512.f;
    }
    std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
};

TEST_F(CoinOfferPopUpTest, RowsMoveUpWithAdRoom) {
    // Offline there is no room for an ad; online there is. The rows then sit 60 higher (801 to
    // 861, 399 to 459), the Later button drops 45 (116 to 71) and the game tip goes.
    for (bool room : {false, true}) {
        SCOPED_TRACE(room);
        bridge->setNetwork(room);
        store()->setBoolForKey("ADVERTISEMENTS", true);
        open<ZD_NotEnoughCoinsPopUp>(13);
        EXPECT_EQ(named("WatchVideoButton")->getPosition(), EconomyPopUp::at(543.f, room ? 861.f : 801.f));
        EXPECT_EQ(named("InviteButton")->getPosition(), EconomyPopUp::at(543.f, room ? 459.f : 399.f));
        EXPECT_EQ(named("LaterButton")->getPosition(), EconomyPopUp::at(384.f, room ? 71.f : 116.f));
        EXPECT_EQ(named("GameTip") == nullptr, room);
        press(named("LaterButton"));
        EXPECT_EQ(shown()->m_ResultName, "Close");
        stepSeconds(0.6f);
    }
    // The ad of the not-enough-coins popup is counted under its own name.
    ASSERT_FALSE(bridge->argsOf("ShowNativeAds").empty());
    EXPECT_EQ(bridge->argsOf("ShowNativeAds").back()[6], "1");
}

TEST_F(CoinOfferPopUpTest, EachRequestedVideoPaysOnce) {
    open<ZD_NotEnoughCoinsPopUp>(13);
    const int before = wallet()->getCoinCount();
    // One press allows one payment, so the two successes of a round add 100 and not 200: after
    // round 2 the balance is before + 200.
    for (int i = 1; i <= 3; ++i) {
        press(named("WatchVideoButton"));
        dispatchCustom("VideoAdsSucceed");
        dispatchCustom("VideoAdsSucceed");  // repeated: pays nothing
        EXPECT_EQ(wallet()->getCoinCount(), before + 100 * i);
        // The label keeps rising, so it is measured after one frame; the tolerance of 4 covers its
        // movement away from the video row at 801.
        stepFrames(1);
        EXPECT_NEAR(risingY(), 801.f, 4.f);
    }
    EXPECT_EQ(rising().size(), 3u);
    // A failure pays nothing and keeps the popup usable.
    press(named("WatchVideoButton"));
    dispatchCustom("VideoAdsFailed");
    EXPECT_EQ(wallet()->getCoinCount(), before + 300);
    EXPECT_NE(popups()->getPopUp(), nullptr);
}

TEST_F(CoinOfferPopUpTest, LikeRewardIsTakenOnceAndOnlyOnline) {
    open<ZD_NotEnoughCoinsPopUp>(13);
    const int before = wallet()->getCoinCount();
    // Offline, the press shows a toast and leaves the offer open, so the same button can still pay
    // once there is a network.
    press(named("LikeButton"));
    EXPECT_EQ(bridge->count("ShowToastMessage"), 1);
    EXPECT_TRUE(me_bIsFacebookLike);
    bridge->setNetwork(true);
    press(named("LikeButton"));
    press(named("LikeButton"));
    EXPECT_EQ(wallet()->getCoinCount(), before + 100);
    // The default of true makes a key that was not written fail this check.
    EXPECT_FALSE(store()->getBoolForKey("ACTIVE_FACEBOOK_LIKE", true));
    stepFrames(1);
    EXPECT_NEAR(risingY(), 533.f, 4.f);
    press(named("LaterButton"));
    stepSeconds(0.6f);
    // The next popup shows the offer taken: disabled and brown.
    open<ZD_NotEnoughCoinsPopUp>(13);
    auto* like = dynamic_cast<MenuItem*>(named("LikeButton"));
    EXPECT_FALSE(like->isEnabled());
    EXPECT_EQ(like->getColor(), Color3B(166, 98, 24));
}

TEST_F(CoinOfferPopUpTest, RollCountdownAndBadge) {
    me_iMiniRollCount = 0;
    // The wait for a roll is 7200 seconds: begun 7000 ago, it has 200 left, shown as 00:03:20.
    // Stepping frames refreshes the label without moving Clock, so the text is exact.
    store()->setStringForKey("MiniRollStartTime", Clock::ctimeText(Clock::now() - 7000));
    open<ZD_NotEnoughCoinsPopUp>(13);
    stepSeconds(1.f);
    EXPECT_EQ(textOf(named("RollLabel")), tr("NextRoll") + " 00:03:20");
    EXPECT_FALSE(named("RollBadgeCount")->isVisible());
    // Another 201 seconds makes 7201, one past the end, and the next second of frames turns the
    // countdown into a stored roll.
    Clock::setNow(Clock::now() + 201);
    stepSeconds(1.f);
    EXPECT_EQ(textOf(named("RollLabel")), tr("MiniRoll") + " X1");
    EXPECT_EQ(textOf(named("RollBadgeCount")), "1");
    EXPECT_TRUE(named("RollBadgeCount")->isVisible());
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), 1);
    // The roll button leads to the prize roll.
    press(named("RollButton"));
    EXPECT_EQ(shown()->m_ResultName, "MiniRoll");
    EXPECT_TRUE(owner->called("LoadOtherPopUpWithDelay(MiniRoll)"));
}

// With no stored start time, a count of 0 becomes 1 within about a second. For 12 rolls the badge
// stops at 9+, while the label gives the full X12.
TEST_F(CoinOfferPopUpTest, MissingRollStartMeansTheRollIsDue) {
    me_iMiniRollCount = 0;
    open<ZD_NotEnoughCoinsPopUp>(13);
    stepSeconds(1.1f);
    EXPECT_EQ(me_iMiniRollCount, 1);
    press(named("LaterButton"));
    stepSeconds(0.6f);
    me_iMiniRollCount = 12;
    open<ZD_NotEnoughCoinsPopUp>(13);
    EXPECT_EQ(textOf(named("RollBadgeCount")), "9+");
    EXPECT_EQ(textOf(named("RollLabel")), tr("MiniRoll") + " X12");
}

TEST_F(CoinOfferPopUpTest, FreeCoinsVideoPaysTheExperimentAmount) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", 3);
    me_eRewardVideoCoins = 500;
    auto* popup = open<ZD_FreeCoinsPopUp>(5);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(named("InviteButton"), nullptr);
    EXPECT_EQ(named("ReferralCoins"), nullptr);
    EXPECT_EQ(textOf(named("VideoReward")), "+500");
    EXPECT_EQ(named("RollButton")->getPosition(), EconomyPopUp::at(543.f, 801.f));
    EXPECT_EQ(named("WatchVideoButton")->getPosition(), EconomyPopUp::at(543.f, 533.f));
    const int before = wallet()->getCoinCount();
    press(named("WatchVideoButton"));
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), before + 500);
    EXPECT_TRUE(popup->isVideoRewardGranted());
    stepFrames(1);
    EXPECT_EQ(rising(), std::vector<std::string>({"+500"}));
    EXPECT_NEAR(risingY(), 533.f, 4.f);
    for (const auto& e : bridge->argsOf("PostFirBaseAnalyticsEvents")) {
        if (e[0] == "ZandriEarned") {
            EXPECT_EQ(e[10], "100");
        }
    }
    // The like reward rises from its own row.
    bridge->setNetwork(true);
    press(named("LikeButton"));
    stepSeconds(1.f);
    // The second press pays nothing: 500 for the video and 100 for the like make 600.
    press(named("LikeButton"));
    EXPECT_EQ(wallet()->getCoinCount(), before + 600);
}

TEST_F(CoinOfferPopUpTest, StripsOfTheFreeCoinsPopupFollowTheExperiment) {
    for (int variant : {1, 2}) {
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", variant);
        open<ZD_FreeCoinsPopUp>(5);
        std::vector<float> heights;
        for (Node* child : shown()->getChildren()) {
            auto* s = dynamic_cast<Sprite*>(child);
            // The strips are picked out by their opacity of 51, leaving out a sprite with tag 2.
            if (s != nullptr && s->getOpacity() == 51 && s->getTag() != 2) heights.push_back(s->getScaleY());
        }
        ASSERT_EQ(heights.size(), 3u);
        // In variant 2 the strips have four fifths of the height: 2.03125 * 0.8 = 1.625.
        for (float h : heights) EXPECT_FLOAT_EQ(h, variant > 1 ? 1.625f : 2.03125f);
        press(named("LaterButton"));
        stepSeconds(0.6f);
    }
}

}  // namespace
