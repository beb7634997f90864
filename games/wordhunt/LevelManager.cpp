/*
 * Picks the word-hunt puzzle to play, reads and checks its record in the level files and deals it
 * to the answer grid and the clue grid. LoadLevel is the entry point: it runs once per object and
 * branches on me_eGameMode, with 1 for quest and progression boards, 2 for challenge and 3 for
 * multiplayer. A puzzle id becomes a file number and a position, readRecord checks that record,
 * and buildBoard deals it. A quest left unfinished is instead restored from its saved file, once
 * readSavedBoard has matched it with the puzzle handed out last. The global me_Language selects
 * the files, id list, fillers and store keys throughout, so it must be set before loading starts.
 */
#include "games/wordhunt/LevelManager.h"

#include <algorithm>
#include <cstdio>

#include <rapidjson/document.h>

#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/SessionManager.h"
#include "engine/json/Json.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "platform/InterfaceManager.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

struct WordHuntLanguage {
    const char* name;
    const char* fileStem;   // "LevelData/<stem>Data%d.json"
    const char* listName;   // quest id list
    const char* fillers;    // filler letter units, comma separated
    // Points at the global counter itself, so a reader of the table sees the level number of the
    // moment and not a copy taken at start-up.
    int* levelCounter;
};

// Rows are found by comparing me_Language with the name exactly. A new language needs a row here
// before any file name, id list or level text can be made for it.
const WordHuntLanguage kLanguages[] = {
    {"BANGLA", "Bangla", "banglaquestv.json",
     "ভা,খ,টা,ফা,জ্ঞ,জং,রু,ঢে,ক্রু,ন্না,তু,স্লু,পু,উ,তং,দে", &me_iLevelBangla},
    {"BANGLADESH", "Bangladesh", "bangladeshquestv.json", "", &me_iLevelBangladesh},
    {"ENGLISH", "English", "englishquestv.json", "A,S,F,G,H,Y,T,R,E,Y,U,O,P,D,K,L", &me_iLevelEnglish},
    {"GUJARATI", "Gujarati", "gujaratiquestv.json", "ચ,તુ,ર્વે,દી,વે,દી,નો,ડી,યા,ઉ,પે,ત્રિ,વે,દી,બૂ,ચ,દા,ડ",
     &me_iLevelGujarati},
    {"HINDI", "Hindi", "hindiquestv.json", "जा,च,कि,खां,घू,ते,ला,वे,शे,वि,का,ल,सा,ग्रा,को,ई", &me_iLevelHindi},
    {"KANNADA", "Kannada", "kannadaquestv.json", "ಜೆ,ಕೆ,ಹೊ,ನಾ,ಜೋ,ಶೇ,ನೇ,ವೇ,ರೇ,ಟಿ,ರೇ,ಟಿ", &me_iLevelKannada},
    {"MALAYALAM", "Malayalam", "malayalamquestv.json", "പെ,പ്ര,ന,ന്‍,ചോ,ള,ടു,വ,ണ്ടി,ബു,പു,ത",
     &me_iLevelMalayalam},
    {"MARATHI", "Marathi", "marathiquestv.json", "द,की,ह,क,र,य,ट,ई,नु,ला,स,ब्रि,स,जा,च,वे", &me_iLevelMarathi},
    {"ODIA", "Odia", "odiaquestv.json", "ଉ,ଞ,ଣ,ଜ,ଥ,ଉଃ,ୟୁ,ଙୁ,ଊ,ଆ,ଈ,ୱେ,ଡ଼,ଙ,ଚ,ତୂ", &me_iLevelOdia},
    {"TAMIL", "Tamil", "tamilquestv.json", "ரு,ல,த்,தை,தி,யு,யா,க,ப,ர,த,ற்,வ,இ,ங்,ச்,ம", &me_iLevelTamil},
    {"TELUGU", "Telugu", "teluguquestv.json", "గి,ని,వ,మా,క,లో,త,చి,లు,పు,డ", &me_iLevelTelugu},
};

// Gives a pointer into the static table, or null for a language without a row; callers must test
// for null before using it.
const WordHuntLanguage* currentLanguage() {
    for (const WordHuntLanguage& language : kLanguages) {
        if (me_Language == language.name) return &language;
    }
    return nullptr;
}

constexpr const char* kReader = "LevelManager";

