/*
 * Keeps the running totals and the best and worst times of one language, in one class per game
 * mode. Both classes offer two ways in: UpdateData() folds a new result into the record, while
 * UpdateDataFromSync() overwrites the record with finished values. Either way, a call for another
 * language leaves the record untouched.
 */
#include "stats/LanguageStats.h"

#include <cstdint>
#include <limits>

namespace {

// Cumulative counters saturate instead of wrapping round to negative
// values after years of play (or a doctored file).
int addSaturated(int a, int b) {
    // The sum is formed in 64 bits because overflow of a signed int is undefined. 2147483647 + 1
    // gives 2147483648 here and comes back as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Shortest and longest time of a new time: a time of 0 (a skipped puzzle)
// counts like any other, and a 0 field means nothing recorded yet.
void recordTime(float time, float& shortest, float& longest) {
    // With both fields at 0, a time of 30 fills both. A following 0 sets shortest to 0, which the
    // next time of 45 replaces because 0 reads as empty; longest then becomes 45 as well.
    if (time <= shortest || shortest == 0.0f) shortest = time;
    if (time >= longest || longest == 0.0f) longest = time;
}

}  // namespace

LanguageStats::LanguageStats(const std::string& language, int puzzleCount, int hintsUsed, float shortestTime,
                             float longestTime, float totalTime)
    : m_strLanguage(language),
      m_fShortestTime(shortestTime),
      m_fLongestTime(longestTime),
      m_fTotalTime(totalTime),
      m_iPuzzleCount(puzzleCount),
      m_iHintUsed(hintsUsed) {}

void LanguageStats::UpdateData(const std::string& language, int puzzleCount, int hintsUsed, float time) {
    // The match is exact and case-sensitive, and it comes before any field changes.
    if (language != m_strLanguage) return;
    recordTime(time, m_fShortestTime, m_fLongestTime);
    m_iPuzzleCount = puzzleCount;
    // hintsUsed and time are the amounts of this one puzzle, unlike puzzleCount, which is the new
    // total. Passing running totals for them would count earlier puzzles again.
    m_iHintUsed = addSaturated(m_iHintUsed, hintsUsed);
    m_fTotalTime += time;
}

void LanguageStats::UpdateDataFromSync(const std::string& language, int puzzleCount, int hintsUsed,
                                       float shortestTime, float longestTime, float totalTime) {
    if (language != m_strLanguage) return;
    // Nothing is compared or added, so smaller values lower the record, and applying the same copy
    // twice gives the same result as once.
    m_iPuzzleCount = puzzleCount;
    m_iHintUsed = hintsUsed;
    m_fShortestTime = shortestTime;
    m_fLongestTime = longestTime;
    m_fTotalTime = totalTime;
}

RushLanguageStats::RushLanguageStats(const std::string& language, int sessionCount, int bestScore, int wordCount,
                                     int hintsUsed, float shortestTime, float longestTime, float totalTime)
    : m_strLanguage(language),
      m_fShortestTime(shortestTime),
      m_fLongestTime(longestTime),
      m_fTotalTime(totalTime),
      m_iWordCount(wordCount),
      m_iHintUsed(hintsUsed),
      m_iBestScore(bestScore),
      m_iSessionCount(sessionCount) {}

void RushLanguageStats::UpdateData(const std::string& language, int sessions, int bestScore, int words, int hints,
                                   float time) {
    if (language != m_strLanguage) return;
    recordTime(time, m_fShortestTime, m_fLongestTime);
    m_iSessionCount = addSaturated(m_iSessionCount, sessions);
    // There is no comparison with the stored score here: a lower bestScore would lower the record.
    m_iBestScore = bestScore;
    m_iWordCount = addSaturated(m_iWordCount, words);
    m_iHintUsed = addSaturated(m_iHintUsed, hints);
    m_fTotalTime += time;
}

void RushLanguageStats::UpdateDataFromSync(const std::string& language, int sessions, int bestScore, int words,
                                           int hints, float shortestTime, float longestTime, float totalTime) {
    if (language != m_strLanguage) return;
    // Sessions, words and hints are totals here, whereas UpdateData() takes them as amounts to
    // add.
    m_iSessionCount = sessions;
    m_iBestScore = bestScore;
    m_iWordCount = words;
    m_iHintUsed = hints;
    m_fShortestTime = shortestTime;
    m_fLongestTime = longestTime;
    m_fTotalTime = totalTime;
}
