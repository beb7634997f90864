// Costs of the progression map of 300 levels in 12 regions:
//   BM_BuildProgressionMap          building the map screen (the list of 300
//                                   cells, the level nodes of the first
//                                   window, the backgrounds, the region bar
//                                   and the top bar);
//   BM_Baseline_PlainListOfCells    the least that needs: an engine list view
//                                   of 300 empty cells of the same sizes,
//                                   laid out;
//   BM_MapScrollFrame               one frame of the map while the player's
//                                   finger moves it (the window follows, new
//                                   nodes are made as cells come into view,
//                                   the background cross-fades between
//                                   regions);
//   BM_Baseline_EmptyFrameAndFlatTransforms
//                                   one frame of the engine's loop on an
//                                   empty scene and one pass over as many
//                                   plain transforms as that frame visits
//                                   nodes.

#include <benchmark/benchmark.h>

#include "base/Globals.h"
#include "bench/FlatTransforms.h"
#include "common/CustomListView.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "games/wordhunt/progression/ProgressionMapLayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kLevels = 300;
constexpr int kRegions = 12;
constexpr float kFrame = 1.f / 60.f;

// A fresh engine with a 768 x 1024 view and packaged progression files of
// 300 levels in 12 regions of 25; the player on level 150.
struct MapEngine {
    std::string writable;
    std::string packaged;
    MapEngine() {
        resetAllServices();
        writable = test::makeTempDir("zuze-bench-");
        packaged = test::makeTempDir("zuze-bench-packaged-");
        FileUtils* files = FileUtils::getInstance();
        files->setWritablePath(writable);
        files->addSearchPath(packaged, true);
        files->createDirectory(packaged + "LevelData/Progression");
        std::string regions = "[";
        for (int r = 1; r <= kRegions; ++r) {
            regions += (r > 1 ? "," : "") + std::string("{\"Region_id\":") + std::to_string(r) +
                       ",\"name_en\":\"Region " + std::to_string(r) + "\",\"Number_of_levels\":" +
                       std::to_string(kLevels / kRegions) + ",\"Hint_grant_per_level\":1}";
        }
        files->writeStringToFile(regions + "]", packaged + "LevelData/Progression/Regions.json");
        std::string levels = "[";
        for (int n = 1; n <= kLevels; ++n) {
            levels += (n > 1 ? "," : "") + std::string("{\"Level_id\":") + std::to_string(n) + ",\"Level_name\":\"L" +
                      std::to_string(n) + "\",\"Questions\":[" + std::to_string(3 * n - 2) + "," +
                      std::to_string(3 * n - 1) + "," + std::to_string(3 * n) + "]}";
        }
        files->writeStringToFile(levels + "]", packaged + "LevelData/Progression/Levels_HINDI.json");
        GLView* view = GLView::createWithRect("bench", Rect(0.f, 0.f, 768.f, 1024.f));
        view->setDesignResolutionSize(768.f, 1024.f, ResolutionPolicy::EXACT_FIT);
        Director::getInstance()->setOpenGLView(view);
        me_Language = "HINDI";
        me_fScaleX = me_fScaleY = 1.f;
        me_fWinSizeWidth = 768.f;
        me_fWinSizeHeight = 1024.f;
        me_bSound = false;
        UserDefault::getInstance()->setIntegerForKey("PROGRESSION_LEVEL_HINDI", kLevels / 2);
        ProgressionManager::getInstance()->initialise();
        Director::getInstance()->runWithScene(Scene::create());
    }
    ~MapEngine() {
        resetAllServices();
        test::removeTree(writable);
        test::removeTree(packaged);
    }
};

std::vector<Size> mapCellSizes() {
    std::vector<Size> sizes(kLevels, Size(768.f, 399.f * 0.75f));
    sizes.front().height += 160.f;
    sizes.back().height = 200.f * 0.75f;
    return sizes;
}

void BM_BuildProgressionMap(benchmark::State& state) {
    MapEngine engineState;
    std::size_t made = 0;
    for (auto _ : state) {
        ProgressionMapLayer* map = ProgressionMapLayer::create([](int) {}, []() {});
        map->retain();
        for (int i = 0; i < kLevels; ++i) made += map->getListView()->getNodeForIdx(i) != nullptr ? 1 : 0;
        map->release();
    }
    state.counters["levels"] = kLevels;
    state.counters["nodes_made"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    state.SetLabel("baseline=BM_Baseline_PlainListOfCells");
}
BENCHMARK(BM_BuildProgressionMap)->Unit(benchmark::kMicrosecond);

void BM_Baseline_PlainListOfCells(benchmark::State& state) {
    MapEngine engineState;
    const std::vector<Size> sizes = mapCellSizes();
    for (auto _ : state) {
        ui::ListView* list = ui::ListView::create();
        list->retain();
        list->setContentSize(Size(768.f, 1024.f - 132.75f));
        list->setDirection(ui::ScrollView::Direction::VERTICAL);
        for (const Size& size : sizes) {
            ui::Widget* cell = ui::Widget::create();
            cell->setContentSize(size);
            list->pushBackCustomItem(cell);
        }
        list->forceDoLayout();
        list->release();
    }
    state.counters["levels"] = kLevels;
}
BENCHMARK(BM_Baseline_PlainListOfCells)->Unit(benchmark::kMicrosecond);

// The map on screen, and a finger that moves it 40 points a frame, up
// across a few regions and back.
struct ScrollingMap {
    ProgressionMapLayer* map = nullptr;
    int frame = 0;
    ScrollingMap() {
        map = ProgressionMapLayer::create([](int) {}, []() {});
        Director::getInstance()->getRunningScene()->addChild(map);
        for (int i = 0; i < 60; ++i) Director::getInstance()->mainLoop(kFrame);
    }
    void step() {
        const float dy = (frame / 150) % 2 == 0 ? -40.f : 40.f;
        map->getListView()->moveInnerContainer(Vec2(0.f, dy), false);
        Director::getInstance()->mainLoop(kFrame);
        ++frame;
    }
};

FrameShape scrollFrameShape() {
    ScrollingMap scrolling;
    for (int i = 0; i < 30; ++i) scrolling.step();
    return FrameShape::ofLastFrame();
}

void BM_MapScrollFrame(benchmark::State& state) {
    MapEngine engineState;
    ScrollingMap scrolling;
    for (int i = 0; i < 30; ++i) scrolling.step();
    const FrameShape shape = FrameShape::ofLastFrame();
    for (auto _ : state) scrolling.step();
    shape.report(state);
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}
BENCHMARK(BM_MapScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    FrameShape shape;
    {
        MapEngine counting;
        shape = scrollFrameShape();
    }
    MapEngine engineState;
    emptyFramesAndFlatTransforms(state, shape);
}
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
