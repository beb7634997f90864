/*
 * Runs an HTTP server on the loopback address that records the requests it gets and answers them
 * as a test has scripted. Each request goes through Impl::handle, which stores it, wakes the
 * waiting tests, picks an answer by path and then plays that answer, be it normal, delayed, cut
 * off or slowed down. The library's threads and the test thread share the scripts and the record
 * under one mutex, and the accessors return copies. start() must succeed before port() and the
 * URLs are of use. Scripts and recorded requests outlive stop() and a new start().
 */
#include "tests/support/HttpTestServer.h"

// Debian's cpp-httplib is a compiled library built with these features; the
// declarations must be seen with the same switches so the types match.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace test {

// Names compare without regard to case and the first match wins. An absent header and one with an
// empty value both give "", so hasHeader tells them apart.
std::string HttpTestServer::Request::header(const std::string& name) const {
    for (const auto& h : headers) {
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return h.second;
    }
    return std::string();
}

bool HttpTestServer::Request::hasHeader(const std::string& name) const {
    for (const auto& h : headers) {
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0) return true;
    }
    return false;
}

namespace {

// What one path answers with: queued answers go first, then the handler, then the fixed answer.
struct Script {
    bool hasFixed = false;
    HttpTestServer::Answer fixed;
    std::deque<HttpTestServer::Answer> queued;
    HttpTestServer::Handler handler;
};

// The accepted socket serving a request, found by its two ports. Used only
// for the answers that bypass HTTP (close, raw bytes).
int findConnection(int localPort, int remotePort) {
    struct rlimit lim {};
    int maxFd = 1024;
    if (getrlimit(RLIMIT_NOFILE, &lim) == 0 && lim.rlim_cur != RLIM_INFINITY) {
        // The limit can be huge or unlimited, so the scan is capped at 65536 descriptors; with no
        // finite limit known it covers 1024.
        maxFd = static_cast<int>(std::min<rlim_t>(lim.rlim_cur, 65536));
    }
    for (int fd = 3; fd < maxFd; ++fd) {
        sockaddr_in local {};
        socklen_t len = sizeof(local);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0) continue;
        // Both ports are needed. With the server on 8080 and a client on 50000, the accepted
        // socket has local 8080 and peer 50000, while a client socket in this same process has
        // them the other way round. The listening socket shares the local port but has no peer, so
        // getpeername rejects it.
        if (local.sin_family != AF_INET || ntohs(local.sin_port) != localPort) continue;
        sockaddr_in peer {};
        len = sizeof(peer);
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0) continue;
        if (ntohs(peer.sin_port) == remotePort) return fd;
    }
    return -1;
}

}  // namespace

// The mutex guards stopRequested, requests, scripts and defaultAnswer, and both conditions wait on
// it. `running` and `active` are atomic and are read without it.
struct HttpTestServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> running{false};
    bool routesAdded = false;

    mutable std::mutex mutex;
    std::condition_variable arrived;   // a request was recorded
    std::condition_variable stopping;  // wakes delayed answers on stop()
    bool stopRequested = false;
    std::vector<Request> requests;
    std::map<std::string, Script> scripts;
    Answer defaultAnswer{404, "not found"};
    std::atomic<int> active{0};

    void handle(const httplib::Request& req, httplib::Response& res);
    Answer pick(const Request& request);
};

// Chooses the answer for one request and uses up a queued one if there is any. Once the queue is
// empty the path falls back to its handler, its fixed answer or the default.
HttpTestServer::Answer HttpTestServer::Impl::pick(const Request& request) {
    Handler handler;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = scripts.find(request.path);
        if (it == scripts.end()) return defaultAnswer;
        Script& s = it->second;
        if (!s.queued.empty()) {
            Answer a = s.queued.front();
            s.queued.pop_front();
            return a;
        }
        if (s.handler) {
            // Copied so that the call below still has a valid handler if the test replaces or
            // clears the script meanwhile.
            handler = s.handler;
        } else if (s.hasFixed) {
            return s.fixed;
        } else {
            return defaultAnswer;
        }
    }
    // Outside the lock: a handler may call back into the server.
    return handler(request);
}

