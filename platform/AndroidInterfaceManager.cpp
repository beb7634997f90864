/*
 * Turns bridge requests into calls on the running Android activity, and the Java side's answers
 * into flags or custom events. Most operations are generated from the BRIDGE_OPERATIONS table and
 * go straight through callJava; the hand-written ones add a report to platformHooks, read an
 * experiment variant or give a fixed answer. Banner, interstitial and message requests ask
 * activityHas first, so nothing is counted or read for a call that cannot be made. Video results
 * turn on me_bIsVideoAds: while it is set, the asking screen finds its answer in a flag, otherwise
 * an event is raised.
 */
#include "platform/AndroidInterfaceManager.h"

#include <type_traits>

#include "base/Globals.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/platform/JniHelper.h"
#include "platform/PlatformHooks.h"

using engine::JniHelper;

namespace {

// Listeners run before this returns, so whatever they read must be stored before the call.
void raise(const char* event) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

int variantOf(const char* experiment) { return platformHooks().experimentVariant(experiment); }

}  // namespace

// ---- the Java call ------------------------------------------------------------

template <typename R, typename... Arguments>
R AndroidInterfaceManager::callJava(JavaMethod method, const Arguments&... arguments) {
    jobject activity = JniHelper::getActivity();
    // Chosen at compile time: for void the other branch is discarded, as it has to be, because a
    // variable of type void cannot be declared.
    if constexpr (std::is_void_v<R>) {
        JniHelper::callVoidMethod(activity, kActivityClass, method.name, method.signature,
                                  arguments...);
    } else {
        // The braces start the result at false, 0 or the empty text; a plain declaration would
        // leave a bool or a number indeterminate.
        R out{};
        if constexpr (std::is_same_v<R, bool>) {
            JniHelper::callBooleanMethod(out, activity, kActivityClass, method.name,
                                         method.signature, arguments...);
        } else if constexpr (std::is_same_v<R, int>) {
            JniHelper::callIntMethod(out, activity, kActivityClass, method.name, method.signature,
                                     arguments...);
        } else if constexpr (std::is_same_v<R, std::int64_t>) {
            JniHelper::callLongMethod(out, activity, kActivityClass, method.name, method.signature,
                                      arguments...);
        } else {
            // Depends on R, so it stops the build only when a table row asks for a result type
            // without a branch above, such as float.
            static_assert(std::is_same_v<R, std::string>, "no Java call answers this type");
            JniHelper::callStringMethod(out, activity, kActivityClass, method.name,
                                        method.signature, arguments...);
        }
        return out;
    }
}

bool AndroidInterfaceManager::activityHas(JavaMethod method) {
    jobject activity = JniHelper::getActivity();
    if (!activity) return false;
    engine::JniMethodInfo info;
    if (!JniHelper::getMethodInfo(info, kActivityClass, method.name, method.signature)) {
        return false;
    }
    // The lookup goes by class name, so the object actually held is also checked to be of that
    // class.
    bool ours = info.env->IsInstanceOf(activity, info.classID);
    // The class is a JNI local reference; native code that runs long without returning to Java
    // would pile these up. It is released only after the instance check has used it.
    info.env->DeleteLocalRef(info.classID);
    return ours;
}

void AndroidInterfaceManager::CallVoidMethod(const char* name) {
    callJava<void>(JavaMethod{name, "()V"});
}

std::string AndroidInterfaceManager::validateJstring(const engine::JniMethodInfo& method,
                                                     jstring string) {
    // A method record without an environment falls back to the helper's own.
    JNIEnv* env = method.env ? method.env : JniHelper::getEnv();
    return JniHelper::jstring2string(env, string);
}

// ---- the operations that pass their arguments to the Java side as they are ----

#define ANDROID_DEFINE(result, name, parameters, arguments, answer, android) \
    ANDROID_DEFINE_##android(result, name, parameters, arguments)
// The row's last column is pasted onto ANDROID_DEFINE_, so JAVA("hideBanner", "()V") becomes
// ANDROID_DEFINE_JAVA(...), which drops both texts and leaves the name of the macro that takes the
// row's other columns.
#define ANDROID_DEFINE_JAVA(method, signature) ANDROID_CALL_JAVA
#define ANDROID_DEFINE_OWN(method, signature) ANDROID_WRITTEN_HERE
#define ANDROID_DEFINE_LOCAL ANDROID_WRITTEN_HERE
#define ANDROID_DEFINE_BASE ANDROID_WRITTEN_HERE
// The lambda is called with the row's parenthesised argument list as it stands. An empty list ()
// therefore works too, with no stray comma after Java::name.
#define ANDROID_CALL_JAVA(result, name, parameters, arguments)                          \
    result AndroidInterfaceManager::name parameters {                                     \
        return [](const auto&... passed) { return callJava<result>(Java::name, passed...); } \
            arguments;                                                                    \
    }
// Expands to nothing: OWN and LOCAL rows have their bodies below, and a BASE row inherits the
// interface's default.
#define ANDROID_WRITTEN_HERE(result, name, parameters, arguments)
BRIDGE_OPERATIONS(ANDROID_DEFINE)
#undef ANDROID_DEFINE
#undef ANDROID_DEFINE_JAVA
#undef ANDROID_DEFINE_OWN
#undef ANDROID_DEFINE_LOCAL
#undef ANDROID_DEFINE_BASE
#undef ANDROID_CALL_JAVA
#undef ANDROID_WRITTEN_HERE

// ---- the operations with counters, variants or arguments of their own ----------

