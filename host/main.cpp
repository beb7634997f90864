// zuze_host: runs the game library on the headless engine in real time.
// It does what the Android entry point and activity do on a phone: creates
// the view with the frame size, the application object and the bridge,
// calls the launch hook, drives the frame loop at the animation interval and
// sends the app to the background and back when asked.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApplication.h"
#include "backend/ConfigurationController.h"
#include "backend/PlayerController.h"
#include "common/Globals.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/NodeTree.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"
#include "host/HostBridge.h"
#include "host/HostOptions.h"
#include "platform/InterfaceManager.h"

using namespace engine;

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    HostOptions options;
    std::string error;
    if (!parseHostOptions(args, options, error)) {
        std::fprintf(stderr, "zuze_host: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(hostUsage().c_str(), stdout);
        return 0;
    }

    FileUtils* files = FileUtils::getInstance();
    if (!options.writableDir.empty()) {
        files->setWritablePath(options.writableDir);
    }
    files->setDefaultResourceRootPath(options.assetsDir.empty() ? std::string(ZUZE_ASSETS_DIR)
                                                                : options.assetsDir);
    if (!options.statsServer.empty()) {
        ConfigurationController::setStatsServerAddress(options.statsServer);
    }
    if (!options.userServer.empty()) {
        ConfigurationController::setUserServerAddress(options.userServer);
    }

    // The base bridge stands in for the Java side.
    auto bridgeOwned = std::make_unique<HostBridge>(options.bridgeLog);
    HostBridge* bridge = bridgeOwned.get();
    InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(bridgeOwned));

    GameApplication* app = createGameApplication();
    app->initGLContextAttrs();
    Director* director = Director::getInstance();
    GLView* view = GLView::create("WordHunt");
    view->setFrameSize(options.frameWidth, options.frameHeight);
    director->setOpenGLView(view);

    using Clock = std::chrono::steady_clock;
    const auto launchStart = Clock::now();
    if (!app->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "zuze_host: launching failed\n");
        return 1;
    }

    bool inBackground = false;
    bool backgroundDone = false;
    bool foregroundDone = false;
    bool reachedHub = false;
    double hubAt = -1.0;
    std::uint64_t frames = 0;

    auto last = Clock::now();
    auto next = last;
    while (!director->isEnded()) {
        const auto now = Clock::now();
        const double t = std::chrono::duration<double>(now - launchStart).count();
        if (t >= options.headlessSeconds) {
            break;
        }
        if (!backgroundDone && options.backgroundAt >= 0.0 && t >= options.backgroundAt) {
            backgroundDone = true;
            inBackground = true;
            if (!options.quiet) {
                std::printf("[host] %.2f s: to the background\n", t);
            }
            app->applicationDidEnterBackground();
        }
        if (inBackground && !foregroundDone && options.foregroundAt >= 0.0 &&
            t >= options.foregroundAt) {
            foregroundDone = true;
            inBackground = false;
            if (!options.quiet) {
                std::printf("[host] %.2f s: back to the foreground\n", t);
            }
            app->applicationWillEnterForeground();
        }

        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        if (director->isAnimating()) {
            director->mainLoop(dt);
            ++frames;
        }
        Scene* running = director->getRunningScene();
        if (!reachedHub && running != nullptr && running->getDescription() == "GamesVemba") {
            reachedHub = true;
            hubAt = t;
            if (!options.quiet) {
                std::printf("[host] %.3f s: the splash handed over to the hub\n", t);
            }
        }

        float interval = director->getAnimationInterval();
        if (!(interval > 0.f)) {
            interval = 1.f / 60.f;
        }
        next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
        const auto after = Clock::now();
        if (next < after) {
            next = after;  // a slow frame: do not try to catch up
        }
        std::this_thread::sleep_until(next);
    }

    Scene* running = director->getRunningScene();
    if (options.printTree) {
        std::printf("--- node tree of the running scene ---\n");
        std::printf("%s", running != nullptr ? dumpNodeTree(running).c_str() : "(no scene)\n");
    }
    if (!options.quiet) {
        std::printf("--- summary ---\n");
        std::printf("frame size        %.0fx%.0f (me_fScaleY %.4f, me_fScaleX %.4f)\n",
                    me_fWinSizeWidth, me_fWinSizeHeight, me_fScaleY, me_fScaleX);
        std::printf("writable dir      %s\n", files->getWritablePath().c_str());
        std::printf("assets            %s\n", files->getDefaultResourceRootPath().c_str());
        std::printf("frames run        %llu\n", static_cast<unsigned long long>(frames));
        std::printf("running scene     %s\n",
                    running != nullptr ? running->getDescription().c_str() : "(none)");
        if (reachedHub) {
            std::printf("hand-over to hub  after %.3f s\n", hubAt);
        } else {
            std::printf("hand-over to hub  not reached\n");
        }
        std::printf("language          %s\n", me_Language.c_str());
        std::printf("sound             %s\n", me_bSound ? "on" : "off");
        std::printf("ads this session  %s\n", me_bAds ? "on" : "off");
        std::printf("coins, hints      %d, %d\n", PlayerController::sharedController()->getCoinCount(),
                    PlayerController::sharedController()->getHintCount());
        std::printf("bridge calls      %zu\n", bridge->calls().size());
    }
    return 0;
}
