// Costs of a word-connect level:
//   BM_LoadLevelIntoGridAndWheel    the level store reading a file of 100
//                                   levels of seven units and seven words,
//                                   each cut into its units, and the board
//                                   laying the level out as answer rows
//                                   under a wheel of seven letters (target:
//                                   well under 5 ms);
//   BM_Baseline_ReadAndParseLevels  the least that work needs: reading the
//                                   level file and parsing it;
//   BM_FrameDuringDrag              one frame of the Quest board while a
//                                   finger drags across the wheel, choosing
//                                   and unchoosing letters (target: well
//                                   under 0.5 ms);
//   BM_Baseline_EmptyFrameAndFlatTransforms
//                                   one frame of the engine's loop on an
//                                   empty scene and one pass over as many
//                                   plain transforms as that frame visits.

#include <benchmark/benchmark.h>

#include "base/Globals.h"
#include "bench/BoardBench.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventTouch.h"
#include "engine/base/GLView.h"
#include "engine/base/Ref.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/base/Touch.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_Manager.h"
#include "games/wordconnect/WC_PlayerInput.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

std::string level(int id) {
    return "{\"Level_id\":" + std::to_string(id) +
           ",\"Alphabets\":\"S,R,P,A,E,P,H\",\"Words\":[\"HEAR\",\"PERHAPS\",\"SHARE\",\"PAPER\",\"SHAPE\",\"EAR\","
           "\"PHASE\"],\"Extra\":[\"SHARP\",\"SEA\",\"SHEAR\",\"SPARE\",\"PHRASE\",\"ERA\",\"HEAP\"]}";
}

struct BoardEngine : BoardBenchEngine {
    BoardEngine() {
        std::string text = "[";
        for (int i = 0; i < 100; ++i) text += (i ? "," : "") + level(i + 1);
        writeFile("wordConnect/content", "Levels_ENGLISH.json", text + "]");
        me_iGame = 8;
    }
};

void BM_LoadLevelIntoGridAndWheel(benchmark::State& state) {
    BoardEngine engineState;
    Director::getInstance()->runWithScene(Scene::create());
    std::size_t tiles = 0;
    for (auto _ : state) {
        WC_Manager::getInstance()->reset();
        WC_Manager::getInstance()->initialise(eGameType_Play);
        WC_GameLayer* board = WC_GameLayer::create(eGameType_Play, [](int) {});
        for (const GridWord* row : board->getAnswerGrid()->getRows()) tiles += row->tiles.size();
        tiles += board->getPlayerInput()->getLetters().size();
        // The board is freed as at the end of a frame.
        AutoreleasePool::getInstance()->clear();
    }
    state.counters["tiles"] = static_cast<double>(tiles) / static_cast<double>(state.iterations());
    state.SetLabel("baseline=BM_Baseline_ReadAndParseLevels");
}

void BM_Baseline_ReadAndParseLevels(benchmark::State& state) {
    BoardEngine engineState;
    readAndParseArrayFile(state, "wordConnect/content/Levels_ENGLISH.json");
}

// A Quest board with a finger down on the first letter; each frame the
// finger moves a step along the ring.
struct Drag {
    WC_GameLayer* board = nullptr;
    std::vector<Vec2> path;
    std::size_t at = 0;
    void start() {
        Director* director = Director::getInstance();
        director->runWithScene(Scene::create());
        WC_Manager::getInstance()->initialise(eGameType_Play);
        board = WC_GameLayer::create(eGameType_Play, [](int) {});
        director->getRunningScene()->addChild(board);
        for (int i = 0; i < 3; ++i) director->mainLoop(kFrame);
        WC_PlayerInput* wheel = board->getPlayerInput();
        for (WC_InputCharacter* b : wheel->getLetters()) path.push_back(wheel->convertToWorldSpace(b->getPosition()));
        // Around the ring and back, so letters are chosen and unchosen.
        for (std::size_t i = path.size(); i-- > 1;) path.push_back(path[i - 1]);
        board->getPlayerInput()->OnTouchBegan(path[0]);
    }
    void step() {
        at = (at + 1) % path.size();
        board->getPlayerInput()->OnTouchMoved(path[at]);
        Director::getInstance()->mainLoop(kFrame);
    }
};

FrameShape dragAndCount(Drag& drag) {
    drag.start();
    drag.step();
    return FrameShape::ofLastFrame();
}

void BM_FrameDuringDrag(benchmark::State& state) {
    BoardEngine engineState;
    Drag drag;
    dragAndCount(drag).report(state);
    for (auto _ : state) drag.step();
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}

void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    emptyFramesAndFlatTransformsLike<BoardEngine>(state, [] {
        Drag drag;
        return dragAndCount(drag);
    });
}

}  // namespace

BENCHMARK(BM_LoadLevelIntoGridAndWheel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_ReadAndParseLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDuringDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);
