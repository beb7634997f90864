/*
 * Plays the simulated opponent of one puzzle by replaying recorded clicks as colours on the answer
 * tiles, and carries the puzzle to its end. setAITime loads the clicks and must run before the
 * per-frame updateOpponentState has anything to replay. That step then checks the clock, a planned
 * departure, the opponent's solve and the network, in that order. Most endings pass through
 * delayed steps that run as actions on the HUD and finish in its answerCompleted. Wins and scores
 * live in the store, departures in the MultiPlayer plan, and the HUD's claimOutcome lets only one
 * ending count.
 */
#include "games/wordhunt/PlayerOpponentManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

#include <rapidjson/document.h>

#include "backend/StatsController.h"
#include "base/Globals.h"
#include "common/GameManager.h"
#include "common/SessionManager.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/json/JsonAsset.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "games/shared_word/ModeCommon.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "platform/InterfaceManager.h"

using namespace engine;
using namespace wordhunt;
using games::bridge;
using games::playSound;
using games::store;
using games::toast;

namespace {
void roundOver() { GameManager::getInstance()->SetGameState(eGameState_RoundOver); }
std::uint32_t draw() { return static_cast<std::uint32_t>(Random::engine()()); }

// A whole decimal number of the text, or false.
bool parseNumber(const std::string& text, long long& out) {
    if (text.empty()) return false;
    // strtoll reports an overflow through errno and never resets it, so an old error left there
    // would make a good number look bad.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // The whole text has to be the number: "12" passes, while "12a" stops at the "a" and "abc"
    // consumes nothing, so both are refused.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    out = value;
    return true;
}

// One recorded step. The tile number counts across all answer rows, and reOrderIndexArray later
// turns it into a row and a place in that row.
struct Click {
    std::string action;
    long long tile = 0;
    long long time = 0;
};

// "<action>,<tile>,<milliseconds>" with a tile within reason and a time of
// 0 or more; false for anything else.
bool readClick(const rapidjson::Value& value, Click& out) {
    if (!value.IsString()) return false;
    const std::vector<std::string> pieces =
        PlayerOpponentManager::split(std::string(value.GetString(), value.GetStringLength()), ',');
    // "Add,3,1700" is accepted, "Add,3" has too few pieces, and pieces after the third are
    // ignored. The tile limits keep the later cast to int lossless; whether the tile exists on the
    // board is checked in reOrderIndexArray.
    if (pieces.size() < 3 || !parseNumber(pieces[1], out.tile) || !parseNumber(pieces[2], out.time) || out.time < 0 ||
        out.tile < -1000000 || out.tile > 1000000) {
        return false;
    }
    out.action = pieces[0];
    return true;
}

// A recorded play is an object whose "Clicks" array holds a usable click.
bool isUsablePlay(const rapidjson::Value& record) {
    if (!record.IsObject()) return false;
    const auto clicks = record.FindMember("Clicks");
    if (clicks == record.MemberEnd() || !clicks->value.IsArray()) return false;
    Click click;
    for (const auto& value : clicks->value.GetArray()) {
        // One readable click is enough. Unreadable ones beside it do not spoil the record, because
        // readRecordedPlay skips them one by one.
        if (readClick(value, click)) return true;
    }
    return false;
}

// Serves as the acceptance test for the asset in readRecordedPlay. Its guarantee of at least one
// usable record is what lets the search loop there end.
bool holdsUsablePlay(const rapidjson::Document& doc) {
    if (!doc.IsArray()) return false;
    for (const auto& record : doc.GetArray()) {
        if (isUsablePlay(record)) return true;
    }
    return false;
}
}  // namespace

// The HUD must not be null, since later steps use it unchecked, while several methods tolerate a
// null board. Building a manager also moves the departure plan on, so an extra one built for the
// same puzzle would shift when the opponent leaves.
PlayerOpponentManager::PlayerOpponentManager(MultiplayerHud* hud, GameLayer* board) : m_pHud(hud), m_pGameLayer(board) {
    initializeIntegers();
    checkForOpponentLeavingCondition();
    m_iWinsDecide = store()->getIntegerForKey("WinsDecide");
    m_iMatchLength = MultiPlayer::kMatchLength;
    m_iFrameCount = 0;
    m_iTrckIndex = 0;
    m_iFilledTiles = 0;
    m_iXpGained = 0;
}

