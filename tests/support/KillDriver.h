#pragma once
// Real SIGKILL drivers. A driver test starts its own program again as a
// child running only one disabled child test, on a writable directory the
// driver owns, kills it with SIGKILL at a random moment of its run, and then
// starts the app again on that directory (in its own process) to check what
// the store kept against what the child logged it had reached.
//
// The child's EngineTest takes the driver's directory as its writable path
// (and leaves it in place at TearDown), so the child's fixture opens the
// store the driver prepared, as a relaunched app would.
//
// The number of kills is a count, never a time: ZUZE_KILL_ROUNDS sets it
// (scripts/kill-drivers runs 200 of each), the normal suite runs fewer.

#include <sys/types.h>

#include <random>
#include <string>
#include <vector>

namespace engine {
namespace test {

// The driver's directory (with a trailing '/') in a kill child; null in any
// other run.
const char* killChildDir();
// The round's seed in a kill child (0 elsewhere).
int killChildSeed();
// The number of kills a driver makes: ZUZE_KILL_ROUNDS when it is set to a
// positive count, else `normal`.
int killRounds(int normal);

// A log of the child's progress, each line appended with one write, so a
// kill leaves whole lines, but for perhaps a last one cut short.
class KillLog {
public:
    explicit KillLog(const std::string& path);
    ~KillLog();
    KillLog(const KillLog&) = delete;
    KillLog& operator=(const KillLog&) = delete;
    bool isOpen() const { return m_fd >= 0; }
    void line(const std::string& text);

private:
    int m_fd = -1;
};

// The whole lines of a log a kill left (a last line cut by the kill is
// dropped).
std::vector<std::string> killLogLines(const std::string& path);

// What a child logging "TAG COINS COUNT [ITEM]" lines reached: the last
// line's two numbers (left as they are when the log holds none), how many
// lines carry `doneTag`, and the lines read, for a failure's message. ITEM
// names what the line is about (the puzzle played): the last line's, and the
// last `doneTag` line's (0 when the log holds none).
struct KillProgress {
    int coins = 0;
    int count = 0;
    int done = 0;
    int lastItem = 0;
    int lastDoneItem = 0;
    std::string lines;
};
KillProgress readKillProgress(const std::string& path, const std::string& doneTag, int coins, int count);

// In a kill child: ends the process with SIGKILL right after the store's
// `n`-th commit from now (n >= 1), as a kill at that exact step would. A
// count of 0 or less disarms it.
void killAfterCommits(int n);
// The exact-step kill a driver asked of its child ("ZUZE_KILL_AT_COMMIT",
// given to spawnKillChild as an extra entry): the count of commits after
// the step under test, 0 when the round's kill is a random one.
int killChildCommitStep();

// Starts this program again running only `childTest` ("Suite.DISABLED_Run")
// on `dir` with `seed`, its standard output silenced; extra environment
// entries ("NAME=value") go with it. -1 on failure.
pid_t spawnKillChild(const std::string& childTest, const std::string& dir, int seed,
                     const std::vector<std::string>& extraEnv = {});

// Waits for the child's first log line in `log` (a bounded number of
// polls), lets it run a random while of [minMicros, maxMicros) more, kills
// it with SIGKILL and reaps it. True when the kill ended the child, false
// when it had already ended by itself (it finished or failed).
bool killAtRandomPoint(pid_t pid, const std::string& log, std::mt19937& random, int minMicros, int maxMicros);

// Waits for a child that ends itself (one armed with killAfterCommits),
// polling at most `polls` times a millisecond apart, and kills it if it is
// still running then. True when it ended by SIGKILL of its own.
bool awaitSelfKill(pid_t pid, int polls);

}  // namespace test
}  // namespace engine
