/*
 * Turns logins, account connections, wins, level-ups and language choices into named attribution
 * events, filtered by time and by what was already reported. Each filter reads a time or count
 * from UserConfiguration, converts times with getTimeDifferenceInHours, and sends through
 * AttributionService. The constructor stores the install time that the 340-hour limits are
 * measured from. Limits of 240 hours instead use a time of their own, which is renewed whenever
 * the event is sent.
 */
#include "common/AppsFlyerManager.h"

#include <cctype>
#include <cmath>

#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "platform/DeviceInfoInterface.h"

// --- manager ----------------------------------------------------------------------------------

AppsFlyerManager::AppsFlyerManager() {
    // The user id is set while the instance is being built, before any of its methods can send an
    // event.
    AttributionService::setCustomerUserId(DeviceInfoInterface::getInstance()->getUniqueDeviceId());
    UserConfiguration* config = UserConfiguration::getInstance();
    if (config->isFirstTimeLaunch()) config->saveGameInstallTime();
}

double AppsFlyerManager::getTimeDifferenceInHours(double t) const {
    // A time that was never stored counts as 250 hours. That exceeds 240, so a first connection or
    // language choice is reported; it is below 340, so wins and levels still count; and it lies
    // between the login windows d7 and d14, so no login event is sent.
    if (t <= 0) return 250.0;
    const double now = static_cast<double>(Globals::secondNow());
    // Callers compare whole hours: 5400 seconds is 1.5 and becomes 2, and a limit of 8 is already
    // reached after seven and a half hours.
    return std::round((now - t) / 3600.0);
}

std::string AppsFlyerManager::getGameCodeAndLanguageCode(int game, const std::string& language) const {
    std::string code;
    switch (game) {
    case 0: code = "_zandri_"; break;
    case 1: code = "_ws_"; break;
    case 2: code = "_quilo_"; break;
    case 4: code = "_qz_"; break;
    // Other game numbers add no code, leaving just the language; game 1 with "Hindi" gives
    // "_ws_hindi".
    default: break;
    }
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes outside ASCII can have where char is signed.
    for (char c : language) code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

void AppsFlyerManager::startTracking() { AttributionService::trackAppLaunch(); }

void AppsFlyerManager::postLoginEvent() {
    UserConfiguration* config = UserConfiguration::getInstance();
    const double h = getTimeDifferenceInHours(config->getGameInstallTime());
    if (h > 340) return;
    struct Window {
        const char* name;
        double from;
        double to;
        const char* text;
    };
    // Each window includes its start and excludes its end, so hour 32 belongs to d2 and not to d1.
    // The huge negative start lets d0 also take an install time that lies in the future after a
    // clock change. Hours from 176 up to 316 match no window.
    static const Window kWindows[] = {
        {"d0", -1e300, 8, "At first login between install_time +8 and install_time + 32 hours"},
        {"d1", 8, 32, "At first login between install_time +8 and install_time + 32 hours"},
        {"d2", 32, 56, "At first login between install_time +32 and install_time + 56 hours"},
        {"d3", 56, 80, "At first login between install_time +56 and install_time + 80 hours"},
        {"d4", 80, 104, "At first login between install_time +80 and install_time + 104 hours"},
        {"d5", 104, 128, "At first login between install_time +104 and install_time + 128 hours"},
        {"d6", 128, 152, "At first login between install_time +128 and install_time + 152 hours"},
        {"d7", 152, 176, "At first login between install_time +152 and install_time + 176 hours"},
        {"d14", 316, 340, "At first login between install_time +316 and install_time + 340 hours"},
    };
    for (const Window& w : kWindows) {
        if (h >= w.from && h < w.to) {
            // isFirstTimeLogin is asked only for the window that matches, so the names of the
            // other days are not touched.
            if (config->isFirstTimeLogin(w.name)) AttributionService::trackEvent(w.name, w.text);
            return;
        }
    }
}

void AppsFlyerManager::postGoogleLoginEvent() {
    UserConfiguration* config = UserConfiguration::getInstance();
    // Strictly more than 240, so exactly 240 rounded hours is still too early. The new time is
    // saved along with the event and starts the next wait.
    if (getTimeDifferenceInHours(config->getGoogleLoginTime()) > 240) {
        config->saveGoogleLoginTime();
        AttributionService::trackEvent("googleconnect", "When user google connects before install_time + 340 hours");
    }
}

void AppsFlyerManager::postFacebookLoginEvent() {
    UserConfiguration* config = UserConfiguration::getInstance();
    if (getTimeDifferenceInHours(config->getFacebookLoginTime()) > 240) {
        config->saveFacebookLoginTime();
        AttributionService::trackEvent("fbconnect", "When user fb connects before install_time + 340 hours");
    }
}

void AppsFlyerManager::postGameCompletedEvent(int game, const std::string& language) {
    UserConfiguration* config = UserConfiguration::getInstance();
    if (getTimeDifferenceInHours(config->getGameInstallTime()) > 340) return;
    // The count before this win: 4 means that the fifth has just been won. Wins after the 340
    // hours return above and are not added.
    const long long count = static_cast<long long>(config->getGameCompleted(game, language));
    config->setGameCompleted(game, language, static_cast<double>(count + 1));
    const char* suffix = count == 4 ? "_5" : count == 9 ? "_10" : count == 14 ? "_15" : nullptr;
    // A fifth win in game 1 with "Hindi" sends "games_won_ws_hindi_5". Other counts are saved
    // without an event.
    if (suffix)
        AttributionService::trackEvent("games_won" + getGameCodeAndLanguageCode(game, language) + suffix,
                                       "When user wins games across all modes within install_time + 340 hours");
}

void AppsFlyerManager::postLevelUpEvent(int game, int level) {
    UserConfiguration* config = UserConfiguration::getInstance();
    if (getTimeDifferenceInHours(config->getGameInstallTime()) > 340) return;
    const char* prefix = nullptr;
    switch (game) {
    case 0: prefix = "wordhunt_level_"; break;
    case 1: prefix = "wordsearch_level_"; break;
    case 2: prefix = "fourletters_level_"; break;
    case 4: prefix = "desiquiz_level_"; break;
    // Unlike getGameCodeAndLanguageCode, an unlisted game ends here, so prefix is never null
    // below.
    default: return;
    }
    const std::string text = std::to_string(level);
    AttributionService::trackEvent(prefix + text,
                                   "When user levels up to level " + text + " before install_time + 340 hours");
}

void AppsFlyerManager::postDailyQuizStarted() {
    AttributionService::trackEvent("dailyquiz_started", "When user starts playing Daily Quiz");
}

void AppsFlyerManager::postLanguageChangeEvent(const std::string& language) {
    UserConfiguration* config = UserConfiguration::getInstance();
    // One time is shared by all languages: a switch to a second language within 240 hours of a
    // reported one is not sent.
    if (getTimeDifferenceInHours(config->getLanguageChangeTime()) > 240) {
        config->saveLanguageChangeTime();
        AttributionService::trackEvent("language_" + language, "When the user chooses language as " + language);
    }
}

// The two texts are the name and phone number the player typed: personal
// data that must not reach the attribution service, so only the interest
// itself is reported.
void AppsFlyerManager::postNameAndPhoneNumberEvent(const std::string& /*first*/, const std::string& /*second*/) {
    AttributionService::trackEvent("research_interest", "User interested for research popup");
}
