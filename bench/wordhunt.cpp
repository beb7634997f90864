// Costs of the word-hunt quest:
//   BM_LoadPuzzleAndBuildBoard      a board layer whose loader reads a 5 x 5
//                                   record from a file of 100 and builds the
//                                   answer rows, 25 clue tiles and the clue
//                                   (target: well under 5 ms);
//   BM_Baseline_ReadAndParseFile    the least that work needs: reading the
//                                   puzzle file and parsing it;
//   BM_QuestFrameDuringAnswer       one frame of the quest screen while the
//                                   solved answer's rows move, the tiles fade
//                                   and the particles burst (target: well
//                                   under 0.5 ms);
//   BM_Baseline_EmptyFrameAndFlatTransforms
//                                   one frame of the engine's loop on an
//                                   empty scene and one pass over as many
//                                   plain transforms as that frame visits
//                                   nodes (those its actions move made
//                                   anew).

#include <benchmark/benchmark.h>

#include "backend/ExperimentController.h"
#include "base/Globals.h"
#include "bench/BoardBench.h"
#include "common/GameManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/storage/UserDefault.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/HudLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

std::string record(int id) {
    return "{\"GameID\":" + std::to_string(id) +
           ",\"Language\":\"ENGLISH\",\"GridSize\":5,\"AnswerWords\":[\"E,L,E,P,H,A,N,T\",\"T,R,U,N,K\"],"
           "\"Extra\":\"Q,W,Z,X,V,B,M,J\",\"Clue\":\"A large animal with a long nose\"}";
}

// A fresh engine with a 768 x 1024 view, the puzzle file and id list in the
// writable directory, and a returning ENGLISH player.
struct QuestEngine : BoardBenchEngine {
    QuestEngine() {
        std::string text = "[";
        for (int i = 0; i < 100; ++i) text += (i ? "," : "") + record(i + 1);
        writeFile("LevelData", "EnglishData1.json", text + "]");
        std::string list = "[";
        for (int i = 2; i <= 100; ++i) list += (i > 2 ? "," : "") + std::to_string(i);
        writeFile("LevelData/DifficultyExperiment/var_3", "englishquestv.json", list + "]");
        ExperimentController::sharedController()->addExperiment("zandri_difficulty_curve_wh", 3);
        StatsManager::getInstance();
        UserDefault* store = UserDefault::getInstance();
        me_bTutorialClue = me_bTutorialAnswer = false;
        store->setBoolForKey("TUTORIAL_CLUE", false);
        store->setBoolForKey("TUTORIAL_ANSWER", false);
        store->setBoolForKey("TUTORIAL_COMPLTE", true);
        store->setBoolForKey("ISFIRSTNEWTUT", true);
        store->setBoolForKey("TRYURSELFTUT", true);
        store->setBoolForKey("REPEATQ&CH_ENGLISH", true);
        me_iAdsDisplayCount = 600;
    }
};

void BM_LoadPuzzleAndBuildBoard(benchmark::State& state) {
    QuestEngine engineState;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    me_eGameMode = 1;
    me_bIsShutter = true;  // the loader loads at construction, as after a puzzle
    std::size_t tiles = 0;
    for (auto _ : state) {
        auto* layer = new GameLayer(false, std::function<void()>());
        tiles += layer->getClueGrid()->getClueLetterTileArray().size();
        layer->release();
    }
    state.counters["tiles"] = static_cast<double>(tiles) / static_cast<double>(state.iterations());
    state.SetLabel("baseline=BM_Baseline_ReadAndParseFile");
}

void BM_Baseline_ReadAndParseFile(benchmark::State& state) {
    QuestEngine engineState;
    readAndParseArrayFile(state, "LevelData/EnglishData1.json");
}

// Builds a quest scene, plays it until the answer is one letter short,
// then places the last letter so that the answer animations start.
void startAnswerAnimation() {
    auto* scene = new GameScene();
    scene->autorelease();
    Director* director = Director::getInstance();
    director->replaceScene(scene);
    for (int i = 0; i < 100; ++i) director->mainLoop(kFrame);
    GameLayer* board = scene->getGameLayer();
    AnswerGrid* answers = board->getAnswerGrid();
    // Fill every slot by hint but the flights finish in a frame or two.
    while (answers->doHint()) {
        for (int i = 0; i < 10; ++i) director->mainLoop(kFrame);
        if (GameManager::getInstance()->getGameState() == eGameState_RoundOver) break;
    }
}

// The quest screen's answer animation started, and what its frame does.
FrameShape startAnswerAnimationAndCount() {
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    me_bIsShutter = false;
    startAnswerAnimation();
    director->mainLoop(kFrame);
    return FrameShape::ofLastFrame();
}

void BM_QuestFrameDuringAnswer(benchmark::State& state) {
    QuestEngine engineState;
    startAnswerAnimationAndCount().report(state);
    // The rows move for 2 s: start again before they stop.
    timeFramesInRounds(state, 100, [] {
        me_bIsShutter = false;
        startAnswerAnimation();
    });
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}

void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    emptyFramesAndFlatTransformsLike<QuestEngine>(state, startAnswerAnimationAndCount);
}

}  // namespace

BENCHMARK(BM_LoadPuzzleAndBuildBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_ReadAndParseFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuestFrameDuringAnswer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);
