// The stats pipeline's files in the writable directory, as a kill or a
// full disk may leave them: each channel's backlog file and its ".FG"
// working copy, the prefix file and the error dump. Input: the twelve
// texts, separated by NUL bytes (counter, economy, user, time, open; each
// file then its working copy; then prefix and dump). The start-up and a
// move to the background read and fold them; a file read is consumed.

#include "backend/StatsController.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> in = fuzz::parts(data, size, 12);
    fuzz::startRun();
    const char* const files[] = {StatsController::kCounterFile, StatsController::kEconomyFile,
                                 StatsController::kUserFile, StatsController::kTimeFile,
                                 StatsController::kOpenFile};
    for (int i = 0; i < 5; ++i) {
        if (!in[2 * i].empty()) fuzz::writeFile(files[i], in[2 * i]);
        if (!in[2 * i + 1].empty()) fuzz::writeFile(std::string(files[i]) + ".FG", in[2 * i + 1]);
    }
    if (!in[10].empty()) fuzz::writeFile(STATS_PREFIX_FILE, in[10]);
    if (!in[11].empty()) fuzz::writeFile(StatsController::kErrorDumpFile, in[11]);
    StatsController* stats = StatsController::sharedController();
    stats->onStartUp();
    stats->flushToDisk();
    for (auto read : {&StatsController::readCounterStatsFromDisk, &StatsController::readEconomyStatsFromDisk,
                      &StatsController::readUserStatsFromDisk, &StatsController::readTimeStatsFromDisk,
                      &StatsController::readOpenStatsFromDisk}) {
        (stats->*read)();
        fuzz::check((stats->*read)().empty(), "a file read is consumed");
    }
    fuzz::endRun();
    return 0;
}
