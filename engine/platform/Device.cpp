#include "engine/platform/Device.h"

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/2d/Image.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/EngineThread.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/base/Transition.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

constexpr int kDefaultDPI = 160;
constexpr int kFramesToWaitForADrawing = 3;

// One capture of a file and every request it answers.
struct CaptureJob {
    std::string filename;
    unsigned generation = 0;
    // captureRequestCount() when it was asked (a request merged into it
    // later takes its answer): a frame drawn before then is not the one it
    // asks for.
    std::uint64_t asked = 0;
    // Frames it has waited for a drawn frame.
    int waited = 0;
    std::vector<Device::CaptureCallback> callbacks;
};

struct DeviceState {
    std::mutex mutex;  // vibrate may be called from any thread
    std::vector<float> vibrations;
    int dpi = kDefaultDPI;
    bool accelerometerEnabled = false;
    float accelerometerInterval = 1.0f / 60.0f;
    Device::FrameReader frameReader;  // engine thread only
    bool captureStalled = false;      // engine thread only

    // The captures asked for and not answered yet, by file name, and the
    // workers that encode and write them (engine thread only). A reset
    // waits for the workers and moves to a new generation, so an answer
    // still on its way to the engine thread is dropped.
    std::map<std::string, std::shared_ptr<CaptureJob>> captures;
    struct Encoder {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::vector<Encoder> encoders;
    unsigned generation = 0;
    std::uint64_t requests = 0;

    void joinFinishedEncoders() {
        for (auto it = encoders.begin(); it != encoders.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = encoders.erase(it);
            } else {
                ++it;
            }
        }
    }
    void joinAllEncoders() {
        for (Encoder& encoder : encoders) encoder.thread.join();
        encoders.clear();
    }
    ~DeviceState() { joinAllEncoders(); }
};

DeviceState& state() {
    static DeviceState s;
    return s;
}

void resetDevice() { Device::reset(); }

// Answers every request of a capture, on the engine thread.
void finishCapture(const std::shared_ptr<CaptureJob>& job, bool ok, const std::string& path) {
    DeviceState& s = state();
    if (job->generation != s.generation) return;  // asked for before a reset
    const auto it = s.captures.find(job->filename);
    if (it != s.captures.end() && it->second == job) s.captures.erase(it);
    s.joinFinishedEncoders();
    for (const Device::CaptureCallback& callback : job->callbacks) {
        if (callback) callback(ok, ok ? path : std::string());
    }
}

// On the engine thread, a frame after the request: reads the frame (the
// only part that must hold the engine thread) and hands the encoding and
// the write of the PNG to a worker, which reports back on the engine
// thread.
void readFrameAndEncode(const std::shared_ptr<CaptureJob>& job) {
    DeviceState& s = state();
    if (job->generation != s.generation) return;
    Director* director = Director::getInstance();
    // A screen asks for its capture as it comes in: the picture is of the
    // screen, not of the transition that brings it (nor the screen it
    // leaves, whose switch may still be pending), so it waits for the
    // switch (one waiting to be built or for its pictures too) and the
    // transition's end.
    if (director->getNextScene() != nullptr || director->isBuildingScene() ||
        dynamic_cast<TransitionScene*>(director->getRunningScene()) != nullptr) {
        runOnEngineThread([job] { readFrameAndEncode(job); });
        return;
    }
    GLView* view = director->getOpenGLView();
    if (!view || !FileUtils::isSafePathComponent(job->filename)) {
        finishCapture(job, false, std::string());
        return;
    }
    const Size frame = view->getFrameSize();
    int width = static_cast<int>(std::lround(frame.width));
    int height = static_cast<int>(std::lround(frame.height));
    const std::string full = FileUtils::getInstance()->getWritablePath() + job->filename;
    Device::Frame drawn;
    bool solid = true;
    bool read = false;
    if (s.frameReader) {
        // The frame the renderer draws after the request is read rather
        // than drawn again here, on the engine thread; only a program that
        // draws no frames gets one drawn for it, after a few frames.
        drawn.mayDraw = job->waited >= kFramesToWaitForADrawing;
        read = s.frameReader(drawn);
        const bool drawnBefore = read && drawn.askedBeforeDrawing != Device::Frame::kDrawnNow &&
                                 drawn.askedBeforeDrawing < job->asked;
        if ((!read || drawnBefore) && !drawn.mayDraw) {
            ++job->waited;
            runOnEngineThread([job] { readFrameAndEncode(job); });
            return;
        }
    }
    if (read && drawn.rgba && Image::isAcceptableSize(drawn.width, drawn.height)) {
        solid = false;
        width = drawn.width;
        height = drawn.height;
    } else if (!Image::isAcceptableSize(width, height)) {
        finishCapture(job, false, std::string());
        return;
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    s.encoders.push_back(DeviceState::Encoder{
        std::thread([job, done, full, width, height, solid, toRGBA = std::move(drawn.rgba)]() {
            // Without a renderer there is no frame to read: the picture is
            // a blank opaque frame of the right size.
            bool ok = false;
            if (solid) {
                ok = writeSolidPng(full, width, height, 0, 0, 0, 255);
            } else {
                const std::vector<unsigned char> rgba = toRGBA();
                ok = rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4 &&
                     Image::writePng(full, width, height, rgba.data());
            }
            runOnEngineThread([job, ok, full] { finishCapture(job, ok, full); });
            done->store(true);
        }),
        done});
}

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
    s.joinAllEncoders();
    s.captures.clear();
    ++s.generation;
}

void Device::setFrameReader(FrameReader reader) { state().frameReader = std::move(reader); }

void Device::setCaptureStalled(bool stalled) { state().captureStalled = stalled; }

std::size_t Device::pendingCaptureCount() { return state().captures.size(); }

std::uint64_t Device::captureRequestCount() { return state().requests; }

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
    DeviceState& s = state();
    // A phone whose capture stalls never answers.
    if (s.captureStalled) return;
    // A capture asked for while one of the same file runs is answered with
    // it: one read, one encoding, one write.
    ++s.requests;
    const auto running = s.captures.find(filename);
    if (running != s.captures.end()) {
        running->second->callbacks.push_back(std::move(callback));
        return;
    }
    auto job = std::make_shared<CaptureJob>();
    job->filename = filename;
    job->generation = s.generation;
    job->asked = s.requests;
    job->callbacks.push_back(std::move(callback));
    s.captures[filename] = job;
    // The picture is taken after the current frame, as a real capture
    // reads the frame buffer once the frame is drawn; the answer always
    // comes on a later frame, never from inside this call.
    runOnEngineThread([job] { readFrameAndEncode(job); });
}

}  // namespace engine
