#include "games/wordsearch/WS_LevelManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include <rapidjson/document.h>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/wordsearch/WS_AnswerObject.h"
#include "games/wordsearch/WS_Common.h"
#include "games/wordsearch/WS_GameLayer.h"
#include "games/wordsearch/WS_OptionObjectmanager.h"

using namespace engine;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }

struct ListRow {
    const char* language;
    const char* stem;
};

// The file stem of each language's lists. A list is read to its end
// before it wraps round: a fixed depth would leave the words a longer list
// holds unplayed, and a shorter list has no words to reach it.
const ListRow kLists[] = {
    {"ENGLISH", "English"},   {"HINDI", "Hindi"},   {"KANNADA", "Kannada"},       {"TELUGU", "Telugu"},
    {"TAMIL", "Tamil"},       {"ODIA", "Odia"},     {"BANGLA", "Bangla"},         {"BANGLADESH", "Bangladesh"},
    {"GUJARATI", "Gujarati"}, {"MALAYALAM", "Malayalam"}, {"MARATHI", "Marathi"},
};

const ListRow* listRowOf(const std::string& language) {
    for (const ListRow& row : kLists)
        if (language == row.language) return &row;
    return nullptr;
}

// The packaged copy of a game file: level data is the app's own and no
// file written at run time may stand in for it.
std::string packagedPath(const std::string& name) { return json::packagedPath(name); }

int clampTo(int value, int lo, int hi) { return std::max(lo, std::min(hi, value)); }

}  // namespace

// ---------------------------------------------------------------------------
// Level table

const char* valueForKeyWS(const char* key, const std::map<std::string, std::string>* attributes) {
    if (attributes == nullptr || key == nullptr) return "";
    auto it = attributes->find(key);
    return it == attributes->end() ? "" : it->second.c_str();
}

WS_Parsing::WS_Parsing(const char* level, const char* file, WS_LevelManager* manager)
    : m_strLevel(level ? level : ""), m_pLevelManager(manager) {
    parseXmlFile(file);
}

namespace {

// One row of the level table: the grid side and the word counts of each
// length ("Grid", "Two" ... "Eight"). A value left out is 0; a value that
// is not a whole number refuses the row (a "3abc" is no count the table's
// author meant), with why.
constexpr const char* kRowKeys[8] = {"Grid", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};

bool readRow(const std::map<std::string, std::string>& attributes, int (&row)[8], std::string& why) {
    for (int i = 0; i < 8; ++i) {
        const std::string text = valueForKeyWS(kRowKeys[i], &attributes);
        row[i] = 0;
        if (text.empty()) continue;
        const char* end = text.data() + text.size();
        const auto read = std::from_chars(text.data(), end, row[i]);
        if (read.ec != std::errc() || read.ptr != end) {
            why = std::string(kRowKeys[i]) + " \"" + text.substr(0, 16) + "\" is not a number";
            return false;
        }
    }
    return true;
}

// The words a row asks for, each length held to what a board takes.
int wordsOf(const int (&row)[8]) {
    int words = 0;
    for (int i = 1; i <= 5; ++i) words += clampTo(row[i], 0, WS_LevelManager::kMaxWordsOfLength);
    return words;
}

std::map<std::string, std::string> attributesOf(const char** atts) {
    std::map<std::string, std::string> attributes;
    for (int i = 0; atts != nullptr && atts[i] != nullptr && atts[i + 1] != nullptr; i += 2)
        attributes.emplace(atts[i], atts[i + 1]);  // a repeated name keeps its first value
    return attributes;
}

}  // namespace

