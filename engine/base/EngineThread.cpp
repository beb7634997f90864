#include "engine/base/EngineThread.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/base/ServiceRegistry.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

Queue& queue() {
    // Never destroyed: worker threads may still post during process exit.
    static Queue* q = new Queue();
    return *q;
}

void resetQueue() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(queue().mutex);
        dropped.swap(queue().tasks);
    }
    // Destroyed outside the lock: captured objects may post again.
}

}  // namespace

void runOnEngineThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(queue().mutex);
    queue().tasks.push_back(std::move(fn));
}

void drainEngineThreadQueue() {
    // Only what was queued before the drain started runs now; functions
    // posted by these run in the next frame, so a function re-posting
    // itself cannot starve the frame.
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(queue().mutex);
        batch.swap(queue().tasks);
    }
    for (auto& fn : batch) fn();
}

std::size_t pendingEngineThreadTasks() {
    std::lock_guard<std::mutex> lock(queue().mutex);
    return queue().tasks.size();
}

// After the director (order 0), so posted functions of a torn-down engine
// are dropped; before the services whose workers post here.
ENGINE_REGISTER_SERVICE_RESET(EngineThreadQueue, resetOrder::kEngineQueue, resetQueue);

}  // namespace engine
