#pragma once
#include "games/shared_word/HomeRewards.h"
// Small helpers every word-search class shares: breadcrumbs, sounds, the
// design-height mapping, the random draws, and the per-language keys and
// globals of the game.

#include <functional>
#include <string>
#include <vector>

#include "games/shared_word/PuzzleHints.h"

namespace wordsearch {

// Crash-log breadcrumb of a class and method.
void breadcrumb(const std::string& tag, const std::string& method);
// Plays a sound effect when sound is on.
void playSound(const std::string& file);
// 1024 - me_fScaleY * (1024 - y): a design height measured from the top.
float respectiveHeight(float y);

// A 32-bit draw of the shared generator (every random choice of a board,
// so that a seeded test replays the same board).
unsigned int random32();
// A draw in [0, n); 0 when n is 0.
unsigned int randomBelow(unsigned int n);

// Cuts text at every delimiter the way a line reader does: empty fields
// between two delimiters are kept, a trailing delimiter adds none, an
// empty text gives none.
std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out);
std::vector<std::string> split(const std::string& text, char delimiter);

// The Quest level global of a language (me_iLevelHindi ...), null for a
// name that is not one of the twelve.
int* questLevelGlobal(const std::string& language);
// The stored Quest level key of a language ("WS_LEVEL_ORIYA" for ODIA),
// empty for an unknown name.
std::string questLevelKey(const std::string& language);
// The hints bought on the Quest level in play (answer word indexes, a word
// once per unit): the level's board comes back after a kill with them.
games::PuzzleHints questHints();
// The level and XP keys of a language, empty for PUNJABI and unknown names:
// those read level 1 and XP 0 and store nothing.
std::string playerLevelKey(const std::string& language);
std::string xpKey(const std::string& language);
// Whether the language has word lists (every language but PUNJABI): a
// language without them is offered no board that costs anything.
bool hasWordLists(const std::string& language);

// Copies the stored Quest levels of every language into their globals, as
// the hub and word connect do before they open the game (a missing key
// gives 0).
void loadQuestLevels();

// The player's word-search level and XP in the current language.
int playerLevel();
int playerXp();
// An analytics event in its one shape: three (text key, text value) pairs
// and five (text key, integer) pairs, the pairs not given left empty.
struct TextPair {
    std::string key;
    std::string value;
};
struct IntPair {
    std::string key;
    int value = 0;
};
void postEvent(const std::string& name, std::vector<TextPair> texts, std::vector<IntPair> ints, int value, bool flag);

using games::pollVideoResult;

// The text of a translation tag in the current language.
std::string translate(const std::string& tag);

// The coins a found word pays, from remote values: a value below 0 pays
// nothing and one above 100 pays 100, so no answer of the server empties
// or floods the wallet.
int questWordCoins();
int challengeWordCoins();

// XP at which level L is reached.
inline int xpForLevel(int level) { return 8 * level * level; }

}  // namespace wordsearch
