// The processes the launch and memory figures start, one per measurement,
// as a phone starts the app: each writes one line to its standard output
// when it has done what it was asked, and then ends without tearing down.
//
//   zuze_bench_child bare                  answers from main: a process of
//                                          this program and its libraries
//   zuze_bench_child first DIR             a first launch on DIR, its consent
//                                          given: the files a returning
//                                          player's launch finds
//   zuze_bench_child launch DIR            answers at the hub's first frame,
//                                          drawn at 540 x 960, on the files
//                                          DIR holds, with the longest
//                                          engine-thread step on the way, the
//                                          frames it took and the syncs the
//                                          engine thread made (an error when
//                                          the hub never showed)
//   zuze_bench_child screen DIR NAME       opens the host's screen NAME from
//                                          the hub, runs and draws a second
//                                          of it at 540 x 960, and answers its
//                                          peak resident memory and the
//                                          decoded picture bytes held
//   zuze_bench_child open DIR NAME         opens the host's screen NAME from
//                                          the hub shown half a second (built inside the frame, as
//                                          a tap builds it; what the row works
//                                          out for itself alone, its ready,
//                                          before the hub shows), runs and draws a
//                                          second of it paced at 60 Hz, and
//                                          answers "FIRST_MS LONGEST_MS
//                                          PEAK_MIB SYNCS SYNC_FRAMES": the
//                                          opening's frame, the second's
//                                          longest frame, the process's peak
//                                          resident memory, the syncs the
//                                          engine thread made in the second
//                                          and the frames that made one
//   zuze_bench_child screen DIR NAME TYPE  the same, the popup TYPE then
//                                          opened on the screen's own popup
//                                          manager and a second more of it
//                                          run and drawn
//   zuze_bench_child popup DIR TYPE        the same for the popup TYPE shown
//                                          on the hub
//   zuze_bench_child popup DIR TYPE SCREEN the same for the popup TYPE shown
//                                          on the host's screen SCREEN, opened
//                                          from the hub and run and drawn a
//                                          second before
//   zuze_bench_child tap DIR SCREEN NODES  opens the host's screen SCREEN from
//                                          the hub ("hub": stays on the hub;
//                                          "region-won": the progression's
//                                          first region's last level won as
//                                          won does, until the screen between
//                                          levels offers Next on the new
//                                          region, the background picker
//                                          shown today; "region-won-picker-
//                                          due": the same, the picker never
//                                          shown, which Next then opens),
//                                          runs and draws a second of it, then
//                                          taps the node named NODE (touched
//                                          down and up before a frame, as the
//                                          host passes a click; "tile:TAG" is
//                                          the hub's tile of that game tag)
//                                          and answers as open does for the
//                                          second from the tap. NODES may name
//                                          several, comma-separated: each but
//                                          the last is tapped a second before
//                                          the next (a stake after
//                                          Multiplayer), the last is timed
//   zuze_bench_child scroll DIR WHAT       signs in to a social service of 500
//                                          friends and 500 pending requests,
//                                          opens WHAT ("inbox", or a popup
//                                          type shown on the hub), runs and
//                                          draws a second of it, then answers
//                                          as open does for a second of three
//                                          flicks up its list (FIRST_MS is the
//                                          first touch's frame)
//   zuze_bench_child scroll DIR SCREEN NODE
//                                          opens the host's screen SCREEN as
//                                          tap does, then drags a finger
//                                          down across the node named NODE
//                                          in three strokes of 600 points
//                                          (the content follows it up) and
//                                          answers as open does for the
//                                          three seconds from the first
//                                          touch (FIRST_MS is its frame)
//   zuze_bench_child won DIR               opens the progression at the last
//                                          question of the saved level, runs
//                                          and draws a second of it, then
//                                          taps the letters of its answers a
//                                          quarter of a second apart and
//                                          answers as open does for the eight
//                                          seconds from the last tap: the
//                                          level won, the screen between
//                                          levels sliding in (FIRST_MS is the
//                                          last tap's frame)
//   zuze_bench_child pictures FILE...      decodes and keeps every picture,
//                                          holds a 540 x 960 frame, and
//                                          answers its peak resident memory
//
// With ZUZE_BENCH_FRAMES set, the timed modes also write to standard error
// each frame over half a frame: "frame I START END MS", START and END on the
// steady clock (CLOCK_MONOTONIC) in seconds, so that a record of the child
// made with `perf record -k mono` is read for that frame alone
// (`perf report --time START,END`, the engine thread by its --tid).

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchProcess.h"
#include "backend/UserConfiguration.h"
#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "bench/PlainPng.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/storage/UserDefault.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/progression/InterimLayer.h"
#include "games/wordhunt/progression/ProgressionGameLayer.h"
#include "games/wordhunt/progression/ProgressionGameScene.h"
#include "games/wordhunt/progression/ProgressionManager.h"
#include "common/CMenuItemImage.h"
#include "hub/GamePlayButton.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextShaper.h"
#include "host/HostScreens.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/ScriptedSocialService.h"
#include "tests/support/SyncCounter.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The peak resident memory of this process so far, in MiB.
double peakResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 6, "VmHWM:") == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0.0;
}

