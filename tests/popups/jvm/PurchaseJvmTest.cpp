// Purchases and rewarded videos as on a phone: the popups ask the Java side
// (the activity stand-in records the call) and the results come back
// through the library's JNI entry points, called from Java.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/ExperimentController.h"
#include "common/LanguageTranslator.h"
#include "engine/platform/JniHelper.h"
#include "popups/BuyCoinsPopUp.h"
#include "popups/CoinOfferPopUp.h"
#include "popups/MiniRollPopUp.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/Jvm.h"
#include "popups/PurchaseCredit.h"

#ifndef ZUZE_GAME_LIBRARY
#error "ZUZE_GAME_LIBRARY must name the shared game library"
#endif

using namespace engine;
using engine::test::Jvm;
using engine::test::findByName;

namespace {

constexpr const char* kDriver = "zuze/app/NativeDriver";

class PurchaseJvmTest : public test::JvmTestOn<PopUpTest> {
protected:
    void SetUp() override {
        JvmTestOn::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        std::string error;
        ASSERT_TRUE(Jvm::loadLibrary(ZUZE_GAME_LIBRARY, &error)) << error;
        // The Android bridge: its calls go to the activity stand-in.
        InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
        makeOwner(eScreenType_Hub);
    }

    template <typename... A>
    void drive(const char* method, const char* signature, A... args) {
        ASSERT_EQ(Jvm::callStatic(kDriver, method, signature, args...), "") << method;
    }
    // NativeCall.<name>(text) from Java.
    void javaText(const char* name, const char* text) {
        jstring n = JniHelper::newStringUTF(Jvm::env(), name);
        jstring t = JniHelper::newStringUTF(Jvm::env(), text);
        drive("callText", "(Ljava/lang/String;Ljava/lang/String;)V", n, t);
        Jvm::env()->DeleteLocalRef(n);
        Jvm::env()->DeleteLocalRef(t);
    }
    void java(const char* name) {
        jstring n = JniHelper::newStringUTF(Jvm::env(), name);
        drive("call", "(Ljava/lang/String;)V", n);
        Jvm::env()->DeleteLocalRef(n);
    }
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    void useVariant(int v) {
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", v);
        me_eRewardVideoCoins = v == 3 ? 500 : 0;
    }
};

TEST_F(PurchaseJvmTest, CoinPackBoughtOnTheJavaSideIsCreditedOnce) {
    useVariant(0);
    open<BuyCoinsPopUp>(2);
    press(named("PackButton2"));
    const auto calls = Jvm::calls("onInAppCoins");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, std::vector<std::string>({"2"}));
    const int before = wallet()->getCoinCount();
    javaText("onInAppPurchaseSuccess", "com.zandripackage.17500zandris");
    EXPECT_EQ(wallet()->getCoinCount(), before + 17500);
    // The same success told again, and one of a pack never bought: nothing.
    javaText("onInAppPurchaseSuccess", "com.zandripackage.17500zandris");
    javaText("onInAppPurchaseSuccess", "com.zandripackage.5000zandris");
    EXPECT_EQ(wallet()->getCoinCount(), before + 17500);
    // A failure grants nothing.
    javaText("onInAppPurchaseFailed", "PurchaseFailed");
    EXPECT_EQ(wallet()->getCoinCount(), before + 17500);
}

TEST_F(PurchaseJvmTest, ResultsAfterTheStoreClosedAndForUnsoldProducts) {
    useVariant(0);
    open<BuyCoinsPopUp>(2);
    press(named("PackButton0"));
    press(named("CloseButton"));
    stepSeconds(0.6f);
    ASSERT_EQ(popups()->getPopUp(), nullptr);
    const int coins = wallet()->getCoinCount();
    const int hints = wallet()->getHintCount();
    javaText("onInAppPurchaseSuccess", "com.zandripackage.5000zandris");
    EXPECT_EQ(wallet()->getCoinCount(), coins + 5000);
    // Hints the platform's own store sold, with its order id; then the
    // same order told again.
    javaText("onInAppPurchaseSuccess", "com.zandripackage.hints25 GPA.3345-6789-0123-45678");
    javaText("onInAppPurchaseSuccess", "com.zandripackage.hints25 GPA.3345-6789-0123-45678");
    EXPECT_EQ(wallet()->getHintCount(), hints + 25);
    javaText("onInAppPurchaseSuccess", "com.example.something.else");
    EXPECT_EQ(wallet()->getCoinCount(), coins + 5000);
    EXPECT_EQ(wallet()->getHintCount(), hints + 25);
}

