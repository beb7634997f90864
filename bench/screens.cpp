// Opening each screen the host can open (--scene), from the hub as a
// returning player: the scene built, entered, run for its first frame and
// drawn once at 540 x 960, all on the engine thread (target: within a
// frame, under 16 ms); beside it, a frame of the opened screen drawn again
// (draw_ms, under 3 ms) and the process's resident memory (rss_mib, under
// 64 MiB). The hub is entered again between openings, so each
// opening after the first finds what a return finds.
//
// Baseline row: the least the machine must do to show the same screen once:
// reading and decoding each picture the opened screen holds (libpng's own
// simple interface) and shaping each line of text it shows (Pango, its
// cache emptied first).
//
// The warm rows open the screen once untimed first: they time the openings
// a return finds. The first opening in a fresh process, which finds nothing
// decoded, scaled, shaped or fitted yet, is a row of its own beside the same
// baseline (BM_OpenScreenCold/<screen>, target under 16 ms): five new
// processes launched to the hub as a returning player, each shown the hub
// for half a second and then opening the screen inside a frame, as a tap
// does, and running a second of it paced at 60 Hz, each frame drawn (a
// screen whose pictures are not decoded yet comes in a few frames into it,
// once the workers have readied them; what the row alone works out, such
// as which puzzle it opens at, is done before the hub shows). Its
// time is the fastest of the five opening frames; its counters the fastest
// of the five longest frames of the second (longest_frame_ms, target under
// 16 ms), the highest peak resident memory (rss_peak_mib, under 64 MiB) and
// the most fsync and fdatasync calls the engine thread made in the second
// (engine_syncs) and frames that made one (sync_frames; target: none). The
// popups of the library's table are opened the same way on the hub, warm
// (BM_OpenPopUp/<type>) and cold (BM_OpenPopUpCold/<type>), beside a drawn
// frame of the settled hub (BM_Baseline_OpenPopUp/<type>).
//
// A tap that leads to the next screen, cold (BM_TapCold/<case>, target:
// every frame under 16 ms): five new processes launched to the hub as a
// returning player, each opening the case's screen (or staying on the hub
// for a game's tile), running a second of it drawn and then tapping the
// case's button (pressed and released before a frame, as the host passes a
// click; a stake chosen a second after Multiplayer). Its time is the fastest
// of the five tap frames; longest_frame_ms the fastest of the five longest
// frames of the second from the tap, in which the next screen is built and
// slides in. A list scrolled (BM_ScrollCold/<case>) is timed the same way:
// the inbox or a friend picker, signed in to 500 requests and friends, a
// second of it and then three flicks up its list in a second, beside a
// settled frame of the screen under it. The
// level won of the progression (BM_LevelWonCold) is timed the same way: the
// last letter of a level's last answer tapped, eight seconds of frames from
// it (the level won, the screen between levels sliding in). Beside each, a
// frame of the settled screen the tap is made on, run and drawn
// (BM_Baseline_TapCold/<case>, BM_Baseline_LevelWonCold). Next on the
// screen between levels is tapped there as a player meets it after the
// first region's last level (BM_TapCold/progression-next-region): the
// level played and won as in the level won, its screen run until it offers
// the new region, a second of that and then Next.
//
// The progression map scrolled (BM_ScrollCold/map, target: every frame
// under 16 ms): five new processes each opening the map, running a second of
// it and then dragging a finger across its list in three strokes of 600
// points; the fastest of the five first drag frames, and the fastest of the
// five longest frames of the three seconds from it, in which what the
// strokes bring into view (the map's next region and its picture) is shown.
// Beside it, a frame of the settled map (BM_Baseline_ScrollCold/map).
//
// The memory of each screen as the host runs it, one process per screen
// (BM_ScreenMemory/<screen>, target under 64 MiB): a new process launched to
// the hub as a returning player opens the screen and runs and draws a second
// of it at 540 x 960; its peak resident memory (rss_peak_mib) and the
// decoded picture bytes it holds then (pictures_mib). Beside it, a process of
// the same program and libraries that decodes and keeps every picture the
// screen shows and holds one frame. A popup that opens over a screen is
// measured the same way on that screen, a second more run once it is
// opened on the screen's own popup manager
// (BM_ScreenMemory/<screen>-popup-<type>), and opened cold as the hub's
// popups are, the screen opened and run a second before
// (BM_OpenPopUpCold/<screen>-<type>, beside a frame of the settled screen).

