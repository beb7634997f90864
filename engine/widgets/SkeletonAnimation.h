#pragma once
// A node playing a skeletal animation exported as a skeleton file and an
// atlas. No runtime for the skeleton format exists here, so the node takes
// what behaviour depends on, the animation names and their durations, from a
// small sidecar file next to the skeleton: "<skeleton file>.anims.json",
//     {"animations": {"animation": 1.5, "idle": 0.8}}
// (seconds per animation). Entries that are not a non-negative number are
// skipped.
//
// The skeleton and atlas files must exist: create returns nullptr when either
// is missing. A packaged pair without a readable sidecar is created all the
// same (logged): it knows every animation name, gives each the default
// length DEFAULT_ANIMATION_SECONDS, and so reports each one finished on the
// frame clock, so no screen waiting for a completion is stuck or crashes.
//
// Nothing skeletal is drawn here. The node shows a placeholder: a sprite
// (named "placeholder", centred on the node's origin, around which a
// skeleton is drawn) of the atlas's first page picture when that picture
// can be read.
//
// Tracks (numbered from 0) play one entry at a time, with entries queued
// after it. Time moves on the frame clock: the node's update (scheduled
// while it runs) advances every track by dt x the node's time scale x the
// entry's time scale. A duration counts as reached within 1e-5 s, so that
// float frame times (90 frames of 1/60 s) reach 1.5 s on the 90th frame.
//
// Events, through per-entry listeners first, then the node's listeners:
//   start     - an entry becomes the current one of its track;
//   complete  - the entry reached the end of its animation: every loop end
//               for a looping entry (loop count 1, 2, ...), once for the
//               others (which then hold their last pose and stay current);
//   interrupt - another setAnimation replaced the entry;
//   end       - the entry stopped being current (replaced, cleared, or
//               followed by the next queued entry);
//   dispose   - the entry is dropped (after its end, or while still queued).
// setAnimation, addAnimation on an empty track, clearTrack and clearTracks
// report their events at once; those of a frame come after the frame's
// advance, tracks in index order.
//
// An unknown animation name is ignored: setAnimation/addAnimation return
// nullptr and the track is left as it was.
//
// A TrackEntry pointer stays valid while the entry is current or queued, and
// until the node's next update after its end.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Node.h"

namespace engine {

class SkeletonAnimation;

class TrackEntry {
public:
    const std::string& getAnimationName() const { return m_animationName; }
    float getAnimationDuration() const { return m_duration; }
    int getTrackIndex() const { return m_trackIndex; }
    bool getLoop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // Completions so far (loop ends of a looping entry; 1 once a one-shot
    // entry has completed).
    int getLoopCount() const { return m_loopCount; }
    // Seconds played; negative while an entry started on an empty track
    // still waits for its delay.
    float getTrackTime() const { return static_cast<float>(m_trackTime); }
    float getDelay() const { return m_delay; }
    float getTimeScale() const { return m_timeScale; }
    void setTimeScale(float scale) { m_timeScale = scale; }
    bool isComplete() const { return m_loopCount > 0; }

private:
    friend class SkeletonAnimation;
    using Listener = std::function<void(TrackEntry*)>;

    std::string m_animationName;
    float m_duration = 0.f;
    int m_trackIndex = 0;
    bool m_loop = false;
    int m_loopCount = 0;
    double m_trackTime = 0.0;  // exact sum of the frames' time
    float m_delay = 0.f;
    float m_timeScale = 1.f;
    bool m_current = false;
    Listener m_onStart, m_onInterrupt, m_onEnd, m_onComplete, m_onDispose;
};

class SkeletonAnimation : public Node {
public:
    using StartListener = std::function<void(TrackEntry*)>;
    using InterruptListener = std::function<void(TrackEntry*)>;
    using EndListener = std::function<void(TrackEntry*)>;
    using CompleteListener = std::function<void(TrackEntry*)>;
    using DisposeListener = std::function<void(TrackEntry*)>;

    // The length of every animation of a skeleton without a sidecar.
    static constexpr float DEFAULT_ANIMATION_SECONDS = 1.f;

