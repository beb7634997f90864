// The stats pipeline's costs, each beside the least the machine must do
// for the same work:
//   BM_CountToWire       records per second from StatsController::count to
//                        the loopback stats server (batching, serialization,
//                        HTTP and the completions on the engine thread),
//                        beside the same bodies posted by raw libcurl to the
//                        same server, one after another on one connection;
//   BM_PerFrameCheck49   one per-frame dispatch check with 49 records
//                        waiting (the common case: nothing is due), beside
//                        a plain loop over 49 records and a look at the
//                        clock.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "backend/ConfigurationController.h"
#include "backend/PlayerController.h"
#include "backend/StatsController.h"
#include "bench/RawPosts.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HttpTestServer.h"

namespace {

using engine::test::HttpTestServer;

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

// A fresh engine, the loopback stats server and the pipeline pointed at
// it. The server counts the record lines it receives, the same work for
// either sender.
struct StatsWire {
    Engine engineState;
    HttpTestServer server;
    std::atomic<long> lines{0};
    long sent = 0;
    StatsController* stats = nullptr;

    // False, with the row skipped, when the server cannot start.
    bool start(benchmark::State& state) {
        if (!server.start()) {
            state.SkipWithError("no loopback server");
            return false;
        }
        server.setHandler("/stats/s", [this](const HttpTestServer::Request& request) {
            long n = 0;
            for (char c : request.body) n += c == '|';
            lines += n;
            return HttpTestServer::Answer(200, "ok");
        });
        ConfigurationController::setStatsServerAddress(server.baseUrl());
        stats = StatsController::sharedController();
        PlayerController::sharedController();
        return true;
    }
    ~StatsWire() { ConfigurationController::setStatsServerAddress(""); }

    // Counts `batch` records and runs frames until the server has every
    // line and the pipeline is idle.
    void countBatch(int batch) {
        engine::Director* director = engine::Director::getInstance();
        for (int i = 0; i < batch; ++i) {
            stats->count("bench_counter", i, "lobby", "button", "play", "detail", "genus");
            if (i % 50 == 49) director->mainLoop(0.f);
        }
        sent += batch;
        while (lines.load() < sent || stats->isRequestInFlight() || stats->queuedRecordCount() > 0) {
            if (!stats->isRequestInFlight() && stats->queuedRecordCount() > 0) stats->dispatchStatsFromMemory(false);
            director->mainLoop(0.f);
            std::this_thread::yield();
        }
    }
};

void BM_CountToWire(benchmark::State& state) {
    state.SetLabel("baseline=BM_Baseline_CountToWire");
    StatsWire wire;
    if (!wire.start(state)) return;
    const int batch = static_cast<int>(state.range(0));
    for (auto _ : state) wire.countBatch(batch);
    state.SetItemsProcessed(wire.sent);
    state.counters["posts"] = static_cast<double>(wire.server.requestCount("/stats/s")) /
                              static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_CountToWire)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Baseline_CountToWire(benchmark::State& state) {
    StatsWire wire;
    if (!wire.start(state)) return;
    // The bodies the pipeline puts on the wire for one batch: the second
    // one, past the records of the pipeline's own start.
    const int batch = static_cast<int>(state.range(0));
    wire.countBatch(batch);
    wire.server.clearRequests();
    wire.countBatch(batch);
    std::vector<std::string> bodies;
    for (const auto& request : wire.server.requestsFor("/stats/s")) bodies.push_back(request.body);
    wire.server.clearRequests();

    RawPoster poster;
    const std::string url = wire.server.url("/stats/s");
    for (auto _ : state) {
        if (poster.postInTurn(url, bodies) != static_cast<int>(bodies.size())) {
            state.SkipWithError("a post was not answered 200");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * batch);
    state.counters["posts"] = static_cast<double>(bodies.size());
}
BENCHMARK(BM_Baseline_CountToWire)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    state.SetLabel("baseline=BM_Baseline_LoopOver49Records");
}
BENCHMARK(BM_PerFrameCheck49);

// Whether anything is due: count the waiting records one by one, compare
// with the batch size, and look at the clock against the interval.
void BM_Baseline_LoopOver49Records(benchmark::State& state) {
    engine::Clock::setNow(1710496800);
    const std::vector<std::string> records(49, "waiting|0|k|p|c|f|g");
    const long long last = static_cast<long long>(engine::Clock::now());
    for (auto _ : state) {
        std::size_t waiting = 0;
        for (const std::string& record : records) waiting += record.empty() ? 0 : 1;
        benchmark::DoNotOptimize(waiting);
        bool due = waiting > 49 || static_cast<long long>(engine::Clock::now()) - last >= 60;
        benchmark::DoNotOptimize(due);
    }
    engine::Clock::useRealTime();
}
BENCHMARK(BM_Baseline_LoopOver49Records);

}  // namespace
