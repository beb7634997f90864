#pragma once
// The decoded pixels of picture files, one decoding per file for the life
// of the process, kept as the renderer draws them (Image::premultiplied):
// the RGBA form is made from them only for a texture that asks for it. A texture is made from its file's header alone; its pixels
// come from here when it is first drawn, so a picture that is never shown
// is never decoded, and one that is shown is decoded once however many
// textures are made of it (a screen that empties the texture cache and
// comes back finds its pictures here still decoded).
//
// preload hands a file to the worker threads: a screen's pictures then
// decode while it is being built and during the transition, and the first
// draw finds them ready. They take their work in the order it was asked
// for, but for what the next frame draws (hurry), which goes first. A draw that needs a picture still waiting in the queue
// decodes it itself rather than wait behind others; one being decoded on the
// worker is waited for (it would take no less to start again).
//
// A screen about to show can ask for resampled copies too (prepareScaled):
// the worker decodes the picture if it has to and resamples it to the size
// it will be drawn at, and the renderer takes the copies before it draws.
//
// Pixels a texture (or a picture of the renderer's) still holds are kept
// whatever they cost, and so are those decoded ahead for a texture that has
// not been drawn yet (claim): a screen built over frames, or one whose
// pictures are many, finds at its first frame what was decoded for it. Pixels nothing else holds are kept too, up to a byte
// budget that the renderer's copies of pictures count against as well, the
// longest unused dropped first.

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
#include <vector>

#include "engine/2d/Image.h"
#include "engine/base/Singleton.h"

namespace engine {

class DecodedPictures : public Singleton<DecodedPictures, resetOrder::kTextures> {
public:
    // Bytes of decoded pixels kept for no texture (nor the renderer's
    // pictures, which keep theirs within their own budget), with the
    // renderer's copies. A screen of many pictures (the word-hunt map) takes
    // about 11 MiB of copies at a phone's frame: past this, the pictures of
    // the screen it was opened from are let go rather than kept beside it.
    static constexpr std::size_t kDefaultBudget = std::size_t{12} << 20;

    // The pixels of the picture at the full path `path` as the renderer
    // draws them (Image::premultiplied), which must be `width` x `height`;
    // null when the file cannot be decoded or has since changed size. A file
    // rewritten since it was decoded (a downloaded picture saved again) is
    // decoded anew. Engine thread.
    Image::Pixels pixelsFor(const std::string& path, int width, int height);
    // Queues the file for decoding on the worker thread; nothing when it is
    // decoded, queued or failed already.
    void preload(const std::string& path);
    // Queues the file as preload does and keeps its pixels out of the budget
    // until as many releases come: a texture's claim from its making to its
    // first draw (or its end).
    void claim(const std::string& path);
    void release(const std::string& path);

    // A copy of part of a picture resampled to width x height pixels, as
    // the renderer lays it on the frame (see PictureCache::scaled).
    struct ScaleRequest {
        float x = 0.f, y = 0.f, w = 0.f, h = 0.f;  // the part, picture pixels, y down
        int width = 0, height = 0;
        bool mirrorX = false, mirrorY = false, turned = false;
        // Of a picture drawn tinted: its colour (0xRRGGBB) multiplies the
        // box [x0, x1) x [y0, y1) of the picture first.
        std::uint32_t tint = 0xffffff;
        int tintX0 = 0, tintY0 = 0, tintX1 = 0, tintY1 = 0;
        bool operator<(const ScaleRequest& o) const;
    };
    // Makes a copy from pixels as the renderer draws them (a picture of
    // pictureWidth x pictureHeight); null when it cannot. A tinted request
    // also leaves in `tinted` the tinted picture the copy was made from (of
    // the picture's size), which the renderer keeps as a draw would have
    // made it; a tinted request of no size (width and height 0) asks for
    // that alone. Must be safe to run on the worker.
    using Resampler = Image::Pixels (*)(const Image::Pixels& pixels, int pictureWidth, int pictureHeight,
                                        const ScaleRequest& request, Image::Pixels* tinted);
    static void setResampler(Resampler resampler);
    static Resampler resampler();
    struct ScaledCopy {
        Image::Pixels source;  // the pixels it was made from
        int pictureWidth = 0, pictureHeight = 0;
        ScaleRequest request;
        Image::Pixels copy;    // null for a tint alone
        Image::Pixels tinted;  // of a tinted request
    };
    // Queues the resampling of the picture at `path` (which must be width x
    // height) on the worker, after the decodings queued before it (or its
    // tint alone, for a tinted request of no size).
    void prepareScaled(const std::string& path, int width, int height, const ScaleRequest& request);
    // The copies the worker has finished since the last call.
    std::vector<ScaledCopy> takeScaled();
    // The next frame draws these pictures: the worker takes their queued
    // decodings, in this order, and then their resamplings (queued now or
    // later) before anything else it was asked for, however long before.
    // Each call names the pictures needed now; those of the call before
    // fall back to the order they were asked in.
    void hurry(const std::vector<std::string>& paths);
    // Whether a decoding or a resampling of any of these pictures is queued
    // or under way.
    bool busyWith(const std::vector<std::string>& paths) const;
    // Blocks until the worker has nothing queued and nothing under way.
    void waitForWorker();
    // Whether it has nothing queued and nothing under way now (no wait).
    bool workerIdle() const;
    // Pictures decoded by a draw that found them not ready (on the calling
    // thread, not the worker), since the store was made.
    int decodedOnDraw() const;

