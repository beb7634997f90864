#pragma once
// A node whose children are shown only where its stencil draws (or, when
// inverted, only where it does not).
//
// The stencil is a node of its own, retained by the clipping node and laid
// out in the clipping node's coordinates as if it were a child (it is not
// one: it is not listed among the children, it does not receive touches).
// A stencil that has no parent of its own enters and exits the scene with
// the clipping node, so actions run on it.
//
// What the stencil covers, headless: the filled shapes of DrawNodes, and the
// content rectangles of sprites, nine-slice sprites and colour layers (a
// picture's own transparent pixels are not known here, so a sprite counts
// as its whole rectangle), through the whole stencil subtree; hidden nodes
// cover nothing. With an alpha threshold below 1 only shapes drawn with an
// alpha (colour alpha x displayed opacity) above the threshold count; the
// default threshold 1 counts every drawn shape, as drawing without an alpha
// test does.
//
// Without a stencil nothing is clipped. A hidden stencil covers nothing: the
// children are then hidden, or wholly shown when inverted.

#include <string>

#include "engine/base/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    bool init() override;
    virtual bool init(Node* stencil);

    Node* getStencil() const { return m_stencil; }
    // Retains the new stencil and releases the old one.
    virtual void setStencil(Node* stencil);
    // Whether there is anything to clip (the node has children).
    bool hasContent() const;

    float getAlphaThreshold() const { return m_alphaThreshold; }
    void setAlphaThreshold(float alphaThreshold) { m_alphaThreshold = alphaThreshold; }
    bool isInverted() const { return m_inverted; }
    void setInverted(bool inverted) { m_inverted = inverted; }

    // Whether the stencil covers the world point.
    bool isPointInStencil(const Vec2& worldPoint) const;
    // Whether a child drawn at the world point would be seen through this
    // node's clip (inside the stencil, or outside it when inverted).
    bool isPointVisible(const Vec2& worldPoint) const;
    // Whether the world point shows through this node and every clipping
    // node above it.
    static bool isPointVisibleThroughAncestors(const Node* node, const Vec2& worldPoint);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;
    void onBeforeVisitChildren() override;

    std::string getDescription() const override;

protected:
    ClippingNode() = default;
    bool ownsStencilLifecycle() const;

    Node* m_stencil = nullptr;  // retained
    float m_alphaThreshold = 1.f;
    bool m_inverted = false;
};

// Whether the subtree of `node`, drawn with the given node-to-world
// transform, covers the world point (see ClippingNode for what covers).
bool nodeTreeCoversWorldPoint(const Node* node, const AffineTransform& nodeToWorld, const Vec2& worldPoint,
                              float alphaThreshold);

}  // namespace engine