// Ids count from 1 and a file holds 100 of them: id 100 is in file 1, id 101 in file 2. Id 250
// gives 249 / 100 + 1 = file 3 and position 49.
int fileNumberOf(int gameId) { return (gameId - 1) / 100 + 1; }
// The max is for id 0, where -1 % 100 is -1 in C++ and would be a negative array position; it
// becomes position 0.
int positionOf(int gameId) { return std::max(0, (gameId - 1) % 100); }

bool alreadyPlayed(int gameId) {
    const std::vector<int> played = StatsManager::getInstance()->getPlayedIds(me_Language);
    return std::find(played.begin(), played.end(), gameId) != played.end();
}

// Store flag, one per language, that lets puzzles already played be dealt again. parseJson and
// parseJsonForRush skip the played check while it is set.
std::string repeatKey() { return "REPEATQ&CH_" + me_Language; }

// FileUnreadable means no copy of the file could be parsed, or the language has no file.
// RecordRejected means at least one copy parsed but none held a playable record at that position.
// parseJsonForRush gives up on the first and moves to another puzzle on the second.
enum class ReadResult { Ok, FileUnreadable, RecordRejected };

// withTiles false reads and checks the grid, the words and the clue only
// (no tiles are drawn, so no random number is used).
ReadResult readRecord(int fileNumber, int position, PuzzleRecord& out, bool withTiles = true);

}  // namespace

// ---------------------------------------------------------------------------

LevelManager::LevelManager(GameLayer* layer, bool progression)
    : m_pGameLayer(layer),
      m_pClueGrid(layer->getClueGrid()),
      m_pAnswerGrid(layer->getAnswerGrid()),
      m_bIsProgression(progression) {
    games::breadcrumb("WH_LevelManager", "Constructor");
    // Loading from here deals tiles at once, which is why the grids are fetched from the layer in
    // the initializer list. In other cases the level waits for a later call of LoadLevel.
    if (me_bIsShutter || SessionManager::getInstance()->IsSessionStart()) LoadLevel();
}

LevelManager::~LevelManager() { games::breadcrumb("WH_LevelManager", "Destructor"); }

// --- files, lists and fillers ---------------------------------------------

std::string LevelManager::getPuzzleFileName(int fileNumber) {
    // ENGLISH with file number 3 gives "LevelData/EnglishData3.json". An empty name stands for a
    // language without a row, and readRecord reports it as FileUnreadable.
    const WordHuntLanguage* language = currentLanguage();
    if (language == nullptr) return std::string();
    return std::string("LevelData/") + language->fileStem + "Data" + std::to_string(fileNumber) + ".json";
}

std::string LevelManager::getQuestListName() {
    const WordHuntLanguage* language = currentLanguage();
    const int variant = ExperimentController::sharedController()->getVariantForExperiment("zandri_difficulty_curve_wh");
    if (language == nullptr) return std::string();
    std::string folder;
    // Variants 2 to 4 have quest lists of their own; any other value reads the common one. Variant
    // 3 in English gives "LevelData/DifficultyExperiment/var_3/englishquestv.json". Only the order
    // of ids can differ, as the puzzle files themselves are not switched by variant.
    if (variant >= 2 && variant <= 4) folder = "DifficultyExperiment/var_" + std::to_string(variant) + "/";
    return "LevelData/" + folder + language->listName;
}

// Hands out the address of the global counter, so a caller can change the level number through it.
// Null for a language without a row.
int* LevelManager::levelCounterOf(const std::string& language) {
    for (const WordHuntLanguage& row : kLanguages) {
        if (language == row.name) return row.levelCounter;
    }
    return nullptr;
}

std::string LevelManager::getExtraLetter() {
    const WordHuntLanguage* language = currentLanguage();
    return language == nullptr ? std::string() : std::string(language->fillers);
}

std::string LevelManager::getLevelText() {
    const WordHuntLanguage* language = currentLanguage();
    // A language without word-hunt data keeps the level text it had.
    if (language == nullptr) return me_LanguageLevel;
    char text[32];
    // Pads to at least four digits: 7 gives "Level_0007" and 12345 gives "Level_12345". The
    // longest int still fits in the 32 bytes.
    std::snprintf(text, sizeof text, "Level_%04d", *language->levelCounter);
    return text;
}