#include <benchmark/benchmark.h>

#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchProcess.h"
#include "bench/ChildProcess.h"
#include "bench/PlainPng.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Scene.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextShaper.h"
#include "host/HostScreens.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60.f;

// The hub as a returning player meets it: a launch before this one left
// its files.
void enterHubReturning(const std::string& dir) {
    firstLaunch(dir);
    newProcess(dir);
    launchToHubFrame();
    Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
    Director::getInstance()->getOpenGLView()->setFrameSize(540.f, 960.f);
}

void backToHub() {
    Director* director = Director::getInstance();
    auto* hub = new GamesVemba(false);
    hub->autorelease();
    director->replaceScene(hub);
    director->mainLoop(kFrame);
    director->mainLoop(kFrame);
}

// The screen asked for and its frames run and drawn until it is in: one,
// or a few more when its switch waits for pictures not decoded yet.
void open(const HostScreen& screen, Renderer& renderer, FrameBuffer& frame) {
    Director* director = Director::getInstance();
    director->replaceScene(screen.make(""));
    do {
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
    } while (director->isBuildingScene());
}

// What an opened screen shows: its pictures' files and its lines of text.
struct Shown {
    std::vector<std::string> pictures;
    std::vector<std::pair<std::string, FontDescription>> lines;
};

void collect(Node* node, std::set<std::string>& pictures, Shown& shown) {
    if (node == nullptr) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        if (Texture2D* texture = sprite->getTexture()) {
            if (!texture->getPath().empty() && pictures.insert(texture->getPath()).second)
                shown.pictures.push_back(texture->getPath());
        }
    }
    if (auto* label = dynamic_cast<Label*>(node)) {
        FontDescription font;
        font.fontName = label->getFontName();
        font.fontSize = label->getRenderingFontSize();
        font.bold = label->isBold();
        font.italics = label->isItalics();
        for (const Label::Line& line : label->getLines()) shown.lines.emplace_back(line.text, font);
    }
    for (Node* child : node->getChildren()) collect(child, pictures, shown);
}


double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The first openings in fresh processes (see the top of the file): five
// child processes on the returning player's files.
void coldOpenings(benchmark::State& state, const std::string& mode, const std::string& what,
                  const std::string& node = "") {
    ScratchDir dir;
    if (!runBenchChild({"first", dir.path}).ok) {
        state.SkipWithError("the first launch failed");
        return;
    }
    constexpr int kRuns = 5;
    double first = 0.0, longest = 0.0, peak = 0.0;
    int syncs = 0, syncFrames = 0;
    for (auto _ : state) {
        for (int run = 0; run < kRuns; ++run) {
            std::vector<std::string> args{mode, dir.path};
            if (!what.empty()) args.push_back(what);
            if (!node.empty()) args.push_back(node);
            const ChildAnswer answer = runBenchChild(args);
            double f = 0.0, l = 0.0, p = 0.0;
            int n = 0, frames = 0;
            if (!answer.ok ||
                std::sscanf(answer.line.c_str(), "%lf %lf %lf %d %d", &f, &l, &p, &n, &frames) != 5) {
                state.SkipWithError(("the child failed: " + answer.line).c_str());
                return;
            }
            if (run == 0 || f < first) first = f;
            if (run == 0 || l < longest) longest = l;
            peak = std::max(peak, p);
            syncs = std::max(syncs, n);
            syncFrames = std::max(syncFrames, frames);
        }
        state.SetIterationTime(first / 1e3);
    }
    state.counters["longest_frame_ms"] = longest;
    state.counters["rss_peak_mib"] = peak;
    state.counters["engine_syncs"] = syncs;
    state.counters["sync_frames"] = syncFrames;
}

