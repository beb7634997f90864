#pragma once
// The heap engine objects (everything derived from Ref) are made in.
//
// A scene is built piece by piece (a node, then its actions, its listener,
// the next node...) and taken down in whatever order its tree gives. This
// heap keeps both cheap:
//
//   - Memory comes in segments of kSegmentBytes, aligned to their size, cut
//     into granules of kAlignment (16) bytes. A map at the head of each
//     segment marks the granules in use. An object takes the granules its
//     size needs, whatever that size (up to kLargestSize), so objects made
//     one after another lie one after another, a piece's together. An
//     object of kLineStartBytes or more (a node, a listener) starts on a
//     cache line: the passes over a scene read such objects from their
//     start, so what they read there takes as few lines as it can.
//   - Each thread's segments are kept in address order, with a cursor: the
//     next object goes at the first place from the cursor on where it fits.
//     A free clears the object's granules and, when it lies below the
//     cursor, moves the cursor back to it. So memory given back is filled
//     again lowest address first, in whatever order it was freed: a scene
//     taken down and built again lies where the one before it did, in the
//     order it was built, each piece's objects together again.
//   - Freeing touches only the segment's head and its map, which the frees
//     of the objects beside it touch too: no neighbour is joined or swept,
//     which in a general heap costs a cache miss per object once a scene
//     outgrows the cache.
//
// Memory is never given back to the system: the heap holds the peak in use,
// for reuse. Requests above kLargestSize (few and large) go to the global
// heap.
//
// Safe from any thread. A thread makes objects in segments of its own, with
// no lock. An object freed on another thread than its segment's owner is
// left on the segment's list of remote frees (without a lock), which the
// owner takes back when it runs out of room. When a thread ends, its
// segments go to a shared depot; a thread out of room takes one from there
// (under a mutex) before it asks the system for a new one. Requests that
// come after a thread's own state is gone (static destructors at exit) are
// served from a segment set the depot keeps, under its mutex.
//
// Under AddressSanitizer, objects come from the global heap instead (see
// allocateObject), so a use after the last release is still caught.

#include <cstddef>
#include <cstdint>

#include "engine/base/SmallObjectPool.h"

namespace engine {

class ObjectHeap {
public:
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kLineBytes = 64;
    static constexpr std::size_t kLineStartBytes = 3 * kLineBytes;
    static constexpr std::size_t kLargestSize = 1024;
    static constexpr std::size_t kSegmentBytes = 64 * 1024;
    // Whether engine objects come from this heap in this build (not under
    // AddressSanitizer).
    static constexpr bool kServesObjects = !ENGINE_POOL_USES_GLOBAL_HEAP;

    // Memory for `bytes` (0 counts as 1), aligned to kAlignment; throws
    // std::bad_alloc when the system has none.
    static void* allocate(std::size_t bytes);
    // Gives back what allocate(bytes) returned, with the same `bytes`. Null
    // is ignored.
    static void deallocate(void* p, std::size_t bytes) noexcept;

    // The bytes a request of `bytes` is given: whole granules, or `bytes`
    // itself above kLargestSize.
    static std::size_t slotSize(std::size_t bytes);

    // Whether `p` lies in one of the heap's segments. Takes the depot's lock
    // and scans every segment: for tests and checks, not for a frame.
    static bool contains(const void* p);

    // What the calling thread took from and gave back to the heap (requests
    // above kLargestSize are not counted, nor frees left for another
    // thread's segment).
    struct ThreadCounts {
        std::uint64_t allocations = 0;
        std::uint64_t deallocations = 0;
    };
    static ThreadCounts threadCounts();

    // Segments taken from the system so far, all threads together.
    static std::size_t segmentCount();

    // What Ref's `new` and `delete` use: this heap, or the global heap under
    // AddressSanitizer.
    static void* allocateObject(std::size_t bytes) {
#if ENGINE_POOL_USES_GLOBAL_HEAP
        return ::operator new(bytes);
#else
        return allocate(bytes);
#endif
    }
    static void deallocateObject(void* p, std::size_t bytes) noexcept {
#if ENGINE_POOL_USES_GLOBAL_HEAP
        SmallObjectPool::globalDelete(p, bytes);
#else
        deallocate(p, bytes);
#endif
    }
};

}  // namespace engine
