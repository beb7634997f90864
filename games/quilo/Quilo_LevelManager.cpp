/*
 * Loads one four-unit word puzzle, deals it to the answer and option tiles, then routes touches,
 * hints and the verdict on a full row. The constructor does the loading: a puzzle id becomes a
 * file number and an entry index, readEntry checks the JSON entry, deal builds the tiles, and the
 * opening actions are queued on the game layer. Ids that cannot be played are skipped for a
 * limited number of tries, after which m_bLoadFailed is set. Once a row is full,
 * m_bIsAnswerCompleted shuts out further touches and hints. The double tap outside the board times
 * out only while update keeps being called.
 */
#include "games/quilo/Quilo_LevelManager.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "backend/PlayerController.h"
#include "base/GameTable.h"
#include "base/Globals.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/json/JsonAsset.h"
#include "engine/storage/UserDefault.h"
#include "games/quilo/Quilo_AnswerObjectManager.h"
#include "games/quilo/Quilo_GameLayer.h"
#include "games/quilo/Quilo_LevelData.h"
#include "games/quilo/Quilo_LifeBarParentLayer.h"
#include "games/quilo/Quilo_MultiPlayer.h"
#include "games/quilo/Quilo_OptionObjectManager.h"
#include "games/shared_word/ModeCommon.h"

using namespace engine;
using games::breadcrumb;
using games::store;

namespace {
constexpr int kUnits = 4;
// A clearing double tap: the second tap within this time (twenty frames
// at sixty a second), counted in time so a slow device keeps the window.
constexpr float kOutsideTapWindow = 20.f / 60.f;
// Side of the square, laid from the corner of the board area, that a second tap must miss to clear
// the option tiles.
constexpr float kClearSquare = 460.8f;

bool isTamil() { return me_Language == "TAMIL"; }
}  // namespace

// The layer must already have its option manager, answer manager and life bar: their pointers are
// read once here and kept, so one created later would stay unseen.
Quilo_LevelManager::Quilo_LevelManager(Quilo_GameLayer* layer)
    : m_pGameLayer(layer),
      m_pOptionManager(layer->getoptionsManager()),
      m_pAnswerManager(layer->getAnswerManager()),
      m_pLifeBarParentLayer(layer->getLifeBarParentLayer()) {
    breadcrumb("Quilo_LevelManager", "Constructor");
    // Each load runs before its opening, so the tiles exist by the time the delayed callbacks
    // reach them. The opening is queued even when the load failed. Any other mode loads nothing
    // and leaves m_bLoadFailed false.
    switch (me_eQuiloGameMode) {
        case 1:
            parseJson();
            startingAnimationForPlayeMode();
            break;
        case 2:
            parseJsonForRush();
            startingAnimations();
            break;
        case 3:
            playMultiplayer();
            startingAnimations();
            break;
        default: break;
    }
}

Quilo_LevelManager::~Quilo_LevelManager() { breadcrumb("Quilo_LevelManager", "Destructor"); }

// ---------------------------------------------------------------------------
// Puzzle ids, files and entries

int Quilo_LevelManager::getFileNumber(int puzzleId) {
    // Tamil files hold 470 entries, so id 470 is in file 1 and id 471 opens file 2. The same size
    // must stand in getEntryIndex, or file and entry would no longer belong together.
    if (isTamil()) return puzzleId <= 470 ? 1 : 2;
    // The other languages have 500 entries to a file: id 500 is in file 1, 501 gives 500 / 500 + 1
    // = 2, and 1000 still gives 2. Ids above 3000 go back to file 1.
    if (puzzleId <= 500 || puzzleId > 3000) return 1;
    return (puzzleId - 1) / 500 + 1;
}

// Turns a one-based id into a zero-based place within its file: 501 gives 500 % 500 = 0, the first
// entry of file 2. Zero and negative ids fall on entry 0 instead of giving a negative remainder.
int Quilo_LevelManager::getEntryIndex(int puzzleId) {
    if (puzzleId < 1) return 0;
    return (puzzleId - 1) % (isTamil() ? 470 : 500);
}

