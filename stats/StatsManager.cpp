// The statistics store: start-up, reload, records, saving and the hand-off
// of the store's texts to the Java side.

#include "stats/StatsManager.h"

#include <algorithm>

#include "backend/PlayerController.h"
#include "common/Globals.h"
#include "engine/platform/FileUtils.h"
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

// A played-ids text the store can work with: it parses and holds a
// "PlayedIds" object.
bool isUsablePlayedIds(const std::string& text) {
    rapidjson::Document doc;
    return StatsJson::parse(doc, text) && StatsJson::object(&doc, "PlayedIds") != nullptr;
}

}  // namespace

StatsManager::StatsManager() {
    m_Document.SetObject();

    // The statistics text. A stored file that cannot be used is moved aside
    // and counts as missing: the Java side's copy or the packaged file then
    // start the store, so no save can later write an empty store over it.
    std::string text = StatsJson::readWritable(kStatsFile);
    if (!text.empty() && !isUsableStats(text)) {
        StatsJson::keepAside(kStatsFile);
        text.clear();
    }
    if (text.empty()) {
        me_StringStatsJson.clear();
        bridge()->fetchJsonData();
        if (!me_StringStatsJson.empty() && isUsableStats(me_StringStatsJson)) {
            text = me_StringStatsJson;
        } else {
            text = FileUtils::getInstance()->getStringFromFile(kPackagedStats);
            // Without a usable packaged file the store starts from the
            // defaults of every member.
            if (!isUsableStats(text)) text = "{\"Stats\":{}}";
        }
    }

    m_Document.Parse<StatsJson::kParseFlags>(text.data(), text.size());
    m_iParseError = static_cast<int>(m_Document.GetParseError());
    m_uParseOffset = m_Document.GetErrorOffset();

    m_strStatsData = normalisedText(true);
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
    const std::string text = me_StringStatsJson;
    m_Document.Parse<StatsJson::kParseFlags>(text.data(), text.size());
    m_iParseError = static_cast<int>(m_Document.GetParseError());
    m_uParseOffset = m_Document.GetErrorOffset();
    if (m_Document.HasParseError()) {
        m_Document.SetObject();
        return;
    }
    if (StatsJson::object(&m_Document, "Stats") != nullptr) {
        m_strStatsData = normalisedText(false);
        delete m_pStatsObserver;
        m_pStatsObserver = new StatsObserver(m_strStatsData);
        SaveStats();
    }
    updateDataFromPermanentMem();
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
    if (StatsJson::writeWritable(kStatsFile, text)) m_strStatsData = text;
}

void StatsManager::OnApplicationQuit() {
    SaveStats();
    sendJsons();
}

void StatsManager::sendJsons() {
    bridge()->SendJsonData(StatsJson::readWritable(kStatsFile), StatsJson::readWritable(kPlayedFile));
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
