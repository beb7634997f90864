#pragma once
// A clipped viewport onto a larger container node that the player drags,
// flings and pinch-zooms, with rubber-band resistance outside the range,
// deceleration, and an animated return into range. Its vertical travel is
// held to container positions from -1112 to 0.
//
// The children are drawn inside the view's rectangle: the scissor box is set
// before them and restored after them.

#include <string>
#include <vector>

#include "engine/actions/ActionTween.h"
#include "engine/base/Layer.h"
#include "engine/base/Types.h"
#include "engine/widgets/ScissorState.h"

namespace engine {
class Touch;
class Event;
class EventListenerTouchOneByOne;
}

class CustomScrollView : public engine::Layer, public engine::ActionTweenDelegate {
public:
    enum class Direction : int { HORIZONTAL = 0, VERTICAL = 1, BOTH = 2 };

    // The vertical range of the container's position.
    static constexpr float kMinOffsetY = -1112.f;
    static constexpr float kMaxOffsetY = 0.f;

    // A view of 200 by 200 with a new container.
    static CustomScrollView* create();
    // A view of `size` onto `container` (a new plain layer when null).
    static CustomScrollView* create(const engine::Size& size, engine::Node* container = nullptr);

    CustomScrollView();
    ~CustomScrollView() override;

    bool init() override;
    bool initWithViewSize(const engine::Size& size, engine::Node* container = nullptr);

    // --- accessors ----------------------------------------------------------------
    void setDirection(Direction direction) { m_eDirection = direction; }
    Direction getDirection() const { return m_eDirection; }
    bool isTouchEnabled() const { return m_pTouchListener != nullptr; }
    void setTouchEnabled(bool enabled);
    engine::Node* getContainer() const { return m_pContainer; }
    void setContainer(engine::Node* container);
    engine::Vec2 getContentOffset() const;
    float getZoomScale() const;
    // The container's size (the view's own size is the view size).
    const engine::Size& getContentSize() const;
    void setContentSize(const engine::Size& size) override;
    const engine::Size& getViewSize() const { return m_ViewSize; }
    void setViewSize(const engine::Size& size);
    void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
    bool isBounceable() const { return m_bBounceable; }
    void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_bClippingToBounds; }
    void setMinScale(float scale) { m_fMinScale = scale; }
    void setMaxScale(float scale) { m_fMaxScale = scale; }
    float getMinScale() const { return m_fMinScale; }
    float getMaxScale() const { return m_fMaxScale; }
    bool isDragging() const { return m_bDragging; }
    bool isTouchMoved() const { return m_bTouchMoved; }
    const engine::Vec2& getScrollDistance() const { return m_ScrollDistance; }
    std::size_t getTouchCount() const { return m_Touches.size(); }
    const engine::Vec2& getMinInset() const { return m_MinInset; }
    const engine::Vec2& getMaxInset() const { return m_MaxInset; }
    bool isFlinging() const;

    // --- offsets -------------------------------------------------------------------
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const;
    void updateInset();
    void setContentOffset(const engine::Vec2& offset, bool animated = false);
    void setContentOffsetInDuration(const engine::Vec2& offset, float duration);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(engine::Node* node);

    // --- zoom ----------------------------------------------------------------------
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float duration);
    void updateTweenAction(float value, const std::string& key) override;

    // Whether the node's bounding box meets the visible part of the container.
    bool isNodeVisible(engine::Node* node) const;
    // Pause (resume) the container and each of its children.
    using engine::Layer::pause;
    using engine::Layer::resume;
    void pause(engine::Ref* sender);
    void resume(engine::Ref* sender);

    // The view's rectangle in world space.
    engine::Rect getViewRect() const;

    // --- children --------------------------------------------------------------------
    // The container is the view's own child; every other node goes into the
    // container.
    using engine::Layer::addChild;
    void addChild(engine::Node* child, int zOrder) override;
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void addChild(engine::Node* child, int zOrder, const std::string& name) override;

    // --- touches --------------------------------------------------------------------
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    void onExitTransitionDidStart() override;
    void onBeforeVisitChildren() override;
    void onAfterVisitChildren() override;

    // Settles the container into range (animated: a 0.15 s move).
    void relocateContainer(bool animated);

    std::string getDescription() const override;

protected:
    void deaccelerateScrolling(float dt);
    void removeTouch(engine::Touch* touch);
    void endTouchesIfNone();

    Direction m_eDirection = Direction::BOTH;
    bool m_bDragging = false;
    engine::Node* m_pContainer = nullptr;
    bool m_bTouchMoved = false;
    engine::Vec2 m_MaxInset;
    engine::Vec2 m_MinInset;
    bool m_bBounceable = false;
    bool m_bClippingToBounds = false;
    engine::Vec2 m_ScrollDistance;
    engine::Vec2 m_TouchPoint;
    float m_fTouchLength = 0.f;
    std::vector<engine::Touch*> m_Touches;
    engine::Size m_ViewSize;
    float m_fMinScale = 1.f;
    float m_fMaxScale = 1.f;
    engine::ScissorClip m_Clip;  // the parent box and whether it comes back
    engine::EventListenerTouchOneByOne* m_pTouchListener = nullptr;
};
