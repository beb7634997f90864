// The match plan of the word-hunt multiplayer: which seven puzzles a match
// plays. The level follows the previous match, its row of "LevelData.xml"
// says how many ids each of the language's five difficulty sections gives,
// and ids the player has met are passed over until a section is used up.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <rapidjson/document.h>

#include "base/Globals.h"
#include "engine/base/Random.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

struct PlanLanguage {
    const char* name;
    const char* file;
    int ids;
    int size[5];
    int start[5];
};

const PlanLanguage kPlanLanguages[] = {
    {"BANGLA", "LevelData/banglamultv.json", 487, {96, 96, 95, 95, 95}, {0, 96, 192, 287, 382}},
    {"BANGLADESH", "LevelData/bangladeshmultv.json", 433, {96, 96, 95, 95, 95}, {0, 96, 192, 287, 382}},
    {"ENGLISH", "LevelData/englishmultv.json", 802, {159, 159, 158, 158, 158}, {0, 159, 318, 476, 634}},
    {"GUJARATI", "LevelData/gujaratimultv.json", 477, {93, 93, 93, 94, 94}, {0, 93, 186, 280, 374}},
    {"HINDI", "LevelData/hindimultv.json", 780, {155, 155, 155, 155, 150}, {0, 155, 310, 465, 615}},
    {"KANNADA", "LevelData/kannadamultv.json", 700, {139, 139, 139, 139, 134}, {0, 139, 278, 417, 551}},
    {"MALAYALAM", "LevelData/malayalammultv.json", 660, {130, 130, 130, 130, 130}, {0, 130, 260, 390, 520}},
    {"MARATHI", "LevelData/marathimultv.json", 922, {183, 183, 183, 183, 180}, {0, 183, 366, 549, 729}},
    {"ODIA", "LevelData/odiamultv.json", 477, {94, 94, 94, 94, 91}, {0, 94, 188, 282, 373}},
    {"TAMIL", "LevelData/tamilmultv.json", 749, {148, 148, 148, 148, 147}, {0, 148, 296, 444, 591}},
    {"TELUGU", "LevelData/telugumultv.json", 953, {190, 189, 189, 189, 186}, {0, 190, 379, 568, 754}},
};

// The row used when the plan file has none at or below the level.
const int kDefaultRow[5] = {4, 2, 1, 0, 0};

const PlanLanguage* planLanguage() {
    for (const PlanLanguage& language : kPlanLanguages) {
        if (me_Language == language.name) return &language;
    }
    return nullptr;
}

UserDefault* store() { return UserDefault::getInstance(); }

std::string repeatKey(int section) { return "REPEATSET" + std::to_string(section) + "_" + me_Language; }

std::string positionKey(int section) {
    char key[64];
    std::snprintf(key, sizeof(key), "%s%s%d", me_Language.c_str(), "_WH_DIFF_", section);
    return key;
}

// A decimal attribute: missing, empty or not a number reads 0; digits run
// only as far as they are digits.
int decimal(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

std::string valueForKey(const std::string& key, const std::map<std::string, std::string>* attributes) {
    if (attributes == nullptr) return std::string();
    const auto it = attributes->find(key);
    return it == attributes->end() ? std::string() : it->second;
}

}  // namespace

// --- Parsing -------------------------------------------------------------------------

Parsing::Parsing(const std::string& /*fileName*/, MultiPlayer* owner, int level)
    : m_strFileName("LevelData.xml"), m_pOwner(owner), m_iLevel(level) {
    parseXmlFile(m_strFileName);
}

bool Parsing::parseXmlFile(const std::string& fileName) {
    // A copy that is not well-formed XML or holds no usable row gives way
    // to the next one (the packaged file): rows are only taken from a copy
    // read whole.
    for (const std::string& path : FileUtils::getInstance()->allPathsForFilename(fileName)) {
        m_bHasRow = false;
        m_iLowerLevel = 0;
        m_iRows = 0;
        if (parseXMLFileName(path) && m_iRows > 0) return true;
        json::logRefused("MultiPlayer", "refused " + path + " (not well-formed or no usable row)");
    }
    m_bHasRow = false;
    m_iLowerLevel = 0;
    return false;
}

bool Parsing::parseXMLFileName(const std::string& fullPath) {
    SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegator(this);
    return parser.parse(fullPath);
}

