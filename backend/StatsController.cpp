#include "backend/StatsController.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "backend/ConfigurationController.h"
#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/network/HttpClient.h"
#include "platform/DeviceInfoInterface.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

const char* const STATS_PREFIX_FILE = "prefix.bin";

const char* const StatsController::kCounterFile = "unflushed_stats.bin";
const char* const StatsController::kEconomyFile = "unflushed_stats_economy.bin";
const char* const StatsController::kUserFile = "unflushed_stats_user.bin";
const char* const StatsController::kTimeFile = "unflushed_stats_time.bin";
const char* const StatsController::kOpenFile = "unflushed_stats_open.bin";
const char* const StatsController::kErrorDumpFile = "err_dump";

namespace {

std::uint64_t s_generation = 0;

const char* const kSectionKeys[4] = {"p", "e", "u", "t"};
const char* const kSectionNames[4] = {"counter", "economy", "user", "time"};
const char* const kBatchTag = "stats_batch_";
const char* const kOpenTag = "stats_open_";

std::string clean(std::string text, bool cut) {
    if (cut) text = StatsController::checkAndResizeStatVal(text, 50);
    StatsController::sanitizeStatVal(text);
    return text;
}

std::uint64_t idFromTag(const std::string& tag, const char* prefix) {
    const std::string p(prefix);
    if (tag.compare(0, p.size(), p) != 0) return 0;
    return std::strtoull(tag.c_str() + p.size(), nullptr, 10);
}

}  // namespace

// --- life cycle --------------------------------------------------------------------

void StatsController::onInstanceCreated() {
    m_generation = ++s_generation;
    // The controller is never part of a scene; enter the running state so
    // the scheduler delivers its per-frame check and retry timers.
    enterRunningState();
    initListeners(this);
    m_samplingRate = ConfigurationController::sharedController()->getStatsSamplingRate();
    m_bStatsCapturingEnabled = true;
    m_bRequestInFlight = false;
    m_lastDispatchTime = static_cast<std::int64_t>(engine::Clock::now());
    m_bErrorDumpChecked = false;
    resetDauSource();
    scheduleUpdate();
    m_bInitialized = true;
}

void StatsController::disposeInstance(StatsController* c) {
    c->unscheduleAllCallbacks();
    c->unscheduleUpdate();
    if (c->isRunning()) c->onExit();
    c->release();
}

StatsController::StatsController() = default;

StatsController::~StatsController() {
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        for (auto& queue : m_queues) queue.clear();
    }
    engine::safeRelease(m_dauSource);
}

// --- value clean-up ----------------------------------------------------------------

std::string StatsController::checkAndResizeStatVal(const std::string& text, std::size_t limit) {
    return text.size() > limit ? text.substr(0, limit) : text;
}

std::string& StatsController::sanitizeStatVal(std::string& text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](char c) {
                                  return c == '\n' || c == '\r' || c == '|' || c == ',' || c == '"' ||
                                         c == '&' || c == '=' || c == '\0';
                              }),
               text.end());
    return text;
}

// --- record entry points -----------------------------------------------------------

void StatsController::count(const std::string& name, int value, std::string kingdom, std::string phylum,
                            std::string klass, std::string family, std::string genus, bool sendNow) {
    if (!isStatsCapturingEnabled()) return;
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    std::string clientVersion = device->getClientVersion();
    std::string sessionId = PlayerController::sharedController()->getSessionId();

    auto record = std::make_shared<StatsCounter>();
    record->name = clean(name, true);
    record->value = value;
    record->kingdom = clean(std::move(kingdom), true);
    record->phylum = clean(std::move(phylum), true);
    record->klass = clean(std::move(klass), true);
    record->family = clean(std::move(family), true);
    record->genus = clean(std::move(genus), true);
    record->clientVersion = clean(std::move(clientVersion), true);
    record->sessionId = clean(std::move(sessionId), true);
    record->deviceId = device->getUniqueDeviceId();
    appendToStatsCounterQueue(record, sendNow);
}

