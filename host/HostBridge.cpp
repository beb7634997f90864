#include "host/HostBridge.h"

#include <cstdio>

HostBridge::HostBridge(bool printLive) : m_bPrintLive(printLive) {
    // What a phone's Java side typically answers when remote values have
    // not arrived yet: online, a four-hour hint claim with five hints per
    // video, the daily quiz on in every language, the referral rewards.
    m_bNetworkAvailable = true;
    m_strBonusTime = "0_4_5";
    m_strQzEnabled = "01111111111";
    m_strDailyChallengeRewards = "6_3";
    m_iReferalCoins = 1000;
    m_iReferalHints = 25;
    m_strProfileName = "Guest";
}

std::string HostBridge::format(const Call& call) {
    std::string text = call.name + "(";
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += call.args[i];
    }
    text += ")";
    if (!call.result.empty()) {
        text += " -> " + call.result;
    }
    return text;
}

void HostBridge::record(const char* name, std::vector<std::string> args, std::string result) {
    m_calls.push_back(Call{name, std::move(args), std::move(result)});
    if (m_bPrintLive) {
        std::printf("[bridge] %s\n", format(m_calls.back()).c_str());
        std::fflush(stdout);
    }
}

std::string HostBridge::describe(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\n') {
            quoted += "\\n";
        } else if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string HostBridge::describe(bool value) { return value ? "true" : "false"; }
std::string HostBridge::describe(int value) { return std::to_string(value); }
std::string HostBridge::describe(std::int64_t value) { return std::to_string(value); }

void HostBridge::OpenUrl(const std::string& url) {
    InterfaceManager::OpenUrl(url);
    record("OpenUrl", {describe(url)}, std::string());
}

void HostBridge::OpenPlaystoreApp(const std::string& app) {
    InterfaceManager::OpenPlaystoreApp(app);
    record("OpenPlaystoreApp", {describe(app)}, std::string());
}

void HostBridge::UpdateNotificationText() {
    InterfaceManager::UpdateNotificationText();
    record("UpdateNotificationText", {}, std::string());
}

void HostBridge::NotificationStatus(bool on) {
    InterfaceManager::NotificationStatus(on);
    record("NotificationStatus", {describe(on)}, std::string());
}

void HostBridge::RateApplication(int a, const std::string& b, const std::string& c, const std::string& d, const std::string& e, const std::string& f) {
    InterfaceManager::RateApplication(a, b, c, d, e, f);
    record("RateApplication", {describe(a), describe(b), describe(c), describe(d), describe(e), describe(f)}, std::string());
}

void HostBridge::PlayServicesLogIn() {
    InterfaceManager::PlayServicesLogIn();
    record("PlayServicesLogIn", {}, std::string());
}

void HostBridge::PlayServicesLogOut() {
    InterfaceManager::PlayServicesLogOut();
    record("PlayServicesLogOut", {}, std::string());
}

void HostBridge::ShowBanner(int kind) {
    InterfaceManager::ShowBanner(kind);
    record("ShowBanner", {describe(kind)}, std::string());
}

void HostBridge::HideBanner() {
    InterfaceManager::HideBanner();
    record("HideBanner", {}, std::string());
}

void HostBridge::ShowNativeAds(int layout, int x, int y, int width, int height, engine::Node* owner, NatitiveAdPopupType placement) {
    InterfaceManager::ShowNativeAds(layout, x, y, width, height, owner, placement);
    record("ShowNativeAds", {describe(layout), describe(x), describe(y), describe(width), describe(height), std::string(owner ? "node" : "null"), describe(static_cast<int>(placement))}, std::string());
}

void HostBridge::ShowIntialNativeAds(int a, int b, int c, int d, int e) {
    InterfaceManager::ShowIntialNativeAds(a, b, c, d, e);
    record("ShowIntialNativeAds", {describe(a), describe(b), describe(c), describe(d), describe(e)}, std::string());
}

void HostBridge::HideNativeAds() {
    InterfaceManager::HideNativeAds();
    record("HideNativeAds", {}, std::string());
}

void HostBridge::SendGifts() {
    InterfaceManager::SendGifts();
    record("SendGifts", {}, std::string());
}

void HostBridge::RequestGifts() {
    InterfaceManager::RequestGifts();
    record("RequestGifts", {}, std::string());
}

void HostBridge::ShareOnSocialMedia(int kind) {
    InterfaceManager::ShareOnSocialMedia(kind);
    record("ShareOnSocialMedia", {describe(kind)}, std::string());
}

