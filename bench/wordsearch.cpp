// Costs of the word-search board:
//   BM_GenerateAndLayOutBoard10x10   a Challenge board layer: twelve words
//                                    taken from the packaged lists, placed
//                                    on a 10 x 10 grid, the rest filled,
//                                    the 100 tiles, the grid lines and the
//                                    word panels built (target: well under
//                                    5 ms);
//   BM_Baseline_ReadListsAndMakeTiles
//                                    the least that work needs: reading and
//                                    parsing the five word lists and making
//                                    100 tile sprites with their letters;
//   BM_QuestFrameDuringDrag          one frame of a Quest board while a
//                                    finger drags across it: the stroke
//                                    redrawn and the letters under it
//                                    popping (target: well under 0.5 ms);
//   BM_Baseline_EmptyFrameAndFlatTransforms
//                                    one frame of the engine's loop on an
//                                    empty scene and one pass over as many
//                                    plain transforms as that frame visits
//                                    nodes.

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>

#include "base/Globals.h"
#include "bench/BoardBench.h"
#include "common/GameManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_LevelManager.h"
#include "games/wordsearch/WS_OptionObjectmanager.h"
#include "stats/StatsManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// A fresh engine with a 768 x 1024 view and a returning ENGLISH player; the
// board reads only packaged lists.
struct BoardEngine : BoardBenchEngine {
    BoardEngine() : BoardBenchEngine(false) {
        me_bSound = false;
        me_bIsShutter = false;
        StatsManager::getInstance();
        UserDefault::getInstance()->setBoolForKey("Is_First_Launch_WS_Game", true);
        UserDefault::getInstance()->setIntegerForKey("WS_LEVEL_ENGLISH", 95);
        me_iLevelEnglish = 95;
    }
};

void BM_GenerateAndLayOutBoard10x10(benchmark::State& state) {
    BoardEngine engineState;
    Director::getInstance()->runWithScene(Scene::create());
    me_eGameMode = 2;
    std::size_t words = 0;
    for (auto _ : state) {
        auto* layer = new WS_GameLayer();
        words += layer->getAnswerManagerObject()->getAnswers().size();
        layer->release();
    }
    state.counters["words"] = static_cast<double>(words) / static_cast<double>(state.iterations());
    state.SetLabel("baseline=BM_Baseline_ReadListsAndMakeTiles");
}

void BM_Baseline_ReadListsAndMakeTiles(benchmark::State& state) {
    BoardEngine engineState;
    FileUtils* files = FileUtils::getInstance();
    std::size_t members = 0;
    for (auto _ : state) {
        for (int length = 2; length <= 6; ++length) {
            const std::string name = WS_LevelManager::wordListName("ENGLISH", length);
            rapidjson::Document doc;
            json::parseFirst(doc, files->getStringFromFile(files->fullPathForFilename(name)));
            members += doc.IsArray() ? doc.Size() : 0;
        }
        Node* board = Node::create();
        board->retain();
        for (int i = 0; i < 100; ++i) {
            Sprite* tile = Sprite::create("OptTile_2.png");
            tile->addChild(Label::createWithSystemFont("A", "Fonts/Oswald-bold.ttf", 37));
            board->addChild(tile);
        }
        board->release();
    }
    benchmark::DoNotOptimize(members);
}

// A Quest board of a 10 x 10 level with a finger down on its first word.
struct Drag {
    Vec2 from, to;
    int moves = 0;
};

Drag startDrag() {
    Director* director = Director::getInstance();
    me_eGameMode = 1;
    auto* scene = WS_GameScene::create();
    director->replaceScene(scene);
    for (int i = 0; i < 5; ++i) director->mainLoop(kFrame);
    WS_GameLayer* board = scene->getGameLayer();
    WS_AnswerObject* word = board->getAnswerManagerObject()->getAnswers().back();
    const auto& cells = word->getCells();
    WS_OptionObjectmanager* grid = board->getOptionsManagerObject();
    Drag drag;
    drag.from = test::worldCenter(grid->getTile(cells.front()[0], cells.front()[1])->getLetterTileSprite());
    drag.to = test::worldCenter(grid->getTile(cells.back()[0], cells.back()[1])->getLetterTileSprite());
    director->getOpenGLView()->handleTouchesInDesign(EventTouch::EventCode::BEGAN, {GLView::TouchPoint{0, drag.from}});
    return drag;
}

void moveFinger(Drag& drag) {
    // Back and forth between the word's two ends: every move straightens a
    // new line, redraws the stroke and starts the letters' pops.
    const Vec2 at = (++drag.moves % 2) ? drag.to : drag.from + (drag.to - drag.from) * 0.5f;
    Director::getInstance()->getOpenGLView()->handleTouchesInDesign(EventTouch::EventCode::MOVED, {GLView::TouchPoint{0, at}});
}

FrameShape startDragAndCount() {
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    Drag drag = startDrag();
    moveFinger(drag);
    director->mainLoop(kFrame);
    return FrameShape::ofLastFrame();
}

void BM_QuestFrameDuringDrag(benchmark::State& state) {
    BoardEngine engineState;
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    Drag drag = startDrag();
    moveFinger(drag);
    director->mainLoop(kFrame);
    FrameShape::ofLastFrame().report(state);
    for (auto _ : state) {
        moveFinger(drag);
        director->mainLoop(kFrame);
    }
    state.SetLabel("baseline=BM_Baseline_EmptyFrameAndFlatTransforms");
}

void BM_Baseline_EmptyFrameAndFlatTransforms(benchmark::State& state) {
    emptyFramesAndFlatTransformsLike<BoardEngine>(state, startDragAndCount);
}

}  // namespace

BENCHMARK(BM_GenerateAndLayOutBoard10x10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_ReadListsAndMakeTiles)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuestFrameDuringDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Baseline_EmptyFrameAndFlatTransforms)->Unit(benchmark::kMicrosecond);