void StatsController::economy(const std::string& name, std::int64_t value, std::string kingdom,
                              std::string phylum, std::string klass, std::string family1,
                              std::string genus, std::string family2, bool sendNow) {
    if (!isStatsCapturingEnabled()) return;
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    std::string clientVersion = device->getClientVersion();
    std::string sessionId = PlayerController::sharedController()->getSessionId();

    auto record = std::make_shared<StatsEconomy>();
    record->name = clean(name, true);
    record->value = value;
    record->kingdom = clean(std::move(kingdom), true);
    record->phylum = clean(std::move(phylum), true);
    record->klass = clean(std::move(klass), true);
    record->family1 = clean(std::move(family1), true);
    record->genus = clean(std::move(genus), true);
    record->family2 = clean(std::move(family2), false);
    record->clientVersion = clean(std::move(clientVersion), true);
    record->sessionId = clean(std::move(sessionId), true);
    record->deviceId = device->getUniqueDeviceId();
    appendToStatsEconomyQueue(record, sendNow);
}

void StatsController::time(const std::string& name, std::int64_t value, std::string kingdom,
                           std::string phylum, std::string klass, std::string family, std::string genus) {
    if (!isStatsCapturingEnabled()) return;
    auto record = std::make_shared<StatsTime>();
    record->name = clean(name, false);
    record->value = value;
    record->kingdom = clean(std::move(kingdom), false);
    record->phylum = clean(std::move(phylum), false);
    record->klass = clean(std::move(klass), false);
    record->family = clean(std::move(family), false);
    record->genus = clean(std::move(genus), false);
    appendToStatsTimeQueue(record);
}

void StatsController::user(const std::string& name, const std::string& value) {
    auto record = std::make_shared<StatsUser>();
    record->name = clean(name, false);
    record->value = clean(value, false);
    appendToStatsUserQueue(record);
}

void StatsController::visit(const std::string& kingdom, const std::string& phylum,
                            const std::string& klass, const std::string& family,
                            const std::string& genus) {
    if (!isStatsCapturingEnabled()) return;
    count("visit", 1, kingdom, phylum, klass, family, genus, false);
}

void StatsController::debug(const std::string& kingdom, const std::string& phylum,
                            const std::string& klass, const std::string& family,
                            const std::string& genus) {
    if (!isStatsCapturingEnabled()) return;
    count("debug", 1, kingdom, phylum, klass, family, genus, false);
}

void StatsController::count_sample(const std::string& name, int value, const std::string& kingdom,
                                   const std::string& phylum, const std::string& klass,
                                   const std::string& family, const std::string& genus) {
    if (!isStatsCapturingEnabled()) return;
    const double draw = engine::Random::randomInt(0, 2147483647) / 2147483647.0;
    if (draw < m_samplingRate) count(name, value, kingdom, phylum, klass, family, genus, false);
}

void StatsController::perf(const std::string& kingdom, const std::string& phylum,
                           const std::string& klass, const std::string& family,
                           const std::string& genus) {
    count_sample("perf", 1, kingdom, phylum, klass, family, genus);
}

void StatsController::sendOtherAppsTrackingData(const std::vector<std::string>& apps) {
    for (const std::string& app : apps) count("app_tracking", 1, app, "", "", "", "", false);
}

std::string StatsController::buildOpenLine(const std::string& name, int value) const {
    DeviceInfoInterface* device = DeviceInfoInterface::getInstance();
    const std::string os = UserConfiguration::getInstance()->getInstallOS();
    // Device texts come from outside; a separator inside one would break the
    // line, so they get the same clean-up as every record text.
    auto field = [](std::string text) { return clean(std::move(text), false); };
    std::string line;
    line.reserve(128);
    line += field(device->getUniqueDeviceId());
    line += ',';
    line += os;
    line += '|';
    line += field(device->getModel()) + ',';
    line += os + ',';
    line += field(device->getOSVersion()) + ',';
    line += field(device->getLanguage()) + ',';
    line += field(device->getLocale()) + ',';
    line += field(device->getClientVersion()) + ',';
    line += field(device->getNetworkState()) + ',';
    line += field(device->getCarrier()) + ',';
    line += name + ',';
    line += std::to_string(value) + ',';
    return line;
}

void StatsController::open(const std::string& name, int value, int, bool) {
    std::string cleaned = name;
    sanitizeStatVal(cleaned);
    ChannelState& ch = m_channels[kOpen];
    // The new line goes in front of whatever open text is still unacknowledged.
    ch.segments.insert(ch.segments.begin(), Segment{m_nextId++, buildOpenLine(cleaned, value), false});

    const std::string url = statsUrl();
    if (url.empty()) return;  // no server: kept for the backlog
    Carried carried;
    const std::string text = stageSection(kOpen, std::string(), carried);
    postBody(url, "o=" + text + "&nv=2", 15, true, carried);
}

