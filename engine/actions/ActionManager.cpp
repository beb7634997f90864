#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <memory>
#include <vector>
#include <utility>

#include "engine/actions/Action.h"
#include "engine/base/Node.h"
#include "engine/base/OwnedSlots.h"
#include "engine/base/SmallObjectPool.h"

namespace engine {

namespace {

// A short list of pointers that keeps up to N of them in itself and the rest
// in one block from the small-object pool. Most targets run one or two
// actions at a time, so their record holds its entries without a list of
// its own, and a pass that pauses or stops a node reads one line less.
template <typename T, std::size_t N>
class InlineList {
public:
    InlineList() : m_data(m_inline) {}
    ~InlineList() { freeBlock(); }
    InlineList(const InlineList& other) : InlineList() {
        for (T v : other) push_back(v);
    }
    InlineList& operator=(const InlineList&) = delete;

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T operator[](std::size_t i) const { return m_data[i]; }
    void push_back(T v) {
        if (m_size == m_capacity) grow();
        m_data[m_size++] = v;
    }
    // Removes v, keeping the order of the others.
    void erase(T v) {
        T* at = std::find(begin(), end(), v);
        if (at == end()) return;
        std::copy(at + 1, end(), at);
        --m_size;
    }
    void clear() { m_size = 0; }

private:
    void grow() {
        const std::size_t capacity = static_cast<std::size_t>(m_capacity) * 2;
        T* block = static_cast<T*>(SmallObjectPool::allocateObject(capacity * sizeof(T)));
        std::copy(begin(), end(), block);
        freeBlock();
        m_data = block;
        m_capacity = static_cast<std::uint32_t>(capacity);
    }
    void freeBlock() {
        if (m_data != m_inline) SmallObjectPool::deallocateObject(m_data, m_capacity * sizeof(T));
        m_data = m_inline;
        m_capacity = N;
    }

    T* m_data;
    std::uint32_t m_size = 0;
    std::uint32_t m_capacity = N;
    T m_inline[N];
};

struct TargetRecord;

struct Entry : PoolAllocated {
    // Two words, so that four entries share a line in a frame's pass.
    Action* action = nullptr;  // retained; null once the entry is dead

    bool alive() const { return action != nullptr; }
    Node* target() const { return reinterpret_cast<Node*>(m_target & ~kPausedBit); }
    // Mirrors the target record's state, so that a frame's pass reads only
    // the entry and its action.
    bool paused() const { return (m_target & kPausedBit) != 0; }
    void setTarget(Node* target, bool paused) {
        m_target = reinterpret_cast<std::uintptr_t>(target) | (paused ? kPausedBit : 0);
    }
    void setPaused(bool paused) { setTarget(target(), paused); }

private:
    // A node's address leaves its lowest bit free for the pause state.
    static constexpr std::uintptr_t kPausedBit = 1;
    static_assert(alignof(Node) > 1, "a node's address has a spare bit");
    std::uintptr_t m_target = 0;
};

struct TargetRecord : PoolAllocated {
    Node* target = nullptr;
    std::uint32_t index = 0;  // its slot in Impl::targets
    bool paused = false;
    InlineList<Entry*, 2> entries;  // alive entries, in add order
};

// Actions taken out of the manager, to be stopped and released once its
// bookkeeping is consistent again.
using RemovedActions = InlineList<Action*, 4>;

}  // namespace

// An action being stepped. The manager's own reference keeps it alive
// through its step, so the step writes nothing to the action's count: a
// callback that removes it (which would release that reference) leaves the
// release to the end of the step instead. Steps nest when a callback runs
// a pass of its own.
struct Stepping {
    Action* action = nullptr;
    Stepping* outer = nullptr;
    bool released = false;  // the manager has let go; release when the step ends
};

struct ActionManager::Impl {
    // Every entry in add order; dead ones are dropped when no update runs.
    std::vector<std::unique_ptr<Entry>> order;
    Stepping* stepping = nullptr;  // the innermost step under way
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
        for (Entry* e : rec.entries) e->setPaused(paused);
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
        if (TargetRecord* rec = findRecord(e->target())) rec->entries.erase(e);
        Action* a = e->action;
        e->action = nullptr;
        return a;
    }

    // Gives up the manager's reference to an action it no longer runs; while
    // the action's step is under way, that step releases it when it ends.
    void letGo(Action* a) {
        for (Stepping* s = stepping; s; s = s->outer) {
            if (s->action == a && !s->released) {
                s->released = true;
                return;
            }
        }
        a->release();
    }
    // The end of a step: the release it was left, if any, goes to a step of
    // the same action further out (the action is still in use there), or
    // happens now.
    void endStep(Stepping& s) {
        stepping = s.outer;
        if (!s.released) return;
        for (Stepping* o = s.outer; o; o = o->outer) {
            if (o->action == s.action && !o->released) {
                o->released = true;
                return;
            }
        }
        s.action->release();
    }

