/*
 * Finds a node by name in the tree under a root and reports, as text, when it has come to rest and
 * when it is gone. A lookup asks the registered finders first, then node names, then label
 * captions. Each update moves one watch between waiting and said: it waits until the node takes
 * taps and holds one spot on the frame, speaks once, then stays quiet until the node goes.
 */
#include "host/NodeWatch.h"

#include <cstdio>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/ui/Widget.h"
#include "engine/base/GLView.h"
#include "engine/base/Node.h"

using namespace engine;

namespace {

// Looks at direct children only, so a caption leads to the button holding the label and not to a
// panel further up.
bool captioned(Node* node, const std::string& text) {
    for (Node* child : node->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        if (label != nullptr && label->isVisible() && label->getString() == text) return true;
    }
    return false;
}

Node* findByName(Node* root, const std::string& name) {
    // A hidden node hides its whole subtree, so whatever is found has visible ancestors up to
    // root.
    if (root == nullptr || !root->isVisible()) return nullptr;
    if (root->getName() == name) return root;
    for (Node* child : root->getChildren())
        if (Node* found = findByName(child, name)) return found;
    return nullptr;
}

Node* findByCaption(Node* root, const std::string& text) {
    if (root == nullptr || !root->isVisible()) return nullptr;
    if (captioned(root, text)) return root;
    for (Node* child : root->getChildren())
        if (Node* found = findByCaption(child, text)) return found;
    return nullptr;
}

}  // namespace

bool NodeWatch::takesTaps(Node* node) {
    if (auto* item = dynamic_cast<MenuItem*>(node)) {
        if (!item->isEnabled()) return false;
        // Walks every ancestor, since a disabled menu at any level above stops the item.
        for (Node* up = item->getParent(); up != nullptr; up = up->getParent()) {
            if (auto* menu = dynamic_cast<Menu*>(up); menu != nullptr && !menu->isEnabled()) return false;
        }
    }
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) return widget->isEnabled();
    return true;
}

// One list shared by all watches, built on first use so that a finder can be added at any time.
static std::vector<NodeWatch::Finder>& finders() {
    static std::vector<NodeWatch::Finder> all;
    return all;
}

void NodeWatch::addFinder(Finder finder) { finders().push_back(std::move(finder)); }

Node* NodeWatch::findShown(Node* root, const std::string& name, bool* byFinder) {
    Node* node = nullptr;
    for (const Finder& finder : finders()) {
        if ((node = finder(root, name)) != nullptr) break;
    }
    // Set before the tree is searched, so it is true only for a finder's answer.
    if (byFinder != nullptr) *byFinder = node != nullptr;
    if (node == nullptr) node = findByName(root, name);
    if (node == nullptr) node = findByCaption(root, name);
    return node != nullptr && node->isRunning() ? node : nullptr;
}

std::string NodeWatch::update(Node* root, const GLView& view, int steps) {
    // Without a step nothing could have moved, so such a frame must not count towards rest.
    if (steps <= 0) return "";
    bool byFinder = false;
    Node* node = findShown(root, m_name, &byFinder);
    // A finder's name moving on to another node (the next word's tile) is
    // said gone first, then where it rests.
    if (byFinder && m_bSaid && node != m_pNode) node = nullptr;
    if (node == nullptr) {
        // No point on the frame equals (-1, -1), so a node that returns starts its count afresh.
        m_last = Vec2(-1.f, -1.f);
        m_iSteady = 0;
        if (!m_bSaid) return "";
        m_bSaid = false;
        return m_name + " gone";
    }
    if (m_bSaid) return "";
    if (!takesTaps(node)) {
        m_iSteady = 0;
        return "";
    }
    const Size size = node->getContentSize();
    const Vec2 at =
        view.designPointToFrame(node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f)));
    // A node off the frame (a panel waiting to slide in) cannot be clicked
    // yet: it has not come to rest where a click can reach it.
    const Size frame = view.getFrameSize();
    const bool onFrame = at.x >= 0.f && at.y >= 0.f && at.x < frame.width && at.y < frame.height;
    // The comparison is exact: a move of a fraction of a pixel restarts the count.
    if (!onFrame || !(at == m_last)) {
        m_last = at;
        m_iSteady = 0;
        return "";
    }
    // The first update at a place only stores it; the 15th after that with no change speaks. An
    // update counts once, however many steps it ran.
    if (++m_iSteady < kSteadySteps) return "";
    m_bSaid = true;
    m_bSeen = true;
    m_pNode = node;
    char text[64];
    std::snprintf(text, sizeof text, " at frame (%.0f, %.0f)", at.x, at.y);
    return m_name + text;
}
