// Quilo's level file of a language ("Quilo_LevelData/F_English_1.json"),
// an entry of which every mode reads by its puzzle id. Input: two bytes of
// entry index, then the file. An entry read is playable: its words listed,
// the first of four non-empty letter units, which are the option tiles.

#include "games/quilo/Quilo_LevelManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int asked = (data[0] << 8 | data[1]) % 600;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    fuzz::startRun();
    fuzz::writeFile("Quilo_LevelData/F_English_1.json", text);
    for (int index : {0, asked}) {
        std::vector<std::string> words, units;
        int gameId = -1;
        if (!Quilo_LevelManager::readLevelEntry("Quilo_LevelData/F_English_1.json", index, words, units, gameId)) {
            fuzz::check(words.empty() && units.empty(), "an entry refused deals nothing");
            continue;
        }
        fuzz::check(!words.empty(), "an entry read has words");
        fuzz::check(units.size() == 4, "four option tiles");
        std::string joined;
        for (const std::string& unit : units) {
            fuzz::check(!unit.empty(), "no empty tile");
            joined += (joined.empty() ? "" : ",") + unit;
        }
        fuzz::check(joined == words.front(), "the tiles are the first word's units");
    }
    fuzz::endRun();
    return 0;
}
