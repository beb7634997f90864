#pragma once
// The fixed per-language tables of the word-hunt statistics: which globals
// and keys belong to a language, how far its puzzle counter may go and how
// many puzzles its progression pool holds. PUNJABI has no word-hunt data and
// is in none of the tables.

#include <string>

struct StatsLanguage {
    const char* name;           // upper-case language name
    int* levelCounter;          // me_iLevelHindi ..., mirrored under "LEVEL_" + name
    int* progressionIndex;      // me_iHindiPuzzCount ... ("PuzzleCount" of WH_GD)
    int* multiplayerCounter;    // me_iHindiMulPuzzCount ... ("PuzzleCountMulti")
    int puzzleCap;              // the counter may reach cap + 1
    int maximumPuzzleCount;     // getMaximumPuzzleCount (BANGLADESH 0)
    int poolSize;               // progression pool P, wrap point of the index
    int multiplayerPoolSize;    // IncreaseIndexForNewProgressMultiplayer sizes
    int multiplayerMaximum;     // getMaximumPuzzleCountNewProgressMultuplayer
    int languageIndex;          // 0..10, the order of the played-ids file
};

namespace StatsLanguages {

constexpr int kCount = 11;

// The language of a name (exact, case-sensitive), or null.
const StatsLanguage* find(const std::string& name);
// By language index 0..10 (BANGLA, ENGLISH, GUJARATI, HINDI, KANNADA,
// MALAYALAM, MARATHI, ODIA, TAMIL, TELUGU, BANGLADESH), or null.
const StatsLanguage* byIndex(int index);
// The order of the statistics file: ENGLISH, HINDI, MARATHI, KANNADA, TAMIL,
// TELUGU, MALAYALAM, BANGLA, BANGLADESH, GUJARATI, ODIA.
const StatsLanguage* statsOrder(int position);
// Alphabetical: BANGLA, BANGLADESH, ENGLISH, GUJARATI, HINDI, ...
const StatsLanguage* alphabetical(int position);

// "LEVEL_" + name.
std::string levelKey(const StatsLanguage& language);

// Bounds of values that come from files and the Java side: a puzzle
// counter lies in 0..cap + 1, a progression index in 0..pool - 1, a game id
// in 1..highestGameId, and a played-id list holds at most highestGameId ids.
int highestGameId(const StatsLanguage& language);
int clampCounter(const StatsLanguage& language, int count);
int clampProgressionIndex(const StatsLanguage& language, int index);

}  // namespace StatsLanguages
