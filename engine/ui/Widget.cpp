/*
 * Turns touches into highlight changes, callbacks and notices to ancestor widgets. While touch is
 * enabled, a retained listener forwards the touches it gets to the virtual touch hooks. The began
 * hook decides whether the widget claims the touch; the later hooks keep m_highlighted up to date,
 * and its value at release picks between a click and a cancel. Changes of look pass through the
 * bright flag and bright style to the onPressStateChanged hooks, which subclasses fill in.
 */
#include "engine/ui/Widget.h"

#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/base/Touch.h"
#include "engine/ui/Layout.h"
#include "engine/widgets/ClippingNode.h"

namespace engine {
namespace ui {

Widget::Widget() = default;

Widget* Widget::create() {
    Widget* w = new Widget();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    // A failed init has not reached autorelease, so the widget is deleted directly here.
    delete w;
    return nullptr;
}

Widget::~Widget() {
    // The listener's lambdas hold a plain pointer to this widget, so the listener must be removed
    // before the widget is gone.
    unregisterTouchListener();
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

std::string Widget::getDescription() const { return "Widget"; }

// --- state ------------------------------------------------------------------------

void Widget::setEnabled(bool enabled) {
    m_enabled = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) {
    m_bright = bright;
    if (m_bright) {
        // Clearing the style first gets past the equality check in setBrightStyle. A widget
        // disabled while its style was NORMAL would otherwise keep its disabled look when enabled
        // again.
        m_brightStyle = BrightStyle::NONE;
        setBrightStyle(BrightStyle::NORMAL);
    } else {
        onPressStateChangedToDisabled();
    }
}

void Widget::setBrightStyle(BrightStyle style) {
    if (m_brightStyle == style) return;
    m_brightStyle = style;
    switch (m_brightStyle) {
        case BrightStyle::NORMAL:
            onPressStateChangedToNormal();
            break;
        case BrightStyle::HIGHLIGHT:
            onPressStateChangedToPressed();
            break;
        default:
            break;
    }
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == m_highlighted) return;
    // The flag is updated even when the widget is not bright; only the look then stays disabled.
    m_highlighted = highlighted;
    if (m_bright)
        setBrightStyle(m_highlighted ? BrightStyle::HIGHLIGHT : BrightStyle::NORMAL);
    else
        onPressStateChangedToDisabled();
}

// --- touch listener ------------------------------------------------------------------

void Widget::registerTouchListener() {
    // Drops any listener still held, so that the widget owns at most one. onEnter relies on this
    // when its old listener is no longer registered.
    unregisterTouchListener();
    EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
    if (!listener) return;
    listener->setSwallowTouches(m_swallowTouches);
    // The widget is kept alive across each hook: a callback may remove it.
    listener->onTouchBegan = [this](Touch* t, Event* e) {
        keepAliveForFrame();
        const bool claimed = onTouchBegan(t, e);
        return claimed;
    };
    listener->onTouchMoved = [this](Touch* t, Event* e) {
        keepAliveForFrame();
        onTouchMoved(t, e);
    };
    listener->onTouchEnded = [this](Touch* t, Event* e) {
        keepAliveForFrame();
        onTouchEnded(t, e);
    };
    listener->onTouchCancelled = [this](Touch* t, Event* e) {
        keepAliveForFrame();
        onTouchCancelled(t, e);
    };
    // This reference keeps m_touchListener valid after the dispatcher lets go of it, so onEnter
    // can still ask it isRegistered. unregisterTouchListener releases it.
    listener->retain();
    m_touchListener = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::unregisterTouchListener() {
    if (!m_touchListener) return;
    if (EventDispatcher* d = getEventDispatcher()) d->removeEventListener(m_touchListener);
    m_touchListener->release();
    m_touchListener = nullptr;
}

void Widget::setTouchEnabled(bool enabled) {
    if (enabled == m_touchEnabled) return;
    m_touchEnabled = enabled;
    if (m_touchEnabled)
        registerTouchListener();
    else
        unregisterTouchListener();
}

void Widget::setSwallowTouches(bool swallow) {
    // Kept for listeners registered later; a live one is updated as well.
    m_swallowTouches = swallow;
    if (m_touchListener) m_touchListener->setSwallowTouches(swallow);
}

void Widget::onEnter() {
    // A cleanup (removal with cleanup) drops the node's listeners; a widget
    // that is added again keeps taking touches.
    if (m_touchEnabled && (!m_touchListener || !m_touchListener->isRegistered())) registerTouchListener();
    Node::onEnter();
}

void Widget::onExit() {
    // A widget that leaves the scene in mid-touch must not come back highlighted.
    m_hitted = false;
    setHighlighted(false);
    Node::onExit();
}

// --- hit testing ---------------------------------------------------------------------

bool Widget::hitTest(const Vec2& worldPoint) const {
    // In node space the rectangle starts at (0, 0) whatever the anchor point is.
    const Vec2 p = convertToNodeSpace(worldPoint);
    const Size s = getContentSize();
    return Rect(0.f, 0.f, s.width, s.height).containsPoint(p);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    // Starts at the parent, so the widget's own clipping does not count. One ancestor that hides
    // the point is enough to refuse it.
    for (const Node* n = getParent(); n; n = n->getParent()) {
        if (auto* layout = dynamic_cast<const Layout*>(n)) {
            if (layout->isClippingEnabled() && !layout->getClippingRect().containsPoint(worldPoint)) return false;
        } else if (auto* clip = dynamic_cast<const ClippingNode*>(n)) {
            if (!clip->isPointVisible(worldPoint)) return false;
        }
    }
    return true;
}

bool Widget::isAncestorsVisible() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

Widget* Widget::getWidgetParent() const {
    for (Node* n = getParent(); n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

// --- touch hooks ---------------------------------------------------------------------

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Reset first, so a refused touch leaves no hit from an earlier one.
    m_hitted = false;
    if (!touch) return false;
    const Vec2 p = touch->getLocation();
    if (isAncestorsVisible() && isEnabled() && hitTest(p) && isClippingParentContainsPoint(p)) m_hitted = true;
    if (!m_hitted) return false;
    m_touchBeganPosition = p;
    // Highlighted before anyone is told, so ancestors and the callback already see the pressed
    // state.
    setHighlighted(true);
    if (m_propagateTouchEvents) propagateTouchEvent(TouchEventType::BEGAN, this, touch);
    pushDownEvent();
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (!touch) return;
    m_touchMovePosition = touch->getLocation();
    // Must come before the propagation: an ancestor may take the highlight away there, and a later
    // hit test would switch it back on.
    setHighlighted(hitTest(m_touchMovePosition));
    if (m_propagateTouchEvents) propagateTouchEvent(TouchEventType::MOVED, this, touch);
    moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (!touch) return;
    m_touchEndPosition = touch->getLocation();
    // Ancestors hear of the release before the highlight is read, so one that clears it turns the
    // click into a cancel. The end position is not hit-tested again; the last move decides.
    if (m_propagateTouchEvents) propagateTouchEvent(TouchEventType::ENDED, this, touch);
    // Copied because the next line clears the flag.
    const bool highlighted = m_highlighted;
    setHighlighted(false);
    if (highlighted)
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    setHighlighted(false);
    // Without a touch only the propagation is skipped; the cancel is still reported.
    if (touch && m_propagateTouchEvents) propagateTouchEvent(TouchEventType::CANCELED, this, touch);
    cancelUpEvent();
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    // Turning propagation off here also stops touches coming up from descendants. The original
    // sender is passed on unchanged.
    if (!m_propagateTouchEvents) return;
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::pushDownEvent() {
    if (m_touchEventCallback) {
        // The callback may replace itself through addTouchEventListener; the copy keeps the
        // running function alive.
        auto cb = m_touchEventCallback;
        cb(this, TouchEventType::BEGAN);
    }
}

void Widget::moveEvent() {
    if (m_touchEventCallback) {
        auto cb = m_touchEventCallback;
        cb(this, TouchEventType::MOVED);
    }
}

void Widget::releaseUpEvent() {
    if (m_touchEventCallback) {
        auto cb = m_touchEventCallback;
        cb(this, TouchEventType::ENDED);
    }
    // Checked after the touch callback has run, so a click callback set or cleared there already
    // takes effect.
    if (m_clickEventCallback) {
        auto cb = m_clickEventCallback;
        cb(this);
    }
}

void Widget::cancelUpEvent() {
    if (m_touchEventCallback) {
        auto cb = m_touchEventCallback;
        cb(this, TouchEventType::CANCELED);
    }
}

// --- geometry ------------------------------------------------------------------------

void Widget::setPosition(const Vec2& position) { Node::setPosition(position); }

void Widget::setContentSize(const Size& size) {
    // The size is stored first, so onSizeChanged reads the new one.
    Node::setContentSize(size);
    onSizeChanged();
}

}  // namespace ui
}  // namespace engine
