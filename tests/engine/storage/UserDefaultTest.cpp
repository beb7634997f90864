#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "tests/engine/storage/StorageFixture.h"
#include "tests/support/StoreFile.h"
#include "tests/support/SyncCounter.h"

using engine::UserDefault;
using storagetest::StorageTest;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }

// Simulates the next process start: the store is closed (flushing what is
// pending) and opened again from its file on next use.
void reopen() { UserDefault::destroyInstance(); }

// One frame of the engine's loop, at whose end the store commits.
void frame() { engine::Director::getInstance()->mainLoop(1.f / 60.f); }

// Starts a child process running body(tell) (which never returns) and
// waits until the child calls tell(); returns the child's pid, or -1.
pid_t startChild(const std::function<void(const std::function<void()>& tell)>& body) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        body([&ready] {
            char byte = 1;
            if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        });
        ::_exit(3);
    }
    ::close(ready[1]);
    char byte = 0;
    const bool told = pid > 0 && ::read(ready[0], &byte, 1) == 1;
    ::close(ready[0]);
    return told ? pid : -1;
}

// SIGKILL, then the child is reaped; true when the kill ended it.
bool killChild(pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

// Counts rows of the store file as another reader sees them.
int rowsOnDisk(const std::string& path, const char* key) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    sqlite3_stmt* stmt = nullptr;
    int count = -1;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM kv WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, key, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) count = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return count;
}

