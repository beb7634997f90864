/*
 * Loads the achievements, feeds them raised counters, records their unlocks and saves them. The
 * constructor fills m_Achievements through loadFrom, from the writable file or else the packaged
 * one. A raised counter goes to each open observer; an observer that finds its conditions met
 * calls back into CheckAndUnlockAchievement, which sets a stored flag, tells the platform and
 * saves. Those callbacks arrive while a loop over m_Achievements is running, so nothing on the
 * unlock path may add or remove achievements.
 */
#include "stats/AchievementManager.h"

#include <cstdio>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "common/GameManager.h"
#include "platform/InterfaceManager.h"
#include "stats/AchievementToasts.h"
#include "stats/StatsJson.h"

using rapidjson::Value;

namespace {

const char* const kAchievementFile = "AchievementData.json";
const char* const kPackagedAchievements = "AchievementData/AchievementData.json";

// The word is a key in several places: findTag matches it, CheckAndUnlockAchievement stores the
// unlock flag under it, and the translation tags end in it. Respelling one here would cut it off
// from flags already stored on players' devices. The number is what the platform's unlock call
// receives.
const AchievementManager::TagInfo kTags[] = {
    {1, "NOVICE", "Novice", "Solve the first puzzle in any language", "FIRST PUZZLE COMPLETED"},
    {2, "SPRINT", "Sprint", "Solve 10 Puzzles in any language", "10 PUZZLES COMPLETED"},
    {3, "WORD_HUNTER", "Word Hunter", "Complete 100 Puzzles in any  language", "100 PUZZLES COMPLETED"},
    {4, "HALF_MARATHON_PLAYAR", "Half Marathon", "Player  Complete 250 Puzzles in any language",
     "250 PUZZLES COMPLETED"},
    {5, "MARATHON_PLAYAR", "Marathon Player", "Complete 500 Puzzles in any language", "500 PUZZLES COMPLETED"},
    {6, "PERFECT_COMPLETE", "Perfect complete", "Complete continue 3 Puzzles without any incorrect attempts",
     "3 PUZZLES COMPLETED WITHOUT WRONG ATTEMPT"},
    {7, "THE_SEEKER", "The seeker", "Ask help 5 times to your friend", "5 TIMES HELP TAKEN"},
    {8, "LANGUAGE_CHAMP", "Language Champ", "Complete 1000 Puzzles in any language", "1000 PUZZLE COMPLETED"},
    {9, "WORD_PRO", "Word Pro", "Reach experience level 25", "REACH 25 XP LEVEL"},
    {10, "MULTI_LINGUIST", "Multi linguist", "Complete 5 Puzzles in 3 languages", "5 PUZZLES COMPLETED IN 3 LANGUAGE"},
    {11, "RECORD_BREAKER", "Record breaker", "Solve 20 Puzzles under 30 seconds", "20 PUZZLES SOLVED UNDER 30 SEC"},
    {12, "ZANDRI_DIGGER", "Zandri Digger", "Collect 1500 Zandri's", "1500 ZANDRI COLLECTED"},
    {13, "WORD_WIZARD", "Word Wizard", "Solve 5 puzzles continuously without hints", "5 PUZZLES COMPLETED WITHOUT HINT"},
    {14, "LOTTERY_WINNER", "Lottery Winner", "Win jackpot amount in a mini roll", "WON JACKPOT"},
    {15, "THE_STREAK", "The Streak", "Play 1 Hour of the game", "PLAYED 1 HOUR"},
    {16, "HUSTLER", "Hustler", "Play 3 Hours of the game", "PLAYED 3 HOURS"},
    {17, "CHALLENGE_SPRINT", "Challenge Sprint", "Play a single 2 minutes session in Challenge.",
     "PLAYED 2 MINUTES IN A SESSION"},
    {18, "FIRE_BREATHER", "Fire Breather", "Clear 12 Words in a session in Challenge.",
     "CLEARED 12 WORDS IN A SESSION"},
    {19, "DETECTIVE", "Detective", "Find 100 words in Challenge.", "CLEARED 100 WORDS"},
    {20, "SCORE_HUNTER", "Score Hunter", "Get a score of more than 50 in a session in Challenge.",
     "GET SCORE 50 IN A SESSION"},
    {21, "SCORE_SCAVENGER", "Score Scavenger", "Get a total 500 score in Challenge.", "GET TOTAL SCORE 500"},
    {22, "ZANDRI_SCAVENGER", "Zandri Scavenger", "Collect a total 1000 coin's in Challenge.",
     "1000 ZANDRIS COLLECTED IN CHALLENGE"},
    {23, "ZANDRI_MINT", "Zandri Mint", "Collect a 50 coin's in a session in Challenge.",
     "50 ZANDRIS COLLECTED IN A SESSION"},
    {24, "LONG_DISTANCE", "Long Distance", "Play a total 60 minutes in Challenge.", "PLAYED 1 HOUR IN CHALLENGE"},
};

bool isString(const Value* v) { return v != nullptr && v->IsString(); }

// Copies the characters into the given pool, so the result does not depend on the document that
// `v` came from.
Value copyString(const Value& v, rapidjson::MemoryPoolAllocator<>& a) {
    return Value(v.GetString(), v.GetStringLength(), a);
}

}  // namespace