PlayerOpponentManager::~PlayerOpponentManager() = default;

// The wait count starts at 1, and countDown's limit of 9 is counted from there.
void PlayerOpponentManager::initializeIntegers() {
    m_iWaitCount = 1;
    m_numberOfRows = 0;
    for (int& length : m_aRowLength) length = 0;
    m_iSecondsLeft = 0;
}

int PlayerOpponentManager::answerUnits() const {
    return m_pGameLayer != nullptr ? m_pGameLayer->getLevelManager()->m_iTotalLetters : 0;
}

// Runs one member step after the delay, as an action on the HUD. The callback holds a bare pointer
// to this manager, so the manager has to stay alive as long as the HUD can still run the action.
void PlayerOpponentManager::after(float delay, void (PlayerOpponentManager::*step)()) {
    m_pHud->runAction(
        Sequence::create(DelayTime::create(delay), CallFunc::create([this, step]() { (this->*step)(); }), nullptr));
}

// ---------------------------------------------------------------------------
// Set-up

void PlayerOpponentManager::setAITime() {
    // Once per puzzle: a second call would read the clicks twice.
    if (m_bSetUp) return;
    m_bSetUp = true;
    decideStartingTime();
    // The order matters: the difficulty set here bounds the record drawn by parseTheDataForGrid,
    // and the tiles read there are what reOrderIndexArray maps to rows.
    DecideOpponentProgression();
    parseTheDataForGrid(0);
    reOrderIndexArray();
}

// Sets no time. It only counts a debug event when the board has no answer word, or a single one
// without tiles; with two or more words it returns at once.
void PlayerOpponentManager::decideStartingTime() {
    if (m_pGameLayer == nullptr) return;
    const std::vector<AnswerWord*>& words = m_pGameLayer->getAnswerGrid()->getAnswerWordArray();
    if (words.size() > 1) return;
    if (words.empty() || words.front() == nullptr) {
        StatsController::sharedController()->count("debug", 1, "PlayerOpponentManager", "", "t_AnswerWord is null",
                                                   "", "", false);
    } else if (words.front()->getAnswerLetterTileArray().empty()) {
        StatsController::sharedController()->count("debug", 1, "PlayerOpponentManager", "",
                                                   "AnswerLetterTileArray is null", "", "", false);
    }
}

void PlayerOpponentManager::DecideOpponentProgression() {
    if (m_pGameLayer == nullptr) return;
    const std::size_t tiles = m_pGameLayer->getClueGrid()->getClueLetterTileArray().size();
    const std::size_t length = m_pGameLayer->getClueGrid()->getHintText().size();
    if (tiles == 4 || tiles == 9 || tiles == 16) {
        // The hint's length in bytes grades the puzzle: up to 14 is Diff1, 15 to 29 is Diff2, 30
        // or more is Diff3. With any other number of clue tiles the difficulty stays as it was.
        m_strDifficulty = length <= 14 ? "Diff1" : (length >= 30 ? "Diff3" : "Diff2");
    }
}

// Appends to out without clearing it. A trailing separator yields no last piece, so "Add,3," gives
// two pieces, and an empty text gives none.
std::vector<std::string>& PlayerOpponentManager::split(const std::string& text, char separator,
                                                       std::vector<std::string>& out) {
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, separator)) out.push_back(piece);
    return out;
}

std::vector<std::string> PlayerOpponentManager::split(const std::string& text, char separator) {
    std::vector<std::string> out;
    return split(text, separator, out);
}

