// The library's JNI entry points, called the way the app calls them: Java
// code (zuze.app.NativeDriver and the activity stand-in) calls the native
// methods of com.orvane.zandri.NativeCall and ZandriActivity, and the VM
// binds each to the function exported under its JNI name by the shared game
// library that System.load brought in. A wrong name or parameter list is an
// UnsatisfiedLinkError here, as on a phone.
//
// This program links that same shared library (not the static ones), so the
// globals the entry points change are the ones the test reads.

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "engine/storage/UserDefault.h"
#include "platform/AndroidInterfaceManager.h"
#include "platform/InterfaceManager.h"
#include "stats/StatsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Jvm.h"

#ifndef ZUZE_GAME_LIBRARY
#error "ZUZE_GAME_LIBRARY must name the shared game library"
#endif

namespace {

using engine::test::Jvm;
using Args = std::vector<std::string>;

// Written with slashes, the form in which JNI looks classes up.
constexpr const char* kDriver = "zuze/app/NativeDriver";

// The helpers turn C++ values into Java ones, run a driver method and release the references they
// made. Bridge events are appended to events in the order they arrive, so tests can compare both
// names and sequence.
class JniEntryPointsTest : public engine::test::JvmTestOn<engine::test::EngineTest> {
protected:
    void SetUp() override {
        JvmTestOn::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the code below would go on without a usable virtual machine.
        if (IsSkipped() || HasFatalFailure()) return;
        std::string error;
        // Has to come before any driver call, since the native methods find their functions only
        // in a loaded library.
        ASSERT_TRUE(Jvm::loadLibrary(ZUZE_GAME_LIBRARY, &error)) << error;
        // Passing null brings the holder back to the Android bridge, which android() and the event
        // checks depend on.
        InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (const char* name : {"PurchaseSucceed", "PurchaseFailed", "VideoAdsSucceed",
                                 "VideoAdsFailed", "PlayServiceLogInSucceed",
                                 "PlayServiceLogInFailed", "PlayServiceLogOutSucceed",
                                 "PlayServiceLogOutFailed"}) {
            std::string n = name;
            // The name is captured by value, because the listener runs long after this loop has
            // ended.
            dispatcher->addCustomEventListener(n, [this, n](engine::EventCustom*) {
                events.push_back(n);
            });
        }
    }

    // Runs a static method of the Java driver; any Java exception (an
    // unbound native method above all) fails the test with its text.
    template <typename... A>
    void drive(const char* method, const char* signature, A... args) {
        // callStatic returns the exception text, empty when there was none. A failed ASSERT leaves
        // only this helper, so the calling test still runs its remaining lines.
        ASSERT_EQ(Jvm::callStatic(kDriver, method, signature, args...), "") << method;
    }

