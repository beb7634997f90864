/*
 * Renders a node tree as indented text by walking it depth-first, parent line before its
 * children's. Text comes from nodeText, which asks the registered callbacks before falling back to
 * the label's own string. The callback list is shared by the whole process and only grows, so
 * registration must precede the dump that relies on it.
 */
#include "engine/base/NodeTree.h"

#include <cmath>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/base/Node.h"

namespace engine {

namespace {

// Built on first use and never destroyed, so static constructors and destructors elsewhere can
// still reach it.
std::vector<NodeTextProvider>& providers() {
    static std::vector<NodeTextProvider>* list = new std::vector<NodeTextProvider>();
    return *list;
}

std::string formatNumber(float v) {
    char buf[32];
    // Near-whole values lose their decimals: 2.996 prints as 3, 2.99 stays 2.99. Comparing with
    // zero turns the negative zero from -0.004 into plain 0.
    if (std::fabs(v - std::round(v)) < 0.005f)
        std::snprintf(buf, sizeof buf, "%.0f", std::round(v) == 0.f ? 0.f : std::round(v));
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Escaping newlines keeps each node on one line.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

void dumpNode(const Node* node, int depth, const NodeTreeOptions& options, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += node->getDescription();
    if (!node->getName().empty()) out += " name=" + quoted(node->getName());
    if (node->getTag() != Node::INVALID_TAG) out += " tag=" + std::to_string(node->getTag());
    out += " pos=(" + formatNumber(node->getPositionX()) + "," + formatNumber(node->getPositionY()) + ")";
    if (!node->isVisible()) out += " hidden";
    std::string text;
    if (nodeText(node, text)) out += " text=" + quoted(text);
    out += '\n';
    if (!node->isVisible() && !options.includeHiddenChildren) return;
    // The root has depth 0, so maxDepth 0 prints it alone.
    if (options.maxDepth >= 0 && depth >= options.maxDepth) return;
    for (const Node* child : node->getChildren()) dumpNode(child, depth + 1, options, out);
}

}  // namespace

void addNodeTextProvider(NodeTextProvider provider) {
    if (provider) providers().push_back(std::move(provider));
}

bool nodeText(const Node* node, std::string& out) {
    if (!node) return false;
    // Registration order decides, and a callback can override a label's string.
    for (auto& p : providers())
        if (p(node, out)) return true;
    if (auto* label = dynamic_cast<const Label*>(node)) {
        out = label->getString();
        return true;
    }
    return false;
}

std::string dumpNodeTree(const Node* root, const NodeTreeOptions& options) {
    std::string out;
    if (root) dumpNode(root, 0, options, out);
    return out;
}

}  // namespace engine
