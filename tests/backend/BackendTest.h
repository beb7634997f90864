#pragma once
// Fixture of the back-end tests: a fresh engine, a loopback server playing
// the stats server ("/stats/s", answering 200) and the user server, both
// addresses set, the current language HINDI and the word-hunt game.

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "backend/ConfigurationController.h"
#include "backend/StatsController.h"
#include "base/Globals.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/JniHelper.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/Jvm.h"
#include "tests/support/TestBridge.h"

namespace backend_test {

using Answer = engine::test::HttpTestServer::Answer;

// `text` cut at every `sep`; an empty text is one empty field.
inline std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

// A serialized stats queue ("|record|record...") as each record's
// comma-separated fields; the empty queue has none.
inline std::vector<std::vector<std::string>> queuedRecords(const std::string& payload) {
    std::vector<std::vector<std::string>> out;
    if (payload.empty()) return out;
    for (const std::string& line : split(payload.substr(1), '|')) out.push_back(split(line, ','));
    return out;
}

// Answers a handler holds until the test lets them go: a test of what
// happens while a request is on its way says when the answer comes, rather
// than racing a delay on a loaded machine.
class AnswerGate {
public:
    void release() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }
    // On a server thread, inside a handler.
    void wait() {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

class BackendTest : public engine::test::EngineTest {
protected:
    engine::test::HttpTestServer server;
    // Let go at the latest in TearDown, or the server's stop would wait on it.
    std::shared_ptr<AnswerGate> gate = std::make_shared<AnswerGate>();

    void SetUp() override {
        engine::test::EngineTest::SetUp();
        if (HasFatalFailure()) return;
        // A JVM started by an earlier test of this program answers nothing
        // scripted here.
        if (engine::JniHelper::getJavaVM()) engine::test::Jvm::resetForTest();
        ASSERT_TRUE(server.start());
        server.setAnswer("/stats/s", Answer(200, "ok"));
        ConfigurationController::setStatsServerAddress(server.baseUrl());
        ConfigurationController::setUserServerAddress(server.baseUrl());
        me_Language = "HINDI";
        me_iGame = 0;
        me_bIsNewUser = false;
        me_eRewardVideoCoins = 0;
        me_eBonusHints = 0;
        me_efClaimTimeDelay = 0.f;
        // The base bridge (no Java side), offline unless a test says so.
        engine::test::TestBridge::install();
    }

    void TearDown() override {
        gate->release();
        engine::test::EngineTest::TearDown();
        server.stop();
        ConfigurationController::setStatsServerAddress("");
        ConfigurationController::setUserServerAddress("");
    }

    InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

    // Steps frames until done(), polling about every 300 us, at most
    // `seconds` worth of polls on an idle machine: the bound is a count, so
    // a loaded machine gives the server more time, not less. The frames
    // carry no scheduler time, so timers (retries) only move with
    // stepSeconds.
    bool pumpUntil(const std::function<bool()>& done, double seconds = 120.0) {
        const long polls = std::lround(seconds * 1e6 / 300.0);
        for (long i = 0; !done(); ++i) {
            if (i >= polls) return false;
            stepFrames(1, 0.f);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }

    // Until every HTTP request has been answered and its completion has run.
    bool settle(double seconds = 120.0) {
        return pumpUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 0; }, seconds);
    }

    std::vector<std::string> statsBodies() const {
        std::vector<std::string> out;
        for (const auto& r : server.requestsFor("/stats/s")) out.push_back(r.body);
        return out;
    }

    StatsController* stats() { return StatsController::sharedController(); }

    std::string readFile(const std::string& name) const;
    void writeFile(const std::string& name, const std::string& content) const;
    bool fileExists(const std::string& name) const;
};

// The same with a JVM whose stand-ins answer a device id and a build
// version, for the exact wire texts.
class BackendJvmTest : public engine::test::JvmTestOn<BackendTest> {
protected:
    void SetUp() override {
        engine::test::JvmTestOn<BackendTest>::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::test::Jvm::answer("getUniqueDeviceId", "dev42");
        engine::test::Jvm::answer("getBuildVersion", "3.1.4");
    }
};

}  // namespace backend_test
