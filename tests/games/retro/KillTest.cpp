// SIGKILL at random points of retro console play: the snake console eating
// food and the falling-blocks board clearing rows, each raising the best
// score from nothing. After each kill the app starts again on the same
// directory: the best it keeps is at least the best the console showed at
// the end of the last frame the child finished.
//
// The run is this program started again as a child running only the
// disabled RetroKillChild tests (see tests/support/KillDriver.h).

#include <unistd.h>

#include <sstream>

#include "tests/games/retro/BrickBoardFixture.h"
#include "tests/games/retro/SnakeConsoleFixture.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/KillDriver.h"

namespace {

using engine::test::KillLog;

const char* const kLog = "retro.log";

struct Console {
    const char* child;
    const char* bestKey;
};
const Console kSnake{"SnakeKillChild.DISABLED_Run", "G4_HighScore"};
const Console kBrick{"BrickKillChild.DISABLED_Run", "G1_HighScore"};

// Notes the best the console shows when it changed; called after each
// whole frame, whose end commits what the frame asked for.
void noteShown(KillLog& log, int shown, int& noted) {
    if (shown == noted) return;
    noted = shown;
    log.line("B " + std::to_string(shown));
}

// --- the children -----------------------------------------------------------------------

class SnakeKillChild : public SnakeConsoleTest {};

TEST_F(SnakeKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of RetroKillTest";
    KillLog log(writablePath() + kLog);
    ASSERT_TRUE(log.isOpen());
    open(1, 15);
    stepFrames(1);
    log.line("S");
    int noted = -1;
    for (int frame = 0; frame < 200000; ++frame) {
        if (!onGame()) {
            open(1, 15);
            stepFrames(1);
        }
        const engine::Vec2 from = head();
        steerTowards(food());
        for (int i = 0; i < 30 && onGame() && head() == from; ++i) {
            stepFrames(1);
            noteShown(log, game().getHighScore()->getScore(), noted);
        }
    }
}

class BrickKillChild : public BrickBoardTest {};

TEST_F(BrickKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of RetroKillTest";
    KillLog log(writablePath() + kLog);
    ASSERT_TRUE(log.isOpen());
    make();
    log.line("S");
    int noted = -1;
    for (int row = 0; row < 200000; ++row) {
        if (owner->doGetStop()) make();
        // A full row on the floor, cleared in the board's frame.
        lightRow(0);
        owner->frame(1.f / 60.f);
        stepFrames(1);
        noteShown(log, owner->getHighScore()->getScore(), noted);
    }
}

// --- the driver -------------------------------------------------------------------------

class RetroKillTest : public engine::test::EngineTest {
protected:
    engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    void relaunch() {
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
    }
};

TEST_F(RetroKillTest, TheBestAConsoleShowedIsTheBestKeptAfterAKill) {
    const std::string log = writablePath() + kLog;
    std::mt19937 random(480);
    int killed = 0;
    int checked = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        const Console& console = round % 2 ? kBrick : kSnake;
        // Each run starts with no best, so each of its scores is a new best.
        relaunch();
        store()->setIntegerForKey(console.bestKey, 0);
        store()->flushNow();
        engine::resetAllServices();
        ::unlink(log.c_str());
        const pid_t pid = engine::test::spawnKillChild(console.child, writablePath(), round);
        ASSERT_GT(pid, 0);
        killed += engine::test::killAtRandomPoint(pid, log, random, 0, 1000000);
        int shown = 0;
        for (const std::string& line : engine::test::killLogLines(log)) {
            std::istringstream fields(line);
            std::string tag;
            int value = 0;
            if (fields >> tag >> value && tag == "B") shown = value;
        }
        checked += shown > 0;

        relaunch();
        EXPECT_GE(store()->getIntegerForKey(console.bestKey, 0), shown)
            << "round " << round << " " << console.bestKey;
        if (HasFailure()) break;
    }
    relaunch();
    EXPECT_GT(killed, rounds / 2);
    // Most kills came after a best was shown.
    EXPECT_GT(checked, rounds / 2);
}

}  // namespace
