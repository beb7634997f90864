#pragma once
// Fixture of the statistics and achievement tests: a fresh engine (empty
// writable directory, frozen clock, fresh key-value store and globals) and a
// recording bridge whose fetchJsonData answers like the app's Java side
// with the texts a test scripts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "common/Globals.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"
#include "tests/support/EngineTest.h"

namespace stats_test {

class RecordingBridge : public InterfaceManager {
public:
    struct Sent {
        std::string stats;
        std::string played;
    };

    // What the Java side holds; delivered on every fetchJsonData when set.
    bool javaHasTexts = false;
    std::string javaStats;
    std::string javaPlayed;

    int fetchCount = 0;
    std::vector<int> unlocked;
    std::vector<Sent> sent;

    void fetchJsonData() override {
        ++fetchCount;
        if (javaHasTexts) {
            me_StringStatsJson = javaStats;
            me_StringWHJson = javaPlayed;
        }
    }
    void SendJsonData(const std::string& stats, const std::string& played) override {
        sent.push_back({stats, played});
    }
    void UnlockAchievement(int id) override { unlocked.push_back(id); }

    static RecordingBridge* install() {
        auto owned = std::make_unique<RecordingBridge>();
        RecordingBridge* raw = owned.get();
        InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(owned));
        return raw;
    }
};

class StatsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bridge = RecordingBridge::install();
    }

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
        doc.Parse<rapidjson::kParseFullPrecisionFlag>(text.c_str());
        return doc;
    }

    RecordingBridge* bridge = nullptr;
};

}  // namespace stats_test
