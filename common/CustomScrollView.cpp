/*
 * A clipped view onto a larger container node that can be dragged, flung and pinch-zoomed. The
 * container's position is the scroll offset, and children added to the view go into the container.
 * One finger drags by way of setContentOffset, and the last step becomes the fling speed that
 * deaccelerateScrolling reduces frame by frame until relocateContainer brings the content back
 * into range. Two fingers change the scale around their midpoint. m_bDragging and m_bTouchMoved
 * separate these modes, and each touch is retained while it is in m_Touches.
 */
#include "common/CustomScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/GLView.h"
#include "engine/base/Touch.h"
#include "engine/platform/Device.h"

using namespace engine;

namespace {

constexpr float kBounceFactor = 0.2f;        // bounce margin as a share of the view size
constexpr float kResistance = 0.35f;         // drag factor outside the range
constexpr float kDeceleration = 0.95f;       // fling speed kept per frame
constexpr float kStopSpeed = 1.f;            // points per frame
// At 160 dpi and a view scale of 1 this is a move of 7 points.
constexpr float kMoveInch = 7.0f / 160.0f;   // start threshold of a drag (0.04375 inch)
constexpr float kAnimationTime = 0.15f;
// Ties the tween started in setZoomScaleInDuration to the check in updateTweenAction; both must
// use the same key.
const char* const kZoomKey = "zoomScale";

// If lo is greater than hi, lo wins.
float clampValue(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

// Points on the design area to inches on the screen.
float pointsToInches(float points) {
    float factor = 1.f;
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        // The mean of both axis scales, since the design area may be stretched unevenly.
        factor = (view->getScaleX() + view->getScaleY()) / 2.f;
    }
    const int dpi = Device::getDPI();
    return points * factor / static_cast<float>(dpi > 0 ? dpi : 160);
}

}  // namespace

CustomScrollView* CustomScrollView::create() { return createWithInit<CustomScrollView>(); }

CustomScrollView* CustomScrollView::create(const Size& size, Node* container) {
    return createWith<CustomScrollView>(
        [&](CustomScrollView* view) { return view->initWithViewSize(size, container); });
}

CustomScrollView::CustomScrollView() = default;

// The listener's callbacks capture this view, so the listener must leave the dispatcher before the
// view is gone. Touches still held are released to balance the retain in onTouchBegan.
CustomScrollView::~CustomScrollView() {
    for (Touch* touch : m_Touches) touch->release();
    m_Touches.clear();
    if (m_pTouchListener != nullptr) {
        if (EventDispatcher* dispatcher = getEventDispatcher()) dispatcher->removeEventListener(m_pTouchListener);
        m_pTouchListener->release();
        m_pTouchListener = nullptr;
    }
}

bool CustomScrollView::init() { return initWithViewSize(Size(200.f, 200.f), nullptr); }

bool CustomScrollView::initWithViewSize(const Size& size, Node* container) {
    if (!Layer::init()) return false;
    m_pContainer = container;
    if (m_pContainer == nullptr) {
        m_pContainer = Layer::create();
        // With the anchor at its lower left corner, the container's position is that corner, which
        // is what the offset limits assume.
        m_pContainer->setIgnoreAnchorPointForPosition(false);
        m_pContainer->setAnchorPoint(Vec2::ZERO);
    }
    setViewSize(size);
    setTouchEnabled(true);
    m_Touches.reserve(15);
    m_bBounceable = true;
    m_bClippingToBounds = true;
    m_eDirection = Direction::BOTH;
    m_pContainer->setPosition(Vec2::ZERO);
    m_fTouchLength = 0.f;
    // m_pContainer is already set here, so addChild recognises the container and attaches it to
    // the view itself.
    addChild(m_pContainer);
    // Equal limits mean that zooming changes nothing until they are widened.
    m_fMinScale = 1.f;
    m_fMaxScale = 1.f;
    return true;
}

// --- accessors ---------------------------------------------------------------------------

