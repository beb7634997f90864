// The statistics store: start-up, reload, records, saving and the hand-off
// of the store's texts to the Java side.

#include "stats/StatsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/StatsJson.h"
#include "stats/StatsLanguages.h"

using engine::FileUtils;
using rapidjson::Value;

namespace {

const char* const kStatsFile = "StatsData.json";
const char* const kPlayedFile = "WH_GD";
const char* const kPackagedStats = "StatsData/StatsData.json";

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }

// A statistics text the store can start from: it parses and holds a
// "Stats" object.
bool isUsableStats(const std::string& text) {
    rapidjson::Document doc;
    return StatsJson::parse(doc, text) && StatsJson::object(&doc, "Stats") != nullptr;
}

// Whether a statistics text from outside holds only values the store can
// take: every member it knows of has its type and lies in its range
// (counts from 0, a language's puzzle counter up to its cap + 1, times
// finite and from 0). Members it does not know of are ignored.
bool isAcceptableStats(const Value& stats) {
    if (!stats.IsObject()) return false;
    auto count = [](const Value* v, int highest) {
        return v == nullptr || (v->IsInt() && v->GetInt() >= 0 && v->GetInt() <= highest);
    };
    auto time = [](const Value* v) {
        return v == nullptr || (v->IsNumber() && std::isfinite(v->GetDouble()) && v->GetDouble() >= 0.0);
    };
    auto flag = [](const Value* v) { return v == nullptr || v->IsBool(); };
    const int any = std::numeric_limits<int>::max();
    for (const char* name : {"StarsCount", "CoinsCount", "XPCount", "JackpotsWon", "MiniRollCount", "FreeHintCount",
                             "TotalPuzzlePlayed", "TotalSessionPlayed"}) {
        if (!count(StatsJson::member(&stats, name), any)) return false;
    }
    for (const char* name : {"TutorialChallenge", "TutorialClue", "TutorialAnswer"}) {
        if (!flag(StatsJson::member(&stats, name))) return false;
    }
    for (const char* group : {"LanguageStats", "RushLanguageStats"}) {
        const Value* records = StatsJson::member(&stats, group);
        if (records == nullptr) continue;
        if (!records->IsObject()) return false;
        const bool quest = std::string(group) == "LanguageStats";
        for (int i = 0; i < StatsLanguages::kCount; ++i) {
            const StatsLanguage* language = StatsLanguages::statsOrder(i);
            const Value* entry = StatsJson::member(records, language->name);
            if (entry == nullptr) continue;
            if (!entry->IsObject()) return false;
            if (quest && !count(StatsJson::member(entry, "PuzzleCount"), language->puzzleCap + 1)) return false;
            for (const char* name : {"HintsUsed", "SessionCount", "BestScore", "WordCount"}) {
                if (!count(StatsJson::member(entry, name), any)) return false;
            }
            for (const char* name : {"ShortestTime", "LongestTime", "TotalTime"}) {
                if (!time(StatsJson::member(entry, name))) return false;
            }
        }
    }
    return true;
}

// The larger of two members of the same name (both integers or both
// numbers), written into `into`.
void keepLarger(Value& into, const Value& current, const char* name) {
    auto it = into.FindMember(name);
    auto was = current.FindMember(name);
    if (it == into.MemberEnd() || was == current.MemberEnd()) return;
    if (it->value.IsInt() && was->value.IsInt()) {
        if (was->value.GetInt() > it->value.GetInt()) it->value.SetInt(was->value.GetInt());
    } else if (it->value.IsNumber() && was->value.IsNumber()) {
        if (was->value.GetDouble() > it->value.GetDouble()) it->value.SetDouble(was->value.GetDouble());
    }
}

// A shortest time of 0 means none recorded: the shorter of two recorded
// times, else whichever was recorded.
void keepShortest(Value& into, const Value& current) {
    auto it = into.FindMember("ShortestTime");
    auto was = current.FindMember("ShortestTime");
    if (it == into.MemberEnd() || was == current.MemberEnd() || !it->value.IsNumber() || !was->value.IsNumber())
        return;
    const double a = it->value.GetDouble();
    const double b = was->value.GetDouble();
    if (b > 0.0 && (a <= 0.0 || b < a)) it->value.SetDouble(b);
}

