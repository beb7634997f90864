/*
 * Finds, reads and replaces files for the engine, and parses property lists out of them. A
 * relative name is tried in each search path and then under the resource root, and the readers and
 * queries go through that one lookup; the writers take full paths instead. A write goes to a
 * temporary file that is renamed over the target, then its descriptor is queued for a background
 * thread that does the slow fsync, so a successful write is visible at once but on the disk only
 * later. waitUntilSynced is the point where a caller learns whether that happened. One mutex
 * guards the paths and another the sync queue, and neither is held during file access.
 */
#include "engine/platform/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>


namespace engine {
namespace {

// An empty path stays empty, because adding a slash would turn it into the root directory.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Follows symbolic links, so a link counts as what it points to. st is filled only when this
// returns true.
bool statPath(const std::string& path, struct stat& st) {
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat st;
    return statPath(path, st) && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

// Only absolute values are accepted: XDG_DATA_HOME first, then HOME, then the home in the password
// database, and /tmp when none of them serves. With no XDG_DATA_HOME and HOME=/home/u the result
// is "/home/u/.local/share/zuze/".
std::string defaultWritablePath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || home[0] != '/') {
            struct passwd* pw = ::getpwuid(::getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        base = (home && home[0] == '/') ? std::string(home) + "/.local/share" : std::string("/tmp");
    }
    return withSlash(base) + "zuze/";
}

std::string defaultResourceRoot() {
    const char* env = std::getenv("ZUZE_ASSETS");
    if (env && env[0]) return withSlash(env);
#ifdef ZUZE_ASSETS_DIR
    return withSlash(ZUZE_ASSETS_DIR);
#else
    return "assets/";
#endif
}

// Reads into a string or a byte vector. On failure the buffer is left empty, never half filled,
// and tooLarge tells a file over maxBytes from one that could not be read.
template <typename Buffer>
bool readWholeFile(const std::string& path, Buffer& out, std::size_t maxBytes = SIZE_MAX, bool* tooLarge = nullptr) {
    out.clear();
    if (tooLarge != nullptr) *tooLarge = false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    // The size is only a hint for an early refusal and for reserving memory. A file reporting size
    // 0, as those in /proc do, still goes through the read loop, which finds the real end and
    // applies the limit again.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
            ::close(fd);
            if (tooLarge != nullptr) *tooLarge = true;
            return false;
        }
        out.reserve(static_cast<std::size_t>(st.st_size));
    }
    char buf[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            // A file that grows while read (or has no size to tell).
            if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
                out.clear();
                if (tooLarge != nullptr) *tooLarge = true;
                ok = false;
                break;
            }
            out.insert(out.end(), buf, buf + n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    if (!ok) out.clear();
    return ok;
}

// write may take fewer bytes than asked, so the loop moves on by what was taken. If 4096 of 10000
// bytes go out, the next call starts at offset 4096 with 5904 left. An interrupted call is simply
// repeated.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string parentDirectory(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A rename changes the directory and not the file, so the directory needs its own fsync before the
// new name is sure to survive a power cut.
bool syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool removeTree(const std::string& path) {
    struct stat st;
    // lstat and not stat: a symbolic link inside the tree is unlinked itself, and the directory it
    // points to keeps its contents.
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode)) return ::unlink(path.c_str()) == 0;
    DIR* dir = ::opendir(path.c_str());
    if (!dir) return false;
    bool ok = true;
    while (struct dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        // A failed entry does not stop the others from being removed; it only makes the final
        // result false.
        if (!removeTree(path + "/" + e->d_name)) ok = false;
    }
    ::closedir(dir);
    return ::rmdir(path.c_str()) == 0 && ok;
}

}  // namespace

FileUtils::FileUtils() : m_resourceRoot(defaultResourceRoot()) {}
FileUtils::~FileUtils() {
    // The writes so far are synced before the files go: what comes after
    // (a test's next process) finds them on the disk.
    {
        // The flag is set under the mutex so that the thread cannot check it, miss the change and
        // then sleep through the notification.
        std::lock_guard<std::mutex> lock(m_syncMutex);
        m_syncStop = true;
    }
    m_syncWake.notify_all();
    // Returns once the queue is drained, since syncLoop leaves only when it is empty. The thread
    // is not joinable if no sync was ever queued.
    if (m_syncer.joinable()) m_syncer.join();
}

// --- writable directory -----------------------------------------------------

