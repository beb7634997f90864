#pragma once
// The screens of the word-hunt modes the board reaches besides the quest:
// the home screen, the Challenge and the Multiplayer match.

#include "wordhunt/MenuLayer.h"
#include "wordhunt/MultiplayerGamescene.h"
#include "wordhunt/RushGameScene.h"
