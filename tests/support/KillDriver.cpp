/*
 * Holds both halves of a kill test. The driver spawns the running executable again, passing
 * directory and seed through environment variables that the child reads back under the same names.
 * The child appends its progress to a log, while the driver polls that file, kills the child or
 * waits for it to kill itself at a set commit, and then parses what the log kept. Each spawned pid
 * goes to killAtRandomPoint or awaitSelfKill once, since those two reap it.
 */
#include "tests/support/KillDriver.h"
#include "tests/support/Patience.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/storage/UserDefault.h"

extern char** environ;

namespace engine {
namespace test {
namespace {

const char* const kChildDirEnv = "ZUZE_KILL_CHILD_DIR";
const char* const kChildSeedEnv = "ZUZE_KILL_CHILD_SEED";

// A file that can't be opened reads as empty, so the driver can poll a log the child has not
// created yet.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

const char* killChildDir() {
    const char* dir = std::getenv(kChildDirEnv);
    return dir != nullptr && *dir != '\0' ? dir : nullptr;
}

int killChildSeed() {
    const char* seed = std::getenv(kChildSeedEnv);
    return seed != nullptr ? std::atoi(seed) : 0;
}

int killRounds(int normal) {
    const char* rounds = std::getenv("ZUZE_KILL_ROUNDS");
    const int n = rounds != nullptr ? std::atoi(rounds) : 0;
    return n > 0 ? n : normal;
}

void killAfterCommits(int n) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (n <= 0) {
        store->setCommitObserver(nullptr);
        return;
    }
    // The target is absolute: with 7 commits made and n = 2 it is 9. The observer holds its own
    // copy, since this function has returned by the time it runs.
    const std::uint64_t target = store->commitCount() + static_cast<std::uint64_t>(n);
    store->setCommitObserver([target](std::uint64_t commit) {
        if (commit >= target) ::kill(::getpid(), SIGKILL);
    });
}

int killChildCommitStep() {
    const char* step = std::getenv("ZUZE_KILL_AT_COMMIT");
    return step != nullptr ? std::atoi(step) : 0;
}

KillLog::KillLog(const std::string& path) { m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644); }

KillLog::~KillLog() {
    if (m_fd >= 0) ::close(m_fd);
}

// Text and newline are joined first so that they go out in one write. A log that didn't open or a
// short write aborts the child, because a log behind the store would make the driver's comparison
// meaningless.
void KillLog::line(const std::string& text) {
    const std::string whole = text + "\n";
    if (m_fd < 0 || ::write(m_fd, whole.data(), whole.size()) != static_cast<ssize_t>(whole.size())) std::abort();
}

std::vector<std::string> killLogLines(const std::string& path) {
    const std::string text = slurp(path);
    std::vector<std::string> out;
    std::size_t from = 0;
    // Only text ended by a newline is taken: "a\nb\nc" gives "a" and "b".
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        out.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return out;
}

KillProgress readKillProgress(const std::string& path, const std::string& doneTag, int coins, int count) {
    KillProgress p;
    p.coins = coins;
    p.count = count;
    for (const std::string& line : killLogLines(path)) {
        std::istringstream fields(line);
        std::string tag;
        int c = 0, n = 0;
        // A line without a tag and two numbers is skipped whole, so it changes no field and is not
        // added to the lines either.
        if (!(fields >> tag >> c >> n)) continue;
        int item = 0;
        // Without a fourth field the item goes back to 0 instead of keeping an earlier line's.
        if (!(fields >> item)) item = 0;
        p.coins = c;
        p.count = n;
        p.lastItem = item;
        if (tag == doneTag) {
            ++p.done;
            p.lastDoneItem = item;
        }
        p.lines += line + "; ";
    }
    return p;
}

pid_t spawnKillChild(const std::string& childTest, const std::string& dir, int seed,
                     const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildDirEnv) + "=" + dir);
    env.push_back(std::string(kChildSeedEnv) + "=" + std::to_string(seed));
    for (const std::string& e : extraEnv) env.push_back(e);
    std::vector<char*> envp;
    // Pointers are taken only once env is complete, as a growing vector may move its strings and
    // leave them dangling.
    for (auto& e : env) envp.push_back(&e[0]);
    envp.push_back(nullptr);
    std::string self = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + childTest;
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {&self[0], &filter[0], &disabled[0], nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only descriptor 1 is redirected, so what the child writes to standard error still shows.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

bool killAtRandomPoint(pid_t pid, const std::string& log, std::mt19937& random, int minMicros, int maxMicros) {
    // The delay counts from the child's first logged step, not from the
    // spawn: a loaded machine or a sanitizer build can take longer to start
    // the child than the longest delay, and a kill before the run begins
    // checks nothing.
    int status = 0;
    for (int polls = 0; slurp(log).empty() && polls < patientPolls(std::chrono::milliseconds(1)); ++polls) {
        // A pid returned here means the child has ended and is now reaped, so the function must
        // leave before the kill below: the number may no longer be the child's.
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const int span = maxMicros > minMicros ? maxMicros - minMicros : 1;
    // With 500 and 2000 the span is 1500 and the wait 500 to 1999 microseconds. Equal bounds give
    // a span of 1, so the wait is exactly the minimum.
    std::this_thread::sleep_for(std::chrono::microseconds(minMicros + static_cast<int>(random() % span)));
    ::kill(pid, SIGKILL);
    if (::waitpid(pid, &status, 0) != pid) return false;
    // The child may have exited during the sleep. It then stays unreaped until the waitpid above,
    // and its status shows a normal exit, which gives false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool awaitSelfKill(pid_t pid, int polls) {
    int status = 0;
    for (int i = 0; i < polls; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    // False although SIGKILL ended it, because that signal came from here and not from the child.
    return false;
}

}  // namespace test
}  // namespace engine