// Returns the puzzle id the Quest counter stands at, not a count. A language without a row, or one
// whose global has passed the shipped count (331 for Hindi with 330 puzzles), yields 0, which
// getEntryIndex turns into the first entry.
int Quilo_LevelManager::getLanguagePuzzleCounts() {
    const QuiloLanguage* row = quiloLanguage(me_Language);
    int id = 0;
    if (row != nullptr && *row->levelGlobal <= row->puzzles) {
        id = store()->getIntegerForKey(quiloLevelKey(me_Language).c_str());
    }
    store()->flush();
    return id;
}

std::vector<std::string> Quilo_LevelManager::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    return games::splitInto(text, delimiter, out);
}

// Shuffles a list of indexes and copies the items out in that order, so the input stays untouched
// and repeated letters need no special care. Four units get 16 random swaps. A swap may pick the
// same place twice, and the result may equal the original order.
std::vector<std::string> Quilo_LevelManager::randomShuffle(const std::vector<std::string>& items) {
    const std::size_t n = items.size();
    if (n == 0) return {};
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    for (std::size_t k = 0; k < n * n; ++k) {
        const std::size_t a = static_cast<std::uint32_t>(Random::engine()()) % n;
        const std::size_t b = static_cast<std::uint32_t>(Random::engine()()) % n;
        std::swap(order[a], order[b]);
    }
    std::vector<std::string> out;
    out.reserve(n);
    for (std::size_t i : order) out.push_back(items[i]);
    return out;
}

namespace {
// The words and letter units of a level entry when it can be played: a
// list of words, each its units joined by ",", the first of four non-empty
// units. why says what is wrong with one that cannot.
bool playableEntry(const rapidjson::Value& entry, std::vector<std::string>& words, std::vector<std::string>& units,
                   std::string& why) {
    words.clear();
    units.clear();
    if (!entry.IsObject()) {
        why = "not a record";
        return false;
    }
    const auto listed = entry.FindMember("Words");
    if (listed == entry.MemberEnd() || !listed->value.IsArray() || listed->value.Empty()) {
        why = "no words";
        return false;
    }
    // One entry that is not text rejects the whole puzzle, since the full list is later handed to
    // the answer manager.
    for (const rapidjson::Value& word : listed->value.GetArray()) {
        if (!word.IsString()) {
            why = "a word is not text";
            words.clear();
            return false;
        }
        words.emplace_back(word.GetString(), word.GetStringLength());
    }
    // Only the first word supplies the tiles, so the unit count is checked on it alone; the others
    // merely have to be strings.
    games::splitInto(words.front(), ',', units);
    // "A,B,C,D," would be four tiles that never spell the listed word.
    bool fourUnits = static_cast<int>(units.size()) == kUnits &&
                     std::count(words.front().begin(), words.front().end(), ',') == kUnits - 1;
    // Catches a gap such as "A,,C,D", which has the right number of commas but would leave a blank
    // tile.
    for (const std::string& unit : units) fourUnits = fourUnits && !unit.empty();
    if (!fourUnits) {
        why = "not four letter units";
        words.clear();
        units.clear();
        return false;
    }
    return true;
}
}  // namespace

// Id, file number and index are stored before the read, so after a failure they describe the last
// id tried. The game id is handed to Quilo_MultiPlayer only on success, and sendGameStart reads it
// from there, so a read must come first.
bool Quilo_LevelManager::readEntry(int puzzleId, std::vector<std::string>& words, std::vector<std::string>& units) {
    m_iPuzzleId = puzzleId;
    m_iFileNumber = getFileNumber(puzzleId);
    m_iIndex = getEntryIndex(puzzleId);
    const std::string name = quiloLevelFileName(me_Language, m_iFileNumber);
    if (name.empty()) return false;
    int gameId = 0;
    if (!readLevelEntry(name, m_iIndex, words, units, gameId)) return false;
    Quilo_MultiPlayer::getInstance()->m_iCurrentGameId = gameId;
    return true;
}