int answer(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
    // What the measurement asked for is done; the process's teardown is not
    // part of it.
    std::_Exit(0);
}

// A new process on the files of `dir` launched to the hub, with the labels
// shaped from the start as the host shapes them, whose first frame is then
// drawn at 540 x 960 as the screens benchmark draws. Gives the longest
// engine-thread step in seconds: a frame of the splash, or the hub's first
// frame with its drawing.
LaunchFrames launchAndDrawHub(const char* dir, Renderer& renderer, FrameBuffer& frame) {
    newProcess(dir);
    Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
    Director::getInstance()->getOpenGLView()->setFrameSize(540.f, 960.f);
    return launchToHubFrame(&renderer, &frame);
}

double longestStep(const LaunchFrames& frames) { return std::max(frames.longestSplashFrame, frames.firstHubFrame); }

const HostScreen* hostScreenNamed(const std::string& name) {
    for (const HostScreen& s : hostScreens()) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

// Half a second of the hub, paced and drawn: the soonest a player's tap
// comes after it shows.
void settleHub(Renderer& renderer, FrameBuffer& frame) {
    using Steady = std::chrono::steady_clock;
    Director* director = Director::getInstance();
    const Steady::time_point begin = Steady::now();
    for (int i = 0; i < 30; ++i) {
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
        std::this_thread::sleep_until(begin + std::chrono::duration_cast<Steady::duration>(
                                                  std::chrono::duration<double>(kFrame * (i + 1))));
    }
}

// A second of frames paced at 60 Hz, each drawn, before each of which
// `before` does what the player does in it (a tap's handler runs inside a
// frame): "FIRST_MS LONGEST_MS PEAK_MIB SYNCS SYNC_FRAMES", the first frame,
// the longest engine-thread frame of the second, the peak resident memory,
// the fsync and fdatasync calls the engine thread made in the second and how
// many of its frames made one (each waited on the disk).
std::string timeFrames(Renderer& renderer, FrameBuffer& frame, const std::function<void(int frame)>& before,
                       int frames = 60) {
    using Steady = std::chrono::steady_clock;
    Director* director = Director::getInstance();
    test::SyncCounter syncs;
    const Steady::time_point begin = Steady::now();
    double first = 0.0;
    double longest = 0.0;
    int syncFrames = 0;
    // The frames over half a frame, on the steady clock (CLOCK_MONOTONIC):
    // the window to look at in `perf record -k mono` of this process.
    const bool tellFrames = std::getenv("ZUZE_BENCH_FRAMES") != nullptr;
    for (int i = 0; i < frames; ++i) {
        const int syncedBefore = syncs.onThisThread();
        const Steady::time_point start = Steady::now();
        before(i);
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
        const double ms = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
        if (i == 0) first = ms;
        longest = std::max(longest, ms);
        if (tellFrames && ms > 8.0) {
            std::fprintf(stderr, "frame %d %.6f %.6f %.3f\n", i,
                         std::chrono::duration<double>(start.time_since_epoch()).count(),
                         std::chrono::duration<double>(Steady::now().time_since_epoch()).count(), ms);
        }
        if (syncs.onThisThread() > syncedBefore) ++syncFrames;
        std::this_thread::sleep_until(begin + std::chrono::duration_cast<Steady::duration>(
                                                  std::chrono::duration<double>(kFrame * (i + 1))));
    }
    char line[128];
    std::snprintf(line, sizeof line, "%.3f %.3f %.3f %d %d", first, longest, peakResidentMiB(), syncs.onThisThread(),
                  syncFrames);
    return line;
}

// The same, the first frame opening what `opening` asks for.
std::string timeOpening(Renderer& renderer, FrameBuffer& frame, const std::function<void()>& opening,
                        int frames = 60) {
    return timeFrames(
        renderer, frame,
        [&opening](int i) {
            if (i == 0) opening();
        },
        frames);
}

// The running hub's popup manager, or null.
PopUpManager* hubPopUps(Director* director) {
    auto* hub = dynamic_cast<GamesVemba*>(director->getRunningScene());
    return hub != nullptr && hub->getLayer() != nullptr ? hub->getLayer()->getPopUpManager() : nullptr;
}

// Closes the popup the hub shows, if any.
void closeHubPopUp(Director* director) {
    if (PopUpManager* popups = hubPopUps(director)) popups->UnLoadPopUp();
}

// The hub's popup manager, its start-up popup closed and a frame run, ready
// to open popup `type`; null without a hub or a popup of that type.
PopUpManager* hubReadyFor(int type, Renderer& renderer, FrameBuffer& frame) {
    Director* director = Director::getInstance();
    PopUpManager* popups = hubPopUps(director);
    if (popups == nullptr || PopUpRegistry::getInstance()->find(type) == nullptr) return nullptr;
    popups->UnLoadPopUp();
    director->mainLoop(kFrame);
    renderer.renderRunningScene(frame);
    return popups;
}

// The bridge answers that the phone is online, as the host's does: the
// modes that play against others, and the social lists, need it.
void goOnline() { InterfaceManagerInstance::getInstance()->getInterfaceManager()->m_bNetworkAvailable = true; }

// Paced, drawn frames of the running scene for `seconds`.
void runPaced(Renderer& renderer, FrameBuffer& frame, float seconds) {
    using Steady = std::chrono::steady_clock;
    Director* director = Director::getInstance();
    const Steady::time_point begin = Steady::now();
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
        std::this_thread::sleep_until(begin + std::chrono::duration_cast<Steady::duration>(
                                                  std::chrono::duration<double>(kFrame * (i + 1))));
    }
}

