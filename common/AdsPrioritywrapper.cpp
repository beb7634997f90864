/*
 * Picks the ad, rating offer or share step for the launch and for the end of a game, and carries
 * out the choice through the platform bridge or the caller's stored callback. Its counters, times
 * and answers live in UserDefault under string keys, so the decisions carry over from one run to
 * the next. Flags such as me_bIsRate, me_bAds and me_strLoaction are shared variables that this
 * class does not declare. initializeSessionTime has to count launches and start the clock before
 * the rate checks in showAdvertisement can succeed. Several of those checks write to the store
 * when they pass, so they are steps rather than plain queries.
 */
#include "common/AdsPrioritywrapper.h"

#include <ctime>
#include <string>

#include "base/Globals.h"
#include "common/TimerClass.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "platform/RemoteConfig.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }

// The rate clock's reference point is a time of day; the sign of the
// difference is ignored, so a span across midnight counts as long.
int secondsOfDayDistance(int stored) {
    const int difference = Clock::secondsOfDay() - stored;
    return difference < 0 ? -difference : difference;
}

// Free functions with one common signature, so that rotateOffer can take either offer as a plain
// function pointer.
void showReferal(int kind) { bridge()->ShowReferalPopUp(kind); }
void showIncentive(int kind) { bridge()->ShowInsentivisePopUp(kind); }

}  // namespace

void AdsPrioritywrapper::showAdsOnLaunch(const std::string& /*placement*/, Node* /*layer*/,
                                         const std::function<void()>& /*callback*/) {
    UserDefault* s = store();
    // Runs once per installation: the flag keeps later launches from putting both offer rotations
    // back to state 1.
    if (!s->getBoolForKey("ISINCENTIVESTREAK")) {
        s->setBoolForKey("ISINCENTIVESTREAK", true);
        s->setIntegerForKey("INCENTIVEPRIO", 1);
        s->setIntegerForKey("REFERALPRIO", 1);
        s->flush();
    }
    if (!s->getBoolForKey("ISINCENTIVEENABLED")) {
        s->setBoolForKey("ISINCENTIVEENABLED", true);
        s->setIntegerForKey("TRACKINCENTIVE", 0);
        s->setIntegerForKey("LAUNCHSESSIONCOUNT", 0);
    }
    const int launches = s->getIntegerForKey("LAUNCHSESSIONCOUNT", 0);
    // Stored counts 0, 1 and 2 take this branch. The count stops at 3 because it is raised only in
    // here, so every later launch goes on to the priority text.
    if (launches <= 2) {
        s->setIntegerForKey("LAUNCHSESSIONCOUNT", launches + 1);
        if (TimerClass::getInstance()->IsAdsEnabled()) {
            bridge()->ShowInterstitial(0, "SplashLayer");
        }
        return;
    }
    const std::string& priority = me_eIncentivePriorityStr;
    int index = s->getIntegerForKey("TRACKINCENTIVE", 0);
    // Covers the normal wrap as well as a stored index left over from a longer text. With "135"
    // three launches read '1', '3' and '5' and store 3; the next finds 3 >= 3 and starts again at
    // 0.
    if (index < 0 || static_cast<std::size_t>(index) >= priority.size()) {
        index = 0;
    }
    // Without a priority text from remote configuration the launch falls
    // back to the plain launch interstitial (as for any character that is no
    // offer number), and the index stays at the start.
    char c = '1';
    if (!priority.empty()) {
        c = priority[static_cast<std::size_t>(index)];
        s->setIntegerForKey("TRACKINCENTIVE", index + 1);
    } else {
        s->setIntegerForKey("TRACKINCENTIVE", 0);
    }
    const bool offerDigit = c >= '1' && c <= '6';
    // The digits 3, 5 and 6 use up their launch without an interstitial, since the index has
    // already moved on above.
    if (c == '1' || c == '2' || c == '4' || !offerDigit) {
        if (TimerClass::getInstance()->IsAdsEnabled()) {
            bridge()->ShowInterstitial(0, "SplashLayer");
        }
    }
}

