/*
 * Keeps the running totals of a game session and picks the rotating texts shown around it. The
 * text indices move through advance, the chosen tag goes to the translator, and the result is held
 * in the globals me_ShutterWord and me_GameTipsMessage. Praise words and opponent messages share
 * me_ShutterWord, so the later request replaces the earlier one. The tip list follows me_iGame at
 * the time of the call, so the tip index has to be checked against the list in use before it is
 * applied.
 */
#include "common/SessionManager.h"

#include <cstdint>

#include "base/GameTable.h"
#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Random.h"
#include "platform/InterfaceManager.h"

using namespace engine;

namespace {

// Indexed by m_iPraiseIndex. kPraiseCount has to equal the number of entries, or the rotation
// would miss words or read past the end.
const char* const kPraiseTags[] = {"SmartJob", "Wow", "Great", "Clever", "Awesome", "Bravo", "NiceWork"};

// Each game's own tips, in the order they rotate: a tip names only what that
// game has (hints and their videos only where there are hints, opponents to
// answer faster than only where answers race, dice only in the board games).
// No game scores longer words higher, so that old tip is shown nowhere.
struct TipList {
    // Points at one of the constant arrays below and owns nothing, so a TipList can be copied and
    // returned by value.
    const char* const* tags;
    int count;
};
const char* const kWordHuntTips[] = {"GameTips1", "GameTips2", "GameTips5", "GameTips10", "GameTips4",
                                     "GameTips7", "GameTips3", "GameTips9", "GameTips6"};
const char* const kWordGameTips[] = {"GameTips1", "GameTips2", "GameTips10", "GameTips4",
                                     "GameTips7", "GameTips3", "GameTips9", "GameTips6"};
const char* const kQuizTips[] = {"GameTips1", "GameTips2", "GameTips10", "GameTips7",
                                 "GameTips3", "GameTips9", "GameTips6"};
const char* const kSnakeTips[] = {"SnakeTips1", "GameTips3", "GameTips10", "GameTips9"};
const char* const kLudoTips[] = {"LudoTips1", "LudoTips3", "GameTips10", "LudoTips2", "GameTips3", "GameTips9"};
const char* const kPlainTips[] = {"GameTips3", "GameTips10", "GameTips9"};
const char* const kHubTips[] = {"GameTips3", "GameTips10", "GameTips4", "GameTips9",
                                "GameTips1", "GameTips2", "GameTips6"};

// N is deduced from the array, so adding or removing a tip changes the count with it.
template <int N>
constexpr TipList tips(const char* const (&tags)[N]) {
    return TipList{tags, N};
}

TipList tipsOfGame(int game) {
    switch (game) {
    case eGame_WordHunt: return tips(kWordHuntTips);
    case eGame_WordSearch:
    case eGame_Quilo:
    case eGame_WordConnect: return tips(kWordGameTips);
    case eGame_Quiz: return tips(kQuizTips);
    case eGame_SnakeLadder: return tips(kSnakeTips);
    case eGame_Ludo: return tips(kLudoTips);
    case eGame_RetroBricks:
    case eGame_RetroSnake:
    case eGame_DailyQuiz: return tips(kPlainTips);
    default: return tips(kHubTips);
    }
}

// "Play in your own language" says nothing to a player who reads English.
bool fitsLanguage(const char* tag) {
    // Tags are compared by content; in English only GameTips10 is refused, and in other languages
    // each tag fits.
    return !(me_Language == "ENGLISH" && std::string(tag) == "GameTips10");
}
// Indexed by the value of eShutterOpponentMesg, so the order must follow that enum: 4 gives
// CheckingInternet.
const char* const kOpponentTags[] = {"OpponentAnswered",     "TimeUp",          "OpponentWon",
                                     "PlayerWon",            "CheckingInternet", "OpponentDisconnected",
                                     "WaitingOpponent",      "OpponentReconnected", "Reconnecting"};
// Entries 2 and 3 use different tags from the list above, so the two lists are not
// interchangeable.
const char* const kOldOpponentTags[] = {"OpponentAnswered", "TimeUp", "OpponentWin", "PlayerWin"};

constexpr int kPraiseCount = 7;
constexpr int kPatternCount = 7;
constexpr int kOpponentCount = 9;

std::string translate(const char* tag) {
    return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag);
}

