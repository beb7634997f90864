// The statistics store's played puzzle ids of the word hunt: the in-memory
// lists and the file "WH_GD" ({"PlayedIds":{LANGUAGE:{"Ids":[...],
// "PuzzleCount":n,"PuzzleCountMulti":m},...}}, compact, languages in the
// language index order).

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/Globals.h"
#include "engine/storage/UserDefault.h"
#include "stats/StatsJson.h"
#include "stats/StatsLanguages.h"
#include "stats/StatsManager.h"

using rapidjson::Value;

namespace {

const char* const kPlayedFile = "WH_GD";
// The puzzle last solved, kept in the key-value store until "WH_GD" holds
// it: {"Language":L,"GameId":id,"PuzzleCount":n,"Repeat":b}. It is set in
// the same commit as the puzzle's coins, so a kill between that commit and
// the file's write leaves it to be written at the next launch, and never a
// puzzle marked played but unpaid (or paid and offered again).
const char* const kRecordedKey = "WH_GD_PENDING";

// The "Ids" of an entry as integers; elements that are not game ids of the
// language (not numbers, or outside 1..its highest id) are dropped, and of
// a list longer than the language has ids only the newest are kept.
std::vector<int> readIds(const Value* entry, const StatsLanguage& language) {
    std::vector<int> ids;
    const int highest = StatsLanguages::highestGameId(language);
    const Value* list = StatsJson::member(entry, "Ids");
    if (list != nullptr && list->IsArray()) {
        for (const Value& v : list->GetArray()) {
            if (!v.IsNumber()) continue;
            const int id = StatsJson::readInt(&v, 0);
            if (id >= 1 && id <= highest) ids.push_back(id);
        }
    }
    if (ids.size() > static_cast<std::size_t>(highest)) ids.erase(ids.begin(), ids.end() - highest);
    return ids;
}

Value idArray(const std::vector<int>& ids, rapidjson::MemoryPoolAllocator<>& a) {
    Value list(rapidjson::kArrayType);
    for (int id : ids) list.PushBack(id, a);
    return list;
}

Value entryValue(const std::vector<int>& ids, int count, int multiCount, rapidjson::MemoryPoolAllocator<>& a) {
    Value entry(rapidjson::kObjectType);
    entry.AddMember("Ids", idArray(ids, a), a);
    entry.AddMember("PuzzleCount", count, a);
    entry.AddMember("PuzzleCountMulti", multiCount, a);
    return entry;
}

// The "PlayedIds" object of a parsed text, or null.
const Value* playedIdsOf(const rapidjson::Document& doc) { return StatsJson::object(&doc, "PlayedIds"); }

// One language's stored entry.
struct PlayedEntry {
    std::vector<int> ids;
    int count = 0;       // "PuzzleCount"
    int multiCount = 0;  // "PuzzleCountMulti"
};

// The progression index lies in 0..pool - 1 (the loaders use it as an
// index) and the multiplayer counter is never negative.
PlayedEntry readEntry(const Value* entry, const StatsLanguage& language) {
    PlayedEntry out;
    out.ids = readIds(entry, language);
    out.count = StatsLanguages::clampProgressionIndex(
        language, StatsJson::readInt(StatsJson::member(entry, "PuzzleCount"), 0));
    out.multiCount = std::max(0, StatsJson::readInt(StatsJson::member(entry, "PuzzleCountMulti"), 0));
    return out;
}

// The entry of a language built from its level counter, as for a missing
// file: its first n game ids played, the progression index at the start.
// The counter includes the puzzle the player is on (it is 1 on a fresh
// install), so a new player's file lists game id 1 in every language. This
// is the rule for stores that predate the file, and new installs keep it:
// a new player loses no puzzle by it, since the quest and the Challenge
// pass id 1 over only until the language's pool is used up, when the list
// is emptied and the ids come round again from the list's second place.
// The packaged quest lists never begin with id 1 for that reason.
PlayedEntry counterEntry(StatsManager& stats, const std::string& name) {
    PlayedEntry out;
    const int n = stats.getPlayedPuzzCount(name);
    for (int k = 1; k <= n; ++k) out.ids.push_back(k);
    return out;
}

// Whether a stored "PlayedIds" object lacks the entry of a language (or
// holds one of the wrong type).
bool lacksALanguage(const Value* stored) {
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        if (StatsJson::object(stored, StatsLanguages::byIndex(i)->name) == nullptr) return true;
    }
    return false;
}

// A new "PlayedIds" object made from the stored one, language by language in
// index order, after `edit(name, entry)` has changed each entry. A language
// the stored object lacks (or holds as anything but an object) is taken from
// `fallback` when that holds it, else rebuilt from its level counter, so
// that it is recorded again from then on.
template <typename Edit>
Value editedPlayedIds(StatsManager& stats, const Value* stored, rapidjson::MemoryPoolAllocator<>& a, Edit edit,
                      const Value* fallback = nullptr) {
    Value played(rapidjson::kObjectType);
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const StatsLanguage& language = *StatsLanguages::byIndex(i);
        const std::string name = language.name;
        const Value* storedEntry = StatsJson::object(stored, name.c_str());
        if (storedEntry == nullptr) storedEntry = StatsJson::object(fallback, name.c_str());
        PlayedEntry entry = storedEntry != nullptr ? readEntry(storedEntry, language) : counterEntry(stats, name);
        edit(name, entry);
        played.AddMember(Value(name.c_str(), a), entryValue(entry.ids, entry.count, entry.multiCount, a), a);
    }
    return played;
}

