#pragma once
// A new process on the engine for the launch benchmarks: fresh services,
// the given writable directory, the repository's assets, a phone-sized frame
// and the bridge's default answers; and the launch to the hub's first drawn
// frame, paced as a phone runs it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/GameApplication.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/UserDefault.h"
#include "hub/GamesVemba.h"
#include "platform/InterfaceManager.h"
#include "popups/ConsentPopup.h"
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

// The engine-thread time of a launch's frames, in seconds, and the time
// from the launch to the end of the hub's first drawn frame.
struct LaunchFrames {
    double longestSplashFrame = 0.0;
    double firstHubFrame = 0.0;  // run, and drawn when a renderer was given
    double toHubDrawn = 0.0;     // the launch's start to the end of that frame
    int frames = 0;              // frames run, the hub's first included
    bool reachedHub = false;
};

// Launch, then frames paced at 60 Hz as a phone's display runs them (the
// splash waits for its fonts and the hub is built over them), each drawn
// with `renderer` when one is given, until the hub's first frame is run
// (and drawn). At most ten seconds of frames.
inline LaunchFrames launchToHubFrame(engine::Renderer* renderer = nullptr, engine::FrameBuffer* frame = nullptr) {
    using namespace engine;
    using Steady = std::chrono::steady_clock;
    auto seconds = [](Steady::time_point from) {
        return std::chrono::duration<double>(Steady::now() - from).count();
    };
    constexpr double kInterval = 1.0 / 60.0;
    LaunchFrames frames;
    const Steady::time_point launch = Steady::now();
    GameApplication* app = createGameApplication();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    Director* director = Director::getInstance();
    for (int i = 0; i < 600; ++i) {
        const Steady::time_point start = Steady::now();
        director->mainLoop(1.f / 60.f);
        if (renderer != nullptr && frame != nullptr) renderer->renderRunningScene(*frame);
        const double took = seconds(start);
        ++frames.frames;
        // The frame that switched to the hub ran it and drew it.
        if (dynamic_cast<GamesVemba*>(director->getRunningScene()) != nullptr) {
            frames.firstHubFrame = took;
            frames.reachedHub = true;
            break;
        }
        frames.longestSplashFrame = std::max(frames.longestSplashFrame, took);
        // The next frame starts at the display's next tick.
        const Steady::time_point next =
            launch + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(kInterval * (i + 1)));
        if (Steady::now() < next) std::this_thread::sleep_until(next);
    }
    frames.toHubDrawn = seconds(launch);
    benchmark::DoNotOptimize(director->getRunningScene());
    return frames;
}

// The files a returning player's launch finds: a first launch on
// `writable` to the hub, and what the player answered it stored as its
// popups store it, the consent given and the first language chosen
// (otherwise every later launch asks again and the consent covers the hub).
// False when the hub did not show.
inline bool firstLaunch(const std::string& writable) {
    using namespace engine;
    newProcess(writable);
    if (!launchToHubFrame().reachedHub) return false;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(ConsentPopup::kVersionKey, ConsentPopup::kConsentTextVersion);
    store->setStringForKey(ConsentPopup::kTimeKey, Clock::ctimeText(Clock::now()));
    store->setBoolForKey("ISFIRSTLANGUAGESEL", true);
    // The free hints' claim as a launch a day before left it: every later
    // launch finds it due, as a returning player's does, not only those
    // that start in a later second than this one (its popup on the hub, or
    // not, was the difference between two runs of a row).
    store->setStringForKey("CLAIM_START_TIME", Clock::ctimeText(Clock::now() - 24 * 60 * 60));
    // Committed now: the child that made the first launch ends as soon as
    // it answers, before a frame would commit a flush asked for.
    return store->flushNow();
}
