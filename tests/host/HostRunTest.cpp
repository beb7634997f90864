// The desktop host: its frame clock, its options, and the program itself run
// as a person runs it, headless and in a window under Xvfb with real clicks
// and keys.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "host/FrameClock.h"
#include "host/HostOptions.h"
#include "tests/host/HostWindow.h"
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

TEST(HostOptionsTest, WatchesVariantsAndPurchaseAnswersAreTakenAsGivenAndBadOnesRefused) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostOptions({"--where", "OkButton", "--where", "Word Hunt", "--variant",
                                  "zandri_reward_video_coin=0", "--purchases", "cancel"},
                                 o, error))
        << error;
    EXPECT_EQ(o.where, (std::vector<std::string>{"OkButton", "Word Hunt"}));
    ASSERT_EQ(o.variants.size(), 1u);
    EXPECT_EQ(o.variants[0], (std::pair<std::string, int>{"zandri_reward_video_coin", 0}));
    EXPECT_EQ(o.purchases, HostOptions::Purchases::CANCEL);
    EXPECT_EQ(HostOptions().purchases, HostOptions::Purchases::OK);
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--purchases", "maybe"}, {"--purchases"}, {"--variant", "x"},
          {"--variant", "=1"}, {"--variant", "x="}, {"--variant", "x=1y"}, {"--variant", "x=-1"}}) {
        HostOptions b;
        std::string e;
        EXPECT_FALSE(parseHostOptions(bad, b, e)) << bad[0] << " " << (bad.size() > 1 ? bad[1] : "");
        EXPECT_FALSE(e.empty());
    }
}

// Options that used to be taken in silence: a language that is not one of
// the twelve and a popup beside a scene are errors; an experiment this
// build does not read is a warning, and the variant is still set.
TEST(HostOptionsTest, UnknownLanguagesAndAPopupBesideASceneAreRefusedAndUnknownExperimentsWarned) {
    struct Case {
        std::vector<std::string> args;
        bool accepted;
        const char* said;  // in the error, or in the one warning; "" for a clean parse
    };
    const Case cases[] = {
        {{"--language", "HINDI"}, true, ""},
        {{"--language", "PUNJABI", "--scene", "home"}, true, ""},
        {{"--language", "KLINGON"}, false, "one of the twelve"},
        {{"--language", "hindi"}, true, ""},
        {{"--language", ""}, false, "one of the twelve"},
        {{"--scene", "home", "--popup", "3"}, false, "--popup"},
        {{"--popup", "3"}, true, ""},
        {{"--variant", "zandri_reward_video_coin=2"}, true, ""},
        {{"--variant", "zandri_reward_vidoe_coin=2"}, true, "no experiment called zandri_reward_vidoe_coin"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        HostOptions o;
        std::string error;
        ASSERT_EQ(parseHostOptions(c.args, o, error), c.accepted) << error;
        const std::string said = c.accepted ? (o.warnings.empty() ? "" : o.warnings.at(0)) : error;
        if (*c.said == '\0') {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        }
        if (c.accepted) {
            EXPECT_LE(o.warnings.size(), 1u);
        }
    }
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parseHostOptions({"--variant", "zandri_nothing=4"}, o, error));
    EXPECT_EQ(o.variants, (std::vector<std::pair<std::string, int>>{{"zandri_nothing", 4}}));
}

#ifdef ZUZE_HOST_BINARY

using namespace zuze_host_test;


TEST_F(HostProgramTest, HelpSaysWhatTheBridgeAnswersAndBadAssetsAreClearErrors) {
    Outcome help = run(host() + " --help");
    EXPECT_EQ(help.status, 0);
    for (const char* needle : {"--screenshot", "--fresh", "--offline", "--bonus-time", "--quiz-flags",
                               "--profile-name", "--sign-in", "back key", "network"})
        EXPECT_NE(help.output.find(needle), std::string::npos) << needle;

    Outcome missing = run(host() + " --assets " + dir + "nowhere --headless 1");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("does not exist"), std::string::npos) << missing.output;
    mkdir((dir + "empty").c_str(), 0755);
    Outcome empty = run(host() + " --assets " + dir + "empty --headless 1");
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.output.find("is empty"), std::string::npos) << empty.output;
}