void AdsPrioritywrapper::showAdvertisement(int /*kind*/, const std::function<void()>& callback) {
    // Copy first: the caller's callable may live in the very object the
    // previous callback belongs to.
    std::function<void()> incoming = callback;
    m_Callback = std::move(incoming);
    me_bIsRate = false;

    UserDefault* s = store();
    const int gameEnds = s->getIntegerForKey("SHARE_SESSION_COUNT", 0) + 1;
    s->setIntegerForKey("SHARE_SESSION_COUNT", gameEnds);

    const auto callBack = [this]() {
        // A copy, so a callback that replaces the stored one (by building a
        // screen that calls showAdvertisement) does not destroy itself.
        std::function<void()> run = m_Callback;
        if (run) run();
    };

    // Call this once per game end: when it returns true it has already restarted the rate clock
    // and zeroed the launch count. me_bIsRate must be set before callBack runs, as the callback
    // tells the rate popup from the share popup by it.
    const bool firstDue = didShowRateApplicationPopup();
    if (firstDue && !s->getBoolForKey("showRateForFirstTime")) {
        s->setBoolForKey("showRateForFirstTime", true);
        s->flush();
        me_bIsRate = true;
        callBack();
        return;
    }
    const bool laterDue = didshowRateForSecondTime();
    if (laterDue && s->getBoolForKey("showRateForFirstTime")) {
        me_bIsRate = true;
        callBack();
        return;
    }
    // Game ends 4, 8, 12 and so on qualify, counted over all games and not per quest. A fourth
    // game end elsewhere goes on to the interstitial.
    if (gameEnds % 4 == 0 && (me_strLoaction == "FourLetterQuest" || me_strLoaction == "WordHuntQuest")) {
        me_bIsRate = false;
        callBack();
        return;
    }
    me_bIsRate = false;
    // Uses the flag that ShowBanner stores instead of asking TimerClass again.
    if (me_bAds) {
        bridge()->ShowInterstitial(1, me_strLoaction);
    }
}

void AdsPrioritywrapper::ShowBanner() {
    me_bAds = TimerClass::getInstance()->IsAdsEnabled();
    if (me_bAds) {
        bridge()->ShowBanner(1);
    } else {
        bridge()->HideBanner();
    }
}

void AdsPrioritywrapper::ShowVideoAds(int /*kind*/) { bridge()->ShowVideoAd(1, me_strLoaction); }

void AdsPrioritywrapper::initializeSessionTime() {
    UserDefault* s = store();
    s->setIntegerForKey("RATE_SESSION_TIME", Clock::secondsOfDay());
    s->setIntegerForKey("RATE_SESSION_COUNT", s->getIntegerForKey("RATE_SESSION_COUNT", 0) + 1);
    s->flush();
}

void AdsPrioritywrapper::reInitializeAllParameters() {
    UserDefault* s = store();
    s->setIntegerForKey("RATE_SESSION_TIME", Clock::secondsOfDay());
    s->setIntegerForKey("RATE_SESSION_COUNT", 0);
    s->flush();
}

bool AdsPrioritywrapper::didSessionIsLongEnough() {
    // The limit is inclusive: stored 36000 and now 36199 gives 199 and false, while 36200 gives
    // true. A missing time reads as 0, which is midnight.
    return secondsOfDayDistance(store()->getIntegerForKey("RATE_SESSION_TIME", 0)) >= 200;
}

void AdsPrioritywrapper::resetDay() {
    UserDefault* s = store();
    // Written as ctime text because IsDayChange reads it back with parseCtime; the two formats
    // must stay matched.
    s->setStringForKey("RATE_SHOW_TIME", Clock::ctimeText(Clock::now()));
    s->flush();
}

// Not a pure query: a call that finds a changed day may also move a stored waiting counter.
bool AdsPrioritywrapper::IsDayChange() {
    UserDefault* s = store();
    // A show time that was never stored or does not parse lies long ago:
    // the day has changed since.
    bool dayChanged = true;
    std::time_t shown = 0;
    if (Clock::parseCtime(s->getStringForKey("RATE_SHOW_TIME", ""), shown)) {
        std::tm then{};
        if (localtime_r(&shown, &then) != nullptr) {
            const std::tm now = Clock::localNow();
            // The largest differing unit decides. From 31 December to 1 January the year has
            // grown, so the smaller month and day are not looked at. A date later than today, as
            // after the clock is set back, counts as no change.
            if (then.tm_year != now.tm_year) {
                dayChanged = then.tm_year < now.tm_year;
            } else if (then.tm_mon != now.tm_mon) {
                dayChanged = then.tm_mon < now.tm_mon;
            } else {
                dayChanged = then.tm_mday < now.tm_mday;
            }
        }
    }
    if (!dayChanged) {
        return false;
    }
    bool result = false;
    if (s->getBoolForKey("ON_NO_SECOND_STAGE") && !s->getBoolForKey("ON_YES_SECOND_STAGE")) {
        const int k = s->getIntegerForKey("NUMBER_OF_DAYS_SECOND", 0);
        // Stored values 0 and 1 are raised and answered with false; the third such call finds 2,
        // resets the counter and returns true.
        if (k < 2) {
            s->setIntegerForKey("NUMBER_OF_DAYS_SECOND", k + 1);
            result = false;
        } else {
            s->setIntegerForKey("NUMBER_OF_DAYS_SECOND", 0);
            result = true;
        }
    } else if (!s->getBoolForKey("ON_YES_SECOND_STAGE") && !s->getBoolForKey("ON_NOTREALLY_SECOND_STAGE") &&
               !s->getBoolForKey("ONNO_THANKS_FROM_LAST")) {
        // ON_NO_SECOND_STAGE is false here too, or the first branch would have been taken. With no
        // answer recorded there is no waiting counter, and nothing was written that needs a flush.
        return true;
    } else {
        const int k = s->getIntegerForKey("NUMBER_OF_DAYS_SECOND_YES", 0);
        // The longer wait after the other answers: seven calls raise the counter from 0 to 7, and
        // the eighth returns true.
        if (k < 7) {
            s->setIntegerForKey("NUMBER_OF_DAYS_SECOND_YES", k + 1);
            result = false;
        } else {
            s->setIntegerForKey("NUMBER_OF_DAYS_SECOND_YES", 0);
            result = true;
        }
    }
    s->flush();
    return result;
}

