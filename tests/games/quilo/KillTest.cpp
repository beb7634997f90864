// SIGKILL at random points of a Quest run: words solved by taps, one after
// another, each paying its coins and moving the counter. After each kill
// the app starts again on the same directory and the store must hold the
// coins and counter of one moment of the run, never a word's coins without
// its counter or the reverse, and every word counted paid exactly once,
// with the coins and counter announced before its last touch.
//
// A second driver skips word after word for coins: the price, the word's
// coins and the counter move together, killed at random moments and right
// after each of the commits that follow the skip's tap.
//
// The run is this program started again as a child running only the
// disabled QuiloKillChild test (see tests/support/KillDriver.h).

#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "tests/games/quilo/QuiloTest.h"
#include "tests/support/KillDriver.h"

namespace quilo_test {
namespace {

using engine::test::KillLog;

const char* const kLog = "quilo.log";
const char* const kCounterKey = "QUILO_LEVEL_ENGLISH";

// --- the child ------------------------------------------------------------------------

class QuiloKillChild : public QuiloTest {
protected:
    // A relaunch: the store is the driver's and is kept as it is.
    void SetUp() override {
        engine::test::EngineTest::SetUp();
        startProcess();
    }
    bool playing() { return board() != nullptr && state() == eGameState_Playing; }
};

// With ZUZE_QUILO_KILL_SKIPS set, the child skips each word for coins
// instead of solving it. Asked for an exact step, it plays one word and ends
// itself right after that many commits from the word's last touch.
TEST_F(QuiloKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of QuiloKillTest";
    KillLog log(writablePath() + kLog);
    ASSERT_TRUE(log.isOpen());
    const bool skips = std::getenv("ZUZE_QUILO_KILL_SKIPS") != nullptr;
    const int step = engine::test::killChildCommitStep();
    const int price = skips ? Quilo_HudLayer::kSkipPrice : 0;
    // The launch reads the counter back as the app does.
    me_iLevelEnglish = store()->getIntegerForKey(kCounterKey);
    // Words enough that a kill within the driver's second and a half lands
    // inside the run on any machine: the run waits on no disk sync.
    for (int word = 0; word < (step > 0 ? 1 : 2000); ++word) {
        if (!playing()) playQuestFromHome();
        ASSERT_TRUE(playing());
        const std::string target = board()->getAnswerManager()->getWords().front();
        const int coins = wallet()->getCoinCount();
        const int counter = store()->getIntegerForKey(kCounterKey);
        log.line("S " + std::to_string(coins) + " " + std::to_string(counter));
        Quilo_OptionsObject* last = nullptr;
        if (!skips) {
            for (std::size_t i = 0; i + 1 < target.size(); ++i) tapUnit(target.substr(i, 1));
            last = optionTile(target.substr(target.size() - 1));
            ASSERT_NE(last, nullptr);
        }
        // The counter goes back to the first puzzle after the language's last.
        const int next = counter >= quiloLanguage(me_Language)->puzzles ? 1 : counter + 1;
        log.line("P " + std::to_string(coins - price + me_iFourLetterQValue) + " " + std::to_string(next));
        engine::test::killAfterCommits(step);
        if (skips) {
            // The word is shown, and completed (and paid) a second later.
            tapNode(hud()->getSkipButton());
            for (int i = 0; i < 240 && !hud()->isAnswerCompleted(); ++i) stepFrames(1);
        } else {
            // The word is paid on this touch; what the player was shown as
            // won is on disk before another frame.
            tap(engine::test::worldCenter(last->getTileSprite()));
        }
        ASSERT_TRUE(hud()->isAnswerCompleted());
        log.line("D " + std::to_string(wallet()->getCoinCount()) + " " +
                 std::to_string(store()->getIntegerForKey(kCounterKey)));
        // The word's animation and the shutter to the next puzzle.
        stepSeconds(3.f);
        for (int i = 0; i < 240 && !playing(); ++i) stepFrames(1);
        stepSeconds(1.2f);
    }
}

// --- the driver -------------------------------------------------------------------------

class QuiloKillTest : public QuiloTest {
protected:
    struct State {
        int coins = 0;
        int counter = 0;
        bool operator==(const State& o) const { return coins == o.coins && counter == o.counter; }
    };
    // What the child's log says of a run: the last state it reached, the
    // one it was paying for when the kill came, the words it saw paid, and
    // whether each word's payment was the one announced before its touch.
    struct Run {
        State reached;
        bool paying = false;
        State pending;
        int words = 0;
        bool asAnnounced = true;
    };
    static Run readRun(const std::vector<std::string>& lines, const State& before) {
        Run run;
        run.reached = before;
        for (const std::string& line : lines) {
            std::istringstream fields(line);
            std::string tag;
            State s;
            if (!(fields >> tag >> s.coins >> s.counter)) continue;
            if (tag == "P") {
                run.paying = true;
                run.pending = s;
                continue;
            }
            if (tag == "D") {
                ++run.words;
                run.asAnnounced = run.asAnnounced && run.paying && s == run.pending;
            }
            run.reached = s;
            run.paying = false;
        }
        return run;
    }
    // The app's process ends (its store closed) so that the child has the
    // directory to itself.
    void endProcess() {
        destroyGameApplication();
        engine::resetAllServices();
    }
    void drive(unsigned seed, const std::vector<std::string>& env, int start, int perWord, bool exactSteps);
};

// The kills of one driver: a word at a time solved or skipped (`env`), each
// word changing the coins by `perWord`; with `exactSteps`, every other round
// is killed right after an exact commit of its one word (the first to the
// sixth in turn) rather than at a random moment.
void QuiloKillTest::drive(unsigned seed, const std::vector<std::string>& env, int start, int perWord,
                          bool exactSteps) {
    questPastTheTutorial();
    setCoins(start);
    store()->flushNow();
    const std::string log = writablePath() + kLog;
    endProcess();

    std::mt19937 random(seed);
    State kept{start, 1};
    int words = 0;
    int killed = 0;
    int exactKills = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        ::unlink(log.c_str());
        const int step = exactSteps && round % 2 == 1 ? 1 + (round / 2) % 6 : 0;
        std::vector<std::string> childEnv = env;
        if (step > 0) childEnv.push_back("ZUZE_KILL_AT_COMMIT=" + std::to_string(step));
        const pid_t pid = engine::test::spawnKillChild("QuiloKillChild.DISABLED_Run", writablePath(), round, childEnv);
        ASSERT_GT(pid, 0);
        const bool kill = step > 0 ? engine::test::awaitSelfKill(pid, 120000)
                                   : engine::test::killAtRandomPoint(pid, log, random, 0, 1500000);
        killed += kill;
        exactKills += kill && step > 0;
        const std::vector<std::string> lines = engine::test::killLogLines(log);
        const Run run = readRun(lines, kept);
        std::string tail;  // the child's last steps, for a failure's message
        for (std::size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i) tail += lines[i] + "; ";

        newProcess();
        const State now{wallet()->getCoinCount(), store()->getIntegerForKey(kCounterKey)};
        const bool reached = now == run.reached;
        const bool paidAtTheKill = run.paying && now == run.pending;
        EXPECT_TRUE(reached || paidAtTheKill) << "round " << round << " (exact step " << step << "): coins "
                                              << now.coins << ", counter " << now.counter << " after " << tail;
        EXPECT_TRUE(run.asAnnounced) << "round " << round << ": a word paid other than announced: " << tail;
        // Every word the run counted was paid (or charged) once.
        words += run.words + (paidAtTheKill && !reached ? 1 : 0);
        EXPECT_EQ(now.coins, start + perWord * words) << "round " << round << " after " << tail;
        kept = now;
        endProcess();
        if (HasFailure()) break;
    }
    newProcess();
    EXPECT_GT(killed, rounds / 2);
    if (exactSteps) {
        EXPECT_GT(exactKills, 0);
    }
    // The kills came in a run that went forward.
    EXPECT_GT(words, 0);
}

TEST_F(QuiloKillTest, AKillAtAnyPointNeitherPaysAWordTwiceNorLosesItsCounter) {
    drive(48, {}, 0, me_iFourLetterQValue, false);
}

// A skipped word is charged its price and paid its coins in the commit that
// moves the counter past it: a kill never takes the price and deals the
// same word again.
TEST_F(QuiloKillTest, AKillAtAnyPointChargesASkipOnlyWithTheWordPassedOver) {
    const int start = 100000000;  // more than any number of rounds spends
    drive(5303, {"ZUZE_QUILO_KILL_SKIPS=1"}, start, me_iFourLetterQValue - Quilo_HudLayer::kSkipPrice, true);
}

}  // namespace
}  // namespace quilo_test
