/*
 * Slides an inner container behind a clipped view by finger, by timed scroll or by jump. The
 * container's lower-left corner ranges from min(0, view - inner) to 0 on each axis, so the lowest
 * y shows the top of the content and y = 0 its bottom. Touches pass through press, move and
 * release logic; a release may start a spring-back or a coast, which run as auto-scrolls advanced
 * by update. Drags and auto-scrolls move the container through moveInnerContainer, jumps through
 * setInnerContainerPosition, and both report to the listener. Child calls are forwarded to the
 * container, so init must have created it first.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Touch.h"

namespace engine {
namespace ui {

namespace {
// Release speeds are measured over the moves of this last stretch of time.
constexpr double kVelocityWindow = 0.1;
// When more moves than this arrive, the oldest are dropped and the speed is measured from those
// left.
constexpr std::size_t kMaxSamples = 32;
// Below this speed (points per second) a release does not coast.
constexpr float kMinInertiaSpeed = 10.f;
// How far a coasting container may run past an end, as a share of the view,
// before it springs back (bounce on).
constexpr float kInertiaOvershoot = 0.2f;

// Starts at three times the average speed and ends at rest: t = 0.5 already gives 0.875.
float easeOutCubic(float t) {
    const float u = 1.f - t;
    return 1.f - u * u * u;
}
}  // namespace

ScrollView* ScrollView::create() {
    ScrollView* v = new ScrollView();
    if (v->init()) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

ScrollView::~ScrollView() = default;

bool ScrollView::init() {
    if (!Layout::init()) return false;
    m_innerContainer = Layout::create();
    if (!m_innerContainer) return false;
    // With the anchor at zero the position is the lower-left corner, which the whole range
    // arithmetic assumes.
    m_innerContainer->setAnchorPoint(Vec2::ZERO);
    m_innerContainer->setPosition(Vec2::ZERO);
    // The base call is required: this class's own addChild forwards to the inner container and
    // would add the container to itself.
    Node::addChild(m_innerContainer, 1);
    setClippingEnabled(true);
    setTouchEnabled(true);
    return true;
}

std::string ScrollView::getDescription() const { return "ScrollView"; }

void ScrollView::setDirection(Direction direction) { m_direction = direction; }

// Drops movement along axes the view does not scroll: (3, 5) becomes (0, 5) for VERTICAL, and NONE
// yields no movement at all.
Vec2 ScrollView::filterByDirection(const Vec2& v) const {
    switch (m_direction) {
        case Direction::VERTICAL:
            return Vec2(0.f, v.y);
        case Direction::HORIZONTAL:
            return Vec2(v.x, 0.f);
        case Direction::BOTH:
            return v;
        case Direction::NONE:
            break;
    }
    return Vec2::ZERO;
}

// --- inner container -------------------------------------------------------------

Vec2 ScrollView::getMinContainerPosition() const {
    const Size view = getContentSize();
    const Size inner = m_innerContainer->getContentSize();
    // A view 100 high over content 300 high gives -200. Content no larger than the view gives 0,
    // which leaves no room to scroll.
    return Vec2(std::min(0.f, view.width - inner.width), std::min(0.f, view.height - inner.height));
}

Vec2 ScrollView::getMaxContainerPosition() const { return Vec2::ZERO; }

Vec2 ScrollView::clampToRange(const Vec2& p) const {
    const Vec2 lo = getMinContainerPosition();
    const Vec2 hi = getMaxContainerPosition();
    return Vec2(clampf(p.x, lo.x, hi.x), clampf(p.y, lo.y, hi.y));
}

Vec2 ScrollView::getHowMuchOutOfBoundary(const Vec2& addition) const {
    // The result is the correction that brings the container back into range, not the overshoot
    // itself. With a minimum y of -200, a position of -230 returns +30; a position of 20 returns
    // -20.
    const Vec2 p = m_innerContainer->getPosition() + addition;
    return clampToRange(p) - p;
}

void ScrollView::setInnerContainerSize(const Size& size) {
    if (!m_innerContainer) return;
    const Size view = getContentSize();
    // Non-finite sizes count as 0 and are then raised to the view's size by the max below.
    const float w = std::isfinite(size.width) ? size.width : 0.f;
    const float h = std::isfinite(size.height) ? size.height : 0.f;
    const Size newSize(std::max(w, view.width), std::max(h, view.height));
    const Size oldSize = m_innerContainer->getContentSize();
    const Vec2 oldPos = m_innerContainer->getPosition();
    // Keep the top-left corner where it was.
    const float top = oldPos.y + oldSize.height;
    // The new size must be in place before clampToRange, which reads it. In a view 100 high,
    // growing from height 300 at y = -200 to height 500 keeps the top at 100 and gives y = -400.
    // No events are sent for this move.
    m_innerContainer->setContentSize(newSize);
    m_innerContainer->setPosition(clampToRange(Vec2(oldPos.x, top - newSize.height)));
}

const Size& ScrollView::getInnerContainerSize() const { return m_innerContainer->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    // The position is taken as given, without clamping; jumpToDestination clamps before it calls.
    // The old position is kept because the boundary events depend on where the container came
    // from.
    const Vec2 before = m_innerContainer->getPosition();
    m_innerContainer->setPosition(position);
    dispatchEvent(EventType::CONTAINER_MOVED);
    dispatchBoundaryEvents(before, position);
}

const Vec2& ScrollView::getInnerContainerPosition() const { return m_innerContainer->getPosition(); }

void ScrollView::setContentSize(const Size& size) {
    Layout::setContentSize(size);
    // Setting the unchanged inner size again grows the container to a larger view if needed and
    // clamps its position to the new range. The container does not exist until init has created
    // it, hence the check.
    if (m_innerContainer) setInnerContainerSize(m_innerContainer->getContentSize());
}

void ScrollView::moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack) {
    // Both positions are held in locals because a listener may move the container during the
    // events below, and the boundary test must still describe this move. Nothing is clamped here,
    // so callers limit the delta themselves.
    const Vec2 before = m_innerContainer->getPosition();
    const Vec2 after = before + filterByDirection(deltaMove);
    m_innerContainer->setPosition(after);
    dispatchEvent(EventType::SCROLLING);
    dispatchEvent(EventType::CONTAINER_MOVED);
    dispatchBoundaryEvents(before, after);
    // Drags pass false so that the spring-back does not fight the finger; it waits for the
    // release.
    if (canStartBounceBack) startBounceBackIfNeeded();
}

void ScrollView::scrollChildren(const Vec2& deltaMove) {
    Vec2 real = filterByDirection(deltaMove);
    // With bounce off the step is shortened to end at the boundary: from y = -10 a step of +30
    // would reach 20, the correction is -20, and 10 remains.
    if (!m_bounceEnabled) real += getHowMuchOutOfBoundary(real);
    moveInnerContainer(real, true);
}

void ScrollView::dispatchEvent(EventType type) {
    if (!m_eventCallback) return;
    // A copy is called, so a listener that replaces the callback does not destroy the function
    // while it runs.
    auto cb = m_eventCallback;
    cb(this, type);
}

void ScrollView::dispatchBoundaryEvents(const Vec2& before, const Vec2& after) {
    const Vec2 lo = getMinContainerPosition();
    const Vec2 hi = getMaxContainerPosition();
    // Fires on reaching an end, not while staying there. With a minimum of -200, going from -190
    // to -205 reports the top, and going on to -210 reports nothing.
    if (after.y <= lo.y && before.y > lo.y) dispatchEvent(EventType::SCROLL_TO_TOP);
    if (after.y >= hi.y && before.y < hi.y) dispatchEvent(EventType::SCROLL_TO_BOTTOM);
    if (after.x >= hi.x && before.x < hi.x) dispatchEvent(EventType::SCROLL_TO_LEFT);
    if (after.x <= lo.x && before.x > lo.x) dispatchEvent(EventType::SCROLL_TO_RIGHT);
}

// --- auto-scroll -------------------------------------------------------------------

void ScrollView::startAutoScroll(const Vec2& target, float duration, bool attenuated) {
    // Replaces any scroll in progress and starts from the container's present position.
    m_autoScrolling = true;
    m_autoScrollIsBounce = false;
    m_autoScrollAttenuated = attenuated;
    m_autoScrollDuration = duration;
    m_autoScrollElapsed = 0.f;
    m_autoScrollStart = m_innerContainer->getPosition();
    m_autoScrollTarget = target;
}

bool ScrollView::startBounceBackIfNeeded() {
    if (!m_bounceEnabled) return false;
    const Vec2 out = filterByDirection(getHowMuchOutOfBoundary());
    if (out == Vec2::ZERO) return false;
    // A positive y correction means the container has sunk below its minimum, which is past the
    // top of the content.
    if (out.y > 0.f) dispatchEvent(EventType::BOUNCE_TOP);
    if (out.y < 0.f) dispatchEvent(EventType::BOUNCE_BOTTOM);
    if (out.x < 0.f) dispatchEvent(EventType::BOUNCE_LEFT);
    if (out.x > 0.f) dispatchEvent(EventType::BOUNCE_RIGHT);
    startAutoScroll(m_innerContainer->getPosition() + out, BOUNCE_BACK_DURATION, true);
    // Must follow startAutoScroll, which clears this flag.
    m_autoScrollIsBounce = true;
    return true;
}

void ScrollView::processAutoScrolling(float dt) {
    if (!m_autoScrolling) return;
    m_autoScrollElapsed += dt;
    // The small tolerance keeps accumulated rounding in the elapsed time from costing an extra
    // frame.
    const bool finished = m_autoScrollElapsed + 1e-5f >= m_autoScrollDuration;
    float t = finished || m_autoScrollDuration <= 0.f ? 1.f : m_autoScrollElapsed / m_autoScrollDuration;
    if (m_autoScrollAttenuated) t = easeOutCubic(t);
    // Worked out from the start point each frame, so step errors do not add up, and the last frame
    // uses the exact target. Going from 0 to -200 in 1 second, an attenuated scroll is at -175
    // after half a second.
    const Vec2 target =
        finished ? m_autoScrollTarget : m_autoScrollStart + (m_autoScrollTarget - m_autoScrollStart) * t;
    const bool wasBounce = m_autoScrollIsBounce;
    // Cleared before the move because the move can start a spring-back, or a listener a new
    // scroll, and either sets the flag again. Clearing it afterwards would cancel them.
    if (finished) m_autoScrolling = false;
    // A coast that ends past a boundary springs back from here, while a finished spring-back does
    // not start another.
    moveInnerContainer(target - m_innerContainer->getPosition(), finished && !wasBounce);
    if (finished) {
        dispatchEvent(EventType::AUTOSCROLL_ENDED);
        // If a follow-up scroll has begun, the end of scrolling is reported when that one
        // finishes.
        if (!m_autoScrolling) dispatchEvent(EventType::SCROLLING_ENDED);
    }
}

void ScrollView::scrollToDestination(const Vec2& destination, float timeInSec, bool attenuated) {
    const Vec2 current = m_innerContainer->getPosition();
    // Only the axes this view scrolls along move.
    const Vec2 along = filterByDirection(destination - current);
    const Vec2 target = clampToRange(current + along);
    // Written as a negation so that NaN also takes this branch, along with zero and negative
    // times. The move is then immediate but still sends the scrolling events.
    if (!(timeInSec > 0.f)) {
        m_autoScrolling = false;
        moveInnerContainer(target - current, true);
        return;
    }
    startAutoScroll(target, timeInSec, attenuated);
}

void ScrollView::stopAutoScroll() {
    m_autoScrolling = false;
    m_autoScrollIsBounce = false;
}

void ScrollView::stopScroll() {
    // Forgetting the touch as well makes later moves and the release of that finger have no
    // effect. No end event is sent.
    stopAutoScroll();
    m_touching = false;
    m_touchMoved = false;
    m_moveSamples.clear();
}

void ScrollView::scrollToBottom(float t, bool a) {
    // y = 0 puts the container's lower edge on the view's lower edge.
    scrollToDestination(Vec2(getInnerContainerPosition().x, 0.f), t, a);
}
void ScrollView::scrollToTop(float t, bool a) {
    scrollToDestination(Vec2(getInnerContainerPosition().x, getMinContainerPosition().y), t, a);
}
void ScrollView::scrollToLeft(float t, bool a) {
    scrollToDestination(Vec2(0.f, getInnerContainerPosition().y), t, a);
}
void ScrollView::scrollToRight(float t, bool a) {
    scrollToDestination(Vec2(getMinContainerPosition().x, getInnerContainerPosition().y), t, a);
}
void ScrollView::scrollToTopLeft(float t, bool a) {
    scrollToDestination(Vec2(0.f, getMinContainerPosition().y), t, a);
}
void ScrollView::scrollToTopRight(float t, bool a) { scrollToDestination(getMinContainerPosition(), t, a); }
void ScrollView::scrollToBottomLeft(float t, bool a) { scrollToDestination(Vec2::ZERO, t, a); }
void ScrollView::scrollToBottomRight(float t, bool a) {
    scrollToDestination(Vec2(getMinContainerPosition().x, 0.f), t, a);
}

namespace {
// 0 percent is the top, 100 the bottom: with minY = -200, 25 percent gives -150. Values outside
// 0..100 are clamped later by the scroll or jump.
float percentToVertical(float minY, float percent) { return minY * (1.f - percent / 100.f); }
// 0 percent is the left end, which is x = 0, so no inversion is needed: with minX = -200, 25
// percent gives -50.
float percentToHorizontal(float minX, float percent) { return minX * percent / 100.f; }
}  // namespace

void ScrollView::scrollToPercentVertical(float percent, float t, bool a) {
    scrollToDestination(
        Vec2(getInnerContainerPosition().x, percentToVertical(getMinContainerPosition().y, percent)), t, a);
}
void ScrollView::scrollToPercentHorizontal(float percent, float t, bool a) {
    scrollToDestination(
        Vec2(percentToHorizontal(getMinContainerPosition().x, percent), getInnerContainerPosition().y), t, a);
}
void ScrollView::scrollToPercentBothDirection(const Vec2& percent, float t, bool a) {
    const Vec2 lo = getMinContainerPosition();
    scrollToDestination(Vec2(percentToHorizontal(lo.x, percent.x), percentToVertical(lo.y, percent.y)), t, a);
}

// Jumps put the container in place directly (no moveInnerContainer).
namespace {
// Works on whole positions rather than deltas: an axis that does not scroll keeps its current
// coordinate instead of becoming 0.
Vec2 jumpTarget(const Vec2& current, const Vec2& wanted, ScrollView::Direction d) {
    switch (d) {
        case ScrollView::Direction::VERTICAL:
            return Vec2(current.x, wanted.y);
        case ScrollView::Direction::HORIZONTAL:
            return Vec2(wanted.x, current.y);
        case ScrollView::Direction::BOTH:
            return wanted;
        case ScrollView::Direction::NONE:
            break;
    }
    return current;
}
}  // namespace

void ScrollView::jumpToDestination(const Vec2& destination) {
    // Without this the next update would carry on with the old scroll and pull the container away
    // again.
    stopAutoScroll();
    setInnerContainerPosition(clampToRange(jumpTarget(getInnerContainerPosition(), destination, m_direction)));
}

void ScrollView::jumpToBottom() { jumpToDestination(Vec2(getInnerContainerPosition().x, 0.f)); }
void ScrollView::jumpToTop() {
    jumpToDestination(Vec2(getInnerContainerPosition().x, getMinContainerPosition().y));
}
void ScrollView::jumpToLeft() { jumpToDestination(Vec2(0.f, getInnerContainerPosition().y)); }
void ScrollView::jumpToRight() {
    jumpToDestination(Vec2(getMinContainerPosition().x, getInnerContainerPosition().y));
}
void ScrollView::jumpToTopLeft() { jumpToDestination(Vec2(0.f, getMinContainerPosition().y)); }
void ScrollView::jumpToTopRight() { jumpToDestination(getMinContainerPosition()); }
void ScrollView::jumpToBottomLeft() { jumpToDestination(Vec2::ZERO); }
void ScrollView::jumpToBottomRight() { jumpToDestination(Vec2(getMinContainerPosition().x, 0.f)); }
void ScrollView::jumpToPercentVertical(float percent) {
    jumpToDestination(
        Vec2(getInnerContainerPosition().x, percentToVertical(getMinContainerPosition().y, percent)));
}
void ScrollView::jumpToPercentHorizontal(float percent) {
    jumpToDestination(
        Vec2(percentToHorizontal(getMinContainerPosition().x, percent), getInnerContainerPosition().y));
}
void ScrollView::jumpToPercentBothDirection(const Vec2& percent) {
    const Vec2 lo = getMinContainerPosition();
    jumpToDestination(Vec2(percentToHorizontal(lo.x, percent.x), percentToVertical(lo.y, percent.y)));
}

float ScrollView::getScrolledPercentVertical() const {
    const float minY = getMinContainerPosition().y;
    // With nothing to scroll the minimum is 0 and the division below would fail, so 0 is reported.
    if (minY >= 0.f) return 0.f;
    // Inverse of percentToVertical: y = -150 with a minimum of -200 gives 25. During an overshoot
    // the result leaves 0..100, for example 105 at y = 10.
    return (1.f - getInnerContainerPosition().y / minY) * 100.f;
}

float ScrollView::getScrolledPercentHorizontal() const {
    const float minX = getMinContainerPosition().x;
    if (minX >= 0.f) return 0.f;
    return getInnerContainerPosition().x / minX * 100.f;
}

Vec2 ScrollView::getScrolledPercentBothDirection() const {
    return Vec2(getScrolledPercentHorizontal(), getScrolledPercentVertical());
}

// --- children ------------------------------------------------------------------------

void ScrollView::addChild(Node* child) { m_innerContainer->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { m_innerContainer->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { m_innerContainer->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    m_innerContainer->addChild(child, localZOrder, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) {
    // The container is the view's own part and does not appear among the children reported below,
    // so it cannot be removed this way.
    if (child == m_innerContainer) return;
    m_innerContainer->removeChild(child, cleanup);
}
void ScrollView::removeChildByTag(int tag, bool cleanup) { m_innerContainer->removeChildByTag(tag, cleanup); }
void ScrollView::removeChildByName(const std::string& name, bool cleanup) {
    m_innerContainer->removeChildByName(name, cleanup);
}
// Goes through the virtual overload, so a subclass that overrides that one handles both calls.
void ScrollView::removeAllChildren() { removeAllChildrenWithCleanup(true); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { m_innerContainer->removeAllChildrenWithCleanup(cleanup); }
// Lists the container's children; the container itself is not among them.
const std::vector<Node*>& ScrollView::getChildren() const { return m_innerContainer->getChildren(); }
std::size_t ScrollView::getChildrenCount() const { return m_innerContainer->getChildrenCount(); }
Node* ScrollView::getChildByTag(int tag) const { return m_innerContainer->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return m_innerContainer->getChildByName(name); }

// --- touch ---------------------------------------------------------------------------

void ScrollView::handlePressLogic(Touch* touch) {
    // Touching a moving list catches it where it is.
    stopAutoScroll();
    m_touching = true;
    m_touchMoved = false;
    // One finger is followed at a time. A press by another finger takes over, and the earlier
    // one's moves and release are then ignored.
    m_touchId = touch->getID();
    m_lastTouchLocation = touch->getLocation();
    m_moveSamples.clear();
    // An empty sample records the time of the press, giving the release speed a starting point
    // even after a single move.
    m_moveSamples.push_back({Vec2::ZERO, m_clock});
}

void ScrollView::dragBy(const Vec2& delta) {
    Vec2 real = delta;
    if (m_bounceEnabled) {
        // Already past an end: the container follows the finger at half
        // speed on that axis.
        const Vec2 out = getHowMuchOutOfBoundary();
        if (out.x != 0.f) real.x *= 0.5f;
        if (out.y != 0.f) real.y *= 0.5f;
    } else {
        // With bounce off the drag stops exactly at the end.
        real += getHowMuchOutOfBoundary(real);
    }
    moveInnerContainer(real, false);
}

void ScrollView::handleMoveLogic(Touch* touch) {
    if (!m_touching || touch->getID() != m_touchId) return;
    const Vec2 now = touch->getLocation();
    if (now == m_lastTouchLocation) return;
    // Both points are converted before subtracting, so the delta is in the view's own units: at
    // scale 2, a finger move of 20 becomes 10.
    const Vec2 delta = filterByDirection(convertToNodeSpace(now) - convertToNodeSpace(m_lastTouchLocation));
    // Updated before the zero test, so movement across the scroll direction is used up and not
    // counted again later.
    m_lastTouchLocation = now;
    if (delta == Vec2::ZERO) return;
    // The begin event waits for the first real movement, so a plain tap does not send it.
    if (!m_touchMoved) {
        m_touchMoved = true;
        dispatchEvent(EventType::SCROLLING_BEGAN);
    }
    m_moveSamples.push_back({delta, m_clock});
    if (m_moveSamples.size() > kMaxSamples) m_moveSamples.erase(m_moveSamples.begin());
    dragBy(delta);
}

void ScrollView::handleReleaseLogic(Touch* touch) {
    if (!m_touching || touch->getID() != m_touchId) return;
    // Takes in the finger's last position. It must run before m_touching is cleared, or
    // handleMoveLogic would return at once.
    handleMoveLogic(touch);
    m_touching = false;
    const bool moved = m_touchMoved;
    m_touchMoved = false;
    if (!moved) return;
    // Springing back takes precedence; a container already past an end does not coast.
    if (!startBounceBackIfNeeded() && m_inertiaEnabled) {
        // Speed over the last stretch of moves: their sum over the time since
        // the sample before them (the press, when all are recent), at most
        // the measuring window.
        Vec2 sum;
        double since = m_clock;
        // Walks from the newest sample back. A press at 0 s and moves of 10 points at 0.02 s and
        // 0.04 s, released at 0.04 s, give 20 points over 0.04 s, or 500 points per second. If the
        // finger rested longer than the window before lifting, the first sample met is already too
        // old, the sum stays zero and there is no coast.
        for (std::size_t i = m_moveSamples.size(); i-- > 0;) {
            const MoveSample& s = m_moveSamples[i];
            if (s.time < m_clock - kVelocityWindow || i == 0) {
                since = std::max(s.time, m_clock - kVelocityWindow);
                break;
            }
            sum += s.delta;
        }
        const double span = m_clock - since;
        // m_clock advances in update, so a press and release within one frame leave no time span
        // to divide by.
        if (span > 0.0) {
            const Vec2 v = sum / static_cast<float>(span);
            const float speed = v.length();
            if (speed >= kMinInertiaSpeed) {
                // Ease-out cubic from the release speed: it covers v * d / 3.
                const float d = std::min(INERTIA_MAX_DURATION, std::max(0.25f, speed / 1000.f));
                // The ease-out begins at three times its average speed, so a distance of v * d / 3
                // makes the coast start at the finger's speed. At 600 points per second and d =
                // 0.6 that is 120 points.
                Vec2 target = m_innerContainer->getPosition() + filterByDirection(v * (d / 3.f));
                if (m_bounceEnabled) {
                    const Size view = getContentSize();
                    // A view 100 high lets the coast run 20 points past either end;
                    // processAutoScrolling then starts the spring-back when the coast finishes.
                    const Vec2 lo = getMinContainerPosition() - Vec2(view.width, view.height) * kInertiaOvershoot;
                    const Vec2 hi = getMaxContainerPosition() + Vec2(view.width, view.height) * kInertiaOvershoot;
                    target = Vec2(clampf(target.x, lo.x, hi.x), clampf(target.y, lo.y, hi.y));
                } else {
                    target = clampToRange(target);
                }
                startAutoScroll(target, d, true);
            }
        }
    }
    m_moveSamples.clear();
    // If a spring-back or coast has started, processAutoScrolling sends this event when it is
    // over.
    if (!m_autoScrolling) dispatchEvent(EventType::SCROLLING_ENDED);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    const bool claimed = Widget::onTouchBegan(touch, event);
    // The same touch may already have arrived through interceptTouchEvent; pressing again would
    // throw away its samples and movement state. m_hitted is read after the base handler has run
    // for this touch.
    if (m_hitted && !(m_touching && m_touchId == touch->getID())) handlePressLogic(touch);
    return claimed;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Widget::onTouchMoved(touch, event);
    if (touch) handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Widget::onTouchEnded(touch, event);
    if (touch) handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Widget::onTouchCancelled(touch, event);
    // A cancelled touch is finished like a release, so it can still spring back or coast and the
    // scroll gets its end event.
    if (touch) handleReleaseLogic(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (!touch) return;
    // A view that cannot take touches itself does not scroll and leaves the event to the base
    // class.
    if (!isEnabled() || !isTouchEnabled() || !isAncestorsVisible()) {
        Widget::interceptTouchEvent(event, sender, touch);
        return;
    }
    switch (event) {
        case TouchEventType::BEGAN:
            if (!(m_touching && m_touchId == touch->getID())) handlePressLogic(touch);
            break;
        case TouchEventType::MOVED: {
            // Measured from where the touch began. Up to the offset the finger still belongs to
            // the child. Since the last location is not updated meanwhile, the first move handled
            // after that includes the distance already covered.
            const float offset = (touch->getLocation() - touch->getStartLocation()).length();
            if (offset > CHILD_FOCUS_CANCEL_OFFSET) {
                // The child loses its pressed look once the gesture has become a scroll.
                if (sender && sender != this) sender->setHighlighted(false);
                handleMoveLogic(touch);
            }
            break;
        }
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED:
            handleReleaseLogic(touch);
            break;
    }
}

// --- frame ---------------------------------------------------------------------------

void ScrollView::update(float dt) {
    // A negative or non-finite step counts as 0, so the clock that stamps the move samples never
    // runs backwards.
    if (!std::isfinite(dt) || dt < 0.f) dt = 0.f;
    m_clock += dt;
    processAutoScrolling(dt);
}

void ScrollView::onEnter() {
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit() {
    unscheduleUpdate();
    // Touch and auto-scroll state are dropped on leaving, so the view does not resume a
    // half-finished scroll when it enters again.
    stopScroll();
    Layout::onExit();
}

}  // namespace ui
}  // namespace engine
