#pragma once
// A new process on the engine for the launch benchmarks: fresh services,
// the given writable directory, the repository's assets, a phone-sized frame
// and the bridge's default answers; and the launch to the hub's first frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "hub/GamesVemba.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"

inline void newProcess(const std::string& writable) {
    using namespace engine;
    destroyGameApplication();
    resetAllServices();
    FileUtils::getInstance()->setWritablePath(writable);
    FileUtils::getInstance()->setDefaultResourceRootPath(ZUZE_BENCH_SOURCE_DIR "/assets");
    GLView* view = GLView::createWithRect("Bench", Rect(0.f, 0.f, 1080.f, 1920.f));
    Director::getInstance()->setOpenGLView(view);
    InterfaceManagerInstance::getInstance()->setInterfaceManager(std::make_unique<InterfaceManager>());
}

// A benchmark's writable directory, left by a last new process (the store
// closed) and removed when it goes.
struct ScratchDir {
    const std::string path = engine::test::makeTempDir("zuze-bench-");
    ScratchDir() = default;
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir() {
        newProcess(path);
        engine::test::removeTree(path);
    }
};

// The engine-thread time of a launch's frames, in seconds.
struct LaunchFrames {
    double longestSplashFrame = 0.0;
    double firstHubFrame = 0.0;  // run only; its drawing is the caller's
};

// Launch, the splash's frames (the hub built over them), then the hub's
// first frame.
inline LaunchFrames launchToHubFrame() {
    using namespace engine;
    using Steady = std::chrono::steady_clock;
    auto seconds = [](Steady::time_point from) {
        return std::chrono::duration<double>(Steady::now() - from).count();
    };
    LaunchFrames frames;
    GameApplication* app = createGameApplication();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    Director* director = Director::getInstance();
    for (int i = 0; i < 600 && dynamic_cast<GamesVemba*>(director->getRunningScene()) == nullptr; ++i) {
        const Steady::time_point start = Steady::now();
        director->mainLoop(1.f / 60.f);
        frames.longestSplashFrame = std::max(frames.longestSplashFrame, seconds(start));
    }
    const Steady::time_point start = Steady::now();
    director->mainLoop(1.f / 60.f);
    frames.firstHubFrame = seconds(start);
    benchmark::DoNotOptimize(director->getRunningScene());
    return frames;
}
