#include "common/TimerClass.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

// Local midnight at the start of 1 January 1900: where a stored text time
// that was never written (or does not parse) is taken to lie.
std::time_t startOf1900() {
    std::tm tm{};
    tm.tm_year = 0;
    tm.tm_mon = 0;
    tm.tm_mday = 1;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// The stored "TIMESTAMPSTARTING" moment as local broken-down time; false
// when it was never stored or does not parse.
bool incentiveStart(std::tm& out) {
    const std::string text = UserDefault::getInstance()->getStringForKey("TIMESTAMPSTARTING", "");
    std::time_t t = 0;
    if (text.empty() || !Clock::parseCtime(text, t)) {
        return false;
    }
    return localtime_r(&t, &out) != nullptr;
}

}  // namespace

void TimerClass::initializeParameters() {
    UserDefault* store = UserDefault::getInstance();
    InterfaceManager* java = bridge();
    if (!store->getBoolForKey("ISTIMSTAMPINIT")) {
        store->setBoolForKey("ISTIMSTAMPINIT", true);
        store->setIntegerForKey("TIMESTAMPTOTAL", 0);
        store->flush();
    }
    me_eTimeStampIncentive = java->getIncentiveTimeStamp();
    const int coins = java->getIncentiveCoins();
    const int hints = java->getIncentiveHints();
    grantIncentiveOnce(me_eTimeStampIncentive, coins, hints);
    // The language the Java side holds. An empty answer (nothing chosen
    // there yet) or a name that is not one of the twelve would wipe the
    // player's language or end up in keys and file names: keep the stored
    // one then.
    const std::string language = java->getSelectedLanguage();
    if (isKnownLanguageName(language)) {
        store->setStringForKey("Language", language);
        me_Language = language;
    }
}

// The Java side keeps answering the reward of the offer the player took on
// every launch and return to the foreground until a new offer replaces it:
// it is paid once per offer, the offer being known by its end time, and
// the payment is recorded in the same flush as the new balance. A count of
// zero or less is no reward and takes nothing away.
void TimerClass::grantIncentiveOnce(std::int64_t offerEnd, int coins, int hints) {
    if (coins <= 0 && hints <= 0) return;
    UserDefault* store = UserDefault::getInstance();
    if (store->isValueForKey(kIncentiveGrantedKey) && store->getInt64ForKey(kIncentiveGrantedKey) == offerEnd) {
        return;
    }
    // The offer marked paid, its coins and its hints: one commit.
    PlayerController::OneCommit commit;
    store->setInt64ForKey(kIncentiveGrantedKey, offerEnd);
    PlayerController* wallet = PlayerController::sharedController();
    if (coins > 0) wallet->addCoins(coins, COIN_REWARD_TIMER_INCENTIVE, eGame_None);
    if (hints > 0) wallet->addHints(hints, HINT_REWARD_INCENTIVE, "");
}

bool TimerClass::IsAdsEnabled() {
    bool ads = false;
    if (Globals::millisecondNow() > me_eTimeStampIncentive) {
        me_eTimeStampIncentive = 0;
        ads = true;
    }
    me_bAds = ads;
    UserDefault::getInstance()->setBoolForKey("ADVERTISEMENTS", ads);
    return ads;
}

std::string TimerClass::getTimeLapse() {
    std::int64_t leftSeconds = (me_eTimeStampIncentive - Globals::millisecondNow()) / 1000;
    // The badge is only shown while the period runs; a period already over
    // (or an absurd end time from the Java side) must not print negative or
    // wrapped-around numbers.
    if (leftSeconds < 0) leftSeconds = 0;
    if (leftSeconds > INT_MAX) leftSeconds = INT_MAX;
    const int left = static_cast<int>(leftSeconds);
    const int days = left / 86400;
    const int hours = left / 3600;
    const int hourOfDay = hours - days * 24;
    char text[64];
    if (days < 1) {
        std::snprintf(text, sizeof(text), "%02d:%02d:%02d", hourOfDay, left / 60 - hours * 60, left % 60);
    } else {
        std::snprintf(text, sizeof(text), " AdsFree For %d days", days + (hourOfDay > 0 ? 1 : 0));
    }
    return text;
}

bool TimerClass::DidShowAd() {
    const std::int64_t last = UserDefault::getInstance()->getIntegerForKey("LAUNCHADSTARTTIME", 0);
    std::int64_t difference = static_cast<std::int64_t>(Clock::secondsOfDay()) - last;
    if (difference < 0) difference = -difference;
    return difference >= me_iAdsDisplayCount;
}

void TimerClass::resetAdTime() {
    stampInterstitialClock();
    UserDefault::getInstance()->flush();
}

void TimerClass::stampInterstitialClock() {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("LAUNCHADSTARTTIME", Clock::secondsOfDay());
    store->setInt64ForKey("LAUNCHADSTARTMOMENT", static_cast<std::int64_t>(Clock::now()));
}

