#pragma once
// The pictures of textures as Cairo surfaces, one per set of decoded pixels,
// each wrapping the pixels its texture was decoded to (already in the
// renderer's format) rather than a converted copy. A surface is kept while a
// texture holds its pixels, with its tinted and resampled copies; once no
// texture does (its screen closed) it is kept too, with those copies, within
// a byte budget, the least recently drawn dropped first: a screen opened
// again finds its pictures ready at their sizes. Tinted copies (a sprite's
// colour multiplies its picture) are kept too, a bounded number of them.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <tuple>

#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Image.h"
#include "engine/base/Types.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

class Texture2D;

class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The picture of the texture (premultiplied ARGB32), or null when the
    // texture has no pixels (a size only, or an unreadable file). Owned by
    // the cache.
    cairo_surface_t* surfaceFor(const Texture2D* texture);
    // The part `rect` (texture pixels, y down) of the picture with every
    // pixel's colour multiplied by `tint`. Owned by the cache.
    cairo_surface_t* tinted(cairo_surface_t* picture, const Rect& rect, const Color3B& tint);

    // The part `source` (texture pixels, y down) of the picture resampled
    // once to exactly width x height pixels, mirrored as asked: a picture
    // shown unrotated is then laid on the frame pixel for pixel, which is
    // far cheaper than filtering it through a transform every frame. Owned
    // by the cache, which keeps a bounded amount of them.
    // Turned, the picture's x runs down the result and its y across.
    // With `mayResample` false, or with the frame's resampling spent, a
    // size not resampled yet gives null (the caller draws the picture
    // through its transform instead).
    cairo_surface_t* scaled(cairo_surface_t* picture, const Rect& source, int width, int height, bool mirrorX,
                            bool mirrorY, bool turned = false, bool mayResample = true);
    // Whether a picture's part drawn at width x height has come to rest
    // there: true the first time, and when the last frame drew it at the
    // same size; false while its size changes from frame to frame (a popup
    // scaling in), when resampling it at each size would cost a copy a
    // frame that is drawn once.
    bool sizeSettled(cairo_surface_t* picture, const Rect& source, int width, int height, bool mirrorX, bool mirrorY,
                     bool turned);
    // Asks the worker for the copy scaled() would make of this part of the
    // texture's picture at width x height, for a screen about to show: its
    // first frame then finds it made. Nothing waits for it: until the copy
    // comes in, the draw lays the picture through its transform rather than
    // make the same copy a second time on its own thread (a screen drawn in
    // the frame it was built in does not pay for its copies); one that has
    // not come in within kAwaitFrames is resampled by the draw as ever.
    // A picture drawn tinted is asked for with its tint and the part the
    // tint covers, as tinted() is given them.
    void prepare(const Texture2D* texture, const Rect& source, int width, int height, bool mirrorX, bool mirrorY,
                 bool turned, const Color3B& tint = Color3B::WHITE, const Rect& tinted = Rect());
    // Asks the worker for the tinted copy tinted() would make, for a
    // picture drawn through its transform (turned at an angle), which has
    // no resampled copy to ask for.
    void prepareTint(const Texture2D* texture, const Color3B& tint, const Rect& tinted);
    // A new frame is drawn (what a copy was last used in); the copies the
    // worker has made since the last frame are taken in.
    void beginFrame();
    // The frame is drawn: the budgets are applied again when it left more
    // copies than when they last were.
    void endFrame();
    // Bytes of copies one frame resamples, past its first: a screen's first
    // frame does not resample all its pictures at once; those over it are
    // drawn through their transforms and resampled over the next frames.
    static constexpr std::size_t kResampleBytesPerFrame = std::size_t{2} << 20;
    // Frames a draw waits for a copy asked of the worker.
    static constexpr std::uint64_t kAwaitFrames = 30;
    // True, with its colour (premultiplied ARGB), when every pixel of the
    // part `region` of the picture is the same opaque colour: such a part is
    // drawn as a plain fill, with nothing to resample.
    bool isOpaqueUniform(cairo_surface_t* picture, const Rect& region, std::uint32_t& argb) const;

    void clear();
    // Bytes kept for pictures no texture holds: their pixels and copies.
    static constexpr std::size_t kDefaultBudget = std::size_t{16} << 20;
    // Bytes of resampled copies kept for pictures still shown; a frame's
    // own copies are kept whatever they cost.
    static constexpr std::size_t kScaledBudget = std::size_t{16} << 20;
    void setBudget(std::size_t bytes);
    // Surfaces of pictures held, surfaces made and resampled copies made so
    // far (for tests and benchmarks).
    std::size_t pictureCount() const { return m_pictures.size(); }
    std::size_t surfacesMade() const { return m_surfacesMade; }
    std::size_t resampledCount() const { return m_resampled; }
    // Copies made on the worker and taken in (not counted above), tinted
    // ones included.
    std::size_t preparedCount() const { return m_adopted; }
    // Tinted copies made by draws, on the calling thread.
    std::size_t tintedCount() const { return m_tintedHere; }
    // Pictures let go whose pixels and copies, once dropped, come to this
    // many bytes or more have the pages they leave free handed back to the
    // system at once; smaller ones are left to the allocator.
    static constexpr std::size_t kReturnedBytes = std::size_t{1} << 20;
    // Times that was done.
    std::size_t pagesReturnedCount() const { return m_pagesReturned; }

