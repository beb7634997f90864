#include "engine/network/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <strings.h>
#include <thread>

#include "engine/base/EngineThread.h"

namespace engine {
namespace network {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    safeRetain(m_request);
}

HttpResponse::~HttpResponse() {
    safeRelease(m_request);
}

namespace {

// What a worker needs from a request, copied on the engine thread when the
// request is sent so that workers never touch the Ref itself.
struct Snapshot {
    HttpRequest::Type type = HttpRequest::Type::GET;
    std::string url;
    std::vector<std::string> headers;
    std::vector<char> data;
    bool followRedirects = false;
    std::size_t maxResponseSize = 0;
    int connectTimeout = 0;
    int readTimeout = 0;
    float timeout = HttpRequest::kDefaultTimeout;
};

// Filled by the worker, read by the engine thread after hand-off.
struct Result {
    bool succeed = false;
    long code = -1;
    std::vector<char> body;
    std::vector<char> header;
    std::string error;
};

struct Job {
    HttpRequest* request = nullptr;    // retained by the client
    HttpResponse* response = nullptr;  // owned by the client until delivered
    Snapshot snapshot;
    Result result;

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    // Only reached with references still held when a completion was
    // dropped unrun (the engine queue was reset); that happens on the
    // engine thread, as workers hand their last reference over.
    ~Job() {
        safeRelease(response);
        safeRelease(request);
    }
};

using SteadyClock = std::chrono::steady_clock;

struct TransferState {
    Result* result;
    std::size_t maxSize;
    bool tooLarge = false;
    const std::atomic<bool>* abort;
    // The stall limit: no byte either way for `readLimit` fails the transfer.
    std::chrono::milliseconds readLimit{0};
    SteadyClock::time_point lastByte = SteadyClock::now();
    curl_off_t lastUploaded = 0;
    bool stalled = false;
};

std::size_t onBody(char* ptr, std::size_t size, std::size_t nmemb, void* userdata) {
    auto* state = static_cast<TransferState*>(userdata);
    const std::size_t n = size * nmemb;
    state->lastByte = SteadyClock::now();
    if (state->maxSize != 0 && state->result->body.size() + n > state->maxSize) {
        state->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    state->result->body.insert(state->result->body.end(), ptr, ptr + n);
    return n;
}

std::size_t onHeader(char* ptr, std::size_t size, std::size_t nmemb, void* userdata) {
    auto* state = static_cast<TransferState*>(userdata);
    const std::size_t n = size * nmemb;
    state->lastByte = SteadyClock::now();
    state->result->header.insert(state->result->header.end(), ptr, ptr + n);
    return n;
}

// libcurl calls this at least about once a second, and whenever data moves.
int onProgress(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t ulnow) {
    auto* state = static_cast<TransferState*>(userdata);
    if (state->abort->load()) return 1;
    const auto now = SteadyClock::now();
    if (ulnow != state->lastUploaded) {
        state->lastUploaded = ulnow;
        state->lastByte = now;
    }
    if (state->readLimit.count() > 0 && now - state->lastByte >= state->readLimit) {
        state->stalled = true;
        return 1;
    }
    return 0;
}

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct HttpClient::Impl {
    HttpClient* owner = nullptr;
    std::atomic<int> connectTimeout{30};
    std::atomic<int> readTimeout{60};
    std::atomic<std::size_t> maxResponseSize{0};
    // Cleared by destroyInstance; completions still queued on the engine
    // thread check it and only release.
    std::atomic<bool> alive{true};
    std::atomic<bool> abort{false};

    std::mutex mutex;
    std::condition_variable cv;
    std::deque<std::shared_ptr<Job>> queue;
    // Jobs taken by a worker and not yet handed to the engine thread.
    std::vector<std::shared_ptr<Job>> running;
    std::size_t delivering = 0;  // handed off, completion not yet run
    bool stopping = false;
    std::thread queueThread;
    struct Immediate {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Immediate> immediates;

    void perform(CURL* curl, Job& job);
    void finish(std::shared_ptr<Job> job, const std::shared_ptr<Impl>& self);
    void queueLoop(std::shared_ptr<Impl> self);
    void reapImmediates(bool all);
};

void HttpClient::Impl::perform(CURL* curl, Job& job) {
    const Snapshot& req = job.snapshot;
    Result& res = job.result;

    const char* method = nullptr;
    switch (req.type) {
        case HttpRequest::Type::GET: break;
        case HttpRequest::Type::POST: break;
        case HttpRequest::Type::PUT: method = "PUT"; break;
        case HttpRequest::Type::DELETE: method = "DELETE"; break;
        default:
            res.error = "unsupported request type";
            return;
    }

    char errorBuffer[CURL_ERROR_SIZE] = {0};
    TransferState state{&res, req.maxResponseSize != 0 ? req.maxResponseSize : maxResponseSize.load(),
                        false, &abort};

    curl_easy_setopt(curl, CURLOPT_URL, req.url.c_str());
    // Only the web: a URL from a setting or a server never reads local files.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, req.followRedirects ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    const int connect = req.connectTimeout;
    if (connect > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connect));
    // The overall deadline of this request.
    const long deadlineMs = static_cast<long>(static_cast<double>(req.timeout) * 1000.0 + 0.5);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, deadlineMs > 0 ? deadlineMs : 1L);
    // The read time-out is a stall limit, watched by onProgress: the transfer
    // fails when no byte moved for that long, so a large body on a slow line
    // still completes within its deadline.
    const int read = req.readTimeout;
    if (read > 0) state.readLimit = std::chrono::seconds(read);
    state.lastByte = SteadyClock::now();
    if (state.maxSize != 0) {
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(state.maxSize));
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    static const char kEmpty[] = "";
    const char* body = req.data.empty() ? kEmpty : req.data.data();
    if (req.type == HttpRequest::Type::GET) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        // A body is always given explicitly (possibly empty) so curl never
        // falls back to reading standard input.
        if (req.type == HttpRequest::Type::POST) curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.data.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body);
        if (method) curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method);
    }

    curl_slist* headers = nullptr;
    bool hasExpect = false;
    for (const auto& line : req.headers) {
        if (line.empty() || line.find_first_of("\r\n") != std::string::npos) continue;
        if (line.size() >= 7 && strncasecmp(line.c_str(), "Expect:", 7) == 0) hasExpect = true;
        headers = curl_slist_append(headers, line.c_str());
    }
    // No "100-continue" round trip before larger bodies.
    if (!hasExpect) headers = curl_slist_append(headers, "Expect:");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

    const CURLcode rc = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(headers);

    long code = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
    if (rc != CURLE_OK) {
        // Whatever arrived is incomplete: report no answer and no body.
        res.code = -1;
        res.body.clear();
        if (state.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
            res.error = "response larger than the limit";
        } else if (abort.load()) {
            res.error = "cancelled";
        } else if (state.stalled) {
            res.error = "read time-out: no byte for " + std::to_string(read) + " s";
        } else if (rc == CURLE_OPERATION_TIMEDOUT && deadlineMs > 0 &&
                   std::string(errorBuffer).find("onnect") == std::string::npos) {
            res.error = "deadline of " + std::to_string(deadlineMs) + " ms passed";
        } else {
            res.error = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        }
        return;
    }
    if (code <= 0) {
        res.code = -1;
        res.body.clear();
        res.error = "no HTTP status in the answer";
        return;
    }
    res.code = code;
    res.succeed = code >= 200 && code < 300;
    if (!res.succeed) res.error = "HTTP status " + std::to_string(code);
}

