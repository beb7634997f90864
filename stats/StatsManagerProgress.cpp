// The statistics store's per-language puzzle counters, XP levels and
// progression indexes of the word modes.

#include <cmath>

#include "base/Globals.h"
#include "engine/storage/UserDefault.h"
#include "stats/StatsLanguages.h"
#include "stats/StatsManager.h"

using engine::UserDefault;

namespace {

// The pointer is fetched afresh on each use, so no code here holds on to the store object between
// calls.
UserDefault* store() { return UserDefault::getInstance(); }

// Null when me_Language is not a known name; callers test for that before following the pointers
// in the entry.
const StatsLanguage* current() { return StatsLanguages::find(me_Language); }

// Writes the live counter, since levelCounter points at the shared variable. It does not flush, so
// the caller has to do that once its changes are complete.
void storeCounter(const StatsLanguage& language) {
    store()->setIntegerForKey(StatsLanguages::levelKey(language).c_str(), *language.levelCounter);
}

// The key is built from me_Language, so the flag belongs to the language selected at the moment of
// the call.
void setRepeatFlag() { store()->setBoolForKey(("REPEATQ&CH_" + me_Language).c_str(), true); }

// The current language's progression index (0 once its pool is used up,
// which flags the repeat of its puzzles); `restartWhenUsedUp` also sets the
// index back to the start then.
int currentProgressionIndex(bool restartWhenUsedUp) {
    const StatsLanguage* language = current();
    if (language == nullptr) return 0;
    int result = 0;
    // The correction goes into the shared index itself, so later readers also see 0 instead of a
    // negative number.
    if (*language->progressionIndex < 0) *language->progressionIndex = 0;
    const int i = *language->progressionIndex;
    // With a poolSize of 50, index 49 is still returned as it stands, while 50 counts as used up
    // and yields 0.
    if (i < language->poolSize) {
        storeCounter(*language);
        result = i;
    } else {
        if (restartWhenUsedUp) *language->progressionIndex = 0;
        setRepeatFlag();
    }
    store()->flush();
    return result;
}

}  // namespace

// Level n begins at 8 * n * n XP, so 199 XP is level 4 (from 128) and 200 XP is level 5. Anything
// below 8, negative values included, is level 0.
int StatsManager::levelForXp(int xp) {
    if (xp < 8) return 0;
    // The integer division may drop the remainder because every level boundary is a multiple of 8.
    // The 8LL in the checks below keeps their products from overflowing int near the top of the
    // range.
    int level = static_cast<int>(std::sqrt(static_cast<double>(xp / 8)));
    // Guard the floating root against rounding at exact squares.
    while (8LL * (level + 1) * (level + 1) <= xp) ++level;
    while (level > 0 && 8LL * level * level > xp) --level;
    return level;
}

void StatsManager::setXpDataForFirstTime() {
    UserDefault* ud = store();
    // Runs once per store. Without this flag a later call would overwrite XP earned since then
    // with plain puzzle counts.
    if (ud->getBoolForKey("ISXPNOTNEWUSER", false)) return;
    ud->setBoolForKey("ISXPNOTNEWUSER", true);
    ud->flush();
    // Each name must be known to StatsLanguages::find, because the loop follows the returned
    // pointer without a test.
    static const char* const order[] = {"ENGLISH", "BANGLA", "BANGLADESH", "GUJARATI", "HINDI", "KANNADA",
                                        "MALAYALAM", "MARATHI", "ODIA", "TAMIL", "TELUGU"};
    for (const char* name : order) {
        const StatsLanguage* language = StatsLanguages::find(name);
        // Each old puzzle counts as one XP point; a negative counter (from a
        // doctored text) gives level 0 instead of the root of a negative.
        const int xp = *language->levelCounter;
        ud->setIntegerForKey(("LEVEL_" + std::string(name) + "_PLAYER").c_str(), levelForXp(xp));
        ud->setIntegerForKey((std::string(name) + "_XP_COUNT").c_str(), xp);
    }
    ud->flush();
}

// Returns the counter as it was before the step. With a cap of 100, a counter of 100 returns 100
// and moves to 101; from then on the call returns 0 and the counter stays at 101.
int StatsManager::getPlayedAndUpdateLanguagePuzzleCounts() {
    int result = 0;
    if (const StatsLanguage* language = current()) {
        const int c = *language->levelCounter;
        if (c <= language->puzzleCap) {
            *language->levelCounter = c + 1;
            storeCounter(*language);
            result = c;
        }
    }
    store()->flush();
    return result;
}

// Reads without advancing, unlike the method above. A result of 0 can mean an unknown language or
// a counter that has passed the cap.
int StatsManager::getPlayedPuzzCount() {
    int result = 0;
    if (const StatsLanguage* language = current()) {
        if (*language->levelCounter <= language->puzzleCap) {
            storeCounter(*language);
            result = *language->levelCounter;
        }
    }
    store()->flush();
    return result;
}

// Works on the named language whatever me_Language is, and takes poolSize as its limit.
int StatsManager::getPlayedPuzzCount(std::string name) {
    int result = 0;
    if (const StatsLanguage* language = StatsLanguages::find(name)) {
        if (*language->levelCounter <= language->poolSize) {
            storeCounter(*language);
            result = *language->levelCounter;
        }
    }
    store()->flush();
    return result;
}

int StatsManager::getMaximumPuzzleCount() {
    const StatsLanguage* language = current();
    return language ? language->maximumPuzzleCount : 0;
}

int StatsManager::getPuzzCountForLanguage(std::string name) {
    const StatsLanguage* language = StatsLanguages::find(name);
    return language ? language->maximumPuzzleCount : 0;
}

