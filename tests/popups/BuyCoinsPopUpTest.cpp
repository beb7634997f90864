// The coin store as a player uses it: packs bought through the Java side,
// the rewarded-video row, the free-coins and close buttons.
#include <gtest/gtest.h>

#include "backend/ExperimentController.h"
#include "common/LanguageTranslator.h"
#include "popups/BuyCoinsPopUp.h"
#include "popups/PurchaseCredit.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findByName;
using engine::test::textOf;

namespace {

class BuyCoinsPopUpTest : public PopUpTest {
protected:
    BuyCoinsPopUp* openStore(int variant) {
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", variant);
        me_eRewardVideoCoins = variant == 3 ? 500 : variant == 2 ? 100 : 0;
        if (owner == nullptr) makeOwner(eScreenType_Hub);
        return open<BuyCoinsPopUp>(2);
    }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // Texts of the rising coin labels now on screen.
    std::vector<std::string> risingTexts() {
        std::vector<std::string> out;
        for (Node* n : engine::test::findAllByName(popups(), "CoinAddUpLabel")) out.push_back(textOf(n));
        return out;
    }
};

TEST_F(BuyCoinsPopUpTest, VideoRowPaysTheExperimentAmountOncePerRequest) {
    BuyCoinsPopUp* store = openStore(3);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(named("PackButton0"), nullptr);
    const int before = wallet()->getCoinCount();
    int updates = 0;
    Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "UpdateCoins", [&updates](EventCustom*) { ++updates; });
    // A video that nobody in the store asked for pays nothing.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), before);

    press(named("WatchVideoButton"));
    ASSERT_EQ(bridge->count("ShowVideoAd"), 1);
    EXPECT_FALSE(me_bIsVideoAds);
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), before + 500);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(store->isVideoRewardGranted());
    EXPECT_EQ(risingTexts(), std::vector<std::string>({"+500"}));
    // The analytics report 100 whatever the grant.
    const auto events = bridge->argsOf("PostFirBaseAnalyticsEvents");
    bool earned = false;
    for (const auto& e : events) {
        if (e[0] == "GetFreeZandriEarned") {
            earned = true;
            EXPECT_EQ(e[7], "Zandries");
            EXPECT_EQ(e[8], "100");
        }
    }
    EXPECT_TRUE(earned);
    // The same result delivered again pays nothing more.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getCoinCount(), before + 500);
}

TEST_F(BuyCoinsPopUpTest, PackIsBoughtOnceAndCreditedByItsProductId) {
    openStore(0);
    const int before = wallet()->getCoinCount();
    const bool ads = me_bAds;
    press(named("PackButton1"));
    press(named("PackButton1"));
    ASSERT_EQ(bridge->count("OnInAppCoins"), 1);
    EXPECT_EQ(bridge->argsOf("OnInAppCoins")[0], std::vector<std::string>({"1"}));
    EXPECT_EQ(me_bAds, ads);
    bridge->purchaseSucceeded("zor.araredovuvara.11250ruvudur");
    EXPECT_EQ(wallet()->getCoinCount(), before + 11250);
    stepFrames(1);
    EXPECT_EQ(risingTexts(), std::vector<std::string>({"+11250"}));
    // The same success told again, and one of a pack not bought, pay nothing.
    bridge->purchaseSucceeded("zor.araredovuvara.11250ruvudur");
    bridge->purchaseSucceeded("com.zandripackage.5000zandris");
    EXPECT_EQ(wallet()->getCoinCount(), before + 11250);
    EXPECT_EQ(store()->getIntegerForKey("Coins"), before + 11250);
    // A second purchase of the same pack is paid.
    press(named("PackButton1"));
    bridge->purchaseSucceeded("zor.araredovuvara.11250ruvudur");
    EXPECT_EQ(wallet()->getCoinCount(), before + 22500);
    // A failure lets the next tap buy again.
    bridge->purchaseFailed("PurchaseFailed");
    press(named("PackButton2"));
    EXPECT_EQ(bridge->count("OnInAppCoins"), 3);
}

