// Word connect's level file ("wordConnect/content/Levels_ENGLISH.json") and
// praise texts ("LanguageData/Appreciation_ENGLISH.json"), read for Quest
// and for a Challenge. Input: levels \0 praise texts. A level kept lays out
// in the grid: at most its ten rows, each answer cut into units; a file
// kept has a level with a word to find.

#include "backend/BackendTypes.h"
#include "engine/base/Utf8.h"
#include "games/wordconnect/WC_Manager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void checkLevels(const WC_Manager* manager) {
    bool playable = false;
    for (int n = 1; n <= manager->getLevelCount(); ++n) {
        const LevelRecord* level = manager->getLevel(n);
        fuzz::check(level != nullptr, "every level number up to the count has a level");
        playable = playable || !level->words.empty();
        for (const std::string& word : level->words) fuzz::check(engine::isValidUtf8(word), "an answer in UTF-8");
        fuzz::check(level->words.size() <= static_cast<std::size_t>(WC_Manager::kMaxWords), "ten rows at most");
        fuzz::check(level->words.size() == level->wordUnits.size(), "every answer is cut");
        for (const auto& units : level->wordUnits) fuzz::check(!units.empty(), "a row has a tile");
        fuzz::check(level->extraWords.size() == level->extraWordUnits.size(), "every extra word is cut");
    }
    fuzz::check(manager->getLevelCount() == 0 || playable, "a file kept has a level to play");
    fuzz::check(manager->getCurrentLevel() != nullptr, "there is always a current level");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    for (eGameType type : {eGameType_Play, eGameType_PlayerVsComp}) {
        fuzz::startRun();
        fuzz::writeFile("wordConnect/content/Levels_ENGLISH.json", in[0]);
        fuzz::writeFile("LanguageData/Appreciation_ENGLISH.json", in[1]);
        WC_Manager* manager = WC_Manager::getInstance();
        manager->initialise(type);
        checkLevels(manager);
        for (int i = 0; i < 3 && manager->getLevelCount() > 0; ++i) {
            manager->setNextQuestion();
            fuzz::check(manager->getCurrentLevel() != nullptr, "the next level is a level");
        }
        fuzz::endRun();
    }
    return 0;
}
