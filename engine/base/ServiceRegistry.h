#pragma once
// Process-wide services (director, file utilities, key-value store, caches,
// HTTP client, audio) register a reset here, so the test harness can give
// every test a fresh engine without knowing each service.

namespace engine {

// When each service is reset, lowest first; equal orders run in the order
// they registered.
namespace resetOrder {
// The scene first: nodes leaving it may still reach every other service.
constexpr int kScene = 0;
constexpr int kEngineQueue = 1;
// The back-end services that queue records and send requests end before
// the files and the store their destructors may write.
constexpr int kReporting = 3;
constexpr int kFiles = 5;
constexpr int kStore = 10;
// Frames hold textures: the frame cache ends before the texture cache.
constexpr int kSpriteFrames = 25;
constexpr int kTextures = 30;
constexpr int kWidgets = 40;
constexpr int kTextInput = 45;
constexpr int kPopUpTable = 50;
constexpr int kMedia = 60;  // device values, audio, HTTP
constexpr int kTextMeasure = 90;
constexpr int kGlobals = 400;
constexpr int kGame = 500;  // the game library's services and facades
// Settings last: the services above read them while they end.
constexpr int kConfiguration = 900;
// Never reset: lives as long as the process.
constexpr int kProcess = -1;
}  // namespace resetOrder

using ServiceResetFn = void (*)();

// Lower order runs first. Returns true so it can initialise a static.
bool registerServiceReset(const char* name, int order, ServiceResetFn fn);
// Runs every registered reset in order.
void resetAllServices();

}  // namespace engine

// Use once in the service's .cpp file.
#define ENGINE_REGISTER_SERVICE_RESET(id, order, fn) \
    static const bool s_engineServiceReset_##id = ::engine::registerServiceReset(#id, order, fn)
