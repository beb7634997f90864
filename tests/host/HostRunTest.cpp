// The desktop host: its frame clock, its options, and the program itself run
// as a person runs it, headless and in a window under Xvfb with a real click.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "host/FrameClock.h"
#include "host/HostOptions.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(FrameClockTest, StepsWholeIntervalsAndCatchesUpOnlyAFewAfterAStall) {
    const double f = 1.0 / 60.0;
    struct Case {
        const char* name;
        std::vector<double> walls;  // wall time between frames
        std::vector<int> steps;     // steps run after each
    };
    const Case cases[] = {
        {"in step", {f, f, f}, {1, 1, 1}},
        {"half frames bank up", {f / 2, f / 2, f / 2, f / 2}, {0, 1, 0, 1}},
        {"one slow frame catches up", {3 * f}, {3}},
        {"a stall catches up four and drops the rest", {20 * f, f / 2, f / 2}, {4, 0, 1}},
        {"time going backwards counts as none", {-1.0, f}, {0, 1}},
        {"a fast machine waits", {f / 10, f / 10}, {0, 0}},
    };
    for (const Case& c : cases) {
        FrameClock clock;
        for (std::size_t i = 0; i < c.walls.size(); ++i)
            EXPECT_EQ(clock.advance(c.walls[i], f), c.steps[i]) << c.name << ", frame " << i;
    }
    FrameClock clock;
    clock.advance(f / 4, f);
    EXPECT_NEAR(clock.untilNextStep(f), 0.75 * f, 1e-9);
    // Another interval (30 frames a second) is stepped as asked.
    EXPECT_EQ(clock.advance(2.0 / 30.0, 1.0 / 30.0), 2);
}

TEST(HostOptionsTest, PicturesAreTakenInTheOrderGiven) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostOptions({"--screenshot", "2=a.png", "--screenshot", "0.5=b.png", "--headless", "4"}, o,
                                 error));
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_DOUBLE_EQ(o.screenshots[1].first, 0.5);
    EXPECT_EQ(o.screenshots[1].second, "b.png");
    EXPECT_EQ(o.display, HostOptions::Display::HEADLESS);
}

#ifdef ZUZE_HOST_BINARY

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run(const std::string& command) {
    Outcome r;
    std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
    const int status = pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

bool commandExists(const std::string& name) { return run("command -v " + name).status == 0; }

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

TEST_F(HostProgramTest, HelpSaysWhatTheBridgeAnswersAndBadAssetsAreClearErrors) {
    Outcome help = run(host() + " --help");
    EXPECT_EQ(help.status, 0);
    for (const char* needle : {"--screenshot", "--fresh", "--offline", "--bonus-time", "--quiz-flags",
                               "--profile-name", "back key", "network"})
        EXPECT_NE(help.output.find(needle), std::string::npos) << needle;

    Outcome missing = run(host() + " --assets " + dir + "nowhere --headless 1");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("does not exist"), std::string::npos) << missing.output;
    mkdir((dir + "empty").c_str(), 0755);
    Outcome empty = run(host() + " --assets " + dir + "empty --headless 1");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.output.find("is empty"), std::string::npos) << empty.output;
}

