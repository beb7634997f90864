/*
 * Passes each lookup to the game layer's static function.
 */
#include "games/snakes/Ladders.h"

#include "games/snakes/Snake_GameLayer.h"

int Ladders::getDestinyIf(int cell) const { return Snake_GameLayer::getDestinyIf(cell); }
