#include "engine/base/SmallObjectPool.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kFineStep = 16;
constexpr std::size_t kFineLimit = 512;
constexpr std::size_t kFineClasses = kFineLimit / kFineStep;
constexpr std::size_t kCoarseStep = 64;
constexpr std::size_t kClasses = kFineClasses + (SmallObjectPool::kLargestSize - kFineLimit) / kCoarseStep;
// Chunks start on a cache line, so a slot whose size is a multiple of 64
// spans no more lines than it must.
constexpr std::size_t kChunkAlignment = 64;
// Slots of one class move between a thread and the depot in batches of
// about this many bytes (and at least kMinBatch slots); a thread keeps at
// most two batches of a class.
constexpr std::size_t kBatchBytes = 16 * 1024;
constexpr std::size_t kMinBatch = 16;

static_assert(kFineStep % SmallObjectPool::kAlignment == 0 && kCoarseStep % SmallObjectPool::kAlignment == 0,
              "every slot size keeps the pool's alignment");
static_assert(kChunkAlignment % SmallObjectPool::kAlignment == 0, "chunks keep the pool's alignment");
static_assert((SmallObjectPool::kLargestSize - kFineLimit) % kCoarseStep == 0, "the largest size ends a class");

// 1 <= bytes <= kLargestSize.
constexpr std::size_t classOf(std::size_t bytes) {
    return bytes <= kFineLimit ? (bytes - 1) / kFineStep : kFineClasses + (bytes - kFineLimit - 1) / kCoarseStep;
}

constexpr std::size_t classSize(std::size_t c) {
    return c < kFineClasses ? (c + 1) * kFineStep : kFineLimit + (c - kFineClasses + 1) * kCoarseStep;
}

static_assert(classOf(SmallObjectPool::kLargestSize) == kClasses - 1, "the largest size has the last class");
static_assert(classSize(kClasses - 1) == SmallObjectPool::kLargestSize, "the last class holds the largest size");

struct ClassInfo {
    std::uint32_t size;
    std::uint32_t slotsPerChunk;
    std::uint32_t batch;
};

constexpr std::array<ClassInfo, kClasses> kClassInfo = [] {
    std::array<ClassInfo, kClasses> info{};
    for (std::size_t c = 0; c < kClasses; ++c) {
        const std::size_t size = classSize(c);
        const std::size_t batch = kBatchBytes / size > kMinBatch ? kBatchBytes / size : kMinBatch;
        info[c] = ClassInfo{static_cast<std::uint32_t>(size),
                            static_cast<std::uint32_t>(SmallObjectPool::kChunkBytes / size),
                            static_cast<std::uint32_t>(batch)};
    }
    return info;
}();

constexpr std::uint32_t slotsPerChunk(std::size_t c) { return kClassInfo[c].slotsPerChunk; }
constexpr std::uint32_t batchSize(std::size_t c) { return kClassInfo[c].batch; }

// A free slot holds the link to the next free slot of its class. In the
// depot, slots lie in batches: the first slot of a batch also links the next
// batch, and the second holds the batch's count (a batch of one has none).
// So the depot keeps any number of slots without memory of its own, and
// giving a slot back never reaches the global heap.
struct FreeSlot {
    FreeSlot* next;
    union {
        FreeSlot* nextBatch;
        std::size_t batchCount;
    };
};
static_assert(sizeof(FreeSlot) <= kFineStep, "a free slot fits the smallest class");

// Shared by every thread; never destroyed, so frees at process exit, after
// every static destructor that could run before them, still have a home.
struct Depot {
    std::mutex mutex;
    FreeSlot* batches[kClasses] = {};
    // Whether a class has batches, read without the lock so a thread skips
    // the lock when there is nothing to take.
    std::atomic<bool> hasBatches[kClasses] = {};
    std::vector<const char*> chunks;
    std::atomic<std::size_t> chunkTotal{0};

    // The rest are called with the lock held.

