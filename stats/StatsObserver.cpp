/*
 * Turns a statistics text into language records and stored player values, and builds the JSON form
 * from them again. Construction and reload share one path: parse the text, create or update the
 * records, copy the player values into globals and the key-value store, then run the timed checks,
 * which depend on the values just written. Between loads the update methods pass new results to
 * the records, while GetJsonData combines the records with the player values currently in the
 * store. The observer owns its records until it is destroyed.
 */
#include "stats/StatsObserver.h"

#include <ctime>

#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/storage/UserDefault.h"
#include "stats/StatsJson.h"
#include "stats/StatsLanguages.h"

using engine::UserDefault;

namespace {

UserDefault* store() { return UserDefault::getInstance(); }

// Seconds since a stored ctime moment, as the checks compare them. A time
// that was never stored or does not parse counts as long ago: the moment
// it stands for (a claim, the rolls running out) lies behind us.
float secondsSince(const char* key) {
    std::time_t then = 0;
    if (!engine::Clock::parseCtime(store()->getStringForKey(key), then)) return 1.0e9f;
    // The subtraction is done in double because a float cannot hold present-day epoch seconds
    // exactly and would round each operand by up to a minute or so. A stored moment in the future
    // gives a negative result, which passes neither elapsed-time check.
    return static_cast<float>(static_cast<double>(engine::Clock::now()) - static_cast<double>(then));
}

}  // namespace

StatsObserver::StatsObserver(const std::string& normalisedText) { reload(normalisedText); }

void StatsObserver::reload(const std::string& normalisedText) {
    // After a failed parse the document becomes an empty object, so the reads below find no
    // members and every language still gets a record.
    if (!StatsJson::parse(m_Document, normalisedText)) m_Document.SetObject();

    // The first load fixes the order of the lists, and GetJsonData writes its members in that same
    // order.
    for (int i = 0; i < StatsLanguages::kCount; ++i) addLanguageStats(StatsLanguages::statsOrder(i)->name);
    for (int i = 0; i < StatsLanguages::kCount; ++i) addRushLanguageStats(StatsLanguages::statsOrder(i)->name);

    const rapidjson::Value* root = &m_Document;
    me_iLevelNumber = StatsJson::readInt(StatsJson::member(root, "StarsCount"), 0);
    me_iXPCount = StatsJson::readInt(StatsJson::member(root, "XPCount"), 0);
    me_iJackpotsWon = StatsJson::readInt(StatsJson::member(root, "JackpotsWon"), 0);
    me_iMiniRollCount = StatsJson::readInt(StatsJson::member(root, "MiniRollCount"), 0);
    me_iTotalPuzzlePlayed = StatsJson::readInt(StatsJson::member(root, "TotalPuzzlePlayed"), 0);
    me_iTotalSessionPlayed = StatsJson::readInt(StatsJson::member(root, "TotalSessionPlayed"), 0);
    me_bTutorialChallenge = StatsJson::readTrue(StatsJson::member(root, "TutorialChallenge"), false);
    me_bTutorialClue = StatsJson::readTrue(StatsJson::member(root, "TutorialClue"), false);
    me_bTutorialAnswer = StatsJson::readTrue(StatsJson::member(root, "TutorialAnswer"), false);

    UserDefault* ud = store();
    // The global, the key and the JSON member have different names here: StarsCount in the text is
    // LEVEL_PLAYER in the store. GetJsonData uses the same pairing, so both places must change
    // together.
    ud->setIntegerForKey("LEVEL_PLAYER", me_iLevelNumber);
    ud->setIntegerForKey("XPCount", me_iXPCount);
    ud->setIntegerForKey("JackpotsWon", me_iJackpotsWon);
    ud->setIntegerForKey("MiniRollCount", me_iMiniRollCount);
    ud->setIntegerForKey("TotalPuzzlePlayed", me_iTotalPuzzlePlayed);
    // "TotalSessionPlayed" keeps its stored value: the session counter of
    // the app shell owns it.
    ud->setBoolForKey("TUTORIAL_CHALLENGE", me_bTutorialChallenge);
    ud->setBoolForKey("TUTORIAL_CLUE", me_bTutorialClue);
    ud->setBoolForKey("TUTORIAL_ANSWER", me_bTutorialAnswer);
    // Both flags being false means the tutorial is over, and that includes a text in which they
    // are absent. The completion keys are only ever raised here; a later text with a true flag
    // does not clear them.
    if (!me_bTutorialClue && !me_bTutorialAnswer) {
        ud->setBoolForKey("TUTORIAL_COMPLTE", true);
        ud->setBoolForKey("TRYURSELFTUT", true);
    }

    // Has to come after the key writes above, which would otherwise put the 0 from the text back
    // over a roll granted here.
    if (me_iMiniRollCount == 0) CheckMiniRollAvailability();
    if (!me_bTwitterShare) CheckTwitterShareAvailability();
    // A bonus already on offer is kept as it is. Running the check regardless would recompute the
    // flag from the start time and could withdraw it.
    me_bDailyBonusAvailable = ud->getBoolForKey("DailyBonusAvailable", false);
    if (!me_bDailyBonusAvailable) CheckDailyBonusAvailability();
    ud->flush();
}

