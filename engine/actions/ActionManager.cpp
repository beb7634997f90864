#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <memory>
#include <vector>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Node.h"
#include "engine/base/OwnedSlots.h"

namespace engine {

namespace {

struct TargetRecord;

struct Entry {
    Action* action = nullptr;  // retained; null once the entry is dead
    Node* target = nullptr;
    // Mirrors the target record's state, so that a frame's pass reads only
    // the entry.
    bool paused = false;

    bool alive() const { return action != nullptr; }
};

struct TargetRecord {
    Node* target = nullptr;
    std::size_t index = 0;  // its slot in Impl::targets
    bool paused = false;
    std::vector<Entry*> entries;  // alive entries, in add order
};

// Actions taken out of the manager, to be stopped and released once its
// bookkeeping is consistent again.
using RemovedActions = std::vector<Action*>;

}  // namespace

struct ActionManager::Impl {
    // Every entry in add order; dead ones are dropped when no update runs.
    std::vector<std::unique_ptr<Entry>> order;
    std::size_t deadCount = 0;
    // Every target with actions or a pause state, in no particular order.
    OwnedSlots<TargetRecord> targets;
    std::size_t liveCount = 0;
    int updateDepth = 0;
    std::uint64_t id = Node::newServiceId();

    // Reached through the action's handle: no lookup by action.
    Entry* findEntry(const Action* action) const {
        return action->m_managerId == id ? static_cast<Entry*>(action->m_managerEntry) : nullptr;
    }
    void setEntry(Action* action, Entry* e) {
        action->m_managerId = id;
        action->m_managerEntry = e;
    }

    // Reached through the node's handle: no lookup by target at all.
    TargetRecord* findRecord(const Node* target) const {
        return static_cast<TargetRecord*>(ActionManager::recordOf(target, id));
    }
    TargetRecord& recordFor(Node* target, bool paused) {
        if (TargetRecord* rec = findRecord(target)) return *rec;
        auto fresh = std::make_unique<TargetRecord>();
        fresh->target = target;
        fresh->paused = paused;
        TargetRecord* rec = targets.add(std::move(fresh));
        ActionManager::setRecord(target, id, rec);
        return *rec;
    }
    void eraseRecord(TargetRecord* rec) {
        ActionManager::setRecord(rec->target, id, nullptr);
        targets.remove(rec);
    }

    static void setPaused(TargetRecord& rec, bool paused) {
        rec.paused = paused;
        for (Entry* e : rec.entries) e->paused = paused;
    }

    void dropRecordIfUnused(const Node* target) {
        TargetRecord* rec = findRecord(target);
        if (rec && rec->entries.empty() && !rec->paused) eraseRecord(rec);
    }

    // Marks the entry dead and unlinks it; the caller stops and releases the
    // action afterwards, once the bookkeeping is consistent again.
    Action* detach(Entry* e) {
        ++deadCount;
        --liveCount;
        if (findEntry(e->action) == e) setEntry(e->action, nullptr);
        if (TargetRecord* rec = findRecord(e->target)) {
            auto& entries = rec->entries;
            auto at = std::find(entries.begin(), entries.end(), e);
            if (at != entries.end()) entries.erase(at);
        }
        Action* a = e->action;
        e->action = nullptr;
        return a;
    }

    // Stops (when still attached) and releases actions taken out of the
    // manager.
    static void finishRemoved(const RemovedActions& removed) {
        for (Action* a : removed) {
            if (a->getTarget()) a->stop();
            a->release();
        }
    }