    // `head` starts a list of `count` slots.
    void put(std::size_t c, FreeSlot* head, std::size_t count) {
        if (count >= 2) head->next->batchCount = count;
        head->nextBatch = batches[c];
        batches[c] = head;
        hasBatches[c].store(true, std::memory_order_relaxed);
    }
    // The newest batch, or null; its count in `count`.
    FreeSlot* take(std::size_t c, std::size_t& count) {
        FreeSlot* head = batches[c];
        if (!head) return nullptr;
        count = head->next ? head->next->batchCount : 1;
        batches[c] = head->nextBatch;
        hasBatches[c].store(batches[c] != nullptr, std::memory_order_relaxed);
        return head;
    }
    // One slot off the newest batch, or null.
    FreeSlot* takeOne(std::size_t c) {
        FreeSlot* head = batches[c];
        if (!head) return nullptr;
        FreeSlot* second = head->next;
        if (!second) {
            batches[c] = head->nextBatch;
            hasBatches[c].store(batches[c] != nullptr, std::memory_order_relaxed);
            return head;
        }
        // The second slot starts the batch now.
        const std::size_t rest = second->batchCount - 1;
        second->nextBatch = head->nextBatch;
        if (rest >= 2) second->next->batchCount = rest;
        batches[c] = second;
        return head;
    }
};

Depot& depot() {
    static Depot* const instance = new Depot();
    return *instance;
}

// A new chunk, registered in the depot.
char* newChunk() {
    void* memory = nullptr;
    if (posix_memalign(&memory, kChunkAlignment, SmallObjectPool::kChunkBytes) != 0 || !memory) {
        throw std::bad_alloc();
    }
    char* chunk = static_cast<char*>(memory);
    Depot& d = depot();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.chunks.push_back(chunk);
    d.chunkTotal.fetch_add(1, std::memory_order_relaxed);
    return chunk;
}

// Gives the slots of class c in [begin, end) to the depot in batches, each
// linked in address order, the lowest batch on top. Called with the lock
// held.
void putRange(Depot& d, std::size_t c, char* begin, char* end) {
    const std::size_t size = classSize(c);
    std::size_t remaining = static_cast<std::size_t>(end - begin) / size;
    while (remaining != 0) {
        const std::size_t count = remaining < batchSize(c) ? remaining : batchSize(c);
        remaining -= count;
        char* first = begin + remaining * size;
        for (std::size_t i = 0; i + 1 < count; ++i) {
            reinterpret_cast<FreeSlot*>(first + i * size)->next = reinterpret_cast<FreeSlot*>(first + (i + 1) * size);
        }
        reinterpret_cast<FreeSlot*>(first + (count - 1) * size)->next = nullptr;
        d.put(c, reinterpret_cast<FreeSlot*>(first), count);
    }
}

// A thread's slots of one class: the list it takes from and gives to (at
// most a batch), one full batch aside, and the rest of its newest chunk.
// Moving a full list aside, or taking the batch back, is O(1); only when
// both are full (or both empty) does the thread reach the depot.
struct ClassCache {
    FreeSlot* head;
    FreeSlot* spare;
    char* carve;
    char* carveEnd;
    std::uint32_t count;
    // The batch size while the thread's cache is live; 0 before it is set
    // up and once it is gone, so every free then takes the slow path.
    std::uint32_t limit;
};

enum CacheState : std::uint32_t { kFresh = 0, kLive, kGone };

// Zero-initialised and trivially destructible: reaching it costs no check on
// the fast paths. CacheReturn below hands it to the depot when the thread
// ends.
struct ThreadCache {
    ClassCache classes[kClasses];
    std::uint64_t allocations;
    std::uint64_t deallocations;
    CacheState state;
};

thread_local ThreadCache t_cache;

void returnThreadCache(ThreadCache& t) {
    t.state = kGone;
    Depot& d = depot();
    std::lock_guard<std::mutex> lock(d.mutex);
    for (std::size_t c = 0; c < kClasses; ++c) {
        ClassCache& cc = t.classes[c];
        // The untouched rest of the chunk first, so the slots this thread
        // freed last are the next taken.
        if (cc.carve != cc.carveEnd) putRange(d, c, cc.carve, cc.carveEnd);
        if (cc.spare) d.put(c, cc.spare, batchSize(c));
        if (cc.head) d.put(c, cc.head, cc.count);
        cc = ClassCache{};
    }
}

struct CacheReturn {
    bool armed = false;
    ~CacheReturn() {
        if (armed) returnThreadCache(t_cache);
    }
};

thread_local CacheReturn t_return;

// The thread's first slow path: registers the return at thread end.
void arm(ThreadCache& t) {
    t_return.armed = true;
    t.state = kLive;
    for (std::size_t c = 0; c < kClasses; ++c) t.classes[c].limit = batchSize(c);
}

