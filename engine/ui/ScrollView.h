#pragma once
// A clipped view onto a larger inner container that the player drags.
//
// Geometry: the view is the scroll view's own rectangle (its content size);
// the inner container is a Layout child anchored at its bottom-left corner,
// at least as large as the view. Its position p runs, per axis, between
//     x: W - innerW (right end shown) .. 0 (left end shown)
//     y: H - innerH (top end shown)   .. 0 (bottom end shown)
// Nodes added to the scroll view go into the inner container; getChildren
// (through a ScrollView pointer) lists the inner container's children.
// Resizing the inner container keeps its top-left corner where it was (a
// fresh view shows the top of its content), then brings it back in range.
//
// Moving: every relative move of the inner container - a drag, inertial
// scrolling, the bounce back, the auto-scrolls of scrollTo* and
// scrollChildren - goes through the virtual moveInnerContainer, which
// subclasses override to follow the content. jumpTo* and
// setInnerContainerPosition set the position directly and do not.
//
// Drags move the container by the finger's movement (in the view's own
// space, only along the scroll direction). Beyond the range a drag moves
// at half speed with bounce on and stops at the end with bounce off. On
// release: with bounce on and the container out of range it springs back
// over BOUNCE_BACK_DURATION; otherwise, with inertia on, it coasts on at
// the finger's release speed (measured over the last moves on the frame
// clock), slowing to rest over up to INERTIA_MAX_DURATION, never past the
// ends with bounce off.
//
// Auto-scrolls (scrollTo*, time > 0) run on the frame clock: the fraction of
// the way done is t / time, or 1 - (1 - t / time)^3 when attenuated (fast
// start, gentle stop); a time of 0 or less moves at once. Percentages:
// vertical 0 is the top end and 100 the bottom end; horizontal 0 the left
// end and 100 the right end.
//
// A touch on a child widget is handed to the scroll view too (see
// Widget::interceptTouchEvent): once the finger has moved more than
// CHILD_FOCUS_CANCEL_OFFSET from where it started, the child loses its
// highlight (its release becomes a cancel) and the view scrolls.

