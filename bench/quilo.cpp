// Costs of the Quilo board:
//   BM_LoadPuzzleIntoBoard          a Quest board built whole: its loader
//                                   reads an entry of a packaged-size file of
//                                   500 and deals its units onto the option
//                                   and answer tiles (target: well under
//                                   5 ms);
//   BM_Baseline_ReadAndParseLevelFile
//                                   the least that work needs: reading the
//                                   level file and parsing it;
//   BM_ChallengeFrame               one frame of a Challenge word in play:
//                                   the clock draining, the HUD's step, the
//                                   board (target: well under 0.5 ms);
//   BM_Baseline_EmptyFrameAndFlatTransforms
//                                   one frame of the engine's loop on an
//                                   empty scene and one pass over as many
//                                   plain transforms as that frame visits.

#include <benchmark/benchmark.h>

#include "base/Globals.h"
#include "bench/BoardBench.h"
#include "common/GameManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_AnswerObjectManager.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_LifeBarParentLayer.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A fresh engine with a 768 x 1024 view, a 500-entry ENGLISH level file in
// the writable directory and a returning player.
struct QuiloEngine : BoardBenchEngine {
    QuiloEngine() {
        std::string text = "[";
        for (int i = 0; i < 500; ++i) {
            text += (i ? "," : "") + std::string("{\"GameId\":") + std::to_string(i + 1) +
                    ",\"Words\":[\"S,T,O,P\",\"P,O,T,S\",\"T,O,P,S\",\"S,P,O,T\"],\"Language\":\"ENGLISH\"}";
        }
        writeFile("Quilo_LevelData", "F_English_1.json", text + "]");
        StatsManager::getInstance();
        UserDefault* store = UserDefault::getInstance();
        store->setIntegerForKey("QUILO_LEVEL_ENGLISH", 250);
        store->setBoolForKey("ISFSTTUTQZR", true);
        me_iLevelEnglish = 250;
    }
};

void BM_LoadPuzzleIntoBoard(benchmark::State& state) {
    QuiloEngine engineState;
    Director::getInstance()->runWithScene(Scene::create());
    me_eQuiloGameMode = 1;
    me_bIsShutter = true;
    std::size_t tiles = 0;
    for (auto _ : state) {
        auto* board = new Quilo_GameLayer();
        tiles += board->getAnswerManager()->getAnswerObjects().size();
        board->release();
    }
    state.counters["tiles"] = static_cast<double>(tiles) / static_cast<double>(state.iterations());
    state.SetLabel("baseline=BM_Baseline_ReadAndParseLevelFile");
}

void BM_Baseline_ReadAndParseLevelFile(benchmark::State& state) {
    QuiloEngine engineState;
    readAndParseArrayFile(state, "Quilo_LevelData/F_English_1.json");
}

// A Challenge word in play: the scene built, its clock running.
FrameShape startChallengeWord() {
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    me_bIsShutter = false;
    auto* scene = new Quilo_RushGameScene();
    scene->autorelease();
    director->replaceScene(scene);
    for (int i = 0; i < 90; ++i) director->mainLoop(kFrame);
    director->mainLoop(kFrame);
    return FrameShape::ofLastFrame();
}

void BM_ChallengeFrame(benchmark::State& state) {
    QuiloEngine engineState;
    startChallengeWord().report(state);
    // A word's clock lasts 20 s: a fresh word before it runs out.
    timeFramesInRounds(state, 600, [] { startChallengeWord(); });
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}

void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    emptyFramesAndFlatTransformsLike<QuiloEngine>(state, startChallengeWord);
}

}  // namespace

BENCHMARK(BM_LoadPuzzleIntoBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_ReadAndParseLevelFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChallengeFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);
