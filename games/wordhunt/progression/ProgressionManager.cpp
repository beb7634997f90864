/*
 * Reads the packaged region, level and praise files into record lists and tracks the player's
 * place in them: the current level, its region and the question within it. Ids are positions in
 * the lists, starting at 1, so the lookups index directly and a level's region follows from adding
 * up the regions' level counts. initialise loads levels and praise and then takes the position
 * from UserConfiguration; setNextQuestion moves it on and writes it back. The current level and
 * region are plain pointers into lists the manager owns, or into two end records once all levels
 * are done, so reloading a list means the position must be set again.
 */
#include "games/wordhunt/progression/ProgressionManager.h"

#include <algorithm>
#include <cstdio>

#include <rapidjson/document.h>

#include "backend/PlayerController.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/LanguageTranslator.h"
#include "engine/json/Json.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/WordHuntCommon.h"

namespace {

// Stays silent when nothing was refused, so callers can pass their count unchecked.
void logRefused(const char* file, int refused, const char* what) {
    if (refused > 0) std::fprintf(stderr, "progression: %s: %d %s refused\n", file, refused, what);
}

// The elements of a JSON array text; false when it does not parse, nests
// past the parser's depth limit or the root is not an array.
bool readArray(const std::string& text, rapidjson::Document& doc) {
    // Empty text is turned away before the parser sees it. The text overloads below then tell the
    // two failures apart: empty text counts as 0 refused, text that does not parse as 1.
    if (text.empty()) return false;
    return engine::json::parse(doc, text) && doc.IsArray();
}

// A missing member, a fraction such as 2.5 and a quoted "3" all give 0, which the readers treat as
// unusable or as the default. The element must already be known to be an object, since FindMember
// requires one.
int intMember(const rapidjson::Value& element, const char* name) {
    const auto it = element.FindMember(name);
    return it != element.MemberEnd() && it->value.IsInt() ? it->value.GetInt() : 0;
}

// On false, `out` keeps what it held, so a caller can preset a value or test for an empty one
// afterwards.
bool stringMember(const rapidjson::Value& element, const char* name, std::string& out) {
    const auto it = element.FindMember(name);
    if (it == element.MemberEnd() || !it->value.IsString()) return false;
    out.assign(it->value.GetString(), it->value.GetStringLength());
    return true;
}

// Which language keys each name column of the regions file fills. The
// shared column comes first; a language's own column, where the file has
// one, replaces it.
struct NameColumn {
    const char* member;
    std::vector<const char*> languages;
};
// The order of the rows matters, because a later row overwrites an earlier one. With name_en "A"
// and name_hi "B", HINDI first gets "A" and then "B", while TELUGU stays "A" if name_te is
// missing. KANNADA, MALAYALAM, TAMIL, PUNJABI and BANGLADESH are not in the shared row, so without
// their own column they have no name at all.
const NameColumn kNameColumns[] = {
    {"name_en", {"ENGLISH", "BANGLA", "HINDI", "GUJARATI", "MARATHI", "ODIA", "TELUGU"}},
    {"name_ka", {"KANNADA"}},
    {"name_ma", {"MALAYALAM"}},
    {"name_ta", {"TAMIL"}},
    {"name_hi", {"HINDI"}},
    {"name_bn", {"BANGLA"}},
    {"name_gu", {"GUJARATI"}},
    {"name_mr", {"MARATHI"}},
    {"name_or", {"ODIA"}},
    {"name_te", {"TELUGU"}},
    {"name_pa", {"PUNJABI"}},
    {"name_bd", {"BANGLADESH"}},
};

const char* const kRegionsFile = "LevelData/Progression/Regions.json";

UserConfiguration* configuration() { return UserConfiguration::getInstance(); }

}  // namespace

// A language no column filled gives an empty string, and the lookup adds no entry to the map.
std::string ProgressionRegionInfo::nameIn(const std::string& language) const {
    const auto it = names.find(language);
    return it != names.end() ? it->second : std::string();
}

// ---- reading the files ------------------------------------------------------------

int ProgressionFiles::readRegions(const std::string& text, std::vector<std::unique_ptr<ProgressionRegionInfo>>& out) {
    rapidjson::Document doc;
    if (!readArray(text, doc)) return text.empty() ? 0 : 1;
    return readRegions(doc, out);
}

