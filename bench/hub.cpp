// The hub. Launch to the hub's first drawn frame as a returning player,
// paced at 60 Hz (target: under 100 ms): the launch hook, the splash's
// frames, and the hub's construction and first frame with its drawing,
// beside the least the machine must do for it: reading the translations,
// decoding the tile pictures and opening the store the previous launch left.
// Process start to the hub's first frame (target: under 100 ms), as a
// returning player: a new process of the benchmark child each time, from its
// spawn to its answer once the hub's first frame is run and drawn at
// 540 x 960 (paced at 60 Hz; a child whose hub never shows fails the row),
// with the frames and the engine thread's syncs on the way, beside a process of the same program and libraries answering
// from main (loading and linking them, the least any launch pays).
// A hub frame of library logic (target: under 0.5 ms): the per-frame step,
// the scheduler and the actions of an idle hub, beside the frame of an
// empty scene plus one pass over as many plain transforms as the hub's
// frame visits nodes (those its actions move made anew).

#include <benchmark/benchmark.h>

#include <png.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "bench/BenchProcess.h"
#include "bench/ChildProcess.h"
#include "bench/PlainPng.h"
#include "bench/FlatTransforms.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/2d/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextShaper.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SyncCounter.h"

using namespace engine;

namespace {

// Each launch as a returning player (the first one, untimed, leaves the
// files), paced at 60 Hz and drawn at 540 x 960 as the host draws, timed
// from the launch to the end of the hub's first drawn frame; the fastest
// beside the mean, the frames it took and the most syncs (fsync and
// fdatasync) the engine thread made in one launch (target: none).
void BM_LaunchToFirstHubFrame(benchmark::State& state) {
    ScratchDir dir;
    firstLaunch(dir.path);
    double fastest = 0.0;
    int frames = 0;
    int syncs = 0;
    for (auto _ : state) {
        newProcess(dir.path);
        Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
        Director::getInstance()->getOpenGLView()->setFrameSize(540.f, 960.f);
        Renderer renderer;
        FrameBuffer frame(540, 960);
        test::SyncCounter counter;
        const LaunchFrames launch = launchToHubFrame(&renderer, &frame);
        syncs = std::max(syncs, counter.onThisThread());
        if (!launch.reachedHub) {
            state.SkipWithError("the hub did not show within ten seconds");
            return;
        }
        state.SetIterationTime(launch.toHubDrawn);
        if (fastest == 0.0 || launch.toHubDrawn < fastest) {
            fastest = launch.toHubDrawn;
            frames = launch.frames;
        }
    }
    state.counters["fastest_ms"] = fastest * 1e3;
    state.counters["frames"] = frames;
    state.counters["engine_syncs"] = syncs;
    state.SetLabel("baseline=BM_Baseline_OpenTheHubsFiles");
}
BENCHMARK(BM_LaunchToFirstHubFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The number after "key=" in a child's answer, or -1.
double answered(const std::string& line, const char* key) {
    const std::string tag = std::string(" ") + key + "=";
    const std::size_t at = line.find(tag);
    return at == std::string::npos ? -1.0 : std::atof(line.c_str() + at + tag.size());
}

// Child processes answering `args`, each iteration timed from its spawn to
// its answer; the fastest beside the mean, the least of the longest steps
// the children name, the frames of the fastest and the most syncs any
// child's engine thread made on the way.
void timeChildren(benchmark::State& state, const std::vector<std::string>& args) {
    double fastest = 0.0;
    double longestStep = -1.0;
    double frames = -1.0;
    double syncs = -1.0;
    for (auto _ : state) {
        const ChildAnswer answer = runBenchChild(args);
        if (!answer.ok) {
            state.SkipWithError(("the child failed: " + answer.line).c_str());
            return;
        }
        state.SetIterationTime(answer.seconds);
        const bool best = fastest == 0.0 || answer.seconds < fastest;
        if (best) fastest = answer.seconds;
        const double step = answered(answer.line, "longest_step_ms");
        if (step >= 0.0 && (longestStep < 0.0 || step < longestStep)) longestStep = step;
        if (best) frames = answered(answer.line, "frames");
        syncs = std::max(syncs, answered(answer.line, "engine_syncs"));
    }
    state.counters["fastest_ms"] = fastest * 1e3;
    if (longestStep >= 0.0) state.counters["longest_step_ms"] = longestStep;
    if (frames >= 0.0) state.counters["frames"] = frames;
    if (syncs >= 0.0) state.counters["engine_syncs"] = syncs;
}

void BM_ProcessStartToFirstHubFrame(benchmark::State& state) {
    ScratchDir dir;
    // A launch before leaves the returning player's files.
    if (!runBenchChild({"first", dir.path}).ok) {
        state.SkipWithError("the first launch failed");
        return;
    }
    timeChildren(state, {"launch", dir.path});
    state.SetLabel("baseline=BM_Baseline_ProcessStartToAnswer");
}
BENCHMARK(BM_ProcessStartToFirstHubFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_Baseline_ProcessStartToAnswer(benchmark::State& state) { timeChildren(state, {"bare"}); }
BENCHMARK(BM_Baseline_ProcessStartToAnswer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The store a launch leaves behind, opened by SQLite itself with its
// journal mode and every row of every table read.
std::size_t readStore(const std::string& path) {
    sqlite3* db = nullptr;
    std::size_t cells = 0;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        std::vector<std::string> tables;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &stmt, nullptr) ==
            SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        }
        sqlite3_finalize(stmt);
        for (const std::string& table : tables) {
            const std::string sql = "SELECT * FROM \"" + table + "\"";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
                while (sqlite3_step(stmt) == SQLITE_ROW) cells += static_cast<std::size_t>(sqlite3_column_count(stmt));
            }
            sqlite3_finalize(stmt);
        }
    }
    sqlite3_close(db);
    return cells;
}