void HostBridge::ShareScreenShot(int kind, const std::string& path) {
    InterfaceManager::ShareScreenShot(kind, path);
    record("ShareScreenShot", {describe(kind), describe(path)}, std::string());
}

void HostBridge::ShowToastMessage(const std::string& message) {
    InterfaceManager::ShowToastMessage(message);
    record("ShowToastMessage", {describe(message)}, std::string());
}

void HostBridge::ShowInbox() {
    InterfaceManager::ShowInbox();
    record("ShowInbox", {}, std::string());
}

void HostBridge::ShowCrossPromotionOffer() {
    InterfaceManager::ShowCrossPromotionOffer();
    record("ShowCrossPromotionOffer", {}, std::string());
}

void HostBridge::ShowCloudData() {
    InterfaceManager::ShowCloudData();
    record("ShowCloudData", {}, std::string());
}

void HostBridge::ShowAchievements() {
    InterfaceManager::ShowAchievements();
    record("ShowAchievements", {}, std::string());
}

void HostBridge::ShowLeaderboard(int board) {
    InterfaceManager::ShowLeaderboard(board);
    record("ShowLeaderboard", {describe(board)}, std::string());
}

void HostBridge::MiniRollStarted(int value) {
    InterfaceManager::MiniRollStarted(value);
    record("MiniRollStarted", {describe(value)}, std::string());
}

void HostBridge::DailyBonusStarted(int hours) {
    InterfaceManager::DailyBonusStarted(hours);
    record("DailyBonusStarted", {describe(hours)}, std::string());
}

void HostBridge::SubmitLevel(int level) {
    InterfaceManager::SubmitLevel(level);
    record("SubmitLevel", {describe(level)}, std::string());
}

void HostBridge::SubmitScore(int board, int score) {
    InterfaceManager::SubmitScore(board, score);
    record("SubmitScore", {describe(board), describe(score)}, std::string());
}

void HostBridge::ShowAdvertisement(int kind) {
    InterfaceManager::ShowAdvertisement(kind);
    record("ShowAdvertisement", {describe(kind)}, std::string());
}

void HostBridge::ShowVideoAd(int kind, const std::string& placement) {
    InterfaceManager::ShowVideoAd(kind, placement);
    record("ShowVideoAd", {describe(kind), describe(placement)}, std::string());
}

void HostBridge::UnlockAchievement(int id) {
    InterfaceManager::UnlockAchievement(id);
    record("UnlockAchievement", {describe(id)}, std::string());
}

int HostBridge::messageSend(const std::string& package, const std::string& message) {
    const int result = InterfaceManager::messageSend(package, message);
    record("messageSend", {describe(package), describe(message)}, describe(result));
    return result;
}

void HostBridge::OnInAppMiniRoll() {
    InterfaceManager::OnInAppMiniRoll();
    record("OnInAppMiniRoll", {}, std::string());
}

void HostBridge::OnInAppCoins(int pack) {
    InterfaceManager::OnInAppCoins(pack);
    record("OnInAppCoins", {describe(pack)}, std::string());
}

void HostBridge::OnSelelectedLanguage(const std::string& language) {
    InterfaceManager::OnSelelectedLanguage(language);
    record("OnSelelectedLanguage", {describe(language)}, std::string());
}

void HostBridge::OnInAppSuccess(const std::string& product) {
    InterfaceManager::OnInAppSuccess(product);
    record("OnInAppSuccess", {describe(product)}, std::string());
}

void HostBridge::OnInAppFailed(const std::string& product) {
    InterfaceManager::OnInAppFailed(product);
    record("OnInAppFailed", {describe(product)}, std::string());
}

void HostBridge::OnPromotionOfferSuccess(int coins) {
    InterfaceManager::OnPromotionOfferSuccess(coins);
    record("OnPromotionOfferSuccess", {describe(coins)}, std::string());
}

void HostBridge::OnPromotionOfferFailed() {
    InterfaceManager::OnPromotionOfferFailed();
    record("OnPromotionOfferFailed", {}, std::string());
}

void HostBridge::OnSocialMediaShareSuccess(const std::string& text) {
    InterfaceManager::OnSocialMediaShareSuccess(text);
    record("OnSocialMediaShareSuccess", {describe(text)}, std::string());
}