// Appends to `out` without clearing it and returns how many records were passed over; a root that
// is not a list counts as one.
int ProgressionFiles::readRegions(const rapidjson::Value& list, std::vector<std::unique_ptr<ProgressionRegionInfo>>& out) {
    if (!list.IsArray()) return 1;
    int refused = 0;
    for (const auto& element : list.GetArray()) {
        // A region must hold levels: ids are positions, so one without
        // any would shift every level after it into the wrong region.
        if (!element.IsObject() || intMember(element, "Number_of_levels") <= 0) {
            ++refused;
            continue;
        }
        auto region = std::make_unique<ProgressionRegionInfo>();
        // The id comes from the records kept so far, not from the place in the file. If the second
        // of three records is refused, the third becomes region 2, which keeps id - 1 a valid
        // index for getProgressionRegionInfoById.
        region->Region_id = static_cast<int>(out.size()) + 1;
        region->Number_of_levels = intMember(element, "Number_of_levels");
        // A negative grant becomes 0, so finishing a level cannot take hints away through this
        // value.
        region->Hint_grant_per_level = std::max(0, intMember(element, "Hint_grant_per_level"));
        // Integers only: a fractional position leaves 0.
        region->Pos_x = static_cast<float>(intMember(element, "Pos_x"));
        region->Pos_y = static_cast<float>(intMember(element, "Pos_y"));
        for (const NameColumn& column : kNameColumns) {
            std::string name;
            // A missing column leaves the name an earlier row gave.
            if (!stringMember(element, column.member, name)) continue;
            for (const char* language : column.languages) region->names[language] = name;
        }
        out.push_back(std::move(region));
    }
    return refused;
}

int ProgressionFiles::readLevels(const std::string& text, std::vector<std::unique_ptr<ProgressionLevelInfo>>& out) {
    rapidjson::Document doc;
    if (!readArray(text, doc)) return text.empty() ? 0 : 1;
    return readLevels(doc, out);
}

int ProgressionFiles::readLevels(const rapidjson::Value& list, std::vector<std::unique_ptr<ProgressionLevelInfo>>& out) {
    if (!list.IsArray()) return 1;
    int refused = 0;
    for (const auto& element : list.GetArray()) {
        auto level = std::make_unique<ProgressionLevelInfo>();
        if (element.IsObject()) {
            stringMember(element, "Level_name", level->Level_name);
            const auto questions = element.FindMember("Questions");
            if (questions != element.MemberEnd() && questions->value.IsArray()) {
                for (const auto& id : questions->value.GetArray()) {
                    // Unusable ids are dropped one by one without counting as refused: [5, 0, "7",
                    // 9] leaves 5 and 9. Keeping out 0 matters because getCurrentGameId returns 0
                    // for "no question".
                    if (id.IsInt() && id.GetInt() > 0) level->Questions.push_back(id.GetInt());
                }
            }
        }
        // A level with nothing to play would end as soon as it starts.
        if (level->Questions.empty()) {
            ++refused;
            continue;
        }
        // The cut comes after the filtering, so dropped ids do not use up places.
        if (level->Questions.size() > ProgressionManager::kMaxQuestionsPerLevel) {
            level->Questions.resize(ProgressionManager::kMaxQuestionsPerLevel);
        }
        // Numbered like the regions, by the levels kept, so refused levels leave no gap and
        // getProgressionLevelInfoById can index by id - 1.
        level->Level_id = static_cast<int>(out.size()) + 1;
        if (level->Level_name.empty()) level->Level_name = std::to_string(level->Level_id);
        out.push_back(std::move(level));
    }
    return refused;
}

int ProgressionFiles::readAppreciations(const rapidjson::Value& list,
                                        std::vector<std::unique_ptr<ProgressionAppreciationInfo>>& out) {
    if (!list.IsArray()) return 1;
    int refused = 0;
    for (const auto& element : list.GetArray()) {
        if (!element.IsObject()) {
            ++refused;
            continue;
        }
        auto set = std::make_unique<ProgressionAppreciationInfo>();
        // Unlike region and level ids, this one is taken from the file as it stands, and is 0 when
        // missing.
        set->Appreciation_id = intMember(element, "Appreciation_id");
        for (const char* name : {"Msg_1", "Msg_2", "Msg_3"}) {
            std::string message;
            // Missing and empty texts are skipped and later ones move up. A set with just Msg_2
            // "B" starts as "B" and is then filled up by position to "B", "Great!", "Excellent!".
            if (stringMember(element, name, message) && !message.empty()) set->messages.push_back(message);
        }
        if (set->messages.empty()) {
            ++refused;
            continue;
        }
        // The game screen shows the second and third text of a set
        // after two and three clean solves.
        const auto& defaults = ProgressionManager::defaultAppreciations();
        while (set->messages.size() < defaults.size()) set->messages.push_back(defaults[set->messages.size()]);
        out.push_back(std::move(set));
    }
    return refused;
}