// Pointers handed out through the list getters become invalid here, because those getters copy the
// pointers and not the records.
StatsObserver::~StatsObserver() {
    for (LanguageStats* record : m_LanguageStats) delete record;
    for (RushLanguageStats* record : m_RushLanguageStats) delete record;
}

// Calling this again for a language refreshes its record from the current document instead of
// adding a second one. A language without an entry in the text gets zeros.
void StatsObserver::addLanguageStats(const std::string& language) {
    const rapidjson::Value* entry = StatsJson::object(StatsJson::object(&m_Document, "LanguageStats"), language.c_str());
    int puzzles = StatsJson::readInt(StatsJson::member(entry, "PuzzleCount"), 0);
    // The counter steps from this value and indexes puzzle lists: a value
    // from a file or the Java side outside its range is brought into it.
    if (const StatsLanguage* lang = StatsLanguages::find(language)) puzzles = StatsLanguages::clampCounter(*lang, puzzles);
    auto* record = new LanguageStats(language, puzzles, StatsJson::readInt(StatsJson::member(entry, "HintsUsed"), 0),
                                     StatsJson::readFloat(StatsJson::member(entry, "ShortestTime"), 0.0f),
                                     StatsJson::readFloat(StatsJson::member(entry, "LongestTime"), 0.0f),
                                     StatsJson::readFloat(StatsJson::member(entry, "TotalTime"), 0.0f));
    // The counter global and its key are set on first load and reload alike, with the same clamped
    // value that goes into the record.
    UpdateLanguagePuzzleCount(language, puzzles);
    for (LanguageStats* held : m_LanguageStats) {
        if (held->getLanguage() != language) continue;
        // On a reload the new record serves only to carry the values. They are copied into the
        // held one, whose address others may have kept, and the carrier is deleted.
        held->UpdateDataFromSync(language, record->getPuzzleCount(), record->getHintUsed(), record->getShortestTime(),
                                 record->getLongestTime(), record->getTotalTime());
        delete record;
        return;
    }
    m_LanguageStats.push_back(record);
}

// Follows the same create-or-refresh pattern as addLanguageStats, but there is no counter global
// to set and the values are taken without a range check.
void StatsObserver::addRushLanguageStats(const std::string& language) {
    const rapidjson::Value* entry =
        StatsJson::object(StatsJson::object(&m_Document, "RushLanguageStats"), language.c_str());
    auto* record = new RushLanguageStats(
        language, StatsJson::readInt(StatsJson::member(entry, "SessionCount"), 0),
        StatsJson::readInt(StatsJson::member(entry, "BestScore"), 0),
        StatsJson::readInt(StatsJson::member(entry, "WordCount"), 0),
        StatsJson::readInt(StatsJson::member(entry, "HintsUsed"), 0),
        StatsJson::readFloat(StatsJson::member(entry, "ShortestTime"), 0.0f),
        StatsJson::readFloat(StatsJson::member(entry, "LongestTime"), 0.0f),
        StatsJson::readFloat(StatsJson::member(entry, "TotalTime"), 0.0f));
    for (RushLanguageStats* held : m_RushLanguageStats) {
        if (held->getLanguage() != language) continue;
        held->UpdateDataFromSync(language, record->getSessionCount(), record->getBestScore(), record->getWordCount(),
                                 record->getHintUsed(), record->getShortestTime(), record->getLongestTime(),
                                 record->getTotalTime());
        delete record;
        return;
    }
    // Reached only when no held record has this language, which keeps the list to one record per
    // language.
    m_RushLanguageStats.push_back(record);
}

void StatsObserver::UpdateLanguagePuzzleCount(const std::string& language, int count) {
    if (const StatsLanguage* lang = StatsLanguages::find(language)) {
        // With a cap of 100, a count of 250 becomes 101, meaning all puzzles played, and -3
        // becomes 0.
        count = StatsLanguages::clampCounter(*lang, count);
        *lang->levelCounter = count;
        store()->setIntegerForKey(StatsLanguages::levelKey(*lang).c_str(), count);
    }
    store()->flush();
}