void HostBridge::OnSocialMediaShareFailed() {
    InterfaceManager::OnSocialMediaShareFailed();
    record("OnSocialMediaShareFailed", {}, std::string());
}

void HostBridge::OnLogInSuccess() {
    InterfaceManager::OnLogInSuccess();
    record("OnLogInSuccess", {}, std::string());
}

void HostBridge::OnLogInFailed() {
    InterfaceManager::OnLogInFailed();
    record("OnLogInFailed", {}, std::string());
}

void HostBridge::OnLogOutSuccess() {
    InterfaceManager::OnLogOutSuccess();
    record("OnLogOutSuccess", {}, std::string());
}

void HostBridge::OnLogOutFailed() {
    InterfaceManager::OnLogOutFailed();
    record("OnLogOutFailed", {}, std::string());
}

void HostBridge::OnGiftsAcceptedSuccess() {
    InterfaceManager::OnGiftsAcceptedSuccess();
    record("OnGiftsAcceptedSuccess", {}, std::string());
}

void HostBridge::OnGiftsAcceptedFailed() {
    InterfaceManager::OnGiftsAcceptedFailed();
    record("OnGiftsAcceptedFailed", {}, std::string());
}

void HostBridge::OnDataSyncSuccess() {
    InterfaceManager::OnDataSyncSuccess();
    record("OnDataSyncSuccess", {}, std::string());
}

void HostBridge::OnDataSyncFailed() {
    InterfaceManager::OnDataSyncFailed();
    record("OnDataSyncFailed", {}, std::string());
}

void HostBridge::onVideoAdsSuccess() {
    InterfaceManager::onVideoAdsSuccess();
    record("onVideoAdsSuccess", {}, std::string());
}

void HostBridge::OnVideoAdsFailed() {
    InterfaceManager::OnVideoAdsFailed();
    record("OnVideoAdsFailed", {}, std::string());
}

void HostBridge::onVideoAdsCloseAfterRewardGrant() {
    InterfaceManager::onVideoAdsCloseAfterRewardGrant();
    record("onVideoAdsCloseAfterRewardGrant", {}, std::string());
}

std::string HostBridge::GetPrice(int product) {
    const std::string result = InterfaceManager::GetPrice(product);
    record("GetPrice", {describe(product)}, describe(result));
    return result;
}

std::string HostBridge::getCurrencyType() {
    return recorded("getCurrencyType", InterfaceManager::getCurrencyType());
}

std::string HostBridge::getProfileName() {
    return recorded("getProfileName", InterfaceManager::getProfileName());
}

std::string HostBridge::getUpdateVersion() {
    return recorded("getUpdateVersion", InterfaceManager::getUpdateVersion());
}

bool HostBridge::isPlayServicesLoggedIn() {
    return recorded("isPlayServicesLoggedIn", InterfaceManager::isPlayServicesLoggedIn());
}

bool HostBridge::isFreeHintAvailable() {
    return recorded("isFreeHintAvailable", InterfaceManager::isFreeHintAvailable());
}

bool HostBridge::isVideoAdsAvailable() {
    return recorded("isVideoAdsAvailable", InterfaceManager::isVideoAdsAvailable());
}

bool HostBridge::isNetworkAvailable() {
    return recorded("isNetworkAvailable", InterfaceManager::isNetworkAvailable());
}

bool HostBridge::isPromotionOfferAvailable() {
    return recorded("isPromotionOfferAvailable", InterfaceManager::isPromotionOfferAvailable());
}

int HostBridge::getInboxMessageCount() {
    return recorded("getInboxMessageCount", InterfaceManager::getInboxMessageCount());
}

std::int64_t HostBridge::GetDurationForAds() {
    return recorded("GetDurationForAds", InterfaceManager::GetDurationForAds());
}

std::int64_t HostBridge::getIncentiveTimeStamp() {
    return recorded("getIncentiveTimeStamp", InterfaceManager::getIncentiveTimeStamp());
}

std::string HostBridge::getIncentivePriorityString() {
    return recorded("getIncentivePriorityString", InterfaceManager::getIncentivePriorityString());
}

void HostBridge::DownloadFile(const std::string& url) {
    InterfaceManager::DownloadFile(url);
    record("DownloadFile", {describe(url)}, std::string());
}

void HostBridge::SaveDataToCloud(const std::string& data) {
    InterfaceManager::SaveDataToCloud(data);
    record("SaveDataToCloud", {describe(data)}, std::string());
}

