#include "games/wordsearch/WS_MultiPlayer.h"

void WS_MultiPlayer::initializeOpponentStats() { ++m_iSeedCount; }
