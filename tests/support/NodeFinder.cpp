/*
 * Searches node trees and measures where nodes and label lines lie. The lookups by name, tag and
 * text share two recursive templates that test a node before its children, which gives the drawing
 * order. The measuring functions build a box in the node's own space and map it through the node's
 * transform to the world or the parent, so boxes of nodes from different branches can be compared.
 */
#include "tests/support/NodeFinder.h"

#include "engine/2d/Label.h"

namespace engine {
namespace test {

namespace {
// Stops at the first match, so of several nodes with one name the earliest in drawing order wins.
// A null root gives null.
template <typename Pred>
Node* findFirstWhere(Node* node, Pred pred) {
    if (!node) return nullptr;
    if (pred(node)) return node;
    for (Node* child : node->getChildren())
        if (Node* found = findFirstWhere(child, pred)) return found;
    return nullptr;
}

template <typename Pred>
void collectWhere(Node* node, Pred pred, std::vector<Node*>& out) {
    if (!node) return;
    if (pred(node)) out.push_back(node);
    for (Node* child : node->getChildren()) collectWhere(child, pred, out);
}
}  // namespace

Node* findByName(Node* root, const std::string& name) {
    return findFirstWhere(root, [&](Node* n) { return n->getName() == name; });
}

Node* findByTag(Node* root, int tag) {
    return findFirstWhere(root, [&](Node* n) { return n->getTag() == tag; });
}

std::vector<Node*> findAllByName(Node* root, const std::string& name) {
    std::vector<Node*> out;
    collectWhere(root, [&](Node* n) { return n->getName() == name; }, out);
    return out;
}

std::string textOf(const Node* node) {
    std::string text;
    nodeText(node, text);
    return text;
}

std::vector<std::string> allTexts(Node* root) {
    std::vector<std::string> out;
    std::vector<Node*> nodes;
    // The result of nodeText tells whether a node bears text at all, so a label with an empty
    // string is still told apart from a plain node.
    collectWhere(root, [](Node* n) { std::string t; return nodeText(n, t); }, nodes);
    for (Node* n : nodes) out.push_back(textOf(n));
    return out;
}

Node* findByText(Node* root, const std::string& text) {
    return findFirstWhere(root, [&](Node* n) {
        std::string t;
        return nodeText(n, t) && t == text;
    });
}

std::string dumpTree(const Node* node) { return dumpNodeTree(node); }

Rect worldBoundingBox(const Node* node) {
    if (!node) return Rect::ZERO;
    const Size s = node->getContentSize();
    return node->getNodeToWorldAffineTransform().apply(Rect(0.f, 0.f, s.width, s.height));
}

Rect linesBox(const Label* label) {
    Rect r;
    bool any = false;
    for (const Label::Line& line : label->getLines()) {
        const Rect box(line.origin.x, line.origin.y, line.width, label->getLineHeight());
        // The first line's box replaces r instead of joining it, so the empty starting rectangle
        // at the origin can't stretch the result. A label without lines returns it unchanged.
        r = any ? r.unionWithRect(box) : box;
        any = true;
    }
    return r;
}

Rect worldLinesBox(const Label* label) { return label->getNodeToWorldAffineTransform().apply(linesBox(label)); }

Vec2 worldCenter(const Node* node) {
    Rect r = worldBoundingBox(node);
    return Vec2(r.getMidX(), r.getMidY());
}

Rect textInParent(const Node* node) {
    // A node that is not a label, or null, gives an empty rectangle.
    const auto* label = dynamic_cast<const Label*>(node);
    if (label == nullptr) return Rect();
    return label->getNodeToParentAffineTransform().apply(linesBox(label));
}

bool somethingStandsBetween(Node* root, const Label* above, const Label* below, float share) {
    const float top = worldLinesBox(above).getMinY();
    const float bottom = worldLinesBox(below).getMaxY();
    // The gap runs from the upper text's lower edge down to the lower text's upper edge. Texts
    // that touch or overlap leave no gap to fill.
    if (top <= bottom) return false;
    std::vector<Node*> nodes;
    collectAll(root, nodes);
    for (const Node* n : nodes) {
        if (n == root || !n->isVisible() || n->getDisplayedOpacity() == 0) continue;
        const Rect box = worldBoundingBox(n);
        // The box must lie wholly inside the gap. With edges at 300 and 200 and a share of 0.4, a
        // node from 220 to 260 counts, while one from 190 to 290 does not, as it reaches below the
        // gap.
        if (box.getMinY() >= bottom && box.getMaxY() <= top && box.size.height >= share * (top - bottom)) return true;
    }
    return false;
}

}  // namespace test
}  // namespace engine