void HttpTestServer::Impl::handle(const httplib::Request& req, httplib::Response& res) {
    ++active;
    Request r;
    r.method = req.method;
    r.target = req.target;
    const auto q = req.target.find('?');
    // Scripts and counts go by the path alone: "/a?x=1" gives path "/a" and query "x=1". Without a
    // '?' q is npos, and substr takes the whole target.
    r.path = req.target.substr(0, q);
    if (q != std::string::npos) r.query = req.target.substr(q + 1);
    for (const auto& h : req.headers) r.headers.emplace_back(h.first, h.second);
    r.body = req.body;
    r.remotePort = req.remote_port;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Recorded before the answer is picked and delayed, so a test can wait for a request and
        // act while its answer is still held back.
        requests.push_back(r);
    }
    arrived.notify_all();

    Answer answer = pick(r);
    if (answer.delay.count() > 0) {
        std::unique_lock<std::mutex> lock(mutex);
        // stop() ends the delay early; the answer is then still carried out below.
        stopping.wait_for(lock, answer.delay, [&] { return stopRequested; });
    }

    switch (answer.mode) {
        case Answer::Mode::Normal:
            res.status = answer.status;
            for (const auto& h : answer.headers) res.set_header(h.first.c_str(), h.second);
            // These statuses carry no body; sending one anyway would leave
            // stray bytes on a kept-alive connection.
            if (answer.status != 204 && answer.status != 304 && answer.status >= 200) {
                res.set_content(answer.body, answer.contentType.c_str());
            }
            break;
        case Answer::Mode::Close:
        case Answer::Mode::Raw: {
            const int fd = findConnection(port, req.remote_port);
            if (fd >= 0) {
                if (answer.mode == Answer::Mode::Raw && !answer.body.empty()) {
                    ::send(fd, answer.body.data(), answer.body.size(), MSG_NOSIGNAL);
                }
                // The server's own write fails next and it closes the socket.
                ::shutdown(fd, SHUT_RDWR);
            }
            res.status = 500;
            break;
        }
        case Answer::Mode::Truncated: {
            // The library calls the provider after this function has returned and `answer` is
            // gone, so the provider shares ownership of the body.
            auto body = std::make_shared<std::string>(answer.body);
            res.status = answer.status;
            res.set_content_provider(
                body->size(), answer.contentType.c_str(),
                [body](size_t offset, size_t, httplib::DataSink& sink) {
                    // The full length is announced but only the first half sent: of 10 bytes the
                    // client gets 5 and then loses the connection. A one-byte body sends nothing.
                    if (offset == 0 && body->size() > 1) {
                        sink.write(body->data(), body->size() / 2);
                        return true;
                    }
                    return false;  // drops the connection mid-body
                });
            break;
        }
        case Answer::Mode::Trickle:
        case Answer::Mode::Stall: {
            auto body = std::make_shared<std::string>(answer.body);
            const bool trickle = answer.mode == Answer::Mode::Trickle;
            const auto pace = answer.pace;
            res.status = answer.status;
            res.set_content_provider(
                body->size(), answer.contentType.c_str(),
                [this, body, trickle, pace](size_t offset, size_t, httplib::DataSink& sink) {
                    // Trickle sends one byte a call and pauses before each but the first. Stall
                    // sends half, pauses once and sends the rest: a 5-byte body goes out as 2, a
                    // pause, then 3. A one-byte body has a half of 0 and goes out without a pause.
                    const size_t half = body->size() / 2;
                    const bool pause = trickle ? offset > 0 : offset == half && offset > 0;
                    if (pause) {
                        std::unique_lock<std::mutex> lock(mutex);
                        // Returning false on a stop drops the connection, so stop() need not sit
                        // out the remaining pauses.
                        if (stopping.wait_for(lock, pace, [&] { return stopRequested; })) return false;
                    }
                    const size_t n = trickle ? 1 : (offset < half ? half : body->size() - offset);
                    sink.write(body->data() + offset, n);
                    return true;
                });
            break;
        }
    }
    // The library writes the response after this returns, so a trickling or stalled body is no
    // longer counted as active.
    --active;
}

HttpTestServer::HttpTestServer() : m_impl(new Impl) {}

HttpTestServer::~HttpTestServer() { stop(); }

// Does nothing but return true when already running. The system picks a free port on each start,
// so a URL built before a restart may no longer be valid.
bool HttpTestServer::start() {
    Impl& d = *m_impl;
    if (d.running.load()) return true;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Left set by an earlier stop(), it would end every delay at once and cut paced bodies
        // short.
        d.stopRequested = false;
    }
    auto handler = [&d](const httplib::Request& req, httplib::Response& res) { d.handle(req, res); };
    // Bodies are read through a content reader: the plain handlers would
    // refuse form bodies over a few kilobytes (stats batches can be larger)
    // and parse them as parameters.
    auto withBody = [&d](const httplib::Request& req, httplib::Response& res,
                         const httplib::ContentReader& reader) {
        // The request is const and its body comes in pieces through the reader, so a copy collects
        // them and then takes the same way as a request without a body.
        httplib::Request copy = req;
        copy.body.clear();
        reader([&copy](const char* data, size_t len) {
            copy.body.append(data, len);
            return true;
        });
        d.handle(copy, res);
    };
    // The routes stay in the server object across stop() and start(), so they are added only once.
    if (!d.routesAdded) {
        d.server.Get(".*", handler);
        d.server.Post(".*", withBody);
        d.server.Put(".*", withBody);
        d.server.Delete(".*", withBody);
        d.server.Patch(".*", withBody);
        d.server.Options(".*", handler);
        d.routesAdded = true;
    }
    // Answers go out at once (no Nagle wait behind the client's delayed ACK).
    d.server.set_tcp_nodelay(true);
    // Short keep-alive waits so stop() never hangs on an idle connection.
    d.server.set_keep_alive_timeout(1);
    d.server.set_keep_alive_max_count(1000);
    d.server.set_read_timeout(5, 0);
    d.server.set_payload_max_length(256u * 1024u * 1024u);
    int listenFd = -1;
    d.server.set_socket_options([&listenFd](socket_t sock) {
        // Setting a callback replaces the library's own socket options, so the defaults are
        // applied here by hand. The callback also gives the listening descriptor, which is needed
        // below to raise the backlog.
        httplib::default_socket_options(sock);
        listenFd = sock;
    });
    d.port = d.server.bind_to_any_port("127.0.0.1");
    if (d.port <= 0) return false;
    // The library listens with a backlog of 5: a burst of parallel
    // connections would lose handshakes and wait a second for the retry.
    if (listenFd >= 0) ::listen(listenFd, SOMAXCONN);
    // Set before the thread starts, so that stop() joins the thread even when the wait below runs
    // out and start() returns false.
    d.running.store(true);
    d.thread = std::thread([&d] { d.server.listen_after_bind(); });
    // listen_after_bind marks the server running once it accepts.
    for (int i = 0; i < 500 && !d.server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return d.server.is_running();
}

