#pragma once
// The scene-graph node. Every screen, layer, popup and visible piece derives
// from it. Children are kept sorted by local z, then by insertion order.
//
// Rotation is in degrees, clockwise, as on screen. Opacity is 0..255.
// Cascading of opacity and colour is off on a plain node.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;

// A timer callback that is a member function of a Ref subclass; make one
// with scheduleSelector(&Class::method).
using SEL_SCHEDULE = void (Ref::*)(float);
template <typename T>
SEL_SCHEDULE scheduleSelector(void (T::*method)(float)) {
    static_assert(std::is_base_of<Ref, T>::value, "timer callbacks belong to Ref subclasses");
    return static_cast<SEL_SCHEDULE>(method);
}

// Repeat count meaning "until unscheduled".
constexpr unsigned int kRepeatForever = 0xfffffffeu;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    ~Node() override;

    // --- hierarchy -------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order (z, then insertion).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return m_children.size(); }
    Node* getParent() const { return m_parent; }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    // Removing a node that is not a child is harmless.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    // The scene this node is under, or null.
    Scene* getScene() const;
    // Counts every change to any node's children or to their drawing order
    // (add, remove, reorder), so that whoever keeps a visit order of a tree
    // can tell when it went stale.
    static std::uint64_t getGraphChangeCount();
    // A fresh id for an engine service instance (never 0, never reused),
    // naming it in the nodes' handles to its state.
    static std::uint64_t newServiceId();

    // --- identity ---------------------------------------------------------
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    int getLocalZOrder() const { return m_localZOrder; }
    virtual void setLocalZOrder(int z);
    void* getUserData() const { return m_userData; }
    void setUserData(void* data) { m_userData = data; }

    // --- geometry ---------------------------------------------------------
    // Two position setters that put the node at the same place.
    // setPosition(const Vec2&) is the point setter: a subclass may override
    // it to note the points it is given (calling Node::setPosition).
    // setPosition(float x, float y) places the node without passing through
    // such an override. The move actions (MoveBy, MoveTo, JumpBy, JumpTo,
    // BezierBy, BezierTo, Place, and so their eased and composite forms) use
    // setPosition(x, y): a node that records its own points keeps them while
    // it slides. setPositionX and setPositionY go through the point setter.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y);
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    // Anchor point in points: anchor * content size.
    Vec2 getAnchorPointInPoints() const;
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    // The X scale; callers that scale X and Y apart read them one by one.
    float getScale() const { return m_scaleX; }
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return m_skewX; }
    float getSkewY() const { return m_skewY; }

    // Bounding box of the content rectangle in the parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentAffineTransform() const;
    AffineTransform getParentToNodeAffineTransform() const;
    AffineTransform getNodeToWorldAffineTransform() const;
    AffineTransform getWorldToNodeAffineTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // Relative to the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // --- appearance -------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_opacity; }
    // Opacity after the parent's cascade.
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // --- life cycle -------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of this node and its children and removes
    // their event listeners.
    virtual void cleanup();
    bool isRunning() const { return m_running; }
    // True between pause() and resume() (onExit pauses, onEnter resumes).
    bool isPaused() const { return m_paused; }

    // Visits this node and its children in drawing order; a hidden node and
    // its subtree are skipped. Overridable hooks run around the children.
    virtual void visit();
    // Draws this node's own content (a no-op headless; renderers hook here).
    virtual void draw() {}
    // Called by visit() before and after the children are visited.
    virtual void onBeforeVisitChildren() {}
    virtual void onAfterVisitChildren() {}

    // --- actions ----------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- scheduling -------------------------------------------------------
    // Calls update(dt) every frame; lower priority runs first.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // Keyed lambda timers; a key already pending for this node only gets
    // its interval updated.
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
                  float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Pauses or resumes this node's actions, timers and event listeners.
    virtual void pause();
    virtual void resume();

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Debug name of the node's class (used by tree dumps).
    virtual std::string getDescription() const;

protected:
    friend class Scheduler;
    friend class ActionManager;
    friend class EventDispatcher;

    // Where one engine service keeps this node's state (its scheduler
    // record, its actions, its listeners), so that the node's life-cycle
    // calls reach that state without a lookup in a table the size of the
    // scene. Only the service whose id is `owner` sets and clears it; a
    // handle left by a service that has gone reads as empty to its
    // successor.
    struct ServiceHandle {
        std::uint64_t owner = 0;
        void* state = nullptr;
        void* get(std::uint64_t service) const { return owner == service ? state : nullptr; }
        void set(std::uint64_t service, void* s) {
            owner = service;
            state = s;
        }
    };
    Node();
    void sortChildrenIfNeeded() const;
    void insertChild(Node* child, int z);
    void detachChild(Node* child, bool cleanup);
    void markTransformDirty();

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;
    mutable bool m_childrenDirty = false;
    std::uint64_t m_orderOfArrival = 0;

    int m_tag = INVALID_TAG;
    std::string m_name;
    int m_localZOrder = 0;
    void* m_userData = nullptr;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    bool m_ignoreAnchor = false;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_rotation = 0.f;
    float m_skewX = 0.f;
    float m_skewY = 0.f;

    bool m_visible = true;
    uint8_t m_opacity = 255;
    uint8_t m_displayedOpacity = 255;
    Color3B m_color = Color3B::WHITE;
    Color3B m_displayedColor = Color3B::WHITE;
    bool m_cascadeOpacity = false;
    bool m_cascadeColor = false;

    bool m_running = false;
    bool m_paused = false;
    bool m_transitionFinished = false;
    mutable bool m_transformDirty = true;
    mutable AffineTransform m_transform;

    mutable ServiceHandle m_schedulerHandle;
    mutable ServiceHandle m_actionHandle;
    mutable ServiceHandle m_listenerHandle;
};

}  // namespace engine
