#pragma once
// HTTP client over libcurl.
//
// `send` puts a request on one shared worker queue (requests are carried out
// one after the other, in the order sent); `sendImmediate` runs a request on
// a worker thread of its own. Every completion is handed to the engine thread
// (engine::runOnEngineThread) and runs during the frame loop, never on a
// worker. The client retains a request from the moment it is sent until its
// completion has run, so whatever the callback captured stays alive.
//
// Time limits. Every request has an overall deadline, its own timeout
// (default 30 s), counted from the start of its transfer: a transfer still
// running then fails, however steadily bytes arrive, so a trickling server
// never holds the shared queue for longer and the requests queued behind it
// go on. The client's read time-out means "no byte for that long": a
// transfer during which nothing arrived (nor was sent) for that long fails at
// once, also after part of the body came. Either fails with code -1 and an
// error text that says which limit was hit.
//
// A response "succeeds" when the transfer worked and the server answered with
// a 2xx status. The status is always exposed: getResponseCode() is the HTTP
// status of any answer (4xx/5xx included) and -1 when no answer came
// (connection refused, time-out, malformed reply, size cap exceeded).

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

namespace engine {
namespace network {

class HttpClient;
class HttpResponse;

class HttpRequest : public Ref {
public:
    enum class Type { GET, POST, PUT, DELETE, UNKNOWN };
    using ResponseCallback = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }

    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }

    // Raw header lines, e.g. "Content-Type: application/json".
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

    void setRequestData(const char* data, std::size_t len) {
        m_data.assign(data, data ? data + len : data);
    }
    const char* getRequestData() const { return m_data.empty() ? nullptr : m_data.data(); }
    std::size_t getRequestDataSize() const { return m_data.size(); }

    void setTag(const std::string& tag) { m_tag = tag; }
    const std::string& getTag() const { return m_tag; }

    // Not owned; the caller keeps it alive until the completion ran.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    void setResponseCallback(ResponseCallback callback) { m_callback = std::move(callback); }
    const ResponseCallback& getResponseCallback() const { return m_callback; }

    // Redirects are not followed unless asked for.
    void setFollowRedirects(bool follow) { m_followRedirects = follow; }
    bool getFollowRedirects() const { return m_followRedirects; }

    // The overall deadline in seconds; a value that is not positive and
    // finite keeps the previous one.
    static constexpr float kDefaultTimeout = 30.f;
    void setTimeout(float seconds) {
        if (seconds > 0.f && seconds < 1e9f) m_timeout = seconds;
    }
    float getTimeout() const { return m_timeout; }

    // Largest body accepted (0 = no limit). A larger answer fails with code -1.
    void setMaxResponseSize(std::size_t bytes) { m_maxResponseSize = bytes; }
    std::size_t getMaxResponseSize() const { return m_maxResponseSize; }

    // This request's own time-outs in seconds; 0 (the default) takes the
    // client's, as they are when the request is sent, not when its transfer
    // starts.
    void setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }
    int getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForRead(int seconds) { m_readTimeout = seconds; }
    int getTimeoutForRead() const { return m_readTimeout; }

private:
    Type m_type = Type::GET;
    std::string m_url;
    std::vector<std::string> m_headers;
    std::vector<char> m_data;
    std::string m_tag;
    void* m_userData = nullptr;
    ResponseCallback m_callback;
    bool m_followRedirects = false;
    std::size_t m_maxResponseSize = 0;
    int m_connectTimeout = 0;
    int m_readTimeout = 0;
    float m_timeout = kDefaultTimeout;
};

class HttpResponse : public Ref {
public:
    // Retains the request for the response's lifetime.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }
    // Transfer worked and the status is 2xx.
    bool isSucceed() const { return m_succeed; }
    // HTTP status of the answer, -1 when none came.
    long getResponseCode() const { return m_code; }
    // The body of any answer (4xx/5xx included); empty after a transport
    // failure, so a cut-off body is never mistaken for a whole one.
    std::vector<char>* getResponseData() { return &m_data; }
    // Body as text (convenience).
    std::string getResponseDataString() const { return std::string(m_data.begin(), m_data.end()); }
    // Raw header bytes as received (status line and header lines).
    std::vector<char>* getResponseHeader() { return &m_header; }
    // Empty on success; the transport error or "HTTP status N" otherwise.
    const char* getErrorBuffer() const { return m_error.c_str(); }

    // Filled in by the client.
    void setSucceed(bool ok) { m_succeed = ok; }
    void setResponseCode(long code) { m_code = code; }
    void setErrorBuffer(const std::string& text) { m_error = text; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    long m_code = -1;
    std::vector<char> m_data;
    std::vector<char> m_header;
    std::string m_error;
};

// destroyInstance() stops the workers; pending requests are dropped without
// calling back, and completions not yet delivered are discarded.
class HttpClient : public Singleton<HttpClient, resetOrder::kMedia> {
public:

    // Queued on the shared worker (FIFO).
    void send(HttpRequest* request);
    // On a worker thread of its own.
    void sendImmediate(HttpRequest* request);

    // Client-wide, in seconds (0 = none); apply to transfers started
    // afterwards. Defaults 30 and 60. The read time-out is a stall limit: a
    // transfer fails when no byte arrived for that long (checked at least
    // every second, so it fires within a second of the limit).
    void setTimeoutForConnect(int seconds);
    int getTimeoutForConnect() const;
    void setTimeoutForRead(int seconds);
    int getTimeoutForRead() const;

    // Limit for every request that sets none of its own (0 = no limit).
    void setMaxResponseSize(std::size_t bytes);

    // For tests: requests queued or running, and completions not yet run.
    std::size_t pendingCount() const;

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    friend Singleton;
    HttpClient();
    ~HttpClient();

    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

}  // namespace network

// The engine's classic spelling: engine::HttpClient etc.
using network::HttpClient;
using network::HttpRequest;
using network::HttpResponse;

}  // namespace engine