// Fills out with one play for a puzzle of the given number of answer letters. Returns the index of
// the record really used, or -1 when the play was made up because no file could supply one.
int PlayerOpponentManager::readRecordedPlay(int units, int index, RecordedPlay& out) {
    out = RecordedPlay();
    const std::string name = "LevelData/GridData" + std::to_string(units) + ".json";
    rapidjson::Document doc;
    if (!json::readCheckedAsset(doc, name, "PlayerOpponentManager", [](const rapidjson::Document& d) {
            return holdsUsablePlay(d) ? std::string() : std::string("no play an opponent can replay");
        })) {
        // No copy of the file holds a play: the opponent still plays, one
        // answer tile after another, as a steady player would.
        json::logRefused("PlayerOpponentManager", "no recorded play in " + name + ": the opponent plays a plain one");
        for (int tile = 0; tile < units; ++tile) {
            out.actions.push_back("Add");
            // Milliseconds divided by 17 give the frame number that checkForTheDataToEnter
            // compares with its own count. The remainder is dropped, so 1700 and 1716 both become
            // frame 100.
            out.frames.push_back(static_cast<std::int64_t>((kPlainPlayStartMs + tile * kPlainPlayStepMs) / 17));
            out.tiles.push_back(tile);
        }
        return -1;
    }
    // The drawn record, or where it is missing or unusable the next usable
    // one (the file holds at least one).
    const int size = static_cast<int>(doc.Size());
    // The index is first clamped to the file, then the search wraps round. Asking for 14 in a file
    // of 12 starts at 11 and, if that one is unusable, goes on at 0.
    int at = std::min(std::max(index, 0), size - 1);
    while (!isUsablePlay(doc[static_cast<rapidjson::SizeType>(at)])) at = (at + 1) % size;
    if (at != index) {
        json::logRefused("PlayerOpponentManager",
                         "record " + std::to_string(index) + " of " + name + " passed over for " + std::to_string(at));
    }
    Click click;
    for (const auto& value : doc[static_cast<rapidjson::SizeType>(at)]["Clicks"].GetArray()) {
        if (!readClick(value, click)) continue;
        out.actions.push_back(click.action);
        out.frames.push_back(static_cast<std::int64_t>(click.time / 17));
        out.tiles.push_back(static_cast<int>(click.tile));
    }
    return at;
}

// The difficulty picks the bounds of the draw, and those of Diff2 and Diff3 overlap at 9 and 10.
// Without a difficulty the bounds are 0 and 15. The bounds take no account of the file's size,
// which readRecordedPlay corrects for.
void PlayerOpponentManager::parseTheDataForGrid(int /*unused*/) {
    int low = 0;
    int high = 15;
    if (m_strDifficulty == "Diff1") {
        high = 5;
    } else if (m_strDifficulty == "Diff2") {
        low = 6;
        high = 10;
    } else if (m_strDifficulty == "Diff3") {
        low = 9;
        high = 14;
    }
    m_iRecordIndex = Random::randomInt(low, high);
    RecordedPlay play;
    const int used = readRecordedPlay(answerUnits(), m_iRecordIndex, play);
    // A made-up play returns -1, and then the drawn index is kept.
    if (used >= 0) m_iRecordIndex = used;
    m_vClickActions.insert(m_vClickActions.end(), play.actions.begin(), play.actions.end());
    m_vClickFrames.insert(m_vClickFrames.end(), play.frames.begin(), play.frames.end());
    m_vClickTiles.insert(m_vClickTiles.end(), play.tiles.begin(), play.tiles.end());
}

// Turns running tile numbers into a row and a place in the row, for up to five rows. It needs the
// clicks to be loaded and the board's answer words to exist.
void PlayerOpponentManager::reOrderIndexArray() {
    if (m_pGameLayer == nullptr) return;
    const std::vector<AnswerWord*>& words = m_pGameLayer->getAnswerGrid()->getAnswerWordArray();
    m_numberOfRows = static_cast<int>(words.size());
    int total = 0;
    for (int r = 0; r < 5; ++r) {
        // A missing or null word counts as a row of length 0, so no tile number can fall into it.
        m_aRowLength[r] = r < m_numberOfRows && words[static_cast<std::size_t>(r)] != nullptr
                              ? static_cast<int>(words[static_cast<std::size_t>(r)]->getAnswerLetterTileArray().size())
                              : 0;
        total += m_aRowLength[r];
    }
    for (int b : m_vClickTiles) {
        if (b < 0 || b >= total) continue;
        int start = 0;
        for (int r = 0; r < 5; ++r) {
            // With rows of 3 and 4 letters, tile 5 is past row 0 (0 to 2). The start moves to 3,
            // and 5 lies within 3 to 6, so it becomes row 1, place 2.
            if (b >= start && b < start + m_aRowLength[r]) {
                m_vTrackRow.push_back(r);
                m_vTrackIndex.push_back(b - start);
                break;
            }
            start += m_aRowLength[r];
        }
    }
}

