// SIGKILL at random points of a quiz Challenge run of right answers: each
// answer pays its coins and moves the question counter on. After each kill
// the app starts again on the same directory, and the store holds either
// the coins and counter of the last answer the run finished, or those of
// the answer it was paying at the kill: never the counter moved without its
// coins (a reward lost) nor coins without the counter (the same question
// paid again).
//
// A second driver plays daily quizzes, each a challenge of its own: a
// finished one pays its coins and hints and is marked rewarded, all in one
// commit, killed at random moments and right after each of the commits that
// follow the last answer.
//
// The runs are this program started again as a child running only the
// disabled QuizKillChild or DailyQuizKillChild test (see
// tests/support/KillDriver.h).

#include <unistd.h>

#include <algorithm>

#include "tests/games/quiz/DailyQuizTest.h"
#include "tests/support/KillDriver.h"

namespace quiz_test {
namespace {

const char* const kLog = "quiz.log";

int questionCounter() {
    return engine::UserDefault::getInstance()->getIntegerForKey(quiz::counterKeyFor("ENGLISH").c_str());
}

// --- the child ------------------------------------------------------------------------

class QuizKillChild : public QuizTest {};

TEST_F(QuizKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of QuizKillTest";
    engine::test::KillLog log(writablePath() + kLog);
    ASSERT_TRUE(log.isOpen());
    for (int run = 0; run < 1000; ++run) {
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        tapNode(home->getChallengeButton());
        stepSeconds(0.4f);
        waitUntilPlaying();
        for (int question = 0; question < 100 && hud() != nullptr && state() == eGameState_Playing; ++question) {
            QZ_HudLayer* asked = hud();
            const int coins = wallet()->getCoinCount();
            log.line("S " + std::to_string(coins) + " " + std::to_string(questionCounter()));
            tapOption(rightOption());
            // The answer is paid after the right option's animation.
            for (int i = 0; i < 240 && wallet()->getCoinCount() == coins; ++i) stepFrames(1);
            log.line("D " + std::to_string(wallet()->getCoinCount()) + " " + std::to_string(questionCounter()));
            if (!waitForNextQuestion(asked)) break;
        }
    }
}

// --- the driver -------------------------------------------------------------------------

class QuizKillTest : public QuizTest {};

TEST_F(QuizKillTest, AKillAtAnyPointPaysEachRightAnswerWithItsCounterOnce) {
    setCoins(0);
    store()->flushNow();
    const std::string log = writablePath() + kLog;
    engine::resetAllServices();

    std::mt19937 random(1448);
    int coins = 0;
    int counter = questionCounter();
    int answers = 0;
    int killed = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        ::unlink(log.c_str());
        const pid_t pid = engine::test::spawnKillChild("QuizKillChild.DISABLED_Run", writablePath(), round);
        ASSERT_GT(pid, 0);
        killed += engine::test::killAtRandomPoint(pid, log, random, 0, 1500000);
        // The last state the run reached.
        const engine::test::KillProgress run = engine::test::readKillProgress(log, "D", coins, counter);
        const int reachedCoins = run.coins;
        const int reachedCounter = run.count;
        const std::string& tail = run.lines;
        answers += run.done;
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
        const int nowCoins = wallet()->getCoinCount();
        const int nowCounter = questionCounter();
        const bool reached = nowCoins == reachedCoins && nowCounter == reachedCounter;
        // The answer being paid at the kill: its coins and its counter both.
        const bool paying = nowCounter != reachedCounter && nowCoins > reachedCoins;
        EXPECT_TRUE(reached || paying) << "round " << round << ": coins " << nowCoins << ", counter " << nowCounter
                                       << " after " << tail;
        answers += paying && !reached;
        coins = nowCoins;
        counter = nowCounter;
        engine::resetAllServices();
        if (HasFailure()) break;
    }
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    EXPECT_GT(killed, rounds / 2);
    EXPECT_GT(answers, 0);
}

// --- the daily quiz ---------------------------------------------------------------------

const char* const kDailyLog = "daily.log";
const char* const kRewardedKey = "ChallengeRewarded_ENGLISH";

// The challenges the store holds as rewarded.
int rewardedChallenges() {
    const std::string ids = engine::UserDefault::getInstance()->getStringForKey(kRewardedKey);
    return ids.empty() ? 0 : 1 + static_cast<int>(std::count(ids.begin(), ids.end(), '\n'));
}

class DailyQuizKillChild : public DailyQuizTest {};

// Challenge after challenge of one question, each with an id of its own.
// Asked for an exact step, the child plays one challenge and ends itself
// right after that many commits from its last answer's tap.
TEST_F(DailyQuizKillChild, DISABLED_Run) {
    if (engine::test::killChildDir() == nullptr) GTEST_SKIP() << "runs only as the child of DailyQuizKillTest";
    engine::test::KillLog log(writablePath() + kDailyLog);
    ASSERT_TRUE(log.isOpen());
    const int step = engine::test::killChildCommitStep();
    const std::string one = "[{\"title\":\"Short quiz\",\"questions\":[" + question(21, "Only?", 1) + "]}]";
    for (int run = 0; run < (step > 0 ? 1 : 400); ++run) {
        deliver(one, "round" + std::to_string(engine::test::killChildSeed()) + "-" + std::to_string(run));
        runScene(quiz::newAutoreleased<CH_GameScene>());
        ASSERT_TRUE(waitUntilLive(nullptr));
        CH_HudLayer* live = dhud();
        log.line("S " + std::to_string(wallet()->getCoinCount()) + " " + std::to_string(wallet()->getHintCount()));
        engine::test::killAfterCommits(step);
        const std::uint64_t before = engine::UserDefault::getInstance()->commitCount();
        tap(engine::test::worldCenter(option("B21")->getButton()));
        for (int i = 0; i < 6 * 60 && !live->isGameOver(); ++i) stepFrames(1);
        ASSERT_TRUE(live->isGameOver());
        // With the commits the run made, so that the driver knows which
        // exact steps a run of this build can reach.
        log.line("D " + std::to_string(wallet()->getCoinCount()) + " " + std::to_string(wallet()->getHintCount()) + " " +
                 std::to_string(engine::UserDefault::getInstance()->commitCount() - before));
    }
}

class DailyQuizKillTest : public DailyQuizTest {};

// After a kill at any point the store holds, for every challenge marked
// rewarded, its coins and its hints, and for no other: never the coins
// without the hints, nor a reward without its mark (paid again by the same
// challenge), nor a mark without its reward (never paid).
TEST_F(DailyQuizKillTest, AKillAtAnyPointPaysEachChallengesCoinsAndHintsWithItsMarkOnce) {
    setCoins(0);
    setHints(0);
    store()->deleteValueForKey(kRewardedKey);
    store()->flushNow();
    const int coins = 10, hints = 5;  // the fixture's reward, "10_5"
    const std::string log = writablePath() + kDailyLog;
    engine::resetAllServices();

    std::mt19937 random(2231);
    int killed = 0;
    int killable = 0;
    int exactKills = 0;
    const int rounds = engine::test::killRounds(12);
    for (int round = 0; round < rounds; ++round) {
        ::unlink(log.c_str());
        // Every other round is killed at an exact commit after the answer
        // (the first to the sixth in turn), the others at a random moment.
        const int step = round % 2 == 1 ? 1 + (round / 2) % 6 : 0;
        std::vector<std::string> env;
        if (step > 0) env.push_back("ZUZE_KILL_AT_COMMIT=" + std::to_string(step));
        const pid_t pid = engine::test::spawnKillChild("DailyQuizKillChild.DISABLED_Run", writablePath(), round, env);
        ASSERT_GT(pid, 0);
        // An exact-step child ends itself (or finishes its one challenge);
        // the others are killed within the first quarter second, well
        // inside their four hundred challenges.
        const bool kill = step > 0 ? engine::test::awaitSelfKill(pid, 120000)
                                   : engine::test::killAtRandomPoint(pid, log, random, 0, 250000);
        killed += kill;
        exactKills += kill && step > 0;
        const engine::test::KillProgress run = engine::test::readKillProgress(log, "D", 0, 0);
        // A run that made fewer commits than its step ends by itself.
        const bool reachable = step == 0 || run.done == 0 || run.lastDoneItem >= step;
        killable += reachable;
        if (step > 0 && reachable) {
            EXPECT_TRUE(kill) << "round " << round << ": not ended at commit " << step << " of " << run.lines;
        }
        engine::resetAllServices();
        engine::FileUtils::getInstance()->setWritablePath(writablePath());
        const int paid = rewardedChallenges();
        EXPECT_EQ(wallet()->getCoinCount(), coins * paid)
            << "round " << round << " (exact step " << step << "): " << paid << " rewarded, after " << run.lines;
        EXPECT_EQ(wallet()->getHintCount(), hints * paid)
            << "round " << round << " (exact step " << step << "): " << paid << " rewarded, after " << run.lines;
        engine::resetAllServices();
        if (HasFailure()) break;
    }
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    EXPECT_GT(killed, killable / 2);
    EXPECT_GT(exactKills, 0);
    EXPECT_GT(rewardedChallenges(), 0);
}

}  // namespace
}  // namespace quiz_test