// A purchase that succeeds or fails used to pass without a word: each is
// told by a toast in the player's language; an unknown product is none.
TEST_F(BuyCoinsPopUpTest, APurchaseSucceedingOrFailingIsToldInThePlayersLanguage) {
    LanguageTranslator* translator = LanguageTranslator::getInstance();
    for (const char* language : {"HINDI", "TAMIL"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        translator->LoadTranslationFile();
        const std::string success = translator->getTranslatorStringWithTag("PurchaseSuccessful");
        const std::string failure = translator->getTranslatorStringWithTag("PurchaseFailed");
        const std::string pending = translator->getTranslatorStringWithTag("PurchasePending");
        ASSERT_NE(pending, translator->getTranslatorStringWithTagAndLanguage("PurchasePending", "ENGLISH"));
        ASSERT_NE(pending, "PurchasePending");
        ASSERT_FALSE(success.empty());
        ASSERT_FALSE(failure.empty());
        ASSERT_NE(success, translator->getTranslatorStringWithTagAndLanguage("PurchaseSuccessful", "ENGLISH"));
        openStore(0);
        bridge->clearCalls();
        press(named("PackButton0"));
        bridge->purchaseSucceeded("com.zandripackage.5000zandris");
        bridge->purchaseSucceeded("com.example.unknown");
        press(named("PackButton1"));
        bridge->purchaseFailed("PurchaseFailed");
        std::vector<std::string> toasts;
        for (const auto& args : bridge->argsOf("ShowToastMessage")) toasts.push_back(args.at(0));
        // Each tap is told as taken while the store's sheet is up, then its end.
        EXPECT_EQ(toasts, std::vector<std::string>({pending, success, pending, failure}));
        press(named("CloseButton"));
        stepSeconds(0.6f);
    }
}

TEST_F(BuyCoinsPopUpTest, PurchasesArriveWhateverIsOnScreen) {
    makeOwner(eScreenType_Hub);
    const int before = wallet()->getCoinCount();
    // No popup up (the purchase was started by an earlier store): the goods
    // still arrive; an unknown product grants nothing.
    PurchaseCredit::startPurchase("com.zandripackage.17500zandris");
    bridge->purchaseSucceeded("com.zandripackage.17500zandris");
    bridge->purchaseSucceeded("com.example.unknown");
    EXPECT_EQ(wallet()->getCoinCount(), before + 17500);
    int reported = 0;
    for (const auto& e : bridge->argsOf("PostFirBaseAnalyticsEvents")) {
        reported += e[0] == "ZandriEarned" ? 1 : 0;
    }
    EXPECT_EQ(reported, 1);
    // A result after the store closed is credited once, not shown.
    openStore(0);
    press(named("PackButton0"));
    press(named("CloseButton"));
    bridge->purchaseSucceeded("com.zandripackage.5000zandris");
    EXPECT_EQ(wallet()->getCoinCount(), before + 22500);
    stepSeconds(0.6f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
}

TEST_F(BuyCoinsPopUpTest, CloseAndFreeCoinsAnswerOnce) {
    openStore(0);
    me_strLoaction = "Home";
    press(named("FreeZandriButton"));
    press(named("CloseButton"));
    EXPECT_EQ(shown()->m_ResultName, "FreeZandri");
    EXPECT_EQ(me_strLoaction, "HomeBuyZandri");
    EXPECT_TRUE(store()->getBoolForKey("BUYCOINSPOPUP_BACK"));
    EXPECT_TRUE(owner->called("LoadOtherPopUpWithDelay(FreeZandri)"));
    stepSeconds(0.6f);
    EXPECT_TRUE(owner->called("opens(FreeZandri)"));
}

TEST_F(BuyCoinsPopUpTest, LayoutWithAndWithoutAdRoom) {
    for (bool room : {false, true}) {
        SCOPED_TRACE(room);
        bridge->setNetwork(room);
        store()->setBoolForKey("ADVERTISEMENTS", true);
        makeOwner(eScreenType_TopBar);
        BuyCoinsPopUp* s = openStore(0);
        EXPECT_EQ(s->hasAdRoom(), room);
        EXPECT_EQ(named("CloseButton")->getPosition(), EconomyPopUp::at(room ? 673.f : 623.f, room ? 988.f : 928.f));
        EXPECT_EQ(named("FreeZandriButton")->getPosition(), EconomyPopUp::at(384.f, room ? 72.f : 122.f));
        EXPECT_EQ(named("PackButton0")->getPosition(), EconomyPopUp::at(543.f, room ? 881.f : 821.f));
        EXPECT_EQ(named("GameTip") == nullptr, room);
        owner->removeFromParent();
        owner = nullptr;
    }
}

TEST_F(BuyCoinsPopUpTest, NativeAdFrameOnAWideScreen) {
    me_fWinSizeWidth = 1080.f;
    me_fWinSizeHeight = 1920.f;
    const Size s = EconomyPopUp::getNativeAds(670, 600);
    EXPECT_EQ(static_cast<int>(s.width), 989);
    EXPECT_EQ(static_cast<int>(s.height), 885);
    makeOwner(eScreenType_Hub);
    // The slide-in asks for the ad while ads are on.
    me_bAds = true;
    openStore(0);
    const auto ad = bridge->argsOf("ShowNativeAds");
    ASSERT_EQ(ad.size(), 1u);
    EXPECT_EQ(ad[0][0], "5");
    EXPECT_EQ(ad[0][1], "989");
    EXPECT_EQ(ad[0][2], "885");
    EXPECT_EQ(ad[0][6], "7");
    // Hiding it always leaves the banner as the ads setting says.
    shown()->setNativeAdsVisible(false);
    EXPECT_EQ(bridge->count("HideNativeAds"), 1);
}

}  // namespace