namespace {

// The translation tag is the kind followed by the word: "AchievementName_" and "NOVICE" give
// "AchievementName_NOVICE". An empty translation falls back to the English text.
std::string shown(const char* kind, const AchievementManager::TagInfo& info, const char* english) {
    const std::string text = LanguageTranslator::getInstance()->getTranslatorStringWithTag(kind + std::string(info.word));
    return text.empty() ? std::string(english) : text;
}

}  // namespace

std::string AchievementManager::shownName(const TagInfo& info) { return shown("AchievementName_", info, info.name); }

std::string AchievementManager::shownDescription(const TagInfo& info) {
    return shown("AchievementText_", info, info.description);
}

std::string AchievementManager::shownToast(const TagInfo& info) { return shown("AchievementToast_", info, info.toast); }

// The name is looked up again on each call, so it follows the current language. Before the first
// unlock the stored word is empty, no row matches, and the empty m_strLastUnlockedName is
// returned.
std::string AchievementManager::getLastUnlockAchievementName() const {
    const TagInfo* info = findTag(m_strLastUnlockedWord);
    return info != nullptr ? shownName(*info) : m_strLastUnlockedName;
}

std::string AchievementManager::getLastUnlockAchievementDescription() const {
    const TagInfo* info = findTag(m_strLastUnlockedWord);
    return info != nullptr ? shownDescription(*info) : m_strLastUnlockedDescription;
}

// The match is exact, including case. The pointer leads into the constant table, so it stays valid
// and must not be freed.
const AchievementManager::TagInfo* AchievementManager::findTag(const std::string& tagWord) {
    for (const TagInfo& info : kTags) {
        if (tagWord == info.word) return &info;
    }
    return nullptr;
}

const AchievementManager::TagInfo* AchievementManager::tagTable(int* count) {
    if (count) *count = static_cast<int>(sizeof kTags / sizeof kTags[0]);
    return kTags;
}

// A non-empty writable file ends in one of three ways: one without a readable "Achievements" array
// is put aside, an empty array is passed over, and an array with elements goes to loadFrom. The
// first two leave m_bLoaded false, which is what sends the constructor on to the packaged file.
AchievementManager::AchievementManager() {
    const std::string stored = StatsJson::readWritable(kAchievementFile);
    if (!stored.empty()) {
        rapidjson::Document doc;
        const bool parsed = StatsJson::parse(doc, stored);
        const Value* list = StatsJson::member(&doc, "Achievements");
        if (!parsed || list == nullptr || !list->IsArray()) {
            // Damaged: kept aside for inspection; the packaged copy starts
            // the achievements again.
            StatsJson::keepAside(kAchievementFile);
        } else if (!list->Empty()) {
            m_bLoaded = loadFrom(stored);
        }
        // An empty list holds no progress: the packaged file is read as if
        // the writable one were missing.
    }
    if (!m_bLoaded) {
        const std::string path = engine::FileUtils::getInstance()->fullPathForFilename(kPackagedAchievements);
        if (!path.empty()) m_bLoaded = loadFrom(engine::FileUtils::getInstance()->getStringFromFile(path));
        if (!m_bLoaded)
            std::fprintf(stderr, "AchievementManager: refused the packaged %s (missing, empty or damaged): no achievement "
                                 "is tracked\n",
                         kPackagedAchievements);
    }
}

AchievementManager::~AchievementManager() {
    for (AchievementObserver* a : m_Achievements) delete a;
}

