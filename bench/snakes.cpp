// Snakes and ladders headless. BM_SnakesPlanFourPlayerGame plans the dice of
// a four-player game on one device, the work a game's board does before its
// first frame: four patterns drawn and shuffled, each player's game
// simulated roll by roll over the shared target list; beside it the same
// count of uniform rolls drawn into four plain lists.
// BM_SnakesFrameDuringSnakeSlide times a frame of a four-player board while
// a token hops onto the snake at 98 and slides down it to 79; beside it an
// empty frame and the flat transforms of that frame.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "base/Globals.h"
#include "bench/BenchProcess.h"
#include "bench/FlatTransforms.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/snakes/Snake_BoardGridManager.h"
#include "games/snakes/Snake_GameLayer.h"
#include "games/snakes/Snake_GameScene.h"
#include "games/snakes/Snake_PlayerManager.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

void launch(const std::string& dir) {
    newProcess(dir);
    test::TestBridge::install();
    me_fScaleY = 1.f;
    me_fWinSizeWidth = 1080.f;
    me_fWinSizeHeight = 1920.f;
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("WITHMULTIPLAYER", false);
    store->setBoolForKey("WITHCOMP", false);
    store->setIntegerForKey("PLAYERS_NUM", 4);
}

// The board's planning alone, on a layer that builds nothing else.
class Planner : public Snake_GameLayer {
public:
    void plan() {
        readMode();
        planGame();
    }
};

void BM_SnakesPlanFourPlayerGame(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    Random::seed(99);
    std::size_t rolls = 0;
    for (auto _ : state) {
        auto* planner = new Planner();
        planner->plan();
        for (int p = 1; p <= 4; ++p) rolls += planner->getPlan(p).size();
        benchmark::DoNotOptimize(planner->getTargetList().size());
        planner->release();
    }
    state.counters["rolls"] = benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kAvgIterations);
    state.SetLabel("baseline=BM_Baseline_SnakesUniformRollsIntoFourLists");
}
BENCHMARK(BM_SnakesPlanFourPlayerGame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_SnakesUniformRollsIntoFourLists(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    Random::seed(99);
    // As many rolls as a planned game holds.
    auto* planner = new Planner();
    planner->plan();
    std::array<std::size_t, 4> lengths{};
    for (int p = 1; p <= 4; ++p) lengths[static_cast<std::size_t>(p - 1)] = planner->getPlan(p).size();
    planner->release();
    for (auto _ : state) {
        std::array<std::vector<int>, 4> plans;
        for (std::size_t p = 0; p < 4; ++p) {
            for (std::size_t i = 0; i < lengths[p]; ++i) plans[p].push_back(Random::randomInt(1, 6));
        }
        benchmark::DoNotOptimize(plans[3].data());
    }
}
BENCHMARK(BM_Baseline_SnakesUniformRollsIntoFourLists)->Unit(benchmark::kMicrosecond);

// Token 1 from 96 rolls a 2: two hops to the snake's head at 98, then the
// slide down to its tail at 79.
void startSlide(Snake_GameScene* scene) {
    Snake_GameLayer* layer = scene->getGameLayer();
    Snake_PlayerManager* tokens = layer->getPlayerManager();
    tokens->getPlayer(0)->setSteps(96);
    tokens->getPlayer(0)->getPlayerSprite()->setPosition(layer->getBoardManager()->getgridPos(95));
    layer->setTurn(0);
    tokens->setplayerPos(1, 2);
}

Snake_GameScene* openSlidingBoard() {
    Random::seed(7);
    auto* scene = Snake_GameScene::create();
    Director* director = Director::getInstance();
    director->replaceScene(scene);
    director->mainLoop(kFrame);
    if (director->getRunningScene() != scene) return nullptr;
    startSlide(scene);
    director->mainLoop(kFrame);
    return scene;
}

void BM_SnakesFrameDuringSnakeSlide(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    Snake_GameScene* scene = openSlidingBoard();
    if (!scene) {
        state.SkipWithError("the board did not open");
        return;
    }
    const FrameShape shape = FrameShape::ofLastFrame();
    Director* director = Director::getInstance();
    Snake_PlayerManager* tokens = scene->getGameLayer()->getPlayerManager();
    for (auto _ : state) {
        director->mainLoop(kFrame);
        if (!tokens->isMoving()) {
            state.PauseTiming();
            startSlide(scene);
            state.ResumeTiming();
        }
    }
    shape.report(state);
    state.SetLabel("baseline=BM_Baseline_SnakesEmptyFrameAndFlatTransforms");
}
BENCHMARK(BM_SnakesFrameDuringSnakeSlide)->Unit(benchmark::kMicrosecond);

void BM_Baseline_SnakesEmptyFrameAndFlatTransforms(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    openSlidingBoard();
    const FrameShape shape = FrameShape::ofLastFrame();
    newProcess(dir.path);
    emptyFramesAndFlatTransforms(state, shape);
}
BENCHMARK(BM_Baseline_SnakesEmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
