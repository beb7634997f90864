#include "engine/base/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/EngineThread.h"

namespace engine {

namespace {
// Float rounding allowance of the timer comparisons (seconds).
constexpr double kTimeEpsilon = 1e-6;

// Drops the removed entries of `list`, keeping the order of the rest. The
// callbacks they still hold (those retired during a pass) move to
// `callbacks`, for the caller to destroy once the lists are sound; the rest
// of an entry is plain data.
template <typename Entry>
void dropRemoved(std::vector<std::unique_ptr<Entry>>& list, std::vector<ccSchedulerFunc>& callbacks) {
    for (auto& e : list) {
        if (e->removed && e->fn) {
            callbacks.emplace_back();
            callbacks.back().swap(e->fn);
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->removed; }), list.end());
}
}  // namespace

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    ccSchedulerFunc fn;
    int priority = 0;
    bool paused = false;   // mirrors the target's state
    bool pending = false;  // added during a pass, not in a bucket yet
    bool removed = false;
};

struct Scheduler::Timer {
    const void* target = nullptr;
    Ref* ref = nullptr;                  // selector timers
    SEL_SCHEDULE selector = nullptr;     // null for keyed timers
    std::string key;                     // keyed timers
    ccSchedulerFunc fn;                  // keyed timers
    float interval = 0.f;
    float delay = 0.f;
    unsigned int repeat = 0;
    unsigned int timesFired = 0;
    double elapsed = 0.0;
    bool inDelay = false;
    bool firstPass = true;  // counts as elapsed 0 (the one time base)
    bool paused = false;    // mirrors the target's state
    bool removed = false;

    bool matches(SEL_SCHEDULE sel, const std::string* k) const {
        if (k) return selector == nullptr && key == *k;
        return selector != nullptr && selector == sel;
    }
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    // Emptied before the entries go: destroying a callback may release
    // objects that call back in here.
    auto updates = std::move(m_updates);
    auto updatesAdded = std::move(m_updatesAdded);
    auto timers = std::move(m_timers);
    auto timersAdded = std::move(m_timersAdded);
    m_updates.clear();
    m_updatesAdded.clear();
    m_timers.clear();
    m_timersAdded.clear();
    m_targets.clear();
}

// --- targets ---------------------------------------------------------------

const Scheduler::TargetRecord* Scheduler::findRecord(const void* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : &it->second;
}

void Scheduler::dropRecordIfUnused(Targets::iterator it) {
    const TargetRecord& r = it->second;
    if (!r.update && r.timers.empty() && !r.paused) m_targets.erase(it);
}

void Scheduler::setPaused(TargetRecord& record, bool paused) {
    if (record.paused == paused) return;
    record.paused = paused;
    if (record.update) record.update->paused = paused;
    for (Timer* t : record.timers) t->paused = paused;
}

ccSchedulerFunc Scheduler::retire(UpdateEntry* entry, TargetRecord& record) {
    ccSchedulerFunc doomed;
    if (entry->removed) return doomed;
    entry->removed = true;
    if (entry->priority != PRIORITY_SYSTEM) --m_liveUpdates;
    if (record.update == entry) record.update = nullptr;
    if (!entry->pending) ++m_updates[entry->priority].dead;
    if (!m_updating) doomed.swap(entry->fn);
    return doomed;
}

ccSchedulerFunc Scheduler::retire(Timer* timer, TargetRecord& record) {
    ccSchedulerFunc doomed;
    if (timer->removed) return doomed;
    timer->removed = true;
    --m_liveTimers;
    ++m_deadTimers;
    auto& list = record.timers;
    list.erase(std::remove(list.begin(), list.end(), timer), list.end());
    if (!m_updating) doomed.swap(timer->fn);
    return doomed;
}

void Scheduler::compactUpdates(int priority, bool force) {
    if (m_updating) return;
    auto it = m_updates.find(priority);
    if (it == m_updates.end()) return;
    UpdateBucket& bucket = it->second;
    if (bucket.dead == 0 || (!force && bucket.dead * 2 < bucket.entries.size())) return;
    std::vector<ccSchedulerFunc> callbacks;
    dropRemoved(bucket.entries, callbacks);
    bucket.dead = 0;
    if (bucket.entries.empty()) m_updates.erase(it);
    // `callbacks` are destroyed here, after the lists are sound.
}

void Scheduler::compactTimers(bool force) {
    if (m_updating) return;
    if (m_deadTimers == 0 || (!force && m_deadTimers * 2 < m_timers.size())) return;
    std::vector<ccSchedulerFunc> callbacks;
    dropRemoved(m_timers, callbacks);
    dropRemoved(m_timersAdded, callbacks);
    m_deadTimers = 0;
}

