/*
 * Runs the HTTP client against a local test server and compares what the server received with what
 * the completion was given. The test thread plays the engine thread: answers wait in the engine
 * queue until that thread drains it, so a test sends, then pumps until its outcome is filled.
 * Completions write into locals of the test by reference, which makes the lifetime of those locals
 * and the order of teardown matter. Queued requests go out one after another, while immediate ones
 * go past the queue. Several tests set a server delay against a client limit, and the gap between
 * the two decides the result.
 */
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/EngineThread.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/network/HttpClient.h"
#include "tests/support/HttpTestServer.h"

using namespace engine;
using engine::test::HttpTestServer;

namespace {

// What a completion saw, copied out of the response.
struct Outcome {
    // Tells "no completion ran" apart from "the completion reported a failure". The other defaults
    // alone could not, since succeed starts out false as well.
    bool called = false;
    bool succeed = false;
    // Zero until a completion ran: it is neither an HTTP status nor the -1 that the client gives
    // when no usable answer came.
    long code = 0;
    std::string body;
    std::string header;
    std::string error;
    std::string tag;
    std::thread::id thread;
    HttpClient* client = nullptr;
};

// Counts live instances, so tests can see when the client let go.
struct TrackedRequest : HttpRequest {
    // The count is atomic, so a request may be created on one thread and destroyed on another.
    static std::atomic<int>& alive() {
        static std::atomic<int> n{0};
        return n;
    }
    TrackedRequest() { ++alive(); }
    // Overrides a virtual destructor, so a release through a plain HttpRequest pointer is counted
    // too.
    ~TrackedRequest() override { --alive(); }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetAllServices();
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        // The client goes before the drain. If a test stopped early at a failed assertion, its
        // outcomes are gone by now, and a completion that still ran would write into them. The
        // server is stopped only once no client is left to talk to it.
        HttpClient::destroyInstance();
        drainEngineThreadQueue();
        server.stop();
        resetAllServices();
    }

    // A request whose completion fills `out`. The client owns the only
    // reference once sent.
    HttpRequest* makeRequest(const std::string& url, Outcome& out,
                             HttpRequest::Type type = HttpRequest::Type::GET) {
        // The caller holds the first reference and gives it up in send(), so each request made
        // here should be sent exactly once.
        auto* request = new TrackedRequest();
        request->setUrl(url);
        request->setRequestType(type);
        // Holds `out` by reference: it must stay in place until the completion ran or the client
        // was destroyed.
        request->setResponseCallback([&out](HttpClient* client, HttpResponse* response) {
            out.called = true;
            out.client = client;
            out.thread = std::this_thread::get_id();
            out.succeed = response->isSucceed();
            out.code = response->getResponseCode();
            // Copied by range rather than as a C string, so zero bytes in a binary body survive.
            out.body.assign(response->getResponseData()->begin(), response->getResponseData()->end());
            out.header.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
            out.error = response->getErrorBuffer();
            out.tag = response->getHttpRequest()->getTag();
        });
        return request;
    }

    void send(HttpRequest* request, bool immediate = false) {
        if (immediate) {
            HttpClient::getInstance()->sendImmediate(request);
        } else {
            HttpClient::getInstance()->send(request);
        }
        // Set up everything on the request before calling send(): after this line the caller has
        // no reference that keeps the pointer valid.
        request->release();
    }

    // Runs engine-thread frames (draining the hand-off queue) until `done`,
    // polling every 2 ms, at most `timeout` worth of polls on an idle
    // machine: a count, so a loaded machine waits longer, never less.
    bool pumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds timeout = engine::test::kPatience) {
        // A time-out of 2 s gives 1000 polls. Each poll drains before it asks, since only a
        // drained completion can change the answer.
        for (long polls = timeout.count() / 2; polls > 0; --polls) {
            drainEngineThreadQueue();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more drain after the last sleep, so an answer that came in during that sleep still
        // counts.
        drainEngineThreadQueue();
        return done();
    }

    Outcome fetch(const std::string& path, HttpRequest::Type type = HttpRequest::Type::GET,
                  const std::string& body = std::string()) {
        Outcome out;
        HttpRequest* request = makeRequest(server.url(path), out, type);
        // The length is passed along, so the body may contain zero bytes. With an empty body
        // setRequestData() is not called at all.
        if (!body.empty()) request->setRequestData(body.data(), body.size());
        send(request);
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns an Outcome.
        EXPECT_TRUE(pumpUntil([&] { return out.called; }));
        return out;
    }

    HttpTestServer server;
};