std::int64_t TimerClass::secondsSinceInterstitial() {
    UserDefault* store = UserDefault::getInstance();
    const std::int64_t now = static_cast<std::int64_t>(Clock::now());
    const int dayNow = Clock::secondsOfDay();
    const int stored = store->getIntegerForKey("LAUNCHADSTARTTIME", 0);
    if (store->isValueForKey("LAUNCHADSTARTMOMENT")) {
        const std::int64_t moment = store->getInt64ForKey("LAUNCHADSTARTMOMENT", 0);
        // The moment's own time of day: now's, moved back by the span.
        const std::int64_t span = now - moment;
        const std::int64_t dayOfMoment = ((dayNow - span) % 86400 + 86400) % 86400;
        if (dayOfMoment == stored) return span;
    }
    return ((static_cast<std::int64_t>(dayNow) - stored) % 86400 + 86400) % 86400;
}

bool TimerClass::checkForProgressResetForNewDay() {
    const std::tm now = Clock::localNow();
    char today[32];
    std::snprintf(today, sizeof(today), "%02d/%02d/%04d", now.tm_mday, now.tm_mon + 1,
                  now.tm_year + 1900);

    UserConfiguration* config = UserConfiguration::getInstance();
    const std::string stored = config->getResetDateProgressBar();
    std::vector<std::string> pieces;
    std::string::size_type start = 0;
    while (true) {
        const auto slash = stored.find('/', start);
        pieces.push_back(stored.substr(start, slash == std::string::npos ? std::string::npos
                                                                          : slash - start));
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    if (pieces.size() != 3) {
        return false;
    }
    const int d = std::atoi(pieces[0].c_str());
    const int m = std::atoi(pieces[1].c_str());
    const int y = std::atoi(pieces[2].c_str());
    if (d >= now.tm_mday && m >= now.tm_mon + 1 && y >= now.tm_year + 1900) {
        return false;
    }
    if (now.tm_hour <= 3) {
        return false;
    }
    config->setResetDateProgressBar(today);
    return true;
}

double TimerClass::getDifferenceBetweenSessionStartAndEnd() {
    const std::time_t now = Clock::now();
    const std::string text = UserDefault::getInstance()->getStringForKey(
        "SESSION_START_TIME", Clock::ctimeText(now));
    std::time_t start = now;
    // A start text that does not parse counts as a session of zero length:
    // the session length is an analytics value, and a century-long session
    // would only distort it.
    if (!Clock::parseCtime(text, start)) {
        start = now;
    }
    return std::difftime(now, start);
}

double TimerClass::getDifferenceBetweenLastBgPopupShown() {
    const std::time_t now = Clock::now();
    const std::string text = UserConfiguration::getInstance()->getTimeForBgPopup();
    std::time_t shown = 0;
    if (!Clock::parseCtime(text, shown)) {
        shown = startOf1900();
    }
    return std::difftime(now, shown);
}

bool TimerClass::isTimerExists() {
    me_eTimeStampIncentive = UserDefault::getInstance()->getIntegerForKey("TIMESTAMPTOTAL", 0);
    return me_eTimeStampIncentive > 0;
}

int TimerClass::getNoOfDays() {
    std::tm start{};
    // No stored start: no offer ran, so no days are left.
    if (!incentiveStart(start)) return 0;
    const std::tm now = Clock::localNow();
    const int left = UserDefault::getInstance()->getIntegerForKey("INCENTIVEDAYSLEFT", 0) -
                     std::abs(start.tm_mday - now.tm_mday);
    return left > 0 ? left : 0;
}

namespace {

// The incentive end time less the (absolute) day, hour, minute and second
// differences between the stored start and now, in milliseconds; nothing
// is left when no start was stored.
std::int64_t incentiveMillisLeft() {
    std::tm start{};
    if (!incentiveStart(start)) return 0;
    const std::tm now = Clock::localNow();
    const std::int64_t days = std::abs(start.tm_mday - now.tm_mday);
    const std::int64_t hours = std::abs(start.tm_hour - now.tm_hour);
    const std::int64_t minutes = std::abs(start.tm_min - now.tm_min);
    const std::int64_t seconds = std::abs(start.tm_sec - now.tm_sec);
    return me_eTimeStampIncentive -
           (seconds * 1000 + minutes * 60000 + days * 86400000LL + hours * 3600000LL);
}

}  // namespace

int TimerClass::getHours() {
    const std::int64_t value = incentiveMillisLeft() / 86400000LL;
    if (value <= 0) return 0;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int TimerClass::getMinutes() {
    const std::int64_t value = incentiveMillisLeft() / 3600000LL;
    if (value <= 0) return 0;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

void TimerClass::getDifferenceBetweenDates() {}

std::int64_t timeval_diff(struct timeval* result, const struct timeval* a, const struct timeval* b) {
    if (a == nullptr || b == nullptr) return 0;
    const std::int64_t difference =
        (static_cast<std::int64_t>(a->tv_sec) - static_cast<std::int64_t>(b->tv_sec)) * 1000000LL +
        (static_cast<std::int64_t>(a->tv_usec) - static_cast<std::int64_t>(b->tv_usec));
    if (result != nullptr) {
        std::int64_t seconds = difference / 1000000LL;
        std::int64_t micros = difference % 1000000LL;
        if (micros < 0) {
            micros += 1000000LL;
            seconds -= 1;
        }
        result->tv_sec = static_cast<time_t>(seconds);
        result->tv_usec = static_cast<suseconds_t>(micros);
    }
    return difference;
}