void WS_Parsing::parseXmlFile(const char* file) {
    const std::string path = packagedPath(file ? file : "");
    if (path.empty() || !parseXMLFileName(path.c_str())) {
        m_strWhy = "it could not be read";
    } else if (!m_bFound) {
        m_strWhy = "no row for level " + m_strLevel;
    }
    if (m_bLoaded || m_pLevelManager == nullptr) return;
    // No row of the table gives this level a board: a board of the
    // Challenge's counts stands in, rather than a board with nothing to find.
    std::fprintf(stderr, "WS_LevelManager: refused the level table %s (%s): a standard board is played\n",
                 path.empty() ? (file ? file : "") : path.c_str(), m_strWhy.c_str());
    m_pLevelManager->loadLevelData(10, 2, 2, 3, 3, 2, 0, 0);
}

bool WS_Parsing::parseXMLFileName(const char* path) {
    SAXParser parser;
    if (!parser.init("UTF-8")) return false;
    parser.setDelegator(this);
    return parser.parse(path);
}

void WS_Parsing::startElement(void* /*ctx*/, const char* name, const char** atts) {
    if (m_bFound || name == nullptr || std::string(name) != "LevelInfo") return;
    const std::map<std::string, std::string> attributes = attributesOf(atts);
    if (m_strLevel != valueForKeyWS("Level", &attributes)) return;
    // A level has one row; a second row of the same level is not a second board.
    m_bFound = true;
    int row[8];
    if (!readRow(attributes, row, m_strWhy)) {
        m_strWhy = "level " + m_strLevel + ": " + m_strWhy;
        return;
    }
    if (wordsOf(row) == 0) {
        m_strWhy = "level " + m_strLevel + " asks for no word";
        return;
    }
    m_bLoaded = true;
    if (m_pLevelManager != nullptr)
        m_pLevelManager->loadLevelData(row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]);
}

void WS_Parsing::endElement(void* /*ctx*/, const char* /*name*/) {}

void WS_Parsing::textHandler(void* /*ctx*/, const char* /*s*/, int /*len*/) {}

// ---------------------------------------------------------------------------
// Level manager

std::string WS_LevelManager::wordListName(const std::string& language, int length) {
    const ListRow* row = listRowOf(language);
    if (row == nullptr || length < kShortest || length > kLongest) return "";
    return std::string("WS_LevelData/") + row->stem + "_" + std::to_string(length) + ".json";
}

int WS_LevelManager::listSize(int length) {
    const std::vector<Entry>* list = listOf(length);
    return list == nullptr ? 0 : static_cast<int>(list->size());
}

std::string WS_LevelManager::counterKey(const std::string& language, int length) {
    char key[64];
    std::snprintf(key, sizeof key, "%s%s%d", language.c_str(), "_WS_", length);
    return key;
}

WS_LevelManager::WS_LevelManager(WS_GameLayer* layer) : m_pGameLayer(layer) {
    wordsearch::breadcrumb("WS_LevelManager", "Constructor");
    if (m_pGameLayer != nullptr) {
        m_pOptionsManager = m_pGameLayer->getOptionsManagerObject();
        m_pAnswerManager = m_pGameLayer->getAnswerManagerObject();
    }
    m_strPuzzleId.clear();
    if (m_pGameLayer != nullptr && m_pGameLayer->IsTutorial()) {
        loadLevelData(10, 0, 3, 0, 0, 0, 0, 0);
        return;
    }
    switch (me_eGameMode) {
        case 1: readXmlForLevelData(); break;
        case 2: readLevelDataForChallenge(); break;
        case 3: readLevelDataMultiplayer(); break;
        default: break;
    }
}

WS_LevelManager::~WS_LevelManager() {
    wordsearch::breadcrumb("WS_LevelManager", "Destructor");
    if (m_pParser != nullptr) m_pParser->release();
    m_pParser = nullptr;
}

namespace {

// The levels of the table whose row (the first of its level, as the game
// reads it) gives a board at least one word.
class LevelsWithWords : public SAXDelegator {
public:
    std::set<std::string> seen;
    std::set<std::string> usable;
    std::map<std::string, std::string> refused;  // rows with a value that is not a number

