/*
 * Keeps the player's place in the progression mode: which level, region and question come next,
 * and the game id they stand for. initialise loads the levels of the current language and then
 * restores the place from UserConfiguration, in that order, because saved ids are looked up in the
 * loaded list. setNextQuestion moves the place on and saves it, and getCurrentGameId translates it
 * into the puzzle to play. Level and region ids count from 1 and serve as positions in the lists,
 * so the data files have to list their records in id order without gaps.
 */
#include "wordhunt/progression/ProgressionManager.h"

#include <rapidjson/document.h>

#include "backend/UserConfiguration.h"
#include "common/Globals.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "wordhunt/WordHuntCommon.h"

namespace {

// The elements of a packaged JSON array; none when the file is missing,
// unparsable or not an array.
bool readArray(const std::string& name, rapidjson::Document& doc) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(name);
    if (text.empty()) return false;
    return engine::json::parse(doc, text) && doc.IsArray();
}

// The element has to be an object, which the parsers check first. A missing member, a string or a
// number written as 3.0 all give 0.
int intMember(const rapidjson::Value& element, const char* name) {
    const auto it = element.FindMember(name);
    return it != element.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

// Leaves out untouched when it returns false, so a record keeps the name it had.
bool stringMember(const rapidjson::Value& element, const char* name, std::string& out) {
    const auto it = element.FindMember(name);
    if (it == element.MemberEnd() || !it->value.IsString()) return false;
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// Which language keys each name column of the regions file fills.
struct NameColumn {
    const char* member;
    std::vector<const char*> languages;
};
const NameColumn kNameColumns[] = {
    {"name_en", {"ENGLISH", "BANGLA", "HINDI", "GUJARATI", "MARATHI", "ODIA", "TELUGU"}},
    {"name_ka", {"KANNADA"}},
    {"name_ma", {"MALAYALAM"}},
    {"name_ta", {"TAMIL"}},
};

UserConfiguration* configuration() { return UserConfiguration::getInstance(); }

}  // namespace

ProgressionManager::ProgressionManager() { wordhunt::breadcrumb("ProgressionManager", "Constructor"); }

ProgressionManager::~ProgressionManager() { wordhunt::breadcrumb("ProgressionManager", "Destructor"); }

bool ProgressionManager::initialise() {
    // Nothing may keep the old records: the current position is rebuilt
    // from the store below.
    currentLevel = nullptr;
    // Both pointers refer to records owned elsewhere in this object, and clearing the levels
    // destroys those records.
    currentRegion = nullptr;
    levels.clear();
    isAllLevelsCompleted = false;
    parseLevelJson();
    loadUserSavedProgress();
    return true;
}

void ProgressionManager::parseRegionJson() {
    rapidjson::Document doc;
    if (!readArray("LevelData/Progression/Regions.json", doc)) return;
    for (const auto& element : doc.GetArray()) {
        auto region = std::make_unique<ProgressionRegionInfo>();
        if (element.IsObject()) {
            region->Region_id = intMember(element, "Region_id");
            region->Number_of_levels = intMember(element, "Number_of_levels");
            region->Hint_grant_per_level = intMember(element, "Hint_grant_per_level");
            // Integers only: a fractional position leaves 0.
            region->Pos_x = static_cast<float>(intMember(element, "Pos_x"));
            region->Pos_y = static_cast<float>(intMember(element, "Pos_y"));
            for (const NameColumn& column : kNameColumns) {
                std::string name;
                // A missing column adds no entry at all for its languages, rather than an empty
                // name.
                if (!stringMember(element, column.member, name)) continue;
                for (const char* language : column.languages) region->names[language] = name;
            }
        }
        // Added even when the element is not an object, so that a damaged entry does not shift the
        // regions after it away from their ids.
        regions.push_back(std::move(region));
    }
}

void ProgressionManager::parseLevelJson() {
    rapidjson::Document doc;
    if (!readArray("LevelData/Progression/Levels_" + me_Language + ".json", doc)) return;
    for (const auto& element : doc.GetArray()) {
        auto level = std::make_unique<ProgressionLevelInfo>();
        if (element.IsObject()) {
            level->Level_id = intMember(element, "Level_id");
            stringMember(element, "Level_name", level->Level_name);
            const auto questions = element.FindMember("Questions");
            if (questions != element.MemberEnd() && questions->value.IsArray()) {
                for (const auto& id : questions->value.GetArray()) {
                    // Entries that are not integers are dropped and the rest move up: [11, "x",
                    // 13] gives a level of two questions.
                    if (id.IsInt()) level->Questions.push_back(id.GetInt());
                }
            }
        }
        // A damaged element still takes its place: if the third is unusable, the fourth is still
        // found under id 4.
        levels.push_back(std::move(level));
    }
}

void ProgressionManager::loadUserSavedProgress() {
    UserConfiguration* saved = configuration();
    if (saved->isPlayerCompletedGame()) {
        setPlayerCompletedAllLevels();
        return;
    }
    // An id outside the loaded list gives a null pointer. getCurrentGameId then answers 0 and
    // setNextQuestion does nothing.
    currentLevel = getProgressionLevelInfoById(saved->getCurrentLevelId());
    currentRegion = getProgressionRegionInfoById(saved->getCurrentRegionId());
    currentQuestion = saved->getCurrentQuestionId();
}

// Counts the current question as done. Take level 2 with 3 questions, at index 2: the index
// becomes 3, which is past the end, so it returns to 0, the level is marked complete and level 3
// becomes current. If level 3 lies beyond the current region's levels, the region moves on as
// well. Without a current level nothing changes.
void ProgressionManager::setNextQuestion() {
    if (currentLevel == nullptr) return;
    UserConfiguration* saved = configuration();
    isAllLevelsCompleted = false;
    ++currentQuestion;
    const int levelId = currentLevel->Level_id;
    // Replaying an earlier level does not touch the saved question while that level is under way.
    if (levelId == saved->getCurrentLevelId()) saved->setCurrentQuestionId(currentQuestion);
    if (currentQuestion < static_cast<int>(currentLevel->Questions.size())) {
        isLevelComplete = false;
        return;
    }
    currentQuestion = 0;
    isLevelComplete = true;
    const int next = levelId + 1;
    // Saved level and region only ever move up here, so finishing an earlier level again does not
    // take progress away.
    if (next > saved->getCurrentLevelId()) saved->setCurrentLevelId(next);
    if (next > static_cast<int>(levels.size())) {
        saved->setPlayerCompletedGame();
        setPlayerCompletedAllLevels();
    } else {
        currentLevel = getProgressionLevelInfoById(next);
        // Without a current region the comparison starts from 0. With no regions loaded the lookup
        // also returns 0, so the region is left alone.
        const int region = currentRegion != nullptr ? currentRegion->Region_id : 0;
        if (getRegionIdForLevelNumber(next) > region) {
            if (region + 1 > saved->getCurrentRegionId()) saved->setCurrentRegionId(region + 1);
            currentRegion = getProgressionRegionInfoById(region + 1);
        }
    }
    // Stored also after a replayed earlier level.
    saved->setCurrentQuestionId(currentQuestion);
}

// Puts the player on a placeholder level and region one past the last: with 40 levels the
// placeholder has id 41, and with none it has id 1. It has no questions, so getCurrentGameId
// returns 0.
void ProgressionManager::setPlayerCompletedAllLevels() {
    isAllLevelsCompleted = true;
    m_completedLevel = std::make_unique<ProgressionLevelInfo>();
    m_completedLevel->Level_id = levels.empty() ? 1 : levels.back()->Level_id + 1;
    m_completedRegion = std::make_unique<ProgressionRegionInfo>();
    m_completedRegion->Region_id = regions.empty() ? 1 : regions.back()->Region_id + 1;
    currentLevel = m_completedLevel.get();
    currentRegion = m_completedRegion.get();
}

// Returns 0 when there is nothing to play; the scene tests for this before it builds a board.
int ProgressionManager::getCurrentGameId() const {
    if (currentLevel == nullptr || currentQuestion < 0 ||
        currentQuestion >= static_cast<int>(currentLevel->Questions.size())) {
        return 0;
    }
    return currentLevel->Questions[static_cast<std::size_t>(currentQuestion)];
}

ProgressionLevelInfo* ProgressionManager::getProgressionLevelInfoById(int id) const {
    if (id < 1 || id > static_cast<int>(levels.size())) return nullptr;
    return levels[static_cast<std::size_t>(id - 1)].get();
}

ProgressionRegionInfo* ProgressionManager::getProgressionRegionInfoById(int id) const {
    if (id < 1 || id > static_cast<int>(regions.size())) return nullptr;
    return regions[static_cast<std::size_t>(id - 1)].get();
}

// Adds up the level counts until they cover the level. With regions of 10 and 15 levels, level 10
// belongs to the first, level 11 to the second, and level 26 gives 0 because no region reaches it.
int ProgressionManager::getRegionIdForLevelNumber(int levelId) const {
    int sum = 0;
    for (const auto& region : regions) {
        sum += region->Number_of_levels;
        if (sum >= levelId) return region->Region_id;
    }
    return 0;
}