    // How many times the file's pixels were decoded, here or on the worker.
    int decodeCount(const std::string& path) const;
    // Bytes of pixels held here, and of those no texture holds.
    std::size_t heldBytes() const;
    std::size_t idleBytes() const;
    // The pixels held here for no texture.
    std::set<const void*> idlePixels() const;
    // The pixels held here, for a texture or not.
    std::set<const void*> heldPixels() const;
    // The pixels held here for a texture that has not drawn them yet.
    std::set<const void*> claimedPixels() const;
    void setBudget(std::size_t bytes);
    std::size_t budget() const;
    // Bytes of the renderer's copies made from pictures (resampled and
    // tinted): the budget covers them as well as the pixels held for no
    // texture, whose longest unused go first while the two exceed it.
    void setCopyBytes(std::size_t bytes);
    // Applies the budget again, after pictures kept elsewhere were let go.
    void enforceBudget();
    // Drops every picture no texture holds.
    void trim();
    // A picture its screen will not show again soon (a region of a map
    // scrolled past): once no frame draws it (within the renderer's
    // PictureCache::kAwaitFrames), the renderer drops its copies of it, and
    // once no texture holds it either, its own picture and these pixels go
    // at once rather than wait on the budgets. Asked for again, it is kept
    // as any other.
    void letGo(const std::string& path);
    struct LetGo {
        const void* pixels = nullptr;
        std::string path;
    };
    // The pictures let go since the last call, for the renderer.
    std::vector<LetGo> takeLetGo();
    // Bytes of the renderer's copies, as last told (setCopyBytes).
    std::size_t copyBytes() const;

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
        int claims = 0;
        std::uint64_t lastUse = 0;
        bool letGo = false;  // dropped as soon as it is idle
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
    struct ScaleJob {
        std::string path;
        int width = 0, height = 0;
        ScaleRequest request;
    };
    // The worker's next job: a decoding (true) or a resampling, the
    // hurried pictures' first.
    bool nextIsDecoding() const;
    std::set<std::string> m_hurried;
    std::multiset<std::string> m_scaling;  // pictures being resampled
    std::deque<ScaleJob> m_scaleQueue;
    std::vector<ScaledCopy> m_scaled;
    int m_busy = 0;  // workers decoding or resampling
    int m_decodedOnDraw = 0;
    std::condition_variable m_drained;  // waiters: the worker ran out of work
    void scaleOne(ScaleJob job, std::unique_lock<std::mutex>& lock);
    std::size_t m_budget = kDefaultBudget;
    std::size_t m_copyBytes = 0;
    std::vector<LetGo> m_letGo;
    std::uint64_t m_clock = 0;
    bool m_stop = false;
    // Two, so that a long decoding of a picture shown later (a popup's
    // panel) does not hold up a small one the next frame draws.
    static constexpr int kWorkers = 2;
    std::vector<std::thread> m_workers;
};

}  // namespace engine