    void startElement(void*, const char* name, const char** atts) override {
        if (name == nullptr || std::string(name) != "LevelInfo") return;
        const std::map<std::string, std::string> attributes = attributesOf(atts);
        const std::string level = valueForKeyWS("Level", &attributes);
        if (!seen.insert(level).second) return;
        int row[8];
        std::string why;
        if (!readRow(attributes, row, why)) {
            refused.emplace(level, why);
        } else if (wordsOf(row) > 0) {
            usable.insert(level);
        }
    }
    void endElement(void*, const char*) override {}
    void textHandler(void*, const char*, int) override {}
};

// `level`, or when the table has no row for it or its row asks for no
// word, the next level (round the table's 100) that gives a board words:
// a Quest never shows a level number over a board with nothing to find.
int levelWithWords(int level) {
    const std::string path = packagedPath(WS_LevelManager::kLevelTable);
    LevelsWithWords table;
    SAXParser parser;
    if (path.empty() || !parser.init("UTF-8")) return level;
    parser.setDelegator(&table);
    if (!parser.parse(path.c_str())) return level;
    const auto bad = table.refused.find(std::to_string(level));
    for (int step = 0; step < 100; ++step) {
        const int candidate = (level - 1 + step) % 100 + 1;
        if (!table.usable.count(std::to_string(candidate))) continue;
        if (bad != table.refused.end())
            std::fprintf(stderr, "WS_LevelManager: %s: the row of level %d is refused (%s): level %d is played\n",
                         path.c_str(), level, bad->second.c_str(), candidate);
        return candidate;
    }
    return level;
}

}  // namespace

void WS_LevelManager::readXmlForLevelData() {
    if (m_pParser != nullptr) m_pParser->release();
    m_pParser = nullptr;
    int level = getLanguagePuzzleCounts();
    const int usable = levelWithWords(level);
    if (usable != level) {
        // The counter moves to the level shown, so it is the level counted.
        level = usable;
        store()->setIntegerForKey(wordsearch::questLevelKey(me_Language).c_str(), level);
        if (int* global = wordsearch::questLevelGlobal(me_Language)) *global = level;
        store()->flush();
    }
    me_iLevelNumber = level;
    char text[16];
    std::snprintf(text, sizeof text, "%d", level);
    m_pParser = new WS_Parsing(text, kLevelTable, this);
    if (PlayerController* player = PlayerController::sharedController())
        player->sendGameStartCounter(eGame_WordSearch, eGameType_Play, m_strPuzzleId, level, 0);
}

void WS_LevelManager::readLevelDataForChallenge() {
    loadLevelData(10, 2, 2, 3, 3, 2, 0, 0);
    if (PlayerController* player = PlayerController::sharedController())
        player->sendGameStartCounter(eGame_WordSearch, eGameType_Challenge, m_strPuzzleId, 0, 0);
}

void WS_LevelManager::readLevelDataMultiplayer() {
    static const int kSets[3][5] = {{1, 3, 4, 0, 3}, {2, 1, 3, 3, 2}, {1, 4, 4, 2, 0}};
    const int* set = kSets[wordsearch::random32() % 3];
    loadLevelData(10, set[0], set[1], set[2], set[3], set[4], 0, 0);
    if (PlayerController* player = PlayerController::sharedController())
        player->sendGameStartCounter(eGame_WordSearch, eGameType_Multiplayer, m_strPuzzleId, 0,
                                     store()->getIntegerForKey("BetEntryFee"));
}

int WS_LevelManager::getLanguagePuzzleCounts() {
    int level = 1;
    int* global = wordsearch::questLevelGlobal(me_Language);
    if (global != nullptr && *global <= 100)
        level = store()->getIntegerForKey(wordsearch::questLevelKey(me_Language).c_str(), 1);
    // A stored level outside the table starts the language over rather
    // than showing a board without words.
    if (level < 1 || level > 100) level = 1;
    store()->flush();
    return level;
}

