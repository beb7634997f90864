#pragma once
// The stake and opponent search of Quilo's Multiplayer button: the word
// games' shared betting layer over the Quilo home screen.

#include "games/shared_word/MultiPlayerBettingLayer.h"

class Quilo_MultiPlayerBettingLayer : public MultiPlayerBettingLayer {
public:
    explicit Quilo_MultiPlayerBettingLayer(MultiPlayerBettingOwner* menu)
        : MultiPlayerBettingLayer(menu, "Quilo_MultiPlayerBettingLayer") {}
};
