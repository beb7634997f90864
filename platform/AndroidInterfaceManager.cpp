#include "platform/AndroidInterfaceManager.h"

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "common/Globals.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/platform/JniHelper.h"
#include "common/GameManager.h"

using engine::JniHelper;

namespace {

void raise(const char* event) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

int variantOf(const char* experiment) {
    return ExperimentController::sharedController()->getVariantForExperiment(experiment);
}

}  // namespace

// ---- the Java call ------------------------------------------------------------

bool AndroidInterfaceManager::activityHas(const char* name, const char* signature) {
    jobject activity = JniHelper::getActivity();
    if (!activity) return false;
    engine::JniMethodInfo info;
    if (!JniHelper::getMethodInfo(info, kActivityClass, name, signature)) return false;
    bool ours = info.env->IsInstanceOf(activity, info.classID);
    info.env->DeleteLocalRef(info.classID);
    return ours;
}

void AndroidInterfaceManager::CallVoidMethod(const char* name) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, name, "()V");
}

std::string AndroidInterfaceManager::validateJstring(const engine::JniMethodInfo& method,
                                                     jstring string) {
    JNIEnv* env = method.env ? method.env : JniHelper::getEnv();
    return JniHelper::jstring2string(env, string);
}

std::string AndroidInterfaceManager::callString(const char* name) {
    std::string out;
    JniHelper::callStringMethod(out, JniHelper::getActivity(), kActivityClass, name,
                                "()Ljava/lang/String;");
    return out;
}

bool AndroidInterfaceManager::callBool(const char* name) {
    bool out = false;
    JniHelper::callBooleanMethod(out, JniHelper::getActivity(), kActivityClass, name, "()Z");
    return out;
}

int AndroidInterfaceManager::callInt(const char* name) {
    int out = 0;
    JniHelper::callIntMethod(out, JniHelper::getActivity(), kActivityClass, name, "()I");
    return out;
}

std::int64_t AndroidInterfaceManager::callLong(const char* name) {
    std::int64_t out = 0;
    JniHelper::callLongMethod(out, JniHelper::getActivity(), kActivityClass, name, "()J");
    return out;
}

// ---- requests -------------------------------------------------------------------

void AndroidInterfaceManager::OpenUrl(const std::string& url) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "openUrl",
                              "(Ljava/lang/String;)V", url);
}

void AndroidInterfaceManager::OpenPlaystoreApp(const std::string& app) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "openPlaystoreApp",
                              "(Ljava/lang/String;)V", app);
}

void AndroidInterfaceManager::NotificationStatus(bool on) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "notificationStatus",
                              "(Z)V", on);
}

void AndroidInterfaceManager::PlayServicesLogIn() { CallVoidMethod("playServicesLogIn"); }

void AndroidInterfaceManager::PlayServicesLogOut() { CallVoidMethod("playServicesLogOut"); }

void AndroidInterfaceManager::HideBanner() { CallVoidMethod("hideBanner"); }

void AndroidInterfaceManager::HideNativeAds() { CallVoidMethod("hideNativeAds"); }

void AndroidInterfaceManager::ShareScreenShot(int kind, const std::string& path) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "shareScreenShot",
                              "(ILjava/lang/String;)V", kind, path);
}

void AndroidInterfaceManager::ShowToastMessage(const std::string& message) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showToastMessage",
                              "(Ljava/lang/String;)V", message);
}

void AndroidInterfaceManager::ShowAchievements() { CallVoidMethod("showAchievements"); }

void AndroidInterfaceManager::ShowLeaderboard(int board) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showLeaderboard", "(I)V",
                              board);
}

void AndroidInterfaceManager::SubmitScore(int board, int score) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "submitScore", "(II)V",
                              board, score);
}

void AndroidInterfaceManager::ShowVideoAd(int kind, const std::string& placement) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showVideoAds",
                              "(ILjava/lang/String;)V", kind, placement);
}

void AndroidInterfaceManager::UnlockAchievement(int id) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "unlockAchievement", "(I)V",
                              id);
}

void AndroidInterfaceManager::OnInAppMiniRoll() { CallVoidMethod("onInAppMiniRoll"); }

void AndroidInterfaceManager::OnInAppCoins(int pack) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "onInAppCoins", "(I)V",
                              pack);
}

