#include "games/wordconnect/WC_Manager.h"

#include <algorithm>
#include <ctime>
#include <sstream>

#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Random.h"
#include "engine/json/JsonAsset.h"
#include "engine/storage/UserDefault.h"
#include "games/wordconnect/WC_Common.h"

namespace {

const char* const kReader = "WC_Manager";

// What a praise file must give: at least one text for the screens to show.
std::string praiseRefusal(const rapidjson::Document& d) {
    if (!d.IsArray()) return "not a list of praise sets";
    for (const auto& element : d.GetArray()) {
        if (!element.IsObject()) continue;
        for (const char* name : {"Msg_1", "Msg_2", "Msg_3"}) {
            auto it = element.FindMember(name);
            if (it != element.MemberEnd() && it->value.IsString() && it->value.GetStringLength() > 0) return "";
        }
    }
    return "no praise text";
}

void appendStrings(const rapidjson::Value& array, std::vector<std::string>& out) {
    for (const auto& v : array.GetArray())
        if (v.IsString()) out.emplace_back(v.GetString(), v.GetStringLength());
}

}  // namespace

bool compareStringLength(std::string a, std::string b) { return a.size() > b.size(); }

bool compareAnswerInfo(const AnswerStrInfo* a, const AnswerStrInfo* b) { return a->start < b->start; }

WC_Manager::WC_Manager() { wordconnect::breadcrumb("WC_Manager", "Constructor"); }

WC_Manager::~WC_Manager() { clearLevels(); }

void WC_Manager::clearLevels() {
    for (LevelRecord* level : m_vLevels) delete level;
    m_vLevels.clear();
    m_pCurrentLevel = nullptr;
}

void WC_Manager::reset() {
    clearLevels();
    m_sLoadedLanguage.clear();
    m_vMilestoneSteps.clear();
    m_vLevelOrder.clear();
    m_vMsg1.clear();
    m_vMsg2.clear();
    m_vMsg3.clear();
    m_iPosition = 0;
    m_bWrapped = false;
    m_eGameType = eGameType_PlayerVsComp;
}

std::string WC_Manager::getLocalisationLanguage() const {
    static const char* const kOwnFiles[] = {"ENGLISH", "MALAYALAM", "KANNADA", "TAMIL", "BANGLADESH"};
    for (const char* name : kOwnFiles)
        if (me_Language == name) return name;
    return "ENGLISH";
}

std::string WC_Manager::questLevelKey() {
    return "LEVEL_ID_" + UserConfiguration::getNameForGame(8) + me_Language;
}

const LevelRecord* WC_Manager::getLevel(int number) const {
    if (number < 1 || number > getLevelCount()) return nullptr;
    return m_vLevels[static_cast<std::size_t>(number - 1)];
}

// An empty record stands in when a language has no levels at all, so that
// the screens always have a level to lay out (an empty one counts as done).
static const LevelRecord kNoLevel{};

// The first Quest level from `from` on that has a word to find: a level
// whose record is unusable (no word its wheel can spell) would be a board
// that shows a level number and nothing to play. Past the last level the
// search goes round to level 1 when `wrap` is set; otherwise it answers 0,
// the Quest's end. `from` itself when no level has a word.
static int questLevelWithWords(const WC_Manager& levels, int from, bool wrap) {
    const int n = levels.getLevelCount();
    int position = from;
    for (int step = 0; step < n; ++step) {
        const LevelRecord* level = levels.getLevel(position);
        if (level != nullptr && !level->words.empty()) return position;
        if (position >= n && !wrap) return 0;
        position = position % n + 1;
    }
    return from;
}

