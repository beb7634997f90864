/*
 * Receives the calls from Java, turns their arguments into C++ values and passes them on before
 * returning. Purchase, sign-in and video ad results go to the current bridge, invite answers to
 * FacebookCustomInterface and the config result to DeviceInfoInterface; coins, hints, translations
 * and the activity's other answers go to platformHooks(). The remaining entries read or write
 * globals and UserDefault keys shared with the rest of the app. Forwarded calls run inside guarded
 * or guardedValue, so an exception there reaches Java as an ordinary return. JNI_OnLoad runs
 * first, when the VM loads the library.
 */
#include "platform/JniEntryPoints.h"

#include <cstdio>
#include <string>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "engine/platform/JniHelper.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"
#include "platform/FacebookCustomInterface.h"
#include "platform/InterfaceManager.h"
#include "platform/PlatformHooks.h"

using engine::JniHelper;
using engine::UserDefault;

namespace {

// A C++ exception must never unwind into the VM's frames: it is caught at
// the boundary and the Java side gets the neutral answer.
template <typename F>
void guarded(F&& body) noexcept {
    // The exception is dropped without a log entry, and whatever the body changed before the throw
    // stays changed. Entries that set several values therefore do the work that can throw first.
    try {
        body();
    } catch (...) {
    }
}

// R comes from the fallback, not from the body: a fallback of 6 makes the result an int,
// std::string() makes it a string. The body's result is converted to that type inside the try, so
// a throw during the conversion also gives the fallback.
template <typename R, typename F>
R guardedValue(R fallback, F&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

std::string text(JNIEnv* env, jstring s) {
    return JniHelper::jstring2string(env, s);
}

jstring javaText(JNIEnv* env, const std::string& s) {
    return JniHelper::newStringUTF(env, s);
}

// Asks the holder anew on each call, because setInterfaceManager deletes the bridge it replaces
// and a kept pointer would dangle. The entries call this inside their guard, which also covers the
// creation of the bridge on first use.
InterfaceManager* bridge() {
    return InterfaceManagerInstance::getInstance()->getInterfaceManager();
}

// The hub picks these up every frame; they are committed at once (the call
// can come while the app is in the background, with no frame to follow) so
// an offer the Java side announced survives the app being killed.
void announceOffer(const char* offerKey, int priority) {
    // The offer flags add up while the priority is overwritten: after showBuyCoinsPopUp and then
    // showFreeHintsPopUp both offer keys are true and PROMOTION_PRIORITY is 2. Nothing here lowers
    // a flag again. The flush comes last so that it commits all three values together.
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("ISSHOWPROMOTIONPOPUP", true);
    store->setBoolForKey(offerKey, true);
    store->setIntegerForKey("PROMOTION_PRIORITY", priority);
    store->flushNow();
}

// Counts of coins and hints handed over by the Java side for a claim or a
// referral. A count of zero or less would take from the wallet, and one far
// beyond any reward the app offers can only be a fault on that side: both
// are refused and logged, the wallet stays as it is.
constexpr int kMaxJavaGrant = 100000;

// Both ends of the range are accepted: 1 and 100000 pass, 0, -5 and 100001 do not. The entry name
// serves only the log line, to tell which Java call sent the count.
bool acceptedGrant(const char* entry, int n) {
    if (n > 0 && n <= kMaxJavaGrant) return true;
    std::fprintf(stderr, "%s: count %d ignored (accepted: 1 to %d)\n", entry, n, kMaxJavaGrant);
    return false;
}

void grantCoins(const char* entry, int n) {
    if (acceptedGrant(entry, n)) platformHooks().grantCoins(n);
}

void grantHints(const char* entry, int n) {
    if (acceptedGrant(entry, n)) platformHooks().grantHints(n);
}

}  // namespace

extern "C" {

// The VM calls this once while loading the library, before Java can call the other entries. The VM
// pointer is handed to JniHelper here because later calls bring only a JNIEnv.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    // The VM refuses to load the library if it does not support the version returned here.
    return JNI_VERSION_1_6;
}

// ---- com.orvane.zandri.NativeCall ------------------------------------------------

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onInAppPurchaseSuccess(JNIEnv* env,
                                                                                jobject,
                                                                                jstring product) {
    // The text may hold an order id after the product id, and it is passed on unsplit: "p1 o7"
    // reaches storePurchaseSuccess through the bridge and becomes product "p1" and order "o7".
    guarded([&] { bridge()->OnInAppSuccess(text(env, product)); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onInAppPurchaseFailed(JNIEnv* env, jobject,
                                                                               jstring name) {
    // The name goes to the bridge whole. Unlike a success text it is not split at a space, and
    // storing it clears the order id of an earlier purchase.
    guarded([&] { bridge()->OnInAppFailed(text(env, name)); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogInSuccess(JNIEnv*,
                                                                                    jobject) {
    // The four sign-in results carry no data, so the choice of operation is the whole message. The
    // base bridge's default bodies do nothing with them; an implementation has to override the
    // operation to react.
    guarded([] { bridge()->OnLogInSuccess(); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogInFailed(JNIEnv*, jobject) {
    guarded([] { bridge()->OnLogInFailed(); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogOutSuccess(JNIEnv*,
                                                                                     jobject) {
    guarded([] { bridge()->OnLogOutSuccess(); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onPlayServicesLogOutFailed(JNIEnv*,
                                                                                    jobject) {
    guarded([] { bridge()->OnLogOutFailed(); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onVideoAdsCloseAfterRewardGrant(JNIEnv*,
                                                                                         jobject) {
    guarded([] { bridge()->onVideoAdsCloseAfterRewardGrant(); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onVideoAdsSuccess(JNIEnv*, jobject) {
    // The bridge spells some of these operations with a small first letter and others, such as
    // OnVideoAdsFailed, with a capital. The calls must follow the spelling in the operations
    // table.
    guarded([] { bridge()->onVideoAdsSuccess(); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_onVideoAdsFailed(JNIEnv*, jobject) {
    guarded([] { bridge()->OnVideoAdsFailed(); });
}

JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getNotificationText(JNIEnv* env,
                                                                                jobject,
                                                                                jstring tag) {
    // The conversion of the tag and the lookup share one guard. If either throws, Java receives a
    // text of length zero instead of an exception.
    std::string answer = guardedValue(std::string(), [&] {
        return platformHooks().translate(text(env, tag));
    });
    return javaText(env, answer);
}

JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getShareDisplaymessageStr(JNIEnv* env,
                                                                                      jobject) {
    return javaText(env, me_str_Share_Disp);
}

JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getShareDeeplinkStr(JNIEnv* env,
                                                                                jobject) {
    return javaText(env, me_str_Deep_Link);
}

JNIEXPORT jstring JNICALL Java_com_orvane_zandri_NativeCall_getSelectedLanguage(JNIEnv* env,
                                                                                jobject) {
    return javaText(env, me_SelectLanguage);
}

JNIEXPORT jboolean JNICALL Java_com_orvane_zandri_NativeCall_isNotificationEnabled(JNIEnv*,
                                                                                   jobject) {
    // The explicit choice keeps the answer to the two values JNI defines for a jboolean.
    return me_bPushNotification ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_com_orvane_zandri_NativeCall_isIncentiveEnabled(JNIEnv*, jobject) {
    return me_bAds ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setReferalTimeStamp(JNIEnv*, jobject,
                                                                            jlong time) {
    // jlong has 64 bits, so the cast keeps the full value. A later call replaces the earlier time
    // stamp.
    me_eTimeStampIncentive = static_cast<std::int64_t>(time);
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setReferalZandris(JNIEnv*, jobject,
                                                                          jint n) {
    // Adds to the wallet at once, under the same limits as claimZandris; the two entries differ
    // only in the name that a refused count is logged under.
    guarded([&] { grantCoins("setReferalZandris", n); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setReferalHints(JNIEnv*, jobject, jint n) {
    guarded([&] { grantHints("setReferalHints", n); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_claimZandris(JNIEnv*, jobject, jint n) {
    guarded([&] { grantCoins("claimZandris", n); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_startDailyChallenge(JNIEnv* env, jobject,
                                                                            jstring data,
                                                                            jstring id,
                                                                            jstring imageUrl) {
    guarded([&] {
        // All three texts are converted into locals before a global is touched. If a conversion
        // throws, the previous challenge stays complete and the flag is not raised for a mixture
        // of old and new texts.
        std::string d = text(env, data), i = text(env, id), u = text(env, imageUrl);
        me_eStrDailyChallengeStr = std::move(d);
        me_eStrDailyChallengeId = std::move(i);
        me_eStrImageUrl = std::move(u);
        // Last, so that the hub never sees the flag before the texts.
        m_bIsChallengeStarted = true;
    });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_getJsonData(JNIEnv* env, jobject,
                                                                    jstring stats,
                                                                    jstring played) {
    guarded([&] {
        // Both conversions finish before either global changes, so a failing one cannot leave new
        // statistics beside an old list.
        std::string s = text(env, stats), p = text(env, played);
        me_StringStatsJson = std::move(s);
        me_StringWHJson = std::move(p);
    });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_claimHints(JNIEnv*, jobject, jint n) {
    guarded([&] {
        // What was granted: a refused count grants nothing.
        const bool accepted = acceptedGrant("claimHints", n);
        // Written for refused counts too: claimHints(5) leaves 5 here and grants 5 hints, and a
        // following claimHints(0) sets it back to 0 and grants none. It is set before the hook
        // runs, so code called from the hook already sees the new count. The hook is called
        // directly because the grantHints helper would check the count a second time.
        me_iClaimHints = accepted ? n : 0;
        if (accepted) platformHooks().grantHints(n);
    });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_setLanguage(JNIEnv* env, jobject,
                                                                    jstring language) {
    guarded([&] {
        std::string name = text(env, language);
        // The language becomes part of store keys and file paths: anything
        // but one of the twelve names leaves the current language as it is.
        if (!isKnownLanguageName(name)) return;
        // The global switches the running app, the "Language" key keeps the choice in the store.
        // Both receive the same checked name and must stay in step.
        me_Language = name;
        UserDefault* store = UserDefault::getInstance();
        store->setStringForKey("Language", name);
        store->flush();
    });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showDailychallenge(JNIEnv*, jobject) {
    // The four offer entries differ only in their key and number, 0 to 3. Code that reads
    // PROMOTION_PRIORITY depends on these numbers, so a new offer needs its own.
    guarded([] { announceOffer("ISSHOWDAILYCHALLENGE", 0); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showBuyCoinsPopUp(JNIEnv*, jobject) {
    guarded([] { announceOffer("ISSHOWBUYCOINSPOPUP", 1); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showFreeHintsPopUp(JNIEnv*, jobject) {
    guarded([] { announceOffer("ISSHOWFREEHINTSPOPUP", 2); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_showFreeCoinsPopUp(JNIEnv*, jobject) {
    guarded([] { announceOffer("ISSHOWFREECOINSPOPUP", 3); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_reloadData(JNIEnv*, jobject) {
    // Brings no data of its own; getJsonData is the entry that stores the statistics texts.
    guarded([] { platformHooks().reloadStatistics(); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_enableShareButton(JNIEnv*, jobject) {
    // Mind the sense of the flag: enabling the button writes false.
    me_bShareButtonClick = false;
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_NativeCall_sendsingleInviteResponse(JNIEnv* env,
                                                                                 jobject,
                                                                                 jint result,
                                                                                 jstring ids) {
    guarded([&] {
        // Only a result of 1 counts as success; 0, -1 or 2 all arrive as false. The ids are passed
        // on in both cases.
        FacebookCustomInterface::getInstance()->onInviteFriendsWithInviteIdsResult(result == 1,
                                                                                   text(env, ids));
    });
}

JNIEXPORT jint JNICALL Java_com_orvane_zandri_NativeCall_getFutureTimeInHour(JNIEnv*, jobject) {
    // Economy version 3 gives 12 hours, any other version 6. The fallback is the same 6, so a
    // failing lookup answers like an ordinary version.
    return guardedValue(6, [] {
        return platformHooks().regulateEconomyVersion() == 3 ? 12 : 6;
    });
}

// ---- com.orvane.zandri.ZandriActivity ----------------------------------------------

JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_locationIsReady(JNIEnv*, jobject,
                                                                            jboolean granted) {
    // A jboolean is an 8-bit number, and comparing it with JNI_FALSE turns any value but 0 into
    // true. The other activity entries convert their flags the same way.
    guarded([&] { platformHooks().locationAnswered(granted != JNI_FALSE); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_appInteractionFromNotification(
    JNIEnv*, jobject, jboolean interacted) {
    guarded([&] {
        platformHooks().notificationAnswered(interacted != JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_firebaseConfigFetched(JNIEnv*, jobject,
                                                                                  jboolean ok) {
    // This answer goes to DeviceInfoInterface, not to the hooks, and is forwarded for a failed
    // fetch as well.
    guarded([&] { DeviceInfoInterface::getInstance()->firebaseConfigFetched(ok != JNI_FALSE); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_openBiddingTimeStat(JNIEnv* env,
                                                                                jobject,
                                                                                jstring name,
                                                                                jboolean end) {
    guarded([&] { platformHooks().biddingTime(text(env, name), end != JNI_FALSE); });
}

JNIEXPORT void JNICALL Java_com_orvane_zandri_ZandriActivity_shareStatusOnOtherApp(JNIEnv*,
                                                                                  jobject,
                                                                                  jboolean shared) {
    guarded([&] { platformHooks().sharedOnOtherApp(shared != JNI_FALSE); });
}

}  // extern "C"
