#pragma once
// The analytics pipeline. Entry points turn each event into a record and
// append it to one of four queues (counter, economy, user, time); the
// controller posts the queued records in batches to the stats server
// ("/stats/s") when 50 are waiting, when a caller asks to send at once, or
// when the update interval has passed (checked every frame). A batch that is
// not acknowledged with HTTP 200 stays pending and travels again with the
// next one. At background the unsent records go to backlog files in the
// writable directory; on return they are read back and sent.
//
// Threads: everything runs on the engine thread; m_queueMutex guards the
// four queues alone and is never held across a dispatch, file or network
// work.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/IController.h"
#include "engine/base/Singleton.h"
#include "backend/StatsRecords.h"

namespace engine { namespace network { class HttpClient; class HttpResponse; } }

// Name of the stats prefix file in the writable directory.
extern const char* const STATS_PREFIX_FILE;

class StatsController : public IController,
                        public engine::Singleton<StatsController, engine::resetOrder::kReporting> {
public:
    static StatsController* sharedController() { return Singleton::getInstance(); }
    // The instance or null; never creates.
    static StatsController* getInstance() { return existingInstance(); }

    void initListeners(engine::Ref*) override {}
    void removeListeners() override {}
    void registerListener(engine::Ref*, const char*) override {}
    void deregisterListener(const char*) override {}

    // --- record entry points --------------------------------------------------
    void count(const std::string& name, int value, std::string kingdom, std::string phylum,
               std::string klass, std::string family, std::string genus, bool sendNow = false);
    void economy(const std::string& name, std::int64_t value, std::string kingdom,
                 std::string phylum, std::string klass, std::string family1, std::string genus,
                 std::string family2, bool sendNow = false);
    void time(const std::string& name, std::int64_t value, std::string kingdom, std::string phylum,
              std::string klass, std::string family, std::string genus);
    void user(const std::string& name, const std::string& value);
    // The screen-visit record shares its name with the node's drawing pass,
    // which stays reachable.
    using IController::visit;
    void visit(const std::string& kingdom, const std::string& phylum, const std::string& klass,
               const std::string& family, const std::string& genus);
    void debug(const std::string& kingdom, const std::string& phylum, const std::string& klass,
               const std::string& family, const std::string& genus);
    void count_sample(const std::string& name, int value, const std::string& kingdom,
                      const std::string& phylum, const std::string& klass,
                      const std::string& family, const std::string& genus);
    void perf(const std::string& kingdom, const std::string& phylum, const std::string& klass,
              const std::string& family, const std::string& genus);
    void sendOtherAppsTrackingData(const std::vector<std::string>& apps);
    void open(const std::string& name, int value, int unused1, bool unused2);
    void open(const std::string& name, int value) { open(name, value, -1, true); }

    // The open line for a name and value (device fields, install OS, ...).
    std::string buildOpenLine(const std::string& name, int value) const;

    // --- value clean-up --------------------------------------------------------
    static std::string checkAndResizeStatVal(const std::string& text, std::size_t limit);
    // Removes LF, CR, "|", ",", the double quote, and "&" and "=" (nothing in
    // a stats body is URL-encoded, so no value may forge a form field), and
    // zero bytes, which no record line may carry.
    static std::string& sanitizeStatVal(std::string& text);

    // --- queues -----------------------------------------------------------------
    void appendToStatsCounterQueue(const std::shared_ptr<StatsBase>& record, bool sendNow);
    void appendToStatsEconomyQueue(const std::shared_ptr<StatsBase>& record, bool sendNow);
    void appendToStatsUserQueue(const std::shared_ptr<StatsBase>& record);
    void appendToStatsTimeQueue(const std::shared_ptr<StatsBase>& record);
    std::string serializeCounterQueue();
    std::string serializeEconomyQueue();
    std::string serializeUserQueue();
    std::string serializeTimeQueue();
    // Records waiting in the four queues together.
    std::size_t queuedRecordCount();

    // --- dispatch ---------------------------------------------------------------
    bool dispatchStats(bool fromDisk, bool sendNow);
    bool dispatchStatsFromMemory(bool sendNow);
    void dispatchStatsFromMemory(float dt);
    bool dispatchStatsFromDisk();
    void dispatchStatsFromDisk(float dt);
    bool scheduleQuickRetry(bool fromDisk);
    void update(float dt) override;
    void onHttpRequestCompleted(engine::network::HttpClient* client,
                                engine::network::HttpResponse* response);
    void onOpenHttpRequestCompleted(engine::network::HttpClient* client,
                                    engine::network::HttpResponse* response);
    static std::string getStaticStatsPrefix();

    // --- switches ---------------------------------------------------------------
    bool isStatsCapturingEnabled() const { return m_bStatsCapturingEnabled; }
    void enableStatsCapturing() { m_bStatsCapturingEnabled = true; }
    void disableStatsCapturing() { m_bStatsCapturingEnabled = false; }
    bool isInitialized() const { return m_bInitialized; }
    void changeForceSendStats(bool force) { m_forceSendStats = force ? 1 : 0; }
    bool shouldForceSendStats() const { return m_forceSendStats != 0; }
    bool isRequestInFlight() const { return m_bRequestInFlight; }

    // --- DAU source ---------------------------------------------------------------
    void resetDauSource();
    void setDauSource(const std::string& kingdom, const std::string& phylum,
                      const std::string& klass, const std::string& family,
                      const std::string& genus);
    std::string getDauSource() const;

    static std::string getSuffix(const std::string& text, std::size_t index);
    void user_all() {}

    // --- backlog, prefix file and error dump -------------------------------------
    void flushToDisk();
    // Writes one file of the writable directory atomically; false when it
    // could not be written (the old content then stays).
    bool flushToDisk(const std::string& fileName, const std::string& content);
    // Consumes one file through its ".FG" working copy, which stays empty.
    std::string readFromDisk(const std::string& fileName);
    std::string readCounterStatsFromDisk();
    std::string readEconomyStatsFromDisk();
    std::string readUserStatsFromDisk();
    std::string readTimeStatsFromDisk();
    std::string readOpenStatsFromDisk();
    bool dispatchOpenStatsFromDisk(const std::string& url);
    void onStartUp();
    void flushStatsPrefix();
    void sendErrorStats();

    // --- inspection (tests, benchmarks) --------------------------------------
    // The text each channel would carry again (unacknowledged lines).
    std::string getPendingCounterStats() const { return pendingText(kCounter); }
    std::string getPendingEconomyStats() const { return pendingText(kEconomy); }
    std::string getPendingUserStats() const { return pendingText(kUser); }
    std::string getPendingTimeStats() const { return pendingText(kTime); }
    std::string getPendingOpenStats() const { return pendingText(kOpen); }
    std::int64_t getLastDispatchTime() const { return m_lastDispatchTime; }
    float getSamplingRate() const { return m_samplingRate; }
    bool isErrorDumpChecked() const { return m_bErrorDumpChecked; }
    // Batches in a row that got no 200, and the time (seconds) before which
    // no batch is sent because of them (0 when not backing off).
    int getFailedBatchCount() const { return m_failedBatches; }
    std::int64_t getBackoffUntil() const { return m_backoffUntil; }

    // Most unacknowledged text one section channel keeps; older lines beyond
    // it are dropped (and the drop counted in a record).
    static constexpr std::size_t kMaxPendingBytes = 256 * 1024;
    // Failed batches in a row after which sending pauses, first for
    // kBackoffSeconds, doubling with every further failure up to
    // kMaxBackoffSeconds.
    static constexpr int kFailuresBeforeBackoff = 3;
    static constexpr std::int64_t kBackoffSeconds = 60;
    static constexpr std::int64_t kMaxBackoffSeconds = 3600;

    // Backlog file names.
    static const char* const kCounterFile;
    static const char* const kEconomyFile;
    static const char* const kUserFile;
    static const char* const kTimeFile;
    static const char* const kOpenFile;
    static const char* const kErrorDumpFile;

protected:
    friend Singleton;
    StatsController();
    ~StatsController() override;
    void onInstanceCreated();
    static void disposeInstance(StatsController* controller);

private:
    enum Channel { kCounter = 0, kEconomy = 1, kUser = 2, kTime = 3, kOpen = 4, kChannels = 5 };

    // A piece of unacknowledged text of one channel. The channel's pending
    // text is its segments joined in order (newest first), which is exactly
    // what the wire format carries behind the new lines. A disk segment
    // (at most one, always last) is also held in the channel's ".FG" working
    // file until a 200 acknowledges it, so a kill never loses it.
    struct Segment {
        std::uint64_t id = 0;
        std::string text;
        bool disk = false;
    };
    struct ChannelState {
        std::vector<Segment> segments;
        // The working file's content is the disk segment (read in this
        // process); false at start, when the file may hold a leftover.
        bool workingBacked = false;
        // Lines written to the backlog file while a batch carrying them was
        // on its way: removed from the file again if that batch is
        // acknowledged, so they are not delivered twice.
        std::uint64_t movedOwner = 0;
        std::size_t movedOffset = 0;
        std::string movedText;
        std::string fileWritten;
    };
    // One request on its way and the segments it carried per channel.
    struct Carried {
        std::vector<std::uint64_t> ids[kChannels];
    };

    static const char* fileNameOf(int channel);
    std::string pendingText(int channel) const;
    void appendToQueue(int channel, const std::shared_ptr<StatsBase>& record, bool sendNow);
    // Takes the queue's records as lines (each preceded by "|").
    std::string takeQueueLines(int channel);
    std::string takeSectionText(int channel);
    // New lines become the newest segment; returns the channel's full text.
    std::string stageSection(int channel, std::string lines, Carried& carried);
    // Folds the channel's backlog file (and a leftover working file) into its
    // disk segment.
    void loadChannelFromDisk(int channel);
    void writeChannelBacklog(int channel, const std::string& lines);
    void acknowledge(const Carried& carried);
    void truncateWorkingFile(int channel);
    void removeMovedLines(int channel, std::uint64_t owner);
    std::string statsUrl() const;
    std::string path(const std::string& fileName) const;
    void postBody(const std::string& url, const std::string& body, int connectTimeout,
                  bool open, const Carried& carried);
    // Drops the oldest whole lines of a section channel beyond
    // kMaxPendingBytes; returns how many went.
    std::size_t capPending(int channel);
    // Moves the queued records of every section into its pending text (capped)
    // without sending them.
    void holdQueuedRecords();
    // One counter record per section that lost lines to the cap.
    void reportDroppedLines();
    bool isBackingOff() const;

    bool m_bInitialized = false;
    bool m_bStatsCapturingEnabled = true;
    std::int64_t m_lastDispatchTime = 0;
    bool m_bRequestInFlight = false;
    std::mutex m_queueMutex;
    std::deque<std::shared_ptr<StatsBase>> m_queues[4];
    float m_samplingRate = 0.9f;
    StatsCounter* m_dauSource = nullptr;
    ChannelState m_channels[kChannels];
    int m_forceSendStats = 1;
    bool m_bErrorDumpChecked = false;

    std::uint64_t m_nextId = 1;
    std::uint64_t m_batchInFlight = 0;  // id of the batch on its way, 0 when none
    std::map<std::uint64_t, Carried> m_requests;
    std::uint64_t m_generation = 0;

    int m_failedBatches = 0;
    std::int64_t m_backoffUntil = 0;
    std::size_t m_droppedLines[4] = {0, 0, 0, 0};
    bool m_bReportingDrops = false;
};
