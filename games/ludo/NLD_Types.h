#pragma once
// Seat colours and kinds shared by the ludo classes.

namespace ludo {

// Corner of the board a seat plays from; its coin layer turns 90 degrees
// clockwise per step.
enum BoardZone { RED = 0, GREEN = 1, YELLOW = 2, BLUE = 3 };

enum PlayerType { HUMAN = 0, COMPUTER = 1 };

// 1 ranks capture, escape, leaving the yard, then the furthest coin.
enum AiType { AI_NONE = 0, AI_RANKED = 1 };

// Slot of a coin on a square it shares with others.
enum CoinPositionAtPlace {
    CENTER = 0, TOP_LEFT, TOP, TOP_RIGHT, LEFT, RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT
};

constexpr int kYard = -1;
constexpr int kLastTrackIndex = 50;
constexpr int kFinish = 56;

// Game types of a ludo game.
constexpr int kGameTypeMatch = 3;
constexpr int kGameTypeComputer = 4;
constexpr int kGameTypeLocal = 5;

}  // namespace ludo
