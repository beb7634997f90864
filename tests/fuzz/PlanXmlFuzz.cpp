// The match plan: the rows of "LevelData.xml" over the multiplayer id
// list. Input: plan file \0 multiplayer list. A plan is never longer than
// a match, and marks no more ids as met.

#include "games/wordhunt/MultiPlayer.h"
#include "stats/StatsManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 2);
    fuzz::startRun();
    fuzz::writeFile("LevelData.xml", in[0]);
    fuzz::writeFile("LevelData/englishmultv.json", in[1]);
    StatsManager::getInstance()->updateQuestionNumbersInArrays();
    MultiPlayer* plan = MultiPlayer::getInstance();
    plan->readData();
    fuzz::check(plan->getPlan().size() <= static_cast<std::size_t>(MultiPlayer::kMatchLength), "one match long");
    fuzz::check(plan->m_vNewGameIds.size() <= plan->getPlan().size(), "only planned ids are met");
    for (int i = 0; i < MultiPlayer::kMatchLength + 1; ++i) {
        const int id = plan->getNextQuestion();
        fuzz::check(id == -1 || id >= 1, "handed-out ids start at 1");
    }
    fuzz::endRun();
    return 0;
}