// --- queues ---------------------------------------------------------------------------

void StatsController::appendToQueue(int channel, const std::shared_ptr<StatsBase>& record,
                                    bool sendNow) {
    std::size_t total = 0;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queues[channel].push_back(record);
        for (const auto& queue : m_queues) total += queue.size();
    }
    // Never dispatch under the lock: the serializers take it again. The
    // record that reports dropped lines is queued from inside a dispatch and
    // waits for the next one.
    if (!m_bReportingDrops && (total > 49 || sendNow)) dispatchStatsFromMemory(sendNow);
}

void StatsController::appendToStatsCounterQueue(const std::shared_ptr<StatsBase>& record, bool sendNow) {
    appendToQueue(kCounter, record, sendNow);
}

void StatsController::appendToStatsEconomyQueue(const std::shared_ptr<StatsBase>& record, bool sendNow) {
    appendToQueue(kEconomy, record, sendNow);
}

void StatsController::appendToStatsUserQueue(const std::shared_ptr<StatsBase>& record) {
    appendToQueue(kUser, record, false);
}

void StatsController::appendToStatsTimeQueue(const std::shared_ptr<StatsBase>& record) {
    appendToQueue(kTime, record, false);
}

std::size_t StatsController::queuedRecordCount() {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    std::size_t total = 0;
    for (const auto& queue : m_queues) total += queue.size();
    return total;
}

std::string StatsController::takeQueueLines(int channel) {
    std::deque<std::shared_ptr<StatsBase>> taken;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        taken.swap(m_queues[channel]);
    }
    // Records never change once queued, so their lines are built outside the
    // lock.
    std::string lines;
    lines.reserve(taken.size() * 120);
    for (const auto& record : taken) {
        lines += '|';
        lines += record->serialize();
    }
    return lines;
}

std::string StatsController::pendingText(int channel) const {
    std::string text;
    for (const Segment& s : m_channels[channel].segments) text += s.text;
    return text;
}

std::string StatsController::stageSection(int channel, std::string lines, Carried& carried) {
    ChannelState& ch = m_channels[channel];
    if (!lines.empty()) ch.segments.insert(ch.segments.begin(), Segment{m_nextId++, std::move(lines), false});
    std::string text;
    std::size_t size = 0;
    for (const Segment& s : ch.segments) size += s.text.size();
    text.reserve(size);
    for (const Segment& s : ch.segments) {
        text += s.text;
        carried.ids[channel].push_back(s.id);
    }
    return text;
}

std::string StatsController::takeSectionText(int channel) {
    std::string text = takeQueueLines(channel) + pendingText(channel);
    // The working file (if any) still holds its lines and is read again.
    m_channels[channel].segments.clear();
    m_channels[channel].workingBacked = false;
    return text;
}

std::string StatsController::serializeCounterQueue() { return takeSectionText(kCounter); }
std::string StatsController::serializeEconomyQueue() { return takeSectionText(kEconomy); }
std::string StatsController::serializeUserQueue() { return takeSectionText(kUser); }
std::string StatsController::serializeTimeQueue() { return takeSectionText(kTime); }

// --- dispatch ---------------------------------------------------------------------------

std::string StatsController::getStaticStatsPrefix() {
    std::string deviceId = DeviceInfoInterface::getInstance()->getUniqueDeviceId();
    sanitizeStatVal(deviceId);
    return deviceId + "," + UserConfiguration::getInstance()->getInstallOS();
}

std::string StatsController::statsUrl() const {
    const std::string base = ConfigurationController::sharedController()->getStatsServerAddress();
    return base.empty() ? std::string() : base + "/stats/s";
}

bool StatsController::dispatchStats(bool fromDisk, bool sendNow) {
    (void)sendNow;
    // One batch at a time: a dispatch while one is on its way becomes a
    // retry.
    if (m_bRequestInFlight) return scheduleQuickRetry(fromDisk);
    const std::string url = statsUrl();
    // Without a server address nothing is taken: records stay queued and go
    // to the backlog at background.
    if (url.empty()) return false;
    // A server that keeps refusing is left alone for a while; the records
    // wait in the (capped) pending texts, the backlog files on disk.
    if (isBackingOff()) {
        if (!fromDisk) holdQueuedRecords();
        return false;
    }

    m_bRequestInFlight = true;
    const std::string prefix = getStaticStatsPrefix();
    Carried carried;
    std::string body;
    for (int channel = kCounter; channel <= kTime; ++channel) {
        std::string text;
        if (fromDisk) {
            loadChannelFromDisk(channel);
            text = stageSection(channel, std::string(), carried);
        } else {
            text = stageSection(channel, takeQueueLines(channel), carried);
        }
        if (text.empty()) continue;
        if (!body.empty()) body += '&';
        body += kSectionKeys[channel];
        body += '=';
        body += prefix;
        body += text;
    }
    if (fromDisk) dispatchOpenStatsFromDisk(url);
    if (body.empty()) {
        m_bRequestInFlight = false;
        return false;
    }
    body += "&nv=2";
    postBody(url, body, 30, false, carried);
    return true;
}

