// The saved quest board ("ACTIVE_GAME_ENGLISH.json") checked against the
// puzzle handed out (game id 1) and its record. Input: saved board \0
// puzzle file 1.

#include "games/wordhunt/LevelManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
    // Only the puzzle file goes to disk, and it must be there before readSavedBoard runs; the
    // saved board itself is passed as text.
    fuzz::writeFile("LevelData/EnglishData1.json", in[1]);
    SavedBoard board;
    std::string why;
    if (LevelManager::readSavedBoard(in[0], 1, board, why)) {
        // The grid is square, so a gridSize of 4 calls for 16 tiles.
        const std::size_t cells = static_cast<std::size_t>(board.gridSize * board.gridSize);
        fuzz::check(board.gameId == 1, "the board of the puzzle handed out");
        fuzz::check(!board.words.empty(), "an answer word");
        fuzz::check(board.tiles.size() == cells, "a tile for every cell");
        for (const ClueGridData& tile : board.tiles) {
            // A tile with answerTileIndex -1 is exempt, whatever its wordIndex; on a board of two
            // words the others must carry 0 or 1.
            fuzz::check(tile.answerTileIndex == -1 ||
                            (tile.wordIndex >= 0 && tile.wordIndex < static_cast<int>(board.words.size())),
                        "placed tiles in a word of the board");
        }
    } else {
        fuzz::check(!why.empty(), "a refusal says why");
    }
    fuzz::endRun();
    return 0;
}