    // Stops (when still attached) and lets go of actions taken out of the
    // manager.
    void finishRemoved(RemovedActions& removed) {
        for (Action* a : removed) {
            if (a->getTarget()) a->stop();
            letGo(a);
        }
        removed.clear();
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
    entry->setTarget(target, rec.paused);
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
    const InlineList<Entry*, 2> entries = rec->entries;
    rec->entries.clear();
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
    const Node* target = e->target();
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
    const InlineList<Entry*, 2> entries = rec->entries;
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
        if (!e->alive() || e->paused()) continue;
        Impl::setPaused(*m_impl->findRecord(e->target()), true);
        paused.push_back(e->target());
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* n : targets) resumeTarget(n);
}

namespace {
// How far ahead of the entry being stepped each level of its memory is asked
// for: the entry, then its action and target, then the action's parts level
// by level. Each stage reads only pointers that an earlier stage fetched, and
// the gap between stages (eight entries, several hundred nanoseconds of
// stepping) outlasts a fetch from main memory even while other work keeps
// the memory busy, so a stage's own loads hit.
constexpr std::size_t kStageGap = 8;
constexpr int kPartLevels = 3;
constexpr std::size_t kActionAhead = (kPartLevels + 1) * kStageGap;
constexpr std::size_t kEntryAhead = kActionAhead + kStageGap;

void prefetchAhead(const std::vector<std::unique_ptr<Entry>>& order, std::size_t i, std::size_t count,
                   std::size_t targetBytes) {
    if (i + kEntryAhead < count) prefetchObject(order[i + kEntryAhead].get(), sizeof(Entry));
    if (i + kActionAhead < count) {
        const Entry* e = order[i + kActionAhead].get();
        if (e->alive()) {
            prefetchObject(e->action, detail::kStepBytes);
            prefetchObject(e->target(), targetBytes);
        }
    }
    for (int level = 0; level < kPartLevels; ++level) {
        const std::size_t at = i + static_cast<std::size_t>(kPartLevels - level) * kStageGap;
        if (at >= count) continue;
        const Entry* e = order[at].get();
        if (e->alive()) e->action->prefetchParts(level, Action::PartsRead::kStep);
    }
}
}  // namespace

// What a step reads of its target: the count and flags in the node's first
// line and the position, rotation and scale the actions set, which Node
// keeps together at its front. Less than Node::kHotBytes, whose tail (the
// transform, the size) only the visit and the touch read.
std::size_t ActionManager::targetStepBytes(const Node* n) {
    const char* at = reinterpret_cast<const char*>(n);
    const char* end = std::max({reinterpret_cast<const char*>(&n->m_position + 1),
                                reinterpret_cast<const char*>(&n->m_rotation + 1),
                                reinterpret_cast<const char*>(&n->m_scaleY + 1),
                                reinterpret_cast<const char*>(&n->m_transformDirty + 1)});
    return static_cast<std::size_t>(end - at);
}

void ActionManager::prefetchTargetState(const Node* target, int level) const {
    const TargetRecord* rec = m_impl->findRecord(target);
    if (!rec) return;
    switch (level) {
        case 0: prefetchObject(rec, sizeof(TargetRecord)); return;
        case 1:
            for (const Entry* e : rec->entries) prefetchObject(e, sizeof(Entry));
            return;
        default:
            // A running target's next step in a life-cycle pass is its
            // pause, which reads the record and the entries only; a paused
            // one's is its cleanup, which stops and releases the actions.
            if (!rec->paused) return;
            for (const Entry* e : rec->entries) {
                if (!e->alive()) continue;
                // Releasing an action releases every part, at every depth.
                if (level == 2) prefetchObject(e->action, detail::kStepBytes);
                else e->action->prefetchParts(level - 3, Action::PartsRead::kEvery);
            }
            return;
    }
}

void ActionManager::update(float dt) {
    Impl& impl = *m_impl;
    ++impl.updateDepth;
    // Entries added during this pass lie past `count` and wait for the next.
    const std::size_t count = impl.order.size();
    const std::size_t targetBytes = count > 0 ? targetStepBytes(impl.order[0]->target()) : 0;
    for (std::size_t i = 0; i < count; ++i) {
        prefetchAhead(impl.order, i, count, targetBytes);
        Entry* e = impl.order[i].get();
        if (!e->alive() || e->paused()) continue;
        Action* action = e->action;
        Node* target = e->target();
        // Both stay alive through the step, whatever its callbacks do: the
        // target by a reference of the step's, the action by the manager's.
        target->retain();
        Stepping step;
        step.action = action;
        step.outer = impl.stepping;
        impl.stepping = &step;
        action->step(dt);
        if (e->alive() && action->isDone()) {
            action->stop();
            // stop() may have removed it already.
            if (e->alive()) {
                impl.letGo(impl.detach(e));
                impl.dropRecordIfUnused(target);
            }
        }
        impl.endStep(step);
        target->release();
    }
    --impl.updateDepth;
    impl.compactIfIdle(true);
}

}  // namespace engine
