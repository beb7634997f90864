#pragma once
// The persistent key-value store (one per process), kept in the SQLite file
// "UserDefault.sqlite" in FileUtils' writable directory.
//
// A set is visible at once to every get. Changes reach the file in commits:
// one transaction holding everything changed since the last commit, so a
// crash leaves the store at the previous commit. flush() asks for a commit
// at the end of the frame, so that the flushes of one frame cost one
// commit; flushNow() commits at once, for what must survive the process
// being killed right after. A commit is in the system's hands when it
// returns, so a kill of the process never loses it; the sync that makes it
// survive a power cut too runs on the store's own worker thread, in commit
// order, so a frame never waits for the disk, flushNow() included: what it
// returns from reaches the disk before anything committed later. Values keep the type they were written with; reading
// with another type converts the way a text-backed store would:
//   bool  -> int/int64/float/double: 1 or 0;    -> string: "true"/"false"
//   int   -> bool: value != 0;                  -> string: decimal text
//   float/double -> bool: value != 0; -> int: truncated; -> string: shortest
//                   text that reads back the same ("2.5")
//   string -> int/int64: leading integer (atoi: "12abc" -> 12, "abc" -> 0)
//          -> float/double: leading number (atof)
//          -> bool: "true" (any case) or a leading non-zero number
// The file is opened on first use. A file that cannot be opened or is not a
// database is renamed to "UserDefault.sqlite.corrupt-<seconds>" (kept) and
// the store starts empty with one line on stderr.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/base/Singleton.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// destroyInstance() flushes and closes the store; the next getInstance()
// opens it again.
class UserDefault : public Singleton<UserDefault, resetOrder::kStore> {
public:

    static const char* kFileName;  // "UserDefault.sqlite"

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    std::int64_t getInt64ForKey(const char* key, std::int64_t defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setInt64ForKey(const char* key, std::int64_t value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);

    bool isValueForKey(const char* key);
    void deleteValueForKey(const char* key);

    // Asks for every change so far to be committed when the frame ends,
    // together with every other flush of that frame. Asked for outside a
    // frame (the Java side's calls, tests without a frame loop), it is
    // committed at the end of the next frame, or sooner by flushNow() or
    // the store closing. Returns false when the store cannot write its
    // file (it has none, or the last commit failed).
    bool flush();
    // Commits every change so far before returning: a true result means it
    // survives the process being killed right after. Its sync is left to
    // the worker, in commit order (waitUntilSynced waits for it). For the wallet's
    // balances, a purchase credited, a claim consumed, the app going to the
    // background. Returns false when the write failed (the changes stay
    // pending and are tried again at the next commit) or another process
    // holds the file's write lock (they are tried again at each frame's end
    // until it lets go: the frame never waits for it).
    bool flushNow();
    // The end of a frame (the director calls it after each frame and when
    // it ends): commits when a flush was asked for since the last commit.
    void commitAtFrameEnd();
    // Transactions committed since the store was opened.
    std::uint64_t commitCount() const;
    // Sleeps taken because another connection held the file: only the
    // first open of the file and the close's last commit may take them. A
    // commit that finds the write lock taken is refused at once instead
    // (counted by lockRefusals) and tried again at the end of the next
    // frame.
    std::uint64_t lockWaits() const;
    std::uint64_t lockRefusals() const;
    // Called after every commit with its number, on the committing thread
    // and inside the store's lock (it must not use the store): lets a kill
    // test end the process right after an exact commit. Empty: none.
    void setCommitObserver(std::function<void(std::uint64_t)> observer);
    // Waits until every commit so far is on the disk (the worker's syncs);
    // false when a sync failed.
    bool waitUntilSynced();

    // Path of the store file ("" before first use).
    const std::string& getFilePath() const { return m_path; }
    // Keys changed or deleted since the last flush (asked for or done).
    std::size_t pendingChangeCount() const;
    // Keys changed or deleted since the last commit: what a kill now loses.
    std::size_t uncommittedChangeCount() const;
    // What a kill does to the changes not yet committed: they are dropped,
    // so closing the store (a test's next "process") commits nothing more.
    // The values in memory stay until the store is closed.
    void forgetUncommitted();

    ~UserDefault();

    enum class Kind { Bool = 1, Int = 2, Int64 = 3, Float = 4, Double = 5, String = 6 };
    struct Entry {
        Kind kind = Kind::String;
        std::int64_t i = 0;  // Bool, Int, Int64
        double d = 0.0;      // Float, Double
        std::string s;       // String
    };

private:
    friend Singleton;
    UserDefault();
    void ensureOpenLocked();
    // Opens path and loads every value; false with a reason when the file
    // cannot serve as the store. busy is set when another process holds it.
    bool openAt(const std::string& path, std::string& reason, bool& busy);
    // Renames the unusable file (and its journal) aside; false when even
    // that fails.
    bool moveAsideLocked(const std::string& reason);
    void closeDbLocked();
    // Commits everything pending now.
    bool flushLocked();
    void setLocked(const char* key, Entry entry);
    // Takes the lock and stores one typed value.
    void setEntry(const char* key, Kind kind, std::int64_t i, double d, std::string s);
    const Entry* findLocked(const char* key);
    // Syncs the journal (and once its directory), which holds every commit
    // up to `seq`; from the worker.
    bool syncUpTo(std::uint64_t seq);
    void syncLoop();
    void stopSyncer();
    // The busy handler of the store's connection: sleeps only while
    // m_mayWait, else refuses at once.
    static int onBusy(void* store, int tries);

    mutable std::mutex m_mutex;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    bool m_opened = false;
    bool m_retryOpen = false;
    std::string m_path;
    std::map<std::string, Entry> m_values;
    // Keys changed since the last commit; a key here but missing from
    // m_values was deleted.
    std::set<std::string> m_dirty;
    // Keys changed since the last flush was asked for.
    std::set<std::string> m_unflushed;
    // A flush was asked for and the frame's end has not committed it yet.
    bool m_flushRequested = false;
    bool m_lastCommitFailed = false;
    // The last commit found another process holding the write lock.
    bool m_commitDeferred = false;
    // Set while a call may wait for a lock (the first open, the close's
    // last commit); the counts of onBusy.
    bool m_mayWait = false;
    std::uint64_t m_lockWaits = 0;
    std::uint64_t m_lockRefusals = 0;
    std::uint64_t m_commits = 0;
    std::function<void(std::uint64_t)> m_commitObserver;

    // The syncs. Commit n asks for sync n; a sync covers every commit
    // before it. The worker has a connection of its own to checkpoint the
    // journal into the file (which syncs both) when it has grown.
    std::mutex m_syncMutex;
    std::condition_variable m_syncWake;
    std::condition_variable m_syncDone;
    std::uint64_t m_syncAsked = 0;
    std::uint64_t m_synced = 0;
    bool m_syncFailed = false;
    bool m_directorySynced = false;
    bool m_syncStop = false;
    std::string m_syncPath;  // the store file the worker serves
    std::thread m_syncer;
};

}  // namespace engine
