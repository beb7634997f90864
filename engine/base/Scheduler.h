#pragma once
// Per-frame updates and timers, stepped once per frame by the director.
//
// The one time base. Actions and timers share one clock and one rule, so
// that equal waits fall in the same frame:
//   - The director's frame runs one scheduler pass. The actions are stepped
//     by a system-priority update of that pass (the director registers it),
//     so they run before every other update and timer of the frame.
//   - Whatever is started (an action run, a timer scheduled) takes its first
//     step in the next action phase or scheduler pass it has not missed:
//     started between frames (a touch, a key, a posted function), in the
//     coming frame; started from inside the pass (any update, timer or
//     action callback), in the next frame.
//   - That first step counts as elapsed time 0, whatever the frame's dt;
//     from the second step on the frames' dt accumulate. So an action of
//     duration d and a timer of delay d started at the same moment both
//     finish in the frame where the accumulated dt after their first step
//     reaches d: with frames of 1/60 s, a 0.5 s wait started between frames
//     k-1 and k falls in frame k + 30.
//   - Within that frame the actions run first, then the updates, then the
//     timers in the order they were scheduled; two actions, or two timers,
//     started together finish in the order they were started.
//   - Comparisons allow a little float rounding (1e-6 s for timers, the
//     actions' kTimeTolerance), so that sixty steps of 1/60 s reach 1 s
//     exactly on the sixtieth.
//
// Order inside Scheduler::update(dt):
//   1. update(dt) callbacks, lower priority first (the actions' system
//      priority first of all); equal priorities in the order they were
//      scheduled;
//   2. timers (selectors and keyed lambdas) in the order they were scheduled.
// Entries of paused targets are skipped (their time does not advance).
// dt is multiplied by the time scale first.
//
// Timer rules (interval I, delay D, repeat R):
//   - A timer keeps `elapsed`, which starts at 0 when scheduled. Its first
//     pass leaves it at 0 (the rule above); each later pass adds dt.
//   - With D > 0 the first firing waits for elapsed >= D; without a delay
//     the first firing waits for elapsed >= I. Later firings wait for
//     elapsed >= I. I == 0 fires on every pass, the first one included.
//   - A firing passes `elapsed` to the callback as its dt and then restarts
//     elapsed at 0 (the remainder is dropped, so a timer fires at most once
//     per pass).
//   - A timer fires R + 1 times in all and is then removed; R ==
//     kRepeatForever fires until unscheduled. scheduleOnce is R = 0, I = 0
//     with the delay D.
//   - Scheduling a selector or a key that is already pending for the same
//     target only updates its interval (elapsed, repeat and callback stay).
//   - Unscheduling from inside any callback, including the entry's own, takes
//     effect at once and is safe.
//
// Cost: scheduling, unscheduling, pausing and resuming cost O(1) amortised
// per call (plus the few entries of the one target), so tearing down a tree
// of N nodes with updates and timers is linear in N; a pass is linear in the
// number of entries.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Ref.h"

namespace engine {

using ccSchedulerFunc = std::function<void(float)>;

class Scheduler {
public:
    // Reserved for the engine's own per-frame work.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;
    static constexpr int PRIORITY_NON_SYSTEM_MIN = INT_MIN + 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // One scheduler pass.
    void update(float dt);

    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }

