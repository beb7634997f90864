#include "games/quilo/Quilo_MultiPlayer.h"

void Quilo_MultiPlayer::initializeOpponentStats() { ++m_iSeedCount; }