void AndroidInterfaceManager::OnSelelectedLanguage(const std::string& language) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "selectedlanguage",
                              "(Ljava/lang/String;)V", language);
}

void AndroidInterfaceManager::PostAnalyticsEvents(const std::string& category,
                                                  const std::string& action,
                                                  const std::string& label, int value) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "logEvent",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                              category, action, label, value);
}

void AndroidInterfaceManager::PostAnalyticsScreen(const std::string& screen) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "logScreen",
                              "(Ljava/lang/String;)V", screen);
}

void AndroidInterfaceManager::PostAnalyticsFirebaseScreen(const std::string& screen) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass,
                              "postFirebaseAnalyticsScreen", "(Ljava/lang/String;)V", screen);
}

void AndroidInterfaceManager::ShowNotification(int a, int b, const std::string& message) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showNotification",
                              "(IILjava/lang/String;)V", a, b, message);
}

void AndroidInterfaceManager::OpenInStore() { CallVoidMethod("OpenInStore"); }

void AndroidInterfaceManager::ShowInsentivisePopUp(int kind) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showIncentivisePopUp",
                              "(I)V", kind);
}

void AndroidInterfaceManager::Initialize() { CallVoidMethod("initialize"); }

void AndroidInterfaceManager::SetUserProperty(const std::string& name, const std::string& value) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "setUserProperty",
                              "(Ljava/lang/String;Ljava/lang/String;)V", name, value);
}

void AndroidInterfaceManager::ShowReferalPopUp(int kind) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showReferalPopUp", "(I)V",
                              kind);
}

void AndroidInterfaceManager::RequestForDailyChallenge() {
    CallVoidMethod("requestForDailyChallenge");
}

void AndroidInterfaceManager::ChallengeGameOver() { CallVoidMethod("challengeGameOver"); }

void AndroidInterfaceManager::ChallengeFriends() { CallVoidMethod("challengeFriends"); }

void AndroidInterfaceManager::SendJsonData(const std::string& stats, const std::string& played) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "sendJsonData",
                              "(Ljava/lang/String;Ljava/lang/String;)V", stats, played);
}

void AndroidInterfaceManager::fetchJsonData() { CallVoidMethod("fetchJsonData"); }

void AndroidInterfaceManager::ShowloginPopUp(int kind) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showloginPopUp", "(I)V",
                              kind);
}

void AndroidInterfaceManager::showStoragePermissionDailog() {
    CallVoidMethod("showStoragePermissionDailog");
}

void AndroidInterfaceManager::showLocationPermissionDailog() {
    CallVoidMethod("showLocationPermissionDailog");
}

void AndroidInterfaceManager::CloseSplashDialog() { CallVoidMethod("dismissSplashDialog"); }

void AndroidInterfaceManager::FBsendsingleInvite(const std::string& a, const std::string& b,
                                                 const std::string& c) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "sendsingleInvite",
                              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c);
}

void AndroidInterfaceManager::changeNetworkSetting() { CallVoidMethod("changeNetworkSetting"); }

// The notification texts are refreshed by the Java side itself.
void AndroidInterfaceManager::UpdateNotificationText() {}

void AndroidInterfaceManager::ShowBanner(int kind) {
    // The counter belongs to a banner request that reaches the Java side.
    if (!activityHas("showBanner", "(I)V")) return;
    PlayerController::sharedController()->sendAdStats("banner_ad", "");
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showBanner", "(I)V", kind);
}

void AndroidInterfaceManager::ShowInterstitial(int kind, const std::string& placement) {
    if (!activityHas("showInterstitial", "(ILjava/lang/String;)V")) return;
    PlayerController::sharedController()->sendAdStats("interstitial_ad", placement);
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showInterstitial",
                              "(ILjava/lang/String;)V", kind, placement);
}

void AndroidInterfaceManager::ShowNativeAds(int layout, int x, int y, int width, int height,
                                            engine::Node* /*owner*/,
                                            NatitiveAdPopupType placement) {
    PlayerController::sharedController()->sendNativeAdCounter(placement, "Call", false);
    showAdMobNativeAd(layout, x, y, width, height);
}