// The store's recorded puzzle, when it is one of a known language.
struct RecordedPuzzle {
    std::string language;
    int gameId = 0;
    int count = 0;
    bool repeat = false;
};

bool readRecorded(const std::string& text, RecordedPuzzle& out) {
    rapidjson::Document doc;
    if (!StatsJson::parse(doc, text) || !doc.IsObject()) return false;
    const Value* language = StatsJson::member(&doc, "Language");
    if (language == nullptr || !language->IsString()) return false;
    const StatsLanguage* known = StatsLanguages::find(language->GetString());
    if (known == nullptr) return false;
    out.language = known->name;
    out.gameId = StatsJson::readInt(StatsJson::member(&doc, "GameId"), 0);
    out.count = StatsLanguages::clampProgressionIndex(*known,
                                                      StatsJson::readInt(StatsJson::member(&doc, "PuzzleCount"), 0));
    const Value* repeat = StatsJson::member(&doc, "Repeat");
    out.repeat = repeat != nullptr && repeat->IsBool() && repeat->GetBool();
    // A board without a game id of the language still moves the counter
    // on; the list keeps only ids it can hold.
    if (out.gameId < 1 || out.gameId > StatsLanguages::highestGameId(*known)) out.gameId = 0;
    return true;
}

std::string recordedText(const RecordedPuzzle& r) {
    rapidjson::Document doc;
    doc.SetObject();
    auto& a = doc.GetAllocator();
    doc.AddMember("Language", Value(r.language.c_str(), a), a);
    doc.AddMember("GameId", r.gameId, a);
    doc.AddMember("PuzzleCount", r.count, a);
    doc.AddMember("Repeat", r.repeat, a);
    return StatsJson::write(doc);
}

}  // namespace

std::vector<int>* StatsManager::listFor(const std::string& language) {
    const StatsLanguage* lang = StatsLanguages::find(language);
    return lang ? &m_PlayedIds[lang->languageIndex] : nullptr;
}

std::vector<int> StatsManager::getPlayedIds(const std::string& language) const {
    const StatsLanguage* lang = StatsLanguages::find(language);
    return lang ? m_PlayedIds[lang->languageIndex] : std::vector<int>();
}

bool StatsManager::writePlayedIds(Value& playedIds, rapidjson::MemoryPoolAllocator<>& a) {
    Value root(rapidjson::kObjectType);
    root.AddMember("PlayedIds", playedIds, a);
    return StatsJson::writeWritable(kPlayedFile, StatsJson::write(root));
}

bool StatsManager::IsGameIdPresent(int gameId) {
    std::vector<int>* list = listFor(me_Language);
    if (list == nullptr) return false;
    for (int id : *list) {
        if (id == gameId) return true;
    }
    list->push_back(gameId);
    return false;
}

void StatsManager::upDateGameIds(int gameId) { IsGameIdPresent(gameId); }

void StatsManager::saveQuestionNumbers() {
    rapidjson::Document doc;
    auto& a = doc.GetAllocator();
    Value played(rapidjson::kObjectType);
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const std::string name = getLanguageName(i);
        const PlayedEntry entry = counterEntry(*this, name);
        played.AddMember(Value(name.c_str(), a), entryValue(entry.ids, 0, 0, a), a);
    }
    writePlayedIds(played, a);
}

void StatsManager::updateDataFromPermanentMem() { rebuildPlayedIdsFrom(me_StringWHJson); }

void StatsManager::rebuildPlayedIdsFrom(const std::string& text) {
    rapidjson::Document source;
    if (!StatsJson::parse(source, text)) return;
    const Value* stored = playedIdsOf(source);
    if (stored == nullptr) return;
    // The Java side's copy may lack languages (an empty object when it
    // holds none): those keep the entries of the local file, so a reload
    // never takes a language back to its first puzzle.
    rapidjson::Document local;
    const Value* localPlayed = nullptr;
    if (StatsJson::parse(local, StatsJson::readWritable(kPlayedFile))) localPlayed = playedIdsOf(local);
    rapidjson::Document doc;
    auto& a = doc.GetAllocator();
    Value played = editedPlayedIds(*this, stored, a, [](const std::string&, PlayedEntry&) {}, localPlayed);
    writePlayedIds(played, a);
}

void StatsManager::updateTheQuestionNumbers(int gameId) {
    recordPlayedPuzzle(gameId);
    engine::UserDefault::getInstance()->flushNow();
    writeRecordedPuzzle();
}

