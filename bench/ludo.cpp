// Ludo headless. BM_LudoFourComputerGame plays a whole game of four
// computer seats, frame by frame, to its result popup (a fixed seed, so
// every iteration plays the same game); beside it the same number of frames
// of an empty scene with one pass over as many plain transforms as the
// game's frames visit nodes. BM_LudoFrameDuringCoinWalk times a frame of a
// four-seat board, every coin on the track, while one coin walks six
// squares; beside it an empty frame and the flat transforms of that frame.

#include <benchmark/benchmark.h>

#include "base/Globals.h"
#include "bench/BenchProcess.h"
#include "bench/FlatTransforms.h"
#include "engine/base/Director.h"
#include "engine/base/Random.h"
#include "games/ludo/NLD_GameCompletePopup.h"
#include "games/ludo/NLD_GameManager.h"
#include "games/ludo/NLD_GameScene.h"
#include "tests/support/TestBridge.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;
// A game that has not ended by then is a fault, not a slow game.
constexpr int kMostFrames = 60 * 60 * 60;

void launch(const std::string& dir) {
    newProcess(dir);
    test::TestBridge::install();
    me_fScaleY = 1.f;
    me_fWinSizeWidth = 1080.f;
    me_fWinSizeHeight = 1920.f;
}

ludo::SeatList seats(ludo::PlayerType type) {
    const ludo::BoardZone zones[4] = {ludo::BLUE, ludo::RED, ludo::GREEN, ludo::YELLOW};
    ludo::SeatList out;
    for (int i = 0; i < 4; ++i) {
        out.push_back(ludo::makeSeat(i, "Seat " + std::to_string(i + 1), zones[i], type,
                                     type == ludo::COMPUTER ? ludo::AI_RANKED : ludo::AI_NONE));
    }
    return out;
}

ludo::NLD_GameScene* open(int gameType, ludo::PlayerType type) {
    auto* scene = ludo::NLD_GameScene::create(gameType, seats(type));
    Director* director = Director::getInstance();
    director->replaceScene(scene);
    director->mainLoop(kFrame);
    return director->getRunningScene() == scene ? scene : nullptr;
}

// Frames of one game to its end; the game's frames and what they visited.
struct Played {
    int frames = 0;
    std::size_t nodes = 0;
    std::size_t moving = 0;
};

Played playOneGame() {
    Random::seed(4242);
    Played played;
    ludo::NLD_GameScene* scene = open(ludo::kGameTypeComputer, ludo::COMPUTER);
    if (!scene) return played;
    Director* director = Director::getInstance();
    while (!scene->getCompletePopup()->isShown() && played.frames < kMostFrames) {
        director->mainLoop(kFrame);
        ++played.frames;
        const FrameShape shape = FrameShape::ofLastFrame();
        played.nodes += shape.nodes;
        played.moving += shape.moving;
    }
    return played;
}

void BM_LudoFourComputerGame(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    Played played;
    for (auto _ : state) {
        played = playOneGame();
        if (played.frames == 0 || played.frames >= kMostFrames) {
            state.SkipWithError("the game did not come to its end");
            break;
        }
    }
    state.counters["frames"] = played.frames;
    state.SetLabel("baseline=BM_Baseline_LudoGameOfEmptyFrames");
}
BENCHMARK(BM_LudoFourComputerGame)->Unit(benchmark::kMillisecond);

void BM_Baseline_LudoGameOfEmptyFrames(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    const Played played = playOneGame();
    newProcess(dir.path);
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    const int frames = played.frames > 0 ? played.frames : 1;
    FlatTransforms flat(played.nodes / static_cast<std::size_t>(frames),
                        played.moving / static_cast<std::size_t>(frames));
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) {
            director->mainLoop(kFrame);
            flat.pass(kFrame);
        }
        benchmark::ClobberMemory();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_Baseline_LudoGameOfEmptyFrames)->Unit(benchmark::kMillisecond);

// Four seats of people, each coin on the track; coin 0 of the first seat
// starts a walk of six squares.
void startWalk(ludo::NLD_GameScene* scene) {
    ludo::NLD_Player* p = scene->getGameLayer()->getPlayers()[0];
    ludo::NLD_PlayerCoin* coin = p->getCoins()[0];
    if (coin->getIndex() < 0 || coin->getIndex() + 6 > ludo::kLastTrackIndex) {
        coin->setIndex(1);
        const auto& at = ludo::NLD_PlayerCoin::pathPositions()[1];
        coin->Node::setPosition(at.x, at.y);
    }
    p->getDice()->setFaceValue(6);
    p->moveCoin(coin, nullptr);
}

ludo::NLD_GameScene* openWalkingBoard() {
    ludo::NLD_GameScene* scene = open(ludo::kGameTypeLocal, ludo::HUMAN);
    if (!scene) return nullptr;
    for (ludo::NLD_Player* p : scene->getGameLayer()->getPlayers()) {
        for (size_t i = 0; i < 4; ++i) {
            ludo::NLD_PlayerCoin* c = p->getCoins()[i];
            const int index = 2 + 11 * static_cast<int>(i);
            c->setIndex(index);
            const auto& at = ludo::NLD_PlayerCoin::pathPositions()[static_cast<size_t>(index)];
            c->Node::setPosition(at.x, at.y);
        }
        p->m_yardCount = 0;
    }
    startWalk(scene);
    Director::getInstance()->mainLoop(kFrame);
    return scene;
}

// A walk of six squares takes 1.2 s; a new one starts before it ends.
constexpr int kFramesPerWalk = 66;

void BM_LudoFrameDuringCoinWalk(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    ludo::NLD_GameScene* scene = openWalkingBoard();
    if (!scene) {
        state.SkipWithError("the board did not open");
        return;
    }
    const FrameShape shape = FrameShape::ofLastFrame();
    timeFramesInRounds(state, kFramesPerWalk, [scene] { startWalk(scene); });
    shape.report(state);
    state.SetLabel("baseline=BM_Baseline_LudoEmptyFrameAndFlatTransforms");
}
BENCHMARK(BM_LudoFrameDuringCoinWalk)->Unit(benchmark::kMicrosecond);

void BM_Baseline_LudoEmptyFrameAndFlatTransforms(benchmark::State& state) {
    ScratchDir dir;
    launch(dir.path);
    openWalkingBoard();
    const FrameShape shape = FrameShape::ofLastFrame();
    newProcess(dir.path);
    emptyFramesAndFlatTransforms(state, shape);
}
BENCHMARK(BM_Baseline_LudoEmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);

}  // namespace