// A finger's press and release at `point` (design space), between frames.
void tapAt(const Vec2& point) {
    GLView* view = Director::getInstance()->getOpenGLView();
    view->handleTouchesInDesign(EventTouch::EventCode::BEGAN, {GLView::TouchPoint{0, point}});
    view->handleTouchesInDesign(EventTouch::EventCode::ENDED, {GLView::TouchPoint{0, point}});
}

// A finger's stroke down from `from`, frame `i` of a repeating stroke: down
// at its first frame, 50 points further each frame for twelve, up after,
// and still for the eight frames before the next.
void strokeFrame(const Vec2& from, int i) {
    constexpr int kMoves = 12, kPeriod = 21;
    GLView* view = Director::getInstance()->getOpenGLView();
    const int k = i % kPeriod;
    const Vec2 at(from.x, from.y - 50.f * static_cast<float>(std::min(k, kMoves)));
    if (k == 0) view->handleTouchesInDesign(EventTouch::EventCode::BEGAN, {GLView::TouchPoint{0, at}});
    if (k > 0 && k <= kMoves) view->handleTouchesInDesign(EventTouch::EventCode::MOVED, {GLView::TouchPoint{0, at}});
    if (k == kMoves + 1) view->handleTouchesInDesign(EventTouch::EventCode::ENDED, {GLView::TouchPoint{0, at}});
}

