#pragma once
// The achievements of the player. This is the part the app shell relies on:
// one object created on first use that is saved whenever the app goes to the
// background. The definitions, conditions and unlocks are built on top of it.

class AchievementManager {
public:
    // The one object, created on first use and never freed.
    static AchievementManager* getInstance();

    // Loading happens when the object is created; kept for its callers.
    void LoadAchievementJson();
    // Saves the achievements (every move to the background).
    void OnApplicationQuit();

    // Number of saves so far in this process.
    int getSaveCount() const { return m_iSaveCount; }

    // Drops the object (tests start from a fresh one).
    static void reset();

private:
    AchievementManager();

    static AchievementManager* m_pInstance;
    int m_iSaveCount = 0;
};
