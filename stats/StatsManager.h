#pragma once
// The player's statistics store: per-language Quest and Challenge records
// ("StatsData.json"), the played puzzle ids of the word hunt ("WH_GD"), the
// per-language puzzle counters, XP levels and progression indexes.
//
// One process-wide instance, created (and fully loaded) by its first use.
// Start-up chooses the statistics text: the writable "StatsData.json", else
// the copy the app's Java side keeps, else the packaged
// "StatsData/StatsData.json". A stored file that does not parse (or holds no
// statistics) is moved aside under another name and treated as missing, so
// the store always has its records and a save never writes an empty store
// over the player's progress. Both files are replaced atomically.

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/Singleton.h"
#include "stats/StatsObserver.h"

// The one store, created on first use and never freed.
class StatsManager : public engine::Singleton<StatsManager, engine::resetOrder::kGame> {
public:
    // Drops the store (tests start from a fresh one, as a new process would).
    static void reset() { destroyInstance(); }

    StatsManager(const StatsManager&) = delete;
    StatsManager& operator=(const StatsManager&) = delete;
    virtual ~StatsManager();

    // --- start-up and reload ---------------------------------------------
    // Loading happens when the store is created; kept for its callers.
    StatsManager* LoadStatsJsonFile() { return this; }
    StatsManager* restoreData() { return this; }
    // Applies the statistics text the Java side holds (me_StringStatsJson,
    // asked for when empty), rebuilds WH_GD from me_StringWHJson, saves and
    // hands both texts back. Both copies are used once and cleared; a text
    // with a member of the wrong type or range is refused whole, and no
    // counter, total or the XP goes down.
    void reloadData();
    // False after construction; a reload sets it false on entry and true as
    // soon as it has a statistics text to apply.
    bool m_bIsDataReloaded = false;
    bool isDataReloaded() const { return m_bIsDataReloaded; }

    // The current statistics text (normalised after start-up or a reload,
    // the text of the last successful save afterwards).
    std::string getStatsData() const { return m_strStatsData; }
    const std::string& getStatsJson() const { return m_strStatsData; }
    // The text of the writable WH_GD ("" when missing).
    std::string getPlayedJson() const;
    StatsObserver* getStatsObserver() const { return m_pStatsObserver; }

    // --- records ------------------------------------------------------------
    void UpdateStats(const std::string& language, int puzzleCount, int hintsUsed, float time);
    void UpdateRushStats(const std::string& language, int sessions, int bestScore, int words, int hints, float time);
    void UpdateStatsFromSync(const std::string& language, int puzzleCount, int hintsUsed, float shortestTime,
                             float longestTime, float totalTime);
    void UpdateRushStatsFromSync(const std::string& language, int sessions, int bestScore, int words, int hints,
                                 float shortestTime, float longestTime, float totalTime);
    // The normalised Quest / Challenge member of a language, read from the
    // last parsed statistics text.
    rapidjson::Value getLanguageJson(const std::string& language, rapidjson::MemoryPoolAllocator<>& allocator);
    rapidjson::Value getRushLanguageJson(const std::string& language, rapidjson::MemoryPoolAllocator<>& allocator);
    // Serialises the store and replaces "StatsData.json".
    void SaveStats();
    // SaveStats, then sendJsons.
    void OnApplicationQuit();
    // Hands the texts of the writable "StatsData.json" and "WH_GD" (each ""
    // when missing) to the Java side; after a save that could not be
    // written, the text that save meant to write.
    void sendJsons();
    // Per language (language index order) the list {"GameId": k,
    // "Status": false} for k = 1 .. the language's maximum puzzle count.
    rapidjson::Value GetJsonData(rapidjson::MemoryPoolAllocator<>& allocator);

    // --- puzzle counters, XP levels, progression index --------------------
    void setXpDataForFirstTime();
    int getPlayedAndUpdateLanguagePuzzleCounts();
    int getPlayedPuzzCount();
    int getPlayedPuzzCount(std::string language);
    int getMaximumPuzzleCount();
    int getPuzzCountForLanguage(std::string language);
    bool IsPuzzleAvailableForLanguage(const std::string& language);
    int getDifferentLanguagePlayedCount(int n);
    float getLevelProgressPercentage();
    float getQuiloLevelProgressPercentage();
    float getWSLevelProgressPercentage();
    float getQuizLevelProgressPercentage();
    std::string getLanguageName(int index);
    int getMaximumPuzzleCountNewProgress();
    int getIndexForNewProgress();
    void IncreaseIndexForNewProgress();
    float getLanguagePuzzleCompletePercentage();
    int getIndexForNewLevelProgress(std::string language);
    int getIndexForNewProgressMultiPlayer();
    void IncreaseIndexForNewProgressMultiplayer();
    int getMaximumPuzzleCountNewProgressMultuplayer();
    void ResetActiveGame();
    // The XP level of X points: the largest L with 8 * L * L <= X (0 for
    // X < 8 and for negative X).
    static int levelForXp(int xp);

    // --- played puzzle ids (WH_GD) -----------------------------------------
    bool IsGameIdPresent(int gameId);
    void upDateGameIds(int gameId);
    // Marks a puzzle of the current language played: recordPlayedPuzzle,
    // a commit of the store, then writeRecordedPuzzle. For a step that pays
    // nothing with it.
    void updateTheQuestionNumbers(int gameId);
    // The two halves, for a puzzle that pays: the record goes into the store
    // before the payment's commit takes it with the coins, and the file is
    // written after. A record left by a kill is written at the next launch.
    void recordPlayedPuzzle(int gameId);
    // Writes the recorded puzzle to WH_GD and clears the record, then saves
    // and hands both files to the Java side.
    void writeRecordedPuzzle();
    void updateTheQuestionNumbersForMultiPlayer(std::vector<int> gameIds);
    void updateQuestionNumbersInArrays();
    void saveQuestionNumbers();
    void updateDataFromPermanentMem();
    void resetQuestionNumbers();
    // The in-memory list of a language (empty for a language without one).
    std::vector<int> getPlayedIds(const std::string& language) const;

protected:
    friend Singleton;
    StatsManager();

private:
    // The normalised statistics object of m_Document, compact.
    std::string normalisedText(bool atStartUp);
    // The normalised text with the counters the key-value store still holds
    // in place of the starting values (no usable file or Java copy).
    std::string withStoredCounters(const std::string& normalised);
    // Rebuilds WH_GD from a played-ids text (nothing when it does not parse
    // or has no "PlayedIds").
    void rebuildPlayedIdsFrom(const std::string& text);
    // The list of a language, or null.
    std::vector<int>* listFor(const std::string& language);
    // Writes the store's recorded puzzle into WH_GD (an unchanged file when
    // it is there already) and clears the record; false when there was one
    // it did not write.
    bool applyRecordedPuzzle();
    // Writes {"PlayedIds": playedIds} to WH_GD; false when it failed.
    bool writePlayedIds(rapidjson::Value& playedIds, rapidjson::MemoryPoolAllocator<>& allocator);
    float levelProgress(const std::string& levelPrefix, const std::string& levelSuffix,
                        const std::string& xpPrefix, const std::string& xpSuffix);

    StatsObserver* m_pStatsObserver = nullptr;
    std::string m_strStatsData;
    // The text of a save that could not be written ("" when none): handed to
    // the Java side in place of the old file until a save succeeds.
    std::string m_strUnsavedStats;
    rapidjson::Document m_Document;
    int m_iParseError = 0;
    size_t m_uParseOffset = 0;
    // Played ids, by language index (BANGLA, ENGLISH, ... BANGLADESH).
    std::vector<int> m_PlayedIds[11];
};
