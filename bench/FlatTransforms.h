#pragma once
// The least a frame over n nodes must do for them: one pass over n plain
// transforms in an array, composing each world matrix from its parent's
// (which comes earlier in the array), where only the m moving ones are
// turned and have their own matrix made anew from position, rotation and
// scale. No tree, no scheduler, no actions, no allocation.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"

class FlatTransforms {
public:
    FlatTransforms(std::size_t n, std::size_t moving) : m_items(n) {
        for (std::size_t i = 0; i < n; ++i) {
            Item& item = m_items[i];
            item.parent = i == 0 ? -1 : static_cast<int>((i - 1) / 8);
            item.moving = i < moving;
            item.local[4] = static_cast<float>((i * 37) % 768);
            item.local[5] = static_cast<float>((i * 53) % 1024);
        }
    }

    void pass(float dt) {
        for (Item& item : m_items) {
            if (item.moving) {
                item.rotation += dt;
                const float c = std::cos(item.rotation);
                const float s = std::sin(item.rotation);
                item.local[0] = c;
                item.local[1] = s;
                item.local[2] = -s;
                item.local[3] = c;
            }
            const float* l = item.local;
            if (item.parent < 0) {
                for (int k = 0; k < 6; ++k) item.world[k] = l[k];
                continue;
            }
            const float* p = m_items[static_cast<std::size_t>(item.parent)].world;
            item.world[0] = p[0] * l[0] + p[2] * l[1];
            item.world[1] = p[1] * l[0] + p[3] * l[1];
            item.world[2] = p[0] * l[2] + p[2] * l[3];
            item.world[3] = p[1] * l[2] + p[3] * l[3];
            item.world[4] = p[0] * l[4] + p[2] * l[5] + p[4];
            item.world[5] = p[1] * l[4] + p[3] * l[5] + p[5];
        }
    }

private:
    struct Item {
        float rotation = 0.f;
        int parent = -1;
        bool moving = false;
        float local[6] = {1.f, 0.f, 0.f, 1.f, 0.f, 0.f};
        float world[6] = {1.f, 0.f, 0.f, 1.f, 0.f, 0.f};
    };
    std::vector<Item> m_items;
};

// What the last frame of the running scene did: the nodes it visited and
// how many of them an action moves.
struct FrameShape {
    std::size_t nodes = 0;
    std::size_t moving = 0;

    static FrameShape ofLastFrame() {
        engine::Director* director = engine::Director::getInstance();
        FrameShape shape;
        shape.nodes = director->getVisitedNodeCount();
        shape.moving = std::min(shape.nodes, director->getActionManager()->getNumberOfRunningActions());
        return shape;
    }
    void report(benchmark::State& state) const {
        state.counters["nodes"] = static_cast<double>(nodes);
        state.counters["moving"] = static_cast<double>(moving);
    }
};

// The least a frame over shape's nodes must do, timed: the engine's frame on
// an empty scene (replacing the running one) and one pass over as many plain
// transforms as shape's frame visits nodes, as many of them moving as it
// runs actions.
inline void emptyFramesAndFlatTransforms(benchmark::State& state, const FrameShape& shape) {
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    FlatTransforms flat(shape.nodes, shape.moving);
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
        flat.pass(1.f / 60.f);
        benchmark::ClobberMemory();
    }
    shape.report(state);
}

// Frames of the running scene, timed; after every `framesPerRound` of them
// `again` sets a fresh round up, untimed, before the one in play runs out.
inline void timeFramesInRounds(benchmark::State& state, int framesPerRound, const std::function<void()>& again) {
    engine::Director* director = engine::Director::getInstance();
    int frames = 0;
    for (auto _ : state) {
        director->mainLoop(1.f / 60.f);
        if (++frames == framesPerRound) {
            state.PauseTiming();
            again();
            frames = 0;
            state.ResumeTiming();
        }
    }
}
