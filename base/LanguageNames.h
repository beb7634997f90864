#pragma once
// The twelve language names of the library. A language name becomes part of
// store keys ("CHALLENGEON_HINDI") and of file names, so text that comes from
// outside (the Java side, the store) is checked against this list first.

#include <string>
#include <vector>

// BANGLA, BANGLADESH, ENGLISH, GUJARATI, HINDI, KANNADA, MALAYALAM, MARATHI,
// ODIA, PUNJABI, TAMIL, TELUGU.
const std::vector<std::string>& allLanguageNames();

// True only for one of the twelve names, byte for byte.
bool isKnownLanguageName(const std::string& name);

// The language to use in a key or a path: `candidate` when it is one of the
// twelve, else the stored "Language" when that is one, else "ENGLISH".
std::string safeLanguageName(const std::string& candidate);

// The global that holds a language's current word-game level
// (me_iLevelHindi for "HINDI"); null for a name that is not one of the twelve.
int* levelGlobalOfLanguage(const std::string& language);
