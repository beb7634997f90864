/*
 * Holds one achievement's progress and decides when it completes or starts over. The constructor
 * turns JSON text into plain fields and condition objects, and GetJsonData turns them back, with
 * each condition's current count inside its text. UpdateAchievement only moves the counts; nothing
 * is decided until IsCompleted is called, which may reset the counts or unlock through the
 * manager.
 */
#include "stats/AchievementObserver.h"

#include "stats/AchievementManager.h"
#include "stats/StatsJson.h"

using rapidjson::Value;

namespace {

// A missing or non-string member gives an empty string. Passing the length keeps any zero
// character inside the text.
std::string stringOf(const Value* v) {
    return (v != nullptr && v->IsString()) ? std::string(v->GetString(), v->GetStringLength()) : std::string();
}

}  // namespace

AchievementObserver::AchievementObserver(const std::string& json) {
    // The parsed element is read here and let go: a document's pool takes a
    // whole chunk however small the element, and the manager keeps every
    // achievement for the life of the process.
    rapidjson::Document document;
    // Text that does not parse is replaced by an empty object, so the reads below find nothing and
    // leave empty strings and lists.
    if (!StatsJson::parse(document, json)) document.SetObject();
    const Value* root = &document;
    // Only the JSON literal true counts; a number or the string "true" reads as not completed.
    if (const Value* completed = StatsJson::member(root, "Completed")) m_bCompleted = completed->IsTrue();
    m_strId = stringOf(StatsJson::member(root, "AchievementId"));
    m_strName = stringOf(StatsJson::member(root, "AchievementName"));
    m_strDescription = stringOf(StatsJson::member(root, "Description"));
    readConditions(root, "AcceptanceConditions", m_Acceptance);
    readConditions(root, "DisapproveConditions", m_Disapprove);
}

AchievementObserver::~AchievementObserver() {
    for (AchievementObserverCondition* c : m_Acceptance) delete c;
    for (AchievementObserverCondition* c : m_Disapprove) delete c;
}

// A text has the form type_name_comparison_current_target: "int_Puzzles_Greater_3_10" is a
// whole-number counter named Puzzles, at 3 of 10. The name must not contain '_', because every
// later piece would then shift by one place. Pieces after the fifth are ignored.
void AchievementObserver::readConditions(const Value* root, const char* member,
                                         std::vector<AchievementObserverCondition*>& out) {
    const Value* list = StatsJson::member(root, member);
    if (list == nullptr || !list->IsArray()) return;
    for (const Value& element : list->GetArray()) {
        if (!element.IsString()) continue;
        const std::vector<std::string> pieces = split(std::string(element.GetString(), element.GetStringLength()), '_');
        // A short text would leave the name or the numbers unread; such a
        // condition could never be tested, so it is left out.
        if (pieces.size() < 5) continue;
        const eAchObserverComparison comparison = AchievementObserverCondition::comparisonFromWord(pieces[2]);
        if (pieces[0] == "int") {
            out.push_back(new AchievementObserverCondition(pieces[1], AchievementObserverCondition::leadingInt(pieces[3]),
                                                           AchievementObserverCondition::leadingInt(pieces[4]),
                                                           comparison));
        } else if (pieces[0] == "float") {
            out.push_back(new AchievementObserverCondition(
                pieces[1], AchievementObserverCondition::leadingFloat(pieces[3]),
                AchievementObserverCondition::leadingFloat(pieces[4]), comparison));
        }
    }
}

std::vector<std::string>& AchievementObserver::split(const std::string& text, char delimiter,
                                                     std::vector<std::string>& out) {
    StatsJson::appendPieces(text, delimiter, out);
    return out;
}

std::vector<std::string> AchievementObserver::split(const std::string& text, char delimiter) {
    std::vector<std::string> out;
    split(text, delimiter, out);
    return out;
}

// The result lives in the caller's pool, so it may only be added to a document using that
// allocator, and it must not outlast it. The strings are copied into the pool, which matters most
// for the condition texts: each is a local that is gone at the end of its loop turn.
Value AchievementObserver::GetJsonData(rapidjson::MemoryPoolAllocator<>& a) {
    Value out(rapidjson::kObjectType);
    out.AddMember("AchievementId", Value(m_strId.data(), static_cast<rapidjson::SizeType>(m_strId.size()), a), a);
    out.AddMember("AchievementName", Value(m_strName.data(), static_cast<rapidjson::SizeType>(m_strName.size()), a),
                  a);
    out.AddMember("Description",
                  Value(m_strDescription.data(), static_cast<rapidjson::SizeType>(m_strDescription.size()), a), a);
    Value acceptance(rapidjson::kArrayType);
    for (AchievementObserverCondition* c : m_Acceptance) {
        const std::string text = c->GetAsString();
        acceptance.PushBack(Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), a), a);
    }
    out.AddMember("AcceptanceConditions", acceptance, a);
    Value disapprove(rapidjson::kArrayType);
    for (AchievementObserverCondition* c : m_Disapprove) {
        const std::string text = c->GetAsString();
        disapprove.PushBack(Value(text.data(), static_cast<rapidjson::SizeType>(text.size()), a), a);
    }
    out.AddMember("DisapproveConditions", disapprove, a);
    out.AddMember("Completed", m_bCompleted, a);
    return out;
}

// Each condition compares the name itself and ignores a counter that is not its own, so one raise
// can move several conditions, on both lists.
void AchievementObserver::UpdateAchievement(const std::string& name, int value) {
    for (AchievementObserverCondition* c : m_Acceptance) c->UpdateCondition(name, value);
    for (AchievementObserverCondition* c : m_Disapprove) c->UpdateCondition(name, value);
}

void AchievementObserver::UpdateAchievement(const std::string& name, float value) {
    for (AchievementObserverCondition* c : m_Acceptance) c->UpdateCondition(name, value);
    for (AchievementObserverCondition* c : m_Disapprove) c->UpdateCondition(name, value);
}

void AchievementObserver::unlock() { AchievementManager::getInstance()->CheckAndUnlockAchievement(m_strName); }

// This is more than a query: it can reset progress, or unlock and save. With nothing in the
// acceptance list, `all` stays true and the achievement completes unless a disapprove condition
// holds.
bool AchievementObserver::IsCompleted() {
    if (m_bCompleted) return true;
    bool all = true;
    for (AchievementObserverCondition* c : m_Acceptance) {
        if (!c->ConditionSatisfied()) {
            all = false;
            break;
        }
    }
    // Disapproval wins over acceptance. At 3 of 3 puzzles with a disapprove counter at 1 of 1,
    // everything goes back to 0 and the result is false. The disapprove counts are reset too;
    // otherwise the same one would hold again at the next check and wipe the new progress.
    for (AchievementObserverCondition* c : m_Disapprove) {
        if (c->ConditionSatisfied()) {
            m_bCompleted = false;
            for (AchievementObserverCondition* r : m_Acceptance) r->Reset();
            for (AchievementObserverCondition* r : m_Disapprove) r->Reset();
            return false;
        }
    }
    if (!all) return false;
    // Set before unlock(), because the manager saves during that call and the file would otherwise
    // record the achievement as still open.
    m_bCompleted = true;
    unlock();
    return true;
}
