#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EngineThread.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/EventListener.h"
#include "engine/platform/Device.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class DeviceTest : public test::EngineTest {};

TEST_F(DeviceTest, VibrationsAreRecordedInOrder) {
    EXPECT_TRUE(Device::getVibrations().empty());
    Device::vibrate(0.5f);
    Device::vibrate(0.1f);
    EXPECT_EQ(Device::getVibrations(), (std::vector<float>{0.5f, 0.1f}));
    Device::clearVibrations();
    EXPECT_TRUE(Device::getVibrations().empty());
}

TEST_F(DeviceTest, DpiDefaultsTo160AndIsSettable) {
    EXPECT_EQ(Device::getDPI(), 160);
    Device::setDPI(480);
    EXPECT_EQ(Device::getDPI(), 480);
    Device::setDPI(0);
    EXPECT_EQ(Device::getDPI(), 160);
    Device::setDPI(320);
    resetAllServices();
    EXPECT_EQ(Device::getDPI(), 160);
}

TEST_F(DeviceTest, AccelerationReachesListenersOnlyWhenEnabled) {
    runScene();
    std::vector<Acceleration> seen;
    auto* listener = EventListenerAcceleration::create([&seen](Acceleration* acc, Event*) { seen.push_back(*acc); });
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    EXPECT_FALSE(Device::isAccelerometerEnabled());
    EXPECT_FALSE(Device::injectAcceleration(1.0, 2.0, 3.0));
    EXPECT_TRUE(seen.empty());

    Device::setAccelerometerEnabled(true);
    Device::setAccelerometerInterval(0.1f);
    EXPECT_FLOAT_EQ(Device::getAccelerometerInterval(), 0.1f);
    EXPECT_TRUE(Device::injectAcceleration(0.25, -0.5, -1.0, 42.0));
    EXPECT_TRUE(Device::injectAcceleration(1.5, 0.0, 0.0));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[0].x, 0.25);
    EXPECT_DOUBLE_EQ(seen[0].y, -0.5);
    EXPECT_DOUBLE_EQ(seen[0].z, -1.0);
    EXPECT_DOUBLE_EQ(seen[0].timestamp, 42.0);
    // Without a timestamp the engine clock's time is used.
    EXPECT_DOUBLE_EQ(seen[1].timestamp, static_cast<double>(kFixedNow));

    Device::setAccelerometerEnabled(false);
    EXPECT_FALSE(Device::injectAcceleration(9.0, 9.0, 9.0));
    EXPECT_EQ(seen.size(), 2u);
}

// Width and height from a PNG's IHDR chunk; false when it is no PNG.
bool pngSize(const std::vector<unsigned char>& data, unsigned& w, unsigned& h) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 24 || !std::equal(sig, sig + 8, data.begin())) return false;
    auto be32 = [&](std::size_t at) {
        return (unsigned(data[at]) << 24) | (unsigned(data[at + 1]) << 16) | (unsigned(data[at + 2]) << 8) |
               unsigned(data[at + 3]);
    };
    w = be32(16);
    h = be32(20);
    return true;
}

struct Capture {
    int calls = 0;
    bool ok = false;
    std::string path;
    bool onEngineThread = false;
};

class CaptureTest : public test::EngineTest {
protected:
    Size frameSize() const override { return Size(480.f, 800.f); }

    void capture(const std::string& name, Capture& out) {
        Device::captureScreen(
            [this, &out](bool ok, const std::string& path) {
                ++out.calls;
                out.ok = ok;
                out.path = path;
                out.onEngineThread = std::this_thread::get_id() == engineThread;
            },
            name);
    }
    // Steps frames until the capture answers (its worker writes the file
    // meanwhile); false only when it never comes.
    bool answered(const Capture& c) {
        for (long i = 0; i < engine::test::patientPolls(std::chrono::milliseconds(1)) && c.calls == 0; ++i) {
            stepFrames(1);
            if (c.calls == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return c.calls > 0;
    }
    const std::thread::id engineThread = std::this_thread::get_id();
};

TEST_F(CaptureTest, WritesAPngOfTheFrameSizeAndAnswersOnALaterFrame) {
    runScene();
    Capture c;
    capture("screenshot.png", c);
    EXPECT_EQ(c.calls, 0);  // never from inside the call
    ASSERT_TRUE(answered(c));
    EXPECT_EQ(c.calls, 1);
    EXPECT_TRUE(c.ok);
    EXPECT_TRUE(c.onEngineThread);
    EXPECT_EQ(c.path, writablePath() + "screenshot.png");

    auto data = FileUtils::getInstance()->getDataFromFile(c.path);
    unsigned w = 0, h = 0;
    ASSERT_TRUE(pngSize(data, w, h));
    EXPECT_EQ(w, 480u);
    EXPECT_EQ(h, 800u);

    // A second capture replaces the file.
    Capture again;
    capture("screenshot.png", again);
    ASSERT_TRUE(answered(again));
    EXPECT_TRUE(again.ok);
    EXPECT_EQ(again.calls, 1);
    stepFrames(3);
    EXPECT_EQ(again.calls, 1);
}

TEST_F(CaptureTest, UnsafeNamesAreRefusedOnALaterFrame) {
    runScene();
    for (const char* name : {"", ".", "..", "../escape.png", "sub/shot.png", "/tmp/abs.png", "a\\b.png"}) {
        SCOPED_TRACE(name);
        Capture c;
        capture(name, c);
        EXPECT_EQ(c.calls, 0);
        ASSERT_TRUE(answered(c));
        EXPECT_EQ(c.calls, 1);
        EXPECT_FALSE(c.ok);
        EXPECT_EQ(c.path, "");
    }
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist("/tmp/abs.png"));
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(writablePath() + "../escape.png"));
    EXPECT_TRUE(FileUtils::getInstance()->listFiles(writablePath()).empty());
}

