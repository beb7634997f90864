// A node reaches its actions and listeners through handles the action
// manager and the event dispatcher keep on it, and those services drop a
// target's record by moving the last record into its place. These tests
// remove targets from the front, the middle and the end of that storage and
// check that every other node still finds its own state, paused or not.

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListenerTouch.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class NodeServiceStateTest : public test::EngineTest {};

EventListenerTouchOneByOne* listener() {
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return false; };
    return l;
}

TEST_F(NodeServiceStateTest, EveryNodeKeepsItsOwnStateWhileOthersLeave) {
    Scene* scene = runScene();
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    const std::size_t listenersBefore = dispatcher->getListenerCount();
    std::vector<Node*> nodes;
    for (int i = 0; i < 6; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        Action* move = MoveBy::create(1.f, Vec2(60.f, 0.f));
        move->setTag(100 + i);
        n->runAction(move);
        dispatcher->addEventListenerWithSceneGraphPriority(listener(), n);
        nodes.push_back(n);
    }
    nodes[3]->pause();

    // Front, middle and last of the records go, in an order that moves
    // records of the ones that stay.
    for (int gone : {0, 5, 2}) {
        nodes[gone]->stopAllActions();
        dispatcher->removeEventListenersForTarget(nodes[gone]);
    }
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore + 3);
    for (int i : {1, 3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(nodes[i]->getNumberOfRunningActions(), 1u);
        EXPECT_NE(nodes[i]->getActionByTag(100 + i), nullptr);
    }
    for (int gone : {0, 5, 2}) EXPECT_EQ(nodes[gone]->getNumberOfRunningActions(), 0u);

    stepFrames(31);  // half the slide
    EXPECT_GT(nodes[1]->getPositionX(), 25.f);
    EXPECT_GT(nodes[4]->getPositionX(), 25.f);
    EXPECT_FLOAT_EQ(nodes[3]->getPositionX(), 0.f);  // paused: its time stands still
    EXPECT_FLOAT_EQ(nodes[0]->getPositionX(), 0.f);

    // The paused one's state survives the others' records moving, and
    // resumes where it stood.
    nodes[1]->removeFromParent();
    nodes[4]->cleanup();
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore + 1);
    nodes[3]->resume();
    stepFrames(61);
    EXPECT_FLOAT_EQ(nodes[3]->getPositionX(), 60.f);
    EXPECT_EQ(nodes[3]->getNumberOfRunningActions(), 0u);

    // Listening and acting again after leaving makes fresh records.
    nodes[2]->runAction(MoveBy::create(0.f, Vec2(5.f, 0.f)));
    dispatcher->addEventListenerWithSceneGraphPriority(listener(), nodes[2]);
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore + 2);
    stepFrames(2);
    EXPECT_FLOAT_EQ(nodes[2]->getPositionX(), 5.f);
    scene->removeAllChildren();
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), 0u);
}

// Exit, cleanup and destruction fetch the state of the children ahead of
// the one they are at. A child whose exit hook takes the siblings after it
// apart (their actions, listeners and timers gone, some removed from the
// tree) leaves nothing stale for the pass to read, and every sibling still
// ends up exited, cleaned up and destroyed once.
class TearingNode : public Node {
public:
    static TearingNode* make(std::vector<TearingNode*>* siblings, int* destroyed) {
        auto* n = new TearingNode();
        n->m_siblings = siblings;
        n->m_destroyed = destroyed;
        n->init();
        n->autorelease();
        return n;
    }
    ~TearingNode() override { ++*m_destroyed; }
    void onExit() override {
        Node::onExit();
        if (m_siblings->empty() || m_siblings->front() != this) return;
        for (std::size_t i = 1; i < m_siblings->size(); ++i) {
            TearingNode* other = (*m_siblings)[i];
            other->stopAllActions();
            other->unscheduleAllCallbacks();
            other->getEventDispatcher()->removeEventListenersForTarget(other);
            if (i % 3 == 0) other->removeFromParent();
        }
    }

private:
    std::vector<TearingNode*>* m_siblings = nullptr;
    int* m_destroyed = nullptr;
};

TEST_F(NodeServiceStateTest, AChildTakingItsSiblingsApartMidPassLeavesNothingStale) {
    Scene* scene = runScene();
    EventDispatcher* dispatcher = director()->getEventDispatcher();
    const std::size_t listenersBefore = dispatcher->getListenerCount();
    const std::size_t actionsBefore = director()->getActionManager()->getNumberOfRunningActions();
    Node* board = Node::create();
    scene->addChild(board);
    std::vector<TearingNode*> pieces;
    int destroyed = 0;
    for (int i = 0; i < 40; ++i) {
        TearingNode* n = TearingNode::make(&pieces, &destroyed);
        board->addChild(n);
        n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.5f, Vec2(4, 0)),
                                                            MoveBy::create(0.5f, Vec2(-4, 0)), nullptr)));
        n->schedule([](float) {}, 0.25f, "blink");
        dispatcher->addEventListenerWithSceneGraphPriority(listener(), n);
        pieces.push_back(n);
    }
    stepFrames(2);
    board->removeFromParent();
    EXPECT_EQ(destroyed, 40);
    EXPECT_EQ(dispatcher->getListenerCount(), listenersBefore);
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActions(), actionsBefore);
    stepFrames(2);
}

}  // namespace