bool AdsPrioritywrapper::didShowRateApplicationPopup() {
    UserDefault* s = store();
    const int launches = s->getIntegerForKey("RATE_SESSION_COUNT", 0);
    // Everything down to resetDay only reads, so a refusal leaves the clock and the launch count
    // as they were.
    if (!bridge()->isNetworkAvailable()) return false;
    if (!didSessionIsLongEnough()) return false;
    if (launches < 3) return false;
    if (s->getBoolForKey("DONT_REMIND_REVIEW")) return false;
    resetDay();
    initializeSessionTime();
    // Has to follow initializeSessionTime, which adds one to this count; in the other order the
    // new count would begin at 1.
    s->setIntegerForKey("RATE_SESSION_COUNT", 0);
    return true;
}

bool AdsPrioritywrapper::didshowRateForSecondTime() {
    UserDefault* s = store();
    if (!bridge()->isNetworkAvailable()) return false;
    // Stands after the network check so that a game end without a connection does not use up a
    // step of the waiting counters.
    if (!IsDayChange()) return false;
    if (!didSessionIsLongEnough()) return false;
    if (s->getBoolForKey("DONT_REMIND_REVIEW")) return false;
    resetDay();
    initializeSessionTime();
    s->setIntegerForKey("RATE_SESSION_COUNT", 0);
    return true;
}

void AdsPrioritywrapper::rotateOffer(const char* key, void (*show)(int)) {
    UserDefault* s = store();
    const int state = s->getIntegerForKey(key, 0);
    // An unknown state shows nothing and stays stored as it is.
    if (state < 0 || state > 2) {
        return;
    }
    const bool experiment = me_bExperiment1Enabled;
    int next = state;
    // With ads on, the stored state is the offer shown now and next is the one for the following
    // call. From the initial 1 the experiment gives 1, 0, 1, 0; without it the order is 1, 2, 0,
    // 2, 0. With ads off the offer is fixed and the state returns to 0, where the rotation resumes
    // once ads are on.
    if (TimerClass::getInstance()->IsAdsEnabled()) {
        show(state);
        if (state == 0) {
            next = experiment ? 1 : 2;
        } else if (state == 1) {
            next = experiment ? 0 : 2;
        } else {
            next = 0;
        }
    } else {
        show(experiment ? 1 : 2);
        next = 0;
    }
    s->setIntegerForKey(key, next);
    s->flush();
}

void AdsPrioritywrapper::showReferalOnPriority() { rotateOffer("REFERALPRIO", showReferal); }

void AdsPrioritywrapper::showIncentiveOnPriority() { rotateOffer("INCENTIVEPRIO", showIncentive); }

void AdsPrioritywrapper::getZandriValues() {
    InterfaceManager* java = bridge();
    // The older reader: a pair is cut at its first "_" only, and no value
    // gets a default of its own.
    const auto pair = [](const std::string& text, int& first, int& second) {
        // "5_10" gives 5 and 10, and "5" gives 5 and 0. In "5_10_2" the whole rest "10_2" is
        // passed to toInt for the second value.
        const auto cut = text.find('_');
        if (cut == std::string::npos) {
            first = RemoteConfig::toInt(text);
            second = 0;
        } else {
            first = RemoteConfig::toInt(text.substr(0, cut));
            second = RemoteConfig::toInt(text.substr(cut + 1));
        }
    };
    pair(java->getWordHuntZandris(), me_iWordHuntQValue, me_iWordHuntCValue);
    pair(java->getWordSearchZandris(), me_iWordSearchQValue, me_iWordSearchCValue);
    pair(java->getFourLettersZandris(), me_iFourLetterQValue, me_iFourLetterCValue);
    pair(java->getQuizZandris(), me_iQuizCValue, me_iQuizCMValue);
    me_iLudoValue = RemoteConfig::toInt(java->getLudoZandris());
    me_iSnakeValue = RemoteConfig::toInt(java->getSnakeZandris());
    // Comes after the reads because they assign these variables unconditionally and would
    // overwrite anything set earlier.
    Globals::applyDefaultZandriValuesWhenAllZero();
}

void AdsPrioritywrapper::checkExperimentEnableConditions() { getZandriValues(); }

// Switches rotateOffer to its two-state order between 0 and 1.
void AdsPrioritywrapper::checkForExperimentationConditions() { me_bExperiment1Enabled = true; }