bool Quilo_LevelManager::readLevelEntry(const std::string& name, int asked, std::vector<std::string>& words,
                                        std::vector<std::string>& units, int& gameId) {
    words.clear();
    units.clear();
    gameId = 0;
    // Checked before the cast below, because a negative number would turn into a huge unsigned
    // index.
    if (asked < 0) return false;
    rapidjson::Document doc;
    const rapidjson::SizeType index = static_cast<rapidjson::SizeType>(asked);
    std::string why;
    // A damaged copy in the writable directory gives way to the packaged
    // file, so the document used holds the entry asked for, playable.
    const bool found = json::readCheckedAsset(doc, name, "Quilo_LevelManager", [&](const rapidjson::Document& d) {
        // The callback answers with an empty string to accept a copy, or with the reason for
        // refusing it. It parses into its own w and u, so a refused copy leaves nothing in the
        // caller's vectors.
        if (!d.IsArray() || d.Size() <= index) return "no entry " + std::to_string(index);
        std::vector<std::string> w, u;
        if (playableEntry(d[index], w, u, why)) return std::string();
        return "entry " + std::to_string(index) + ": " + why;
    });
    if (!found) return false;
    // Indexing is allowed here because the accepted document has already passed the array and size
    // checks.
    const rapidjson::Value& entry = doc[index];
    const auto id = entry.FindMember("GameId");
    // A missing "GameId", or one that is not an int, counts as 0 and does not make the entry
    // unplayable.
    gameId = id != entry.MemberEnd() && id->value.IsInt() ? id->value.GetInt() : 0;
    return playableEntry(entry, words, units, why);
}

// The answer manager gets the units in their true order, since they spell the word; only the
// option tiles are ever shuffled.
void Quilo_LevelManager::deal(const std::vector<std::string>& words, const std::vector<std::string>& units,
                              bool shuffle) {
    if (m_pAnswerManager != nullptr) m_pAnswerManager->createAnswerObject(words, units);
    if (m_pOptionManager != nullptr) m_pOptionManager->createOptionObjects(shuffle ? randomShuffle(units) : units);
}

// Only mode 3 has a stake; the other modes report 0. The timed modes pass level 0, Quest passes
// its puzzle id.
void Quilo_LevelManager::sendGameStart(int mode, int level) {
    const int stake = mode == 3 ? store()->getIntegerForKey("BetEntryFee") : 0;
    PlayerController::sharedController()->sendGameStartCounter(
        eGame_Quilo, static_cast<eGameType>(mode), std::to_string(Quilo_MultiPlayer::getInstance()->m_iCurrentGameId),
        level, stake);
}

void Quilo_LevelManager::parseJson() {
    int id = getLanguagePuzzleCounts();
    std::vector<std::string> words, units;
    bool found = readEntry(id, words, units);
    // An entry at the counter that no copy holds playable gives way to the
    // next playable one (a plan's worth of ids at most), and the counter
    // moves to it: the puzzle shown is the one counted, reported and paid.
    const QuiloLanguage* row = quiloLanguage(me_Language);
    for (int step = 1; !found && row != nullptr && row->puzzles > 0 && step <= kMaxDraws; ++step) {
        // Steps through the ids one-based and wraps at the end: at id 330 of 330, step 1 gives
        // (329 + 1) % 330 + 1 = 1. Id 0 is treated as 1, because both lead to the first entry, so
        // its first step goes to 2.
        const int next = (std::max(id, 1) - 1 + step) % row->puzzles + 1;
        if (!readEntry(next, words, units)) continue;
        found = true;
        id = next;
        *row->levelGlobal = next;
        // The global and the stored key must move together: getLanguagePuzzleCounts tests the
        // first and returns the second.
        store()->setIntegerForKey(quiloLevelKey(me_Language).c_str(), next);
        store()->flush();
    }
    if (!found) {
        m_bLoadFailed = true;
        return;
    }
    // While this key is unset the default false applies, and the option tiles lie in spelling
    // order.
    deal(words, units, store()->getBoolForKey("ISFSTTUTQZR", false));
    // Hints bought on this puzzle before the app was killed come back free.
    if (m_pAnswerManager != nullptr) {
        // Has to follow deal, which creates the tiles to be revealed. The hints are looked up by
        // m_iPuzzleId, which by now names the puzzle really shown.
        for (int tile : questHints().places()) m_pAnswerManager->revealHintAt(tile);
    }
    sendGameStart(1, id);
}

// The tag joins language and id, as in "HINDI:12", so that equal ids in two languages keep
// separate hints. It means something only after readEntry has set m_iPuzzleId.
games::PuzzleHints Quilo_LevelManager::questHints() const {
    return games::PuzzleHints("QUILO_QUEST_HINTS", me_Language + ":" + std::to_string(m_iPuzzleId));
}

void Quilo_LevelManager::parseJsonForRush() { loadTimed(2); }

void Quilo_LevelManager::playMultiplayer() { parseJsonQuilo_MultiPlayer(0); }

