// The hint store and the hub's free hint claim: the timed claim shared by
// both, the rewarded videos, the invite offer and the hint packs.
#include <algorithm>

#include <gtest/gtest.h>

#include "backend/ExperimentController.h"
#include "popups/FreeHintsClaimPopup.h"
#include "popups/ZD_FreeHintsPopUp.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// Exercises the hint store and the claim popup, which share one timed claim kept in the key-value
// store under the same keys. A test writes the claim's start time and flags, opens a popup,
// presses buttons or dispatches video results, then checks the wallet and the keys written back.
// The experiment variant decides whether a video or an invite is offered, so it is set before the
// popup opens. Waiting has two sides: the wall clock is set through Clock, while stepSeconds lets
// the popup's own timers run.
class HintPopUpsTest : public PopUpTest {
protected:
    // The base fixture is set up first, then the claim values are put in place: one hint for each
    // claim and a wait of 12 hours, 43200 seconds.
    void SetUp() override {
        PopUpTest::SetUp();
        me_eBonusHints = 1;
        me_efClaimTimeDelay = 12 * 3600.f;
        makeOwner(eScreenType_Hub);
    }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // In these tests variant 3 brings the video button and variant 1 leaves it out. A popup
    // already open is not expected to change.
    void setVariant(int v) { ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", v); }
};

TEST_F(HintPopUpsTest, FirstStoreOffersTheClaimAtOnce) {
    // The start time is this very moment, so by the clock alone 12 hours would remain. The claim
    // is open only because ISCLAIMFORFIRSTTIME is not set yet; opening the store sets it.
    store()->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now()));
    auto* hints = open<ZD_FreeHintsPopUp>(45);
    EXPECT_TRUE(hints->isClaimAvailable());
    EXPECT_TRUE(store()->getBoolForKey("ISCLAIMFORFIRSTTIME"));
    const int before = wallet()->getHintCount();
    press(named("ClaimButton"));
    EXPECT_EQ(wallet()->getHintCount(), before + 1);
    // The default is true, so a key that was never written fails the check instead of passing for
    // false.
    EXPECT_FALSE(store()->getBoolForKey("ClaimBonusAvailable", true));
    // Claiming restarts the wait from now, in the same text form the countdown reads.
    EXPECT_EQ(store()->getStringForKey("CLAIM_START_TIME"), Clock::ctimeText(Clock::now()));
    // Waiting now: a second press grants nothing.
    press(named("ClaimButton"));
    EXPECT_EQ(wallet()->getHintCount(), before + 1);
}

TEST_F(HintPopUpsTest, ClaimCountdown) {
    // Marks the first free claim as used; otherwise the popup would offer the claim at once and no
    // countdown would run.
    store()->setBoolForKey("ISCLAIMFORFIRSTTIME", true);
    store()->setBoolForKey("ClaimBonusAvailable", false);
    store()->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now() - 3 * 3600));
    open<ZD_FreeHintsPopUp>(45);
    // The label holds zeros until the timer first ticks. After that it shows the delay less the
    // time passed: 12 h - 3 h = 09:00:00.
    EXPECT_EQ(textOf(named("ClaimTimer")), " 00:00:00");
    stepSeconds(0.5f);
    EXPECT_EQ(textOf(named("ClaimTimer")), " 09:00:00");
    // Exactly the delay is still waiting.
    Clock::setNow(Clock::now() + 9 * 3600);
    stepSeconds(1.f);
    EXPECT_EQ(textOf(named("ClaimTimer")), " 00:00:00");
    EXPECT_FALSE(shown<ZD_FreeHintsPopUp>()->isClaimAvailable());
    // The wait must be exceeded, not just reached: at exactly 12 hours the timer reads zero and
    // the claim is shut, one second later it opens.
    Clock::setNow(Clock::now() + 1);
    stepSeconds(1.f);
    EXPECT_TRUE(shown<ZD_FreeHintsPopUp>()->isClaimAvailable());
    EXPECT_FALSE(named("ClaimTimer")->isVisible());
    EXPECT_TRUE(store()->getBoolForKey("ClaimBonusAvailable"));
}

TEST_F(HintPopUpsTest, LongWaitsKeepTheirHoursAndBadTimesCountFromNow) {
    me_efClaimTimeDelay = 100 * 3600.f;
    store()->setBoolForKey("ISCLAIMFORFIRSTTIME", true);
    store()->setBoolForKey("ClaimBonusAvailable", false);
    store()->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now() - 3600));
    open<ZD_FreeHintsPopUp>(45);
    stepSeconds(1.f);
    // 100 h - 1 h = 99 h. The hours are not folded into days, which would leave 03 on the label.
    EXPECT_EQ(textOf(named("ClaimTimer")), " 99:00:00");
    press(named("CloseButton"));
    stepSeconds(0.6f);
    // A start time that cannot be parsed must not open the claim; the wait is still running after
    // the first tick.
    store()->setStringForKey("CLAIM_START_TIME", "not a time");
    open<ZD_FreeHintsPopUp>(45);
    stepSeconds(1.f);
    EXPECT_FALSE(shown<ZD_FreeHintsPopUp>()->isClaimAvailable());
}

