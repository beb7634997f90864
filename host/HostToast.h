#pragma once
// The toast a phone shows for the library's ShowToastMessage: a dark box
// with the text near the bottom of the screen, for a few seconds, over
// whatever is drawn. The host draws it on the frame after the scene, so a
// player at the window sees the notices a phone gives ("No video
// available", "Purchase successful", ...).

#include <memory>
#include <string>

namespace engine {
class FrameBuffer;
class GLView;
class Node;
class Renderer;
}  // namespace engine

class HostToast {
public:
    // As long as a short toast stays on a phone.
    static constexpr double kSeconds = 2.5;

    HostToast();
    ~HostToast();

    // Shows `text` from `now` (seconds of the run), replacing a toast still up.
    void show(const std::string& text, double now);
    bool isShown(double now) const;
    // Draws the toast over the frame when one is up at `now`.
    void drawOver(engine::Renderer& renderer, const engine::GLView& view, engine::FrameBuffer& frame, double now);

private:
    engine::Node* m_root = nullptr;  // retained; holds the box and the text
    double m_until = -1.0;
};