// Must run before parseJson or parseJsonForRush, since both look up their ids in this list through
// getGameID.
void LevelManager::ReadGameIds() {
    m_vGameIds.clear();
    m_vGameIds = wordhunt::readIdList(getQuestListName(),
                                      StatsManager::getInstance()->getMaximumPuzzleCountNewProgress(), kReader);
}

// Also stores the id it finds in m_iGameId. With an index outside the list, or an empty list, the
// previous m_iGameId stays and is returned, so the result alone does not tell that the lookup
// failed.
int LevelManager::getGameID(int index) {
    if (index >= 0 && index < static_cast<int>(m_vGameIds.size())) m_iGameId = m_vGameIds[static_cast<std::size_t>(index)];
    return m_iGameId;
}

std::vector<std::string>& LevelManager::split(const std::string& text, char delimiter, std::vector<std::string>& out) {
    return games::splitInto(text, delimiter, out);
}

std::vector<std::string> LevelManager::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return split(text, delimiter, out);
}

// --- reading and checking a record -----------------------------------------

namespace {

// Checks record `position` of a parsed puzzle file into out.
bool checkRecord(const rapidjson::Document& doc, int position, PuzzleRecord& out, bool withTiles) {
    // The array test comes first because Size() may only be asked of an array.
    if (!doc.IsArray() || position < 0 || position >= static_cast<int>(doc.Size())) return false;
    const auto& record = doc[static_cast<rapidjson::SizeType>(position)];
    if (!record.IsObject()) return false;

    // The record is built in a local and moved to out only on success, so a rejected copy leaves
    // nothing half filled behind.
    PuzzleRecord rec;
    // A record without a GridSize keeps the default of PuzzleRecord, which still has to pass the
    // range test below.
    if (record.HasMember("GridSize")) {
        if (!record["GridSize"].IsInt()) return false;
        rec.gridSize = record["GridSize"].GetInt();
    }
    if (rec.gridSize < 2 || rec.gridSize > 5) return false;
    const std::size_t cells = static_cast<std::size_t>(rec.gridSize * rec.gridSize);

    std::vector<std::string> answerUnits;
    if (record.HasMember("AnswerWords") && record["AnswerWords"].IsArray()) {
        for (const auto& word : record["AnswerWords"].GetArray()) {
            if (!word.IsString()) return false;
            const std::string text(word.GetString(), word.GetStringLength());
            std::vector<std::string> units = LevelManager::split(text, ',');
            // A word with an empty unit (",," or a trailing comma) has a
            // slot no tile can fill.
            const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
            // Two tests, because a trailing empty unit may be dropped or kept by the split. "A,B,"
            // has two commas and so needs three units: if only A and B come back the count fails,
            // and if an empty third comes back the any_of catches it.
            if (units.empty() || units.size() != commas + 1 ||
                std::any_of(units.begin(), units.end(), [](const std::string& u) { return u.empty(); })) {
                return false;
            }
            rec.answerWords.push_back(text);
            answerUnits.insert(answerUnits.end(), units.begin(), units.end());
        }
    }
    // Every answer unit needs a cell of its own: a grid of size 3 takes words of 4 and 5 units but
    // not a tenth unit. Later steps rely on this too, since need cannot wrap below zero and own
    // cannot be empty.
    if (rec.answerWords.empty() || answerUnits.size() > cells) return false;
    rec.answerUnits = static_cast<int>(answerUnits.size());
    if (record.HasMember("Clue") && record["Clue"].IsString()) {
        rec.hasClue = true;
        rec.clue.assign(record["Clue"].GetString(), record["Clue"].GetStringLength());
    }
    // Leaves before the first shuffle, so tiles stays empty. Such a record is fit for comparing or
    // listing, not for buildBoard.
    if (!withTiles) {
        out = std::move(rec);
        return true;
    }
    // The answer units go in first, so extras and fillers can only take the cells left over and
    // never push out a letter the answer needs.
    rec.tiles = answerUnits;

    const std::size_t need = cells - answerUnits.size();
    std::vector<std::string> extras;
    if (record.HasMember("Extra") && record["Extra"].IsString()) {
        const auto& extra = record["Extra"];
        extras = ClueGrid::randomShuffle(LevelManager::split(std::string(extra.GetString(), extra.GetStringLength()), ','));
    }
    // Fillers only top up what the record's own extras lack. A grid of size 4 with 10 answer units
    // needs 6 more tiles; with 4 extras, 2 shuffled fillers are added.
    if (need > extras.size()) {
        const std::vector<std::string> fillers = ClueGrid::randomShuffle(LevelManager::split(LevelManager::getExtraLetter(), ','));
        for (std::size_t k = 0; k < fillers.size() && extras.size() < need; ++k) extras.push_back(fillers[k]);
    }
    // A surplus of extras is cut off here. As they were shuffled, which of them appear can differ
    // from one deal to the next.
    for (std::size_t k = 0; k < extras.size() && rec.tiles.size() < cells; ++k) rec.tiles.push_back(extras[k]);
    // Where the extras and fillers run out, the answer's own letters fill
    // the grid, so every cell holds a tile.
    const std::vector<std::string> own = ClueGrid::randomShuffle(answerUnits);
    // The modulo goes round the answer units as often as needed: with 3 units and 5 empty cells it
    // takes 0, 1, 2, 0, 1.
    for (std::size_t k = 0; rec.tiles.size() < cells; ++k) rec.tiles.push_back(own[k % own.size()]);

    out = std::move(rec);
    return true;
}

ReadResult readRecord(int fileNumber, int position, PuzzleRecord& out, bool withTiles) {
    const std::string name = LevelManager::getPuzzleFileName(fileNumber);
    if (name.empty()) return ReadResult::FileUnreadable;
    // A copy whose record fails the check gives way to the next copy (the
    // packaged one): a damaged update of one file costs no puzzle.
    bool parsed = false;
    rapidjson::Document doc;
    // The checker answers with an empty string to accept a copy and with a reason to refuse it.
    const bool found = json::readCheckedAsset(doc, name, kReader, [&](const rapidjson::Document& d) {
        // Set as soon as a copy reaches the checker, whatever the verdict. It is what separates a
        // rejected record from an unreadable file below.
        parsed = true;
        return checkRecord(d, position, out, withTiles) ? std::string()
                                                        : "record " + std::to_string(position) + " cannot be played";
    });
    if (found) return ReadResult::Ok;
    if (!parsed) return ReadResult::FileUnreadable;
    json::logRefused(kReader, "no usable record " + std::to_string(position) + " in " + name);
    return ReadResult::RecordRejected;
}

}  // namespace