// A file given as a directory, a directory without the assets and a
// relative --assets path: each said plainly, the relative path taken from
// the current directory.
TEST_F(HostProgramTest, FilesForDirectoriesAndFoldersWithoutTheAssetsAreSaidAndRelativeAssetsWork) {
    const std::string file = dir + "a-file";
    std::ofstream(file) << "x";
    struct Case {
        std::string options;
        int status;
        const char* said;
    };
    mkdir((dir + "other").c_str(), 0755);
    std::ofstream(dir + "other/readme.txt") << "not the assets";
    const Case cases[] = {
        {"--assets " + file, 2, "is a file"},
        {"--writable " + file, 2, "is a file"},
        {"--assets " + dir + "other", 2, "holds no packaged assets"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Outcome r = run(host() + " " + c.options + " --headless 1 --quiet");
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
    // The repository's assets by a path relative to its root.
    Outcome relative = run("cd " + std::string(ZUZE_TEST_SOURCE_DIR) + " && " + host() +
                           " --assets assets --fresh --headless 1 --frame 270x480");
    EXPECT_EQ(relative.status, 0) << relative.output;
    EXPECT_NE(relative.output.find("assets            " + std::string(ZUZE_TEST_SOURCE_DIR) + "/assets"),
              std::string::npos)
        << relative.output;
}

// A picture that cannot be written fails the run; a --where name that never
// shows is warned of at the end; --language gives the hub its language
// without a scene.
TEST_F(HostProgramTest, UnwritablePicturesFailTheRunUnseenNodesAreWarnedAndTheHubSpeaksTheLanguage) {
    Outcome shot = run(host() + " --fresh --frame 270x480 --headless 1 --quiet --screenshot 0.5=" + dir +
                       "no-such-dir/hub.png");
    EXPECT_EQ(shot.status, 1) << shot.output;
    EXPECT_NE(shot.output.find("could not write"), std::string::npos) << shot.output;

    Outcome where = run(host() + " --fresh --frame 270x480 --headless 2 --quiet --where NoSuchButtonAnywhere");
    EXPECT_EQ(where.status, 0) << where.output;
    EXPECT_NE(where.output.find("--where NoSuchButtonAnywhere: no node"), std::string::npos) << where.output;

    Outcome hindi = run(host() + " --fresh --frame 270x480 --headless 4 --quiet --tree --language HINDI");
    EXPECT_EQ(hindi.status, 0) << hindi.output;
    const std::size_t label = hindi.output.find("name=\"LanguageLabel\"");
    ASSERT_NE(label, std::string::npos) << hindi.output;
    const std::string line = hindi.output.substr(label, hindi.output.find('\n', label) - label);
    EXPECT_NE(line.find("text=\"भाषा\""), std::string::npos) << line;
}

// What a newcomer meets: the list of screens in two straight columns, and
// at the start where the player's data is kept and how to begin again.
TEST_F(HostProgramTest, TheSceneListKeepsItsColumnsAndTheStartSaysWhereTheDataIsKept) {
    Outcome list = run(host() + " --scene list");
    ASSERT_EQ(list.status, 0) << list.output;
    std::size_t column = std::string::npos;
    int lines = 0;
    std::size_t at = list.output.find('\n');
    while (at != std::string::npos && at + 1 < list.output.size()) {
        const std::size_t end = list.output.find('\n', at + 1);
        const std::string line = list.output.substr(at + 1, end - at - 1);
        at = end;
        if (line.empty()) continue;
        const std::size_t name = line.find_first_not_of(' ');
        const std::size_t what = line.find_first_not_of(' ', line.find(' ', name));
        if (column == std::string::npos) column = what;
        EXPECT_EQ(what, column) << line;
        EXPECT_GE(what - line.find(' ', name), 2u) << line;
        ++lines;
    }
    EXPECT_GT(lines, 1) << list.output;

    struct Case {
        std::string options;
        const char* said;
    };
    const Case cases[] = {
        {"--fresh", "(a fresh directory, removed at the end)"},
        {"--writable " + dir + "empty-data", "--fresh starts anew"},
    };
    mkdir((dir + "empty-data").c_str(), 0755);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        Outcome r = run(host() + " " + c.options + " --frame 270x480 --headless 1 --language tamil");
        EXPECT_EQ(r.status, 0) << r.output;
        const std::size_t kept = r.output.find("[host] the player's data is kept in ");
        ASSERT_NE(kept, std::string::npos) << r.output;
        EXPECT_LT(kept, r.output.find("--- summary ---")) << "said at the start";
        EXPECT_NE(r.output.find(c.said, kept), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("language          TAMIL"), std::string::npos) << r.output;
    }
}

// A toast the library asks for is drawn over the scene, as a phone shows
// it: the word-search Challenge's "10 seconds left" at the bottom of the
// frame, gone again a few seconds later.
TEST_F(HostProgramTest, AToastIsDrawnOverTheSceneWhileItLasts) {
    const std::string pictures = dir + "steps";
    mkdir(pictures.c_str(), 0755);
    Outcome r = run(host() + " --fresh --frame 270x480 --headless 16 --scene wordsearch-challenge --language ENGLISH"
                             " --step-pictures " + pictures + " --screenshot 15.5=" + dir + "later.png");
    ASSERT_EQ(r.status, 0) << r.output;
    const std::size_t said = r.output.find(": toast: 10");
    ASSERT_NE(said, std::string::npos) << r.output;
    std::string shot;
    if (DIR* d = opendir(pictures.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name).find("-toast-") != std::string::npos) shot = pictures + "/" + e->d_name;
        closedir(d);
    }
    ASSERT_FALSE(shot.empty()) << r.output;
    // The toast's grey box and its white text in the middle of the band
    // just above the bottom, where the board is otherwise.
    auto darkAndLight = [&](const std::string& file, int& dark, int& light) {
        int w = 0, h = 0;
        const std::vector<unsigned char> px = pixels(file, w, h);
        ASSERT_EQ(w, 270);
        dark = light = 0;
        const int y0 = h - static_cast<int>(h * 150.f / 1024.f);
        for (int y = y0 - 8; y < y0 + 8; ++y)
            for (int x = 90; x < 180; ++x) {
                const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
                const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
                dark += lo >= 25 && hi <= 60 && hi - lo < 8;
                light += p[0] > 220 && p[1] > 220 && p[2] > 220;
            }
    };
    int dark = 0, light = 0;
    darkAndLight(shot, dark, light);
    EXPECT_GT(dark, 600) << shot;
    EXPECT_GT(light, 20) << shot;
    int darkLater = 0, lightLater = 0;
    darkAndLight(dir + "later.png", darkLater, lightLater);
    EXPECT_LT(darkLater, 150) << "the toast is gone";
}