// The node a tap case names: "tile:TAG" the hub's tile of that game tag,
// any other name a node's own.
Node* tapTarget(Node* root, const std::string& name) {
    const std::string tile = "tile:";
    if (name.compare(0, tile.size(), tile) != 0) return test::findByName(root, name);
    auto* hub = dynamic_cast<GamesVemba*>(root);
    if (hub == nullptr || hub->getLayer() == nullptr) return nullptr;
    const int tag = std::atoi(name.c_str() + tile.size());
    for (GamePlayButton* t : hub->getLayer()->getTiles()) {
        if (t->getGamePlayType() == tag) return t;
    }
    return nullptr;
}

std::vector<std::string> commaSeparated(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t comma = text.find(','); ; comma = text.find(',', from)) {
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos) return parts;
        from = comma + 1;
    }
}

// Pending requests as the social service reports them, of every type in
// turn.
std::string pendingRequests(int n) {
    const char* types[] = {"ask_for_hint", "invite", "hint", "invite_accepted"};
    std::string out = "[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) out += ",";
        out += "{\"id\":\"r" + std::to_string(i) + "\",\"type\":\"" + types[i % 4] + "\",\"from\":{\"id\":\"f" +
               std::to_string(i) + "\"},\"message\":\"\"}";
    }
    return out + "]";
}

// Three flicks up a list in a second of frames: each a press low in the
// list, twelve frames of the finger going up 40 points a frame, and the
// release, the list then running on by itself.
void flickUp(const Rect& list, int i) {
    GLView* view = Director::getInstance()->getOpenGLView();
    const int step = i % 20;
    if (i >= 60 || step > 13) return;
    const Vec2 at(list.getMidX(), list.getMinY() + 0.15f * list.size.height + 40.f * static_cast<float>(step));
    const EventTouch::EventCode code = step == 0    ? EventTouch::EventCode::BEGAN
                                       : step == 13 ? EventTouch::EventCode::ENDED
                                                    : EventTouch::EventCode::MOVED;
    view->handleTouchesInDesign(code, {GLView::TouchPoint{0, at}});
}

// The letters the board's answers want, in order, each as a tile to tap.
std::vector<std::string> answerUnits(GameLayer* board) {
    std::vector<std::string> units;
    for (const std::string& word : board->getAnswerGrid()->getWordArray()) LevelManager::split(word, ',', units);
    return units;
}

ClueLetterTile* freeTile(GameLayer* board, const std::string& letter) {
    for (ClueLetterTile* tile : board->getClueGrid()->getClueLetterTileArray()) {
        if (!tile->GetSelected() && tile->getClueLetter() == letter) return tile;
    }
    return nullptr;
}

