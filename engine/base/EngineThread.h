#pragma once
// Hand-off of work from other threads (the HTTP workers) to the engine
// thread. Queued functions run in order at the start of the next frame.

#include <functional>

namespace engine {

// Thread-safe; may be called from any thread.
void runOnEngineThread(std::function<void()> fn);
// Runs everything queued so far; called by the director each frame.
void drainEngineThreadQueue();
// Number of functions waiting.
std::size_t pendingEngineThreadTasks();

}  // namespace engine
