#pragma once
// The base of the UI widgets: a node with its own touch handling.
//
// Touch: with touch enabled the widget registers a one-by-one touch listener
// at its scene-graph priority (swallowing by default). A touch begins on the
// widget when the widget and all its ancestors are visible, the widget is
// enabled, the point hits its content rectangle (hitTest) and no clipping
// ancestor hides the point. The four touch hooks are virtual, so subclasses
// can change or extend them; the default hooks
//   - began: highlight, report BEGAN;
//   - moved: highlight while the finger is over the widget, report MOVED;
//   - ended: report ENDED (and the click callback) when the finger was last
//     over the widget, else CANCELED;
//   - cancelled: report CANCELED.
// Each hook also hands the touch to the nearest ancestor widget
// (interceptTouchEvent) unless touch propagation is off, so a scroll view
// keeps scrolling while a finger starts on one of its items.
//
// Enabled and bright: a disabled widget takes no touch; setEnabled also sets
// the bright flag (a disabled widget looks dimmed). Widgets are anchored at
// their middle by default.

#include <functional>
#include <string>

#include "engine/base/Node.h"

namespace engine {

class Touch;
class Event;
class EventListenerTouchOneByOne;

namespace ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    enum class BrightStyle { NONE, NORMAL, HIGHLIGHT };
    enum class TextureResType { LOCAL, PLIST };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;

    // --- state ---------------------------------------------------------------
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    void setBrightStyle(BrightStyle style);
    BrightStyle getBrightStyle() const { return m_brightStyle; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_highlighted; }

    // --- touch ----------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return m_swallowTouches; }
    void setPropagateTouchEvents(bool propagate) { m_propagateTouchEvents = propagate; }
    bool isPropagateTouchEvents() const { return m_propagateTouchEvents; }
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { m_touchEventCallback = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { m_clickEventCallback = callback; }

    // Whether the world point lies on the widget's content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // False when a clipping ancestor (a clipping layout or scroll view, a
    // ClippingNode) hides the world point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // The widget and every ancestor are visible.
    bool isAncestorsVisible() const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // Called by a descendant widget's touch hooks; passes the touch further
    // up by default.
    virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
    void propagateTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

    const Vec2& getTouchBeganPosition() const { return m_touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return m_touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return m_touchEndPosition; }

    // The nearest ancestor that is a widget, or null.
    Widget* getWidgetParent() const;

    // --- geometry ---------------------------------------------------------------
    void setPosition(const Vec2& position) override;
    using Node::setPosition;
    void setContentSize(const Size& size) override;
    virtual Size getVirtualRendererSize() const { return getContentSize(); }

    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override;

protected:
    Widget();
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void onSizeChanged() {}
    void pushDownEvent();
    void moveEvent();
    void releaseUpEvent();
    void cancelUpEvent();
    void registerTouchListener();
    void unregisterTouchListener();

    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    bool m_propagateTouchEvents = true;
    bool m_hitted = false;
    BrightStyle m_brightStyle = BrightStyle::NORMAL;
    EventListenerTouchOneByOne* m_touchListener = nullptr;  // retained
    ccWidgetTouchCallback m_touchEventCallback;
    ccWidgetClickCallback m_clickEventCallback;
    Vec2 m_touchBeganPosition;
    Vec2 m_touchMovePosition;
    Vec2 m_touchEndPosition;
};

}  // namespace ui
}  // namespace engine
