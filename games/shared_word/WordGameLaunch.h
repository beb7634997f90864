#pragma once
// What the word-hunt and word-search home screens need in the program-wide
// values before they open. The hub's tiles and word connect's game-complete
// buttons open these games, and both run these same steps, so a home screen
// always starts from the player's own stored levels of its game, never from
// the levels of the game the player came from.

namespace games {

// Word hunt (and word connect, which opens on the same values): the
// translations and achievements loaded again, the screenshot path, the
// reward and offer flags cleared, and word hunt's stored levels.
void loadWordHuntLaunch();

// Word search: the screenshot path, its flags cleared, its stored levels
// (ODIA under "WS_LEVEL_ORIYA", PUNJABI too) and the message font size.
void loadWordSearchLaunch();

}  // namespace games
