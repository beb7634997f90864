#include "engine/platform/Device.h"

#include <cmath>
#include <mutex>

#include "engine/2d/Image.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr int kDefaultDPI = 160;

struct DeviceState {
    std::mutex mutex;  // vibrate may be called from any thread
    std::vector<float> vibrations;
    int dpi = kDefaultDPI;
    bool accelerometerEnabled = false;
    float accelerometerInterval = 1.0f / 60.0f;
    Device::FrameReader frameReader;  // engine thread only
    bool captureStalled = false;      // engine thread only
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

void resetDevice() { Device::reset(); }

}  // namespace

ENGINE_REGISTER_SERVICE_RESET(Device, resetOrder::kMedia, resetDevice);

void Device::reset() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.vibrations.clear();
    s.dpi = kDefaultDPI;
    s.accelerometerEnabled = false;
    s.accelerometerInterval = 1.0f / 60.0f;
    s.frameReader = nullptr;
    s.captureStalled = false;
}

void Device::setFrameReader(FrameReader reader) { state().frameReader = std::move(reader); }

void Device::setCaptureStalled(bool stalled) { state().captureStalled = stalled; }

void Device::vibrate(float seconds) {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.vibrations.push_back(seconds);
}

std::vector<float> Device::getVibrations() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.vibrations;
}

void Device::clearVibrations() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.vibrations.clear();
}

int Device::getDPI() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.dpi;
}

void Device::setDPI(int dpi) {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.dpi = dpi > 0 ? dpi : kDefaultDPI;
}

void Device::setAccelerometerEnabled(bool enabled) {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.accelerometerEnabled = enabled;
}

bool Device::isAccelerometerEnabled() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.accelerometerEnabled;
}

void Device::setAccelerometerInterval(float seconds) {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (seconds > 0.0f && std::isfinite(seconds)) s.accelerometerInterval = seconds;
}

float Device::getAccelerometerInterval() {
    DeviceState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.accelerometerInterval;
}

bool Device::injectAcceleration(double x, double y, double z) {
    return injectAcceleration(x, y, z, static_cast<double>(Clock::nowMillis()) / 1000.0);
}

bool Device::injectAcceleration(double x, double y, double z, double timestamp) {
    if (!isAccelerometerEnabled()) return false;
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    if (!dispatcher) return false;
    Acceleration acc;
    acc.x = x;
    acc.y = y;
    acc.z = z;
    acc.timestamp = timestamp;
    EventAcceleration event(acc);
    dispatcher->dispatchEvent(&event);
    return true;
}

void Device::captureScreen(CaptureCallback callback, const std::string& filename) {
    // The picture is taken after the current frame, as a real capture
    // reads the frame buffer once the frame is drawn; the answer always
    // comes on a later frame, never from inside this call.
    runOnEngineThread([callback = std::move(callback), filename] {
        bool ok = false;
        std::string path;
        GLView* view = Director::getInstance()->getOpenGLView();
        if (view && FileUtils::isSafePathComponent(filename)) {
            const Size frame = view->getFrameSize();
            const int width = static_cast<int>(std::lround(frame.width));
            const int height = static_cast<int>(std::lround(frame.height));
            const std::string full = FileUtils::getInstance()->getWritablePath() + filename;
            int drawnWidth = 0;
            int drawnHeight = 0;
            std::vector<unsigned char> rgba;
            const FrameReader& reader = state().frameReader;
            if (reader && reader(drawnWidth, drawnHeight, rgba) && drawnWidth > 0 && drawnHeight > 0 &&
                rgba.size() == static_cast<std::size_t>(drawnWidth) * drawnHeight * 4) {
                ok = Image::writePng(full, drawnWidth, drawnHeight, rgba.data());
            } else if (width > 0 && height > 0 && width <= Image::MAX_DIMENSION &&
                       height <= Image::MAX_DIMENSION) {
                // Without a renderer there is no frame to read: the picture
                // is a blank opaque frame of the right size.
                ok = writeSolidPng(full, width, height, 0, 0, 0, 255);
            }
            if (ok) path = full;
        }
        if (callback) callback(ok, path);
    });
}

}  // namespace engine
