// zuze_host: runs the game library on the desktop. It does what the Android
// entry point and activity do on a phone: creates the view with the frame
// size, the application object and the bridge, calls the launch hook,
// drives the frame loop at the animation interval, draws each frame into a
// window (or, headless, only the frames asked for as pictures), turns the
// mouse and keys into touches and the back key, and sends the app to the
// background and back when asked.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameApplication.h"
#include "backend/ConfigurationController.h"
#include "backend/ExperimentController.h"
#include "backend/PlayerController.h"
#include "base/Globals.h"
#include "engine/2d/Label.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/desktop/SdlAudio.h"
#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/GLView.h"
#include "engine/base/NodeTree.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/EditBox.h"
#include "host/Atlas.h"
#include "host/FrameClock.h"
#include "host/HostBillingBridge.h"
#include "host/HostSignIn.h"
#include "host/HostJvm.h"
#include "host/HostOptions.h"
#include "host/HostScreens.h"
#include "host/HostToast.h"
#include "host/HostWindow.h"
#include "host/NodeWatch.h"
#include "hub/GamesVemba.h"
#include "engine/platform/JniHelper.h"
#include "platform/InterfaceManager.h"
#include "platform/JniEntryPoints.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"

using namespace engine;

#if defined(__SANITIZE_ADDRESS__)
// The JVM the purchases start turns SIGSEGV into null-pointer exceptions and
// safepoints, so the sanitizer must leave that signal to it.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }
// The VM's own allocations live until the process ends; the renderer names
// its libraries in the default suppressions, the host adds the VM's here.
extern "C" const char* __lsan_default_options() { return "suppressions=" ZUZE_HOST_LSAN_SUPPRESSIONS; }
#endif

namespace {

// The daily quiz as the Java side delivers it: Java strings through the
// library's exported entry point.
void deliverDailyQuiz(const std::string& text, const std::string& id, const std::string& url) {
    std::string error;
    JNIEnv* env = hostjvm::env(error);
    if (env == nullptr) {
        std::fprintf(stderr, "zuze_host: the daily quiz is not delivered: %s\n", error.c_str());
        return;
    }
    jstring jtext = JniHelper::newStringUTF(env, text);
    jstring jid = JniHelper::newStringUTF(env, id);
    jstring jurl = JniHelper::newStringUTF(env, url);
    Java_com_orvane_zandri_NativeCall_startDailyChallenge(env, nullptr, jtext, jid, jurl);
    for (jstring s : {jtext, jid, jurl})
        if (s != nullptr) env->DeleteLocalRef(s);
}

// Whether the directory exists and holds at least one entry.
bool hasEntries(const std::string& dir) {
    DIR* d = opendir(dir.c_str());
    if (!d) return false;
    bool any = false;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") {
            any = true;
            break;
        }
    }
    closedir(d);
    return any;
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// A path of the command line, from the current directory when relative.
std::string absolutePath(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    char* cwd = getcwd(nullptr, 0);
    if (cwd == nullptr) return path;
    std::string out = std::string(cwd) + "/" + path;
    std::free(cwd);
    return out;
}

// A file every packaged asset directory holds.
constexpr const char* kAssetsMark = "LanguageData/LanguageData.json";

bool haveDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::string freshDirectory() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zuze-fresh-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) return "";
    return std::string(buffer.data()) + "/";
}

// The directory a --fresh run made is the run's own: it goes at the run's
// end, however main returns, so runs leave no trees behind in /tmp.
struct FreshDirectoryRemover {
    std::string path;
    ~FreshDirectoryRemover() {
        if (!path.empty()) FileUtils::getInstance()->removeDirectory(path);
    }
};

// The sound device behind the audio service for the run; the service lets
// go of it before the device closes, however main returns.
struct HostSound {
    std::shared_ptr<SdlAudio> device;
    std::string why;
    ~HostSound() {
        if (device) AudioEngine::setBackend(nullptr);
    }
};

