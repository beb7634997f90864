// Feeds arbitrary bytes to the start-up of the statistics store and the
// achievements: as the writable "StatsData.json", "WH_GD" and
// "AchievementData.json" and as the texts the Java side hands back, then
// runs the operations that read and rewrite those files.
//
// Input: up to six parts separated by NUL bytes, in this order:
//   StatsData.json \0 WH_GD \0 AchievementData.json \0 Java statistics \0 Java played ids
//   \0 the solved puzzle the store holds for WH_GD
// A part that is missing leaves its file absent (or the Java side empty, or
// the store without a recorded puzzle).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/Globals.h"
#include "engine/storage/UserDefault.h"
#include "stats/AchievementManager.h"
#include "stats/StatsManager.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/support/TestBridge.h"

namespace {

// The Java side as the store sees it: it answers fetchJsonData with the
// texts of the input, and keeps what it is handed.
void installJavaSide(std::string stats, std::string played) {
    auto held = std::make_shared<std::pair<std::string, std::string>>(std::move(stats), std::move(played));
    engine::test::TestBridge* bridge = engine::test::TestBridge::install();
    bridge->reactions["fetchJsonData"] = [held](const engine::test::TestBridge::Call&) {
        me_StringStatsJson = held->first;
        me_StringWHJson = held->second;
    };
    bridge->reactions["SendJsonData"] = [held](const engine::test::TestBridge::Call& call) {
        held->first = call.values[0];
        held->second = call.values[1];
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::size_t given = 0;
    const std::vector<std::string> parts = fuzz::parts(data, size, 6, &given);

    // The packaged statistics and achievements stay the resource root.
    fuzz::startRun("HINDI", true);
    const char* names[3] = {"StatsData.json", "WH_GD", "AchievementData.json"};
    for (int i = 0; i < 3; ++i) {
        if (static_cast<std::size_t>(i) < given) fuzz::writeFile(names[i], parts[static_cast<std::size_t>(i)]);
    }
    installJavaSide(parts[3], parts[4]);
    if (given > 5) engine::UserDefault::getInstance()->setStringForKey("WH_GD_PENDING", parts[5]);

    // Start-up, in the splash screen's order.
    AchievementManager* achievements = AchievementManager::getInstance();
    StatsManager* stats = StatsManager::getInstance();

    // A few rounds of play over what was loaded.
    stats->UpdateStats(me_Language, stats->getPlayedAndUpdateLanguagePuzzleCounts(), 1, 12.5f);
    stats->IsGameIdPresent(7);
    stats->updateTheQuestionNumbers(7);
    stats->recordPlayedPuzzle(11);
    stats->updateTheQuestionNumbersForMultiPlayer({8, 9});
    stats->IncreaseIndexForNewProgress();
    stats->getLevelProgressPercentage();
    achievements->OnAchievementUpdate("Puzzle", 1);
    achievements->OnAchievementUpdate("Time", 12.5f);
    achievements->OnAchievementUpdate("Language", stats->getDifferentLanguagePlayedCount(5));
    achievements->CheckAllAchievementsComplete();
    achievements->OnApplicationQuit();
    stats->OnApplicationQuit();

    // The Java side pushes its copy back.
    me_StringStatsJson = parts[3];
    me_StringWHJson = parts[4];
    stats->reloadData();
    stats->updateQuestionNumbersInArrays();
    stats->SaveStats();

    // A second process start over the files the first one left.
    AchievementManager::reset();
    StatsManager::reset();
    AchievementManager::getInstance()->CheckAllAchievementsComplete();
    StatsManager::getInstance()->SaveStats();

    fuzz::endRun();
    return 0;
}