void AndroidInterfaceManager::showAdMobNativeAd(int layout, int x, int y, int width, int height) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "showNativeAds", "(IIIII)V",
                              layout, x, y, width, height);
}

void AndroidInterfaceManager::showFBInviteDialog() {
    PlayerController::sharedController()->sendPopupCounter(true, "invite_friends", "", false);
    CallVoidMethod("showFBInviteDialog");
}

void AndroidInterfaceManager::UnlockAchievement(int id, int steps) {
    JniHelper::callVoidMethod(JniHelper::getActivity(), kActivityClass, "unlockAchievement",
                              "(II)V", id, steps);
}

int AndroidInterfaceManager::messageSend(const std::string& package, const std::string& message) {
    // The variant is an argument of the Java call: without the method there
    // is no call, so nothing is read.
    if (!activityHas("messageShare", "(Ljava/lang/String;Ljava/lang/String;I)I")) return 0;
    int variant = variantOf("zandri_lobby_share_reward");
    int out = 0;
    JniHelper::callIntMethod(out, JniHelper::getActivity(), kActivityClass, "messageShare",
                             "(Ljava/lang/String;Ljava/lang/String;I)I", package, message, variant);
    return out;
}

void AndroidInterfaceManager::PostFirBaseAnalyticsEvents(
    const std::string& event, const std::string& key1, const std::string& value1,
    const std::string& key2, const std::string& value2, const std::string& key3,
    const std::string& value3, const std::string& key4, int value4, const std::string& key5,
    int value5, const std::string& key6, int value6, const std::string& key7, int value7,
    const std::string& key8, int value8, int value, bool hasValue) {
    JniHelper::callVoidMethod(
        JniHelper::getActivity(), kActivityClass, "postFirebaseAnalyticsEvent",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I"
        "Ljava/lang/String;ILjava/lang/String;ILjava/lang/String;ILjava/lang/String;IIZ)V",
        event, key1, value1, key2, value2, key3, value3, key4, value4, key5, value5, key6, value6,
        key7, value7, key8, value8, value, hasValue);
}

// ---- queries ---------------------------------------------------------------------

std::string AndroidInterfaceManager::GetPrice(int product) {
    std::string out;
    JniHelper::callStringMethod(out, JniHelper::getActivity(), kActivityClass, "getPrice",
                                "(I)Ljava/lang/String;", product);
    return out;
}

std::string AndroidInterfaceManager::getProfileName() { return callString("getProfileName"); }

bool AndroidInterfaceManager::isPlayServicesLoggedIn() {
    return callBool("isPlayServicesLoggedIn");
}

bool AndroidInterfaceManager::isVideoAdsAvailable() { return callBool("isVideoAdsAvailable"); }

bool AndroidInterfaceManager::isNetworkAvailable() { return callBool("isNetworkAvailable"); }

std::int64_t AndroidInterfaceManager::getIncentiveTimeStamp() {
    return callLong("getIncentiveTimeStamp");
}

std::string AndroidInterfaceManager::getIncentivePriorityString() {
    return callString("getIncentivePriorityString");
}

std::string AndroidInterfaceManager::getTheExperimentName() {
    return callString("getTheExperimentName");
}

std::string AndroidInterfaceManager::getBonusTimeString() {
    return callString("getBonusTimeString");
}

std::string AndroidInterfaceManager::getWordHuntZandris() {
    return callString("getWordHuntZandris");
}

std::string AndroidInterfaceManager::getWordSearchZandris() {
    return callString("getWordSearchZandris");
}

std::string AndroidInterfaceManager::getFourLettersZandris() {
    return callString("getFourLettersZandris");
}

std::string AndroidInterfaceManager::getSnakeZandris() { return callString("getSnakeZandris"); }

std::string AndroidInterfaceManager::getQuizZandris() { return callString("getQuizZandris"); }

std::string AndroidInterfaceManager::getLudoZandris() { return callString("getLudoZandris"); }

int AndroidInterfaceManager::getIncentiveCoins() { return callInt("getIncentiveCoins"); }

int AndroidInterfaceManager::getIncentiveHints() { return callInt("getIncentiveHints"); }

int AndroidInterfaceManager::getReferalHints() { return callInt("getReferalHints"); }

