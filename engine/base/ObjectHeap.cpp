#include "engine/base/ObjectHeap.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

namespace engine {

namespace {

constexpr std::size_t kGranule = ObjectHeap::kAlignment;
constexpr std::size_t kGranules = ObjectHeap::kSegmentBytes / kGranule;
constexpr std::size_t kWords = kGranules / 64;
constexpr std::size_t kLargestGranules = ObjectHeap::kLargestSize / kGranule;
constexpr std::size_t kLineGranules = ObjectHeap::kLineBytes / kGranule;

static_assert((ObjectHeap::kSegmentBytes & (ObjectHeap::kSegmentBytes - 1)) == 0, "segments are found by masking");
static_assert(kGranules % 64 == 0, "the map holds whole words");
static_assert(kLargestGranules <= 64, "an object's run of granules spans at most two words of the map");
static_assert(ObjectHeap::kLargestSize % kGranule == 0, "the largest size is whole granules");
static_assert(alignof(std::max_align_t) <= kGranule, "granules suit any plain type");

struct ThreadHeap;

// What a free from a thread other than the segment's owner leaves in the
// object's first bytes, for the owner to take back.
struct RemoteFree {
    RemoteFree* next;
    std::size_t granules;
};
static_assert(sizeof(RemoteFree) <= kGranule, "a remote free fits the smallest object");

// A segment starts with this header, in granules of its own marked in use.
// Bit g of `used` is set while granule g belongs to an object (or the
// header).
struct Segment {
    // Only the owner reads or writes the map, `freeGranules` and `index`;
    // others only compare `owner` with their own heap.
    std::atomic<ThreadHeap*> owner;
    std::size_t freeGranules;
    std::size_t index;  // in the owner's segments, in address order
    // Frees from other threads (and any after the owner's heap is gone).
    std::atomic<RemoteFree*> remote;
    std::uint64_t used[kWords];
};
constexpr std::size_t kHeaderGranules = (sizeof(Segment) + kGranule - 1) / kGranule;

Segment* segmentOf(const void* p) {
    return reinterpret_cast<Segment*>(reinterpret_cast<std::uintptr_t>(p) & ~(ObjectHeap::kSegmentBytes - 1));
}
std::size_t granuleOf(const Segment* s, const void* p) {
    return (reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(s)) / kGranule;
}
std::size_t granulesFor(std::size_t bytes) { return (bytes + (bytes == 0) + kGranule - 1) / kGranule; }
// The granule an object of k granules may start on: any, or (large ones)
// a line's first; segments start on a line.
std::size_t startStep(std::size_t k) { return k * kGranule >= ObjectHeap::kLineStartBytes ? kLineGranules : 1; }
std::size_t roundUp(std::size_t g, std::size_t step) { return (g + step - 1) / step * step; }

std::uint64_t lowBits(std::size_t n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }

// Whether granules [g, g + k) are all free; g + k <= kGranules.
bool runIsFree(const Segment* s, std::size_t g, std::size_t k) {
    const std::size_t w = g / 64;
    const std::size_t b = g % 64;
    if (b + k <= 64) return ((s->used[w] >> b) & lowBits(k)) == 0;
    return (s->used[w] >> b) == 0 && (s->used[w + 1] & lowBits(b + k - 64)) == 0;
}

void markRun(Segment* s, std::size_t g, std::size_t k, bool inUse) {
    while (k != 0) {
        const std::size_t w = g / 64;
        const std::size_t b = g % 64;
        const std::size_t n = std::min(k, 64 - b);
        const std::uint64_t bits = lowBits(n) << b;
        if (inUse) s->used[w] |= bits;
        else s->used[w] &= ~bits;
        g += n;
        k -= n;
    }
}

// The first g >= from, a multiple of `step`, where k granules are free, or
// kGranules.
std::size_t findRun(const Segment* s, std::size_t from, std::size_t k, std::size_t step) {
    std::size_t g = from;
    while (g + k <= kGranules) {
        // To the next free granule, then to where the object may start.
        const std::uint64_t freeFromG = ~s->used[g / 64] >> (g % 64);
        if (freeFromG == 0) {
            g = (g / 64 + 1) * 64;
            continue;
        }
        g = roundUp(g + static_cast<std::size_t>(__builtin_ctzll(freeFromG)), step);
        if (g + k > kGranules) break;
        if (runIsFree(s, g, k)) return g;
        // Past the next granule in use.
        std::uint64_t usedFromG = s->used[g / 64] >> (g % 64);
        while (usedFromG == 0) {
            g = (g / 64 + 1) * 64;
            if (g >= kGranules) return kGranules;
            usedFromG = s->used[g / 64];
        }
        g += static_cast<std::size_t>(__builtin_ctzll(usedFromG)) + 1;
    }
    return kGranules;
}

enum HeapState : std::uint32_t { kFresh = 0, kLive, kGone };

// A thread's segments, in address order, and where its next object goes:
// the first place, from the cursor on, with room for it. A free below the
// cursor moves the cursor back to it, so freed memory is filled again
// lowest address first.
//
// Zero-initialised and trivially destructible: reaching it costs no check on
// the fast paths. HeapReturn below hands its segments on when the thread
// ends.
struct ThreadHeap {
    std::vector<Segment*>* segments;
    Segment* current;  // segments[cursorSegment], or null past the last
    std::size_t cursorSegment;
    std::size_t cursorGranule;
    std::uint64_t allocations;
    std::uint64_t deallocations;
    HeapState state;
};

// Shared by every thread; never destroyed, so frees at process exit, after
// every static destructor that could run before them, still have a home.
// Segments of ended threads wait in `orphans` for a thread that needs one;
// `shared` serves requests that come after a thread's own heap is gone,
// under the mutex.
struct Depot {
    std::mutex mutex;
    std::vector<Segment*> orphans;
    std::atomic<bool> hasOrphans{false};
    ThreadHeap shared{};
    std::vector<const Segment*> all;
    std::atomic<std::size_t> segmentTotal{0};
};

Depot& depot() {
    static Depot* const instance = new Depot();
    return *instance;
}

thread_local ThreadHeap t_heap;

void renumber(std::vector<Segment*>& segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) segments[i]->index = i;
}

// Adds a segment to h's, in address order.
void adopt(ThreadHeap& h, Segment* s) {
    std::vector<Segment*>& segments = *h.segments;
    segments.insert(std::upper_bound(segments.begin(), segments.end(), s), s);
    renumber(segments);
    if (h.current) h.cursorSegment = h.current->index;
    s->owner.store(&h, std::memory_order_relaxed);
}

void freeRun(ThreadHeap& h, Segment* s, std::size_t g, std::size_t k) {
    markRun(s, g, k, false);
    s->freeGranules += k;
    if (s->index < h.cursorSegment || (s->index == h.cursorSegment && g < h.cursorGranule)) {
        h.current = s;
        h.cursorSegment = s->index;
        h.cursorGranule = g;
    }
}

// Takes back what other threads freed in h's segments.
void takeRemoteFrees(ThreadHeap& h) {
    for (Segment* s : *h.segments) {
        RemoteFree* f = s->remote.exchange(nullptr, std::memory_order_acquire);
        while (f) {
            RemoteFree* next = f->next;
            freeRun(h, s, granuleOf(s, f), f->granules);
            f = next;
        }
    }
}

void pushRemoteFree(Segment* s, void* p, std::size_t k) {
    auto* f = static_cast<RemoteFree*>(p);
    f->granules = k;
    RemoteFree* head = s->remote.load(std::memory_order_relaxed);
    do {
        f->next = head;
    } while (!s->remote.compare_exchange_weak(head, f, std::memory_order_release, std::memory_order_relaxed));
}

Segment* newSegment() {
    void* memory = nullptr;
    if (posix_memalign(&memory, ObjectHeap::kSegmentBytes, ObjectHeap::kSegmentBytes) != 0 || !memory) {
        throw std::bad_alloc();
    }
    auto* s = static_cast<Segment*>(memory);
    std::memset(s->used, 0, sizeof(s->used));
    markRun(s, 0, kHeaderGranules, true);
    new (&s->owner) std::atomic<ThreadHeap*>(nullptr);
    s->freeGranules = kGranules - kHeaderGranules;
    s->index = 0;
    new (&s->remote) std::atomic<RemoteFree*>(nullptr);
    Depot& d = depot();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.all.push_back(s);
    d.segmentTotal.fetch_add(1, std::memory_order_relaxed);
    return s;
}

// Room for k granules in h, from the cursor on: what other threads freed,
// then an ended thread's segment, then a new one. `orphansLocked` when the
// caller holds the depot's lock (the shared heap).
void* allocateFrom(ThreadHeap& h, std::size_t k, bool orphansLocked) {
    std::vector<Segment*>& segments = *h.segments;
    bool tookRemote = false;
    for (;;) {
        while (h.cursorSegment < segments.size()) {
            Segment* s = segments[h.cursorSegment];
            if (s->freeGranules >= k) {
                const std::size_t g = findRun(s, h.cursorGranule, k, startStep(k));
                if (g < kGranules) {
                    markRun(s, g, k, true);
                    s->freeGranules -= k;
                    h.current = s;
                    h.cursorGranule = g + k;
                    return reinterpret_cast<char*>(s) + g * kGranule;
                }
            }
            ++h.cursorSegment;
            h.cursorGranule = 0;
        }
        h.current = nullptr;
        if (!tookRemote) {
            tookRemote = true;
            takeRemoteFrees(h);
            if (h.cursorSegment < segments.size()) continue;
        }
        Segment* s = nullptr;
        Depot& d = depot();
        if (orphansLocked || d.hasOrphans.load(std::memory_order_relaxed)) {
            std::unique_lock<std::mutex> lock(d.mutex, std::defer_lock);
            if (!orphansLocked) lock.lock();
            if (!d.orphans.empty()) {
                s = d.orphans.back();
                d.orphans.pop_back();
                d.hasOrphans.store(!d.orphans.empty(), std::memory_order_relaxed);
            }
        }
        if (!s) {
            if (orphansLocked) {
                // newSegment takes the lock itself.
                d.mutex.unlock();
                try {
                    s = newSegment();
                } catch (...) {
                    d.mutex.lock();
                    throw;
                }
                d.mutex.lock();
            } else {
                s = newSegment();
            }
        }
        adopt(h, s);
        takeRemoteFrees(h);
        h.cursorSegment = s->index;
        h.cursorGranule = 0;
    }
}

void returnThreadHeap(ThreadHeap& h) {
    h.state = kGone;
    Depot& d = depot();
    std::lock_guard<std::mutex> lock(d.mutex);
    for (Segment* s : *h.segments) {
        // From here every free in it is a remote one, taken back by the
        // thread that adopts it.
        s->owner.store(nullptr, std::memory_order_relaxed);
        d.orphans.push_back(s);
    }
    d.hasOrphans.store(!d.orphans.empty(), std::memory_order_relaxed);
    delete h.segments;
    h.segments = nullptr;
    h.current = nullptr;
}

struct HeapReturn {
    bool armed = false;
    ~HeapReturn() {
        if (armed) returnThreadHeap(t_heap);
    }
};

thread_local HeapReturn t_return;

void arm(ThreadHeap& h) {
    t_return.armed = true;
    h.segments = new std::vector<Segment*>();
    h.state = kLive;
}

[[gnu::noinline]] void* allocateSlow(ThreadHeap& h, std::size_t k) {
    if (h.state == kGone) {
        Depot& d = depot();
        std::lock_guard<std::mutex> lock(d.mutex);
        if (!d.shared.segments) d.shared.segments = new std::vector<Segment*>();
        return allocateFrom(d.shared, k, true);
    }
    if (h.state == kFresh) arm(h);
    ++h.allocations;
    return allocateFrom(h, k, false);
}

}  // namespace

