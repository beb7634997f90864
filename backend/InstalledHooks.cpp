// The back end's answers to the platform layer (platform/PlatformHooks.h):
// the bridge's and the entry points' wallet changes, analytics, experiment
// variants and settings.

#include "backend/BackendHooks.h"
#include "backend/BackendTypes.h"
#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "platform/PlatformHooks.h"

// A function-local static is built on the first call, so a static initialiser in another file can
// already use it, whatever the order of initialisation.
BackendHooks& backendHooks() {
    static BackendHooks hooks;
    return hooks;
}

namespace {

// Asked for on each call: the hooks below capture no pointer, so installing them does not create
// the wallet.
PlayerController* wallet() { return PlayerController::sharedController(); }

int variantOf(const std::string& experiment) {
    return ExperimentController::sharedController()->getVariantForExperiment(experiment);
}

// A rewarded video watched outside a screen that polls for it: under the
// progress-bar experiment it moves the bar towards its target.
void rewardVideoWatched() {
    PlayerController* wallet = PlayerController::sharedController();
    // The variant is asked only when the background picker is closed.
    int variant = 0;
    if (!wallet->backgroundPopupOpen &&
        (variant = variantOf("zandri_reward_video_progress_bar")) > 1) {
        // Variant 2 aims at 3 videos, a higher one at 6. With variant 2 and a stored progress of
        // 2, this video makes it 3 and the record says 3 of 3; the next video leaves progress and
        // pendingProgressVideos alone but still sends a record.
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
    // Counted for each video that gets here, whatever the variant and whether or not the picker is
    // open.
    StatsController::sharedController()->count("gameplay", 1, "all_reward_video", "success", "", "",
                                               "", false);
}

// The variable exists for its initialiser's side effect, which fills the hooks during static
// initialisation. The lambdas reach the controllers when a hook is called, not while it is
// installed.
const bool s_installed = [] {
    PlatformHooks& hooks = platformHooks();
    hooks.experimentVariant.install(&variantOf);
    hooks.regulateEconomyVersion.install(
        [] { return UserConfiguration::getInstance()->getRegulateEconomyExperimentVersion(); });
    hooks.crossPromotionVariantFetched.install(
        [](int variant) { UserConfiguration::getInstance()->setCachedShowDabrinRemoteConfig(variant); });
    hooks.onlineDauPopupVariantFetched.install(
        [](int variant) { wallet()->setOnlineDAUPopupExperiment(variant); });
    // addCoins goes by the sign of n, so a negative n is booked as spending.
    hooks.grantCoins.install([](int n) { wallet()->addCoins(n, COIN_REWARD_UNKNOWN, eGame_None); });
    hooks.grantHints.install([](int n) { wallet()->addHints(n, HINT_REWARD_UNKNOWN, ""); });
    hooks.adRequested.install([](const std::string& kind, const std::string& placement) {
        wallet()->sendAdStats(kind, placement);
    });
    // False selects the google_native_ad record, which also logs a native_AB_experiment event.
    hooks.nativeAdRequested.install(
        [](NatitiveAdPopupType placement) { wallet()->sendNativeAdCounter(placement, "Call", false); });
    hooks.inviteDialogShown.install(
        [] { wallet()->sendPopupCounter(true, "invite_friends", "", false); });
    hooks.rewardVideoWatched.install(&rewardVideoWatched);
    hooks.locationAnswered.install([](bool granted) { wallet()->sendLocationCounter(granted); });
    hooks.notificationAnswered.install([](bool interacted) {
        wallet()->sendHintNotificationCounter(HINT_NOTIFICATION_INTERACTED, interacted);
    });
    hooks.biddingTime.install(
        [](const std::string& name, bool end) { wallet()->openBiddingTimeStat(name, end); });
    // Sends no record; the answer replaces the -1 that stands for nothing pending.
    hooks.sharedOnOtherApp.install([](bool shared) { wallet()->shareStatus = shared ? 1 : 0; });
    return true;
}();

}  // namespace
