/*
 * Holds one table row per language and serves it by name or by position in one of three orders.
 * The orders are lists of row numbers, so each language's data exists once. Lookups return
 * pointers into the static table, which stay valid while the program runs, or null when nothing
 * matches. Though the rows are handed out as const, the counters they point to can be written
 * through them.
 */
#include "stats/StatsLanguages.h"

#include "base/Globals.h"

namespace {

// Alphabetical order; the other orders are index lists into this table.
StatsLanguage g_languages[StatsLanguages::kCount] = {
    {"BANGLA", &me_iLevelBangla, &me_iBanglaPuzzCount, &me_iBanglaMulPuzzCount, 1000, 1000, 499, 487, 487, 0},
    {"BANGLADESH", &me_iLevelBangladesh, &me_iBangladeshPuzzCount, &me_iBangladeshMulPuzzCount, 1000, 0, 435, 433, 0, 10},
    {"ENGLISH", &me_iLevelEnglish, &me_iEnglishPuzzCount, &me_iEnglishMulPuzzCount, 1700, 1700, 799, 802, 802, 1},
    {"GUJARATI", &me_iLevelGujarati, &me_iGujaratiPuzzCount, &me_iGujaratiMulPuzzCount, 1000, 1000, 497, 477, 477, 2},
    {"HINDI", &me_iLevelHindi, &me_iHindiPuzzCount, &me_iHindiMulPuzzCount, 1600, 1600, 795, 780, 780, 3},
    {"KANNADA", &me_iLevelKannada, &me_iKannadaPuzzCount, &me_iKannadaMulPuzzCount, 2100, 2100, 990, 700, 700, 4},
    {"MALAYALAM", &me_iLevelMalayalam, &me_iMalyalamPuzzCount, &me_iMalyalamMulPuzzCount, 1960, 1960, 663, 660, 660, 5},
    {"MARATHI", &me_iLevelMarathi, &me_iMarathiPuzzCount, &me_iMarathiMulPuzzCount, 2000, 2000, 991, 922, 922, 6},
    {"ODIA", &me_iLevelOdia, &me_iOdiaPuzzCount, &me_iOdiaMulPuzzCount, 1000, 1000, 484, 477, 477, 7},
    {"TAMIL", &me_iLevelTamil, &me_iTamilPuzzCount, &me_iTamilMulPuzzCount, 1700, 1700, 802, 749, 749, 8},
    {"TELUGU", &me_iLevelTelugu, &me_iTeluguPuzzCount, &me_iTeluguMulPuzzCount, 2100, 2100, 1017, 953, 953, 9},
};

// Each name is the row number of its language in g_languages. Adding or moving a row means
// changing this list in step, or both order lists would pick wrong rows.
enum { BANGLA, BANGLADESH, ENGLISH, GUJARATI, HINDI, KANNADA, MALAYALAM, MARATHI, ODIA, TAMIL, TELUGU };

// The inverse of the languageIndex field: BANGLADESH is row 1 with languageIndex 10, and entry 10
// here is BANGLADESH.
const int kIndexOrder[StatsLanguages::kCount] = {BANGLA, ENGLISH, GUJARATI, HINDI, KANNADA, MALAYALAM,
                                                 MARATHI, ODIA, TAMIL, TELUGU, BANGLADESH};
const int kStatsOrder[StatsLanguages::kCount] = {ENGLISH, HINDI, MARATHI, KANNADA, TAMIL, TELUGU,
                                                 MALAYALAM, BANGLA, BANGLADESH, GUJARATI, ODIA};

}  // namespace

namespace StatsLanguages {

const StatsLanguage* find(const std::string& name) {
    for (const StatsLanguage& language : g_languages) {
        // Compares the characters, since name is a std::string: "HINDI" matches and "Hindi" does
        // not.
        if (name == language.name) return &language;
    }
    return nullptr;
}

const StatsLanguage* byIndex(int index) {
    if (index < 0 || index >= kCount) return nullptr;
    return &g_languages[kIndexOrder[index]];
}

const StatsLanguage* statsOrder(int position) {
    if (position < 0 || position >= kCount) return nullptr;
    return &g_languages[kStatsOrder[position]];
}

const StatsLanguage* alphabetical(int position) {
    if (position < 0 || position >= kCount) return nullptr;
    // The table itself is in this order, so the position is the row number.
    return &g_languages[position];
}

// The result is also a key of the stored user defaults, so changing its form would lose touch with
// counters already saved.
std::string levelKey(const StatsLanguage& language) { return std::string("LEVEL_") + language.name; }

// The counter of solved puzzles never passes cap + 1, so no game id of the
// language lies beyond it.
int highestGameId(const StatsLanguage& language) { return language.puzzleCap + 1; }

int clampCounter(const StatsLanguage& language, int count) {
    // For HINDI with a cap of 795, 900 becomes 796 and -5 becomes 0.
    return count < 0 ? 0 : (count > language.puzzleCap + 1 ? language.puzzleCap + 1 : count);
}

int clampProgressionIndex(const StatsLanguage& language, int index) {
    // The pool test keeps an empty pool from giving -1 below. With a pool of 780, index 780
    // becomes 779.
    if (index < 0 || language.poolSize < 1) return 0;
    return index > language.poolSize - 1 ? language.poolSize - 1 : index;
}

}  // namespace StatsLanguages