// The exchange lets only one caller do the work; later calls, such as the destructor's, return at
// once.
void HttpTestServer::stop() {
    Impl& d = *m_impl;
    if (!d.running.exchange(false)) return;
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        // Set under the mutex so that a waiter between testing the flag and going to sleep cannot
        // miss the wake-up. It comes before the join, which would otherwise last as long as the
        // longest delay.
        d.stopRequested = true;
    }
    d.stopping.notify_all();
    d.server.stop();
    if (d.thread.joinable()) d.thread.join();
}

bool HttpTestServer::isRunning() const { return m_impl->running.load(); }

// 0 before the first start; after stop() it still holds the last port.
int HttpTestServer::port() const { return m_impl->port; }

std::string HttpTestServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_impl->port); }

std::string HttpTestServer::url(const std::string& path) const { return baseUrl() + path; }

void HttpTestServer::setAnswer(const std::string& path, Answer answer) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    Script& s = m_impl->scripts[path];
    s.hasFixed = true;
    s.fixed = std::move(answer);
    // A handler would take precedence over the fixed answer, so it is removed. Answers already
    // queued stay and are still used first.
    s.handler = nullptr;
}

// Adds to what is already queued; each answer serves one request.
void HttpTestServer::queueAnswers(const std::string& path, std::vector<Answer> answers) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    Script& s = m_impl->scripts[path];
    for (auto& a : answers) s.queued.push_back(std::move(a));
}

// Takes precedence over a fixed answer without erasing it, so setting an empty handler brings the
// fixed answer back.
void HttpTestServer::setHandler(const std::string& path, Handler handler) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    Script& s = m_impl->scripts[path];
    s.handler = std::move(handler);
}

void HttpTestServer::setDefaultAnswer(Answer answer) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->defaultAnswer = std::move(answer);
}

// Drops queued answers and handlers as well, and restores the 404 default. The recorded requests
// stay.
void HttpTestServer::clearScripts() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->scripts.clear();
    m_impl->defaultAnswer = Answer(404, "not found");
}

std::vector<HttpTestServer::Request> HttpTestServer::requests() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Returned as a copy made under the lock, so a test can go through it while new requests
    // arrive.
    return m_impl->requests;
}

std::vector<HttpTestServer::Request> HttpTestServer::requestsFor(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    std::vector<Request> out;
    for (const auto& r : m_impl->requests) {
        if (r.path == path) out.push_back(r);
    }
    return out;
}

std::size_t HttpTestServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->requests.size();
}

std::size_t HttpTestServer::requestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return static_cast<std::size_t>(std::count_if(m_impl->requests.begin(), m_impl->requests.end(),
                                                  [&](const Request& r) { return r.path == path; }));
}

void HttpTestServer::clearRequests() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->requests.clear();
}

// Counts everything recorded since the last clearRequests(), so requests that came before the call
// count too and it may return at once. False means the timeout passed first.
bool HttpTestServer::waitForRequests(std::size_t n, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    return m_impl->arrived.wait_for(lock, timeout, [&] { return m_impl->requests.size() >= n; });
}

bool HttpTestServer::waitForRequests(const std::string& path, std::size_t n, std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(m_impl->mutex);
    // A request for any path wakes this wait, so the matching ones are counted anew each time.
    return m_impl->arrived.wait_for(lock, timeout, [&] {
        std::size_t count = 0;
        for (const auto& r : m_impl->requests) {
            if (r.path == path) ++count;
        }
        return count >= n;
    });
}

// Includes requests whose answers are still being delayed.
int HttpTestServer::activeCount() const { return m_impl->active.load(); }

}  // namespace test
}  // namespace engine
