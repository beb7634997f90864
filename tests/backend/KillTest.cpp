// SIGKILL at random points of a run of grants, spends and backgrounds, 100
// times. After each kill the test "restarts" the app on the same writable
// directory and checks that the wallet holds the balance of its last change
// and that every record the backlog files held at the kill is delivered.
//
// The run itself is this test program started again as a child with
// ZUZE_KILL_CHILD_DIR set, running only the disabled WalletKillChild test.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "backend/UserConfiguration.h"
#include "engine/base/Clock.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/backend/BackendTest.h"
#include "tests/support/KillDriver.h"

namespace backend_test {
namespace {

const char* const kChildServerEnv = "ZUZE_KILL_CHILD_SERVER";

const char* const kBacklogFiles[] = {"unflushed_stats.bin", "unflushed_stats_economy.bin",
                                     "unflushed_stats_user.bin", "unflushed_stats_time.bin"};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void appendLog(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) < 0) std::abort();
}

// --- the child ------------------------------------------------------------------------

class WalletKillChild : public engine::test::EngineTest {};

TEST_F(WalletKillChild, DISABLED_Run) {
    const char* dir = engine::test::killChildDir();
    if (!dir) GTEST_SKIP() << "runs only as the child of WalletKillTest";
    // The fixture runs on the parent's directory already.
    engine::Clock::useRealTime();
    ConfigurationController::setStatsServerAddress(std::getenv(kChildServerEnv));
    ConfigurationController::setUserServerAddress("");
    std::mt19937 random(static_cast<unsigned>(engine::test::killChildSeed()));

    const int log = ::open((std::string(dir) + "wallet.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(log, 0);
    const int backlogLog = ::open((std::string(dir) + "backlog.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ASSERT_GE(backlogLog, 0);
    PlayerController* wallet = PlayerController::sharedController();
    StatsController* stats = StatsController::sharedController();
    stats->open("app_open", 0);

    for (int op = 0; op < 20000; ++op) {
        const int kind = static_cast<int>(random() % 10);
        if (kind < 3) {
            const int n = 1 + static_cast<int>(random() % 50);
            appendLog(log, "P C " + std::to_string(wallet->getCoinCount() + n));
            wallet->addCoins(n, COIN_REWARD_PURCHASED);
            appendLog(log, "D C " + std::to_string(wallet->getCoinCount()));
        } else if (kind < 6) {
            const int n = 1 + static_cast<int>(random() % 60);
            appendLog(log, "P C " + std::to_string(std::max(0, wallet->getCoinCount() - n)));
            wallet->addCoins(-n, COIN_USED_FOR_HINTS);
            appendLog(log, "D C " + std::to_string(wallet->getCoinCount()));
        } else if (kind < 8) {
            const int n = random() % 2 ? 2 : -1;
            appendLog(log, "P H " + std::to_string(std::max(0, wallet->getHintCount() + n)));
            wallet->addHints(n, n > 0 ? HINT_REWARD_PURCHASED : HINT_REWARD_UNKNOWN);
            appendLog(log, "D H " + std::to_string(wallet->getHintCount()));
        } else if (kind == 8) {
            stats->count("kill_test", op, "round" + std::to_string(engine::test::killChildSeed()), "", "", "", "",
                         random() % 4 == 0);
        } else if (random() % 4 == 0) {
            // Background and back, as the lifecycle does.
            wallet->applicationDidEnterBackground();
            stats->flushToDisk();
            // Note what this background put into the backlog files.
            for (const char* name : kBacklogFiles) {
                std::string text = slurp(std::string(dir) + name);
                std::size_t bar = text.find('|');
                while (bar != std::string::npos) {
                    const std::size_t next = text.find('|', bar + 1);
                    appendLog(backlogLog, "B " + text.substr(bar + 1, next == std::string::npos ? std::string::npos
                                                                                          : next - bar - 1));
                    bar = next;
                }
            }
            wallet->applicationWillEnterForeground();
            stats->dispatchStatsFromDisk();
        }
        stepFrames(1, 0.f);
    }
    ::close(log);
    ::close(backlogLog);
}

// --- the parent -------------------------------------------------------------------------

class WalletKillTest : public BackendTest {
protected:
    std::mutex mutex;
    std::multiset<std::string> delivered;
    int answered = 0;

    void SetUp() override {
        BackendTest::SetUp();
        if (HasFatalFailure()) return;
        // Slow answers and one failure in three keep lines unacknowledged
        // (in memory and in the working files) for a good share of the run.
        server.setHandler("/stats/s", [this](const engine::test::HttpTestServer::Request& request) {
            std::lock_guard<std::mutex> lock(mutex);
            if (++answered % 3 == 0) return Answer(500, "later").after(std::chrono::milliseconds(10));
            for (const std::string& line : linesOfBody(request.body)) delivered.insert(line);
            return Answer(200, "ok").after(std::chrono::milliseconds(10));
        });
    }

    // Record lines of a stats body (sections "x=prefix|line|line").
    static std::vector<std::string> linesOfBody(const std::string& body) {
        std::vector<std::string> out;
        std::size_t pos = 0;
        while (pos < body.size()) {
            std::size_t end = body.find('&', pos);
            if (end == std::string::npos) end = body.size();
            const std::string section = body.substr(pos, end - pos);
            if (section.size() > 2 && section[1] == '=' && section[0] != 'o') {
                for (const std::string& line : linesOfPayload(section.substr(section.find('|') == std::string::npos
                                                                                  ? section.size()
                                                                                  : section.find('|'))))
                    out.push_back(line);
            }
            pos = end + 1;
        }
        return out;
    }

    static std::vector<std::string> linesOfPayload(const std::string& payload) {
        std::vector<std::string> out;
        std::size_t bar = payload.find('|');
        while (bar != std::string::npos) {
            const std::size_t next = payload.find('|', bar + 1);
            out.push_back(payload.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1));
            bar = next;
        }
        return out;
    }

    // Accepted balances from the log: the last completed change, or the one
    // in progress when the kill came.
    static std::set<int> acceptable(const std::string& log, char which, int initial) {
        std::set<int> out;
        int done = initial;
        int pending = -1;
        std::istringstream in(log);
        std::string tag, kind;
        int value;
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            if (!(fields >> tag >> kind >> value)) continue;  // a line cut by the kill
            if (kind[0] != which) continue;
            if (tag == "P") pending = value;
            if (tag == "D") {
                done = value;
                pending = -1;
            }
        }
        out.insert(done);
        if (pending >= 0) out.insert(pending);
        return out;
    }

    static void waitForFirstChange(const std::string& log) {
        for (int polls = 0; slurp(log).empty() && polls < engine::test::patientPolls(std::chrono::milliseconds(1)); ++polls)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    pid_t spawnChild(const std::string& dir, int seed) {
        return engine::test::spawnKillChild("WalletKillChild.DISABLED_Run", dir, seed,
                                            {std::string(kChildServerEnv) + "=" + server.baseUrl()});
    }
};

TEST_F(WalletKillTest, SurvivesSigkillAtRandomPoints) {
    const std::string dir = engine::test::makeTempDir("zuze-kill-");
    ASSERT_FALSE(dir.empty());
    std::mt19937 random(2024);
    int coins = 125;
    int hints = 0;
    std::size_t checkedLines = 0;

    for (int round = 0; round < engine::test::killRounds(100); ++round) {
        ::unlink((dir + "wallet.log").c_str());
        ::unlink((dir + "backlog.log").c_str());
        const pid_t pid = spawnChild(dir, round);
        ASSERT_GT(pid, 0);
        // The random delay counts from the child's first change, not from the
        // spawn: a loaded machine or a sanitizer build can take longer to start
        // the child than the longest delay, and a kill before the run begins
        // checks nothing.
        waitForFirstChange(dir + "wallet.log");
        std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 120000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);

        // What the kill left behind.
        const std::string log = slurp(dir + "wallet.log");
        const std::set<int> okCoins = acceptable(log, 'C', coins);
        const std::set<int> okHints = acceptable(log, 'H', hints);
        // Every line a background wrote to the backlog in this run (as the
        // child noted it), and whatever the files hold now.
        std::vector<std::string> backlog;
        {
            std::istringstream noted(slurp(dir + "backlog.log"));
            std::string line;
            while (std::getline(noted, line))
                if (line.size() > 2 && line.compare(0, 2, "B ") == 0 && line.find(',') != std::string::npos)
                    backlog.push_back(line.substr(2));
            // The last line may have been cut by the kill.
            if (!backlog.empty() && slurp(dir + "backlog.log").back() != '\n') backlog.pop_back();
        }
        for (const char* name : kBacklogFiles) {
            for (const std::string& file : {dir + name, dir + name + ".FG"})
                for (const std::string& line : linesOfPayload(slurp(file))) backlog.push_back(line);
        }

        // Restart on the same directory.
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(dir);
        ConfigurationController::setStatsServerAddress(server.baseUrl());
        PlayerController* wallet = PlayerController::sharedController();
        EXPECT_EQ(okCoins.count(wallet->getCoinCount()), 1u) << "round " << round << " coins " << wallet->getCoinCount();
        EXPECT_EQ(okHints.count(wallet->getHintCount()), 1u) << "round " << round << " hints " << wallet->getHintCount();
        coins = wallet->getCoinCount();
        hints = wallet->getHintCount();

        StatsController* stats = StatsController::sharedController();
        stats->dispatchStatsFromDisk();
        const bool allDelivered = pumpUntil([&] {
            if (engine::HttpClient::getInstance()->pendingCount() != 0) return false;
            const bool pending = !stats->getPendingCounterStats().empty() || !stats->getPendingEconomyStats().empty();
            if (pending) {
                if (!stats->isRequestInFlight()) stats->dispatchStatsFromMemory(false);
                return false;
            }
            std::lock_guard<std::mutex> lock(mutex);
            for (const std::string& line : backlog)
                if (!delivered.count(line)) return false;
            return true;
        });
        EXPECT_TRUE(allDelivered) << "round " << round << ": " << backlog.size() << " backlog lines";
        checkedLines += backlog.size();
        for (const char* name : kBacklogFiles) EXPECT_EQ(slurp(dir + name + ".FG"), "") << name;
        engine::resetAllServices();
        if (HasFailure()) break;
    }
    RecordProperty("backlog_lines_checked", static_cast<int>(checkedLines));
    EXPECT_GT(checkedLines, 0u);
    engine::test::removeTree(dir);
}

}  // namespace
}  // namespace backend_test
