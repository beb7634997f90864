/*
 * Decides when a game's simulated opponent errs, leaves, returns, is missing, taunts or runs out
 * of time, by counting stored events up to a randomly drawn limit. seed draws a limit and zeroes
 * its counter, increment steps the counter, and the checks or the callers compare the two. Seed a
 * schedule before using it: unset keys read as 0, so its counter has already reached its limit.
 */
#include "common/OpponentSchedule.h"

#include "engine/base/Random.h"
#include "engine/storage/UserDefault.h"

using engine::Random;
using engine::UserDefault;

namespace {
UserDefault* store() { return UserDefault::getInstance(); }
}  // namespace

// The game must have a row in the game table, as the pointer is dereferenced at once; the row is
// kept by reference and must outlive this object.
OpponentSchedule::OpponentSchedule(eGame game) : m_game(*gameInfo(game)) {}

std::string OpponentSchedule::key(const char* name) const {
    // A game without a prefix uses the bare name as its key.
    return std::string(m_game.opponent.prefix ? m_game.opponent.prefix : "") + name;
}

std::string OpponentSchedule::tauntKey(const char* name) const {
    return std::string(m_game.opponent.tauntPrefix ? m_game.opponent.tauntPrefix : "") + name;
}

int OpponentSchedule::read(const std::string& k) const { return store()->getIntegerForKey(k.c_str()); }

void OpponentSchedule::write(const std::string& k, int value) const {
    store()->setIntegerForKey(k.c_str(), value);
    store()->flush();
}

void OpponentSchedule::increment(const std::string& k) const { write(k, read(k) + 1); }

void OpponentSchedule::seed(const std::string& limitKey, int low, int high,
                            const std::string& counterKey) const {
    // Limit and counter are both set before the flush, so a fresh limit is not flushed with an old
    // count.
    store()->setIntegerForKey(limitKey.c_str(), Random::randomInt(low, high));
    store()->setIntegerForKey(counterKey.c_str(), 0);
    store()->flush();
}

// The factors run 0, 3, 6 and so on, for limits of 1 to 3, 4 to 6, then 7 to 9. The last growth is
// from 99 to 102, after which the limits stay within 103 to 105.
void OpponentSchedule::seedGrowingLeaving(const char* firstKey, const char* factorKey) const {
    int factor = 0;
    if (store()->getBoolForKey(firstKey)) {
        factor = store()->getIntegerForKey(factorKey);
        if (factor <= 99) factor += 3;
    } else {
        store()->setBoolForKey(firstKey, true);
    }
    store()->setIntegerForKey(factorKey, factor);
    seed(key("OpponentLeavingCondition"), factor + 1, factor + 3, key("OpponentLeavingPlayed"));
}

void OpponentSchedule::initializeOpponentStats() {
    ++m_iSeedCount;
    initializeGameStats();
    const bool full = m_game.opponent.seedsWrongAnswerAndTaunts;
    if (full) initializeOpponentStatsForWrongAnswer();
    initializeStatsForOpponentLeaving();
    initializeStatsForOpponentReconnection();
    initializeOpponentNotAvailableStats();
    if (full) initializeOponentTonts();
}

// ---- wrong answer ------------------------------------------------------------------

void OpponentSchedule::initializeOpponentStatsForWrongAnswer() {
    seed(key("opponentPuzzleWrongCondition"), 2, 6, key("opponentPuzzlePlayedForWrong"));
}

// The comparison is left to the caller: this gives the limit, the next getter the count, and
// neither seeds the schedule again.
int OpponentSchedule::getPuzzleNumbersForOppoForWrondCondition() const {
    return read(key("opponentPuzzleWrongCondition"));
}

int OpponentSchedule::getPuzzleNumbersForOppoPlayedRight() const {
    return read(key("opponentPuzzlePlayedForWrong"));
}

void OpponentSchedule::setPuzzleNumbersForOppoPlayedRight() { increment(key("opponentPuzzlePlayedForWrong")); }

// ---- leaving -----------------------------------------------------------------------

