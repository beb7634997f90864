#pragma once
// A bridge for the app-shell tests: the host's recording bridge with
// scripted answers for the getters the launch reads (texts by operation
// name, numbers in the value members). Installed into the bridge holder for
// one test; the holder owns it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/HostBridge.h"
#include "platform/InterfaceManager.h"

class AppTestBridge : public HostBridge {
public:
    // Starts from the interface's base answers (the host fills a few in).
    AppTestBridge() : HostBridge(false) {
        m_bNetworkAvailable = false;
        m_strBonusTime.clear();
        m_strQzEnabled.clear();
        m_strDailyChallengeRewards.clear();
        m_iReferalCoins = 0;
        m_iReferalHints = 0;
        m_strProfileName.clear();
    }

    // Installs a new bridge into the holder and returns it.
    static AppTestBridge* install() {
        auto owned = std::make_unique<AppTestBridge>();
        AppTestBridge* raw = owned.get();
        InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(owned));
        return raw;
    }

    // Scripted text answers, by operation name.
    std::map<std::string, std::string> texts;
    long long durationForAds = 0;

    // Names of the calls so far, in order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& call : calls()) {
            out.push_back(call.name);
        }
        return out;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& call : calls()) {
            n += call.name == name ? 1 : 0;
        }
        return n;
    }

#define APP_TEST_TEXT(op)                                  \
    std::string op() override {                            \
        const std::string base = HostBridge::op();         \
        const auto it = texts.find(#op);                   \
        return it == texts.end() ? base : it->second;      \
    }
    APP_TEST_TEXT(getWordHuntZandris)
    APP_TEST_TEXT(getWordSearchZandris)
    APP_TEST_TEXT(getFourLettersZandris)
    APP_TEST_TEXT(getSnakeZandris)
    APP_TEST_TEXT(getQuizZandris)
    APP_TEST_TEXT(getLudoZandris)
    APP_TEST_TEXT(getBonusTimeString)
    APP_TEST_TEXT(getQzEnabledString)
    APP_TEST_TEXT(getTheExperimentName)
    APP_TEST_TEXT(getIncentivePriorityString)
    APP_TEST_TEXT(getDailyChallengeRewards)
    APP_TEST_TEXT(getInviteFriendValues)
    APP_TEST_TEXT(getProfileName)
    APP_TEST_TEXT(getSelectedLanguage)
#undef APP_TEST_TEXT

    std::int64_t GetDurationForAds() override {
        HostBridge::GetDurationForAds();
        return durationForAds;
    }
};
