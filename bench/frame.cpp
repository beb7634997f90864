// How the engine's costs grow with the size of the scene, at 500 and 2,000
// nodes, the sizes real screens reach. Each figure sits beside a baseline
// row of the least the machine must do for the same work, and reports its
// cost per node ("per_node"); a sound engine keeps that cost flat as the
// scene grows.
//
//   - a frame: every node has a per-frame update and a running action, and
//     the whole tree is visited;
//   - the teardown of such a tree, each node also holding a timer and a
//     touch listener: removed from the scene, cleaned up and destroyed;
//   - one touch (began, then ended) through a scene where every node listens
//     and tests the point against its own box, and a backdrop behind them
//     all takes the touch.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerTouch.h"
#include "engine/base/GLView.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ServiceRegistry.h"

using namespace engine;

namespace {

constexpr int kLayers = 20;
constexpr float kDt = 1.f / 60.f;
// The pieces lie below y = 892 (860 + their height); the touch lands above
// them, on the backdrop only.
const Vec2 kTouchPoint(700.f, 1000.f);

// Each size is warmed up first, so that the first size of a program is not
// read with cold caches and a heap still growing: the growth from 500 to
// 2,000 compares like with like.
void sizes(benchmark::internal::Benchmark* b) {
    for (int n : {500, 2000}) b->Arg(n);
    b->Unit(benchmark::kMicrosecond);
    b->MinWarmUpTime(0.05);
}

// Seconds per node, from the rows' own timing.
void reportPerNode(benchmark::State& state, int nodes) {
    state.counters["per_node"] = benchmark::Counter(
        static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A node with a little per-frame work, like a game piece advancing a timer.
class Piece : public Node {
public:
    static Piece* make() {
        auto* p = new Piece();
        p->init();
        p->autorelease();
        return p;
    }
    void update(float dt) override {
        m_time += dt;
        if (m_time > 1000.f) m_time = 0.f;
    }

private:
    float m_time = 0.f;
};

struct Options {
    bool updates = true;
    bool actions = true;
    bool timers = false;
    bool listeners = false;
};

Vec2 piecePosition(int i) {
    return Vec2(static_cast<float>((i * 37) % 740), static_cast<float>((i * 53) % 860));
}

void runPieceAction(Node* p, int i) {
    switch (i % 3) {
        case 0:
            p->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, Vec2(20, 0)), MoveBy::create(0.5f, Vec2(-20, 0)), nullptr)));
            break;
        case 1: p->runAction(RepeatForever::create(RotateBy::create(1.f, 360.f))); break;
        default:
            p->runAction(RepeatForever::create(
                Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.f), nullptr)));
            break;
    }
}

// A piece's own hit test, as a tile's touch handler does it.
EventListenerTouchOneByOne* tileListener(Node* tile) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [tile](Touch* touch, Event*) {
        const Vec2 p = tile->convertToNodeSpace(touch->getLocation());
        const Size& s = tile->getContentSize();
        return p.x >= 0.f && p.y >= 0.f && p.x < s.width && p.y < s.height;
    };
    l->onTouchEnded = [](Touch*, Event*) {};
    return l;
}

// A fresh engine with a running scene.
Scene* startEngine() {
    resetAllServices();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 1080, 1920));
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->mainLoop(0.f);
    return scene;
}

// `nodes` pieces under kLayers layers under one board node, added to scene.
Node* buildBoard(Scene* scene, int nodes, const Options& options) {
    Node* board = Node::create();
    scene->addChild(board);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    int made = 0;
    for (int l = 0; l < kLayers; ++l) {
        Layer* layer = Layer::create();
        board->addChild(layer, l % 3);
        const int inLayer = nodes / kLayers + (l < nodes % kLayers ? 1 : 0);
        for (int i = 0; i < inLayer; ++i, ++made) {
            Piece* p = Piece::make();
            p->setContentSize(Size(32, 32));
            const Vec2 at = piecePosition(made);
            p->setPosition(at.x, at.y);
            layer->addChild(p, i % 5);
            if (options.updates) p->scheduleUpdate();
            if (options.actions) runPieceAction(p, made);
            if (options.timers) p->schedule([](float) {}, 0.25f, "blink");
            if (options.listeners) dispatcher->addEventListenerWithSceneGraphPriority(tileListener(p), p);
        }
    }
    return board;
}

// --- a frame ---------------------------------------------------------------------

void runFrames(benchmark::State& state, const Options& options) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = startEngine();
    buildBoard(scene, nodes, options);
    Director* director = Director::getInstance();
    director->mainLoop(0.f);  // settle: the pool lets go of the builders' references
    for (auto _ : state) {
        director->mainLoop(kDt);
    }
    state.SetLabel("baseline=BM_Baseline_Frame");
    reportPerNode(state, nodes);
    state.counters["nodes_visited"] = static_cast<double>(director->getVisitedNodeCount());
    state.counters["updates"] = static_cast<double>(director->getScheduler()->getNumberOfUpdates());
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    resetAllServices();
}

void BM_Frame_VisitUpdateActions(benchmark::State& state) { runFrames(state, Options{true, true}); }
void BM_Frame_VisitAndUpdates(benchmark::State& state) { runFrames(state, Options{true, false}); }
void BM_Frame_VisitAndActions(benchmark::State& state) { runFrames(state, Options{false, true}); }
void BM_Frame_VisitOnly(benchmark::State& state) { runFrames(state, Options{false, false}); }

// A plain transform with what a piece's frame needs: its own timer, one
// animated value, and the matrix the visit would rebuild.
struct PlainPiece {
    float time = 0.f;
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scale = 1.f;
    AffineTransform transform;
};