// ---------------------------------------------------------------------------
// The per-frame step and the replay

void PlayerOpponentManager::updateOpponentState(int secondsLeft) {
    m_iSecondsLeft = secondsLeft % 60;
    // The replay moves before anything is judged, so a click due in this frame is still shown even
    // if the clock has just run out.
    checkForTheDataToEnter();
    if (m_iSecondsLeft <= 0) {
        // Zero seconds beats a departure and a finished opponent in the same frame. If another
        // ending already holds the puzzle, nothing more happens here.
        if (m_pHud->claimOutcome()) TimeOutScreen();
        return;
    }
    // The limit is drawn anew on each call, as 15, 16 or 17. At 16 seconds only a 17 lets the
    // opponent go, at 15 a 16 or 17 does, and from 14 down it is certain.
    if (m_bOpponentLeaves && m_iSecondsLeft < 15 + static_cast<int>(draw() % 3u)) {
        OpponentTerminationCondition();
        // The departure set the round state: no solve and no check follow.
        return;
    }
    // An opponent due to leave never gets to solve, even with the replay finished. Once a
    // reconnection clears m_bOpponentLeaves, this branch opens again.
    if (m_bOpponentDone && !m_bOpponentAnswered && !m_bOpponentLeaves) {
        if (!m_pHud->claimOutcome()) return;
        m_bOpponentAnswered = true;
        OpponentAnswered();
        return;
    }
    checkForInterruption();
}

void PlayerOpponentManager::checkForTheDataToEnter() {
    // Both parts are needed: every mapped click has been played and the answer is full. As this is
    // tested before the frame advances, the solve shows on the call after the last click.
    if (m_iTrckIndex >= static_cast<int>(m_vTrackIndex.size()) && m_iFilledTiles >= answerUnits()) {
        m_bOpponentDone = true;
        return;
    }
    ++m_iFrameCount;
    for (std::size_t i = 0; i < m_vClickFrames.size(); ++i) {
        if (m_vClickFrames[i] == m_iFrameCount) {
            mapTheData(m_vClickActions[i]);
            break;
        }
    }
}

void PlayerOpponentManager::mapTheData(const std::string& action) {
    if (m_iTrckIndex >= static_cast<int>(m_vTrackIndex.size()) || m_pGameLayer == nullptr) return;
    const int row = m_vTrackRow[static_cast<std::size_t>(m_iTrckIndex)];
    const int index = m_vTrackIndex[static_cast<std::size_t>(m_iTrckIndex)];
    // Each click uses up one entry, "Clr" included, so the index shows how much of the replay is
    // left whatever the action was.
    ++m_iTrckIndex;
    const std::vector<AnswerWord*>& words = m_pGameLayer->getAnswerGrid()->getAnswerWordArray();
    AnswerLetterTile* tile = nullptr;
    if (row < static_cast<int>(words.size()) && words[static_cast<std::size_t>(row)] != nullptr) {
        const auto& tiles = words[static_cast<std::size_t>(row)]->getAnswerLetterTileArray();
        if (index < static_cast<int>(tiles.size())) tile = tiles[static_cast<std::size_t>(index)];
    }
    if (action == "Clr") {
        m_iFilledTiles = 0;
        removeColorFromAllTiles();
    } else if (action == "Sub") {
        // Fills are a plain count, not a record of which tiles are filled. Any action other than
        // "Clr" and "Sub" counts as an add.
        --m_iFilledTiles;
        if (tile != nullptr) tile->setAnswerTileColor(false);
    } else {
        ++m_iFilledTiles;
        if (tile != nullptr) tile->setAnswerTileColor(true);
        // A full answer with clicks still to come must have been wrong. With 6 letters, a sixth
        // fill on click 6 of 9 turns the tiles red, while one on click 9 is the solve, because the
        // index has then reached the end.
        if (m_iFilledTiles >= answerUnits() && m_iTrckIndex < static_cast<int>(m_vTrackIndex.size())) {
            MakeOpponentAnsweredWrong();
        }
    }
}

