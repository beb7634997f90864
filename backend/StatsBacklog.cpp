// The stats backlog: unsent analytics kept in files of the writable directory
// while the app is in the background, the stats prefix file and the error
// dump.
//
// Durability rules (the process may be killed at any instruction):
//   - every file is replaced atomically (temporary file, rename; the sync
//     follows on the file writer's thread);
//   - a background write puts the new lines in front of whatever the file
//     still holds from an earlier background that was never read back, so
//     two backgrounds in a row lose nothing;
//   - a channel's backlog is consumed through its ".FG" working file, which
//     keeps the lines until a 200 acknowledges the batch that carried them
//     and is then left empty. A process killed before that finds them there
//     on its next read.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "backend/ConfigurationController.h"
#include "backend/StatsController.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"

using engine::FileUtils;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

constexpr std::size_t kPiece = 10000;

// Reads a whole file as raw bytes, in blocks of 10000 bytes taken by their
// length: a zero byte is content like any other (records never hold one,
// and cutting a block there would lose every later line in it). False when
// the file cannot be opened or read.
bool readAllBytes(const std::string& path, std::string& out) {
    out.clear();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char block[kPiece];
    std::size_t n;
    while ((n = std::fread(block, 1, kPiece, file)) > 0) out.append(block, n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Writes content to path atomically, in pieces of at most 10000 bytes. The
// file is the system's once renamed, so a kill loses nothing; the sync that
// carries it through a power cut runs on the file writer's thread, so the
// background step that writes the backlog never waits for the disk.
bool writeAtomic(const std::string& path, const std::string& content) {
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (done < content.size()) {
        const std::size_t piece = std::min(kPiece, content.size() - done);
        const ssize_t n = ::write(fd, content.data() + done, piece);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        ::close(fd);
        std::remove(tmp.c_str());
        return false;
    }
    FileUtils::getInstance()->syncReplacedFile(fd, path);
    return true;
}

bool truncateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

const char* StatsController::fileNameOf(int channel) {
    switch (channel) {
    case kCounter: return kCounterFile;
    case kEconomy: return kEconomyFile;
    case kUser: return kUserFile;
    case kTime: return kTimeFile;
    default: return kOpenFile;
    }
}

std::string StatsController::path(const std::string& fileName) const {
    return FileUtils::getInstance()->getWritablePath() + fileName;
}

// --- single files -------------------------------------------------------------------

bool StatsController::flushToDisk(const std::string& fileName, const std::string& content) {
    return writeAtomic(path(fileName), content);
}

std::string StatsController::readFromDisk(const std::string& fileName) {
    const std::string file = path(fileName);
    const std::string working = file + ".FG";
    // When the file is absent the rename fails and a working file left by an
    // interrupted read is returned instead.
    std::rename(file.c_str(), working.c_str());
    std::string text;
    if (!readAllBytes(working, text)) return std::string();
    truncateFile(working);
    return text;
}

std::string StatsController::readCounterStatsFromDisk() { return readFromDisk(kCounterFile); }
std::string StatsController::readEconomyStatsFromDisk() { return readFromDisk(kEconomyFile); }
std::string StatsController::readUserStatsFromDisk() { return readFromDisk(kUserFile); }
std::string StatsController::readTimeStatsFromDisk() { return readFromDisk(kTimeFile); }
std::string StatsController::readOpenStatsFromDisk() { return readFromDisk(kOpenFile); }

// --- channel backlog -----------------------------------------------------------------

void StatsController::loadChannelFromDisk(int channel) {
    ChannelState& ch = m_channels[channel];
    const std::string file = path(fileNameOf(channel));
    const std::string working = file + ".FG";

    auto diskSegment = std::find_if(ch.segments.begin(), ch.segments.end(),
                                    [](const Segment& s) { return s.disk; });
    std::string workingText;
    if (ch.workingBacked) {
        if (diskSegment != ch.segments.end()) workingText = diskSegment->text;
    } else {
        readAllBytes(working, workingText);
    }

    std::string fileText;
    const bool haveFile = exists(file) && readAllBytes(file, fileText);
    std::string combined;
    if (haveFile) {
        combined = fileText + workingText;
        bool ok;
        if (workingText.empty()) {
            ok = std::rename(file.c_str(), working.c_str()) == 0;
        } else {
            ok = writeAtomic(working, combined);
            if (ok) std::remove(file.c_str());
        }
        // On failure the files stay as they are and are tried next time; the
        // working file still matches what memory holds.
        if (!ok) return;
        ch.movedOwner = 0;
    } else if (!ch.workingBacked) {
        combined = workingText;
    } else {
        return;  // nothing new on disk
    }

    ch.segments.erase(std::remove_if(ch.segments.begin(), ch.segments.end(),
                                     [](const Segment& s) { return s.disk; }),
                      ch.segments.end());
    if (!combined.empty()) ch.segments.push_back(Segment{m_nextId++, combined, true});
    ch.workingBacked = true;
}

std::size_t StatsController::capPending(int channel) {
    ChannelState& ch = m_channels[channel];
    std::size_t total = 0;
    for (const Segment& s : ch.segments) total += s.text.size();
    if (total <= kMaxPendingBytes) return 0;
    // Segments run newest first and every line starts with "|": keep the
    // newest whole lines that fit.
    std::size_t kept = 0;
    std::size_t dropped = 0;
    bool diskChanged = false;
    for (Segment& s : ch.segments) {
        std::size_t cut = s.text.size();
        if (kept + s.text.size() > kMaxPendingBytes) {
            const std::size_t room = kMaxPendingBytes - kept;
            cut = room == 0 ? 0 : s.text.rfind('|', room);
            if (cut == std::string::npos) cut = 0;
            dropped += static_cast<std::size_t>(std::count(s.text.begin() + static_cast<std::ptrdiff_t>(cut),
                                                           s.text.end(), '|'));
            s.text.resize(cut);
            diskChanged = diskChanged || s.disk;
        }
        kept += cut;
    }
    ch.segments.erase(std::remove_if(ch.segments.begin(), ch.segments.end(),
                                     [](const Segment& s) { return s.text.empty(); }),
                      ch.segments.end());
    if (diskChanged) {
        // The working file mirrors the disk segment.
        std::string text;
        for (const Segment& s : ch.segments)
            if (s.disk) text = s.text;
        writeAtomic(path(fileNameOf(channel)) + ".FG", text);
    }
    return dropped;
}

void StatsController::truncateWorkingFile(int channel) {
    ChannelState& ch = m_channels[channel];
    truncateFile(path(fileNameOf(channel)) + ".FG");
    ch.workingBacked = true;
}

void StatsController::writeChannelBacklog(int channel, const std::string& lines) {
    ChannelState& ch = m_channels[channel];
    const std::string file = path(fileNameOf(channel));

    // Memory-only text: the new lines, then every unacknowledged segment
    // that is not already held by the working file.
    std::string text = lines;
    std::uint64_t owner = channel == kOpen ? 0 : m_batchInFlight;
    if (channel == kOpen) {
        // The open request (if any) that carried the oldest memory segment.
        for (const auto& request : m_requests)
            for (const Segment& s : ch.segments)
                if (!s.disk && std::find(request.second.ids[kOpen].begin(), request.second.ids[kOpen].end(),
                                         s.id) != request.second.ids[kOpen].end())
                    owner = request.first;
    }
    const std::vector<std::uint64_t>* ownerIds = nullptr;
    auto ownerIt = m_requests.find(owner);
    if (ownerIt != m_requests.end()) ownerIds = &ownerIt->second.ids[channel];
    std::size_t movedOffset = std::string::npos;
    std::string movedText;
    bool contiguous = true;
    for (const Segment& s : ch.segments) {
        if (s.disk) continue;
        const bool carried =
            ownerIds && std::find(ownerIds->begin(), ownerIds->end(), s.id) != ownerIds->end();
        if (carried) {
            if (movedOffset == std::string::npos)
                movedOffset = text.size();
            else if (movedOffset + movedText.size() != text.size())
                contiguous = false;
            movedText += s.text;
        }
        text += s.text;
    }

    std::string old;
    const bool haveFile = exists(file) && readAllBytes(file, old);
    if (text.empty()) {
        // The open file is rewritten at every background; an unread one keeps
        // what it holds.
        if (channel == kOpen && !haveFile) writeAtomic(file, std::string());
        return;
    }
    const std::string content = text + old;
    if (!writeAtomic(file, content)) {
        // Could not be written: keep the lines in memory, so they travel with
        // the next dispatch and the next background tries again.
        if (!lines.empty()) ch.segments.insert(ch.segments.begin(), Segment{m_nextId++, lines, false});
        return;
    }

    // Lines of an earlier write whose batch was still on its way moved back
    // by the new text.
    if (ch.movedOwner != 0) {
        ch.movedOffset += text.size();
        ch.fileWritten = content;
    }
    if (ownerIds && !movedText.empty() && contiguous && ch.movedOwner == 0) {
        ch.movedOwner = owner;
        ch.movedOffset = movedOffset;
        ch.movedText = movedText;
        ch.fileWritten = content;
    }
    ch.segments.erase(std::remove_if(ch.segments.begin(), ch.segments.end(),
                                     [](const Segment& s) { return !s.disk; }),
                      ch.segments.end());
}

void StatsController::removeMovedLines(int channel, std::uint64_t owner) {
    ChannelState& ch = m_channels[channel];
    if (ch.movedOwner == 0 || ch.movedOwner != owner) return;
    ch.movedOwner = 0;
    const std::string file = path(fileNameOf(channel));
    std::string current;
    if (!exists(file) || !readAllBytes(file, current)) return;
    // Only when the file is still exactly what was written.
    if (current != ch.fileWritten) return;
    if (current.compare(ch.movedOffset, ch.movedText.size(), ch.movedText) != 0) return;
    current.erase(ch.movedOffset, ch.movedText.size());
    writeAtomic(file, current);
}

// --- background and foreground ---------------------------------------------------------

void StatsController::flushToDisk() {
    for (int channel = kCounter; channel <= kTime; ++channel) {
        bool hasRecords;
        {
            std::lock_guard<std::mutex> lock(m_queueMutex);
            hasRecords = !m_queues[channel].empty();
        }
        writeChannelBacklog(channel, hasRecords ? takeQueueLines(channel) : std::string());
    }
    writeChannelBacklog(kOpen, std::string());
}

bool StatsController::dispatchOpenStatsFromDisk(const std::string& url) {
    loadChannelFromDisk(kOpen);
    const ChannelState& ch = m_channels[kOpen];
    auto disk = std::find_if(ch.segments.begin(), ch.segments.end(), [](const Segment& s) { return s.disk; });
    if (disk == ch.segments.end() || disk->text.empty() || url.empty()) return true;
    Carried carried;
    carried.ids[kOpen].push_back(disk->id);
    postBody(url, "o=" + disk->text, 30, true, carried);
    return true;
}

// --- prefix file -------------------------------------------------------------------------

void StatsController::onStartUp() {
    if (readFromDisk(STATS_PREFIX_FILE).empty()) flushStatsPrefix();
}

void StatsController::flushStatsPrefix() { flushToDisk(STATS_PREFIX_FILE, getStaticStatsPrefix()); }

// --- error dump ------------------------------------------------------------------------------

void StatsController::sendErrorStats() {
    FileUtils* files = FileUtils::getInstance();
    // The writable directory first, then the search path.
    std::string found = path(kErrorDumpFile);
    if (!exists(found)) found = files->fullPathForFilename(kErrorDumpFile);
    if (found.empty()) return;
    // The dump is passed on byte for byte, zero bytes included.
    std::string content;
    if (!readAllBytes(found, content)) return;
    const std::string url = statsUrl();
    // Without a server the dump waits for a process that has one.
    if (url.empty()) return;
    if (content.empty()) {
        std::remove(found.c_str());
        return;
    }
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::POST);
    const std::string body = "e=" + content;
    request->setRequestData(body.data(), body.size());
    request->setTag("stats_error_dump");
    // The dump is deleted once the server has it (and only if nobody wrote
    // a new one meanwhile), so a failed post leaves it for the next process.
    request->setResponseCallback([found, content](HttpClient*, HttpResponse* response) {
        if (!response || response->getResponseCode() != 200) return;
        std::string now;
        if (readAllBytes(found, now) && now == content) std::remove(found.c_str());
    });
    request->setTimeoutForConnect(15);
    HttpClient* client = HttpClient::getInstance();
    // Like the open record, the dump does not queue behind the batches.
    client->sendImmediate(request);
    request->release();
}
