#pragma once
// Fixture of the app-shell tests: a fresh engine with a 1080 x 1920 frame,
// the test bridge installed, and helpers to launch the application, step it
// to the hub, send it to the background and back at chosen clock times, and
// start it again as a new process on the same writable directory.

#include <ctime>
#include <string>

#include "app/GameApplication.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestBridge.h"

class AppTest : public engine::test::EngineTest {
protected:
    engine::Size frameSize() const override { return engine::Size(1080.f, 1920.f); }

    void SetUp() override {
        EngineTest::SetUp();
        bridge = engine::test::TestBridge::install();
    }
    void TearDown() override {
        destroyGameApplication();
        EngineTest::TearDown();
    }

    engine::UserDefault* store() const { return engine::UserDefault::getInstance(); }

    // The launch hook of a new application object.
    GameApplication* launch() {
        app = createGameApplication();
        app->initGLContextAttrs();
        EXPECT_TRUE(app->applicationDidFinishLaunching());
        return app;
    }
    // Launch, then the splash's frames (the hub built over them), the
    // deferred scene switch and the hub's first frame.
    GameApplication* launchToHub() {
        launch();
        stepToHub();
        return app;
    }
    // Frames until the hub the splash builds is running (a bounded wait),
    // then its first frame.
    void stepToHub() {
        for (int i = 0; i < 600 && runningName() != "GamesVemba"; ++i) stepFrames(1);
        stepFrames(1);
    }

    std::string runningName() const {
        engine::Scene* s = director()->getRunningScene();
        return s ? s->getDescription() : std::string();
    }

    // A new process on the same device: everything in memory is lost, the
    // store keeps what was flushed.
    void newProcess() {
        destroyGameApplication();
        const std::time_t now = engine::Clock::now();
        engine::resetAllServices();
        engine::Clock::setNow(now);
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
        const engine::Size frame = frameSize();
        engine::GLView* view = engine::GLView::createWithRect(
            "AppTest", engine::Rect(0.f, 0.f, frame.width, frame.height));
        director()->setOpenGLView(view);
        bridge = engine::test::TestBridge::install();
    }

    // Local time of kFixedNow's day at hh:mm:ss (the fixture runs in UTC).
    static std::time_t at(int hh, int mm, int ss, int dayOffset = 0) {
        const std::time_t midnight = kFixedNow - (kFixedNow % 86400);
        return midnight + dayOffset * 86400 + hh * 3600 + mm * 60 + ss;
    }

    void background(std::time_t when) {
        engine::Clock::setNow(when);
        app->applicationDidEnterBackground();
    }
    void foreground(std::time_t when) {
        engine::Clock::setNow(when);
        app->applicationWillEnterForeground();
    }

    engine::test::TestBridge* bridge = nullptr;
    GameApplication* app = nullptr;
};
