#include "games/quilo/Quilo_MultiPlayer.h"

#include "engine/base/ServiceRegistry.h"

Quilo_MultiPlayer* Quilo_MultiPlayer::m_pInstance = nullptr;

namespace {
void resetQuiloMultiPlayer() { Quilo_MultiPlayer::reset(); }
ENGINE_REGISTER_SERVICE_RESET(Quilo_MultiPlayer, 500, resetQuiloMultiPlayer);
}  // namespace

Quilo_MultiPlayer* Quilo_MultiPlayer::getInstance() {
    if (m_pInstance == nullptr) {
        m_pInstance = new Quilo_MultiPlayer();
    }
    return m_pInstance;
}

void Quilo_MultiPlayer::reset() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

void Quilo_MultiPlayer::initializeOpponentStats() { ++m_iSeedCount; }
