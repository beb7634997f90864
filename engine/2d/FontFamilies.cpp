#include "engine/2d/FontFamilies.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

struct FontMapping {
    const char* name;    // a packaged font file or a system font name, lower case
    const char* family;  // the installed family drawn in its place
};

// Packaged fonts the screens name, and the system names they use, each
// with the nearest installed family.
constexpr FontMapping kFontTable[] = {
    {"fonts/oswald.ttf", "Noto Sans Display"},
    {"fonts/oswald-bold.ttf", "Noto Sans Display"},
    {"oswald", "Noto Sans Display"},
    {"arial", "Noto Sans"},
    {"helvetica", "Noto Sans"},
    {"marker felt", "Noto Sans"},
    {"", "Noto Sans"},
};

constexpr const char* kDefaultFamily = "Noto Sans";

}  // namespace

const char* installedFamilyFor(const std::string& fontName) {
    std::string name = fontName;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const FontMapping& m : kFontTable) {
        if (name == m.name) return m.family;
    }
    return nullptr;
}

const char* installedFamilyOrDefault(const std::string& fontName) {
    const char* family = installedFamilyFor(fontName);
    return family != nullptr ? family : kDefaultFamily;
}

}  // namespace engine