void CustomScrollView::setTouchEnabled(bool enabled) {
    EventDispatcher* dispatcher = getEventDispatcher();
    // An existing listener is dropped first, so enabling twice does not deliver each touch twice.
    if (m_pTouchListener != nullptr) {
        if (dispatcher != nullptr) dispatcher->removeEventListener(m_pTouchListener);
        m_pTouchListener->release();
        m_pTouchListener = nullptr;
    }
    if (enabled) {
        m_pTouchListener = EventListenerTouchOneByOne::create();
        // This is the view's own hold, apart from the dispatcher's; it is given up when touch is
        // turned off, on leaving the scene or in the destructor.
        m_pTouchListener->retain();
        m_pTouchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        m_pTouchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        m_pTouchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        m_pTouchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        if (dispatcher != nullptr) dispatcher->addEventListenerWithSceneGraphPriority(m_pTouchListener, this);
    } else {
        // With no listener, no end event would arrive for fingers still down, so the gesture is
        // closed here.
        m_bDragging = false;
        m_bTouchMoved = false;
        for (Touch* touch : m_Touches) touch->release();
        m_Touches.clear();
    }
}

void CustomScrollView::setContainer(Node* container) {
    if (container == nullptr) return;
    removeAllChildrenWithCleanup(true);
    // Must be set before addChild, which would otherwise put the new container inside the old one.
    m_pContainer = container;
    m_pContainer->setIgnoreAnchorPointForPosition(false);
    m_pContainer->setAnchorPoint(Vec2::ZERO);
    addChild(m_pContainer);
    setViewSize(m_ViewSize);
}

Vec2 CustomScrollView::getContentOffset() const {
    return m_pContainer != nullptr ? m_pContainer->getPosition() : Vec2::ZERO;
}

float CustomScrollView::getZoomScale() const { return m_pContainer != nullptr ? m_pContainer->getScale() : 1.f; }

// Reports the scrolled content's size, not the visible area; that is m_ViewSize.
const Size& CustomScrollView::getContentSize() const {
    return m_pContainer != nullptr ? m_pContainer->getContentSize() : Node::getContentSize();
}

void CustomScrollView::setContentSize(const Size& size) {
    if (m_pContainer == nullptr) return;
    m_pContainer->setContentSize(size);
    updateInset();
}

void CustomScrollView::setViewSize(const Size& size) {
    m_ViewSize = size;
    // Calls the Node version directly, because this class's setContentSize would resize the
    // container instead.
    Node::setContentSize(size);
}

bool CustomScrollView::isFlinging() const {
    // Asks the scheduler, so there is no separate flag to keep in step.
    return isScheduled(scheduleSelector(&CustomScrollView::deaccelerateScrolling));
}

// --- offsets ---------------------------------------------------------------------------------

Vec2 CustomScrollView::minContainerOffset() const {
    if (m_pContainer == nullptr) return Vec2::ZERO;
    const Size& content = m_pContainer->getContentSize();
    // The offset at which the content's far edges meet the view's. A view 200 wide with content
    // 500 wide at scale 2 gives 200 - 1000 = -800. The value is positive when the content is
    // smaller than the view.
    return Vec2(m_ViewSize.width - content.width * m_pContainer->getScaleX(),
                m_ViewSize.height - content.height * m_pContainer->getScaleY());
}

Vec2 CustomScrollView::maxContainerOffset() const { return Vec2::ZERO; }

void CustomScrollView::updateInset() {
    if (m_pContainer == nullptr) return;
    // How far a fling may overshoot while bouncing is on. For a view 200 wide and content 500 wide
    // at scale 1 the margin is 40, so x may run from -340 to 40.
    const Vec2 margin(m_ViewSize.width * kBounceFactor, m_ViewSize.height * kBounceFactor);
    m_MaxInset = maxContainerOffset() + margin;
    m_MinInset = minContainerOffset() - margin;
}

void CustomScrollView::setContentOffset(const Vec2& offset, bool animated) {
    if (m_pContainer == nullptr) return;
    if (animated) {
        // The animated path moves to the offset as given, without the clamp below;
        // relocateContainer passes a target already in range.
        setContentOffsetInDuration(offset, kAnimationTime);
        return;
    }
    Vec2 target = offset;
    // With bouncing on, the offset may leave the range, and relocateContainer pulls it back after
    // the fling.
    if (!m_bBounceable) {
        const Vec2 lo = minContainerOffset();
        const Vec2 hi = maxContainerOffset();
        target.x = std::max(lo.x, std::min(target.x, hi.x));
        target.y = std::max(lo.y, std::min(target.y, hi.y));
    }
    m_pContainer->setPosition(target);
}

