#include "engine/base/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/EngineThread.h"

namespace engine {

namespace {
// Float rounding allowance of the timer comparisons (seconds).
constexpr double kTimeEpsilon = 1e-6;
// A list far bigger than what it holds (eight times, and more than this many
// slots) gives back its buffer only after this many passes in that state.
constexpr std::size_t kSlackSlots = 64;
constexpr std::size_t kShrinkAfterPasses = 300;

// The ids of the schedulers that exist, so that a node's handle left by one
// that has gone can be told from one held by another that still runs.
std::vector<std::uint64_t>& liveIds() {
    static std::vector<std::uint64_t> ids;
    return ids;
}

bool isLive(std::uint64_t id) {
    const auto& ids = liveIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void forgetId(std::uint64_t id) {
    auto& ids = liveIds();
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
}
}  // namespace

struct Scheduler::UpdateEntry {
    ccSchedulerFunc fn;
    TargetRecord* record = nullptr;  // valid while not removed
    std::size_t pos = 0;             // in its priority's bucket
    int priority = 0;
    bool paused = false;   // mirrors the target's state
    bool pending = false;  // added during a pass, not in a bucket yet
    bool removed = false;
};

struct Scheduler::Timer {
    SEL_SCHEDULE selector = nullptr;  // null for keyed timers
    Ref* ref = nullptr;               // selector timers
    std::string key;                  // keyed timers
    ccSchedulerFunc fn;               // keyed timers
    TargetRecord* record = nullptr;   // valid while not removed
    std::size_t pos = 0;              // in m_timers
    float interval = 0.f;
    float delay = 0.f;                // while above 0, the first firing waits for it
    double elapsed = 0.0;
    unsigned int firesLeft = 0;       // after the next one; kRepeatForever: no end
    bool paused = false;    // mirrors the target's state
    bool pending = false;   // added during a pass, not in m_timers yet
    bool removed = false;
    bool firstPass = true;  // counts as elapsed 0 (the one time base)