// 0 -> 1 -> ... -> count-1 -> 0; an index outside the range stays put.
void advance(int& index, int count) {
    if (index < 0 || index >= count) return;
    index = (index + 1) % count;
}

// The unsigned type keeps the remainder taken by the callers from being negative.
std::uint32_t draw() { return static_cast<std::uint32_t>(Random::engine()()); }

}  // namespace

// Sets the first texts without moving the indices. The first getShutterMessage therefore advances
// from 0 to 1 and gives "Wow"; "SmartJob" returns after the seventh word.
SessionManager::SessionManager() {
    me_ShutterWord = translate("SmartJob");
    me_GameTipsMessage = translate("GameTips1");
}

void SessionManager::ResetSession() {
    m_bRevive = true;
    m_bSessionStart = false;
    m_iHintsUsed = 0;
    m_iWordsAnswered = 0;
    m_iCoinsEarned = 0;
    m_iScore = 0;
    m_iLevelPlayedCount = 0;
    // Puzzle choice starts again with the first block of 100.
    m_iRandomBlock = 1;
    // Zero in the shortest and longest time means that no level has been timed yet;
    // UpdatePlayedTime relies on it.
    m_fShortestPlayedTime = 0.f;
    m_fLongestPlayedTime = 0.f;
    m_fSessionPlayedTime = 0.f;
    m_fPlayedTime = 0.f;
    m_fCurrentSessionTime = 20.f;
    m_fTotalSessionTime = 20.f;
}

// Coins, words and hints take an increment, score and WCCoins a new total: passing 5 and then 3
// leaves 8 coins but a score of 3. Unknown types change nothing.
void SessionManager::UpdateCollectedItem(CollectedItemType type, int value) {
    switch (type) {
    case CollectedItemType_Coins: m_iCoinsEarned += value; break;
    case CollectedItemType_Words: m_iWordsAnswered += value; break;
    case CollectedItemType_Score: m_iScore = value; break;
    case CollectedItemType_Hints: m_iHintsUsed += value; break;
    case CollectedItemType_WCCoins: m_iWCCoins = value; break;
    default: break;
    }
}

int SessionManager::getCollectedItemCount(CollectedItemType type) const {
    switch (type) {
    case CollectedItemType_Coins: return m_iCoinsEarned;
    case CollectedItemType_Words: return m_iWordsAnswered;
    case CollectedItemType_Score: return m_iScore;
    case CollectedItemType_Hints: return m_iHintsUsed;
    case CollectedItemType_WCCoins: return m_iWCCoins;
    default: return 0;
    }
}

void SessionManager::UpdateSessionTime(TimeType type, float value) {
    switch (type) {
    case TimeType_PlayedTime: m_fSessionPlayedTime += value; break;
    case TimeType_CurrentSession: m_fCurrentSessionTime = value; break;
    case TimeType_TotalSession: m_fTotalSessionTime = value; break;
    default: break;
    }
}

void SessionManager::UpdatePlayedTime(float levelTime) {
    // Without the zero test the first level could not become the shortest, as no positive time is
    // below 0. Level times of 30, 20 and 40 leave 20 as shortest, 40 as longest and 90 as sum.
    if (levelTime <= m_fShortestPlayedTime || m_fShortestPlayedTime == 0.f) {
        m_fShortestPlayedTime = levelTime;
    }
    if (levelTime >= m_fLongestPlayedTime || m_fLongestPlayedTime == 0.f) {
        m_fLongestPlayedTime = levelTime;
    }
    m_fPlayedTime += levelTime;
}

