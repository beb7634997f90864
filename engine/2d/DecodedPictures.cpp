#include "engine/2d/DecodedPictures.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

}  // namespace

DecodedPictures::DecodedPictures() : m_worker([this]() { workerLoop(); }) {}

DecodedPictures::~DecodedPictures() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_queue.clear();
    }
    m_wake.notify_all();
    m_worker.join();
}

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
    return entry.pixels && entry.pixels.use_count() == 1 && !entry.decoding && !entry.queued;
}

Image::Pixels DecodedPictures::pixelsFor(const std::string& path, int width, int height) {
    if (path.empty() || width <= 0 || height <= 0) return nullptr;
    const std::uint64_t stamp = stampOf(path);
    std::unique_lock<std::mutex> lock(m_mutex);
    Entry& entry = m_entries[path];
    m_decoded.wait(lock, [&]() { return !entry.decoding; });
    if (entry.queued) {
        // Needed now: decode it here rather than wait behind the queue.
        entry.queued = false;
        m_queue.erase(std::remove(m_queue.begin(), m_queue.end(), path), m_queue.end());
    }
    if (!entry.pixels || entry.stamp != stamp) decodeInto(path, lock);
    entry.lastUse = ++m_clock;
    Image::Pixels pixels = entry.width == width && entry.height == height ? entry.pixels : nullptr;
    enforceBudgetLocked();
    return pixels;
}

void DecodedPictures::preload(const std::string& path) {
    if (path.empty()) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Entry& entry = m_entries[path];
        if (entry.pixels || entry.decoding || entry.queued) return;
        entry.queued = true;
        m_queue.push_back(path);
    }
    m_wake.notify_one();
}

void DecodedPictures::decodeInto(const std::string& path, std::unique_lock<std::mutex>& lock) {
    Entry& entry = m_entries[path];
    entry.decoding = true;
    lock.unlock();
    const std::uint64_t stamp = stampOf(path);
    std::vector<unsigned char> bytes;
    Image image;
    const bool ok = readFile(path, bytes) && image.initWithImageData(bytes.data(), bytes.size(), true);
    Image::Pixels drawn = ok ? Image::premultiplied(image.getPixels(), image.getWidth(), image.getHeight()) : nullptr;
    lock.lock();
    entry.decoding = false;
    ++entry.decodes;
    entry.stamp = stamp;
    entry.pixels = std::move(drawn);
    entry.width = entry.pixels ? image.getWidth() : 0;
    entry.height = entry.pixels ? image.getHeight() : 0;
    entry.lastUse = ++m_clock;
    m_decoded.notify_all();
}

void DecodedPictures::workerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this]() { return m_stop || !m_queue.empty(); });
        if (m_stop) return;
        std::string path = std::move(m_queue.front());
        m_queue.pop_front();
        auto it = m_entries.find(path);
        if (it == m_entries.end() || !it->second.queued) continue;
        it->second.queued = false;
        decodeInto(path, lock);
        enforceBudgetLocked();
    }
}

void DecodedPictures::enforceBudgetLocked() {
    std::size_t idleTotal = 0;
    for (const auto& item : m_entries)
        if (idle(item.second)) idleTotal += bytesOf(item.second);
    while (idleTotal > m_budget) {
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

void DecodedPictures::enforceBudget() {
    std::lock_guard<std::mutex> lock(m_mutex);
    enforceBudgetLocked();
}

void DecodedPictures::setBudget(std::size_t bytes) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_budget = bytes;
    enforceBudgetLocked();
}

void DecodedPictures::trim() {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto& item : m_entries)
        if (idle(item.second)) item.second.pixels = nullptr;
}

}  // namespace engine