void* allocateFromDepot(std::size_t c) {
    Depot& d = depot();
    {
        std::lock_guard<std::mutex> lock(d.mutex);
        if (FreeSlot* slot = d.takeOne(c)) return slot;
    }
    char* chunk = newChunk();
    std::lock_guard<std::mutex> lock(d.mutex);
    putRange(d, c, chunk + classSize(c), chunk + slotsPerChunk(c) * classSize(c));
    return chunk;
}

void freeToDepot(std::size_t c, FreeSlot* slot) {
    Depot& d = depot();
    std::lock_guard<std::mutex> lock(d.mutex);
    slot->next = nullptr;
    d.put(c, slot, 1);
}

// Out of line, so the fast paths stay small.
[[gnu::noinline]] void* allocateSlow(ThreadCache& t, std::size_t c) {
    ++t.allocations;
    if (t.state == kGone) return allocateFromDepot(c);
    if (t.state == kFresh) arm(t);
    ClassCache& cc = t.classes[c];
    Depot& d = depot();
    if (cc.spare) {
        cc.head = cc.spare;
        cc.count = batchSize(c);
        cc.spare = nullptr;
    } else if (d.hasBatches[c].load(std::memory_order_relaxed)) {
        std::lock_guard<std::mutex> lock(d.mutex);
        std::size_t count = 0;
        if (FreeSlot* head = d.take(c, count)) {
            cc.head = head;
            cc.count = static_cast<std::uint32_t>(count);
        }
    }
    if (FreeSlot* slot = cc.head) {
        cc.head = slot->next;
        --cc.count;
        return slot;
    }
    char* chunk = newChunk();
    cc.carve = chunk + classSize(c);
    cc.carveEnd = chunk + slotsPerChunk(c) * classSize(c);
    return chunk;
}

[[gnu::noinline]] void deallocateSlow(ThreadCache& t, std::size_t c, FreeSlot* slot) {
    ++t.deallocations;
    if (t.state == kGone) {
        freeToDepot(c, slot);
        return;
    }
    if (t.state == kFresh) arm(t);
    ClassCache& cc = t.classes[c];
    if (cc.count >= cc.limit) {
        // The full list goes aside; a batch already aside goes to the depot.
        if (cc.spare) {
            Depot& d = depot();
            std::lock_guard<std::mutex> lock(d.mutex);
            d.put(c, cc.spare, batchSize(c));
        }
        cc.spare = cc.head;
        cc.head = nullptr;
        cc.count = 0;
    }
    slot->next = cc.head;
    cc.head = slot;
    ++cc.count;
}

}  // namespace

void* SmallObjectPool::allocate(std::size_t bytes) {
    if (bytes > kLargestSize) return ::operator new(bytes);
    bytes += bytes == 0;
    const std::size_t c = classOf(bytes);
    ThreadCache& t = t_cache;
    ClassCache& cc = t.classes[c];
    if (FreeSlot* slot = cc.head) {
        cc.head = slot->next;
        --cc.count;
        ++t.allocations;
        return slot;
    }
    if (cc.carve != cc.carveEnd) {
        char* p = cc.carve;
        cc.carve += classSize(c);
        ++t.allocations;
        return p;
    }
    return allocateSlow(t, c);
}

void SmallObjectPool::deallocate(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes > kLargestSize) {
        globalDelete(p, bytes);
        return;
    }
    bytes += bytes == 0;
    const std::size_t c = classOf(bytes);
    ThreadCache& t = t_cache;
    ClassCache& cc = t.classes[c];
    auto* slot = static_cast<FreeSlot*>(p);
    if (cc.count < cc.limit) {
        slot->next = cc.head;
        cc.head = slot;
        ++cc.count;
        ++t.deallocations;
        return;
    }
    deallocateSlow(t, c, slot);
}

std::size_t SmallObjectPool::slotSize(std::size_t bytes) {
    if (bytes > kLargestSize) return bytes;
    return classSize(classOf(bytes + (bytes == 0)));
}

bool SmallObjectPool::contains(const void* p) {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    Depot& d = depot();
    std::lock_guard<std::mutex> lock(d.mutex);
    for (const char* chunk : d.chunks) {
        const auto begin = reinterpret_cast<std::uintptr_t>(chunk);
        if (at >= begin && at < begin + kChunkBytes) return true;
    }
    return false;
}

SmallObjectPool::ThreadCounts SmallObjectPool::threadCounts() {
    return ThreadCounts{t_cache.allocations, t_cache.deallocations};
}

std::size_t SmallObjectPool::chunkCount() { return depot().chunkTotal.load(std::memory_order_relaxed); }

}  // namespace engine
