/*
 * Schedules when a simulated opponent is missing, leaves or reconnects, keeping for each case a
 * randomly drawn limit and a counter in the key-value store. initializeOpponentStats draws the
 * three limits and zeroes their counters; the later setters raise a counter by one and the getters
 * hand both numbers to the caller. Only the missing-opponent case is decided here, in
 * getWeatherOpponetNotAvailable, which also starts its next cycle. As the numbers live in the
 * store and not in the object, a cycle carries on after a restart.
 */
#include "wordhunt/MultiPlayer.h"

#include <cstdio>

#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

using namespace engine;

namespace {
UserDefault* store() { return UserDefault::getInstance(); }
void seed(const char* limitKey, int low, int high, const char* counterKey) {
    store()->setIntegerForKey(limitKey, Random::randomInt(low, high));
    store()->setIntegerForKey(counterKey, 0);
    store()->flush();
}
void increment(const char* key) {
    store()->setIntegerForKey(key, store()->getIntegerForKey(key) + 1);
    store()->flush();
}
}  // namespace

void MultiPlayer::initializeOpponentStats() {
    ++m_iSeedCount;
    // The flag guards only the per-language resets. The three draws at the end run on every call,
    // so a repeated call restarts all three schedules.
    if (!store()->getBoolForKey("NEWBOTSMULTI")) {
        store()->setBoolForKey("NEWBOTSMULTI", true);
        store()->flush();
        // The statistics store's language order.
        static const char* const kLanguages[] = {"BANGLA",  "ENGLISH",   "GUJARATI", "HINDI", "KANNADA", "MALAYALAM",
                                                 "MARATHI", "ODIA",      "TAMIL",    "TELUGU", "BANGLADESH"};
        for (const char* language : kLanguages) {
            for (int section = 1; section <= 5; ++section) {
                // For section 3 of HINDI the two keys are REPEATSET3_HINDI and HINDI_WH_DIFF_3.
                // The flush at the end of the first seeding below writes these values out too.
                char repeat[64];
                char position[64];
                std::snprintf(repeat, sizeof(repeat), "REPEATSET%d_%s", section, language);
                std::snprintf(position, sizeof(position), "%s%s%d", language, "_WH_DIFF_", section);
                store()->setBoolForKey(repeat, false);
                store()->setIntegerForKey(position, 0);
            }
        }
    }
    initializeStatsForOpponentLeaving();
    initializeStatsForOpponentReconnection();
    initializeOpponentNotAvailableStats();
}

void MultiPlayer::initializeOpponentNotAvailableStats() {
    store()->setIntegerForKey("OpponentNotAvailable", Random::randomInt(10, 15));
    store()->setIntegerForKey("OpponentNotAvailableCount", 0);
    store()->setIntegerForKey("OpponentNotAvailableCountCondition", 0);
    store()->flush();
}

void MultiPlayer::setOpponentNotAvailabeCount() { increment("OpponentNotAvailableCount"); }

// Asking changes the schedule, so call it once per search. With a limit of 12, the first 12 calls
// return false and raise the counter to 12; from the 13th call on, the second counter decides.
bool MultiPlayer::getWeatherOpponetNotAvailable() {
    bool notAvailable = false;
    if (store()->getIntegerForKey("OpponentNotAvailableCount") < store()->getIntegerForKey("OpponentNotAvailable")) {
        setOpponentNotAvailabeCount();
    } else {
        const int c = store()->getIntegerForKey("OpponentNotAvailableCountCondition") + 1;
        store()->setIntegerForKey("OpponentNotAvailableCountCondition", c);
        const int r = Random::randomInt(1, 2);
        // The first time c is 1 and cannot exceed a draw of 1 or 2, so the search fails. The
        // second time c is 2 and a draw of 1 ends the cycle; the third time c is 3 and ends it
        // whatever is drawn. A cycle thus has one or two failed searches in a row.
        if (c > r) {
            initializeOpponentNotAvailableStats();
        } else {
            notAvailable = true;
        }
    }
    store()->flush();
    return notAvailable;
}

void MultiPlayer::initializeStatsForOpponentLeaving() {
    seed("OpponentLeavingCondition", 80, 90, "OpponentLeavingPlayed");
}
int MultiPlayer::getPuzzleNumbersForOpponentLeaving() const {
    return store()->getIntegerForKey("OpponentLeavingCondition");
}
int MultiPlayer::getPuzzleNumbersForOpponentPlayedForLeaving() const {
    return store()->getIntegerForKey("OpponentLeavingPlayed");
}
void MultiPlayer::SetPuzzleNumbersForOpponentLeaving() { increment("OpponentLeavingPlayed"); }

void MultiPlayer::initializeStatsForOpponentReconnection() {
    seed("OpponentReconnectionCondition", 3, 6, "OpponentReconnectionPlayed");
}
int MultiPlayer::getPuzzleNumbersForOpponentReconnection() const {
    return store()->getIntegerForKey("OpponentReconnectionCondition");
}
int MultiPlayer::getPuzzleNumbersForOpponentReconnectionOpponentPlayed() const {
    return store()->getIntegerForKey("OpponentReconnectionPlayed");
}
void MultiPlayer::SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed() { increment("OpponentReconnectionPlayed"); }
