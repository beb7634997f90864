// The id lists: the quest's list of the difficulty experiment and the
// match's multiplayer list. Input: quest list \0 multiplayer list.

#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordhunt/WordHuntCommon.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
    // Written under the same name readIdList is given below, so the fuzzed bytes are the list it
    // looks up.
    fuzz::writeFile(LevelManager::getQuestListName(), in[0]);
    fuzz::writeFile("LevelData/englishmultv.json", in[1]);
    for (int id : wordhunt::readIdList(LevelManager::getQuestListName(), 250, "fuzz")) {
        fuzz::check(id >= 1, "quest ids start at 1");
    }
    MultiPlayer* plan = MultiPlayer::getInstance();
    // The ids are loaded before the ranges are set, because the sections are then measured against
    // the size of this list.
    plan->ReadGameIds();
    fuzz::check(static_cast<int>(plan->m_vGameIds.size()) <= plan->getTotalNumberOfLevels(), "no more ids than levels");
    plan->setDifficultyRange();
    for (int k = 0; k < 5; ++k) {
        // With 10 ids, a section starting at 8 may hold 2 but not 3; an empty section passes
        // wherever it starts.
        fuzz::check(plan->m_aSectionStart[k] + plan->m_aSectionSize[k] <= static_cast<int>(plan->m_vGameIds.size()) ||
                        plan->m_aSectionSize[k] == 0,
                    "sections inside the list");
    }
    fuzz::endRun();
    return 0;
}