TEST_F(HostProgramTest, HeadlessRunWritesTheHubAsDrawnAndReportsTheFirstLaunchAndTheTimeAway) {
    const std::string picture = dir + "hub.png";
    Outcome r = run(host() + " --fresh --frame 270x480 --headless 4 --background-at 2 --foreground-at 3" +
                    " --screenshot 3.5=" + picture);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("headless (no display)"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("first launch      yes"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("pictures written  1"), std::string::npos) << r.output;
    // The time away is what lay between the host's own steps to the
    // background and back, each taken no earlier than asked. A headless run
    // keeps time by its frames, so however loaded the machine, that is the
    // second asked for, to within a frame.
    auto said = [&](const std::string& what) {
        const auto at = r.output.find(" s: " + what);
        if (at == std::string::npos) return -1.0;
        const auto start = r.output.rfind("[host] ", at);
        return start == std::string::npos ? -1.0 : std::strtod(r.output.c_str() + start + 7, nullptr);
    };
    const double left = said("to the background\n");
    const double back = said("back to the foreground\n");
    EXPECT_GE(left, 2.0) << r.output;
    EXPECT_GE(back, 3.0) << r.output;
    const auto away = r.output.find("in the background ");
    ASSERT_NE(away, std::string::npos) << r.output;
    const double seconds = std::strtod(r.output.c_str() + away + 18, nullptr);
    // Both steps are printed to the hundredth, as is the total.
    EXPECT_NEAR(seconds, back - left, 0.015) << r.output;
    EXPECT_NEAR(seconds, 1.0, 0.02) << r.output;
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

// The host plays through the sound device SDL finds (here the disk driver,
// whose output is a raw file of the mix's floating-point samples), says once that it runs
// silent when there is none, and plays nothing when asked to be silent.
TEST_F(HostProgramTest, AFreshHubIsHeardOnADeviceAndWithoutOneTheRunSaysOnceItIsSilent) {
    const std::string raw = dir + "output.raw";
    struct Case {
        const char* what;
        std::string environment;
        const char* options;
        const char* said;     // a line of the run, "" for none about sound
        const char* summary;  // the summary's sound line
        bool heard;
    };
    const std::string disk = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw;
    const Case cases[] = {
        {"a device", disk, "", "[host] sound: disk\n", "sound             on, heard through disk\n", true},
        {"no device", "SDL_AUDIODRIVER=nosuchdriver", "",
         "[host] no sound device (Audio target 'nosuchdriver' not available): running silent\n",
         "sound             on, silent (no sound device)\n", false},
        {"silent asked for", disk, " --silent", "", "sound             on, silent (asked for)\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(raw.c_str());
        // A fresh install: the consent popup slides in over the hub, and its
        // slide is heard.
        Outcome r = run("env " + c.environment + " " + host() + c.options + " --fresh --frame 270x480 --headless 2");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find(c.summary), std::string::npos) << r.output;
        std::size_t lines = 0;
        for (std::size_t at = r.output.find("[host] "); at != std::string::npos; at = r.output.find("[host] ", at + 1))
            lines += r.output.compare(at, 12, "[host] sound") == 0 || r.output.compare(at, 22, "[host] no sound device") == 0;
        EXPECT_EQ(lines, *c.said ? 1u : 0u) << r.output;
        if (*c.said) {
            EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        }
        // The sound libraries' own complaints stay out of the run's output.
        EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
        std::ifstream in(raw, std::ios::binary);
        float peak = 0;
        float sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) peak = std::max(peak, std::fabs(sample));
        if (c.heard) {
            EXPECT_GT(peak, 0.09f);
        } else {
            EXPECT_EQ(peak, 0.f);
        }
    }
    // Whatever device this machine has, or none: one line says which, and
    // the libraries tried on the way (ALSA's lines on a machine without a
    // sound card) keep their complaints to themselves.
    Outcome r = run("env -u SDL_AUDIODRIVER " + host() + " --fresh --frame 270x480 --headless 1");
    ASSERT_EQ(r.status, 0) << r.output;
    const bool device = r.output.find("[host] sound: ") != std::string::npos;
    const bool none = r.output.find("[host] no sound device (") != std::string::npos;
    EXPECT_NE(device, none) << r.output;
    EXPECT_EQ(r.output.find("ALSA lib"), std::string::npos) << r.output;
}

// A --fresh run's writable directory is its own: gone at the end of the
// run, whether it ends on time or is stopped by a signal.
TEST_F(HostProgramTest, FreshRunsRemoveTheirWritableDirectory) {
    auto leftOver = [&] {
        std::vector<std::string> found;
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name).rfind("zuze-fresh-", 0) == 0) found.push_back(e->d_name);
            closedir(d);
        }
        return found;
    };
    const std::string tmp = "TMPDIR=" + dir.substr(0, dir.size() - 1) + " ";
    Outcome onTime = run(tmp + host() + " --fresh --frame 270x480 --headless 1");
    ASSERT_EQ(onTime.status, 0) << onTime.output;
    // It was made where the run said, and is there no longer.
    EXPECT_NE(onTime.output.find("writable dir      " + dir + "zuze-fresh-"), std::string::npos) << onTime.output;
    EXPECT_EQ(leftOver(), std::vector<std::string>{}) << onTime.output;

    // Stopped once the game is up (the hub was reached), long before its end.
    const std::string log = dir + "stopped.log";
    Outcome stopped = run("cd " + dir + " && (" + tmp + host() + " --fresh --frame 270x480 --headless 600 > " + log +
                          " 2>&1 & pid=$!; for i in $(seq 1 600); do grep -q 'handed over to the hub' " + log +
                          " && break; sleep 0.1; done; kill -TERM $pid; wait $pid; echo status $?; cat " + log + ")");
    EXPECT_NE(stopped.output.find("status 0"), std::string::npos) << stopped.output;
    EXPECT_NE(stopped.output.find("handed over to the hub"), std::string::npos) << stopped.output;
    EXPECT_NE(stopped.output.find("stopped: to the background"), std::string::npos) << stopped.output;
    EXPECT_EQ(leftOver(), std::vector<std::string>{}) << stopped.output;
}