TEST_F(HttpClientTest, GetDeliversStatusBodyHeadersAndTagOnTheEngineThread) {
    server.setAnswer("/hello", HttpTestServer::Answer(200, "world"));
    Outcome out;
    // The part after the question mark must reach the server as the query, apart from the path.
    HttpRequest* request = makeRequest(server.url("/hello?x=1"), out);
    request->setTag("greeting");
    request->setHeaders({"X-Zuze: yes", "Accept: text/plain"});
    send(request);
    ASSERT_TRUE(pumpUntil([&] { return out.called; }));

    EXPECT_TRUE(out.succeed);
    EXPECT_EQ(out.code, 200);
    EXPECT_EQ(out.body, "world");
    EXPECT_EQ(out.tag, "greeting");
    EXPECT_EQ(out.error, "");
    EXPECT_EQ(out.client, HttpClient::getInstance());
    // pumpUntil() drains on this thread, so this is where the completion has to run.
    EXPECT_EQ(out.thread, std::this_thread::get_id());
    EXPECT_NE(out.header.find("200"), std::string::npos);
    // "world" is five bytes long.
    EXPECT_NE(out.header.find("Content-Length: 5"), std::string::npos);

    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/hello");
    EXPECT_EQ(seen[0].query, "x=1");
    EXPECT_EQ(seen[0].header("X-Zuze"), "yes");
    EXPECT_EQ(seen[0].header("Accept"), "text/plain");
}

TEST_F(HttpClientTest, MethodsAndBodiesReachTheServerUnchanged) {
    server.setAnswer("/m", HttpTestServer::Answer(200, "ok"));
    // The explicit length of 8 is needed: without it the string would end at the zero byte and
    // hold only "a".
    const std::string binary("a\0b\r\n&=\xff", 8);
    struct Case {
        HttpRequest::Type type;
        const char* method;
        std::string body;
    } cases[] = {
        {HttpRequest::Type::POST, "POST", "p=1|2&nv=2"},
        {HttpRequest::Type::POST, "POST", binary},
        {HttpRequest::Type::POST, "POST", ""},  // empty body must not hang
        {HttpRequest::Type::PUT, "PUT", "put-body"},
        {HttpRequest::Type::DELETE, "DELETE", ""},
        {HttpRequest::Type::GET, "GET", ""},
    };
    for (const auto& c : cases) {
        // Forget the row before, so that exactly one request is expected for each row.
        server.clearRequests();
        Outcome out = fetch("/m", c.type, c.body);
        SCOPED_TRACE(c.method);
        EXPECT_EQ(out.code, 200);
        auto seen = server.requests();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].method, c.method);
        EXPECT_EQ(seen[0].body, c.body);
    }
}

TEST_F(HttpClientTest, PostWithoutContentTypeUsesTheFormDefault) {
    server.setAnswer("/stats/s", HttpTestServer::Answer(200, ""));
    fetch("/stats/s", HttpRequest::Type::POST, "o=line&nv=2");
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    // fetch() sets no headers, so this value comes from the client itself.
    EXPECT_EQ(seen[0].header("Content-Type"), "application/x-www-form-urlencoded");
    // With an Expect header a client may hold its body back until the server sends an interim
    // answer.
    EXPECT_FALSE(seen[0].hasHeader("Expect"));
}