namespace {

// Without a praise set read, the default praise is the one set.
void addDefaultPraise(std::vector<std::unique_ptr<ProgressionAppreciationInfo>>& out) {
    if (!out.empty()) return;
    auto set = std::make_unique<ProgressionAppreciationInfo>();
    set->Appreciation_id = 1;
    set->messages = ProgressionManager::defaultAppreciations();
    out.push_back(std::move(set));
}

// Reads the packaged copy of a progression file through the game's checked
// reader: a copy that is empty, damaged, not a list or without one record
// the screens can use is refused in one log line with its reason; records
// passed over in a copy kept are counted in another.
template <typename Info, typename Read>
void readPackagedFile(const std::string& file, const std::string& what, std::vector<std::unique_ptr<Info>>& out,
                      Read read) {
    rapidjson::Document doc;
    int refused = 0;
    const std::string path = engine::json::packagedPath(file);
    // The check passed to the reader returns an empty string to accept the copy, or the reason to
    // refuse it. The records are built inside the check, because whether any is usable is known
    // only after reading them.
    const bool found = !path.empty() && engine::json::readCheckedFile(doc, path, "ProgressionFiles", [&](const rapidjson::Document& d) {
        if (!d.IsArray()) return "not a list of " + what;
        // The readers append and number from the list's size, so records left from an earlier load
        // would push every new id up.
        out.clear();
        refused = read(d, out);
        if (!out.empty()) return std::string();
        return "no usable " + what;
    });
    if (!found) {
        // A refused or missing copy must not leave records of an earlier load behind.
        out.clear();
        return;
    }
    logRefused(file.c_str(), refused, what.c_str());
}

}  // namespace

int ProgressionFiles::readAppreciations(const std::string& text,
                                        std::vector<std::unique_ptr<ProgressionAppreciationInfo>>& out) {
    rapidjson::Document doc;
    // The default praise is added even when the text was damaged, so `out` always ends with at
    // least one set, while the returned count still reports the damage.
    const int refused = readArray(text, doc) ? readAppreciations(doc, out) : (text.empty() ? 0 : 1);
    addDefaultPraise(out);
    return refused;
}

// ---- the manager -------------------------------------------------------------------

ProgressionManager::ProgressionManager() { games::breadcrumb("ProgressionManager", "Constructor"); }

ProgressionManager::~ProgressionManager() { games::breadcrumb("ProgressionManager", "Destructor"); }

const std::vector<std::string>& ProgressionManager::defaultAppreciations() {
    // These texts also set the least length of a praise set, as shorter sets are filled up from
    // here by position.
    static const std::vector<std::string> texts = {"Good!", "Great!", "Excellent!"};
    return texts;
}

// The position comes last because it is clamped to the levels just read. Level pointers handed out
// earlier are dead after this call. The regions are left as they are, since parseRegionJson fills
// them separately, and the result is true even when a file could not be read.
bool ProgressionManager::initialise() {
    // Nothing may keep the old records: the current position is rebuilt
    // from the store below.
    currentLevel = nullptr;
    currentRegion = nullptr;
    levels.clear();
    appreciations.clear();
    isAllLevelsCompleted = false;
    isLevelComplete = false;
    parseLevelJson();
    parseAppreciationJson();
    loadUserSavedProgress();
    return true;
}

// One file serves every language, as each record carries its names by language. Rereading frees
// the old records, so currentRegion has to be set again afterwards, for instance by
// loadUserSavedProgress.
void ProgressionManager::parseRegionJson() {
    readPackagedFile(kRegionsFile, "regions", regions,
                     [](const rapidjson::Value& d, auto& out) { return ProgressionFiles::readRegions(d, out); });
}

void ProgressionManager::parseLevelJson() {
    // Only one of the twelve names may become part of a path.
    if (!isKnownLanguageName(me_Language)) return;
    // For ENGLISH this gives LevelData/Progression/Levels_ENGLISH.json. An unknown language
    // returns before this, leaving the list as initialise emptied it.
    const std::string file = "LevelData/Progression/Levels_" + me_Language + ".json";
    readPackagedFile(file, "levels", levels,
                     [](const rapidjson::Value& d, auto& out) { return ProgressionFiles::readLevels(d, out); });
}

