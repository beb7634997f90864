#include "engine/base/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/EngineThread.h"

namespace engine {

namespace {
// Float rounding allowance of the timer comparisons (seconds).
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

struct Scheduler::UpdateEntry {
    const void* target = nullptr;
    ccSchedulerFunc fn;
    int priority = 0;
    std::uint64_t sequence = 0;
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
    bool removed = false;

    bool matches(const void* t, SEL_SCHEDULE sel, const std::string* k) const {
        if (removed || target != t) return false;
        if (k) return selector == nullptr && key == *k;
        return selector != nullptr && selector == sel;
    }
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::track(const void* target) { ++m_liveEntries[target]; }

namespace {
void untrack(std::unordered_map<const void*, std::size_t>& live, const void* target) {
    auto it = live.find(target);
    if (it == live.end()) return;
    if (--it->second == 0) live.erase(it);
}
}  // namespace

void Scheduler::retire(UpdateEntry* entry) {
    if (entry->removed) return;
    entry->removed = true;
    m_needsCompact = true;
    untrack(m_liveEntries, entry->target);
}

void Scheduler::retire(Timer* timer) {
    if (timer->removed) return;
    timer->removed = true;
    m_needsCompact = true;
    untrack(m_liveEntries, timer->target);
}

// --- updates -------------------------------------------------------------

void Scheduler::scheduleUpdateFunction(void* target, ccSchedulerFunc fn, int priority, bool paused) {
    if (!target || !fn) return;
    if (paused) m_paused.insert(target);
    auto findIn = [&](std::vector<std::unique_ptr<UpdateEntry>>& list) -> UpdateEntry* {
        for (auto& e : list)
            if (!e->removed && e->target == target) return e.get();
        return nullptr;
    };
    UpdateEntry* existing = findIn(m_updates);
    if (!existing) existing = findIn(m_updatesAdded);
    if (existing) {
        if (existing->priority == priority) {
            existing->fn = std::move(fn);
            return;
        }
        // Another priority: move it (a fresh entry keeps the sort simple).
        retire(existing);
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->target = target;
    entry->fn = std::move(fn);
    entry->priority = priority;
    entry->sequence = ++m_sequence;
    track(target);
    if (m_updating) {
        m_updatesAdded.push_back(std::move(entry));
        return;
    }
    if (m_needsCompact) compact();
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                                [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                                    if (a->priority != b->priority) return a->priority < b->priority;
                                    return a->sequence < b->sequence;
                                });
    m_updates.insert(pos, std::move(entry));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto* list : {&m_updates, &m_updatesAdded})
        for (auto& e : *list)
            if (!e->removed && e->target == target) retire(e.get());
    if (!m_updating) compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    for (auto* list : {&m_updates, &m_updatesAdded})
        for (auto& e : *list)
            if (!e->removed && e->target == target) return true;
    return false;
}

// --- timers ----------------------------------------------------------------

Scheduler::Timer* Scheduler::findTimer(const void* target, SEL_SCHEDULE selector, const std::string* key) const {
    for (auto* list : {&m_timers, &m_timersAdded})
        for (auto& t : *list)
            if (t->matches(target, selector, key)) return t.get();
    return nullptr;
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer, float interval, unsigned int repeat, float delay,
                         bool paused) {
    if (interval < 0.f) interval = 0.f;
    if (delay < 0.f) delay = 0.f;
    if (paused) m_paused.insert(timer->target);
    const std::string* key = timer->selector ? nullptr : &timer->key;
    if (Timer* existing = findTimer(timer->target, timer->selector, key)) {
        existing->interval = interval;
        return;
    }
    timer->interval = interval;
    timer->delay = delay;
    timer->repeat = repeat;
    timer->inDelay = delay > 0.f;
    track(timer->target);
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

void Scheduler::unschedule(SEL_SCHEDULE selector, const Ref* target) {
    if (Timer* t = findTimer(target, selector, nullptr)) {
        retire(t);
        if (!m_updating) compact();
    }
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* t = findTimer(target, nullptr, &key)) {
        retire(t);
        if (!m_updating) compact();
    }
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, const Ref* target) const {
    return findTimer(target, selector, nullptr) != nullptr;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(target, nullptr, &key) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (!target || m_liveEntries.find(target) == m_liveEntries.end()) return;
    for (auto* list : {&m_timers, &m_timersAdded})
        for (auto& t : *list)
            if (!t->removed && t->target == target) retire(t.get());
    for (auto* list : {&m_updates, &m_updatesAdded})
        for (auto& e : *list)
            if (!e->removed && e->target == target) retire(e.get());
    if (!m_updating) compact();
}

void Scheduler::unscheduleAll() {
    for (auto* list : {&m_timers, &m_timersAdded})
        for (auto& t : *list) t->removed = true;
    for (auto* list : {&m_updates, &m_updatesAdded})
        for (auto& e : *list) e->removed = true;
    m_needsCompact = true;
    m_paused.clear();
    m_liveEntries.clear();
    if (!m_updating) compact();
}

void Scheduler::pauseTarget(const void* target) {
    if (target) m_paused.insert(target);
}

void Scheduler::resumeTarget(const void* target) { m_paused.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return m_paused.count(target) != 0; }

void Scheduler::forgetTarget(const void* target) {
    unscheduleAllForTarget(target);
    m_paused.erase(target);
}

void Scheduler::performFunctionInEngineThread(std::function<void()> fn) { runOnEngineThread(std::move(fn)); }

std::size_t Scheduler::getNumberOfUpdates() const {
    std::size_t n = 0;
    for (auto* list : {&m_updates, &m_updatesAdded})
        for (auto& e : *list)
            if (!e->removed && e->priority != PRIORITY_SYSTEM) ++n;
    return n;
}

std::size_t Scheduler::getNumberOfTimers() const {
    std::size_t n = 0;
    for (auto* list : {&m_timers, &m_timersAdded})
        for (auto& t : *list)
            if (!t->removed) ++n;
    return n;
}

void Scheduler::compact() {
    if (!m_needsCompact) return;
    m_needsCompact = false;
    // Entries are moved out before they are destroyed: destroying a callback
    // may release objects whose destructors call back into the scheduler.
    std::vector<std::unique_ptr<UpdateEntry>> deadUpdates;
    std::vector<std::unique_ptr<Timer>> deadTimers;
    auto splitUpdates = [&](std::vector<std::unique_ptr<UpdateEntry>>& list) {
        auto it = std::stable_partition(list.begin(), list.end(), [](const auto& e) { return !e->removed; });
        for (auto i = it; i != list.end(); ++i) deadUpdates.push_back(std::move(*i));
        list.erase(it, list.end());
    };
    auto splitTimers = [&](std::vector<std::unique_ptr<Timer>>& list) {
        auto it = std::stable_partition(list.begin(), list.end(), [](const auto& t) { return !t->removed; });
        for (auto i = it; i != list.end(); ++i) deadTimers.push_back(std::move(*i));
        list.erase(it, list.end());
    };
    splitUpdates(m_updates);
    splitUpdates(m_updatesAdded);
    splitTimers(m_timers);
    splitTimers(m_timersAdded);
    // deadUpdates / deadTimers are destroyed here, after the lists are sound.
}

// --- the pass ----------------------------------------------------------------

void Scheduler::update(float dt) {
    if (m_updating) return;  // no nested passes
    dt *= m_timeScale;
    m_updating = true;

    for (std::size_t i = 0; i < m_updates.size(); ++i) {
        UpdateEntry* e = m_updates[i].get();
        if (e->removed) continue;
        if (!m_paused.empty() && m_paused.count(e->target)) continue;
        e->fn(dt);
    }

    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer* t = m_timers[i].get();
        if (t->removed) continue;
        if (!m_paused.empty() && m_paused.count(t->target)) continue;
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
            retire(t);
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
        for (auto& e : added) {
            if (e->removed) continue;
            auto pos = std::upper_bound(
                m_updates.begin(), m_updates.end(), e,
                [](const std::unique_ptr<UpdateEntry>& a, const std::unique_ptr<UpdateEntry>& b) {
                    if (a->priority != b->priority) return a->priority < b->priority;
                    return a->sequence < b->sequence;
                });
            m_updates.insert(pos, std::move(e));
        }
        added.clear();
    }
    if (!m_timersAdded.empty()) {
        auto added = std::move(m_timersAdded);
        m_timersAdded.clear();
        for (auto& t : added)
            if (!t->removed) m_timers.push_back(std::move(t));
    }
    compact();
}

}  // namespace engine
