// The host program run as a person runs it: headless, and in a window under
// Xvfb driven by real clicks and keys. Shared by the host's own tests and by
// each game's run from the hub.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "tests/support/EngineTest.h"

#ifdef ZUZE_HOST_BINARY

namespace zuze_host_test {

using Outcome = engine::test::CommandOutcome;

inline Outcome run(const std::string& command) { return engine::test::runCommand(command); }

inline bool commandExists(const std::string& name) { return run("command -v " + name).status == 0; }

class HostProgramTest : public ::testing::Test {
protected:
    void SetUp() override { dir = engine::test::makeTempDir("zuze-host-test-"); }
    void TearDown() override { engine::test::removeTree(dir); }
    std::string host() const { return std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + ZUZE_HOST_BINARY; }

    // Pixels of the picture (straight RGBA), or empty when it cannot be read.
    static std::vector<unsigned char> pixels(const std::string& path, int& w, int& h) {
        engine::Image image;
        if (!image.initWithImageFile(path, true)) return {};
        w = image.getWidth();
        h = image.getHeight();
        return *image.getPixels();
    }

    std::string dir;
};

// The host in a window under Xvfb, driven as a person drives it: each step
// waits on what the host itself says (where a button came to rest once it
// takes taps, that it is gone, that the hub takes taps) rather than on the
// clock, so a loaded machine only makes the run slower. The steps are a
// shell script that may use
//   waitfor TEXT [N]  until the host has said TEXT N times (default once)
//   click NAME        a click where the host last said NAME came to rest
//   key KEY           a key press in the window (Escape is the back key)
// Once they are done the host is asked to quit, as closing the window asks.
class HostWindowTest : public HostProgramTest {
protected:
    struct Run {
        int status = -1;
        std::string output;  // of xvfb-run and the steps
        std::string log;     // what the host printed
        std::string failure() const { return output + "\n--- host ---\n" + log; }
    };

    // `env` goes before the host's command (NAME=VALUE ...).
    Run runInWindow(const std::string& hostArgs, const std::string& steps, const std::string& env = "") {
        const std::string log = dir + "host.log";
        const std::string script =
            "log='" + log + "'\n"
            // Three minutes a wait: a sanitizer build among a full parallel suite
            // draws a window's frames many times slower than alone.
            "waitfor() { for i in $(seq 1 1800); do"
            " [ \"$(grep -cF \"$1\" \"$log\")\" -ge \"${2:-1}\" ] && return 0; sleep 0.1; done;"
            " echo \"timed out waiting for: $1\"; kill -TERM $pid; wait $pid; exit 3; }\n"
            "click() { set -- $(grep -F \"$1 at frame\" \"$log\" | tail -1 |"
            " sed -n 's/.* at frame (\\([0-9]*\\), \\([0-9]*\\)).*/\\1 \\2/p');"
            " xdotool mousemove --window \"$wid\" \"$1\" \"$2\" click 1; }\n"
            "key() { xdotool key \"$1\"; }\n"
            // Software drawing: the same frame, without a GL driver in the test.
            "SDL_RENDER_DRIVER=software " + env + " " + std::string(ZUZE_HOST_BINARY) +
            " --window --scale 1 --frame 270x480 --seconds 600 " + hostArgs + " > \"$log\" 2>&1 & pid=$!\n"
            "wid=$(timeout 120 xdotool search --sync --name zuze | head -1)\n"
            "[ -n \"$wid\" ] || { echo \"no window came up\"; kill -TERM $pid; wait $pid; exit 3; }\n" + steps +
            "\nkill -TERM $pid; wait $pid\n";
        const std::string file = dir + "steps.sh";
        std::ofstream(file) << script;
        Run r;
        Outcome o = run("xvfb-run -a -s '-screen 0 600x800x24' sh " + file);
        r.status = o.status;
        r.output = o.output;
        std::ifstream logFile(log);
        r.log.assign(std::istreambuf_iterator<char>(logFile), std::istreambuf_iterator<char>());
        return r;
    }

    // Where each text first appears in the log, in the order given; npos
    // for the first that is missing or out of order.
    static bool inOrder(const std::string& log, const std::vector<std::string>& texts, std::string& missing) {
        std::size_t at = 0;
        for (const std::string& t : texts) {
            at = log.find(t, at);
            if (at == std::string::npos) {
                missing = t;
                return false;
            }
            at += t.size();
        }
        return true;
    }

    // The pictures the host wrote at the reports that say `what`, in the
    // order written.
    std::vector<std::string> stepPictures(const std::string& what) const {
        std::string name;
        for (char c : what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
        std::vector<std::string> found;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d)) {
                // "NNN-what.png": the number orders them, the rest names the report.
                const std::string file = e->d_name;
                const std::size_t dash = file.find('-');
                if (dash != std::string::npos && file.compare(dash + 1, name.size(), name) == 0) found.push_back(dir + file);
            }
            closedir(d);
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    std::vector<unsigned char> stepPicture(const std::string& what, bool last = false) const {
        const std::vector<std::string> files = stepPictures(what);
        int w = 0, h = 0;
        std::vector<unsigned char> px = files.empty() ? std::vector<unsigned char>() : pixels(last ? files.back() : files.front(), w, h);
        return w == 270 && h == 480 ? px : std::vector<unsigned char>();
    }

    // The share of pixels of two pictures of the same size that differ.
    static double differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        if (a.size() != b.size() || a.empty()) return 1.0;
        std::size_t n = 0;
        for (std::size_t i = 0; i < a.size(); i += 4)
            n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30;
        return static_cast<double>(n) / static_cast<double>(a.size() / 4);
    }

    void SetUp() override {
        HostProgramTest::SetUp();
        if (!commandExists("xvfb-run") || !commandExists("xdotool"))
            FAIL() << "xvfb-run and xdotool come with scripts/setup";
    }
};

}  // namespace zuze_host_test

#endif