// Takes the worker's reference, so the posted completion holds the last one.
void HttpClient::Impl::finish(std::shared_ptr<Job> job, const std::shared_ptr<Impl>& self) {
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->get() == job.get()) {
                running.erase(it);
                break;
            }
        }
        if (stopping) {
            // destroyInstance drops it; keep it owned for the release there.
            running.push_back(std::move(job));
            return;
        }
        ++delivering;
    }
    runOnEngineThread([self, job = std::move(job)] {
        HttpResponse* response = job->response;
        HttpRequest* request = job->request;
        job->response = nullptr;
        job->request = nullptr;
        if (self->alive.load()) {
            Result& r = job->result;
            response->setSucceed(r.succeed);
            response->setResponseCode(r.code);
            response->setErrorBuffer(r.error);
            response->getResponseData()->swap(r.body);
            response->getResponseHeader()->swap(r.header);
            {
                std::lock_guard<std::mutex> lock(self->mutex);
                --self->delivering;
            }
            // Copy: the callback may replace the request's own callback.
            HttpRequest::ResponseCallback callback = request->getResponseCallback();
            if (callback) callback(self->owner, response);
        }
        safeRelease(response);
        safeRelease(request);
    });
}

void HttpClient::Impl::queueLoop(std::shared_ptr<Impl> self) {
    CURL* curl = curl_easy_init();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock<std::mutex> lock(mutex);
            cv.wait(lock, [&] { return stopping || !queue.empty(); });
            if (stopping) break;
            job = queue.front();
            queue.pop_front();
            running.push_back(job);
        }
        if (curl) {
            // The handle is reused so its connection cache keeps alive
            // connections to the same server between queued requests.
            curl_easy_reset(curl);
            perform(curl, *job);
        } else {
            job->result.error = "could not create a transfer";
        }
        finish(std::move(job), self);
    }
    if (curl) curl_easy_cleanup(curl);
}