struct TapCase {
    const char* name;
    const char* screen;
    const char* node;
    // The host's screen whose settled frame is the baseline, when `screen`
    // is a state the child plays to rather than a screen of the host.
    const char* settledOn = nullptr;
};
// The screen "hub" is the hub itself, a node "tile:TAG" its tile of that
// game tag; several comma-separated nodes are tapped a second apart, the
// last one timed (a stake after Multiplayer). "region-won" is the screen
// between levels once the first region's last level is won and the new
// region offered, the board that level was played on still behind it;
// Next opens the background picker too when the picker is due
// ("region-won-picker-due": a player never shown it).
const TapCase kTapCases[] = {
    {"hub-wordhunt", "hub", "tile:0"},
    {"hub-wordsearch", "hub", "tile:1"},
    {"hub-quilo", "hub", "tile:2"},
    {"hub-snakes", "hub", "tile:3"},
    {"hub-quiz", "hub", "tile:4"},
    {"hub-ludo", "hub", "tile:5"},
    {"hub-retro-snake", "hub", "tile:6"},
    {"hub-wordconnect", "hub", "tile:7"},
    {"hub-retro-brick", "hub", "tile:9"},
    {"home-play", "home", "PlayButton"},
    {"home-challenge", "home", "ChallengeButton"},
    {"home-multiplayer", "home", "MultiplayerButton"},
    {"home-stake", "home", "MultiplayerButton,StakeButton"},
    {"quilo-quest", "quilo-home", "QuestButton"},
    {"quilo-challenge", "quilo-home", "ChallengeButton"},
    {"quilo-multiplayer", "quilo-home", "MultiplayerButton"},
    {"quilo-stake", "quilo-home", "MultiplayerButton,StakeButton"},
    {"wordsearch-quest", "wordsearch-home-returning", "QuestButton"},
    {"wordsearch-challenge", "wordsearch-home-returning", "ChallengeButton"},
    {"wordsearch-multiplayer", "wordsearch-home-returning", "MultiplayerButton"},
    {"wordsearch-stake", "wordsearch-home-returning", "MultiplayerButton,StakeButton"},
    {"quiz-challenge", "quiz-home-returning", "ChallengeButton"},
    {"quiz-multiplayer", "quiz-home-returning", "MultiplayerButton"},
    {"quiz-stake", "quiz-home-returning", "MultiplayerButton,StakeButton"},
    {"wordconnect-quest", "wordconnect-lobby", "WC_PlayButton"},
    {"wordconnect-challenge", "wordconnect-lobby", "WC_ChallengeButton"},
    {"wordconnect-multiplayer", "wordconnect-lobby", "WC_MultiplayerButton"},
    {"wordconnect-stake", "wordconnect-lobby", "WC_MultiplayerButton,StakeButton"},
    {"ludo-computer", "ludo-lobby", "LudoPlayComputer"},
    {"ludo-local", "ludo-lobby", "LudoPlayLocal"},
    {"ludo-local-play", "ludo-lobby", "LudoPlayLocal,ChoosePlayerPlay"},
    {"ludo-multiplayer", "ludo-lobby", "LudoMultiplayer"},
    {"ludo-stake", "ludo-lobby", "LudoMultiplayer,StakeButton"},
    {"snakes-computer", "snakes-lobby", "SnakePlayvsComp"},
    {"snakes-local", "snakes-lobby", "SnakeLocal"},
    {"snakes-local-play", "snakes-lobby", "SnakeLocal,SnakeChoosePlay"},
    {"snakes-multiplayer", "snakes-lobby", "SnakeMultiplayer"},
    {"snakes-stake", "snakes-lobby", "SnakeMultiplayer,StakeButton"},
    {"brick-start", "brick-menu", "BrickStart"},
    {"rsnake-start", "rsnake-menu", "BrickStart"},
    {"progression-next-region", "region-won", "InterimNextButton", "between-levels"},
    {"progression-next-region-picker", "region-won-picker-due", "InterimNextButton", "between-levels"},
};

// A popup opened on a screen's own popup manager (BM_OpenPopUpCold/
// <screen>-<type>, BM_ScreenMemory/<screen>-popup-<type>).
struct ScreenPopUp {
    const char* screen;
    int type;
};
const ScreenPopUp kScreenPopUps[] = {
    {"between-levels", 66},  // the background picker
};