    // --- per-frame updates ---------------------------------------------
    // Calls target->update(dt) every pass. A target has at most one update;
    // scheduling again with another priority moves it.
    template <typename T>
    void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdateFunction(target, [target](float dt) { target->update(dt); }, priority, paused);
    }
    void scheduleUpdateFunction(void* target, ccSchedulerFunc fn, int priority, bool paused);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(const void* target) const;

    // --- selector timers (member functions of Ref subclasses) --------------
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void unschedule(SEL_SCHEDULE selector, const Ref* target);
    bool isScheduled(SEL_SCHEDULE selector, const Ref* target) const;

    // --- keyed lambda timers ------------------------------------------------
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const ccSchedulerFunc& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    // Timers and update of one target.
    void unscheduleAllForTarget(const void* target);
    // Everything, including engine-owned entries.
    void unscheduleAll();

    // --- pausing ---------------------------------------------------------
    // A paused target keeps its entries but they do not advance. Pausing a
    // target that has no entries yet is remembered.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Forgets the paused state and every entry of the target (its owner is
    // going away).
    void forgetTarget(const void* target);

    // Runs fn on the engine thread at the start of the next frame.
    void performFunctionInEngineThread(std::function<void()> fn);

    // Counts for diagnostics and tests (the engine's system-priority
    // updates are not counted).
    std::size_t getNumberOfUpdates() const;
    std::size_t getNumberOfTimers() const;

private:
    struct UpdateEntry;
    struct Timer;
    // Everything the scheduler holds for one target, so that every call
    // about a target costs one lookup and a walk over that target's own few
    // entries, whatever the number of targets.
    struct TargetRecord {
        UpdateEntry* update = nullptr;  // live, in a bucket or added during a pass
        std::vector<Timer*> timers;     // live, in scheduling order
        bool paused = false;
    };
    // One priority's updates in scheduling order (new entries always come
    // last within their priority). Removed entries stay as holes until the
    // bucket is compacted, so removal is O(1) and iteration stays valid.
    struct UpdateBucket {
        std::vector<std::unique_ptr<UpdateEntry>> entries;
        std::size_t dead = 0;
    };

    using Targets = std::unordered_map<const void*, TargetRecord>;
    const TargetRecord* findRecord(const void* target) const;
    void dropRecordIfUnused(Targets::iterator it);
    void unscheduleTimer(const void* target, SEL_SCHEDULE selector, const std::string* key);
    // With `forget`, the target's paused state goes too.
    void unscheduleAllForTarget(const void* target, bool forget);
    static Timer* findTimer(const TargetRecord* record, SEL_SCHEDULE selector, const std::string* key);
    // Schedules a timer whose target and selector (or key and callback) are
    // set; scheduling the same one again only changes its interval.
    void addTimer(std::unique_ptr<Timer> timer, float interval, unsigned int repeat, float delay, bool paused);
    void appendUpdate(std::unique_ptr<UpdateEntry> entry);
    // Marks an entry removed and takes it out of its target's record (the
    // caller drops the record once it is unused). Outside a pass its
    // callback is handed back, for the caller to destroy once the scheduler
    // is sound again (destroying a callback may release objects whose
    // destructors call back in here); inside a pass the callback may be
    // running and stays until the pass ends.
    ccSchedulerFunc retire(UpdateEntry* entry, TargetRecord& record);
    ccSchedulerFunc retire(Timer* timer, TargetRecord& record);
    void setPaused(TargetRecord& record, bool paused);
    // Drops the holes of a list once they are at least half of it (or always
    // with `force`), so that each removal costs O(1) amortised. Never during
    // a pass.
    void compactUpdates(int priority, bool force);
    void compactTimers(bool force);
    void compactAll();

    float m_timeScale = 1.f;
    bool m_updating = false;
    std::map<int, UpdateBucket> m_updates;                     // by priority
    std::vector<std::unique_ptr<UpdateEntry>> m_updatesAdded; // added during a pass
    std::vector<std::unique_ptr<Timer>> m_timers;              // in scheduling order, with holes
    std::size_t m_deadTimers = 0;
    std::vector<std::unique_ptr<Timer>> m_timersAdded;         // added during a pass
    Targets m_targets;                                         // targets with entries or paused
    std::size_t m_liveUpdates = 0;                             // not counting system priority
    std::size_t m_liveTimers = 0;
    // Callbacks replaced during a pass, kept until it ends (one may be
    // running).
    std::vector<ccSchedulerFunc> m_doomedDuringPass;
};

}  // namespace engine