// The progression opened at the last question of level `level` (0: the
// saved one) by a player long past the tutorials, a second of it run, and
// the letters of its answers tapped a quarter of a second apart but the
// last: the scene and where that last letter is, or an error.
struct LastLetter {
    ProgressionGameScene* scene = nullptr;
    Vec2 point;
    std::string error;
};
LastLetter playToLastLetter(Renderer& renderer, FrameBuffer& frame, int level) {
    LastLetter last;
    Director* director = Director::getInstance();
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("TUTORIAL_COMPLTE", true);
    store->setBoolForKey("ISFIRSTNEWTUT", true);
    me_bTutorialClue = me_bTutorialAnswer = false;
    if (level > 0) store->setIntegerForKey(("PROGRESSION_LEVEL_" + me_Language).c_str(), level);
    store->setIntegerForKey(("PROGRESSION_QUESTION_" + me_Language).c_str(), 2);
    director->replaceScene(hostScreenNamed("progression")->make(""));
    runPaced(renderer, frame, 1.f);
    last.scene = dynamic_cast<ProgressionGameScene*>(director->getRunningScene());
    GameLayer* board = last.scene != nullptr && last.scene->getGameLayer() != nullptr
                           ? last.scene->getGameLayer()->getGameLayer()
                           : nullptr;
    if (board == nullptr) {
        last.error = "error no progression board";
        return last;
    }
    std::vector<std::string> units = answerUnits(board);
    if (units.empty()) {
        last.error = "error no answer";
        return last;
    }
    const std::string final = units.back();
    units.pop_back();
    for (const std::string& unit : units) {
        ClueLetterTile* tile = freeTile(board, unit);
        if (tile == nullptr) {
            last.error = "error no tile " + unit;
            return last;
        }
        tapAt(test::worldCenter(tile->getClueLetterSprite()));
        runPaced(renderer, frame, 0.25f);
    }
    ClueLetterTile* tile = freeTile(board, final);
    if (tile == nullptr) {
        last.error = "error no tile " + final;
        return last;
    }
    last.point = test::worldCenter(tile->getClueLetterSprite());
    return last;
}

// A new process on the files of `dir` launched to the hub, shown half a
// second, the host's screen `name` then opened from it and a second of that
// run and drawn: the running scene. An unknown screen, or a hub that never
// showed, is answered as an error and ends the process.
Scene* openFromHub(const char* dir, const char* name, Renderer& renderer, FrameBuffer& frame) {
    const HostScreen* screen = hostScreenNamed(name);
    if (screen == nullptr) answer("error unknown screen");
    if (!launchAndDrawHub(dir, renderer, frame).reachedHub) answer("error the hub did not show");
    settleHub(renderer, frame);
    Director::getInstance()->replaceScene(screen->make(""));
    runPaced(renderer, frame, 1.f);
    return Director::getInstance()->getRunningScene();
}

