/*
 * Keeps a stencil node alongside a clipping node and answers by geometry whether a world point
 * shows through it. A query builds the stencil's node-to-world transform, walks the stencil's
 * subtree in nodeTreeCoversWorldPoint, and tests the point against the shape of each visible node
 * until one covers it. The inverted flag is applied only after that walk. A stencil without a
 * parent gets its enter, exit, cleanup and visit calls from the clipping node.
 */
#include "engine/widgets/ClippingNode.h"

#include <cstdio>

#include "engine/2d/Sprite.h"
#include "engine/base/Layer.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/widgets/DrawNode.h"
#include "engine/widgets/ProgressTimer.h"

namespace engine {

namespace {

// The comparison is strict: opacity 128 with colour alpha 1 gives about 0.502, which passes a
// threshold of 0.5, while opacity 0 fails even a threshold of 0.
bool alphaPasses(uint8_t displayedOpacity, float colourAlpha, float threshold) {
    if (threshold >= 1.f) return true;
    return colourAlpha * static_cast<float>(displayedOpacity) / 255.f > threshold;
}

// All four edges count as inside, but a node with zero width or height covers nothing, not even
// its origin.
bool inContent(const Node* node, const Vec2& p) {
    const Size s = node->getContentSize();
    return s.width > 0.f && s.height > 0.f && p.x >= 0.f && p.y >= 0.f && p.x <= s.width && p.y <= s.height;
}

// The node's own drawing (not its children) covers the local point.
bool ownShapeCovers(const Node* node, const Vec2& p, float threshold) {
    // The first cast that matches decides the answer. A node of another type covers nothing
    // itself, though its children still can.
    if (auto* draw = dynamic_cast<const DrawNode*>(node)) return draw->coversPoint(p, threshold);
    if (auto* timer = dynamic_cast<const ProgressTimer*>(node))
        return alphaPasses(timer->getDisplayedOpacity(), 1.f, threshold) && timer->isPointFilled(p);
    if (auto* sprite = dynamic_cast<const Sprite*>(node))
        return sprite->getTexture() && alphaPasses(sprite->getDisplayedOpacity(), 1.f, threshold) &&
               inContent(sprite, p);
    if (auto* nine = dynamic_cast<const ui::Scale9Sprite*>(node))
        return nine->getTexture() && alphaPasses(nine->getDisplayedOpacity(), 1.f, threshold) && inContent(nine, p);
    if (auto* layer = dynamic_cast<const LayerColor*>(node))
        return alphaPasses(layer->getDisplayedOpacity(), 1.f, threshold) && inContent(layer, p);
    return false;
}

}  // namespace

bool nodeTreeCoversWorldPoint(const Node* node, const AffineTransform& nodeToWorld, const Vec2& worldPoint,
                              float alphaThreshold) {
    if (!node || !node->isVisible()) return false;
    // The point is brought into the node's own space, so rotation and scale need no special
    // handling in the shape tests.
    const Vec2 local = nodeToWorld.invert().apply(worldPoint);
    if (ownShapeCovers(node, local, alphaThreshold)) return true;
    for (const Node* child : node->getChildren()) {
        // The child's own transform goes first and the parent's second, which carries child
        // coordinates to the parent and then to the world.
        const AffineTransform t = child->getNodeToParentAffineTransform().concat(nodeToWorld);
        if (nodeTreeCoversWorldPoint(child, t, worldPoint, alphaThreshold)) return true;
    }
    return false;
}

ClippingNode* ClippingNode::create() {
    ClippingNode* node = new ClippingNode();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = new ClippingNode();
    if (node->init(stencil)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

ClippingNode::~ClippingNode() {
    // A running stencil must leave the scene before its reference is dropped, as no other node
    // passes it the exit calls.
    if (m_stencil && ownsStencilLifecycle() && m_stencil->isRunning()) {
        m_stencil->onExitTransitionDidStart();
        m_stencil->onExit();
    }
    safeRelease(m_stencil);
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    m_alphaThreshold = 1.f;
    m_inverted = false;
    return true;
}

// A stencil with a parent is left to that parent, otherwise it would be entered, visited and
// exited twice. The result is false without a stencil, so callers may use m_stencil once this
// returns true.
bool ClippingNode::ownsStencilLifecycle() const { return m_stencil && m_stencil->getParent() == nullptr; }

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    // The node itself or one of its ancestors would draw itself as its own
    // stencil without end.
    for (const Node* n = this; n && stencil; n = n->getParent()) {
        if (n == stencil) {
            std::fprintf(stderr, "engine: a clipping node cannot use itself or an ancestor as its stencil\n");
            return;
        }
    }
    if (m_stencil && ownsStencilLifecycle() && m_stencil->isRunning()) {
        m_stencil->onExitTransitionDidStart();
        m_stencil->onExit();
    }
    // Retain comes before release because the old stencil may hold the last reference to the new
    // one, for instance as its parent.
    safeRetain(stencil);
    safeRelease(m_stencil);
    m_stencil = stencil;
    // A stencil set while the node is already running has missed the enter calls, so they are made
    // up here, including the end of the transition if that has passed.
    if (m_stencil && isRunning() && ownsStencilLifecycle() && !m_stencil->isRunning()) {
        m_stencil->onEnter();
        if (m_transitionFinished) m_stencil->onEnterTransitionDidFinish();
    }
}

bool ClippingNode::hasContent() const { return !getChildren().empty(); }

bool ClippingNode::isPointInStencil(const Vec2& worldPoint) const {
    if (!m_stencil) return false;
    // A parentless stencil is placed as if it were a child of this node; one with a parent keeps
    // its own place in the world.
    const AffineTransform t = ownsStencilLifecycle()
                                  ? m_stencil->getNodeToParentAffineTransform().concat(getNodeToWorldAffineTransform())
                                  : m_stencil->getNodeToWorldAffineTransform();
    return nodeTreeCoversWorldPoint(m_stencil, t, worldPoint, m_alphaThreshold);
}

bool ClippingNode::isPointVisible(const Vec2& worldPoint) const {
    if (!m_stencil) return true;
    // The inequality flips the answer when inverted: a covered point gives true != true, which is
    // hidden.
    return isPointInStencil(worldPoint) != m_inverted;
}

bool ClippingNode::isPointVisibleThroughAncestors(const Node* node, const Vec2& worldPoint) {
    // The walk starts at the node itself, so a clipping node passed in applies its own clip too.
    for (const Node* n = node; n; n = n->getParent()) {
        if (auto* clip = dynamic_cast<const ClippingNode*>(n))
            if (!clip->isPointVisible(worldPoint)) return false;
    }
    return true;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (ownsStencilLifecycle() && !m_stencil->isRunning()) m_stencil->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (ownsStencilLifecycle()) m_stencil->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (ownsStencilLifecycle()) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    // The stencil exits before the node, the reverse of the order in onEnter.
    if (ownsStencilLifecycle() && m_stencil->isRunning()) m_stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    Node::cleanup();
    if (ownsStencilLifecycle()) m_stencil->cleanup();
}

void ClippingNode::onBeforeVisitChildren() {
    // The stencil is drawn first (into the stencil buffer on a device).
    if (ownsStencilLifecycle()) {
        // The local pointer and the extra reference keep this stencil alive until visit returns,
        // even if setStencil replaces it meanwhile.
        Node* stencil = m_stencil;
        stencil->retain();
        stencil->visit();
        stencil->release();
    }
}

std::string ClippingNode::getDescription() const { return m_inverted ? "ClippingNode(inverted)" : "ClippingNode"; }

}  // namespace engine
