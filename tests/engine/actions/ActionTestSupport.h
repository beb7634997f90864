#pragma once
// Shared pieces of the action tests: a fixture with a running scene and a
// user-defined interval action that records every update(t) it receives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace test {

// Records start, updates and stop, the way a game's own action would
// implement them.
class RecordingAction : public ActionInterval {
public:
    struct Log {
        int starts = 0;
        int stops = 0;
        std::vector<float> updates;
        int destroyed = 0;
    };

    static RecordingAction* create(float duration, Log* log) {
        return makeAction<RecordingAction>([&](RecordingAction* a) {
            a->m_log = log;
            return a->initWithDuration(duration);
        });
    }
    ~RecordingAction() override {
        if (m_log) ++m_log->destroyed;
    }
    RecordingAction* clone() const override { return create(m_duration, m_log); }
    RecordingAction* reverse() const override { return create(m_duration, m_log); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++m_log->starts;
    }
    void stop() override {
        ++m_log->stops;
        ActionInterval::stop();
    }
    void update(float t) override { m_log->updates.push_back(t); }

private:
    Log* m_log = nullptr;
};

// A node that reports its destruction.
class WatchedNode : public Node {
public:
    static WatchedNode* create(bool* destroyed) {
        auto* n = new WatchedNode();
        n->m_destroyed = destroyed;
        n->init();
        n->autorelease();
        return n;
    }
    ~WatchedNode() override {
        if (m_destroyed) *m_destroyed = true;
    }

private:
    bool* m_destroyed = nullptr;
};

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = runScene();
    }

    // A plain node added to the running scene (so its actions run).
    Node* addNode(const std::string& name = std::string()) {
        Node* n = Node::create();
        n->setName(name);
        m_scene->addChild(n);
        return n;
    }

    ActionManager* manager() const { return director()->getActionManager(); }

    // Steps frames of dt until `node` has no action left; returns the number
    // of frames stepped (-1 when still running after `limit` frames).
    int framesUntilIdle(Node* node, float dt, int limit = 10000) {
        for (int i = 1; i <= limit; ++i) {
            stepFrames(1, dt);
            if (node->getNumberOfRunningActions() == 0) return i;
        }
        return -1;
    }

    Scene* m_scene = nullptr;
};

}  // namespace test
}  // namespace engine
