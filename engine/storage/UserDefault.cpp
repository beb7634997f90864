#include "engine/storage/UserDefault.h"

#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/xml/Plist.h"

// Layout of the store file: one table, one row per key.
//   kv(key TEXT PRIMARY KEY, type INTEGER, value)
// type is the Kind the value was written with; value holds an INTEGER
// (bool, int, int64), a REAL (float, double) or TEXT (string).
//
// The file is in WAL mode with synchronous=NORMAL: a commit is one
// transaction whose frames are written to the journal when it returns, so a
// kill of the process at any moment after that keeps it, and a kill before
// leaves the previous commit. A commit follows a purchase or a reward and
// must survive a power cut as well, so each is followed by a sync of the
// journal; that sync is what a flush costs on a phone's flash
// (milliseconds), so it runs on the store's worker thread, and the flushes
// of one frame still share one commit at its end; flushNow() commits at once
// and leaves its sync to the worker too. The journal is not checkpointed by the commits (that would sync
// on the engine thread) but by the worker, on a connection of its own, once
// it has grown.

namespace engine {

const char* UserDefault::kFileName = "UserDefault.sqlite";

namespace {

using Entry = UserDefault::Entry;
using Kind = UserDefault::Kind;

std::int64_t clampDouble(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9.2233720368547758e18) return INT64_MAX;
    if (d <= -9.2233720368547758e18) return INT64_MIN;
    return static_cast<std::int64_t>(d);
}

int clampInt(std::int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

bool isIntegral(Kind k) { return k == Kind::Bool || k == Kind::Int || k == Kind::Int64; }

bool toBool(const Entry& e) {
    if (isIntegral(e.kind)) return e.i != 0;
    if (e.kind == Kind::String) return looseTextToBool(e.s);
    return e.d != 0.0;
}

std::int64_t toInt64(const Entry& e) {
    if (isIntegral(e.kind)) return e.i;
    if (e.kind == Kind::String) return static_cast<std::int64_t>(std::strtoll(e.s.c_str(), nullptr, 10));
    return clampDouble(e.d);
}

double toDouble(const Entry& e) {
    if (isIntegral(e.kind)) return static_cast<double>(e.i);
    if (e.kind == Kind::String) return std::strtod(e.s.c_str(), nullptr);
    return e.d;
}

std::string toText(const Entry& e) {
    switch (e.kind) {
        case Kind::Bool: return e.i ? "true" : "false";
        case Kind::Int:
        case Kind::Int64: return std::to_string(e.i);
        case Kind::Float: return formatShortestDouble(e.d, true);
        case Kind::Double: return formatShortestDouble(e.d, false);
        case Kind::String: return e.s;
    }
    return std::string();
}

bool pathExists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Runs one statement that may return rows; the first column of the first
// row goes to firstValue.
int execStatement(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstValue) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstValue = text ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool isDamaged(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A checkpoint copies the journal into the file once it is this large.
constexpr off_t kCheckpointBytes = 256 * 1024;

bool syncPath(const std::string& path, int flags, bool missingIsFine) {
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return missingIsFine && errno == ENOENT;
    const bool ok = ::fdatasync(fd) == 0;
    ::close(fd);
    return ok;
}

std::string directoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

const bool s_frameEndInstalled = Director::addFrameEndHandler([] {
    if (UserDefault* store = UserDefault::existingInstance()) store->commitAtFrameEnd();
});

}  // namespace

UserDefault::UserDefault() = default;

UserDefault::~UserDefault() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The last commit may wait for another process's lock: no frame
        // runs after it, and what it fails to write is lost.
        m_mayWait = true;
        if (m_db && !m_dirty.empty()) flushLocked();
        m_mayWait = false;
    }
    // The worker finishes its syncs (every commit is then durable in the
    // journal) and closes its connection before ours closes.
    stopSyncer();
    std::lock_guard<std::mutex> lock(m_mutex);
    closeDbLocked();
}