void Quilo_LevelManager::parseJsonQuilo_MultiPlayer(int) { loadTimed(3); }

void Quilo_LevelManager::loadTimed(int mode) {
    // An entry that cannot be played gives way to the next id of the plan,
    // a plan's worth at most: data without one playable entry must not keep
    // the loader drawing.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int id = Quilo_MultiPlayer::getInstance()->getNextQuestion();
        if (mode == 2) {
            // Stored before the entry is read, so a skipped id is overwritten by the next draw and
            // the key ends on the puzzle that was dealt.
            store()->setIntegerForKey("QUILOCHLQUE", id);
            store()->flush();
        }
        std::vector<std::string> words, units;
        if (!readEntry(id, words, units)) continue;
        deal(words, units, true);
        sendGameStart(mode, 0);
        return;
    }
    m_bLoadFailed = true;
}

// ---------------------------------------------------------------------------
// Opening

void Quilo_LevelManager::startingAnimationForPlayeMode() {
    Quilo_OptionObjectManager* options = m_pOptionManager;
    Quilo_AnswerObjectManager* answers = m_pAnswerManager;
    // Options start after 0.8 s and answers 0.05 s later. The callbacks hold copies of the manager
    // pointers rather than this object, so the managers must live until the sequence has run.
    m_pGameLayer->runAction(Sequence::create(DelayTime::create(0.8f), CallFunc::create([options]() {
                                                 if (options != nullptr) options->startingAnimationsOptionObjects();
                                             }),
                                             DelayTime::create(0.05f), CallFunc::create([answers]() {
                                                 if (answers != nullptr) answers->startingAnimationForAnswerObjects();
                                             }),
                                             nullptr));
}

void Quilo_LevelManager::startingAnimations() {
    Quilo_OptionObjectManager* options = m_pOptionManager;
    Quilo_AnswerObjectManager* answers = m_pAnswerManager;
    Quilo_LifeBarParentLayer* life = m_pLifeBarParentLayer;
    // The delays add up: border at 0.01 s, options at 0.02 s, life at 0.07 s and answers at 0.12
    // s.
    m_pGameLayer->runAction(Sequence::create(
        DelayTime::create(0.01f), CallFunc::create([life]() {
            if (life != nullptr) life->animateForstartBorder();
        }),
        DelayTime::create(0.01f), CallFunc::create([options]() {
            if (options != nullptr) options->startingAnimationsOptionObjects();
        }),
        DelayTime::create(0.05f), CallFunc::create([life]() {
            if (life != nullptr) life->startingAnimationForLife();
        }),
        DelayTime::create(0.05f), CallFunc::create([answers]() {
            if (answers != nullptr) answers->startingAnimationForAnswerObjects();
        }),
        nullptr));
}

// ---------------------------------------------------------------------------
// Judging, hints, touches

void Quilo_LevelManager::setAnswerCompleted() {
    // Set before judging, so touches and hints are ignored while the result plays. This class does
    // not clear the flag, not even after a wrong row; input opens again when the public field is
    // set back to false.
    m_bIsAnswerCompleted = true;
    if (m_pAnswerManager == nullptr) return;
    if (m_pAnswerManager->checkWeatherAnsweredRight()) {
        m_pAnswerManager->AnimateAnswerForRight();
        if (m_pOptionManager != nullptr) m_pOptionManager->animateOptionAfterRightAnswerDone();
        if (m_pLifeBarParentLayer != nullptr) m_pLifeBarParentLayer->animateForRightAnswer();
        answerCompletedcallback();
        games::playSound("Sound/sfx_level_clear.mp3");
    } else {
        games::playSound("Sound/sfx_wrong_answer.mp3");
        if (m_pLifeBarParentLayer != nullptr) m_pLifeBarParentLayer->animateForWrongAnswer();
        m_pAnswerManager->AnimateAnswerForWrong();
    }
}

void Quilo_LevelManager::answerCompletedcallback() { m_pGameLayer->answerCompletedForMode(); }

void Quilo_LevelManager::onHintPressed() {
    // Leaves before the hint is posted as spent, so a press on a finished board costs nothing.
    if (m_bIsAnswerCompleted || m_pAnswerManager == nullptr) return;
    const char* mode = me_eQuiloGameMode == 1   ? "FourLetter_Quest"
                       : me_eQuiloGameMode == 2 ? "FourLetter_Challenge"
                       : me_eQuiloGameMode == 3 ? "FourLetter_Multiplayer"
                                                : "";
    games::postSpentHint("FourLetter", mode);
    m_pAnswerManager->setAnsweredObjectForHint();
}

