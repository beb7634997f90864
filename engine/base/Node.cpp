/*
 * Keeps the scene tree: ownership, drawing order, transforms, cascaded opacity and colour, and the
 * enter and exit life cycle. A parent holds one reference on each child, while m_parent is a plain
 * back pointer that is cleared on detaching. Actions, timers and listeners live in the Director's
 * managers under the node's address, and pausing, resuming and cleaning up are forwarded there.
 * Child order and transforms are worked out on demand behind dirty flags, whereas opacity and
 * colour are pushed down the tree at once.
 */
#include "engine/base/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"

namespace engine {

namespace {
// Raised on each add and reorder across all trees; it breaks ties between siblings with equal z.
std::uint64_t g_orderOfArrival = 0;
// Counts adds, removals and reorders, so comparing two readings tells whether a tree's structure
// changed in between. Moving, hiding or recolouring a node does not count.
std::uint64_t g_graphChanges = 0;

// Children of a node, retained while a life-cycle call runs over them, so a
// callback that removes a sibling (or the child itself) cannot free a node the
// loop is about to touch. Snapshots nest strictly (each lives in one call),
// so they share one stack: a tree's exit or cleanup allocates nothing once
// the stack has grown to the widest node's children.
std::vector<Node*>& snapshotStack() {
    thread_local std::vector<Node*> stack;
    return stack;
}

class ChildSnapshot {
public:
    // Claims the range from m_begin to m_end on the shared stack. With 3 entries already there, a
    // node with 2 children gets m_begin 3 and m_end 5.
    explicit ChildSnapshot(const std::vector<Node*>& children)
        : m_begin(snapshotStack().size()), m_end(m_begin + children.size()) {
        std::vector<Node*>& stack = snapshotStack();
        stack.insert(stack.end(), children.begin(), children.end());
        for (Node* n : children) n->retain();
    }
    ~ChildSnapshot() {
        // Read by index: a release may destroy a node whose destructor takes
        // a snapshot of its own, above this one, and move the stack.
        for (std::size_t i = m_begin; i < m_end; ++i) snapshotStack()[i]->release();
        // Shrinks only after the releases: while they run, the entries must stay in place so that
        // a nested snapshot starts above them. Nested ones have ended by now, so only this
        // snapshot's entries are cut off.
        snapshotStack().resize(m_begin);
    }
    // A copy would release the same children a second time.
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    std::size_t size() const { return m_end - m_begin; }
    // Read through the stack each time: a nested snapshot may move it.
    Node* operator[](std::size_t i) const { return snapshotStack()[m_begin + i]; }

private:
    // Must stay declared before m_end, whose initialiser reads it; members are initialised in
    // declaration order.
    std::size_t m_begin;
    std::size_t m_end;
};
}  // namespace

Node::Node() = default;

// The first id is 1. The counter is a plain static without a lock.
std::uint64_t Node::newServiceId() {
    static std::uint64_t last = 0;
    return ++last;
}

// Drops the parent's reference on each child without running exit hooks or cleanup. A child
// retained elsewhere lives on as a root, so its back pointer is cleared first. The managers then
// forget this address, since an entry left behind would point at freed memory.
Node::~Node() {
    for (Node* child : m_children) {
        child->m_parent = nullptr;
        child->release();
    }
    m_children.clear();
    Director* director = Director::getInstance();
    if (ActionManager* am = director->getActionManager()) am->removeAllActionsFromTarget(this);
    if (Scheduler* s = director->getScheduler()) s->forgetTarget(this);
    if (EventDispatcher* d = director->getEventDispatcher()) d->removeEventListenersForTarget(this);
}

Node* Node::create() {
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init() { return true; }

std::string Node::getDescription() const { return "Node"; }

// --- hierarchy -------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->m_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) return;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    // Set before the insertion, because onEnter may run inside it and look at the tag.
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    child->setName(name);
    insertChild(child, localZOrder);
}

// The addChild forms all end here. A refused child is reported on stderr and stays unlinked from
// this node; to move a node it must first be removed from its old parent.
void Node::insertChild(Node* child, int z) {
    if (child == this || child->m_parent) {
        std::fprintf(stderr, "engine: addChild refused (%s)\n",
                     child == this ? "a node cannot be its own child" : "the node already has a parent");
        return;
    }
    // A child without a parent can still be the root of this very tree. Linking it here would
    // close a loop, and walks up m_parent such as the one in getScene would not end.
    for (const Node* p = m_parent; p; p = p->m_parent) {
        if (p == child) {
            std::fprintf(stderr, "engine: addChild refused (the node is an ancestor)\n");
            return;
        }
    }
    // The parent's reference; it is given back in detachChild, in removeAllChildrenWithCleanup or
    // in the destructor.
    child->retain();
    child->m_localZOrder = z;
    child->m_orderOfArrival = ++g_orderOfArrival;
    child->m_parent = this;
    child->markTransformDirty();
    m_children.push_back(child);
    // The child is appended out of order and sorted at the next read, so adding many children in a
    // row costs one sort.
    m_childrenDirty = true;
    ++g_graphChanges;

    if (m_cascadeOpacity) child->updateDisplayedOpacity(m_displayedOpacity);
    if (m_cascadeColor) child->updateDisplayedColor(m_displayedColor);

    // Comes last, so the enter hooks find the child linked, with its z order and cascaded values
    // set. When this node's own transition is still under way, the child gets its second hook
    // later, from this node's onEnterTransitionDidFinish.
    if (m_running) {
        child->onEnter();
        if (m_transitionFinished && child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

// Looks at direct children only. Among equal tags the lowest z wins, then the earliest arrival,
// because the list is sorted first.
Node* Node::getChildByTag(int tag) const {
    sortChildrenIfNeeded();
    for (Node* c : m_children)
        if (c->m_tag == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // Many nodes may be unnamed, so an empty name is treated as no match rather than finding one
    // of them.
    if (name.empty()) return nullptr;
    sortChildrenIfNeeded();
    for (Node* c : m_children)
        if (c->m_name == name) return c;
    return nullptr;
}

// Returns the live list, not a copy. Adding or removing a child while iterating over it
// invalidates the iterators; the life-cycle methods take a ChildSnapshot for this reason.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return m_children;
}

void Node::sortChildrenIfNeeded() const {
    if (!m_childrenDirty) return;
    // std::sort is not stable, but arrival numbers are unique, so the order is fully determined.
    // Children with z 1, 0, 0 and arrivals 5, 6, 7 end up as 6, 7, 5.
    std::sort(m_children.begin(), m_children.end(), [](const Node* a, const Node* b) {
        if (a->m_localZOrder != b->m_localZOrder) return a->m_localZOrder < b->m_localZOrder;
        return a->m_orderOfArrival < b->m_orderOfArrival;
    });
    m_childrenDirty = false;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (m_parent) m_parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->m_parent != this) return;
    detachChild(child, cleanup);
}

// The exit hooks and cleanup run while the child is still linked, so they can use its parent and
// scene. Only then is it taken out of the list.
void Node::detachChild(Node* child, bool doCleanup) {
    // Keep the child alive through its exit hooks even if one of them drops
    // the last other reference.
    child->retain();
    if (m_running && child->m_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) child->cleanup();
    // Searched after the hooks, which may have changed m_children and made an earlier iterator
    // invalid. If a hook already removed the child, the parent's reference is gone too and must
    // not be released again.
    auto it = std::find(m_children.begin(), m_children.end(), child);
    if (it != m_children.end() && child->m_parent == this) {
        m_children.erase(it);
        ++g_graphChanges;
        child->m_parent = nullptr;
        child->markTransformDirty();
        child->release();  // the parent's reference
    }
    // Balances the retain at the top and may destroy the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool doCleanup) {
    if (m_children.empty()) return;
    std::vector<Node*> children;
    // The list is emptied before the hooks run, so a node added by a hook goes into the fresh list
    // and is not part of this removal.
    children.swap(m_children);
    m_childrenDirty = false;
    ++g_graphChanges;
    for (Node* child : children) {
        // Detached before its hooks run: a hook that removes the child from
        // its parent again finds nothing to do.
        if (m_running && child->m_running) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (doCleanup) child->cleanup();
        if (child->m_parent == this) child->m_parent = nullptr;
        child->markTransformDirty();
    }
    // Released only after the whole loop, so a hook can still reach siblings from the same batch.
    for (Node* child : children) child->release();
}

// The new arrival number puts the child after siblings with equal z, even when z does not change:
// of two children at 0, reordering the first to 0 draws it last.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->m_parent != this) return;
    child->m_localZOrder = localZOrder;
    child->m_orderOfArrival = ++g_orderOfArrival;
    m_childrenDirty = true;
    ++g_graphChanges;
}

// Goes through the parent so that its list is marked for sorting. Without a parent the value is
// just stored, and addChild without a z uses it later.
void Node::setLocalZOrder(int z) {
    if (m_parent)
        m_parent->reorderChild(this, z);
    else
        m_localZOrder = z;
}

std::uint64_t Node::getGraphChangeCount() { return g_graphChanges; }

// Climbs to the root and returns it if it is a Scene, which may be this node itself. A detached
// subtree gives null.
Scene* Node::getScene() const {
    const Node* top = this;
    while (top->m_parent) top = top->m_parent;
    return const_cast<Scene*>(dynamic_cast<const Scene*>(top));
}

// --- geometry ----------------------------------------------------------------

void Node::markTransformDirty() { m_transformDirty = true; }

void Node::setPosition(const Vec2& position) { setPosition(position.x, position.y); }

// The geometry setters only store and mark. The matrix is rebuilt at the next query, so several
// changes cost one rebuild, and children need no mark because their cached matrix is relative to
// the parent.
void Node::setPosition(float x, float y) {
    m_position = Vec2(x, y);
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    m_anchorPoint = anchor;
    markTransformDirty();
}

// The anchor is a fraction of the content size: (0.5, 0.5) on 100 x 40 gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(m_anchorPoint.x * m_contentSize.width, m_anchorPoint.y * m_contentSize.height);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    m_ignoreAnchor = ignore;
    markTransformDirty();
}

// The anchor in points depends on the size, so the transform is stale even though the position has
// not changed.
void Node::setContentSize(const Size& size) {
    m_contentSize = size;
    markTransformDirty();
}

void Node::setScale(float scale) {
    m_scaleX = m_scaleY = scale;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    m_scaleX = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    m_scaleY = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    m_rotation = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    m_skewX = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    m_skewY = degrees;
    markTransformDirty();
}

// A content point p maps into the parent as
//   q = p - anchorInPoints;  q = scale(q);  q = skew(q);  q = rotate_cw(q);
//   parent = q + position (+ anchorInPoints when the anchor is ignored for
//   positioning, so the unrotated bottom-left corner sits at position).
AffineTransform Node::getNodeToParentAffineTransform() const {
    if (!m_transformDirty) return m_transform;
    const Vec2 ap = getAnchorPointInPoints();
    float tx = m_position.x;
    float ty = m_position.y;
    // For an unrotated, unscaled 100 x 40 node at (10, 10) with a middle anchor, the bottom-left
    // corner lands at (-40, -10). With the anchor ignored, adding it here cancels the later
    // subtraction and the corner lands at (10, 10).
    if (m_ignoreAnchor) {
        tx += ap.x;
        ty += ap.y;
    }
    // Scale, then skew.
    const float kx = (m_skewX != 0.f) ? std::tan(degreesToRadians(m_skewX)) : 0.f;
    const float ky = (m_skewY != 0.f) ? std::tan(degreesToRadians(m_skewY)) : 0.f;
    // After scale (sx, sy) and skew: x' = sx*x + kx*sy*y ; y' = ky*sx*x + sy*y
    float m00 = m_scaleX, m01 = kx * m_scaleY;
    float m10 = ky * m_scaleX, m11 = m_scaleY;
    // Clockwise rotation: x'' = cos*x' + sin*y' ; y'' = -sin*x' + cos*y'
    float cs = 1.f, sn = 0.f;
    // An unrotated node keeps the exact values 1 and 0. At 90 degrees the point (1, 0) goes to (0,
    // -1), which is clockwise with y up.
    if (m_rotation != 0.f) {
        const float rad = degreesToRadians(m_rotation);
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    AffineTransform t;
    // x_parent = a*x + c*y + tx ; y_parent = b*x + d*y + ty
    t.a = cs * m00 + sn * m10;
    t.c = cs * m01 + sn * m11;
    t.b = -sn * m00 + cs * m10;
    t.d = -sn * m01 + cs * m11;
    // Subtract the anchor before the linear part.
    t.tx = tx - (t.a * ap.x + t.c * ap.y);
    t.ty = ty - (t.b * ap.x + t.d * ap.y);
    // The cache is filled from a const method, so even a plain query writes to the node.
    m_transform = t;
    m_transformDirty = false;
    return t;
}

AffineTransform Node::getParentToNodeAffineTransform() const { return getNodeToParentAffineTransform().invert(); }

AffineTransform Node::getNodeToWorldAffineTransform() const {
    AffineTransform t = getNodeToParentAffineTransform();
    // Applies the node's own transform first and then each ancestor's, going outwards. With zero
    // anchors, a child at x 10 under a root at x 100 scaled by 2 lies at world x 120. The product
    // is not cached, so the cost grows with depth.
    for (const Node* p = m_parent; p; p = p->m_parent) t = t.concat(p->getNodeToParentAffineTransform());
    return t;
}

AffineTransform Node::getWorldToNodeAffineTransform() const { return getNodeToWorldAffineTransform().invert(); }

// In the parent's coordinates and from this node's content size alone; children reaching beyond it
// are not included.
Rect Node::getBoundingBox() const {
    Rect r(0.f, 0.f, m_contentSize.width, m_contentSize.height);
    return getNodeToParentAffineTransform().apply(r);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeAffineTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldAffineTransform().apply(nodePoint);
}

// Measures from the anchor instead of the bottom-left corner: for a 100 x 40 node with a middle
// anchor, the world point over its centre gives (0, 0) rather than (50, 20).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// --- appearance ----------------------------------------------------------------

void Node::setVisible(bool visible) { m_visible = visible; }

void Node::setOpacity(uint8_t opacity) {
    m_opacity = opacity;
    uint8_t parentOpacity = 255;
    // The parent's displayed value counts only if the parent cascades; otherwise 255 leaves the
    // node's own opacity unchanged.
    if (m_parent && m_parent->isCascadeOpacityEnabled()) parentOpacity = m_parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is taken in unsigned, as it does not fit a byte, and the division truncates: 128
    // under a parent at 128 gives 64.
    m_displayedOpacity = static_cast<uint8_t>(static_cast<unsigned>(m_opacity) * parentOpacity / 255u);
    // The push stops at a node that does not cascade, so its children keep their values.
    if (m_cascadeOpacity)
        for (Node* c : m_children) c->updateDisplayedOpacity(m_displayedOpacity);
}

void Node::setColor(const Color3B& color) {
    m_color = color;
    Color3B parentColor = Color3B::WHITE;
    if (m_parent && m_parent->isCascadeColorEnabled()) parentColor = m_parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

// Multiplies channel by channel, with white as the neutral parent colour. A red of 200 under a
// parent red of 128 gives 100.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    m_displayedColor.r = static_cast<uint8_t>(static_cast<unsigned>(m_color.r) * parentColor.r / 255u);
    m_displayedColor.g = static_cast<uint8_t>(static_cast<unsigned>(m_color.g) * parentColor.g / 255u);
    m_displayedColor.b = static_cast<uint8_t>(static_cast<unsigned>(m_color.b) * parentColor.b / 255u);
    if (m_cascadeColor)
        for (Node* c : m_children) c->updateDisplayedColor(m_displayedColor);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (m_cascadeOpacity == enabled) return;
    m_cascadeOpacity = enabled;
    // Switching the cascade off sends 255, which brings the children back to their own opacity. A
    // child at 200 under a displayed 128 shows 100 with the cascade on and 200 with it off.
    const uint8_t toChildren = enabled ? m_displayedOpacity : 255;
    for (Node* c : m_children) c->updateDisplayedOpacity(toChildren);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (m_cascadeColor == enabled) return;
    m_cascadeColor = enabled;
    const Color3B toChildren = enabled ? m_displayedColor : Color3B::WHITE;
    for (Node* c : m_children) c->updateDisplayedColor(toChildren);
}

// --- life cycle ----------------------------------------------------------------

void Node::onEnter() {
    // Cleared so that a child added by an enter hook does not get its transition hook from
    // insertChild too early. m_running is set before the children enter, so insertChild starts
    // such a child itself.
    m_transitionFinished = false;
    m_running = true;
    {
        ChildSnapshot snapshot(getChildren());
        for (std::size_t i = 0; i < snapshot.size(); ++i) {
            Node* child = snapshot[i];
            // Passes over a child that an earlier sibling's hook removed, or that has already been
            // entered through insertChild.
            if (child->m_parent == this && !child->m_running) child->onEnter();
        }
    }
    // A child's hook may have taken this node out of the tree. onExit has then cleared m_running,
    // and the node has to stay paused.
    if (m_running) resume();
}

void Node::onEnterTransitionDidFinish() {
    // Set before the loop: a child that a hook adds now is not in the snapshot and gets this call
    // from insertChild instead.
    m_transitionFinished = true;
    ChildSnapshot snapshot(getChildren());
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        if (child->m_parent == this) child->onEnterTransitionDidFinish();
    }
}

// Changes no state of its own; it only passes the notice down while the nodes are still running.
void Node::onExitTransitionDidStart() {
    ChildSnapshot snapshot(getChildren());
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        if (child->m_parent == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    m_transitionFinished = false;
    // Pauses timers, actions and listeners but keeps them, so a node removed without cleanup
    // continues where it was when it enters again.
    pause();
    // Cleared before the children exit, so a child added by one of their hooks is not entered
    // under a node that is leaving.
    m_running = false;
    ChildSnapshot snapshot(getChildren());
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        if (child->m_parent == this && child->m_running) child->onExit();
    }
}

// Unlike onExit, this discards the actions, callbacks and listeners of the whole subtree. A node
// that is cleaned up and added again must set them up anew.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    if (EventDispatcher* d = getEventDispatcher()) d->removeEventListenersForTarget(this);
    ChildSnapshot snapshot(getChildren());
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        Node* child = snapshot[i];
        if (child->m_parent == this) child->cleanup();
    }
}

