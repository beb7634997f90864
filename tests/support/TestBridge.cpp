/*
 * Lets a test script the host's answers and reactions by operation name. Each answer() overload
 * overwrites the result only when a script exists for that name, so otherwise the value passed in
 * stands. called() then runs the scripted reaction, and names(), count() and named() search the
 * recorded calls.
 */
#include "tests/support/TestBridge.h"

namespace engine {
namespace test {

TestBridge::TestBridge() : HostBridge(false) {
    m_bNetworkAvailable = false;
    m_strBonusTime.clear();
    m_strQzEnabled.clear();
    m_strDailyChallengeRewards.clear();
    m_iReferalCoins = 0;
    m_iReferalHints = 0;
    m_strProfileName.clear();
}

std::vector<std::string> TestBridge::names() const {
    std::vector<std::string> out;
    for (const Call& call : calls()) out.push_back(call.name);
    return out;
}

int TestBridge::count(const std::string& name) const {
    int n = 0;
    for (const Call& call : calls()) n += call.name == name ? 1 : 0;
    return n;
}

std::vector<TestBridge::Call> TestBridge::named(const std::string& name) const {
    std::vector<Call> out;
    for (const Call& call : calls()) {
        if (call.name == name) out.push_back(call);
    }
    return out;
}

void TestBridge::answer(const char* name, std::string& result) {
    const auto it = texts.find(name);
    if (it != texts.end()) result = it->second;
}

void TestBridge::answer(const char* name, bool& result) {
    const auto it = numbers.find(name);
    // Flags share the map with the numbers, so 180 reads as true and 0 as false.
    if (it != numbers.end()) result = it->second != 0;
}

void TestBridge::answer(const char* name, int& result) {
    const auto it = numbers.find(name);
    if (it != numbers.end()) result = static_cast<int>(it->second);
}

void TestBridge::answer(const char* name, std::int64_t& result) {
    const auto it = numbers.find(name);
    if (it != numbers.end()) result = it->second;
}

void TestBridge::called(const Call& call) {
    const auto it = reactions.find(call.name);
    // A copy: the reaction may script the bridge anew.
    if (it != reactions.end()) {
        const std::function<void(const Call&)> reaction = it->second;
        // The call is copied too, because a reaction may run clearCalls() or call the bridge again
        // and so change the list this reference may point into.
        const Call seen = call;
        reaction(seen);
    }
}

}  // namespace test
}  // namespace engine