TEST_F(HttpClientTest, NonSuccessStatusesAreExposedAndNotSucceed) {
    struct Case {
        int status;
        bool succeed;
    } cases[] = {{204, true}, {299, true}, {302, false}, {400, false}, {404, false}, {500, false}, {503, false}};
    for (const auto& c : cases) {
        server.setAnswer("/s", HttpTestServer::Answer(c.status, "status body"));
        Outcome out = fetch("/s");
        SCOPED_TRACE(c.status);
        EXPECT_EQ(out.code, c.status);
        EXPECT_EQ(out.succeed, c.succeed);
        // A real status can be a failure too: the code stays what the server sent, and an error
        // text comes with it.
        if (!c.succeed) {
            EXPECT_NE(out.error, "");
        }
        // HTTP allows no body in a 204 answer, so the text given to the server is not expected
        // back.
        if (c.status != 204) {
            EXPECT_EQ(out.body, "status body");
        }
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWhenAsked) {
    HttpTestServer::Answer redirect(302, "");
    // A path without scheme or host: the client has to resolve it against the address it asked
    // first.
    redirect.headers.push_back({"Location", "/target"});
    server.setAnswer("/from", redirect);
    server.setAnswer("/target", HttpTestServer::Answer(200, "arrived"));

    Outcome plain = fetch("/from");
    EXPECT_EQ(plain.code, 302);
    EXPECT_FALSE(plain.succeed);
    // The 302 itself was delivered, and the target was never asked for.
    EXPECT_EQ(server.requestCount("/target"), 0u);

    Outcome followed;
    HttpRequest* request = makeRequest(server.url("/from"), followed);
    request->setFollowRedirects(true);
    send(request);
    ASSERT_TRUE(pumpUntil([&] { return followed.called; }));
    EXPECT_EQ(followed.code, 200);
    EXPECT_EQ(followed.body, "arrived");
}

// Finds a loopback port that refuses connections: binds to one the system picks, reads its number
// and closes the socket again. The result is in host byte order, ready to be put into a URL.
int closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port zero asks the system for any free port; getsockname() then tells which one it gave.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // nothing listens there now
    return ntohs(addr.sin_port);
}

TEST_F(HttpClientTest, ConnectionRefusedGivesMinusOneAndAnErrorText) {
    Outcome out;
    send(makeRequest("http://127.0.0.1:" + std::to_string(closedPort()) + "/stats/s", out,
                     HttpRequest::Type::POST));
    ASSERT_TRUE(pumpUntil([&] { return out.called; }));
    // No HTTP answer came at all, so there is no status to report and -1 stands in its place.
    EXPECT_EQ(out.code, -1);
    EXPECT_FALSE(out.succeed);
    EXPECT_NE(out.error, "");
    EXPECT_TRUE(out.body.empty());
}

