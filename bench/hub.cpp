// CPU cost of the hub. Launch to the hub's first frame (target: under
// 100 ms): the launch hook, the splash's frame that hands over, and the
// hub's construction and first frame, beside the least the machine must do
// for it - reading the files the hub shows (translations and tile pictures).
// A hub frame of library logic (target: under 0.5 ms): the per-frame step,
// the scheduler and the actions of an idle hub, beside the frame of an
// empty scene.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "bench/BenchProcess.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "hub/GamesVemba.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Launch, the splash's frame, then frames until the hub has run its first.
void launchToHubFrame() {
    GameApplication* app = createGameApplication();
    app->initGLContextAttrs();
    app->applicationDidFinishLaunching();
    Director* director = Director::getInstance();
    for (int i = 0; i < 3 && dynamic_cast<GamesVemba*>(director->getRunningScene()) == nullptr; ++i) {
        director->mainLoop(1.f / 60.f);
    }
    director->mainLoop(1.f / 60.f);
    benchmark::DoNotOptimize(director->getRunningScene());
}

void BM_LaunchToFirstHubFrame(benchmark::State& state) {
    const std::string dir = test::makeTempDir("zuze-bench-");
    for (auto _ : state) {
        state.PauseTiming();
        newProcess(dir);
        state.ResumeTiming();
        launchToHubFrame();
    }
    newProcess(dir);
    test::removeTree(dir);
    state.SetLabel("baseline=BM_Baseline_ReadTheHubsFiles");
}
BENCHMARK(BM_LaunchToFirstHubFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_Baseline_ReadTheHubsFiles(benchmark::State& state) {
    const std::string root = ZUZE_BENCH_SOURCE_DIR "/assets/";
    const char* files[] = {"LanguageData/LanguageData.json", "LobbyIcons/LobbyIconsWordHunt.png",
                           "LobbyIcons/LobbyIconsWordSearch.png", "LobbyIcons/LobbyIconsFourLetters.png",
                           "LobbyIcons/LobbyIconsSnakeAndLadders.png", "LobbyIcons/LobbyIconsZuzeQuiz.png",
                           "LobbyIcons/LobbyIconsLudo.png", "LobbyIcons/LobbyIconsRetroBricks.png",
                           "LobbyIcons/LobbyIconsSnakes.png", "LobbyIcons/LobbyIconsWordConnect.png"};
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (const char* f : files) bytes += FileUtils::getInstance()->getDataFromFile(root + f).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Baseline_ReadTheHubsFiles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_HubFrame(benchmark::State& state) {
    const std::string dir = test::makeTempDir("zuze-bench-");
    newProcess(dir);
    launchToHubFrame();
    Director* director = Director::getInstance();
    // Past the entry actions and the balloon's first swing.
    for (int i = 0; i < 120; ++i) director->mainLoop(1.f / 60.f);
    for (auto _ : state) director->mainLoop(1.f / 60.f);
    newProcess(dir);
    test::removeTree(dir);
    state.SetLabel("baseline=BM_Baseline_EmptySceneFrame");
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_EmptySceneFrame(benchmark::State& state) {
    const std::string dir = test::makeTempDir("zuze-bench-");
    newProcess(dir);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(1.f / 60.f);
    newProcess(dir);
    test::removeTree(dir);
}
BENCHMARK(BM_Baseline_EmptySceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