void* ObjectHeap::allocate(std::size_t bytes) {
    if (bytes > kLargestSize) return ::operator new(bytes);
    const std::size_t k = granulesFor(bytes);
    ThreadHeap& h = t_heap;
    // Most objects go right at the cursor: the next place in a segment
    // being filled, or in a stretch freed by a scene taken down.
    if (Segment* s = h.current) {
        const std::size_t g = roundUp(h.cursorGranule, startStep(k));
        if (g + k <= kGranules && runIsFree(s, g, k)) {
            markRun(s, g, k, true);
            s->freeGranules -= k;
            h.cursorGranule = g + k;
            ++h.allocations;
            return reinterpret_cast<char*>(s) + g * kGranule;
        }
    }
    return allocateSlow(h, k);
}

void ObjectHeap::deallocate(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes > kLargestSize) {
        SmallObjectPool::globalDelete(p, bytes);
        return;
    }
    const std::size_t k = granulesFor(bytes);
    Segment* s = segmentOf(p);
    ThreadHeap& h = t_heap;
    if (s->owner.load(std::memory_order_relaxed) == &h) {
        freeRun(h, s, granuleOf(s, p), k);
        ++h.deallocations;
        return;
    }
    pushRemoteFree(s, p, k);
}

std::size_t ObjectHeap::slotSize(std::size_t bytes) {
    if (bytes > kLargestSize) return bytes;
    return granulesFor(bytes) * kGranule;
}

bool ObjectHeap::contains(const void* p) {
    const auto* s = segmentOf(p);
    Depot& d = depot();
    std::lock_guard<std::mutex> lock(d.mutex);
    return std::find(d.all.begin(), d.all.end(), s) != d.all.end() &&
           granuleOf(s, p) >= kHeaderGranules;
}

ObjectHeap::ThreadCounts ObjectHeap::threadCounts() {
    return ThreadCounts{t_heap.allocations, t_heap.deallocations};
}

std::size_t ObjectHeap::segmentCount() { return depot().segmentTotal.load(std::memory_order_relaxed); }

}  // namespace engine
