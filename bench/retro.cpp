// CPU cost of a frame of the retro brick console's game with a full field:
// rows 0 to 15 lit but for one square each, the piece falling above them,
// so every frame the board looks at all its rows and the piece steps. The
// game is opened afresh before the piece could land. Beside it, the frame
// of an empty scene plus one pass over as many plain transforms as the
// game's frame visits nodes.

#include <benchmark/benchmark.h>

#include "base/Globals.h"
#include "bench/BenchProcess.h"
#include "bench/FlatTransforms.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "games/retro/BrickG1_Scene.h"
#include "games/retro/Brick_LedTileManager1.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
// Well under the 1.5 s the first piece takes to fall a row.
constexpr int kFramesPerGame = 60;

bool openFullField() {
    me_fScaleY = 1.f;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("Level", 1);
    store->setIntegerForKey("Speed", 1);
    auto* scene = BrickG1_Scene::create();
    Director* director = Director::getInstance();
    director->replaceScene(scene);
    director->mainLoop(kFrame);
    if (director->getRunningScene() != scene) return false;
    Brick_LedTileManager1* board = scene->gameLayer()->getTileManager();
    for (int r = 0; r <= 15; ++r)
        for (int c = 0; c < 10; ++c)
            if (c != r % 10) board->setTileOn(true, Vec2(float(c), float(r)));
    director->mainLoop(kFrame);
    return true;
}

void launch(const std::string& dir) {
    newProcess(dir);
    test::TestBridge::install();
}

void BM_BrickGameFullFieldFrame(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    if (!openFullField()) state.SkipWithError("the brick game did not open");
    const FrameShape shape = FrameShape::ofLastFrame();
    timeFramesInRounds(state, kFramesPerGame, [] { openFullField(); });
    shape.report(state);
    state.SetLabel("baseline=BM_Baseline_BrickEmptyFrameAndFlatTransforms");
}
BENCHMARK(BM_BrickGameFullFieldFrame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_BrickEmptyFrameAndFlatTransforms(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    openFullField();
    const FrameShape shape = FrameShape::ofLastFrame();
    newProcess(dir.path);
    emptyFramesAndFlatTransforms(state, shape);
}
BENCHMARK(BM_Baseline_BrickEmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