// A normalised text from outside merged with the store's current values
// so that no counter, total or best result goes down.
std::string neverLower(const std::string& incoming, const Value& current) {
    rapidjson::Document out;
    if (!StatsJson::parse(out, incoming) || !current.IsObject()) return incoming;
    for (const char* group : {"LanguageStats", "RushLanguageStats"}) {
        auto records = out.FindMember(group);
        const Value* held = StatsJson::object(&current, group);
        if (records == out.MemberEnd() || !records->value.IsObject() || held == nullptr) continue;
        for (auto& entry : records->value.GetObject()) {
            const Value* was = StatsJson::object(held, entry.name.GetString());
            if (was == nullptr || !entry.value.IsObject()) continue;
            for (const char* name : {"PuzzleCount", "HintsUsed", "SessionCount", "BestScore", "WordCount",
                                     "LongestTime", "TotalTime"}) {
                keepLarger(entry.value, *was, name);
            }
            keepShortest(entry.value, *was);
        }
    }
    for (const char* name : {"StarsCount", "XPCount", "JackpotsWon", "TotalPuzzlePlayed", "TotalSessionPlayed"}) {
        keepLarger(out, current, name);
    }
    return StatsJson::write(out);
}

// A played-ids text the store can work with: it parses and holds a
// "PlayedIds" object.
bool isUsablePlayedIds(const std::string& text) {
    rapidjson::Document doc;
    return StatsJson::parse(doc, text) && StatsJson::object(&doc, "PlayedIds") != nullptr;
}

}  // namespace

StatsManager::StatsManager() {
    m_Document.SetObject();
    StatsJson::removeStaleTemporaries();

    // The statistics text. A stored file that cannot be used is moved aside
    // and counts as missing: the Java side's copy or the packaged file then
    // start the store, so no save can later write an empty store over it.
    std::string text = StatsJson::readWritable(kStatsFile);
    if (!text.empty() && !isUsableStats(text)) {
        StatsJson::keepAside(kStatsFile);
        text.clear();
    }
    bool starting = false;
    if (text.empty()) {
        me_StringStatsJson.clear();
        bridge()->fetchJsonData();
        if (!me_StringStatsJson.empty() && isUsableStats(me_StringStatsJson)) {
            text = me_StringStatsJson;
        } else {
            starting = true;
            text = FileUtils::getInstance()->getStringFromFile(kPackagedStats);
            // Without a usable packaged file the store starts from the
            // defaults of every member.
            if (!isUsableStats(text)) {
                std::fprintf(stderr, "StatsManager: refused the packaged %s (empty or damaged): every member starts at "
                                     "its default\n",
                             kPackagedStats);
                text = "{\"Stats\":{}}";
            }
        }
    }

    const engine::json::ParseResult parsed = engine::json::parseFirst(m_Document, text);
    if (!parsed) m_Document.SetObject();
    m_iParseError = static_cast<int>(parsed.code);
    m_uParseOffset = parsed.offset;

    m_strStatsData = normalisedText(true);
    // Without a usable file or Java copy the store's own keys still hold the
    // player's progress (the file may have been damaged or never written):
    // they win over the starting values of the packaged file.
    if (starting) m_strStatsData = withStoredCounters(m_strStatsData);
    m_pStatsObserver = new StatsObserver(m_strStatsData);

    // The played-ids file: a damaged one is moved aside too, so that the
    // next recorded puzzle is written again instead of being dropped.
    std::string played = StatsJson::readWritable(kPlayedFile);
    if (!played.empty() && !isUsablePlayedIds(played)) {
        StatsJson::keepAside(kPlayedFile);
        played.clear();
    }
    if (played.empty()) {
        me_StringWHJson.clear();
        bridge()->fetchJsonData();
        if (!me_StringWHJson.empty()) {
            updateDataFromPermanentMem();
        } else {
            saveQuestionNumbers();
        }
    }
    updateQuestionNumbersInArrays();
    setXpDataForFirstTime();
}

StatsManager::~StatsManager() {
    delete m_pStatsObserver;
    m_pStatsObserver = nullptr;
}

std::string StatsManager::getPlayedJson() const { return StatsJson::readWritable(kPlayedFile); }

void StatsManager::reloadData() {
    m_bIsDataReloaded = false;
    if (me_StringStatsJson.empty()) {
        bridge()->fetchJsonData();
        if (me_StringStatsJson.empty()) {
            sendJsons();
            return;
        }
    }
    m_bIsDataReloaded = true;
    // Each copy from the Java side is applied once: a later reload asks for
    // the copy the Java side holds then, instead of rolling the store back to
    // this one again.
    const std::string text = std::move(me_StringStatsJson);
    const std::string played = std::move(me_StringWHJson);
    me_StringStatsJson.clear();
    me_StringWHJson.clear();
    rapidjson::Document incoming;
    const engine::json::ParseResult parsed = engine::json::parseFirst(incoming, text);
    m_iParseError = static_cast<int>(parsed.code);
    m_uParseOffset = parsed.offset;
    if (!parsed) {
        std::fprintf(stderr, "StatsManager: reload text refused (%s)\n", parsed.describe().c_str());
        return;
    }
    const Value* stats = StatsJson::member(&incoming, "Stats");
    if (stats != nullptr && stats->IsObject()) {
        // A text from outside that fails the type and range checks is
        // refused as a whole: nothing of it is applied or handed back.
        if (!isAcceptableStats(*stats)) {
            std::fprintf(stderr, "StatsManager: reload text refused (a member of the wrong type or range)\n");
            return;
        }
        m_Document.Swap(incoming);
        rapidjson::Document held;
        Value current;
        if (m_pStatsObserver) current = m_pStatsObserver->GetJsonData(held.GetAllocator());
        m_strStatsData = neverLower(normalisedText(false), current);
        // The records are updated in place: a record a screen holds stays
        // valid.
        if (m_pStatsObserver)
            m_pStatsObserver->reload(m_strStatsData);
        else
            m_pStatsObserver = new StatsObserver(m_strStatsData);
        SaveStats();
    }
    rebuildPlayedIdsFrom(played);
    updateQuestionNumbersInArrays();
    sendJsons();
}

