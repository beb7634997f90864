#pragma once
// Process-wide services (director, file utilities, key-value store, caches,
// HTTP client, audio) register a reset here, so the test harness can give
// every test a fresh engine without knowing each service.

namespace engine {

using ServiceResetFn = void (*)();

// Lower order runs first. Returns true so it can initialise a static.
bool registerServiceReset(const char* name, int order, ServiceResetFn fn);
// Runs every registered reset in order.
void resetAllServices();

}  // namespace engine

// Use once in the service's .cpp file.
#define ENGINE_REGISTER_SERVICE_RESET(id, order, fn) \
    static const bool s_engineServiceReset_##id = ::engine::registerServiceReset(#id, order, fn)
