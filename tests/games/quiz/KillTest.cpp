// SIGKILL at random points of a quiz Challenge run of right answers: each
// answer pays its coins and moves the question counter on. After each kill
// the app starts again on the same directory, and the store holds either
// the coins and counter of the last answer the run finished, or those of
// the answer it was paying at the kill: never the counter moved without its
// coins (a reward lost) nor coins without the counter (the same question
// paid again).
//
// The run is this program started again as a child running only the
// disabled QuizKillChild test (see tests/support/KillDriver.h).

#include <unistd.h>


#include "tests/games/quiz/QuizTest.h"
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

}  // namespace
}  // namespace quiz_test