void StatsController::postBody(const std::string& url, const std::string& body, int connectTimeout,
                               bool open, const Carried& carried) {
    const std::uint64_t id = m_nextId++;
    m_requests[id] = carried;
    if (!open) m_batchInFlight = id;

    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::POST);
    request->setRequestData(body.data(), body.size());
    request->setTag(std::string(open ? kOpenTag : kBatchTag) + std::to_string(id));
    const std::uint64_t generation = m_generation;
    request->setResponseCallback([generation, open](HttpClient* client, HttpResponse* response) {
        StatsController* self = StatsController::getInstance();
        // A completion for a controller that has been destroyed meanwhile
        // (tests build fresh ones) is dropped.
        if (!self || self->m_generation != generation) return;
        if (open)
            self->onOpenHttpRequestCompleted(client, response);
        else
            self->onHttpRequestCompleted(client, response);
    });
    request->setTimeoutForConnect(connectTimeout);
    HttpClient* client = HttpClient::getInstance();
    // The open record must not wait behind a slow batch on the shared queue:
    // it goes out at once on a worker of its own.
    if (open)
        client->sendImmediate(request);
    else
        client->send(request);
    request->release();
}

bool StatsController::dispatchStatsFromMemory(bool sendNow) { return dispatchStats(false, sendNow); }

void StatsController::dispatchStatsFromMemory(float) { dispatchStatsFromMemory(false); }

bool StatsController::dispatchStatsFromDisk() { return dispatchStats(true, false); }

void StatsController::dispatchStatsFromDisk(float) { dispatchStatsFromDisk(); }

bool StatsController::scheduleQuickRetry(bool fromDisk) {
    const std::string key = fromDisk ? "dispatchStatsFromDisk" : "dispatchStatsFromMemory";
    if (!isScheduled(key)) {
        scheduleOnce(
            [this, fromDisk](float dt) {
                if (fromDisk)
                    dispatchStatsFromDisk(dt);
                else
                    dispatchStatsFromMemory(dt);
            },
            2.0f, key);
    }
    return false;
}

void StatsController::update(float) {
    const std::int64_t now = static_cast<std::int64_t>(engine::Clock::now());
    bool due = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        std::size_t total = 0;
        for (const auto& queue : m_queues) total += queue.size();
        due = total > 49;
    }
    if (!due)
        due = now - m_lastDispatchTime >=
              static_cast<std::int64_t>(ConfigurationController::sharedController()->getStatsUpdateInterval());
    if (due) {
        dispatchStatsFromMemory(false);
        m_lastDispatchTime = now;
    }
    if (!m_bErrorDumpChecked) {
        m_bErrorDumpChecked = true;
        sendErrorStats();
    }
}

void StatsController::acknowledge(const Carried& carried) {
    for (int channel = 0; channel < kChannels; ++channel) {
        const auto& ids = carried.ids[channel];
        if (ids.empty()) continue;
        ChannelState& ch = m_channels[channel];
        bool diskDelivered = false;
        auto carriedHere = [&ids](const Segment& s) {
            return std::find(ids.begin(), ids.end(), s.id) != ids.end();
        };
        for (const Segment& s : ch.segments)
            if (s.disk && carriedHere(s)) diskDelivered = true;
        ch.segments.erase(std::remove_if(ch.segments.begin(), ch.segments.end(), carriedHere),
                          ch.segments.end());
        if (diskDelivered) truncateWorkingFile(channel);
    }
}

