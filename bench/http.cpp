// Throughput of HTTP posts through the engine's client to a loopback
// server: a batch of posts on the shared queue (the stats pipeline's path),
// and the same on workers of their own (the transaction queue's path). Each
// iteration sends the batch and runs engine-thread frames until every
// completion was delivered.
//
// Baselines: the same posts by raw libcurl to the same server, one after
// another on one connection for the queue, all at once for the workers.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/RawPosts.h"
#include "engine/base/EngineThread.h"
#include "engine/network/HttpClient.h"
#include "tests/support/HttpTestServer.h"

using namespace engine;
using engine::test::HttpTestServer;

namespace {

// The server starts on the first call and serves all rows of the program. It is held by pointer
// and not deleted, so no destructor runs for it at exit.
HttpTestServer& server() {
    static HttpTestServer* s = [] {
        auto* srv = new HttpTestServer();
        srv->start();
        srv->setAnswer("/stats/s", HttpTestServer::Answer(200, "ok"));
        return srv;
    }();
    return *s;
}

// Both callers get their server, url and body ready before the timed loop. Creating the requests
// and handing them to the client falls inside it, so that cost counts as the engine's.
void runBatch(benchmark::State& state, bool immediate) {
    HttpTestServer& srv = server();
    const int batch = static_cast<int>(state.range(0));
    const std::string body(static_cast<std::size_t>(state.range(1)), 'p');
    const std::string url = srv.url("/stats/s");
    HttpClient* client = HttpClient::getInstance();
    client->setTimeoutForConnect(30);
    int failures = 0;
    for (auto _ : state) {
        int done = 0;
        for (int i = 0; i < batch; ++i) {
            auto* request = new HttpRequest();
            request->setUrl(url);
            request->setRequestType(HttpRequest::Type::POST);
            request->setRequestData(body.data(), body.size());
            // A post with a code other than 200 still raises `done`, so a failed answer shows in
            // the counter and does not stall the wait below.
            request->setResponseCallback([&done, &failures](HttpClient*, HttpResponse* response) {
                ++done;
                if (response->getResponseCode() != 200) ++failures;
            });
            if (immediate) {
                client->sendImmediate(request);
            } else {
                client->send(request);
            }
            request->release();
        }
        // The limit is set afresh for each batch, after its last send, and turns lost completions
        // into an error instead of a hang.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (done < batch && std::chrono::steady_clock::now() < limit) {
            drainEngineThreadQueue();
            // Yields only while completions are missing, so the drain that delivers the last one
            // ends the wait at once.
            if (done < batch) std::this_thread::yield();
        }
        if (done < batch) {
            // SkipWithError does not leave the loop by itself, hence the break.
            state.SkipWithError("completions missing");
            break;
        }
    }
    srv.clearRequests();
    state.counters["failures"] = failures;
    // Ten iterations of 50 posts make 500 items; with 512-byte bodies that is 256,000 bytes,
    // request bodies only.
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetBytesProcessed(state.iterations() * batch * static_cast<int64_t>(body.size()));
}

void runRawBatch(benchmark::State& state, bool together) {
    HttpTestServer& srv = server();
    const int batch = static_cast<int>(state.range(0));
    // The bodies and the poster are built once, outside the timing, and reused by each iteration.
    const std::vector<std::string> bodies(static_cast<std::size_t>(batch),
                                          std::string(static_cast<std::size_t>(state.range(1)), 'p'));
    const std::string url = srv.url("/stats/s");
    RawPoster poster;
    int failures = 0;
    for (auto _ : state) {
        const int ok = together ? poster.postTogether(url, bodies) : poster.postInTurn(url, bodies);
        // The poster returns how many posts succeeded: 48 of 50 adds 2 failures.
        failures += batch - ok;
    }
    srv.clearRequests();
    state.counters["failures"] = failures;
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetBytesProcessed(state.iterations() * batch * state.range(1));
}

void BM_QueuedPosts(benchmark::State& state) {
    runBatch(state, false);
    state.SetLabel("baseline=BM_Baseline_RawPostsInTurn");
}
void BM_ImmediatePosts(benchmark::State& state) {
    runBatch(state, true);
    state.SetLabel("baseline=BM_Baseline_RawPostsTogether");
}
void BM_Baseline_RawPostsInTurn(benchmark::State& state) { runRawBatch(state, false); }
void BM_Baseline_RawPostsTogether(benchmark::State& state) { runRawBatch(state, true); }

}  // namespace

// The arguments are posts per batch and bytes per body. Real time is used because work done on
// other threads would not show in this thread's CPU time.
BENCHMARK(BM_QueuedPosts)->Args({50, 512})->Args({50, 64 * 1024})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Baseline_RawPostsInTurn)
    ->Args({50, 512})
    ->Args({50, 64 * 1024})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_ImmediatePosts)->Args({1, 512})->Args({8, 512})->Args({50, 512})->Unit(benchmark::kMillisecond)->UseRealTime();
// Keep these pairs equal to those of BM_ImmediatePosts, or a row loses the baseline its label
// points to.
BENCHMARK(BM_Baseline_RawPostsTogether)
    ->Args({1, 512})
    ->Args({8, 512})
    ->Args({50, 512})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