void PlayerOpponentManager::MakeOpponentAnsweredWrong() {
    ++m_iWrongAnswers;
    for (AnswerWord* word : m_pGameLayer->getAnswerGrid()->getAnswerWordArray()) {
        if (word == nullptr) continue;
        for (AnswerLetterTile* tile : word->getAnswerLetterTileArray()) tile->setAnswerTileRed(true);
    }
}

void PlayerOpponentManager::removeColorFromAllTiles() {
    const std::vector<AnswerWord*>& words = m_pGameLayer->getAnswerGrid()->getAnswerWordArray();
    for (int r = 0; r < m_numberOfRows && r < static_cast<int>(words.size()); ++r) {
        if (words[static_cast<std::size_t>(r)] == nullptr) continue;
        for (AnswerLetterTile* tile : words[static_cast<std::size_t>(r)]->getAnswerLetterTileArray()) {
            tile->setAnswerTileColor(false);
        }
    }
}

// Zeroes the puzzle wins and scores of both sides, which otherwise carry over from puzzle to
// puzzle, and flushes at once.
void PlayerOpponentManager::reinitializeStats() {
    for (const char* key : {"PlayerWins", "OppoWins", "PLAYERSCORE", "OPPOSCORE"}) store()->setIntegerForKey(key, 0);
    store()->setBoolForKey("READMULTIPLAYERDATA", true);
    store()->flush();
}

// ---------------------------------------------------------------------------
// Solves and the time-out

bool PlayerOpponentManager::playerWinsMatch() {
    const int player = store()->getIntegerForKey("PlayerWins");
    const int opponent = store()->getIntegerForKey("OppoWins");
    if (player != opponent) return player > opponent;
    return store()->getIntegerForKey("PLAYERSCORE") >= store()->getIntegerForKey("OPPOSCORE");
}

// Both results set READMULTIPLAYERDATA before the HUD is told; for a win PlayerWin does it.
void PlayerOpponentManager::endMatch(bool playerWon) {
    if (playerWon) {
        PlayerWin();
        return;
    }
    store()->setBoolForKey("READMULTIPLAYERDATA", true);
    m_pHud->answerCompleted(eAnsweredBy_MatchLost);
}

void PlayerOpponentManager::playerAnsweredSounds() {
    // An answer whose last letter landed after another road ended the
    // puzzle (a forfeit, the clock) counts for nothing.
    if (!m_pHud->claimOutcome()) return;
    // The claim is taken before the one-second delay, so neither the clock nor the opponent can
    // take the puzzle while PlayerAnsweredScreen is pending.
    roundOver();
    playSound("Sound/sfx_level_clear.mp3");
    after(1.f, &PlayerOpponentManager::PlayerAnsweredScreen);
}

void PlayerOpponentManager::PlayerAnsweredScreen() {
    roundOver();
    const int wins = store()->getIntegerForKey("PlayerWins") + 1;
    store()->setIntegerForKey("PlayerWins", wins);
    store()->setIntegerForKey("LASTANSWEREDQUE", wins);
    // A solve is worth the seconds left plus 121, so 8 seconds left give 129.
    // opponentDoneWithAnswer uses the same sum, which keeps the tie-break in playerWinsMatch even.
    store()->setIntegerForKey("PLAYERSCORE", store()->getIntegerForKey("PLAYERSCORE") + m_pHud->m_iTimeLeft + 121);
    m_iXpGained += 2;
    m_pHud->UpdateLanguageXpCount(m_pHud->getLanguageXpCount() + m_iXpGained);
    // The win has to be stored before this point, because on the last puzzle playerWinsMatch reads
    // it back to settle the match.
    if (MultiplayerHud::puzzlesLeft()) {
        m_pHud->answerCompleted(eAnsweredBy_Player);
    } else {
        endMatch(playerWinsMatch());
    }
}

// updateOpponentState has already claimed the puzzle for the opponent. Clear is switched off
// before the answer is shown for one second.
void PlayerOpponentManager::OpponentAnswered() {
    playSound("Sound/sfx_level_clear.mp3");
    m_pHud->setClearButtonEnable(false);
    OpponentAnsweredScreen();
}