#include <functional>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    enum class EventType {
        SCROLL_TO_TOP,
        SCROLL_TO_BOTTOM,
        SCROLL_TO_LEFT,
        SCROLL_TO_RIGHT,
        SCROLLING,
        BOUNCE_TOP,
        BOUNCE_BOTTOM,
        BOUNCE_LEFT,
        BOUNCE_RIGHT,
        CONTAINER_MOVED,
        SCROLLING_BEGAN,
        SCROLLING_ENDED,
        AUTOSCROLL_ENDED
    };
    using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

    static constexpr float BOUNCE_BACK_DURATION = 0.3f;
    static constexpr float INERTIA_MAX_DURATION = 2.0f;
    static constexpr float CHILD_FOCUS_CANCEL_OFFSET = 5.f;

    static ScrollView* create();
    ~ScrollView() override;
    bool init() override;

    // --- settings ------------------------------------------------------------
    virtual void setDirection(Direction direction);
    Direction getDirection() const { return m_direction; }
    void setBounceEnabled(bool enabled) { m_bounceEnabled = enabled; }
    bool isBounceEnabled() const { return m_bounceEnabled; }
    void setInertiaScrollEnabled(bool enabled) { m_inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertiaEnabled; }
    void setScrollBarEnabled(bool enabled) { m_scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return m_scrollBarEnabled; }
    void setScrollBarAutoHideEnabled(bool enabled) { m_scrollBarAutoHide = enabled; }
    bool isScrollBarAutoHideEnabled() const { return m_scrollBarAutoHide; }
    void setScrollBarOpacity(uint8_t opacity) { m_scrollBarOpacity = opacity; }
    uint8_t getScrollBarOpacity() const { return m_scrollBarOpacity; }
    void setScrollBarColor(const Color3B& color) { m_scrollBarColor = color; }
    const Color3B& getScrollBarColor() const { return m_scrollBarColor; }
    void setScrollBarWidth(float width) { m_scrollBarWidth = width; }
    float getScrollBarWidth() const { return m_scrollBarWidth; }
    void addEventListener(const ccScrollViewCallback& callback) { m_eventCallback = callback; }

    // --- inner container ---------------------------------------------------------
    Layout* getInnerContainer() const { return m_innerContainer; }
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    // The ends of the position range (see the top of this file).
    Vec2 getMinContainerPosition() const;
    Vec2 getMaxContainerPosition() const;
    void setContentSize(const Size& size) override;

    // The one place the container moves relatively; see above.
    virtual void moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack);
    // Moves by an offset: with bounce off the move stops at the ends.
    void scrollChildren(const Vec2& deltaMove);

    // --- scrolling ---------------------------------------------------------------
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void scrollToTopLeft(float timeInSec, bool attenuated);
    void scrollToTopRight(float timeInSec, bool attenuated);
    void scrollToBottomLeft(float timeInSec, bool attenuated);
    void scrollToBottomRight(float timeInSec, bool attenuated);
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
    void scrollToPercentBothDirection(const Vec2& percent, float timeInSec, bool attenuated);
    void jumpToBottom();
    void jumpToTop();
    void jumpToLeft();
    void jumpToRight();
    void jumpToTopLeft();
    void jumpToTopRight();
    void jumpToBottomLeft();
    void jumpToBottomRight();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void jumpToPercentBothDirection(const Vec2& percent);
    // Puts the container at the position (brought into range) at once.
    void jumpToDestination(const Vec2& destination);
    // 0..100 as above; 0 when the axis cannot scroll.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;
    Vec2 getScrolledPercentBothDirection() const;
    // Starts an auto-scroll to the position (brought into range).
    void scrollToDestination(const Vec2& destination, float timeInSec, bool attenuated);
    void stopAutoScroll();
    // Ends a drag and any auto-scroll.
    void stopScroll();
    bool isAutoScrolling() const { return m_autoScrolling; }
    // A drag is under way and has moved.
    bool isScrolling() const { return m_touchMoved; }

    // --- children go to the inner container -------------------------------------
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeChildByTag(int tag, bool cleanup = true) override;
    void removeChildByName(const std::string& name, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const;
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;

    // --- touch ---------------------------------------------------------------
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    std::string getDescription() const override;

protected:
    ScrollView() = default;

    Vec2 filterByDirection(const Vec2& v) const;
    Vec2 clampToRange(const Vec2& position) const;
    // The move that brings the container (moved by `addition`) back in range.
    Vec2 getHowMuchOutOfBoundary(const Vec2& addition = Vec2::ZERO) const;
    bool startBounceBackIfNeeded();
    void startAutoScroll(const Vec2& target, float duration, bool attenuated);
    void processAutoScrolling(float dt);
    void handlePressLogic(Touch* touch);
    void handleMoveLogic(Touch* touch);
    void handleReleaseLogic(Touch* touch);
    void dragBy(const Vec2& delta);
    void dispatchEvent(EventType type);
    void dispatchBoundaryEvents(const Vec2& before, const Vec2& after);

    Layout* m_innerContainer = nullptr;  // a child
    Direction m_direction = Direction::VERTICAL;
    bool m_bounceEnabled = false;
    bool m_inertiaEnabled = true;
    bool m_scrollBarEnabled = true;
    bool m_scrollBarAutoHide = true;
    uint8_t m_scrollBarOpacity = 100;
    Color3B m_scrollBarColor = Color3B(52, 65, 87);
    float m_scrollBarWidth = 4.f;
    ccScrollViewCallback m_eventCallback;

    // Auto-scroll.
    bool m_autoScrolling = false;
    bool m_autoScrollAttenuated = true;
    float m_autoScrollDuration = 0.f;
    float m_autoScrollElapsed = 0.f;
    Vec2 m_autoScrollStart;
    Vec2 m_autoScrollTarget;
    bool m_autoScrollIsBounce = false;

    // Touch.
    bool m_touching = false;
    bool m_touchMoved = false;
    int m_touchId = -1;
    Vec2 m_lastTouchLocation;  // world
    struct MoveSample {
        Vec2 delta;
        double time;
    };
    std::vector<MoveSample> m_moveSamples;
    double m_clock = 0.0;  // frame clock of this view, for release speeds
};

}  // namespace ui
}  // namespace engine
