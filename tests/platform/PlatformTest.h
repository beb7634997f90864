#pragma once
// Fixture of the platform tests: a fresh engine, the real JVM with the Java
// stand-ins of the app (full ones unless a test swaps in the bare ones), the
// Android bridge in the holder, and a log of the custom events the bridge
// raises.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/StatsController.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "platform/AndroidInterfaceManager.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Jvm.h"

namespace platform_test {

using Args = std::vector<std::string>;
using engine::test::Jvm;

inline const std::vector<std::string>& bridgeEvents() {
    static const std::vector<std::string> names = {
        "PurchaseSucceed",         "PurchaseFailed",          "VideoAdsSucceed",
        "VideoAdsFailed",          "PlayServiceLogInSucceed", "PlayServiceLogInFailed",
        "PlayServiceLogOutSucceed", "PlayServiceLogOutFailed",
    };
    return names;
}

class PlatformTest : public engine::test::JvmTestOn<engine::test::EngineTest> {
protected:
    void SetUp() override {
        JvmTestOn::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        InterfaceManagerInstance::getInstance()->setInterfaceManager(nullptr);
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (const std::string& name : bridgeEvents()) {
            dispatcher->addCustomEventListener(name, [this, name](engine::EventCustom*) {
                events.push_back(name);
            });
        }
    }

    void TearDown() override {
        auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
        for (const std::string& name : bridgeEvents()) dispatcher->removeCustomEventListeners(name);
        JvmTestOn::TearDown();
    }

    InterfaceManager* bridge() {
        return InterfaceManagerInstance::getInstance()->getInterfaceManager();
    }
    AndroidInterfaceManager* android() { return dynamic_cast<AndroidInterfaceManager*>(bridge()); }

    // The counter records queued so far (and taken out of the queue).
    std::string takeCounters() {
        return StatsController::sharedController()->serializeCounterQueue();
    }

    std::vector<std::string> events;
};

inline bool contains(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}

}  // namespace platform_test
