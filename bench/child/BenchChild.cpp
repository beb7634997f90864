// The processes the launch and memory figures start, one per measurement,
// as a phone starts the app: each writes one line to its standard output
// when it has done what it was asked, and then ends without tearing down.
//
//   zuze_bench_child bare                  answers from main: a process of
//                                          this program and its libraries
//   zuze_bench_child launch DIR            answers at the hub's first frame,
//                                          drawn at 540 x 960, on the files
//                                          DIR holds, with the longest
//                                          engine-thread step on the way
//   zuze_bench_child screen DIR NAME       opens the host's screen NAME from
//                                          the hub, runs and draws a second
//                                          of it at 540 x 960, and answers its
//                                          peak resident memory and the
//                                          decoded picture bytes held
//   zuze_bench_child open DIR NAME         opens the host's screen NAME from
//                                          the hub, runs and draws a second of
//                                          it paced at 60 Hz, and answers its
//                                          first frame and longest frame (ms)
//   zuze_bench_child popup DIR TYPE        the same for the popup TYPE shown
//                                          on the hub
//   zuze_bench_child pictures FILE...      decodes and keeps every picture,
//                                          holds a 540 x 960 frame, and
//                                          answers its peak resident memory

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchProcess.h"
#include "bench/PlainPng.h"
#include "engine/2d/DecodedPictures.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextShaper.h"
#include "host/HostScreens.h"
#include "popups/PopUpManager.h"
#include "popups/PopUpRegistry.h"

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
double launchAndDrawHub(const char* dir, Renderer& renderer, FrameBuffer& frame) {
    newProcess(dir);
    Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
    Director::getInstance()->getOpenGLView()->setFrameSize(540.f, 960.f);
    const LaunchFrames frames = launchToHubFrame(&renderer, &frame);
    return std::max(frames.longestSplashFrame, frames.firstHubFrame);
}

const HostScreen* hostScreenNamed(const std::string& name) {
    for (const HostScreen& s : hostScreens()) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

// A second of frames after an opening asked for in the frame before,
// paced at 60 Hz and each drawn: "FIRST_MS LONGEST_MS", the opening's
// frame and the longest engine-thread frame of the second.
std::string timeOpening(Renderer& renderer, FrameBuffer& frame) {
    using Steady = std::chrono::steady_clock;
    Director* director = Director::getInstance();
    const Steady::time_point begin = Steady::now();
    double first = 0.0;
    double longest = 0.0;
    for (int i = 0; i < 60; ++i) {
        const Steady::time_point start = Steady::now();
        director->mainLoop(kFrame);
        renderer.renderRunningScene(frame);
        const double ms = std::chrono::duration<double, std::milli>(Steady::now() - start).count();
        if (i == 0) first = ms;
        longest = std::max(longest, ms);
        std::this_thread::sleep_until(begin + std::chrono::duration_cast<Steady::duration>(
                                                  std::chrono::duration<double>(kFrame * (i + 1))));
    }
    char line[64];
    std::snprintf(line, sizeof line, "%.3f %.3f", first, longest);
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "bare") return answer("ready");
    if (mode == "launch" && argc == 3) {
        Renderer renderer;
        FrameBuffer frame(540, 960);
        const double longest = launchAndDrawHub(argv[2], renderer, frame);
        char line[64];
        std::snprintf(line, sizeof line, "ready longest_step_ms=%.3f", longest * 1e3);
        return answer(line);
    }
    if (mode == "screen" && argc == 4) {
        const HostScreen* screen = hostScreenNamed(argv[3]);
        if (screen == nullptr) return answer("error unknown screen");
        Renderer renderer;
        FrameBuffer frame(540, 960);
        launchAndDrawHub(argv[2], renderer, frame);
        Director* director = Director::getInstance();
        director->replaceScene(screen->make(""));
        for (int i = 0; i < 60; ++i) {
            director->mainLoop(kFrame);
            renderer.renderRunningScene(frame);
        }
        const double pictures = static_cast<double>(DecodedPictures::getInstance()->heldBytes()) / (1024.0 * 1024.0);
        char line[96];
        std::snprintf(line, sizeof line, "%.3f %.3f", peakResidentMiB(), pictures);
        return answer(line);
    }
    if ((mode == "open" || mode == "popup") && argc == 4) {
        const HostScreen* screen = mode == "open" ? hostScreenNamed(argv[3]) : nullptr;
        if (mode == "open" && screen == nullptr) return answer("error unknown screen");
        Renderer renderer;
        FrameBuffer frame(540, 960);
        launchAndDrawHub(argv[2], renderer, frame);
        Director* director = Director::getInstance();
        if (screen != nullptr) {
            director->replaceScene(screen->make(""));
        } else {
            auto* hub = dynamic_cast<GamesVemba*>(director->getRunningScene());
            const int type = std::atoi(argv[3]);
            if (hub == nullptr || hub->getLayer() == nullptr || hub->getLayer()->getPopUpManager() == nullptr ||
                PopUpRegistry::getInstance()->find(type) == nullptr)
                return answer("error no popup");
            PopUpManager* popups = hub->getLayer()->getPopUpManager();
            popups->UnLoadPopUp();
            popups->LoadPopUp(type, 0);
        }
        return answer(timeOpening(renderer, frame));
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
    std::fprintf(stderr, "usage: zuze_bench_child bare | launch DIR | screen DIR NAME | open DIR NAME | popup DIR TYPE | "
                 "pictures FILE...\n");
    return 2;
}
