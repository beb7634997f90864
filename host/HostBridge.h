#pragma once
// The desktop host's bridge: the base bridge answers what the Java side
// would answer without a phone (the base texts and values, plus the few
// values the host fills in), and every call is recorded so the host can
// print what the library asked of the platform.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/InterfaceManager.h"

class HostBridge : public InterfaceManager {
public:
    struct Call {
        std::string name;
        std::vector<std::string> args;
        std::string result;  // "" for calls without a result
    };

    // With printLive, every call is also written to standard output as it
    // happens.
    explicit HostBridge(bool printLive);

    const std::vector<Call>& calls() const { return m_calls; }
    // "Name(arg, arg) -> result".
    static std::string format(const Call& call);

    // --- every operation, recorded and answered by the base ------------------
    void OpenUrl(const std::string& url) override;
    void OpenPlaystoreApp(const std::string& app) override;
    void UpdateNotificationText() override;
    void NotificationStatus(bool on) override;
    void RateApplication(int a, const std::string& b, const std::string& c, const std::string& d, const std::string& e, const std::string& f) override;
    void PlayServicesLogIn() override;
    void PlayServicesLogOut() override;
    void ShowBanner(int kind) override;
    void HideBanner() override;
    void ShowNativeAds(int layout, int x, int y, int width, int height, engine::Node* owner, NatitiveAdPopupType placement) override;
    void ShowIntialNativeAds(int a, int b, int c, int d, int e) override;
    void HideNativeAds() override;
    void SendGifts() override;
    void RequestGifts() override;
    void ShareOnSocialMedia(int kind) override;
    void ShareScreenShot(int kind, const std::string& path) override;
    void ShowToastMessage(const std::string& message) override;
    void ShowInbox() override;
    void ShowCrossPromotionOffer() override;
    void ShowCloudData() override;
    void ShowAchievements() override;
    void ShowLeaderboard(int board) override;
    void MiniRollStarted(int value) override;
    void DailyBonusStarted(int hours) override;
    void SubmitLevel(int level) override;
    void SubmitScore(int board, int score) override;
    void ShowAdvertisement(int kind) override;
    void ShowVideoAd(int kind, const std::string& placement) override;
    void UnlockAchievement(int id) override;
    int messageSend(const std::string& package, const std::string& message) override;
    void OnInAppMiniRoll() override;
    void OnInAppCoins(int pack) override;
    void OnSelelectedLanguage(const std::string& language) override;
    void OnInAppSuccess(const std::string& product) override;
    void OnInAppFailed(const std::string& product) override;
    void OnPromotionOfferSuccess(int coins) override;
    void OnPromotionOfferFailed() override;
    void OnSocialMediaShareSuccess(const std::string& text) override;
    void OnSocialMediaShareFailed() override;
    void OnLogInSuccess() override;
    void OnLogInFailed() override;
    void OnLogOutSuccess() override;
    void OnLogOutFailed() override;
    void OnGiftsAcceptedSuccess() override;
    void OnGiftsAcceptedFailed() override;
    void OnDataSyncSuccess() override;
    void OnDataSyncFailed() override;
    void onVideoAdsSuccess() override;
    void OnVideoAdsFailed() override;
    void onVideoAdsCloseAfterRewardGrant() override;
    std::string GetPrice(int product) override;
    std::string getCurrencyType() override;
    std::string getProfileName() override;
    std::string getUpdateVersion() override;
    bool isPlayServicesLoggedIn() override;
    bool isFreeHintAvailable() override;
    bool isVideoAdsAvailable() override;
    bool isNetworkAvailable() override;
    bool isPromotionOfferAvailable() override;
    int getInboxMessageCount() override;
    std::int64_t GetDurationForAds() override;
    std::int64_t getIncentiveTimeStamp() override;
    std::string getIncentivePriorityString() override;
    void DownloadFile(const std::string& url) override;
    void SaveDataToCloud(const std::string& data) override;
    std::string getDataFromCloud() override;
    void PostAnalyticsEvents(const std::string& category, const std::string& action, const std::string& label, int value) override;
    void PostAnalyticsScreen(const std::string& screen) override;
    void PostFirBaseAnalyticsEvents(const std::string& event, const std::string& key1, const std::string& value1, const std::string& key2, const std::string& value2, const std::string& key3, const std::string& value3, const std::string& key4, int value4, const std::string& key5, int value5, const std::string& key6, int value6, const std::string& key7, int value7, const std::string& key8, int value8, int value, bool hasValue) override;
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
    void FBsendsingleInvite(const std::string& a, const std::string& b, const std::string& c) override;
    bool isInternetAvailable() override;
    void changeNetworkSetting() override;

private:
    void record(const char* name, std::vector<std::string> args, std::string result);
    static std::string describe(const std::string& text);
    static std::string describe(bool value);
    static std::string describe(int value);
    static std::string describe(std::int64_t value);
    // Records an answer of the base bridge to a call without arguments and
    // passes it on.
    template <typename T>
    T recorded(const char* name, T result) {
        record(name, {}, describe(result));
        return result;
    }

    bool m_bPrintLive;
    std::vector<Call> m_calls;
};