void HttpClient::Impl::reapImmediates(bool all) {
    std::vector<std::thread> toJoin;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = immediates.begin(); it != immediates.end();) {
            if (all || it->done->load()) {
                toJoin.push_back(std::move(it->thread));
                it = immediates.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto& t : toJoin) {
        if (t.joinable()) t.join();
    }
}

HttpClient::HttpClient() : m_impl(std::make_shared<Impl>()) {
    globalInit();
    m_impl->owner = this;
}

HttpClient::~HttpClient() {
    std::shared_ptr<Impl> impl = m_impl;
    std::deque<std::shared_ptr<Job>> dropped;
    {
        std::lock_guard<std::mutex> lock(impl->mutex);
        impl->stopping = true;
        impl->alive.store(false);
        impl->abort.store(true);
        dropped.swap(impl->queue);
    }
    impl->cv.notify_all();
    if (impl->queueThread.joinable()) impl->queueThread.join();
    impl->reapImmediates(true);
    // Workers are gone: whatever they held is released here, without a call.
    std::vector<std::shared_ptr<Job>> running;
    {
        std::lock_guard<std::mutex> lock(impl->mutex);
        running.swap(impl->running);
    }
    for (auto& job : running) dropped.push_back(job);
    for (auto& job : dropped) {
        safeRelease(job->response);
        safeRelease(job->request);
    }
}

namespace {
std::shared_ptr<Job> makeJob(HttpRequest* request, int clientConnectTimeout, int clientReadTimeout) {
    auto job = std::make_shared<Job>();
    request->retain();
    job->request = request;
    job->response = new HttpResponse(request);
    Snapshot& s = job->snapshot;
    s.type = request->getRequestType();
    s.url = request->getUrl();
    s.headers = request->getHeaders();
    if (request->getRequestData()) {
        s.data.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    }
    s.followRedirects = request->getFollowRedirects();
    s.maxResponseSize = request->getMaxResponseSize();
    s.connectTimeout = request->getTimeoutForConnect() > 0 ? request->getTimeoutForConnect() : clientConnectTimeout;
    s.readTimeout = request->getTimeoutForRead() > 0 ? request->getTimeoutForRead() : clientReadTimeout;
    s.timeout = request->getTimeout();
    return job;
}
}  // namespace

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto job = makeJob(request, m_impl->connectTimeout.load(), m_impl->readTimeout.load());
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        if (!m_impl->queueThread.joinable()) {
            m_impl->queueThread = std::thread(&Impl::queueLoop, m_impl.get(), m_impl);
        }
        m_impl->queue.push_back(job);
    }
    m_impl->cv.notify_one();
}

void HttpClient::sendImmediate(HttpRequest* request) {
    if (!request) return;
    m_impl->reapImmediates(false);
    auto job = makeJob(request, m_impl->connectTimeout.load(), m_impl->readTimeout.load());
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<Impl> impl = m_impl;
    std::lock_guard<std::mutex> lock(impl->mutex);
    impl->running.push_back(job);
    std::thread worker([impl, job, done]() mutable {
        CURL* curl = curl_easy_init();
        if (curl) {
            impl->perform(curl, *job);
            curl_easy_cleanup(curl);
        } else {
            job->result.error = "could not create a transfer";
        }
        impl->finish(std::move(job), impl);
        done->store(true);
    });
    impl->immediates.push_back({std::move(worker), done});
}

void HttpClient::setTimeoutForConnect(int seconds) { m_impl->connectTimeout.store(seconds); }
int HttpClient::getTimeoutForConnect() const { return m_impl->connectTimeout.load(); }
void HttpClient::setTimeoutForRead(int seconds) { m_impl->readTimeout.store(seconds); }
int HttpClient::getTimeoutForRead() const { return m_impl->readTimeout.load(); }
void HttpClient::setMaxResponseSize(std::size_t bytes) { m_impl->maxResponseSize.store(bytes); }

std::size_t HttpClient::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->queue.size() + m_impl->running.size() + m_impl->delivering;
}

}  // namespace network
}  // namespace engine
