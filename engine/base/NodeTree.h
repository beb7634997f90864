#pragma once
// Text dump of a node tree, one line per node:
//   <two spaces per depth><description> [name="..."] [tag=N] pos=(x,y) [hidden] [text="..."]
// Children are listed in drawing order. Used by the test harness and by the
// host's --tree option.

#include <functional>
#include <string>

namespace engine {

class Node;

struct NodeTreeOptions {
    // Include hidden subtrees (marked "hidden"); otherwise only the hidden
    // node's own line is printed.
    bool includeHiddenChildren = true;
    // Maximum depth printed (-1 = all).
    int maxDepth = -1;
};

std::string dumpNodeTree(const Node* root, const NodeTreeOptions& options = NodeTreeOptions());

// Extra text shown for a node (e.g. a label's string). Subsystems that own
// text-bearing nodes register one; the first that returns true wins.
using NodeTextProvider = std::function<bool(const Node*, std::string&)>;
void addNodeTextProvider(NodeTextProvider provider);
// The text of a node through the providers; false when none knows it.
bool nodeText(const Node* node, std::string& out);

}  // namespace engine
