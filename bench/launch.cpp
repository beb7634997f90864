// CPU cost of the launch: the application's launch hook (stats open,
// session, layout globals, first-launch defaults, wallet launch step,
// splash scene) and the splash's first frame, which loads the translations,
// statistics and settings and hands over to the hub. Target: under 50 ms.
//
// Each iteration starts a new process on the engine (fresh services): the
// first-launch case on an empty writable directory, the later-launch case on
// the store a first launch left behind.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "bench/BenchProcess.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

void launchToFirstFrame() {
    GameApplication* app = createGameApplication();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    Director::getInstance()->mainLoop(1.f / 60.f);
    Scene* running = Director::getInstance()->getRunningScene();
    benchmark::DoNotOptimize(running);
}

void BM_FirstLaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = test::makeTempDir("zuze-bench-");
        newProcess(dir);
        state.ResumeTiming();

        launchToFirstFrame();

        state.PauseTiming();
        newProcess(dir);
        test::removeTree(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstLaunchToFirstFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LaterLaunchToFirstFrame(benchmark::State& state) {
    const std::string dir = test::makeTempDir("zuze-bench-");
    newProcess(dir);
    launchToFirstFrame();
    UserDefault::getInstance()->flushNow();
    for (auto _ : state) {
        state.PauseTiming();
        newProcess(dir);
        state.ResumeTiming();

        launchToFirstFrame();
    }
    newProcess(dir);
    test::removeTree(dir);
}
BENCHMARK(BM_LaterLaunchToFirstFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
