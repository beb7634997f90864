#include "wordhunt/progression/ProgressionManager.h"

#include "engine/base/ServiceRegistry.h"

ProgressionManager* ProgressionManager::m_pInstance = nullptr;

ProgressionManager* ProgressionManager::getInstance() {
    if (m_pInstance == nullptr) m_pInstance = new ProgressionManager();
    return m_pInstance;
}

void ProgressionManager::reset() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

int ProgressionManager::getCurrentGameId() const {
    if (questionIndex < 0 || questionIndex >= static_cast<int>(questions.size())) return 0;
    return questions[static_cast<std::size_t>(questionIndex)];
}
ENGINE_REGISTER_SERVICE_RESET(ProgressionManager, 500, &ProgressionManager::reset);
