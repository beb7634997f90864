#pragma once
// Every operation of the bridge to the Java side, in slot order, one row
// each. The rows generate the interface's declarations and default bodies
// (platform/InterfaceManager.*), the Android implementation's overrides and
// its regular Java calls (platform/AndroidInterfaceManager.*) and the
// desktop host's recorder (host/HostBridge.*), which the tests script.
// A new operation is one new row.
//
//   X(result, name, (parameters), (arguments), default answer, on Android)
//
// The default answer is what InterfaceManager itself returns: a value
// member, a fixed value, or void() for an operation without a result.
// On Android an operation is one of:
//   JAVA(method, signature)  calls that method of the activity with the
//                            arguments unchanged and answers its result
//   OWN(method, signature)   calls that method from a body written in
//                            AndroidInterfaceManager.cpp (counters,
//                            variants or arguments of its own)
//   LOCAL                    a body in AndroidInterfaceManager.cpp that
//                            calls no Java method (results, fixed answers)
//   BASE                     keeps the interface's default

// clang-format off
#define BRIDGE_OPERATIONS(X) \
    X(void, OpenUrl, (const std::string& url), (url), void(), JAVA("openUrl", "(Ljava/lang/String;)V")) \
    X(void, OpenPlaystoreApp, (const std::string& app), (app), void(), JAVA("openPlaystoreApp", "(Ljava/lang/String;)V")) \
    X(void, UpdateNotificationText, (), (), void(), LOCAL) \
    X(void, NotificationStatus, (bool on), (on), void(), JAVA("notificationStatus", "(Z)V")) \
    X(void, RateApplication, (int a, const std::string& b, const std::string& c, const std::string& d, const std::string& e, const std::string& f), (a, b, c, d, e, f), void(), BASE) \
    X(void, PlayServicesLogIn, (), (), void(), JAVA("playServicesLogIn", "()V")) \
    X(void, PlayServicesLogOut, (), (), void(), JAVA("playServicesLogOut", "()V")) \
    X(void, ShowBanner, (int kind), (kind), void(), OWN("showBanner", "(I)V")) \
    X(void, HideBanner, (), (), void(), JAVA("hideBanner", "()V")) \
    X(void, ShowNativeAds, (int layout, int x, int y, int width, int height, engine::Node* owner, NatitiveAdPopupType placement), (layout, x, y, width, height, owner, placement), void(), OWN("showNativeAds", "(IIIII)V")) \
    X(void, ShowIntialNativeAds, (int a, int b, int c, int d, int e), (a, b, c, d, e), void(), BASE) \
    X(void, HideNativeAds, (), (), void(), JAVA("hideNativeAds", "()V")) \
    X(void, SendGifts, (), (), void(), BASE) \
    X(void, RequestGifts, (), (), void(), BASE) \
    X(void, ShareOnSocialMedia, (int kind), (kind), void(), BASE) \
    X(void, ShareScreenShot, (int kind, const std::string& path), (kind, path), void(), JAVA("shareScreenShot", "(ILjava/lang/String;)V")) \
    X(void, ShowToastMessage, (const std::string& message), (message), void(), JAVA("showToastMessage", "(Ljava/lang/String;)V")) \
    X(void, ShowInbox, (), (), void(), BASE) \
    X(void, ShowCrossPromotionOffer, (), (), void(), BASE) \
    X(void, ShowCloudData, (), (), void(), BASE) \
    X(void, ShowAchievements, (), (), void(), JAVA("showAchievements", "()V")) \
    X(void, ShowLeaderboard, (int board), (board), void(), JAVA("showLeaderboard", "(I)V")) \
    X(void, MiniRollStarted, (int value), (value), void(), BASE) \
    X(void, DailyBonusStarted, (int hours), (hours), void(), BASE) \
    X(void, SubmitLevel, (int level), (level), void(), BASE) \
    X(void, SubmitScore, (int board, int score), (board, score), void(), JAVA("submitScore", "(II)V")) \
    X(void, ShowAdvertisement, (int kind), (kind), void(), BASE) \
    X(void, ShowVideoAd, (int kind, const std::string& placement), (kind, placement), void(), JAVA("showVideoAds", "(ILjava/lang/String;)V")) \
    X(void, UnlockAchievement, (int id), (id), void(), JAVA("unlockAchievement", "(I)V")) \
    X(int, messageSend, (const std::string& package, const std::string& message), (package, message), 0, OWN("messageShare", "(Ljava/lang/String;Ljava/lang/String;I)I")) \
    X(void, OnInAppMiniRoll, (), (), void(), JAVA("onInAppMiniRoll", "()V")) \
    X(void, OnInAppCoins, (int pack), (pack), void(), JAVA("onInAppCoins", "(I)V")) \
    X(void, OnSelelectedLanguage, (const std::string& language), (language), void(), JAVA("selectedlanguage", "(Ljava/lang/String;)V")) \
    X(void, OnInAppSuccess, (const std::string& product), (product), void(), LOCAL) \
    X(void, OnInAppFailed, (const std::string& product), (product), void(), LOCAL) \
    X(void, OnPromotionOfferSuccess, (int coins), (coins), void(), BASE) \
    X(void, OnPromotionOfferFailed, (), (), void(), BASE) \
    X(void, OnSocialMediaShareSuccess, (const std::string& text), (text), void(), BASE) \
    X(void, OnSocialMediaShareFailed, (), (), void(), BASE) \
    X(void, OnLogInSuccess, (), (), void(), LOCAL) \
    X(void, OnLogInFailed, (), (), void(), LOCAL) \
    X(void, OnLogOutSuccess, (), (), void(), LOCAL) \
    X(void, OnLogOutFailed, (), (), void(), LOCAL) \
    X(void, OnGiftsAcceptedSuccess, (), (), void(), BASE) \
    X(void, OnGiftsAcceptedFailed, (), (), void(), BASE) \
    X(void, OnDataSyncSuccess, (), (), void(), BASE) \
    X(void, OnDataSyncFailed, (), (), void(), BASE) \
    X(void, onVideoAdsSuccess, (), (), void(), LOCAL) \
    X(void, OnVideoAdsFailed, (), (), void(), LOCAL) \
    X(void, onVideoAdsCloseAfterRewardGrant, (), (), void(), LOCAL) \
    X(std::string, GetPrice, (int product), (product), m_strCurrencyType, JAVA("getPrice", "(I)Ljava/lang/String;")) \
    X(std::string, getCurrencyType, (), (), m_strCurrencyType, BASE) \
    X(std::string, getProfileName, (), (), m_strProfileName, JAVA("getProfileName", "()Ljava/lang/String;")) \
    X(std::string, getUpdateVersion, (), (), m_strUpdateVersion, BASE) \
    X(bool, isPlayServicesLoggedIn, (), (), m_bPlayServicesLoggedIn, JAVA("isPlayServicesLoggedIn", "()Z")) \
    X(bool, isFreeHintAvailable, (), (), m_bFreeHintAvailable, BASE) \
    X(bool, isVideoAdsAvailable, (), (), m_bVideoAdsAvailable, JAVA("isVideoAdsAvailable", "()Z")) \
    X(bool, isNetworkAvailable, (), (), m_bNetworkAvailable, JAVA("isNetworkAvailable", "()Z")) \
    X(bool, isPromotionOfferAvailable, (), (), m_bPromotionOfferAvailable, BASE) \
    X(int, getInboxMessageCount, (), (), m_iInboxMessageCount, BASE) \
    X(std::int64_t, GetDurationForAds, (), (), m_iDurationForAds, OWN("getDurationForAds", "()J")) \
    X(std::int64_t, getIncentiveTimeStamp, (), (), m_lIncentiveTimeStamp, JAVA("getIncentiveTimeStamp", "()J")) \
    X(std::string, getIncentivePriorityString, (), (), m_strIncentivePriority, JAVA("getIncentivePriorityString", "()Ljava/lang/String;")) \
    X(void, DownloadFile, (const std::string& url), (url), void(), BASE) \
    X(void, SaveDataToCloud, (const std::string& data), (data), void(), BASE) \
    X(std::string, getDataFromCloud, (), (), m_strCloudData, BASE) \
    X(void, PostAnalyticsEvents, (const std::string& category, const std::string& action, const std::string& label, int value), (category, action, label, value), void(), JAVA("logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V")) \
    X(void, PostAnalyticsScreen, (const std::string& screen), (screen), void(), JAVA("logScreen", "(Ljava/lang/String;)V")) \
    X(void, PostFirBaseAnalyticsEvents, (const std::string& event, const std::string& key1, const std::string& value1, const std::string& key2, const std::string& value2, const std::string& key3, const std::string& value3, const std::string& key4, int value4, const std::string& key5, int value5, const std::string& key6, int value6, const std::string& key7, int value7, const std::string& key8, int value8, int value, bool hasValue), (event, key1, value1, key2, value2, key3, value3, key4, value4, key5, value5, key6, value6, key7, value7, key8, value8, value, hasValue), void(), JAVA("postFirebaseAnalyticsEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;ILjava/lang/String;ILjava/lang/String;ILjava/lang/String;IIZ)V")) \
    X(void, PostAnalyticsFirebaseScreen, (const std::string& screen), (screen), void(), JAVA("postFirebaseAnalyticsScreen", "(Ljava/lang/String;)V")) \
    X(void, ShowInterstitial, (int kind, const std::string& placement), (kind, placement), void(), OWN("showInterstitial", "(ILjava/lang/String;)V")) \
    X(void, ShowNotification, (int a, int b, const std::string& message), (a, b, message), void(), JAVA("showNotification", "(IILjava/lang/String;)V")) \
    X(void, OpenInStore, (), (), void(), JAVA("OpenInStore", "()V")) \
    X(void, ShowInsentivisePopUp, (int kind), (kind), void(), JAVA("showIncentivisePopUp", "(I)V")) \
    X(void, Initialize, (), (), void(), JAVA("initialize", "()V")) \
    X(void, SetUserProperty, (const std::string& name, const std::string& value), (name, value), void(), JAVA("setUserProperty", "(Ljava/lang/String;Ljava/lang/String;)V")) \
    X(void, ShowReferalPopUp, (int kind), (kind), void(), JAVA("showReferalPopUp", "(I)V")) \
    X(std::string, getTheExperimentName, (), (), m_strExperimentName, JAVA("getTheExperimentName", "()Ljava/lang/String;")) \
    X(std::string, getBonusTimeString, (), (), m_strBonusTime, JAVA("getBonusTimeString", "()Ljava/lang/String;")) \
    X(std::string, getWordHuntZandris, (), (), "3_6", JAVA("getWordHuntZandris", "()Ljava/lang/String;")) \
    X(std::string, getWordSearchZandris, (), (), "3_6", JAVA("getWordSearchZandris", "()Ljava/lang/String;")) \
    X(std::string, getFourLettersZandris, (), (), "3_6", JAVA("getFourLettersZandris", "()Ljava/lang/String;")) \
    X(std::string, getSnakeZandris, (), (), "25", JAVA("getSnakeZandris", "()Ljava/lang/String;")) \
    X(std::string, getQuizZandris, (), (), "2_2", JAVA("getQuizZandris", "()Ljava/lang/String;")) \
    X(std::string, getLudoZandris, (), (), "25", JAVA("getLudoZandris", "()Ljava/lang/String;")) \
    X(int, getIncentiveCoins, (), (), m_iIncentiveCoins, JAVA("getIncentiveCoins", "()I")) \
    X(int, getIncentiveHints, (), (), m_iIncentiveHints, JAVA("getIncentiveHints", "()I")) \
    X(std::int64_t, getReferalTimeStamp, (), (), m_lReferalTimeStamp, LOCAL) \
    X(int, getReferalHints, (), (), m_iReferalHints, JAVA("getReferalHints", "()I")) \
    X(int, getReferalCoins, (), (), m_iReferalCoins, JAVA("getReferalCoins", "()I")) \
    X(void, RequestForDailyChallenge, (), (), void(), JAVA("requestForDailyChallenge", "()V")) \
    X(void, ChallengeGameOver, (), (), void(), JAVA("challengeGameOver", "()V")) \
    X(void, ChallengeFriends, (), (), void(), JAVA("challengeFriends", "()V")) \
    X(std::string, GetChallengeTimeString, (), (), "", LOCAL) \
    X(void, SendJsonData, (const std::string& stats, const std::string& played), (stats, played), void(), JAVA("sendJsonData", "(Ljava/lang/String;Ljava/lang/String;)V")) \
    X(bool, IsQuizEnabled, (), (), m_bQuizEnabled, LOCAL) \
    X(int, getQuizDisplayCount, (), (), m_iQuizDisplayCount, LOCAL) \
    X(std::string, getQzEnabledString, (), (), m_strQzEnabled, JAVA("getQzEnabledString", "()Ljava/lang/String;")) \
    X(std::string, getDailyChallengeRewards, (), (), m_strDailyChallengeRewards, JAVA("getDailyChallengeRewards", "()Ljava/lang/String;")) \
    X(void, fetchJsonData, (), (), void(), JAVA("fetchJsonData", "()V")) \
    X(bool, IsTabletDevice, (), (), false, JAVA("isTabletDevice", "()Z")) \
    X(std::string, getInviteFriendValues, (), (), "10_1", JAVA("getInviteFriendValues", "()Ljava/lang/String;")) \
    X(bool, IsShowNRIPopUp, (), (), true, JAVA("IsShowNRIPopUp", "()Z")) \
    X(std::string, getSelectedLanguage, (), (), "", JAVA("getSelectedLanguage", "()Ljava/lang/String;")) \
    X(std::string, getProfileImage, (), (), m_strProfileImage, JAVA("getProfileImage", "()Ljava/lang/String;")) \
    X(void, ShowloginPopUp, (int kind), (kind), void(), JAVA("showloginPopUp", "(I)V")) \
    X(void, showFBInviteDialog, (), (), void(), OWN("showFBInviteDialog", "()V")) \
    X(std::string, IsPelcroAdAvailable, (), (), "010", JAVA("IsPelcroAdAvailable", "()Ljava/lang/String;")) \
    X(void, showStoragePermissionDailog, (), (), void(), JAVA("showStoragePermissionDailog", "()V")) \
    X(void, showLocationPermissionDailog, (), (), void(), JAVA("showLocationPermissionDailog", "()V")) \
    X(void, CloseSplashDialog, (), (), void(), JAVA("dismissSplashDialog", "()V")) \
    X(void, FBsendsingleInvite, (const std::string& a, const std::string& b, const std::string& c), (a, b, c), void(), JAVA("sendsingleInvite", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")) \
    X(bool, isInternetAvailable, (), (), m_bNetworkAvailable, JAVA("isInternetAvailable", "()Z")) \
    X(void, changeNetworkSetting, (), (), void(), JAVA("changeNetworkSetting", "()V"))
// clang-format on
