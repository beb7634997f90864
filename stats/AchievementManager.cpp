#include "stats/AchievementManager.h"

#include "engine/base/ServiceRegistry.h"

AchievementManager* AchievementManager::m_pInstance = nullptr;

namespace {
void resetAchievements() { AchievementManager::reset(); }
ENGINE_REGISTER_SERVICE_RESET(AchievementManager, 500, resetAchievements);
}  // namespace

AchievementManager::AchievementManager() = default;

AchievementManager* AchievementManager::getInstance() {
    if (m_pInstance == nullptr) {
        m_pInstance = new AchievementManager();
    }
    return m_pInstance;
}

void AchievementManager::reset() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

void AchievementManager::LoadAchievementJson() {}

void AchievementManager::OnApplicationQuit() { ++m_iSaveCount; }
