#pragma once
// Memory hints for passes over many separately allocated objects. Asking
// for the next objects while the current one is worked on overlaps their
// fetches, which keeps a pass's cost per object flat once a scene outgrows
// the caches.

#include <cstddef>
#include <cstdint>

namespace engine {

constexpr std::size_t kCacheLine = 64;

// Asks for every cache line the `bytes` bytes at p touch (at most eight
// lines). Objects from the heap start anywhere in a line, so the span is
// counted from p's own line, not from p.
// A hint only: a null or stale pointer is harmless, a prefetch never faults
// and is never a read.
inline void prefetchObject(const void* p, std::size_t bytes = kCacheLine) {
    if (!p || bytes == 0) return;
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(p) & ~(std::uintptr_t{kCacheLine} - 1);
    const std::uintptr_t last = (reinterpret_cast<std::uintptr_t>(p) + bytes - 1) & ~(std::uintptr_t{kCacheLine} - 1);
    std::size_t lines = static_cast<std::size_t>((last - first) / kCacheLine) + 1;
    if (lines > 8) lines = 8;
    for (std::size_t i = 0; i < lines; ++i) {
        __builtin_prefetch(reinterpret_cast<const char*>(first + i * kCacheLine), 1);
        // GCC counts a prefetch as no effect at all: without a statement it
        // must keep, it drops this loop, and every call of a hint made only
        // of prefetches, from optimised builds. The empty statement emits
        // nothing.
        asm volatile("");
    }
}

}  // namespace engine