void WC_Manager::initialise(eGameType type) {
    if (me_Language != m_sLoadedLanguage) {
        m_sLoadedLanguage = me_Language;
        clearLevels();
        m_vMilestoneSteps.clear();
        parseLevelJson();
        parseAppreciationJson();
    }
    m_eGameType = type;
    m_bWrapped = false;
    if (type != eGameType_Play) {
        m_iPosition = 0;
        generateRandomiseLevelIds();
        setCurrentFromOrder();
        return;
    }
    rebuildMilestones();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    int stored = store->getIntegerForKey(questLevelKey().c_str(), 1);
    // A stored number outside the file (a shorter file after an update, the
    // 0 of a run past the last level that was left before level 1 was
    // stored, a damaged value) starts over at level 1.
    if (stored < 1 || stored > getLevelCount()) {
        stored = 1;
        if (getLevelCount() > 0) UserConfiguration::getInstance()->setCurrentLevelId(8, stored);
    }
    const int usable = questLevelWithWords(*this, stored, true);
    if (usable != stored) {
        stored = usable;
        UserConfiguration::getInstance()->setCurrentLevelId(8, stored);
    }
    m_iPosition = stored;
    m_pCurrentLevel = getLevel(stored);
    if (m_pCurrentLevel == nullptr) m_pCurrentLevel = &kNoLevel;
}

// The levels of a parsed file, in file order. A level none of whose words
// its wheel can spell stays in the list (its number is a place in the
// Quest) and is passed over when played.
void WC_Manager::readLevels(const rapidjson::Value& list, std::vector<LevelRecord*>& out) const {
    for (const auto& element : list.GetArray()) {
        if (!element.IsObject()) {
            engine::json::logRefused(kReader, "a level that is not an object");
            continue;
        }
        auto* level = new LevelRecord();
        auto id = element.FindMember("Level_id");
        if (id != element.MemberEnd() && id->value.IsInt()) level->Level_id = id->value.GetInt();
        auto alphabets = element.FindMember("Alphabets");
        if (alphabets != element.MemberEnd() && alphabets->value.IsString())
            split(std::string(alphabets->value.GetString(), alphabets->value.GetStringLength()), ',', level->units);
        std::vector<std::string> words;
        auto wordList = element.FindMember("Words");
        if (wordList != element.MemberEnd() && wordList->value.IsArray()) appendStrings(wordList->value, words);
        sortWords(words);
        for (const std::string& word : words) {
            std::vector<std::string> cut = getSplittedString(level->units, word);
            // A word none of whose letters the wheel holds would be a row
            // without tiles that no stroke can fill and that never lets the
            // level end: it is left out.
            if (cut.empty()) {
                engine::json::logRefused(kReader, "level " + std::to_string(level->Level_id) + ": the word \"" + word +
                                                      "\" has no letter on the wheel");
                continue;
            }
            // The grid shows ten rows; further words still count as extras.
            if (static_cast<int>(level->words.size()) == kMaxWords) {
                level->extraWords.push_back(word);
                level->extraWordUnits.push_back(cut);
                continue;
            }
            level->words.push_back(word);
            level->wordUnits.push_back(cut);
        }
        auto extra = element.FindMember("Extra");
        if (extra != element.MemberEnd() && extra->value.IsArray()) {
            std::vector<std::string> extras;
            appendStrings(extra->value, extras);
            for (const std::string& word : extras) {
                level->extraWords.push_back(word);
                level->extraWordUnits.push_back(getSplittedString(level->units, word));
            }
        }
        out.push_back(level);
    }
}

bool WC_Manager::readLevelsFrom(const std::string& language) {
    rapidjson::Document doc;
    const std::string file = "wordConnect/content/Levels_" + language + ".json";
    std::vector<LevelRecord*> levels;
    const auto clear = [&levels] {
        for (LevelRecord* level : levels) delete level;
        levels.clear();
    };
    // A copy with no level to play (an empty list, a list of nulls or of
    // levels without words) would show an empty level as completed and
    // move the Quest on: it gives way to the next copy.
    const bool found = engine::json::readCheckedAsset(doc, file, kReader, [&](const rapidjson::Document& d) {
        if (!d.IsArray()) return std::string("not a list of levels");
        clear();
        readLevels(d, levels);
        for (const LevelRecord* level : levels)
            if (!level->words.empty()) return std::string();
        clear();
        return std::string("no level with a word to find");
    });
    if (!found) return false;
    m_vLevels.insert(m_vLevels.end(), levels.begin(), levels.end());
    return true;
}

void WC_Manager::parseLevelJson() {
    const std::string language = getLocalisationLanguage();
    readLevelsFrom(language);
    // A language whose file is missing or holds no level plays the English
    // levels rather than an empty board.
    if (m_vLevels.empty() && language != "ENGLISH") {
        engine::json::logRefused(kReader, "no levels for " + language + ", reading the ENGLISH levels");
        readLevelsFrom("ENGLISH");
    }
}