void PlayerOpponentManager::OpponentAnsweredScreen() {
    roundOver();
    showTheAnswerOnOpponentAnswered();
    after(1.f, &PlayerOpponentManager::opponentDoneWithAnswer);
}

void PlayerOpponentManager::showTheAnswerOnOpponentAnswered() {
    for (AnswerWord* word : m_pGameLayer->getAnswerGrid()->getAnswerWordArray()) {
        if (word == nullptr) continue;
        for (AnswerLetterTile* tile : word->getAnswerLetterTileArray()) tile->ShowLetterTile();
    }
}

// The opponent's win is booked only after the answer has been on show, and again before the match
// is judged.
void PlayerOpponentManager::opponentDoneWithAnswer() {
    const int wins = store()->getIntegerForKey("OppoWins") + 1;
    store()->setIntegerForKey("OppoWins", wins);
    store()->setIntegerForKey("OPPOSCORE", store()->getIntegerForKey("OPPOSCORE") + m_pHud->m_iTimeLeft + 121);
    if (MultiplayerHud::puzzlesLeft()) {
        m_pHud->answerCompleted(eAnsweredBy_Opponent);
    } else {
        endMatch(playerWinsMatch());
    }
}

void PlayerOpponentManager::TimeOutScreen() {
    roundOver();
    playSound("Sound/TIMEOUT.mp3");
    after(0.2f, &PlayerOpponentManager::showTimeOut);
}

void PlayerOpponentManager::showTimeOut() { m_pHud->answerCompleted(eAnsweredBy_TimeOut); }

// Reports the whole match as won, whatever the puzzle count, so a departed opponent ends the match
// even on the first puzzle.
void PlayerOpponentManager::PlayerWin() {
    store()->setBoolForKey("READMULTIPLAYERDATA", true);
    m_pHud->answerCompleted(eAnsweredBy_MatchWon);
}

// ---------------------------------------------------------------------------
// The opponent leaving and coming back

void PlayerOpponentManager::checkForOpponentLeavingCondition() {
    m_bOpponentLeaves = false;
    MultiPlayer* plan = MultiPlayer::getInstance();
    if (plan->getPuzzleNumbersForOpponentPlayedForLeaving() < plan->getPuzzleNumbersForOpponentLeaving()) {
        plan->SetPuzzleNumbersForOpponentLeaving();
    } else if (store()->getIntegerForKey("OppoWins") < 6) {
        m_bOpponentLeaves = true;
        plan->initializeStatsForOpponentLeaving();
    }
}

// An even draw ends in a win for the player, an odd one in the waiting screen. Neither claims the
// puzzle yet, so another ending can still take it during the pause.
void PlayerOpponentManager::OpponentTerminationCondition() {
    roundOver();
    if (draw() % 2u == 0u) {
        PlayerDirectlyWinSinceOpponentLeft();
    } else {
        CheckingConditionForReconnection();
    }
}

void PlayerOpponentManager::PlayerDirectlyWinSinceOpponentLeft() { opponentLeftUnnowingly(); }

void PlayerOpponentManager::opponentLeftUnnowingly() {
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_OpponentDisconnected);
    after(2.f, &PlayerOpponentManager::opponentLeftUnnowinglyDone);
}

void PlayerOpponentManager::opponentLeftUnnowinglyDone() {
    after(3.f, &PlayerOpponentManager::opponentLeftUnnowinglyAction);
}

void PlayerOpponentManager::opponentLeftUnnowinglyAction() {
    // Reached 5 seconds after the shutter was told to close (2 and then 3). The claim is taken
    // only now, so an ending that landed in between stands and no match win is reported.
    if (!m_pHud->claimOutcome()) return;
    toast("OpponentDisconnected");
    PlayerWin();
}

// The plan decides whether the opponent returns, and the player sees the same waiting screen
// either way. Only m_bOpponentReconnects carries the answer on to countDownDone.
void PlayerOpponentManager::CheckingConditionForReconnection() {
    MultiPlayer* plan = MultiPlayer::getInstance();
    if (plan->getPuzzleNumbersForOpponentReconnectionOpponentPlayed() < plan->getPuzzleNumbersForOpponentReconnection()) {
        plan->SetPuzzleNumbersForOpponentReconnectionOppnonentPlayed();
        OpponentLeftAfterWaiting();
    } else {
        m_bOpponentReconnects = true;
        plan->initializeStatsForOpponentReconnection();
        OpponentWillReconnect();
    }
}

