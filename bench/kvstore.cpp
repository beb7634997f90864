// Cost of the key-value store's commits in a store of 2,000 keys, on the
// disk under /tmp with its real fsync:
//   - one changed key committed at once (what a reward or a purchase
//     costs), beside one raw SQLite row committed with the same durability
//     (WAL, synchronous FULL) in a table of the same layout;
//   - a frame in which 20 keys are each set and flushed, committed together
//     at the frame's end, beside the same 20 raw rows in one transaction;
//   - every key changed and committed, beside 2,000 raw rows in one
//     transaction;
//   - a set then a get in memory, beside the same in a std::map.
// Each figure reports its syncs (fsync and fdatasync) per iteration.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/SyncCounter.h"

namespace {

constexpr int kKeys = 2000;
constexpr int kFrameFlushes = 20;

std::vector<std::string> makeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("KEY_" + std::to_string(i) + "_LEVEL_HINDI");
    return keys;
}

// A fresh directory under /tmp, removed with the fixture.
class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/zuze-bench-kv-XXXXXX";
        char* d = ::mkdtemp(pattern);
        if (!d) {
            // Never fall back to a shared directory: the fixture removes its
            // directory when it ends.
            std::fprintf(stderr, "bench_kvstore: cannot create a temporary directory\n");
            std::abort();
        }
        m_dir = std::string(d) + "/";
    }
    ~TempDir() { engine::FileUtils::getInstance()->removeDirectory(m_dir); }
    const std::string& path() const { return m_dir; }

private:
    std::string m_dir;
};

class StoreFixture {
public:
    StoreFixture() : m_keys(makeKeys()) {
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
        auto* store = engine::UserDefault::getInstance();
        for (int i = 0; i < kKeys; ++i) {
            if (i % 3 == 0)
                store->setStringForKey(m_keys[i].c_str(), "value text " + std::to_string(i));
            else if (i % 3 == 1)
                store->setIntegerForKey(m_keys[i].c_str(), i);
            else
                store->setBoolForKey(m_keys[i].c_str(), true);
        }
        store->flushNow();
    }
    ~StoreFixture() { engine::resetAllServices(); }
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    TempDir m_dir;
    std::vector<std::string> m_keys;
};