void WC_Manager::parseAppreciationJson() {
    rapidjson::Document doc;
    const std::string file = appreciationFileFor(getLocalisationLanguage());
    if (!engine::json::readCheckedAsset(doc, file, kReader, praiseRefusal)) return;
    m_vMsg1.clear();
    m_vMsg2.clear();
    m_vMsg3.clear();
    for (const auto& element : doc.GetArray()) {
        if (!element.IsObject()) continue;
        const std::pair<const char*, std::vector<std::string>*> lists[] = {
            {"Msg_1", &m_vMsg1}, {"Msg_2", &m_vMsg2}, {"Msg_3", &m_vMsg3}};
        for (const auto& list : lists) {
            auto it = element.FindMember(list.first);
            if (it != element.MemberEnd() && it->value.IsString())
                list.second->emplace_back(it->value.GetString(), it->value.GetStringLength());
        }
    }
}

void WC_Manager::sortWords(std::vector<std::string>& words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        std::string word = words[i];
        std::size_t j = i;
        while (j > 0 && words[j - 1].size() > word.size()) {
            words[j] = words[j - 1];
            --j;
        }
        words[j] = word;
    }
}

std::vector<std::string>& WC_Manager::split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, delimiter)) out.push_back(piece);
    return out;
}

std::vector<std::string> WC_Manager::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    split(text, delimiter, out);
    return out;
}

int WC_Manager::alreadyCharacterFoundAtPos(std::vector<AnswerStrInfo*> records, int position) {
    for (const AnswerStrInfo* r : records)
        if (r->start == position) return position;
    return -1;
}

std::vector<std::string> WC_Manager::getSplittedString(std::vector<std::string> units, std::string word) const {
    std::stable_sort(units.begin(), units.end(), compareStringLength);
    std::string working = word;
    std::vector<AnswerStrInfo> storage;
    storage.reserve(units.size());
    std::vector<AnswerStrInfo*> records;
    for (const std::string& unit : units) {
        if (unit.empty()) continue;
        const std::size_t inWorking = working.find(unit);
        if (inWorking == std::string::npos) continue;
        working.erase(inWorking, unit.size());
        std::size_t at = word.find(unit);
        while (at != std::string::npos && alreadyCharacterFoundAtPos(records, static_cast<int>(at)) != -1)
            at = word.find(unit, at + 1);
        storage.push_back({unit, at == std::string::npos ? -1 : static_cast<int>(at), static_cast<int>(unit.size())});
        records.push_back(&storage.back());
    }
    std::stable_sort(records.begin(), records.end(), compareAnswerInfo);
    std::vector<std::string> out;
    out.reserve(records.size());
    for (const AnswerStrInfo* r : records) out.push_back(r->unit);
    return out;
}

void WC_Manager::rebuildMilestones() {
    m_vMilestoneSteps.clear();
    for (int n = 1; n <= getLevelCount(); ++n) {
        if (n <= 10 && n % 5 == 0) m_vMilestoneSteps.push_back(5);
        else if (n > 10 && n <= 50 && n % 10 == 0) m_vMilestoneSteps.push_back(10);
        else if (n == 70) m_vMilestoneSteps.push_back(20);
        else if (n == 100) m_vMilestoneSteps.push_back(30);
    }
}

int WC_Manager::getMaxMilestone() const {
    const int level = m_pCurrentLevel ? m_pCurrentLevel->Level_id : 0;
    int sum = 0;
    for (int step : m_vMilestoneSteps) {
        sum += step;
        if (sum >= level) return sum;
    }
    return 1;
}

int WC_Manager::getPreviosMilestoneLevelCount() const {
    const int level = m_pCurrentLevel ? m_pCurrentLevel->Level_id : 0;
    int sum = 0;
    for (int step : m_vMilestoneSteps) {
        const int before = sum;
        sum += step;
        if (sum >= level) return before;
    }
    return 1;
}

int WC_Manager::getHintForTheCurrentMileStone(int level) const {
    if (m_vMilestoneSteps.empty()) return 0;
    int sum = 0;
    for (int step : m_vMilestoneSteps) {
        sum += step;
        if (sum >= level) return step;
    }
    return m_vMilestoneSteps.front();
}