// --- syncing -------------------------------------------------------------------

void UserDefault::stopSyncer() {
    {
        std::lock_guard<std::mutex> lock(m_syncMutex);
        m_syncStop = true;
    }
    m_syncWake.notify_all();
    if (m_syncer.joinable()) m_syncer.join();
}

bool UserDefault::syncUpTo(std::uint64_t seq) {
    std::string path;
    bool directory = false;
    {
        std::lock_guard<std::mutex> lock(m_syncMutex);
        if (m_synced >= seq) return true;
        path = m_syncPath;
        directory = !m_directorySynced;
    }
    if (path.empty()) return false;
    // Any descriptor of the journal syncs its data. A new journal's name is
    // in its directory, which is synced once after the store opens.
    bool ok = syncPath(path + "-wal", O_RDONLY, true);
    if (ok && directory) ok = syncPath(directoryOf(path), O_RDONLY | O_DIRECTORY, false);
    {
        std::lock_guard<std::mutex> lock(m_syncMutex);
        m_syncFailed = !ok;
        if (ok) {
            m_synced = std::max(m_synced, seq);
            if (directory && path == m_syncPath) m_directorySynced = true;
        }
    }
    m_syncDone.notify_all();
    if (!ok) std::fprintf(stderr, "UserDefault: sync of %s failed\n", path.c_str());
    return ok;
}

