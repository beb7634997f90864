// The opponent names of the matching roulette ("LanguageData/
// EnglishName.json").

#include "common/PlayerMatchLayer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::startRun();
    fuzz::writeFile("LanguageData/EnglishName.json", std::string(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < 3; ++i) AvatarsLayer::getNameOfTheOpponent();
    fuzz::endRun();
    return 0;
}
