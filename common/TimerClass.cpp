#include "common/TimerClass.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <ctime>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "common/Globals.h"
#include "common/LanguageNames.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"

using namespace engine;

TimerClass* TimerClass::getInstance() {
    static TimerClass* instance = new TimerClass();
    return instance;
}

void TimerClass::initializeParameters() {
    UserDefault* store = UserDefault::getInstance();
    InterfaceManager* bridge = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    if (!store->getBoolForKey("ISTIMSTAMPINIT")) {
        store->setBoolForKey("ISTIMSTAMPINIT", true);
        store->setIntegerForKey("TIMESTAMPTOTAL", 0);
        store->flush();
    }
    me_eTimeStampIncentive = bridge->getIncentiveTimeStamp();
    PlayerController::sharedController()->addCoins(bridge->getIncentiveCoins(),
                                              COIN_REWARD_TIMER_INCENTIVE, eGame_None);
    PlayerController::sharedController()->addHints(bridge->getIncentiveHints(), HINT_REWARD_INCENTIVE,
                                              "");
    // The language the Java side holds. An empty answer (nothing chosen
    // there yet) or a name that is not one of the twelve would wipe the
    // player's language or end up in keys and file names: keep the stored
    // one then.
    const std::string language = bridge->getSelectedLanguage();
    if (isKnownLanguageName(language)) {
        store->setStringForKey("Language", language);
        me_Language = language;
    }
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

double TimerClass::getDifferenceBetweenSessionStartAndEnd() {
    const std::time_t now = Clock::now();
    const std::string text = UserDefault::getInstance()->getStringForKey(
        "SESSION_START_TIME", Clock::ctimeText(now));
    std::time_t start = now;
    // A start text that does not parse counts as a session of zero length.
    if (!Clock::parseCtime(text, start)) {
        start = now;
    }
    return std::difftime(now, start);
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