std::string FileUtils::getWritablePath() {
    std::string path;
    {
        // An empty m_writablePath means none was chosen yet, so the environment is read on first
        // use. The lock ends before the directory is checked and created.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_writablePath.empty()) m_writablePath = defaultWritablePath();
        path = m_writablePath;
    }
    if (!isDirectory(path)) createDirectory(path);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    std::string p = path.empty() ? defaultWritablePath() : withSlash(path);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_writablePath = p;
    }
    if (!createDirectory(p)) std::fprintf(stderr, "FileUtils: cannot create writable directory %s\n", p.c_str());
}

// --- resource root and search paths ----------------------------------------

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resourceRoot;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Relative search paths are resolved against the root, so the resolved list must be rebuilt
    // whenever the root changes.
    m_resourceRoot = path.empty() ? defaultResourceRoot() : withSlash(path);
    rebuildSearchPathsLocked();
}

// The caller holds m_mutex, as for rebuildSearchPathsLocked; locking it again here would deadlock.
// With the root "assets/", "hd" gives "assets/hd/" while "/data/hd" gives "/data/hd/".
std::string FileUtils::resolveSearchPathLocked(const std::string& path) const {
    if (!path.empty() && path[0] == '/') return withSlash(path);
    return withSlash(m_resourceRoot + path);
}

// Derives m_searchPaths from the paths as given, keeping the first of any that resolve alike. The
// given list is kept unresolved so that it can follow a later change of root.
void FileUtils::rebuildSearchPathsLocked() {
    m_searchPaths.clear();
    for (const auto& given : m_searchPathsAsGiven) {
        std::string resolved = resolveSearchPathLocked(given);
        if (std::find(m_searchPaths.begin(), m_searchPaths.end(), resolved) == m_searchPaths.end())
            m_searchPaths.push_back(resolved);
    }
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPathsAsGiven = paths;
    rebuildSearchPathsLocked();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

// Adding a known path at the front raises its priority: "hd", "sd" with "sd" put in front becomes
// "sd", "hd", "sd", and the rebuild drops the later "sd".
void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (front)
        m_searchPathsAsGiven.insert(m_searchPathsAsGiven.begin(), path);
    else
        m_searchPathsAsGiven.push_back(path);
    rebuildSearchPathsLocked();
}

std::vector<std::string> FileUtils::findAllInSearchPaths(const std::string& name, bool (*exists)(const std::string&),
                                                        bool firstOnly) const {
    std::vector<std::string> found;
    if (name.empty()) return found;
    // An absolute name skips the search and is only checked for existence.
    if (isAbsolutePath(name)) {
        if (exists(name)) found.push_back(name);
        return found;
    }
    std::vector<std::string> dirs;
    {
        // The directories are copied so that the disk is examined without the lock. The resource
        // root goes last: a file in a search path hides one of the same name in the root.
        std::lock_guard<std::mutex> lock(m_mutex);
        dirs = m_searchPaths;
        dirs.push_back(m_resourceRoot);
    }
    for (const auto& dir : dirs) {
        std::string candidate = dir + name;
        // The same candidate can come up twice, for instance when an empty search path resolves to
        // the resource root itself.
        if (!exists(candidate) || std::find(found.begin(), found.end(), candidate) != found.end()) continue;
        found.push_back(candidate);
        if (firstOnly) break;
    }
    return found;
}

std::string FileUtils::findInSearchPaths(const std::string& name, bool (*exists)(const std::string&)) const {
    std::vector<std::string> found = findAllInSearchPaths(name, exists, true);
    return found.empty() ? std::string() : found.front();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    return findInSearchPaths(filename, isRegularFile);
}

std::vector<std::string> FileUtils::allPathsForFilename(const std::string& filename) const {
    return findAllInSearchPaths(filename, isRegularFile, false);
}

std::string FileUtils::fullPathForDirectory(const std::string& dirPath) const {
    return findInSearchPaths(dirPath, isDirectory);
}

// --- queries ---------------------------------------------------------------

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const { return !fullPathForDirectory(dirPath).empty(); }

bool FileUtils::isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