// The orders a player makes of the coin store, answered from Java: a
// cancel ends its purchase, so nothing that comes after it pays for it.
TEST_F(PurchaseJvmTest, ACancelledPurchaseIsForgottenAndATriedAgainOnePaysOnce) {
    useVariant(0);
    open<BuyCoinsPopUp>(2);
    const int before = wallet()->getCoinCount();
    press(named("PackButton0"));
    javaText("onInAppPurchaseFailed", "PurchaseFailed");
    // A stray success of the cancelled purchase.
    javaText("onInAppPurchaseSuccess", "com.zandripackage.5000zandris");
    EXPECT_EQ(wallet()->getCoinCount(), before);
    // The player tries again and pays; the success is told twice.
    press(named("PackButton0"));
    ASSERT_EQ(Jvm::callCount("onInAppCoins"), 2);
    javaText("onInAppPurchaseSuccess", "com.zandripackage.5000zandris");
    javaText("onInAppPurchaseSuccess", "com.zandripackage.5000zandris");
    EXPECT_EQ(wallet()->getCoinCount(), before + 5000);
    EXPECT_TRUE(PurchaseCredit::startedPurchases().empty());
}

// The hint and roll packs the platform's own store sells reach the wallet
// with no start here, each what it sells.
TEST_F(PurchaseJvmTest, PacksThePlatformSellsArePaidFromItsSuccess) {
    const int hints = wallet()->getHintCount();
    const int rolls = me_iMiniRollCount;
    javaText("onInAppPurchaseSuccess", "zed.ezazorororiri.vavod60");
    EXPECT_EQ(wallet()->getHintCount(), hints + 60);
    javaText("onInAppPurchaseSuccess", "com.zandripackage.miniroll");
    EXPECT_EQ(me_iMiniRollCount, rolls + 10);
    EXPECT_EQ(store()->getIntegerForKey("MiniRollCount"), rolls + 10);
    EXPECT_EQ(wallet()->getHintCount(), hints + 60);
}

TEST_F(PurchaseJvmTest, RewardedVideoPaysOnlyTheAskingPopupOnce) {
    useVariant(3);
    const int before = wallet()->getCoinCount();
    // A video nobody asked for.
    java("onVideoAdsSuccess");
    open<ZD_FreeCoinsPopUp>(5);
    java("onVideoAdsSuccess");
    EXPECT_EQ(wallet()->getCoinCount(), before);
    press(named("WatchVideoButton"));
    ASSERT_EQ(Jvm::callCount("showVideoAds"), 1);
    java("onVideoAdsSuccess");
    java("onVideoAdsSuccess");
    EXPECT_EQ(wallet()->getCoinCount(), before + 500);
}

// The player watched the video, but closed the coin store before the
// Java side answered: the coins are still theirs, once.
TEST_F(PurchaseJvmTest, AVideoAnsweredAfterTheStoreClosedPaysOnce) {
    useVariant(3);
    me_Language = "BANGLA";
    LanguageTranslator::getInstance()->LoadTranslationFile();
    open<BuyCoinsPopUp>(2);
    press(named("WatchVideoButton"));
    ASSERT_EQ(Jvm::callCount("showVideoAds"), 1);
    press(named("CloseButton"));
    stepSeconds(0.6f);
    ASSERT_EQ(popups()->getPopUp(), nullptr);
    const int before = wallet()->getCoinCount();
    java("onVideoAdsSuccess");
    java("onVideoAdsSuccess");
    EXPECT_EQ(wallet()->getCoinCount(), before + 500);
    // Told as the reward is told, in the player's language, once.
    const std::string told =
        LanguageTranslator::withNumber(LanguageTranslator::getInstance()->getTranslatorStringWithTag("YouEarnedZandri"), 500);
    int toasts = 0;
    for (const auto& call : Jvm::calls("showToastMessage")) toasts += call.args == std::vector<std::string>{told};
    EXPECT_EQ(toasts, 1);
}

TEST_F(PurchaseJvmTest, RollPackReachesTheOpenPrizeRoll) {
    me_iMiniRollCount = 0;
    me_iMiniRollTutorial = 5;
    store()->setStringForKey("MiniRollStartTime", Clock::ctimeText(Clock::now()));
    open<MiniRollPopUp>(12);
    EXPECT_FALSE(named("StartButton")->isVisible());
    PurchaseCredit::buyRollPack();
    ASSERT_EQ(Jvm::callCount("onInAppMiniRoll"), 1);
    javaText("onInAppPurchaseSuccess", "com.zandripackage.miniroll");
    EXPECT_EQ(me_iMiniRollCount, 10);
    EXPECT_TRUE(named("StartButton")->isVisible());
    javaText("onInAppPurchaseFailed", "MiniRollPurchaseFailed");
    EXPECT_EQ(me_iMiniRollCount, 10);
}

}  // namespace
