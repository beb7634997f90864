/*
 * Drives the Android bridge against a scripted Java side and checks both directions: requests and
 * queries going out to the activity, and purchase, sign-in and video results coming back. Two
 * shared tables hold the plain cases, and each table runs once with the Java methods present and
 * once with them gone, so a new row is covered both ways. Cases with logic of their own, such as
 * counters, experiment variants and reward progress, have separate tests. The call log, the event
 * list, the counter queue, the me_ globals and the singletons keep their state within a test, so
 * loops clear what they are about to count.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "engine/platform/JniHelper.h"
#include "platform/AndroidInterfaceManager.h"
#include "tests/platform/PlatformTest.h"

namespace platform_test {
namespace {

// Adds nothing to its base and just names the group. The tests call through bridge(), typed as the
// interface, and use android() where they need members of the concrete class.
class AndroidBridgeTest : public PlatformTest {};

// ---- requests reach the activity by name and signature ---------------------------

struct RequestCase {
    // Shown by SCOPED_TRACE, so a failure inside the loop names its row.
    const char* label;
    // Takes the interface and not the Android class, so a method that stopped overriding its
    // virtual would run the interface's version and fail the row.
    std::function<void(InterfaceManager*)> call;
    // The suffix in a name like unlockAchievement/1 is the number of arguments and tells overloads
    // apart; the two-argument one is recorded as unlockAchievement/2.
    const char* javaMethod;  // as the stand-in records it
    // Arguments in order, compared as text whatever their Java type: true is "true" and 9001 is
    // "9001". An empty list means the method takes no arguments.
    Args args;
};

// One row per request. The Java name is not always the C++ one: ShowVideoAd calls showVideoAds,
// CloseSplashDialog calls dismissSplashDialog and OnSelelectedLanguage calls selectedlanguage. JNI
// finds methods by exact, case-sensitive name, so the odd spellings must match the Java side and
// can't be tidied here alone.
const std::vector<RequestCase>& requestCases() {
    // Built on the first call and then shared by the tests that loop over it, which is why it is
    // const and its lambdas capture nothing.
    static const std::vector<RequestCase> cases = {
        {"OpenUrl", [](InterfaceManager* b) { b->OpenUrl("mailto:care@orvane.com"); }, "openUrl",
         {"mailto:care@orvane.com"}},
        {"OpenPlaystoreApp", [](InterfaceManager* b) { b->OpenPlaystoreApp("com.x"); },
         "openPlaystoreApp", {"com.x"}},
        {"NotificationStatus", [](InterfaceManager* b) { b->NotificationStatus(true); },
         "notificationStatus", {"true"}},
        {"PlayServicesLogIn", [](InterfaceManager* b) { b->PlayServicesLogIn(); },
         "playServicesLogIn", {}},
        {"PlayServicesLogOut", [](InterfaceManager* b) { b->PlayServicesLogOut(); },
         "playServicesLogOut", {}},
        {"ShowBanner", [](InterfaceManager* b) { b->ShowBanner(1); }, "showBanner", {"1"}},
        {"HideBanner", [](InterfaceManager* b) { b->HideBanner(); }, "hideBanner", {}},
        {"ShowNativeAds",
         [](InterfaceManager* b) {
             // The null pointer and the popup type do not cross to Java: the expected arguments
             // stop at the height, 250.
             b->ShowNativeAds(3, 10, 20, 300, 250, nullptr, static_cast<NatitiveAdPopupType>(1));
         },
         "showNativeAds", {"3", "10", "20", "300", "250"}},
        {"HideNativeAds", [](InterfaceManager* b) { b->HideNativeAds(); }, "hideNativeAds", {}},
        {"ShareScreenShot", [](InterfaceManager* b) { b->ShareScreenShot(2, "/tmp/shot.png"); },
         "shareScreenShot", {"2", "/tmp/shot.png"}},
        {"ShowToastMessage", [](InterfaceManager* b) { b->ShowToastMessage("इंटरनेट नहीं है"); },
         "showToastMessage", {"इंटरनेट नहीं है"}},
        {"ShowAchievements", [](InterfaceManager* b) { b->ShowAchievements(); },
         "showAchievements", {}},
        {"ShowLeaderboard", [](InterfaceManager* b) { b->ShowLeaderboard(1); }, "showLeaderboard",
         {"1"}},
        {"SubmitScore", [](InterfaceManager* b) { b->SubmitScore(2, 9001); }, "submitScore",
         {"2", "9001"}},
        {"ShowVideoAd", [](InterfaceManager* b) { b->ShowVideoAd(1, "hint_popup"); },
         "showVideoAds", {"1", "hint_popup"}},
        {"UnlockAchievement", [](InterfaceManager* b) { b->UnlockAchievement(24); },
         "unlockAchievement/1", {"24"}},
        {"OnInAppMiniRoll", [](InterfaceManager* b) { b->OnInAppMiniRoll(); }, "onInAppMiniRoll",
         {}},
        {"OnInAppCoins", [](InterfaceManager* b) { b->OnInAppCoins(4); }, "onInAppCoins", {"4"}},
        {"OnSelelectedLanguage", [](InterfaceManager* b) { b->OnSelelectedLanguage("TAMIL"); },
         "selectedlanguage", {"TAMIL"}},
        {"PostAnalyticsEvents",
         [](InterfaceManager* b) { b->PostAnalyticsEvents("Conversion", "VideoAd", "Failed", 0); },
         "logEvent", {"Conversion", "VideoAd", "Failed", "0"}},
        {"PostAnalyticsScreen", [](InterfaceManager* b) { b->PostAnalyticsScreen("Lobby"); },
         "logScreen", {"Lobby"}},
        {"PostFirBaseAnalyticsEvents",
         [](InterfaceManager* b) {
             // Nineteen arguments: the event name, three pairs of texts, five pairs of a text and
             // a number, then 99 and true. Distinct values make a swapped or dropped argument show
             // in the comparison.
             b->PostFirBaseAnalyticsEvents("level_up", "k1", "v1", "k2", "v2", "k3", "v3", "k4", 4,
                                           "k5", 5, "k6", 6, "k7", 7, "k8", 8, 99, true);
         },
         "postFirebaseAnalyticsEvent",
         {"level_up", "k1", "v1", "k2", "v2", "k3", "v3", "k4", "4", "k5", "5", "k6", "6", "k7",
          "7", "k8", "8", "99", "true"}},
        {"PostAnalyticsFirebaseScreen",
         [](InterfaceManager* b) { b->PostAnalyticsFirebaseScreen("Hub"); },
         "postFirebaseAnalyticsScreen", {"Hub"}},
        {"ShowInterstitial", [](InterfaceManager* b) { b->ShowInterstitial(1, "game_end"); },
         "showInterstitial", {"1", "game_end"}},
        {"ShowNotification", [](InterfaceManager* b) { b->ShowNotification(2, 2, "Roll!"); },
         "showNotification", {"2", "2", "Roll!"}},
        {"OpenInStore", [](InterfaceManager* b) { b->OpenInStore(); }, "OpenInStore", {}},
        {"ShowInsentivisePopUp", [](InterfaceManager* b) { b->ShowInsentivisePopUp(2); },
         "showIncentivisePopUp", {"2"}},
        {"Initialize", [](InterfaceManager* b) { b->Initialize(); }, "initialize", {}},
        {"SetUserProperty", [](InterfaceManager* b) { b->SetUserProperty("hint_variant", "2"); },
         "setUserProperty", {"hint_variant", "2"}},
        {"ShowReferalPopUp", [](InterfaceManager* b) { b->ShowReferalPopUp(2); },
         "showReferalPopUp", {"2"}},
        {"RequestForDailyChallenge", [](InterfaceManager* b) { b->RequestForDailyChallenge(); },
         "requestForDailyChallenge", {}},
        {"ChallengeGameOver", [](InterfaceManager* b) { b->ChallengeGameOver(); },
         "challengeGameOver", {}},
        {"ChallengeFriends", [](InterfaceManager* b) { b->ChallengeFriends(); },
         "challengeFriends", {}},
        {"SendJsonData", [](InterfaceManager* b) { b->SendJsonData("{\"a\":1}", "{}"); },
         "sendJsonData", {"{\"a\":1}", "{}"}},
        {"fetchJsonData", [](InterfaceManager* b) { b->fetchJsonData(); }, "fetchJsonData", {}},
        {"ShowloginPopUp", [](InterfaceManager* b) { b->ShowloginPopUp(2); }, "showloginPopUp",
         {"2"}},
        {"showFBInviteDialog", [](InterfaceManager* b) { b->showFBInviteDialog(); },
         "showFBInviteDialog", {}},
        {"showStoragePermissionDailog",
         [](InterfaceManager* b) { b->showStoragePermissionDailog(); },
         "showStoragePermissionDailog", {}},
        {"showLocationPermissionDailog",
         [](InterfaceManager* b) { b->showLocationPermissionDailog(); },
         "showLocationPermissionDailog", {}},
        {"CloseSplashDialog", [](InterfaceManager* b) { b->CloseSplashDialog(); },
         "dismissSplashDialog", {}},
        {"FBsendsingleInvite", [](InterfaceManager* b) { b->FBsendsingleInvite("a", "b", "c"); },
         "sendsingleInvite", {"a", "b", "c"}},
        {"changeNetworkSetting", [](InterfaceManager* b) { b->changeNetworkSetting(); },
         "changeNetworkSetting", {}},
    };
    return cases;
}

// Proves that the name and signature the bridge looks up exist on the Java side, since a failed
// lookup would leave no recorded call.
TEST_F(AndroidBridgeTest, EveryRequestCallsItsJavaMethodWithItsArguments) {
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.label);
        // Without this the log would still hold the calls of earlier rows.
        Jvm::clearCalls();
        c.call(bridge());
        // (Counters recorded on the way read the device id from the Java
        // side too.)
        auto calls = Jvm::calls(c.javaMethod);
        // Exactly one call: zero means the lookup failed, two that the request was sent twice. It
        // is an ASSERT because calls[0] below would be out of range on an empty list.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, c.args);
    }
}

// With the class there but its methods gone, each request must give up quietly. A failed JNI
// lookup leaves a Java error pending, and running all rows in a row also shows that one failed
// lookup does not disturb the next.
TEST_F(AndroidBridgeTest, RequestsWithoutTheJavaMethodDoNothing) {
    Jvm::useSide(Jvm::Side::Bare);
    for (const RequestCase& c : requestCases()) {
        SCOPED_TRACE(c.label);
        c.call(bridge());
    }
    EXPECT_EQ(Jvm::calls().size(), 0u);
    // A request that can't be sent does not raise a failure event either, so a caller waiting for
    // one would hear nothing.
    EXPECT_TRUE(events.empty());
}

// These operations have no Android side. The full Java side is in place here, so the empty log at
// the end means that no call was tried, not that a lookup failed.
TEST_F(AndroidBridgeTest, OperationsLeftAtTheDefaultMakeNoJavaCall) {
    InterfaceManager* b = bridge();
    b->UpdateNotificationText();
    b->SubmitLevel(5);
    b->DailyBonusStarted(24);
    b->ShowInbox();
    b->ShowCrossPromotionOffer();
    b->ShowCloudData();
    b->SaveDataToCloud("x");
    b->RateApplication(1, "a", "b", "c", "d", "e");
    // The defaults by type: empty text, zero and false. Callers get these on Android whatever the
    // Java side holds.
    EXPECT_EQ(b->getUpdateVersion(), "");
    EXPECT_EQ(b->getDataFromCloud(), "");
    EXPECT_EQ(b->getInboxMessageCount(), 0);
    EXPECT_EQ(b->getReferalTimeStamp(), 0);
    EXPECT_EQ(b->GetChallengeTimeString(), "");
    EXPECT_FALSE(b->IsQuizEnabled());
    EXPECT_EQ(b->getQuizDisplayCount(), 0);
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

// These are reached through the concrete class. ShowLeaderboard without an argument sends 0, and
// the two-argument UnlockAchievement picks the other Java overload.
TEST_F(AndroidBridgeTest, MembersNothingCallsUseTheirJavaMethods) {
    AndroidInterfaceManager* a = android();
    ASSERT_NE(a, nullptr);
    Jvm::answer("getVersion", "3.4");
    a->ShowLeaderboard();
    a->UnlockAchievement(7, 2);
    // Must run before the log is read below, as it makes the third of the three calls counted
    // there.
    EXPECT_EQ(a->GetVersion(), "3.4");
    auto calls = Jvm::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "showLeaderboard");
    EXPECT_EQ(calls[0].args, Args({"0"}));
    EXPECT_EQ(calls[1].method, "unlockAchievement/2");
    EXPECT_EQ(calls[1].args, Args({"7", "2"}));
    // The answer 3.4 was scripted above, yet once the method can't be found the result is empty
    // text and not the last known value.
    Jvm::useSide(Jvm::Side::Bare);
    EXPECT_EQ(a->GetVersion(), "");
}

// ---- queries -------------------------------------------------------------------

struct QueryCase {
    // Used twice: to script the answer and to check which method was called.
    const char* javaMethod;
    // Given as text for every return type; the Java side turns it into the number or boolean the
    // method returns.
    const char* scripted;
    // Brings each result to text so that one table can hold strings, numbers and booleans.
    std::function<std::string(InterfaceManager*)> ask;
    const char* answered;  // with the scripted Java answer
    const char* missing;   // without the Java method
};

// Spells booleans the way the scripted answers do, where std::to_string would give 1 and 0.
std::string b2s(bool v) { return v ? "true" : "false"; }

// One row per query. The values are chosen to differ from the default, so an answer that never
// came from Java can't pass. The time stamp 1710496800123 does not fit in 32 bits, so narrowing it
// to an int on the way would change the text and fail the row.
const std::vector<QueryCase>& queryCases() {
    static const std::vector<QueryCase> cases = {
        {"getPrice", "₹ 10", [](InterfaceManager* b) { return b->GetPrice(2); }, "₹ 10", ""},
        {"getProfileName", "Asha", [](InterfaceManager* b) { return b->getProfileName(); },
         "Asha", ""},
        {"isPlayServicesLoggedIn", "true",
         [](InterfaceManager* b) { return b2s(b->isPlayServicesLoggedIn()); }, "true", "false"},
        {"isVideoAdsAvailable", "true",
         [](InterfaceManager* b) { return b2s(b->isVideoAdsAvailable()); }, "true", "false"},
        {"isNetworkAvailable", "true",
         [](InterfaceManager* b) { return b2s(b->isNetworkAvailable()); }, "true", "false"},
        {"getDurationForAds", "45",
         [](InterfaceManager* b) { return std::to_string(b->GetDurationForAds()); }, "45", "0"},
        {"getIncentiveTimeStamp", "1710496800123",
         [](InterfaceManager* b) { return std::to_string(b->getIncentiveTimeStamp()); },
         "1710496800123", "0"},
        {"getIncentivePriorityString", "0_1_2",
         [](InterfaceManager* b) { return b->getIncentivePriorityString(); }, "0_1_2", ""},
        {"getTheExperimentName", "exp", [](InterfaceManager* b) { return b->getTheExperimentName(); },
         "exp", ""},
        {"getBonusTimeString", "24", [](InterfaceManager* b) { return b->getBonusTimeString(); },
         "24", ""},
        {"getWordHuntZandris", "4_8", [](InterfaceManager* b) { return b->getWordHuntZandris(); },
         "4_8", ""},
        {"getWordSearchZandris", "5_9",
         [](InterfaceManager* b) { return b->getWordSearchZandris(); }, "5_9", ""},
        {"getFourLettersZandris", "6_7",
         [](InterfaceManager* b) { return b->getFourLettersZandris(); }, "6_7", ""},
        {"getSnakeZandris", "30", [](InterfaceManager* b) { return b->getSnakeZandris(); }, "30",
         ""},
        {"getQuizZandris", "3_3", [](InterfaceManager* b) { return b->getQuizZandris(); }, "3_3",
         ""},
        {"getLudoZandris", "40", [](InterfaceManager* b) { return b->getLudoZandris(); }, "40", ""},
        {"getIncentiveCoins", "50",
         [](InterfaceManager* b) { return std::to_string(b->getIncentiveCoins()); }, "50", "0"},
        {"getIncentiveHints", "3",
         [](InterfaceManager* b) { return std::to_string(b->getIncentiveHints()); }, "3", "0"},
        {"getReferalHints", "2",
         [](InterfaceManager* b) { return std::to_string(b->getReferalHints()); }, "2", "0"},
        {"getReferalCoins", "20",
         [](InterfaceManager* b) { return std::to_string(b->getReferalCoins()); }, "20", "0"},
        {"getQzEnabledString", "1_1_0",
         [](InterfaceManager* b) { return b->getQzEnabledString(); }, "1_1_0", ""},
        {"getDailyChallengeRewards", "20_2",
         [](InterfaceManager* b) { return b->getDailyChallengeRewards(); }, "20_2", ""},
        {"isTabletDevice", "true", [](InterfaceManager* b) { return b2s(b->IsTabletDevice()); },
         "true", "false"},
        {"getInviteFriendValues", "15_2",
         [](InterfaceManager* b) { return b->getInviteFriendValues(); }, "15_2", ""},
        {"IsShowNRIPopUp", "true", [](InterfaceManager* b) { return b2s(b->IsShowNRIPopUp()); },
         "true", "false"},
        {"getSelectedLanguage", "HINDI",
         [](InterfaceManager* b) { return b->getSelectedLanguage(); }, "HINDI", ""},
        {"getProfileImage", "pic.png", [](InterfaceManager* b) { return b->getProfileImage(); },
         "pic.png", ""},
        {"IsPelcroAdAvailable", "101",
         [](InterfaceManager* b) { return b->IsPelcroAdAvailable(); }, "101", ""},
        {"isInternetAvailable", "true",
         [](InterfaceManager* b) { return b2s(b->isInternetAvailable()); }, "true", "false"},
    };
    return cases;
}

// The getDurationForAds row depends on the refresh rate experiment: with variants 2 and 3 the
// bridge answers 0 without asking Java, so this row needs the fixture to leave another variant, or
// none, in place.
TEST_F(AndroidBridgeTest, QueriesAnswerTheJavaValue) {
    for (const QueryCase& c : queryCases()) {
        SCOPED_TRACE(c.javaMethod);
        Jvm::clearCalls();
        Jvm::answer(c.javaMethod, c.scripted);
        EXPECT_EQ(c.ask(bridge()), c.answered);
        auto calls = Jvm::calls();
        // The log is not filtered by name here, unlike in the request test: a query must make its
        // own Java call and no other.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].method, c.javaMethod);
    }
    EXPECT_EQ(Jvm::calls("getPrice").size(), 0u);  // cleared per case
}

// The defaults are the same by type as for a method Android leaves out: empty text, "0" and
// "false". Callers can't tell a lookup that failed from a Java side that really answered zero or
// false.
TEST_F(AndroidBridgeTest, QueriesAnswerTheDefaultWithoutTheJavaMethod) {
    Jvm::useSide(Jvm::Side::Bare);
    for (const QueryCase& c : queryCases()) {
        SCOPED_TRACE(c.javaMethod);
        EXPECT_EQ(c.ask(bridge()), c.missing);
    }
    // Even the texts the interface itself answers with a fixed value: the
    // Android bridge overrides them.
    EXPECT_EQ(bridge()->getWordHuntZandris(), "");
    EXPECT_EQ(bridge()->getInviteFriendValues(), "");
    EXPECT_FALSE(bridge()->IsShowNRIPopUp());
    EXPECT_EQ(bridge()->IsPelcroAdAvailable(), "");
}

// Three ways to have no answer: a null string from a method that ran, then a query and a request
// with no activity at all.
TEST_F(AndroidBridgeTest, NullJavaTextIsEmptyAndNoActivityMeansDefaults) {
    // Nothing scripted: the stand-in returns null.
    EXPECT_EQ(bridge()->getProfileName(), "");
    // Shows that the empty text above came from a null result and not from a failed lookup, which
    // would leave the count at 0.
    EXPECT_EQ(Jvm::callCount("getProfileName"), 1);
    Jvm::useSide(Jvm::Side::Absent);  // no activity object, no class
    EXPECT_FALSE(bridge()->isNetworkAvailable());
    bridge()->ShowToastMessage("x");
    // The one call is getProfileName from before the switch; neither the query nor the toast added
    // another.
    EXPECT_EQ(Jvm::calls().size(), 1u);
}

// The helper copies the characters into a std::string and leaves the Java reference with the
// caller.
TEST_F(AndroidBridgeTest, ValidateJstringCopiesTheTextAndTakesNullAsEmpty) {
    engine::JniMethodInfo info;
    // Supplies the JNIEnv used below, so the test stops here if the lookup fails. It also hands
    // out a local reference to the class in info.classID.
    ASSERT_TRUE(engine::JniHelper::getMethodInfo(info, AndroidInterfaceManager::kActivityClass,
                                                 "getProfileName", "()Ljava/lang/String;"));
    EXPECT_EQ(AndroidInterfaceManager::validateJstring(info, nullptr), "");
    jstring text = engine::JniHelper::newStringUTF(info.env, "खिलाड़ी 7");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(AndroidInterfaceManager::validateJstring(info, text), "खिलाड़ी 7");
    // The string itself is still usable: only its characters were released.
    EXPECT_EQ(info.env->GetStringLength(text), 9);
    // The test owns both local references and deletes them itself; validateJstring has not done
    // so, as the length read above shows.
    info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);
}

// An exception beats a scripted answer. The two are set in opposite orders for the two methods, so
// the result does not hang on which came last.
TEST_F(AndroidBridgeTest, AJavaExceptionGivesTheDefault) {
    Jvm::answer("isNetworkAvailable", "true");
    Jvm::fail("isNetworkAvailable");
    EXPECT_FALSE(bridge()->isNetworkAvailable());
    Jvm::fail("getPrice");
    Jvm::answer("getPrice", "9");
    EXPECT_EQ(bridge()->GetPrice(1), "");
    // JNI forbids most calls while an exception is pending, so this call reaching Java shows that
    // the bridge cleared the one from getPrice.
    bridge()->HideBanner();  // and the bridge goes on working
    EXPECT_EQ(Jvm::callCount("hideBanner"), 1);
}

// ---- counters on the way ---------------------------------------------------------

TEST_F(AndroidBridgeTest, AdRequestsRecordTheirCounters) {
    // The counters are taken after each request, so a name found in the text belongs to the
    // request just made and not to an earlier one.
    bridge()->ShowBanner(1);
    std::string counters = takeCounters();
    EXPECT_TRUE(contains(counters, "banner_ad")) << counters;
    bridge()->ShowInterstitial(1, "game_end");
    counters = takeCounters();
    EXPECT_TRUE(contains(counters, "interstitial_ad")) << counters;
    bridge()->ShowNativeAds(2, 0, 0, 10, 10, nullptr, static_cast<NatitiveAdPopupType>(0));
    counters = takeCounters();
    EXPECT_TRUE(contains(counters, "google_native_ad")) << counters;
    EXPECT_TRUE(contains(counters, "Call")) << counters;
    bridge()->showFBInviteDialog();
    counters = takeCounters();
    EXPECT_TRUE(contains(counters, "invite_friends")) << counters;
}

// Banner and interstitial counters depend on the Java method being found, so an ad that could not
// be requested is not counted. Native ad and invite counters are recorded either way.
TEST_F(AndroidBridgeTest, WithoutTheActivityMethodsOnlyNativeAdAndInviteCountersAreRecorded) {
    Jvm::useSide(Jvm::Side::Bare);
    // The result is dropped on purpose: this empties the queue of anything recorded during set-up.
    takeCounters();
    bridge()->ShowBanner(1);
    bridge()->ShowInterstitial(1, "game_end");
    std::string counters = takeCounters();
    EXPECT_FALSE(contains(counters, "banner_ad")) << counters;
    EXPECT_FALSE(contains(counters, "interstitial_ad")) << counters;
    bridge()->ShowNativeAds(2, 0, 0, 10, 10, nullptr, static_cast<NatitiveAdPopupType>(0));
    bridge()->showFBInviteDialog();
    counters = takeCounters();
    EXPECT_TRUE(contains(counters, "google_native_ad")) << counters;
    EXPECT_TRUE(contains(counters, "invite_friends")) << counters;
}

// ---- experiment-dependent requests -------------------------------------------------

TEST_F(AndroidBridgeTest, DurationForAdsFollowsTheRefreshRateVariant) {
    // Variants 0 and 1 pass on Java's 45, while 2 and 3 give 0 without asking. The call count
    // tells that zero from the one a failed call would give.
    const struct {
        int variant;
        long long expected;
        int javaCalls;
    } cases[] = {{0, 45, 1}, {1, 45, 1}, {2, 0, 0}, {3, 0, 0}};
    Jvm::answer("getDurationForAds", "45");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        // Keeps the count per variant; otherwise variant 1 would find 2 calls, its own and that of
        // variant 0.
        Jvm::clearCalls();
        ExperimentController::sharedController()->addExperiment("zandri_interstitial_refresh_rate",
                                                                c.variant);
        EXPECT_EQ(bridge()->GetDurationForAds(), c.expected);
        EXPECT_EQ(Jvm::callCount("getDurationForAds"), c.javaCalls);
    }
}

// The caller gives two arguments and Java receives three: the bridge adds the share reward
// variant, here 2, as the last. The result is Java's number, or 0 when the method can't be found.
TEST_F(AndroidBridgeTest, MessageSendPassesTheShareRewardVariant) {
    ExperimentController::sharedController()->addExperiment("zandri_lobby_share_reward", 2);
    Jvm::answer("messageShare", "1");
    EXPECT_EQ(bridge()->messageSend("com.whatsapp", "खेलो"), 1);
    EXPECT_EQ(Jvm::calls("messageShare").at(0).args, Args({"com.whatsapp", "खेलो", "2"}));
    Jvm::useSide(Jvm::Side::Bare);
    EXPECT_EQ(bridge()->messageSend("com.whatsapp", "x"), 0);
}

// ---- results from the Java side ----------------------------------------------------

TEST_F(AndroidBridgeTest, PurchaseResultsStoreTheProductBeforeTheEvent) {
    std::string seen;
    // Copies the field while the event is being delivered. Reading it after OnInAppSuccess
    // returned would pass even if the two steps were swapped.
    engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        "PurchaseSucceed", [&](engine::EventCustom*) { seen = android()->m_strProductId; });
    bridge()->OnInAppSuccess("coins_pack_1");
    EXPECT_EQ(seen, "coins_pack_1");
    bridge()->OnInAppSuccess("coins_pack_2");
    EXPECT_EQ(android()->m_strProductId, "coins_pack_2");
    bridge()->OnInAppFailed("MiniRollPurchaseFailed");
    // A failure writes its text into the same field, over the last product, so the field names a
    // product only after a success.
    EXPECT_EQ(android()->m_strProductId, "MiniRollPurchaseFailed");
    EXPECT_EQ(events, Args({"PurchaseSucceed", "PurchaseSucceed", "PurchaseFailed"}));
    EXPECT_EQ(android()->m_iPromotionOfferCoins, 0);
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

// Each result maps to one event of its own; the order of the list shows that none is swapped or
// raised twice.
TEST_F(AndroidBridgeTest, SignInResultsRaiseTheirEvents) {
    bridge()->OnLogInSuccess();
    bridge()->OnLogInFailed();
    bridge()->OnLogOutSuccess();
    bridge()->OnLogOutFailed();
    EXPECT_EQ(events, Args({"PlayServiceLogInSucceed", "PlayServiceLogInFailed",
                            "PlayServiceLogOutSucceed", "PlayServiceLogOutFailed"}));
}

// With me_bIsVideoAds set, the asker polls flags instead of listening. The bridge then sets the
// flag and puts a paused game back to playing, but raises no event, records no counter and counts
// no progress.
TEST_F(AndroidBridgeTest, VideoForAPollingScreenOnlySetsFlagsAndPlaying) {
    me_bIsVideoAds = true;
    GameManager::getInstance()->SetGameState(eGameState_Paused);
    // Variant 3 has a progress bar, so the zero pending videos below come from the polling path
    // and not from a variant without one.
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_progress_bar", 3);
    takeCounters();
    bridge()->onVideoAdsSuccess();
    EXPECT_TRUE(me_bVideoAdsSucceed);
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Playing);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(takeCounters(), "");
    EXPECT_EQ(PlayerController::sharedController()->pendingProgressVideos, 0);

    // Paused again because the success above left the state at playing; without this the failure's
    // own change could not be seen.
    GameManager::getInstance()->SetGameState(eGameState_Paused);
    bridge()->OnVideoAdsFailed();
    EXPECT_TRUE(me_bVideoAdsFailed);
    EXPECT_EQ(GameManager::getInstance()->getGameState(), eGameState_Playing);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(me_bIsVideoAds);  // the requester clears its own flags
}

// One video success for a listener. The target follows the variant: 3 videos for variant 2 and 6
// for variant 3. Progress goes up by one while it is below the target, so variant 3 at 2 stores 3,
// adds one pending video and reports "3,6".
struct ProgressCase {
    int variant;
    bool backgroundPopupOpen;
    int storedProgress;
    int expectedProgress;
    int expectedPending;
    const char* reported;  // "progress,target" or "" when nothing is reported
};

// Progress moves only with a progress bar variant, the background picker closed and the target not
// yet reached. The event and the all_reward_video counter come in every row, whether or not
// progress moved.
TEST_F(AndroidBridgeTest, VideoSuccessCountsTheRewardVideoProgress) {
    const ProgressCase cases[] = {
        {2, false, 3, 3, 0, "3,3"},  // at the target: no progress, still stored and reported
        {3, false, 2, 3, 1, "3,6"},
        {2, false, 0, 1, 1, "1,3"},
        {1, false, 2, 2, 0, ""},  // variants 0 and 1 have no progress bar
        {0, false, 2, 2, 0, ""},
        {3, true, 2, 2, 0, ""},  // the background picker is open
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "variant " << c.variant << " progress "
                                          << c.storedProgress << " picker "
                                          << c.backgroundPopupOpen);
        // Selects the listener path; when this is true the success only sets a flag and none of
        // the progress code runs.
        me_bIsVideoAds = false;
        events.clear();
        PlayerController* wallet = PlayerController::sharedController();
        // The bridge adds to this number, so a 1 left by one row would make the next row's count
        // wrong.
        wallet->pendingProgressVideos = 0;
        wallet->backgroundPopupOpen = c.backgroundPopupOpen;
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_progress_bar",
                                                                c.variant);
        UserConfiguration::getInstance()->setRewardVideoWatchCountProgress(c.storedProgress);
        // Drops what the set-up of this row or the row before queued, so the counters checked
        // below come from this video.
        takeCounters();

        bridge()->onVideoAdsSuccess();

        EXPECT_EQ(UserConfiguration::getInstance()->getRewardVideoWatchCountProgress(),
                  c.expectedProgress);
        EXPECT_EQ(wallet->pendingProgressVideos, c.expectedPending);
        std::string counters = takeCounters();
        EXPECT_TRUE(contains(counters, "all_reward_video")) << counters;
        // Checks both ways: the progress record must be there when the row has a report and must
        // be absent when the text is empty.
        EXPECT_EQ(contains(counters, "zandri_reward_video_progress_bar"), *c.reported != '\0')
            << counters;
        if (*c.reported) {
            // Cuts the report at its comma. For "3,6" the comma is at 1, so progress is "3", the
            // target starts at 2 and is "6", and the record must hold "progress,3,6".
            std::string progress(c.reported, std::string(c.reported).find(','));
            std::string target(std::string(c.reported).substr(progress.size() + 1));
            EXPECT_TRUE(contains(counters, "progress," + progress + "," + target)) << counters;
        }
        EXPECT_EQ(events, Args({"VideoAdsSucceed"}));
        // The flag belongs to polling screens; a listener's video leaves it alone, so a screen
        // that polls later does not take this success for its own.
        EXPECT_FALSE(me_bVideoAdsSucceed);
    }
}

// The mirror of the polling case: the event is raised and the failure flag stays down.
TEST_F(AndroidBridgeTest, VideoFailureForAListenerRaisesTheEvent) {
    me_bIsVideoAds = false;
    bridge()->OnVideoAdsFailed();
    EXPECT_EQ(events, Args({"VideoAdsFailed"}));
    EXPECT_FALSE(me_bVideoAdsFailed);
}

// Closing the video after its reward was granted raises no second event, so a listener already
// told of the success is not told again. It records no counter and calls no Java method either.
TEST_F(AndroidBridgeTest, CloseAfterRewardGrantOnlyReadsTheVariant) {
    me_bIsVideoAds = false;
    takeCounters();
    bridge()->onVideoAdsCloseAfterRewardGrant();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(takeCounters(), "");
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

}  // namespace
}  // namespace platform_test
