/*
 * Seeds the opponent's leaving schedule under two word-search store keys.
 */
#include "games/wordsearch/WS_MultiPlayer.h"

void WS_MultiPlayer::initializeStatsForOpponentLeaving() { seedGrowingLeaving("IS_FIRST_WS_MUL", "WS_MUL_FACTOR"); }
