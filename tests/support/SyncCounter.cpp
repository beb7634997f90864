/*
 * Replaces fsync and fdatasync for the whole process: each call is noted in one shared log, then
 * passed on to the real function. A SyncCounter holds only the log index where its count begins,
 * so several can count at once and restart() erases nothing. One mutex guards the log, since syncs
 * can come from any thread.
 */
#include "tests/support/SyncCounter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

struct Sync {
    bool store;
    std::string path;
    std::thread::id thread;
};

std::mutex& logMutex() {
    // Built on first use, so a sync made during static initialisation already finds it.
    static std::mutex m;
    return m;
}

std::vector<Sync>& syncLog() {
    static std::vector<Sync> log;
    return log;
}

// True when a frame of the calling stack lies in the SQLite library.
bool calledFromSqlite() {
    void* frames[64];
    // Frame 0 is this function, so the search starts at 1. The match is on the file name, so
    // SQLite has to be loaded as a shared library.
    const int n = ::backtrace(frames, 64);
    for (int i = 1; i < n; ++i) {
        Dl_info info;
        if (::dladdr(frames[i], &info) != 0 && info.dli_fname && std::strstr(info.dli_fname, "libsqlite3"))
            return true;
    }
    return false;
}

void record(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    // readlink() adds no terminating zero, so the string is built from the returned length.
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    Sync sync{calledFromSqlite(), n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string("?"),
              std::this_thread::get_id()};
    std::lock_guard<std::mutex> lock(logMutex());
    syncLog().push_back(std::move(sync));
}

using SyncFn = int (*)(int);

// RTLD_NEXT skips this program's own definition; calling fsync by name would recurse.
SyncFn real(const char* name) { return reinterpret_cast<SyncFn>(::dlsym(RTLD_NEXT, name)); }

}  // namespace

extern "C" int fsync(int fd) {
    static const SyncFn next = real("fsync");
    // Noted before the sync runs, so a sync that fails counts too.
    record(fd);
    return next(fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncFn next = real("fdatasync");
    record(fd);
    return next(fd);
}

namespace engine {
namespace test {

SyncCounter::SyncCounter() { restart(); }

void SyncCounter::restart() {
    std::lock_guard<std::mutex> lock(logMutex());
    m_first = syncLog().size();
}

int SyncCounter::total() const {
    std::lock_guard<std::mutex> lock(logMutex());
    // With 5 entries at restart() and 8 now, the total is 3.
    return static_cast<int>(syncLog().size() - m_first);
}

int SyncCounter::store() const {
    std::lock_guard<std::mutex> lock(logMutex());
    int n = 0;
    for (std::size_t i = m_first; i < syncLog().size(); ++i) n += syncLog()[i].store ? 1 : 0;
    return n;
}

int SyncCounter::onThisThread() const {
    std::lock_guard<std::mutex> lock(logMutex());
    int n = 0;
    for (std::size_t i = m_first; i < syncLog().size(); ++i)
        n += syncLog()[i].thread == std::this_thread::get_id() ? 1 : 0;
    return n;
}

std::vector<std::string> SyncCounter::pathsOnThisThread() const {
    std::lock_guard<std::mutex> lock(logMutex());
    std::vector<std::string> out;
    for (std::size_t i = m_first; i < syncLog().size(); ++i) {
        if (syncLog()[i].thread == std::this_thread::get_id()) out.push_back(syncLog()[i].path);
    }
    return out;
}

std::string SyncCounter::log() const {
    std::lock_guard<std::mutex> lock(logMutex());
    std::string out;
    for (std::size_t i = m_first; i < syncLog().size(); ++i)
        out += (syncLog()[i].store ? "store " : "other ") + syncLog()[i].path + "\n";
    return out;
}

}  // namespace test
}  // namespace engine
