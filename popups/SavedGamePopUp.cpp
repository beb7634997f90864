/*
 * Merges a cloud copy of the player's progress into the local one after the player agrees. A press
 * on "Yes" asks the platform for the data, and the answer comes back later through one of two
 * listened events. A good answer is parsed, kept in m_Document and merged in three steps: language
 * records, rush records, then the counters and tutorial flags listed in two tables. The merge
 * methods read m_Document through stats(), so the document must be in place before they run.
 * m_bSyncStarted and m_bIsButtonPressed together decide whether an answer still counts.
 */
#include "popups/SavedGamePopUp.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/Globals.h"
#include "base/LanguageNames.h"
#include "common/CMenuItemImage.h"
#include "engine/2d/Label.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/json/Json.h"
#include "engine/storage/UserDefault.h"
#include "platform/InterfaceManager.h"
#include "stats/StatsManager.h"

using namespace engine;

namespace {

InterfaceManager* bridge() { return InterfaceManagerInstance::getInstance()->getInterfaceManager(); }
UserDefault* store() { return UserDefault::getInstance(); }

// The languages a saved document carries, in the order they are restored.
const char* const kLanguages[] = {"ENGLISH", "HINDI",   "MARATHI",    "KANNADA",  "TAMIL", "TELUGU",
                                  "MALAYALAM", "BANGLA", "BANGLADESH", "GUJARATI", "ODIA"};

// The longest time a record may hold (a hundred thousand hours): a
// damaged document cannot overflow what the screens print.
constexpr double kMaxSeconds = 360000000.0;

// Takes a null or non-object parent and returns null for it, so lookups can be nested without a
// check at each level: member(member(stats(), "LanguageStats"), "HINDI") is simply null when
// either level is absent.
const rapidjson::Value* member(const rapidjson::Value* object, const char* name) {
    if (object == nullptr || !object->IsObject()) return nullptr;
    const auto it = object->FindMember(name);
    return it == object->MemberEnd() ? nullptr : &it->value;
}

// A whole number of the document, clamped to [low, INT_MAX]; `fallback` for
// anything else (a text, a fraction, a flag).
int whole(const rapidjson::Value* object, const char* name, int low, int fallback) {
    const rapidjson::Value* v = member(object, name);
    if (v == nullptr) return fallback;
    long long n = 0;
    if (v->IsInt64()) {
        n = v->GetInt64();
    } else if (v->IsUint64()) {
        // Reached only by a number too big for a signed 64-bit integer. It stands in as the
        // largest long long, which the clamp below turns into INT_MAX, so a huge figure saturates
        // instead of wrapping to a negative one.
        n = LLONG_MAX;
    } else {
        return fallback;
    }
    // The clamp is done in long long, before the cast, so nothing is cut off on the way to int.
    // With low 0, -3 gives 0, 250 stays 250 and 5000000000 gives INT_MAX.
    return static_cast<int>(std::min<long long>(std::max<long long>(n, low), INT_MAX));
}

// A time in seconds, finite and within [0, kMaxSeconds]; `fallback` otherwise.
float seconds(const rapidjson::Value* object, const char* name, float fallback) {
    const rapidjson::Value* v = member(object, name);
    if (v == nullptr || !v->IsNumber()) return fallback;
    const double d = v->GetDouble();
    // This test has to precede the clamp: std::max and std::min in this argument order would let a
    // NaN through, and an infinity would pass as the longest time allowed.
    if (!std::isfinite(d)) return fallback;
    return static_cast<float>(std::min(std::max(d, 0.0), kMaxSeconds));
}

// A shortest time is better when smaller, but 0 means "none yet".
float shorter(float local, float cloud) {
    // The zero tests come first because a plain minimum would let "none yet" win. Local 40 with
    // cloud 0 gives 40, local 0 with cloud 35 gives 35, and 40 with 35 gives 35.
    if (local <= 0.f) return cloud;
    if (cloud <= 0.f) return local;
    return std::min(local, cloud);
}

// Ties one whole number of the document's "Stats" object to its running global and its stored key;
// the three names may differ, as in the first row of the table.
struct Counter {
    const char* member;
    int* global;
    const char* key;
    // Smallest value accepted from the document. With 1, a cloud figure of 0 or -4 is read as 1.
    int low;
};

struct Flag {
    const char* member;
    bool* global;
    const char* key;
};

// Rows are merged by taking the larger value, so a figure that may rightly fall, such as a
// balance, would jump back up if it were added here.
const Counter kCounters[] = {
    {"StarsCount", &me_iLevelNumber, "LEVEL_PLAYER", 1},
    {"XPCount", &me_iXPCount, "XPCount", 0},
    {"JackpotsWon", &me_iJackpotsWon, "JackpotsWon", 0},
    {"MiniRollCount", &me_iMiniRollCount, "MiniRollCount", 0},
    {"TotalPuzzlePlayed", &me_iTotalPuzzlePlayed, "TotalPuzzlePlayed", 0},
    {"TotalSessionPlayed", &me_iTotalSessionPlayed, "TotalSessionPlayed", 0},
};

// A tutorial flag is true while the tutorial is still to come.
const Flag kFlags[] = {
    {"TutorialChallenge", &me_bTutorialChallenge, "TUTORIAL_CHALLENGE"},
    {"TutorialClue", &me_bTutorialClue, "TUTORIAL_CLUE"},
    {"TutorialAnswer", &me_bTutorialAnswer, "TUTORIAL_ANSWER"},
};

}  // namespace

