/*
 * Gives each test a fresh engine and drives it by hand. SetUp fixes the sources of variation (time
 * zone, clock, random seed, writable directory, view) and TearDown undoes them, so tests in one
 * process do not see each other's state. Between the two, time passes only as a test steps frames
 * through the director's main loop, while touches and keys are dispatched directly, without a
 * frame. Free helpers run shell commands and make and remove temporary directories.
 */
#include "tests/support/EngineTest.h"

#include <sys/wait.h>

#include "tests/support/KillDriver.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <thread>
#include <time.h>

#include "engine/base/Clock.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/NodeTree.h"
#include "engine/base/Random.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/Patience.h"

namespace engine {
namespace test {

// Reads the output to its end before pclose, so a command that prints more than the pipe holds can
// finish. The status stays -1 when the pipe cannot be opened or the shell was ended by a signal.
CommandOutcome runCommand(const std::string& command) {
    CommandOutcome r;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string makeTempDir(const std::string& prefix) {
    std::string templ = "/tmp/" + prefix + "XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated buffer.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return std::string();
    return std::string(buf.data()) + "/";
}

// Paths of five characters or fewer are refused too, which keeps "/tmp/" itself from being
// removed.
void removeTree(const std::string& path) {
    // Only ever below /tmp: a fixture bug must not wipe anything else.
    if (path.size() <= 5 || path.compare(0, 5, "/tmp/") != 0 || path.find("..") != std::string::npos) return;
    // The file writer syncs in the background: what it still holds for this
    // folder is synced first, or it would meet a directory no longer there.
    if (FileUtils* files = FileUtils::existingInstance()) files->waitUntilSynced();
    // With an error code remove_all reports a failure instead of throwing, and the failure is
    // ignored here.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

void EngineTest::SetUp() {
    const char* tz = std::getenv("TZ");
    m_hadTZ = tz != nullptr;
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (tz) m_oldTZ = tz;
    setenv("TZ", "UTC", 1);
    tzset();

    resetAllServices();
    Clock::setNow(kFixedNow);
    Random::seed(12345);

    // A kill child runs on its driver's directory, as a relaunched app on
    // the same device, and leaves it to the driver.
    const char* killDir = killChildDir();
    m_writablePath = killDir != nullptr ? std::string(killDir) : makeTempDir();
    // A failed ASSERT only returns from this SetUp, so a derived SetUp that goes on must check
    // HasFatalFailure() first.
    ASSERT_FALSE(m_writablePath.empty()) << "cannot create a temporary writable directory";
    FileUtils::getInstance()->setWritablePath(m_writablePath);

    const Size frame = frameSize();
    GLView* view = GLView::createWithRect("EngineTest", Rect(0.f, 0.f, frame.width, frame.height));
    const Size design = designSize();
    view->setDesignResolutionSize(design.width, design.height, resolutionPolicy());
    director()->setOpenGLView(view);
}

// Services are reset before the directory goes, so that none still works in it while it is
// removed.
void EngineTest::TearDown() {
    resetAllServices();
    const char* killDir = killChildDir();
    if (killDir == nullptr || m_writablePath != killDir) removeTree(m_writablePath);
    Clock::useRealTime();
    if (m_hadTZ)
        setenv("TZ", m_oldTZ.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

Scene* EngineTest::runScene(Scene* scene) {
    if (!scene) scene = Scene::create();
    if (director()->getRunningScene())
        director()->replaceScene(scene);
    else
        director()->runWithScene(scene);
    // replaceScene may leave the change to the next frame; stepping one here means callers get
    // back a scene that is already running.
    if (director()->getRunningScene() != scene) stepFrames(1);
    return scene;
}

Scene* EngineTest::runningScene() const { return director()->getRunningScene(); }

void EngineTest::stepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) director()->mainLoop(dt);
}

void EngineTest::stepSeconds(float seconds, float dt) {
    // Written as negated comparisons so that NaN is refused along with zero and negative values.
    if (!(seconds > 0.f) || !(dt > 0.f)) return;
    // At 1/60 s a frame, 0.02 s (1.2 frames) becomes one frame and 0.03 s (1.8) becomes two.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    stepFrames(frames, dt);
}

bool EngineTest::finishCaptures() {
    for (long i = 0; i < patientPolls(std::chrono::milliseconds(1)); ++i) {
        if (Device::pendingCaptureCount() == 0) return true;
        director()->mainLoop(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more because the last frame stepped may have finished the last capture.
    return Device::pendingCaptureCount() == 0;
}

void EngineTest::stepFramesWithClock(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        // The clock moves first, so code run by the frame already sees the new time.
        Clock::advance(dt);
        director()->mainLoop(dt);
    }
}

namespace {
// Without a view the touch is dropped silently. The id ties a touch's events together, so down,
// move and up must use the same one.
void sendTouch(EventTouch::EventCode code, const Vec2& point, int id) {
    GLView* view = Director::getInstance()->getOpenGLView();
    if (!view) return;
    view->handleTouchesInDesign(code, {GLView::TouchPoint{static_cast<std::intptr_t>(id), point}});
}
}  // namespace

void EngineTest::touchDown(const Vec2& point, int id) { sendTouch(EventTouch::EventCode::BEGAN, point, id); }
void EngineTest::touchMove(const Vec2& point, int id) { sendTouch(EventTouch::EventCode::MOVED, point, id); }
void EngineTest::touchUp(const Vec2& point, int id) { sendTouch(EventTouch::EventCode::ENDED, point, id); }
void EngineTest::touchCancel(const Vec2& point, int id) { sendTouch(EventTouch::EventCode::CANCELLED, point, id); }

void EngineTest::tap(const Vec2& point, int id) {
    touchDown(point, id);
    touchUp(point, id);
}

void EngineTest::drag(const Vec2& from, const Vec2& to, int steps, int id) {
    touchDown(from, id);
    if (steps < 1) steps = 1;
    // The moves are evenly spaced and the last one lands on `to`: four steps from x = 0 to 100 go
    // to 25, 50, 75 and 100. At least one step is made, which also keeps the division defined.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        touchMove(from + (to - from) * t, id);
    }
    touchUp(to, id);
}

void EngineTest::keyDown(EventKeyboard::KeyCode code) {
    // The event lives on the stack, so a listener must not keep a pointer to it after the
    // dispatch.
    EventKeyboard event(code, true);
    director()->getEventDispatcher()->dispatchEvent(&event);
}

void EngineTest::keyUp(EventKeyboard::KeyCode code) {
    EventKeyboard event(code, false);
    director()->getEventDispatcher()->dispatchEvent(&event);
}

void EngineTest::keyPress(EventKeyboard::KeyCode code) {
    keyDown(code);
    keyUp(code);
}

void EngineTest::dispatchCustom(const std::string& name, void* data) {
    director()->getEventDispatcher()->dispatchCustomEvent(name, data);
}

std::string EngineTest::tree(const Node* node) const {
    if (!node) node = runningScene();
    return dumpNodeTree(node);
}

}  // namespace test
}  // namespace engine
