#pragma once
// File access for the engine and the game: the writable directory (saves,
// the key-value store, caches), the packaged-asset root and the search
// paths that resolve relative file names. Writes replace files atomically
// (temporary file, rename), so a reader never sees half a file and a failed
// write leaves the old file in place. A write is in the system's hands when
// it returns, so a kill of the process never loses it; the sync that makes
// it survive a power cut too runs on the file writer's thread, in the order
// of the writes, so a frame never waits for the disk. waitUntilSynced() is
// for what must be on the disk before a step goes on.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/xml/Plist.h"

namespace engine {

class FileUtils : public Singleton<FileUtils, resetOrder::kFiles> {
public:

    // --- writable directory -------------------------------------------
    // Always ends with '/'. Default: $XDG_DATA_HOME/zuze/ or
    // ~/.local/share/zuze/ (created on first ask).
    std::string getWritablePath();
    // Creates the directory when missing; a trailing '/' is added.
    void setWritablePath(const std::string& path);

    // --- packaged assets and search paths -----------------------------
    // Default: $ZUZE_ASSETS when set, else the build's asset directory.
    // Ends with '/'.
    std::string getDefaultResourceRootPath() const;
    void setDefaultResourceRootPath(const std::string& path);
    // Relative entries resolve against the resource root (also when the
    // root changes later), absolute ones are kept; each entry returned ends
    // with '/'; duplicates are dropped. The resource root is always looked
    // in after the search paths.
    void setSearchPaths(const std::vector<std::string>& paths);
    std::vector<std::string> getSearchPaths() const;
    void addSearchPath(const std::string& path, bool front = false);

    // An existing absolute path is returned as it is; otherwise the first
    // search path holding the file, then the resource root; "" when the file
    // is nowhere.
    std::string fullPathForFilename(const std::string& filename) const;
    // Every copy of a relative file name, in the order fullPathForFilename
    // looks (the search paths, then the resource root); an absolute path
    // that exists alone. For readers that fall back to the packaged copy
    // when the one found first cannot be used.
    std::vector<std::string> allPathsForFilename(const std::string& filename) const;

    // --- queries ------------------------------------------------------
    // Both resolve through the search paths for relative names.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    bool isAbsolutePath(const std::string& path) const;
    // -1 when missing.
    long getFileSize(const std::string& filepath) const;
    // Names of the entries of a directory (no "." or ".."), sorted; empty
    // when it cannot be read.
    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // --- reading (through the search paths) ---------------------------
    std::string getStringFromFile(const std::string& filename) const;  // "" when missing
    // The same, refusing a file longer than maxBytes without reading it
    // through: "" then, with tooLarge set. For files that may have been
    // replaced by anything at all: no game file comes near the caps.
    std::string getStringFromFile(const std::string& filename, std::size_t maxBytes, bool* tooLarge) const;
    std::vector<unsigned char> getDataFromFile(const std::string& filename) const;  // empty when missing

    // --- writing (full paths) -----------------------------------------
    bool writeStringToFile(const std::string& text, const std::string& fullPath);
    // The name of a new temporary file beside fullPath for an atomic
    // replace: "<fullPath>.tmp-<pid>-<n>". Start-up removes the ones a
    // process that no longer runs left behind (a kill during a write).
    static std::string temporaryPathFor(const std::string& fullPath);
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath);
    bool writeDataToFile(const void* data, std::size_t size, const std::string& fullPath);
    // Waits until every write and rename so far is on the disk; false when
    // a sync failed since the last wait.
    bool waitUntilSynced();
    // For a writer that replaces a file through a temporary of its own:
    // hands the sync of the file it has just renamed to fullPath (its open
    // descriptor, which the writer closes once synced) and of the directory
    // that names it to the writer thread, in order with every other write.
    void syncReplacedFile(int fd, const std::string& fullPath);
    bool removeFile(const std::string& fullPath);
    bool renameFile(const std::string& dirPath, const std::string& oldName, const std::string& newName);
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath);
    // Recursive; true when the directory exists afterwards.
    bool createDirectory(const std::string& dirPath);
    bool removeDirectory(const std::string& dirPath);

    // --- outside text in paths ----------------------------------------
    // False for "", ".", "..", and anything holding '/', '\\' or NUL.
    static bool isSafePathComponent(const std::string& component);
    // dir + component (adding '/' between when needed), or "" when the
    // component is not safe. Callers building a path from a language name,
    // a friend id or a tag go through this.
    static std::string joinSafe(const std::string& dir, const std::string& component);

    // --- property lists -----------------------------------------------
    // Empty on a missing file or malformed plist.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    ValueMap getValueMapFromData(const char* data, std::size_t size) const;
    ValueVector getValueVectorFromFile(const std::string& filename) const;

    ~FileUtils();

private:
    friend Singleton;
    FileUtils();
    std::string resolveSearchPathLocked(const std::string& path) const;
    void rebuildSearchPathsLocked();
    // Existing directory for a relative or absolute directory name, or "".
    std::string fullPathForDirectory(const std::string& dirPath) const;
    // The first of the name itself (when absolute) or the name in each search
    // path and then the resource root for which `exists` holds, or "".
    std::string findInSearchPaths(const std::string& name, bool (*exists)(const std::string&)) const;
    // Every such path (each once), or only the first.
    std::vector<std::string> findAllInSearchPaths(const std::string& name, bool (*exists)(const std::string&),
                                                  bool firstOnly) const;

    // Hands the sync of a written file (its open descriptor, closed once
    // synced; -1 for none) and of the directory that names it to the writer.
    void queueSync(int fd, const std::string& directory);
    void syncLoop();

    // Setup normally happens once on the engine thread, but workers (HTTP,
    // capture) read paths, so the state is guarded.
    mutable std::mutex m_mutex;
    std::string m_writablePath;
    std::string m_resourceRoot;
    std::vector<std::string> m_searchPathsAsGiven;
    std::vector<std::string> m_searchPaths;

    // The writer. Each queued sync has a number; the writer takes every
    // queued one at once and tells them synced together.
    struct QueuedSync {
        int fd;
        std::string directory;
    };
    std::mutex m_syncMutex;
    std::condition_variable m_syncWake;
    std::condition_variable m_syncDone;
    std::vector<QueuedSync> m_syncQueue;
    std::uint64_t m_syncAsked = 0;
    std::uint64_t m_synced = 0;
    bool m_syncFailed = false;
    bool m_syncStop = false;
    std::thread m_syncer;
};

}  // namespace engine
