// Per-frame cost of the engine's frame loop on a scene of 2,000 nodes: every
// node has a per-frame update and a running action, and the whole tree is
// visited. The target is well under 1 ms per frame.

#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/ServiceRegistry.h"

using namespace engine;

namespace {

constexpr int kNodes = 2000;
constexpr int kLayers = 20;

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
};

// Builds a fresh engine with kNodes pieces under kLayers layers.
Scene* buildScene(const Options& options) {
    resetAllServices();
    GLView* view = GLView::createWithRect("bench", Rect(0, 0, 1080, 1920));
    view->setDesignResolutionSize(768, 1024, ResolutionPolicy::EXACT_FIT);
    Director* director = Director::getInstance();
    director->setOpenGLView(view);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int made = 0;
    for (int l = 0; l < kLayers; ++l) {
        Layer* layer = Layer::create();
        scene->addChild(layer, l % 3);
        for (int i = 0; i < kNodes / kLayers; ++i, ++made) {
            Piece* p = Piece::make();
            p->setContentSize(Size(32, 32));
            p->setPosition(static_cast<float>((made * 37) % 768), static_cast<float>((made * 53) % 1024));
            layer->addChild(p, i % 5);
            if (options.updates) p->scheduleUpdate();
            if (options.actions) {
                switch (made % 3) {
                    case 0:
                        p->runAction(RepeatForever::create(
                            Sequence::create(MoveBy::create(0.5f, Vec2(20, 0)), MoveBy::create(0.5f, Vec2(-20, 0)),
                                             nullptr)));
                        break;
                    case 1: p->runAction(RepeatForever::create(RotateBy::create(1.f, 360.f))); break;
                    default:
                        p->runAction(RepeatForever::create(
                            Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.f), nullptr)));
                        break;
                }
            }
        }
    }
    director->mainLoop(0.f);  // settle: the pool lets go of the builders' references
    return scene;
}

void runFrames(benchmark::State& state, const Options& options) {
    buildScene(options);
    Director* director = Director::getInstance();
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
    }
    state.counters["nodes_visited"] = static_cast<double>(director->getVisitedNodeCount());
    state.counters["updates"] = static_cast<double>(director->getScheduler()->getNumberOfUpdates());
    state.counters["actions"] = static_cast<double>(director->getActionManager()->getNumberOfRunningActions());
    resetAllServices();
}

void BM_Frame_VisitUpdateActions(benchmark::State& state) { runFrames(state, Options{true, true}); }
void BM_Frame_VisitAndUpdates(benchmark::State& state) { runFrames(state, Options{true, false}); }
void BM_Frame_VisitAndActions(benchmark::State& state) { runFrames(state, Options{false, true}); }
void BM_Frame_VisitOnly(benchmark::State& state) { runFrames(state, Options{false, false}); }

}  // namespace

BENCHMARK(BM_Frame_VisitUpdateActions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_VisitAndUpdates)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_VisitAndActions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_VisitOnly)->Unit(benchmark::kMicrosecond);