// The notification texts are refreshed by the Java side itself.
void AndroidInterfaceManager::UpdateNotificationText() {}

void AndroidInterfaceManager::ShowBanner(int kind) {
    // The counter belongs to a banner request that reaches the Java side.
    if (!activityHas(Java::ShowBanner)) return;
    platformHooks().adRequested("banner_ad", "");
    callJava<void>(Java::ShowBanner, kind);
}

void AndroidInterfaceManager::ShowInterstitial(int kind, const std::string& placement) {
    if (!activityHas(Java::ShowInterstitial)) return;
    platformHooks().adRequested("interstitial_ad", placement);
    callJava<void>(Java::ShowInterstitial, kind, placement);
}

// The Java method takes five ints, so the placement reaches only the hook and the owner goes
// unused.
void AndroidInterfaceManager::ShowNativeAds(int layout, int x, int y, int width, int height,
                                            engine::Node* /*owner*/,
                                            NatitiveAdPopupType placement) {
    platformHooks().nativeAdRequested(placement);
    showAdMobNativeAd(layout, x, y, width, height);
}

void AndroidInterfaceManager::showAdMobNativeAd(int layout, int x, int y, int width, int height) {
    callJava<void>(Java::ShowNativeAds, layout, x, y, width, height);
}

void AndroidInterfaceManager::showFBInviteDialog() {
    platformHooks().inviteDialogShown();
    callJava<void>(Java::showFBInviteDialog);
}

// Java::UnlockAchievement holds the one-int signature of the table's row, so this overload names
// its two-int method itself.
void AndroidInterfaceManager::UnlockAchievement(int id, int steps) {
    callJava<void>(JavaMethod{"unlockAchievement", "(II)V"}, id, steps);
}

int AndroidInterfaceManager::messageSend(const std::string& package, const std::string& message) {
    // The variant is an argument of the Java call: without the method there
    // is no call, so nothing is read.
    if (!activityHas(Java::messageSend)) return 0;
    // Fills the final int of the Java signature, after the two texts.
    const int variant = variantOf("zandri_lobby_share_reward");
    return callJava<int>(Java::messageSend, package, message, variant);
}

std::int64_t AndroidInterfaceManager::GetDurationForAds() {
    // From the second refresh-rate variant on, interstitials are not spaced.
    if (variantOf("zandri_interstitial_refresh_rate") >= 2) return 0;
    // Reached for variants below 2: variant 1 asks the activity, variant 2 has already answered 0
    // without a Java call.
    return callJava<std::int64_t>(Java::GetDurationForAds);
}

// These fixed answers override the table's defaults, so members such as m_iQuizDisplayCount are
// not consulted here.
std::int64_t AndroidInterfaceManager::getReferalTimeStamp() { return 0; }
std::string AndroidInterfaceManager::GetChallengeTimeString() { return ""; }
bool AndroidInterfaceManager::IsQuizEnabled() { return false; }
int AndroidInterfaceManager::getQuizDisplayCount() { return 0; }
std::string AndroidInterfaceManager::GetVersion() {
    return callJava<std::string>(JavaMethod{"getVersion", "()Ljava/lang/String;"});
}

// ---- results from the Java side ----------------------------------------------------

void AndroidInterfaceManager::OnInAppSuccess(const std::string& product) {
    // Stored first, because listeners run inside raise and may read the product there.
    storePurchaseSuccess(product);
    raise("PurchaseSucceed");
}

void AndroidInterfaceManager::OnInAppFailed(const std::string& product) {
    storePurchaseFailure(product);
    raise("PurchaseFailed");
}

void AndroidInterfaceManager::OnLogInSuccess() { raise("PlayServiceLogInSucceed"); }
void AndroidInterfaceManager::OnLogInFailed() { raise("PlayServiceLogInFailed"); }
void AndroidInterfaceManager::OnLogOutSuccess() { raise("PlayServiceLogOutSucceed"); }
void AndroidInterfaceManager::OnLogOutFailed() { raise("PlayServiceLogOutFailed"); }

void AndroidInterfaceManager::onVideoAdsSuccess() {
    if (me_bIsVideoAds) {
        // A screen that polls its flags asked for this video.
        platformHooks().resumeRound();
        // The polling screen learns of the result from this flag alone; the early return skips
        // both rewardVideoWatched and the event.
        me_bVideoAdsSucceed = true;
        return;
    }
    platformHooks().rewardVideoWatched();
    raise("VideoAdsSucceed");
}

void AndroidInterfaceManager::OnVideoAdsFailed() { reportVideoUnavailable(*this); }

// Takes the bridge as a parameter so that the notice goes out through whichever one heard the
// answer.
void AndroidInterfaceManager::reportVideoUnavailable(InterfaceManager& bridge) {
    // No video to show (none ready, or it broke off): the player is told,
    // whichever screen asked.
    const std::string notice = platformHooks().translate("VideoNotAvailable");
    // An empty translation shows no toast, but the failure is still reported below.
    if (!notice.empty()) bridge.ShowToastMessage(notice);
    if (me_bIsVideoAds) {
        platformHooks().resumeRound();
        me_bVideoAdsFailed = true;
        return;
    }
    raise("VideoAdsFailed");
}

void AndroidInterfaceManager::onVideoAdsCloseAfterRewardGrant() {
    // Only a read of the progress-bar variant; the table stays as it is.
    if (!me_bIsVideoAds) (void)variantOf("zandri_reward_video_progress_bar");
}
