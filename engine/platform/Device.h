#pragma once
// Device services: vibration, screen density, the accelerometer feed and
// screen capture. Headless, vibration is only recorded and acceleration
// readings come from injectAcceleration (tests, the desktop host).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Device {
public:
    // --- vibration ---
    static void vibrate(float seconds);
    // Every vibrate call so far, in seconds, in order.
    static std::vector<float> getVibrations();
    static void clearVibrations();

    // --- screen density ---
    static int getDPI();                // 160 unless set
    static void setDPI(int dpi);        // values <= 0 restore the default

    // --- accelerometer ---
    static void setAccelerometerEnabled(bool enabled);
    static bool isAccelerometerEnabled();
    // Seconds between readings (kept for the host; readings are injected).
    static void setAccelerometerInterval(float seconds);
    static float getAccelerometerInterval();
    // One reading in g. When the accelerometer is enabled, dispatches an
    // EventAcceleration through the director's event dispatcher at once;
    // otherwise ignored. Returns whether it was dispatched. Engine thread.
    static bool injectAcceleration(double x, double y, double z);
    static bool injectAcceleration(double x, double y, double z, double timestamp);

    // --- screen capture ---
    using CaptureCallback = std::function<void(bool succeed, const std::string& outputFile)>;
    // Writes a PNG of the frame size named `filename` into the writable
    // directory and calls back with (true, full path) on a later frame, or
    // (false, "") there when the name is unsafe (separators, "..") or the
    // write failed. The picture is the frame the installed frame reader
    // draws; without one (headless) it is a blank frame. The frame is read
    // on the engine thread at the start of the next frame; a worker encodes
    // and writes the PNG (temporary file, then rename) and the answer comes
    // back through runOnEngineThread. A capture of a file asked for while
    // one of it runs is merged into it: both get its answer. Engine thread.
    static void captureScreen(CaptureCallback callback, const std::string& filename);
    // A frame drawn on the engine thread: its size and the conversion of
    // its pixels to RGBA rows (top to bottom), which the capture's worker
    // runs, so the engine thread pays for the drawing only.
    struct Frame {
        static constexpr std::uint64_t kDrawnNow = ~std::uint64_t(0);
        int width = 0;
        int height = 0;
        std::function<std::vector<unsigned char>()> rgba;
        // In: whether the reader may draw the frame now when it kept none.
        bool mayDraw = true;
        // Out: how many captures had been asked for when the frame was
        // drawn (captureRequestCount then); kDrawnNow when the reader drew
        // it for this call.
        std::uint64_t askedBeforeDrawing = kDrawnNow;
    };
    // Gives the frame last drawn (or draws it when it may); false when it
    // cannot. A renderer installs it; null removes it.
    using FrameReader = std::function<bool(Frame& frame)>;
    static void setFrameReader(FrameReader reader);
    // A phone's capture may never report back (the GL context lost
    // mid-capture): while stalled, a capture is dropped without its call.
    static void setCaptureStalled(bool stalled);
    // Captures asked for since the start, merged or not: a frame drawn
    // when it was n serves the captures asked up to n.
    static std::uint64_t captureRequestCount();
    // Captures asked for and not answered yet (each file once).
    static std::size_t pendingCaptureCount();

    // Restores every default (registered as a service reset).
    static void reset();
};

}  // namespace engine