bool LevelManager::readPuzzleRecord(int fileNumber, int position, PuzzleRecord& out) {
    return readRecord(fileNumber, position, out) == ReadResult::Ok;
}

// Reads a whole file without drawing tiles. Only a file that is not a list fails as a whole.
bool LevelManager::readPuzzleFile(int fileNumber, std::vector<PuzzleRecord>& out) {
    out.clear();
    const std::string name = getPuzzleFileName(fileNumber);
    if (name.empty()) return false;
    rapidjson::Document doc;
    const bool found = json::readCheckedAsset(doc, name, kReader, [&](const rapidjson::Document& d) {
        if (!d.IsArray()) return std::string("not a list of records");
        out.assign(d.Size(), PuzzleRecord());
        for (rapidjson::SizeType i = 0; i < d.Size(); ++i) {
            // A bad record is kept as a default one instead of being left out, so index i in out
            // still equals position i in the file. Its empty answerWords tells it from a usable
            // record.
            if (!checkRecord(d, static_cast<int>(i), out[i], false)) out[i] = PuzzleRecord();
        }
        return std::string();
    });
    if (!found) out.clear();
    return found;
}

// Expects a record read with tiles. Without a clue the hint text is left as it was.
void LevelManager::buildBoard(const PuzzleRecord& record) {
    m_pAnswerGrid->createWord(record.answerWords);
    m_pClueGrid->createClueGrid(record.gridSize, record.tiles);
    if (record.hasClue) m_pClueGrid->setHintText(record.clue);
}

// Called once a record has been accepted, so a puzzle that could not be read is not reported as a
// level played. Multiplayer boards and restored quest boards do not come through here.
void LevelManager::recordLevelText() {
    me_LanguageLevel = getLevelText();
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("LanguageLevel", me_LanguageLevel);
    store->flush();
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->PostAnalyticsEvents("LevelsPlayed", me_Language,
                                                                                       me_LanguageLevel, 0);
}

// --- LoadLevel ----------------------------------------------------------------