TEST_F(HttpClientTest, BrokenAnswersGiveMinusOne) {
    struct Case {
        const char* name;
        HttpTestServer::Answer answer;
    } cases[] = {
        {"closed without answer", HttpTestServer::Answer::close()},
        {"garbage bytes", HttpTestServer::Answer::raw(std::string("\x01\x02garbage\r\n\r\n\xff\xfe", 15))},
        {"bad status line", HttpTestServer::Answer::raw("HTTP/1.1 abc\r\n\r\n")},
        {"truncated body", HttpTestServer::Answer::truncated(std::string(10000, 'x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.setAnswer("/bad", c.answer);
        Outcome out = fetch("/bad");
        EXPECT_EQ(out.code, -1);
        EXPECT_FALSE(out.succeed);
        EXPECT_NE(out.error, "");
        // A body that broke off is dropped, not handed over in part. The truncated row would show
        // any bytes that were kept.
        EXPECT_TRUE(out.body.empty());
    }
}

TEST_F(HttpClientTest, UrlsOutsideTheWebAreRefused) {
    // The file address names a file that Linux systems have, so an empty body shows that it was
    // not read.
    for (const char* url : {"", "not a url", "file:///etc/passwd", "ftp://127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        Outcome out;
        send(makeRequest(url, out));
        ASSERT_TRUE(pumpUntil([&] { return out.called; }));
        EXPECT_EQ(out.code, -1);
        EXPECT_TRUE(out.body.empty());
    }
}

TEST_F(HttpClientTest, ReadTimeOutEndsAStalledAnswer) {
    server.setAnswer("/stall", HttpTestServer::Answer(200, "late").after(std::chrono::seconds(6)));
    // Set before the request is sent, because a request without a time-out of its own takes the
    // client's at that moment.
    HttpClient::getInstance()->setTimeoutForRead(1);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForRead(), 1);
    // Ended by the time-out, not by the late answer (which would be a 200).
    Outcome out = fetch("/stall");
    EXPECT_EQ(out.code, -1);
    EXPECT_NE(out.error.find("read time-out"), std::string::npos) << out.error;
    EXPECT_TRUE(out.body.empty());
}

// A request's time-outs are its own: set on the request, or the client's as
// they were when it was sent. A later change of the client's setting (by
// another sender) does not reach a request already on the queue.
TEST_F(HttpClientTest, ARequestKeepsItsOwnTimeOuts) {
    server.setAnswer("/slow", HttpTestServer::Answer(200, "slow").after(std::chrono::seconds(3)));
    server.setAnswer("/stall", HttpTestServer::Answer(200, "late").after(std::chrono::seconds(8)));
    HttpClient* client = HttpClient::getInstance();
    // Both queued requests are sent under this setting. Their answers take 3 s each, so the 1 s
    // set below would end them if it reached them.
    client->setTimeoutForRead(60);
    Outcome first, queued, taken, own;
    send(makeRequest(server.url("/slow"), first));
    send(makeRequest(server.url("/slow"), queued));  // starts after the first, 3 s from now
    client->setTimeoutForRead(1);
    // Sent past the queue, so its 1 s runs against the 8 s delay without waiting for the slow
    // ones.
    send(makeRequest(server.url("/stall"), taken), true);  // takes the client's 1 s
    HttpRequest* patient = makeRequest(server.url("/slow"), own);
    // The request's own 60 s wins over the client's 1 s; otherwise the answer after 3 s would come
    // too late.
    patient->setTimeoutForRead(60);
    EXPECT_EQ(patient->getTimeoutForRead(), 60);
    send(patient, true);
    ASSERT_TRUE(pumpUntil([&] { return first.called && queued.called && taken.called && own.called; },
                          std::chrono::seconds(30)));
    EXPECT_EQ(first.code, 200);
    EXPECT_EQ(queued.code, 200);
    EXPECT_EQ(own.code, 200);
    EXPECT_EQ(taken.code, -1);
}

// A server trickling a byte every 0.3 s never stalls, so only the request's
// own deadline ends it; the request queued behind it then goes at once.
TEST_F(HttpClientTest, DeadlineEndsATricklingAnswerAndTheQueueMovesOn) {
    // Forty bytes at 0.3 s each take about 12 s in all. The pauses stay below the read time-out of
    // 1 s, while the deadline of 1.5 s falls after the first few bytes.
    server.setAnswer("/trickle", HttpTestServer::Answer::trickle(std::string(40, 'x'), std::chrono::milliseconds(300)));
    server.setAnswer("/stats", HttpTestServer::Answer(200, "ok"));
    HttpClient::getInstance()->setTimeoutForRead(1);
    Outcome slow, next;
    HttpRequest* trickling = makeRequest(server.url("/trickle"), slow);
    EXPECT_EQ(trickling->getTimeout(), HttpRequest::kDefaultTimeout);
    trickling->setTimeout(1.5f);
    trickling->setTimeout(-3.f);  // refused: keeps 1.5
    EXPECT_EQ(trickling->getTimeout(), 1.5f);
    send(trickling);
    send(makeRequest(server.url("/stats"), next));
    ASSERT_TRUE(pumpUntil([&] { return slow.called && next.called; }));
    // Ended by its deadline, not by the whole trickle (which would be a
    // 200 with forty bytes).
    EXPECT_EQ(slow.code, -1);
    EXPECT_TRUE(slow.body.empty());
    // The text names the limit that was hit, which tells this ending apart from a read time-out.
    EXPECT_NE(slow.error.find("deadline"), std::string::npos) << slow.error;
    EXPECT_TRUE(next.succeed);
    EXPECT_EQ(next.body, "ok");
}

// A stall after part of the body ends at the read time-out, not at the end
// of the pause; a steady slow body that takes longer in all than the read
// time-out, but never pauses that long, still arrives whole: the time-out
// counts from the last byte.
TEST_F(HttpClientTest, ReadTimeOutCountsFromTheLastByte) {
    // Twenty bytes arrive, then nothing for 8 s: the 1 s limit has to start again at the last byte
    // and end the request during the pause.
    server.setAnswer("/stall", HttpTestServer::Answer::stall(std::string(20, 's'), std::chrono::seconds(8)));
    // Twelve letters at 150 ms each take about 1.8 s, longer than the 1 s limit, yet no single
    // pause comes near it.
    server.setAnswer("/slow", HttpTestServer::Answer::trickle("abcdefghijkl", std::chrono::milliseconds(150)));
    HttpClient::getInstance()->setTimeoutForRead(1);
    Outcome stalled = fetch("/stall");
    EXPECT_EQ(stalled.code, -1);
    EXPECT_TRUE(stalled.body.empty());
    EXPECT_NE(stalled.error.find("read time-out"), std::string::npos) << stalled.error;

    Outcome slow = fetch("/slow");
    EXPECT_TRUE(slow.succeed) << slow.error;
    EXPECT_EQ(slow.body, "abcdefghijkl");
}

TEST_F(HttpClientTest, ConnectTimeOutWhenTheServerNeverAccepts) {
    // A listener with a full accept queue drops further handshakes, so the
    // next connect hangs until the client's connect time-out.
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)), 0);
    // A backlog of zero keeps the accept queue as short as the system allows, and nothing here
    // ever calls accept().
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t len = sizeof(addr);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so connect() returns at once even for a handshake that the full queue
        // drops. Its result is not looked at, as the sockets only have to take up the places.
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        fillers.push_back(fd);
    }
    // Gives the handshakes time to fill the queue before the client tries its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    HttpClient::getInstance()->setTimeoutForConnect(1);
    EXPECT_EQ(HttpClient::getInstance()->getTimeoutForConnect(), 1);
    Outcome out;
    send(makeRequest("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/", out));
    ASSERT_TRUE(pumpUntil([&] { return out.called; }));
    EXPECT_EQ(out.code, -1);
    EXPECT_NE(out.error, "");
    // The fillers stay open until the outcome is in, so that the queue is still occupied while the
    // client waits.
    for (int fd : fillers) ::close(fd);
    ::close(listener);
}

