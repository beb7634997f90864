#pragma once
// The engine's allocator for the small records and lists its services keep
// per node and per action (the action manager's entries, the dispatcher's
// per-node lists, a sequence's parts), which the global heap would scatter
// among everything else and, once freed, sweep again on a later large free.
// Engine objects themselves (Ref) are made in the object heap
// (engine/base/ObjectHeap.h), where a node and the objects made with it lie
// together whatever their sizes, which a pool's classes would not keep.
//
// Requests are rounded up to a size class: 16-byte steps up to 512 bytes,
// then 64-byte steps up to kLargestSize (1024 bytes); larger requests go to
// the global heap. Each class carves its slots from chunks of kChunkBytes
// (64 KiB), front to back, so objects of one class made one after another lie
// one after another in memory, and a pass over them in creation order reads
// memory in order. Every slot is aligned to kAlignment (16 bytes).
//
// Freeing is O(1): the slot goes on the free list of its class, and the most
// recently freed slot of a class is the next one handed out (its memory is
// likely still in the cache). Memory is never given back to the system: the
// pool holds the peak of what was in use, for reuse.
//
// Safe from any thread. Each thread keeps its own free slots per class and
// takes no lock while it has slots to give (or a chunk to carve from). An
// object may be freed on another thread than the one that made it: its slot
// joins the freeing thread's slots. Slots move in batches (about 16 KiB of a
// class): a thread holding two full batches of a class hands one to a shared
// depot (under a mutex); a thread out of slots takes a batch from the depot
// before it carves a new chunk; a thread that ends hands all it holds to the
// depot. Frees that come after a thread's own slots are gone (static
// destructors at exit) go to the depot directly.
//
// Under AddressSanitizer, PoolAllocated types and PoolVector buffers come
// from the global heap instead, so the sanitizer still catches a use of an
// object after its release; the pool itself works the same in both builds.

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_POOL_USES_GLOBAL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_USES_GLOBAL_HEAP 1
#endif
#endif
#ifndef ENGINE_POOL_USES_GLOBAL_HEAP
#define ENGINE_POOL_USES_GLOBAL_HEAP 0
#endif

namespace engine {

class SmallObjectPool {
public:
    static constexpr std::size_t kAlignment = 16;
    static constexpr std::size_t kLargestSize = 1024;
    static constexpr std::size_t kChunkBytes = 64 * 1024;
    // Whether PoolAllocated types and PoolAllocator buffers come from the
    // pool in this build (not under AddressSanitizer).
    static constexpr bool kServesPooledTypes = !ENGINE_POOL_USES_GLOBAL_HEAP;

    // Memory for `bytes` (0 counts as 1), aligned to kAlignment; throws
    // std::bad_alloc when the system has none.
    static void* allocate(std::size_t bytes);
    // Gives back what allocate(bytes) returned, with the same `bytes`. Null
    // is ignored.
    static void deallocate(void* p, std::size_t bytes) noexcept;

    // The bytes a request of `bytes` is given: its class's slot size, or
    // `bytes` itself above kLargestSize.
    static std::size_t slotSize(std::size_t bytes);

    // Whether `p` lies in one of the pool's chunks. Takes the depot's lock
    // and scans every chunk: for tests and checks, not for a frame.
    static bool contains(const void* p);

    // What the calling thread took from and gave back to the pool (slots
    // only; requests above kLargestSize are not counted).
    struct ThreadCounts {
        std::uint64_t allocations = 0;
        std::uint64_t deallocations = 0;
    };
    static ThreadCounts threadCounts();

    // Chunks carved so far, all threads together.
    static std::size_t chunkCount();

    // The global heap's delete, sized where the compiler has sized
    // deallocation (so a sanitizer checks the size too).
    static void globalDelete(void* p, std::size_t bytes) noexcept {
#if defined(__cpp_sized_deallocation)
        ::operator delete(p, bytes);
#else
        (void)bytes;
        ::operator delete(p);
#endif
    }
    static void globalDelete(void* p, std::size_t bytes, std::align_val_t alignment) noexcept {
#if defined(__cpp_sized_deallocation)
        ::operator delete(p, bytes, alignment);
#else
        (void)bytes;
        ::operator delete(p, alignment);
#endif
    }

    // What PoolAllocated types and PoolAllocator buffers are made in and
    // ended from: the pool, or the global heap under AddressSanitizer.
    static void* allocateObject(std::size_t bytes) {
#if ENGINE_POOL_USES_GLOBAL_HEAP
        return ::operator new(bytes);
#else
        return allocate(bytes);
#endif
    }
    static void deallocateObject(void* p, std::size_t bytes) noexcept {
#if ENGINE_POOL_USES_GLOBAL_HEAP
        globalDelete(p, bytes);
#else
        deallocate(p, bytes);
#endif
    }
};

// Inherit to have a type made with `new` and ended with `delete` in the pool:
//
//   struct Entry : engine::PoolAllocated { ... };
//
// `delete` must see the type it was made as, or reach it through a virtual
// destructor: the size it passes picks the class. Arrays (new[]), containers
// and make_shared use the global heap as before. A type aligned beyond
// kAlignment gets the global heap's aligned forms.
struct PoolAllocated {
    static void* operator new(std::size_t bytes) { return SmallObjectPool::allocateObject(bytes); }
    static void operator delete(void* p, std::size_t bytes) noexcept { SmallObjectPool::deallocateObject(p, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) {
        return ::operator new(bytes, alignment);
    }
    static void operator delete(void* p, std::size_t bytes, std::align_val_t alignment) noexcept {
        SmallObjectPool::globalDelete(p, bytes, alignment);
    }
};

// A standard allocator over the pool, for the small lists the services keep
// per node or per action (a node's actions, its listeners, a sequence's
// parts): their buffers then lie with the rest of the pool's objects instead
// of among the global heap's, and freeing them never makes the global heap
// sweep its small chunks. Buffers above kLargestSize go to the global heap.
template <typename T>
struct PoolAllocator {
    static_assert(alignof(T) <= SmallObjectPool::kAlignment, "the pool aligns to kAlignment only");
    using value_type = T;
    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}  // NOLINT: converting, as allocators are
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(SmallObjectPool::allocateObject(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { SmallObjectPool::deallocateObject(p, n * sizeof(T)); }
    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept { return true; }
    template <typename U>
    bool operator!=(const PoolAllocator<U>&) const noexcept { return false; }
};
static_assert(alignof(std::max_align_t) <= SmallObjectPool::kAlignment, "pool buffers suit any plain type");

// A vector whose buffer comes from the pool.
template <typename T>
using PoolVector = std::vector<T, PoolAllocator<T>>;

}  // namespace engine
