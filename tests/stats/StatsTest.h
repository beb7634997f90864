#pragma once
// Fixture of the statistics and achievement tests: a fresh engine (empty
// writable directory, frozen clock, fresh key-value store and globals) and
// the test bridge, whose fetchJsonData answers like the app's Java side with
// the texts a test scripts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "base/Globals.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

namespace stats_test {

class StatsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
        // The Java side delivers what it holds, when it holds anything,
        // before fetchJsonData returns.
        bridge->reactions["fetchJsonData"] = [this](const engine::test::TestBridge::Call&) {
            if (java.hasTexts) {
                me_StringStatsJson = java.stats;
                me_StringWHJson = java.played;
            }
        };
    }

    // What the Java side holds.
    struct JavaSide {
        bool hasTexts = false;
        std::string stats;
        std::string played;
    };
    struct Sent {
        std::string stats;
        std::string played;
    };
    // The texts handed to the Java side for safekeeping, in order.
    std::vector<Sent> sent() const {
        std::vector<Sent> out;
        for (const auto& call : bridge->named("SendJsonData")) out.push_back({call.values[0], call.values[1]});
        return out;
    }
    // The achievements unlocked on the Java side, in order.
    std::vector<int> unlockedIds() const {
        std::vector<int> out;
        for (const auto& call : bridge->named("UnlockAchievement")) out.push_back(std::stoi(call.values[0]));
        return out;
    }
    int fetchCount() const { return bridge->count("fetchJsonData"); }

    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    std::string path(const std::string& name) { return writablePath() + name; }
    std::string readFile(const std::string& name) {
        auto* files = engine::FileUtils::getInstance();
        return files->isFileExist(path(name)) ? files->getStringFromFile(path(name)) : std::string();
    }
    void writeFile(const std::string& name, const std::string& text) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(text, path(name)));
    }
    bool exists(const std::string& name) { return engine::FileUtils::getInstance()->isFileExist(path(name)); }
    // Names in the writable directory that start with prefix.
    std::vector<std::string> filesStartingWith(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& n : engine::FileUtils::getInstance()->listFiles(writablePath())) {
            if (n.compare(0, prefix.size(), prefix) == 0) out.push_back(n);
        }
        return out;
    }

    static rapidjson::Document parse(const std::string& text) {
        rapidjson::Document doc;
        engine::json::parse<rapidjson::kParseFullPrecisionFlag>(doc, text);
        return doc;
    }

    engine::test::TestBridge* bridge = nullptr;
    JavaSide java;
};

// The same with the one-time XP migration already done, as on every launch
// after the first.
class MigratedStatsTest : public StatsTest {
protected:
    void SetUp() override {
        StatsTest::SetUp();
        if (HasFatalFailure()) return;
        store()->setBoolForKey("ISXPNOTNEWUSER", true);
    }
    StatsManager* stats() { return StatsManager::getInstance(); }
};

}  // namespace stats_test