TEST_F(HostProgramTest, APopupTypeWithNoScreenLeavesTheStartUpPopupAndNoBareDim) {
    // Type 57 has no screen in this build: the consent stays up with its own
    // dim, and no dim is left over the hub without a popup above it.
    Outcome r = run(host() + " --fresh --frame 270x480 --headless 3 --popup 57 --tree 2>&1");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("popup 57 has no screen"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("name=\"ConsentPopup\""), std::string::npos) << r.output;
    Outcome known = run(host() + " --fresh --frame 270x480 --headless 3 --popup 5 --tree 2>&1");
    ASSERT_EQ(known.status, 0) << known.output;
    EXPECT_EQ(known.output.find("name=\"ConsentPopup\""), std::string::npos) << known.output;
    EXPECT_NE(known.output.find("name=\"ZD_FreeCoinsPopUp\""), std::string::npos) << known.output;
    EXPECT_EQ(known.output.find("PopUpDimBackground"), known.output.rfind("PopUpDimBackground")) << known.output;
}


TEST_F(HostWindowTest, APackBoughtInTheCoinStoreIsPaidOnceAndItsCloseButtonClosesIt) {
    // The coin store opened on the hub in place of the consent popup: a
    // pack bought with a click is paid by the host's store through the JNI
    // entry point, then the close button closes the store. Pictures before
    // and after, and the node tree at the end, show what the clicks did.
    Run r = runInWindow("--fresh --variant zandri_reward_video_coin=0 --popup 2 --where PackButton0 --where CloseButton --bridge-log --tree"
                        " --step-pictures " + dir,
                        "waitfor 'PackButton0 at frame'; click PackButton0\n"
                        "waitfor 'OnInAppSuccess(\"com.zandripackage.5000zandris\")'\n"
                        "waitfor 'CloseButton at frame'; click CloseButton\n"
                        "waitfor 'CloseButton gone'; waitfor 'the hub takes taps'\n",
                        // The purchase starts a JVM, whose threads outlive it until the
                        // process ends; the sanitizer's exit-time leak scan cannot stop
                        // and read them reliably (now and then its tracer faults), so this
                        // one run goes without that scan. The other host runs keep it.
                        "ASAN_OPTIONS=detect_leaks=0");
    ASSERT_EQ(r.status, 0) << r.failure();
    EXPECT_NE(r.log.find("window: frame 270x480"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("opening popup 2"), std::string::npos) << r.log;
    std::string missing;
    EXPECT_TRUE(inOrder(r.log, {"[bridge] OnInAppCoins(0)", "OnInAppSuccess(\"com.zandripackage.5000zandris\")",
                                "CloseButton gone"},
                        missing))
        << missing << "\n" << r.log;
    // Asked to quit (as closing the window asks), the app goes to the
    // background before the program ends.
    EXPECT_NE(r.log.find("window closed: to the background"), std::string::npos) << r.log;
    // Paid once: a fresh install's 125 coins and the pack's 5000.
    EXPECT_NE(r.log.find("coins, hints      5125,"), std::string::npos) << r.log;
    const auto treeAt = r.log.find("--- node tree");
    ASSERT_NE(treeAt, std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("name=\"BuyCoinsPopUp\"", treeAt), std::string::npos) << r.log;
    const int w1 = 270, h1 = 480;
    const std::vector<unsigned char> a = stepPicture("CloseButton at frame");
    const std::vector<unsigned char> b = stepPicture("the hub takes taps");
    ASSERT_FALSE(a.empty()) << r.log;
    ASSERT_FALSE(b.empty()) << r.log;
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
    EXPECT_EQ(whiteAtTheTop(a), 0) << r.log;
    EXPECT_GT(whiteAtTheTop(b), 20) << r.log;
}

// The inbox's Sign in clicked in the window: the host's account sheet answers
// a moment later, and the inbox shows the answer. Signed in, the button goes
// and the inbox of the test account says there are no requests; cancelled,
// the inbox stays as it was and a second click asks again.
TEST_F(HostWindowTest, TheInboxsSignInIsAnsweredAndTheInboxShowsIt) {
    struct Case {
        const char* option;
        const char* steps;
        const char* said;
        const char* message;
        bool buttonShown;
    };
    const Case cases[] = {
        {"", "waitfor 'RequestList at frame'\n", "sign-in: social network: signed in", "No requests right now",
         false},
        {"--sign-in cancel",
         "waitfor 'sign-in: social network: cancelled'; click SignInButton\n"
         "waitfor 'sign-in: social network: cancelled' 2; sleep 0.5\n",
         "sign-in: social network: cancelled", "Sign in to see your friends' requests", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        Run r = runInWindow(std::string("--fresh --language ENGLISH --scene inbox --where SignInButton --where RequestList --tree ") +
                                c.option,
                            std::string("waitfor 'SignInButton at frame'; click SignInButton\n") + c.steps);
        ASSERT_EQ(r.status, 0) << r.failure();
        EXPECT_NE(r.log.find(c.said), std::string::npos) << r.log;
        const auto treeAt = r.log.find("--- node tree");
        ASSERT_NE(treeAt, std::string::npos) << r.log;
        EXPECT_NE(r.log.find(std::string("name=\"InboxMessage\" pos=(384,700) text=\"") + c.message + "\"", treeAt),
                  std::string::npos)
            << r.log;
        const auto button = r.log.find("name=\"SignInButton\"", treeAt);
        ASSERT_NE(button, std::string::npos) << r.log;
        const std::string line = r.log.substr(button, r.log.find('\n', button) - button);
        EXPECT_EQ(line.find("hidden") == std::string::npos, c.buttonShown) << line;
    }
}

// The profile's name typed on the computer's keyboard: a click gives the box
// the keyboard, the letters show in it, Backspace takes the last one back
// (rather than leave the popup), and Enter keeps the name.
TEST_F(HostWindowTest, ANameTypedInTheProfileShowsInItsBoxAndIsKept) {
    const std::string data = dir + "data/";
    Run r = runInWindow("--writable " + data + " --popup 14 --where NameBox --where CloseButton --tree",
                        "waitfor 'NameBox at frame'; sleep 0.5; click NameBox; sleep 0.5\n"
                        "xdotool type --delay 80 'Ravix'; sleep 0.3; key BackSpace; sleep 0.3; key Return\n"
                        "sleep 1\n");
    ASSERT_EQ(r.status, 0) << r.failure();
    const auto treeAt = r.log.find("--- node tree");
    ASSERT_NE(treeAt, std::string::npos) << r.log;
    // Still open: Backspace went to the box, not to the back key.
    EXPECT_NE(r.log.find("name=\"ProfilePopUp\"", treeAt), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("\"Ravi\"", treeAt), std::string::npos) << r.log;
    EXPECT_EQ(r.log.find("\"Ravix\"", treeAt), std::string::npos) << r.log;
    // Stored: in the store's database or the log it has not yet folded in.
    std::string bytes;
    for (const char* file : {"UserDefault.sqlite", "UserDefault.sqlite-wal"}) {
        std::ifstream store(data + file, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(store), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(bytes.find("Ravi"), std::string::npos);
}

TEST_F(HostWindowTest, AFreshInstallGoesThroughConsentAndLanguageToTheHubAndTheWordHuntHomeAndBack) {
    Run r = runInWindow("--fresh --where OkButton --where Language_HINDI --where 'Word Hunt' --where PlayButton"
                        " --tree --step-pictures " + dir,
                        "waitfor 'OkButton at frame'; click OkButton\n"
                        "waitfor 'Language_HINDI at frame'; click Language_HINDI\n"
                        "waitfor 'the hub takes taps'; click 'Word Hunt'\n"
                        "waitfor 'PlayButton at frame'; key Escape\n"
                        "waitfor 'PlayButton gone'; waitfor 'Word Hunt at frame' 2\n");
    ASSERT_EQ(r.status, 0) << r.failure();
    std::string missing;
    // Until the language is chosen the hub takes no tap; the tile opens the
    // word-hunt home screen, and the back key returns to the hub.
    EXPECT_TRUE(inOrder(r.log,
                        {"scene SplashScene -> GamesVemba", "the hub holds taps", "OkButton gone",
                         "Language_HINDI gone", "the hub takes taps", "-> MenuScene", "PlayButton at frame",
                         "MenuScene ->", "-> GamesVemba", "the hub takes taps", "Word Hunt at frame"},
                        missing))
        << missing << "\n" << r.log;
    EXPECT_EQ(r.log.find("the hub takes taps"), r.log.find("the hub takes taps", r.log.find("Language_HINDI gone")))
        << "the hub took taps before the language was chosen\n" << r.log;
    EXPECT_NE(r.log.find("language          HINDI"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("running scene     GamesVemba"), std::string::npos) << r.log;
    const auto treeAt = r.log.find("--- node tree");
    ASSERT_NE(treeAt, std::string::npos) << r.log;
    for (const char* popup : {"name=\"ConsentPopup\"", "name=\"LanguagePopUp\"", "name=\"MenuLayer\""})
        EXPECT_EQ(r.log.find(popup, treeAt), std::string::npos) << popup << "\n" << r.log;

    // The pictures: the home screen is another screen than the hub, and the
    // hub it returns to is the one it left, in the chosen language.
    const std::vector<unsigned char> hub = stepPicture("the hub takes taps");
    const std::vector<unsigned char> home = stepPicture("PlayButton at frame");
    const std::vector<unsigned char> back = stepPicture("Word Hunt at frame", true);
    ASSERT_FALSE(hub.empty() || home.empty() || back.empty()) << r.log;
    EXPECT_GT(differing(hub, home), 0.2);
    EXPECT_LT(differing(hub, back), 0.05);
}

// Both retro consoles from the hub, played with the keyboard and the mouse
// to game over: the snake at level 13 runs into the top wall four times;
// the bricks at speed 15, turned and moved by keys, stack to the top. Each
// console's first visit shows its controls help, closed by its OK.
TEST_F(HostWindowTest, BothConsolesArePlayedFromTheHubToGameOverByKeysAndClicks) {
    Run r = runInWindow("--fresh --where OkButton --where Language_ENGLISH --where 'Retro Snakes' --where 'Retro Bricks'"
                        " --where BrickStart --bridge-log",
                        "waitfor 'OkButton at frame'; click OkButton\n"
                        "waitfor 'Language_ENGLISH at frame'; click Language_ENGLISH\n"
                        "waitfor 'the hub takes taps'; click 'Retro Snakes'\n"
                        "waitfor 'OkButton at frame' 2; click OkButton\n"
                        "waitfor 'OkButton gone' 2\n"
                        "for i in $(seq 1 12); do key Up; done; key Return\n"
                        "waitfor ' -> G4_Scene'; key Up; key space\n"
                        "waitfor 'G4_Scene -> MainMenuScene'; waitfor 'BrickStart at frame' 2; key Escape\n"
                        "waitfor 'the hub takes taps' 2; click 'Retro Bricks'\n"
                        "waitfor 'OkButton at frame' 3; click OkButton\n"
                        "waitfor 'OkButton gone' 3\n"
                        "for i in $(seq 1 14); do key Up; done; click BrickStart\n"
                        "waitfor ' -> BrickG1_Scene'; key space; key Left; key Right; key space\n"
                        "waitfor 'BrickG1_Scene -> Brick_MainMenuScene'\n");
    ASSERT_EQ(r.status, 0) << r.failure();
    std::string missing;
    EXPECT_TRUE(inOrder(r.log,
                        {"the hub takes taps", "-> MainMenuScene", "OkButton gone", "MainMenuScene -> ",
                         "-> G4_Scene", "SubmitScore(4,", "\"Snakes_Games\"", "G4_Scene -> MainMenuScene",
                         "MainMenuScene -> ", "-> GamesVemba", "-> Brick_MainMenuScene", "-> BrickG1_Scene",
                         "SubmitScore(1,", "\"Bricks_Games\"", "BrickG1_Scene -> Brick_MainMenuScene"},
                        missing))
        << missing << "\n" << r.log;
    // The snake game began at level 13 and reported it; each game over
    // asked for at most one interstitial.
    const auto snakeEnd = r.log.find("\"Snakes_Games\"");
    ASSERT_NE(snakeEnd, std::string::npos);
    EXPECT_NE(r.log.find("\"StartLevelNo\", 13", snakeEnd), std::string::npos) << r.log;
    auto count = [&](const std::string& text) {
        int n = 0;
        for (auto at = r.log.find(text); at != std::string::npos; at = r.log.find(text, at + 1)) ++n;
        return n;
    };
    EXPECT_LE(count("SNAKEONGAMEOVER"), 1) << r.log;
    EXPECT_LE(count("BRICK_GAMEOVER"), 1) << r.log;
    EXPECT_EQ(count("RetroSnakeGameOver"), 0) << r.log;
}

// The progression mode as a returning player meets it, in HINDI and in
// TAMIL: from the word-hunt home, Play opens the game screen at the saved
// position; the level's three questions are solved with the hint button,
// as a player short of answers does, and the screen between levels slides
// in; back leads to the map, which the finger scrolls up across regions
// (the region bar follows and locate-me appears); locate-me brings the
// player's level back, a tap on the finished level plays it again, and back
// leads through the map to the home screen.
// A returning player's progression in a window: a level played by hints,
// the screen between levels, the map dragged into view of the ninth level
// and back by locate-me, a level replayed, and home again.
TEST_F(HostWindowTest, TheProgressionGoesFromTheHomeThroughTheMapAndBackInHindiAndTamil) {
    for (const char* language : {"HINDI", "TAMIL"}) {
        const std::string writable = dir + language + "/";
        mkdir(writable.c_str(), 0755);
        // A first run chooses the language; the player has then seen the
        // board's tutorial.
        Run first = runInWindow("--writable " + writable + " --where OkButton --where Language_" + language,
                                "waitfor 'OkButton at frame'; click OkButton\n"
                                "waitfor 'Language_" + std::string(language) + " at frame'; click Language_" + language +
                                    "\nwaitfor 'the hub takes taps'\n");
        ASSERT_EQ(first.status, 0) << first.failure();
        const std::string db = writable + "UserDefault.sqlite";
        ASSERT_EQ(run("sqlite3 " + db + " \"update kv set value=0 where key in ('TUTORIAL_CLUE','TUTORIAL_ANSWER');"
                      " insert or replace into kv values('TUTORIAL_COMPLTE',1,1),('ISFIRSTNEWTUT',1,1),"
                      "('TRYURSELFTUT',1,1); update kv set value=30 where key='FreeHintCount';\"")
                      .status,
                  0);
        // The statistics file keeps the tutorial flags too.
        ASSERT_EQ(run("sed -i 's/\"TutorialClue\":true/\"TutorialClue\":false/;"
                      " s/\"TutorialAnswer\":true/\"TutorialAnswer\":false/; s/\"FreeHintCount\":[0-9]*/\"FreeHintCount\":30/' " +
                      writable + "StatsData.json")
                      .status,
                  0);
        // The pictures of this language's run, each named by its report.
        run("rm -f " + dir + "[0-9][0-9]-*.png");
        const std::string pictures = dir;
        Run r = runInWindow(
            "--writable " + writable + " --where 'Word Hunt' --where PlayButton --where ClueText --where Level_1"
            " --where Level_9 --where LocateMe --where FreeHintButton --where InterimNextButton --where CloseButton"
            " --bridge-log"
            " --step-pictures " + pictures,
            "waitfor 'the hub takes taps'; waitfor 'Word Hunt at frame'; sleep 0.5; click 'Word Hunt'\n"
            "waitfor 'PlayButton at frame'; sleep 0.5; click PlayButton\n"
            // The home screen has its own hint button: the second said is the
            // game screen's, which stays where it is for every question.
            "waitfor 'ClueText at frame'; waitfor 'FreeHintButton at frame' 2; sleep 1\n"
            // A hint a tap, until the host has sent the level's three solves;
            // a tap while the next question comes in does nothing.
            "for i in $(seq 1 720); do [ \"$(grep -c '\"LevelsCompleted\"' \"$log\")\" -ge 3 ] && break;"
            " click FreeHintButton; sleep 0.5; done\n"
            "waitfor 'InterimNextButton at frame'; sleep 1; key Escape\n"
            "waitfor 'Level_1 at frame'; sleep 1\n"
            // Drags until the ninth level is in view. Each drag moves the
            // finger in steps and holds it still before lifting it, so the map
            // follows the finger and does not coast: a quick flick on a slow
            // build, whose few frames see the whole move at once, would fling
            // the map past the ninth level to the end of the list.
            "for i in $(seq 1 40); do grep -qF 'Level_9 at frame' \"$log\" && break;"
            " xdotool mousemove --window \"$wid\" 135 120 mousedown 1"
            " mousemove --window \"$wid\" 135 160 sleep 0.1 mousemove --window \"$wid\" 135 220 sleep 0.1"
            " mousemove --window \"$wid\" 135 280 sleep 0.1 mousemove --window \"$wid\" 135 320 sleep 1.5"
            " mouseup 1; sleep 1; done\n"
            "waitfor 'Level_9 at frame'; waitfor 'LocateMe at frame'; sleep 1; click LocateMe\n"
            "waitfor 'Level_1 at frame' 2; sleep 1; click Level_1\n"
            "waitfor 'ClueText at frame' 2; sleep 1; xdotool mousemove --window \"$wid\" 135 470 click 1; sleep 0.5; key Escape\n"
            "waitfor 'Level_1 at frame' 3; sleep 1; xdotool mousemove --window \"$wid\" 135 470 click 1; sleep 0.5; key Escape\n"
            // The level's first solve unlocked an achievement: its popup may
            // greet the player on the home screen, and its close button
            // closes it.
            "for i in $(seq 1 600); do [ \"$(grep -cF 'PlayButton at frame' \"$log\")\" -ge 2 ] && break;"
            " [ \"$(grep -cF 'CloseButton at frame' \"$log\")\" -gt \"$(grep -cF 'CloseButton gone' \"$log\")\" ] &&"
            " { sleep 0.5; click CloseButton; sleep 1; }; sleep 0.1; done\n"
            "waitfor 'PlayButton at frame' 2\n");
        ASSERT_EQ(r.status, 0) << language << "\n" << r.failure();
        std::string missing;
        EXPECT_TRUE(inOrder(r.log,
                            {"-> MenuScene", "PlayButton at frame", "-> ProgressionGameScene", "ClueText at frame",
                             "\"LevelsCompleted\"", "\"LevelsCompleted\"", "\"LevelsCompleted\"",
                             "InterimNextButton at frame", "Level_1 at frame", "Level_9 at frame",
                             "Level_1 at frame", "ClueText at frame", "Level_1 at frame", "ProgressionGameScene ->",
                             "-> MenuScene", "PlayButton at frame"},
                            missing))
            << language << ": " << missing << "\n" << r.log;
        // Locate-me shows once the current level has scrolled out of view,
        // which may be before or after the ninth level comes in.
        EXPECT_TRUE(inOrder(r.log, {"InterimNextButton at frame", "Level_1 at frame", "LocateMe at frame", "ClueText at frame"},
                            missing))
            << language << ": " << missing << "\n" << r.log;
        // Each screen looks like itself: the game screen, the screen between
        // levels, the map, the map scrolled into another region.
        const std::vector<unsigned char> game = stepPicture("ClueText at frame");
        const std::vector<unsigned char> between = stepPicture("InterimNextButton at frame");
        const std::vector<unsigned char> map = stepPicture("Level_1 at frame");
        const std::vector<unsigned char> scrolled = stepPicture("Level_9 at frame");
        ASSERT_FALSE(game.empty() || between.empty() || map.empty() || scrolled.empty()) << r.log;
        EXPECT_GT(differing(game, map), 0.2) << language;
        EXPECT_GT(differing(game, between), 0.2) << language;
        EXPECT_GT(differing(between, map), 0.2) << language;
        EXPECT_GT(differing(map, scrolled), 0.1) << language;
    }
}

// From the hub to ludo with the mouse: the tile opens the lobby, the first
// button a game against the computer, a click rolls the player's dice; the
// back key opens the exit popup, No plays on, and Yes after a second back
// key returns to the lobby, whose back key returns to the hub.
TEST_F(HostWindowTest, TheLudoTileLeadsToAGameAgainstTheComputerAndBackByTheExitPopup) {
    Run r = runInWindow("--fresh --where OkButton --where Language_ENGLISH --where Ludo --where LudoPlayComputer"
                        " --where LudoDiceFace --where LudoExitNo --where LudoExitYes --step-pictures " + dir,
                        "waitfor 'OkButton at frame'; click OkButton\n"
                        "waitfor 'Language_ENGLISH at frame'; click Language_ENGLISH\n"
                        "waitfor 'the hub takes taps'; waitfor 'Ludo at frame'; click Ludo\n"
                        "waitfor 'LudoPlayComputer at frame'; click LudoPlayComputer\n"
                        "waitfor 'LudoDiceFace at frame'; click LudoDiceFace; sleep 1; key Escape\n"
                        "waitfor 'LudoExitNo at frame'; click LudoExitNo\n"
                        "waitfor 'LudoExitNo gone'; sleep 0.5; key Escape\n"
                        "waitfor 'LudoExitYes at frame' 2; click LudoExitYes\n"
                        "waitfor 'LudoPlayComputer at frame' 2; key Escape\n"
                        "waitfor 'the hub takes taps' 2\n");
    ASSERT_EQ(r.status, 0) << r.failure();
    std::string missing;
    EXPECT_TRUE(inOrder(r.log,
                        {"the hub takes taps", "-> NLD_MenuScene", "LudoPlayComputer at frame", "-> NLD_GameScene",
                         "LudoDiceFace at frame", "LudoExitNo at frame", "LudoExitNo gone", "LudoExitYes at frame",
                         "NLD_GameScene ->", "-> NLD_MenuScene", "NLD_MenuScene ->", "-> GamesVemba"},
                        missing))
        << missing << "\n" << r.log;
    // The board is another screen than the lobby.
    const std::vector<unsigned char> lobby = stepPicture("LudoPlayComputer at frame");
    const std::vector<unsigned char> board = stepPicture("LudoDiceFace at frame");
    ASSERT_FALSE(lobby.empty() || board.empty()) << r.log;
    EXPECT_GT(differing(lobby, board), 0.2);
}

#endif

}  // namespace
