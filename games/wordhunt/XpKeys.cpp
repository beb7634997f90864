/*
 * Derives the current language's key names and level global from one table, so a language has all
 * three or none.
 */
#include "games/wordhunt/XpKeys.h"

#include "base/Globals.h"

namespace wordhunt {

namespace {
struct LevelRow {
    const char* language;
    int* global;
};
const LevelRow kRows[] = {
    {"BANGLA", &me_iBanglaLevelNum},     {"BANGLADESH", &me_iBangladeshLevelNum}, {"ENGLISH", &me_iEnglishLevelNum},
    {"GUJARATI", &me_iGujaratiLevelNum}, {"HINDI", &me_iHindiLevelNum},           {"KANNADA", &me_iKannadaLevelNum},
    {"MALAYALAM", &me_iMalyalamLevelNum}, {"MARATHI", &me_iMarathiLevelNum},      {"ODIA", &me_iOdiaLevelNum},
    {"TAMIL", &me_iTamilLevelNum},       {"TELUGU", &me_iTeluguLevelNum},
};
const LevelRow* row() {
    for (const LevelRow& r : kRows) {
        // The match is exact, including case.
        if (me_Language == r.language) return &r;
    }
    return nullptr;
}
}  // namespace

// For HINDI the three functions give "HINDI_XP_COUNT", "LEVEL_HINDI_PLAYER" and the address of
// me_iHindiLevelNum.
std::string xpKey() { return row() != nullptr ? me_Language + "_XP_COUNT" : std::string(); }
std::string levelKey() { return row() != nullptr ? "LEVEL_" + me_Language + "_PLAYER" : std::string(); }
int* levelGlobal() { return row() != nullptr ? row()->global : nullptr; }

}  // namespace wordhunt
