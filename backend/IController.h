#pragma once
// Base of the back-end singletons (wallet, stats pipeline, transaction
// queue, configuration, experiments): an engine node that is never placed in
// a scene, with four listener hooks that every subclass implements as doing
// nothing.

#include "engine/base/Node.h"

class IController : public engine::Node {
public:
    virtual void initListeners(engine::Ref* target) = 0;
    virtual void removeListeners() = 0;
    virtual void registerListener(engine::Ref* target, const char* eventName) = 0;
    virtual void deregisterListener(const char* eventName) = 0;

protected:
    IController() = default;
    // Puts the node into the running state although it is never part of a
    // scene, so the scheduler delivers its updates and timers.
    void enterRunningState();
};