std::string HostBridge::getDataFromCloud() {
    return recorded("getDataFromCloud", InterfaceManager::getDataFromCloud());
}

void HostBridge::PostAnalyticsEvents(const std::string& category, const std::string& action, const std::string& label, int value) {
    InterfaceManager::PostAnalyticsEvents(category, action, label, value);
    record("PostAnalyticsEvents", {describe(category), describe(action), describe(label), describe(value)}, std::string());
}

void HostBridge::PostAnalyticsScreen(const std::string& screen) {
    InterfaceManager::PostAnalyticsScreen(screen);
    record("PostAnalyticsScreen", {describe(screen)}, std::string());
}

void HostBridge::PostFirBaseAnalyticsEvents(const std::string& event, const std::string& key1, const std::string& value1, const std::string& key2, const std::string& value2, const std::string& key3, const std::string& value3, const std::string& key4, int value4, const std::string& key5, int value5, const std::string& key6, int value6, const std::string& key7, int value7, const std::string& key8, int value8, int value, bool hasValue) {
    InterfaceManager::PostFirBaseAnalyticsEvents(event, key1, value1, key2, value2, key3, value3, key4, value4, key5, value5, key6, value6, key7, value7, key8, value8, value, hasValue);
    record("PostFirBaseAnalyticsEvents", {describe(event), describe(key1), describe(value1), describe(key2), describe(value2), describe(key3), describe(value3), describe(key4), describe(value4), describe(key5), describe(value5), describe(key6), describe(value6), describe(key7), describe(value7), describe(key8), describe(value8), describe(value), describe(hasValue)}, std::string());
}

void HostBridge::PostAnalyticsFirebaseScreen(const std::string& screen) {
    InterfaceManager::PostAnalyticsFirebaseScreen(screen);
    record("PostAnalyticsFirebaseScreen", {describe(screen)}, std::string());
}

void HostBridge::ShowInterstitial(int kind, const std::string& placement) {
    InterfaceManager::ShowInterstitial(kind, placement);
    record("ShowInterstitial", {describe(kind), describe(placement)}, std::string());
}

void HostBridge::ShowNotification(int a, int b, const std::string& message) {
    InterfaceManager::ShowNotification(a, b, message);
    record("ShowNotification", {describe(a), describe(b), describe(message)}, std::string());
}

void HostBridge::OpenInStore() {
    InterfaceManager::OpenInStore();
    record("OpenInStore", {}, std::string());
}

void HostBridge::ShowInsentivisePopUp(int kind) {
    InterfaceManager::ShowInsentivisePopUp(kind);
    record("ShowInsentivisePopUp", {describe(kind)}, std::string());
}

void HostBridge::Initialize() {
    InterfaceManager::Initialize();
    record("Initialize", {}, std::string());
}

void HostBridge::SetUserProperty(const std::string& name, const std::string& value) {
    InterfaceManager::SetUserProperty(name, value);
    record("SetUserProperty", {describe(name), describe(value)}, std::string());
}

void HostBridge::ShowReferalPopUp(int kind) {
    InterfaceManager::ShowReferalPopUp(kind);
    record("ShowReferalPopUp", {describe(kind)}, std::string());
}

std::string HostBridge::getTheExperimentName() {
    return recorded("getTheExperimentName", InterfaceManager::getTheExperimentName());
}

std::string HostBridge::getBonusTimeString() {
    return recorded("getBonusTimeString", InterfaceManager::getBonusTimeString());
}

std::string HostBridge::getWordHuntZandris() {
    return recorded("getWordHuntZandris", InterfaceManager::getWordHuntZandris());
}

std::string HostBridge::getWordSearchZandris() {
    return recorded("getWordSearchZandris", InterfaceManager::getWordSearchZandris());
}

std::string HostBridge::getFourLettersZandris() {
    return recorded("getFourLettersZandris", InterfaceManager::getFourLettersZandris());
}

std::string HostBridge::getSnakeZandris() {
    return recorded("getSnakeZandris", InterfaceManager::getSnakeZandris());
}

std::string HostBridge::getQuizZandris() {
    return recorded("getQuizZandris", InterfaceManager::getQuizZandris());
}

std::string HostBridge::getLudoZandris() {
    return recorded("getLudoZandris", InterfaceManager::getLudoZandris());
}

int HostBridge::getIncentiveCoins() {
    return recorded("getIncentiveCoins", InterfaceManager::getIncentiveCoins());
}

