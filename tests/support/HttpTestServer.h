#pragma once
// A real HTTP/1.1 server on 127.0.0.1 for tests of anything that talks to a
// server (the engine's HTTP client, the stats pipeline, the user server).
//
//   engine::test::HttpTestServer server;
//   ASSERT_TRUE(server.start());
//   server.setAnswer("/stats/s", {200, "ok"});
//   ... send to server.url("/stats/s") ...
//   ASSERT_TRUE(server.waitForRequests(1));
//   EXPECT_EQ(server.requests()[0].body, "p=...");
//
// Every request is recorded (thread-safe). Each path has a scripted answer:
// fixed, a queue of answers used one per request, or a function. A path with
// no script answers 404. The server stops in the destructor; a delayed
// answer is cut short by stop().

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/Patience.h"

namespace engine {
namespace test {

class HttpTestServer {
public:
    struct Request {
        std::string method;   // "GET", "POST", ...
        std::string path;     // without the query
        std::string query;    // text after '?', empty when none
        std::string target;   // path and query as sent
        std::vector<std::pair<std::string, std::string>> headers;  // sorted by name
        std::string body;
        int remotePort = 0;   // tells apart requests of different connections

        // First header of that name (case-insensitive), empty when none.
        std::string header(const std::string& name) const;
        bool hasHeader(const std::string& name) const;
    };

    struct Answer {
        enum class Mode {
            Normal,         // status line, headers and body
            Close,          // close the connection without sending anything
            Raw,            // send `body` as raw bytes (garbage), then close
            Truncated,      // announce `body` but send only half of it, close
            Trickle,        // announce `body`, send it one byte per `pace`
            Stall,          // announce `body`, send half, wait `pace`, send the rest
        };
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        std::vector<std::pair<std::string, std::string>> headers;
        // Wait this long before answering (counts against read time-outs).
        std::chrono::milliseconds delay{0};
        Mode mode = Mode::Normal;
        // Trickle and Stall: the pause per byte, or the one pause (cut short
        // by stop()).
        std::chrono::milliseconds pace{0};

        Answer() = default;
        Answer(int s, std::string b = std::string(), std::string type = "text/plain")
            : status(s), body(std::move(b)), contentType(std::move(type)) {}

        static Answer close() { Answer a; a.mode = Mode::Close; return a; }
        static Answer raw(std::string bytes) { Answer a; a.mode = Mode::Raw; a.body = std::move(bytes); return a; }
        static Answer truncated(std::string body) { Answer a; a.mode = Mode::Truncated; a.body = std::move(body); return a; }
        static Answer trickle(std::string body, std::chrono::milliseconds perByte) {
            Answer a(200, std::move(body));
            a.mode = Mode::Trickle;
            a.pace = perByte;
            return a;
        }
        static Answer stall(std::string body, std::chrono::milliseconds pause) {
            Answer a(200, std::move(body));
            a.mode = Mode::Stall;
            a.pace = pause;
            return a;
        }
        static Answer json(std::string body, int status = 200) { return Answer(status, std::move(body), "application/json"); }
        Answer& after(std::chrono::milliseconds d) { delay = d; return *this; }
    };

    using Handler = std::function<Answer(const Request&)>;

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    // Binds a free port on 127.0.0.1 and starts serving; false on failure.
    bool start();
    // Stops serving and joins the server's threads. Idempotent.
    void stop();
    bool isRunning() const;

    int port() const;
    // "http://127.0.0.1:PORT"
    std::string baseUrl() const;
    // baseUrl() + path
    std::string url(const std::string& path) const;

    // Scripts for a path (exact match on the path without the query).
    void setAnswer(const std::string& path, Answer answer);
    // Answers used one per request; when used up, the path's fixed answer (or
    // 404) applies.
    void queueAnswers(const std::string& path, std::vector<Answer> answers);
    void setHandler(const std::string& path, Handler handler);
    // Answer for paths without a script (default 404 "not found").
    void setDefaultAnswer(Answer answer);
    void clearScripts();

    // Recorded requests, in arrival order.
    std::vector<Request> requests() const;
    std::vector<Request> requestsFor(const std::string& path) const;
    std::size_t requestCount() const;
    std::size_t requestCount(const std::string& path) const;
    void clearRequests();
    // Waits until at least n requests (to `path`, when given) have arrived.
    bool waitForRequests(std::size_t n, std::chrono::milliseconds timeout = engine::test::kPatience);
    bool waitForRequests(const std::string& path, std::size_t n,
                         std::chrono::milliseconds timeout = engine::test::kPatience);

    // Requests currently being handled (arrived, answer not yet sent).
    int activeCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace test
}  // namespace engine