TEST_F(HttpClientTest, LargeBodiesBothWays) {
    std::string big(6 * 1024 * 1024, '\0');
    // The pattern repeats every 251 bytes, a prime, so it never lines up with blocks of a
    // power-of-two size. A block that was lost, doubled or swapped then changes the content, and
    // zero bytes occur as well.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 131) % 251);
    server.setAnswer("/big", HttpTestServer::Answer(200, big, "application/octet-stream"));
    Outcome down = fetch("/big");
    EXPECT_EQ(down.code, 200);
    // Compared inside EXPECT_TRUE, so a mismatch does not print two strings of 6 MB.
    EXPECT_TRUE(down.body == big);

    server.setAnswer("/up", HttpTestServer::Answer(200, "got it"));
    Outcome up = fetch("/up", HttpRequest::Type::POST, big);
    EXPECT_EQ(up.code, 200);
    auto seen = server.requestsFor("/up");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].body == big);
}

TEST_F(HttpClientTest, BodyLargerThanTheCapFails) {
    server.setAnswer("/big", HttpTestServer::Answer(200, std::string(100000, 'y')));
    Outcome out;
    HttpRequest* request = makeRequest(server.url("/big"), out);
    // The request's own cap: the body of 100000 bytes is a hundred times too long. It fails as a
    // whole, and the first 1000 bytes are not delivered.
    request->setMaxResponseSize(1000);
    send(request);
    ASSERT_TRUE(pumpUntil([&] { return out.called; }));
    EXPECT_EQ(out.code, -1);
    EXPECT_TRUE(out.body.empty());

    // The client-wide cap applies to requests without their own; a body
    // of exactly the cap passes.
    HttpClient::getInstance()->setMaxResponseSize(100000);
    EXPECT_EQ(fetch("/big").code, 200);
    // One byte below the size of the body, which is enough to refuse it.
    HttpClient::getInstance()->setMaxResponseSize(99999);
    EXPECT_EQ(fetch("/big").code, -1);
}

TEST_F(HttpClientTest, QueuedBurstIsSentAndAnsweredInOrder) {
    // The query comes back as the body, so each answer tells which request it belongs to.
    server.setHandler("/seq", [](const HttpTestServer::Request& r) {
        return HttpTestServer::Answer(200, r.query);
    });
    const int n = 60;
    std::vector<std::string> order;
    for (int i = 0; i < n; ++i) {
        auto* request = new HttpRequest();
        request->setUrl(server.url("/seq?" + std::to_string(i)));
        request->setRequestType(HttpRequest::Type::POST);
        request->setRequestData("x", 1);
        // No lock is needed around the list: completions run inside pumpUntil(), on this thread.
        request->setResponseCallback([&order](HttpClient*, HttpResponse* response) {
            order.push_back(response->getResponseDataString());
        });
        send(request);
    }
    ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(order.size()) == n; }));
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(n));
    // Checks two orders: the one in which completions ran, and the one in which the server
    // received the requests.
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(order[i], std::to_string(i));
        EXPECT_EQ(seen[i].query, std::to_string(i));
    }
    // One worker: never two of them at the server at once.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