void Scheduler::compactAll() {
    if (m_updating) return;
    std::vector<ccSchedulerFunc> callbacks;
    for (auto it = m_updates.begin(); it != m_updates.end();) {
        if (it->second.dead > 0) {
            dropRemoved(it->second.entries, callbacks);
            it->second.dead = 0;
        }
        if (it->second.entries.empty())
            it = m_updates.erase(it);
        else
            ++it;
    }
    dropRemoved(m_updatesAdded, callbacks);
    compactTimers(true);
}

// --- updates -------------------------------------------------------------

void Scheduler::appendUpdate(std::unique_ptr<UpdateEntry> entry) {
    // Scheduling order is append order: an entry scheduled later never goes
    // before one of its priority scheduled earlier.
    entry->pending = false;
    m_updates[entry->priority].entries.push_back(std::move(entry));
}

void Scheduler::scheduleUpdateFunction(void* target, ccSchedulerFunc fn, int priority, bool paused) {
    if (!target || !fn) return;
    ccSchedulerFunc doomed;
    TargetRecord& record = m_targets[target];
    if (paused) setPaused(record, true);
    if (UpdateEntry* existing = record.update) {
        if (existing->priority == priority) {
            if (m_updating) {
                // It may be the update that is running.
                std::swap(doomed, existing->fn);
                m_doomedDuringPass.push_back(std::move(doomed));
            }
            existing->fn = std::move(fn);
            return;
        }
        // Another priority: move it (a fresh entry goes last in its priority).
        doomed = retire(existing, record);
    }
    TargetRecord& r = record;
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->fn = std::move(fn);
    entry->priority = priority;
    entry->paused = r.paused;
    r.update = entry.get();
    if (priority != PRIORITY_SYSTEM) ++m_liveUpdates;
    if (m_updating) {
        entry->pending = true;
        m_updatesAdded.push_back(std::move(entry));
        return;
    }
    appendUpdate(std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end() || !it->second.update) return;
    const int priority = it->second.update->priority;
    ccSchedulerFunc doomed = retire(it->second.update, it->second);
    dropRecordIfUnused(it);
    compactUpdates(priority, false);
}

bool Scheduler::isUpdateScheduled(const void* target) const {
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

void Scheduler::addTimer(std::unique_ptr<Timer> timer, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (interval < 0.f) interval = 0.f;
    if (delay < 0.f) delay = 0.f;
    TargetRecord& record = m_targets[timer->target];
    if (paused) setPaused(record, true);
    const std::string* key = timer->selector ? nullptr : &timer->key;
    if (Timer* existing = findTimer(&record, timer->selector, key)) {
        existing->interval = interval;
        return;
    }
    timer->interval = interval;
    timer->delay = delay;
    timer->repeat = repeat;
    timer->inDelay = delay > 0.f;
    timer->paused = record.paused;
    record.timers.push_back(timer.get());
    ++m_liveTimers;
    if (m_updating)
        m_timersAdded.push_back(std::move(timer));
    else
        m_timers.push_back(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (!selector || !target) return;
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->ref = target;
    t->selector = selector;
    addTimer(std::move(t), interval, repeat, delay, paused);
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, kRepeatForever, 0.f, paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback || !target) return;
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->key = key;
    t->fn = callback;
    addTimer(std::move(t), interval, repeat, delay, paused);
}

void Scheduler::schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.f, paused, key);
}

void Scheduler::unscheduleTimer(const void* target, SEL_SCHEDULE selector, const std::string* key) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    Timer* t = findTimer(&it->second, selector, key);
    if (!t) return;
    ccSchedulerFunc doomed = retire(t, it->second);
    dropRecordIfUnused(it);
    compactTimers(false);
}

void Scheduler::unschedule(SEL_SCHEDULE selector, const Ref* target) { unscheduleTimer(target, selector, nullptr); }