    bool matches(SEL_SCHEDULE sel, const std::string* k) const {
        if (k) return selector == nullptr && key == *k;
        return selector != nullptr && selector == sel;
    }
};

Scheduler::Target::Target(const Ref* ref) : m_node(dynamic_cast<const Node*>(ref)), m_address(ref) {
    if (m_node) m_address = m_node;
}

// --- slot lists ------------------------------------------------------------

template <typename Entry>
void Scheduler::SlotList<Entry>::push(std::unique_ptr<Entry> entry) {
    entry->pos = m_base + m_slots.size();
    m_slots.push_back(std::move(entry));
}

template <typename Entry>
std::unique_ptr<Entry> Scheduler::SlotList<Entry>::take(Entry* entry) {
    const std::size_t at = entry->pos - m_base;
    std::unique_ptr<Entry> out = std::move(m_slots[at]);
    ++m_holes;
    // Holes at the ends go at once, without reading any entry.
    if (at + 1 == m_slots.size()) {
        while (m_slots.size() > m_head && !m_slots.back()) {
            m_slots.pop_back();
            --m_holes;
        }
    }
    if (at == m_head) {
        while (m_head < m_slots.size() && !m_slots[m_head]) {
            ++m_head;
            --m_holes;
        }
    }
    if (m_holes > 0 && m_holes * 2 >= m_slots.size() - m_head) dropHoles();
    // The leading holes are given up once they are half the slots: the
    // entries keep their positions, the base moves.
    if (m_head > 0 && m_head * 2 >= m_slots.size()) {
        m_slots.erase(m_slots.begin(), m_slots.begin() + static_cast<std::ptrdiff_t>(m_head));
        m_base += m_head;
        m_head = 0;
    }
    return out;
}

template <typename Entry>
void Scheduler::SlotList<Entry>::dropHoles() {
    std::size_t out = m_head;
    for (std::size_t i = m_head; i < m_slots.size(); ++i) {
        if (!m_slots[i]) continue;
        if (i != out) {
            m_slots[out] = std::move(m_slots[i]);
            m_slots[out]->pos = m_base + out;
        }
        ++out;
    }
    m_slots.resize(out);
    m_holes = 0;
}

template <typename Entry>
std::vector<std::unique_ptr<Entry>> Scheduler::SlotList<Entry>::takeAll() {
    std::vector<std::unique_ptr<Entry>> all = std::move(m_slots);
    m_slots.clear();
    m_base += all.size();
    m_head = 0;
    m_holes = 0;
    m_oversizedPasses = 0;
    return all;
}

template <typename Entry>
bool Scheduler::SlotList<Entry>::afterPass() {
    const std::size_t live = m_slots.size() - m_head - m_holes;
    if (m_slots.capacity() <= 8 * live + kSlackSlots) {
        m_oversizedPasses = 0;
        return false;
    }
    if (++m_oversizedPasses < kShrinkAfterPasses) return false;
    m_oversizedPasses = 0;
    dropHoles();
    std::vector<std::unique_ptr<Entry>> kept;
    kept.reserve(2 * live);
    for (std::size_t i = m_head; i < m_slots.size(); ++i) kept.push_back(std::move(m_slots[i]));
    m_base += m_head;
    m_head = 0;
    m_slots.swap(kept);
    return live == 0;
}

// --- life -----------------------------------------------------------------

Scheduler::Scheduler() { renewId(); }

Scheduler::~Scheduler() {
    // Destroying a callback may release objects that call back in here, and
    // even schedule again: empty until nothing is left.
    for (;;) {
        bool any = !m_timers.empty() || m_recordCount > 0 || !m_doomedDuringPass.empty();
        for (const auto& kv : m_updates) any = any || !kv.second.empty();
        if (!any) break;
        m_doomedDuringPass.clear();
        unscheduleAll();
    }
    forgetId(m_id);
}

void Scheduler::renewId() {
    if (m_id != 0) forgetId(m_id);
    m_id = Node::newServiceId();
    liveIds().push_back(m_id);
}

// --- targets ---------------------------------------------------------------

Scheduler::TargetRecord* Scheduler::findRecord(const Target& target) const {
    if (const Node* node = target.m_node) {
        const Node::ServiceHandle& handle = node->m_schedulerHandle;
        if (handle.owner == m_id) return static_cast<TargetRecord*>(handle.state);
        // Another scheduler's handle: this one keeps the node by address,
        // if at all.
        if (handle.owner == 0 || m_byAddress.empty()) return nullptr;
    }
    if (!target.m_address || m_byAddress.empty()) return nullptr;
    ++m_addressLookups;
    auto it = m_byAddress.find(target.m_address);
    return it == m_byAddress.end() ? nullptr : it->second;
}

Scheduler::TargetRecord& Scheduler::recordFor(const Target& target) {
    if (TargetRecord* found = findRecord(target)) return *found;
    auto record = std::make_unique<TargetRecord>();
    TargetRecord* r = record.get();
    if (const Node* node = target.m_node) {
        Node::ServiceHandle& handle = node->m_schedulerHandle;
        if (handle.owner == 0 || handle.owner == m_id || !isLive(handle.owner)) {
            handle.set(m_id, r);
            r->target = node;
            r->inHandle = true;
        }
    }
    if (!r->inHandle) {
        r->target = target.m_address;
        ++m_addressLookups;
        m_byAddress.emplace(r->target, r);
    }
    if (m_freeRecordSlots.empty()) {
        r->slot = m_records.size();
        m_records.push_back(std::move(record));
        // Room for every slot to come free, so that a teardown never grows
        // (and frees) the list of free slots.
        m_freeRecordSlots.reserve(m_records.capacity());
    } else {
        r->slot = m_freeRecordSlots.back();
        m_freeRecordSlots.pop_back();
        m_records[r->slot] = std::move(record);
    }
    ++m_recordCount;
    return *r;
}

void Scheduler::eraseRecord(TargetRecord* record) {
    if (record->inHandle) {
        static_cast<const Node*>(record->target)->m_schedulerHandle.set(m_id, nullptr);
    } else {
        ++m_addressLookups;
        m_byAddress.erase(record->target);
    }
    const std::size_t slot = record->slot;
    m_records[slot].reset();
    --m_recordCount;
    if (m_recordCount == 0) {
        // All slots are free: start again from the first.
        m_records.clear();
        m_freeRecordSlots.clear();
    } else {
        m_freeRecordSlots.push_back(slot);
    }
}

void Scheduler::dropRecordIfUnused(TargetRecord* record) {
    if (!record->update && record->timers.empty() && !record->paused) eraseRecord(record);
}

void Scheduler::setPaused(TargetRecord& record, bool paused) {
    if (record.paused == paused) return;
    record.paused = paused;
    if (record.update) record.update->paused = paused;
    for (Timer* t : record.timers) t->paused = paused;
}

ccSchedulerFunc Scheduler::retire(UpdateEntry* entry) {
    ccSchedulerFunc doomed;
    if (entry->removed) return doomed;
    entry->removed = true;
    if (entry->priority != PRIORITY_SYSTEM) --m_liveUpdates;
    if (entry->record->update == entry) entry->record->update = nullptr;
    if (m_updating) {
        if (!entry->pending) m_updatesRetired.push_back(entry);
        return doomed;
    }
    doomed.swap(entry->fn);
    bucketOf(entry).take(entry);  // the entry goes here, its callback with the caller
    return doomed;
}

ccSchedulerFunc Scheduler::retire(Timer* timer) {
    ccSchedulerFunc doomed;
    if (timer->removed) return doomed;
    timer->removed = true;
    --m_liveTimers;
    // The last timer takes its place: the order of a target's timers does
    // not matter.
    std::vector<Timer*>& timers = timer->record->timers;
    *std::find(timers.begin(), timers.end(), timer) = timers.back();
    timers.pop_back();
    if (m_updating) {
        if (!timer->pending) m_timersRetired.push_back(timer);
        return doomed;
    }
    doomed.swap(timer->fn);
    m_timers.take(timer);
    return doomed;
}

// --- updates -------------------------------------------------------------

Scheduler::UpdateBucket& Scheduler::bucketOf(const UpdateEntry* entry) {
    // A handful of priorities at most.
    return m_updates.find(entry->priority)->second;
}

void Scheduler::appendUpdate(std::unique_ptr<UpdateEntry> entry) {
    // Scheduling order is append order: an entry scheduled later never goes
    // before one of its priority scheduled earlier.
    UpdateBucket& bucket = m_updates[entry->priority];
    entry->pending = false;
    bucket.push(std::move(entry));
}

void Scheduler::scheduleUpdateFunction(Target target, ccSchedulerFunc fn, int priority, bool paused) {
    if (!target || !fn) return;
    ccSchedulerFunc doomed;
    TargetRecord& record = recordFor(target);
    if (paused) setPaused(record, true);
    if (UpdateEntry* existing = record.update) {
        if (existing->priority == priority) {
            doomed.swap(existing->fn);
            existing->fn = std::move(fn);
            // During a pass it may be the update that is running.
            if (m_updating) m_doomedDuringPass.push_back(std::move(doomed));
            return;
        }
        // Another priority: move it (a fresh entry goes last in its priority).
        doomed = retire(existing);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->record = &record;
    entry->fn = std::move(fn);
    entry->priority = priority;
    entry->paused = record.paused;
    record.update = entry.get();
    if (priority != PRIORITY_SYSTEM) ++m_liveUpdates;
    if (m_updating) {
        entry->pending = true;
        m_updatesAdded.push_back(std::move(entry));
        return;
    }
    appendUpdate(std::move(entry));
}

void Scheduler::unscheduleUpdate(Target target) {
    TargetRecord* record = findRecord(target);
    if (!record || !record->update) return;
    ccSchedulerFunc doomed = retire(record->update);
    dropRecordIfUnused(record);
}

bool Scheduler::isUpdateScheduled(Target target) const {
    const TargetRecord* r = findRecord(target);
    return r && r->update;
}

// --- timers ----------------------------------------------------------------

Scheduler::Timer* Scheduler::findTimer(const TargetRecord* record, SEL_SCHEDULE selector, const std::string* key) {
    if (!record) return nullptr;
    for (Timer* t : record->timers)
        if (t->matches(selector, key)) return t;
    return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, const Target& target, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (interval < 0.f) interval = 0.f;
    if (delay < 0.f) delay = 0.f;
    TargetRecord& record = recordFor(target);
    if (paused) setPaused(record, true);
    const std::string* key = timer->selector ? nullptr : &timer->key;
    if (Timer* existing = findTimer(&record, timer->selector, key)) {
        existing->interval = interval;
        return;
    }
    timer->record = &record;
    timer->interval = interval;
    timer->delay = delay;
    timer->firesLeft = repeat;
    timer->paused = record.paused;
    record.timers.push_back(timer.get());
    ++m_liveTimers;
    if (m_updating) {
        timer->pending = true;
        m_timersAdded.push_back(std::move(timer));
    } else {
        m_timers.push(std::move(timer));
    }
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    auto t = std::make_unique<Timer>();
    t->ref = target;
    t->selector = selector;
    addTimer(std::move(t), Target(target), interval, repeat, delay, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0.f, paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, Target target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target) return;
    auto t = std::make_unique<Timer>();
    t->key = key;
    t->fn = callback;
    addTimer(std::move(t), target, interval, repeat, delay, paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, Target target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.f, paused, key);
}

void Scheduler::unscheduleTimer(const Target& target, SEL_SCHEDULE selector, const std::string* key) {
    TargetRecord* record = findRecord(target);
    Timer* t = findTimer(record, selector, key);
    if (!t) return;
    ccSchedulerFunc doomed = retire(t);
    dropRecordIfUnused(record);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Target target) { unscheduleTimer(target, selector, nullptr); }

void Scheduler::unschedule(const std::string& key, Target target) { unscheduleTimer(target, nullptr, &key); }

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Target target) const {
    return findTimer(findRecord(target), selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, Target target) const {
    return findTimer(findRecord(target), nullptr, &key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(Target target) { unscheduleAllForTarget(target, false); }

void Scheduler::unscheduleAllForTarget(const Target& target, bool forget) {
    TargetRecord* r = findRecord(target);
    if (!r) return;
    // The callbacks wait here until the scheduler is sound again.
    std::vector<ccSchedulerFunc> doomed;
    if (r->update) doomed.push_back(retire(r->update));
    while (!r->timers.empty()) doomed.push_back(retire(r->timers.back()));
    if (forget)
        eraseRecord(r);
    else
        dropRecordIfUnused(r);
}

void Scheduler::unscheduleAll() {
    // A fresh id: every node's handle to a record here reads as empty now.
    renewId();
    std::vector<std::unique_ptr<TargetRecord>> records = std::move(m_records);
    m_records.clear();
    m_freeRecordSlots.clear();
    m_recordCount = 0;
    m_byAddress.clear();
    m_liveUpdates = 0;
    m_liveTimers = 0;
    if (m_updating) {
        // A callback may be running: everything is marked and leaves when
        // the pass ends. The records go now; no removed entry reads its own.
        auto mark = [](auto* e, auto& retired) {
            if (e && !e->removed) {
                e->removed = true;
                retired.push_back(e);
            }
        };
        for (auto& kv : m_updates)
            for (std::size_t i = kv.second.first(); i < kv.second.end(); ++i) mark(kv.second.at(i), m_updatesRetired);
        for (std::size_t i = m_timers.first(); i < m_timers.end(); ++i) mark(m_timers.at(i), m_timersRetired);
        for (auto& e : m_updatesAdded) e->removed = true;
        for (auto& t : m_timersAdded) t->removed = true;
        return;
    }
    std::vector<std::vector<std::unique_ptr<UpdateEntry>>> updates;
    for (auto& kv : m_updates) updates.push_back(kv.second.takeAll());
    m_updates.clear();
    std::vector<std::unique_ptr<Timer>> timers = m_timers.takeAll();
    // The entries and their callbacks are destroyed here, after the lists
    // are sound.
}

void Scheduler::pauseTarget(Target target) {
    if (target) setPaused(recordFor(target), true);
}

void Scheduler::resumeTarget(Target target) {
    TargetRecord* record = findRecord(target);
    if (!record) return;
    setPaused(*record, false);
    dropRecordIfUnused(record);
}

bool Scheduler::isTargetPaused(Target target) const {
    const TargetRecord* r = findRecord(target);
    return r && r->paused;
}

void Scheduler::forgetTarget(Target target) { unscheduleAllForTarget(target, true); }

void Scheduler::performFunctionInEngineThread(std::function<void()> fn) { runOnEngineThread(std::move(fn)); }

std::size_t Scheduler::getNumberOfUpdates() const { return m_liveUpdates; }

std::size_t Scheduler::getNumberOfTimers() const { return m_liveTimers; }

// --- the pass ----------------------------------------------------------------

void Scheduler::update(float dt) {
    if (m_updating) return;  // no nested passes
    dt *= m_timeScale;
    m_updating = true;

    // Nothing joins or leaves these lists during the pass (additions wait in
    // the *Added lists, removals are marked), so indexes stay valid.
    for (auto& kv : m_updates) {
        UpdateBucket& bucket = kv.second;
        for (std::size_t i = bucket.first(); i < bucket.end(); ++i) {
            UpdateEntry* e = bucket.at(i);
            if (!e || e->removed || e->paused) continue;
            e->fn(dt);
        }
    }

    for (std::size_t i = m_timers.first(); i < m_timers.end(); ++i) {
        Timer* t = m_timers.at(i);
        if (!t || t->removed || t->paused) continue;
        if (t->firstPass)
            t->firstPass = false;
        else
            t->elapsed += dt;
        const bool due = t->elapsed + kTimeEpsilon >= (t->delay > 0.f ? t->delay : t->interval);
        if (!due) continue;
        const float passed = static_cast<float>(t->elapsed);
        t->elapsed = 0.0;
        t->delay = 0.f;
        const bool last = t->firesLeft == 0;
        if (t->firesLeft != kRepeatForever && !last) --t->firesLeft;
        if (last) {
            // Gone before its last call, so the callback can schedule the same
            // key or selector afresh.
            TargetRecord* record = t->record;
            retire(t);
            dropRecordIfUnused(record);
        }
        if (t->selector) {
            (t->ref->*(t->selector))(passed);
        } else {
            t->fn(passed);
        }
    }

    m_updating = false;

    // What was removed during the pass leaves its list; what was added joins,
    // in order. Their callbacks go last, once the lists are sound.
    std::vector<ccSchedulerFunc> callbacks;
    auto collect = [&callbacks](auto& entry) {
        if (entry->fn) {
            callbacks.emplace_back();
            callbacks.back().swap(entry->fn);
        }
    };
    for (UpdateEntry* e : m_updatesRetired) {
        collect(e);
        bucketOf(e).take(e);
    }
    m_updatesRetired.clear();
    for (Timer* t : m_timersRetired) {
        collect(t);
        m_timers.take(t);
    }
    m_timersRetired.clear();
    if (!m_updatesAdded.empty()) {
        auto added = std::move(m_updatesAdded);
        m_updatesAdded.clear();
        for (auto& e : added) {
            if (e->removed)
                collect(e);
            else
                appendUpdate(std::move(e));
        }
    }
    if (!m_timersAdded.empty()) {
        auto added = std::move(m_timersAdded);
        m_timersAdded.clear();
        for (auto& t : added) {
            if (t->removed) {
                collect(t);
            } else {
                t->pending = false;
                m_timers.push(std::move(t));
            }
        }
    }
    for (auto it = m_updates.begin(); it != m_updates.end();) {
        if (it->second.afterPass())
            it = m_updates.erase(it);
        else
            ++it;
    }
    m_timers.afterPass();
    auto doomed = std::move(m_doomedDuringPass);
    m_doomedDuringPass.clear();
}

}  // namespace engine
