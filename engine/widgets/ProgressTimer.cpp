/*
 * Shows a chosen percentage of a sprite and animates that percentage with two actions. Percentage,
 * midpoint and change rate are clamped in their setters, so the geometry in getBarRect and
 * isPointFilled can rely on their ranges. Both actions write through setPercentage on each update
 * and look the target up as a ProgressTimer there, so another kind of node is left alone. The
 * timer owns one reference to its sprite and passes later tint and opacity changes on to it.
 */
#include "engine/widgets/ProgressTimer.h"

#include <cmath>

#include "engine/2d/Sprite.h"

namespace engine {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// NaN is turned into 0 before the clamp, so midpoints and rates are real numbers in 0..1 once
// stored.
float clamp01(float v) { return std::isnan(v) ? 0.f : clampf(v, 0.f, 1.f); }

// Shown interval [lo, hi] of one axis (fractions of the size).
void barInterval(float rate, float mid, float percentage, float& lo, float& hi) {
    // With rate 0.5 and 40 percent, f = 1 - 0.5 * 0.6 = 0.7; a midpoint of 0.5 then gives the
    // interval 0.15 to 0.85. At 100 percent f is 1 and the interval is 0 to 1 for any midpoint.
    const float f = 1.f - rate * (1.f - percentage / 100.f);
    lo = mid - f * mid;
    hi = mid + f * (1.f - mid);
}
}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    ProgressTimer* timer = new ProgressTimer();
    if (timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

ProgressTimer::~ProgressTimer() { safeRelease(m_sprite); }

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    m_type = Type::RADIAL;
    m_reverseDirection = false;
    m_midpoint = Vec2(0.5f, 0.5f);
    m_barChangeRate = Vec2(1.f, 1.f);
    m_percentage = 0.f;
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) {
    if (std::isnan(percentage)) percentage = 0.f;
    m_percentage = clampf(percentage, 0.f, 100.f);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // Setting the same sprite again changes nothing, so its size and tint are not read a second
    // time.
    if (sprite == m_sprite) return;
    // The new sprite is retained before the old one is released, in case the old one holds the
    // last other reference to it.
    safeRetain(sprite);
    safeRelease(m_sprite);
    m_sprite = sprite;
    setContentSize(m_sprite ? m_sprite->getContentSize() : Size::ZERO);
    // The fill keeps the tint and opacity it was given before it became the
    // timer's: the timer takes them on, so that later changes on either
    // side reach the drawn fill.
    if (m_sprite) {
        // The base setters are called directly because the overrides would write the same values
        // back to the sprite.
        Node::setColor(m_sprite->getColor());
        Node::setOpacity(m_sprite->getOpacity());
    }
}

void ProgressTimer::setMidpoint(const Vec2& point) { m_midpoint = Vec2(clamp01(point.x), clamp01(point.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    m_barChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (m_sprite) m_sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

Rect ProgressTimer::getBarRect() const {
    const Size s = getContentSize();
    if (m_type == Type::RADIAL) {
        if (m_percentage > 0.f) return Rect(0.f, 0.f, s.width, s.height);
        return Rect(Vec2(m_midpoint.x * s.width, m_midpoint.y * s.height), Size::ZERO);
    }
    float x0, x1, y0, y1;
    // For a 200 x 50 bar with midpoint (0, 0), rate (1, 0) and 25 percent, x runs 0..0.25 and y
    // 0..1, giving a 50 x 50 rectangle at the origin.
    barInterval(m_barChangeRate.x, m_midpoint.x, m_percentage, x0, x1);
    barInterval(m_barChangeRate.y, m_midpoint.y, m_percentage, y0, y1);
    return Rect(x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height);
}

bool ProgressTimer::isPointFilled(const Vec2& p) const {
    const Size s = getContentSize();
    if (p.x < 0.f || p.y < 0.f || p.x > s.width || p.y > s.height) return false;
    // Tested before the bar rectangle, which keeps its full size at 0 percent when both rates are
    // 0.
    if (m_percentage <= 0.f) return false;
    if (m_type == Type::BAR) {
        const Rect r = getBarRect();
        return r.size.width > 0.f && r.size.height > 0.f && r.containsPoint(p);
    }
    if (m_percentage >= 100.f) return true;
    const Vec2 v = p - Vec2(m_midpoint.x * s.width, m_midpoint.y * s.height);
    // The midpoint itself has no angle, so it counts as filled at any percentage above 0.
    if (v.x == 0.f && v.y == 0.f) return true;
    // Clockwise angle from twelve o'clock, 0..2pi.
    float a = std::atan2(v.x, v.y);
    // A point straight left of the midpoint gives -pi/2, which becomes 3pi/2 and is filled from 75
    // percent on.
    if (a < 0.f) a += kTwoPi;
    // Mirrors the angle for the other direction, so that left point is reached at 25 percent. Zero
    // stays zero, or twelve o'clock would fill last instead of first.
    if (m_reverseDirection) a = (a == 0.f) ? 0.f : kTwoPi - a;
    return a <= m_percentage / 100.f * kTwoPi;
}

void ProgressTimer::draw() {
    // The renderer draws the uncovered part of the sprite; headless there is
    // nothing to do.
}

std::string ProgressTimer::getDescription() const {
    return m_type == Type::RADIAL ? "ProgressTimer(radial)" : "ProgressTimer(bar)";
}

// --- ProgressTo ------------------------------------------------------------

ProgressTo* ProgressTo::create(float duration, float percent) {
    return makeAction<ProgressTo>([&](ProgressTo* a) { return a->initWithDuration(duration, percent); });
}

bool ProgressTo::initWithDuration(float duration, float percent) {
    ActionInterval::initWithDuration(duration);
    m_to = percent;
    return true;
}

// Copies the duration and the goal only; the copy reads its own starting percentage when it
// starts.
ProgressTo* ProgressTo::clone() const { return ProgressTo::create(m_duration, m_to); }

ProgressTo* ProgressTo::reverse() const { return nullptr; }

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    m_from = timer ? timer->getPercentage() : 0.f;
}

void ProgressTo::update(float t) {
    // At t = 1 the goal is used as it is, free of interpolation rounding. The goal is not clamped
    // here: going from 0 to 150, the timer is already full at t = 2/3.
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target))
        timer->setPercentage(t == 1.f ? m_to : m_from + (m_to - m_from) * t);
}

// --- ProgressFromTo ----------------------------------------------------------

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return makeAction<ProgressFromTo>(
        [&](ProgressFromTo* a) { return a->initWithDuration(duration, fromPercentage, toPercentage); });
}

bool ProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
    ActionInterval::initWithDuration(duration);
    m_from = fromPercentage;
    m_to = toPercentage;
    return true;
}

ProgressFromTo* ProgressFromTo::clone() const { return ProgressFromTo::create(m_duration, m_from, m_to); }

// Can be built at any time, since both ends are fixed at creation rather than read from the
// target.
ProgressFromTo* ProgressFromTo::reverse() const { return ProgressFromTo::create(m_duration, m_to, m_from); }

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target))
        timer->setPercentage(t == 1.f ? m_to : m_from + (m_to - m_from) * t);
}

}  // namespace engine
