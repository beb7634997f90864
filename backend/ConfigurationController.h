#pragma once
// Configuration of the back end: the two server base addresses and the stats
// pipeline's sampling rate and send interval.
//
// The base addresses are settings with nothing built in: the host sets them
// (setStatsServerAddress / setUserServerAddress) or they come from the
// environment ("ZUZE_STATS_SERVER", "ZUZE_USER_SERVER"). Without an address
// nothing is sent: stats records stay queued (and go to the backlog at
// background) and user-server messages are not queued.

#include <string>

#include "backend/IController.h"
#include "engine/base/Singleton.h"

// The longest retry delay of the transaction queue, in seconds.
extern const float MAX_RESEND_DELAY_TIME;

// The host's addresses are process settings, not engine state, so a fresh
// engine keeps them; tests set them explicitly.
class ConfigurationController
    : public IController,
      public engine::Singleton<ConfigurationController, engine::resetOrder::kConfiguration> {
public:
    static ConfigurationController* sharedController() { return getInstance(); }

    void initListeners(engine::Ref*) override {}
    void removeListeners() override {}
    void registerListener(engine::Ref*, const char*) override {}
    void deregisterListener(const char*) override {}

    // Origins without a trailing slash (a trailing "/" given is dropped);
    // empty when no address is set.
    std::string getStatsServerAddress() const;
    std::string getUserServerAddress() const;
    float getStatsSamplingRate() const { return 0.9f; }
    int getStatsUpdateInterval() const { return 30; }

    // Settings of the host; they take precedence over the environment. An
    // empty text falls back to the environment again.
    static void setStatsServerAddress(const std::string& url);
    static void setUserServerAddress(const std::string& url);

protected:
    friend Singleton;
    ConfigurationController() = default;
};
