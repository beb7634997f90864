#pragma once
// Finding nodes in a tree for tests (depth-first, drawing order, root
// included).

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/NodeTree.h"

namespace engine {
class Label;
}

namespace engine {
namespace test {

Node* findByName(Node* root, const std::string& name);
Node* findByTag(Node* root, int tag);
std::vector<Node*> findAllByName(Node* root, const std::string& name);

template <typename T>
void collectAll(Node* node, std::vector<T*>& out) {
    if (!node) return;
    if (T* t = dynamic_cast<T*>(node)) out.push_back(t);
    for (Node* child : node->getChildren()) collectAll<T>(child, out);
}

template <typename T>
std::vector<T*> findAll(Node* root) {
    std::vector<T*> out;
    collectAll<T>(root, out);
    return out;
}

template <typename T>
T* findFirst(Node* root) {
    auto all = findAll<T>(root);
    return all.empty() ? nullptr : all.front();
}

// The text a node shows (a label's string), "" when it has none.
std::string textOf(const Node* node);
// Texts of every text-bearing node below root, in drawing order.
std::vector<std::string> allTexts(Node* root);
// The first node whose text equals `text`.
Node* findByText(Node* root, const std::string& text);

// Tree dump (see engine/base/NodeTree.h).
std::string dumpTree(const Node* node);

// The node's bounding box in world (design) coordinates.
Rect worldBoundingBox(const Node* node);
// Where a label's lines are drawn, in the label's own space (its box may be
// larger than its text).
Rect linesBox(const Label* label);
// The same in world (design) coordinates.
Rect worldLinesBox(const Label* label);
// The centre of the node's bounding box in world coordinates.
Vec2 worldCenter(const Node* node);
// The extent of a label's laid-out lines (each as wide as its text, a line
// high) in the label's parent: where its text is drawn on a button.
Rect textInParent(const Node* label);
// Whether a shown node below root stands in the space between the lines of
// the text `above` and those of the text `below`, filling at least `share`
// of its height: that stretch of a panel is not left bare.
bool somethingStandsBetween(Node* root, const Label* above, const Label* below, float share = 0.4f);

}  // namespace test
}  // namespace engine
