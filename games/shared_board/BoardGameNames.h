#pragma once
// Player names as the board games show them. A name comes from the player's
// profile, the matched opponent or a name box, so it may be long, hold
// broken bytes or line breaks; the seats, dice plates and result popups
// show at most a dozen characters on one line.

#include <cstddef>
#include <string>

// The longest name a board game shows, in characters (code points).
constexpr std::size_t kMaxBoardPlayerName = 12;

// The name cut to at most `maxCodePoints` code points, never inside one:
// bytes that are not UTF-8 become U+FFFD and line breaks and other control
// characters become spaces.
std::string boundedPlayerName(const std::string& name, std::size_t maxCodePoints = kMaxBoardPlayerName);
