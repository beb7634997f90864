#pragma once
// Install attribution and early-engagement events for the attribution
// service. Most events are limited to the first 340 hours after install and
// several to their first occurrence. Times are measured against the install
// time kept in the typed settings.
//
// The attribution service itself cannot exist on a desktop: its three
// operations (customer user id, app launch, event with name and value text)
// go to a small recording layer that tests and the host read.

#include <string>
#include <vector>

// What reached the attribution service, in order.
struct AttributionRecord {
    enum class Kind { CustomerUserId, AppLaunch, Event };
    Kind kind;
    std::string name;   // event name, or the customer user id
    std::string value;  // event value text
};

class AttributionService {
public:
    static void setCustomerUserId(const std::string& id);
    static void trackAppLaunch();
    static void trackEvent(const std::string& name, const std::string& value);

    static const std::vector<AttributionRecord>& records();
    // Only the events (kind Event), in order.
    static std::vector<AttributionRecord> events();
    static void clear();
};

class AppsFlyerManager {
public:
    static AppsFlyerManager* getInstance();
    // For tests: forget the instance so the next getInstance() creates one.
    static void destroyInstance();

    void startTracking();
    void pauseTracking() {}
    void postLoginEvent();
    void postGoogleLoginEvent();
    void postFacebookLoginEvent();
    void postGameCompletedEvent(int game, const std::string& language);
    void postLevelUpEvent(int game, int level);
    void postDailyQuizStarted();
    void postLanguageChangeEvent(const std::string& language);
    void postNameAndPhoneNumberEvent(const std::string& first, const std::string& second);

    // Hours since a stored time t: 250 when t <= 0, otherwise
    // (now - t) / 3600 rounded half away from zero.
    double getTimeDifferenceInHours(double t) const;
    // "_zandri_", "_ws_", "_quilo_", "_qz_" (or nothing) + lower-case language.
    std::string getGameCodeAndLanguageCode(int game, const std::string& language) const;

private:
    AppsFlyerManager();
    static AppsFlyerManager* m_instance;
};
