#pragma once
// A popup drawn before its pictures are ready would decode, tint and
// resample them itself in its first frames, on the engine thread. The hosts
// of popups ready them on the picture workers as the popup is built, at the
// place it comes to rest, and hold its slide, the popup hidden, until they
// are ready (at most kFramesHeld frames), so that it slides in from ready
// copies. A popup with work of its own to spread over frames (see
// PopUp::hasOpeningWorkLeft) is held too, a step of it done each frame,
// until none is left: it slides in with all of it done.

#include <functional>
#include <memory>

#include "engine/base/Types.h"

namespace engine {
class Node;
class PictureWarmer;
}  // namespace engine

class PopUpOpening {
public:
    static constexpr int kFramesHeld = 6;

    PopUpOpening();
    ~PopUpOpening();
    PopUpOpening(const PopUpOpening&) = delete;
    PopUpOpening& operator=(const PopUpOpening&) = delete;

    // Readies the pictures `popup` shows at `restingAt` (its position is put
    // back): at once when it is on the running scene, otherwise on the
    // first frame the held slide finds it there. Without a renderer nothing
    // is drawn, and nothing is readied.
    void prepare(engine::Node* popup, const engine::Vec2& restingAt);
    // Runs `slideIn` at once when the pictures are ready (or none were
    // readied) and the popup has no opening work left; otherwise hides
    // `popup` and, on each frame of `host`, does a step of its work, and
    // shows it and runs `slideIn` once its work is done and its pictures are
    // ready or kFramesHeld frames have passed. Without a renderer nothing
    // is held: its work is done at once. A frame on which `stillOpening` is
    // false lets it go unslid.
    void slideInWhenReady(engine::Node* host, engine::Node* popup, const std::function<bool()>& stillOpening,
                          const std::function<void()>& slideIn);
    // Forgets the popup being readied (it is gone).
    void cancel(engine::Node* host);

private:
    void ready(engine::Node* popup, const engine::Vec2& restingAt);

    std::unique_ptr<engine::PictureWarmer> m_pictures;
    int m_framesHeld = 0;
    // Prepared on its first frame on the running scene, at m_restingAt.
    bool m_deferred = false;
    engine::Vec2 m_restingAt;
};
