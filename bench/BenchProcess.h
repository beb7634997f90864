#pragma once
// A new process on the engine for the launch benchmarks: fresh services,
// the given writable directory, the repository's assets, a phone-sized frame
// and the bridge's default answers.

#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/ServiceRegistry.h"
#include "engine/platform/FileUtils.h"
#include "platform/InterfaceManager.h"

inline void newProcess(const std::string& writable) {
    using namespace engine;
    destroyGameApplication();
    resetAllServices();
    FileUtils::getInstance()->setWritablePath(writable);
    FileUtils::getInstance()->setDefaultResourceRootPath(ZUZE_BENCH_SOURCE_DIR "/assets");
    GLView* view = GLView::createWithRect("Bench", Rect(0.f, 0.f, 1080.f, 1920.f));
    Director::getInstance()->setOpenGLView(view);
    InterfaceManagerInstance::getInstance()->setInterfaceManager(std::make_unique<InterfaceManager>());
}