void CustomScrollView::setContentOffsetInDuration(const Vec2& offset, float duration) {
    if (m_pContainer == nullptr) return;
    // The callback is the last step of the sequence, so the per-frame watcher scheduled below ends
    // together with the move. The nullptr closes the argument list.
    m_pContainer->runAction(Sequence::create(MoveTo::create(duration, offset),
                                             CallFuncN::create([this](Node* node) { stoppedAnimatedScroll(node); }),
                                             nullptr));
    schedule(scheduleSelector(&CustomScrollView::performedAnimatedScroll));
}

void CustomScrollView::performedAnimatedScroll(float /*dt*/) {
    // A new drag ends the per-frame watch before the sequence does.
    if (m_bDragging) {
        unschedule(scheduleSelector(&CustomScrollView::performedAnimatedScroll));
    }
}

void CustomScrollView::stoppedAnimatedScroll(Node* /*node*/) {
    unschedule(scheduleSelector(&CustomScrollView::performedAnimatedScroll));
}

void CustomScrollView::relocateContainer(bool animated) {
    if (m_pContainer == nullptr) return;
    const Vec2 old = m_pContainer->getPosition();
    const Vec2 lo = minContainerOffset();
    const Vec2 hi = maxContainerOffset();
    Vec2 target = old;
    if (m_eDirection == Direction::BOTH || m_eDirection == Direction::HORIZONTAL) {
        // The upper limit is applied last. Content narrower than the view, say 100 in 200, has
        // limits 100 and 0 and settles at 0.
        target.x = std::min(std::max(target.x, lo.x), hi.x);
    }
    if (m_eDirection == Direction::BOTH || m_eDirection == Direction::VERTICAL) {
        target.y = std::min(std::max(target.y, lo.y), hi.y);
    }
    // A container already in range starts no animation.
    if (target.x != old.x || target.y != old.y) {
        setContentOffset(target, animated);
    }
}

// --- zoom ----------------------------------------------------------------------------------

void CustomScrollView::setZoomScale(float scale) {
    if (m_pContainer == nullptr || m_pContainer->getScale() == scale) return;
    // The zoom centre in the view's own space: the middle of the view, or
    // the pinch midpoint. The content point under it stays under it.
    const Vec2 centre =
        m_fTouchLength == 0.f ? Vec2(m_ViewSize.width * 0.5f, m_ViewSize.height * 0.5f) : m_TouchPoint;
    // The content point under the centre is noted before the scale changes. Afterwards its new
    // place is measured, and the container is shifted by the difference.
    const Vec2 contentPoint = m_pContainer->convertToNodeSpace(convertToWorldSpace(centre));
    m_pContainer->setScale(clampValue(scale, m_fMinScale, m_fMaxScale));
    const Vec2 moved = convertToNodeSpace(m_pContainer->convertToWorldSpace(contentPoint));
    setContentOffset(m_pContainer->getPosition() + (centre - moved));
}

void CustomScrollView::setZoomScale(float scale, bool animated) {
    if (animated) {
        setZoomScaleInDuration(scale, kAnimationTime);
    } else {
        setZoomScale(scale);
    }
}

void CustomScrollView::setZoomScaleInDuration(float scale, float duration) {
    if (duration <= 0.f) {
        // No duration means there is nothing to tween, so the scale is set at once.
        setZoomScale(scale);
        return;
    }
    if (m_pContainer == nullptr || m_pContainer->getScale() == scale) return;
    // Runs on the view, not the container, because the tween reports each value to
    // updateTweenAction of the node it runs on.
    runAction(ActionTween::create(duration, kZoomKey, m_pContainer->getScale(), scale));
}

void CustomScrollView::updateTweenAction(float value, const std::string& key) {
    if (key == kZoomKey) setZoomScale(value);
}

