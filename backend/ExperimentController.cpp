/*
 * Two services share this code: a name-to-variant table, and the hint-claim timer with its
 * notification. The timer compares the stored start time with the engine clock, and the variant
 * given to initialise decides whether a notification may be registered. Until that call the
 * variant is 0, so none is.
 */
#include "backend/ExperimentController.h"

#include <ctime>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/DeviceInfoInterface.h"

// --- table --------------------------------------------------------------------------------

ExperimentController::ExperimentController() = default;

// Uses find rather than the index operator, which would insert the missing name and make
// hasExperiment answer true for it.
int ExperimentController::getVariantForExperiment(const std::string& name) const {
    auto it = experiments.find(name);
    return it == experiments.end() ? 0 : it->second;
}

bool ExperimentController::isInExperiment(const std::string& name) const {
    return getVariantForExperiment(name) > 0;
}

// Asking for variant 0 is also true for a name that is not in the table.
bool ExperimentController::isInExperimentVariant(const std::string& name, int variant) const {
    return getVariantForExperiment(name) == variant;
}

// A name added twice keeps the later variant.
void ExperimentController::addExperiment(const std::string& name, int variant) { experiments[name] = variant; }

// Checks the fixed list by exact, case-sensitive match; whether the name is currently in the table
// plays no part.
bool ExperimentController::isKnownExperiment(const std::string& name) {
    static const char* const kNames[] = {
        "zandri_banner_refresh_rate",  "zandri_daily_quiz_removal",        "zandri_difficulty_curve_wh",
        "zandri_greedy_game",          "zandri_hints_grant",               "zandri_interstitial_refresh_rate",
        "zandri_lobby_share_reward",   "zandri_new_content",               "zandri_online_DAU_popup",
        "zandri_random_dice",          "zandri_regulate_economy",          "zandri_remove_ludo",
        "zandri_reward_video_coin",    "zandri_reward_video_hint",         "zandri_reward_video_progress_bar",
        "zandri_wh_background",        "zandri_word_connect",
    };
    for (const char* known : kNames) {
        if (name == known) return true;
    }
    return false;
}

// --- hint-claim experiment ---------------------------------------------------------------------

void HintExperimentController::initialise(HintExperiment v) {
    me_eBonusHints = 1;
    // The variant decides the hint-claim notification and the hub's claim
    // popup at start-up; without it both stayed off in every variant.
    variant = v;
}

// Seconds since the stored claim start. With nothing stored, the current time serves as the
// default text, so the answer is about zero; the default itself is not written here. A start later
// than now gives a negative result.
double HintExperimentController::getDifferenceBetweenCurrenAndStarttime() {
    const std::time_t now = engine::Clock::now();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string text = store->getStringForKey("CLAIM_START_TIME", engine::Clock::ctimeText(now));
    std::time_t start = now;
    // A text that does not parse counts as "now": no claim time has passed.
    if (!engine::Clock::parseCtime(text, start)) start = now;
    std::tm broken{};
    if (localtime_r(&start, &broken) && broken.tm_year > 2020) {
        // An absurd stored year is replaced for next time (without a flush);
        // this answer still uses the stored value.
        store->setStringForKey("CLAIM_START_TIME", engine::Clock::ctimeText(now));
    }
    return static_cast<double>(now) - static_cast<double>(start);
}

// The comparison is strict: with a delay of 3600, exactly 3600 seconds is still too early and 3601
// is enough.
bool HintExperimentController::getHintClaimStatus() {
    return getDifferenceBetweenCurrenAndStarttime() > static_cast<double>(me_efClaimTimeDelay);
}

bool HintExperimentController::isLocalNotificationRequaired() const { return variant == 2 || variant == 3; }

// In variants other than 2 and 3 this neither counts nor registers anything, so callers need not
// check the variant first.
void HintExperimentController::registerLocalNotification() {
    if (!isLocalNotificationRequaired()) return;
    PlayerController::sharedController()->sendHintNotificationCounter(HINT_NOTIFICATION_QUEUED, true);
    DeviceInfoInterface::getInstance()->registerHintNotification();
}

// Unlike registering, cancelling ignores the variant, so a notification registered under another
// variant can still be withdrawn.
void HintExperimentController::cancelLocalNotification() {
    DeviceInfoInterface::getInstance()->cancelLocalNotification();
}