void StatsController::onHttpRequestCompleted(HttpClient*, HttpResponse* response) {
    std::uint64_t id = m_batchInFlight;
    if (response && response->getHttpRequest())
        id = idFromTag(response->getHttpRequest()->getTag(), kBatchTag);
    // Only the batch's own completion frees the pipeline for the next one.
    if (id == m_batchInFlight) {
        m_bRequestInFlight = false;
        m_batchInFlight = 0;
    }
    auto it = m_requests.find(id);
    if (it == m_requests.end()) return;
    const Carried carried = it->second;
    m_requests.erase(it);
    const bool ok = response && response->getResponseCode() == 200;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (ok)
            removeMovedLines(channel, id);
        else if (m_channels[channel].movedOwner == id)
            m_channels[channel].movedOwner = 0;
    }
    // A 200 acknowledges exactly the texts this batch carried.
    if (ok) {
        acknowledge(carried);
        m_failedBatches = 0;
        m_backoffUntil = 0;
        return;
    }
    // What the batch carried travels again with the next one; bounded, so a
    // server that refuses every batch cannot grow the body without end.
    ++m_failedBatches;
    if (m_failedBatches >= kFailuresBeforeBackoff) {
        std::int64_t wait = kBackoffSeconds;
        for (int n = m_failedBatches - kFailuresBeforeBackoff; n > 0 && wait < kMaxBackoffSeconds; --n) wait *= 2;
        m_backoffUntil = static_cast<std::int64_t>(engine::Clock::now()) + std::min(wait, kMaxBackoffSeconds);
    }
    for (int channel = kCounter; channel <= kTime; ++channel) m_droppedLines[channel] += capPending(channel);
    reportDroppedLines();
}

bool StatsController::isBackingOff() const {
    return m_backoffUntil != 0 && static_cast<std::int64_t>(engine::Clock::now()) < m_backoffUntil;
}

void StatsController::holdQueuedRecords() {
    for (int channel = kCounter; channel <= kTime; ++channel) {
        std::string lines = takeQueueLines(channel);
        if (lines.empty()) continue;
        ChannelState& ch = m_channels[channel];
        ch.segments.insert(ch.segments.begin(), Segment{m_nextId++, std::move(lines), false});
        m_droppedLines[channel] += capPending(channel);
    }
    reportDroppedLines();
}

void StatsController::reportDroppedLines() {
    if (m_bReportingDrops) return;
    m_bReportingDrops = true;
    for (int channel = kCounter; channel <= kTime; ++channel) {
        if (m_droppedLines[channel] == 0) continue;
        const int n = static_cast<int>(std::min<std::size_t>(m_droppedLines[channel], INT_MAX));
        m_droppedLines[channel] = 0;
        count("stats_lines_dropped", n, kSectionNames[channel], "", "", "", "", false);
    }
    m_bReportingDrops = false;
}

void StatsController::onOpenHttpRequestCompleted(HttpClient*, HttpResponse* response) {
    if (!response || !response->getHttpRequest()) return;
    const std::uint64_t id = idFromTag(response->getHttpRequest()->getTag(), kOpenTag);
    auto it = m_requests.find(id);
    if (it == m_requests.end()) return;
    const Carried carried = it->second;
    m_requests.erase(it);
    const bool ok = response->getResponseCode() == 200;
    if (ok)
        removeMovedLines(kOpen, id);
    else if (m_channels[kOpen].movedOwner == id)
        m_channels[kOpen].movedOwner = 0;
    // The open record never touches the batch's in-flight state.
    if (ok) acknowledge(carried);
}

// --- DAU source --------------------------------------------------------------------------

void StatsController::resetDauSource() {
    engine::safeRelease(m_dauSource);
    m_dauSource = StatsCounter::create();
    if (!m_dauSource) return;
    m_dauSource->retain();
    m_dauSource->name = "dau";
    m_dauSource->kingdom = "others";
}

void StatsController::setDauSource(const std::string& kingdom, const std::string& phylum,
                                   const std::string& klass, const std::string& family,
                                   const std::string& genus) {
    if (!m_dauSource || m_dauSource->kingdom != "others") return;
    m_dauSource->kingdom = clean(kingdom, false);
    m_dauSource->phylum = clean(phylum, false);
    m_dauSource->klass = clean(klass, false);
    m_dauSource->family = clean(family, false);
    m_dauSource->genus = clean(genus, false);
}

std::string StatsController::getDauSource() const {
    return m_dauSource ? m_dauSource->serialize() : std::string();
}

std::string StatsController::getSuffix(const std::string& text, std::size_t index) {
    if (text.size() < index + 1) return std::string();
    return text.substr(index + 1);
}