void OpponentSchedule::initializeStatsForOpponentLeaving() {
    seed(key("OpponentLeavingCondition"), 80, 90, key("OpponentLeavingPlayed"));
}

int OpponentSchedule::getPuzzleNumbersForOpponentLeaving() const {
    return read(key("OpponentLeavingCondition"));
}

int OpponentSchedule::getPuzzleNumbersForOpponentPlayedForLeaving() const {
    return read(key("OpponentLeavingPlayed"));
}

void OpponentSchedule::SetPuzzleNumbersForOpponentLeaving() { increment(key("OpponentLeavingPlayed")); }

// ---- reconnection ------------------------------------------------------------------

void OpponentSchedule::initializeStatsForOpponentReconnection() {
    seed(key("OpponentReconnectionCondition"), 3, 6, key("OpponentReconnectionPlayed"));
}

int OpponentSchedule::getPuzzleNumbersForOpponentReconnection() const {
    return read(key("OpponentReconnectionCondition"));
}

int OpponentSchedule::getPuzzleNumbersForOpponentReconnectionOpponentPlayed() const {
    return read(key("OpponentReconnectionPlayed"));
}

void OpponentSchedule::SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed() {
    increment(key("OpponentReconnectionPlayed"));
}

// ---- not available -----------------------------------------------------------------

void OpponentSchedule::initializeOpponentNotAvailableStats() {
    seed(key("OpponentNotAvailable"), 10, 15, key("OpponentNotAvailableCount"));
    // The second counter must restart too: left at 2, it would end the next run of empty searches
    // at its first search.
    write(key("OpponentNotAvailableCountCondition"), 0);
}

void OpponentSchedule::setOpponentNotAvailabeCount() { increment(key("OpponentNotAvailableCount")); }

// With a limit of 10, ten calls return false while the counter goes from 0 to 10, and the eleventh
// returns true. Each call moves the schedule on, so ask once per search.
bool OpponentSchedule::getWeatherOpponetNotAvailable() {
    if (read(key("OpponentNotAvailableCount")) < read(key("OpponentNotAvailable"))) {
        setOpponentNotAvailabeCount();
        return false;
    }
    const std::string conditionKey = key("OpponentNotAvailableCountCondition");
    const int c = read(conditionKey) + 1;
    write(conditionKey, c);
    // c = 1 exceeds neither 1 nor 2, so the first search past the limit finds nobody; c = 2 ends
    // the run when 1 is drawn, half the time; c = 3 ends it for certain.
    if (c > Random::randomInt(1, 2)) {
        initializeOpponentNotAvailableStats();
        return false;
    }
    return true;
}

// ---- taunts ------------------------------------------------------------------------

void OpponentSchedule::initializeOponentTonts() {
    seed(tauntKey("opponentTonts"), 10, 15, tauntKey("opponentTontCondition"));
}

void OpponentSchedule::setOpponentTontCount() { increment(tauntKey("opponentTontCondition")); }

// A false answer has also stepped the counter, so a limit of 10 gives ten false answers, then one
// true and a new limit.
bool OpponentSchedule::getWeatherOpponetTontsShown() {
    if (read(tauntKey("opponentTontCondition")) < read(tauntKey("opponentTonts"))) {
        setOpponentTontCount();
        return false;
    }
    initializeOponentTonts();
    return true;
}

// ---- running out of time -----------------------------------------------------------

void OpponentSchedule::initializeOpponentStatsForTimeOver() {
    // Not flushed: the time-out schedule is seeded at a question's check,
    // and the next question's step of its counter flushes both.
    store()->setIntegerForKey(key("OpponentTimeOver").c_str(), Random::randomInt(10, 20));
    store()->setIntegerForKey(key("OpponentTimeOverCond").c_str(), 0);
}

// Unlike the taunt check this neither steps nor seeds, so once true it stays true until the
// schedule is seeded again.
bool OpponentSchedule::isOpponentTimeOver() const {
    return read(key("OpponentTimeOverCond")) >= read(key("OpponentTimeOver"));
}

void OpponentSchedule::setOpponentTimeOverCondition() { increment(key("OpponentTimeOverCond")); }