SavedGamePopUp::SavedGamePopUp(const std::function<void()>& closeCallback)
    : EconomyPopUp(closeCallback, "SavedGamePopUp") {
    setName("SavedGamePopUp");
    bridge()->PostAnalyticsScreen("SavedGames");
    m_bIsButtonPressed = false;
    me_bIsPopUpCanRemove = true;
    me_bIsMiniRollStart = false;

    addBody(Vec2(1.f, 1.f), 864.f);
    const bool narrow = me_Language == "TELUGU" || me_Language == "MALAYALAM";
    // The two languages get a smaller font in a wider box. If the label is anchored at its centre,
    // the left edge hardly moves: 384 - 160 = 224 against 405 - 180 = 225, so the extra width goes
    // to the right.
    Label* title = systemLabel(tr("SavedGames"), narrow ? 35.f : 40.f, Size(narrow ? 360.f : 320.f, 150.f));
    title->setName("Title");
    title->setOverflow(Label::Overflow::SHRINK);
    title->setPosition(at(narrow ? 405.f : 384.f, 864.f));
    addChild(title, 1);
    if (Sprite* cloud = addSprite("Cloud.png", 200.f, 829.f, 1)) cloud->setAnchorPoint(Vec2(0.5f, 0.f));
    if (Sprite* backdrop = addSprite("particle.png", 384.f, 636.5f, 1)) {
        backdrop->setColor(Color3B::BLACK);
        backdrop->setOpacity(51);
        backdrop->setScale(8.59f, 3.921875f);
    }
    Label* message = systemLabel(tr("SavedGamesNotification"), 30.f, Size(520.f, 230.f));
    message->setName("Message");
    message->setOverflow(Label::Overflow::SHRINK);
    message->setPosition(at(384.f, 636.5f));
    addChild(message, 1);

    auto handler = [this](Ref* s) { OnButtonPressed(s); };
    // Fits a text into a button, in the button's own coordinates: the box is 20 narrower and 10
    // shorter than the button and its position is 5 above the middle. Longer translations shrink
    // to fit.
    auto caption = [](CMenuItemImage* button, const std::string& text, const Color3B& ink) {
        const Size s = button->getContentSize();
        Label* l = systemLabel(text, 50.f, Size(s.width - 20.f, s.height - 10.f));
        l->setOverflow(Label::Overflow::SHRINK);
        l->setColor(ink);
        l->setPosition(Vec2(s.width / 2.f, s.height / 2.f + 5.f));
        button->addCustomChild(l, 2);
    };
    CMenuItemImage* yes = getButtonMade(handler);
    yes->setName("YesButton");
    // OnButtonPressed tells the buttons apart by tag alone, so this number must agree with the
    // test there.
    yes->setTag(2);
    yes->setPosition(at(384.f, 389.5f));
    caption(yes, tr("Yes"), Color3B::WHITE);
    m_pYesButton = yes;
    CMenuItemImage* no = getButtonMade(handler);
    no->setName("NoButton");
    no->setTag(1);
    no->setPosition(at(384.f, 244.5f));
    caption(no, tr("No"), Color3B::WHITE);
    MenuItem* close = makeCloseButton(623.f, 864.f, handler);
    m_pMenu = Menu::create(close, yes, no, nullptr);
    m_pMenu->setName("SavedGamesMenu");
    m_pMenu->setPosition(Vec2::ZERO);
    addChild(m_pMenu, 4);

    // The platform's answer arrives as an event, not as a return value of ShowCloudData. Both
    // handlers check for themselves whether this popup is waiting for one.
    listen("DataSyncSucceed", [this]() { OnDataSyncSucceed(); });
    listen("DataSyncFailed", [this]() { OnDataSyncFailed(); });
}