std::string StatsManager::normalisedText(bool atStartUp) {
    rapidjson::Document out;
    out.SetObject();
    auto& a = out.GetAllocator();

    Value quest(rapidjson::kObjectType);
    Value rush(rapidjson::kObjectType);
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const char* name = StatsLanguages::statsOrder(i)->name;
        quest.AddMember(Value(name, a), getLanguageJson(name, a), a);
    }
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const char* name = StatsLanguages::statsOrder(i)->name;
        rush.AddMember(Value(name, a), getRushLanguageJson(name, a), a);
    }
    out.AddMember("LanguageStats", quest, a);
    out.AddMember("RushLanguageStats", rush, a);

    const Value* stats = StatsJson::object(&m_Document, "Stats");
    auto copyInt = [&](const char* name, int defaultValue) {
        out.AddMember(Value(name, a), Value(StatsJson::readInt(StatsJson::member(stats, name), defaultValue)), a);
    };
    copyInt("StarsCount", 1);
    copyInt("CoinsCount", 125);
    copyInt("XPCount", 0);
    copyInt("JackpotsWon", 0);
    copyInt("MiniRollCount", 1);

    const Value* storedHints = StatsJson::member(stats, "FreeHintCount");
    int hints = StatsJson::readInt(storedHints, 10);
    if (atStartUp) {
        // The wallet may hold more hints than the stored text knows of.
        const int wallet = PlayerController::sharedController()->getHintCount();
        hints = std::max(storedHints != nullptr ? hints : 10, wallet);
    }
    out.AddMember("FreeHintCount", hints, a);

    copyInt("TotalPuzzlePlayed", 0);
    copyInt("TotalSessionPlayed", 0);
    auto copyFlag = [&](const char* name) {
        out.AddMember(Value(name, a), Value(StatsJson::readTrue(StatsJson::member(stats, name), true)), a);
    };
    copyFlag("TutorialChallenge");
    copyFlag("TutorialClue");
    copyFlag("TutorialAnswer");
    return StatsJson::write(out);
}

std::string StatsManager::withStoredCounters(const std::string& normalised) {
    rapidjson::Document out;
    if (!StatsJson::parse(out, normalised)) return normalised;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    auto records = out.FindMember("LanguageStats");
    if (records != out.MemberEnd() && records->value.IsObject()) {
        for (auto& entry : records->value.GetObject()) {
            const StatsLanguage* language = StatsLanguages::find(entry.name.GetString());
            if (language == nullptr || !entry.value.IsObject()) continue;
            const std::string key = StatsLanguages::levelKey(*language);
            auto count = entry.value.FindMember("PuzzleCount");
            if (store->isValueForKey(key.c_str()) && count != entry.value.MemberEnd())
                count->value.SetInt(StatsLanguages::clampCounter(*language, store->getIntegerForKey(key.c_str())));
        }
    }
    const std::pair<const char*, const char*> counters[] = {{"StarsCount", "LEVEL_PLAYER"},
                                                            {"XPCount", "XPCount"},
                                                            {"JackpotsWon", "JackpotsWon"},
                                                            {"MiniRollCount", "MiniRollCount"},
                                                            {"TotalPuzzlePlayed", "TotalPuzzlePlayed"},
                                                            {"TotalSessionPlayed", "TotalSessionPlayed"}};
    for (const auto& c : counters) {
        auto it = out.FindMember(c.first);
        if (it != out.MemberEnd() && store->isValueForKey(c.second)) it->value.SetInt(store->getIntegerForKey(c.second));
    }
    const std::pair<const char*, const char*> flags[] = {{"TutorialChallenge", "TUTORIAL_CHALLENGE"},
                                                         {"TutorialClue", "TUTORIAL_CLUE"},
                                                         {"TutorialAnswer", "TUTORIAL_ANSWER"}};
    for (const auto& f : flags) {
        auto it = out.FindMember(f.first);
        if (it != out.MemberEnd() && store->isValueForKey(f.second)) it->value.SetBool(store->getBoolForKey(f.second));
    }
    return StatsJson::write(out);
}

