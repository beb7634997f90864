/*
 * Checks language names against a fixed list and maps them to their level globals. Both the
 * candidate and the stored name pass the same check, so the name chosen for a key or path is
 * always a listed one. The level lookup searches its own table, so a new language needs a row in
 * both.
 */
#include "base/LanguageNames.h"

#include <algorithm>

#include "base/Globals.h"
#include "engine/storage/UserDefault.h"

const std::vector<std::string>& allLanguageNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<std::string> names = {
        "BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA",
        "MALAYALAM", "MARATHI", "ODIA", "PUNJABI", "TAMIL", "TELUGU"};
    return names;
}

bool isKnownLanguageName(const std::string& name) {
    const auto& names = allLanguageNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string safeLanguageName(const std::string& candidate) {
    if (isKnownLanguageName(candidate)) {
        return candidate;
    }
    // Read only when the candidate fails: "hindi" with "TAMIL" stored gives "TAMIL".
    const std::string stored = engine::UserDefault::getInstance()->getStringForKey("Language");
    if (isKnownLanguageName(stored)) {
        return stored;
    }
    return "ENGLISH";
}

int* levelGlobalOfLanguage(const std::string& language) {
    static const std::pair<const char*, int*> kLevels[] = {
        {"BANGLA", &me_iLevelBangla},       {"BANGLADESH", &me_iLevelBangladesh}, {"ENGLISH", &me_iLevelEnglish},
        {"GUJARATI", &me_iLevelGujarati},   {"HINDI", &me_iLevelHindi},           {"KANNADA", &me_iLevelKannada},
        {"MALAYALAM", &me_iLevelMalayalam}, {"MARATHI", &me_iLevelMarathi},       {"ODIA", &me_iLevelOdia},
        {"PUNJABI", &me_iLevelPunjabi},     {"TAMIL", &me_iLevelTamil},           {"TELUGU", &me_iLevelTelugu}};
    // The pointer returned is the global itself, so a write through it changes the level
    // everywhere.
    for (const auto& l : kLevels) {
        if (language == l.first) return l.second;
    }
    return nullptr;
}