TEST_F(CaptureTest, FailedWriteIsReportedAndKeepsNothingHalfWritten) {
    runScene();
    // A directory in the way: the file cannot be put there.
    ASSERT_TRUE(FileUtils::getInstance()->createDirectory(writablePath() + "shot.png"));
    Capture c;
    capture("shot.png", c);
    ASSERT_TRUE(answered(c));
    EXPECT_EQ(c.calls, 1);
    EXPECT_FALSE(c.ok);
    EXPECT_EQ(c.path, "");
    EXPECT_TRUE(FileUtils::getInstance()->isDirectoryExist(writablePath() + "shot.png"));
    // No temporary file is left beside it.
    EXPECT_EQ(FileUtils::getInstance()->listFiles(writablePath()), (std::vector<std::string>{"shot.png"}));
}

TEST_F(CaptureTest, CaptureAskedDuringAFrameHandOffWaitsForTheNextFrame) {
    runScene();
    Capture c;
    runOnEngineThread([&] { capture("later.png", c); });
    stepFrames(1);  // runs the hand-off, which asks for the capture
    EXPECT_EQ(c.calls, 0);
    ASSERT_TRUE(answered(c));
    EXPECT_EQ(c.calls, 1);
    EXPECT_TRUE(c.ok);
}

// The frame is read on the engine thread; the PNG is encoded and written
// on a worker while the frames go on, and the answer comes back on the
// engine thread. Captures of the file asked for meanwhile share the one
// that runs.
TEST_F(CaptureTest, TheEncodingRunsOffTheEngineThreadAndMergesRequests) {
    runScene();
    std::thread::id readOn;
    std::thread::id convertedOn;
    Device::setFrameReader([&](Device::Frame& frame) {
        readOn = std::this_thread::get_id();
        frame.width = 64;
        frame.height = 32;
        frame.rgba = [&convertedOn] {
            convertedOn = std::this_thread::get_id();
            return std::vector<unsigned char>(64 * 32 * 4, 200);
        };
        return true;
    });
    Capture first;
    Capture second;
    Capture third;
    capture("quest.png", first);
    capture("quest.png", second);
    stepFrames(1);  // the frame is read
    EXPECT_EQ(readOn, engineThread);
    capture("quest.png", third);  // while the worker encodes
    ASSERT_TRUE(answered(first));
    ASSERT_TRUE(answered(second));
    ASSERT_TRUE(answered(third));
    for (const Capture* c : {&first, &second, &third}) {
        EXPECT_EQ(c->calls, 1);
        EXPECT_TRUE(c->ok);
        EXPECT_TRUE(c->onEngineThread);
        EXPECT_EQ(c->path, writablePath() + "quest.png");
    }
    EXPECT_NE(convertedOn, engineThread);
    EXPECT_NE(convertedOn, std::thread::id());
    unsigned w = 0, h = 0;
    ASSERT_TRUE(pngSize(FileUtils::getInstance()->getDataFromFile(first.path), w, h));
    EXPECT_EQ(w, 64u);
    EXPECT_EQ(h, 32u);
    // Only the picture is left: its temporary file went with the rename.
    EXPECT_EQ(FileUtils::getInstance()->listFiles(writablePath()), (std::vector<std::string>{"quest.png"}));
}

// A reset while a capture runs waits for its worker and drops its answer.
TEST_F(CaptureTest, AResetDuringACaptureDropsItsAnswer) {
    runScene();
    Capture c;
    capture("late.png", c);
    stepFrames(1);
    Device::reset();
    for (int i = 0; i < 20; ++i) {
        stepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(c.calls, 0);
}

}  // namespace