void UserDefault::syncLoop() {
    sqlite3* checkpointer = nullptr;
    std::string checkpointerPath;
    // The last commit this loop tried to sync: a failed sync is not tried
    // again until a new commit asks.
    std::uint64_t tried = 0;
    std::unique_lock<std::mutex> lock(m_syncMutex);
    for (;;) {
        m_syncWake.wait(lock, [&]() { return m_syncStop || m_syncAsked > tried; });
        if (m_syncAsked <= tried) break;  // stopping, nothing left to sync
        const std::uint64_t seq = m_syncAsked;
        tried = seq;
        const std::string path = m_syncPath;
        lock.unlock();
        // The journal is folded into the file before the commit is told
        // synced: a writer that waited for its sync then starts the
        // journal again from its beginning instead of growing it.
        struct stat wal;
        if (!path.empty() && ::stat((path + "-wal").c_str(), &wal) == 0 && wal.st_size >= kCheckpointBytes) {
            if (checkpointer && checkpointerPath != path) {
                sqlite3_close_v2(checkpointer);
                checkpointer = nullptr;
            }
            // A new connection learns that the file is in WAL mode from its
            // first read.
            if (!checkpointer &&
                (sqlite3_open_v2(path.c_str(), &checkpointer, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
                     SQLITE_OK ||
                 sqlite3_db_config(checkpointer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr) != SQLITE_OK ||
                 execStatement(checkpointer, "PRAGMA schema_version") != SQLITE_OK)) {
                sqlite3_close_v2(checkpointer);
                checkpointer = nullptr;
            }
            checkpointerPath = path;
            // Passive: it never holds up the engine thread's commits.
            if (checkpointer) sqlite3_wal_checkpoint_v2(checkpointer, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        syncUpTo(seq);
        lock.lock();
    }
    lock.unlock();
    if (checkpointer) sqlite3_close_v2(checkpointer);
}

bool UserDefault::waitUntilSynced() {
    std::uint64_t seq = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        seq = m_commits;
    }
    std::unique_lock<std::mutex> lock(m_syncMutex);
    m_syncDone.wait(lock, [&]() { return m_synced >= seq || m_syncFailed; });
    return m_synced >= seq;
}

// --- opening -----------------------------------------------------------------

void UserDefault::closeDbLocked() {
    if (m_upsert) sqlite3_finalize(m_upsert);
    if (m_delete) sqlite3_finalize(m_delete);
    m_upsert = nullptr;
    m_delete = nullptr;
    // The journal stays for the next opener rather than being folded into
    // the file here: a fold at the last close holds the file alone while it
    // syncs, and the next launch of the app, started while this process is
    // still ending, would wait for it before it can read a single value.
    // Every commit in the journal is already durable (the worker synced
    // it), and the worker folds it once it has grown.
    if (m_db) sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool UserDefault::openAt(const std::string& path, std::string& reason, bool& busy) {
    busy = false;
    struct stat before;
    const bool fresh = ::stat(path.c_str(), &before) != 0 || (S_ISREG(before.st_mode) && before.st_size == 0);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    auto failWith = [&](int code, const char* what) {
        reason = std::string(what) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        busy = isBusy(code);
        if (db) sqlite3_close_v2(db);
        return false;
    };
    if (rc != SQLITE_OK) return failWith(rc, "open");
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, &UserDefault::onBusy, this);

    if (sqlite3_db_readonly(db, "main") == 1) return failWith(SQLITE_READONLY, "read-only file");

    // Everything that can refuse the file runs before anything writes to
    // it, so a file that is not ours is moved aside exactly as it was.
    std::string check;
    if ((rc = execStatement(db, "PRAGMA quick_check", &check)) != SQLITE_OK) return failWith(rc, "check");
    if (check != "ok") {
        reason = "check: " + check;
        sqlite3_close_v2(db);
        return false;
    }
    std::string tables;
    rc = execStatement(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'kv'", &tables);
    if (rc != SQLITE_OK) return failWith(rc, "schema");
    if (tables != "0") {
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv LIMIT 0", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (rc != SQLITE_OK) return failWith(rc, "schema");
    }

    // A new file holds nothing to lose yet: it is laid out without syncs
    // and made durable by one sync of the file, and the first commit's sync
    // of the journal takes the directory with it (SQLite syncs the directory
    // on a journal's first sync). Laid out with syncs, the switch to WAL and
    // the table would cost seven syncs before the first commit (a rollback
    // journal's four, then the journal's header, the directory and the
    // commit), all on the first launch.
    if (fresh && (rc = execStatement(db, "PRAGMA synchronous=OFF")) != SQLITE_OK) return failWith(rc, "synchronous");
    std::string mode;
    if ((rc = execStatement(db, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failWith(rc, "journal");
    rc = execStatement(db,
                       "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
                       " WITHOUT ROWID");
    if (rc != SQLITE_OK) return failWith(rc, "schema");
    if (fresh) {
        sqlite3_file* file = nullptr;
        rc = sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
        if (rc == SQLITE_OK && file && file->pMethods) rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
        if (rc != SQLITE_OK) return failWith(rc, "sync");
    }
    // This connection never syncs: the worker syncs the journal after each
    // commit. At NORMAL it would still sync the journal's header each time a
    // commit starts the journal again after the worker's checkpoint, on the
    // engine thread, in the frame of a level won or a coin paid.
    if ((rc = execStatement(db, "PRAGMA synchronous=OFF")) != SQLITE_OK) return failWith(rc, "synchronous");
    if ((rc = execStatement(db, "PRAGMA wal_autocheckpoint=0")) != SQLITE_OK) return failWith(rc, "checkpoint");

    sqlite3_stmt* select = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &select, nullptr);
    if (rc != SQLITE_OK) return failWith(rc, "read");
    std::map<std::string, Entry> values;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(select, 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k), static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        Entry e;
        int type = sqlite3_column_int(select, 1);
        int storage = sqlite3_column_type(select, 2);
        if (type >= static_cast<int>(Kind::Bool) && type <= static_cast<int>(Kind::String)) {
            e.kind = static_cast<Kind>(type);
        } else {
            // Unknown type code: keep the value by its storage class.
            e.kind = storage == SQLITE_INTEGER ? Kind::Int64 : storage == SQLITE_FLOAT ? Kind::Double : Kind::String;
        }
        if (isIntegral(e.kind)) {
            e.i = sqlite3_column_int64(select, 2);
            if (e.kind == Kind::Bool) e.i = e.i != 0;
            if (e.kind == Kind::Int) e.i = clampInt(e.i);
        } else if (e.kind == Kind::String) {
            const unsigned char* t = sqlite3_column_text(select, 2);
            if (t) e.s.assign(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            // SQLite keeps a NaN as NULL.
            e.d = storage == SQLITE_NULL ? std::nan("") : sqlite3_column_double(select, 2);
        }
        values[std::move(key)] = std::move(e);
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return failWith(rc, "read");

    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* del = nullptr;
    rc = sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES (?1, ?2, ?3)", -1, &upsert,
                            nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, "DELETE FROM kv WHERE key = ?1", -1, &del, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (rc != SQLITE_OK) {
        if (upsert) sqlite3_finalize(upsert);
        if (del) sqlite3_finalize(del);
        return failWith(rc, "prepare");
    }

    m_db = db;
    m_upsert = upsert;
    m_delete = del;
    {
        std::lock_guard<std::mutex> lock(m_syncMutex);
        m_syncPath = path;
        m_directorySynced = false;
        if (!m_syncer.joinable()) m_syncer = std::thread([this]() { syncLoop(); });
    }
    // Changes made in memory before the file could be opened (only after a
    // recovery) stay on top of what the file holds.
    for (auto& kv : values) {
        if (m_dirty.count(kv.first) == 0) m_values[kv.first] = std::move(kv.second);
    }
    return true;
}

bool UserDefault::moveAsideLocked(const std::string& reason) {
    std::string stamp = std::to_string(static_cast<long long>(Clock::now()));
    std::string aside = m_path + ".corrupt-" + stamp;
    for (int n = 1; pathExists(aside); ++n) aside = m_path + ".corrupt-" + stamp + "-" + std::to_string(n);
    bool moved = !pathExists(m_path) || ::rename(m_path.c_str(), aside.c_str()) == 0;
    if (moved) {
        // The journal belongs to the damaged file: keep it next to it; the
        // shared-memory index is rebuilt from nothing.
        std::string wal = m_path + "-wal";
        if (pathExists(wal)) ::rename(wal.c_str(), (aside + "-wal").c_str());
        ::unlink((m_path + "-shm").c_str());
    }
    if (moved)
        std::fprintf(stderr, "UserDefault: %s unusable (%s); kept as %s, starting empty\n", m_path.c_str(),
                     reason.c_str(), aside.c_str());
    else
        std::fprintf(stderr, "UserDefault: %s unusable (%s) and cannot be moved aside; values stay in memory only\n",
                     m_path.c_str(), reason.c_str());
    return moved;
}

int UserDefault::onBusy(void* store, int tries) {
    auto* self = static_cast<UserDefault*>(store);
    // SQLite's own steps, 2 s in all.
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kCount = static_cast<int>(sizeof kSteps / sizeof kSteps[0]);
    constexpr int kLimitMs = 2000;
    if (!self->m_mayWait) {
        ++self->m_lockRefusals;
        return 0;
    }
    int waited = 0;
    for (int n = 0; n < std::min(tries, kCount); ++n) waited += kSteps[n];
    if (tries > kCount) waited += (tries - kCount) * kSteps[kCount - 1];
    const int step = std::min(tries < kCount ? kSteps[tries] : kSteps[kCount - 1], kLimitMs - waited);
    if (step <= 0) return 0;
    ++self->m_lockWaits;
    sqlite3_sleep(step);
    return 1;
}

void UserDefault::ensureOpenLocked() {
    if (m_opened) return;
    m_opened = true;
    m_path = FileUtils::getInstance()->getWritablePath() + kFileName;
    std::string reason;
    bool busy = false;
    // Nothing can be read before the file is, so this first open waits for
    // another process holding it (an older build folding its journal as it
    // closes, or a launch reading the journal back at the same moment); the
    // close's last commit is the only other call that sleeps on a lock.
    m_mayWait = true;
    const bool opened = openAt(m_path, reason, busy);
    m_mayWait = false;
    if (opened) return;
    if (busy) {
        // Another process is writing it: never move a live store aside;
        // the next flush tries again.
        m_retryOpen = true;
        std::fprintf(stderr, "UserDefault: %s is busy (%s); values stay in memory only\n", m_path.c_str(),
                     reason.c_str());
        return;
    }
    if (!moveAsideLocked(reason)) return;
    std::string again;
    m_mayWait = true;
    const bool reopened = openAt(m_path, again, busy);
    m_mayWait = false;
    if (!reopened)
        std::fprintf(stderr, "UserDefault: cannot create %s (%s); values stay in memory only\n", m_path.c_str(),
                     again.c_str());
}

// --- values --------------------------------------------------------------

const Entry* UserDefault::findLocked(const char* key) {
    if (!key) return nullptr;
    ensureOpenLocked();
    auto it = m_values.find(key);
    return it == m_values.end() ? nullptr : &it->second;
}

void UserDefault::setLocked(const char* key, Entry entry) {
    if (!key) return;
    ensureOpenLocked();
    auto it = m_values.find(key);
    if (it != m_values.end() && it->second.kind == entry.kind && it->second.i == entry.i && it->second.s == entry.s &&
        (it->second.d == entry.d || (std::isnan(it->second.d) && std::isnan(entry.d))))
        return;  // unchanged: nothing to write
    m_values[key] = std::move(entry);
    m_dirty.insert(key);
    m_unflushed.insert(key);
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    return e ? toBool(*e) : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    return e ? clampInt(toInt64(*e)) : defaultValue;
}

std::int64_t UserDefault::getInt64ForKey(const char* key, std::int64_t defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    return e ? toInt64(*e) : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    return e ? static_cast<float>(toDouble(*e)) : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    return e ? toDouble(*e) : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const Entry* e = findLocked(key);
    return e ? toText(*e) : defaultValue;
}

void UserDefault::setEntry(const char* key, Kind kind, std::int64_t i, double d, std::string s) {
    std::lock_guard<std::mutex> lock(m_mutex);
    Entry e;
    e.kind = kind;
    e.i = i;
    e.d = d;
    e.s = std::move(s);
    setLocked(key, std::move(e));
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    setEntry(key, Kind::Bool, value ? 1 : 0, 0.0, std::string());
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    setEntry(key, Kind::Int, value, 0.0, std::string());
}

void UserDefault::setInt64ForKey(const char* key, std::int64_t value) {
    setEntry(key, Kind::Int64, value, 0.0, std::string());
}

void UserDefault::setFloatForKey(const char* key, float value) {
    setEntry(key, Kind::Float, 0, value, std::string());
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    setEntry(key, Kind::Double, 0, value, std::string());
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    setEntry(key, Kind::String, 0, 0.0, value);
}

bool UserDefault::isValueForKey(const char* key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return findLocked(key) != nullptr;
}

void UserDefault::deleteValueForKey(const char* key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!key) return;
    ensureOpenLocked();
    if (m_values.erase(key) > 0) {
        m_dirty.insert(key);
        m_unflushed.insert(key);
    }
}

// --- flushing ----------------------------------------------------------------

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureOpenLocked();
    m_unflushed.clear();
    if (!m_dirty.empty()) m_flushRequested = true;
    return (m_db || m_retryOpen) && !m_lastCommitFailed;
}

bool UserDefault::flushNow() {
    std::lock_guard<std::mutex> lock(m_mutex);
    ensureOpenLocked();
    m_unflushed.clear();
    // The commit is in the system's hands when it returns, so a kill right
    // after keeps it; its sync is the worker's, which syncs the commits in
    // their order, so nothing later reaches the disk before it. A sync that
    // failed is reported here, as the next commit tries it again.
    if (!flushLocked()) return false;
    std::lock_guard<std::mutex> syncLock(m_syncMutex);
    return !m_syncFailed;
}

void UserDefault::commitAtFrameEnd() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_flushRequested) return;
    // A failed commit is not retried every frame: the next flush asks again.
    // One that found the file locked asks again by itself.
    flushLocked();
}

std::uint64_t UserDefault::commitCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commits;
}

std::uint64_t UserDefault::lockWaits() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lockWaits;
}

