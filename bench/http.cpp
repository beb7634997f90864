// Throughput of HTTP posts through the engine's client to a loopback
// server: a batch of posts on the shared queue (the stats pipeline's path),
// and the same on workers of their own (the transaction queue's path). Each
// iteration sends the batch and runs engine-thread frames until every
// completion was delivered.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/base/EngineThread.h"
#include "engine/network/HttpClient.h"
#include "tests/support/HttpTestServer.h"

using namespace engine;
using engine::test::HttpTestServer;

namespace {

HttpTestServer& server() {
    static HttpTestServer* s = [] {
        auto* srv = new HttpTestServer();
        srv->start();
        srv->setAnswer("/stats/s", HttpTestServer::Answer(200, "ok"));
        return srv;
    }();
    return *s;
}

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
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (done < batch && std::chrono::steady_clock::now() < limit) {
            drainEngineThreadQueue();
            if (done < batch) std::this_thread::yield();
        }
        if (done < batch) {
            state.SkipWithError("completions missing");
            break;
        }
    }
    srv.clearRequests();
    state.counters["failures"] = failures;
    state.SetItemsProcessed(state.iterations() * batch);
    state.SetBytesProcessed(state.iterations() * batch * static_cast<int64_t>(body.size()));
}

void BM_QueuedPosts(benchmark::State& state) { runBatch(state, false); }
void BM_ImmediatePosts(benchmark::State& state) { runBatch(state, true); }

}  // namespace

BENCHMARK(BM_QueuedPosts)->Args({50, 512})->Args({50, 64 * 1024})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImmediatePosts)->Args({1, 512})->Args({8, 512})->Args({50, 512})->Unit(benchmark::kMillisecond)->UseRealTime();