// The buttons hold callbacks that capture this popup, so the children are removed while its
// members still exist.
SavedGamePopUp::~SavedGamePopUp() { removeAllChildrenWithCleanup(true); }

CMenuItemImage* SavedGamePopUp::getButtonMade(const std::function<void(Ref*)>& callback) {
    return makeButton(ButtonStyle::big(), callback);
}

void SavedGamePopUp::OnButtonPressed(Ref* sender) {
    if (m_bIsButtonPressed) return;
    auto* node = dynamic_cast<Node*>(sender);
    // "Yes" leaves m_bIsButtonPressed unset. Setting it here would make both answer handlers
    // return early, and the result of the sync would be dropped.
    if (node != nullptr && node->getTag() == 2) {
        OnDataSyncButtonPressed();
        reportWithoutClosing("None");
        return;
    }
    answerPress(sender, {{1, "Close"}});
}

void SavedGamePopUp::OnDataSyncButtonPressed() {
    if (m_bSyncStarted) return;
    clickSound();
    // Set before the platform is called, because the answer handlers ignore an event that arrives
    // while this is false. It is not reset after a failure, so one popup starts at most one sync.
    m_bSyncStarted = true;
    // One sync at a time; "No" and the back key stay, so a sync that never
    // answers leaves the player a way out.
    m_pYesButton->setEnabled(false);
    bridge()->ShowCloudData();
}

// Gives the "Stats" object of the accepted document, or null while m_Document is still empty. The
// pointer refers into m_Document and must not be kept across a change to it.
const rapidjson::Value* SavedGamePopUp::stats() const {
    const rapidjson::Value* s = m_Document.IsObject() ? member(&m_Document, "Stats") : nullptr;
    return s != nullptr && s->IsObject() ? s : nullptr;
}

void SavedGamePopUp::fail() {
    me_bIsDataSync = false;
    bridge()->ShowToastMessage(tr("SyncFailed"));
    // Ends the popup's part in the sync: later presses and a second answer return at once.
    m_bIsButtonPressed = true;
    reportWithoutClosing("SavedGames");
}

void SavedGamePopUp::OnDataSyncFailed() {
    // Only the answer to this popup's own sync, and only while it is up.
    if (!m_bSyncStarted || m_bIsButtonPressed) return;
    fail();
}

void SavedGamePopUp::OnDataSyncSucceed() {
    if (!m_bSyncStarted || m_bIsButtonPressed) return;
    // Parsed into a local document, so that m_Document is replaced only after the text has proved
    // to hold a "Stats" object.
    rapidjson::Document parsed;
    const std::string text = bridge()->getDataFromCloud();
    const engine::json::ParseResult result = engine::json::parseFirst(parsed, text);
    const rapidjson::Value* s = result.ok && parsed.IsObject() ? member(&parsed, "Stats") : nullptr;
    if (s == nullptr || !s->IsObject()) {
        // Nothing usable came: nothing is written and the player is told.
        fail();
        return;
    }
    // From here stats() sees the new document. The pointer is fetched again below instead of
    // reusing the one taken from the local document.
    m_Document.Swap(parsed);
    const rapidjson::Value* saved = stats();
    if (member(saved, "LanguageStats") != nullptr) {
        for (const char* language : kLanguages) UpdateLanguageStats(language);
    }
    if (member(saved, "RushLanguageStats") != nullptr) {
        for (const char* language : kLanguages) UpdateRushLanguageStats(language);
    }
    UserDefault* kv = store();
    for (const Counter& c : kCounters) {
        // The stored value is the local side, with the global used only when the key is absent.
        // Stored 12 with cloud 9 stays 12, cloud 20 gives 20, and a missing or malformed cloud
        // figure falls back to 12.
        const int local = kv->getIntegerForKey(c.key, *c.global);
        *c.global = std::max(local, whole(saved, c.member, c.low, local));
        kv->setIntegerForKey(c.key, *c.global);
    }
    for (const Flag& f : kFlags) {
        const bool local = kv->getBoolForKey(f.key, *f.global);
        const rapidjson::Value* v = member(saved, f.member);
        // A missing or non-boolean flag copies the local one, so the AND below leaves the local
        // state unchanged.
        const bool cloud = v != nullptr && v->IsBool() ? v->GetBool() : local;
        // A tutorial done here or there stays done.
        *f.global = local && cloud;
        kv->setBoolForKey(f.key, *f.global);
    }
    // Derived from the two merged flags, so it must follow the loop. The challenge tutorial has no
    // part in it.
    kv->setBoolForKey("TUTORIAL_COMPLTE", !me_bTutorialClue && !me_bTutorialAnswer);
    kv->flush();
    me_bIsDataSync = true;
    m_bIsButtonPressed = true;
    reportWithoutClosing("SavedGames");
}

