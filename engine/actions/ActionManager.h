#pragma once
// Steps every running action once per frame.
//
// Order: actions are stepped in the order they were added, across all
// targets (so actions of one target run in the order they were added, and
// two equal actions started in one frame finish in start order). An action
// added from inside update() takes its first step in the next update().
//
// Ownership: the manager retains each action until it is done or removed;
// it does not retain targets. The node owns its entries: its cleanup and its
// destructor call removeAllActionsFromTarget. While an action is being
// stepped the manager holds a reference to it and to its target, so a
// callback may stop actions, remove the target from its parent or release
// it; the target lives until that step returns.
//
// Removing an action (by any remove* call) calls its stop(); an action that
// finishes gets update(1), then stop(), then is released. Removing an action
// that is not running, or a target without actions, is harmless. Destroying
// the manager releases the actions without stop() (targets may be gone).
//
// Pausing: a paused target's actions are not stepped (their time stands
// still). A target's pause state is set by pauseTarget/resumeTarget, or by
// the `paused` flag of the addAction call that gives a target without any
// state its first action; later addAction calls keep the existing state.
// removeAllActionsFromTarget forgets the target entirely, pause state too.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action and starts it on target. Null arguments, or an
    // action that is already running, are ignored.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    // The first running action of target with the tag, in add order.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    // Paused actions count as running.
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that has actions and returns them (for resuming).
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    void update(float dt);

private:
    struct Impl;
    // The node's handle to its record here (see Node::ServiceHandle).
    static void* recordOf(const Node* target, std::uint64_t manager);
    static void setRecord(const Node* target, std::uint64_t manager, void* record);
    Impl* m_impl;
};

}  // namespace engine
