#include "games/wordsearch/WS_MultiPlayer.h"

#include "engine/base/ServiceRegistry.h"

WS_MultiPlayer* WS_MultiPlayer::m_pInstance = nullptr;

namespace {
void resetWSMultiPlayer() { WS_MultiPlayer::reset(); }
ENGINE_REGISTER_SERVICE_RESET(WS_MultiPlayer, 500, resetWSMultiPlayer);
}  // namespace

WS_MultiPlayer* WS_MultiPlayer::getInstance() {
    if (m_pInstance == nullptr) {
        m_pInstance = new WS_MultiPlayer();
    }
    return m_pInstance;
}

void WS_MultiPlayer::reset() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

void WS_MultiPlayer::initializeOpponentStats() { ++m_iSeedCount; }