Value StatsManager::getLanguageJson(const std::string& language, rapidjson::MemoryPoolAllocator<>& a) {
    const Value* entry = StatsJson::object(
        StatsJson::object(StatsJson::object(&m_Document, "Stats"), "LanguageStats"), language.c_str());
    Value out(rapidjson::kObjectType);
    out.AddMember("PuzzleCount", StatsJson::readInt(StatsJson::member(entry, "PuzzleCount"), 1), a);
    out.AddMember("HintsUsed", StatsJson::readInt(StatsJson::member(entry, "HintsUsed"), 0), a);
    for (const char* name : {"ShortestTime", "LongestTime", "TotalTime"}) {
        const float t = StatsJson::readFloat(StatsJson::member(entry, name), 0.0f);
        out.AddMember(Value(name, a), Value(static_cast<double>(t)), a);
    }
    return out;
}

Value StatsManager::getRushLanguageJson(const std::string& language, rapidjson::MemoryPoolAllocator<>& a) {
    const Value* entry = StatsJson::object(
        StatsJson::object(StatsJson::object(&m_Document, "Stats"), "RushLanguageStats"), language.c_str());
    Value out(rapidjson::kObjectType);
    for (const char* name : {"SessionCount", "BestScore", "WordCount", "HintsUsed"}) {
        out.AddMember(Value(name, a), Value(StatsJson::readInt(StatsJson::member(entry, name), 0)), a);
    }
    for (const char* name : {"ShortestTime", "LongestTime", "TotalTime"}) {
        const float t = StatsJson::readFloat(StatsJson::member(entry, name), 0.0f);
        out.AddMember(Value(name, a), Value(static_cast<double>(t)), a);
    }
    return out;
}

void StatsManager::UpdateStats(const std::string& language, int puzzleCount, int hintsUsed, float time) {
    if (m_pStatsObserver) m_pStatsObserver->UpdateLanguageStats(language, puzzleCount, hintsUsed, time);
}

void StatsManager::UpdateRushStats(const std::string& language, int sessions, int bestScore, int words, int hints,
                                   float time) {
    if (m_pStatsObserver) {
        m_pStatsObserver->UpdateRushLanguageStats(language, sessions, bestScore, words, hints, time);
    }
}

void StatsManager::UpdateStatsFromSync(const std::string& language, int puzzleCount, int hintsUsed,
                                       float shortestTime, float longestTime, float totalTime) {
    if (m_pStatsObserver) {
        m_pStatsObserver->UpdateLanguageStatsFromSync(language, puzzleCount, hintsUsed, shortestTime, longestTime,
                                                      totalTime);
    }
}

void StatsManager::UpdateRushStatsFromSync(const std::string& language, int sessions, int bestScore, int words,
                                           int hints, float shortestTime, float longestTime, float totalTime) {
    if (m_pStatsObserver) {
        m_pStatsObserver->UpdateRushLanguageStatsFromSync(language, sessions, bestScore, words, hints, shortestTime,
                                                          longestTime, totalTime);
    }
}

void StatsManager::SaveStats() {
    rapidjson::Document doc;
    doc.SetObject();
    auto& a = doc.GetAllocator();
    Value stats;  // null while there is no observer
    if (m_pStatsObserver) stats = m_pStatsObserver->GetJsonData(a);
    doc.AddMember("Stats", stats, a);
    const std::string text = StatsJson::write(doc);
    if (StatsJson::writeWritable(kStatsFile, text)) {
        m_strStatsData = text;
        m_strUnsavedStats.clear();
        return;
    }
    // The old file stays; the Java side gets the text that was meant to be
    // saved, and the next save writes the store again.
    std::fprintf(stderr, "StatsManager: %s could not be written; kept for the next save\n", kStatsFile);
    m_strUnsavedStats = text;
}

void StatsManager::OnApplicationQuit() {
    SaveStats();
    sendJsons();
}

void StatsManager::sendJsons() {
    const std::string stats = m_strUnsavedStats.empty() ? StatsJson::readWritable(kStatsFile) : m_strUnsavedStats;
    bridge()->SendJsonData(stats, StatsJson::readWritable(kPlayedFile));
}

Value StatsManager::GetJsonData(rapidjson::MemoryPoolAllocator<>& a) {
    Value out(rapidjson::kObjectType);
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const std::string name = getLanguageName(i);
        const int n = getPuzzCountForLanguage(name);
        Value list(rapidjson::kArrayType);
        for (int k = 1; k <= n; ++k) {
            Value entry(rapidjson::kObjectType);
            entry.AddMember("GameId", k, a);
            entry.AddMember("Status", false, a);
            list.PushBack(entry, a);
        }
        out.AddMember(Value(name.c_str(), a), list, a);
    }
    return out;
}
