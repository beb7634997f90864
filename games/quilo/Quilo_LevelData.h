#pragma once
// What Quilo knows of each language's packaged puzzles: the stem of its
// level file names, the global that mirrors its Quest counter, how many
// puzzles it ships and the key of its match-plan window. The Quest counter
// wraps and the match plan draws within the shipped count, so no id the
// game asks for lies past the data (scripts/check-puzzles compares the
// counts with the files).

#include <string>

struct QuiloLanguage {
    const char* language;  // "HINDI"
    const char* fileStem;  // "Hindi" in "Quilo_LevelData/F_Hindi_1.json"
    int* levelGlobal;      // mirrors the Quest counter key
    int puzzles;           // entries shipped: the Quest's wrap, the plan's range
    const char* sectionKey;  // the window base of the match plan
};

// The row of a language, or null for one without Quilo puzzles.
const QuiloLanguage* quiloLanguage(const std::string& language);
// "Quilo_LevelData/F_<Stem>_<n>.json"; "" for a language without a row.
std::string quiloLevelFileName(const std::string& language, int fileNumber);
// The stored Quest counter key of a language ("QUILO_LEVEL_ORIYA").
std::string quiloLevelKey(const std::string& language);