void PlayerOpponentManager::OpponentWillReconnect() { waitingScreenFor5secs(); }
void PlayerOpponentManager::OpponentLeftAfterWaiting() { waitingScreenFor5secs(); }

// Despite the name the wait is longer: 2 seconds, then nine one-second steps, so the message
// changes after 11 seconds and the result follows at 13.
void PlayerOpponentManager::waitingScreenFor5secs() {
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_WaitingOpponent);
    after(2.f, &PlayerOpponentManager::countDown);
}

void PlayerOpponentManager::countDown() {
    ++m_iWaitCount;
    // From its start at 1 the count is 2 on the first call. Counts 2 to 9 call this step again and
    // 10 moves on to countDownDone.
    after(1.f, m_iWaitCount <= 9 ? &PlayerOpponentManager::countDown : &PlayerOpponentManager::countDownDone);
}

void PlayerOpponentManager::countDownDone() {
    m_pHud->updateShutterMessage(m_bOpponentReconnects ? eShutterOpponentMesg_OpponentReconnected
                                                       : eShutterOpponentMesg_OpponentDisconnected);
    after(2.f, &PlayerOpponentManager::playToastExitAnimation);
}

void PlayerOpponentManager::playToastExitAnimation() { countDownDoneAction(); }

void PlayerOpponentManager::countDownDoneAction() {
    // The player's answer may have landed during the wait: it holds the puzzle.
    if (m_pHud->isOutcomeClaimed()) return;
    if (m_bOpponentReconnects) {
        // Without this the next frame after the resume would send the opponent away again, and
        // their solve would stay blocked.
        m_bOpponentLeaves = false;
        m_pHud->openShutterForgameplay([this]() { resumeGamePlay(); }, eShutterOpponentMesg_Reconnecting);
        return;
    }
    // The check at the top makes this claim succeed. It is not taken earlier because a
    // reconnection must leave the puzzle open for a later ending.
    m_pHud->claimOutcome();
    toast("OpponentDisconnected");
    PlayerWin();
}

// ---------------------------------------------------------------------------
// The player's connection

void PlayerOpponentManager::checkForInterruption() {
    if (!checkForInternetAvailable()) internetNotAvailableScreen();
}

bool PlayerOpponentManager::checkForInternetAvailable() { return bridge()->isNetworkAvailable(); }

// Pauses the round without claiming it, and looks at the network again only once, after 10
// seconds.
void PlayerOpponentManager::internetNotAvailableScreen() {
    roundOver();
    m_pHud->closeShutterForgameplay(nullptr, eShutterOpponentMesg_CheckingInternet);
    after(10.f, &PlayerOpponentManager::playerDisconnectedForNoInternet);
}

void PlayerOpponentManager::playerDisconnectedForNoInternet() {
    if (m_pHud->isOutcomeClaimed()) return;
    // A restored connection resumes the puzzle after a further 1.2 seconds and claims nothing. If
    // it is still down, the player loses the whole match, not just the puzzle.
    if (checkForInternetAvailable()) {
        m_pHud->updateShutterMessage(eShutterOpponentMesg_Reconnecting);
        after(1.2f, &PlayerOpponentManager::openingAfterInternetReconnection);
        return;
    }
    m_pHud->claimOutcome();
    toast("GameDisconnected");
    m_pHud->answerCompleted(eAnsweredBy_MatchLost);
}

void PlayerOpponentManager::openingAfterInternetReconnection() {
    m_pHud->openShutterForgameplay([this]() { resumeGamePlay(); }, eShutterOpponentMesg_Reconnecting);
}

void PlayerOpponentManager::resumeGamePlay() {
    // The puzzle may have been claimed while the shutter was opening, by a forfeit for example.
    // Setting the state back to playing would then restart a puzzle that is already over.
    if (!m_pHud->isOutcomeClaimed()) GameManager::getInstance()->SetGameState(eGameState_Playing);
}