// Gives -1 when no regular file is found, which includes the name of a directory.
long FileUtils::getFileSize(const std::string& filepath) const {
    std::string full = fullPathForFilename(filepath);
    struct stat st;
    if (!statPath(full, st)) return -1;
    return static_cast<long>(st.st_size);
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> names;
    std::string full = fullPathForDirectory(dirPath);
    if (full.empty()) return names;
    DIR* dir = ::opendir(full.c_str());
    if (!dir) return names;
    while (struct dirent* e = ::readdir(dir)) {
        // Subdirectories are listed along with files, as bare names without the directory. A
        // missing directory gives the same empty list as an empty one.
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// --- reading -----------------------------------------------------------------

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    std::string full = fullPathForFilename(filename);
    // A missing file, a failed read and an empty file all give an empty string here.
    if (!full.empty()) readWholeFile(full, text);
    return text;
}

std::string FileUtils::getStringFromFile(const std::string& filename, std::size_t maxBytes, bool* tooLarge) const {
    std::string text;
    // Set here as well because readWholeFile does not run when the file is not found.
    if (tooLarge != nullptr) *tooLarge = false;
    std::string full = fullPathForFilename(filename);
    if (!full.empty()) readWholeFile(full, text, maxBytes, tooLarge);
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<unsigned char> data;
    std::string full = fullPathForFilename(filename);
    if (!full.empty()) readWholeFile(full, data);
    return data;
}

// --- writing -----------------------------------------------------------------

std::string FileUtils::temporaryPathFor(const std::string& fullPath) {
    // The process id keeps two processes apart and the counter two writes of one process, on
    // whatever threads: "a.png" becomes "a.png.tmp-120-0", then "a.png.tmp-120-1".
    static std::atomic<unsigned> counter{0};
    return fullPath + ".tmp-" + std::to_string(static_cast<long>(::getpid())) + "-" +
           std::to_string(counter.fetch_add(1));
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) {
    return writeDataToFile(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath) {
    return writeDataToFile(data.data(), data.size(), fullPath);
}

bool FileUtils::writeDataToFile(const void* data, std::size_t size, const std::string& fullPath) {
    if (fullPath.empty() || fullPath.back() == '/' || (size > 0 && data == nullptr)) return false;
    if (isDirectory(fullPath)) return false;

    // The temporary file sits next to its target, so the rename stays within one directory and
    // swaps the file in one step. A reader sees the old content or the new, not a part of it.
    const std::string temp = temporaryPathFor(fullPath);
    // O_EXCL makes the open fail if the name is already taken, rather than write into a file that
    // belongs to someone else.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;

    // A replaced file keeps its permissions.
    struct stat old;
    if (::stat(fullPath.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    // The descriptor stays open for the writer's sync of this very file,
    // whatever replaces it later.
    const bool ok = writeAll(fd, static_cast<const char*>(data), size) &&
                    ::rename(temp.c_str(), fullPath.c_str()) == 0;
    // Covers a failed write and a failed rename alike: the target is untouched and the temporary
    // file is removed.
    if (!ok) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // From here the sync thread owns fd and closes it, so it must not be used or closed again. The
    // true returned means replaced, not yet synced.
    queueSync(fd, parentDirectory(fullPath));
    return true;
}

// --- the writer's syncs ------------------------------------------------------

void FileUtils::queueSync(int fd, const std::string& directory) {
    {
        std::lock_guard<std::mutex> lock(m_syncMutex);
        m_syncQueue.push_back(QueuedSync{fd, directory});
        ++m_syncAsked;
        // The thread starts with the first queued sync. The check is made under the lock, so two
        // writers at once cannot start two.
        if (!m_syncer.joinable()) m_syncer = std::thread([this]() { syncLoop(); });
    }
    m_syncWake.notify_one();
}

void FileUtils::syncLoop() {
    std::unique_lock<std::mutex> lock(m_syncMutex);
    for (;;) {
        m_syncWake.wait(lock, [&]() { return m_syncStop || !m_syncQueue.empty(); });
        if (m_syncQueue.empty()) break;  // stopping, nothing left to sync
        std::vector<QueuedSync> batch;
        batch.swap(m_syncQueue);
        // Taken under the same lock as the batch, so it counts exactly the requests in this batch
        // and earlier ones. If a fourth write arrives while three are being synced, m_synced
        // becomes 3 and the fourth waits for the next round.
        const std::uint64_t seq = m_syncAsked;
        lock.unlock();
        // Each file's data first, then the directories that name them: a
        // power cut then finds either the old file or the whole new one.
        bool ok = true;
        std::vector<std::string> directories;
        for (const QueuedSync& q : batch) {
            // A negative descriptor asks for the directory's sync only, as renameFile does.
            if (q.fd >= 0) {
                if (::fsync(q.fd) != 0) ok = false;
                if (::close(q.fd) != 0) ok = false;
            }
            if (!q.directory.empty() &&
                std::find(directories.begin(), directories.end(), q.directory) == directories.end())
                directories.push_back(q.directory);
        }
        // syncDirectory stands first so that it still runs after an earlier failure. Writes to one
        // directory share a single sync of it.
        for (const std::string& d : directories) ok = syncDirectory(d) && ok;
        if (!ok) std::fprintf(stderr, "FileUtils: a sync of %zu writes failed\n", batch.size());
        lock.lock();
        m_synced = seq;
        m_syncFailed = m_syncFailed || !ok;
        m_syncDone.notify_all();
    }
}

// For a caller that has replaced the file itself: it hands over its open descriptor, which the
// sync thread closes.
void FileUtils::syncReplacedFile(int fd, const std::string& fullPath) {
    queueSync(fd, parentDirectory(fullPath));
}

bool FileUtils::waitUntilSynced() {
    std::unique_lock<std::mutex> lock(m_syncMutex);
    // Waits only for what was asked before this call, so steady writes from other threads cannot
    // hold it up forever.
    const std::uint64_t seq = m_syncAsked;
    m_syncDone.wait(lock, [&]() { return m_synced >= seq; });
    const bool ok = !m_syncFailed;
    // A failure is reported once, to the first caller that gets here, and covers every sync since
    // the last report.
    m_syncFailed = false;
    return ok;
}

bool FileUtils::removeFile(const std::string& fullPath) {
    if (fullPath.empty()) return false;
    struct stat st;
    // lstat lets a symbolic link be removed even when it points to a directory; a real directory
    // is refused.
    if (::lstat(fullPath.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    return ::unlink(fullPath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& dirPath, const std::string& oldName, const std::string& newName) {
    std::string from = joinSafe(dirPath, oldName);
    std::string to = joinSafe(dirPath, newName);
    // joinSafe gives an empty string for a refused name, so neither name can lead out of dirPath.
    if (from.empty() || to.empty()) return false;
    return renameFile(from, to);
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) {
    if (oldFullPath.empty() || newFullPath.empty()) return false;
    struct stat st;
    if (::lstat(oldFullPath.c_str(), &st) != 0) return false;
    if (::rename(oldFullPath.c_str(), newFullPath.c_str()) != 0) return false;
    // Renaming changes no file data, so there is no descriptor to sync.
    queueSync(-1, parentDirectory(newFullPath));
    return true;
}

bool FileUtils::createDirectory(const std::string& dirPath) {
    if (dirPath.empty()) return false;
    if (isDirectory(dirPath)) return true;
    std::string path;
    std::size_t pos = 0;
    while (pos <= dirPath.size()) {
        std::size_t next = dirPath.find('/', pos);
        if (next == std::string::npos) next = dirPath.size();
        path = dirPath.substr(0, next);
        if (!path.empty() && !isDirectory(path)) {
            // EEXIST is accepted because another thread or process may create the directory
            // between the check and the mkdir. If a plain file has the name instead, the last
            // isDirectory check gives false.
            if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return false;
        }
        // Each round takes a longer prefix: "/a/b" tries "/a", then "/a/b". The empty prefix
        // before a leading slash is skipped.
        pos = next + 1;
    }
    return isDirectory(dirPath);
}

bool FileUtils::removeDirectory(const std::string& dirPath) {
    if (dirPath.empty() || !isDirectory(dirPath)) return false;
    // The trailing slashes must go: with one, lstat in removeTree would follow a link to a
    // directory and empty the target, where "link" alone has just the link removed.
    std::string p = dirPath;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    if (p == "/") return false;
    return removeTree(p);
}

// --- outside text ----------------------------------------------------------

bool FileUtils::isSafePathComponent(const std::string& component) {
    // A NUL is refused below along with the separators, because the C calls would cut the path
    // there and act on another name than the one checked.
    if (component.empty() || component == "." || component == "..") return false;
    for (char c : component)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

std::string FileUtils::joinSafe(const std::string& dir, const std::string& component) {
    if (!isSafePathComponent(component)) return std::string();
    if (dir.empty()) return component;
    return withSlash(dir) + component;
}

// --- property lists ------------------------------------------------------

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    ValueMap map;
    // A missing file reaches the parser as zero bytes, since getStringFromFile gives an empty
    // string for it.
    PlistReader::readValueMap(text.data(), text.size(), map);
    return map;
}

ValueMap FileUtils::getValueMapFromData(const char* data, std::size_t size) const {
    ValueMap map;
    PlistReader::readValueMap(data, size, map);
    return map;
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    std::string text = getStringFromFile(filename);
    ValueVector vec;
    PlistReader::readValueVector(text.data(), text.size(), vec);
    return vec;
}

}  // namespace engine