void Node::visit() {
    // Hides the subtree as well, since the children are reached only from here.
    if (!m_visible) return;
    Director::getInstance()->countVisitedNode();
    sortChildrenIfNeeded();
    onBeforeVisitChildren();
    // An index is used, with the size read again at each step, because a visit may change
    // m_children. Children with z -1, 0 and 2 give the order -1, own content, 0, 2.
    std::size_t i = 0;
    // Children behind (negative z), this node's own content, then the rest.
    for (; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        if (child->m_localZOrder >= 0) break;
        // Keeps the child alive through its own visit, in case that visit removes it from the
        // tree.
        child->retain();
        child->visit();
        child->release();
    }
    draw();
    for (; i < m_children.size(); ++i) {
        Node* child = m_children[i];
        child->retain();
        child->visit();
        child->release();
    }
    onAfterVisitChildren();
}

// --- actions ----------------------------------------------------------------

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // An action given to a node outside the running tree starts paused; resume, called from
    // onEnter, sets it going. The scheduling calls below pass the same condition.
    getActionManager()->addAction(action, this, !m_running || m_paused);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ----------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, !m_running || m_paused);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

// Interval 0 with endless repetition and no delay.
void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, kRepeatForever, 0.f); }

void Node::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kRepeatForever, 0.f); }

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !m_running || m_paused);
}

// A repeat of 0 means no call after the first.
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { getScheduler()->unschedule(selector, this); }

bool Node::isScheduled(SEL_SCHEDULE selector) const { return getScheduler()->isScheduled(selector, this); }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    schedule(callback, 0.f, kRepeatForever, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    schedule(callback, interval, kRepeatForever, 0.f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // The key names the callback for unschedule and isScheduled, since a std::function cannot be
    // compared with another.
    getScheduler()->schedule(callback, this, interval, repeat, delay, !m_running || m_paused, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// Affects this node only; children keep running unless they are paused themselves. The flag is
// remembered so that actions and timers added during the pause also start paused.
void Node::pause() {
    m_paused = true;
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

// onEnter ends with this call, so a pause made before the node enters the tree does not outlast
// the entry.
void Node::resume() {
    m_paused = false;
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

}  // namespace engine