int AndroidInterfaceManager::getReferalCoins() { return callInt("getReferalCoins"); }

std::string AndroidInterfaceManager::getQzEnabledString() {
    return callString("getQzEnabledString");
}

std::string AndroidInterfaceManager::getDailyChallengeRewards() {
    return callString("getDailyChallengeRewards");
}

bool AndroidInterfaceManager::IsTabletDevice() { return callBool("isTabletDevice"); }

std::string AndroidInterfaceManager::getInviteFriendValues() {
    return callString("getInviteFriendValues");
}

bool AndroidInterfaceManager::IsShowNRIPopUp() { return callBool("IsShowNRIPopUp"); }

std::string AndroidInterfaceManager::getSelectedLanguage() {
    return callString("getSelectedLanguage");
}

std::string AndroidInterfaceManager::getProfileImage() { return callString("getProfileImage"); }

std::string AndroidInterfaceManager::IsPelcroAdAvailable() {
    return callString("IsPelcroAdAvailable");
}

bool AndroidInterfaceManager::isInternetAvailable() { return callBool("isInternetAvailable"); }

std::int64_t AndroidInterfaceManager::GetDurationForAds() {
    // From the second refresh-rate variant on, interstitials are not spaced.
    if (variantOf("zandri_interstitial_refresh_rate") >= 2) return 0;
    return callLong("getDurationForAds");
}

std::int64_t AndroidInterfaceManager::getReferalTimeStamp() { return 0; }
std::string AndroidInterfaceManager::GetChallengeTimeString() { return ""; }
bool AndroidInterfaceManager::IsQuizEnabled() { return false; }
int AndroidInterfaceManager::getQuizDisplayCount() { return 0; }
std::string AndroidInterfaceManager::GetVersion() { return callString("getVersion"); }

// ---- results from the Java side ----------------------------------------------------

void AndroidInterfaceManager::OnInAppSuccess(const std::string& product) {
    m_strProductId = product;
    raise("PurchaseSucceed");
}

void AndroidInterfaceManager::OnInAppFailed(const std::string& product) {
    m_strProductId = product;
    raise("PurchaseFailed");
}

void AndroidInterfaceManager::OnLogInSuccess() { raise("PlayServiceLogInSucceed"); }
void AndroidInterfaceManager::OnLogInFailed() { raise("PlayServiceLogInFailed"); }
void AndroidInterfaceManager::OnLogOutSuccess() { raise("PlayServiceLogOutSucceed"); }
void AndroidInterfaceManager::OnLogOutFailed() { raise("PlayServiceLogOutFailed"); }

void AndroidInterfaceManager::onVideoAdsSuccess() {
    if (me_bIsVideoAds) {
        // A screen that polls its flags asked for this video.
        GameManager::getInstance()->SetGameState(eGameState_Playing);
        me_bVideoAdsSucceed = true;
        return;
    }
    PlayerController* wallet = PlayerController::sharedController();
    // The variant is asked only when the background picker is closed.
    int variant = 0;
    if (!wallet->backgroundPopupOpen &&
        (variant = variantOf("zandri_reward_video_progress_bar")) > 1) {
        const int target = variant == 2 ? 3 : 6;
        UserConfiguration* config = UserConfiguration::getInstance();
        int progress = config->getRewardVideoWatchCountProgress();
        if (progress < target) {
            wallet->pendingProgressVideos += 1;
            progress += 1;
        }
        config->setRewardVideoWatchCountProgress(progress);
        wallet->sendRewardAdsProgressStat("progress", std::to_string(progress),
                                          std::to_string(target));
    }
    StatsController::sharedController()->count("gameplay", 1, "all_reward_video", "success", "", "",
                                               "", false);
    raise("VideoAdsSucceed");
}

void AndroidInterfaceManager::OnVideoAdsFailed() {
    if (me_bIsVideoAds) {
        GameManager::getInstance()->SetGameState(eGameState_Playing);
        me_bVideoAdsFailed = true;
        return;
    }
    raise("VideoAdsFailed");
}

void AndroidInterfaceManager::onVideoAdsCloseAfterRewardGrant() {
    // Only a read of the progress-bar variant; the table stays as it is.
    if (!me_bIsVideoAds) (void)variantOf("zandri_reward_video_progress_bar");
}