TEST_F(HintPopUpsTest, VideoRowPaysTheRewardHintsOnce) {
    setVariant(3);
    me_eRewardVideoHints = 3;
    me_eVideoHints = 2;
    auto* hints = open<ZD_FreeHintsPopUp>(45);
    // Opening the store rewrites the shared amount: the 2 set above becomes 3 here, and 5 in the
    // invite test under variant 1.
    EXPECT_EQ(me_eVideoHints, 3);
    const int before = wallet()->getHintCount();
    press(named("WatchVideoButton"));
    dispatchCustom("VideoAdsSucceed");
    // A repeated success event must not pay again: the wallet gains 3, not 6, and a single label
    // flies up.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), before + 3);
    EXPECT_TRUE(hints->isVideoRewardGranted());
    // The label is not made while the event is being handled but on the next frame, hence none
    // before the step and exactly one after it.
    EXPECT_TRUE(findAllByName(hints, "HintAddUpLabel").empty());
    stepFrames(1);
    ASSERT_EQ(findAllByName(hints, "HintAddUpLabel").size(), 1u);
    // Closing on the hub tells it of the rewarded video 0.7 s later.
    press(named("CloseButton"));
    stepSeconds(0.75f);
    EXPECT_TRUE(owner->called("onVideoAdsSuccedFor(45)"));
}

TEST_F(HintPopUpsTest, InviteRowAndHintPacks) {
    setVariant(1);
    me_eVideoHints = 2;
    auto* hints = open<ZD_FreeHintsPopUp>(45);
    EXPECT_EQ(me_eVideoHints, 5);
    EXPECT_EQ(named("WatchVideoButton"), nullptr);
    press(named("InviteButton"));
    // Offline, the invite only shows a toast; once the network is up the same button asks for a
    // login.
    EXPECT_EQ(bridge->count("ShowToastMessage"), 1);
    bridge->setNetwork(true);
    press(named("InviteButton"));
    EXPECT_EQ(bridge->count("ShowloginPopUp"), 1);
    const int before = wallet()->getHintCount();
    // The platform's own store sold the pack: nothing started it here.
    bridge->purchaseSucceeded("zed.ezazorororiri.vavod60");
    EXPECT_EQ(wallet()->getHintCount(), before + 60);
    EXPECT_EQ(hints->getPackAmount(), 60);
    bool reported = false;
    for (const auto& e : bridge->argsOf("PostFirBaseAnalyticsEvents")) {
        if (e[0] == "EarnedHintsInApps") {
            reported = true;
            EXPECT_EQ(e[6], "60");
        }
    }
    // Guards the loop above, which would check nothing if no such event had been posted.
    EXPECT_TRUE(reported);
}

TEST_F(HintPopUpsTest, ClaimPopupGrantsHowEverItCloses) {
    struct Case {
        const char* how;
        bool counterFromButton;
    };
    // The grant belongs to the closing, not to the button: pressing it, tapping outside and the
    // back key each pay one hint and restart the wait.
    for (const Case& c : {Case{"button", true}, Case{"outside", false}, Case{"back", false}}) {
        SCOPED_TRACE(c.how);
        setVariant(1);
        const int before = wallet()->getHintCount();
        open<FreeHintsClaimPopup>(46);
        EXPECT_EQ(named("WatchVideoButton"), nullptr);
        // Held as a std::string so that == compares the text; on two const char pointers it would
        // compare addresses.
        const std::string how = c.how;
        if (how == "button") {
            press(named("ClaimButton"));
        } else if (how == "outside") {
            tap(Vec2(20.f, 20.f));
        } else {
            popups()->OnKeyButtonPressed();
        }
        EXPECT_EQ(wallet()->getHintCount(), before + 1);
        EXPECT_FALSE(store()->getBoolForKey("ClaimBonusAvailable", true));
        EXPECT_EQ(store()->getStringForKey("CLAIM_START_TIME"), Clock::ctimeText(Clock::now()));
        stepSeconds(0.6f);
        // The popup has to be gone before the next pass opens its own.
        EXPECT_EQ(popups()->getPopUp(), nullptr);
    }
}

// The message names the hints the claim gives: one hint in the singular,
// more in the plural, as each language says them.
TEST_F(HintPopUpsTest, ClaimMessageCountsItsHints) {
    struct Case {
        const char* language;
        int hints;
        const char* message;
    };
    const Case cases[] = {
        {"ENGLISH", 1, "You got 1 free hint!"},
        {"ENGLISH", 3, "You got 3 free hints!"},
        {"TAMIL", 1, "உங்களுக்கு 1 இலவச துப்பு கிடைத்தது!"},
        {"TAMIL", 3, "உங்களுக்கு 3 இலவச துப்புகள் கிடைத்தன!"},
    };
    setVariant(1);
    // The real translation table is needed, since the expected messages are whole sentences in
    // each language.
    LanguageTranslator::getInstance()->LoadTranslationFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.hints));
        // Language and hint count are set before opening, because the finished message is looked
        // for in the texts of the open popup.
        me_Language = c.language;
        me_eBonusHints = c.hints;
        open<FreeHintsClaimPopup>(46);
        const std::vector<std::string> texts = engine::test::allTexts(popups()->getPopUp());
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.message), texts.end()) << ::testing::PrintToString(texts);
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
        // An assertion rather than an expectation: with the old popup still up, the next case
        // could read its texts.
        ASSERT_EQ(popups()->getPopUp(), nullptr);
    }
}

TEST_F(HintPopUpsTest, ClaimVideoDoublesTheHints) {
    setVariant(3);
    const int before = wallet()->getHintCount();
    open<FreeHintsClaimPopup>(46);
    press(named("WatchVideoButton"));
    // A failed video neither pays nor closes, and the button must work again for the second try.
    dispatchCustom("VideoAdsFailed");
    EXPECT_NE(popups()->getPopUp(), nullptr);
    press(named("WatchVideoButton"));
    dispatchCustom("VideoAdsSucceed");
    // The claim's one hint is doubled, 1 * 2 = 2, and the popup then closes by itself.
    EXPECT_EQ(wallet()->getHintCount(), before + 2);
    stepSeconds(0.6f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
}

}  // namespace