void WC_Manager::generateRandomiseLevelIds() {
    const int n = getLevelCount();
    m_vLevelOrder.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) m_vLevelOrder[static_cast<std::size_t>(i)] = i + 1;
    // Shuffled a quarter at a time from the top, so that the easier levels
    // (earlier in the file) still come first.
    const float quarter = n * 0.25f;
    float bottom = static_cast<float>(n);
    while (bottom > 1.f && quarter > 0.f) {
        const float s = bottom - quarter;
        const int lo = std::max(0, static_cast<int>(s - 1.f));
        const int hi = static_cast<int>(bottom) - 1;
        if (hi > lo)
            for (int i = hi; i > lo; --i)
                std::swap(m_vLevelOrder[static_cast<std::size_t>(i)],
                          m_vLevelOrder[static_cast<std::size_t>(engine::Random::randomInt(lo, hi))]);
        bottom = static_cast<float>(static_cast<int>(s));
    }
}

void WC_Manager::setCurrentFromOrder() {
    m_pCurrentLevel = nullptr;
    if (m_iPosition >= 0 && m_iPosition < static_cast<int>(m_vLevelOrder.size()))
        m_pCurrentLevel = getLevel(m_vLevelOrder[static_cast<std::size_t>(m_iPosition)]);
    if (m_pCurrentLevel == nullptr) m_pCurrentLevel = &kNoLevel;
}

int WC_Manager::nextMultiplayerPosition(int position) const {
    const int n = getLevelCount();
    const int next = position + 1;
    int jumped = next;
    if (next == 2) jumped = static_cast<int>(n * 0.25f + 1.f);
    else if (static_cast<float>(next) == n * 0.25f + 4.f) jumped = static_cast<int>(n * 0.5f + 1.f);
    // With fewer than four levels the first jump would lead back onto the
    // level just played; the match then simply goes on to the next one.
    return jumped > position ? jumped : next;
}

void WC_Manager::setNextQuestion() {
    const int n = getLevelCount();
    switch (m_eGameType) {
    case eGameType_Play: {
        m_bWrapped = false;
        ++m_iPosition;
        if (m_iPosition >= 1 && m_iPosition <= n) m_iPosition = questLevelWithWords(*this, m_iPosition, false);
        if (m_iPosition > n || m_iPosition == 0) {
            m_iPosition = 0;
            m_bWrapped = true;
        }
        UserConfiguration::getInstance()->setCurrentLevelId(8, m_iPosition);
        if (m_iPosition >= 1) m_pCurrentLevel = getLevel(m_iPosition);
        return;
    }
    case eGameType_Challenge:
        ++m_iPosition;
        if (m_iPosition >= n) {
            m_iPosition = 0;
            generateRandomiseLevelIds();
        }
        setCurrentFromOrder();
        return;
    case eGameType_Multiplayer:
        m_iPosition = nextMultiplayerPosition(m_iPosition);
        if (m_iPosition >= n) {
            m_iPosition = 0;
            generateRandomiseLevelIds();
        }
        setCurrentFromOrder();
        return;
    default:
        return;
    }
}

int WC_Manager::getMultiplayerWinThreshold() const {
    const int n = getLevelCount();
    if (n == 0 || m_vLevelOrder.empty()) return 0;
    auto wordsAt = [this](int p) {
        if (p < 0 || p >= static_cast<int>(m_vLevelOrder.size())) return 0;
        const LevelRecord* level = getLevel(m_vLevelOrder[static_cast<std::size_t>(p)]);
        return level ? static_cast<int>(level->words.size()) : 0;
    };
    // The match runs to the level just past the order's middle. With a
    // level count that is not a multiple of four that position is never met
    // exactly, so the walk stops once it has reached or passed it (and at
    // the end of the order at the latest).
    const float last = n * 0.5f + 1.f;
    int p = m_iPosition;
    int total = wordsAt(p);
    for (int steps = 0; static_cast<float>(p) < last && steps < n; ++steps) {
        p = nextMultiplayerPosition(p);
        if (p >= n) break;
        total += wordsAt(p);
        if (static_cast<float>(p) == last) break;
    }
    return total;
}
