#pragma once
// Helpers for the allocators' tests: a byte pattern that tells whether an
// object's memory was kept, a body run on a thread of its own, and many
// threads making and freeing objects at once.

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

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

// What one wave of exchangeBetweenThreads found changed: objects freed by
// the thread that held them (per thread), and those still handed over at
// the end (freed after the threads).
struct ExchangeDamage {
    std::vector<int> perThread;
    int handedOver = 0;
};

// `threads` threads each make `objectsEach` objects of random sizes (up to
// `largest`, one in sixteen a little above it), fill them, and as they go
// free one of their own, or hand one over and free one another thread handed
// over, checking each object's bytes as it is freed. With `together` the
// threads run at once, else one after the other (from the same seeds).
template <typename Allocate, typename Deallocate>
ExchangeDamage exchangeBetweenThreads(int threads, int objectsEach, std::size_t largest, unsigned seed, bool together,
                                      Allocate allocate, Deallocate deallocate) {
    struct Object {
        void* p;
        std::size_t bytes;
        std::uint32_t id;
    };
    std::mutex exchangeMutex;
    std::vector<Object> exchange;  // handed from one thread to another to free
    ExchangeDamage damage;
    damage.perThread.assign(static_cast<std::size_t>(threads), 0);
    auto work = [&](int t, unsigned threadSeed) {
        std::mt19937 random(threadSeed);
        std::vector<Object> live;
        auto release = [&](const Object& o) {
            if (!intact(o.p, o.bytes, o.id)) ++damage.perThread[static_cast<std::size_t>(t)];
            deallocate(o.p, o.bytes);
        };
        for (int i = 0; i < objectsEach; ++i) {
            const std::size_t bytes = random() % 16 == 0 ? largest + 1 + random() % 200 : 1 + random() % largest;
            const std::uint32_t id = static_cast<std::uint32_t>(t * objectsEach + i);
            Object o{allocate(bytes), bytes, id};
            fill(o.p, bytes, id);
            live.push_back(o);
            switch (random() % 4) {
                case 0: {  // free one of ours
                    const std::size_t k = random() % live.size();
                    release(live[k]);
                    live[k] = live.back();
                    live.pop_back();
                    break;
                }
                case 1: {  // hand one over, and free one handed to us
                    std::lock_guard<std::mutex> lock(exchangeMutex);
                    exchange.push_back(live.back());
                    live.pop_back();
                    if (exchange.size() > 1) {
                        const std::size_t k = random() % (exchange.size() - 1);
                        release(exchange[k]);
                        exchange[k] = exchange.back();
                        exchange.pop_back();
                    }
                    break;
                }
                default: break;
            }
        }
        for (const Object& o : live) release(o);
    };
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        running.emplace_back(work, t, seed + static_cast<unsigned>(t));
        if (!together) running.back().join();
    }
    for (std::thread& thread : running)
        if (thread.joinable()) thread.join();
    for (const Object& o : exchange) {
        if (!intact(o.p, o.bytes, o.id)) ++damage.handedOver;
        deallocate(o.p, o.bytes);
    }
    return damage;
}

}  // namespace engine::test
