/*
 * Each address is looked up afresh on every call: the host's setting first, then the environment
 * variable, else empty. Both sources pass through the same trimming.
 */
#include "backend/ConfigurationController.h"

#include <cstdlib>

const float MAX_RESEND_DELAY_TIME = 10.0f;

namespace {

// File-level rather than members, so the static setters work without an instance and a recreated
// controller still sees the values.
std::string s_statsAddress;
std::string s_userAddress;

std::string trimmed(std::string url) {
    while (!url.empty() && (url.back() == '/' || url.back() == ' ' || url.back() == '\n' ||
                            url.back() == '\r' || url.back() == '\t'))
        url.pop_back();
    // A text of only blanks and slashes ends up empty, which addressOf treats as not set.
    std::size_t start = 0;
    while (start < url.size() && (url[start] == ' ' || url[start] == '\t')) ++start;
    return url.substr(start);
}

std::string addressOf(const std::string& set, const char* envName) {
    if (!set.empty()) return set;
    const char* env = std::getenv(envName);
    return env ? trimmed(env) : std::string();
}

}  // namespace

std::string ConfigurationController::getStatsServerAddress() const {
    return addressOf(s_statsAddress, "ZUZE_STATS_SERVER");
}

std::string ConfigurationController::getUserServerAddress() const {
    return addressOf(s_userAddress, "ZUZE_USER_SERVER");
}

void ConfigurationController::setStatsServerAddress(const std::string& url) { s_statsAddress = trimmed(url); }

void ConfigurationController::setUserServerAddress(const std::string& url) { s_userAddress = trimmed(url); }