std::uint64_t UserDefault::lockRefusals() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lockRefusals;
}

void UserDefault::setCommitObserver(std::function<void(std::uint64_t)> observer) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_commitObserver = std::move(observer);
}

bool UserDefault::flushLocked() {
    m_flushRequested = false;
    if (m_dirty.empty()) return true;
    m_lastCommitFailed = true;
    if (!m_db && m_retryOpen) {
        std::string reason;
        bool busy = false;
        if (openAt(m_path, reason, busy)) m_retryOpen = false;
    }
    if (!m_db) return false;

    auto writeAll = [this]() -> int {
        int rc = execStatement(m_db, "BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return rc;
        for (const std::string& key : m_dirty) {
            auto it = m_values.find(key);
            sqlite3_stmt* stmt = it == m_values.end() ? m_delete : m_upsert;
            sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it != m_values.end()) {
                const Entry& e = it->second;
                sqlite3_bind_int(stmt, 2, static_cast<int>(e.kind));
                if (isIntegral(e.kind))
                    sqlite3_bind_int64(stmt, 3, e.i);
                else if (e.kind == Kind::String)
                    sqlite3_bind_text(stmt, 3, e.s.data(), static_cast<int>(e.s.size()), SQLITE_STATIC);
                else
                    sqlite3_bind_double(stmt, 3, e.d);
            }
            rc = sqlite3_step(stmt);
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
            if (rc != SQLITE_DONE) break;
            rc = SQLITE_OK;
        }
        if (rc == SQLITE_OK) rc = execStatement(m_db, "COMMIT");
        if (rc != SQLITE_OK) execStatement(m_db, "ROLLBACK");
        return rc;
    };

    auto committed = [this]() {
        m_commitDeferred = false;
        m_dirty.clear();
        m_unflushed.clear();
        m_lastCommitFailed = false;
        ++m_commits;
        {
            std::lock_guard<std::mutex> lock(m_syncMutex);
            m_syncAsked = m_commits;
        }
        m_syncWake.notify_one();
        if (m_commitObserver) m_commitObserver(m_commits);
        return true;
    };

    int rc = writeAll();
    if (rc == SQLITE_OK) return committed();
    if (isBusy(rc)) {
        // Another process holds the write lock (an older launch of the app
        // still ending). The frame does not wait for it: the changes stay
        // pending and the end of each frame tries again until it lets go.
        if (!m_commitDeferred)
            std::fprintf(stderr, "UserDefault: %s is locked by another process; changes to %zu keys wait for it\n",
                         m_path.c_str(), m_dirty.size());
        m_commitDeferred = true;
        m_lastCommitFailed = false;
        m_flushRequested = true;
        return false;
    }
    if (isDamaged(rc)) {
        // The file was damaged under us: keep it aside and write everything
        // we hold into a fresh one.
        closeDbLocked();
        std::string reason = std::string("flush: ") + sqlite3_errstr(rc);
        for (const auto& kv : m_values) m_dirty.insert(kv.first);
        bool busy = false;
        std::string again;
        if (moveAsideLocked(reason) && openAt(m_path, again, busy)) {
            rc = writeAll();
            if (rc == SQLITE_OK) return committed();
        }
    }
    std::fprintf(stderr, "UserDefault: flush of %zu changes failed: %s\n", m_dirty.size(), sqlite3_errstr(rc));
    return false;
}

std::size_t UserDefault::pendingChangeCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_unflushed.size();
}

std::size_t UserDefault::uncommittedChangeCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dirty.size();
}

void UserDefault::forgetUncommitted() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dirty.clear();
    m_unflushed.clear();
    m_flushRequested = false;
}

}  // namespace engine
