#pragma once
// The bridge to the app's Java side. Every request the library makes of the
// platform (ads, purchases, sign-in, analytics, notifications, sharing,
// remote values, the daily quiz) is one virtual operation here, and every
// result the Java side reports through the JNI entry points enters through
// the same interface. The default bodies answer the value members (empty,
// 0, false) or the fixed texts noted below; a platform implementation
// overrides what it serves. Texts are UTF-8 byte strings.
//
// Reach it only through the holder:
//   InterfaceManagerInstance::getInstance()->getInterfaceManager()->ShowToastMessage(...)

#include <cstdint>
#include <memory>
#include <string>

#include "backend/BackendTypes.h"  // NatitiveAdPopupType

namespace engine {
class Node;
}

class InterfaceManager {
public:
    InterfaceManager() = default;
    // The holder may replace the implementation (the desktop host, tests),
    // so deletion through this type must be sound.
    virtual ~InterfaceManager() = default;

    InterfaceManager(const InterfaceManager&) = delete;
    InterfaceManager& operator=(const InterfaceManager&) = delete;

    // --- the operations, in their slot order -------------------------------
    virtual void OpenUrl(const std::string& url);
    virtual void OpenPlaystoreApp(const std::string& app);
    virtual void UpdateNotificationText();
    virtual void NotificationStatus(bool on);
    virtual void RateApplication(int a, const std::string& b, const std::string& c,
                                 const std::string& d, const std::string& e, const std::string& f);
    virtual void PlayServicesLogIn();
    virtual void PlayServicesLogOut();
    virtual void ShowBanner(int kind);
    virtual void HideBanner();
    virtual void ShowNativeAds(int layout, int x, int y, int width, int height, engine::Node* owner,
                               NatitiveAdPopupType placement);
    virtual void ShowIntialNativeAds(int a, int b, int c, int d, int e);
    virtual void HideNativeAds();
    virtual void SendGifts();
    virtual void RequestGifts();
    virtual void ShareOnSocialMedia(int kind);
    virtual void ShareScreenShot(int kind, const std::string& path);
    virtual void ShowToastMessage(const std::string& message);
    virtual void ShowInbox();
    virtual void ShowCrossPromotionOffer();
    virtual void ShowCloudData();
    virtual void ShowAchievements();
    virtual void ShowLeaderboard(int board);
    virtual void MiniRollStarted(int value);
    virtual void DailyBonusStarted(int hours);
    virtual void SubmitLevel(int level);
    virtual void SubmitScore(int board, int score);
    virtual void ShowAdvertisement(int kind);
    virtual void ShowVideoAd(int kind, const std::string& placement);
    virtual void UnlockAchievement(int id);
    virtual int messageSend(const std::string& package, const std::string& message);
    virtual void OnInAppMiniRoll();
    virtual void OnInAppCoins(int pack);
    virtual void OnSelelectedLanguage(const std::string& language);
    virtual void OnInAppSuccess(const std::string& product);
    virtual void OnInAppFailed(const std::string& product);
    virtual void OnPromotionOfferSuccess(int coins);
    virtual void OnPromotionOfferFailed();
    virtual void OnSocialMediaShareSuccess(const std::string& text);
    virtual void OnSocialMediaShareFailed();
    virtual void OnLogInSuccess();
    virtual void OnLogInFailed();
    virtual void OnLogOutSuccess();
    virtual void OnLogOutFailed();
    virtual void OnGiftsAcceptedSuccess();
    virtual void OnGiftsAcceptedFailed();
    virtual void OnDataSyncSuccess();
    virtual void OnDataSyncFailed();
    virtual void onVideoAdsSuccess();
    virtual void OnVideoAdsFailed();
    virtual void onVideoAdsCloseAfterRewardGrant();
    virtual std::string GetPrice(int product);
    virtual std::string getCurrencyType();
    virtual std::string getProfileName();
    virtual std::string getUpdateVersion();
    virtual bool isPlayServicesLoggedIn();
    virtual bool isFreeHintAvailable();
    virtual bool isVideoAdsAvailable();
    virtual bool isNetworkAvailable();
    virtual bool isPromotionOfferAvailable();
    virtual int getInboxMessageCount();
    virtual std::int64_t GetDurationForAds();
    virtual std::int64_t getIncentiveTimeStamp();
    virtual std::string getIncentivePriorityString();
    virtual void DownloadFile(const std::string& url);
    virtual void SaveDataToCloud(const std::string& data);
    virtual std::string getDataFromCloud();
    virtual void PostAnalyticsEvents(const std::string& category, const std::string& action,
                                     const std::string& label, int value);
    virtual void PostAnalyticsScreen(const std::string& screen);
    virtual void PostFirBaseAnalyticsEvents(
        const std::string& event, const std::string& key1, const std::string& value1,
        const std::string& key2, const std::string& value2, const std::string& key3,
        const std::string& value3, const std::string& key4, int value4, const std::string& key5,
        int value5, const std::string& key6, int value6, const std::string& key7, int value7,
        const std::string& key8, int value8, int value, bool hasValue);
    virtual void PostAnalyticsFirebaseScreen(const std::string& screen);
    virtual void ShowInterstitial(int kind, const std::string& placement);
    virtual void ShowNotification(int a, int b, const std::string& message);
    virtual void OpenInStore();
    virtual void ShowInsentivisePopUp(int kind);
    virtual void Initialize();
    virtual void SetUserProperty(const std::string& name, const std::string& value);
    virtual void ShowReferalPopUp(int kind);
    virtual std::string getTheExperimentName();
    virtual std::string getBonusTimeString();
    virtual std::string getWordHuntZandris();    // default "3_6"
    virtual std::string getWordSearchZandris();  // default "3_6"
    virtual std::string getFourLettersZandris(); // default "3_6"
    virtual std::string getSnakeZandris();       // default "25"
    virtual std::string getQuizZandris();        // default "2_2"
    virtual std::string getLudoZandris();        // default "25"
    virtual int getIncentiveCoins();
    virtual int getIncentiveHints();
    virtual std::int64_t getReferalTimeStamp();
    virtual int getReferalHints();
    virtual int getReferalCoins();
    virtual void RequestForDailyChallenge();
    virtual void ChallengeGameOver();
    virtual void ChallengeFriends();
    virtual std::string GetChallengeTimeString();  // default ""
    virtual void SendJsonData(const std::string& stats, const std::string& played);
    virtual bool IsQuizEnabled();
    virtual int getQuizDisplayCount();
    virtual std::string getQzEnabledString();
    virtual std::string getDailyChallengeRewards();
    virtual void fetchJsonData();
    virtual bool IsTabletDevice();                // default false
    virtual std::string getInviteFriendValues();  // default "10_1"
    virtual bool IsShowNRIPopUp();                // default true
    virtual std::string getSelectedLanguage();    // default ""
    virtual std::string getProfileImage();
    virtual void ShowloginPopUp(int kind);
    virtual void showFBInviteDialog();
    virtual std::string IsPelcroAdAvailable();  // default "010"
    virtual void showStoragePermissionDailog();
    virtual void showLocationPermissionDailog();
    virtual void CloseSplashDialog();
    virtual void FBsendsingleInvite(const std::string& a, const std::string& b,
                                    const std::string& c);
    virtual bool isInternetAvailable();
    virtual void changeNetworkSetting();

