// A rewarded video the player watched is theirs even when the popup that
// asked for it has closed by its answer: the reward goes to the wallet,
// once, told by a toast in the player's language. A failure, a second
// answer or a newer request of another screen pays nothing more.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/ExperimentController.h"
#include "common/LanguageTranslator.h"
#include "common/RewardedVideo.h"
#include "popups/BuyCoinsPopUp.h"
#include "popups/CoinOfferPopUp.h"
#include "popups/ZD_FreeHintsPopUp.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/StoreFile.h"

using namespace engine;
using engine::test::committedText;
using engine::test::findByName;

namespace {

// A popup that offers a rewarded video, and what the video pays.
struct Offer {
    const char* what;
    int type;
    eScreenType owner;
    const char* closeButton;
    int coins;
    int hints;
};

class VideoAnsweredLateTest : public PopUpTest {
protected:
    void SetUp() override {
        PopUpTest::SetUp();
        me_Language = "HINDI";
        LanguageTranslator::getInstance()->LoadTranslationFile();
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", 3);
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
        me_eRewardVideoCoins = 500;
        me_eRewardVideoHints = 3;
    }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
    int toastsOf(const std::string& text) {
        int n = 0;
        for (const std::string& t : toasts()) n += t == text ? 1 : 0;
        return n;
    }

    // Opens the offer, asks for its video and closes it before the answer.
    void askAndClose(const Offer& o) {
        makeOwner(o.owner);
        ASSERT_NE(open(o.type), nullptr);
        const int asked = bridge->count("ShowVideoAd");
        press(named("WatchVideoButton"));
        ASSERT_EQ(bridge->count("ShowVideoAd"), asked + 1);
        press(named(o.closeButton));
        stepSeconds(0.6f);
        ASSERT_EQ(popups()->getPopUp(), nullptr);
    }
    // The toast of what `o` pays.
    std::string toastOf(const Offer& o) {
        if (o.coins > 0) return LanguageTranslator::withNumber(tr("YouEarnedZandri"), o.coins);
        return LanguageTranslator::withNumber(tr(o.hints == 1 ? "GotHint" : "GotHints"), o.hints);
    }
};

const Offer kOffers[] = {
    {"the coin store", 2, eScreenType_Hub, "CloseButton", 500, 0},
    {"the free coins offer", 5, eScreenType_Hub, "LaterButton", 500, 0},
    {"the not-enough-coins offer", 13, eScreenType_QuestHud, "LaterButton", 100, 0},
    {"the hint store", 45, eScreenType_Hub, "CloseButton", 0, 3},
};

TEST_F(VideoAnsweredLateTest, AVideoAnsweredAfterItsPopupClosedPaysTheWalletOnce) {
    for (const Offer& o : kOffers) {
        SCOPED_TRACE(o.what);
        askAndClose(o);
        if (HasFatalFailure()) return;
        const int coins = wallet()->getCoinCount();
        const int hints = wallet()->getHintCount();
        const int told = toastsOf(toastOf(o));
        dispatchCustom("VideoAdsSucceed");
        EXPECT_EQ(wallet()->getCoinCount(), coins + o.coins);
        EXPECT_EQ(wallet()->getHintCount(), hints + o.hints);
        // On disk at once: a kill right after keeps it.
        EXPECT_EQ(committedText("Coins"), std::to_string(coins + o.coins));
        EXPECT_EQ(committedText("FreeHintCount"), std::to_string(hints + o.hints));
        EXPECT_EQ(toastsOf(toastOf(o)), told + 1);
        // The same answer again pays nothing.
        dispatchCustom("VideoAdsSucceed");
        EXPECT_EQ(wallet()->getCoinCount(), coins + o.coins);
        EXPECT_EQ(wallet()->getHintCount(), hints + o.hints);
        EXPECT_EQ(toastsOf(toastOf(o)), told + 1);
        owner->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(VideoAnsweredLateTest, WhatPaysNothingAfterThePopupClosed) {
    const Offer& store = kOffers[0];
    struct Case {
        const char* what;
        std::function<void()> after;  // after the popup closed
        int coins;
    };
    const void* someoneElse = &store;
    const Case cases[] = {
        {"a failed video, then a stray success",
         [this] {
             dispatchCustom("VideoAdsFailed");
             dispatchCustom("VideoAdsSucceed");
         },
         0},
        {"another screen's newer request answered",
         [this, someoneElse] {
             RewardedVideo::request(someoneElse, 5);
             dispatchCustom("VideoAdsSucceed");
         },
         0},
        {"the answer, then another screen's request and its answer",
         [this, someoneElse] {
             dispatchCustom("VideoAdsSucceed");
             RewardedVideo::request(someoneElse, 5);
             dispatchCustom("VideoAdsSucceed");
         },
         500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        askAndClose(store);
        if (HasFatalFailure()) return;
        const int coins = wallet()->getCoinCount();
        c.after();
        EXPECT_EQ(wallet()->getCoinCount(), coins + c.coins);
        RewardedVideo::forget(someoneElse);
        owner->removeFromParent();
        stepFrames(1);
    }
}

// The popup still open takes its own answer, as before; the wallet is not
// paid a second time for it.
TEST_F(VideoAnsweredLateTest, APopupStillOpenIsPaidItselfOnce) {
    makeOwner(eScreenType_Hub);
    open<BuyCoinsPopUp>(2);
    const int coins = wallet()->getCoinCount();
    press(named("WatchVideoButton"));
    dispatchCustom("VideoAdsSucceed");
    press(named("CloseButton"));
    stepSeconds(0.6f);
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), coins + 500);
    EXPECT_EQ(toastsOf(LanguageTranslator::withNumber(tr("YouEarnedZandri"), 500)), 0);
}

}  // namespace
