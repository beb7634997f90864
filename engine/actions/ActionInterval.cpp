/*
 * Turns the fraction t of an action's duration into node state, and shares time out among the
 * parts of composite actions. Actions that change a node capture its state in startWithTarget()
 * and compute from it in update(), so a start must come before the first update. Sequence, Spawn,
 * Repeat, RepeatForever and TargetedAction retain their inner actions and pass start, progress and
 * stop on to them. A call into an inner action may stop the composite itself, so the first four
 * test m_target again after such calls and leave when it is gone.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/base/Node.h"

namespace engine {

namespace {
// The move actions place their target through setPosition(x, y), which an
// override of the point setter does not see (Node.h).
void place(Node* target, const Vec2& p) { target->setPosition(p.x, p.y); }
}  // namespace

namespace {

// Slack for comparing elapsed time with the boundary of a part or round, so a rounding error in t
// * total does not leave it one step short of its end.
constexpr double kTol = FiniteTimeAction::kTimeTolerance;
// The largest float below 1. Update methods take t == 1 as the end and snap to their final value,
// so a part that is still running must not be given a fraction rounded up to 1.
constexpr float kBelowOne = 0.99999994f;

// Exactly b at t = 1, so absolute actions end on their value.
float lerp(float a, float b, float t) { return t == 1.f ? b : a + (b - a) * t; }
Vec2 lerp(const Vec2& a, const Vec2& b, float t) {
    return t == 1.f ? b : Vec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

// Rounds to the nearest integer and clamps, so extrapolated values cannot wrap around: 260 gives
// 255 and -5 gives 0. The negated comparison also sends NaN to 0.
uint8_t toByte(float v) {
    if (!(v > 0.f)) return 0;
    if (v >= 255.f) return 255;
    return static_cast<uint8_t>(std::lround(v));
}

// Negating the int16_t value -32768 gives 32768, which does not fit the type; here it becomes
// 32767.
int16_t toShortDelta(int v) { return static_cast<int16_t>(std::max(-32768, std::min(32767, v))); }

// Parts of a composite: null entries dropped, a part listed twice is cloned
// (one action object cannot run twice at once), all retained.
std::vector<FiniteTimeAction*> retainParts(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> parts;
    parts.reserve(actions.size());
    std::unordered_set<const FiniteTimeAction*> seen;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        // insert().second is true only when the pointer is new, so in {a, b, a} the third entry
        // becomes a clone of a. A clone that comes back null is left out like a null entry.
        FiniteTimeAction* part = seen.insert(a).second ? a : a->clone();
        if (!part) continue;
        part->retain();
        parts.push_back(part);
    }
    return parts;
}

// Balances the retain() calls of retainParts(). The list is emptied afterwards, so a second call
// releases nothing twice.
template <typename Part>
void releaseParts(std::vector<Part>& parts) {
    for (Part& p : parts) p.action->release();
    parts.clear();
}

// The clones are not retained here, so the list must go straight to a create(), where
// retainParts() takes hold of them. Null clones stay in the list and are dropped there.
template <typename Part>
std::vector<FiniteTimeAction*> cloneParts(const std::vector<Part>& parts) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(parts.size());
    for (const auto& p : parts) out.push_back(p.action->clone());
    return out;
}

// The negated form makes a NaN duration count as zero length too, which keeps it out of the
// divisions in the composites.
bool isZeroLength(const FiniteTimeAction* a) { return !(a->getDuration() > 0.f); }

}  // namespace

// --- DelayTime ---------------------------------------------------------------------

DelayTime* DelayTime::create(float d) {
    return makeAction<DelayTime>([&](DelayTime* a) { return a->initWithDuration(d); });
}
DelayTime* DelayTime::clone() const { return DelayTime::create(m_duration); }
DelayTime* DelayTime::reverse() const { return DelayTime::create(m_duration); }
// The delay changes nothing on the node; it only takes up time, for example as the lead in
// Spawn::reverse().
void DelayTime::update(float) {}

// --- MoveBy / MoveTo ----------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return makeAction<MoveBy>([&](MoveBy* a) { return a->initWithDuration(duration, delta); });
}
bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    return true;
}
MoveBy* MoveBy::clone() const { return MoveBy::create(m_duration, m_delta); }
MoveBy* MoveBy::reverse() const { return MoveBy::create(m_duration, -m_delta); }
// Both positions start out equal, so the first update() finds no movement by others.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = m_previousPosition = target ? target->getPosition() : Vec2::ZERO;
}
void MoveBy::update(float t) {
    if (!m_target) return;
    // Movement made by others since the last step is carried along.
    m_startPosition += m_target->getPosition() - m_previousPosition;
    // Example: from x = 10 with a delta of 100, t = 0.5 gives 60. If something else then moves the
    // node to 65, the next step shifts the start to 15, and the action ends at 115.
    place(m_target, m_startPosition + m_delta * t);
    // The position is read back from the node and not taken from the computed point, so a setter
    // that adjusts the value is not mistaken for outside movement in the next step.
    m_previousPosition = m_target->getPosition();
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return makeAction<MoveTo>([&](MoveTo* a) { return a->initWithDuration(duration, position); });
}
bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    ActionInterval::initWithDuration(duration);
    m_endPosition = position;
    return true;
}
MoveTo* MoveTo::clone() const { return MoveTo::create(m_duration, m_endPosition); }
// The end position alone does not say where the way back leads, so there is no reverse. A
// composite that contains this action therefore returns null from its own reverse() as well.
MoveTo* MoveTo::reverse() const { return nullptr; }
void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target ? target->getPosition() : Vec2::ZERO;
}
// Each position is computed from the start captured once, so unlike in MoveBy, movement made by
// others during the run is overwritten.
void MoveTo::update(float t) {
    if (m_target) place(m_target, lerp(m_startPosition, m_endPosition, t));
}

// --- JumpBy / JumpTo ----------------------------------------------------------------

namespace {
// Each jump is a parabola that is 0 at both ends and reaches the full height in the middle. With
// height 50 and 2 jumps, t = 0.25 gives frac 0.5 and 50, while t = 0.5 gives frac 0 and the
// ground. With 0 jumps frac stays 0 and the path is a straight line.
float hopHeight(float height, int jumps, float t) {
    float frac = std::fmod(t * static_cast<float>(jumps), 1.f);
    return height * 4.f * frac * (1.f - frac);
}
}  // namespace

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    return makeAction<JumpBy>([&](JumpBy* a) { return a->initWithDuration(duration, delta, height, jumps); });
}
bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    ActionInterval::initWithDuration(duration);
    m_delta = delta;
    m_height = height;
    // A negative count is treated as 0, which leaves the movement without hops.
    m_jumps = std::max(0, jumps);
    return true;
}
JumpBy* JumpBy::clone() const { return JumpBy::create(m_duration, m_delta, m_height, m_jumps); }
// Height and count stay as they are: the hops are symmetrical in time, so negating the delta is
// enough to retrace the path.
JumpBy* JumpBy::reverse() const { return JumpBy::create(m_duration, -m_delta, m_height, m_jumps); }
void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = m_previousPosition = target ? target->getPosition() : Vec2::ZERO;
}
void JumpBy::update(float t) {
    if (!m_target) return;
    // Carries outside movement along as MoveBy::update() does. The hop is added on top of the
    // straight path and is 0 at t = 1, so the node ends exactly one delta from the start.
    m_startPosition += m_target->getPosition() - m_previousPosition;
    const float y = hopHeight(m_height, m_jumps, t) + m_delta.y * t;
    place(m_target, m_startPosition + Vec2(m_delta.x * t, y));
    m_previousPosition = m_target->getPosition();
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return makeAction<JumpTo>([&](JumpTo* a) { return a->initWithDuration(duration, position, height, jumps); });
}
bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    ActionInterval::initWithDuration(duration);
    m_endPosition = position;
    m_height = height;
    m_jumps = std::max(0, jumps);
    return true;
}
JumpTo* JumpTo::clone() const { return JumpTo::create(m_duration, m_endPosition, m_height, m_jumps); }
JumpTo* JumpTo::reverse() const { return nullptr; }
void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target ? target->getPosition() : Vec2::ZERO;
}
void JumpTo::update(float t) {
    if (!m_target) return;
    // The end point is set directly, because start + (end - start) can miss it by a rounding
    // error.
    if (t == 1.f) {
        place(m_target, m_endPosition);
        return;
    }
    const Vec2 delta = m_endPosition - m_startPosition;
    const float y = hopHeight(m_height, m_jumps, t) + delta.y * t;
    place(m_target, m_startPosition + Vec2(delta.x * t, y));
}

// --- Bezier ----------------------------------------------------------------------

float bezierAt(float a, float b, float c, float d, float t) {
    // The four weights add up to 1. At t = 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the curve is
    // pulled towards b and c without having to pass through them.
    const float u = 1.f - t;
    return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
}

namespace {
// The curve begins at (0, 0), so the result is an offset from the start position, and the config
// must hold points relative to that start.
Vec2 bezierPoint(const BezierConfig& c, float t) {
    return Vec2(bezierAt(0.f, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x, t),
                bezierAt(0.f, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y, t));
}
}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    return makeAction<BezierBy>([&](BezierBy* a) { return a->initWithDuration(duration, config); });
}
bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    m_config = config;
    return true;
}
BezierBy* BezierBy::clone() const { return BezierBy::create(m_duration, m_config); }
BezierBy* BezierBy::reverse() const {
    // The same curve walked from its end: seen from the end point the control
    // points swap and everything shifts by -end.
    BezierConfig r;
    // Example: an end of (100, 0) with control points (20, 50) and (80, 50) reverses to an end of
    // (-100, 0) with control points (-20, 50) and (-80, 50).
    r.endPosition = -m_config.endPosition;
    r.controlPoint_1 = m_config.controlPoint_2 - m_config.endPosition;
    r.controlPoint_2 = m_config.controlPoint_1 - m_config.endPosition;
    return BezierBy::create(m_duration, r);
}
void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = m_previousPosition = target ? target->getPosition() : Vec2::ZERO;
}
void BezierBy::update(float t) {
    if (!m_target) return;
    m_startPosition += m_target->getPosition() - m_previousPosition;
    const Vec2 offset = t == 1.f ? m_config.endPosition : bezierPoint(m_config, t);
    place(m_target, m_startPosition + offset);
    m_previousPosition = m_target->getPosition();
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    return makeAction<BezierTo>([&](BezierTo* a) { return a->initWithDuration(duration, config); });
}
bool BezierTo::initWithDuration(float duration, const BezierConfig& config) {
    ActionInterval::initWithDuration(duration);
    // The absolute points are kept apart from m_config, which startWithTarget() fills with
    // offsets. Clones and later starts can thus work from the unchanged absolute values.
    m_toConfig = config;
    return true;
}
BezierTo* BezierTo::clone() const { return BezierTo::create(m_duration, m_toConfig); }
BezierTo* BezierTo::reverse() const { return nullptr; }
void BezierTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startPosition = target ? target->getPosition() : Vec2::ZERO;
    // bezierPoint() expects offsets, so the start is subtracted from all three points: an end of
    // 110 with a start of 10 becomes 100.
    m_config.endPosition = m_toConfig.endPosition - m_startPosition;
    m_config.controlPoint_1 = m_toConfig.controlPoint_1 - m_startPosition;
    m_config.controlPoint_2 = m_toConfig.controlPoint_2 - m_startPosition;
}
void BezierTo::update(float t) {
    if (!m_target) return;
    if (t == 1.f) place(m_target, m_toConfig.endPosition);
    else place(m_target, m_startPosition + bezierPoint(m_config, t));
}

// --- ScaleTo / ScaleBy --------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeAction<ScaleTo>([&](ScaleTo* a) { return a->initWithDuration(duration, scaleX, scaleY); });
}
bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    ActionInterval::initWithDuration(duration);
    m_endScaleX = scaleX;
    m_endScaleY = scaleY;
    return true;
}
ScaleTo* ScaleTo::clone() const { return ScaleTo::create(m_duration, m_endScaleX, m_endScaleY); }
ScaleTo* ScaleTo::reverse() const { return nullptr; }
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        m_startScaleX = target->getScaleX();
        m_startScaleY = target->getScaleY();
    }
}
// A fraction above 1 overshoots the end scale: from 1 to 2, t = 1.1 gives 2.1.
void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScaleX(lerp(m_startScaleX, m_endScaleX, t));
    m_target->setScaleY(lerp(m_startScaleY, m_endScaleY, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }
ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return makeAction<ScaleBy>([&](ScaleBy* a) {
        // The factors need their own fields because startWithTarget() overwrites the end scales,
        // while clone() and reverse() still need the factors.
        a->m_factorX = scaleX;
        a->m_factorY = scaleY;
        return a->initWithDuration(duration, scaleX, scaleY);
    });
}
ScaleBy* ScaleBy::clone() const { return ScaleBy::create(m_duration, m_factorX, m_factorY); }
ScaleBy* ScaleBy::reverse() const {
    // A factor of 2 is undone by 0.5. A factor of 0 has no inverse and stays 0, which avoids a
    // division by zero.
    auto inv = [](float f) { return f == 0.f ? 0.f : 1.f / f; };
    return ScaleBy::create(m_duration, inv(m_factorX), inv(m_factorY));
}
void ScaleBy::startWithTarget(Node* target) {
    // The base call must come first, since it reads the start scale that the end scale is derived
    // from: 1.5 with a factor of 2 ends at 3.
    ScaleTo::startWithTarget(target);
    m_endScaleX = m_startScaleX * m_factorX;
    m_endScaleY = m_startScaleY * m_factorY;
}

// --- RotateTo / RotateBy -------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return makeAction<RotateTo>([&](RotateTo* a) { return a->initWithDuration(duration, degrees); });
}
bool RotateTo::initWithDuration(float duration, float degrees) {
    ActionInterval::initWithDuration(duration);
    m_endAngle = degrees;
    return true;
}
RotateTo* RotateTo::clone() const { return RotateTo::create(m_duration, m_endAngle); }
RotateTo* RotateTo::reverse() const { return nullptr; }
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startAngle = target ? target->getRotation() : 0.f;
    // Brings the difference into the range above -180 and up to 180, so the node turns the shorter
    // way. From 350 to 10 the difference is -340, which becomes 20. A half turn of -180 becomes
    // 180.
    float diff = std::fmod(m_endAngle - m_startAngle, 360.f);
    if (diff > 180.f) diff -= 360.f;
    else if (diff <= -180.f) diff += 360.f;
    m_diffAngle = diff;
}
void RotateTo::update(float t) {
    if (!m_target) return;
    // The last step sets the requested angle itself, because the start plus the difference can be
    // a full turn away from it: 350 + 20 is 370 where 10 was asked for.
    m_target->setRotation(t == 1.f ? m_endAngle : m_startAngle + m_diffAngle * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return makeAction<RotateBy>([&](RotateBy* a) { return a->initWithDuration(duration, deltaDegrees); });
}
bool RotateBy::initWithDuration(float duration, float deltaDegrees) {
    ActionInterval::initWithDuration(duration);
    m_delta = deltaDegrees;
    return true;
}
RotateBy* RotateBy::clone() const { return RotateBy::create(m_duration, m_delta); }
RotateBy* RotateBy::reverse() const { return RotateBy::create(m_duration, -m_delta); }
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startAngle = target ? target->getRotation() : 0.f;
}
// The delta is not reduced to one turn, so 720 makes two full rotations. Rotation by others during
// the run is overwritten.
void RotateBy::update(float t) {
    if (m_target) m_target->setRotation(m_startAngle + m_delta * t);
}

// --- SkewTo / SkewBy ----------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    return makeAction<SkewTo>([&](SkewTo* a) { return a->initWithDuration(duration, skewX, skewY); });
}
bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    ActionInterval::initWithDuration(duration);
    m_endX = skewX;
    m_endY = skewY;
    return true;
}
SkewTo* SkewTo::clone() const { return SkewTo::create(m_duration, m_endX, m_endY); }
SkewTo* SkewTo::reverse() const { return nullptr; }
void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        m_startX = target->getSkewX();
        m_startY = target->getSkewY();
    }
}
void SkewTo::update(float t) {
    if (!m_target) return;
    m_target->setSkewX(lerp(m_startX, m_endX, t));
    m_target->setSkewY(lerp(m_startY, m_endY, t));
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    return makeAction<SkewBy>([&](SkewBy* a) {
        // The deltas are kept apart from m_endX and m_endY, which are computed anew on each start.
        a->m_deltaX = deltaX;
        a->m_deltaY = deltaY;
        return a->initWithDuration(duration, deltaX, deltaY);
    });
}
SkewBy* SkewBy::clone() const { return SkewBy::create(m_duration, m_deltaX, m_deltaY); }
SkewBy* SkewBy::reverse() const { return SkewBy::create(m_duration, -m_deltaX, -m_deltaY); }
void SkewBy::startWithTarget(Node* target) {
    // Reads the current skew into m_startX and m_startY, so it must run before the end values are
    // derived from them.
    SkewTo::startWithTarget(target);
    m_endX = m_startX + m_deltaX;
    m_endY = m_startY + m_deltaY;
}

// --- Fade -----------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return makeAction<FadeTo>([&](FadeTo* a) { return a->initWithDuration(duration, opacity); });
}
bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    ActionInterval::initWithDuration(duration);
    m_toOpacity = opacity;
    return true;
}
FadeTo* FadeTo::clone() const { return FadeTo::create(m_duration, m_toOpacity); }
FadeTo* FadeTo::reverse() const { return nullptr; }
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_fromOpacity = target ? target->getOpacity() : 255;
}
// From 200 to 100, t = 0.25 gives 175. The clamp in toByte() matters for overshooting easings:
// from 0 to 255, t = 1.2 would give 306 and is held at 255.
void FadeTo::update(float t) {
    if (!m_target) return;
    if (t == 1.f) m_target->setOpacity(m_toOpacity);
    else m_target->setOpacity(toByte(m_fromOpacity + (float(m_toOpacity) - float(m_fromOpacity)) * t));
}

FadeIn* FadeIn::create(float duration) {
    // Only the end value is fixed. The fade begins at the opacity the node has at the start, so a
    // node that is already fully opaque shows no change.
    return makeAction<FadeIn>([&](FadeIn* a) { return a->initWithDuration(duration, 255); });
}
FadeIn* FadeIn::clone() const { return FadeIn::create(m_duration); }
// The reverse fades to 0 and not to the opacity the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    return makeAction<FadeOut>([&](FadeOut* a) { return a->initWithDuration(duration, 0); });
}
FadeOut* FadeOut::clone() const { return FadeOut::create(m_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(m_duration); }

// --- Tint -----------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}
TintTo* TintTo::create(float duration, const Color3B& color) {
    return makeAction<TintTo>([&](TintTo* a) { return a->initWithDuration(duration, color); });
}
bool TintTo::initWithDuration(float duration, const Color3B& color) {
    ActionInterval::initWithDuration(duration);
    m_to = color;
    return true;
}
TintTo* TintTo::clone() const { return TintTo::create(m_duration, m_to); }
TintTo* TintTo::reverse() const { return nullptr; }
void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_from = target->getColor();
}
void TintTo::update(float t) {
    if (!m_target) return;
    if (t == 1.f) {
        m_target->setColor(m_to);
        return;
    }
    // The difference is formed in float and may be negative, so a channel can fall as well as
    // rise: from 200 to 100, t = 0.5 gives 150.
    auto ch = [t](uint8_t a, uint8_t b) { return toByte(a + (float(b) - float(a)) * t); };
    m_target->setColor(Color3B(ch(m_from.r, m_to.r), ch(m_from.g, m_to.g), ch(m_from.b, m_to.b)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    return makeAction<TintBy>(
        [&](TintBy* a) { return a->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}
bool TintBy::initWithDuration(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    ActionInterval::initWithDuration(duration);
    m_deltaR = deltaRed;
    m_deltaG = deltaGreen;
    m_deltaB = deltaBlue;
    return true;
}
TintBy* TintBy::clone() const { return TintBy::create(m_duration, m_deltaR, m_deltaG, m_deltaB); }
TintBy* TintBy::reverse() const {
    return TintBy::create(m_duration, toShortDelta(-m_deltaR), toShortDelta(-m_deltaG), toShortDelta(-m_deltaB));
}
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) {
        const Color3B c = target->getColor();
        m_fromR = c.r;
        m_fromG = c.g;
        m_fromB = c.b;
    }
}
// Only the result is clamped, not the delta. A channel at 200 with a delta of 100 reaches 255 at t
// = 0.55 and stays there. The reverse then starts from 255 and ends at 155, not at 200.
void TintBy::update(float t) {
    if (!m_target) return;
    auto ch = [t](int16_t from, int16_t delta) { return toByte(from + float(delta) * t); };
    m_target->setColor(Color3B(ch(m_fromR, m_deltaR), ch(m_fromG, m_deltaG), ch(m_fromB, m_deltaB)));
}

// --- Blink -----------------------------------------------------------------------

Blink* Blink::create(float duration, int blinks) {
    return makeAction<Blink>([&](Blink* a) { return a->initWithDuration(duration, blinks); });
}
bool Blink::initWithDuration(float duration, int blinks) {
    ActionInterval::initWithDuration(duration);
    m_times = std::max(0, blinks);
    return true;
}
Blink* Blink::clone() const { return Blink::create(m_duration, m_times); }
Blink* Blink::reverse() const { return Blink::create(m_duration, m_times); }
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_originalVisible = target ? target->isVisible() : true;
}
void Blink::update(float t) {
    if (!m_target) return;
    // Testing for 0 blinks here also keeps the division below from dividing by zero.
    if (t >= 1.f || m_times == 0) {
        m_target->setVisible(m_originalVisible);
        return;
    }
    // Each slice starts with its hidden half. With 2 blinks a slice is 0.5: the node is hidden up
    // to t = 0.25, shown until just before 0.5, hidden again up to 0.75 and then shown.
    const float slice = 1.f / static_cast<float>(m_times);
    const float m = std::fmod(t, slice);
    m_target->setVisible(m > slice / 2.f);
}
// Without this, a stop during a hidden half would leave the node invisible. The visibility is
// restored before the base stop, while m_target is still at hand.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

// --- Sequence ---------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAction<Sequence>([&](Sequence* a) { return a->initWithActions(actions); });
}
Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}
Sequence::~Sequence() { releaseParts(m_parts); }

// Lays the parts end to end: durations of 1, 0 and 2 give the starts 0, 1 and 1 and a total of 3.
// A list that is empty or holds only nulls gives a sequence without parts, for which update()
// returns at once.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    releaseParts(m_parts);
    const std::vector<FiniteTimeAction*> parts = retainParts(actions);
    m_parts.assign(parts.size(), {});
    // Summed in double so that rounding errors do not build up over many parts.
    double total = 0.0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& p = m_parts[i];
        p.action = parts[i];
        p.start = static_cast<float>(total);
        p.state = PartState::Idle;
        p.zeroLength = isZeroLength(parts[i]);
        total += parts[i]->getDuration();
    }
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const { return Sequence::create(cloneParts(m_parts)); }

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> parts;
    // The index is tested before it is lowered, so this unsigned countdown reaches 0 and stops,
    // and an empty list is skipped.
    for (std::size_t i = m_parts.size(); i-- > 0;) {
        FiniteTimeAction* r = m_parts[i].action->reverse();
        // One part without a reverse leaves the whole sequence without one.
        if (!r) return nullptr;
        parts.push_back(r);
    }
    return Sequence::create(parts);
}

// No part is started here. Each one starts in update() when its time comes, so it captures the
// node state that the parts before it have left behind.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (Part& p : m_parts) p.state = PartState::Idle;
}

// Only running parts need a stop: idle ones have not begun, and finished ones were stopped when
// they ended.
void Sequence::stop() {
    for (Part& p : m_parts) {
        if (p.state == PartState::Running && p.action->getTarget()) p.action->stop();
        if (p.state == PartState::Running) p.state = PartState::Idle;
    }
    ActionInterval::stop();
}

// Converts t to time within the sequence, rewinds parts that now lie ahead, then walks from the
// first part, completes what has passed and gives the current part its own fraction. With parts of
// 1 and 2 seconds, t = 0.5 means 1.5 seconds: the first part gets 1 and the second (1.5 - 1) / 2 =
// 0.25. A large step may complete several parts in order.
void Sequence::update(float t) {
    Node* const target = m_target;
    const std::size_t n = m_parts.size();
    if (!target || n == 0) return;
    Part* const parts = m_parts.data();
    // Part boundaries as laid out in init: start_i, start_i + d_i.
    const double total = static_cast<double>(parts[n - 1].start) + parts[n - 1].action->getDuration();
    auto startOf = [parts](std::size_t i) { return static_cast<double>(parts[i].start); };
    auto endOf = [parts, n, total](std::size_t i) {
        return i + 1 < n ? static_cast<double>(parts[i + 1].start) : total;
    };
    const double local = static_cast<double>(t) * total;
    const bool overshoot = t > 1.f;

    // Going backwards: rewind started interval parts that now lie ahead,
    // the last first, so the earliest one sets the final state. Parts that
    // start at time 0 are never ahead (before 0 they extrapolate).
    for (std::size_t i = n; i-- > 1;) {
        // Starts do not decrease along the list, so once a part is not ahead, those before it are
        // not ahead either.
        if (startOf(i) <= 0.0 || local + kTol >= startOf(i)) break;
        Part& p = parts[i];
        // Parts without length are not rewound, so a callback is not run again just because the
        // time moved backwards.
        if (p.state == PartState::Idle || p.zeroLength) continue;
        // A finished part has been stopped and needs its target back. startWithTarget() would
        // capture the present node state as a new start and lose the one to return to.
        if (p.state == PartState::Finished) p.action->setTarget(target);
        // The part stays running at fraction 0, so when time moves forward again it goes on from
        // its old start values.
        p.state = PartState::Running;
        p.action->update(0.f);
        if (!m_target) return;
    }

    for (std::size_t i = 0; i < n; ++i) {
        const double s = startOf(i);
        const double e = endOf(i);
        const bool last = i + 1 == n;
        // The test on s keeps parts that start at 0 reachable for a negative t, which then gives
        // the first part with a length a negative fraction.
        if (s > 0.0 && local + kTol < s) break;  // not reached yet
        FiniteTimeAction* a = parts[i].action;
        // The last part does not count as past while t is above 1, so an easing can carry it
        // beyond its end and bring it back.
        const bool past = parts[i].zeroLength || (local + kTol >= e && !(last && overshoot));

        if (parts[i].state == PartState::Finished) {
            if (past) continue;
            a->setTarget(target);  // rewound into a finished part
            parts[i].state = PartState::Running;
        }
        if (parts[i].state == PartState::Idle) {
            a->startWithTarget(target);
            parts[i].state = PartState::Running;
            if (!m_target) return;
        }
        // The exact 1 lets the part settle on its end value before the next one starts from it.
        // The part may have lost its target during that call, hence the check before stop().
        if (past) {
            a->update(1.f);
            if (!m_target) return;
            if (a->getTarget()) a->stop();
            parts[i].state = PartState::Finished;
            continue;
        }
        float frac = static_cast<float>((local - s) / (e - s));
        // Only the last part may go beyond 1: in a sequence of one part, t = 1.1 arrives there as
        // 1.1.
        if (!(last && overshoot)) frac = std::min(frac, kBelowOne);
        a->update(frac);
        // The parts after the current one have not been reached yet.
        return;
    }
}

// --- Spawn ------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAction<Spawn>([&](Spawn* a) { return a->initWithActions(actions); });
}
Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    return create(std::vector<FiniteTimeAction*>{one, two});
}
Spawn::~Spawn() { releaseParts(m_parts); }

// All parts begin together, so no start times are stored and the longest part sets the duration.
bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    releaseParts(m_parts);
    const std::vector<FiniteTimeAction*> parts = retainParts(actions);
    m_parts.assign(parts.size(), {});
    float longest = 0.f;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        m_parts[i].action = parts[i];
        longest = std::max(longest, parts[i]->getDuration());
    }
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const { return Spawn::create(cloneParts(m_parts)); }

Spawn* Spawn::reverse() const {
    // A shorter part ran at the start, so its reverse runs at the end.
    std::vector<FiniteTimeAction*> parts;
    for (const Part& p : m_parts) {
        FiniteTimeAction* r = p.action->reverse();
        if (!r) return nullptr;
        // For parts of 3 and 1 seconds, the second gets a lead of 2 seconds, so both reversed
        // parts end together after 3.
        const float lead = m_duration - p.action->getDuration();
        if (lead > 0.f) r = Sequence::createWithTwoActions(DelayTime::create(lead), r);
        parts.push_back(r);
    }
    return Spawn::create(parts);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both flags are cleared for all parts before any is started. If a start stops the spawn, the
    // loop below ends early, and the parts it did not reach keep both flags false, so update()
    // skips them.
    for (Part& p : m_parts) {
        p.running = false;
        p.finished = false;
    }
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        m_parts[i].action->startWithTarget(target);
        m_parts[i].running = true;
        if (!m_target) return;
    }
}

void Spawn::stop() {
    for (Part& p : m_parts) {
        if (p.running && p.action->getTarget()) p.action->stop();
        p.running = false;
    }
    ActionInterval::stop();
}

// Gives each part its own fraction of the same elapsed time. In a spawn of 4 seconds, t = 0.2 is
// 0.8 seconds, so a part of 1 second gets 0.8; at t = 0.5 that part is past, gets 1 and is
// stopped.
void Spawn::update(float t) {
    Node* const target = m_target;
    if (!target) return;
    const double total = m_duration;
    const double local = static_cast<double>(t) * total;
    Part* const parts = m_parts.data();
    for (std::size_t i = 0, n = m_parts.size(); i < n; ++i) {
        if (!parts[i].running && !parts[i].finished) continue;  // never started (stopped early)
        FiniteTimeAction* a = parts[i].action;
        const float d = a->getDuration();
        const bool zero = isZeroLength(a);
        const bool longest = d == m_duration;
        bool past;
        float frac;
        // A part without length is past at the first update. Once finished it is skipped below, so
        // it runs once per start.
        if (zero) {
            past = true;
            frac = 1.f;
        } else if (longest) {
            // The longest part follows t itself, overshoot included.
            past = t == 1.f;
            // Above 1, min() compares t with itself and lets the overshoot through unchanged.
            frac = past ? 1.f : std::min(t, t > 1.f ? t : kBelowOne);
        } else {
            past = local + kTol >= d;
            // The cap applies to the upper end only, so a negative t gives a shorter part a
            // negative fraction.
            frac = std::min(static_cast<float>(local / d), kBelowOne);
        }
        // When time has moved back into a finished part, it gets its target again without a new
        // start, so its captured start values remain valid.
        if (parts[i].finished) {
            if (past) continue;
            a->setTarget(target);
            parts[i].finished = false;
            parts[i].running = true;
        }
        a->update(past ? 1.f : frac);
        if (!m_target) return;
        if (past) {
            if (a->getTarget()) a->stop();
            parts[i].running = false;
            parts[i].finished = true;
        }
    }
}

// --- Repeat -----------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    return makeAction<Repeat>([&](Repeat* a) { return a->initWithAction(action, times); });
}
Repeat::~Repeat() { safeRelease(m_inner); }

// Null is rejected, and the new action is retained before the old one is released, in case both
// are the same. With 0 times the action is held but not started.
bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action) return false;
    safeRetain(action);
    safeRelease(m_inner);
    m_inner = action;
    m_times = times;
    return ActionInterval::initWithDuration(
        static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

Repeat* Repeat::clone() const {
    FiniteTimeAction* c = m_inner ? m_inner->clone() : nullptr;
    return c ? Repeat::create(c, m_times) : nullptr;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner ? m_inner->reverse() : nullptr;
    return r ? Repeat::create(r, m_times) : nullptr;
}

// The first round starts here and not at the first update, so it captures the node state at the
// moment the whole action starts.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_completed = 0;
    m_innerRunning = false;
    if (m_inner && m_times > 0) {
        m_inner->startWithTarget(target);
        m_innerRunning = true;
    }
}

void Repeat::stop() {
    if (m_innerRunning && m_inner && m_inner->getTarget()) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

// Completes the rounds that are due one by one, then gives the current round its fraction. With 3
// rounds of 2 seconds, t = 0.75 means 4.5 seconds: two rounds are due, and the third gets (4.5 -
// 4) / 2 = 0.25.
void Repeat::update(float t) {
    if (!m_target || !m_inner || m_times == 0) return;
    const double innerDuration = m_inner->getDuration();
    const bool zero = !(innerDuration > 0.0);

    // Rounds that should be complete at t.
    unsigned int due;
    double local = 0.0;
    // Rounds without length are all due at the first update, which also avoids dividing by zero.
    // At t = 1 the count is set directly and does not depend on rounding.
    if (zero || t == 1.f) {
        due = m_times;
    } else if (t > 1.f) {
        // m_times is at least 1 after the check on entry, so the subtraction cannot wrap. With 2
        // rounds of 1 second, t = 1.1 gives 2.2 seconds, and the second round gets 1.2.
        due = m_times - 1;  // the last round overshoots
        local = static_cast<double>(t) * innerDuration * m_times;
    } else {
        local = static_cast<double>(t) * innerDuration * m_times;
        const double rounds = std::floor((local + kTol) / innerDuration);
        // Values of 0 or less are sorted out before the cast, because converting a negative double
        // to unsigned is undefined.
        due = rounds <= 0.0 ? 0u : static_cast<unsigned int>(std::min<double>(rounds, m_times));
    }

    while (m_completed < due) {
        if (!m_innerRunning) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
            if (!m_target) return;
        }
        m_inner->update(1.f);
        if (!m_target) return;
        if (m_inner->getTarget()) m_inner->stop();
        m_innerRunning = false;
        ++m_completed;
        if (m_completed < m_times) {
            // The next round starts at the very moment this one ended.
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
            if (!m_target) return;
        }
    }
    if (m_completed >= m_times || zero) return;
    if (!m_innerRunning) {
        m_inner->startWithTarget(m_target);
        m_innerRunning = true;
        if (!m_target) return;
    }
    // m_completed does not go down during a run. If t falls back behind the start of the current
    // round, that round gets a negative fraction, and earlier rounds are not reopened.
    float frac = static_cast<float>((local - m_completed * innerDuration) / innerDuration);
    if (t <= 1.f) frac = std::min(frac, kBelowOne);
    m_inner->update(frac);
}

// --- RepeatForever ------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    return makeAction<RepeatForever>([&](RepeatForever* a) { return a->initWithAction(action); });
}
RepeatForever::~RepeatForever() { safeRelease(m_inner); }

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) return false;
    safeRetain(action);
    safeRelease(m_inner);
    m_inner = action;
    // The duration is that of a single round and does not limit the run, because isDone() always
    // returns false.
    return ActionInterval::initWithDuration(action->getDuration());
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* c = m_inner ? m_inner->clone() : nullptr;
    return c ? RepeatForever::create(c) : nullptr;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = m_inner ? m_inner->reverse() : nullptr;
    return r ? RepeatForever::create(r) : nullptr;
}

bool RepeatForever::isDone() const { return false; }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (m_inner && m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

// Passes time on through step() and not a fraction through update(), since an endless action has
// no whole to take a fraction of. The inner action keeps its own clock, and each round that ends
// is stopped and started again within the same call.
void RepeatForever::step(float dt) {
    if (!m_inner || !m_target) return;
    m_inner->step(dt);
    if (!m_target) return;
    int rounds = 0;
    while (m_inner->isDone()) {
        // Read before the restart, while the inner action still holds the timing of the round that
        // ended.
        const double leftover = m_inner->getOvershoot();
        if (m_inner->getTarget()) m_inner->stop();
        if (!m_target) return;
        m_inner->startWithTarget(m_target);
        if (!m_target) return;
        // A round without length starts in the next frame, so it runs once
        // per frame; so does everything past the round limit.
        if (m_inner->getDuration() <= kTol || ++rounds >= kMaxRoundsPerStep) return;
        // The new round's first tick happens at the moment the last one
        // ended; then it gets the time that was left over.
        m_inner->step(0.f);
        if (!m_target) return;
        if (!(leftover > 0.0)) return;
        m_inner->step(static_cast<float>(leftover));
        if (!m_target) return;
    }
}

// --- TargetedAction -----------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return makeAction<TargetedAction>([&](TargetedAction* a) { return a->initWithTarget(target, action); });
}
TargetedAction::~TargetedAction() {
    safeRelease(m_inner);
    safeRelease(m_forcedTarget);
}

// Both arguments are required. The target is retained as well, so it stays alive as long as this
// action does, even after it has been removed from its parent.
bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return false;
    safeRetain(target);
    safeRelease(m_forcedTarget);
    m_forcedTarget = target;
    safeRetain(action);
    safeRelease(m_inner);
    m_inner = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

// The copy gets its own inner action but acts on the same forced target.
TargetedAction* TargetedAction::clone() const {
    FiniteTimeAction* c = m_inner ? m_inner->clone() : nullptr;
    return c ? TargetedAction::create(m_forcedTarget, c) : nullptr;
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* r = m_inner ? m_inner->reverse() : nullptr;
    return r ? TargetedAction::create(m_forcedTarget, r) : nullptr;
}

// The base class gets the node this action runs on, the inner action the forced one. The first
// only shows whether this action is still active; the changes go to the second.
void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (m_inner) m_inner->startWithTarget(m_forcedTarget);
}

void TargetedAction::stop() {
    if (m_inner && m_inner->getTarget()) m_inner->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    if (!m_target || !m_inner) return;
    // The other node is kept alive for the call like the manager keeps ours.
    Node* other = m_forcedTarget;
    // The inner action may remove the node from its parent during the update. The pointer is also
    // kept in a local, so release() goes to the same node that was retained.
    other->retain();
    m_inner->update(t);
    other->release();
}

}  // namespace engine
