#pragma once
// The way into a snakes-and-ladders coin-bet match: the board games' betting
// layer (the stake popup, then the opponent search) laid over the lobby.

#include "games/shared_word/MultiPlayerBettingLayer.h"

class Snake_MultiPlayerBettingLayer : public MultiPlayerBettingLayer {
public:
    explicit Snake_MultiPlayerBettingLayer(MultiPlayerBettingOwner* lobby)
        : MultiPlayerBettingLayer(lobby, "Snake_MultiPlayerBettingLayer") {}
};