void SavedGamePopUp::UpdateLanguageStats(const std::string& language) {
    const rapidjson::Value* record = member(member(stats(), "LanguageStats"), language.c_str());
    // A language the document does not carry keeps its local record.
    if (record == nullptr || !record->IsObject()) return;
    StatsManager* manager = StatsManager::getInstance();
    StatsObserver* observer = manager->getStatsObserver();
    if (observer == nullptr) return;
    // Starting values for a language with no local record: the first puzzle, and zeros that let
    // any cloud figure win, with shortest 0 read as "none yet".
    int puzzles = 1, hints = 0;
    float shortest = 0.f, longest = 0.f, total = 0.f;
    // The loop runs to the end, so if a language occurred twice, the last record would supply the
    // local figures.
    for (LanguageStats* local : observer->getLanguageStatsArray()) {
        if (local == nullptr || local->getLanguage() != language) continue;
        puzzles = local->getPuzzleCount();
        hints = local->getHintUsed();
        shortest = local->getShortestTime();
        longest = local->getLongestTime();
        total = local->getTotalTime();
    }
    // The language's next puzzle is progress too.
    if (const int* next = levelGlobalOfLanguage(language)) puzzles = std::max(puzzles, *next);
    // Each local figure is also the fallback for its cloud field, so a damaged field costs only
    // itself. If the local record says 7, the next puzzle is 9 and the cloud says 8, then 9 is
    // handed over; a cloud 12 would win.
    manager->UpdateStatsFromSync(language, std::max(puzzles, whole(record, "PuzzleCount", 1, puzzles)),
                                 std::max(hints, whole(record, "HintsUsed", 0, hints)),
                                 shorter(shortest, seconds(record, "ShortestTime", shortest)),
                                 std::max(longest, seconds(record, "LongestTime", longest)),
                                 std::max(total, seconds(record, "TotalTime", total)));
}

// Follows the same steps as UpdateLanguageStats, but no level global takes part and every count
// starts from 0.
void SavedGamePopUp::UpdateRushLanguageStats(const std::string& language) {
    const rapidjson::Value* record = member(member(stats(), "RushLanguageStats"), language.c_str());
    if (record == nullptr || !record->IsObject()) return;
    StatsManager* manager = StatsManager::getInstance();
    StatsObserver* observer = manager->getStatsObserver();
    if (observer == nullptr) return;
    int sessions = 0, best = 0, words = 0, hints = 0;
    float shortest = 0.f, longest = 0.f, total = 0.f;
    for (RushLanguageStats* local : observer->getRushLanguageStatsArray()) {
        if (local == nullptr || local->getLanguage() != language) continue;
        sessions = local->getSessionCount();
        best = local->getBestScore();
        words = local->getWordCount();
        hints = local->getHintUsed();
        shortest = local->getShortestTime();
        longest = local->getLongestTime();
        total = local->getTotalTime();
    }
    // Larger wins for each figure except the shortest time, which goes through shorter(). A local
    // best score of 300 against a cloud 280 stays 300, while the same record may still bring in a
    // higher word count.
    manager->UpdateRushStatsFromSync(language, std::max(sessions, whole(record, "SessionCount", 0, sessions)),
                                     std::max(best, whole(record, "BestScore", 0, best)),
                                     std::max(words, whole(record, "WordCount", 0, words)),
                                     std::max(hints, whole(record, "HintsUsed", 0, hints)),
                                     shorter(shortest, seconds(record, "ShortestTime", shortest)),
                                     std::max(longest, seconds(record, "LongestTime", longest)),
                                     std::max(total, seconds(record, "TotalTime", total)));
}
