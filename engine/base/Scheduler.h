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
//   - A removed callback is destroyed only once the scheduler is sound
//     again (at the end of the call that removed it, or of the pass), so
//     whatever it captured may call back in here from its destructor.
//
// Targets. A node is reached through the handle the scheduler keeps on it
// (no lookup in a table the size of the scene); any other object by its
// address. A node is the same one target however it is passed, as its own
// class, Node* or Ref*; only a node passed as a plain void* would be taken
// for another object, so nodes are never passed that way.
//
// Cost: scheduling, unscheduling, pausing and resuming cost O(1) amortised
// per call (plus the few entries of the one target), with no hash lookup
// for a node, so tearing down a tree of N nodes with updates and timers is
// linear in N; a pass is linear in the number of entries. The lists keep
// their buffers when entries leave: a removal leaves a hole, holes at either
// end of a list are trimmed at once, the others are dropped once they are
// half the list, touching only the entries that move. A list is shrunk only
// after it has stayed far bigger than what it holds for many passes, so an
// emptied scene and its successor do not free and regrow big buffers.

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

    // Whom an entry belongs to, made from whatever pointer the caller has:
    // a pointer of a node's own class or Node* is a node, a Ref* is checked
    // for one, anything else is an object known by its address.
    class Target {
    public:
        Target(std::nullptr_t) {}
        Target(const Node* node) : m_node(node), m_address(node) {}
        Target(const Ref* ref);
        Target(const void* address) : m_address(address) {}
        explicit operator bool() const { return m_address != nullptr; }

    private:
        friend class Scheduler;
        const Node* m_node = nullptr;
        const void* m_address = nullptr;
    };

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
    void scheduleUpdateFunction(Target target, ccSchedulerFunc fn, int priority, bool paused);
    void unscheduleUpdate(Target target);
    bool isUpdateScheduled(Target target) const;

    // --- selector timers (member functions of Ref subclasses) --------------
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat,
                  float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void unschedule(SEL_SCHEDULE selector, Target target);
    bool isScheduled(SEL_SCHEDULE selector, Target target) const;

    // --- keyed lambda timers ------------------------------------------------
    void schedule(const ccSchedulerFunc& callback, Target target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const ccSchedulerFunc& callback, Target target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, Target target);
    bool isScheduled(const std::string& key, Target target) const;

    // Timers and update of one target.
    void unscheduleAllForTarget(Target target);
    // Everything, including engine-owned entries.
    void unscheduleAll();

    // --- pausing ---------------------------------------------------------
    // A paused target keeps its entries but they do not advance. Pausing a
    // target that has no entries yet is remembered.
    void pauseTarget(Target target);
    void resumeTarget(Target target);
    bool isTargetPaused(Target target) const;
    // Forgets the paused state and every entry of the target (its owner is
    // going away).
    void forgetTarget(Target target);

    // Runs fn on the engine thread at the start of the next frame.
    void performFunctionInEngineThread(std::function<void()> fn);

    // Counts for diagnostics and tests (the engine's system-priority
    // updates are not counted).
    std::size_t getNumberOfUpdates() const;
    std::size_t getNumberOfTimers() const;
    // Lookups, insertions and removals in the table of targets known by
    // address since the scheduler was made. Node targets go through their
    // handles, so a node's life cycle never adds to it.
    std::size_t getAddressLookupCount() const { return m_addressLookups; }

