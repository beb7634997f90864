#pragma once
// The word-hunt XP and level keys of the current language.

#include <string>

namespace wordhunt {

// The XP and level keys of the current language: "" for a language
// without word-hunt XP (PUNJABI and unknown names).
std::string xpKey();
std::string levelKey();
// The global mirroring the level key, or null.
int* levelGlobal();

}  // namespace wordhunt