// A list scrolled, cold (BM_ScrollCold/<case>): signed in to a social
// service of 500 friends and 500 pending requests, "inbox" or the popup of
// that type opened on the hub, a second of it, then three flicks up its
// list in a second; or a screen's list named by `node`, dragged across in
// three strokes.
struct ScrollCase {
    const char* name;
    const char* what;
    const char* node;
};
const ScrollCase kScrollCases[] = {
    {"inbox", "inbox", nullptr},
    {"ask-friends", "54", nullptr},
    {"invite-friends", "55", nullptr},
    {"map", "map", "MapList"},
};

const HostScreen* hostScreenNamed(const std::string& name) {
    for (const HostScreen& s : hostScreens()) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

void BM_TapCold(benchmark::State& state, const TapCase* tap) {
    coldOpenings(state, "tap", tap->screen, tap->node);
    state.SetLabel("baseline=BM_Baseline_TapCold");
}

// A drawn frame of a settled screen (the least a frame showing it costs);
// the hub's for null.
void settledFrames(benchmark::State& state, const HostScreen* screen) {
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    Director* director = Director::getInstance();
    if (screen != nullptr) director->replaceScene(screen->make(""));
    for (int i = 0; i < 60; ++i) {
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
    }
    for (auto _ : state) {
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
    }
}

void BM_Baseline_TapCold(benchmark::State& state, const TapCase* tap) {
    settledFrames(state, hostScreenNamed(tap->settledOn != nullptr ? tap->settledOn : tap->screen));
}

void BM_ScrollCold(benchmark::State& state, const ScrollCase* scroll) {
    coldOpenings(state, "scroll", scroll->what, scroll->node != nullptr ? scroll->node : "");
    state.SetLabel("baseline=BM_Baseline_ScrollCold");
}

// The screen under the list, settled: the screen named, the inbox signed
// out, or the hub under a popup.
void BM_Baseline_ScrollCold(benchmark::State& state, const ScrollCase* scroll) {
    const bool screen = scroll->node != nullptr || std::string(scroll->what) == "inbox";
    settledFrames(state, screen ? hostScreenNamed(scroll->what) : nullptr);
}

void BM_LevelWonCold(benchmark::State& state) {
    coldOpenings(state, "won", "");
    state.SetLabel("baseline=BM_Baseline_LevelWonCold");
}

void BM_Baseline_LevelWonCold(benchmark::State& state) {
    settledFrames(state, hostScreenNamed("progression"));
}

void BM_OpenScreen(benchmark::State& state, const HostScreen* screen) {
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    renderer.renderRunningScene(frame);
    // The first opening in this process is not a warm one.
    open(*screen, renderer, frame);
    for (auto _ : state) {
        state.PauseTiming();
        backToHub();
        renderer.renderRunningScene(frame);
        state.ResumeTiming();
        open(*screen, renderer, frame);
    }
    // Beside the opening: a frame of the opened screen drawn again (the
    // fastest of five, target under 3 ms) and the process's resident memory
    // (target under 64 MiB).
    double fastest = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        renderer.renderRunningScene(frame);
        fastest = std::min(fastest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["draw_ms"] = fastest;
    state.counters["rss_mib"] = residentMiB();
    state.SetLabel("baseline=BM_Baseline_OpenScreen");
}

void BM_OpenScreenCold(benchmark::State& state, const HostScreen* screen) {
    coldOpenings(state, "open", screen->name);
    state.SetLabel("baseline=BM_Baseline_OpenScreen");
}

// What the screen shows once opened from the hub as a returning player,
// with the popup of type `popUp` (0: none) opened on it and run a second.
Shown shownBy(const HostScreen& screen, int popUp = 0) {
    Shown shown;
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    open(screen, renderer, frame);
    if (popUp != 0 && openHostGamePopUp(Director::getInstance()->getRunningScene(), popUp)) {
        for (int i = 0; i < 60; ++i) {
            Director::getInstance()->mainLoop(kFrame);
            renderer.renderRunningScene(frame);
        }
    }
    std::set<std::string> pictures;
    collect(Director::getInstance()->getRunningScene(), pictures, shown);
    return shown;
}

void BM_Baseline_OpenScreen(benchmark::State& state, const HostScreen* screen) {
    const Shown shown = shownBy(*screen);
    std::size_t bytes = 0;
    for (auto _ : state) {
        TextShaper::getInstance().clear();
        for (const std::string& path : shown.pictures) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            bytes += decodePlainPng(data);
        }
        float width = 0.f;
        for (const auto& line : shown.lines) width += TextShaper::getInstance().lineWidth(line.first, line.second);
        benchmark::DoNotOptimize(width);
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["pictures"] = static_cast<double>(shown.pictures.size());
    state.counters["lines"] = static_cast<double>(shown.lines.size());
}

// The child's answer "PEAK_MIB PICTURES_MIB" as the row's counters, timed
// from the process's start to its answer.
void runMemoryChild(benchmark::State& state, const std::vector<std::string>& args) {
    ChildAnswer answer;
    for (auto _ : state) {
        answer = runBenchChild(args);
        if (!answer.ok) {
            state.SkipWithError(("the child failed: " + answer.line).c_str());
            return;
        }
        state.SetIterationTime(answer.seconds);
    }
    double peak = 0.0, pictures = 0.0;
    std::sscanf(answer.line.c_str(), "%lf %lf", &peak, &pictures);
    state.counters["rss_peak_mib"] = peak;
    state.counters["pictures_mib"] = pictures;
}

void BM_ScreenMemory(benchmark::State& state, const HostScreen* screen) {
    ScratchDir dir;
    // A launch before leaves the returning player's files.
    if (!runBenchChild({"first", dir.path}).ok) {
        state.SkipWithError("the first launch failed");
        return;
    }
    runMemoryChild(state, {"screen", dir.path, std::string(screen->name)});
    state.SetLabel("baseline=BM_Baseline_ScreenMemory");
}

void BM_Baseline_ScreenMemory(benchmark::State& state, const HostScreen* screen) {
    std::vector<std::string> args{"pictures"};
    for (const std::string& path : shownBy(*screen).pictures) args.push_back(path);
    runMemoryChild(state, args);
}

void BM_ScreenPopUpMemory(benchmark::State& state, const ScreenPopUp* popUp) {
    ScratchDir dir;
    if (!runBenchChild({"first", dir.path}).ok) {
        state.SkipWithError("the first launch failed");
        return;
    }
    runMemoryChild(state, {"screen", dir.path, popUp->screen, std::to_string(popUp->type)});
    state.SetLabel("baseline=BM_Baseline_ScreenMemory");
}

void BM_Baseline_ScreenPopUpMemory(benchmark::State& state, const ScreenPopUp* popUp) {
    std::vector<std::string> args{"pictures"};
    for (const std::string& path : shownBy(*hostScreenNamed(popUp->screen), popUp->type).pictures) args.push_back(path);
    runMemoryChild(state, args);
}

void BM_ScreenPopUpCold(benchmark::State& state, const ScreenPopUp* popUp) {
    coldOpenings(state, "popup", std::to_string(popUp->type), popUp->screen);
    state.SetLabel("baseline=BM_Baseline_OpenPopUp");
}

// A frame of the settled screen under the popup.
void BM_Baseline_ScreenPopUpCold(benchmark::State& state, const ScreenPopUp* popUp) {
    settledFrames(state, hostScreenNamed(popUp->screen));
}

// A popup of the library's table opened on the hub, warm: each iteration
// opens it again on a hub entered anew, after an untimed first opening.
// The hub entered anew and drawn, its start-up popups closed: its popup
// manager, or null.
PopUpManager* freshHubPopUps(Renderer& renderer, FrameBuffer& frame) {
    backToHub();
    renderer.renderRunningScene(frame);
    auto* hub = dynamic_cast<GamesVemba*>(Director::getInstance()->getRunningScene());
    PopUpManager* popups = hub != nullptr && hub->getLayer() != nullptr ? hub->getLayer()->getPopUpManager() : nullptr;
    if (popups != nullptr) popups->UnLoadPopUp();
    return popups;
}

void openPopUp(PopUpManager* popups, int type, Renderer& renderer, FrameBuffer& frame) {
    popups->LoadPopUp(type, 0);
    Director::getInstance()->mainLoop(kFrame);
    renderer.renderRunningScene(frame);
}

void BM_OpenPopUp(benchmark::State& state, int type) {
    state.SetLabel("baseline=BM_Baseline_OpenPopUp");
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    PopUpManager* popups = freshHubPopUps(renderer, frame);
    if (popups == nullptr) {
        state.SkipWithError("the hub has no popups");
        return;
    }
    // The first opening in this process is not a warm one.
    openPopUp(popups, type, renderer, frame);
    for (auto _ : state) {
        state.PauseTiming();
        popups = freshHubPopUps(renderer, frame);
        state.ResumeTiming();
        if (popups == nullptr) {
            state.SkipWithError("the hub has no popups");
            return;
        }
        openPopUp(popups, type, renderer, frame);
    }
}

void BM_OpenPopUpCold(benchmark::State& state, int type) {
    coldOpenings(state, "popup", std::to_string(type));
    state.SetLabel("baseline=BM_Baseline_OpenPopUp");
}

// Baseline of each popup: a frame of the settled hub under it, run and
// drawn (the least a frame that shows the popup costs).
void BM_Baseline_OpenPopUp(benchmark::State& state, int /*type*/) {
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    Director* director = Director::getInstance();
    for (int i = 0; i < 60; ++i) director->mainLoop(kFrame);
    for (auto _ : state) {
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
    }
}

// A cold row of a case, BM_<family>Cold/<case>, beside its baseline.
template <typename Case>
void registerCase(const std::string& family, const Case& c, void (*row)(benchmark::State&, const Case*),
                  void (*baseline)(benchmark::State&, const Case*)) {
    const std::string name = c.name;
    benchmark::RegisterBenchmark(("BM_" + family + "Cold/" + name).c_str(), row, &c)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark(("BM_Baseline_" + family + "Cold/" + name).c_str(), baseline, &c)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
}

const bool registered = [] {
    for (int type : PopUpRegistry::getInstance()->types()) {
        benchmark::RegisterBenchmark(("BM_OpenPopUp/" + std::to_string(type)).c_str(), BM_OpenPopUp, type)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_OpenPopUpCold/" + std::to_string(type)).c_str(), BM_OpenPopUpCold, type)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Baseline_OpenPopUp/" + std::to_string(type)).c_str(), BM_Baseline_OpenPopUp,
                                     type)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    PopUpRegistry::destroyInstance();
    for (const TapCase& tap : kTapCases) registerCase("Tap", tap, BM_TapCold, BM_Baseline_TapCold);
    for (const ScrollCase& scroll : kScrollCases) registerCase("Scroll", scroll, BM_ScrollCold, BM_Baseline_ScrollCold);
    benchmark::RegisterBenchmark("BM_LevelWonCold", BM_LevelWonCold)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_Baseline_LevelWonCold", BM_Baseline_LevelWonCold)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(20);
    for (const ScreenPopUp& popUp : kScreenPopUps) {
        const std::string opened = std::string(popUp.screen) + "-" + std::to_string(popUp.type);
        const std::string shown = std::string(popUp.screen) + "-popup-" + std::to_string(popUp.type);
        benchmark::RegisterBenchmark(("BM_OpenPopUpCold/" + opened).c_str(), BM_ScreenPopUpCold, &popUp)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Baseline_OpenPopUp/" + opened).c_str(), BM_Baseline_ScreenPopUpCold, &popUp)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RegisterBenchmark(("BM_ScreenMemory/" + shown).c_str(), BM_ScreenPopUpMemory, &popUp)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Baseline_ScreenMemory/" + shown).c_str(), BM_Baseline_ScreenPopUpMemory,
                                     &popUp)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    for (const HostScreen& screen : hostScreens()) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("BM_OpenScreen/" + name).c_str(), BM_OpenScreen, &screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_OpenScreenCold/" + name).c_str(), BM_OpenScreenCold, &screen)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Baseline_OpenScreen/" + name).c_str(), BM_Baseline_OpenScreen, &screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_ScreenMemory/" + name).c_str(), BM_ScreenMemory, &screen)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark(("BM_Baseline_ScreenMemory/" + name).c_str(), BM_Baseline_ScreenMemory, &screen)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
