#pragma once
// One achievement: its acceptance conditions (all must hold to unlock it)
// and disapprove conditions (one holding sets all of its progress back to
// 0), built from one element of the achievements file:
//   {"AchievementId":..,"AchievementName":..,"Description":..,
//    "AcceptanceConditions":[..],"DisapproveConditions":[..],"Completed":..}
// The name is the achievement's tag word ("NOVICE" ...), under which the
// manager unlocks it.

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "stats/AchievementObserverCondition.h"

class AchievementObserver {
public:
    explicit AchievementObserver(const std::string& json);
    ~AchievementObserver();

    AchievementObserver(const AchievementObserver&) = delete;
    AchievementObserver& operator=(const AchievementObserver&) = delete;

    std::vector<std::string>& split(const std::string& text, char delimiter, std::vector<std::string>& out);
    std::vector<std::string> split(const std::string& text, char delimiter);

    rapidjson::Value GetJsonData(rapidjson::MemoryPoolAllocator<>& allocator);

    // A raised counter, passed to every acceptance and then every
    // disapprove condition.
    void UpdateAchievement(const std::string& name, int value);
    void UpdateAchievement(const std::string& name, float value);

    // Completes (and asks the manager to unlock) the achievement when its
    // conditions hold, or resets its progress when a disapprove condition
    // holds. Once completed it stays completed.
    bool IsCompleted();
    void OnGameOver() {}

    std::string getAchievementName() const { return m_strName; }
    const std::string& getAchievementId() const { return m_strId; }
    const std::string& getDescription() const { return m_strDescription; }
    const std::vector<AchievementObserverCondition*>& getAcceptanceConditions() const { return m_Acceptance; }
    const std::vector<AchievementObserverCondition*>& getDisapproveConditions() const { return m_Disapprove; }

private:
    // Reads the condition texts of an array member of the achievement's
    // parsed element; a text with fewer than five pieces or an unknown type
    // word is skipped.
    void readConditions(const rapidjson::Value* root, const char* member,
                        std::vector<AchievementObserverCondition*>& out);
    void unlock();

    std::string m_strId;
    std::string m_strName;
    std::string m_strDescription;
    bool m_bCompleted = false;
    std::vector<AchievementObserverCondition*> m_Acceptance;
    std::vector<AchievementObserverCondition*> m_Disapprove;
};