int SessionManager::getRandomIndex(int n) {
    int index = 0;
    // True once the current block is no longer a full hundred within n. With n = 250 the first two
    // calls draw from 0..99 and 100..199; on the third, 2 < 3 holds and the draw covers 0..249.
    // Setting the block to 22 ends the block-wise phase until ResetSession.
    if (n / 100 < m_iRandomBlock) {
        m_iRandomBlock = 22;
        // An empty puzzle list (or a negative count) has no index to draw
        // from; a modulo by it would be undefined.
        index = n > 0 ? static_cast<int>(draw() % static_cast<std::uint32_t>(n)) : 0;
    } else if (m_iRandomBlock >= 1 && m_iRandomBlock <= 21) {
        // The test above has failed, so n is at least 100 times the block number and the index
        // stays below n.
        index = 100 * (m_iRandomBlock - 1) + static_cast<int>(draw() % 100u);
        ++m_iRandomBlock;
    } else {
        // Reached when the block is 22 and n is 2200 or more, after the 21 blocks have been used.
        index = n > 0 ? static_cast<int>(draw() % static_cast<std::uint32_t>(n)) : 0;
    }
    // Counts draws: the level count rises when a puzzle is chosen, not when it is solved.
    ++m_iLevelPlayedCount;
    return index;
}

// The index has to advance before the translation; the other way round would return the previous
// word again.
std::string SessionManager::getShutterMessage() {
    UpdateShutterMessageNumber();
    TranslateShutterMessage();
    return me_ShutterWord;
}

void SessionManager::TranslateShutterMessage() {
    if (m_iPraiseIndex >= 0 && m_iPraiseIndex < kPraiseCount) {
        me_ShutterWord = translate(kPraiseTags[m_iPraiseIndex]);
    }
}

void SessionManager::UpdateShutterMessageNumber() { advance(m_iPraiseIndex, kPraiseCount); }

// An index left over from a longer list is set to the last entry, so the first advance lands on 0:
// index 8 from the word hunt becomes 5 in Ludo's six tips, then 0, LudoTips1.
std::string SessionManager::getGameTipsMessage() {
    const TipList list = tipsOfGame(me_iGame);
    // A game with fewer tips than the last one's index starts its own list.
    if (m_iTipIndex < 0 || m_iTipIndex >= list.count) m_iTipIndex = list.count - 1;
    // Bounded by the list length, so the loop ends even if no tip fits. In English, the snake list
    // goes from index 1 past GameTips10 at 2 to GameTips9 at 3.
    for (int tried = 0; tried < list.count; ++tried) {
        advance(m_iTipIndex, list.count);
        if (fitsLanguage(list.tags[m_iTipIndex])) break;
    }
    TranslateGameTipsMessage();
    return me_GameTipsMessage;
}

// A plain step without the language test; an index outside the current list stays where it is.
void SessionManager::UpdateGameTipsMessageNumber() { advance(m_iTipIndex, tipsOfGame(me_iGame).count); }

void SessionManager::TranslateGameTipsMessage() {
    const TipList list = tipsOfGame(me_iGame);
    // The index may stem from another game's list or from setGameTips; outside the range the old
    // text is kept.
    if (m_iTipIndex >= 0 && m_iTipIndex < list.count) {
        me_GameTipsMessage = translate(list.tags[m_iTipIndex]);
    }
}

// Does not rotate: repeated calls give the same message until setOpponentShutterMesg changes it.
std::string SessionManager::getOpponentShutterMessage() {
    const int message = static_cast<int>(m_eOpponentMesg);
    if (message >= 0 && message < kOpponentCount) {
        me_ShutterWord = translate(kOpponentTags[message]);
    }
    return me_ShutterWord;
}

void SessionManager::TranslateOpponentShutterMessage() {
    const int message = static_cast<int>(m_eOpponentMesg);
    // The limit 4 is the length of kOldOpponentTags; messages 4 to 8 leave me_ShutterWord as it
    // was.
    if (message >= 0 && message < 4) {
        me_ShutterWord = translate(kOldOpponentTags[message]);
    }
}

void SessionManager::UpdatePatternNumber() { advance(m_iPatternIndex, kPatternCount); }

std::string SessionManager::getPatternTextureName() const {
    if (m_ePatternType != ePatternType_Rotating || m_iPatternIndex < 0 || m_iPatternIndex >= kPatternCount) {
        return std::string();
    }
    // File numbers start at 1, so index 0 gives Pattern_1.png and index 6 Pattern_7.png.
    return "Pattern_" + std::to_string(m_iPatternIndex + 1) + ".png";
}

void SessionManager::postAnalyitcsScreen(const std::string& screen) {
    InterfaceManagerInstance::getInstance()->getInterfaceManager()->PostAnalyticsScreen(screen + me_Language);
}