bool CustomScrollView::isNodeVisible(Node* node) const {
    if (node == nullptr || m_pContainer == nullptr) return false;
    const Vec2 offset = getContentOffset();
    const float scale = getZoomScale();
    if (scale == 0.f) return false;
    // The view's area in the container's own coordinates: offset -100 at scale 2 with a view 200
    // wide gives x from 50 to 150. The bounding box is in the parent's space, so node must be a
    // direct child of the container.
    const Rect visible(-offset.x / scale, -offset.y / scale, m_ViewSize.width / scale, m_ViewSize.height / scale);
    return visible.intersectsRect(node->getBoundingBox());
}

void CustomScrollView::pause(Ref* /*sender*/) {
    if (m_pContainer == nullptr) return;
    m_pContainer->pause();
    // Reaches the container and its direct children; nodes deeper down are not paused by this
    // loop.
    for (Node* child : m_pContainer->getChildren()) child->pause();
}

void CustomScrollView::resume(Ref* /*sender*/) {
    if (m_pContainer == nullptr) return;
    for (Node* child : m_pContainer->getChildren()) child->resume();
    m_pContainer->resume();
}

Rect CustomScrollView::getViewRect() const {
    Vec2 origin = convertToWorldSpace(Vec2::ZERO);
    float sx = getScaleX();
    float sy = getScaleY();
    // The rectangle is in world space, so the scales of all ancestors are multiplied in. Rotation
    // is not considered.
    for (const Node* p = getParent(); p != nullptr; p = p->getParent()) {
        sx *= p->getScaleX();
        sy *= p->getScaleY();
    }
    // A mirrored axis puts the view's origin at the other edge.
    if (sx < 0.f) {
        // With origin 300, width 200 and a scale of -1, the rectangle starts at 100 and is 200
        // wide.
        origin.x += m_ViewSize.width * sx;
        sx = -sx;
    }
    if (sy < 0.f) {
        origin.y += m_ViewSize.height * sy;
        sy = -sy;
    }
    return Rect(origin.x, origin.y, m_ViewSize.width * sx, m_ViewSize.height * sy);
}

// --- children ----------------------------------------------------------------------------------

void CustomScrollView::addChild(Node* child, int zOrder) {
    if (child == nullptr) return;
    // The container itself, and whatever is added before there is one, goes to the view; other
    // children go into the container and scroll with it. The other two overloads follow the same
    // rule.
    if (child == m_pContainer || m_pContainer == nullptr) {
        Layer::addChild(child, zOrder);
    } else {
        m_pContainer->addChild(child, zOrder);
    }
}

void CustomScrollView::addChild(Node* child, int zOrder, int tag) {
    if (child == nullptr) return;
    if (child == m_pContainer || m_pContainer == nullptr) {
        Layer::addChild(child, zOrder, tag);
    } else {
        m_pContainer->addChild(child, zOrder, tag);
    }
}

void CustomScrollView::addChild(Node* child, int zOrder, const std::string& name) {
    if (child == nullptr) return;
    if (child == m_pContainer || m_pContainer == nullptr) {
        Layer::addChild(child, zOrder, name);
    } else {
        m_pContainer->addChild(child, zOrder, name);
    }
}

// --- touches -------------------------------------------------------------------------------------

bool CustomScrollView::onTouchBegan(Touch* touch, Event* /*event*/) {
    // A hidden ancestor hides this view too, so the whole chain up to the root is checked before a
    // touch is taken.
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    // Once a drag has passed its threshold, further fingers are refused, so a running scroll does
    // not turn into a pinch.
    if (m_Touches.size() > 2 || m_bTouchMoved || !getViewRect().containsPoint(touch->getLocation())) {
        return false;
    }
    if (std::find(m_Touches.begin(), m_Touches.end(), touch) == m_Touches.end()) {
        // Keeps the touch alive while the list points to it; removeTouch or the clean-up of the
        // list gives the hold back.
        touch->retain();
        m_Touches.push_back(touch);
    }
    if (m_Touches.size() == 1) {
        m_TouchPoint = convertToNodeSpace(touch->getLocation());
        m_bTouchMoved = false;
        m_bDragging = true;
        m_ScrollDistance = Vec2::ZERO;
        // Zero tells setZoomScale to zoom around the middle of the view instead of a pinch
        // midpoint.
        m_fTouchLength = 0.f;
    } else if (m_Touches.size() == 2) {
        const Vec2 a = m_Touches[0]->getLocation();
        const Vec2 b = m_Touches[1]->getLocation();
        m_TouchPoint = convertToNodeSpace(Vec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f));
        m_fTouchLength = m_pContainer->convertToNodeSpace(a).distance(m_pContainer->convertToNodeSpace(b));
        // Stays false when one finger lifts from a pinch, so the remaining finger does not start
        // to drag.
        m_bDragging = false;
    }
    return true;
}

