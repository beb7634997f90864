#pragma once
// The player's statistics store, as far as the app shell and the JNI entry
// points use it: one object created on first use that, on a device without
// its played-puzzle file, takes the saved texts back from the Java side, and
// that rebuilds itself from the Java side's statistics text on request.

#include <string>

class StatsManager {
public:
    // The one store, created on first use and never freed.
    static StatsManager* getInstance();

    // Loading happens when the store is created; kept for its callers.
    void LoadStatsJsonFile();
    // Rebuilds the store from me_StringStatsJson (asking the Java side first
    // when it is empty), saves it and hands both texts back to the Java side.
    void reloadData();

    // The statistics and played-puzzle texts the store holds.
    const std::string& getStatsJson() const { return m_strStatsJson; }
    const std::string& getPlayedJson() const { return m_strPlayedJson; }

    static void reset();

private:
    StatsManager();
    void saveFiles();

    static StatsManager* m_pInstance;
    std::string m_strStatsJson;
    std::string m_strPlayedJson;
};
