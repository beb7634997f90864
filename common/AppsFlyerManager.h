#pragma once
// Install attribution and early-engagement events for the attribution
// service. Most events are limited to the first 340 hours after install and
// several to their first occurrence, so the service sees on which days new
// players come back, how far they level up, how many puzzles they win,
// whether they connect an account, pick a language, start the daily quiz or
// volunteer for research. Times are measured against the install time kept
// in the typed settings.
//
// The service's three operations go through platform/Attribution.h.

#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "platform/Attribution.h"

class AppsFlyerManager : public engine::Singleton<AppsFlyerManager, engine::resetOrder::kReporting> {
public:

    // Reports an app launch (launch and every return to the foreground).
    void startTracking();
    // Going to the background: nothing to do.
    void pauseTracking() {}
    // The day windows "d0" .. "d7", "d14", each once per installation.
    void postLoginEvent();
    // "googleconnect" / "fbconnect", at most once per 240 hours.
    void postGoogleLoginEvent();
    void postFacebookLoginEvent();
    // Counts a won puzzle (eGame, language); the 5th, 10th and 15th within
    // 340 hours of the install send "games_won<code>_5/_10/_15".
    void postGameCompletedEvent(int game, const std::string& language);
    // "<game>_level_<n>" within 340 hours of the install, word games only.
    void postLevelUpEvent(int game, int level);
    void postDailyQuizStarted();
    // "language_<name>", at most once per 240 hours.
    void postLanguageChangeEvent(const std::string& language);
    // "<first>_<second>" of the research popup.
    void postNameAndPhoneNumberEvent(const std::string& first, const std::string& second);

    // Hours since a stored time t: 250 when t <= 0, otherwise
    // (now - t) / 3600 rounded half away from zero.
    double getTimeDifferenceInHours(double t) const;
    // "_zandri_", "_ws_", "_quilo_", "_qz_" (or nothing) + lower-case language.
    std::string getGameCodeAndLanguageCode(int game, const std::string& language) const;

private:
    friend Singleton;
    AppsFlyerManager();
    // A new process has neither the manager nor the service's state.
    static void resetInstance() {
        destroyInstance();
        AttributionService::clear();
    }
};