void LevelManager::LoadLevel() {
    if (m_bIsLevelLoaded) return;
    // Set before the work starts, so a load that ends without a board is not tried again by a
    // second call.
    m_bIsLevelLoaded = true;
    StatsManager* stats = StatsManager::getInstance();
    switch (me_eGameMode) {
        case 2: {
            stats->updateQuestionNumbersInArrays();
            ReadGameIds();
            UserDefault* store = UserDefault::getInstance();
            if (stats->IsPuzzleAvailableForLanguage(me_Language) && IsActiveGameAvailable() &&
                store->getBoolForKey("FromChallengeNow")) {
                // Cleared at once so that the same challenge start is not counted again on the
                // next load.
                store->setBoolForKey("FromChallengeNow", false);
                int count = stats->getPlayedAndUpdateLanguagePuzzleCounts();
                stats->IncreaseIndexForNewProgress();
                if (count == 0) count = stats->getMaximumPuzzleCount();
                stats->UpdateStats(me_Language, count + 1, 0, 0.f);
            }
            parseJsonForRush();
            return;
        }
        case 3:
            // The match takes its ids from the MultiPlayer plan, so no quest list is read.
            playMultiplayer();
            return;
        // Only mode 1 goes on past the switch. The challenge and multiplayer paths send their own
        // start counters, which is why they return before the one at the end.
        case 1:
            break;
        default:
            return;
    }
    // A progression board plays its level's own question whatever the
    // difficulty experiment: the quest lists of the experiment would hand
    // it another puzzle, so a question of the level never appeared and the
    // one left unsolved was not the one shown on coming back.
    if (m_bIsProgression) {
        m_iGameId = ProgressionManager::getInstance()->getCurrentGameId();
        loadQuestionFromJson();
    } else {
        ReadGameIds();
        stats->updateQuestionNumbersInArrays();
        // A saved board is tried first. When there is none, or LoadActiveGame refuses it,
        // parseJson picks the next puzzle from the list read above.
        if (!IsActiveGameAvailable() || !LoadActiveGame()) parseJson();
    }
    sendQuestGameStartCounter();
}

void LevelManager::sendQuestGameStartCounter() {
    std::string label;
    int value = 0;
    if (m_bIsProgression) {
        ProgressionManager* progression = ProgressionManager::getInstance();
        const int region = progression->currentRegion != nullptr ? progression->currentRegion->Region_id : 0;
        const int level = progression->currentLevel != nullptr ? progression->currentLevel->Level_id : 0;
        const int question = progression->currentQuestion;
        label = std::to_string(region) + "_" + std::to_string(level) + "_" + std::to_string(question + 1) + "_" +
                std::to_string(m_iGameId);
        // Numbers the questions on across levels, three to a level. Level 3 with question index 1
        // gives 2 + 3 * 2 = 8, and with region 2 and game 457 the label is "2_3_2_457". The
        // separate case for levels below 2 keeps a missing level, taken as 0, from giving a
        // negative number: index 0 would come out as 1 - 3 = -2.
        value = level < 2 ? question + 1 : question + 1 + 3 * (level - 1);
    } else {
        label = std::to_string(m_iGameId);
        value = m_iPuzzleIndex + 1;
    }
    PlayerController::sharedController()->sendGameStartCounter(eGame_WordHunt, eGameType_Play, label, value, 0);
}

void LevelManager::parseJson() {
    StatsManager* stats = StatsManager::getInstance();
    UserDefault* store = UserDefault::getInstance();
    // Each pass moves the progression index on; past the pool it wraps and
    // allows repeats, so played ids end the loop. Rejected records could
    // otherwise keep it going: they get a bounded number of passes.
    const int pool = std::max(1, stats->getMaximumPuzzleCountNewProgress());
    int rejected = 0;
    for (int pass = 0; pass < 4 * pool + 8; ++pass) {
        getGameID(stats->getIndexForNewProgress());
        // Read again in each pass, because moving the index on can wrap the pool and switch
        // repeats on while the loop runs.
        const bool repeat = store->getBoolForKey(repeatKey().c_str(), false);
        if (!repeat && alreadyPlayed(m_iGameId)) {
            stats->IncreaseIndexForNewProgress();
            continue;
        }
        // An id below 1 is played as puzzle 1, so the file number and position stay valid.
        const int id = std::max(1, m_iGameId);
        PuzzleRecord record;
        if (readRecord(fileNumberOf(id), positionOf(id), record) != ReadResult::Ok) {
            // Bounds the unusable records separately from the played ones: with a pool of 10 the
            // twelfth rejection ends the search, and no board is dealt.
            if (++rejected > pool + 1) break;
            stats->IncreaseIndexForNewProgress();
            continue;
        }
        if (!repeat) stats->IsGameIdPresent(m_iGameId);
        m_iGameId = id;
        // LoadActiveGame later compares the saved board's id with this key. A board saved for any
        // other id is refused, so the key has to change together with the puzzle handed out.
        store->setIntegerForKey("GAMEIDWH", m_iGameId);
        store->flush();
        m_iFileNumber = fileNumberOf(m_iGameId);
        recordLevelText();
        m_iPuzzleIndex = positionOf(m_iGameId);
        buildBoard(record);
        return;
    }
}