private:
    struct UpdateEntry;
    struct Timer;
    // Everything the scheduler holds for one target, so that every call
    // about a target costs one step to it and a walk over that target's own
    // few entries, whatever the number of targets.
    struct TargetRecord {
        // The node when inHandle (reached through its handle), otherwise
        // the key in m_byAddress.
        const void* target = nullptr;
        UpdateEntry* update = nullptr;  // live, in a bucket or added during a pass
        std::vector<Timer*> timers;     // live, in no particular order
        std::size_t slot = 0;           // in m_records
        bool inHandle = false;
        bool paused = false;
    };
    // Entries in scheduling order (new ones always come last), each knowing
    // its position, so a removal empties its slot in O(1). Holes at either
    // end are trimmed at once; the others are dropped once they are half the
    // list, moving (and touching) only the entries behind them. Slots change
    // only outside a pass, so a pass may walk the list by index.
    template <typename Entry>
    class SlotList {
    public:
        void push(std::unique_ptr<Entry> entry);
        // Takes a live entry out of its slot.
        std::unique_ptr<Entry> take(Entry* entry);
        // Every entry, for the caller to destroy; the list is left empty.
        std::vector<std::unique_ptr<Entry>> takeAll();
        // The slots [first(), end()) may hold entries; a null slot is a hole.
        std::size_t first() const { return m_head; }
        std::size_t end() const { return m_slots.size(); }
        Entry* at(std::size_t i) const { return m_slots[i].get(); }
        bool empty() const { return m_head == m_slots.size(); }
        // Once per pass: a list that has stayed far bigger than what it holds
        // for many passes gives back its buffer. True when, besides, it is
        // empty (it may go).
        bool afterPass();

    private:
        void dropHoles();
        std::vector<std::unique_ptr<Entry>> m_slots;
        std::size_t m_base = 0;   // position of m_slots[0]
        std::size_t m_head = 0;   // the slots before it are holes
        std::size_t m_holes = 0;  // holes from m_head on
        std::size_t m_oversizedPasses = 0;
    };
    using UpdateBucket = SlotList<UpdateEntry>;  // one priority's updates

    UpdateBucket& bucketOf(const UpdateEntry* entry);
    TargetRecord* findRecord(const Target& target) const;
    TargetRecord& recordFor(const Target& target);
    void eraseRecord(TargetRecord* record);
    void dropRecordIfUnused(TargetRecord* record);
    void unscheduleTimer(const Target& target, SEL_SCHEDULE selector, const std::string* key);
    // With `forget`, the target's paused state goes too.
    void unscheduleAllForTarget(const Target& target, bool forget);
    static Timer* findTimer(const TargetRecord* record, SEL_SCHEDULE selector, const std::string* key);
    // Schedules a timer whose selector (or key and callback) is set;
    // scheduling the same one again only changes its interval.
    void addTimer(std::unique_ptr<Timer> timer, const Target& target, float interval, unsigned int repeat,
                  float delay, bool paused);
    void appendUpdate(std::unique_ptr<UpdateEntry> entry);
    // Takes an entry out of its target's record. Outside a pass it leaves
    // its list at once and its callback is handed back, for the caller to
    // destroy once the scheduler is sound again (destroying a callback may
    // release objects whose destructors call back in here); inside a pass
    // the callback may be running, so the entry stays, marked, until the
    // pass ends.
    ccSchedulerFunc retire(UpdateEntry* entry);
    ccSchedulerFunc retire(Timer* timer);
    void setPaused(TargetRecord& record, bool paused);
    // A fresh id for the nodes' handles (see Node::ServiceHandle).
    void renewId();

    float m_timeScale = 1.f;
    bool m_updating = false;
    std::uint64_t m_id = 0;
    std::map<int, UpdateBucket> m_updates;                     // by priority
    std::vector<std::unique_ptr<UpdateEntry>> m_updatesAdded; // added during a pass
    SlotList<Timer> m_timers;                                  // in scheduling order
    std::vector<std::unique_ptr<Timer>> m_timersAdded;         // added during a pass
    // Removed during a pass, leaving their lists when it ends.
    std::vector<UpdateEntry*> m_updatesRetired;
    std::vector<Timer*> m_timersRetired;
    // Every target with entries or paused, in no particular order. A record
    // leaves an empty slot for the next one, so dropping it touches no other.
    std::vector<std::unique_ptr<TargetRecord>> m_records;
    std::vector<std::size_t> m_freeRecordSlots;
    std::size_t m_recordCount = 0;
    // Records of targets that are not nodes (and of the rare node whose
    // handle another live scheduler holds).
    std::unordered_map<const void*, TargetRecord*> m_byAddress;
    mutable std::size_t m_addressLookups = 0;
    std::size_t m_liveUpdates = 0;                             // not counting system priority
    std::size_t m_liveTimers = 0;
    // Callbacks replaced during a pass, kept until it ends (one may be
    // running).
    std::vector<ccSchedulerFunc> m_doomedDuringPass;
};

}  // namespace engine