int WS_LevelManager::getLevelNumber(int length) {
    return store()->getIntegerForKey(counterKey(me_Language, length).c_str());
}

void WS_LevelManager::setLevelNum(int length, int value) {
    store()->setIntegerForKey(counterKey(me_Language, length).c_str(), value);
}

void WS_LevelManager::decideStartAndEndOFPuzz(int length) {
    m_iListStart = 0;
    const int size = listSize(length);
    if (size > 0) m_iListEnd = size;
}

void WS_LevelManager::loadLevelData(int grid, int two, int three, int four, int five, int six, int /*seven*/,
                                    int /*eight*/) {
    // The table's values are taken only within what a board can hold: a
    // side the layout has a pitch for and counts a grid can take.
    m_iGridSize = clampTo(grid, kMinGrid, kMaxGrid);
    const int counts[5] = {clampTo(two, 0, kMaxWordsOfLength), clampTo(three, 0, kMaxWordsOfLength),
                           clampTo(four, 0, kMaxWordsOfLength), clampTo(five, 0, kMaxWordsOfLength),
                           clampTo(six, 0, kMaxWordsOfLength)};
    int units = 0;
    for (int i = 0; i < 5; ++i) units += (i + kShortest) * counts[i];
    for (int length = kShortest; length <= 8; ++length) m_iCounters[length - kShortest] = getLevelNumber(length);
    m_strPuzzleId.clear();
    m_vWords.clear();
    for (int length = kShortest; length <= kLongest; ++length) {
        const int wanted = counts[length - kShortest];
        if (wanted <= 0) continue;
        decideStartAndEndOFPuzz(length);
        const int end = listSize(length);
        // Words are taken round the list from the stored place: the word
        // after the last of the list is its first, read once, and the next
        // board goes on from there (a list is never restarted at a word
        // the board before has just shown). Without a list the place still
        // moves on by the words asked for, so a list that comes back later
        // goes on where the boards before it would have left it.
        //
        // A word that begins a word the board holds, or that one of them
        // begins, is passed over for the next of its list: a stroke runs on
        // past a word's end and is taken as the shorter word (GO on a board
        // with GOAT), so the longer could never be found. The place moves
        // past it, and it comes again when the list comes round.
        int place = m_iCounters[length - kShortest];
        int f = place;
        for (int j = 0; j < wanted; ++j) {
            const auto at = [end](int p) { return end > 0 ? (p % end + end) % end : p; };
            f = at(place);
            for (int passed = 0; end > 0 && passed < end - 1 && nestsWithBoard(length, f); ++passed) f = at(++place);
            parseJson(f, length);
            ++place;
        }
        setLevelNum(length, f + 1);
    }
    if (!m_strPuzzleId.empty()) m_strPuzzleId.pop_back();
    store()->flush();

    if (m_pAnswerManager == nullptr || m_pOptionsManager == nullptr) return;
    const bool tutorial = m_pGameLayer != nullptr && m_pGameLayer->IsTutorial();
    if (tutorial || me_eGameMode == 2) {
        m_pAnswerManager->createWordChlng(m_vWords);
        m_pOptionsManager->createOptionObjects(m_iGridSize, m_vWords, units);
        m_pAnswerManager->showFirstWord(0);
    } else if (me_eGameMode == 3) {
        m_pAnswerManager->createWordChlng(m_vWords);
        m_pOptionsManager->createOptionObjects(m_iGridSize, m_vWords, units);
        m_pAnswerManager->showwordByWord(0);
    } else if (me_eGameMode == 1) {
        m_pAnswerManager->createWord(m_vWords);
        m_pOptionsManager->createOptionObjects(m_iGridSize, m_vWords, units);
        // The units bought on this level before the app was killed come back
        // with its board, free.
        for (int word : wordsearch::questHints().places()) m_pAnswerManager->showHintIn(word);
    }
}

