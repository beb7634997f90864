// The host's recorder and the tests' scripted bridge built on it, over
// every operation of the bridge's table.
#include "host/HostBridge.h"

#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Node.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

namespace {

using engine::test::TestBridge;

class HostBridgeTest : public engine::test::EngineTest {};

// Calls `operation` on both bridges with value-initialised arguments and
// checks that the recorder saw it under its own name, with one argument per
// parameter, and passed the base answer on.
template <typename R, typename... Parameters>
void checkOperation(const char* name, R (InterfaceManager::*operation)(Parameters...),
                    TestBridge& bridge, InterfaceManager& base) {
    std::tuple<std::decay_t<Parameters>...> arguments{};
    const std::size_t before = bridge.calls().size();
    auto call = [&](InterfaceManager& target) {
        return std::apply([&](auto&... a) { return (target.*operation)(a...); }, arguments);
    };
    if constexpr (std::is_void_v<R>) {
        call(bridge);
    } else {
        EXPECT_EQ(call(bridge), call(base)) << name;
    }
    ASSERT_EQ(bridge.calls().size(), before + 1) << name;
    const HostBridge::Call& seen = bridge.calls().back();
    EXPECT_EQ(seen.name, name);
    EXPECT_EQ(seen.args.size(), sizeof...(Parameters)) << name;
    EXPECT_EQ(seen.values.size(), sizeof...(Parameters)) << name;
    EXPECT_EQ(seen.result.empty(), std::is_void_v<R>) << name;
}

TEST_F(HostBridgeTest, EveryOperationIsRecordedAndAnswersTheBase) {
    TestBridge bridge;
    InterfaceManager base;
#define CHECK_OPERATION(result, name, parameters, arguments, answer, android) \
    checkOperation(#name, &InterfaceManager::name, bridge, base);
    BRIDGE_OPERATIONS(CHECK_OPERATION)
#undef CHECK_OPERATION
}

TEST_F(HostBridgeTest, ArgumentsAsPrintedAndAsPassed) {
    TestBridge* bridge = TestBridge::install();
    InterfaceManager* b = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    b->ShowToastMessage("say \"hi\"\n\\ नमस्ते");
    engine::Node* node = engine::Node::create();
    b->ShowNativeAds(3, 10, 20, 300, 250, node, static_cast<NatitiveAdPopupType>(2));
    b->ShowNativeAds(3, 10, 20, 300, 250, nullptr, static_cast<NatitiveAdPopupType>(2));
    b->NotificationStatus(true);

    const auto& calls = bridge->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"\"say \\\"hi\\\"\\n\\\\ नमस्ते\""}));
    EXPECT_EQ(calls[0].values, (std::vector<std::string>{"say \"hi\"\n\\ नमस्ते"}));
    EXPECT_EQ(calls[1].values, (std::vector<std::string>{"3", "10", "20", "300", "250", "node", "2"}));
    EXPECT_EQ(calls[2].values[5], "null");
    EXPECT_EQ(HostBridge::format(calls[3]), "NotificationStatus(true)");

    b->getLudoZandris();
    EXPECT_EQ(HostBridge::format(bridge->calls().back()), "getLudoZandris() -> \"25\"");
}

TEST_F(HostBridgeTest, ScriptedAnswersAreReturnedAndRecorded) {
    TestBridge* bridge = TestBridge::install();
    InterfaceManager* b = InterfaceManagerInstance::getInstance()->getInterfaceManager();
    bridge->texts["GetPrice"] = "₹ 10";
    bridge->numbers["isVideoAdsAvailable"] = 1;
    bridge->numbers["getIncentiveCoins"] = 40;
    bridge->numbers["GetDurationForAds"] = 1716200000123LL;
    EXPECT_EQ(b->GetPrice(1), "₹ 10");
    EXPECT_TRUE(b->isVideoAdsAvailable());
    EXPECT_EQ(b->getIncentiveCoins(), 40);
    EXPECT_EQ(b->GetDurationForAds(), 1716200000123LL);
    EXPECT_EQ(bridge->named("GetPrice")[0].result, "\"₹ 10\"");
    EXPECT_EQ(bridge->named("GetDurationForAds")[0].result, "1716200000123");
    // Unscripted operations keep the base answer.
    EXPECT_EQ(b->getWordHuntZandris(), "3_6");
    EXPECT_FALSE(b->isNetworkAvailable());
}

// A reaction runs once the call is recorded, and may call the bridge again.
TEST_F(HostBridgeTest, ReactionsRunAfterTheCallIsRecorded) {
    TestBridge* bridge = TestBridge::install();
    std::vector<std::string> seen;
    bridge->reactions["ShowVideoAd"] = [&](const TestBridge::Call& call) {
        seen = call.values;
        EXPECT_EQ(bridge->count("ShowVideoAd"), 1);
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->onVideoAdsSuccess();
    };
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->ShowVideoAd(1, "WordHuntQuest");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "WordHuntQuest"}));
    EXPECT_EQ(bridge->names(), (std::vector<std::string>{"ShowVideoAd", "onVideoAdsSuccess"}));
}

}  // namespace
