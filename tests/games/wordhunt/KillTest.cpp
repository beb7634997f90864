// SIGKILL at random points of a word-hunt Quest played puzzle after puzzle:
// each solved puzzle pays its coins, moves the solved count on and is marked
// played. After each kill the app starts again on the same directory, and
// the store holds either the coins and count of the last puzzle the run
// finished or those of the one it was paying at the kill: never one without
// the other. The puzzle the app offers next is the one after the last puzzle
// paid: a puzzle marked played but unpaid would be passed over, one paid but
// not marked played would be offered (and paid) again. A second driver
// skips puzzle after puzzle for coins: a skip charged is a puzzle passed
// over, in one commit, killed at random moments and right after each of
// the commits that follow the skip's tap.
//
// The run is this program started again as a child running only the
// disabled WordHuntKillChild test (see tests/support/KillDriver.h).

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "engine/base/Clock.h"
#include "tests/games/wordhunt/WordHuntTest.h"
#include "tests/support/KillDriver.h"

namespace wordhunt_test {
namespace {

const char* const kLog = "wordhunt.log";
const char* const kSolvedKey = "WHQNO";

// The quest list of the run: as many puzzles as the language's pool, ids 2
// on (a new language counts id 1 as played), in puzzle files of 100.
std::vector<int> questList() {
    const int pool = StatsManager::getInstance()->getMaximumPuzzleCountNewProgress();
    std::vector<int> ids;
    for (int k = 0; k < pool; ++k) ids.push_back(k + 2);
    return ids;
}

// The puzzle offered after `paid` was solved: the next of the list; after
// the list's last the pool starts again at its second place (the first is
// the one a new player's list passes over).
int puzzleAfter(const std::vector<int>& list, int paid) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (list[k] != paid) continue;
        return k + 1 < list.size() ? list[k + 1] : list[1];
    }
    return 0;
}

// --- the child ------------------------------------------------------------------------

class WordHuntKillChild : public WordHuntTest {
protected:
    bool playing() { return board() != nullptr && state() == eGameState_Playing; }
};

// With ZUZE_WORDHUNT_KILL_SKIPS set, the child skips each puzzle for coins
// instead of solving it. Asked for an exact step, it plays one puzzle and
// ends itself right after that many commits from the puzzle's last touch.
TEST_F(WordHuntKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of WordHuntKillTest";
    engine::test::KillLog log(writablePath() + kLog);
    ASSERT_TRUE(log.isOpen());
    const bool skips = std::getenv("ZUZE_WORDHUNT_KILL_SKIPS") != nullptr;
    if (skips) {
        // Today's free skip is used: every skip is paid.
        store()->setBoolForKey("FREE_SKIP", false);
        store()->setStringForKey("FREE_SKIP_USED_TIME", engine::Clock::ctimeText(engine::Clock::now()));
    }
    me_iLevelEnglish = store()->getIntegerForKey("LEVEL_ENGLISH", 1);
    const int step = engine::test::killChildCommitStep();
    for (int puzzle = 0; puzzle < (step > 0 ? 1 : 2000); ++puzzle) {
        if (!playing()) openQuest();
        ASSERT_TRUE(playing());
        const std::string id = " " + std::to_string(gameId());
        const int coins = wallet()->getCoinCount();
        log.line("S " + std::to_string(coins) + " " + std::to_string(store()->getIntegerForKey(kSolvedKey)) + id);
        engine::test::killAfterCommits(step);
        if (skips)
            tapButton(hud()->getSkipButton());
        else
            solve();
        log.line("D " + std::to_string(wallet()->getCoinCount()) + " " +
                 std::to_string(store()->getIntegerForKey(kSolvedKey)) + id);
        // The rows move away, the shutter, the next puzzle's scene.
        stepSeconds(3.2f);
        for (int i = 0; i < 240 && !playing(); ++i) stepFrames(1);
        stepSeconds(1.f);
    }
}

// --- the driver -------------------------------------------------------------------------

class WordHuntKillTest : public WordHuntTest {};