int HostBridge::getIncentiveHints() {
    return recorded("getIncentiveHints", InterfaceManager::getIncentiveHints());
}

std::int64_t HostBridge::getReferalTimeStamp() {
    return recorded("getReferalTimeStamp", InterfaceManager::getReferalTimeStamp());
}

int HostBridge::getReferalHints() {
    return recorded("getReferalHints", InterfaceManager::getReferalHints());
}

int HostBridge::getReferalCoins() {
    return recorded("getReferalCoins", InterfaceManager::getReferalCoins());
}

void HostBridge::RequestForDailyChallenge() {
    InterfaceManager::RequestForDailyChallenge();
    record("RequestForDailyChallenge", {}, std::string());
}

void HostBridge::ChallengeGameOver() {
    InterfaceManager::ChallengeGameOver();
    record("ChallengeGameOver", {}, std::string());
}

void HostBridge::ChallengeFriends() {
    InterfaceManager::ChallengeFriends();
    record("ChallengeFriends", {}, std::string());
}

std::string HostBridge::GetChallengeTimeString() {
    return recorded("GetChallengeTimeString", InterfaceManager::GetChallengeTimeString());
}

void HostBridge::SendJsonData(const std::string& stats, const std::string& played) {
    InterfaceManager::SendJsonData(stats, played);
    record("SendJsonData", {describe(stats), describe(played)}, std::string());
}

bool HostBridge::IsQuizEnabled() {
    return recorded("IsQuizEnabled", InterfaceManager::IsQuizEnabled());
}

int HostBridge::getQuizDisplayCount() {
    return recorded("getQuizDisplayCount", InterfaceManager::getQuizDisplayCount());
}

std::string HostBridge::getQzEnabledString() {
    return recorded("getQzEnabledString", InterfaceManager::getQzEnabledString());
}

std::string HostBridge::getDailyChallengeRewards() {
    return recorded("getDailyChallengeRewards", InterfaceManager::getDailyChallengeRewards());
}

void HostBridge::fetchJsonData() {
    InterfaceManager::fetchJsonData();
    record("fetchJsonData", {}, std::string());
}

bool HostBridge::IsTabletDevice() {
    return recorded("IsTabletDevice", InterfaceManager::IsTabletDevice());
}

std::string HostBridge::getInviteFriendValues() {
    return recorded("getInviteFriendValues", InterfaceManager::getInviteFriendValues());
}

bool HostBridge::IsShowNRIPopUp() {
    return recorded("IsShowNRIPopUp", InterfaceManager::IsShowNRIPopUp());
}

std::string HostBridge::getSelectedLanguage() {
    return recorded("getSelectedLanguage", InterfaceManager::getSelectedLanguage());
}

std::string HostBridge::getProfileImage() {
    return recorded("getProfileImage", InterfaceManager::getProfileImage());
}

void HostBridge::ShowloginPopUp(int kind) {
    InterfaceManager::ShowloginPopUp(kind);
    record("ShowloginPopUp", {describe(kind)}, std::string());
}

void HostBridge::showFBInviteDialog() {
    InterfaceManager::showFBInviteDialog();
    record("showFBInviteDialog", {}, std::string());
}

std::string HostBridge::IsPelcroAdAvailable() {
    return recorded("IsPelcroAdAvailable", InterfaceManager::IsPelcroAdAvailable());
}

void HostBridge::showStoragePermissionDailog() {
    InterfaceManager::showStoragePermissionDailog();
    record("showStoragePermissionDailog", {}, std::string());
}

void HostBridge::showLocationPermissionDailog() {
    InterfaceManager::showLocationPermissionDailog();
    record("showLocationPermissionDailog", {}, std::string());
}

void HostBridge::CloseSplashDialog() {
    InterfaceManager::CloseSplashDialog();
    record("CloseSplashDialog", {}, std::string());
}

void HostBridge::FBsendsingleInvite(const std::string& a, const std::string& b, const std::string& c) {
    InterfaceManager::FBsendsingleInvite(a, b, c);
    record("FBsendsingleInvite", {describe(a), describe(b), describe(c)}, std::string());
}

bool HostBridge::isInternetAvailable() {
    return recorded("isInternetAvailable", InterfaceManager::isInternetAvailable());
}

void HostBridge::changeNetworkSetting() {
    InterfaceManager::changeNetworkSetting();
    record("changeNetworkSetting", {}, std::string());
}
