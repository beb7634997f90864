#pragma once
// The bridge every test installs in place of the Java side: the host's
// recorder over the interface's base answers, with answers and reactions a
// test scripts by operation name. Every call is recorded with its arguments
// (as the host prints them and as plain values) and its answer.
//
//   TestBridge* bridge = TestBridge::install();
//   bridge->texts["getWordHuntZandris"] = "4_8";       // a text query
//   bridge->numbers["GetDurationForAds"] = 180;         // a number or flag query
//   bridge->reactions["fetchJsonData"] = [](const TestBridge::Call&) { ... };
//   EXPECT_EQ(bridge->count("ShowBanner"), 1);

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/HostBridge.h"

namespace engine {
namespace test {

class TestBridge : public HostBridge {
public:
    // Starts from the interface's base answers, without the values the host
    // fills in.
    TestBridge();

    // Installs a new bridge (this one, or a test's subclass of it) into the
    // holder, which owns it, and returns it.
    template <typename Bridge = TestBridge>
    static Bridge* install() {
        auto owned = std::make_unique<Bridge>();
        Bridge* raw = owned.get();
        InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(owned));
        return raw;
    }

    // Scripted answers, by operation name: texts for the text queries,
    // numbers for the number and flag queries (non-zero is true). An
    // operation without one answers the base.
    std::map<std::string, std::string> texts;
    std::map<std::string, std::int64_t> numbers;
    // What the Java side does when the operation is called, after the call
    // is recorded.
    std::map<std::string, std::function<void(const Call&)>> reactions;

    // Names of the calls so far, in order.
    std::vector<std::string> names() const;
    int count(const std::string& name) const;
    // The calls of that operation, in order.
    std::vector<Call> named(const std::string& name) const;
    void clearCalls() { m_calls.clear(); }

protected:
    void answer(const char* name, std::string& result) override;
    void answer(const char* name, bool& result) override;
    void answer(const char* name, int& result) override;
    void answer(const char* name, std::int64_t& result) override;
    void called(const Call& call) override;
};

}  // namespace test
}  // namespace engine
