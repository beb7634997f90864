/*
 * Decodes picture files on worker threads and keeps their pixels by path, so that pixelsFor()
 * decodes on the caller's thread only what is not ready or has changed on disk. preload() and
 * claim() feed the decoding queue, prepareScaled() feeds the resampling queue, and takeScaled()
 * hands over the finished copies. One mutex guards the queues and entries; it is given up during
 * waits, file decoding and resampling. The reference counts of the shared pixels tell what is in
 * use, and idle pixels go, least recently used first, when a budget pass finds too many bytes.
 */
#include "engine/2d/DecodedPictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// The worker reads the file itself rather than through the file service,
// which a test's reset may end while a decoding is under way; the paths are
// full paths already.
bool readFile(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The size only saves reallocations; the loop reads until end of file, so a wrong or failed
    // size does no harm. After a read error, out may hold part of the file.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    unsigned char chunk[1 << 16];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return ok;
}

std::atomic<DecodedPictures::Resampler> s_resampler{nullptr};

}  // namespace

// Orders by all the listed fields, so two requests count as equal only when each of them matches.
// A new field has to go into both lists at the same place, or requests that differ in it alone
// would be taken for one.
bool DecodedPictures::ScaleRequest::operator<(const ScaleRequest& o) const {
    return std::tie(x, y, w, h, width, height, mirrorX, mirrorY, turned, tint, tintX0, tintY0, tintX1, tintY1) <
           std::tie(o.x, o.y, o.w, o.h, o.width, o.height, o.mirrorX, o.mirrorY, o.turned, o.tint, o.tintX0, o.tintY0,
                    o.tintX1, o.tintY1);
}

void DecodedPictures::setResampler(Resampler resampler) { s_resampler = resampler; }

DecodedPictures::Resampler DecodedPictures::resampler() { return s_resampler; }

DecodedPictures::DecodedPictures() {
    for (int i = 0; i < kWorkers; ++i) m_workers.emplace_back([this]() { workerLoop(); });
}

DecodedPictures::~DecodedPictures() {
    {
        // The flag is set under the mutex, so a worker between testing its wait condition and
        // falling asleep cannot miss it. Queued work is discarded, but a decoding already under
        // way finishes before join() returns.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_queue.clear();
        m_scaleQueue.clear();
    }
    m_wake.notify_all();
    for (std::thread& worker : m_workers) worker.join();
}

// Mixes modification time and size into one number, so a rewritten file shows up as a different
// stamp. A file that cannot be examined gives 0.
std::uint64_t DecodedPictures::stampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    const auto nanos = static_cast<std::uint64_t>(st.st_mtim.tv_sec) * 1000000000ull +
                       static_cast<std::uint64_t>(st.st_mtim.tv_nsec);
    return nanos * 1000003ull ^ static_cast<std::uint64_t>(st.st_size);
}

std::size_t DecodedPictures::bytesOf(const Entry& entry) { return entry.pixels ? entry.pixels->size() : 0; }

bool DecodedPictures::idle(const Entry& entry) {
    // Only this store holds them: no texture does, nor a picture the
    // renderer keeps of them.
    return entry.pixels && entry.pixels.use_count() == 1 && !entry.decoding && !entry.queued && entry.claims == 0;
}

// Returns the pixels at once or after decoding them on the calling thread, and null when the
// decoded size is not the one asked for. A picture that failed to decode has no pixels in its
// entry, so the next call tries it again.
Image::Pixels DecodedPictures::pixelsFor(const std::string& path, int width, int height) {
    if (path.empty() || width <= 0 || height <= 0) return nullptr;
    const std::uint64_t stamp = stampOf(path);
    std::unique_lock<std::mutex> lock(m_mutex);
    Entry& entry = m_entries[path];
    entry.letGo = false;
    // Waiting releases the mutex, yet the entry reference stays good: dropping pixels never
    // removes the entry. Once another thread's decoding has ended, its result is used instead of
    // decoding twice.
    m_decoded.wait(lock, [&]() { return !entry.decoding; });
    if (entry.queued) {
        // Needed now: decode it here rather than wait behind the queue.
        entry.queued = false;
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), path), m_queue.end());
    }
    if (!entry.pixels || entry.stamp != stamp) {
        ++m_decodedOnDraw;
        decodeInto(path, lock);
    }
    entry.lastUse = ++m_clock;
    // Taken before the budget pass on purpose: this second reference makes the entry count as in
    // use, so the pass cannot drop the pixels about to be returned.
    Image::Pixels pixels = entry.width == width && entry.height == height ? entry.pixels : nullptr;
    enforceBudgetLocked();
    return pixels;
}