    // The test runs outside any native method called from Java, so nothing would free the string
    // reference on return; it is deleted by hand, as in the helpers below.
    void call(const char* name) {
        jstring n = str(name);
        drive("call", "(Ljava/lang/String;)V", n);
        Jvm::env()->DeleteLocalRef(n);
    }
    // A null text is passed on as a Java null, which lets tests check how an entry point treats a
    // missing string.
    void callText(const char* name, const char* text) {
        jstring n = str(name);
        jstring t = text ? str(text) : nullptr;
        drive("callText", "(Ljava/lang/String;Ljava/lang/String;)V", n, t);
        Jvm::env()->DeleteLocalRef(n);
        if (t) Jvm::env()->DeleteLocalRef(t);
    }
    void callInt(const char* name, int value) {
        jstring n = str(name);
        drive("callInt", "(Ljava/lang/String;I)V", n, static_cast<jint>(value));
        Jvm::env()->DeleteLocalRef(n);
    }
    // These entry points belong to the activity class, so the driver is also given the activity
    // object. Flag and text are both sent whatever the name, and tests of flag-only entries leave
    // the text empty.
    void activity(const char* name, bool flag, const char* text = "") {
        jstring n = str(name);
        jstring t = str(text);
        drive("activity", "(Lcom/orvane/zandri/ZandriActivity;Ljava/lang/String;ZLjava/lang/String;)V",
              Jvm::activity(), n, static_cast<jboolean>(flag ? JNI_TRUE : JNI_FALSE), t);
        Jvm::env()->DeleteLocalRef(n);
        Jvm::env()->DeleteLocalRef(t);
    }
    // The tag matters for getNotificationText; the other questions in these tests leave it empty.
    std::string ask(const char* name, const char* tag = "") {
        jstring n = str(name);
        jstring t = str(tag);
        std::string out;
        bool ok = engine::JniHelper::callStaticStringMethod(
            out, kDriver, "ask", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", n, t);
        Jvm::env()->DeleteLocalRef(n);
        Jvm::env()->DeleteLocalRef(t);
        // EXPECT is needed because ASSERT cannot be used in a function that returns a value. After
        // a failure the caller gets whatever out holds.
        EXPECT_TRUE(ok) << name;
        return out;
    }
    // Unlike ask, this names the driver method itself instead of passing the entry point's name as
    // an argument.
    bool askBool(const char* method) {
        bool out = false;
        EXPECT_TRUE(engine::JniHelper::callStaticBooleanMethod(out, kDriver, method, "()Z"));
        return out;
    }

    // Returns a local reference that the caller must delete.
    jstring str(const char* s) { return engine::JniHelper::newStringUTF(Jvm::env(), s); }

    // Gives null if the holder contains another kind of bridge; the tests use the result without
    // checking, relying on the reset in SetUp.
    AndroidInterfaceManager* android() {
        return dynamic_cast<AndroidInterfaceManager*>(
            InterfaceManagerInstance::getInstance()->getInterfaceManager());
    }
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    std::vector<std::string> events;
};

// ---- the library itself ----------------------------------------------------------

TEST_F(JniEntryPointsTest, ProgramAndVirtualMachineShareOneCopyOfTheLibrary) {
    // The library's code this program calls is the code the VM loaded, not a
    // second copy linked into the program.
    void* handle = dlopen(ZUZE_GAME_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    // RTLD_NOLOAD never loads anything: it yields a handle only if the library is already in the
    // process.
    ASSERT_NE(handle, nullptr) << "the library was not loaded by the VM";
    // The successful dlopen added a reference, and this gives it back; the library stays loaded
    // through its earlier users.
    dlclose(handle);
    Dl_info info{};
    // Finds the file that contains this function's code, as the program itself sees it. A result
    // of 0 means that no file matched.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&engine::JniHelper::getJavaVM), &info), 0);
    // Resolves links and relative parts, so two spellings of one path compare equal. With a null
    // buffer realpath allocates the result, hence the free calls below.
    char* ours = realpath(info.dli_fname, nullptr);
    char* loaded = realpath(ZUZE_GAME_LIBRARY, nullptr);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(ours, loaded);
    free(ours);
    free(loaded);
    // And a global the program sets is what an entry point answers Java.
    me_str_Deep_Link = "one-copy";
    // With two copies, the assignment would change one global while Java read the other.
    EXPECT_EQ(ask("getShareDeeplinkStr"), "one-copy");
}

TEST_F(JniEntryPointsTest, EveryEntryPointIsExportedUnderItsJniName) {
    const char* names[] = {
        "JNI_OnLoad",
        "Java_com_orvane_zandri_NativeCall_onInAppPurchaseSuccess",
        "Java_com_orvane_zandri_NativeCall_onInAppPurchaseFailed",
        "Java_com_orvane_zandri_NativeCall_onPlayServicesLogInSuccess",
        "Java_com_orvane_zandri_NativeCall_onPlayServicesLogInFailed",
        "Java_com_orvane_zandri_NativeCall_onPlayServicesLogOutSuccess",
        "Java_com_orvane_zandri_NativeCall_onPlayServicesLogOutFailed",
        "Java_com_orvane_zandri_NativeCall_onVideoAdsCloseAfterRewardGrant",
        "Java_com_orvane_zandri_NativeCall_onVideoAdsSuccess",
        "Java_com_orvane_zandri_NativeCall_onVideoAdsFailed",
        "Java_com_orvane_zandri_NativeCall_getNotificationText",
        "Java_com_orvane_zandri_NativeCall_getShareDisplaymessageStr",
        "Java_com_orvane_zandri_NativeCall_getShareDeeplinkStr",
        "Java_com_orvane_zandri_NativeCall_getSelectedLanguage",
        "Java_com_orvane_zandri_NativeCall_isNotificationEnabled",
        "Java_com_orvane_zandri_NativeCall_isIncentiveEnabled",
        "Java_com_orvane_zandri_NativeCall_setReferalTimeStamp",
        "Java_com_orvane_zandri_NativeCall_setReferalZandris",
        "Java_com_orvane_zandri_NativeCall_setReferalHints",
        "Java_com_orvane_zandri_NativeCall_claimZandris",
        "Java_com_orvane_zandri_NativeCall_startDailyChallenge",
        "Java_com_orvane_zandri_NativeCall_getJsonData",
        "Java_com_orvane_zandri_NativeCall_claimHints",
        "Java_com_orvane_zandri_NativeCall_setLanguage",
        "Java_com_orvane_zandri_NativeCall_showDailychallenge",
        "Java_com_orvane_zandri_NativeCall_showBuyCoinsPopUp",
        "Java_com_orvane_zandri_NativeCall_showFreeHintsPopUp",
        "Java_com_orvane_zandri_NativeCall_showFreeCoinsPopUp",
        "Java_com_orvane_zandri_NativeCall_reloadData",
        "Java_com_orvane_zandri_NativeCall_enableShareButton",
        "Java_com_orvane_zandri_NativeCall_sendsingleInviteResponse",
        "Java_com_orvane_zandri_NativeCall_getFutureTimeInHour",
        "Java_com_orvane_zandri_ZandriActivity_locationIsReady",
        "Java_com_orvane_zandri_ZandriActivity_appInteractionFromNotification",
        "Java_com_orvane_zandri_ZandriActivity_firebaseConfigFetched",
        "Java_com_orvane_zandri_ZandriActivity_openBiddingTimeStat",
        "Java_com_orvane_zandri_ZandriActivity_shareStatusOnOtherApp",
    };
    void* handle = dlopen(ZUZE_GAME_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(handle, nullptr);
    // dlsym sees exported names only, so a function that is hidden or has a mangled C++ name fails
    // here, even if no other test calls it.
    for (const char* name : names) EXPECT_NE(dlsym(handle, name), nullptr) << name;
    dlclose(handle);
    EXPECT_EQ(sizeof(names) / sizeof(names[0]), 37u);  // JNI_OnLoad, 31 and 5
}

// The counterpart of the other tests: it shows that a missing export really surfaces as an
// exception, so their clean calls mean something.
TEST_F(JniEntryPointsTest, ANativeMethodWithoutItsExportFailsToBind) {
    JNIEnv* env = Jvm::env();
    jclass driver = Jvm::appClass(kDriver);
    ASSERT_NE(driver, nullptr);
    jmethodID id = env->GetStaticMethodID(driver, "callMissing", "()V");
    ASSERT_NE(id, nullptr);
    // The lookup above succeeds because the method exists in Java; a native method is bound when
    // first called, so the error appears only here.
    env->CallStaticVoidMethod(driver, id);
    // Most JNI functions must not be called while an exception is pending, so it is collected
    // right after the call.
    std::string problem = Jvm::takeException(env);
    env->DeleteLocalRef(driver);
    EXPECT_NE(problem.find("UnsatisfiedLinkError"), std::string::npos) << problem;
}

TEST_F(JniEntryPointsTest, LoadingRegistersTheVirtualMachine) {
    // The pointer kept by the engine is compared with the one the current environment reports, so
    // a stored pointer that is null or stale fails.
    EXPECT_EQ(engine::JniHelper::getJavaVM(), [] {
        JavaVM* vm = nullptr;
        Jvm::env()->GetJavaVM(&vm);
        return vm;
    }());
}

// ---- bridge results ---------------------------------------------------------------

TEST_F(JniEntryPointsTest, PurchaseResultsReachTheBridge) {
    // Success and failure put their text in the same member, so after a failure m_strProductId
    // holds the failure text. A null becomes an empty text and the event is still raised.
    callText("onInAppPurchaseSuccess", "coins_pack_3");
    EXPECT_EQ(android()->m_strProductId, "coins_pack_3");
    callText("onInAppPurchaseFailed", "MiniRollPurchaseFailed");
    EXPECT_EQ(android()->m_strProductId, "MiniRollPurchaseFailed");
    callText("onInAppPurchaseSuccess", nullptr);  // null from Java
    EXPECT_EQ(android()->m_strProductId, "");
    EXPECT_EQ(events, Args({"PurchaseSucceed", "PurchaseFailed", "PurchaseSucceed"}));
}

// A success may carry the store's order id after the product id and one
// space; the product is what comes before it, and a failure names no order.
TEST_F(JniEntryPointsTest, ASuccessSplitsIntoItsProductAndOrder) {
    struct Case {
        const char* text;
        const char* product;
        const char* order;
    };
    // The split is at the first space only: "GPA.1 GPA.2" stays whole as the order. A leading
    // space gives an empty product and a trailing one an empty order.
    const Case cases[] = {
        {"com.zandripackage.hints25", "com.zandripackage.hints25", ""},
        {"com.zandripackage.hints25 GPA.3312-0001", "com.zandripackage.hints25", "GPA.3312-0001"},
        {"com.zandripackage.hints25 GPA.1 GPA.2", "com.zandripackage.hints25", "GPA.1 GPA.2"},
        {" GPA.1", "", "GPA.1"},
        {"com.zandripackage.hints25 ", "com.zandripackage.hints25", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        callText("onInAppPurchaseSuccess", c.text);
        EXPECT_EQ(android()->m_strProductId, c.product);
        EXPECT_EQ(android()->m_strOrderId, c.order);
    }
    callText("onInAppPurchaseFailed", "PurchaseFailed");
    EXPECT_EQ(android()->m_strProductId, "PurchaseFailed");
    EXPECT_EQ(android()->m_strOrderId, "");
}

TEST_F(JniEntryPointsTest, SignInResultsRaiseTheirEventsSynchronously) {
    for (const char* name : {"onPlayServicesLogInSuccess", "onPlayServicesLogInFailed",
                             "onPlayServicesLogOutSuccess", "onPlayServicesLogOutFailed"}) {
        // The count is taken around each single call, so an event put off to a later frame would
        // fail even if it arrived in the end.
        std::size_t before = events.size();
        call(name);
        EXPECT_EQ(events.size(), before + 1) << name;  // before the call returned
    }
    EXPECT_EQ(events, Args({"PlayServiceLogInSucceed", "PlayServiceLogInFailed",
                            "PlayServiceLogOutSucceed", "PlayServiceLogOutFailed"}));
}

TEST_F(JniEntryPointsTest, VideoResultsFollowTheRequester) {
    // While this flag is set the result goes into global flags for a screen that polls, and no
    // event is raised. Once it is cleared, the same calls raise events instead.
    me_bIsVideoAds = true;
    call("onVideoAdsSuccess");
    EXPECT_TRUE(me_bVideoAdsSucceed);
    call("onVideoAdsFailed");
    EXPECT_TRUE(me_bVideoAdsFailed);
    EXPECT_TRUE(events.empty());
    me_bIsVideoAds = false;
    call("onVideoAdsSuccess");
    call("onVideoAdsFailed");
    // Adds no event: three calls are made with the flag cleared, but only two names are expected.
    call("onVideoAdsCloseAfterRewardGrant");
    EXPECT_EQ(events, Args({"VideoAdsSucceed", "VideoAdsFailed"}));
}

// A video the Java side could not show used to fail in silence: the player
// is told in their language, whether a screen polls for the result or
// listens for it; a video that played is no news.
TEST_F(JniEntryPointsTest, AFailedVideoIsToldInThePlayersLanguage) {
    auto* files = engine::FileUtils::getInstance();
    files->createDirectory(writablePath() + "LanguageData");
    ASSERT_TRUE(files->writeStringToFile(
        R"({"VideoNotAvailable": {"ENGLISH": "No video available", "HINDI": "अभी कोई वीडियो उपलब्ध नहीं है"}})",
        writablePath() + "LanguageData/LanguageData.json"));
    // The path has to be added before the translation file is loaded, so that the translator can
    // find the file just written.
    files->addSearchPath(writablePath(), true);
    LanguageTranslator::getInstance()->LoadTranslationFile();
    me_Language = "HINDI";
    for (bool polled : {true, false}) {
        SCOPED_TRACE(polled);
        me_bIsVideoAds = polled;
        // Clears the log for each mode, so exactly one toast must come from this round and not
        // from the one before.
        Jvm::clearCalls();
        call("onVideoAdsSuccess");
        EXPECT_TRUE(Jvm::calls("showToastMessage").empty());
        call("onVideoAdsFailed");
        const auto toasts = Jvm::calls("showToastMessage");
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts[0].args, Args({"अभी कोई वीडियो उपलब्ध नहीं है"}));
    }
}

// ---- answers to Java ----------------------------------------------------------------

TEST_F(JniEntryPointsTest, TextAnswersComeFromTheGlobals) {
    // The emoji lies outside the 16-bit range, where JNI's modified UTF-8 differs from standard
    // UTF-8. The round trip therefore also tests the conversion, not just the choice of global.
    me_str_Share_Disp = "खेलो और जीतो 🎉";
    me_str_Deep_Link = "https://zandri.page.link/abc";
    me_SelectLanguage = "BANGLA";
    EXPECT_EQ(ask("getShareDisplaymessageStr"), "खेलो और जीतो 🎉");
    EXPECT_EQ(ask("getShareDeeplinkStr"), "https://zandri.page.link/abc");
    EXPECT_EQ(ask("getSelectedLanguage"), "BANGLA");
}

TEST_F(JniEntryPointsTest, NotificationTextIsTranslated) {
    auto* files = engine::FileUtils::getInstance();
    files->createDirectory(writablePath() + "LanguageData");
    ASSERT_TRUE(files->writeStringToFile(
        R"({"HintReady": {"ENGLISH": "Your hint is ready", "HINDI": "आपका संकेत तैयार है"}})",
        writablePath() + "LanguageData/LanguageData.json"));
    files->addSearchPath(writablePath(), true);
    LanguageTranslator::getInstance()->LoadTranslationFile();
    me_Language = "HINDI";
    EXPECT_EQ(ask("getNotificationText", "HintReady"), "आपका संकेत तैयार है");
    // An unknown tag gives an empty text and not the tag itself.
    EXPECT_EQ(ask("getNotificationText", "NoSuchTag"), "");
}

TEST_F(JniEntryPointsTest, SwitchesAnswerTheirGlobals) {
    for (bool on : {true, false}) {
        me_bPushNotification = on;
        // The two globals always hold opposite values, so an entry point that read the wrong one
        // would fail in both rounds.
        me_bAds = !on;
        EXPECT_EQ(askBool("isNotificationEnabled"), on);
        EXPECT_EQ(askBool("isIncentiveEnabled"), !on);
    }
}

TEST_F(JniEntryPointsTest, FutureTimeInHourFollowsTheRegulateEconomyVersion) {
    // Version 3 alone gives 12 hours. Its neighbours 2 and 4 and the negative value are included
    // to show that the test is for equality, not a range.
    for (int version : {0, 1, 2, 3, 4, -1}) {
        UserConfiguration::getInstance()->setRegulateEconomyExperimentVersion(version);
        int hours = 0;
        ASSERT_TRUE(
            engine::JniHelper::callStaticIntMethod(hours, kDriver, "getFutureTimeInHour", "()I"));
        EXPECT_EQ(hours, version == 3 ? 12 : 6) << version;
    }
}

// ---- values handed over ---------------------------------------------------------------

TEST_F(JniEntryPointsTest, ReferralTimeStampSetsTheIncentiveEnd) {
    // The value needs more than 32 bits, so it checks that the entry point takes a full Java long.
    drive("setReferalTimeStamp", "(J)V", static_cast<jlong>(1710496800123LL));
    EXPECT_EQ(me_eTimeStampIncentive, 1710496800123LL);
}

TEST_F(JniEntryPointsTest, RewardsGoToTheWallet) {
    PlayerController* wallet = PlayerController::sharedController();
    // Balances are compared with their starting values, so the test does not depend on what a new
    // wallet contains.
    const int coins = wallet->getCoinCount();
    const int hints = wallet->getHintCount();
    callInt("setReferalZandris", 20);
    callInt("claimZandris", 5);
    EXPECT_EQ(wallet->getCoinCount(), coins + 25);
    callInt("setReferalHints", 2);
    callInt("claimHints", 3);
    EXPECT_EQ(wallet->getHintCount(), hints + 5);
    // Holds the latest claim and not a running total: after 2 referral hints and 3 claimed ones it
    // is 3, while the wallet has gained 5. A claim of 0 resets it without touching the wallet.
    EXPECT_EQ(me_iClaimHints, 3);
    callInt("claimHints", 0);
    EXPECT_EQ(me_iClaimHints, 0);
    EXPECT_EQ(wallet->getHintCount(), hints + 5);
}

// A claim or referral count from the Java side that is not a sane reward
// (zero or less would take from the wallet, a huge one is a fault over
// there) changes neither balance and sends no economy record.
TEST_F(JniEntryPointsTest, ClaimAndReferralCountsOutsideTheRewardRangeAreIgnored) {
    PlayerController* wallet = PlayerController::sharedController();
    // Adds the difference to bring the balance to exactly 125, whatever it was; the hints are set
    // to 7 in the same way.
    wallet->addCoins(125 - wallet->getCoinCount(), COIN_REWARD_UNKNOWN, eGame_None);
    wallet->addHints(7 - wallet->getHintCount(), HINT_REWARD_UNKNOWN, "");
    ASSERT_EQ(wallet->getCoinCount(), 125);
    ASSERT_EQ(wallet->getHintCount(), 7);
    // Counted after the balances are set, because those grants may queue records of their own.
    const std::size_t records = StatsController::sharedController()->queuedRecordCount();
    for (const char* entry : {"claimZandris", "setReferalZandris", "setReferalHints", "claimHints"}) {
        // 100001 is the first value above the limit; the claim of 100000 at the end is still
        // accepted and takes the wallet from 125 to 100125.
        for (int n : {-100, -1, 0, 100001, 2147483647}) {
            // Starts from 5 so that the 0 expected after a refused claimHints shows a reset and
            // not a leftover.
            me_iClaimHints = 5;
            callInt(entry, n);
            EXPECT_EQ(wallet->getCoinCount(), 125) << entry << " " << n;
            EXPECT_EQ(wallet->getHintCount(), 7) << entry << " " << n;
            if (std::string(entry) == "claimHints") {
                EXPECT_EQ(me_iClaimHints, 0) << n;
            }
        }
    }
    EXPECT_EQ(StatsController::sharedController()->queuedRecordCount(), records);
    callInt("claimZandris", 100000);
    EXPECT_EQ(wallet->getCoinCount(), 100125);
}

TEST_F(JniEntryPointsTest, DailyChallengeArrivesWithItsTexts) {
    jstring data = str("{\"questions\":[]}");
    jstring id = str("dq-2024-03-15");
    drive("startDailyChallenge", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", data,
          id, static_cast<jstring>(nullptr));
    Jvm::env()->DeleteLocalRef(data);
    Jvm::env()->DeleteLocalRef(id);
    EXPECT_TRUE(m_bIsChallengeStarted);
    EXPECT_EQ(me_eStrDailyChallengeStr, "{\"questions\":[]}");
    EXPECT_EQ(me_eStrDailyChallengeId, "dq-2024-03-15");
    // The third text was sent as a Java null and must end up empty, without stopping the other two
    // from being stored.
    EXPECT_EQ(me_eStrImageUrl, "");
}

TEST_F(JniEntryPointsTest, JsonDataSetsBothTexts) {
    jstring stats = str("{\"HINDI\":{}}");
    // The first text goes to me_StringStatsJson and the second, null here, to me_StringWHJson.
    drive("getJsonData", "(Ljava/lang/String;Ljava/lang/String;)V", stats,
          static_cast<jstring>(nullptr));
    Jvm::env()->DeleteLocalRef(stats);
    EXPECT_EQ(me_StringStatsJson, "{\"HINDI\":{}}");
    EXPECT_EQ(me_StringWHJson, "");
}

TEST_F(JniEntryPointsTest, JavaAnswersFetchJsonDataBeforeItReturns) {
    // The activity stand-in answers fetchJsonData by calling getJsonData,
    // the way the app does; reloadData finds the texts in place and
    // rebuilds the store from them.
    StatsManager::getInstance();  // start-up may already ask the Java side once
    // Later checks use differences from these two counts, so a request made at start-up does not
    // upset them.
    const int fetchesBefore = Jvm::callCount("fetchJsonData");
    const std::size_t sendsBefore = Jvm::calls("sendJsonData").size();
    const std::string statsText = "{\"Stats\":{\"XPCount\":8}}";
    Jvm::answer("fetchJsonData.stats", statsText);
    Jvm::answer("fetchJsonData.played", "");
    // Starts empty, so the rebuilt statistics can only come from the answer given during the call.
    me_StringStatsJson.clear();
    // Control passes from native to Java and back within this one call: reloadData asks for the
    // data, Java hands it over through getJsonData, and only then does the reload apply it and
    // send the rebuilt texts out.
    call("reloadData");
    EXPECT_EQ(Jvm::callCount("fetchJsonData") - fetchesBefore, 1);
    EXPECT_EQ(me_StringStatsJson, "");  // the copy is applied once
    const std::string& rebuilt = StatsManager::getInstance()->getStatsJson();
    EXPECT_NE(rebuilt.find("\"XPCount\":8"), std::string::npos) << rebuilt;
    auto sent = Jvm::calls("sendJsonData");
    // Exactly one new send is expected. The two size assertions also guard the accesses to back()
    // and args[1].
    ASSERT_EQ(sent.size(), sendsBefore + 1);
    ASSERT_EQ(sent.back().args.size(), 2u);
    EXPECT_EQ(sent.back().args[0], rebuilt);
    EXPECT_EQ(sent.back().args[1], StatsManager::getInstance()->getPlayedJson());
}

// Two globals are involved: the entry point changes me_Language and its stored copy, while
// getSelectedLanguage answers from me_SelectLanguage and so still says HINDI.
TEST_F(JniEntryPointsTest, SetLanguageChangesTheCurrentLanguageOnly) {
    me_SelectLanguage = "HINDI";
    callText("setLanguage", "TAMIL");
    EXPECT_EQ(me_Language, "TAMIL");
    EXPECT_EQ(store()->getStringForKey("Language"), "TAMIL");
    EXPECT_EQ(me_SelectLanguage, "HINDI");
    EXPECT_EQ(ask("getSelectedLanguage"), "HINDI");
}

TEST_F(JniEntryPointsTest, SetLanguageRefusesAnythingButTheTwelveNames) {
    // Sets a valid name first, so each refusal can be seen to keep both the global and the stored
    // value.
    callText("setLanguage", "MARATHI");
    // Matching is exact: the empty text, a lower-case name, path-like texts and an unknown name
    // are all refused.
    for (const char* bad : {"", "tamil", "../../databases", "ENGLISH/..", "KLINGON"}) {
        callText("setLanguage", bad);
        EXPECT_EQ(me_Language, "MARATHI") << bad;
        EXPECT_EQ(store()->getStringForKey("Language"), "MARATHI") << bad;
    }
    callText("setLanguage", nullptr);
    EXPECT_EQ(me_Language, "MARATHI");
}

TEST_F(JniEntryPointsTest, OfferAnnouncementsSetTheirKeys) {
    const struct {
        const char* entry;
        const char* key;
        int priority;
    } cases[] = {{"showDailychallenge", "ISSHOWDAILYCHALLENGE", 0},
                 {"showBuyCoinsPopUp", "ISSHOWBUYCOINSPOPUP", 1},
                 {"showFreeHintsPopUp", "ISSHOWFREEHINTSPOPUP", 2},
                 {"showFreeCoinsPopUp", "ISSHOWFREECOINSPOPUP", 3}};
    for (const auto& c : cases) {
        // All four announcements set this shared key, so it is cleared each time; otherwise the
        // first call would satisfy the check for the rest.
        store()->setBoolForKey("ISSHOWPROMOTIONPOPUP", false);
        call(c.entry);
        EXPECT_TRUE(store()->getBoolForKey("ISSHOWPROMOTIONPOPUP")) << c.entry;
        EXPECT_TRUE(store()->getBoolForKey(c.key)) << c.entry;
        EXPECT_EQ(store()->getIntegerForKey("PROMOTION_PRIORITY"), c.priority) << c.entry;
    }
}

TEST_F(JniEntryPointsTest, LaterOfferAnnouncementSetsThePriority) {
    call("showFreeCoinsPopUp");
    call("showDailychallenge");
    // The default of -1 separates a stored priority of 0 from a missing key. The later call
    // replaced 3 with 0, while both offers keep their own keys.
    EXPECT_EQ(store()->getIntegerForKey("PROMOTION_PRIORITY", -1), 0);
    EXPECT_TRUE(store()->getBoolForKey("ISSHOWFREECOINSPOPUP"));
    EXPECT_TRUE(store()->getBoolForKey("ISSHOWDAILYCHALLENGE"));
    EXPECT_FALSE(store()->getBoolForKey("ISSHOWBUYCOINSPOPUP"));
}

TEST_F(JniEntryPointsTest, ShareButtonAndInviteResponse) {
    me_bShareButtonClick = true;
    call("enableShareButton");
    EXPECT_FALSE(me_bShareButtonClick);
    // The response is accepted for each result code but has no visible effect: no event is raised
    // and Java is not called.
    for (int result : {0, 1, 2}) {
        jstring ids = str("11,22");
        drive("sendsingleInviteResponse", "(ILjava/lang/String;)V", static_cast<jint>(result), ids);
        Jvm::env()->DeleteLocalRef(ids);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

// ---- the activity's own entry points ------------------------------------------------

TEST_F(JniEntryPointsTest, ShareStatusReachesTheWallet) {
    PlayerController* wallet = PlayerController::sharedController();
    // Both values are sent in turn, so the final 0 shows that false overwrites the earlier 1.
    activity("shareStatusOnOtherApp", true);
    EXPECT_EQ(wallet->shareStatus, 1);
    activity("shareStatusOnOtherApp", false);
    EXPECT_EQ(wallet->shareStatus, 0);
}

TEST_F(JniEntryPointsTest, LocationAndNotificationCounters) {
    // The coordinates are scripted first because the entry point reads them while it runs.
    Jvm::answer("getLatitude", "22.57");
    Jvm::answer("getLongitude", "88.36");
    // Serializing also empties the queue. Doing it here and after each step means every check sees
    // only the records of the call just made.
    StatsController::sharedController()->serializeCounterQueue();
    activity("locationIsReady", true);
    EXPECT_TRUE(UserConfiguration::getInstance()->getLocationPermissionGranted());
    std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_NE(counters.find("22.57"), std::string::npos) << counters;
    activity("appInteractionFromNotification", true);
    counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_NE(counters.find("local_notif"), std::string::npos) << counters;
}

TEST_F(JniEntryPointsTest, BiddingWaitStartsAndEnds) {
    PlayerController* wallet = PlayerController::sharedController();
    // Cleared so that a non-zero start time must come from the call below.
    wallet->biddingStartTime = 0;
    activity("openBiddingTimeStat", false, "admob_interstitial");
    EXPECT_NE(wallet->biddingStartTime, 0);
    std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_NE(counters.find("admob_interstitial"), std::string::npos) << counters;
    // The end of the wait is checked only through drive, which fails if the call throws in Java.
    activity("openBiddingTimeStat", true, "admob_interstitial");
}

TEST_F(JniEntryPointsTest, ConfigFetchRefreshesTheRemoteValues) {
    Jvm::answer("getForceUpdateVersion", "60");
    activity("firebaseConfigFetched", true);
    // A successful fetch asks for each of these values once; after the log is cleared, a failed
    // one must not ask again.
    EXPECT_EQ(Jvm::callCount("getForceUpdateVersion"), 1);
    EXPECT_EQ(Jvm::callCount("getDabrinPromoLink"), 1);
    Jvm::clearCalls();
    activity("firebaseConfigFetched", false);
    EXPECT_EQ(Jvm::callCount("getForceUpdateVersion"), 0);
}

}  // namespace
