// Cost of the statistics save at the end of a word-hunt puzzle, for a player
// well into the game (about 1,500 puzzles played in eight languages, records
// in all of them): the played-ids file "WH_GD" rewritten with the puzzle's
// id and "StatsData.json" written anew, each replaced atomically, and both
// texts handed to the Java side.
//
// Baseline: the least the same durability needs, writing the same two texts
// to temporary files, syncing both, renaming them over the old files and
// syncing the directory once. The store's files live under /tmp with their
// real fsync.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/Globals.h"
#include "bench/BenchProcess.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "stats/StatsLanguages.h"
#include "stats/StatsManager.h"
#include "tests/support/EngineTest.h"
#include "tests/support/SyncCounter.h"

namespace {

// Played puzzles per language, in the played-ids file's language order
// (BANGLA, ENGLISH, GUJARATI, HINDI, KANNADA, MALAYALAM, MARATHI, ODIA,
// TAMIL, TELUGU, BANGLADESH).
constexpr int kPlayed[StatsLanguages::kCount] = {180, 700, 20, 350, 40, 25, 90, 15, 60, 30, 0};
// An id the player has already played: the save's work stays the same from
// one iteration to the next.
constexpr int kReplayedId = 7;

// A new process on a writable directory holding that player's files.
struct SeasonedPlayer {
    std::string dir;
    SeasonedPlayer() {
        dir = engine::test::makeTempDir("zuze-bench-stats-");
        newProcess(dir);
        std::string played = "{\"PlayedIds\":{";
        for (int i = 0; i < StatsLanguages::kCount; ++i) {
            const StatsLanguage& language = *StatsLanguages::byIndex(i);
            const int n = std::min(kPlayed[i], StatsLanguages::highestGameId(language));
            played += std::string(i ? "," : "") + "\"" + language.name + "\":{\"Ids\":[";
            for (int id = 1; id <= n; ++id) played += (id > 1 ? "," : "") + std::to_string(id);
            played += "],\"PuzzleCount\":" + std::to_string(n / 2) + ",\"PuzzleCountMulti\":" + std::to_string(n / 10) +
                      "}";
        }
        played += "}}";
        engine::FileUtils::getInstance()->writeStringToFile(played, dir + "WH_GD");
        me_Language = "ENGLISH";
        StatsManager* stats = StatsManager::getInstance();
        for (int i = 0; i < StatsLanguages::kCount; ++i) {
            const std::string name = StatsLanguages::byIndex(i)->name;
            if (kPlayed[i] == 0) continue;
            stats->UpdateStatsFromSync(name, kPlayed[i], kPlayed[i] / 4, 11.5f, 284.25f, 61.75f * kPlayed[i]);
            stats->UpdateRushStatsFromSync(name, kPlayed[i] / 20, 2400 + i, kPlayed[i] * 3, kPlayed[i] / 8, 45.f,
                                           180.f, 120.f * (kPlayed[i] / 20));
        }
    }
    ~SeasonedPlayer() {
        engine::resetAllServices();
        engine::test::removeTree(dir);
    }

    // What a solved puzzle makes the store save.
    static void savePuzzle() {
        StatsManager* stats = StatsManager::getInstance();
        stats->UpdateStats(me_Language, 1, 0, 42.5f);
        stats->updateTheQuestionNumbers(kReplayedId);
    }

    std::string read(const std::string& name) const {
        return engine::FileUtils::getInstance()->getStringFromFile(dir + name);
    }
};

// The fsyncs and fdatasyncs of one save.
void reportSyncs(benchmark::State& state, const engine::test::SyncCounter& syncs) {
    state.counters["syncs"] = benchmark::Counter(syncs.total(), benchmark::Counter::kAvgIterations);
}

void BM_SaveStatsAfterPuzzle(benchmark::State& state) {
    state.SetLabel("baseline=BM_Baseline_WriteTextsAtomically");
    SeasonedPlayer player;
    engine::test::SyncCounter syncs;
    for (auto _ : state) SeasonedPlayer::savePuzzle();
    reportSyncs(state, syncs);
    state.counters["bytes"] = static_cast<double>(player.read("StatsData.json").size() + player.read("WH_GD").size());
}
BENCHMARK(BM_SaveStatsAfterPuzzle)->Unit(benchmark::kMillisecond)->UseRealTime();

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Each text to "<name>.tmp", synced; then the renames and one sync of the
// directory that makes them durable.
bool replaceAtomically(const std::string& dir, const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& file : files) {
        const std::string temp = dir + file.first + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const bool ok = writeAll(fd, file.second) && ::fsync(fd) == 0;
        if (::close(fd) != 0 || !ok) return false;
    }
    for (const auto& file : files) {
        if (::rename((dir + file.first + ".tmp").c_str(), (dir + file.first).c_str()) != 0) return false;
    }
    const int d = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return false;
    const bool synced = ::fsync(d) == 0;
    return ::close(d) == 0 && synced;
}

void BM_Baseline_WriteTextsAtomically(benchmark::State& state) {
    SeasonedPlayer player;
    SeasonedPlayer::savePuzzle();
    const std::vector<std::pair<std::string, std::string>> files = {{"StatsData.json", player.read("StatsData.json")},
                                                                     {"WH_GD", player.read("WH_GD")}};
    engine::test::SyncCounter syncs;
    for (auto _ : state) {
        if (!replaceAtomically(player.dir, files)) {
            state.SkipWithError("a file could not be replaced");
            break;
        }
    }
    reportSyncs(state, syncs);
    state.counters["bytes"] = static_cast<double>(files[0].second.size() + files[1].second.size());
}
BENCHMARK(BM_Baseline_WriteTextsAtomically)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
