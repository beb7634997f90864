/*
 * Creates the one GameManager when it is first asked for and keeps it for good; a service reset
 * sets its state back to playing instead of replacing it.
 */
#include "common/GameManager.h"

#include "engine/base/ServiceRegistry.h"

GameManager* GameManager::m_PtrGameManager = nullptr;

GameManager* GameManager::getInstance() {
    if (!m_PtrGameManager) m_PtrGameManager = new GameManager();
    return m_PtrGameManager;
}

namespace {
// Tests start from a new process's state: playing.
void resetGameManager() {
    if (GameManager* gm = GameManager::getInstance()) gm->SetGameState(eGameState_Playing);
}
}  // namespace
ENGINE_REGISTER_SERVICE_RESET(GameManager, 500, resetGameManager);