// Each stored element is rebuilt as a small document holding just the members an observer reads,
// then handed over as text, which the observer parses for itself. A missing or mistyped condition
// list becomes an empty array, and entries in it that are not strings are dropped.
bool AchievementManager::loadFrom(const std::string& text) {
    rapidjson::Document doc;
    if (!StatsJson::parse(doc, text)) return false;
    const Value* list = StatsJson::member(&doc, "Achievements");
    if (list == nullptr || !list->IsArray()) return false;
    for (const Value& element : list->GetArray()) {
        const Value* id = StatsJson::member(&element, "AchievementId");
        const Value* name = StatsJson::member(&element, "AchievementName");
        const Value* description = StatsJson::member(&element, "Description");
        // An element without its three texts is no achievement the rest of
        // the game can name; it is skipped.
        if (!isString(id) || !isString(name) || !isString(description)) continue;
        // This document has its own pool, so each string from the file is copied into it before
        // being added.
        rapidjson::Document one;
        one.SetObject();
        auto& a = one.GetAllocator();
        one.AddMember("AchievementId", copyString(*id, a), a);
        one.AddMember("AchievementName", copyString(*name, a), a);
        one.AddMember("Description", copyString(*description, a), a);
        for (const char* member : {"AcceptanceConditions", "DisapproveConditions"}) {
            Value conditions(rapidjson::kArrayType);
            const Value* stored = StatsJson::member(&element, member);
            if (stored != nullptr && stored->IsArray()) {
                for (const Value& c : stored->GetArray()) {
                    if (c.IsString()) conditions.PushBack(copyString(c, a), a);
                }
            }
            one.AddMember(Value(member, a), conditions, a);
        }
        one.AddMember("Completed", StatsJson::readTrue(StatsJson::member(&element, "Completed"), false), a);
        // The list owns the observer; the destructor or ClearAllCurrentAchievements deletes it.
        m_Achievements.push_back(new AchievementObserver(StatsJson::write(one)));
    }
    // True means the array was found, even if elements in it were skipped.
    return true;
}

// IsCompleted runs before the new value is added, so the raise that reaches a target does not
// unlock by itself. With 9 of 10 stored, a raise of 1 makes it 10, and the unlock comes with the
// next raise of any counter or with CheckAllAchievementsComplete. Completed achievements take no
// more values.
void AchievementManager::OnAchievementUpdate(const std::string& name, int value) {
    for (AchievementObserver* a : m_Achievements) {
        if (a->IsCompleted()) continue;
        a->UpdateAchievement(name, value);
    }
}

void AchievementManager::OnAchievementUpdate(const std::string& name, float value) {
    for (AchievementObserver* a : m_Achievements) {
        if (a->IsCompleted()) continue;
        a->UpdateAchievement(name, value);
    }
}

// The loop must not stop at the first open achievement: IsCompleted also unlocks or resets, and
// those after it would miss their check. An empty list gives true.
bool AchievementManager::CheckAllAchievementsComplete() {
    bool all = true;
    for (AchievementObserver* a : m_Achievements) {
        if (!a->IsCompleted()) all = false;
    }
    return all;
}

// The flag in UserDefault makes the platform call happen once per word. If progress has started
// again from the packaged file, an achievement can complete a second time; its flag is still set,
// so only the file is saved. A word outside the table gets its flag and a save, but no platform
// call, and the last-unlock fields keep their values.
void AchievementManager::CheckAndUnlockAchievement(const std::string& tagWord) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(tagWord.c_str(), false)) {
        SaveAchievements();
        return;
    }
    store->setBoolForKey(tagWord.c_str(), true);
    if (const TagInfo* info = findTag(tagWord)) {
        me_bShareAchievement = true;
        InterfaceManagerInstance::getInstance()->getInterfaceManager()->UnlockAchievement(info->tag);
        m_iLastUnlockedTag = info->tag;
        m_strLastUnlockedWord = info->word;
        m_strLastUnlockedName = info->name;
        m_strLastUnlockedDescription = info->description;
    }
    // The observer has marked itself completed before calling here, so this save already writes
    // its "Completed" as true.
    SaveAchievements();
}

// The count goes up even when nothing is written.
void AchievementManager::SaveAchievements() {
    ++m_iSaveCount;
    if (!m_bLoaded) return;
    rapidjson::Document doc;
    doc.SetObject();
    auto& a = doc.GetAllocator();
    Value list(rapidjson::kArrayType);
    // The observers build their values in this document's own pool, as rapidjson requires for
    // values that are moved into it.
    for (AchievementObserver* achievement : m_Achievements) list.PushBack(achievement->GetJsonData(a), a);
    doc.AddMember("Achievements", list, a);
    StatsJson::writeWritable(kAchievementFile, StatsJson::write(doc));
}

void AchievementManager::OnApplicationQuit() { SaveAchievements(); }

// Pointers obtained earlier from GetAchievements dangle after this. m_bLoaded is left as it was,
// so after a successful load the next save writes an empty list, which the constructor treats as
// no progress on the next start.
void AchievementManager::ClearAllCurrentAchievements() {
    for (AchievementObserver* a : m_Achievements) delete a;
    m_Achievements.clear();
}

void AchievementManager::GameStateChanged() {
    if (GameManager::getInstance()->getGameState() != eGameState_RoundOver) return;
    for (AchievementObserver* a : m_Achievements) a->OnGameOver();
}

// The toast is added to the scene running at the time of the call, at z-order 2; without a scene
// or a toast the call does nothing.
void AchievementManager::createAchievementToast(const std::string& tagWord) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return;
    AchievementToasts* toast = AchievementToasts::create(tagWord);
    if (toast == nullptr) return;
    scene->addChild(toast, 2);
    toast->AnimateToasts();
}
