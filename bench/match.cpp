// CPU cost of a word-hunt multiplayer match. One frame of a puzzle being
// played (target: well under 0.5 ms): the HUD's clock and scores, the
// simulated opponent's plays and the board's animations, in a match opened
// after the real launch as the home screen opens one for a 50-coin stake,
// on the packaged puzzles and recorded plays. Beside it, the frame of an
// empty scene plus one pass over as many plain transforms as the match's
// frame visits nodes (those its actions move made anew).

#include <benchmark/benchmark.h>

#include <string>

#include "base/Globals.h"
#include "bench/BenchProcess.h"
#include "bench/FlatTransforms.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "engine/base/Director.h"
#include "engine/storage/UserDefault.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
// A puzzle is played for this many frames before a fresh match is opened,
// well before the clock or the opponent ends it.
constexpr int kFramesPerPuzzle = 240;

// After the launch, an online player's match for a stake of 50 coins, as
// the stake popup leaves the store; steps until its first puzzle is played.
// False when no puzzle comes within ten seconds.
bool openMatch() {
    me_iGame = 0;
    me_bIsShutter = false;
    me_bMultiPlayerComplete = false;
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("PLAYER_STATE", 2);
    store->setIntegerForKey("WinsDecide", 4);
    store->setIntegerForKey("BetEntryFee", 50);
    store->setIntegerForKey("WinAmount", 100);
    me_iMatchStake = 50;
    SessionManager::getInstance()->ResetSession();
    auto* scene = new MultiplayerGamescene();
    scene->autorelease();
    Director* director = Director::getInstance();
    director->replaceScene(scene);
    for (int i = 0; i < 10 * 60; ++i) {
        director->mainLoop(kFrame);
        if (director->getRunningScene() == scene && scene->getHud() != nullptr &&
            GameManager::getInstance()->getGameState() == eGameState_Playing && i >= 3 * 60) {
            return true;
        }
    }
    return false;
}

// A new process launched to the hub, online, with its match open.
bool launchAndOpenMatch(const std::string& dir) {
    newProcess(dir);
    test::TestBridge::install()->numbers["isNetworkAvailable"] = 1;
    launchToHubFrame();
    return openMatch();
}

void BM_MatchFrame(benchmark::State& state) {
    ScratchDir dir;
    if (!launchAndOpenMatch(dir.path)) state.SkipWithError("the match's first puzzle never came");
    const FrameShape shape = FrameShape::ofLastFrame();
    timeFramesInRounds(state, kFramesPerPuzzle, [&state] {
        if (!openMatch()) state.SkipWithError("a later match's first puzzle never came");
    });
    shape.report(state);
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    ScratchDir dir;
    launchAndOpenMatch(dir.path);
    const FrameShape shape = FrameShape::ofLastFrame();
    newProcess(dir.path);
    emptyFramesAndFlatTransforms(state, shape);
}
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