// Folds the closed store's journal into its file and removes it, as the
// last connection of another program would at its close: the file alone
// then holds every commit.
void foldJournal(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A connection of its own on the store's file, as another process of the
// app still ending has, in the middle of a write: it holds the file's write
// lock, with a row of its own not yet committed, until commit().
class OtherWriter {
public:
    explicit OtherWriter(const std::string& path) {
        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
        m_holding = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                    sqlite3_exec(m_db, "INSERT OR REPLACE INTO kv (key, type, value) VALUES ('theirs', 2, 7)",
                                 nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherWriter() {
        commit();
        sqlite3_close(m_db);
    }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;
    bool holding() const { return m_holding; }
    bool commit() {
        if (!m_holding) return false;
        m_holding = false;
        return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* m_db = nullptr;
    bool m_holding = false;
};

class UserDefaultTest : public StorageTest {
protected:
    std::string storePath() const { return dir() + "UserDefault.sqlite"; }
    std::vector<std::string> asideFiles() const {
        std::vector<std::string> out;
        for (const auto& name : files()->listFiles(dir()))
            if (name.find(".corrupt-") != std::string::npos) out.push_back(name);
        return out;
    }
};

TEST_F(UserDefaultTest, MissingKeysGiveTheCallersDefault) {
    EXPECT_FALSE(store()->getBoolForKey("none"));
    EXPECT_TRUE(store()->getBoolForKey("none", true));
    EXPECT_EQ(store()->getIntegerForKey("none"), 0);
    EXPECT_EQ(store()->getIntegerForKey("none", -7), -7);
    EXPECT_EQ(store()->getInt64ForKey("none", INT64_C(1) << 40), INT64_C(1) << 40);
    EXPECT_EQ(store()->getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_EQ(store()->getDoubleForKey("none", 2.25), 2.25);
    EXPECT_EQ(store()->getStringForKey("none"), "");
    EXPECT_EQ(store()->getStringForKey("none", "dflt"), "dflt");
    EXPECT_FALSE(store()->isValueForKey("none"));
    // A null key behaves as a missing one and a set with it does nothing.
    store()->setIntegerForKey(nullptr, 5);
    EXPECT_EQ(store()->getIntegerForKey(nullptr, 3), 3);
}

TEST_F(UserDefaultTest, ValuesAreVisibleAtOnceAndDurableAfterFlush) {
    const std::string text("na\xe0\xa4\xae\xe0\xa4\xb8\xe0\xa5\x8d\xe0\xa4\xa4\xe0\xa5\x87 \0 end", 21);
    store()->setBoolForKey("b", true);
    store()->setIntegerForKey("i", -123456);
    store()->setInt64ForKey("l", INT64_C(-9000000000123));
    store()->setFloatForKey("f", 0.1f);
    store()->setDoubleForKey("d", 0.1);
    store()->setStringForKey("s", text);
    store()->setStringForKey("", "empty key");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "before flush" : "after reopen");
        EXPECT_TRUE(store()->getBoolForKey("b"));
        EXPECT_EQ(store()->getIntegerForKey("i"), -123456);
        EXPECT_EQ(store()->getInt64ForKey("l"), INT64_C(-9000000000123));
        EXPECT_EQ(store()->getFloatForKey("f"), 0.1f);
        EXPECT_EQ(store()->getDoubleForKey("d"), 0.1);
        EXPECT_EQ(store()->getStringForKey("s"), text);
        EXPECT_EQ(store()->getStringForKey(""), "empty key");
        if (round == 0) {
            EXPECT_TRUE(store()->flush());
            EXPECT_EQ(store()->pendingChangeCount(), 0u);
            reopen();
        }
    }
    EXPECT_EQ(store()->getFilePath(), storePath());
}

TEST_F(UserDefaultTest, TheFlushesOfAFrameShareOneCommitAtItsEnd) {
    store()->setIntegerForKey("coins", 10);
    const std::uint64_t before = store()->commitCount();
    for (int i = 0; i < 20; ++i) {
        store()->setIntegerForKey(("k" + std::to_string(i)).c_str(), i);
        EXPECT_TRUE(store()->flush());
    }
    EXPECT_EQ(store()->commitCount(), before);
    EXPECT_EQ(rowsOnDisk(storePath(), "k0"), 0);
    EXPECT_EQ(store()->pendingChangeCount(), 0u);
    EXPECT_EQ(store()->uncommittedChangeCount(), 21u);
    frame();
    EXPECT_EQ(store()->commitCount(), before + 1);
    EXPECT_EQ(rowsOnDisk(storePath(), "coins"), 1);
    EXPECT_EQ(rowsOnDisk(storePath(), "k19"), 1);
    EXPECT_EQ(store()->uncommittedChangeCount(), 0u);

    // A flush with nothing changed costs nothing, and a frame in which no
    // flush was asked for commits nothing.
    store()->setIntegerForKey("coins", 10);
    EXPECT_TRUE(store()->flush());
    frame();
    store()->setIntegerForKey("unflushed", 1);
    frame();
    EXPECT_EQ(store()->commitCount(), before + 1);
    EXPECT_EQ(rowsOnDisk(storePath(), "unflushed"), 0);
    EXPECT_EQ(store()->pendingChangeCount(), 1u);
}

TEST_F(UserDefaultTest, CommitsSyncOffTheEngineThreadFlushNowsToo) {
    store()->setIntegerForKey("coins", 1);
    ASSERT_TRUE(store()->flushNow());
    const std::uint64_t before = store()->commitCount();
    engine::test::SyncCounter syncs;
    for (int i = 0; i < 5; ++i) {
        store()->setIntegerForKey("coins", 10 + i);
        store()->flush();
        frame();
    }
    EXPECT_EQ(store()->commitCount(), before + 5);
    // The frames committed without waiting for the disk.
    EXPECT_EQ(syncs.onThisThread(), 0) << syncs.log();
    EXPECT_TRUE(store()->waitUntilSynced());
    EXPECT_GE(syncs.total(), 1) << syncs.log();

    // flushNow commits before it returns, so a kill right after keeps it,
    // and hands its sync to the worker: the wallet's taps never wait for
    // the disk.
    syncs.restart();
    store()->setIntegerForKey("coins", 99);
    EXPECT_TRUE(store()->flushNow());
    EXPECT_EQ(syncs.onThisThread(), 0) << syncs.log();
    EXPECT_EQ(store()->uncommittedChangeCount(), 0u);
    EXPECT_EQ(rowsOnDisk(storePath(), "coins"), 1);
    EXPECT_TRUE(store()->waitUntilSynced());
    EXPECT_GE(syncs.total(), 1) << syncs.log();
    store()->setIntegerForKey("coins", 5);
    store()->forgetUncommitted();  // killed before the next commit
    reopen();
    EXPECT_EQ(store()->getIntegerForKey("coins"), 99);
}

TEST_F(UserDefaultTest, TheJournalIsFoldedIntoTheFileAsCommitsGoOn) {
    const std::string text(8 * 1024, 'x');
    store()->setStringForKey("blob", "");
    ASSERT_TRUE(store()->flushNow());  // the file made and opened first
    ASSERT_TRUE(store()->waitUntilSynced());
    engine::test::SyncCounter syncs;
    for (int i = 0; i < 300; ++i) {
        store()->setStringForKey("blob", text + std::to_string(i));
        store()->flush();
        frame();
        ASSERT_TRUE(store()->waitUntilSynced());
    }
    // The commits that start the journal again after each fold wait for no
    // sync either.
    EXPECT_EQ(syncs.onThisThread(), 0) << syncs.log();
    struct stat wal {};
    ASSERT_EQ(::stat((storePath() + "-wal").c_str(), &wal), 0);
    // 300 commits of 8 KiB would make a journal of well over 2 MiB.
    EXPECT_LT(wal.st_size, 1 << 20);
    reopen();
    EXPECT_EQ(store()->getStringForKey("blob"), text + "299");
}

// No frame sleeps on a write lock another connection holds: the commit is
// refused at once, the changes stay in memory for every get, and the end of
// each frame tries again until the lock is let go.
TEST_F(UserDefaultTest, ACommitNeverSleepsOnAWriteLockHeldElsewhere) {
    struct Case {
        const char* what;
        bool now;
    };
    for (const Case& c : {Case{"asked for at the frame's end", false}, Case{"flushed now", true}}) {
        SCOPED_TRACE(c.what);
        store()->setIntegerForKey("coins", 1);
        ASSERT_TRUE(store()->flushNow());
        const std::uint64_t commits = store()->commitCount();
        {
            OtherWriter other(storePath());
            ASSERT_TRUE(other.holding());
            store()->setIntegerForKey("coins", 250);
            if (c.now)
                EXPECT_FALSE(store()->flushNow());
            else
                EXPECT_TRUE(store()->flush());
            for (int i = 0; i < 3; ++i) frame();
            EXPECT_EQ(store()->lockWaits(), 0u);
            EXPECT_GE(store()->lockRefusals(), 3u);
            EXPECT_EQ(store()->commitCount(), commits);
            EXPECT_EQ(store()->getIntegerForKey("coins"), 250);
            EXPECT_EQ(engine::test::committedText("coins"), "1");
            ASSERT_TRUE(other.commit());
        }
        frame();
        EXPECT_EQ(store()->commitCount(), commits + 1);
        EXPECT_EQ(engine::test::committedText("coins"), "250");
        EXPECT_EQ(store()->lockWaits(), 0u);
        // What the other connection wrote is kept beside ours.
        reopen();
        EXPECT_EQ(store()->getIntegerForKey("coins"), 250);
        EXPECT_EQ(store()->getIntegerForKey("theirs"), 7);
        store()->deleteValueForKey("theirs");
        ASSERT_TRUE(store()->flushNow());
    }
}

// The close's last commit waits for a lock held elsewhere rather than lose
// what the player did last: no frame runs after it.
TEST_F(UserDefaultTest, TheLastCommitOfACloseWaitsForALockHeldElsewhere) {
    store()->setIntegerForKey("coins", 1);
    ASSERT_TRUE(store()->flushNow());
    OtherWriter other(storePath());
    ASSERT_TRUE(other.holding());
    store()->setIntegerForKey("coins", 300);
    std::thread letGo([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        other.commit();
    });
    reopen();
    letGo.join();
    EXPECT_EQ(store()->getIntegerForKey("coins"), 300);
    EXPECT_EQ(store()->getIntegerForKey("theirs"), 7);
}

// The next launch opens while this process is still ending: the close left
// the journal as it was (a fold would hold the file alone while it syncs)
// and a write still in flight elsewhere keeps no read waiting.
TEST_F(UserDefaultTest, ALaunchReadsTheStoreWhileTheLastOneIsStillEnding) {
    store()->setIntegerForKey("coins", 40);
    ASSERT_TRUE(store()->flushNow());
    reopen();
    struct stat wal {};
    ASSERT_EQ(::stat((storePath() + "-wal").c_str(), &wal), 0);
    EXPECT_GT(wal.st_size, 0);
    OtherWriter other(storePath());
    ASSERT_TRUE(other.holding());
    EXPECT_EQ(store()->getIntegerForKey("coins"), 40);
    EXPECT_FALSE(store()->isValueForKey("theirs"));
    EXPECT_EQ(store()->lockWaits(), 0u);
    EXPECT_EQ(store()->lockRefusals(), 0u);
}

TEST_F(UserDefaultTest, FlushNowCommitsEverythingPendingBeforeItReturns) {
    store()->setIntegerForKey("asked", 1);
    store()->flush();
    store()->setIntegerForKey("not asked", 2);
    const std::uint64_t before = store()->commitCount();
    EXPECT_TRUE(store()->flushNow());
    EXPECT_EQ(store()->commitCount(), before + 1);
    EXPECT_EQ(rowsOnDisk(storePath(), "asked"), 1);
    EXPECT_EQ(rowsOnDisk(storePath(), "not asked"), 1);
    // The frame's end finds nothing left to commit.
    frame();
    EXPECT_EQ(store()->commitCount(), before + 1);
}

// A flush asked for with no frame running (a call from the Java side, a
// test) reaches the file at the next frame's end, or sooner.
TEST_F(UserDefaultTest, AFlushOutsideAFrameReachesTheFileByTheNextCommit) {
    struct Case {
        const char* what;
        std::function<void()> then;
    };
    const Case cases[] = {
        {"next frame", [] { frame(); }},
        {"flush now", [] { store()->flushNow(); }},
        {"store closed", [] { reopen(); }},
        {"services reset", [] { engine::resetAllServices(); }},
        {"frame loop ended", [] { engine::Director::getInstance()->end(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        files()->setWritablePath(dir());
        store()->setStringForKey(c.what, "kept");
        store()->flush();
        ASSERT_EQ(rowsOnDisk(storePath(), c.what), 0);
        c.then();
        EXPECT_EQ(rowsOnDisk(storePath(), c.what), 1);
    }
}

TEST_F(UserDefaultTest, SettingTheSameValueLeavesNothingToFlush) {
    store()->setIntegerForKey("a", 1);
    store()->setStringForKey("s", "x");
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("a", 1);
    store()->setStringForKey("s", "x");
    EXPECT_EQ(store()->pendingChangeCount(), 0u);
    // The same number written with another type is a change (its type is).
    store()->setInt64ForKey("a", 1);
    EXPECT_EQ(store()->pendingChangeCount(), 1u);
    store()->setIntegerForKey("b", 2);
    store()->setIntegerForKey("b", 3);
    EXPECT_EQ(store()->pendingChangeCount(), 2u);
}

TEST_F(UserDefaultTest, DeleteRemovesAtOnceAndAfterReopen) {
    store()->setIntegerForKey("gone", 4);
    store()->setIntegerForKey("kept", 5);
    ASSERT_TRUE(store()->flush());
    store()->deleteValueForKey("gone");
    store()->deleteValueForKey("never-there");
    EXPECT_FALSE(store()->isValueForKey("gone"));
    EXPECT_EQ(store()->getIntegerForKey("gone", -1), -1);
    EXPECT_EQ(store()->pendingChangeCount(), 1u);
    ASSERT_TRUE(store()->flush());
    reopen();
    EXPECT_FALSE(store()->isValueForKey("gone"));
    EXPECT_EQ(store()->getIntegerForKey("kept"), 5);
    // Set, delete, set again before one flush: the last one counts.
    store()->setStringForKey("k", "one");
    store()->deleteValueForKey("k");
    store()->setStringForKey("k", "two");
    ASSERT_TRUE(store()->flush());
    reopen();
    EXPECT_EQ(store()->getStringForKey("k"), "two");
}

TEST_F(UserDefaultTest, ReadingWithAnotherTypeConvertsLikeATextStore) {
    using W = std::function<void(const char*)>;
    struct Case {
        const char* what;
        W write;
        bool asBool;
        int asInt;
        std::int64_t asInt64;
        double asDouble;
        const char* asString;
    };
    UserDefault* s = store();
    const Case cases[] = {
        {"bool true", [&](const char* k) { s->setBoolForKey(k, true); }, true, 1, 1, 1.0, "true"},
        {"bool false", [&](const char* k) { s->setBoolForKey(k, false); }, false, 0, 0, 0.0, "false"},
        {"int 7", [&](const char* k) { s->setIntegerForKey(k, 7); }, true, 7, 7, 7.0, "7"},
        {"int 0", [&](const char* k) { s->setIntegerForKey(k, 0); }, false, 0, 0, 0.0, "0"},
        {"int -3", [&](const char* k) { s->setIntegerForKey(k, -3); }, true, -3, -3, -3.0, "-3"},
        {"int64 big", [&](const char* k) { s->setInt64ForKey(k, INT64_C(5000000000)); }, true, INT32_MAX,
         INT64_C(5000000000), 5e9, "5000000000"},
        {"float 2.5", [&](const char* k) { s->setFloatForKey(k, 2.5f); }, true, 2, 2, 2.5, "2.5"},
        {"float 0.1", [&](const char* k) { s->setFloatForKey(k, 0.1f); }, true, 0, 0, double(0.1f), "0.1"},
        {"double -7.9", [&](const char* k) { s->setDoubleForKey(k, -7.9); }, true, -7, -7, -7.9, "-7.9"},
        {"double 0", [&](const char* k) { s->setDoubleForKey(k, 0.0); }, false, 0, 0, 0.0, "0"},
        {"string 12abc", [&](const char* k) { s->setStringForKey(k, "12abc"); }, true, 12, 12, 12.0, "12abc"},
        {"string abc", [&](const char* k) { s->setStringForKey(k, "abc"); }, false, 0, 0, 0.0, "abc"},
        {"string true", [&](const char* k) { s->setStringForKey(k, "TRUE"); }, true, 0, 0, 0.0, "TRUE"},
        {"string false", [&](const char* k) { s->setStringForKey(k, "false"); }, false, 0, 0, 0.0, "false"},
        {"string 0", [&](const char* k) { s->setStringForKey(k, "0"); }, false, 0, 0, 0.0, "0"},
        {"string  -4.75x", [&](const char* k) { s->setStringForKey(k, " -4.75x"); }, true, -4, -4, -4.75, " -4.75x"},
        {"string huge", [&](const char* k) { s->setStringForKey(k, "99999999999999999999"); }, true, INT32_MAX,
         INT64_MAX, 1e20, "99999999999999999999"},
        {"string empty", [&](const char* k) { s->setStringForKey(k, ""); }, false, 0, 0, 0.0, ""},
    };
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (round ? " after reopen" : ""));
            if (round == 0) c.write(c.what);
            EXPECT_EQ(s->getBoolForKey(c.what, !c.asBool), c.asBool);
            EXPECT_EQ(s->getIntegerForKey(c.what, 99), c.asInt);
            EXPECT_EQ(s->getInt64ForKey(c.what, 99), c.asInt64);
            EXPECT_DOUBLE_EQ(s->getDoubleForKey(c.what, 99), c.asDouble);
            EXPECT_FLOAT_EQ(s->getFloatForKey(c.what, 99), static_cast<float>(c.asDouble));
            EXPECT_EQ(s->getStringForKey(c.what, "dflt"), c.asString);
        }
        ASSERT_TRUE(s->flush());
        reopen();
        s = store();
    }
}

TEST_F(UserDefaultTest, OddNumbersSurviveAReopen) {
    store()->setDoubleForKey("nan", std::nan(""));
    store()->setDoubleForKey("inf", HUGE_VAL);
    store()->setDoubleForKey("tiny", 5e-324);
    store()->setIntegerForKey("min", INT32_MIN);
    store()->setInt64ForKey("max64", INT64_MAX);
    ASSERT_TRUE(store()->flush());
    reopen();
    EXPECT_TRUE(std::isnan(store()->getDoubleForKey("nan")));
    EXPECT_EQ(store()->getIntegerForKey("nan", 5), 0);
    EXPECT_EQ(store()->getDoubleForKey("inf"), HUGE_VAL);
    EXPECT_EQ(store()->getIntegerForKey("inf"), INT32_MAX);
    EXPECT_EQ(store()->getDoubleForKey("tiny"), 5e-324);
    EXPECT_EQ(store()->getIntegerForKey("min"), INT32_MIN);
    EXPECT_EQ(store()->getInt64ForKey("max64"), INT64_MAX);
    EXPECT_EQ(store()->getIntegerForKey("max64"), INT32_MAX);
}

TEST_F(UserDefaultTest, OpensLazilyInTheWritableDirectoryOfFirstUse) {
    UserDefault* s = store();
    std::string later = dir() + "later/";
    files()->setWritablePath(later);
    EXPECT_FALSE(files()->isFileExist(later + "UserDefault.sqlite"));
    s->setIntegerForKey("x", 1);
    EXPECT_TRUE(files()->isFileExist(later + "UserDefault.sqlite"));
    EXPECT_EQ(s->getFilePath(), later + "UserDefault.sqlite");
}

TEST_F(UserDefaultTest, ServiceResetClosesAndForgetsTheStore) {
    store()->setIntegerForKey("x", 41);
    ASSERT_TRUE(store()->flush());
    store()->setIntegerForKey("unflushed", 1);
    engine::resetAllServices();
    files()->setWritablePath(dir());
    // Closing is an orderly shutdown: pending changes are written too.
    EXPECT_EQ(store()->getIntegerForKey("x"), 41);
    EXPECT_EQ(store()->getIntegerForKey("unflushed"), 1);
}

// Files that cannot be the store: each is kept aside under a new name, the
// store starts empty, says so once, and works from then on.
TEST_F(UserDefaultTest, UnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
    };
    const Case cases[] = {
        {"text file", [](const std::string& p) { storagetest::writeRaw(p, "not a database at all, just text\n"); }},
        {"zeroed header",
         [](const std::string& p) { storagetest::writeRaw(p, std::string(4096, '\0') + "garbage"); }},
        {"truncated database",
         [](const std::string& p) {
             // A real store with many keys, cut after its first pages.
             for (int i = 0; i < 3000; ++i)
                 store()->setStringForKey(("k" + std::to_string(i)).c_str(), std::string(40, 'v'));
             store()->flush();
             reopen();
             foldJournal(p);
             std::string bytes = storagetest::readRaw(p);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             storagetest::writeRaw(p, bytes.substr(0, 2 * 4096 + 100));
         }},
        {"directory", [](const std::string& p) { ::mkdir(p.c_str(), 0755); }},
        {"other table layout",
         [](const std::string& p) {
             sqlite3* db = nullptr;
             sqlite3_open(p.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE kv (a INTEGER)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    engine::Clock::setNow(1710496800);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reopen();
        files()->removeDirectory(storePath());
        files()->removeFile(storePath());
        files()->removeFile(storePath() + "-wal");
        for (const auto& name : asideFiles()) {
            files()->removeFile(dir() + name);
            files()->removeDirectory(dir() + name);
        }
        c.make(storePath());
        reopen();
        std::string before = storagetest::readRaw(storePath());

        testing::internal::CaptureStderr();
        EXPECT_EQ(store()->getIntegerForKey("k0", -1), -1);
        EXPECT_FALSE(store()->isValueForKey("k1"));
        std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;

        auto aside = asideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0], "UserDefault.sqlite.corrupt-1710496800");
        EXPECT_TRUE(storagetest::readRaw(dir() + aside[0]) == before) << "the aside file is the file as it was";

        store()->setIntegerForKey("fresh", 3);
        EXPECT_TRUE(store()->flush());
        reopen();
        EXPECT_EQ(store()->getIntegerForKey("fresh"), 3);
        EXPECT_EQ(asideFiles().size(), 1u);
    }
    engine::Clock::useRealTime();
}

TEST_F(UserDefaultTest, AsideNamesNeverOverwriteEachOther) {
    engine::Clock::setNow(1000);
    for (int i = 0; i < 3; ++i) {
        reopen();
        foldJournal(storePath());
        storagetest::writeRaw(storePath(), "junk " + std::to_string(i));
        testing::internal::CaptureStderr();
        store()->setIntegerForKey("x", i);
        testing::internal::GetCapturedStderr();
    }
    reopen();
    auto aside = asideFiles();
    ASSERT_EQ(aside.size(), 3u);
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(storagetest::readRaw(dir() + "UserDefault.sqlite.corrupt-1000"), "junk 0");
    EXPECT_EQ(storagetest::readRaw(dir() + "UserDefault.sqlite.corrupt-1000-1"), "junk 1");
    EXPECT_EQ(storagetest::readRaw(dir() + "UserDefault.sqlite.corrupt-1000-2"), "junk 2");
    engine::Clock::useRealTime();
}

TEST_F(UserDefaultTest, WorksInMemoryWhenTheDirectoryCannotHoldTheStore) {
    // The writable "directory" is a file: nothing can be created there.
    storagetest::writeRaw(dir() + "blocker", "x");
    files()->setWritablePath(dir() + "blocker/");
    testing::internal::CaptureStderr();
    store()->setIntegerForKey("k", 9);
    EXPECT_EQ(store()->getIntegerForKey("k"), 9);
    EXPECT_FALSE(store()->flush());
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(storagetest::readRaw(dir() + "blocker"), "x");
}

TEST_F(UserDefaultTest, FailedFlushKeepsTheLastFlushAndRetriesLater) {
    store()->setStringForKey("small", "kept");
    ASSERT_TRUE(store()->flush());
    reopen();
    std::string path = storePath();
    // In a child whose files cannot grow, a large change fails to flush,
    // reports it, and leaves the previous flush readable.
    bool childOk = storagetest::runWithFileSizeLimit(64 * 1024, [] {
        UserDefault* s = UserDefault::getInstance();
        if (s->getStringForKey("small") != "kept") return false;
        s->setStringForKey("big", std::string(1 << 20, 'b'));
        s->setStringForKey("small", "changed");
        testing::internal::CaptureStderr();
        bool flushed = s->flushNow();
        // The same at a frame's end; a plain flush then says the file
        // cannot be written.
        s->flush();
        frame();
        const bool flushAgain = s->flush();
        testing::internal::GetCapturedStderr();
        if (flushed || flushAgain) return false;
        // Still visible in memory and still to be committed.
        return s->getStringForKey("small") == "changed" && s->uncommittedChangeCount() == 2;
    });
    EXPECT_TRUE(childOk);
    EXPECT_EQ(store()->getStringForKey("small"), "kept");
    EXPECT_FALSE(store()->isValueForKey("big"));
    EXPECT_TRUE(asideFiles().empty());
}

// A child stores a value one way, tells the parent it is done and waits; the
// parent kills it with SIGKILL at once and reads the file.
TEST_F(UserDefaultTest, KillRightAfterAFlushNowOrAFrameEndKeepsTheValue) {
    struct Case {
        const char* what;
        std::function<void(UserDefault*)> store;
        bool kept;
    };
    const Case cases[] = {
        {"flush now", [](UserDefault* s) { s->flushNow(); }, true},
        {"flush, then the frame's end", [](UserDefault* s) { s->flush(); frame(); }, true},
        // Asked for but not committed yet: the kill comes before the frame's end.
        {"flush, frame still running", [](UserDefault* s) { s->flush(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserDefault::destroyInstance();
        files()->removeFile(storePath());
        files()->removeFile(storePath() + "-wal");
        files()->removeFile(storePath() + "-shm");
        const pid_t pid = startChild([&c](const std::function<void()>& tell) {
            UserDefault* s = UserDefault::getInstance();
            s->setIntegerForKey("coins", 125);
            s->flushNow();
            s->setIntegerForKey("coins", 225);
            s->setStringForKey("bought", "pack");
            c.store(s);
            tell();
            for (;;) ::pause();
        });
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(killChild(pid));
        EXPECT_EQ(store()->getIntegerForKey("coins"), c.kept ? 225 : 125);
        EXPECT_EQ(store()->getStringForKey("bought"), c.kept ? "pack" : "");
    }
}

// A child process flushes generation after generation of the same keys and
// is killed at a random moment; the store must always hold exactly one
// complete generation.
TEST_F(UserDefaultTest, KillDuringFlushAlwaysLeavesAFlushedGeneration) {
    constexpr int kKeys = 200;
    constexpr int kKills = 200;
    std::mt19937 rng(20240315);
    std::uniform_int_distribution<int> delayUs(0, 12000);
    int lastGen = 0;
    int advanced = 0;
    std::vector<std::string> keys;
    for (int k = 0; k < kKeys; ++k) keys.push_back("key" + std::to_string(k));

    for (int kill = 0; kill < kKills; ++kill) {
        UserDefault::destroyInstance();
        const pid_t pid = startChild([&keys](const std::function<void()>& tell) {
            UserDefault* s = UserDefault::getInstance();
            int gen = s->getIntegerForKey("gen");
            bool told = false;
            for (;;) {
                ++gen;
                for (const auto& k : keys) s->setIntegerForKey(k.c_str(), gen);
                s->setStringForKey("text", "generation " + std::to_string(gen));
                if (gen % 2)
                    s->deleteValueForKey("even");
                else
                    s->setBoolForKey("even", true);
                s->setIntegerForKey("gen", gen);
                // Both ways to the file: committed at once, or at the end of
                // a frame that asked for it.
                if (gen % 3 == 0) {
                    s->flushNow();
                } else {
                    s->flush();
                    frame();
                }
                // The kill's random delay counts from the first flush, so a
                // slow (loaded) disk still sees kills in the middle of later
                // flushes rather than only before the first.
                if (!told) {
                    tell();
                    told = true;
                }
            }
        });
        ASSERT_GT(pid, 0);
        ::usleep(static_cast<useconds_t>(delayUs(rng)));
        ASSERT_TRUE(killChild(pid));

        UserDefault* s = store();
        int gen = s->getIntegerForKey("gen");
        ASSERT_GE(gen, lastGen) << "kill " << kill;
        if (gen > lastGen) ++advanced;
        lastGen = gen;
        int wrong = 0;
        for (const auto& k : keys)
            if (s->getIntegerForKey(k.c_str(), -1) != (gen ? gen : -1)) ++wrong;
        ASSERT_EQ(wrong, 0) << "kill " << kill << " generation " << gen;
        ASSERT_EQ(s->getStringForKey("text"), gen ? "generation " + std::to_string(gen) : "") << "kill " << kill;
        ASSERT_EQ(s->isValueForKey("even"), gen > 0 && gen % 2 == 0) << "kill " << kill;
    }
    EXPECT_TRUE(asideFiles().empty());
    // The kills landed while the child was making progress, not only
    // before its first flush.
    EXPECT_GT(advanced, kKills / 2);
    RecordProperty("generations", lastGen);
}

}  // namespace
