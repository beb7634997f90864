#pragma once
// The benchmark child (zuze_bench_child, bench/child/BenchChild.cpp) started
// as a new process with the given arguments, and its one-line answer: how
// long from the start of the process to the answer, and what it said.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

struct ChildAnswer {
    bool ok = false;
    double seconds = 0.0;  // the spawn to the end of the answer's line
    std::string line;
};

inline ChildAnswer runBenchChild(const std::vector<std::string>& args) {
    ChildAnswer answer;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return answer;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    std::vector<std::string> all{ZUZE_BENCH_CHILD};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, ZUZE_BENCH_CHILD, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return answer;
    }
    char c = 0;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') answer.line += c;
    answer.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    answer.ok = c == '\n' && WIFEXITED(status) && WEXITSTATUS(status) == 0 && answer.line.rfind("error", 0) != 0;
    return answer;
}
