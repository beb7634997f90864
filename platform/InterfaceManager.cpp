#include "platform/InterfaceManager.h"

#include "engine/base/ServiceRegistry.h"
#include "platform/AndroidInterfaceManager.h"

// ---- default bodies: nothing, or the value members and fixed texts ----------

void InterfaceManager::OpenUrl(const std::string& /*url*/) {}
void InterfaceManager::OpenPlaystoreApp(const std::string& /*app*/) {}
void InterfaceManager::UpdateNotificationText() {}
void InterfaceManager::NotificationStatus(bool /*on*/) {}
void InterfaceManager::RateApplication(int /*a*/, const std::string& /*b*/,
                                       const std::string& /*c*/, const std::string& /*d*/,
                                       const std::string& /*e*/, const std::string& /*f*/) {}
void InterfaceManager::PlayServicesLogIn() {}
void InterfaceManager::PlayServicesLogOut() {}
void InterfaceManager::ShowBanner(int /*kind*/) {}
void InterfaceManager::HideBanner() {}
void InterfaceManager::ShowNativeAds(int /*layout*/, int /*x*/, int /*y*/, int /*width*/,
                                     int /*height*/, engine::Node* /*owner*/,
                                     NatitiveAdPopupType /*placement*/) {}
void InterfaceManager::ShowIntialNativeAds(int /*a*/, int /*b*/, int /*c*/, int /*d*/, int /*e*/) {}
void InterfaceManager::HideNativeAds() {}
void InterfaceManager::SendGifts() {}
void InterfaceManager::RequestGifts() {}
void InterfaceManager::ShareOnSocialMedia(int /*kind*/) {}
void InterfaceManager::ShareScreenShot(int /*kind*/, const std::string& /*path*/) {}
void InterfaceManager::ShowToastMessage(const std::string& /*message*/) {}
void InterfaceManager::ShowInbox() {}
void InterfaceManager::ShowCrossPromotionOffer() {}
void InterfaceManager::ShowCloudData() {}
void InterfaceManager::ShowAchievements() {}
void InterfaceManager::ShowLeaderboard(int /*board*/) {}
void InterfaceManager::MiniRollStarted(int /*value*/) {}
void InterfaceManager::DailyBonusStarted(int /*hours*/) {}
void InterfaceManager::SubmitLevel(int /*level*/) {}
void InterfaceManager::SubmitScore(int /*board*/, int /*score*/) {}
void InterfaceManager::ShowAdvertisement(int /*kind*/) {}
void InterfaceManager::ShowVideoAd(int /*kind*/, const std::string& /*placement*/) {}
void InterfaceManager::UnlockAchievement(int /*id*/) {}
int InterfaceManager::messageSend(const std::string& /*package*/, const std::string& /*message*/) {
    return 0;
}
void InterfaceManager::OnInAppMiniRoll() {}
void InterfaceManager::OnInAppCoins(int /*pack*/) {}
void InterfaceManager::OnSelelectedLanguage(const std::string& /*language*/) {}
void InterfaceManager::OnInAppSuccess(const std::string& /*product*/) {}
void InterfaceManager::OnInAppFailed(const std::string& /*product*/) {}
void InterfaceManager::OnPromotionOfferSuccess(int /*coins*/) {}
void InterfaceManager::OnPromotionOfferFailed() {}
void InterfaceManager::OnSocialMediaShareSuccess(const std::string& /*text*/) {}
void InterfaceManager::OnSocialMediaShareFailed() {}
void InterfaceManager::OnLogInSuccess() {}
void InterfaceManager::OnLogInFailed() {}
void InterfaceManager::OnLogOutSuccess() {}
void InterfaceManager::OnLogOutFailed() {}
void InterfaceManager::OnGiftsAcceptedSuccess() {}
void InterfaceManager::OnGiftsAcceptedFailed() {}
void InterfaceManager::OnDataSyncSuccess() {}
void InterfaceManager::OnDataSyncFailed() {}
void InterfaceManager::onVideoAdsSuccess() {}
void InterfaceManager::OnVideoAdsFailed() {}
void InterfaceManager::onVideoAdsCloseAfterRewardGrant() {}
std::string InterfaceManager::GetPrice(int /*product*/) { return m_strCurrencyType; }
std::string InterfaceManager::getCurrencyType() { return m_strCurrencyType; }
std::string InterfaceManager::getProfileName() { return m_strProfileName; }
std::string InterfaceManager::getUpdateVersion() { return m_strUpdateVersion; }
bool InterfaceManager::isPlayServicesLoggedIn() { return m_bPlayServicesLoggedIn; }
bool InterfaceManager::isFreeHintAvailable() { return m_bFreeHintAvailable; }
bool InterfaceManager::isVideoAdsAvailable() { return m_bVideoAdsAvailable; }
bool InterfaceManager::isNetworkAvailable() { return m_bNetworkAvailable; }
bool InterfaceManager::isPromotionOfferAvailable() { return m_bPromotionOfferAvailable; }
int InterfaceManager::getInboxMessageCount() { return m_iInboxMessageCount; }
std::int64_t InterfaceManager::GetDurationForAds() {
    return static_cast<std::int64_t>(m_iDurationForAds);
}
std::int64_t InterfaceManager::getIncentiveTimeStamp() { return m_lIncentiveTimeStamp; }
std::string InterfaceManager::getIncentivePriorityString() { return m_strIncentivePriority; }
void InterfaceManager::DownloadFile(const std::string& /*url*/) {}
void InterfaceManager::SaveDataToCloud(const std::string& /*data*/) {}
std::string InterfaceManager::getDataFromCloud() { return m_strCloudData; }
void InterfaceManager::PostAnalyticsEvents(const std::string& /*category*/,
                                           const std::string& /*action*/,
                                           const std::string& /*label*/, int /*value*/) {}
