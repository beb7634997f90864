#pragma once
// The fixture every engine and game test derives from. Each test gets a
// fresh engine:
//   - every registered service reset (engine::resetAllServices());
//   - TZ=UTC, the clock frozen at kFixedNow (Fri Mar 15 10:00:00 2024 UTC);
//   - Random seeded with 12345;
//   - a new empty writable directory under /tmp (removed after the test);
//   - a view of 768 x 1024 pixels with a 768 x 1024 design resolution
//     (EXACT_FIT), override frameSize()/designSize() to change it;
//   - no running scene (runScene() makes one).
// Input helpers take design coordinates (y up), the space nodes live in.

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/GLView.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"
#include "engine/base/Types.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/Patience.h"

namespace engine {
namespace test {

class EngineTest : public ::testing::Test {
public:
    // 2024-03-15 10:00:00 UTC.
    static constexpr std::time_t kFixedNow = 1710496800;
    static constexpr float kFrame = 1.f / 60.f;

protected:
    void SetUp() override;
    void TearDown() override;

    virtual Size frameSize() const { return Size(768.f, 1024.f); }
    virtual Size designSize() const { return Size(768.f, 1024.f); }
    virtual ResolutionPolicy resolutionPolicy() const { return ResolutionPolicy::EXACT_FIT; }

    Director* director() const { return Director::getInstance(); }
    // The temporary writable directory, with a trailing '/'.
    const std::string& writablePath() const { return m_writablePath; }

    // Makes `scene` (a new empty Scene when null) the running scene and
    // returns it: at once when nothing runs yet, otherwise through
    // replaceScene and one frame.
    Scene* runScene(Scene* scene = nullptr);
    Scene* runningScene() const;

    // Frames through Director::mainLoop. stepSeconds steps whole frames of dt
    // until at least `seconds` have passed (rounded to the nearest frame).
    void stepFrames(int n, float dt = kFrame);
    void stepSeconds(float seconds, float dt = kFrame);
    // Also moves the frozen clock by dt each frame.
    void stepFramesWithClock(int n, float dt = kFrame);
    // Steps frames (a millisecond of real time apart, for the capture's
    // worker) until every screen capture asked for has answered; false
    // after five seconds.
    bool finishCaptures();

    // Touch injection through the view, in design points.
    void touchDown(const Vec2& point, int id = 0);
    void touchMove(const Vec2& point, int id = 0);
    void touchUp(const Vec2& point, int id = 0);
    void touchCancel(const Vec2& point, int id = 0);
    // Down and up at the same point (no frame in between).
    void tap(const Vec2& point, int id = 0);
    // Down at `from`, `steps` moves to `to`, up at `to`.
    void drag(const Vec2& from, const Vec2& to, int steps = 4, int id = 0);

    // Key press = pressed then released.
    void keyPress(EventKeyboard::KeyCode code);
    void keyDown(EventKeyboard::KeyCode code);
    void keyUp(EventKeyboard::KeyCode code);
    void backKey() { keyPress(EventKeyboard::KeyCode::KEY_BACK); }

    void dispatchCustom(const std::string& name, void* data = nullptr);

    // Tree text of the running scene (or of node).
    std::string tree(const Node* node = nullptr) const;

private:
    std::string m_writablePath;
    std::string m_oldTZ;
    bool m_hadTZ = false;
};

// Makes a fresh temporary directory ("/tmp/zuze-test-XXXXXX/"); "" on failure.
std::string makeTempDir(const std::string& prefix = "zuze-test-");
// Removes a directory tree (only below /tmp).
void removeTree(const std::string& path);

// What a shell command printed (standard output and error together) and its
// exit status (-1 when it did not exit).
struct CommandOutcome {
    int status = -1;
    std::string output;
};
CommandOutcome runCommand(const std::string& command);

}  // namespace test
}  // namespace engine
