#pragma once
// The cross-shaped board: the centre and four copies of one arm, each drawn
// in the red seat's frame and turned into place, so that one path table
// serves every colour. It hosts each seat's coin layer and dice holder.

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/base/Types.h"
#include "games/ludo/NLD_Dice.h"
#include "games/ludo/NLD_PlayerCoin.h"
#include "games/ludo/NLD_Types.h"

namespace ludo {

// A seat's colour on the board (track cells, yard, dice holder) and the
// holder's blink colour.
engine::Color3B boardColour(BoardZone zone);
engine::Color3B blinkColour(BoardZone zone);
engine::Vec2 diceHolderPosition(BoardZone zone);
// The four yard spots of an arm, in the red frame.
const std::vector<engine::Vec2>& yardSpots();

class NLD_Board : public engine::Node {
public:
    static NLD_Board* create();
    bool init() override;

    engine::Node* createPathUnit(const engine::Color3B& colour);
    // The seat's coin layer with its four coins on their yard spots.
    std::vector<NLD_PlayerCoin*> addPlayerCoins(int playerIndex, BoardZone zone);
    NLD_Dice* addPlayerDice(BoardZone zone, const std::string& name, bool crossesRight);
};

}  // namespace ludo
