// Drawing a frame with the desktop renderer: the busiest screen there is
// (the hub a returning player's launch reaches, its entry settled, and the
// word-hunt quest screen opened from it when the packaged puzzles let it
// open), at the phone sizes 540 x 960 and 1080 x 1920, text shaped with
// Pango. Target: under 8 ms a frame at 540 x 960.
//
// Baseline row: the least a frame of a screen with a background picture
// costs at that size, filling it with one colour through Cairo and copying
// one full-frame picture onto it.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApplication.h"
#include "bench/BenchProcess.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/EngineThread.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextShaper.h"
#include "games/wordhunt/GameLayer.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kDesignWidth = 768.f;
constexpr float kDesignHeight = 1024.f;

// The app launched to its hub as a returning player (a launch before left
// the files), as the host runs it, once per program; the quest screen
// opened from it when a figure asks for it. A screen is drawn while it is
// the running scene: the hub's rows run first, as registered.
struct Screens {
    ScratchDir dir;
    Scene* hub = nullptr;    // retained; null when the hub did not show
    Scene* quest = nullptr;  // retained; null when the quest screen did not open
    bool questAsked = false;

    Screens() {
        firstLaunch(dir.path);
        newProcess(dir.path);
        Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
        // Launched until the hub's first frame, then its entry settled.
        const LaunchFrames launch = launchToHubFrame();
        Director* director = Director::getInstance();
        for (int i = 0; i < 120; ++i) director->mainLoop(1.f / 60.f);
        if (launch.reachedHub && dynamic_cast<GamesVemba*>(director->getRunningScene()) != nullptr) {
            hub = director->getRunningScene();
            hub->retain();
        }
    }

    // The word-hunt quest screen on the packaged puzzles, opened from the hub.
    Scene* questScreen() {
        if (questAsked) return quest;
        questAsked = true;
        Director* director = Director::getInstance();
        auto* scene = new GameScene();
        scene->autorelease();
        director->replaceScene(scene);
        for (int i = 0; i < 120; ++i) director->mainLoop(1.f / 60.f);
        if (director->getRunningScene() == scene && scene->getGameLayer()) {
            quest = scene;
            quest->retain();
        }
        return quest;
    }
};

Screens& screens() {
    // Never destroyed: the process ends with the program's last row.
    static Screens* s = new Screens();
    return *s;
}

// Design points onto a frame of w x h pixels, y down (the exact fit the
// app asks for).
AffineTransform designToFrame(int w, int h) {
    AffineTransform t;
    t.a = static_cast<float>(w) / kDesignWidth;
    t.d = -static_cast<float>(h) / kDesignHeight;
    t.ty = static_cast<float>(h);
    return t;
}

void drawScene(benchmark::State& state, Scene* scene) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    state.SetLabel("baseline=BM_Baseline_FillAndPicture");
    if (!scene) {
        state.SkipWithError("the screen did not open");
        return;
    }
    if (Director::getInstance()->getRunningScene() != scene) {
        state.SkipWithError("the screen is no longer the running one (a row of another screen ran before)");
        return;
    }
    Renderer renderer;
    FrameBuffer frame(w, h);
    renderer.render(scene, designToFrame(w, h), frame);  // pictures decoded, fonts loaded
    // ZUZE_BENCH_PICTURES=DIR keeps each drawn frame as a PNG to look at.
    if (const char* dir = std::getenv("ZUZE_BENCH_PICTURES")) {
        frame.writePng(std::string(dir) + "/" + scene->getDescription() + "-" + std::to_string(w) + "x" +
                       std::to_string(h) + ".png");
    }
    for (auto _ : state) {
        renderer.render(scene, designToFrame(w, h), frame);
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["nodes"] = static_cast<double>(renderer.getDrawnNodeCount());
}

void BM_DrawHub(benchmark::State& state) { drawScene(state, screens().hub); }
BENCHMARK(BM_DrawHub)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_DrawQuestScreen(benchmark::State& state) { drawScene(state, screens().questScreen()); }
BENCHMARK(BM_DrawQuestScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The quest screen running at the frame size of the arguments; false (the
// row skipped) when it did not open.
bool questFrameAt(benchmark::State& state) {
    if (!screens().questScreen()) {
        state.SkipWithError("the screen did not open");
        return false;
    }
    Director::getInstance()->getOpenGLView()->setFrameSize(static_cast<float>(state.range(0)),
                                                           static_cast<float>(state.range(1)));
    return true;
}

// The quest screen's capture at a puzzle's start, as the engine thread pays
// for it: the request, the frame drawn after it as the host draws every
// frame (kept for the capture), and the next frame's read of it and
// hand-over to the worker, which converts the pixels to RGBA, encodes and
// writes the PNG (the worker's time and the answer's frame are outside the
// figure). Target: under 30 ms at 1080 x 1920.
void BM_QuestCapture(benchmark::State& state) {
    state.SetLabel("baseline=BM_Baseline_FrameRead");
    if (!questFrameAt(state)) return;
    Renderer renderer;
    FrameBuffer frame(1, 1);
    useRendererForScreenCapture(&renderer);
    int answered = 0;
    for (auto _ : state) {
        Device::captureScreen([&answered](bool, const std::string&) { ++answered; }, "screenshot.png");
        renderer.renderRunningScene(frame);  // the frame drawn after the request
        drainEngineThreadQueue();            // the next frame's read and hand-over
        state.PauseTiming();
        const int before = answered;
        while (answered == before) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            drainEngineThreadQueue();
        }
        state.ResumeTiming();
    }
    useRendererForScreenCapture(nullptr);
}
BENCHMARK(BM_QuestCapture)->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the plain read of the quest frame as RGBA.
void BM_Baseline_FrameRead(benchmark::State& state) {
    if (!questFrameAt(state)) return;
    Renderer renderer;
    for (auto _ : state) {
        FrameBuffer frame(1, 1);
        renderer.renderRunningScene(frame);
        std::vector<unsigned char> rgba = frame.toRGBA();
        benchmark::DoNotOptimize(rgba.data());
    }
}
BENCHMARK(BM_Baseline_FrameRead)->Args({1080, 1920})->Unit(benchmark::kMillisecond)->UseRealTime();

// Baseline: the fill and one full-frame picture laid over it.
void BM_Baseline_FillAndPicture(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    FrameBuffer frame(w, h);
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame.surface());
        cairo_set_source_rgb(cr, 0.2, 0.3, 0.4);
        cairo_paint(cr);
        cairo_set_source_surface(cr, picture, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        benchmark::DoNotOptimize(frame.data());
    }
    cairo_surface_destroy(picture);
}
BENCHMARK(BM_Baseline_FillAndPicture)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