private:
    // Drops the least recently drawn pictures no texture holds until what
    // they keep fits the budget, and until they and every copy kept here fit
    // the decoded-picture store's budget too: a screen whose own copies are
    // many (the word-hunt map) does not keep the last screen's pictures
    // beside them, as the store would not keep their pixels.
    void enforceBudget();
    // Tells the decoded-picture store what the copies here take, which its
    // budget covers.
    void reportCopyBytes() const;
    // Bytes of the resampled and tinted copies kept.
    std::size_t copyBytes() const;
    // The copies' bytes when the budgets were last applied: a frame that
    // ends with more applies them again.
    std::size_t m_copyBytesApplied = 0;
    // Drops the pictures let go in the decoded-picture store that no
    // texture holds, with their copies, and the copies of those a texture
    // holds that the last frame did not draw (a picture read ahead).
    void dropLetGo();
    struct LetGoing {
        DecodedPictures::LetGo picture;
        std::uint64_t since = 0;  // the frame it was let go in
    };
    std::vector<LetGoing> m_letGo;
    void dropDerived(cairo_surface_t* picture);
    void destroy(cairo_surface_t* surface);
    // The picture of the pixels (width x height), made once.
    cairo_surface_t* pictureOf(const Image::Pixels& drawn, int width, int height);

    // A surface of one opaque colour within [x0, x1) x [y0, y1).
    struct Uniform {
        std::uint32_t argb = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    std::map<cairo_surface_t*, Uniform> m_uniform;

    struct Picture {
        // What the surface wraps, kept for as long as it; textures hold it
        // too while they live.
        Image::Pixels drawn;
        cairo_surface_t* surface = nullptr;
        std::uint64_t lastUse = 0;
        std::uint64_t frame = 0;  // the last frame that drew it
    };
    std::map<const void*, Picture> m_pictures;
    // A picture, the box [x0, x1) x [y0, y1) its tint covers, and the tint.
    using TintKey = std::tuple<cairo_surface_t*, int, int, int, int, std::uint32_t>;
    std::map<TintKey, cairo_surface_t*> m_tinted;
    // Keeps a tinted copy, noting it as a plain colour where its part is.
    void keepTinted(const TintKey& key, cairo_surface_t* out);
    // Keeps the tint the worker made (pixels of the picture's size).
    void adoptTinted(const TintKey& key, const Image::Pixels& pixels);
    // Lets every tinted copy go when there are as many as are kept.
    void makeRoomForTinted();
    // Lets every resampled and tinted copy go.
    void dropCopies();
    std::map<std::tuple<cairo_surface_t*, float, float, float, float, int, int, bool, bool, bool>, cairo_surface_t*>
        m_scaled;
    std::size_t m_scaledBytes = 0;
    // The frame each resampled copy was last drawn in.
    std::map<cairo_surface_t*, std::uint64_t> m_scaledUse;
    // The size each part was last drawn at, and in which frame.
    struct LastSize {
        int width = 0, height = 0;
        std::uint64_t frame = 0;
    };
    std::map<std::tuple<cairo_surface_t*, float, float, float, float, bool, bool, bool>, LastSize> m_lastSizes;
    std::uint64_t m_frame = 0;
    std::size_t m_resampledThisFrame = 0;
    // Drops the copies least recently drawn, none of this frame's, until
    // `incoming` more bytes fit the copies' budget.
    void makeRoomForScaled(std::size_t incoming);
    std::size_t m_budget = kDefaultBudget;
    std::uint64_t m_clock = 0;
    std::size_t m_surfacesMade = 0;
    std::size_t m_resampled = 0;
    std::size_t m_adopted = 0;
    std::size_t m_tintedHere = 0;
    std::size_t m_pagesReturned = 0;
    std::set<std::pair<std::string, DecodedPictures::ScaleRequest>> m_requested;
    // The parts and sizes of copies asked of the worker and not taken in
    // yet, with the frame they were asked in.
    using AwaitedKey = std::tuple<float, float, float, float, int, int, bool, bool, bool>;
    static AwaitedKey awaitedKey(const DecodedPictures::ScaleRequest& request);
    bool awaitedFromWorker(const Rect& source, int width, int height, bool mirrorX, bool mirrorY, bool turned);
    std::map<AwaitedKey, std::uint64_t> m_awaited;
};

}  // namespace engine
