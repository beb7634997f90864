/*
 * Gives the fuzz targets one private directory per process and fresh engine state per input.
 * LLVMFuzzerInitialize fills the three path strings first; startRun then resets the services,
 * empties the directory and points FileUtils at those paths, and endRun resets the services again.
 * Files a run needs must therefore be written after startRun, or they are deleted.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <time.h>

#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/TestBridge.h"

namespace fuzz {
namespace {

std::string g_dir;
std::string g_packaged;
std::string g_assets;

void clearDirectory() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(g_dir, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
    }
}

}  // namespace

const std::string& directory() { return g_dir; }

void check(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: broken promise: %s\n", promise);
    std::abort();
}

void startRun(const std::string& language, bool packaged) {
    engine::resetAllServices();
    clearDirectory();
    engine::Clock::setNow(1710496800);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(g_dir);
    files->setDefaultResourceRootPath(packaged ? g_assets : g_packaged);
    files->setSearchPaths({g_dir});
    engine::test::TestBridge::install();
    me_Language = language;
}

void endRun() { engine::resetAllServices(); }

void writeFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = g_dir + name;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary stream closes at the end of the statement, so the bytes are flushed before a
    // reader opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> parts(const std::uint8_t* data, std::size_t size, std::size_t count, std::size_t* given) {
    std::vector<std::string> out(1);
    for (std::size_t i = 0; i < size; ++i) {
        // Once count parts exist, further NULs are kept as data: "a\0b\0c" with count 2 gives "a"
        // and "b\0c".
        if (data[i] == 0 && out.size() < count) {
            out.emplace_back();
        } else {
            out.back().push_back(static_cast<char>(data[i]));
        }
    }
    // Taken before resize pads the list; empty input reports 0 although out already holds one
    // empty string.
    if (given != nullptr) *given = size == 0 ? 0 : out.size();
    out.resize(count);
    return out;
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC", 1);
    tzset();
    // A memory file system where there is one: a save syncs its file, which
    // on a disk would slow the runs down to a crawl.
    std::string templ = std::filesystem::is_directory("/dev/shm") ? "/dev/shm/zuze-fuzz-XXXXXX" : "/tmp/zuze-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so templ holds the real name from here on.
    if (mkdtemp(templ.data()) == nullptr) std::abort();
    fuzz::g_dir = templ + "/";
    fuzz::g_packaged = templ + "-packaged/";
    // Read before any startRun replaces the root with g_packaged.
    fuzz::g_assets = engine::FileUtils::getInstance()->getDefaultResourceRootPath();
    std::filesystem::create_directories(fuzz::g_packaged);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(fuzz::g_dir, ec);
        std::filesystem::remove_all(fuzz::g_packaged, ec);
    });
    return 0;
}