void DecodedPictures::preload(const std::string& path) {
    if (path.empty()) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Entry& entry = m_entries[path];
        // Pixels already held are enough here, even if the file has changed since; only
        // pixelsFor() compares stamps.
        if (entry.pixels || entry.decoding || entry.queued) return;
        entry.queued = true;
        if (m_hurried.count(path) != 0) {
            // Needed by the next frame: after the other hurried ones only.
            auto after = std::find_if(m_queue.begin(), m_queue.end(),
                                      [this](const std::string& p) { return m_hurried.count(p) == 0; });
            m_queue.insert(after, path);
        } else {
            m_queue.push_back(path);
        }
    }
    m_wake.notify_one();
}

// The claim is counted before the decoding is queued, so the pixels are never idle when they
// arrive. The inner block ends first because preload() locks the same non-recursive mutex.
void DecodedPictures::claim(const std::string& path) {
    if (path.empty()) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Entry& entry = m_entries[path];
        ++entry.claims;
        entry.letGo = false;
    }
    preload(path);
}

void DecodedPictures::release(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    // A store made anew since the claim (a reset) holds no claim of it.
    if (it == m_entries.end() || it->second.claims == 0) return;
    --it->second.claims;
    // The last claim gone may have made the pixels idle, so they now count against the budget.
    enforceBudgetLocked();
}

// Expects the mutex held through `lock` and returns with it held, but lets it go while reading and
// decoding. Whatever the caller learned about other entries or the queues may be out of date
// afterwards. The decoding flag keeps other threads from starting on the same path meanwhile.
void DecodedPictures::decodeInto(const std::string& path, std::unique_lock<std::mutex>& lock) {
    Entry& entry = m_entries[path];
    entry.decoding = true;
    lock.unlock();
    // Taken before reading: if the file changes during the read, the older stamp no longer matches
    // and the next pixelsFor() decodes again.
    const std::uint64_t stamp = stampOf(path);
    int width = 0, height = 0;
    Image::Pixels drawn;
    {
        std::vector<unsigned char> bytes;
        if (readFile(path, bytes)) drawn = Image::decodeDrawn(bytes.data(), bytes.size(), width, height);
    }
    lock.lock();
    entry.decoding = false;
    ++entry.decodes;
    entry.stamp = stamp;
    // A failed decoding stores null and size 0 by 0. Earlier pixels live on for those who still
    // share them.
    entry.pixels = std::move(drawn);
    entry.width = entry.pixels ? width : 0;
    entry.height = entry.pixels ? height : 0;
    entry.lastUse = ++m_clock;
    // Waiters for different entries share this one condition, so all of them have to wake and test
    // their own.
    m_decoded.notify_all();
}

void DecodedPictures::workerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        // A worker gets here with its busy count already taken back and the mutex still held, so
        // the last one to finish wakes waitForWorker() when nothing is left.
        if (m_queue.empty() && m_scaleQueue.empty()) m_drained.notify_all();
        m_wake.wait(lock, [this]() { return m_stop || !m_queue.empty() || !m_scaleQueue.empty(); });
        if (m_stop) return;
        // Counted before the job leaves its queue, under the same lock; otherwise empty queues
        // could look like finished work while a job is in hand.
        ++m_busy;
        if (!nextIsDecoding()) {
            auto job = std::find_if(m_scaleQueue.begin(), m_scaleQueue.end(),
                                    [this](const ScaleJob& j) { return m_hurried.count(j.path) != 0; });
            if (job == m_scaleQueue.end()) job = m_scaleQueue.begin();
            ScaleJob taken = std::move(*job);
            m_scaleQueue.erase(job);
            scaleOne(std::move(taken), lock);
            --m_busy;
            continue;
        }
        std::string path = std::move(m_queue.front());
        m_queue.pop_front();
        auto it = m_entries.find(path);
        if (it != m_entries.end() && it->second.queued) {
            it->second.queued = false;
            decodeInto(path, lock);
            enforceBudgetLocked();
        }
        --m_busy;
    }
}