// The loop does not filter by language; the name is passed along, so any selection has to happen
// inside the record. The counter global and its key are left alone here, unlike in the sync
// variant below.
void StatsObserver::UpdateLanguageStats(const std::string& language, int puzzleCount, int hintsUsed, float time) {
    for (LanguageStats* record : m_LanguageStats) record->UpdateData(language, puzzleCount, hintsUsed, time);
}

void StatsObserver::UpdateLanguageStatsFromSync(const std::string& language, int puzzleCount, int hintsUsed,
                                                float shortestTime, float longestTime, float totalTime) {
    // Synced data replaces the language's position as well, so the global and its key are set
    // along with the records.
    UpdateLanguagePuzzleCount(language, puzzleCount);
    for (LanguageStats* record : m_LanguageStats) {
        record->UpdateDataFromSync(language, puzzleCount, hintsUsed, shortestTime, longestTime, totalTime);
    }
}

void StatsObserver::UpdateRushLanguageStats(const std::string& language, int sessions, int bestScore, int words,
                                            int hints, float time) {
    for (RushLanguageStats* record : m_RushLanguageStats) {
        record->UpdateData(language, sessions, bestScore, words, hints, time);
    }
}

void StatsObserver::UpdateRushLanguageStatsFromSync(const std::string& language, int sessions, int bestScore,
                                                    int words, int hints, float shortestTime, float longestTime,
                                                    float totalTime) {
    for (RushLanguageStats* record : m_RushLanguageStats) {
        record->UpdateDataFromSync(language, sessions, bestScore, words, hints, shortestTime, longestTime,
                                   totalTime);
    }
}

// The returned value keeps its members in memory from the allocator. The allocator must therefore
// outlive it, and should be that of the document the value is added to.
rapidjson::Value StatsObserver::GetJsonData(rapidjson::MemoryPoolAllocator<>& a) {
    using rapidjson::Value;
    Value out(rapidjson::kObjectType);

    Value quest(rapidjson::kObjectType);
    for (LanguageStats* r : m_LanguageStats) {
        // AddMember moves its value and leaves the source null, so each record needs a fresh entry
        // object.
        Value entry(rapidjson::kObjectType);
        entry.AddMember("PuzzleCount", r->getPuzzleCount(), a);
        entry.AddMember("HintsUsed", r->getHintUsed(), a);
        // JSON has no notation for infinity or NaN, so the float times go through finite before
        // they are added.
        entry.AddMember("ShortestTime", StatsJson::finite(r->getShortestTime()), a);
        entry.AddMember("LongestTime", StatsJson::finite(r->getLongestTime()), a);
        entry.AddMember("TotalTime", StatsJson::finite(r->getTotalTime()), a);
        // The name is copied into the allocator, because the pointer from c_str may not outlast
        // this statement. The literal member names need no copy.
        quest.AddMember(Value(r->getLanguage().c_str(), a), entry, a);
    }
    out.AddMember("LanguageStats", quest, a);

    Value rush(rapidjson::kObjectType);
    for (RushLanguageStats* r : m_RushLanguageStats) {
        Value entry(rapidjson::kObjectType);
        entry.AddMember("SessionCount", r->getSessionCount(), a);
        entry.AddMember("BestScore", r->getBestScore(), a);
        entry.AddMember("WordCount", r->getWordCount(), a);
        entry.AddMember("HintsUsed", r->getHintUsed(), a);
        entry.AddMember("ShortestTime", StatsJson::finite(r->getShortestTime()), a);
        entry.AddMember("LongestTime", StatsJson::finite(r->getLongestTime()), a);
        entry.AddMember("TotalTime", StatsJson::finite(r->getTotalTime()), a);
        rush.AddMember(Value(r->getLanguage().c_str(), a), entry, a);
    }
    out.AddMember("RushLanguageStats", rush, a);

    UserDefault* ud = store();
    // Each player value is read from the store into its global before it is added, so changes made
    // directly to the keys since the last load are included.
    me_iLevelNumber = ud->getIntegerForKey("LEVEL_PLAYER", 0);
    out.AddMember("StarsCount", me_iLevelNumber, a);
    // Coins and hints come from the PlayerController instead of the store, and reload does not
    // read these two members back.
    out.AddMember("CoinsCount", PlayerController::sharedController()->getCoinCount(), a);
    me_iXPCount = ud->getIntegerForKey("XPCount", 0);
    out.AddMember("XPCount", me_iXPCount, a);
    me_iJackpotsWon = ud->getIntegerForKey("JackpotsWon", 0);
    out.AddMember("JackpotsWon", me_iJackpotsWon, a);
    me_iMiniRollCount = ud->getIntegerForKey("MiniRollCount", 0);
    out.AddMember("MiniRollCount", me_iMiniRollCount, a);
    out.AddMember("FreeHintCount", PlayerController::sharedController()->getHintCount(), a);
    me_iTotalPuzzlePlayed = ud->getIntegerForKey("TotalPuzzlePlayed", 0);
    out.AddMember("TotalPuzzlePlayed", me_iTotalPuzzlePlayed, a);
    me_iTotalSessionPlayed = ud->getIntegerForKey("TotalSessionPlayed", 0);
    out.AddMember("TotalSessionPlayed", me_iTotalSessionPlayed, a);
    me_bTutorialChallenge = ud->getBoolForKey("TUTORIAL_CHALLENGE", false);
    out.AddMember("TutorialChallenge", me_bTutorialChallenge, a);
    me_bTutorialClue = ud->getBoolForKey("TUTORIAL_CLUE", false);
    out.AddMember("TutorialClue", me_bTutorialClue, a);
    me_bTutorialAnswer = ud->getBoolForKey("TUTORIAL_ANSWER", false);
    out.AddMember("TutorialAnswer", me_bTutorialAnswer, a);

    if (!me_bTutorialClue && !me_bTutorialAnswer) ud->setBoolForKey("TUTORIAL_COMPLTE", true);
    ud->flush();
    return out;
}

