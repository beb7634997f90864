/*
 * Builds lists of timed sprite frames and plays them on a sprite. Animation collects retained
 * frames and keeps a running total of their delay units; Animate turns these units into start
 * positions within one pass when it is created, and update() looks up the frame for the elapsed
 * share of the action. Frames therefore have to be in the Animation before Animate::create(), as
 * later additions change neither the action's duration nor its start positions.
 */
#include "engine/2d/Animation.h"

#include <algorithm>
#include <cstdio>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

namespace engine {

// --- AnimationFrame -----------------------------------------------------------------

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits) {
    if (frame == nullptr) return nullptr;
    auto* f = new AnimationFrame();
    f->m_frame = frame;
    frame->retain();
    // Zero, negative and NaN delays all become 0, so the running total of units never shrinks and
    // the start positions never run backwards.
    f->m_delayUnits = delayUnits > 0.f ? delayUnits : 0.f;
    f->autorelease();
    return f;
}

AnimationFrame::~AnimationFrame() { safeRelease(m_frame); }

AnimationFrame* AnimationFrame::clone() const { return create(m_frame, m_delayUnits); }

// --- Animation -------------------------------------------------------------------------

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned int loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

Animation::~Animation() {
    for (AnimationFrame* f : m_frames) f->release();
}

// The total has to grow with the list, since Animate divides by it to place the frames. The null
// that AnimationFrame::create() gives for a null sprite frame ends here, which is how null frames
// come to be skipped.
void Animation::addFrame(AnimationFrame* frame) {
    if (frame == nullptr) return;
    frame->retain();
    m_frames.push_back(frame);
    m_totalUnits += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame) { addFrame(AnimationFrame::create(frame, 1.f)); }

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (texture == nullptr) {
        std::fprintf(stderr, "engine: animation frame \"%s\" skipped\n", filename.c_str());
        return;
    }
    const Rect whole(0.f, 0.f, texture->getContentSize().width, texture->getContentSize().height);
    addSpriteFrame(SpriteFrame::createWithTexture(texture, whole));
}

// The copy gets its own AnimationFrame objects but shares the sprite frames they point to. Going
// through addFrame() rebuilds the total of units.
Animation* Animation::clone() const {
    Animation* a = create();
    for (AnimationFrame* f : m_frames) a->addFrame(f->clone());
    a->m_delayPerUnit = m_delayPerUnit;
    a->m_loops = m_loops;
    a->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return a;
}

// --- Animate -----------------------------------------------------------------------------

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) return nullptr;
    return makeAction<Animate>([&](Animate* a) { return a->initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    const double passes = animation->getLoops();
    ActionInterval::initWithDuration(static_cast<float>(animation->getDuration() * passes));
    m_animation = animation;
    animation->retain();
    m_splitTimes.clear();
    const float total = animation->getTotalDelayUnits();
    float units = 0.f;
    for (AnimationFrame* f : animation->getFrames()) {
        // Start of the frame as a share of one pass: units 1, 2, 1 give 0, 0.25, 0.75. With a
        // total of zero each start is 0, and update() then shows the last frame.
        m_splitTimes.push_back(total > 0.f ? units / total : 0.f);
        units += f->getDelayUnits();
    }
    return true;
}

Animate::~Animate() {
    safeRelease(m_originalFrame);
    safeRelease(m_animation);
}

Animate* Animate::clone() const { return create(m_animation->clone()); }

// Fills the list directly to keep each frame's own units, which addSpriteFrame() would set to 1.
// Starts are worked out anew by create(): units 1, 3 start at 0 and 0.25, reversed they start at 0
// and 0.75.
Animate* Animate::reverse() const {
    Animation* backwards = Animation::create();
    const auto& frames = m_animation->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        AnimationFrame* f = AnimationFrame::create((*it)->getSpriteFrame(), (*it)->getDelayUnits());
        if (f != nullptr) {
            f->retain();
            backwards->m_frames.push_back(f);
            backwards->m_totalUnits += f->getDelayUnits();
        }
    }
    backwards->setDelayPerUnit(m_animation->getDelayPerUnit());
    backwards->setLoops(m_animation->getLoops());
    backwards->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(backwards);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    safeRelease(m_originalFrame);
    if (m_animation->getRestoreOriginalFrame()) {
        if (auto* sprite = dynamic_cast<Sprite*>(target)) {
            m_originalFrame = sprite->getSpriteFrame();
            safeRetain(m_originalFrame);
        }
    }
    // No frame has index -1, so the first update() sets the sprite's frame even when it is frame
    // 0.
    m_currentFrame = -1;
    m_executedLoops = 0;
}

void Animate::stop() {
    if (m_originalFrame != nullptr) {
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget())) sprite->setSpriteFrame(m_originalFrame);
        safeRelease(m_originalFrame);
    }
    ActionInterval::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = m_animation->getFrames();
    if (sprite == nullptr || frames.empty()) return;
    const unsigned int loops = m_animation->getLoops();
    // The position inside the current pass over the frames.
    float inPass = 1.f;
    unsigned int loop = loops - 1;
    // With 2 loops and t = 0.75, passes is 1.5: loop 1, halfway through it. From t = 1 on, the
    // position stays at the end of the last pass instead of wrapping to the first frame.
    if (t < 1.f) {
        const float passes = std::max(t, 0.f) * static_cast<float>(loops);
        loop = std::min(static_cast<unsigned int>(passes), loops - 1);
        inPass = passes - static_cast<float>(loop);
    }
    // The last frame whose start has been reached (a little float slack,
    // as for the actions' durations).
    const auto it = std::upper_bound(m_splitTimes.begin(), m_splitTimes.end(), inPass + 1e-5f);
    // The search finds the first start beyond the position, and the frame before it is the one to
    // show: starts 0, 0.25, 0.75 at 0.5 give index 1. A frame of zero units shares its start with
    // the next one and is passed over.
    const int index = std::max(0, static_cast<int>(it - m_splitTimes.begin()) - 1);
    // The sprite is touched only when the frame or the pass changes. Comparing the pass too sets a
    // one-frame animation again at the start of each loop.
    if (index != m_currentFrame || loop != m_executedLoops) {
        m_currentFrame = index;
        m_executedLoops = loop;
        sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)]->getSpriteFrame());
    }
}

}  // namespace engine
