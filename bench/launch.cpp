// CPU cost of the launch: the application's launch hook (stats open,
// session, layout globals, first-launch defaults, wallet launch step,
// splash scene) and the splash's first frame, which loads the translations,
// statistics and settings and hands over to the hub. Target: under 50 ms.
//
// Each iteration starts a new process on the engine (fresh services): the
// first-launch case on an empty writable directory, the later-launch case on
// the store a first launch left behind. Each reports, per launch, its syncs
// (every fsync and fdatasync of the process, "syncs"; those of the store,
// "store_syncs"; goal for a first launch: at most 3 of the store's) and the
// store's commits.
//
// Beside each, the least the machine must do for it: read the files that
// launch reads (recorded as it opens them) and open the store with SQLite
// itself, with the store's durability (WAL, synchronous FULL): a first
// launch creates it and commits the keys the launch leaves in one
// transaction; a later one reads every row and commits the keys the launch
// changes in one transaction.

// The recorder below replaces open(); a fortified open() would be an inline
// wrapper of the same name.
#undef _FORTIFY_SOURCE

#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "bench/BenchProcess.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SyncCounter.h"

using namespace engine;

namespace {

// While set, every regular file opened read-only is added to it. The
// picture and store workers open files too, so it is taken under a lock.
std::vector<std::string>* g_filesRead = nullptr;
std::mutex g_filesReadMutex;

void recordFilesIn(std::vector<std::string>* files) {
    std::lock_guard<std::mutex> lock(g_filesReadMutex);
    g_filesRead = files;
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    using OpenFn = int (*)(const char*, int, ...);
    static const OpenFn next = reinterpret_cast<OpenFn>(::dlsym(RTLD_NEXT, "open"));
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    const int fd = next(path, flags, mode);
    struct stat st;
    if (fd < 0 || (flags & O_ACCMODE) != O_RDONLY) return fd;
    std::lock_guard<std::mutex> lock(g_filesReadMutex);
    if (g_filesRead && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) g_filesRead->push_back(path);
    return fd;
}

namespace {

void launchToFirstFrame() {
    GameApplication* app = createGameApplication();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    Director::getInstance()->mainLoop(1.f / 60.f);
    Scene* running = Director::getInstance()->getRunningScene();
    benchmark::DoNotOptimize(running);
}

// A launch in a new process, with the files it reads.
std::vector<std::string> recordLaunch(const std::string& dir) {
    std::vector<std::string> files;
    newProcess(dir);
    recordFilesIn(&files);
    launchToFirstFrame();
    recordFilesIn(nullptr);
    return files;
}

// Syncs and commits summed over the iterations, reported per launch.
struct LaunchCosts {
    double syncs = 0;
    double storeSyncs = 0;
    double commits = 0;