void StatsManager::recordPlayedPuzzle(int gameId) {
    const StatsLanguage* language = StatsLanguages::find(me_Language);
    if (language == nullptr) return;
    RecordedPuzzle r;
    r.language = language->name;
    r.gameId = gameId;
    const int index = getIndexForNewProgress();
    const int pool = getMaximumPuzzleCountNewProgress();
    if (index < pool - 1) {
        r.count = index + 1;
    } else {
        // The pool is used up: every puzzle may be offered again.
        r.repeat = true;
        r.count = 1;
        engine::UserDefault::getInstance()->setBoolForKey(("REPEATQ&CH_" + me_Language).c_str(), true);
    }
    engine::UserDefault::getInstance()->setStringForKey(kRecordedKey, recordedText(r));
}

void StatsManager::writeRecordedPuzzle() {
    if (!applyRecordedPuzzle()) return;
    SaveStats();
    sendJsons();
}

bool StatsManager::applyRecordedPuzzle() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string text = store->getStringForKey(kRecordedKey);
    if (text.empty()) return true;
    RecordedPuzzle r;
    if (!readRecorded(text, r)) {
        std::fprintf(stderr, "StatsManager: recorded puzzle dropped: %s\n", text.substr(0, 80).c_str());
        store->deleteValueForKey(kRecordedKey);
        store->flush();
        return false;
    }
    // Applying the record twice (a kill after the file was written but
    // before the record was cleared) gives the same file: the id is listed
    // once and the counter is the recorded one.
    // A missing or damaged file is left as it is (start-up moves a damaged
    // one aside and writes a new one), and the record waits for it.
    rapidjson::Document source;
    if (!StatsJson::parse(source, StatsJson::readWritable(kPlayedFile))) return false;
    if (const Value* stored = playedIdsOf(source)) {
        rapidjson::Document doc;
        auto& a = doc.GetAllocator();
        Value played = editedPlayedIds(*this, stored, a, [&](const std::string& name, PlayedEntry& entry) {
            if (name != r.language) return;
            if (r.repeat) {
                entry.ids.clear();
            } else if (r.gameId != 0 && std::find(entry.ids.begin(), entry.ids.end(), r.gameId) == entry.ids.end()) {
                entry.ids.push_back(r.gameId);
            }
            entry.count = r.count;
        });
        if (!writePlayedIds(played, a)) return false;
    }
    // A file of something else than played ids has no place for it.
    store->deleteValueForKey(kRecordedKey);
    store->flush();
    return true;
}

void StatsManager::updateTheQuestionNumbersForMultiPlayer(std::vector<int> gameIds) {
    rapidjson::Document source;
    if (!StatsJson::parse(source, StatsJson::readWritable(kPlayedFile))) return;
    const Value* stored = playedIdsOf(source);
    if (stored == nullptr) return;
    rapidjson::Document doc;
    auto& a = doc.GetAllocator();
    Value played = editedPlayedIds(*this, stored, a, [&](const std::string& name, PlayedEntry& entry) {
        if (name == me_Language) entry.ids.insert(entry.ids.end(), gameIds.begin(), gameIds.end());
    });
    writePlayedIds(played, a);
}

void StatsManager::updateQuestionNumbersInArrays() {
    if (StatsJson::readWritable(kPlayedFile).empty()) saveQuestionNumbers();
    // A puzzle paid but not yet in the file (the app was killed between
    // the two) goes in before the file is loaded.
    applyRecordedPuzzle();
    const std::string text = StatsJson::readWritable(kPlayedFile);
    if (text.empty()) return;
    rapidjson::Document doc;
    if (!StatsJson::parse(doc, text)) return;
    const Value* stored = playedIdsOf(doc);
    if (stored == nullptr) return;
    // A file without some language (such as {"PlayedIds":{}} from the Java
    // side) gets it back from the level counter before it is loaded.
    rapidjson::Document repaired;
    Value complete;
    if (lacksALanguage(stored)) {
        complete = editedPlayedIds(*this, stored, repaired.GetAllocator(), [](const std::string&, PlayedEntry&) {});
        Value copy(complete, repaired.GetAllocator());
        writePlayedIds(copy, repaired.GetAllocator());
        stored = &complete;
    }
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const StatsLanguage* language = StatsLanguages::byIndex(i);
        const Value* entry = StatsJson::object(stored, language->name);
        if (entry == nullptr) continue;
        PlayedEntry fromFile = readEntry(entry, *language);
        m_PlayedIds[i] = std::move(fromFile.ids);
        *language->progressionIndex = fromFile.count;
        *language->multiplayerCounter = fromFile.multiCount;
    }
}

void StatsManager::resetQuestionNumbers() {
    rapidjson::Document doc;
    auto& a = doc.GetAllocator();
    Value played(rapidjson::kObjectType);
    for (int i = 0; i < StatsLanguages::kCount; ++i) {
        const std::string name = getLanguageName(i);
        getPlayedPuzzCount(name);
        Value entry(rapidjson::kObjectType);
        entry.AddMember("Ids", Value(rapidjson::kArrayType), a);
        entry.AddMember("PuzzleCountMulti", 0, a);
        entry.AddMember("PuzzleCount", name == "ENGLISH" ? 795 : 0, a);
        played.AddMember(Value(name.c_str(), a), entry, a);
    }
    writePlayedIds(played, a);
    updateQuestionNumbersInArrays();
}