// Up to and including 24 hours after the start time there is no bonus. After 25 hours (90000 s) it
// is available and the day flags stay as they are; after 50 hours (180000 s) it is available but
// the streak begins again at day 1.
void StatsObserver::CheckDailyBonusAvailability() {
    // With no readable start time the elapsed value is huge, so a new player lands in the last
    // case: bonus available, streak at day 1.
    const float d = secondsSince("BONUS_START_TIME");
    bool available = false;
    bool restartStreak = false;
    if (d > 86400.0f && d <= 172800.0f) {
        available = true;
    } else if (d > 172800.0f) {
        available = true;
        restartStreak = true;
    }
    me_bDailyBonusAvailable = available;
    UserDefault* ud = store();
    ud->setBoolForKey("DailyBonusAvailable", available);
    // All five flags are written together so that day 1 is the single one left true, whatever day
    // the broken streak had reached.
    if (restartStreak) {
        ud->setBoolForKey("BONUS_DAY_1", true);
        ud->setBoolForKey("BONUS_DAY_2", false);
        ud->setBoolForKey("BONUS_DAY_3", false);
        ud->setBoolForKey("BONUS_DAY_4", false);
        ud->setBoolForKey("BONUS_DAY_5", false);
    }
    ud->flush();
}

void StatsObserver::CheckMiniRollAvailability() {
    // Two hours must have fully passed. Before that neither the count nor its key is touched.
    if (secondsSince("MiniRollStartTime") > 7200.0f) {
        // The count is set to 1, not increased, so long absences do not pile up rolls. A direct
        // call would also bring a higher count down to 1, which is why reload calls this only at
        // 0.
        me_iMiniRollCount = 1;
        store()->setIntegerForKey("MiniRollCount", 1);
        store()->flush();
    }
}

// Compares calendar days in local time, not elapsed hours: after a share at 23:50 the offer is
// back at 00:05, while a share at 00:05 blocks it until midnight.
void StatsObserver::CheckTwitterShareAvailability() {
    bool active = true;  // never shared (or unreadable): the offer stands
    std::time_t then = 0;
    if (engine::Clock::parseCtime(store()->getStringForKey("TWITTER_SHARE_TIME"), then)) {
        const std::time_t now = engine::Clock::now();
        std::tm past{};
        std::tm today{};
        // The _r form fills the caller's own structure. Plain localtime may return the same static
        // buffer for both calls, which would make the two days look equal.
        localtime_r(&then, &past);
        localtime_r(&now, &today);
        // Year, month and day are compared in that order, because a day number alone misleads: 31
        // December lies before 1 January although 31 is greater than 1. A share dated later than
        // today leaves the offer inactive.
        active = past.tm_year < today.tm_year ||
                 (past.tm_year == today.tm_year && past.tm_mon < today.tm_mon) ||
                 (past.tm_year == today.tm_year && past.tm_mon == today.tm_mon && past.tm_mday < today.tm_mday);
    }
    me_bTwitterShare = active;
    store()->setBoolForKey("ACTIVE_TWITTER_SHARE", active);
    store()->flush();
}

std::vector<std::string>& StatsObserver::split(const std::string& text, char delimiter,
                                               std::vector<std::string>& out) {
    // Pieces are added after whatever the vector already holds, so a caller who reuses one has to
    // clear it first.
    StatsJson::appendPieces(text, delimiter, out);
    return out;
}

std::vector<std::string> StatsObserver::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    // Starts from an empty vector, so the result holds the pieces of this text alone.
    split(text, delimiter, out);
    return out;
}