const std::vector<WS_LevelManager::Entry>* WS_LevelManager::listOf(int length) {
    auto found = m_lists.find(length);
    if (found != m_lists.end()) return found->second.get();
    auto entries = std::make_unique<std::vector<Entry>>();
    const std::string name = wordListName(me_Language, length);
    rapidjson::Document doc;
    // A list without one word (empty, or only damaged entries) is logged as
    // refused, and the board goes on without words of that length.
    const auto refusal = [&entries](const rapidjson::Document& d) {
        if (!d.IsArray()) return std::string("not a list of words");
        entries->clear();
        bool any = false;
        for (const rapidjson::Value& element : d.GetArray()) {
            Entry entry;
            if (element.IsObject()) {
                auto words = element.FindMember("AnswerWords");
                auto id = element.FindMember("GameID");
                if (words != element.MemberEnd() && words->value.IsString() && words->value.GetStringLength() > 0 &&
                    id != element.MemberEnd() && id->value.IsInt()) {
                    entry.units.assign(words->value.GetString(), words->value.GetStringLength());
                    entry.gameId = id->value.GetInt();
                    entry.valid = true;
                    any = true;
                }
            }
            entries->push_back(std::move(entry));
        }
        return any ? std::string() : std::string("no word with its game id");
    };
    if (name.empty() || !json::readCheckedAsset(doc, name, "WS_LevelManager", refusal, true)) entries->clear();
    return (m_lists[length] = std::move(entries)).get();
}

bool WS_LevelManager::nestsWithBoard(int length, int index) {
    const std::vector<Entry>* list = listOf(length);
    if (list == nullptr || list->empty()) return false;
    const Entry& entry = (*list)[static_cast<size_t>(index % static_cast<int>(list->size()))];
    if (!entry.valid) return false;
    // Units are joined by ",", which no unit holds: a word begins another
    // when the other's text starts with the word's units and a comma.
    const auto begins = [](const std::string& longer, const std::string& shorter) {
        return longer.size() > shorter.size() && longer.compare(0, shorter.size(), shorter) == 0 &&
               longer[shorter.size()] == ',';
    };
    for (const std::string& held : m_vWords)
        if (begins(held, entry.units) || begins(entry.units, held)) return true;
    return false;
}

void WS_LevelManager::parseJson(int index, int length) {
    const std::vector<Entry>* list = listOf(length);
    if (list == nullptr || list->empty()) return;
    const int n = static_cast<int>(list->size());
    int e = index % n;
    if (e <= 0) e = 0;
    m_iElementIndex = e;
    const Entry& entry = (*list)[static_cast<size_t>(e)];
    if (!entry.valid) {
        std::fprintf(stderr, "WS_LevelManager: %s element %d is not a word; skipped\n",
                     wordListName(me_Language, length).c_str(), e);
        return;
    }
    m_vWords.push_back(entry.units);
    m_strPuzzleId += std::to_string(length) + "_" + std::to_string(entry.gameId) + ":";
}

std::vector<std::string> WS_LevelManager::randomShuffle(const std::vector<std::string>& v) {
    std::vector<std::string> out;
    return randomShuffle(v, out);
}

std::vector<std::string>& WS_LevelManager::randomShuffle(const std::vector<std::string>& v,
                                                         std::vector<std::string>& out) {
    const unsigned int n = static_cast<unsigned int>(v.size());
    if (n == 0) return out;
    std::vector<unsigned int> p(n);
    for (unsigned int i = 0; i < n; ++i) p[i] = i;
    for (unsigned int r = 0; r < n * n; ++r) {
        const unsigned int i = wordsearch::random32() % n;
        const unsigned int k = wordsearch::random32() % n;
        std::swap(p[i], p[k]);
    }
    for (unsigned int i = 0; i < n; ++i) out.push_back(v[p[i]]);
    return out;
}
