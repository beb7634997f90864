#pragma once
// The bridge on Android: each request becomes a call of an instance method
// of the running activity ("com/orvane/zandri/ZandriActivity", the object
// engine::JniHelper::getActivity() holds), looked up by name and signature
// on every call; a method the activity lacks answers the default (nothing,
// false, 0 or the empty text). Results the Java side reports through the JNI
// entry points become program-wide flags or custom events, dispatched
// synchronously on the engine's thread.

#include <jni.h>

#include <string>

#include "engine/platform/JniHelper.h"
#include "platform/InterfaceManager.h"

class AndroidInterfaceManager : public InterfaceManager {
public:
    static constexpr const char* kActivityClass = "com/orvane/zandri/ZandriActivity";

    AndroidInterfaceManager() = default;

    void OpenUrl(const std::string& url) override;
    void OpenPlaystoreApp(const std::string& app) override;
    void UpdateNotificationText() override;
    void NotificationStatus(bool on) override;
    void PlayServicesLogIn() override;
    void PlayServicesLogOut() override;
    void ShowBanner(int kind) override;
    void HideBanner() override;
    void ShowNativeAds(int layout, int x, int y, int width, int height, engine::Node* owner,
                       NatitiveAdPopupType placement) override;
    void HideNativeAds() override;
    void ShareScreenShot(int kind, const std::string& path) override;
    void ShowToastMessage(const std::string& message) override;
    void ShowAchievements() override;
    void ShowLeaderboard(int board) override;
    void SubmitScore(int board, int score) override;
    void ShowVideoAd(int kind, const std::string& placement) override;
    void UnlockAchievement(int id) override;
    int messageSend(const std::string& package, const std::string& message) override;
    void OnInAppMiniRoll() override;
    void OnInAppCoins(int pack) override;
    void OnSelelectedLanguage(const std::string& language) override;
    void OnInAppSuccess(const std::string& product) override;
    void OnInAppFailed(const std::string& product) override;
    void OnLogInSuccess() override;
    void OnLogInFailed() override;
    void OnLogOutSuccess() override;
    void OnLogOutFailed() override;
    void onVideoAdsSuccess() override;
    void OnVideoAdsFailed() override;
    void onVideoAdsCloseAfterRewardGrant() override;
    std::string GetPrice(int product) override;
    std::string getProfileName() override;
    bool isPlayServicesLoggedIn() override;
    bool isVideoAdsAvailable() override;
    bool isNetworkAvailable() override;
    std::int64_t GetDurationForAds() override;
    std::int64_t getIncentiveTimeStamp() override;
    std::string getIncentivePriorityString() override;
    void PostAnalyticsEvents(const std::string& category, const std::string& action,
                             const std::string& label, int value) override;
    void PostAnalyticsScreen(const std::string& screen) override;
    void PostFirBaseAnalyticsEvents(const std::string& event, const std::string& key1,
                                    const std::string& value1, const std::string& key2,
                                    const std::string& value2, const std::string& key3,
                                    const std::string& value3, const std::string& key4, int value4,
                                    const std::string& key5, int value5, const std::string& key6,
                                    int value6, const std::string& key7, int value7,
                                    const std::string& key8, int value8, int value,
                                    bool hasValue) override;
    void PostAnalyticsFirebaseScreen(const std::string& screen) override;
    void ShowInterstitial(int kind, const std::string& placement) override;
    void ShowNotification(int a, int b, const std::string& message) override;
    void OpenInStore() override;
    void ShowInsentivisePopUp(int kind) override;
    void Initialize() override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void ShowReferalPopUp(int kind) override;
    std::string getTheExperimentName() override;
    std::string getBonusTimeString() override;
    std::string getWordHuntZandris() override;
    std::string getWordSearchZandris() override;
    std::string getFourLettersZandris() override;
    std::string getSnakeZandris() override;
    std::string getQuizZandris() override;
    std::string getLudoZandris() override;
    int getIncentiveCoins() override;
    int getIncentiveHints() override;
    std::int64_t getReferalTimeStamp() override;
    int getReferalHints() override;
    int getReferalCoins() override;
    void RequestForDailyChallenge() override;
    void ChallengeGameOver() override;
    void ChallengeFriends() override;
    std::string GetChallengeTimeString() override;
    void SendJsonData(const std::string& stats, const std::string& played) override;
    bool IsQuizEnabled() override;
    int getQuizDisplayCount() override;
    std::string getQzEnabledString() override;
    std::string getDailyChallengeRewards() override;
    void fetchJsonData() override;
    bool IsTabletDevice() override;
    std::string getInviteFriendValues() override;
    bool IsShowNRIPopUp() override;
    std::string getSelectedLanguage() override;
    std::string getProfileImage() override;
    void ShowloginPopUp(int kind) override;
    void showFBInviteDialog() override;
    std::string IsPelcroAdAvailable() override;
    void showStoragePermissionDailog() override;
    void showLocationPermissionDailog() override;
    void CloseSplashDialog() override;
    void FBsendsingleInvite(const std::string& a, const std::string& b,
                            const std::string& c) override;
    bool isInternetAvailable() override;
    void changeNetworkSetting() override;

    // --- members nothing in the library calls ------------------------------
    void ShowLeaderboard() { ShowLeaderboard(0); }
    void UnlockAchievement(int id, int steps);  // "unlockAchievement" "(II)V"
    std::string GetVersion();                   // "getVersion"; "" if missing
    // The Java call ShowNativeAds makes: "showNativeAds" "(IIIII)V".
    void showAdMobNativeAd(int layout, int x, int y, int width, int height);

    // Calls the activity's method `name` with signature "()V".
    void CallVoidMethod(const char* name);

    // A Java string answered by `method` as UTF-8 text; null gives the empty
    // text. The string's characters are released after the copy; the string
    // reference itself stays the caller's to delete.
    static std::string validateJstring(const engine::JniMethodInfo& method, jstring string);

    // The product of the last successful purchase or the name of the last
    // failed one; read by the purchase popups on "PurchaseSucceed" and
    // "PurchaseFailed".
    std::string m_strProductId;
    // Coins of a promotion offer; never written here, so 0.
    int m_iPromotionOfferCoins = 0;

private:
    // True when the activity is there and has the method.
    static bool activityHas(const char* name, const char* signature);
    static std::string callString(const char* name);
    static bool callBool(const char* name);
    static int callInt(const char* name);
    static std::int64_t callLong(const char* name);
};