// The counter names the next puzzle, so one equal to the cap still has a puzzle left and cap + 1
// has none.
bool StatsManager::IsPuzzleAvailableForLanguage(const std::string& name) {
    const StatsLanguage* language = StatsLanguages::find(name);
    return language != nullptr && *language->levelCounter <= language->puzzleCap;
}

// The comparison is strict: with n = 1, a language whose counter stands at 1 is not counted.
int StatsManager::getDifferentLanguagePlayedCount(int n) {
    int count = 0;
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        if (*StatsLanguages::alphabetical(i)->levelCounter > n) ++count;
    }
    return count;
}

float StatsManager::levelProgress(const std::string& levelPrefix, const std::string& levelSuffix,
                                  const std::string& xpPrefix, const std::string& xpSuffix) {
    if (current() == nullptr) {
        store()->flush();
        return 0.0f;
    }
    // Level and XP are stored under separate keys, and the result lies between 0 and 100 only
    // while the two agree. Code that changes the XP must store the matching level too.
    const int level = store()->getIntegerForKey((levelPrefix + me_Language + levelSuffix).c_str(), 0);
    const int xp = store()->getIntegerForKey((xpPrefix + me_Language + xpSuffix).c_str(), 0);
    const double l = level;
    // The span between two levels grows with the level. At level 1 with 20 XP the bounds are 8 and
    // 32, so the result is (20 - 8) / 24 * 100 = 50.
    const float prev = static_cast<float>(8.0 * l * l);
    const float next = static_cast<float>(8.0 * (l + 1.0) * (l + 1.0));
    const float result = (static_cast<float>(xp) - prev) / (next - prev) * 100.0f;
    store()->flush();
    return result;
}

// Reads the keys that setXpDataForFirstTime fills, such as LEVEL_HINDI_PLAYER and HINDI_XP_COUNT.
// The three variants below differ only in their key prefixes.
float StatsManager::getLevelProgressPercentage() { return levelProgress("LEVEL_", "_PLAYER", "", "_XP_COUNT"); }

float StatsManager::getQuiloLevelProgressPercentage() {
    return levelProgress("QUILO_", "_PLAYER", "QUILO_", "_XP_COUNT");
}

float StatsManager::getWSLevelProgressPercentage() { return levelProgress("WS_", "_PLAYER", "WS_", "_XP_COUNT"); }

float StatsManager::getQuizLevelProgressPercentage() { return levelProgress("QZ_", "_PLAYER", "QZ_", "_XP_COUNT"); }

// An index without a language gives an empty string, so callers need no null test.
std::string StatsManager::getLanguageName(int index) {
    const StatsLanguage* language = StatsLanguages::byIndex(index);
    return language ? std::string(language->name) : std::string();
}

int StatsManager::getMaximumPuzzleCountNewProgress() {
    const StatsLanguage* language = current();
    return language ? language->poolSize : 0;
}

int StatsManager::getIndexForNewProgress() { return currentProgressionIndex(true); }

// The index runs from 0 to poolSize inclusive. With a pool of 50 it steps from 49 to 50, and the
// next call wraps it to 0 and sets the repeat flag, unless getIndexForNewProgress has already done
// so.
void StatsManager::IncreaseIndexForNewProgress() {
    const StatsLanguage* language = current();
    if (language == nullptr) return;
    const int i = *language->progressionIndex;
    if (i < language->poolSize) {
        *language->progressionIndex = i + 1;
        storeCounter(*language);
    } else {
        *language->progressionIndex = 0;
        setRepeatFlag();
    }
    store()->flush();
}

float StatsManager::getLanguagePuzzleCompletePercentage() {
    const StatsLanguage* language = current();
    if (language == nullptr) return 0.0f;
    // The counter is one ahead of the finished puzzles, hence the - 1: with a cap of 200, counter
    // 51 gives 25 and counter 201 gives 100.
    return static_cast<float>(*language->levelCounter - 1) * 100.0f / static_cast<float>(language->puzzleCap);
}

// The argument is ignored and me_Language decides. A used-up index is left in place, so repeated
// calls keep returning 0 until another method moves it.
int StatsManager::getIndexForNewLevelProgress(std::string /*language*/) { return currentProgressionIndex(false); }

int StatsManager::getIndexForNewProgressMultiPlayer() {
    const StatsLanguage* language = current();
    int result = 0;
    if (language != nullptr && std::string(language->name) != "BANGLADESH") {
        // A counter above 200 yields 0, the same result as for BANGLADESH or an unknown language.
        if (*language->multiplayerCounter <= 200) result = *language->multiplayerCounter;
        if (std::string(language->name) == "MARATHI") storeCounter(*language);
    }
    store()->flush();
    return result;
}

void StatsManager::IncreaseIndexForNewProgressMultiplayer() {
    if (const StatsLanguage* language = current()) {
        int& index = *language->progressionIndex;
        index = index < language->multiplayerPoolSize ? index + 1 : 0;
    }
    store()->flush();
}

int StatsManager::getMaximumPuzzleCountNewProgressMultuplayer() {
    const StatsLanguage* language = current();
    return language ? language->multiplayerMaximum : 0;
}

void StatsManager::ResetActiveGame() {
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const StatsLanguage* language = StatsLanguages::alphabetical(i);
        // BANGLADESH is passed over, so an ACTIVE_GAME_ key for it would keep its value.
        if (std::string(language->name) == "BANGLADESH") continue;
        store()->setBoolForKey(("ACTIVE_GAME_" + std::string(language->name)).c_str(), false);
    }
    store()->flush();
}
