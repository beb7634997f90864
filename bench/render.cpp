// Drawing a frame with the desktop renderer: the busiest screen there is
// (the hub, and the word-hunt quest screen when the packaged puzzles let it
// open), at the phone sizes 540 x 960 and 1080 x 1920, text shaped with
// Pango. Target: under 8 ms a frame at 540 x 960.
//
// Baseline row: the least a frame of a screen with a background picture
// costs at that size, filling it with one colour through Cairo and copying
// one full-frame picture onto it.

#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextShaper.h"
#include "platform/InterfaceManager.h"
#include "tests/support/EngineTest.h"
#include "wordhunt/GameLayer.h"

using namespace engine;

namespace {

constexpr float kDesignWidth = 768.f;
constexpr float kDesignHeight = 1024.f;

// The app launched to its hub, as the host runs it, once per program.
struct Screens {
    std::string writable;
    Scene* hub = nullptr;    // retained
    Scene* quest = nullptr;  // retained; null when the quest screen did not open

    Screens() {
        writable = test::makeTempDir("zuze-bench-render-");
        resetAllServices();
        FileUtils::getInstance()->setWritablePath(writable);
        FileUtils::getInstance()->setDefaultResourceRootPath(ZUZE_BENCH_SOURCE_DIR "/assets");
        Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
        GLView* view = GLView::createWithRect("Bench", Rect(0.f, 0.f, 1080.f, 1920.f));
        Director::getInstance()->setOpenGLView(view);
        InterfaceManagerInstance::getInstance()->setInterfaceManager(std::make_unique<InterfaceManager>());
        GameApplication* app = createGameApplication();
        app->initGLContextAttrs();
        app->applicationDidFinishLaunching();
        Director* director = Director::getInstance();
        for (int i = 0; i < 120; ++i) director->mainLoop(1.f / 60.f);
        hub = director->getRunningScene();
        if (hub) hub->retain();
        // The word-hunt quest screen on the packaged puzzles.
        auto* scene = new GameScene();
        scene->autorelease();
        director->replaceScene(scene);
        for (int i = 0; i < 120; ++i) director->mainLoop(1.f / 60.f);
        if (director->getRunningScene() == scene && scene->getGameLayer()) {
            quest = scene;
            quest->retain();
        }
    }
};

Screens& screens() {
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

void BM_DrawQuestScreen(benchmark::State& state) { drawScene(state, screens().quest); }
BENCHMARK(BM_DrawQuestScreen)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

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
