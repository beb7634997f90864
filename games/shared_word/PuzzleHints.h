#pragma once
// The hints bought on the puzzle in play, kept in the store under one key as
// "<puzzle>|<place>,<place>,...", so that a hint paid for survives a kill:
// the game records the hint before it charges for it, and the wallet's
// commit of the charge takes the record with it. When the same puzzle comes
// back the game shows the recorded hints again, free. What a place means is
// the game's own (a tile, a row, a word); the record of another puzzle, or
// one that cannot be read, holds none.

#include <string>
#include <vector>

namespace games {

class PuzzleHints {
public:
    // The most places one record keeps: more than any board has units.
    static constexpr std::size_t kMaxPlaces = 64;

    PuzzleHints(std::string key, std::string puzzle);

    // The places recorded for this puzzle, in the order they were bought.
    std::vector<int> places() const;
    // Adds a place to this puzzle's record (a record of another puzzle is
    // replaced). Stored, not committed: the charge that follows commits it.
    void add(int place);
    // The puzzle is over: its record goes (a record of another puzzle
    // stays).
    void clear();

private:
    std::string m_key;
    std::string m_puzzle;
};

}  // namespace games