// The last level of the first region won, as a player wins it, and the
// screen between levels run until it offers Next on the new region: an
// error, or nothing.
std::string winRegion(Renderer& renderer, FrameBuffer& frame, bool pickerDue) {
    ProgressionManager* progression = ProgressionManager::getInstance();
    if (!progression->initialise() || progression->regions.empty()) return "error no progression";
    const LastLetter last = playToLastLetter(renderer, frame, progression->regions.front()->Number_of_levels);
    if (!last.error.empty()) return last.error;
    // Next opens the background picker by itself when it is due: for a
    // player never shown it, not for one shown it today.
    UserConfiguration* saved = UserConfiguration::getInstance();
    saved->setCountForBgPopup(0);
    saved->setTimeForBgPopup(pickerDue ? std::string() : Clock::ctimeText(Clock::now()));
    tapAt(last.point);
    for (int i = 0; i < 15 * 60; ++i) {
        runPaced(renderer, frame, kFrame);
        const InterimLayer* interim = last.scene->getInterimLayer();
        const CMenuItemImage* next = interim != nullptr ? interim->getNextButton() : nullptr;
        if (interim != nullptr && interim->getContent() == InterimLayer::Content::NewRegionUnlocked &&
            next != nullptr && next->isVisible() && next->isEnabled())
            return "";
    }
    return "error the new region was never offered";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "bare") return answer("ready");
    if (mode == "first" && argc == 3) {
        return answer(firstLaunch(argv[2]) ? "ready" : "error the hub did not show");
    }
    if (mode == "launch" && argc == 3) {
        Renderer renderer;
        FrameBuffer frame(540, 960);
        test::SyncCounter syncs;
        const LaunchFrames frames = launchAndDrawHub(argv[2], renderer, frame);
        if (!frames.reachedHub) return answer("error the hub did not show");
        char line[128];
        std::snprintf(line, sizeof line, "ready longest_step_ms=%.3f frames=%d engine_syncs=%d",
                      longestStep(frames) * 1e3, frames.frames, syncs.onThisThread());
        return answer(line);
    }
    if (mode == "screen" && (argc == 4 || argc == 5)) {
        const HostScreen* screen = hostScreenNamed(argv[3]);
        if (screen == nullptr) return answer("error unknown screen");
        Renderer renderer;
        FrameBuffer frame(540, 960);
        launchAndDrawHub(argv[2], renderer, frame);
        Director* director = Director::getInstance();
        director->replaceScene(screen->make(""));
        const auto second = [&] {
            for (int i = 0; i < 60; ++i) {
                director->mainLoop(kFrame);
                renderer.renderRunningScene(frame);
            }
        };
        second();
        if (argc == 5) {
            if (!openHostGamePopUp(director->getRunningScene(), std::atoi(argv[4])))
                return answer("error no popup manager");
            second();
        }
        const double pictures = static_cast<double>(DecodedPictures::getInstance()->heldBytes()) / (1024.0 * 1024.0);
        char line[96];
        std::snprintf(line, sizeof line, "%.3f %.3f", peakResidentMiB(), pictures);
        return answer(line);
    }
    if (mode == "popup" && argc == 5) {
        Renderer renderer;
        FrameBuffer frame(540, 960);
        Scene* running = openFromHub(argv[2], argv[4], renderer, frame);
        const int type = std::atoi(argv[3]);
        return answer(timeOpening(renderer, frame, [running, type] { openHostGamePopUp(running, type); }));
    }
    if ((mode == "open" || mode == "popup") && argc == 4) {
        const HostScreen* screen = mode == "open" ? hostScreenNamed(argv[3]) : nullptr;
        if (mode == "open" && screen == nullptr) return answer("error unknown screen");
        Renderer renderer;
        FrameBuffer frame(540, 960);
        if (!launchAndDrawHub(argv[2], renderer, frame).reachedHub) return answer("error the hub did not show");
        if (screen != nullptr && screen->ready != nullptr) screen->ready("");
        settleHub(renderer, frame);
        Director* director = Director::getInstance();
        if (screen != nullptr) {
            return answer(timeOpening(renderer, frame, [screen, director] { director->replaceScene(screen->make("")); }));
        }
        const int type = std::atoi(argv[3]);
        // The start-up popups the hub shows are closed in a frame before.
        PopUpManager* popups = hubReadyFor(type, renderer, frame);
        if (popups == nullptr) return answer("error no popup");
        return answer(timeOpening(renderer, frame, [popups, type] { popups->LoadPopUp(type, 0); }));
    }
    if (mode == "tap" && argc == 5) {
        const bool onHub = std::strcmp(argv[3], "hub") == 0;
        const bool pickerDue = std::strcmp(argv[3], "region-won-picker-due") == 0;
        const bool regionWon = pickerDue || std::strcmp(argv[3], "region-won") == 0;
        const HostScreen* screen = onHub || regionWon ? nullptr : hostScreenNamed(argv[3]);
        if (!onHub && !regionWon && screen == nullptr) return answer("error unknown screen");
        Renderer renderer;
        FrameBuffer frame(540, 960);
        if (!launchAndDrawHub(argv[2], renderer, frame).reachedHub) return answer("error the hub did not show");
        goOnline();
        settleHub(renderer, frame);
        Director* director = Director::getInstance();
        if (screen != nullptr) director->replaceScene(screen->make(""));
        if (regionWon) {
            const std::string error = winRegion(renderer, frame, pickerDue);
            if (!error.empty()) return answer(error);
        }
        // A player closes the hub's start-up popup (a free hint to claim)
        // before tapping a tile under it.
        if (onHub) closeHubPopUp(director);
        runPaced(renderer, frame, 1.f);
        if (onHub) closeHubPopUp(director);
        const std::vector<std::string> nodes = commaSeparated(argv[4]);
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            Node* node = tapTarget(director->getRunningScene(), nodes[i]);
            if (node == nullptr) return answer("error no node " + nodes[i]);
            const Vec2 point = test::worldCenter(node);
            if (i + 1 == nodes.size()) return answer(timeOpening(renderer, frame, [point] { tapAt(point); }));
            tapAt(point);
            runPaced(renderer, frame, 1.f);
        }
        return answer("error no node");
    }
    if (mode == "scroll" && argc == 4) {
        const bool inbox = std::strcmp(argv[3], "inbox") == 0;
        const int type = inbox ? 0 : std::atoi(argv[3]);
        Renderer renderer;
        FrameBuffer frame(540, 960);
        if (!launchAndDrawHub(argv[2], renderer, frame).reachedHub) return answer("error the hub did not show");
        goOnline();
        test::ScriptedSocialService* social = test::ScriptedSocialService::install();
        social->loggedIn = true;
        social->pending = pendingRequests(500);
        social->invitable = social->requestable = test::ScriptedSocialService::friends(500);
        settleHub(renderer, frame);
        Director* director = Director::getInstance();
        if (inbox) {
            director->replaceScene(hostScreenNamed("inbox")->make(""));
        } else {
            PopUpManager* popups = hubReadyFor(type, renderer, frame);
            if (popups == nullptr) return answer("error no popup");
            popups->LoadPopUp(type, 0);
        }
        runPaced(renderer, frame, 1.f);
        Node* list = test::findByName(director->getRunningScene(), inbox ? "RequestList" : "FriendList");
        if (list == nullptr) return answer("error no list");
        const Rect box = test::worldBoundingBox(list);
        return answer(timeFrames(renderer, frame, [box](int i) { flickUp(box, i); }));
    }
    if (mode == "scroll" && argc == 5) {
        Renderer renderer;
        FrameBuffer frame(540, 960);
        Node* node = test::findByName(openFromHub(argv[2], argv[3], renderer, frame), argv[4]);
        if (node == nullptr) return answer(std::string("error no node ") + argv[4]);
        const Vec2 from = test::worldCenter(node) + Vec2(0.f, 300.f);
        return answer(timeFrames(
            renderer, frame,
            [from](int i) {
                if (i < 3 * 21) strokeFrame(from, i);
            },
            180));
    }
    if (mode == "won" && argc == 3) {
        Renderer renderer;
        FrameBuffer frame(540, 960);
        if (!launchAndDrawHub(argv[2], renderer, frame).reachedHub) return answer("error the hub did not show");
        settleHub(renderer, frame);
        const LastLetter last = playToLastLetter(renderer, frame, 0);
        if (!last.error.empty()) return answer(last.error);
        const Vec2 point = last.point;
        const std::string line = timeOpening(renderer, frame, [point] { tapAt(point); }, 480);
        if (last.scene->getCurrentScreen() != ProgressionGameScene::kInterimScreen)
            return answer("error the level won did not lead to the screen between levels");
        return answer(line);
    }
    if (mode == "pictures") {
        std::vector<std::vector<unsigned char>> kept;
        double bytes = 0.0;
        for (int i = 2; i < argc; ++i) {
            std::ifstream in(argv[i], std::ios::binary);
            const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            kept.emplace_back();
            bytes += static_cast<double>(decodePlainPngInto(data, kept.back()));
        }
        std::vector<unsigned char> frame(std::size_t{540} * 960 * 4, 0);
        for (std::size_t i = 0; i < frame.size(); i += 4096) frame[i] = 1;
        char line[96];
        std::snprintf(line, sizeof line, "%.3f %.3f", peakResidentMiB(), bytes / (1024.0 * 1024.0));
        return answer(line);
    }
    std::fprintf(stderr, "usage: zuze_bench_child bare | first DIR | launch DIR | screen DIR NAME [TYPE] | open DIR NAME | popup DIR TYPE [SCREEN] | "
                 "tap DIR SCREEN NODES | scroll DIR WHAT | scroll DIR SCREEN NODE | won DIR | pictures FILE...\n");
    return 2;
}
