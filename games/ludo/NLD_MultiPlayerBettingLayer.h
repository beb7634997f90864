#pragma once
// The way into a ludo coin-bet match: the board games' betting layer (the
// stake popup, then the opponent search) laid over the ludo lobby.

#include "games/shared_word/MultiPlayerBettingLayer.h"

namespace ludo {

class NLD_MultiPlayerBettingLayer : public MultiPlayerBettingLayer {
public:
    explicit NLD_MultiPlayerBettingLayer(MultiPlayerBettingOwner* lobby)
        : MultiPlayerBettingLayer(lobby, "NLD_MultiPlayerBettingLayer") {}
};

}  // namespace ludo
