#pragma once
// Helpers for the allocators' tests: a byte pattern that tells whether an
// object's memory was kept, and a body run on a thread of its own.

#include <cstddef>
#include <cstdint>
#include <thread>

namespace engine::test {

inline std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

// Runs `body` on a new thread and waits for it (and its thread-exit work).
template <typename Body>
void onNewThread(Body body) {
    std::thread thread(body);
    thread.join();
}

// Fills `bytes` bytes at p with a pattern of `id`; intact() checks it back.
inline void fill(void* p, std::size_t bytes, std::uint32_t id) {
    auto* b = static_cast<unsigned char*>(p);
    for (std::size_t i = 0; i < bytes; ++i) b[i] = static_cast<unsigned char>(id * 131u + i * 7u + (id >> 8));
}
inline bool intact(const void* p, std::size_t bytes, std::uint32_t id) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < bytes; ++i) {
        if (b[i] != static_cast<unsigned char>(id * 131u + i * 7u + (id >> 8))) return false;
    }
    return true;
}

}  // namespace engine::test
