// A word-hunt puzzle file ("LevelData/EnglishData1.json") as the quest,
// Challenge and match read it: records at the start, the middle and the end
// of the file, each accepted record a board the screen can build; the
// whole file read at once agrees with the records read one by one.

#include "games/wordhunt/LevelManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startRun();
    fuzz::writeFile("LevelData/EnglishData1.json", std::string(reinterpret_cast<const char*>(data), size));
    for (int position : {0, 1, 2, 50, 99, 100}) {
        PuzzleRecord record;
        if (!LevelManager::readPuzzleRecord(1, position, record)) continue;
        const std::size_t cells = static_cast<std::size_t>(record.gridSize * record.gridSize);
        fuzz::check(record.gridSize >= 2 && record.gridSize <= 5, "a grid of 2 to 5");
        fuzz::check(!record.answerWords.empty(), "an answer word");
        fuzz::check(record.answerUnits > 0 && static_cast<std::size_t>(record.answerUnits) <= cells,
                    "no more answer units than cells");
        fuzz::check(record.tiles.size() == cells, "a tile in every cell");
    }
    // The whole file read at once (the host's search for the widest clue)
    // accepts the records the one-record reader accepts, and no other.
    std::vector<PuzzleRecord> records;
    if (LevelManager::readPuzzleFile(1, records)) {
        for (std::size_t position = 0; position < records.size() && position < 4; ++position) {
            PuzzleRecord one;
            const bool accepted = LevelManager::readPuzzleRecord(1, static_cast<int>(position), one);
            fuzz::check(accepted == !records[position].answerWords.empty(), "the same records accepted");
            if (accepted) fuzz::check(one.answerWords == records[position].answerWords, "the same answer words");
        }
    }
    fuzz::endRun();
    return 0;
}