TEST_F(WordHuntKillTest, AKillAtAnyPointPaysEachSolvedPuzzleWithItsCountOnce) {
    const std::vector<int> list = questList();
    for (int k = 1; k <= (list.back() + 99) / 100; ++k) writePuzzleFile(k, {{2, {"O,W,L"}, "M", "It hoots at night"}});
    writeQuestList(list);
    setCoins(0);
    store()->flushNow();
    // What a puzzle pays in the child (set by the fixture, as the remote
    // value would be).
    const int value = me_iWordHuntQValue;
    const std::string log = writablePath() + kLog;
    engine::resetAllServices();

    std::mt19937 random(4849);
    int coins = 0;
    int solved = 0;
    int puzzles = 0;
    int killed = 0;
    // The last puzzle paid, and the one the app must offer next (0 before
    // the first is paid).
    int lastPaid = 0;
    int next = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        ::unlink(log.c_str());
        const pid_t pid = engine::test::spawnKillChild("WordHuntKillChild.DISABLED_Run", writablePath(), round);
        ASSERT_GT(pid, 0);
        killed += engine::test::killAtRandomPoint(pid, log, random, 0, 1500000);
        const engine::test::KillProgress run = engine::test::readKillProgress(log, "D", coins, solved);
        const int reachedCoins = run.coins;
        const int reachedSolved = run.count;
        const std::string& tail = run.lines;
        puzzles += run.done;
        // The puzzles the run played, each the one after the last paid.
        for (const std::string& line : engine::test::killLogLines(log)) {
            std::istringstream fields(line);
            std::string tag;
            int c = 0, n = 0, id = 0;
            if (!(fields >> tag >> c >> n >> id)) continue;
            if (tag == "S") {
                EXPECT_TRUE(next == 0 || id == next)
                    << "round " << round << ": puzzle " << id << " offered after puzzle " << lastPaid << " was paid, not "
                    << next << ", in " << tail;
            } else {
                lastPaid = id;
                next = puzzleAfter(list, id);
            }
        }
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
        const int nowCoins = wallet()->getCoinCount();
        const int nowSolved = store()->getIntegerForKey(kSolvedKey);
        const bool reached = nowCoins == reachedCoins && nowSolved == reachedSolved;
        const bool paying = nowSolved == reachedSolved + 1 && nowCoins == reachedCoins + value;
        EXPECT_TRUE(reached || paying) << "round " << round << ": coins " << nowCoins << ", solved " << nowSolved
                                       << " after " << tail;
        puzzles += paying && !reached;
        if (paying && !reached) {
            lastPaid = run.lastItem;
            next = puzzleAfter(list, run.lastItem);
        }
        // Every puzzle counted was paid once.
        EXPECT_EQ(nowCoins, value * nowSolved) << "round " << round << " after " << tail;
        coins = nowCoins;
        solved = nowSolved;
        engine::resetAllServices();
        if (HasFailure()) break;
    }
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    EXPECT_GT(killed, rounds / 2);
    EXPECT_GT(puzzles, 0);
}

// A puzzle skipped for coins: after a kill at any point the store holds
// either the coins before the skip under way and that puzzle still to play,
// or the coins after it and that puzzle passed over; every puzzle passed was
// charged once.
TEST_F(WordHuntKillTest, AKillAtAnyPointChargesEachSkippedPuzzleOnceAndPassesItOver) {
    const std::vector<int> list = questList();
    for (int k = 1; k <= (list.back() + 99) / 100; ++k) writePuzzleFile(k, {{2, {"O,W,L"}, "M", "It hoots at night"}});
    writeQuestList(list);
    const int start = 100000000;  // more than any number of rounds spends
    setCoins(start);
    store()->flushNow();
    const int price = 75;  // three letter units
    const std::string log = writablePath() + kLog;
    engine::resetAllServices();

    std::mt19937 random(5081);
    int coins = start;
    int passed = 0;
    int killed = 0;
    int next = 0;  // the puzzle the app must offer next (0 before the first skip)
    int exactKills = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        ::unlink(log.c_str());
        // Every other round is killed right after an exact commit of its
        // one skip (the first to the fourth in turn), the others at a
        // random moment.
        const int step = round % 2 == 1 ? 1 + (round / 2) % 4 : 0;
        std::vector<std::string> env = {"ZUZE_WORDHUNT_KILL_SKIPS=1"};
        if (step > 0) env.push_back("ZUZE_KILL_AT_COMMIT=" + std::to_string(step));
        const pid_t pid = engine::test::spawnKillChild("WordHuntKillChild.DISABLED_Run", writablePath(), round, env);
        ASSERT_GT(pid, 0);
        const bool kill = step > 0 ? engine::test::awaitSelfKill(pid, 120000)
                                   : engine::test::killAtRandomPoint(pid, log, random, 0, 1500000);
        killed += kill;
        exactKills += kill && step > 0;
        const engine::test::KillProgress run = engine::test::readKillProgress(log, "D", coins, 0);
        bool inFlight = false;
        int before = coins;
        for (const std::string& line : engine::test::killLogLines(log)) {
            std::istringstream fields(line);
            std::string tag;
            int c = 0, n = 0, id = 0;
            if (!(fields >> tag >> c >> n >> id)) continue;
            if (tag == "S") {
                EXPECT_TRUE(next == 0 || id == next) << "round " << round << ": puzzle " << id << " offered, not " << next
                                                     << ", in " << run.lines;
                before = c;
                inFlight = true;
            } else {
                EXPECT_EQ(before - c, price) << "round " << round << " in " << run.lines;
                next = puzzleAfter(list, id);
                ++passed;
                inFlight = false;
            }
        }
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
        const int nowCoins = wallet()->getCoinCount();
        const bool charged = inFlight && nowCoins == run.coins - price;
        EXPECT_TRUE(nowCoins == run.coins || charged)
            << "round " << round << ": coins " << nowCoins << " after " << run.lines;
        if (charged) {
            next = puzzleAfter(list, run.lastItem);
            ++passed;
        }
        EXPECT_EQ(start - nowCoins, price * passed) << "round " << round << " after " << run.lines;
        coins = nowCoins;
        engine::resetAllServices();
        if (HasFailure()) break;
    }
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    EXPECT_GT(killed, rounds / 2);
    EXPECT_GT(exactKills, 0);
    EXPECT_GT(passed, 0);
}

}  // namespace
}  // namespace wordhunt_test
