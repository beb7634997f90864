/*
 * Checks the device-information bridge against scripted Java answers, comparing both the text each
 * getter returns and the Java calls recorded on the way. Jvm::useSide switches between Java
 * classes that have the methods and bare ones that lack them. Cached getters stop asking after a
 * usable answer, uncached ones ask on each call, and the platform stubs never reach Java.
 * firebaseConfigFetched cuts across these groups: a successful fetch reads the remote values
 * again, while a failed one leaves the cache alone. Call counts matter as much as values here,
 * because a cached and an uncached read can return the same text.
 */
#include "platform/DeviceInfoInterface.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/UserConfiguration.h"
#include "engine/platform/JniHelper.h"
#include "tests/platform/PlatformTest.h"

namespace platform_test {
namespace {

class DeviceInfoTest : public PlatformTest {
protected:
    // The cached values belong to one shared object, so the expected call counts hold only when a
    // test starts with nothing cached.
    DeviceInfoInterface* device() { return DeviceInfoInterface::getInstance(); }
};

// Pairs the Java method to script and count with the getter that should reach it. The two names
// can differ: getClientVersion asks getBuildVersion.
struct CachedCase {
    const char* javaMethod;
    std::function<std::string(DeviceInfoInterface*)> read;
};

// Lists the getters that share one caching rule. getShowDabrinGameVariant is left out because it
// also treats "0" as no value, which has a test of its own. getDabrinPromoLink fits as long as the
// answer is not "NONE", which it replaces.
const std::vector<CachedCase>& cachedCases() {
    static const std::vector<CachedCase> cases = {
        {"getBuildVersion", [](DeviceInfoInterface* d) { return d->getClientVersion(); }},
        {"getUniqueDeviceId", [](DeviceInfoInterface* d) { return d->getUniqueDeviceId(); }},
        {"getForceUpdateVersion", [](DeviceInfoInterface* d) { return d->getForceUpdateVersion(); }},
        {"getNetworkPopupVariant",
         [](DeviceInfoInterface* d) { return d->getNetworkPopupVariant(); }},
        {"getResearchPopupPlacement",
         [](DeviceInfoInterface* d) { return d->getResearchPopupPlacement(); }},
        {"getResearchPopupLocationMin",
         [](DeviceInfoInterface* d) { return d->getResearchPopupLocationMin(); }},
        {"getResearchPopupLocationMax",
         [](DeviceInfoInterface* d) { return d->getResearchPopupLocationMax(); }},
        {"getLobbyShareLanguge", [](DeviceInfoInterface* d) { return d->getLobbyShareLanguge(); }},
        {"getDabrinPromoMinimumVersion",
         [](DeviceInfoInterface* d) { return d->getDabrinPromoMinimumVersion(); }},
        {"getDabrinPromoLink", [](DeviceInfoInterface* d) { return d->getDabrinPromoLink(); }},
    };
    return cases;
}

// The count follows the reads: null is call 1, empty is call 2, the first real text is call 3, and
// the last read adds none.
TEST_F(DeviceInfoTest, CachedValuesAskUntilTheyGetAnAnswerThenNeverAgain) {
    for (const CachedCase& c : cachedCases()) {
        SCOPED_TRACE(c.javaMethod);
        // Null, then empty: no value, asked again each time.
        EXPECT_EQ(c.read(device()), "");
        Jvm::answer(c.javaMethod, "");
        EXPECT_EQ(c.read(device()), "");
        EXPECT_EQ(Jvm::callCount(c.javaMethod), 2);
        // Devanagari digits take several bytes each, so this also shows that the text survives the
        // conversion from a Java string.
        Jvm::answer(c.javaMethod, "v-१२");
        EXPECT_EQ(c.read(device()), "v-१२");
        // Changing the Java answer tells a kept value from a repeated question, which would now
        // return "changed".
        Jvm::answer(c.javaMethod, "changed");
        EXPECT_EQ(c.read(device()), "v-१२");
        EXPECT_EQ(Jvm::callCount(c.javaMethod), 3);
    }
}

TEST_F(DeviceInfoTest, MissingMethodGivesEmptyAndIsAskedAgainOnEveryCall) {
    Jvm::useSide(Jvm::Side::Bare);
    EXPECT_EQ(device()->getClientVersion(), "");
    EXPECT_EQ(device()->getClientVersion(), "");
    // With the method missing this getter falls back to "0", unlike the others. When the method
    // exists but answers null, the same getter gives "".
    EXPECT_EQ(device()->getShowDabrinGameVariant(), "0");
    // Once the Java side has the method and answers, later calls use the cache.
    Jvm::useSide(Jvm::Side::Full);
    Jvm::answer("getBuildVersion", "5.0.1");
    EXPECT_EQ(device()->getClientVersion(), "5.0.1");
    // The method is gone again, so a fresh lookup could only give ""; getting "5.0.1" proves the
    // value came from the cache.
    Jvm::useSide(Jvm::Side::Bare);
    EXPECT_EQ(device()->getClientVersion(), "5.0.1");
}

TEST_F(DeviceInfoTest, CrossPromotionVariantZeroCountsAsNoValue) {
    // A null or empty answer is no value either: it is not kept, so the
    // variant is asked again rather than stuck at "" until the next fetch.
    EXPECT_EQ(device()->getShowDabrinGameVariant(), "");  // null
    Jvm::answer("getShowDabrinGameVariant", "0");
    EXPECT_EQ(device()->getShowDabrinGameVariant(), "0");
    EXPECT_EQ(device()->getShowDabrinGameVariant(), "0");
    // One call for the null answer and one for each "0". The "1" below is call 4 and is kept, so
    // the later "0" is never fetched.
    EXPECT_EQ(Jvm::callCount("getShowDabrinGameVariant"), 3);
    Jvm::answer("getShowDabrinGameVariant", "1");
    EXPECT_EQ(device()->getShowDabrinGameVariant(), "1");
    Jvm::answer("getShowDabrinGameVariant", "0");
    EXPECT_EQ(device()->getShowDabrinGameVariant(), "1");
    EXPECT_EQ(Jvm::callCount("getShowDabrinGameVariant"), 4);
}

TEST_F(DeviceInfoTest, RemoteLinkNoneBecomesTheBuiltInLink) {
    Jvm::answer("getDabrinPromoLink", "NONE");
    EXPECT_EQ(device()->getDabrinPromoLink(), DeviceInfoInterface::kBuiltInDabrinPromoLink);
    EXPECT_EQ(device()->getDabrinPromoLink(), DeviceInfoInterface::kBuiltInDabrinPromoLink);
    // One call for two reads: the replacement link is cached like an ordinary answer.
    EXPECT_EQ(Jvm::callCount("getDabrinPromoLink"), 1);
    EXPECT_NE(std::string(DeviceInfoInterface::kBuiltInDabrinPromoLink).find("referrer"),
              std::string::npos);
}

TEST_F(DeviceInfoTest, FailedFetchKeepsTheCacheAndStillSetsTheOnlineDauExperiment) {
    Jvm::answer("isNetworkAvailable", "true");  // lets the experiment store its variant
    Jvm::answer("getNetworkPopupVariant", "2");
    Jvm::answer("getForceUpdateVersion", "40");
    EXPECT_EQ(device()->getNetworkPopupVariant(), "2");
    EXPECT_EQ(device()->getForceUpdateVersion(), "40");
    // Java now holds a newer value than the cache, so a failed fetch that refreshed anything would
    // show "41" below.
    Jvm::answer("getForceUpdateVersion", "41");
    // Drops the recorded setup calls but not the scripted answers; the experiment still needs
    // isNetworkAvailable to be "true".
    Jvm::clearCalls();
    // Empties the counter queue, so the popup counter found later must come from the fetch itself.
    takeCounters();

    device()->firebaseConfigFetched(false);

    EXPECT_EQ(device()->getForceUpdateVersion(), "40");
    EXPECT_EQ(Jvm::callCount("getForceUpdateVersion"), 0);
    // The number comes from the cached text "2", as a failed fetch still passes the last known
    // variant on.
    EXPECT_EQ(UserConfiguration::getInstance()->getOnlineDAUPopupVariant(), 2);
    EXPECT_TRUE(contains(takeCounters(), "zandri_online_DAU_popup"));
}

TEST_F(DeviceInfoTest, FailedFetchWithNothingCachedSetsVariantZero) {
    Jvm::answer("isNetworkAvailable", "true");
    // Starts from 5 so that the 0 below proves a write and not an untouched default.
    UserConfiguration::getInstance()->setOnlineDAUPopupVariant(5);
    device()->firebaseConfigFetched(false);
    EXPECT_EQ(UserConfiguration::getInstance()->getOnlineDAUPopupVariant(), 0);
    // On failure the cached variant is used as it stands, even when empty; Java is not asked for
    // it.
    EXPECT_EQ(Jvm::callCount("getNetworkPopupVariant"), 0);
}

TEST_F(DeviceInfoTest, SuccessfulFetchReadsTheRemoteValuesAgainInOrder) {
    Jvm::answer("getUniqueDeviceId", "dev-1");
    Jvm::answer("getBuildVersion", "2.0");
    EXPECT_EQ(device()->getUniqueDeviceId(), "dev-1");
    EXPECT_EQ(device()->getClientVersion(), "2.0");
    Jvm::answer("getForceUpdateVersion", "old");
    // Puts "old" in the cache, so reading "52" after the fetch shows that the cached value was
    // replaced.
    EXPECT_EQ(device()->getForceUpdateVersion(), "old");
    Jvm::answer("getForceUpdateVersion", "52");
    Jvm::answer("getShowDabrinGameVariant", "3");
    Jvm::answer("getDabrinPromoLink", "NONE");
    Jvm::clearCalls();

    device()->firebaseConfigFetched(true);

    std::vector<std::string> order;
    for (const auto& c : Jvm::calls()) order.push_back(c.method);
    // Most of these have no scripted answer. They are recorded all the same, since a call counts
    // whether or not it returns a value.
    const std::vector<std::string> expected = {
        "getForceUpdateVersion",        "getNetworkPopupVariant",
        "getResearchPopupPlacement",    "getLobbyShareLanguge",
        "getResearchPopupLocationMin",  "getResearchPopupLocationMax",
        "getShowDabrinGameVariant",     "getDabrinPromoMinimumVersion",
        "getDabrinPromoLink",
    };
    // The online-DAU experiment asks the bridge whether the device is online.
    ASSERT_GE(order.size(), expected.size());
    // Only the first nine calls are compared, because the experiment adds its own afterwards. The
    // size check before it keeps the end iterator inside the vector.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + expected.size()), expected);
    EXPECT_EQ(device()->getForceUpdateVersion(), "52");
    EXPECT_EQ(device()->getDabrinPromoLink(), DeviceInfoInterface::kBuiltInDabrinPromoLink);
    EXPECT_EQ(UserConfiguration::getInstance()->getCachedShowDabrinRemoteConfig(), 3);
    // The device id and the client version stay as they were.
    Jvm::answer("getUniqueDeviceId", "dev-2");
    EXPECT_EQ(device()->getUniqueDeviceId(), "dev-1");
    EXPECT_EQ(device()->getClientVersion(), "2.0");
}

// The text is read as a leading decimal number: spaces in front are skipped, reading stops at the
// first other character, text without a number gives 0, and a value too large for an int is held
// at 2147483647.
TEST_F(DeviceInfoTest, StoredCrossPromotionSettingIsTheDecimalValue) {
    const struct {
        const char* answer;
        int stored;
    } cases[] = {{"1", 1}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 7", 7}, {"-2", -2},
                 {"99999999999999", 2147483647}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // None of the expected results is 42, so a fetch that failed to store anything would be
        // noticed.
        UserConfiguration::getInstance()->setCachedShowDabrinRemoteConfig(42);
        Jvm::answer("getShowDabrinGameVariant", c.answer);
        // Each successful fetch must drop the variant kept from the previous case; otherwise
        // "12abc" would still be read as the earlier "1".
        device()->firebaseConfigFetched(true);
        EXPECT_EQ(UserConfiguration::getInstance()->getCachedShowDabrinRemoteConfig(), c.stored);
    }
}

TEST_F(DeviceInfoTest, UncachedReadsAskEveryTime) {
    Jvm::answer("getLatitude", "22.57");
    Jvm::answer("getLongitude", "88.36");
    Jvm::answer("getBannerAdUnitExperimentVariant", "2");
    Jvm::answer("getInterstitialAdUnitExperimentVariant", "3");
    // Two rounds separate asking every time from caching: each counted method must show 2 calls,
    // not 1.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(device()->getLatitude(), "22.57");
        EXPECT_EQ(device()->getLongitude(), "88.36");
        EXPECT_EQ(device()->getAppsflyerAdvertiserId(), "");
        EXPECT_EQ(device()->getBannerAdUnitExperimentVariant(), 2);
        EXPECT_EQ(device()->getInterstitialAdUnitExperimentVariant(), 3);
    }
    EXPECT_EQ(Jvm::callCount("getLatitude"), 2);
    EXPECT_EQ(Jvm::callCount("getBannerAdUnitExperimentVariant"), 2);
    // Without the Java methods the last good answers are not remembered: text falls back to "" and
    // numbers to 0.
    Jvm::useSide(Jvm::Side::Bare);
    EXPECT_EQ(device()->getLatitude(), "");
    EXPECT_EQ(device()->getBannerAdUnitExperimentVariant(), 0);
    EXPECT_EQ(device()->getInterstitialAdUnitExperimentVariant(), 0);
}

TEST_F(DeviceInfoTest, CallsWithoutResultPassTheirArguments) {
    DeviceInfoInterface* d = device();
    d->sendCrashlyticsLog("WH_MenuLayer", "Constructor");
    d->sendUserLoad("a", "b", "c");
    d->sendFirebaseLogEvent("native_AB_experiment", "google_native", "");
    d->sendSkCounter("game_start", 1, "1", "2", "3", "4", "5", "6", "7");
    d->sendSkEconomy("coins", -5, "1", "2", "3", "4", "5", "6", "7", "8");
    d->registerHintNotification();
    d->cancelLocalNotification();
    d->updateHintNotification();
    d->setAppInForeGround(false);
    d->setDeviceLocation();
    // Arguments are recorded as text, so the integer -5 appears as "-5" and the boolean false as
    // "false". Methods without parameters record an empty list.
    const std::vector<Jvm::Call> expected = {
        {"sendCrashlyticsLog", {"WH_MenuLayer", "Constructor"}},
        {"sendUserLoad", {"a", "b", "c"}},
        {"sendFirebaseLogEvent", {"native_AB_experiment", "google_native", ""}},
        {"sendSkCounter", {"game_start", "1", "1", "2", "3", "4", "5", "6", "7"}},
        {"sendSkEconomy", {"coins", "-5", "1", "2", "3", "4", "5", "6", "7", "8"}},
        {"registerHintNotification", {}},
        {"cancelLocalNotification", {}},
        {"updateHintNotification", {}},
        {"setAppInForeGround", {"false"}},
        {"setDeviceLocation", {}},
    };
    auto calls = Jvm::calls();
    // Stops the test on a length mismatch, since the loop indexes both lists by the expected size.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[i].method, expected[i].method);
        EXPECT_EQ(calls[i].args, expected[i].args) << expected[i].method;
    }
    Jvm::clearCalls();
    // Calls to missing methods must return quietly and leave no record, so the cleared log has to
    // stay empty.
    Jvm::useSide(Jvm::Side::Bare);
    d->sendCrashlyticsLog("a", "b");
    d->sendSkCounter("game_start", 1, "", "", "", "", "", "", "");
    d->setAppInForeGround(true);
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

TEST_F(DeviceInfoTest, PlatformStubsAreEmpty) {
    DeviceInfoInterface* d = device();
    for (const std::string& v : {d->getLocale(), d->getOSVersion(), d->getLanguage(), d->getModel(),
                                 d->getNetworkState(), d->getCarrier()}) {
        EXPECT_EQ(v, "");
    }
    // The empty texts come from native code alone; a getter that asked Java and got null would
    // also return "" but would leave a call here.
    EXPECT_EQ(Jvm::calls().size(), 0u);
}

// Each call creates two Java strings, so 300 calls give 600. JNI frees local references by itself
// only when a native method returns to Java, which never happens inside this loop, so the bridge
// has to delete them.
TEST_F(DeviceInfoTest, BreadcrumbsReleaseTheirStrings) {
    for (int i = 0; i < 300; ++i) device()->sendCrashlyticsLog("WH_HudLayer", "update");
    EXPECT_EQ(Jvm::watchedCount(), 600);
    EXPECT_EQ(Jvm::watchedAlive(), 0);
}

TEST_F(DeviceInfoTest, ValidateJstringAcceptsNull) {
    engine::JniMethodInfo info;
    // The lookup fills info with a class reference. Without it the null check on classID at the
    // end would prove nothing, hence the assertion.
    ASSERT_TRUE(engine::JniHelper::getStaticMethodInfo(info, "com/selkor/utils/AppUtils",
                                                       "getBuildVersion", "()Ljava/lang/String;"));
    EXPECT_EQ(device()->validateJstring(info, nullptr), "");
    EXPECT_EQ(info.classID, nullptr);  // released
}

}  // namespace
}  // namespace platform_test
