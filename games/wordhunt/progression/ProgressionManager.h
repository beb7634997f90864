#pragma once
// What the progression mode knows of its content and of the player's place
// in it: the regions of the map, the levels of the current language (each a
// short fixed list of word-hunt game ids), the praise texts of the game
// screen, and the current region, level and question. The position is
// stored per language through UserConfiguration, so every language keeps
// its own progress.
//
// The data files are packaged assets and are read from the packaged assets
// only: a file of the same name in the writable directory never shadows
// them. What is read is checked as it is loaded, so the screens can rely on
// it: a record that is not an object, or a level without a question, is
// skipped (and the records after it move up, as ids are positions); a level
// keeps at most three questions; a praise set has three texts (missing ones
// are the default praise); the stored position is brought into range, and
// the region always follows from the level. With no level or no region
// there is nothing to play (hasUsableData) and the word-hunt home opens the
// plain quest instead.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/base/Types.h"

#include <rapidjson/fwd.h>

struct ProgressionRegionInfo {
    int Region_id = 0;
    // Region name by language name.
    std::map<std::string, std::string> names;
    int Number_of_levels = 0;
    float Pos_x = 0.f;
    float Pos_y = 0.f;
    int Hint_grant_per_level = 0;

    // The name in `language`; "" when there is none.
    std::string nameIn(const std::string& language) const;
};

struct ProgressionLevelInfo {
    int Level_id = 0;
    std::string Level_name;
    // The level's game ids, in playing order.
    std::vector<int> Questions;
};

struct ProgressionAppreciationInfo {
    int Appreciation_id = 0;
    std::vector<std::string> messages;
};

class ProgressionManager : public engine::Singleton<ProgressionManager, engine::resetOrder::kGame> {
public:
    // A level shows one node per question on the game screen.
    static constexpr int kMaxQuestionsPerLevel = 3;

    // Reloads the levels of the current language, the praise texts and the
    // saved position; the progression scene runs it each time it is built,
    // so a change of language takes effect on the next entry. Always true.
    bool initialise();
    void parseRegionJson();
    void parseLevelJson();
    void parseAppreciationJson();
    // The language of the praise texts: the current one when it has its
    // own file (ENGLISH, MALAYALAM, KANNADA, TAMIL), else ENGLISH.
    static std::string getLocalisationLanguage();
    // Levels and regions to play: without them the plain quest is played.
    bool hasUsableData() const { return !levels.empty() && !regions.empty(); }

    // Makes the saved position current (brought into range).
    void loadUserSavedProgress();
    // Makes a level chosen on the map current: the saved level (or a
    // later one) continues at the saved question, an earlier one is
    // replayed from its first question without storing anything.
    void reInitialise(int levelId);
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
    // The level's number within `region` (1 for its first level).
    int getLevelIdInRegion(int levelId, const ProgressionRegionInfo* region) const;
    // The level and region listed just before the current ones (the ones
    // just finished); null at the first.
    ProgressionLevelInfo* getCompletedLeveInfo() const;
    ProgressionRegionInfo* getCompletedRegionInfo() const;
    // Hints for completing a region, by the wallet's hint count.
    int getRegionCompleteHintReward() const;
    static float getScaleFector(const engine::Size& content, const engine::Size& target);

    std::vector<std::unique_ptr<ProgressionLevelInfo>> levels;
    std::vector<std::unique_ptr<ProgressionRegionInfo>> regions;
    // Either records of the lists above or the completion sentinels; null
    // only while there is no usable data.
    ProgressionLevelInfo* currentLevel = nullptr;
    ProgressionRegionInfo* currentRegion = nullptr;
    int currentQuestion = 0;
    bool isLevelComplete = false;
    bool isAllLevelsCompleted = false;
    // Questions solved in a row with no wrong answer and no clearing of
    // letters in between.
    int appreciationCount = 0;
    // Never empty after initialise; each set holds three texts.
    std::vector<std::unique_ptr<ProgressionAppreciationInfo>> appreciations;

    // The praise texts used where a file gives none.
    static const std::vector<std::string>& defaultAppreciations();

private:
    friend Singleton;
    ProgressionManager();
    ~ProgressionManager();
    void onInstanceCreated() { parseRegionJson(); }
    // The region record that holds the level, the last one for a level
    // past all regions; null without regions.
    ProgressionRegionInfo* regionForLevel(int levelId) const;

    // The records past the last level and region while the game is
    // completed; owned here, never in the lists.
    std::unique_ptr<ProgressionLevelInfo> m_completedLevel;
    std::unique_ptr<ProgressionRegionInfo> m_completedRegion;
};

// The progression data files as the manager reads them, for the fuzz
// targets and the tests: each fills its list from the text and answers how
// many records it refused.
namespace ProgressionFiles {
int readRegions(const std::string& text, std::vector<std::unique_ptr<ProgressionRegionInfo>>& out);
int readLevels(const std::string& text, std::vector<std::unique_ptr<ProgressionLevelInfo>>& out);
int readAppreciations(const std::string& text, std::vector<std::unique_ptr<ProgressionAppreciationInfo>>& out);
// The same from a parsed document (a list; anything else refuses 1). The
// praise sets get no default set here.
int readRegions(const rapidjson::Value& list, std::vector<std::unique_ptr<ProgressionRegionInfo>>& out);
int readLevels(const rapidjson::Value& list, std::vector<std::unique_ptr<ProgressionLevelInfo>>& out);
int readAppreciations(const rapidjson::Value& list, std::vector<std::unique_ptr<ProgressionAppreciationInfo>>& out);
}  // namespace ProgressionFiles
