#pragma once
// Frame animations: an Animation is a list of sprite frames shown one after
// another, each for `delayPerUnit` seconds (a frame may last several units);
// Animate is the action that plays one on a sprite (dice rolls, coin spins).
//
// Animate follows the actions' timing rules (Action.h): its duration is the
// animation's duration times its loops; on its first step (elapsed 0) the
// sprite shows the first frame, and frame i (counting units) shows from the
// step whose elapsed time reaches its start. The last frame stays shown when
// the action ends, unless the animation restores the original frame, in
// which case stop() puts back the frame the sprite showed when the action
// started. Run on a node that is not a sprite, Animate changes nothing.
// RepeatForever(Animate) loops the frames without drift.

#include <string>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;
class Sprite;

// One frame of an animation and how many delay units it lasts.
class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    float getDelayUnits() const { return m_delayUnits; }
    AnimationFrame* clone() const;

private:
    AnimationFrame() = default;
    SpriteFrame* m_frame = nullptr;  // retained
    float m_delayUnits = 1.f;
};

class Animation : public Ref {
public:
    // Empty: frames are added afterwards.
    static Animation* create();
    // Each frame lasts one unit of `delayPerUnit` seconds. Null frames are
    // skipped.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit = 0.f,
                                             unsigned int loops = 1);
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    // A frame of the whole picture (ignored, and logged, when it is missing).
    void addSpriteFrameWithFile(const std::string& filename);
    const std::vector<AnimationFrame*>& getFrames() const { return m_frames; }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds > 0.f ? seconds : 0.f; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    float getTotalDelayUnits() const { return m_totalUnits; }
    // Seconds of one pass over the frames.
    float getDuration() const { return m_totalUnits * m_delayPerUnit; }
    // How many passes Animate plays (at least 1).
    void setLoops(unsigned int loops) { m_loops = loops > 0 ? loops : 1; }
    unsigned int getLoops() const { return m_loops; }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    Animation* clone() const;

private:
    friend class Animate;
    Animation() = default;
    void addFrame(AnimationFrame* frame);

    std::vector<AnimationFrame*> m_frames;  // retained
    float m_totalUnits = 0.f;
    float m_delayPerUnit = 0.f;
    unsigned int m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    Animate() = default;
    ~Animate() override;

    Animation* getAnimation() const { return m_animation; }
    // The frame index shown last (-1 before the first step).
    int getCurrentFrameIndex() const { return m_currentFrame; }

    Animate* clone() const override;
    // Plays the frames backwards.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    bool initWithAnimation(Animation* animation);

    Animation* m_animation = nullptr;      // retained
    std::vector<float> m_splitTimes;       // start of each frame, 0..1 of one pass
    SpriteFrame* m_originalFrame = nullptr;  // retained while running
    int m_currentFrame = -1;
    unsigned int m_executedLoops = 0;
};

}  // namespace engine