void Parsing::startElement(void* /*ctx*/, const char* name, const char** atts) {
    std::map<std::string, std::string> attributes;
    for (int i = 0; atts != nullptr && atts[i] != nullptr && atts[i + 1] != nullptr; i += 2) {
        attributes[atts[i]] = atts[i + 1];
    }
    if (std::string(name) != "Levelnfo") return;
    const int level = decimal(valueForKey("Level", &attributes));
    int row[6];
    row[0] = decimal(valueForKey("Wins", &attributes));
    long long asked = 0;
    for (int k = 1; k <= 5; ++k) {
        row[k] = decimal(valueForKey("Section" + std::to_string(k), &attributes));
        if (row[k] > 0) asked += row[k];
    }
    // A row that asks for no puzzle would give a match without a board.
    if (level <= 0 || asked == 0) return;
    ++m_iRows;
    if (level == m_iLevel) {
        m_bHasRow = true;
        std::copy(row, row + 6, m_aRow);
    } else if (level < m_iLevel && level > m_iLowerLevel) {
        m_iLowerLevel = level;
        std::copy(row, row + 6, m_aLowerRow);
    }
}

void Parsing::endElement(void* /*ctx*/, const char* /*name*/) {}
void Parsing::textHandler(void* /*ctx*/, const char* /*s*/, int /*len*/) {}

// --- MultiPlayer ------------------------------------------------------------------------

MultiPlayer::~MultiPlayer() {
    if (m_pParsing != nullptr) m_pParsing->release();
    m_pParsing = nullptr;
}

int MultiPlayer::returnAITime() { return static_cast<int>(10.f + Random::randomReal(0.f, 2.f)); }

int MultiPlayer::getTotalNumberOfLevels() const {
    const PlanLanguage* language = planLanguage();
    return language != nullptr ? language->ids : 0;
}

void MultiPlayer::setDifficultyRange() {
    const PlanLanguage* language = planLanguage();
    if (language == nullptr) return;
    const int available = static_cast<int>(m_vGameIds.size());
    for (int k = 0; k < 5; ++k) {
        m_aSectionStart[k] = language->start[k];
        // A section never reaches past the ids actually read (BANGLADESH's
        // list is shorter than the sections it shares with BANGLA).
        m_aSectionSize[k] = std::max(0, std::min(language->size[k], available - language->start[k]));
    }
}

void MultiPlayer::ReadGameIds() {
    m_vGameIds.clear();
    const PlanLanguage* language = planLanguage();
    if (language == nullptr) return;
    m_vGameIds = wordhunt::readIdList(language->file, language->ids, "MultiPlayer");
}

int MultiPlayer::getGameID(int index) const {
    if (index < 0 || index >= static_cast<int>(m_vGameIds.size())) return 0;
    return m_vGameIds[static_cast<std::size_t>(index)];
}

void MultiPlayer::DecideDifficultyCount() {
    for (int k = 0; k < 5; ++k) {
        m_aSectionPos[k] = store()->getIntegerForKey(positionKey(k + 1).c_str());
        if (m_aSectionPos[k] < 0 || m_aSectionPos[k] >= m_aSectionSize[k]) {
            store()->setBoolForKey(repeatKey(k + 1).c_str(), true);
            m_aSectionPos[k] = 0;
            store()->setIntegerForKey(positionKey(k + 1).c_str(), 0);
        }
    }
}

void MultiPlayer::IncreaseDiffCount() {
    for (int k = 0; k < 5; ++k) {
        if (m_aSectionPos[k] >= m_aSectionSize[k]) {
            store()->setBoolForKey(repeatKey(k + 1).c_str(), true);
            m_aSectionPos[k] = 0;
        }
        // The next plan goes on where this one stopped: a used-up section
        // would otherwise hand out its first puzzles in every match.
        store()->setIntegerForKey(positionKey(k + 1).c_str(), m_aSectionPos[k]);
    }
}

