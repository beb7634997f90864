#pragma once
// Readies the pixels of the pictures a node tree shows before it is first
// drawn. Their files were handed to DecodedPictures' worker when their
// textures were made; a step takes every picture the worker has finished
// and decodes at most a few of the others on the calling thread, so a
// screen built ahead of its first frame can be shown with nothing left to
// decode, and no single step waits for all of them.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Node;
class Texture2D;

class PictureWarmer {
public:
    // The textures of the sprites and particles under `root`, the root
    // included, that a frame drawn now would show on the screen: one lying
    // wholly off it (a popup yet to slide in) is left to the worker's own
    // order and not waited for. The worker is told to decode the others first. Each is
    // kept alive until it is readied or the warmer goes.
    explicit PictureWarmer(Node* root);
    ~PictureWarmer();
    PictureWarmer(const PictureWarmer&) = delete;
    PictureWarmer& operator=(const PictureWarmer&) = delete;

    // Takes what the worker has decoded and decodes up to `decodeHere` more;
    // true once every picture is ready (or has proved unreadable).
    bool step(std::size_t decodeHere);
    bool done() const { return m_pending.empty(); }
    // True once the worker has nothing left to do for the pictures
    // gathered: each decoded, and the resampled copies asked for made.
    bool settled() const;
    std::size_t pendingCount() const { return m_pending.size(); }

private:
    std::vector<Texture2D*> m_pending;
    std::vector<std::string> m_paths;  // of every picture gathered
};

}  // namespace engine
