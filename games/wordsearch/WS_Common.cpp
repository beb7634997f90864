/*
 * Gives the word-search classes their shared helpers: thin forwards to the common word-game code,
 * random draws, and lookups that turn a language name into its globals and storage keys. One
 * table, read through rowOf, backs the Quest level helpers and hasWordLists, and hasWordLists in
 * turn gates the player level and XP keys. An unknown language travels through as a null pointer
 * or an empty key, which callers have to test before use.
 */
#include "games/wordsearch/WS_Common.h"

#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/RewardedVideo.h"
#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"

namespace wordsearch {

void breadcrumb(const std::string& tag, const std::string& method) { games::breadcrumb(tag, method); }

void playSound(const std::string& file) { games::playSound(file); }

float respectiveHeight(float y) { return games::respectiveHeight(y); }

unsigned int random32() { return static_cast<unsigned int>(engine::Random::engine()()); }

// The zero test has to come first, because a remainder by 0 is undefined. With n = 5, a draw of 17
// gives 2.
unsigned int randomBelow(unsigned int n) { return n == 0 ? 0 : random32() % n; }

std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    return games::splitInto(text, delimiter, out);
}

std::vector<std::string> split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return split(text, delimiter, out);
}

namespace {
// Ties a language name to the global holding its Quest level and to the key that level is stored
// under.
struct LanguageRow {
    const char* name;
    int* level;
    const char* levelKey;
};

// Matches the exact upper-case name. The table is static, so the returned row stays valid after
// the call.
const LanguageRow* rowOf(const std::string& language) {
    static const LanguageRow rows[] = {
        {"BANGLA", &me_iLevelBangla, "WS_LEVEL_BANGLA"},
        {"BANGLADESH", &me_iLevelBangladesh, "WS_LEVEL_BANGLADESH"},
        {"ENGLISH", &me_iLevelEnglish, "WS_LEVEL_ENGLISH"},
        {"HINDI", &me_iLevelHindi, "WS_LEVEL_HINDI"},
        {"GUJARATI", &me_iLevelGujarati, "WS_LEVEL_GUJARATI"},
        {"KANNADA", &me_iLevelKannada, "WS_LEVEL_KANNADA"},
        {"MALAYALAM", &me_iLevelMalayalam, "WS_LEVEL_MALAYALAM"},
        {"MARATHI", &me_iLevelMarathi, "WS_LEVEL_MARATHI"},
        {"TAMIL", &me_iLevelTamil, "WS_LEVEL_TAMIL"},
        {"TELUGU", &me_iLevelTelugu, "WS_LEVEL_TELUGU"},
        {"PUNJABI", &me_iLevelPunjabi, "WS_LEVEL_PUNJABI"},
        {"ODIA", &me_iLevelOdia, "WS_LEVEL_ORIYA"},
    };
    for (const LanguageRow& row : rows)
        if (language == row.name) return &row;
    return nullptr;
}
}  // namespace

int* questLevelGlobal(const std::string& language) {
    const LanguageRow* row = rowOf(language);
    return row ? row->level : nullptr;
}

std::string questLevelKey(const std::string& language) {
    const LanguageRow* row = rowOf(language);
    return row ? row->levelKey : "";
}

games::PuzzleHints questHints() {
    // The second argument separates languages and levels: HINDI on level 12 gives "HINDI:12".
    return games::PuzzleHints("WS_QUEST_HINTS", me_Language + ":" + std::to_string(me_iLevelNumber));
}

void loadQuestLevels() { loadLevelGlobals(eGame_WordSearch); }

namespace {
// Clamps to 0..100: -5 gives 0, 40 stays 40, 250 gives 100.
int wordCoins(int remote) { return remote < 0 ? 0 : remote > 100 ? 100 : remote; }
}  // namespace

int questWordCoins() { return wordCoins(me_iWordSearchQValue); }
int challengeWordCoins() { return wordCoins(me_iWordSearchCValue); }

// PUNJABI has a row, and so a Quest level, which is why it has to be excluded by name.
bool hasWordLists(const std::string& language) { return rowOf(language) != nullptr && language != "PUNJABI"; }

// Built from the language name itself, so ODIA gives "WS_ODIA_PLAYER" although its Quest level key
// says ORIYA.
std::string playerLevelKey(const std::string& language) {
    return hasWordLists(language) ? "WS_" + language + "_PLAYER" : "";
}

std::string xpKey(const std::string& language) {
    return hasWordLists(language) ? "WS_" + language + "_XP_COUNT" : "";
}

int playerLevel() {
    const std::string key = playerLevelKey(me_Language);
    return key.empty() ? 1 : engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 1);
}

int playerXp() {
    const std::string key = xpKey(me_Language);
    return key.empty() ? 0 : engine::UserDefault::getInstance()->getIntegerForKey(key.c_str(), 0);
}

void postEvent(const std::string& name, std::vector<TextPair> texts, std::vector<IntPair> ints, int value, bool flag) {
    games::FirEvent event;
    event.name = name;
    // Pairs fill the slots from the front; a fourth text or a sixth integer is dropped.
    for (size_t i = 0; i < texts.size() && i < 3; ++i) event.k[i] = texts[i].key, event.v[i] = texts[i].value;
    for (size_t i = 0; i < ints.size() && i < 5; ++i) event.nk[i] = ints[i].key, event.nv[i] = ints[i].value;
    event.value = value;
    event.hasValue = flag;
    games::post(event);
}

std::string translate(const std::string& tag) { return games::tr(tag); }

}  // namespace wordsearch
