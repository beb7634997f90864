// The recorded opponent plays of three-tile answers
// ("LevelData/GridData3.json"): whatever the file holds, the opponent gets
// a play.

#include "games/wordhunt/PlayerOpponentManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startRun();
    fuzz::writeFile("LevelData/GridData3.json", std::string(reinterpret_cast<const char*>(data), size));
    for (int index : {0, 5, 14, 1000}) {
        RecordedPlay play;
        PlayerOpponentManager::readRecordedPlay(3, index, play);
        fuzz::check(!play.actions.empty(), "an opponent that plays");
        fuzz::check(play.actions.size() == play.frames.size() && play.frames.size() == play.tiles.size(),
                    "one frame and tile per click");
        for (std::int64_t frame : play.frames) fuzz::check(frame >= 0, "no click before the start");
    }
    fuzz::endRun();
    return 0;
}
