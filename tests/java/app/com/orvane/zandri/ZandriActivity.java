package com.orvane.zandri;

import zuze.rig.Recorder;

/**
 * Stand-in of the app's running activity: every bridge method records its
 * call and answers what the test scripted under the method's name (null, 0
 * or false when nothing is scripted). The five native methods are the
 * activity's own entry points into the game library.
 */
public class ZandriActivity {
    public ZandriActivity() {}

    public void openUrl(String a0) { Recorder.record("openUrl", a0); }
    public void openPlaystoreApp(String a0) { Recorder.record("openPlaystoreApp", a0); }
    public void notificationStatus(boolean a0) { Recorder.record("notificationStatus", a0); }
    public void playServicesLogIn() { Recorder.record("playServicesLogIn"); }
    public void playServicesLogOut() { Recorder.record("playServicesLogOut"); }
    public void showBanner(int a0) { Recorder.record("showBanner", a0); }
    public void hideBanner() { Recorder.record("hideBanner"); }
    public void showNativeAds(int a0, int a1, int a2, int a3, int a4) { Recorder.record("showNativeAds", a0, a1, a2, a3, a4); }
    public void hideNativeAds() { Recorder.record("hideNativeAds"); }
    public void shareScreenShot(int a0, String a1) { Recorder.record("shareScreenShot", a0, a1); }
    public void showToastMessage(String a0) { Recorder.record("showToastMessage", a0); }
    public void showAchievements() { Recorder.record("showAchievements"); }
    public void showLeaderboard(int a0) { Recorder.record("showLeaderboard", a0); }
    public void submitScore(int a0, int a1) { Recorder.record("submitScore", a0, a1); }
    public void showVideoAds(int a0, String a1) { Recorder.record("showVideoAds", a0, a1); }
    public void unlockAchievement(int a0) { Recorder.record("unlockAchievement/1", a0); }
    public void unlockAchievement(int a0, int a1) { Recorder.record("unlockAchievement/2", a0, a1); }
    public int messageShare(String a0, String a1, int a2) { Recorder.record("messageShare", a0, a1, a2); return Recorder.integer("messageShare"); }
    public void onInAppMiniRoll() { Recorder.record("onInAppMiniRoll"); }
    public void onInAppCoins(int a0) { Recorder.record("onInAppCoins", a0); }
    public void selectedlanguage(String a0) { Recorder.record("selectedlanguage", a0); }
    public String getPrice(int a0) { Recorder.record("getPrice", a0); return Recorder.text("getPrice"); }
    public String getProfileName() { Recorder.record("getProfileName"); return Recorder.text("getProfileName"); }
    public boolean isPlayServicesLoggedIn() { Recorder.record("isPlayServicesLoggedIn"); return Recorder.bool("isPlayServicesLoggedIn"); }
    public boolean isVideoAdsAvailable() { Recorder.record("isVideoAdsAvailable"); return Recorder.bool("isVideoAdsAvailable"); }
    public boolean isNetworkAvailable() { Recorder.record("isNetworkAvailable"); return Recorder.bool("isNetworkAvailable"); }
    public long getDurationForAds() { Recorder.record("getDurationForAds"); return Recorder.longValue("getDurationForAds"); }
    public long getIncentiveTimeStamp() { Recorder.record("getIncentiveTimeStamp"); return Recorder.longValue("getIncentiveTimeStamp"); }
    public String getIncentivePriorityString() { Recorder.record("getIncentivePriorityString"); return Recorder.text("getIncentivePriorityString"); }
    public void logEvent(String a0, String a1, String a2, int a3) { Recorder.record("logEvent", a0, a1, a2, a3); }
    public void logScreen(String a0) { Recorder.record("logScreen", a0); }
    public void postFirebaseAnalyticsEvent(String a0, String a1, String a2, String a3, String a4, String a5, String a6, String a7, int a8, String a9, int a10, String a11, int a12, String a13, int a14, String a15, int a16, int a17, boolean a18) { Recorder.record("postFirebaseAnalyticsEvent", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18); }
    public void postFirebaseAnalyticsScreen(String a0) { Recorder.record("postFirebaseAnalyticsScreen", a0); }
    public void showInterstitial(int a0, String a1) { Recorder.record("showInterstitial", a0, a1); }
    public void showNotification(int a0, int a1, String a2) { Recorder.record("showNotification", a0, a1, a2); }
    public void OpenInStore() { Recorder.record("OpenInStore"); }
    public void showIncentivisePopUp(int a0) { Recorder.record("showIncentivisePopUp", a0); }
    public void initialize() { Recorder.record("initialize"); }
    public void setUserProperty(String a0, String a1) { Recorder.record("setUserProperty", a0, a1); }
    public void showReferalPopUp(int a0) { Recorder.record("showReferalPopUp", a0); }
    public String getTheExperimentName() { Recorder.record("getTheExperimentName"); return Recorder.text("getTheExperimentName"); }
    public String getBonusTimeString() { Recorder.record("getBonusTimeString"); return Recorder.text("getBonusTimeString"); }
    public String getWordHuntZandris() { Recorder.record("getWordHuntZandris"); return Recorder.text("getWordHuntZandris"); }
    public String getWordSearchZandris() { Recorder.record("getWordSearchZandris"); return Recorder.text("getWordSearchZandris"); }
    public String getFourLettersZandris() { Recorder.record("getFourLettersZandris"); return Recorder.text("getFourLettersZandris"); }
    public String getSnakeZandris() { Recorder.record("getSnakeZandris"); return Recorder.text("getSnakeZandris"); }
    public String getQuizZandris() { Recorder.record("getQuizZandris"); return Recorder.text("getQuizZandris"); }
    public String getLudoZandris() { Recorder.record("getLudoZandris"); return Recorder.text("getLudoZandris"); }
    public int getIncentiveCoins() { Recorder.record("getIncentiveCoins"); return Recorder.integer("getIncentiveCoins"); }
    public int getIncentiveHints() { Recorder.record("getIncentiveHints"); return Recorder.integer("getIncentiveHints"); }
    public int getReferalHints() { Recorder.record("getReferalHints"); return Recorder.integer("getReferalHints"); }
    public int getReferalCoins() { Recorder.record("getReferalCoins"); return Recorder.integer("getReferalCoins"); }
    public void requestForDailyChallenge() { Recorder.record("requestForDailyChallenge"); }
    public void challengeGameOver() { Recorder.record("challengeGameOver"); }
    public void challengeFriends() { Recorder.record("challengeFriends"); }
    public void sendJsonData(String a0, String a1) { Recorder.record("sendJsonData", a0, a1); }
    public String getQzEnabledString() { Recorder.record("getQzEnabledString"); return Recorder.text("getQzEnabledString"); }
    public String getDailyChallengeRewards() { Recorder.record("getDailyChallengeRewards"); return Recorder.text("getDailyChallengeRewards"); }
    public boolean isTabletDevice() { Recorder.record("isTabletDevice"); return Recorder.bool("isTabletDevice"); }
    public String getInviteFriendValues() { Recorder.record("getInviteFriendValues"); return Recorder.text("getInviteFriendValues"); }
    public boolean IsShowNRIPopUp() { Recorder.record("IsShowNRIPopUp"); return Recorder.bool("IsShowNRIPopUp"); }
    public String getSelectedLanguage() { Recorder.record("getSelectedLanguage"); return Recorder.text("getSelectedLanguage"); }
    public String getProfileImage() { Recorder.record("getProfileImage"); return Recorder.text("getProfileImage"); }
    public void showloginPopUp(int a0) { Recorder.record("showloginPopUp", a0); }
    public void showFBInviteDialog() { Recorder.record("showFBInviteDialog"); }
    public String IsPelcroAdAvailable() { Recorder.record("IsPelcroAdAvailable"); return Recorder.text("IsPelcroAdAvailable"); }
    public void showStoragePermissionDailog() { Recorder.record("showStoragePermissionDailog"); }
    public void showLocationPermissionDailog() { Recorder.record("showLocationPermissionDailog"); }
    public void dismissSplashDialog() { Recorder.record("dismissSplashDialog"); }
    public void sendsingleInvite(String a0, String a1, String a2) { Recorder.record("sendsingleInvite", a0, a1, a2); }
    public boolean isInternetAvailable() { Recorder.record("isInternetAvailable"); return Recorder.bool("isInternetAvailable"); }
    public void changeNetworkSetting() { Recorder.record("changeNetworkSetting"); }
    public String getVersion() { Recorder.record("getVersion"); return Recorder.text("getVersion"); }
    public int getBannerAdUnitExperimentVariant() { Recorder.record("getBannerAdUnitExperimentVariant"); return Recorder.integer("getBannerAdUnitExperimentVariant"); }
    public int getInterstitialAdUnitExperimentVariant() { Recorder.record("getInterstitialAdUnitExperimentVariant"); return Recorder.integer("getInterstitialAdUnitExperimentVariant"); }
    public void sendFirebaseLogEvent(String a0, String a1, String a2) { Recorder.record("sendFirebaseLogEvent", a0, a1, a2); }
    public void sendSkCounter(String a0, int a1, String a2, String a3, String a4, String a5, String a6, String a7, String a8) { Recorder.record("sendSkCounter", a0, a1, a2, a3, a4, a5, a6, a7, a8); }
    public void sendSkEconomy(String a0, int a1, String a2, String a3, String a4, String a5, String a6, String a7, String a8, String a9) { Recorder.record("sendSkEconomy", a0, a1, a2, a3, a4, a5, a6, a7, a8, a9); }

    /** Answers like the app: hands the saved statistics back before returning. */
    public void fetchJsonData() {
        Recorder.record("fetchJsonData");
        if (Recorder.has("fetchJsonData.stats")) {
            NativeCall.getJsonData(Recorder.text("fetchJsonData.stats"), Recorder.text("fetchJsonData.played"));
        }
    }

    // ---- entry points into the library ----
    public native void locationIsReady(boolean granted);
    public native void appInteractionFromNotification(boolean interacted);
    public native void firebaseConfigFetched(boolean ok);
    public native void openBiddingTimeStat(String name, boolean end);
    public native void shareStatusOnOtherApp(boolean shared);
}