// Languages outside these four fall back to English praise: HINDI, for example, gives ENGLISH.
std::string ProgressionManager::getLocalisationLanguage() {
    for (const char* own : {"ENGLISH", "MALAYALAM", "KANNADA", "TAMIL"}) {
        if (me_Language == own) return own;
    }
    return "ENGLISH";
}

void ProgressionManager::parseAppreciationJson() {
    const std::string file = appreciationFileFor(getLocalisationLanguage());
    readPackagedFile(file, "praise sets", appreciations,
                     [](const rapidjson::Value& d, auto& out) { return ProgressionFiles::readAppreciations(d, out); });
    addDefaultPraise(appreciations);
}

// Levels beyond the regions' total belong to the last region. With regions of 10 and 15 levels,
// level 26 finds no region id and gets region 2. The result is null only when there are no
// regions.
ProgressionRegionInfo* ProgressionManager::regionForLevel(int levelId) const {
    if (regions.empty()) return nullptr;
    if (ProgressionRegionInfo* region = getProgressionRegionInfoById(getRegionIdForLevelNumber(levelId))) {
        return region;
    }
    return regions.back().get();
}

void ProgressionManager::loadUserSavedProgress() {
    UserConfiguration* saved = configuration();
    // Checked before the level data and the clamping: the stored level of a finished game is one
    // past the last, and clamping would put the player back on the last level.
    if (saved->isPlayerCompletedGame()) {
        setPlayerCompletedAllLevels();
        return;
    }
    // Nothing is written to the store here, so the saved position survives a run in which the data
    // could not be read.
    if (!hasUsableData()) {
        currentLevel = nullptr;
        currentRegion = nullptr;
        currentQuestion = 0;
        return;
    }
    // A stored position from an older, longer level file, or one written
    // by hand, is brought into range; the region always follows from the
    // level.
    const int count = static_cast<int>(levels.size());
    // With 40 levels, a stored 57 becomes 40 and a stored 0 becomes 1. The clamp needs a count of
    // at least 1.
    const int level = std::clamp(saved->getCurrentLevelId(), 1, count);
    currentLevel = getProgressionLevelInfoById(level);
    currentRegion = regionForLevel(level);
    const int questions = static_cast<int>(currentLevel->Questions.size());
    // The upper bound cannot fall below 0, because readLevels refuses a level without questions.
    currentQuestion = std::clamp(saved->getCurrentQuestionId(), 0, questions - 1);
    // Each value is written back only when it had to change, so an ordinary load writes nothing.
    if (level != saved->getCurrentLevelId()) saved->setCurrentLevelId(level);
    if (currentRegion->Region_id != saved->getCurrentRegionId()) saved->setCurrentRegionId(currentRegion->Region_id);
    if (currentQuestion != saved->getCurrentQuestionId()) saved->setCurrentQuestionId(currentQuestion);
}

// Starts an earlier level again from its first question, in memory only; the store keeps the real
// position. The saved level, a later one or an id that does not exist loads the saved position
// instead.
void ProgressionManager::reInitialise(int levelId) {
    UserConfiguration* saved = configuration();
    ProgressionLevelInfo* level = getProgressionLevelInfoById(levelId);
    if (levelId >= saved->getCurrentLevelId() || level == nullptr) {
        loadUserSavedProgress();
        return;
    }
    isAllLevelsCompleted = false;
    currentLevel = level;
    currentRegion = regionForLevel(levelId);
    currentQuestion = 0;
}