    static SkeletonAnimation* createWithBinaryFile(const std::string& skeletonBinaryFile,
                                                   const std::string& atlasFile, float scale = 1.f);
    static SkeletonAnimation* createWithJsonFile(const std::string& skeletonJsonFile, const std::string& atlasFile,
                                                 float scale = 1.f);
    ~SkeletonAnimation() override;

    bool initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    // --- animations ------------------------------------------------------------
    // Replaces what plays on the track (the current entry is interrupted and
    // ended, queued ones disposed) and starts the animation at once.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // Queues the animation after the track's last entry. delay > 0: seconds
    // after that entry starts; delay <= 0: that entry's duration plus delay
    // (so 0 follows when it completes). On an empty track the entry starts at
    // once and waits `delay` seconds (if positive) before its time runs.
    TrackEntry* addAnimation(int trackIndex, const std::string& name, bool loop, float delay = 0.f);
    TrackEntry* getCurrent(int trackIndex = 0) const;
    void clearTracks();
    void clearTrack(int trackIndex = 0);

    // Without a sidecar every non-empty name is an animation of the default
    // length.
    bool hasAnimation(const std::string& name) const;
    // Seconds; -1 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    // Sorted; empty without a sidecar.
    std::vector<std::string> getAnimationNames() const;
    // False when the sidecar was missing or unreadable.
    bool hasDescription() const { return m_hasDescription; }

    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }
    // Recorded for a renderer; no effect on timing.
    void setMix(const std::string& fromAnimation, const std::string& toAnimation, float duration);
    float getMix(const std::string& fromAnimation, const std::string& toAnimation) const;
    bool setSkin(const std::string& skinName);
    const std::string& getSkin() const { return m_skin; }
    void setToSetupPose() {}

    // --- listeners -------------------------------------------------------------
    void setStartListener(const StartListener& listener) { m_onStart = listener; }
    void setInterruptListener(const InterruptListener& listener) { m_onInterrupt = listener; }
    void setEndListener(const EndListener& listener) { m_onEnd = listener; }
    void setCompleteListener(const CompleteListener& listener) { m_onComplete = listener; }
    void setDisposeListener(const DisposeListener& listener) { m_onDispose = listener; }
    void setTrackStartListener(TrackEntry* entry, const StartListener& listener);
    void setTrackInterruptListener(TrackEntry* entry, const InterruptListener& listener);
    void setTrackEndListener(TrackEntry* entry, const EndListener& listener);
    void setTrackCompleteListener(TrackEntry* entry, const CompleteListener& listener);
    void setTrackDisposeListener(TrackEntry* entry, const DisposeListener& listener);

    // --- files -------------------------------------------------------------
    const std::string& getSkeletonFile() const { return m_skeletonFile; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    float getSkeletonScale() const { return m_skeletonScale; }

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override;

protected:
    SkeletonAnimation() = default;

    enum class EventType { START, INTERRUPT, END, COMPLETE, DISPOSE };
    struct PendingEvent {
        EventType type;
        std::shared_ptr<TrackEntry> entry;
    };
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    void addPlaceholder();
    std::shared_ptr<TrackEntry> makeEntry(int trackIndex, const std::string& name, bool loop);
    // Advances one entry from `from` to its track time, queueing completions.
    void queueCompletions(const std::shared_ptr<TrackEntry>& entry, double from);
    void endCurrent(Track& track, bool interrupted);
    void disposeQueue(Track& track);
    void makeCurrent(Track& track, const std::shared_ptr<TrackEntry>& entry);
    void queueEvent(EventType type, const std::shared_ptr<TrackEntry>& entry);
    void drainEvents();

    std::string m_skeletonFile;
    std::string m_atlasFile;
    float m_skeletonScale = 1.f;
    std::map<std::string, float> m_animations;
    bool m_hasDescription = false;
    std::map<std::pair<std::string, std::string>, float> m_mixes;
    std::string m_skin;
    float m_timeScale = 1.f;
    std::map<int, Track> m_tracks;
    std::vector<PendingEvent> m_events;
    std::vector<std::shared_ptr<TrackEntry>> m_retired;
    StartListener m_onStart;
    InterruptListener m_onInterrupt;
    EndListener m_onEnd;
    CompleteListener m_onComplete;
    DisposeListener m_onDispose;
};

}  // namespace engine
