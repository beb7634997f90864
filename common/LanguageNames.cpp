/*
 * Holds the fixed list of language names and reduces other text to one of them.
 */
#include "common/LanguageNames.h"

#include <algorithm>

#include "engine/storage/UserDefault.h"

const std::vector<std::string>& allLanguageNames() {
    static const std::vector<std::string> names = {
        "BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
        "MALAYALAM", "MARATHI", "ODIA", "PUNJABI", "TAMIL", "TELUGU"};
    return names;
}

bool isKnownLanguageName(const std::string& name) {
    const auto& names = allLanguageNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Matching is exact, so "hindi" fails as "HINDI" would not; an empty or unknown candidate falls to
// the stored language, and that, if unlisted, to "ENGLISH".
std::string safeLanguageName(const std::string& candidate) {
    if (isKnownLanguageName(candidate)) {
        return candidate;
    }
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey("Language");
    if (isKnownLanguageName(stored)) {
        return stored;
    }
    return "ENGLISH";
}
