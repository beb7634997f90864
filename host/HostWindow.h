#pragma once
// The host's window (SDL2): shows each frame scaled to the window, and turns
// the mouse into one finger in frame pixels, Escape and Backspace into the
// back key (while a text box is being edited, typed text, Backspace and
// Enter go to the box instead, as a phone's keyboard would), and the
// window's close button into a request to close.

#include <functional>
#include <memory>
#include <string>

namespace engine {
class FrameBuffer;
}

class HostWindow {
public:
    enum class Touch { BEGAN, MOVED, ENDED };
    struct Handlers {
        std::function<void(Touch, float frameX, float frameY)> touch;
        std::function<void(bool pressed)> back;
        // The arrow keys and the space bar, as engine key codes: the retro
        // consoles press their buttons with them.
        std::function<void(int engineKey, bool pressed)> key;
        // Whether a text box has the keyboard; then the keyboard's text,
        // its delete key and its done key reach the box.
        std::function<bool()> editing;
        std::function<void(const std::string& utf8)> text;
        std::function<void()> erase;
        std::function<void()> done;
        std::function<void()> close;
    };

    // A window for frames of frameWidth x frameHeight pixels, `scale` times
    // that size (0: as large as fits the display, at most the frame size).
    // Null, with a message in error, when no window can be opened.
    static std::unique_ptr<HostWindow> open(const std::string& title, int frameWidth, int frameHeight, float scale,
                                            std::string& error);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    // Shows the frame (of the size the window was opened for).
    void present(const engine::FrameBuffer& frame);
    // Runs the handlers for every event waiting.
    void pollEvents(const Handlers& handlers);
    // The window's size over the frame's.
    float scale() const { return m_scale; }

private:
    HostWindow() = default;
    struct Sdl;
    std::unique_ptr<Sdl> m_sdl;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    float m_scale = 1.f;
    bool m_pressed = false;
};