void ProgressionManager::setNextQuestion() {
    if (currentLevel == nullptr || isAllLevelsCompleted) return;
    UserConfiguration* saved = configuration();
    isAllLevelsCompleted = false;
    ++currentQuestion;
    const int levelId = currentLevel->Level_id;
    // Only the level the player is really on moves the stored question; a
    // replayed earlier one leaves it alone, start and end.
    const bool savedLevel = levelId == saved->getCurrentLevelId();
    // After the last question this briefly stores an index one past the end; the write at the
    // bottom sets it to 0, and loadUserSavedProgress would clamp it if that write were not
    // reached. `savedLevel` is worked out before the stored level moves, as the bottom write still
    // needs the old answer.
    if (savedLevel) saved->setCurrentQuestionId(currentQuestion);
    if (currentQuestion < static_cast<int>(currentLevel->Questions.size())) {
        isLevelComplete = false;
        return;
    }
    currentQuestion = 0;
    isLevelComplete = true;
    const int next = levelId + 1;
    // Progress only moves forward. Finishing level 5 when 5 is stored saves 6; replaying level 2
    // with 7 stored leaves 7, though the player goes on to level 3 in memory.
    if (next > saved->getCurrentLevelId()) saved->setCurrentLevelId(next);
    if (next > static_cast<int>(levels.size())) {
        // The flag must be stored as well as the level number, since loadUserSavedProgress
        // recognises a finished game by the flag.
        saved->setPlayerCompletedGame();
        setPlayerCompletedAllLevels();
    } else {
        currentLevel = getProgressionLevelInfoById(next);
        ProgressionRegionInfo* region = regionForLevel(next);
        if (region != nullptr && region != currentRegion) {
            // The stored region, too, only moves forward, so crossing a border during a replay
            // does not set it back.
            if (region->Region_id > saved->getCurrentRegionId()) saved->setCurrentRegionId(region->Region_id);
            currentRegion = region;
        }
    }
    if (savedLevel) saved->setCurrentQuestionId(currentQuestion);
}

// Puts the position on end records one past the real lists: with 40 levels and 6 regions, level 41
// and region 7. They are owned apart from the lists, so the lookups by id do not find them, but
// "one before the current" still gives the last real level and region. The end level has no
// questions added, so getCurrentGameId returns 0 for it.
void ProgressionManager::setPlayerCompletedAllLevels() {
    isAllLevelsCompleted = true;
    m_completedLevel = std::make_unique<ProgressionLevelInfo>();
    m_completedLevel->Level_id = static_cast<int>(levels.size()) + 1;
    m_completedRegion = std::make_unique<ProgressionRegionInfo>();
    m_completedRegion->Region_id = static_cast<int>(regions.size()) + 1;
    currentLevel = m_completedLevel.get();
    currentRegion = m_completedRegion.get();
    currentQuestion = 0;
}

// 0 means there is no question to play; a real id is always positive because readLevels drops the
// others.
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

// Adds up level counts until they reach the level. With regions of 10 and 15, level 10 is in
// region 1, level 11 in region 2, and level 26 gives 0, which regionForLevel turns into the last
// region.
int ProgressionManager::getRegionIdForLevelNumber(int levelId) const {
    int sum = 0;
    for (const auto& region : regions) {
        sum += region->Number_of_levels;
        if (sum >= levelId) return region->Region_id;
    }
    return 0;
}

// Gives the level's place within its region, counted from 1: with regions of 10 and 15, level 12
// in region 2 is 12 - 10 = 2. A null region or one not in the list, such as the end record, has
// all regions' levels taken off, so level 26 gives 1. Without regions the level number itself is
// returned.
int ProgressionManager::getLevelIdInRegion(int levelId, const ProgressionRegionInfo* region) const {
    if (regions.empty()) return levelId;
    int before = 0;
    for (const auto& r : regions) {
        if (region != nullptr && r->Region_id == region->Region_id) return levelId - before;
        before += r->Number_of_levels;
    }
    return levelId - before;
}

// Meant for use after setNextQuestion has moved on, when the finished level is the one before the
// current. It is null on level 1 and without a current level, and after the whole game it gives
// the last level.
ProgressionLevelInfo* ProgressionManager::getCompletedLeveInfo() const {
    if (currentLevel == nullptr || currentLevel->Level_id <= 1) return nullptr;
    return getProgressionLevelInfoById(currentLevel->Level_id - 1);
}

ProgressionRegionInfo* ProgressionManager::getCompletedRegionInfo() const {
    if (currentRegion == nullptr || currentRegion->Region_id <= 1) return nullptr;
    return getProgressionRegionInfoById(currentRegion->Region_id - 1);
}

// The fewer hints the player holds, the larger the reward. For a region of 12 levels, 9 hints or
// fewer earn 25, 10 to 19 earn 12 + 5 = 17, and 20 or more earn 12. Without a current region the
// size counts as 0.
int ProgressionManager::getRegionCompleteHintReward() const {
    const int hints = PlayerController::sharedController()->getHintCount();
    const int n = currentRegion != nullptr ? currentRegion->Number_of_levels : 0;
    if (hints <= 9) return 25;
    if (hints <= 19) return n + 5;
    return n;
}

float ProgressionManager::getScaleFector(const engine::Size& content, const engine::Size& target) {
    return Globals::getScaleFector(content.width, content.height, target.width, target.height);
}