    void compactIfIdle(bool force) {
        if (updateDepth > 0 || deadCount == 0) return;
        // Only once the dead are half the list, so each removal costs O(1)
        // amortised however many actions run.
        if (!force && deadCount * 2 < order.size()) return;
        order.erase(std::remove_if(order.begin(), order.end(),
                                   [](const std::unique_ptr<Entry>& e) { return !e->alive(); }),
                    order.end());
        deadCount = 0;
    }
};

void* ActionManager::recordOf(const Node* target, std::uint64_t manager) {
    return target->m_actionHandle.get(manager);
}

void ActionManager::setRecord(const Node* target, std::uint64_t manager, void* record) {
    target->m_actionHandle.set(manager, record);
}

ActionManager::ActionManager() : m_impl(new Impl) {}

ActionManager::~ActionManager() {
    // Targets may already be gone when the manager goes, so actions are
    // released without stop(). The state is emptied first: releasing an
    // action may destroy nodes that call back into this manager (and even
    // add actions, which the next round releases).
    while (!m_impl->order.empty()) {
        std::vector<std::unique_ptr<Entry>> order = std::move(m_impl->order);
        m_impl->order.clear();
        // A new id first: the nodes' handles to the records going here read
        // as empty from now on.
        m_impl->id = Node::newServiceId();
        m_impl->targets.clear();
        m_impl->liveCount = 0;
        m_impl->deadCount = 0;
        for (auto& e : order) {
            if (e->alive()) {
                Action* a = e->action;
                e->action = nullptr;
                a->release();
            }
        }
    }
    delete m_impl;
    m_impl = nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (m_impl->findEntry(action)) return;  // already running

    TargetRecord& rec = m_impl->recordFor(target, paused);

    auto entry = std::make_unique<Entry>();
    entry->action = action;
    entry->target = target;
    entry->paused = rec.paused;
    Entry* e = entry.get();
    m_impl->order.push_back(std::move(entry));
    rec.entries.push_back(e);
    m_impl->setEntry(action, e);
    ++m_impl->liveCount;
    action->retain();

    // Started last: a start hook that touches the manager sees the action in.
    action->startWithTarget(target);
}

void ActionManager::removeAllActions() {
    RemovedActions removed;
    for (auto& e : m_impl->order) {
        if (e->alive()) removed.push_back(m_impl->detach(e.get()));
    }
    // Pause states stay: they describe the nodes, not their actions.
    for (std::size_t i = m_impl->targets.slots(); i-- > 0;) {
        TargetRecord* rec = m_impl->targets.at(i);
        if (rec && !rec->paused) m_impl->eraseRecord(rec);
    }
    m_impl->compactIfIdle(true);
    m_impl->finishRemoved(removed);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    if (!target) return;
    TargetRecord* rec = m_impl->findRecord(target);
    if (!rec) return;
    // The record goes as a whole: its list is emptied first, not entry by entry.
    std::vector<Entry*> entries;
    entries.swap(rec->entries);
    RemovedActions removed;
    for (Entry* e : entries) removed.push_back(m_impl->detach(e));
    m_impl->eraseRecord(rec);
    m_impl->compactIfIdle(false);
    m_impl->finishRemoved(removed);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* e = m_impl->findEntry(action);
    if (!e) return;
    const Node* target = e->target;
    RemovedActions removed;
    removed.push_back(m_impl->detach(e));
    m_impl->dropRecordIfUnused(target);
    m_impl->compactIfIdle(false);
    m_impl->finishRemoved(removed);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (!target || tag == Action::INVALID_TAG) return;
    TargetRecord* rec = m_impl->findRecord(target);
    if (!rec) return;
    for (Entry* e : rec->entries) {
        if (e->action->getTag() == tag) {
            removeAction(e->action);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    if (!target || tag == Action::INVALID_TAG) return;
    TargetRecord* rec = m_impl->findRecord(target);
    if (!rec) return;
    RemovedActions removed;
    const std::vector<Entry*> entries = rec->entries;
    for (Entry* e : entries) {
        if (e->action->getTag() == tag) removed.push_back(m_impl->detach(e));
    }
    m_impl->dropRecordIfUnused(target);
    m_impl->compactIfIdle(false);
    m_impl->finishRemoved(removed);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (!target || tag == Action::INVALID_TAG) return nullptr;
    const TargetRecord* rec = m_impl->findRecord(target);
    if (!rec) return nullptr;
    for (Entry* e : rec->entries) {
        if (e->action->getTag() == tag) return e->action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetRecord* rec = m_impl->findRecord(target);
    return rec ? rec->entries.size() : 0;
}

std::size_t ActionManager::getNumberOfRunningActions() const { return m_impl->liveCount; }

void ActionManager::pauseTarget(Node* target) {
    if (!target) return;
    Impl::setPaused(m_impl->recordFor(target, true), true);
}

void ActionManager::resumeTarget(Node* target) {
    if (!target) return;
    TargetRecord* rec = m_impl->findRecord(target);
    if (!rec) return;
    Impl::setPaused(*rec, false);
    m_impl->dropRecordIfUnused(target);
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetRecord* rec = m_impl->findRecord(target);
    return rec && rec->paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    // In add order, so the result does not depend on hashing.
    for (auto& e : m_impl->order) {
        if (!e->alive() || e->paused) continue;
        Impl::setPaused(*m_impl->findRecord(e->target), true);
        paused.push_back(e->target);
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* n : targets) resumeTarget(n);
}

void ActionManager::update(float dt) {
    Impl& impl = *m_impl;
    ++impl.updateDepth;
    // Entries added during this pass lie past `count` and wait for the next.
    const std::size_t count = impl.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry* e = impl.order[i].get();
        if (!e->alive() || e->paused) continue;
        Action* action = e->action;
        Node* target = e->target;
        // Both stay alive through the step, whatever its callbacks do.
        action->retain();
        target->retain();
        action->step(dt);
        if (e->alive() && action->isDone()) {
            action->stop();
            // stop() may have removed it already.
            if (e->alive()) {
                Action* a = impl.detach(e);
                impl.dropRecordIfUnused(target);
                a->release();
            }
        }
        target->release();
        action->release();
    }
    --impl.updateDepth;
    impl.compactIfIdle(true);
}

}  // namespace engine