void BM_Baseline_OpenTheHubsFiles(benchmark::State& state) {
    const std::string dir = test::makeTempDir("zuze-bench-");
    firstLaunch(dir);
    newProcess(dir);  // the store closed, as a later launch finds it
    const std::string root = ZUZE_BENCH_SOURCE_DIR "/assets/";
    const char* pictures[] = {"LobbyIcons/LobbyIconsWordHunt.png",        "LobbyIcons/LobbyIconsWordSearch.png",
                              "LobbyIcons/LobbyIconsFourLetters.png",     "LobbyIcons/LobbyIconsSnakeAndLadders.png",
                              "LobbyIcons/LobbyIconsZuzeQuiz.png",        "LobbyIcons/LobbyIconsLudo.png",
                              "LobbyIcons/LobbyIconsRetroBricks.png",     "LobbyIcons/LobbyIconsSnakes.png",
                              "LobbyIcons/LobbyIconsWordConnect.png"};
    FileUtils* files = FileUtils::getInstance();
    std::size_t pixels = 0;
    std::size_t cells = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(files->getDataFromFile(root + "LanguageData/LanguageData.json").size());
        for (const char* f : pictures) pixels += decodePlainPng(files->getDataFromFile(root + f));
        cells += readStore(dir + UserDefault::kFileName);
    }
    if (pixels == 0 || cells == 0) state.SkipWithError("no picture decoded or no stored value read");
    newProcess(dir);
    test::removeTree(dir);
}
BENCHMARK(BM_Baseline_OpenTheHubsFiles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The hub after its entry actions and the balloon's first swing, and what
// its frame does.
FrameShape settledHub() {
    launchToHubFrame();
    Director* director = Director::getInstance();
    for (int i = 0; i < 120; ++i) director->mainLoop(1.f / 60.f);
    return FrameShape::ofLastFrame();
}

void BM_HubFrame(benchmark::State& state) {
    ScratchDir dir;
    newProcess(dir.path);
    const FrameShape shape = settledHub();
    Director* director = Director::getInstance();
    for (auto _ : state) director->mainLoop(1.f / 60.f);
    shape.report(state);
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMicrosecond);

// The engine's frame on an empty scene and one pass over as many plain
// transforms as the hub's frame visits nodes, as many of them moving as
// the hub runs actions.
void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    ScratchDir dir;
    newProcess(dir.path);
    const FrameShape shape = settledHub();
    newProcess(dir.path);
    emptyFramesAndFlatTransforms(state, shape);
}
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