// Decodings go before resamplings unless only a resampling is hurried. With a queued for decoding,
// b for resampling and b alone hurried, the answer is false and b is resampled first.
bool DecodedPictures::nextIsDecoding() const {
    if (m_queue.empty()) return false;
    if (m_scaleQueue.empty() || m_hurried.empty()) return true;
    // Hurried decodings stand at the queue's front; past them, a hurried
    // picture's resampling goes before the others' decodings.
    if (m_hurried.count(m_queue.front()) != 0) return true;
    return std::none_of(m_scaleQueue.begin(), m_scaleQueue.end(),
                        [this](const ScaleJob& j) { return m_hurried.count(j.path) != 0; });
}

bool DecodedPictures::busyWith(const std::vector<std::string>& paths) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const std::string& path : paths) {
        auto it = m_entries.find(path);
        if (it != m_entries.end() && (it->second.queued || it->second.decoding)) return true;
        if (m_scaling.count(path) != 0) return true;
        for (const ScaleJob& job : m_scaleQueue)
            if (job.path == path) return true;
    }
    return false;
}

// Replaces the earlier hurried set and moves the queued ones to the front in the order given:
// queue a, b, c, d with paths d, b becomes d, b, a, c. Paths not queued yet are remembered, so a
// later preload() places them ahead of the ordinary ones. Repeats are skipped.
void DecodedPictures::hurry(const std::vector<std::string>& paths) {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hurried.clear();
        std::deque<std::string> first;
        for (const std::string& path : paths) {
            if (path.empty() || !m_hurried.insert(path).second) continue;
            auto queued = std::find(m_queue.begin(), m_queue.end(), path);
            if (queued == m_queue.end()) continue;
            m_queue.erase(queued);
            first.push_back(path);
        }
        m_queue.insert(m_queue.begin(), first.begin(), first.end());
    }
    m_wake.notify_one();
}

void DecodedPictures::scaleOne(ScaleJob job, std::unique_lock<std::mutex>& lock) {
    const Resampler resample = s_resampler.load();
    if (resample == nullptr) return;
    Entry& entry = m_entries[job.path];
    m_decoded.wait(lock, [&]() { return !entry.decoding; });
    if (!entry.pixels) {
        // Decoded here, not taken from a queue: a draw that needs it first
        // decodes it itself as ever.
        entry.queued = false;
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), job.path), m_queue.end());
        decodeInto(job.path, lock);
    }
    // This reference keeps the source alive and out of the budget's reach while the mutex is
    // released. A picture whose size differs from the job's ends the job without a copy.
    Image::Pixels source = entry.width == job.width && entry.height == job.height ? entry.pixels : nullptr;
    if (!source) return;
    // Two workers may resample the same path at once; erasing by iterator takes away only this
    // job's mark.
    const auto scaling = m_scaling.insert(job.path);
    lock.unlock();
    Image::Pixels tinted;
    Image::Pixels copy = resample(source, job.width, job.height, job.request, &tinted);
    lock.lock();
    m_scaling.erase(scaling);
    if (copy || tinted)
        m_scaled.push_back(
            ScaledCopy{std::move(source), job.width, job.height, job.request, std::move(copy), std::move(tinted)});
}

void DecodedPictures::prepareScaled(const std::string& path, int width, int height, const ScaleRequest& request) {
    if (path.empty() || width <= 0 || height <= 0) return;
    // A target size of 0 by 0 is accepted only with a tint other than 0xffffff; any other request
    // needs both sides positive.
    const bool tintAlone = request.width == 0 && request.height == 0 && request.tint != 0xffffff;
    if (!tintAlone && (request.width <= 0 || request.height <= 0)) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_scaleQueue.push_back(ScaleJob{path, width, height, request});
    }
    m_wake.notify_one();
}

// Swapping empties the store's list, so a copy is handed out once. Until taken, it also holds its
// source pixels, which therefore do not count as idle.
std::vector<DecodedPictures::ScaledCopy> DecodedPictures::takeScaled() {
    std::vector<ScaledCopy> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    out.swap(m_scaled);
    return out;
}

