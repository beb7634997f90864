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
// Each row also gives the first opening in a fresh process (cold_first_ms,
// and the longest frame of the second after it, cold_longest_frame_ms;
// target: under 16 ms), the fastest of three. The popups of the library's
// table are opened the same way on the hub (BM_OpenPopUp/<type>), beside a
// drawn frame of the settled hub (BM_Baseline_OpenPopUp/<type>).
//
// The memory of each screen as the host runs it, one process per screen
// (BM_ScreenMemory/<screen>, target under 64 MiB): a new process launched to
// the hub as a returning player opens the screen and runs and draws a second
// of it at 540 x 960; its peak resident memory (rss_peak_mib) and the
// decoded picture bytes it holds then (pictures_mib). Beside it, a process of
// the same program and libraries that decodes and keeps every picture the
// screen shows and holds one frame.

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
    newProcess(dir);
    launchToHubFrame();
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

void open(const HostScreen& screen, Renderer& renderer, FrameBuffer& frame) {
    Director* director = Director::getInstance();
    director->replaceScene(screen.make(""));
    director->mainLoop(kFrame);
    renderer.renderRunningScene(frame);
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

// The first opening in a fresh process, which finds nothing decoded,
// scaled, shaped or fitted yet: three child processes on the returning
// player's files, each timing the opening's frame and the longest frame of
// the second after it (run and drawn, paced at 60 Hz); the fastest of each
// as the row's cold counters.
bool coldOpenings(benchmark::State& state, const std::string& mode, const std::string& what) {
    ScratchDir dir;
    if (!runBenchChild({"launch", dir.path}).ok) {
        state.SkipWithError("the first launch failed");
        return false;
    }
    double first = 0.0, longest = 0.0;
    for (int run = 0; run < 3; ++run) {
        const ChildAnswer answer = runBenchChild({mode, dir.path, what});
        double f = 0.0, l = 0.0;
        if (!answer.ok || std::sscanf(answer.line.c_str(), "%lf %lf", &f, &l) != 2) {
            state.SkipWithError(("the child failed: " + answer.line).c_str());
            return false;
        }
        if (run == 0 || f < first) first = f;
        if (run == 0 || l < longest) longest = l;
    }
    state.counters["cold_first_ms"] = first;
    state.counters["cold_longest_frame_ms"] = longest;
    return true;
}

void BM_OpenScreen(benchmark::State& state, const HostScreen* screen) {
    if (!coldOpenings(state, "open", screen->name)) return;
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    renderer.renderRunningScene(frame);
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

// What the screen shows once opened from the hub as a returning player.
Shown shownBy(const HostScreen& screen) {
    Shown shown;
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    open(screen, renderer, frame);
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
    if (!runBenchChild({"launch", dir.path}).ok) {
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

// A popup of the library's table opened on the hub, cold (as above) and
// warm: each warm iteration opens it again on a hub entered anew.
void BM_OpenPopUp(benchmark::State& state, int type) {
    if (!coldOpenings(state, "popup", std::to_string(type))) return;
    ScratchDir dir;
    enterHubReturning(dir.path);
    Renderer renderer;
    FrameBuffer frame(540, 960);
    for (auto _ : state) {
        state.PauseTiming();
        backToHub();
        renderer.renderRunningScene(frame);
        auto* hub = dynamic_cast<GamesVemba*>(Director::getInstance()->getRunningScene());
        PopUpManager* popups = hub != nullptr && hub->getLayer() != nullptr ? hub->getLayer()->getPopUpManager() : nullptr;
        if (popups == nullptr) {
            state.SkipWithError("the hub has no popups");
            return;
        }
        popups->UnLoadPopUp();
        state.ResumeTiming();
        popups->LoadPopUp(type, 0);
        Director::getInstance()->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
    }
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

const bool registered = [] {
    for (int type : PopUpRegistry::getInstance()->types()) {
        benchmark::RegisterBenchmark(("BM_OpenPopUp/" + std::to_string(type)).c_str(), BM_OpenPopUp, type)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark(("BM_Baseline_OpenPopUp/" + std::to_string(type)).c_str(), BM_Baseline_OpenPopUp,
                                     type)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    PopUpRegistry::destroyInstance();
    for (const HostScreen& screen : hostScreens()) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("BM_OpenScreen/" + name).c_str(), BM_OpenScreen, &screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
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
