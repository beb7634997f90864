/*
 * Splits the allow-list text into entries of five shell patterns and a reason, and tests a problem
 * against one entry, which matches only when all five patterns do. Parsing stops at the first bad
 * line.
 */
#include "host/AtlasAllowList.h"

#include <fnmatch.h>

#include <sstream>

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool globMatch(const std::string& pattern, const std::string& s) {
    // With no flags, * also crosses the "/" in node names, so "*Label" matches "Hub/Layer/Label";
    // a literal [ needs a backslash.
    return fnmatch(pattern.c_str(), s.c_str(), 0) == 0;
}

}  // namespace

bool AtlasAllowance::matches(const AtlasProblem& p) const {
    return globMatch(check, p.check) && globMatch(screen, p.screen) && globMatch(language, p.language) &&
           globMatch(node, p.node) && globMatch(text, p.text);
}

bool parseAtlasAllowList(const std::string& text, std::vector<AtlasAllowance>& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so messages give the line's place in
        // the whole text.
        ++number;
        const std::string t = trim(line);
        if (t.empty() || t[0] == '#') continue;
        std::vector<std::string> fields;
        std::size_t start = 0;
        // Stops after five bars, so the reason may hold its own: "glyph | hub | * | * | Hi | a |
        // b" gives the reason "a | b".
        while (fields.size() < 5) {
            const auto bar = t.find('|', start);
            if (bar == std::string::npos) break;
            fields.push_back(trim(t.substr(start, bar - start)));
            start = bar + 1;
        }
        fields.push_back(trim(t.substr(start)));
        if (fields.size() != 6) {
            error = "line " + std::to_string(number) + ": needs check | screen | language | node | text | reason";
            return false;
        }
        if (fields[5].empty()) {
            error = "line " + std::to_string(number) + ": an allowance needs its reason";
            return false;
        }
        for (int i = 0; i < 5; ++i) {
            if (fields[i].empty()) {
                error = "line " + std::to_string(number) + ": an empty field (use * for any)";
                return false;
            }
        }
        // Appends without clearing; entries read before a bad line stay in out.
        out.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], number});
    }
    return true;
}