void LevelManager::loadQuestionFromJson() {
    PuzzleRecord record;
    // The question belongs to the level, so no other puzzle is tried in its place when its record
    // cannot be used.
    if (readRecord(fileNumberOf(m_iGameId), positionOf(m_iGameId), record) != ReadResult::Ok) return;
    m_iFileNumber = fileNumberOf(m_iGameId);
    recordLevelText();
    m_iPuzzleIndex = positionOf(m_iGameId);
    buildBoard(record);
}

void LevelManager::parseJsonForRush() {
    StatsManager* stats = StatsManager::getInstance();
    UserDefault* store = UserDefault::getInstance();
    getGameID(stats->getIndexForNewProgress());
    PlayerController::sharedController()->sendGameStartCounter(eGame_WordHunt, eGameType_Challenge,
                                                              std::to_string(m_iGameId), 0, 0);
    const bool repeat = store->getBoolForKey(repeatKey().c_str(), false);
    // An id already played hands the search over to parseJson, which walks on through the list
    // until it finds a puzzle it can deal.
    if (!repeat && alreadyPlayed(m_iGameId)) {
        stats->IncreaseIndexForNewProgress();
        parseJson();
        return;
    }
    const int id = std::max(1, m_iGameId);
    PuzzleRecord record;
    const ReadResult result = readRecord(fileNumberOf(id), positionOf(id), record);
    // With no readable file there is nothing to deal and the index stays where it is. A rejected
    // record costs only that puzzle: the index moves on and parseJson looks further.
    if (result == ReadResult::FileUnreadable) return;
    if (result == ReadResult::RecordRejected) {
        stats->IncreaseIndexForNewProgress();
        parseJson();
        return;
    }
    if (!repeat) stats->IsGameIdPresent(m_iGameId);
    m_iGameId = id;
    m_iFileNumber = fileNumberOf(m_iGameId);
    recordLevelText();
    m_iPuzzleIndex = positionOf(m_iGameId);
    buildBoard(record);
    int count = stats->getPlayedAndUpdateLanguagePuzzleCounts();
    if (count == 0) count = stats->getMaximumPuzzleCount();
    stats->UpdateStats(me_Language, count + 1, 0, 0.f);
}

void LevelManager::playMultiplayer() {
    m_iAITime = MultiPlayer::returnAITime();
    MultiPlayer* plan = MultiPlayer::getInstance();
    // A plan id whose record cannot be shown is passed over for the next
    // one: the match, paid for already, always gets a board while the plan
    // lasts.
    for (;;) {
        const int planId = plan->getNextQuestion();
        // A negative id means the plan is used up and is the only way out of the loop without a
        // board. The match is then ended through the HUD, if the layer has one.
        if (planId < 0) {
            if (MultiplayerHud* hud = m_pGameLayer->getMultiplayerHud()) hud->TimeOutCondition();
            return;
        }
        if (parseJsonMultiPlayer(planId)) return;
        json::logRefused(kReader, "match puzzle " + std::to_string(planId) + " passed over: no usable record");
    }
}

bool LevelManager::parseJsonMultiPlayer(int planId) {
    const int fileNumber = fileNumberOf(planId);
    const int position = std::max(0, (planId - 2) % 100);
    PuzzleRecord record;
    // Members change only after the record has been accepted, so a plan id passed over leaves no
    // trace in them.
    if (readRecord(fileNumber, position, record) != ReadResult::Ok) return false;
    m_iFileNumber = fileNumber;
    m_iPuzzleIndex = position;
    PlayerController::sharedController()->sendGameStartCounter(
        eGame_WordHunt, eGameType_Multiplayer, std::to_string(planId - 1), 0,
        UserDefault::getInstance()->getIntegerForKey("BetEntryFee"));
    buildBoard(record);
    // Added, not assigned, so the total grows with each board this object deals in the match.
    m_iTotalLetters += record.answerUnits;
    return true;
}