void MultiPlayer::assignSectionAccordingToDifficulty() {
    m_vQuestionNumbers.clear();
    m_vNewGameIds.clear();
    m_iQustionIndex = 0;
    m_bPlanExhausted = false;
    setDifficultyRange();
    DecideDifficultyCount();
    StatsManager* stats = StatsManager::getInstance();
    const auto inPlan = [this](int id) {
        return std::find(m_vQuestionNumbers.begin(), m_vQuestionNumbers.end(), id) != m_vQuestionNumbers.end();
    };
    for (int k = 0; k < 5; ++k) {
        const int size = m_aSectionSize[k];
        for (int n = 0; n < m_aSectionCount[k]; ++n) {
            if (size <= 0) {
                // No ids in this section: the puzzle is handed out as 1.
                m_vQuestionNumbers.push_back(0);
                continue;
            }
            // Each place of the plan tries at most two rounds of the section,
            // so a section whose ids are all met or all in the plan still ends.
            bool placed = false;
            for (int tries = 0; tries < 2 * size + 1 && !placed; ++tries) {
                if (m_aSectionPos[k] >= size) {
                    m_aSectionPos[k] = 0;
                    store()->setBoolForKey(repeatKey(k + 1).c_str(), true);
                }
                const int id = getGameID(m_aSectionStart[k] + m_aSectionPos[k]);
                const bool repeating = store()->getBoolForKey(repeatKey(k + 1).c_str());
                const bool lastTry = tries == 2 * size;
                if (inPlan(id) && !lastTry) {
                    ++m_aSectionPos[k];
                } else if (repeating) {
                    m_vQuestionNumbers.push_back(id);
                    ++m_aSectionPos[k];
                    placed = true;
                } else if (stats->IsGameIdPresent(id)) {
                    ++m_aSectionPos[k];
                } else {
                    m_vQuestionNumbers.push_back(id);
                    m_vNewGameIds.push_back(id);
                    stats->upDateGameIds(id);
                    ++m_aSectionPos[k];
                    placed = true;
                }
            }
        }
    }
    IncreaseDiffCount();
    stats->updateTheQuestionNumbersForMultiPlayer(m_vNewGameIds);
}

void MultiPlayer::LoadData(int /*wins*/, int s1, int s2, int s3, int s4, int s5) {
    const int counts[5] = {s1, s2, s3, s4, s5};
    int total = 0;
    // A match plays kMatchLength puzzles: a row asking for more would mark
    // ids as played that no match ever shows.
    for (int k = 0; k < 5; ++k) {
        const int count = std::max(0, std::min(counts[k], kMatchLength - total));
        m_aSectionCount[k] = count;
        total += count;
    }
    assignSectionAccordingToDifficulty();
}

void MultiPlayer::readData() {
    if (m_pParsing != nullptr) m_pParsing->release();
    m_pParsing = nullptr;
    if (store()->getBoolForKey("ISNEWUPDATE3.3")) {
        static const int kLow[] = {1, 15, 30, 45, 60, 75, 90, 95};
        static const int kHigh[] = {15, 30, 45, 60, 75, 90, 100, 100};
        const int a = store()->getIntegerForKey("LASTANSWEREDQUE");
        store()->setIntegerForKey("LASTANSWEREDQUE", 0);
        m_iLevel = a >= 0 && a <= 7 ? Random::randomInt(kLow[a], kHigh[a]) : 0;
    } else {
        store()->setIntegerForKey("LASTANSWEREDQUE", 1);
        store()->setBoolForKey("ISNEWUPDATE3.3", true);
        store()->flush();
        m_iLevel = Random::randomInt(1, 3);
    }
    ReadGameIds();
    m_pParsing = new Parsing("LevelData.xml", this, m_iLevel);
    // A level without its own row takes the nearest row below it, else a
    // plan of seven: a match always gets a fresh plan.
    const int* row = m_pParsing->hasRow()        ? m_pParsing->row() + 1
                     : m_pParsing->hasLowerRow() ? m_pParsing->lowerRow() + 1
                                                 : kDefaultRow;
    LoadData(0, row[0], row[1], row[2], row[3], row[4]);
}

int MultiPlayer::getNextQuestion() {
    m_bPlanExhausted = m_iQustionIndex >= static_cast<int>(m_vQuestionNumbers.size());
    if (m_bPlanExhausted) return -1;
    const int id = m_vQuestionNumbers[static_cast<std::size_t>(m_iQustionIndex)];
    ++m_iQustionIndex;
    return id <= 0 ? 1 : id;
}