void InterfaceManager::PostAnalyticsScreen(const std::string& /*screen*/) {}
void InterfaceManager::PostFirBaseAnalyticsEvents(
    const std::string& /*event*/, const std::string& /*key1*/, const std::string& /*value1*/,
    const std::string& /*key2*/, const std::string& /*value2*/, const std::string& /*key3*/,
    const std::string& /*value3*/, const std::string& /*key4*/, int /*value4*/,
    const std::string& /*key5*/, int /*value5*/, const std::string& /*key6*/, int /*value6*/,
    const std::string& /*key7*/, int /*value7*/, const std::string& /*key8*/, int /*value8*/,
    int /*value*/, bool /*hasValue*/) {}
void InterfaceManager::PostAnalyticsFirebaseScreen(const std::string& /*screen*/) {}
void InterfaceManager::ShowInterstitial(int /*kind*/, const std::string& /*placement*/) {}
void InterfaceManager::ShowNotification(int /*a*/, int /*b*/, const std::string& /*message*/) {}
void InterfaceManager::OpenInStore() {}
void InterfaceManager::ShowInsentivisePopUp(int /*kind*/) {}
void InterfaceManager::Initialize() {}
void InterfaceManager::SetUserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
void InterfaceManager::ShowReferalPopUp(int /*kind*/) {}
std::string InterfaceManager::getTheExperimentName() { return m_strExperimentName; }
std::string InterfaceManager::getBonusTimeString() { return m_strBonusTime; }
std::string InterfaceManager::getWordHuntZandris() { return "3_6"; }
std::string InterfaceManager::getWordSearchZandris() { return "3_6"; }
std::string InterfaceManager::getFourLettersZandris() { return "3_6"; }
std::string InterfaceManager::getSnakeZandris() { return "25"; }
std::string InterfaceManager::getQuizZandris() { return "2_2"; }
std::string InterfaceManager::getLudoZandris() { return "25"; }
int InterfaceManager::getIncentiveCoins() { return m_iIncentiveCoins; }
int InterfaceManager::getIncentiveHints() { return m_iIncentiveHints; }
std::int64_t InterfaceManager::getReferalTimeStamp() { return m_lReferalTimeStamp; }
int InterfaceManager::getReferalHints() { return m_iReferalHints; }
int InterfaceManager::getReferalCoins() { return m_iReferalCoins; }
void InterfaceManager::RequestForDailyChallenge() {}
void InterfaceManager::ChallengeGameOver() {}
void InterfaceManager::ChallengeFriends() {}
std::string InterfaceManager::GetChallengeTimeString() { return ""; }
void InterfaceManager::SendJsonData(const std::string& /*stats*/, const std::string& /*played*/) {}
bool InterfaceManager::IsQuizEnabled() { return m_bQuizEnabled; }
int InterfaceManager::getQuizDisplayCount() { return m_iQuizDisplayCount; }
std::string InterfaceManager::getQzEnabledString() { return m_strQzEnabled; }
std::string InterfaceManager::getDailyChallengeRewards() { return m_strDailyChallengeRewards; }
void InterfaceManager::fetchJsonData() {}
bool InterfaceManager::IsTabletDevice() { return false; }
std::string InterfaceManager::getInviteFriendValues() { return "10_1"; }
bool InterfaceManager::IsShowNRIPopUp() { return true; }
std::string InterfaceManager::getSelectedLanguage() { return ""; }
std::string InterfaceManager::getProfileImage() { return m_strProfileImage; }
void InterfaceManager::ShowloginPopUp(int /*kind*/) {}
void InterfaceManager::showFBInviteDialog() {}
std::string InterfaceManager::IsPelcroAdAvailable() { return "010"; }
void InterfaceManager::showStoragePermissionDailog() {}
void InterfaceManager::showLocationPermissionDailog() {}
void InterfaceManager::CloseSplashDialog() {}
void InterfaceManager::FBsendsingleInvite(const std::string& /*a*/, const std::string& /*b*/,
                                          const std::string& /*c*/) {}
bool InterfaceManager::isInternetAvailable() { return m_bNetworkAvailable; }
void InterfaceManager::changeNetworkSetting() {}

// ---- holder -------------------------------------------------------------------

namespace {
InterfaceManagerInstance* s_instance = nullptr;
}  // namespace

InterfaceManagerInstance::InterfaceManagerInstance()
    : m_owned(std::make_unique<AndroidInterfaceManager>()) {
    m_pInterfaceManager = m_owned.get();
}

InterfaceManagerInstance* InterfaceManagerInstance::getInstance() {
    // Never destroyed: callers everywhere hold the bridge only for one call,
    // and entry points may arrive until the process ends.
    if (!s_instance) s_instance = new InterfaceManagerInstance();
    return s_instance;
}

void InterfaceManagerInstance::setInterfaceManager(std::unique_ptr<InterfaceManager> impl) {
    if (!impl) impl = std::make_unique<AndroidInterfaceManager>();
    m_owned = std::move(impl);
    m_pInterfaceManager = m_owned.get();
}

namespace {
// A fresh Android bridge for the next test, as a new process would have.
void resetBridge() {
    if (s_instance) s_instance->setInterfaceManager(nullptr);
}
}  // namespace
ENGINE_REGISTER_SERVICE_RESET(InterfaceManagerInstance, 500, resetBridge);