// A headless run stopped by SIGTERM or SIGINT ends as a closed window does
// (SDL turns them into a quit for a window), so it still tidies up.
volatile std::sig_atomic_t g_stopSignal = 0;
extern "C" void onStopSignal(int) { g_stopSignal = 1; }

}  // namespace

int main(int argc, char** argv) {
    // Scripts read what the host says as it happens.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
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
    for (const std::string& warning : options.warnings) std::fprintf(stderr, "zuze_host: warning: %s\n", warning.c_str());

    const HostScreen* openScreen = nullptr;
    if (!options.dailyQuiz.empty()) setHostDailyQuizFile(absolutePath(options.dailyQuiz));
    setHostDailyQuizDelivery(&deliverDailyQuiz);
    if (!options.scene.empty()) {
        openScreen = findHostScreen(options.scene);
        if (!openScreen) {
            std::FILE* out = options.scene == "list" ? stdout : stderr;
            if (out == stderr) std::fprintf(stderr, "zuze_host: no screen called %s\n", options.scene.c_str());
            std::fprintf(out, "%s", sceneListText().c_str());
            return out == stdout ? 0 : 2;
        }
    }

    // Paths on the command line are taken from the current directory.
    const std::string assets =
        options.assetsDir.empty() ? std::string(ZUZE_ASSETS_DIR) : absolutePath(options.assetsDir);
    if (isFile(assets)) {
        std::fprintf(stderr, "zuze_host: --assets %s is a file; give the directory of the packaged assets\n",
                     assets.c_str());
        return 2;
    }
    if (!isDirectory(assets)) {
        std::fprintf(stderr, "zuze_host: the assets directory %s does not exist (give --assets DIR)\n",
                     assets.c_str());
        return 2;
    }
    if (!hasEntries(assets)) {
        std::fprintf(stderr,
                     "zuze_host: the assets directory %s is empty (give --assets DIR with the packaged "
                     "assets; scripts/setup writes the placeholder pictures)\n",
                     assets.c_str());
        return 2;
    }
    if (!isFile(assets + "/" + kAssetsMark)) {
        std::fprintf(stderr,
                     "zuze_host: %s holds no packaged assets (no %s there); give --assets the repository's "
                     "assets/ directory or a copy of it\n",
                     assets.c_str(), kAssetsMark);
        return 2;
    }
    if (!options.writableDir.empty()) {
        options.writableDir = absolutePath(options.writableDir);
        if (isFile(options.writableDir)) {
            std::fprintf(stderr, "zuze_host: --writable %s is a file; give a directory\n", options.writableDir.c_str());
            return 2;
        }
        if (options.writableDir.back() != '/') options.writableDir += '/';
    }

    const bool windowed = options.display == HostOptions::Display::WINDOW ||
                          (options.display == HostOptions::Display::AUTO && haveDisplay());
    if (options.display == HostOptions::Display::WINDOW && !haveDisplay()) {
        std::fprintf(stderr, "zuze_host: --window needs a display (DISPLAY or WAYLAND_DISPLAY)\n");
        return 2;
    }
    // A headless run lasts its time; a window lasts until it is closed,
    // unless a time is given. Either lasts long enough for the pictures
    // asked for.
    double endAt = windowed ? options.runSeconds : (options.runSeconds >= 0.0 ? options.runSeconds
                                                                               : options.headlessSeconds);
    for (const auto& shot : options.screenshots) {
        if (endAt >= 0.0 && endAt < shot.first + 0.1) endAt = shot.first + 0.1;
    }

    FileUtils* files = FileUtils::getInstance();
    FreshDirectoryRemover freshRemover;
    if (options.fresh) {
        options.writableDir = freshDirectory();
        if (options.writableDir.empty()) {
            std::fprintf(stderr, "zuze_host: could not make a fresh writable directory\n");
            return 1;
        }
        freshRemover.path = options.writableDir;
    }
    if (!options.writableDir.empty()) {
        files->setWritablePath(options.writableDir);
    }
    files->setDefaultResourceRootPath(assets);
    const bool firstLaunch = !hasEntries(files->getWritablePath());
    if (!options.statsServer.empty()) {
        ConfigurationController::setStatsServerAddress(options.statsServer);
    }
    if (!options.userServer.empty()) {
        ConfigurationController::setUserServerAddress(options.userServer);
    }

    // Labels measure their text as it is drawn.
    Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
    Renderer renderer;
    useRendererForScreenCapture(&renderer);

    // The host's bridge stands in for the Java side, its store for the app's billing.
    const HostBillingBridge::Purchases purchases =
        options.purchases == HostOptions::Purchases::FAIL     ? HostBillingBridge::Purchases::FAIL
        : options.purchases == HostOptions::Purchases::CANCEL ? HostBillingBridge::Purchases::CANCEL
                                                              : HostBillingBridge::Purchases::SUCCEED;
    const HostSignInBridge::SignIn signIn =
        options.signIn == HostOptions::SignIn::FAIL     ? HostSignInBridge::SignIn::FAIL
        : options.signIn == HostOptions::SignIn::CANCEL ? HostSignInBridge::SignIn::CANCEL
                                                        : HostSignInBridge::SignIn::SUCCEED;
    auto bridgeOwned = std::make_unique<HostSignInBridge>(options.bridgeLog, purchases, signIn);
    HostSignInBridge* accounts = bridgeOwned.get();
    HostBridge* bridge = bridgeOwned.get();
    if (options.offline) bridge->m_bNetworkAvailable = false;
    if (!options.bonusTime.empty()) bridge->m_strBonusTime = options.bonusTime;
    if (!options.quizFlags.empty()) bridge->m_strQzEnabled = options.quizFlags;
    if (!options.profileName.empty()) bridge->m_strProfileName = options.profileName;
    InterfaceManagerInstance::getInstance()->setInterfaceManager(std::move(bridgeOwned));

    if (options.seed >= 0) Random::seed(static_cast<std::uint32_t>(options.seed));
    // An atlas run starts at one fixed moment (a Monday, 10:00 UTC) and its
    // clock moves only with its frames: the same tree draws the same clocks,
    // offers and day's content in every run.
    if (!options.atlasDir.empty()) engine::Clock::setNow(1781517600);
    GameApplication* app = createGameApplication();
    app->initGLContextAttrs();
    Director* director = Director::getInstance();
    GLView* view = GLView::create("WordHunt");
    view->setFrameSize(options.frameWidth, options.frameHeight);
    director->setOpenGLView(view);
    const int frameWidth = static_cast<int>(options.frameWidth);
    const int frameHeight = static_cast<int>(options.frameHeight);
    FrameBuffer frame(frameWidth, frameHeight);

    std::unique_ptr<HostWindow> window;
    if (windowed) {
        window = HostWindow::open("zuze - WordHunt", frameWidth, frameHeight, options.windowScale, error);
        if (!window) {
            std::fprintf(stderr, "zuze_host: %s\n", error.c_str());
            return 1;
        }
    }
    if (!options.quiet) {
        if (windowed) {
            std::printf("[host] window: frame %dx%d shown at scale %.2f%s\n", frameWidth, frameHeight,
                        window->scale(), endAt >= 0.0 ? "" : " (close it to end)");
        } else {
            std::printf("[host] headless (%s): running %.1f s\n",
                        haveDisplay() ? "asked for" : "no display", endAt);
        }
        // A newcomer's second run starts where the first left off: say where
        // that is kept and how to begin again.
        std::printf("[host] the player's data is kept in %s%s\n", files->getWritablePath().c_str(),
                    options.fresh ? " (a fresh directory, removed at the end)"
                    : firstLaunch ? " (empty: a first launch; --fresh starts anew each time)"
                                  : " (--fresh starts from a new, empty one)");
    }

    // Sound, before the splash preloads its effects: a player hears taps,
    // answers and clocks. The atlas draws pictures only.
    HostSound sound;
    if (options.atlasDir.empty() && !options.silent) {
        sound.device = SdlAudio::open(sound.why);
        if (sound.device) {
            AudioEngine::setBackend(sound.device);
            if (!options.quiet) std::printf("[host] sound: %s\n", SdlAudio::driverName().c_str());
        } else if (!options.quiet) {
            std::printf("[host] no sound device (%s): running silent\n", sound.why.c_str());
        }
    }

    using Clock = std::chrono::steady_clock;
    const auto launchStart = Clock::now();
    if (!app->applicationDidFinishLaunching()) {
        std::fprintf(stderr, "zuze_host: launching failed\n");
        return 1;
    }
    for (const auto& variant : options.variants) {
        ExperimentController::sharedController()->addExperiment(variant.first, variant.second);
    }
    if (!options.atlasDir.empty()) {
        AtlasRequest atlas;
        atlas.outDir = options.atlasDir;
        atlas.languages = options.atlasLanguages;
        atlas.only = options.atlasOnly;
        atlas.allowFile = options.atlasAllow;
        // Set-up lists the pictures still drawn as placeholders; before it
        // does, every picture of the placeholder table counts as one.
        const std::string listed = assets + "/.placeholders";
        atlas.placeholdersFile = files->isFileExist(listed) ? listed : assets + "/placeholders.tsv";
        const int result = runAtlas(atlas, renderer, *view);
        useRendererForScreenCapture(nullptr);
        hostjvm::shutDown();
        return result;
    }
    // The player's language for the hub as well as for a scene.
    if (!options.language.empty()) {
        useHostLanguage(options.language);
        bridge->m_strSelectedLanguage = options.language;
    }

    bool inBackground = false;
    bool backgroundDone = false;
    bool foregroundDone = false;
    bool closeRequested = false;
    bool endedOnTime = false;
    double backgroundSince = 0.0;
    double backgroundTotal = 0.0;
    bool reachedHub = false;
    double hubAt = -1.0;
    std::uint64_t frames = 0;
    std::vector<bool> shotTaken(options.screenshots.size(), false);
    int shotsWritten = 0;
    int shotsFailed = 0;
    std::string lastScene;
    NodeWatch::addFinder(&findHostNamedNode);
    std::vector<NodeWatch> watches(options.where.begin(), options.where.end());
    int hubTakesTaps = -1;  // -1 before the hub shows
    int stepPicturesWritten = 0;

    // The frame as a phone shows it: the scene, and over it the toast the
    // library last asked for while it lasts.
    HostToast toast;
    double toastNow = 0.0;
    int toastsSeen = 0;
    int signInsSeen = 0;
    auto drawFrame = [&]() {
        renderer.renderRunningScene(frame);
        toast.drawOver(renderer, *view, frame, toastNow);
    };

    // Writes picture i of the frame (drawn once per frame: `drawn`).
    auto takeShot = [&](std::size_t i, bool& drawn, const char* when) {
        shotTaken[i] = true;
        if (!drawn) drawFrame();
        drawn = true;
        const std::string& file = options.screenshots[i].second;
        if (frame.writePng(file)) {
            ++shotsWritten;
            if (!options.quiet) std::printf("[host] %s: wrote the frame to %s\n", when, file.c_str());
        } else {
            ++shotsFailed;
            std::fprintf(stderr, "zuze_host: could not write %s\n", file.c_str());
        }
    };

    auto toBackground = [&](double t, const char* why) {
        if (inBackground) return;
        inBackground = true;
        backgroundSince = t;
        if (!options.quiet) std::printf("[host] %.2f s: %s\n", t, why);
        app->applicationDidEnterBackground();
        // A phone silences an app in the background whatever it left playing.
        if (sound.device) sound.device->suspend();
    };

    HostWindow::Handlers handlers;
    handlers.touch = [&](HostWindow::Touch kind, float x, float y) {
        if (inBackground) return;
        const std::intptr_t id = 0;
        switch (kind) {
            case HostWindow::Touch::BEGAN:
                view->handleTouchesBegin(1, &id, &x, &y);
                break;
            case HostWindow::Touch::MOVED:
                view->handleTouchesMove(1, &id, &x, &y);
                break;
            case HostWindow::Touch::ENDED:
                view->handleTouchesEnd(1, &id, &x, &y);
                break;
        }
    };
    handlers.back = [&](bool pressed) {
        if (inBackground) return;
        EventKeyboard event(EventKeyboard::KeyCode::KEY_BACK, pressed);
        director->getEventDispatcher()->dispatchEvent(&event);
    };
    handlers.key = [&](int key, bool pressed) {
        if (inBackground) return;
        EventKeyboard event(static_cast<EventKeyboard::KeyCode>(key), pressed);
        director->getEventDispatcher()->dispatchEvent(&event);
    };
    handlers.editing = [&]() { return !inBackground && ui::EditBox::getEditingBox() != nullptr; };
    handlers.text = [&](const std::string& utf8) {
        if (ui::EditBox* box = ui::EditBox::getEditingBox()) box->typeText(utf8);
    };
    handlers.erase = [&]() {
        if (ui::EditBox* box = ui::EditBox::getEditingBox()) box->deleteBackward();
    };
    handlers.done = [&]() {
        if (ui::EditBox* box = ui::EditBox::getEditingBox()) box->pressReturn();
    };
    handlers.close = [&]() { closeRequested = true; };

    if (!windowed) {
        std::signal(SIGTERM, onStopSignal);
        std::signal(SIGINT, onStopSignal);
    }

    FrameClock frameClock;
    auto last = Clock::now();
    // Headless, the run's time is the frames it has stepped: a loaded machine
    // makes the run take longer, but the trip to the background and back,
    // the pictures and the end come at the same frames on every run. A
    // window keeps to the wall clock, as a person watching it does.
    double frameTime = 0.0;
    while (!director->isEnded()) {
        const auto now = Clock::now();
        const double t = window ? std::chrono::duration<double>(now - launchStart).count() : frameTime;
        if (window) window->pollEvents(handlers);
        if (g_stopSignal) closeRequested = true;
        if (closeRequested) {
            // As when a phone's app is swiped away: its background step runs.
            toBackground(t, window ? "window closed: to the background" : "stopped: to the background");
            break;
        }
        if (endAt >= 0.0 && t >= endAt) {
            endedOnTime = true;
            break;
        }
        if (!backgroundDone && options.backgroundAt >= 0.0 && t >= options.backgroundAt) {
            backgroundDone = true;
            toBackground(t, "to the background");
        }
        if (inBackground && !foregroundDone && options.foregroundAt >= 0.0 && t >= options.foregroundAt) {
            foregroundDone = true;
            inBackground = false;
            backgroundTotal += t - backgroundSince;
            if (!options.quiet) {
                std::printf("[host] %.2f s: back to the foreground\n", t);
            }
            if (sound.device) sound.device->restore();
            app->applicationWillEnterForeground();
        }

        float interval = director->getAnimationInterval();
        if (!(interval > 0.f)) {
            interval = 1.f / 60.f;
        }
        const double wall = std::chrono::duration<double>(now - last).count();
        last = now;
        const int steps = frameClock.advance(wall, interval);
        frameTime += steps * static_cast<double>(interval);
        if (director->isAnimating()) {
            for (int i = 0; i < steps && director->isAnimating() && !director->isEnded(); ++i) {
                director->mainLoop(interval);
                ++frames;
            }
        } else {
            frameClock.reset();
        }
        Scene* running = director->getRunningScene();
        const std::string scene = running != nullptr ? running->getDescription() : "";
        if (scene != lastScene) {
            if (!options.quiet && !lastScene.empty()) {
                std::printf("[host] %.3f s: scene %s -> %s\n", t, lastScene.c_str(), scene.c_str());
            }
            lastScene = scene;
        }
        if (!reachedHub && scene == "GamesVemba") {
            reachedHub = true;
            hubAt = t;
            if (!options.quiet) {
                std::printf("[host] %.3f s: the splash handed over to the hub\n", t);
            }
            if (openScreen) {
                if (!options.quiet) std::printf("[host] %.3f s: opening %s\n", t, openScreen->what);
                director->replaceScene(openScreen->make(options.language));
            } else if (options.popup > 0) {
                auto* hub = dynamic_cast<GamesVemba*>(running);
                if (PopUpRegistry::getInstance()->find(options.popup) == nullptr) {
                    // Nothing to show: the start-up popup stays where it is, so
                    // the hub is never left under a dim with no popup above it.
                    std::fprintf(stderr, "[host] popup %d has no screen in this build; nothing opened\n",
                                 options.popup);
                } else if (hub && hub->getLayer() && hub->getLayer()->getPopUpManager()) {
                    if (!options.quiet) std::printf("[host] %.3f s: opening popup %d\n", t, options.popup);
                    // In place of a start-up popup (a fresh install's consent).
                    PopUpManager* popups = hub->getLayer()->getPopUpManager();
                    if (hub->getLayer()->isHeldByFirstLanguage()) hub->getLayer()->showTutorForNewUser();
                    popups->UnLoadPopUp();
                    popups->LoadPopUp(options.popup, 0);
                }
            }
        }

        // What a script waits on before its next click: where the nodes it
        // clicks came to rest, and whether the hub takes taps (a popup or
        // the first-run hold leaves it deaf).
        std::vector<std::string> reports;
        for (NodeWatch& watch : watches) {
            std::string said = watch.update(running, *view, steps);
            if (!said.empty()) reports.push_back(std::move(said));
        }
        if (auto* hub = dynamic_cast<GamesVemba*>(running); hub != nullptr && hub->getLayer() != nullptr) {
            GamesVembaLayer* layer = hub->getLayer();
            const int takes = !layer->isHeldByFirstLanguage() && layer->isGameLaunchEnabled() &&
                              layer->getPopUpManager() != nullptr &&
                              layer->getPopUpManager()->getPopUp() == nullptr;
            if (takes != hubTakesTaps) {
                hubTakesTaps = takes;
                if (!options.quiet) reports.push_back(takes ? "the hub takes taps" : "the hub holds taps");
            }
        } else {
            hubTakesTaps = -1;
        }
        toastNow = t;
        if (bridge->m_iToastsShown != toastsSeen) {
            toastsSeen = bridge->m_iToastsShown;
            toast.show(bridge->m_strLastToast, t);
            if (!options.quiet) reports.push_back("toast: " + bridge->m_strLastToast);
        }
        if (accounts->signInsAnswered() != signInsSeen) {
            signInsSeen = accounts->signInsAnswered();
            if (!options.quiet) reports.push_back("sign-in: " + accounts->lastSignInAnswer());
        }
        for (const std::string& said : reports) {
            std::printf("[host] %.2f s: %s\n", t, said.c_str());
            if (options.stepPictures.empty()) continue;
            drawFrame();
            char name[32];
            std::snprintf(name, sizeof name, "/%03d-", ++stepPicturesWritten);
            std::string file = options.stepPictures + name;
            for (char c : said) file += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
            file += ".png";
            if (!frame.writePng(file)) std::fprintf(stderr, "zuze_host: could not write %s\n", file.c_str());
        }

        bool drawn = false;
        for (std::size_t i = 0; i < options.screenshots.size(); ++i) {
            if (shotTaken[i] || t < options.screenshots[i].first) continue;
            char when[32];
            std::snprintf(when, sizeof when, "%.2f s", t);
            takeShot(i, drawn, when);
        }
        if (window && (steps > 0 || drawn)) {
            if (!drawn) drawFrame();
            window->present(frame);
        }

        const double wait = frameClock.untilNextStep(interval);
        std::this_thread::sleep_for(std::chrono::duration<double>(window ? std::min(wait, 0.01) : wait));
    }
    // A slow machine may reach the end of the run between two frames
    // before a picture's time came round: the picture shows the last frame
    // instead of being left out in silence.
    bool drawnAtEnd = false;
    for (std::size_t i = 0; i < options.screenshots.size() && endedOnTime; ++i) {
        if (!shotTaken[i]) takeShot(i, drawnAtEnd, "end of the run");
    }
    const double endTime = std::chrono::duration<double>(Clock::now() - launchStart).count();
    if (inBackground) backgroundTotal += (window ? endTime : frameTime) - backgroundSince;
    useRendererForScreenCapture(nullptr);
    hostjvm::shutDown();

    Scene* running = director->getRunningScene();
    if (options.printTree) {
        std::printf("--- node tree of the running scene ---\n");
        std::printf("%s", running != nullptr ? dumpNodeTree(running).c_str() : "(no scene)\n");
    }
    if (!options.quiet) {
        std::printf("--- summary ---\n");
        std::printf("display           %s\n", windowed ? "window" : "headless");
        std::printf("frame size        %.0fx%.0f (me_fScaleY %.4f, me_fScaleX %.4f)\n",
                    me_fWinSizeWidth, me_fWinSizeHeight, me_fScaleY, me_fScaleX);
        std::printf("writable dir      %s%s\n", files->getWritablePath().c_str(),
                    options.fresh ? " (fresh)" : "");
        std::printf("first launch      %s\n", firstLaunch ? "yes (the writable directory was empty)" : "no");
        std::printf("assets            %s\n", files->getDefaultResourceRootPath().c_str());
        std::printf("run time          %.2f s\n", endTime);
        std::printf("frames run        %llu\n", static_cast<unsigned long long>(frames));
        std::printf("in the background %.2f s\n", backgroundTotal);
        std::printf("running scene     %s\n",
                    running != nullptr ? running->getDescription().c_str() : "(none)");
        if (reachedHub) {
            std::printf("hand-over to hub  after %.3f s\n", hubAt);
        } else {
            std::printf("hand-over to hub  not reached\n");
        }
        std::printf("pictures written  %d\n", shotsWritten);
        std::printf("language          %s\n", me_Language.c_str());
        std::printf("sound             %s, %s\n", me_bSound ? "on" : "off",
                    sound.device ? ("heard through " + SdlAudio::driverName()).c_str()
                                 : options.silent || !options.atlasDir.empty() ? "silent (asked for)"
                                                                                : "silent (no sound device)");
        std::printf("ads this session  %s\n", me_bAds ? "on" : "off");
        std::printf("coins, hints      %d, %d\n", PlayerController::sharedController()->getCoinCount(),
                    PlayerController::sharedController()->getHintCount());
        std::printf("bridge calls      %zu\n", bridge->calls().size());
    }
    // A node a script waits on that never showed is most likely a misspelt
    // name: said, rather than left to a script waiting forever.
    for (const NodeWatch& watch : watches) {
        if (!watch.wasSeen()) {
            std::fprintf(stderr,
                         "zuze_host: warning: --where %s: no node of that name, nor a button with that caption, "
                         "showed during the run\n",
                         watch.name().c_str());
        }
    }
    std::fflush(stdout);
    // A picture asked for and not written is a failed run.
    return shotsFailed > 0 ? 1 : 0;
}