    void add(const test::SyncCounter& counter) {
        syncs += counter.total();
        storeSyncs += counter.store();
        commits += static_cast<double>(UserDefault::getInstance()->commitCount());
    }
    void report(benchmark::State& state) const {
        state.counters["syncs"] = benchmark::Counter(syncs, benchmark::Counter::kAvgIterations);
        state.counters["store_syncs"] = benchmark::Counter(storeSyncs, benchmark::Counter::kAvgIterations);
        state.counters["commits"] = benchmark::Counter(commits, benchmark::Counter::kAvgIterations);
    }
};

void BM_FirstLaunchToFirstFrame(benchmark::State& state) {
    LaunchCosts costs;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = test::makeTempDir("zuze-bench-");
        newProcess(dir);
        test::SyncCounter syncs;
        state.ResumeTiming();

        launchToFirstFrame();

        state.PauseTiming();
        costs.add(syncs);
        newProcess(dir);
        test::removeTree(dir);
        state.ResumeTiming();
    }
    costs.report(state);
    state.SetLabel("baseline=BM_Baseline_FirstLaunch");
}
BENCHMARK(BM_FirstLaunchToFirstFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LaterLaunchToFirstFrame(benchmark::State& state) {
    const std::string dir = test::makeTempDir("zuze-bench-");
    newProcess(dir);
    launchToFirstFrame();
    LaunchCosts costs;
    for (auto _ : state) {
        state.PauseTiming();
        newProcess(dir);
        test::SyncCounter syncs;
        state.ResumeTiming();

        launchToFirstFrame();

        state.PauseTiming();
        costs.add(syncs);
        state.ResumeTiming();
    }
    newProcess(dir);
    test::removeTree(dir);
    costs.report(state);
    state.SetLabel("baseline=BM_Baseline_LaterLaunch");
}
BENCHMARK(BM_LaterLaunchToFirstFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// --- the baselines ---------------------------------------------------------------------

std::size_t readFiles(const std::vector<std::string>& files) {
    std::size_t bytes = 0;
    std::vector<char> buffer(1 << 16);
    for (const std::string& path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        ssize_t n;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) bytes += static_cast<std::size_t>(n);
        ::close(fd);
    }
    return bytes;
}

// The store's file as SQLite itself serves it: its table layout, WAL and
// synchronous FULL.
class RawStore {
public:
    explicit RawStore(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return;
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db,
                     "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                     " WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
    }
    ~RawStore() { sqlite3_close(m_db); }

    // Every row, as key -> type and value text.
    std::map<std::string, std::string> rows() {
        std::map<std::string, std::string> out;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM kv", -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* value = sqlite3_column_text(stmt, 2);
                out[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
                    std::to_string(sqlite3_column_int(stmt, 1)) + ":" +
                    (value ? reinterpret_cast<const char*>(value) : "");
            }
        }
        sqlite3_finalize(stmt);
        return out;
    }
    // n rows written in one transaction.
    bool commitRows(std::size_t n, int value) {
        sqlite3_stmt* upsert = nullptr;
        bool ok = sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, 2, ?2)", -1,
                                     &upsert, nullptr) == SQLITE_OK &&
                  sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (std::size_t i = 0; ok && i < n; ++i) {
            const std::string key = "baseline key " + std::to_string(i);
            sqlite3_bind_text(upsert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert, 2, value);
            ok = sqlite3_step(upsert) == SQLITE_DONE;
            sqlite3_reset(upsert);
        }
        sqlite3_finalize(upsert);
        return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    sqlite3* m_db = nullptr;
};

void BM_Baseline_FirstLaunch(benchmark::State& state) {
    const std::string probe = test::makeTempDir("zuze-bench-");
    const std::vector<std::string> files = recordLaunch(probe);
    newProcess(probe);
    const std::size_t keys = RawStore(probe + UserDefault::kFileName).rows().size();
    test::removeTree(probe);
    bool ok = keys > 0 && !files.empty();
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = test::makeTempDir("zuze-bench-");
        state.ResumeTiming();

        benchmark::DoNotOptimize(readFiles(files));
        auto store = std::make_unique<RawStore>(dir + UserDefault::kFileName);
        ok = store->commitRows(keys, 1) && ok;

        // Closing is not part of a launch.
        state.PauseTiming();
        store.reset();
        test::removeTree(dir);
        state.ResumeTiming();
    }
    if (!ok) state.SkipWithError("no file read or no key stored");
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK(BM_Baseline_FirstLaunch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_Baseline_LaterLaunch(benchmark::State& state) {
    const std::string dir = test::makeTempDir("zuze-bench-");
    newProcess(dir);
    launchToFirstFrame();
    newProcess(dir);
    const std::string path = dir + UserDefault::kFileName;
    // What a later launch reads and which keys it changes.
    const std::map<std::string, std::string> before = RawStore(path).rows();
    const std::vector<std::string> files = recordLaunch(dir);
    newProcess(dir);
    const std::map<std::string, std::string> after = RawStore(path).rows();
    std::size_t changed = 0;
    for (const auto& row : after) {
        auto it = before.find(row.first);
        changed += it == before.end() || it->second != row.second ? 1 : 0;
    }
    bool ok = !files.empty() && !after.empty();
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readFiles(files));
        auto store = std::make_unique<RawStore>(path);
        benchmark::DoNotOptimize(store->rows().size());
        ok = store->commitRows(changed, ++value) && ok;

        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    if (!ok) state.SkipWithError("no file read or no key stored");
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["keys_changed"] = static_cast<double>(changed);
    test::removeTree(dir);
}
BENCHMARK(BM_Baseline_LaterLaunch)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
