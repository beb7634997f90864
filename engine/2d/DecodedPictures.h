#pragma once
// The decoded pixels of picture files, one decoding per file for the life
// of the process, kept as the renderer draws them (Image::premultiplied):
// the RGBA form is made from them only for a texture that asks for it. A texture is made from its file's header alone; its pixels
// come from here when it is first drawn, so a picture that is never shown
// is never decoded, and one that is shown is decoded once however many
// textures are made of it (a screen that empties the texture cache and
// comes back finds its pictures here still decoded).
//
// preload hands a file to a worker thread: a screen's pictures then decode
// while it is being built and during the transition, and the first draw
// finds them ready. A draw that needs a picture still waiting in the queue
// decodes it itself rather than wait behind others; one being decoded on the
// worker is waited for (it would take no less to start again).
//
// Pixels a texture (or a picture of the renderer's) still holds are kept
// whatever they cost. Pixels nothing else holds are kept too, up to a byte
// budget, the longest unused dropped first.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/2d/Image.h"
#include "engine/base/Singleton.h"

namespace engine {

class DecodedPictures : public Singleton<DecodedPictures, resetOrder::kTextures> {
public:
    // Bytes of decoded pixels kept for no texture (nor the renderer's
    // pictures, which keep theirs within their own budget).
    static constexpr std::size_t kDefaultBudget = std::size_t{24} << 20;

    // The pixels of the picture at the full path `path` as the renderer
    // draws them (Image::premultiplied), which must be `width` x `height`;
    // null when the file cannot be decoded or has since changed size. A file
    // rewritten since it was decoded (a downloaded picture saved again) is
    // decoded anew. Engine thread.
    Image::Pixels pixelsFor(const std::string& path, int width, int height);
    // Queues the file for decoding on the worker thread; nothing when it is
    // decoded, queued or failed already.
    void preload(const std::string& path);

    // How many times the file's pixels were decoded, here or on the worker.
    int decodeCount(const std::string& path) const;
    // Bytes of pixels held here, and of those no texture holds.
    std::size_t heldBytes() const;
    std::size_t idleBytes() const;
    // The pixels held here for no texture.
    std::set<const void*> idlePixels() const;
    // The pixels held here, for a texture or not.
    std::set<const void*> heldPixels() const;
    void setBudget(std::size_t bytes);
    // Applies the budget again, after pictures kept elsewhere were let go.
    void enforceBudget();
    // Drops every picture no texture holds.
    void trim();

private:
    friend Singleton;
    DecodedPictures();
    ~DecodedPictures();

    struct Entry {
        Image::Pixels pixels;
        int width = 0;
        int height = 0;
        std::uint64_t stamp = 0;  // the file's size and time when decoded
        bool queued = false;
        bool decoding = false;
        int decodes = 0;
        std::uint64_t lastUse = 0;
    };

    void workerLoop();
    // Decodes outside the lock and files the result under it.
    void decodeInto(const std::string& path, std::unique_lock<std::mutex>& lock);
    void enforceBudgetLocked();
    static std::size_t bytesOf(const Entry& entry);
    static bool idle(const Entry& entry);
    static std::uint64_t stampOf(const std::string& path);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;     // the worker: a path is queued, or stop
    std::condition_variable m_decoded;  // waiters: a decoding finished
    std::map<std::string, Entry> m_entries;
    std::deque<std::string> m_queue;
    std::size_t m_budget = kDefaultBudget;
    std::uint64_t m_clock = 0;
    bool m_stop = false;
    std::thread m_worker;
};

}  // namespace engine
