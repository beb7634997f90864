#pragma once
// Memory hints for passes over many separately allocated objects. Asking
// for the next objects while the current one is worked on overlaps their
// fetches, which keeps a pass's cost per object flat once a scene outgrows
// the caches.

#include <cstddef>

namespace engine {

constexpr std::size_t kCacheLine = 64;

// Asks for the cache lines of the `bytes` bytes at p (at most eight lines).
// A hint only: a null or stale pointer is harmless, a prefetch never faults
// and is never a read.
inline void prefetchObject(const void* p, std::size_t bytes = kCacheLine) {
    if (!p) return;
    const char* c = static_cast<const char*>(p);
    const std::size_t lines = bytes > 8 * kCacheLine ? 8 : (bytes + kCacheLine - 1) / kCacheLine;
    for (std::size_t i = 0; i < lines; ++i) __builtin_prefetch(c + i * kCacheLine, 1);
}

}  // namespace engine
