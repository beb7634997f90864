#pragma once
// A fresh engine and an empty temporary writable directory per test, without
// a view or a director: the store, the file utilities and the XML readers
// need nothing else.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"

namespace storagetest {

inline std::string makeTempDir() {
    char pattern[] = "/tmp/zuze-storage-XXXXXX";
    char* dir = ::mkdtemp(pattern);
    return dir ? std::string(dir) + "/" : std::string();
}

inline void removeTreeBelowTmp(const std::string& path) {
    if (path.rfind("/tmp/zuze-storage-", 0) != 0) return;
    engine::FileUtils::getInstance()->removeDirectory(path);
}

inline void writeRaw(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readRaw(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs fn in a child process whose files may grow to at most maxFileBytes
// (a full disk, as far as the writer can tell); returns fn's result.
inline bool runWithFileSizeLimit(rlim_t maxFileBytes, const std::function<bool()>& fn) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim;
        ::getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = maxFileBytes;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        ::_exit(fn() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetAllServices();
        m_dir = makeTempDir();
        ASSERT_FALSE(m_dir.empty());
        engine::FileUtils::getInstance()->setWritablePath(m_dir);
    }
    void TearDown() override {
        engine::resetAllServices();
        removeTreeBelowTmp(m_dir);
    }
    const std::string& dir() const { return m_dir; }
    engine::FileUtils* files() const { return engine::FileUtils::getInstance(); }

private:
    std::string m_dir;
};

}  // namespace storagetest
