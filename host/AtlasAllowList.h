#pragma once
// The screen atlas's problems and its allow-list of the few that are right
// as they are.

#include <string>
#include <vector>

struct AtlasProblem {
    std::string check;   // overflow, glyph, format, raw-tag, english, other-language, off-frame, overlap, no-popup
    std::string screen;
    std::string language;
    std::string node;    // where the node sits: nearest named ancestor / class
    std::string text;
    std::string detail;
};

// One line of the allow-list: "check | screen | language | node | text | reason",
// each of the first five a shell pattern (* and ?); the reason is required.
struct AtlasAllowance {
    std::string check, screen, language, node, text, reason;
    int line = 0;
    bool matches(const AtlasProblem& p) const;
};

// Reads the allow-list; false with a message for a line without six fields
// or without a reason. '#' starts a comment line; blank lines are skipped.
bool parseAtlasAllowList(const std::string& text, std::vector<AtlasAllowance>& out, std::string& error);
