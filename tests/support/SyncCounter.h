#pragma once
// Counts the fsync and fdatasync calls of this process, every library's
// included, to check what a launch or a commit costs the disk. A program
// that uses a SyncCounter takes over both calls (they count, then do the
// real sync). A sync made from inside SQLite (the store's files and the
// directory SQLite syncs after a journal's first sync) counts as the
// store's.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
namespace test {

class SyncCounter {
public:
    // Counts from now.
    SyncCounter();
    // Syncs since construction (or the last restart()).
    int total() const;
    int store() const;
    // Syncs made by the calling thread (the engine thread, in a test).
    int onThisThread() const;
    // The paths synced by the calling thread, in order.
    std::vector<std::string> pathsOnThisThread() const;
    void restart();
    // One line per sync since construction: "store <path>" or "other <path>".
    std::string log() const;

private:
    std::size_t m_first = 0;
};

}  // namespace test
}  // namespace engine
