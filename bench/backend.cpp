// The stats pipeline's costs:
//   BM_CountToWire       records per second from StatsController::count to
//                        the loopback stats server (batching, serialization,
//                        HTTP and the completions on the engine thread);
//   BM_PerFrameCheck49   one per-frame dispatch check with 49 records
//                        waiting (the common case: nothing is due).

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "backend/ConfigurationController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpTestServer.h"

namespace {

struct Engine {
    std::string dir;
    Engine() {
        engine::resetAllServices();
        dir = engine::test::makeTempDir("zuze-bench-");
        engine::FileUtils::getInstance()->setWritablePath(dir);
    }
    ~Engine() {
        engine::resetAllServices();
        engine::test::removeTree(dir);
    }
};

void BM_CountToWire(benchmark::State& state) {
    Engine engineState;
    engine::test::HttpTestServer server;
    if (!server.start()) {
        state.SkipWithError("no loopback server");
        return;
    }
    std::atomic<long> lines{0};
    server.setHandler("/stats/s", [&](const engine::test::HttpTestServer::Request& request) {
        long n = 0;
        for (char c : request.body) n += c == '|';
        lines += n;
        return engine::test::HttpTestServer::Answer(200, "ok");
    });
    ConfigurationController::setStatsServerAddress(server.baseUrl());
    StatsController* stats = StatsController::sharedController();
    PlayerController::sharedController();
    engine::Director* director = engine::Director::getInstance();

    const int batch = static_cast<int>(state.range(0));
    long sent = 0;
    for (auto _ : state) {
        for (int i = 0; i < batch; ++i) {
            stats->count("bench_counter", i, "lobby", "button", "play", "detail", "genus");
            if (i % 50 == 49) director->mainLoop(0.f);
        }
        sent += batch;
        // Until the server has every line and the pipeline is idle.
        while (lines.load() < sent || stats->isRequestInFlight() || stats->queuedRecordCount() > 0) {
            if (!stats->isRequestInFlight() && stats->queuedRecordCount() > 0) stats->dispatchStatsFromMemory(false);
            director->mainLoop(0.f);
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(sent);
    ConfigurationController::setStatsServerAddress("");
}
BENCHMARK(BM_CountToWire)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PerFrameCheck49(benchmark::State& state) {
    Engine engineState;
    engine::Clock::setNow(1710496800);
    ConfigurationController::setStatsServerAddress("");
    StatsController* stats = StatsController::sharedController();
    for (int i = 0; i < 49; ++i) stats->count("waiting", i, "k", "p", "c", "f", "g");
    stats->update(0.f);  // the first frame also looks for the error dump
    for (auto _ : state) {
        stats->update(1.f / 60.f);
        benchmark::DoNotOptimize(stats);
    }
    if (stats->queuedRecordCount() != 49) state.SkipWithError("a dispatch happened");
    engine::Clock::useRealTime();
}
BENCHMARK(BM_PerFrameCheck49);

}  // namespace