void CustomScrollView::onTouchMoved(Touch* touch, Event* /*event*/) {
    if (m_pContainer == nullptr ||
        std::find(m_Touches.begin(), m_Touches.end(), touch) == m_Touches.end()) {
        return;
    }
    if (m_Touches.size() == 1 && m_bDragging) {
        const Vec2 newPoint = convertToNodeSpace(touch->getLocation());
        // Measured from the last accepted point. Until the threshold is passed m_TouchPoint stays
        // put, so small moves add up.
        Vec2 move = newPoint - m_TouchPoint;
        const Vec2 position = m_pContainer->getPosition();
        const Vec2 lo = minContainerOffset();
        const Vec2 hi = maxContainerOffset();
        const bool horizontal = m_eDirection != Direction::VERTICAL;
        const bool vertical = m_eDirection != Direction::HORIZONTAL;
        // Rubber band: a container already out of range follows the finger
        // at a third of the speed.
        if (horizontal && (position.x < lo.x || position.x > hi.x)) move.x *= kResistance;
        if (vertical && (position.y < lo.y || position.y > hi.y)) move.y *= kResistance;

        float distance = 0.f;
        if (m_eDirection == Direction::VERTICAL) {
            distance = move.y;
        } else if (m_eDirection == Direction::HORIZONTAL) {
            distance = move.x;
        } else {
            distance = std::sqrt(move.x * move.x + move.y * move.y);
        }
        // Compared in inches, so the finger has to travel the same physical distance on screens of
        // different density.
        if (!m_bTouchMoved && std::fabs(pointsToInches(distance)) < kMoveInch) {
            return;
        }
        if (!m_bTouchMoved) {
            // The move that passes the threshold is discarded, and measuring starts again from the
            // current point; otherwise the content would jump by the threshold distance.
            move = Vec2::ZERO;
        }
        m_TouchPoint = newPoint;
        m_bTouchMoved = true;
        if (m_eDirection == Direction::VERTICAL) {
            move.x = 0.f;
        } else if (m_eDirection == Direction::HORIZONTAL) {
            move.y = 0.f;
        }
        Vec2 target = position + move;
        if (target.y <= kMinOffsetY || target.y >= kMaxOffsetY) {
            target.y = clampValue(target.y, kMinOffsetY, kMaxOffsetY);
            // At the vertical limit the speed is cleared, so the fling does not push on against
            // it.
            m_ScrollDistance.y = 0.f;
        } else {
            m_ScrollDistance.y = move.y;
        }
        // The latest step is kept as the fling speed in points per frame.
        m_ScrollDistance.x = move.x;
        setContentOffset(target);
    } else if (m_Touches.size() == 2 && !m_bDragging) {
        const float length = m_pContainer->convertToNodeSpace(m_Touches[0]->getLocation())
                                 .distance(m_pContainer->convertToNodeSpace(m_Touches[1]->getLocation()));
        // A pinch that began with both fingers on one point has no ratio.
        if (m_fTouchLength > 0.f) {
            // Both lengths are in container space, so the current scale cancels out and the result
            // follows the finger distance since the pinch began. Fingers 100 apart at scale 1 that
            // spread to 150 give 1.5; at 200 the length reads 133.3, and 1.5 * 133.3 / 100 gives
            // 2, if the scale limits allow it.
            setZoomScale(getZoomScale() * length / m_fTouchLength);
        }
    }
}

