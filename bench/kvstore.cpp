// Cost of the key-value store's flush: one changed key in a store of 2,000
// keys (what a reward or a purchase costs), against rewriting every key.
// The store lives on the disk under /tmp, with its real fsync.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"

namespace {

constexpr int kKeys = 2000;

class StoreFixture {
public:
    StoreFixture() {
        engine::resetAllServices();
        char pattern[] = "/tmp/zuze-bench-kv-XXXXXX";
        char* d = ::mkdtemp(pattern);
        if (!d) {
            // Never fall back to a shared directory: the fixture removes its
            // directory when it ends.
            std::fprintf(stderr, "bench_kvstore: cannot create a temporary directory\n");
            std::abort();
        }
        m_dir = std::string(d) + "/";
        engine::FileUtils::getInstance()->setWritablePath(m_dir);
        for (int i = 0; i < kKeys; ++i) m_keys.push_back("KEY_" + std::to_string(i) + "_LEVEL_HINDI");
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
    ~StoreFixture() {
        engine::resetAllServices();
        engine::FileUtils::getInstance()->removeDirectory(m_dir);
        engine::resetAllServices();
    }
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    std::string m_dir;
    std::vector<std::string> m_keys;
};

void BM_FlushAfterOneChangedKey(benchmark::State& state) {
    StoreFixture fixture;
    auto* store = engine::UserDefault::getInstance();
    int n = 0;
    for (auto _ : state) {
        store->setIntegerForKey(fixture.keys()[n % kKeys].c_str(), 100000 + n);
        ++n;
        if (!store->flushNow()) state.SkipWithError("flush failed");
    }
    state.SetLabel("2000 keys, 1 changed");
}
BENCHMARK(BM_FlushAfterOneChangedKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FlushAfterEveryKeyChanged(benchmark::State& state) {
    StoreFixture fixture;
    auto* store = engine::UserDefault::getInstance();
    int n = 0;
    for (auto _ : state) {
        ++n;
        for (const auto& k : fixture.keys()) store->setIntegerForKey(k.c_str(), n);
        if (!store->flushNow()) state.SkipWithError("flush failed");
    }
    state.SetLabel("2000 keys, all changed");
}
BENCHMARK(BM_FlushAfterEveryKeyChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetThenGetInMemory(benchmark::State& state) {
    StoreFixture fixture;
    auto* store = engine::UserDefault::getInstance();
    int n = 0;
    for (auto _ : state) {
        const char* key = fixture.keys()[n % kKeys].c_str();
        store->setIntegerForKey(key, n++);
        benchmark::DoNotOptimize(store->getIntegerForKey(key));
    }
}
BENCHMARK(BM_SetThenGetInMemory);

}  // namespace
