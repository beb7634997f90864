/*
 * Checks how stats lines survive on disk between a background, flushToDisk(), and a foreground,
 * dispatchStatsFromDisk(). The background writes unsent and unacknowledged lines to the unflushed
 * files; the foreground moves them to a .FG working copy and posts them, and a 200 empties that
 * copy. Many tests clear the stats address first so that records stay in memory, and set it again
 * when something should be sent. New lines go in front of older stored or pending ones, and the
 * expected strings depend on that order. Answers take effect only once settle() has run. The
 * prefix file and the error dump are covered too.
 */
#include <sys/stat.h>

#include <chrono>

#include "backend/StatsController.h"
#include "engine/platform/FileUtils.h"
#include "tests/backend/BackendTest.h"
#include "tests/support/SyncCounter.h"

namespace backend_test {
namespace {

using std::chrono::milliseconds;

class StatsBacklogTest : public BackendTest {
protected:
    std::string T() const { return std::to_string(kFixedNow); }
    // The line that count(name, 1, ...) yields with five empty texts and no device values. With
    // the clock at 100, "a" becomes "a,1,,,,,,100,,,,,100".
    std::string counterLine(const std::string& name) const {
        return name + ",1,,,,,," + T() + ",,,,," + T();
    }
    std::string economyLine(const std::string& name) const {
        return name + ",1,,,,,,,,,,,," + T();
    }
    // Leaves the record in the queue. Tests that want it sent at once call stats()->count() with a
    // final true instead.
    void count(const std::string& name) { stats()->count(name, 1, "", "", "", "", ""); }
    // A directory in the way of the temporary file makes the write fail.
    void blockWrites(const std::string& name) { ::mkdir((writablePath() + name + ".tmp").c_str(), 0755); }
    // rmdir removes only an empty directory, which holds as long as nothing was written into the
    // blocking one.
    void unblockWrites(const std::string& name) { ::rmdir((writablePath() + name + ".tmp").c_str()); }
};

TEST_F(StatsBacklogTest, BackgroundWritesEachNonEmptyQueue) {
    // Without an address nothing can be sent, so both records are still queued when the background
    // comes.
    ConfigurationController::setStatsServerAddress("");
    count("a");
    count("b");
    stats()->flushToDisk();
    EXPECT_EQ(readFile("unflushed_stats.bin"), "|" + counterLine("a") + "|" + counterLine("b"));
    EXPECT_FALSE(fileExists("unflushed_stats_economy.bin"));
    EXPECT_FALSE(fileExists("unflushed_stats_user.bin"));
    EXPECT_FALSE(fileExists("unflushed_stats_time.bin"));
    // Unlike the other queues, the open file is created even with nothing to store, and is then
    // empty.
    EXPECT_TRUE(fileExists("unflushed_stats_open.bin"));
    EXPECT_EQ(readFile("unflushed_stats_open.bin"), "");
    EXPECT_EQ(stats()->queuedRecordCount(), 0u);
}

TEST_F(StatsBacklogTest, PendingTextOfAFailedBatchAlsoGoesToDisk) {
    server.queueAnswers("/stats/s", {Answer(500)});
    stats()->count("a", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    ASSERT_FALSE(stats()->getPendingCounterStats().empty());
    // The queue is empty but the unacknowledged lines must survive a kill in
    // the background.
    stats()->flushToDisk();
    EXPECT_EQ(readFile("unflushed_stats.bin"), "|" + counterLine("a"));
    // Once the write has succeeded the memory copy is dropped; otherwise the same lines would be
    // sent from memory and again from disk.
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
}

TEST_F(StatsBacklogTest, ForegroundPostsTheFilesAndLeavesEmptyWorkingCopies) {
    writeFile("unflushed_stats_economy.bin", "|" + economyLine("e1"));
    EXPECT_TRUE(stats()->dispatchStatsFromDisk());
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    // The prefix starts with a comma because this fixture has no device id; with one it reads like
    // "dev42,android".
    EXPECT_EQ(statsBodies()[0], "e=,android|" + economyLine("e1") + "&nv=2");
    EXPECT_FALSE(fileExists("unflushed_stats_economy.bin"));
    EXPECT_TRUE(fileExists("unflushed_stats_economy.bin.FG"));
    EXPECT_EQ(readFile("unflushed_stats_economy.bin.FG"), "");
    EXPECT_FALSE(stats()->isRequestInFlight());
}

TEST_F(StatsBacklogTest, WorkingCopyKeepsTheLinesUntilAcknowledged) {
    server.queueAnswers("/stats/s", {Answer(500), Answer(200, "ok")});
    writeFile("unflushed_stats.bin", "|" + counterLine("k"));
    stats()->dispatchStatsFromDisk();
    ASSERT_TRUE(settle());
    // Not acknowledged: a kill now must not lose them.
    EXPECT_EQ(readFile("unflushed_stats.bin.FG"), "|" + counterLine("k"));
    // The lines read from disk are also pending in memory, so a plain memory dispatch sends them
    // again, and its 200 empties the working copy as well.
    stats()->dispatchStatsFromMemory(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(statsBodies().at(1), "p=,android|" + counterLine("k") + "&nv=2");
    EXPECT_EQ(readFile("unflushed_stats.bin.FG"), "");
}

TEST_F(StatsBacklogTest, LeftoverWorkingFileIsReadWhenTheFileIsAbsent) {
    // Only the working copy exists, as after a process that ended between reading the file and
    // getting its answer.
    writeFile("unflushed_stats_time.bin.FG", "|t,1,,,,,,5");
    stats()->dispatchStatsFromDisk();
    ASSERT_TRUE(settle());
    EXPECT_EQ(statsBodies().at(0), "t=,android|t,1,,,,,,5&nv=2");
}

TEST_F(StatsBacklogTest, LeftoverWorkingFileAndNewBacklogAreBothSent) {
    // A process killed after its read left the working file; this process
    // wrote a new backlog before its first foreground.
    writeFile("unflushed_stats.bin.FG", "|" + counterLine("old"));
    ConfigurationController::setStatsServerAddress("");
    count("new");
    stats()->flushToDisk();
    ConfigurationController::setStatsServerAddress(server.baseUrl());
    stats()->dispatchStatsFromDisk();
    ASSERT_TRUE(settle());
    // Both backlogs share one section and one prefix, with the new file's lines ahead of the
    // leftover ones.
    EXPECT_EQ(statsBodies().at(0), "p=,android|" + counterLine("new") + "|" + counterLine("old") + "&nv=2");
}

TEST_F(StatsBacklogTest, EveryBacklogWriteLeavesItsSyncToTheFileWriter) {
    // The background write, the foreground's merge of a leftover working
    // file with a new backlog, and the prefix file: each is on disk for a
    // kill when the call returns, and none syncs on the calling thread.
    writeFile("unflushed_stats.bin.FG", "|" + counterLine("old"));
    ConfigurationController::setStatsServerAddress("");
    count("new");
    // Created after the setup writes, so that only syncs caused by the calls below are counted.
    engine::test::SyncCounter syncs;
    stats()->flushToDisk();
    EXPECT_EQ(readFile("unflushed_stats.bin"), "|" + counterLine("new"));
    ConfigurationController::setStatsServerAddress(server.baseUrl());
    stats()->dispatchStatsFromDisk();
    // Read before any settle(), while the lines are still unacknowledged; a handled 200 would have
    // emptied the copy.
    EXPECT_EQ(readFile("unflushed_stats.bin.FG"), "|" + counterLine("new") + "|" + counterLine("old"));
    stats()->onStartUp();
    EXPECT_EQ(readFile("prefix.bin"), ",android");
    EXPECT_EQ(syncs.onThisThread(), 0) << syncs.log();

    ASSERT_TRUE(engine::FileUtils::getInstance()->waitUntilSynced());
    const std::string log = syncs.log();
    // The newline after the name makes the match exact, so an entry for prefix.bin.FG cannot pass
    // for prefix.bin.
    for (const char* name : {"unflushed_stats.bin.FG", "prefix.bin"})
        EXPECT_NE(log.find(writablePath() + name + "\n"), std::string::npos) << name << "\n" << log;
    // Checked again because waiting for the file writer must not move a sync onto this thread
    // either.
    EXPECT_EQ(syncs.onThisThread(), 0) << log;
}

TEST_F(StatsBacklogTest, TwoBackgroundsWithoutAReadKeepBothBacklogs) {
    ConfigurationController::setStatsServerAddress("");
    count("first");
    stats()->flushToDisk();
    count("second");
    stats()->flushToDisk();
    // The second background merges with the unread file instead of replacing it, which would lose
    // "first".
    EXPECT_EQ(readFile("unflushed_stats.bin"), "|" + counterLine("second") + "|" + counterLine("first"));
}

TEST_F(StatsBacklogTest, UnwritableFileKeepsItsRecordsInMemory) {
    ConfigurationController::setStatsServerAddress("");
    count("a");
    blockWrites("unflushed_stats.bin");
    stats()->flushToDisk();
    EXPECT_FALSE(fileExists("unflushed_stats.bin"));
    // The record has left the queue but not memory: a failed write turns it into pending text.
    EXPECT_EQ(stats()->getPendingCounterStats(), "|" + counterLine("a"));
    // They travel with the next dispatch...
    ConfigurationController::setStatsServerAddress(server.baseUrl());
    stats()->count("b", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    EXPECT_EQ(statsBodies().at(0), "p=,android|" + counterLine("b") + "|" + counterLine("a") + "&nv=2");
    unblockWrites("unflushed_stats.bin");
}

TEST_F(StatsBacklogTest, UnwritableFileIsTriedAgainAtTheNextBackground) {
    ConfigurationController::setStatsServerAddress("");
    count("a");
    blockWrites("unflushed_stats.bin");
    stats()->flushToDisk();
    // With the way clear, the next write takes the new record and the text kept from the failed
    // attempt together.
    unblockWrites("unflushed_stats.bin");
    count("b");
    stats()->flushToDisk();
    EXPECT_EQ(readFile("unflushed_stats.bin"), "|" + counterLine("b") + "|" + counterLine("a"));
}

TEST_F(StatsBacklogTest, OpenFileAloneIsPostedWithoutBatch) {
    writeFile("unflushed_stats_open.bin", "dev,android|,android,,,,,,,app_open,0,");
    stats()->dispatchStatsFromDisk();
    // An open line is posted outside the batch mechanism, so it does not count as a request in
    // flight and cannot hold up a batch.
    EXPECT_FALSE(stats()->isRequestInFlight());
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    // The stored text already contains its prefix and is sent as it is, without the "&nv=2" that
    // ends a batch.
    EXPECT_EQ(statsBodies()[0], "o=dev,android|,android,,,,,,,app_open,0,");
    EXPECT_EQ(readFile("unflushed_stats_open.bin.FG"), "");
}

TEST_F(StatsBacklogTest, UnsentOpenLineGoesToItsFileAndBack) {
    ConfigurationController::setStatsServerAddress("");
    // With no address the open line stays pending instead of being posted at once.
    stats()->open("app_open", 0);
    stats()->flushToDisk();
    EXPECT_EQ(readFile("unflushed_stats_open.bin"), ",android|,android,,,,,,,app_open,0,");
    EXPECT_EQ(stats()->getPendingOpenStats(), "");
    // A background with nothing pending leaves an unread open file alone.
    stats()->flushToDisk();
    EXPECT_EQ(readFile("unflushed_stats_open.bin"), ",android|,android,,,,,,,app_open,0,");
}

TEST_F(StatsBacklogTest, ForegroundWhileInFlightReadsNothingUntilTheRetry) {
    server.queueAnswers("/stats/s", {Answer(200, "ok").after(milliseconds(300))});
    stats()->count("a", 1, "", "", "", "", "", true);
    writeFile("unflushed_stats.bin", "|" + counterLine("disk"));
    // The late answer keeps the batch in flight, so the call returns false and must leave the file
    // where it is: lines read now would have no batch to travel in.
    EXPECT_FALSE(stats()->dispatchStatsFromDisk());
    EXPECT_TRUE(fileExists("unflushed_stats.bin"));
    ASSERT_TRUE(settle());
    // Just over the 2 s after which the scheduled retry fires.
    stepSeconds(2.1f);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(fileExists("unflushed_stats.bin"));
    EXPECT_EQ(statsBodies().at(1), "p=,android|" + counterLine("disk") + "&nv=2");
}

TEST_F(StatsBacklogTest, AcknowledgedForegroundBatchDeliversTheFailedMemoryLinesToo) {
    server.queueAnswers("/stats/s", {Answer(500)});
    stats()->count("mem", 1, "", "", "", "", "", true);
    ASSERT_TRUE(settle());
    writeFile("unflushed_stats_economy.bin", "|" + economyLine("disk"));
    stats()->dispatchStatsFromDisk();
    ASSERT_TRUE(settle());
    // The 200 empties the counter text because this batch carried it.
    EXPECT_EQ(statsBodies().at(1),
              "p=,android|" + counterLine("mem") + "&e=,android|" + economyLine("disk") + "&nv=2");
    EXPECT_EQ(stats()->getPendingCounterStats(), "");
    EXPECT_EQ(stats()->getPendingEconomyStats(), "");
}

TEST_F(StatsBacklogTest, BatchAcknowledgedAfterABackgroundIsNotSentTwice) {
    server.queueAnswers("/stats/s", {Answer(200, "ok").after(milliseconds(300))});
    stats()->count("flying", 1, "", "", "", "", "", true);
    // Make sure the batch has reached the server before the address is cleared.
    ASSERT_TRUE(server.waitForRequests(1));
    // Background while the batch is on its way: its lines go to disk too...
    ConfigurationController::setStatsServerAddress("");
    count("queued");
    stats()->flushToDisk();
    EXPECT_EQ(readFile("unflushed_stats.bin"), "|" + counterLine("queued") + "|" + counterLine("flying"));
    // ...and the 200 takes them out again.
    ASSERT_TRUE(settle());
    // Only the lines of the acknowledged batch are cut from the file. If "flying" stayed, the next
    // foreground would send it a second time.
    EXPECT_EQ(readFile("unflushed_stats.bin"), "|" + counterLine("queued"));
}

TEST_F(StatsBacklogTest, LargePayloadRoundTrip) {
    // Each name contains the payload length so far, so no two lines are equal and a lost or
    // swapped block would show.
    std::string payload;
    while (payload.size() < 25000) payload += "|" + counterLine("x" + std::to_string(payload.size()));
    EXPECT_TRUE(stats()->flushToDisk("unflushed_stats.bin", payload));
    EXPECT_EQ(readFile("unflushed_stats.bin"), payload);
    EXPECT_EQ(stats()->readCounterStatsFromDisk(), payload);
    // A direct read leaves the working copy empty, so the returned string is the only copy left.
    // dispatchStatsFromDisk() differs: it keeps the lines there until the 200.
    EXPECT_EQ(readFile("unflushed_stats.bin.FG"), "");
    EXPECT_EQ(stats()->readCounterStatsFromDisk(), "");
}

// A zero byte never reaches a record, and one in a file does not cut the
// block it lies in: blocks are read by their length.
TEST_F(StatsBacklogTest, ZeroByteInAValueLosesNothingOfTheBacklog) {
    ConfigurationController::setStatsServerAddress("");
    // The length of 3 keeps the zero byte in the name; the expected line below has "xy", as the
    // byte is dropped on the way into the record.
    count(std::string("x\0y", 3));
    count("after");
    stats()->flushToDisk();
    ConfigurationController::setStatsServerAddress(server.baseUrl());
    ASSERT_TRUE(stats()->dispatchStatsFromDisk());
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    EXPECT_EQ(statsBodies()[0], "p=,android|" + counterLine("xy") + "|" + counterLine("after") + "&nv=2");

    // Zeros near the start and far into the data: a read that stopped at either would return a
    // shorter string.
    std::string block(25000, 'a');
    block[3] = '\0';
    block[10003] = '\0';
    writeFile("unflushed_stats_user.bin", block);
    EXPECT_EQ(stats()->readUserStatsFromDisk(), block);
}

TEST_F(StatsBacklogTest, PrefixFileAlternatesAcrossLaunches) {
    stats()->onStartUp();
    EXPECT_EQ(readFile("prefix.bin"), ",android");
    // The second launch finds the prefix file and uses it up, leaving an empty working copy. The
    // third treats that empty copy as no prefix and writes the file anew.
    stats()->onStartUp();
    EXPECT_FALSE(fileExists("prefix.bin"));
    EXPECT_EQ(readFile("prefix.bin.FG"), "");
    stats()->onStartUp();
    EXPECT_EQ(readFile("prefix.bin"), ",android");
}

TEST_F(StatsBacklogTest, ErrorDumpIsPostedOnceAndDeletedWhenDelivered) {
    writeFile("err_dump", "trace line 1\ntrace & line 2");
    // The controller has to exist before the frame is stepped, because its first per-frame check
    // looks for the dump.
    stats();
    stepFrames(1);
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    // The dump goes out raw: its ampersand is not escaped and no "&nv=2" follows.
    EXPECT_EQ(statsBodies()[0], "e=trace line 1\ntrace & line 2");
    EXPECT_FALSE(fileExists("err_dump"));
    // Further frames must not post again, since the check is made once.
    stepFrames(3);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(StatsBacklogTest, ErrorDumpIsPassedOnByteForByte) {
    // A dump larger than one read block with zero bytes inside, one of them
    // in the first block.
    std::string dump = "head";
    // Appended as a single character, because a zero inside a string literal would end the append
    // there.
    dump += '\0';
    dump += std::string(12000, 'x');
    dump += '\0';
    dump += "tail";
    writeFile("err_dump", dump);
    stats();
    stepFrames(1);
    ASSERT_TRUE(settle());
    ASSERT_EQ(statsBodies().size(), 1u);
    EXPECT_EQ(statsBodies()[0], "e=" + dump);
    EXPECT_FALSE(fileExists("err_dump"));
}

TEST_F(StatsBacklogTest, ErrorDumpStaysWhenThePostFails) {
    server.queueAnswers("/stats/s", {Answer(500)});
    writeFile("err_dump", "dump");
    stats();
    stepFrames(1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 1u);
    // Only a delivered post deletes the dump, so a failed one loses nothing.
    EXPECT_TRUE(fileExists("err_dump"));
}

TEST_F(StatsBacklogTest, NoErrorDumpNoPost) {
    stats();
    stepFrames(2);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 0u);
    // The check counts as done even when there was no file to post.
    EXPECT_TRUE(stats()->isErrorDumpChecked());
}

}  // namespace
}  // namespace backend_test

namespace backend_test {
namespace {

TEST_F(StatsBacklogTest, TwoHundredClearsOnlyWhatItsBatchCarried) {
    server.queueAnswers("/stats/s", {Answer(200, "ok").after(milliseconds(300))});
    stats()->count("carried", 1, "", "", "", "", "", true);
    ASSERT_TRUE(server.waitForRequests(1));
    // While that batch is on its way a background cannot write the backlog:
    // the new record stays pending in memory.
    count("later");
    // The failed write moves "later" into the pending text next to "carried", whose batch is still
    // unanswered. The 200 must then remove "carried" alone; clearing the whole text would lose a
    // record that was never sent.
    blockWrites("unflushed_stats.bin");
    stats()->flushToDisk();
    unblockWrites("unflushed_stats.bin");
    ASSERT_TRUE(settle());
    EXPECT_EQ(stats()->getPendingCounterStats(), "|" + counterLine("later"));
    stats()->dispatchStatsFromMemory(false);
    ASSERT_TRUE(settle());
    EXPECT_EQ(statsBodies().at(1), "p=,android|" + counterLine("later") + "&nv=2");
}

}  // namespace
}  // namespace backend_test