    // --- value members answered by the default bodies ----------------------
    std::string m_strCurrencyType;
    std::string m_strCloudData;
    std::string m_strProfileName;
    std::string m_strUpdateVersion;
    std::string m_strProfileImage;
    int m_iInboxMessageCount = 0;
    int m_iDurationForAds = 0;
    bool m_bVideoAdsAvailable = false;
    bool m_bPlayServicesLoggedIn = false;
    bool m_bFreeHintAvailable = false;
    bool m_bNetworkAvailable = false;
    bool m_bPromotionOfferAvailable = false;
    std::string m_strIncentivePriority;
    bool m_bQuizEnabled = false;
    int m_iQuizDisplayCount = 0;
    std::string m_strQzEnabled;
    std::string m_strExperimentName;
    std::string m_strBonusTime;
    std::int64_t m_lIncentiveTimeStamp = 0;
    int m_iIncentiveCoins = 0;
    int m_iIncentiveHints = 0;
    std::int64_t m_lReferalTimeStamp = 0;
    std::string m_strDailyChallengeRewards;
    int m_iReferalCoins = 0;
    int m_iReferalHints = 0;
};

// The process-wide holder of the one bridge implementation. Its first use
// creates the Android bridge (platform/AndroidInterfaceManager.h).
class InterfaceManagerInstance {
public:
    static InterfaceManagerInstance* getInstance();

    InterfaceManager* getInterfaceManager() const { return m_pInterfaceManager; }

    // Installs another implementation (the desktop host's base bridge, a test
    // double); null installs a fresh Android bridge. The holder owns it from
    // then on and deletes the previous one, so no caller may keep a pointer
    // across this call.
    void setInterfaceManager(std::unique_ptr<InterfaceManager> impl);

    InterfaceManagerInstance(const InterfaceManagerInstance&) = delete;
    InterfaceManagerInstance& operator=(const InterfaceManagerInstance&) = delete;

private:
    InterfaceManagerInstance();

    InterfaceManager* m_pInterfaceManager = nullptr;
    std::unique_ptr<InterfaceManager> m_owned;
};