void Scheduler::unschedule(const std::string& key, const void* target) { unscheduleTimer(target, nullptr, &key); }

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(findRecord(target), selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(findRecord(target), nullptr, &key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    unscheduleAllForTarget(target, false);
}

void Scheduler::unscheduleAllForTarget(const void* target, bool forget) {
    if (!target) return;
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    TargetRecord& r = it->second;
    UpdateEntry* update = r.update;
    // Most targets have an update and a timer or two: their callbacks wait
    // here, without an allocation, until the scheduler is sound again.
    constexpr std::size_t kInline = 4;
    ccSchedulerFunc inlineDoomed[kInline];
    std::vector<ccSchedulerFunc> moreDoomed;
    std::size_t n = 0;
    auto keep = [&](ccSchedulerFunc fn) {
        if (n < kInline)
            inlineDoomed[n++] = std::move(fn);
        else
            moreDoomed.push_back(std::move(fn));
    };
    if (update) keep(retire(update, r));
    const bool hadTimers = !r.timers.empty();
    while (!r.timers.empty()) keep(retire(r.timers.back(), r));
    if (forget)
        m_targets.erase(it);
    else
        dropRecordIfUnused(it);
    if (update) compactUpdates(update->priority, false);
    if (hadTimers) compactTimers(false);
}

void Scheduler::unscheduleAll() {
    for (auto& kv : m_updates) {
        for (auto& e : kv.second.entries) e->removed = true;
        kv.second.dead = kv.second.entries.size();
    }
    for (auto& e : m_updatesAdded) e->removed = true;
    for (auto* list : {&m_timers, &m_timersAdded})
        for (auto& t : *list) t->removed = true;
    m_deadTimers = m_timers.size() + m_timersAdded.size();
    m_targets.clear();
    m_liveUpdates = 0;
    m_liveTimers = 0;
    compactAll();
}

void Scheduler::pauseTarget(const void* target) {
    if (target) setPaused(m_targets[target], true);
}

void Scheduler::resumeTarget(const void* target) {
    auto it = m_targets.find(target);
    if (it == m_targets.end()) return;
    setPaused(it->second, false);
    dropRecordIfUnused(it);
}

bool Scheduler::isTargetPaused(const void* target) const {
    const TargetRecord* r = findRecord(target);
    return r && r->paused;
}

void Scheduler::forgetTarget(const void* target) { unscheduleAllForTarget(target, true); }

void Scheduler::performFunctionInEngineThread(std::function<void()> fn) { runOnEngineThread(std::move(fn)); }

std::size_t Scheduler::getNumberOfUpdates() const { return m_liveUpdates; }

std::size_t Scheduler::getNumberOfTimers() const { return m_liveTimers; }

// --- the pass ----------------------------------------------------------------

void Scheduler::update(float dt) {
    if (m_updating) return;  // no nested passes
    dt *= m_timeScale;
    m_updating = true;

    // Nothing joins or leaves these lists during the pass (additions wait in
    // the *Added lists, removals leave holes), so indexes stay valid.
    for (auto& kv : m_updates) {
        auto& entries = kv.second.entries;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            UpdateEntry* e = entries[i].get();
            if (e->removed || e->paused) continue;
            e->fn(dt);
        }
    }

    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer* t = m_timers[i].get();
        if (t->removed || t->paused) continue;
        if (t->firstPass)
            t->firstPass = false;
        else
            t->elapsed += dt;
        bool due;
        if (t->inDelay)
            due = t->elapsed + kTimeEpsilon >= t->delay;
        else
            due = t->elapsed + kTimeEpsilon >= t->interval;
        if (!due) continue;
        const float passed = static_cast<float>(t->elapsed);
        t->elapsed = 0.0;
        t->inDelay = false;
        ++t->timesFired;
        if (t->repeat != kRepeatForever && t->timesFired > t->repeat) {
            // Gone before its last call, so the callback can schedule the same
            // key or selector afresh.
            auto it = m_targets.find(t->target);
            if (it != m_targets.end()) {
                retire(t, it->second);
                dropRecordIfUnused(it);
            }
        }
        if (t->selector) {
            (t->ref->*(t->selector))(passed);
        } else {
            t->fn(passed);
        }
    }

    m_updating = false;

    // Entries added during the pass join now, in order.
    if (!m_updatesAdded.empty()) {
        auto added = std::move(m_updatesAdded);
        m_updatesAdded.clear();
        std::vector<ccSchedulerFunc> callbacks;
        dropRemoved(added, callbacks);
        for (auto& e : added) appendUpdate(std::move(e));
    }
    if (!m_timersAdded.empty()) {
        auto added = std::move(m_timersAdded);
        m_timersAdded.clear();
        // Removed ones are counted as holes already and go with the compaction.
        for (auto& t : added) m_timers.push_back(std::move(t));
    }
    // The pass visited every entry already, so dropping the holes it left
    // costs no more than the pass did.
    compactAll();
    auto doomed = std::move(m_doomedDuringPass);
    m_doomedDuringPass.clear();
}

}  // namespace engine