TEST_F(HttpClientTest, QueueHandsRequestsToTheServerOneAtATime) {
    std::atomic<int> concurrent{0};
    std::atomic<int> maxConcurrent{0};
    server.setHandler("/one", [&](const HttpTestServer::Request&) {
        // Counted in the handler, so it shows how many requests the server is working on at the
        // same moment.
        int now = ++concurrent;
        int prev = maxConcurrent.load();
        // Raises the maximum without a lock. With now at 2 and prev at 1 it tries to store 2; if
        // another thread stored 3 in between, the exchange fails, loads 3 into prev and the loop
        // ends.
        while (now > prev && !maxConcurrent.compare_exchange_weak(prev, now)) {
        }
        // Holds the request for a while, so that a second one sent too early would overlap and be
        // counted.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        --concurrent;
        return HttpTestServer::Answer(200, "");
    });
    int done = 0;
    for (int i = 0; i < 8; ++i) {
        auto* request = new HttpRequest();
        request->setUrl(server.url("/one"));
        // A plain int will do, since it is only touched on the test thread.
        request->setResponseCallback([&done](HttpClient*, HttpResponse*) { ++done; });
        send(request);
    }
    ASSERT_TRUE(pumpUntil([&] { return done == 8; }));
    EXPECT_EQ(maxConcurrent.load(), 1);
}

TEST_F(HttpClientTest, SendImmediateDoesNotWaitBehindASlowQueuedRequest) {
    server.setAnswer("/slow", HttpTestServer::Answer(200, "slow").after(std::chrono::seconds(3)));
    server.setAnswer("/fast", HttpTestServer::Answer(200, "fast"));
    Outcome slow, fast, queuedBehind;
    send(makeRequest(server.url("/slow"), slow));
    send(makeRequest(server.url("/fast"), queuedBehind));
    // The slow request must already be at the server. Otherwise the queue might not be busy yet,
    // and the immediate one would prove nothing.
    ASSERT_TRUE(server.waitForRequests("/slow", 1));
    send(makeRequest(server.url("/fast"), fast), /*immediate=*/true);

    // The limit of 2 s lies below the slow answer's 3 s, so the fast one has to arrive first.
    ASSERT_TRUE(pumpUntil([&] { return fast.called; }, std::chrono::seconds(2)));
    EXPECT_EQ(fast.body, "fast");
    EXPECT_FALSE(slow.called);
    EXPECT_FALSE(queuedBehind.called);  // the queue keeps its order

    ASSERT_TRUE(pumpUntil([&] { return queuedBehind.called; }));
    // The request behind it has been answered, so by the order of the queue the slow one must have
    // been completed before.
    EXPECT_TRUE(slow.called);
    EXPECT_EQ(slow.body, "slow");
}

