#pragma once
// What the progression mode knows of its content and of the player's place
// in it: the regions of the map, the levels of the current language (each a
// short fixed list of word-hunt game ids), and the current region, level
// and question. The position is stored per language through
// UserConfiguration, so every language keeps its own progress.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"

struct ProgressionRegionInfo {
    int Region_id = 0;
    // Region name by language name.
    std::map<std::string, std::string> names;
    int Number_of_levels = 0;
    float Pos_x = 0.f;
    float Pos_y = 0.f;
    int Hint_grant_per_level = 0;
};

struct ProgressionLevelInfo {
    int Level_id = 0;
    std::string Level_name;
    // The level's game ids, in playing order.
    std::vector<int> Questions;
};

class ProgressionManager : public engine::Singleton<ProgressionManager, engine::resetOrder::kGame> {
public:
    // Reloads the levels of the current language and the saved position;
    // the progression scene runs it each time it is built, so a change of
    // language takes effect on the next entry. Always true.
    bool initialise();
    void parseRegionJson();
    void parseLevelJson();
    // Makes the saved position current.
    void loadUserSavedProgress();
    // Moves past the question just solved, storing the position while the
    // saved level is played; sets isLevelComplete after a level's last one.
    void setNextQuestion();
    // Puts the position past the last level.
    void setPlayerCompletedAllLevels();

    // The entry currentQuestion of the current level's Questions; 0 when
    // there is none (no level, or past its questions).
    int getCurrentGameId() const;
    // The record at position id - 1; null outside 1 to the list's length.
    ProgressionLevelInfo* getProgressionLevelInfoById(int id) const;
    ProgressionRegionInfo* getProgressionRegionInfoById(int id) const;
    // The region holding the level (regions cover the levels in order); 0
    // when there are no regions or the level lies past all of them.
    int getRegionIdForLevelNumber(int levelId) const;

    std::vector<std::unique_ptr<ProgressionLevelInfo>> levels;
    std::vector<std::unique_ptr<ProgressionRegionInfo>> regions;
    // Either records of the lists above or the completion sentinels; null
    // when the saved ids lie outside the lists.
    ProgressionLevelInfo* currentLevel = nullptr;
    ProgressionRegionInfo* currentRegion = nullptr;
    int currentQuestion = 0;
    bool isLevelComplete = false;
    bool isAllLevelsCompleted = false;
    // Questions solved in a row with no wrong answer and no clearing of
    // letters in between.
    int appreciationCount = 0;

private:
    friend Singleton;
    ProgressionManager();
    ~ProgressionManager();
    void onInstanceCreated() { parseRegionJson(); }

    // The records past the last level and region while the game is
    // completed; owned here, never in the lists.
    std::unique_ptr<ProgressionLevelInfo> m_completedLevel;
    std::unique_ptr<ProgressionRegionInfo> m_completedRegion;
};