// --- the saved quest board ------------------------------------------------------

std::string LevelManager::getActiveGameFileName() {
    // The language becomes part of a file name, so only a known one is let through. The empty name
    // makes LoadActiveGame discard the save.
    if (!isKnownLanguageName(me_Language)) return std::string();
    return "ACTIVE_GAME_" + me_Language + ".json";
}

// Looks at the store flag only; LoadActiveGame still has to find the file and accept its content.
bool LevelManager::IsActiveGameAvailable() const {
    return UserDefault::getInstance()->getBoolForKey(("ACTIVE_GAME_" + me_Language).c_str(), false);
}

// Checks a saved board completely before any of it reaches the grids. On false, why holds the
// reason for the log and out is untouched.
bool LevelManager::readSavedBoard(const std::string& text, int handedOut, SavedBoard& out, std::string& why) {
    const auto refuse = [&why](const std::string& reason) {
        why = reason;
        return false;
    };
    rapidjson::Document doc;
    const json::ParseResult parsed = json::parseFirst(doc, text);
    if (!parsed) return refuse(parsed.describe());
    if (!doc.IsObject()) return refuse("not an object");

    // The board belongs to the quest puzzle handed out last, and to no
    // other: its id and its words must be that puzzle's.
    if (!doc.HasMember("GameId") || !doc["GameId"].IsInt()) return refuse("no game id");
    const int gameId = doc["GameId"].GetInt();
    // The lower bound matters when no puzzle has been handed out: the caller then passes 0, and a
    // saved id of 0 must not count as a match.
    if (gameId < 1 || gameId != handedOut) return refuse("game " + std::to_string(gameId) + " is not the puzzle in play");
    PuzzleRecord puzzle;
    // The puzzle is read without tiles, since only its grid size and words are compared; the tiles
    // come from the save.
    if (readRecord(fileNumberOf(gameId), positionOf(gameId), puzzle, false) != ReadResult::Ok) {
        return refuse("game " + std::to_string(gameId) + " has no usable record");
    }
    // A save without a language is accepted, but one that names a language must name the current
    // one.
    if (doc.HasMember("Language") && !(doc["Language"].IsString() && me_Language == doc["Language"].GetString())) {
        return refuse("another language");
    }
    int gridSize = 2;
    if (doc.HasMember("GridSize")) {
        if (!doc["GridSize"].IsInt()) return refuse("grid size not a number");
        gridSize = doc["GridSize"].GetInt();
    }
    if (gridSize < 2 || gridSize > 5) return refuse("grid size out of range");
    const std::size_t cells = static_cast<std::size_t>(gridSize * gridSize);

    std::vector<std::string> words;
    // Number of units in each word, which is the limit for a tile's slot index further down.
    std::vector<std::size_t> slotsPerWord;
    std::size_t units = 0;
    if (!doc.HasMember("AnswerWords") || !doc["AnswerWords"].IsArray()) return refuse("no answer words");
    for (const auto& word : doc["AnswerWords"].GetArray()) {
        if (!word.IsString()) return refuse("an answer word not a text");
        const std::string wordText(word.GetString(), word.GetStringLength());
        const std::vector<std::string> parts = split(wordText, ',');
        const std::size_t commas = static_cast<std::size_t>(std::count(wordText.begin(), wordText.end(), ','));
        if (parts.empty() || parts.size() != commas + 1 ||
            std::any_of(parts.begin(), parts.end(), [](const std::string& u) { return u.empty(); })) {
            return refuse("an answer word with an empty unit");
        }
        words.push_back(wordText);
        slotsPerWord.push_back(parts.size());
        units += parts.size();
    }
    if (words.empty() || units > cells) return refuse("answer units do not fit the grid");
    // Compares the words in order and text, so a save made before its puzzle was changed in the
    // level files is refused as well.
    if (gridSize != puzzle.gridSize || words != puzzle.answerWords) return refuse("words of another puzzle");

    // Surplus tiles are tolerated: only the first gridSize * gridSize entries are read.
    if (!doc.HasMember("ClueGridData") || !doc["ClueGridData"].IsArray() || doc["ClueGridData"].Size() < cells) {
        return refuse("fewer tiles than cells");
    }
    std::vector<ClueGridData> records;
    // One flag per answer slot, shaped like the words: "C,A,T" and "D,O" give rows of 3 and 2.
    std::vector<std::vector<bool>> taken(words.size());
    for (std::size_t w = 0; w < words.size(); ++w) taken[w].assign(slotsPerWord[w], false);
    const auto& entries = doc["ClueGridData"];
    for (rapidjson::SizeType k = 0; k < cells; ++k) {
        const auto& entry = entries[k];
        if (!entry.IsObject()) return refuse("a tile not an object");
        ClueGridData record;
        if (entry.HasMember("Letter")) {
            if (!entry["Letter"].IsString()) return refuse("a tile letter not a text");
            record.letter.assign(entry["Letter"].GetString(), entry["Letter"].GetStringLength());
        }
        // A missing or non-boolean value counts as no hint and does not cost the player the board.
        record.isHint = entry.HasMember("IsHint") && entry["IsHint"].IsBool() && entry["IsHint"].GetBool();
        if (entry.HasMember("WordIndex")) {
            if (!entry["WordIndex"].IsInt()) return refuse("a word index not a number");
            record.wordIndex = entry["WordIndex"].GetInt();
        }
        // A tile written without its slot stays in the grid.
        record.answerTileIndex = -1;
        if (entry.HasMember("AssignedAnswerTile")) {
            if (!entry["AssignedAnswerTile"].IsInt()) return refuse("a slot index not a number");
            record.answerTileIndex = entry["AssignedAnswerTile"].GetInt();
        }
        // -1 marks a tile still in the grid, whose word index is then not checked. A placed tile
        // must name a real slot: for the words "C,A,T" and "D,O", word 1 with slot 2 is refused
        // because that word has only slots 0 and 1.
        if (record.answerTileIndex != -1) {
            if (record.wordIndex < 0 || record.wordIndex >= static_cast<int>(words.size()) ||
                record.answerTileIndex < 0 ||
                record.answerTileIndex >= static_cast<int>(slotsPerWord[static_cast<std::size_t>(record.wordIndex)])) {
                return refuse("a tile in a slot the board does not have");
            }
            // With vector<bool> this is a proxy for the bit, not a copy of it, so it has to be
            // tested before the bit is set below.
            auto seat = taken[static_cast<std::size_t>(record.wordIndex)]
                             [static_cast<std::size_t>(record.answerTileIndex)];
            if (seat) return refuse("two tiles in one slot");
            taken[static_cast<std::size_t>(record.wordIndex)][static_cast<std::size_t>(record.answerTileIndex)] = true;
        }
        records.push_back(record);
    }

    out.gameId = gameId;
    out.gridSize = gridSize;
    out.words = std::move(words);
    out.tiles = std::move(records);
    out.hasClue = doc.HasMember("Clue") && doc["Clue"].IsString();
    out.clue = out.hasClue ? std::string(doc["Clue"].GetString(), doc["Clue"].GetStringLength()) : std::string();
    return true;
}

bool LevelManager::LoadActiveGame() {
    const std::string name = getActiveGameFileName();
    UserDefault* store = UserDefault::getInstance();
    // Clears the flag so that the next start does not try the same save again, and returns false
    // so that LoadLevel goes on to parseJson. The file itself is left in place.
    const auto discard = [&]() {
        if (isKnownLanguageName(me_Language)) {
            store->setBoolForKey(("ACTIVE_GAME_" + me_Language).c_str(), false);
            store->flush();
        }
        return false;
    };
    if (name.empty()) return discard();
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->getWritablePath() + name;
    if (!files->isFileExist(path)) return discard();
    SavedBoard board;
    std::string why;
    if (!readSavedBoard(files->getStringFromFile(path), store->getIntegerForKey("GAMEIDWH", 0), board, why)) {
        json::logRefused(kReader, "saved board " + name + " refused (" + why + ")");
        return discard();
    }
    // Reached only with a fully checked board. The flag stays set here, so restoring a board does
    // not use up the save.
    m_iGameId = board.gameId;
    m_pAnswerGrid->createWord(board.words);
    m_pClueGrid->createClueGridWithPreviousData(board.gridSize, board.tiles);
    if (board.hasClue) m_pClueGrid->setHintText(board.clue);
    return true;
}