void CustomScrollView::onTouchEnded(Touch* touch, Event* /*event*/) {
    if (std::find(m_Touches.begin(), m_Touches.end(), touch) == m_Touches.end()) return;
    // Tested before the touch is removed, while the count still includes it. A tap or a pinch
    // leaves m_bTouchMoved false and starts no fling.
    if (m_Touches.size() == 1 && m_bTouchMoved) {
        schedule(scheduleSelector(&CustomScrollView::deaccelerateScrolling));
    }
    removeTouch(touch);
    // Clears m_bDragging once no finger is left; the fling just scheduled would otherwise stop
    // itself on its first frame.
    endTouchesIfNone();
}

void CustomScrollView::onTouchCancelled(Touch* touch, Event* /*event*/) {
    removeTouch(touch);
    // Unlike onTouchEnded, a cancelled touch starts no fling.
    endTouchesIfNone();
}

void CustomScrollView::removeTouch(Touch* touch) {
    auto it = std::find(m_Touches.begin(), m_Touches.end(), touch);
    if (it == m_Touches.end()) return;
    m_Touches.erase(it);
    touch->release();
}

void CustomScrollView::endTouchesIfNone() {
    if (m_Touches.empty()) {
        m_bDragging = false;
        m_bTouchMoved = false;
    }
}

void CustomScrollView::deaccelerateScrolling(float /*dt*/) {
    // A finger put down during the fling takes over, and the fling ends without moving the content
    // back.
    if (m_bDragging || m_pContainer == nullptr) {
        unschedule(scheduleSelector(&CustomScrollView::deaccelerateScrolling));
        return;
    }
    Vec2 target = m_pContainer->getPosition() + m_ScrollDistance;
    m_pContainer->setPosition(target);

    const Vec2 maxLimit = m_bBounceable ? m_MaxInset : maxContainerOffset();
    const Vec2 minLimit = m_bBounceable ? m_MinInset : minContainerOffset();

    // Starting at 20 points per frame, the speed falls to the stop value after 59 frames, about
    // 381 points on, if no limit is met first.
    m_ScrollDistance = m_ScrollDistance * kDeceleration;
    if (target.y <= kMinOffsetY || target.y >= kMaxOffsetY) {
        target.y = clampValue(target.y, kMinOffsetY, kMaxOffsetY);
        m_ScrollDistance.y = 0.f;
    }
    // Applies the vertical clamp above and, with bouncing off, the range limits to the position
    // set at the top.
    setContentOffset(target);

    // Both axes must be slow, so a diagonal fling goes on while one of them still moves.
    const bool slow = std::fabs(m_ScrollDistance.x) <= kStopSpeed && std::fabs(m_ScrollDistance.y) <= kStopSpeed;
    const bool atLimit = target.x >= maxLimit.x || target.x <= minLimit.x || target.y >= maxLimit.y ||
                         target.y <= minLimit.y;
    if (slow || atLimit) {
        unschedule(scheduleSelector(&CustomScrollView::deaccelerateScrolling));
        // Slides the content back if the fling ended in the bounce margin; inside the range it
        // does nothing.
        relocateContainer(true);
    }
}

// --- node -----------------------------------------------------------------------------------------

void CustomScrollView::onExitTransitionDidStart() {
    if (EventDispatcher* dispatcher = getEventDispatcher()) {
        // The flag makes the removal recursive, so nodes below the view lose their listeners too.
        dispatcher->removeEventListenersForTarget(this, true);
    }
    // The dispatcher released its hold on the listener: touch is off now.
    if (m_pTouchListener != nullptr) {
        m_pTouchListener->release();
        // Cleared so that neither the destructor nor setTouchEnabled releases the listener a
        // second time. Touch works again after setTouchEnabled(true).
        m_pTouchListener = nullptr;
    }
    Layer::onExitTransitionDidStart();
}

void CustomScrollView::onBeforeVisitChildren() {
    if (m_bClippingToBounds) {
        // The rectangle is computed on each visit, so the clip follows the view when it or an
        // ancestor moves or is scaled.
        m_Clip.begin(getViewRect(), ScissorClip::Disjoint::KEEP_OUTER);
    }
}

// Called on each pass, even when clipping is off and begin() did not run.
void CustomScrollView::onAfterVisitChildren() { m_Clip.end(); }

std::string CustomScrollView::getDescription() const { return "CustomScrollView"; }