void DecodedPictures::waitForWorker() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Empty queues are not enough, as a worker may still be on its last job; hence the busy count.
    m_drained.wait(lock, [this]() { return m_stop || (m_queue.empty() && m_scaleQueue.empty() && m_busy == 0); });
}

bool DecodedPictures::workerIdle() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue.empty() && m_scaleQueue.empty() && !m_busy;
}

int DecodedPictures::decodedOnDraw() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_decodedOnDraw;
}

// Needs the mutex held. Copies count against the budget but are not freed here: with idle pictures
// of 30 and 50 bytes, 40 bytes of copies and a budget of 100, the total of 120 drops the older 30
// and stops at 90. If copies alone exceed the budget, all idle pixels go and the loop ends.
void DecodedPictures::enforceBudgetLocked() {
    std::size_t idleTotal = 0;
    for (auto& item : m_entries) {
        Entry& entry = item.second;
        if (!idle(entry)) continue;
        // Pictures let go are dropped as soon as they are idle, whatever the budget. One still in
        // use keeps its mark for a later pass, unless pixelsFor() or claim() clears it first.
        if (entry.letGo) {
            entry.pixels = nullptr;
            entry.letGo = false;
        } else {
            idleTotal += bytesOf(entry);
        }
    }
    while (idleTotal + m_copyBytes > m_budget) {
        auto oldest = m_entries.end();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (idle(it->second) && (oldest == m_entries.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        }
        if (oldest == m_entries.end()) break;
        idleTotal -= bytesOf(oldest->second);
        // The entry stays (a waiter may hold it, and its count goes on).
        oldest->second.pixels = nullptr;
    }
}

int DecodedPictures::decodeCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    return it == m_entries.end() ? 0 : it->second.decodes;
}

std::size_t DecodedPictures::heldBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t total = 0;
    for (const auto& item : m_entries) total += bytesOf(item.second);
    return total;
}

std::size_t DecodedPictures::idleBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::size_t total = 0;
    for (const auto& item : m_entries)
        if (idle(item.second)) total += bytesOf(item.second);
    return total;
}

// The addresses own nothing: after the lock is released the pixels may be freed, so they serve for
// comparison and not for reading. The same holds for the two sets below.
std::set<const void*> DecodedPictures::idlePixels() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::set<const void*> out;
    for (const auto& item : m_entries)
        if (idle(item.second)) out.insert(item.second.pixels.get());
    return out;
}

std::set<const void*> DecodedPictures::heldPixels() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::set<const void*> out;
    for (const auto& item : m_entries)
        if (item.second.pixels) out.insert(item.second.pixels.get());
    return out;
}

std::set<const void*> DecodedPictures::claimedPixels() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::set<const void*> out;
    for (const auto& item : m_entries)
        if (item.second.pixels && item.second.claims > 0) out.insert(item.second.pixels.get());
    return out;
}

void DecodedPictures::enforceBudget() {
    std::lock_guard<std::mutex> lock(m_mutex);
    enforceBudgetLocked();
}

void DecodedPictures::setBudget(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_budget = bytes;
    enforceBudgetLocked();
}

std::size_t DecodedPictures::budget() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_budget;
}

// The number replaces the earlier one rather than adding to it, and a larger one can push idle
// pixels out at once.
void DecodedPictures::setCopyBytes(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_copyBytes = bytes;
    enforceBudgetLocked();
}

void DecodedPictures::letGo(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(path);
    if (it == m_entries.end() || !it->second.pixels) return;
    it->second.letGo = true;
    // Noted before the budget pass, which may free the pixels right away; the address then only
    // identifies them.
    m_letGo.push_back(LetGo{it->second.pixels.get(), path});
    enforceBudgetLocked();
}

std::vector<DecodedPictures::LetGo> DecodedPictures::takeLetGo() {
    std::vector<LetGo> out;
    std::lock_guard<std::mutex> lock(m_mutex);
    out.swap(m_letGo);
    return out;
}

std::size_t DecodedPictures::copyBytes() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_copyBytes;
}

// Drops idle pixels even when they are within the budget. Claimed, queued, decoding or shared ones
// stay, and so do the entries with their decode counts.
void DecodedPictures::trim() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& item : m_entries)
        if (idle(item.second)) item.second.pixels = nullptr;
}

}  // namespace engine
