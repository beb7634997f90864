#pragma once
// The statistics store's records: one Quest and one Challenge record per
// language, built from the normalised statistics text (the members of
// "Stats" at the top level). Building it also writes the per-language puzzle
// counters, the player counters and the tutorial flags back to their globals
// and keys, and runs the timed availability checks. The player counters are
// not held here: every serialisation reads them afresh from the key-value
// store, which holds the reference copies while the app runs.

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "stats/LanguageStats.h"

class StatsObserver {
public:
    explicit StatsObserver(const std::string& normalisedText);
    ~StatsObserver();

    // Takes a new normalised text: the records are updated in place (a
    // record taken from the observer stays valid), the globals and keys are
    // written again and the timed checks run again, as at construction.
    void reload(const std::string& normalisedText);

    StatsObserver(const StatsObserver&) = delete;
    StatsObserver& operator=(const StatsObserver&) = delete;

    void addLanguageStats(const std::string& language);
    void addRushLanguageStats(const std::string& language);

    // Sets the language's puzzle counter global and "LEVEL_" key (known
    // languages only), then flushes the key-value store.
    // The count is brought into 0..cap + 1.
    void UpdateLanguagePuzzleCount(const std::string& language, int count);

    void UpdateLanguageStats(const std::string& language, int puzzleCount, int hintsUsed, float time);
    void UpdateLanguageStatsFromSync(const std::string& language, int puzzleCount, int hintsUsed,
                                     float shortestTime, float longestTime, float totalTime);
    void UpdateRushLanguageStats(const std::string& language, int sessions, int bestScore, int words, int hints,
                                 float time);
    void UpdateRushLanguageStatsFromSync(const std::string& language, int sessions, int bestScore, int words,
                                         int hints, float shortestTime, float longestTime, float totalTime);

    // The value of "Stats": the records and the player counters (refreshing
    // their globals from the key-value store).
    rapidjson::Value GetJsonData(rapidjson::MemoryPoolAllocator<>& allocator);

    // Copies of the lists; the records stay owned by the observer.
    std::vector<LanguageStats*> getLanguageStatsArray() const { return m_LanguageStats; }
    std::vector<RushLanguageStats*> getRushLanguageStatsArray() const { return m_RushLanguageStats; }

    // Timed availability (key-value store and globals only).
    void CheckDailyBonusAvailability();
    void CheckMiniRollAvailability();
    void CheckTwitterShareAvailability();

    // Pieces between delimiters, cut the way line-wise reading cuts them.
    std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out);
    std::vector<std::string> split(const std::string& text, char delimiter);

private:
    std::vector<LanguageStats*> m_LanguageStats;
    std::vector<RushLanguageStats*> m_RushLanguageStats;
    rapidjson::Document m_Document;
};