// The store's table layout opened by SQLite itself with the store's
// durability, filled with the same 2,000 keys.
class RawTable {
public:
    RawTable() : m_keys(makeKeys()) {
        const std::string path = m_dir.path() + "raw.sqlite";
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        sqlite3_exec(m_db,
                     "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, 2, ?2)", -1, &m_upsert,
                           nullptr);
        std::vector<int> keys;
        for (int i = 0; i < kKeys; ++i) keys.push_back(i);
        commit(keys, 0);
    }
    ~RawTable() {
        sqlite3_finalize(m_upsert);
        sqlite3_close(m_db);
    }
    // The rows of these keys set to value, in one transaction.
    bool commit(const std::vector<int>& keys, int value) {
        bool ok = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        for (int k : keys) {
            const std::string& key = m_keys[static_cast<std::size_t>(k)];
            sqlite3_bind_text(m_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(m_upsert, 2, value);
            ok = sqlite3_step(m_upsert) == SQLITE_DONE && ok;
            sqlite3_reset(m_upsert);
        }
        return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
    }

private:
    TempDir m_dir;
    std::vector<std::string> m_keys;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
};

void reportSyncs(benchmark::State& state, const engine::test::SyncCounter& syncs) {
    state.counters["syncs"] = benchmark::Counter(syncs.total(), benchmark::Counter::kAvgIterations);
}

void BM_FlushNowAfterOneChangedKey(benchmark::State& state) {
    StoreFixture fixture;
    auto* store = engine::UserDefault::getInstance();
    engine::test::SyncCounter syncs;
    int n = 0;
    for (auto _ : state) {
        store->setIntegerForKey(fixture.keys()[n % kKeys].c_str(), 100000 + n);
        ++n;
        if (!store->flushNow()) state.SkipWithError("flush failed");
    }
    reportSyncs(state, syncs);
    state.SetLabel("baseline=BM_Baseline_OneRawRowCommitted");
}
BENCHMARK(BM_FlushNowAfterOneChangedKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_OneRawRowCommitted(benchmark::State& state) {
    RawTable table;
    engine::test::SyncCounter syncs;
    int n = 0;
    for (auto _ : state) {
        if (!table.commit({n % kKeys}, 100000 + n)) state.SkipWithError("commit failed");
        ++n;
    }
    reportSyncs(state, syncs);
}
BENCHMARK(BM_Baseline_OneRawRowCommitted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FrameOfFlushes(benchmark::State& state) {
    StoreFixture fixture;
    auto* store = engine::UserDefault::getInstance();
    engine::Director* director = engine::Director::getInstance();
    engine::test::SyncCounter syncs;
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (int i = 0; i < kFrameFlushes; ++i) {
            store->setIntegerForKey(fixture.keys()[static_cast<std::size_t>(i * 97 % kKeys)].c_str(), n);
            if (!store->flush()) state.SkipWithError("flush refused");
        }
        director->mainLoop(1.f / 60.f);
    }
    reportSyncs(state, syncs);
    state.SetLabel("baseline=BM_Baseline_RawRowsOfAFrame");
}
BENCHMARK(BM_FrameOfFlushes)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_RawRowsOfAFrame(benchmark::State& state) {
    RawTable table;
    std::vector<int> keys;
    for (int i = 0; i < kFrameFlushes; ++i) keys.push_back(i * 97 % kKeys);
    engine::test::SyncCounter syncs;
    int n = 0;
    for (auto _ : state) {
        if (!table.commit(keys, ++n)) state.SkipWithError("commit failed");
    }
    reportSyncs(state, syncs);
}
BENCHMARK(BM_Baseline_RawRowsOfAFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlushNowAfterEveryKeyChanged(benchmark::State& state) {
    StoreFixture fixture;
    auto* store = engine::UserDefault::getInstance();
    engine::test::SyncCounter syncs;
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (const auto& k : fixture.keys()) store->setIntegerForKey(k.c_str(), n);
        if (!store->flushNow()) state.SkipWithError("flush failed");
    }
    reportSyncs(state, syncs);
    state.SetLabel("baseline=BM_Baseline_EveryRawRowCommitted");
}
BENCHMARK(BM_FlushNowAfterEveryKeyChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_EveryRawRowCommitted(benchmark::State& state) {
    RawTable table;
    std::vector<int> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back(i);
    engine::test::SyncCounter syncs;
    int n = 0;
    for (auto _ : state) {
        if (!table.commit(keys, ++n)) state.SkipWithError("commit failed");
    }
    reportSyncs(state, syncs);
}
BENCHMARK(BM_Baseline_EveryRawRowCommitted)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetThenGetInMemory(benchmark::State& state) {
    StoreFixture fixture;
    auto* store = engine::UserDefault::getInstance();
    int n = 0;
    for (auto _ : state) {
        const char* key = fixture.keys()[n % kKeys].c_str();
        store->setIntegerForKey(key, n++);
        benchmark::DoNotOptimize(store->getIntegerForKey(key));
    }
    state.SetLabel("baseline=BM_Baseline_SetThenGetInAMap");
}
BENCHMARK(BM_SetThenGetInMemory);

void BM_Baseline_SetThenGetInAMap(benchmark::State& state) {
    const std::vector<std::string> keys = makeKeys();
    std::map<std::string, int> values;
    for (int i = 0; i < kKeys; ++i) values[keys[static_cast<std::size_t>(i)]] = i;
    int n = 0;
    for (auto _ : state) {
        const char* key = keys[static_cast<std::size_t>(n % kKeys)].c_str();
        values[key] = n++;
        benchmark::DoNotOptimize(values.find(key)->second);
    }
}
BENCHMARK(BM_Baseline_SetThenGetInAMap);

}  // namespace
