#pragma once
// Where a named node shows on the frame, for scripts that click it: the
// host says once where it came to rest, and says again when it is gone, so
// a script can wait on the program itself rather than on the clock.

#include <functional>
#include <string>

#include "engine/base/Types.h"

namespace engine {
class GLView;
class Node;
}  // namespace engine

class NodeWatch {
public:
    // Steps a node keeps its place before it counts as at rest: a quarter
    // second, so a popup that slides in is said where it stops.
    static constexpr int kSteadySteps = 15;

    explicit NodeWatch(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // Whether the node was ever said where it rests.
    bool wasSeen() const { return m_bSeen; }

    // After a frame that ran `steps` steps: "NAME at frame (X, Y)" the first
    // time the node has kept its place long enough while it takes taps (a
    // screen may show its buttons before it lets them work), "NAME gone" once a node
    // said so no longer shows; otherwise "". A node said gone may come back
    // and is said again.
    std::string update(engine::Node* root, const engine::GLView& view, int steps);

    // The first node under root, depth first, that is shown (it and every
    // ancestor visible, and running) and is called `name`: by its own name
    // or, for a button without one, by the text of a label directly on it.
    // `byFinder` (when given) tells whether a finder below answered.
    static engine::Node* findShown(engine::Node* root, const std::string& name, bool* byFinder = nullptr);

    // Names the host gives nodes a screen leaves unnamed (the tiles under
    // a word of a letter grid, which a script drags across): a finder
    // answers the node of a name it knows, or null, before the tree's own
    // names are looked up.
    using Finder = std::function<engine::Node*(engine::Node* root, const std::string& name)>;
    static void addFinder(Finder finder);

    // Whether a tap on the node can do anything: a menu item enabled in
    // enabled menus, an enabled widget; any other node.
    static bool takesTaps(engine::Node* node);

private:
    std::string m_name;
    bool m_bSaid = false;
    bool m_bSeen = false;
    engine::Vec2 m_last{-1.f, -1.f};
    const engine::Node* m_pNode = nullptr;  // the node said, compared only
    int m_iSteady = 0;
};