TEST_F(HostProgramTest, HeadlessRunWritesTheHubAsDrawnAndReportsTheFirstLaunchAndTheTimeAway) {
    const std::string picture = dir + "hub.png";
    Outcome r = run(host() + " --fresh --frame 270x480 --headless 4 --background-at 2 --foreground-at 3" +
                    " --screenshot 3.5=" + picture);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("headless (no display)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("first launch      yes"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("pictures written  1"), std::string::npos) << r.output;
    const auto away = r.output.find("in the background ");
    ASSERT_NE(away, std::string::npos) << r.output;
    const double seconds = std::strtod(r.output.c_str() + away + 18, nullptr);
    EXPECT_GE(seconds, 0.95) << r.output;
    EXPECT_LE(seconds, 1.3) << r.output;
    int w = 0, h = 0;
    const std::vector<unsigned char> px = pixels(picture, w, h);
    ASSERT_EQ(w, 270);
    ASSERT_EQ(h, 480);
    // A fresh install shows the consent popup over the hub: light pixels in
    // the middle fifth, none of it a blank frame.
    int light = 0;
    for (int y = 2 * h / 5; y < 3 * h / 5; ++y)
        for (int x = 0; x < w; ++x)
            if (px[(y * w + x) * 4] > 150) ++light;
    EXPECT_GT(light, 20);
}

TEST_F(HostProgramTest, ClickOnAPopupButtonInTheXvfbWindowClosesIt) {
    ASSERT_TRUE(commandExists("xvfb-run") && commandExists("xdotool"))
        << "xvfb-run and xdotool come with scripts/setup";
    // The hub stand-in has no button of its own yet: the coin store is
    // opened on it, and its close button is clicked where the host says it
    // came to rest. Pictures before and after the click, and the node tree
    // at the end, show whether the button did what it does.
    const std::string before = dir + "before.png";
    const std::string after = dir + "after.png";
    const std::string log = dir + "host.log";
    const std::string script =
        // Software drawing: the same frame, without a GL driver in the test.
        "SDL_RENDER_DRIVER=software " + std::string(ZUZE_HOST_BINARY) +
        " --fresh --window --scale 1 --frame 270x480 --popup 2 --where CloseButton --seconds 60 --tree" +
        " --screenshot 5=" + before + " --screenshot 9=" + after + " > " + log + " 2>&1 & pid=$!;" +
        " wid=$(xdotool search --sync --name zuze | head -1); sleep 6.5;" +
        " for i in $(seq 1 100); do grep -q 'CloseButton at frame' " + log + " && break; sleep 0.1; done;" +
        " set -- $(sed -n 's/.*CloseButton at frame (\\([0-9]*\\), \\([0-9]*\\)).*/\\1 \\2/p' " + log + ");" +
        " xdotool mousemove --window \"$wid\" \"$1\" \"$2\" click 1;" +
        // Asked to quit (as closing the window asks), the app goes to the
        // background before the program ends.
        " sleep 3; kill -TERM $pid; wait $pid";
    std::string quoted;
    for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    Outcome r = run("xvfb-run -a -s '-screen 0 600x800x24' sh -c '" + quoted + "'");
    std::ifstream logFile(log);
    const std::string text((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_EQ(r.status, 0) << r.output << text;
    EXPECT_NE(text.find("window: frame 270x480"), std::string::npos) << text;
    EXPECT_NE(text.find("opening popup 2"), std::string::npos) << text;
    ASSERT_NE(text.find("CloseButton at frame"), std::string::npos) << text;
    EXPECT_NE(text.find("window closed: to the background"), std::string::npos) << text;
    // Closed: the coin store is gone from the hub.
    const auto treeAt = text.find("--- node tree");
    ASSERT_NE(treeAt, std::string::npos) << text;
    EXPECT_EQ(text.find("name=\"BuyCoinsPopUp\"", treeAt), std::string::npos) << text;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const std::vector<unsigned char> a = pixels(before, w1, h1);
    const std::vector<unsigned char> b = pixels(after, w2, h2);
    ASSERT_EQ(w1, 270);
    ASSERT_EQ(w2, 270);
    ASSERT_EQ(a.size(), b.size());
    // The store dims the hub behind it: its white title shows again once
    // the store is closed.
    auto whiteAtTheTop = [&](const std::vector<unsigned char>& px) {
        int white = 0;
        for (int y = 0; y < h1 / 12; ++y)
            for (int x = 0; x < w1; ++x) {
                const unsigned char* p = &px[(static_cast<std::size_t>(y) * w1 + x) * 4];
                if (p[0] > 200 && p[1] > 200 && p[2] > 200) ++white;
            }
        return white;
    };
    EXPECT_EQ(whiteAtTheTop(a), 0) << text;
    EXPECT_GT(whiteAtTheTop(b), 20) << text;
}

#endif

}  // namespace
