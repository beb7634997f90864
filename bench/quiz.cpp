// CPU cost of the quiz:
//   BM_LoadQuestionAndBuildBoard   a game layer whose level manager reads the
//                                  question of the counter from a file of 100
//                                  questions, shuffles its options and builds
//                                  the question label and the four option
//                                  buttons (target: well under 5 ms);
//   BM_Baseline_ReadAndParseFile   the least that work needs: reading the
//                                  question file and parsing it;
//   BM_QuizMatchFrame              one frame of a quiz match's question in
//                                  play: the clock bars, the one-second tick
//                                  and the simulated opponent (target: well
//                                  under 0.5 ms);
//   BM_Baseline_EmptyFrameAndFlatTransforms
//                                  an empty frame and one pass over as many
//                                  plain transforms as that frame visits nodes.

#include <benchmark/benchmark.h>

#include "base/Globals.h"
#include "bench/BoardBench.h"
#include "common/GameManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/storage/UserDefault.h"
#include "games/quiz/QZ_GameLayer.h"
#include "games/quiz/QZ_MultiplayerHud.h"
#include "games/quiz/QZ_Options.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesPerQuestion = 180;

std::string questionFile() {
    std::string text = "[";
    for (int i = 0; i < 100; ++i) {
        text += (i ? "," : "") + std::string("{\"QID\":") + std::to_string(i + 1) +
                ",\"Question\":\"Which of these is question number " + std::to_string(i + 1) +
                "?\",\"Answer\":2,\"Options\":[\"First option\",\"Second option\",\"Third option\",\"Fourth option\"]}";
    }
    return text + "]";
}

// A fresh engine with a 768 x 1024 view and a file of 100 ENGLISH questions
// in the writable directory, the counter at the 50th.
struct QuizEngine : BoardBenchEngine {
    QuizEngine() {
        writeFile("QZ_leveldata", "Q_English_1.json", questionFile());
        test::TestBridge::install()->numbers["isNetworkAvailable"] = 1;
        me_bSound = false;
        UserDefault* store = UserDefault::getInstance();
        store->setIntegerForKey("QZ_LEVEL_ENGLISH", 50);
        me_iLevelEnglish = 50;
    }
};

void BM_LoadQuestionAndBuildBoard(benchmark::State& state) {
    QuizEngine engineState;
    Director::getInstance()->runWithScene(Scene::create());
    me_eQZGameMode = QZ_eGameMode_Challenge;
    me_bIsShutter = true;
    std::size_t options = 0;
    for (auto _ : state) {
        auto* layer = new QZ_GameLayer();
        options += layer->getoptionsManager()->getOptions().size();
        layer->release();
    }
    state.counters["options"] = static_cast<double>(options) / static_cast<double>(state.iterations());
    state.SetLabel("baseline=BM_Baseline_ReadAndParseFile");
}
BENCHMARK(BM_LoadQuestionAndBuildBoard)->Unit(benchmark::kMicrosecond);

void BM_Baseline_ReadAndParseFile(benchmark::State& state) {
    QuizEngine engineState;
    readAndParseArrayFile(state, "QZ_leveldata/Q_English_1.json");
}
BENCHMARK(BM_Baseline_ReadAndParseFile)->Unit(benchmark::kMicrosecond);

// A match question for a stake of 50, stepped until it is in play.
bool openMatch() {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("QZ_PLAYER_STATE", 2);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    store->setIntegerForKey("QZ_PlayerWins", 0);
    store->setIntegerForKey("QZ_OppoWins", 0);
    // An opponent that answers late and stays: the frame is the question in play.
    store->setIntegerForKey("QZ_opponentPuzzleWrongCondition", 6);
    store->setIntegerForKey("QZ_opponentPuzzlePlayedForWrong", 0);
    store->setIntegerForKey("QZ_OpponentLeavingCondition", 90);
    store->setIntegerForKey("QZ_OpponentLeavingPlayed", 0);
    store->setIntegerForKey("QZ_OpponentReconnectionCondition", 6);
    store->setIntegerForKey("QZ_OpponentTimeOver", 20);
    me_bIsShutter = false;
    Scene* scene = quiz::newMultiplayerScene();
    Director* director = Director::getInstance();
    director->replaceScene(scene);
    for (int i = 0; i < 5 * 60; ++i) {
        director->mainLoop(kFrame);
        auto* match = dynamic_cast<QZ_MultiplayerGamescene*>(director->getRunningScene());
        if (match != nullptr && match->getHud()->isClockRunning() &&
            GameManager::getInstance()->getGameState() == eGameState_Playing)
            return true;
    }
    return false;
}

void BM_QuizMatchFrame(benchmark::State& state) {
    QuizEngine engineState;
    Director::getInstance()->runWithScene(Scene::create());
    if (!openMatch()) state.SkipWithError("the match's question never came into play");
    const FrameShape shape = FrameShape::ofLastFrame();
    timeFramesInRounds(state, kFramesPerQuestion, [&state] {
        if (!openMatch()) state.SkipWithError("a later question never came into play");
    });
    shape.report(state);
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}
BENCHMARK(BM_QuizMatchFrame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    emptyFramesAndFlatTransformsLike<QuizEngine>(state, [] {
        Director::getInstance()->runWithScene(Scene::create());
        openMatch();
        return FrameShape::ofLastFrame();
    });
}
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
