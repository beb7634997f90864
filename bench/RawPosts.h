#pragma once
// The least an HTTP post can cost here: libcurl's own interfaces straight to
// the server on the calling thread, with no queue, no worker threads and no
// completions on the engine thread. The baseline rows of the HTTP and stats
// pipeline benchmarks post the same bytes through it.
//
// Posts in turn share one kept-alive connection, reused from call to call.
// Posts together each open a connection of their own and close it after
// the answer, as workers of their own do (the loopback server gives every
// open connection a thread of its own, so connections left open would
// starve it).

#include <curl/curl.h>

#include <string>
#include <vector>

class RawPoster {
public:
    RawPoster() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_multi = curl_multi_init();
    }
    ~RawPoster() {
        for (CURL* handle : m_handles) curl_easy_cleanup(handle);
        if (m_multi) curl_multi_cleanup(m_multi);
        curl_global_cleanup();
    }
    RawPoster(const RawPoster&) = delete;
    RawPoster& operator=(const RawPoster&) = delete;

    // Posts the bodies one after another on one connection; the number of
    // posts answered 200.
    int postInTurn(const std::string& url, const std::vector<std::string>& bodies) {
        CURL* handle = this->handle(0);
        if (!handle) return 0;
        int ok = 0;
        for (const std::string& body : bodies) {
            prepare(handle, url, body);
            if (curl_easy_perform(handle) == CURLE_OK && answeredOk(handle)) ++ok;
        }
        return ok;
    }

    // Posts every body at once, each on a transfer of its own, driven by
    // libcurl's multi interface on this thread; the number answered 200.
    int postTogether(const std::string& url, const std::vector<std::string>& bodies) {
        if (!m_multi) return 0;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            CURL* handle = this->handle(i);
            if (!handle) return 0;
            prepare(handle, url, bodies[i]);
            curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
            curl_multi_add_handle(m_multi, handle);
        }
        int running = 1;
        while (running > 0) {
            if (curl_multi_perform(m_multi, &running) != CURLM_OK) break;
            if (running > 0) curl_multi_poll(m_multi, nullptr, 0, 1000, nullptr);
        }
        int ok = 0;
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
            if (message->msg == CURLMSG_DONE && message->data.result == CURLE_OK && answeredOk(message->easy_handle))
                ++ok;
        }
        for (std::size_t i = 0; i < bodies.size(); ++i) curl_multi_remove_handle(m_multi, m_handles[i]);
        return ok;
    }

private:
    static std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

    static bool answeredOk(CURL* handle) {
        long code = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
        return code == 200;
    }

    static void prepare(CURL* handle, const std::string& url, const std::string& body) {
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT, 60L);
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &RawPoster::discard);
    }

    CURL* handle(std::size_t i) {
        while (m_handles.size() <= i) {
            CURL* handle = curl_easy_init();
            if (!handle) return nullptr;
            m_handles.push_back(handle);
        }
        return m_handles[i];
    }

    CURLM* m_multi = nullptr;
    std::vector<CURL*> m_handles;
};