void Quilo_LevelManager::onTouchBegan(const Vec2& point, bool flag) {
    if (m_bIsAnswerCompleted) return;
    if (m_pOptionManager != nullptr) m_pOptionManager->onTouchBeganOptionGrid(point, flag);
    // The answer grid hears of the touch only when flag is false.
    if (!flag && m_pAnswerManager != nullptr) m_pAnswerManager->onToucbeganOnAnswerGrid(point);
}

void Quilo_LevelManager::onTouchMoved(const Vec2& point, const std::vector<Vec2>& points) {
    if (m_bIsAnswerCompleted) return;
    if (m_pOptionManager != nullptr) m_pOptionManager->onTouchMoveOptionGrid(point, false, points);
}

void Quilo_LevelManager::onTouchFromGameLayer(const Vec2& point, bool flag, const std::vector<Vec2>& points) {
    if (m_bIsAnswerCompleted) return;
    // The option tiles are asked first. A hit puts its letter and tile index into the answer and
    // ends the touch, so it can never count as a tap outside the board.
    if (m_pOptionManager != nullptr && m_pOptionManager->onTouchOptionGrid(point, flag, points)) {
        if (m_pAnswerManager != nullptr) {
            m_pAnswerManager->setAnsweredObject(m_pOptionManager->getTouchedLetter(), m_pOptionManager->m_iTouchedIndex);
            if (flag) {
                m_pAnswerManager->touchedGridNorma();
            } else {
                m_pAnswerManager->onTouchAnswerGrid(point);
            }
        }
        return;
    }
    if (m_pAnswerManager != nullptr) {
        if (flag) {
            m_pAnswerManager->touchedGridNorma();
            return;
        }
        // A touch taken by the answer row also ends here; only one that neither grid wanted goes
        // on to the double-tap test.
        if (m_pAnswerManager->onTouchAnswerGrid(point)) return;
    }
    if (flag || m_pLifeBarParentLayer == nullptr) return;
    // The board area and the tap are both taken in the board's own space
    // (the life-bar layer's box moved into the game layer's coordinates),
    // so the double tap means the same place at every screen height.
    const Rect area = m_pLifeBarParentLayer->getBoardAreaInGameLayer();
    // A second tap within the window clears the option tiles if it misses the square. One inside
    // the square changes nothing and leaves the window to run out in update.
    if (m_bOutsideTapArmed) {
        const Rect square(area.origin.x, area.origin.y, kClearSquare, kClearSquare);
        if (!square.containsPoint(point)) {
            // In the second tutorial step the tiles are not cleared, and the window stays armed.
            const bool tutorialStepTwo = m_pGameLayer->getTutorialCount() == 2 && m_pGameLayer->getIsTutorialExsits();
            if (!tutorialStepTwo) {
                m_bOutsideTapArmed = false;
                if (m_pOptionManager != nullptr) m_pOptionManager->setoptionGridsNotTouched();
            }
        }
    }
    if (m_bOutsideTapArmed) return;
    // Starts the window. A tap that has just cleared the tiles passes through here as well, so it
    // can serve as the first tap of another pair.
    if (!area.containsPoint(point)) {
        m_iOutsideTapFrames = 0;
        m_fOutsideTapTime = 0.f;
        m_bOutsideTapArmed = true;
    }
}

void Quilo_LevelManager::update(float dt) {
    if (!m_bOutsideTapArmed) return;
    ++m_iOutsideTapFrames;
    m_fOutsideTapTime += dt;
    // Twenty steps of 1/60 s summed as floats can end just below the limit; the small tolerance
    // keeps the window from lasting one frame more.
    if (m_fOutsideTapTime >= kOutsideTapWindow - 1e-4f) m_bOutsideTapArmed = false;
}

void Quilo_LevelManager::setAnswerGridsAlsoEmpty() {
    if (m_pAnswerManager != nullptr) m_pAnswerManager->makeAnswerTilesEmpty();
}

void Quilo_LevelManager::setoptionGridsAlsoEmpty() {
    if (m_pOptionManager != nullptr) m_pOptionManager->setoptionGridsNotTouched();
}
