#pragma once
// One seat of a game as the lobby sets it up. The records are shared,
// unchanged, by the play scene, its board screen, the result popup and
// every replay, so they live as long as any of these holds the list.

#include <memory>
#include <string>
#include <vector>

#include "games/ludo/NLD_Types.h"

namespace ludo {

struct PlayerInfo {
    int playerIndex = -1;
    std::string name;
    BoardZone zone = RED;
    PlayerType playerType = HUMAN;
    AiType aiType = AI_NONE;
};

using SeatList = std::vector<std::shared_ptr<const PlayerInfo>>;

// A seat record with its index, its name bounded for the screens.
std::shared_ptr<const PlayerInfo> makeSeat(int playerIndex, const std::string& name, BoardZone zone,
                                           PlayerType type, AiType aiType);

}  // namespace ludo