// The floor of a frame: one flat pass over N plain transforms that advances
// each one's timer and animated value and rebuilds its matrix. No tree, no
// callbacks, no bookkeeping: what is left when the engine costs nothing.
void BM_Baseline_Frame(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    std::vector<PlainPiece> pieces(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        const Vec2 at = piecePosition(i);
        pieces[static_cast<std::size_t>(i)].x = at.x;
        pieces[static_cast<std::size_t>(i)].y = at.y;
    }
    for (auto _ : state) {
        for (PlainPiece& p : pieces) {
            p.time += kDt;
            if (p.time > 1000.f) p.time = 0.f;
            p.rotation += 360.f * kDt;
            if (p.rotation >= 360.f) p.rotation -= 360.f;
            const float rad = degreesToRadians(p.rotation);
            const float cs = std::cos(rad), sn = std::sin(rad);
            p.transform.a = cs * p.scale;
            p.transform.b = -sn * p.scale;
            p.transform.c = sn * p.scale;
            p.transform.d = cs * p.scale;
            p.transform.tx = p.x;
            p.transform.ty = p.y;
        }
        benchmark::DoNotOptimize(pieces.data());
        benchmark::ClobberMemory();
    }
    reportPerNode(state, nodes);
}

// --- the teardown ------------------------------------------------------------------

void BM_Teardown(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = startEngine();
    const Options options{true, true, true, true};
    for (auto _ : state) {
        state.PauseTiming();
        Node* board = buildBoard(scene, nodes, options);
        AutoreleasePool::getInstance()->clear();  // the scene holds the only reference
        state.ResumeTiming();
        board->removeFromParent();  // exit hooks, cleanup, destruction
    }
    state.SetLabel("baseline=BM_Baseline_Teardown");
    reportPerNode(state, nodes);
    resetAllServices();
}

// The floor of a teardown: every node must be reached once and its memory
// given back, so the baseline frees N separately allocated objects of a
// piece's size, with nothing to unlink, stop or notify.
struct PlainNode {
    char bytes[sizeof(Piece)];
};

void BM_Baseline_Teardown(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainNode>> pool;
    for (auto _ : state) {
        state.PauseTiming();
        pool.clear();
        for (int i = 0; i < nodes; ++i) {
            pool.push_back(std::make_unique<PlainNode>());
            pool.back()->bytes[0] = static_cast<char>(i);
        }
        state.ResumeTiming();
        for (auto& p : pool) p.reset();
        benchmark::ClobberMemory();
    }
    reportPerNode(state, nodes);
}

// --- one touch ----------------------------------------------------------------------

void BM_Touch(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    Scene* scene = startEngine();
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    // The backdrop, behind every piece, takes any touch that reaches it.
    Node* backdrop = Node::create();
    scene->addChild(backdrop, -1);
    int taken = 0;
    auto* back = EventListenerTouchOneByOne::create();
    back->setSwallowTouches(true);
    back->onTouchBegan = [](Touch*, Event*) { return true; };
    back->onTouchEnded = [&taken](Touch*, Event*) { ++taken; };
    dispatcher->addEventListenerWithSceneGraphPriority(back, backdrop);
    buildBoard(scene, nodes, Options{false, false, false, true});
    director->mainLoop(0.f);
    GLView* view = director->getOpenGLView();
    auto touch = [view] {
        view->handleTouchesInDesign(EventTouch::EventCode::BEGAN, {{0, kTouchPoint}});
        view->handleTouchesInDesign(EventTouch::EventCode::ENDED, {{0, kTouchPoint}});
    };
    touch();  // the first touch after a change of the scene orders the listeners
    for (auto _ : state) touch();
    if (taken != static_cast<int>(state.iterations()) + 1) state.SkipWithError("the backdrop missed touches");
    state.SetLabel("baseline=BM_Baseline_Touch");
    reportPerNode(state, nodes);
    resetAllServices();
}

// The floor of a touch that has to pass every piece: one point-in-box test
// per piece against its stored world-to-node transform, in a flat array. A
// touch cannot do less without an index the scene does not have.
void BM_Baseline_Touch(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    std::vector<AffineTransform> toNode(static_cast<std::size_t>(nodes));
    for (int i = 0; i < nodes; ++i) {
        const Vec2 at = piecePosition(i);
        toNode[static_cast<std::size_t>(i)] = AffineTransform{1.f, 0.f, 0.f, 1.f, -at.x, -at.y};
    }
    const Size box(32, 32);
    for (auto _ : state) {
        int hits = 0;
        for (const AffineTransform& t : toNode) {
            const Vec2 p = t.apply(kTouchPoint);
            hits += (p.x >= 0.f && p.y >= 0.f && p.x < box.width && p.y < box.height) ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    reportPerNode(state, nodes);
}

}  // namespace

BENCHMARK(BM_Frame_VisitUpdateActions)->Apply(sizes);
BENCHMARK(BM_Frame_VisitAndUpdates)->Apply(sizes);
BENCHMARK(BM_Frame_VisitAndActions)->Apply(sizes);
BENCHMARK(BM_Frame_VisitOnly)->Apply(sizes);
BENCHMARK(BM_Baseline_Frame)->Apply(sizes);
BENCHMARK(BM_Teardown)->Apply(sizes);
BENCHMARK(BM_Baseline_Teardown)->Apply(sizes);
BENCHMARK(BM_Touch)->Apply(sizes);
BENCHMARK(BM_Baseline_Touch)->Apply(sizes);
