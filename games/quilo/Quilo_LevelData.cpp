/*
 * Maps a Quilo language name to the static row that describes its packaged puzzles, and builds the
 * level file name and the counter key from that name. The file name depends on a row in
 * kLanguages, while the key comes from the shared game table.
 */
#include "games/quilo/Quilo_LevelData.h"

#include "base/GameTable.h"
#include "base/Globals.h"

namespace {
// Language, file stem, Quest counter global, puzzles shipped, plan key.
const QuiloLanguage kLanguages[] = {
    {"BANGLA", "Bangla", &me_iLevelBangla, 289, "Quilo_Section5"},
    {"BANGLADESH", "Bangladesh", &me_iLevelBangladesh, 280, "Quilo_Section2"},
    {"ENGLISH", "English", &me_iLevelEnglish, 500, "Quilo_Section3"},
    {"GUJARATI", "Gujarati", &me_iLevelGujarati, 285, "Quilo_Section9"},
    {"HINDI", "Hindi", &me_iLevelHindi, 330, "Quilo_Section2"},
    {"KANNADA", "Kannada", &me_iLevelKannada, 268, "Quilo_Section1"},
    {"MALAYALAM", "Malayalam", &me_iLevelMalayalam, 302, "Quilo_Section7"},
    {"MARATHI", "Marathi", &me_iLevelMarathi, 262, "Quilo_Section4"},
    {"ODIA", "Odia", &me_iLevelOdia, 308, "Quilo_Section10"},
    {"PUNJABI", "Punjabi", &me_iLevelPunjabi, 287, "Quilo_Section11"},
    {"TAMIL", "Tamil", &me_iLevelTamil, 274, "Quilo_Section8"},
    {"TELUGU", "Telugu", &me_iLevelTelugu, 272, "Quilo_Section6"},
};
}  // namespace

// The match is exact and case-sensitive, so "Hindi" finds nothing. The pointer leads into the
// static table and must not be freed.
const QuiloLanguage* quiloLanguage(const std::string& language) {
    for (const QuiloLanguage& row : kLanguages) {
        if (language == row.language) return &row;
    }
    return nullptr;
}

std::string quiloLevelFileName(const std::string& language, int fileNumber) {
    const QuiloLanguage* row = quiloLanguage(language);
    if (row == nullptr) return std::string();
    return std::string("Quilo_LevelData/F_") + row->fileStem + "_" + std::to_string(fileNumber) + ".json";
}

// The key cannot be put together from the row: the table here says ODIA, while the stored key
// spells it ORIYA.
std::string quiloLevelKey(const std::string& language) {
    return levelKeyOfGame(*gameInfo(eGame_Quilo), language);
}
