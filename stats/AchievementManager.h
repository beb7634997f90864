#pragma once
// The player's achievements: the 24 achievements of the tag table, loaded
// from the writable "AchievementData.json" (the packaged
// "AchievementData/AchievementData.json" while that is missing or holds no
// achievement), fed by the named counters that screens and popups raise,
// unlocked through the bridge and written back whole after every unlock and
// at the save points. A writable file that does not parse is moved aside
// under another name and the packaged one is read, so a save never writes an
// empty list over the player's progress. The file is replaced atomically.

#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "stats/AchievementObserver.h"

// The one object, created (and loaded) on first use and never freed.
class AchievementManager : public engine::Singleton<AchievementManager, engine::resetOrder::kGame> {
public:
    // Drops the object (tests start from a fresh one, as a new process would).
    static void reset() { destroyInstance(); }

    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;
    virtual ~AchievementManager();

    // Loading happens when the object is created; kept for its callers.
    void LoadAchievementJson() {}

    // A raised counter, passed to every open achievement (each is checked
    // first, so one whose conditions already hold unlocks here).
    void OnAchievementUpdate(const std::string& name, int value);
    void OnAchievementUpdate(const std::string& name, float value);
    // The completion check of every achievement; true when all are complete.
    bool CheckAllAchievementsComplete();
    // Unlocks one achievement by its tag word.
    void CheckAndUnlockAchievement(const std::string& tagWord);
    // Writes the achievements file.
    void SaveAchievements();
    // Saves the achievements (every move to the background, the exit paths).
    void OnApplicationQuit();

    int getAchievementTag() const { return m_iLastUnlockedTag; }
    // The last unlock's name and goal in the player's language.
    std::string getLastUnlockAchievementName() const;
    std::string getLastUnlockAchievementDescription() const;

    // Deletes every achievement and empties the list.
    void ClearAllCurrentAchievements();
    std::vector<AchievementObserver*> GetAchievements() const { return m_Achievements; }
    void GameStateChanged();
    // A toast banner for a tag word on the running scene (none without one).
    void createAchievementToast(const std::string& tagWord);

    // Number of saves so far in this process.
    int getSaveCount() const { return m_iSaveCount; }

    // The tag table: number (1 to 24), display name, description and toast
    // text of a tag word; false for a word outside the table.
    struct TagInfo {
        int tag;
        const char* word;
        const char* name;
        const char* description;
        const char* toast;
    };
    static const TagInfo* findTag(const std::string& tagWord);
    static const TagInfo* tagTable(int* count);
    // What a player reads of an achievement, in the player's language: its
    // name, its goal and its toast's line (the table's English where the
    // translation table has none).
    static std::string shownName(const TagInfo& info);
    static std::string shownDescription(const TagInfo& info);
    static std::string shownToast(const TagInfo& info);

protected:
    friend Singleton;
    AchievementManager();

private:
    // Builds the achievements from a parsed file; false when it holds no
    // "Achievements" array.
    bool loadFrom(const std::string& text);

    std::vector<AchievementObserver*> m_Achievements;
    int m_iLastUnlockedTag = 0;
    std::string m_strLastUnlockedWord;
    std::string m_strLastUnlockedName;
    std::string m_strLastUnlockedDescription;
    // No achievements file could be read at all: saving then writes nothing,
    // so the next start tries the packaged file again.
    bool m_bLoaded = false;
    int m_iSaveCount = 0;
};