TEST_F(HttpClientTest, CompletionWaitsForTheEngineThread) {
    server.setAnswer("/x", HttpTestServer::Answer(200, "x"));
    Outcome out;
    send(makeRequest(server.url("/x"), out), /*immediate=*/true);
    // Without a frame the answer arrives but nobody is called back.
    for (int polls = 0; pendingEngineThreadTasks() == 0 && polls < engine::test::patientPolls(std::chrono::milliseconds(2)); ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // A task is waiting, so the answer has come in and only the drain is still to be done.
    ASSERT_GT(pendingEngineThreadTasks(), 0u);
    // Some more time passes without a drain, to show that waiting alone does not run the
    // completion.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(out.called);

    drainEngineThreadQueue();
    EXPECT_TRUE(out.called);
    EXPECT_EQ(out.thread, std::this_thread::get_id());
}

TEST_F(HttpClientTest, RequestStaysAliveUntilItsCompletionRan) {
    server.setAnswer("/x", HttpTestServer::Answer(200, "x"));
    // Counts are compared with this value, not with zero, so the test does not depend on what else
    // is alive.
    const int before = TrackedRequest::alive().load();
    Outcome out;
    HttpRequest* request = makeRequest(server.url("/x"), out);
    request->setTag("kept");
    send(request);  // drops the caller's reference
    // Holds even if the server has answered already: nothing has been drained yet, so the
    // completion still needs its request.
    EXPECT_EQ(TrackedRequest::alive().load(), before + 1);
    ASSERT_TRUE(pumpUntil([&] { return out.called; }));
    EXPECT_EQ(out.tag, "kept");
    // Once the completion ran the client keeps no reference, and the count is back where it began.
    EXPECT_EQ(TrackedRequest::alive().load(), before);
}

TEST_F(HttpClientTest, CompletionMaySendTheNextRequest) {
    server.setHandler("/chain", [](const HttpTestServer::Request& r) {
        return HttpTestServer::Answer(200, r.query);
    });
    std::vector<std::string> got;
    // The function captures itself by reference to be able to call itself again, so it must live
    // until the last step ran.
    std::function<void(int)> sendStep = [&](int step) {
        auto* request = new HttpRequest();
        request->setUrl(server.url("/chain?" + std::to_string(step)));
        // The step is captured by value, because the parameter is gone by the time the completion
        // runs. The rest are locals of the test, which outlive it.
        request->setResponseCallback([&, step](HttpClient*, HttpResponse* response) {
            got.push_back(response->getResponseDataString());
            if (step < 3) sendStep(step + 1);
        });
        // Steps 1 and 3 go out immediately, steps 0 and 2 through the queue, so completions send
        // in both ways.
        send(request, step % 2 == 1);
    };
    sendStep(0);
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 4; }));
    EXPECT_EQ(got, (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST_F(HttpClientTest, DestroyWithRequestsInFlightNeverCallsBack) {
    server.setAnswer("/slow", HttpTestServer::Answer(200, "slow").after(std::chrono::seconds(5)));
    server.setAnswer("/fast", HttpTestServer::Answer(200, "fast"));
    const int before = TrackedRequest::alive().load();
    // Sized once and not changed afterwards: the completions hold references to the elements, and
    // growing the vector could move them.
    std::vector<Outcome> outs(6);
    // The requests cover each stage: 0 is with the server, 1 to 3 wait behind it in the queue, 4
    // is an immediate one still unanswered, and 5 is answered but not yet delivered.
    send(makeRequest(server.url("/slow"), outs[0]));
    for (int i = 1; i < 4; ++i) send(makeRequest(server.url("/fast"), outs[i]));
    send(makeRequest(server.url("/slow"), outs[4]), true);
    send(makeRequest(server.url("/fast"), outs[5]), true);
    // Both slow requests have arrived, so they are truly under way when the client is destroyed.
    ASSERT_TRUE(server.waitForRequests("/slow", 2));
    // The immediate fast one is answered and waits for a frame.
    for (int polls = 0; pendingEngineThreadTasks() == 0 && polls < engine::test::patientPolls(std::chrono::milliseconds(2)); ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }

    HttpClient::destroyInstance();
    // Runs whatever is still in the engine queue, so a completion that outlived its client would
    // show up here.
    drainEngineThreadQueue();
    for (const auto& o : outs) EXPECT_FALSE(o.called);
    // Everything the client held is released.
    EXPECT_EQ(TrackedRequest::alive().load(), before);

    // A new client works normally afterwards.
    Outcome after = fetch("/fast");
    EXPECT_EQ(after.code, 200);
}

TEST_F(HttpClientTest, ServiceResetDropsTheClientAndReleasesEverything) {
    server.setAnswer("/slow", HttpTestServer::Answer(200, "slow").after(std::chrono::seconds(5)));
    server.setAnswer("/fast", HttpTestServer::Answer(200, "fast"));
    const int before = TrackedRequest::alive().load();
    Outcome slow, fast;
    send(makeRequest(server.url("/slow"), slow));
    send(makeRequest(server.url("/fast"), fast), true);
    // Counts requests to any path: the slow and the fast one are both at the server.
    ASSERT_TRUE(server.waitForRequests(2));
    // The fast answer's completion is waiting in the engine queue when the
    // reset throws that queue away.
    for (int polls = 0; pendingEngineThreadTasks() == 0 && polls < engine::test::patientPolls(std::chrono::milliseconds(2)); ++polls) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // The client is not destroyed by name here: the reset alone has to end it and empty the engine
    // queue.
    resetAllServices();
    drainEngineThreadQueue();
    EXPECT_FALSE(slow.called);
    EXPECT_FALSE(fast.called);
    // Includes the fast request, whose completion was thrown away unrun and must still give up its
    // reference.
    EXPECT_EQ(TrackedRequest::alive().load(), before);
}

}  // namespace
