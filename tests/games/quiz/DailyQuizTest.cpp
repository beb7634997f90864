// The daily quiz played as the player plays it: the day's text delivered,
// three questions answered by taps, the result card with its reward paid
// once per challenge; a malformed text, the exit popup and the bonus rule.

#include "tests/games/quiz/QuizTest.h"

#include "backend/StatsController.h"

#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "games/quiz/daily/CH_HudLayer.h"
#include "popups/CH_ExitPopUp.h"
#include "tests/support/Contrast.h"

using namespace engine;
using namespace engine::test;

namespace quiz_test {
namespace {

std::string question(int id, const std::string& text, int answer) {
    return "{\"id\":" + std::to_string(id) + ",\"question\":\"" + text + "\",\"answer\":" + std::to_string(answer) +
           ",\"options\":[\"A" + std::to_string(id) + "\",\"B" + std::to_string(id) + "\",\"C" + std::to_string(id) +
           "\",\"D" + std::to_string(id) + "\"]}";
}

const std::string kThree = "[{\"title\":\"Monday quiz\",\"questions\":[" + question(11, "One?", 0) + "," +
                           question(12, "Two?", 2) + "," + question(13, "Three?", 3) + "]}]";

class DailyQuizTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        bridge->texts["getDailyChallengeRewards"] = "10_5";
        me_Language = "ENGLISH";
    }
    void deliver(const std::string& text, const std::string& id) {
        me_eStrDailyChallengeStr = text;
        me_eStrDailyChallengeId = id;
        me_eStrImageUrl = "http://example.invalid/picture.png";
    }
    CH_GameScene* daily() { return dynamic_cast<CH_GameScene*>(runningScene()); }
    CH_HudLayer* dhud() { return daily() != nullptr ? daily()->getHud() : nullptr; }
    bool waitUntilLive(CH_HudLayer* previous, float limit = 12.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (dhud() != nullptr && dhud() != previous && dhud()->isClockRunning() && state() == eGameState_Playing)
                return true;
            if (dhud() != nullptr && dhud()->isGameOver()) return true;
            stepFrames(1);
        }
        return false;
    }
    CH_Option* option(const std::string& text) {
        for (CH_Option* o : daily()->getGameLayer()->getoptionsManager()->getOptions())
            if (o->getText() == text) return o;
        return nullptr;
    }
};

TEST_F(DailyQuizTest, ThreeQuestionsToTheResultCardAndItsRewardPaidOnce) {
    setCoins(100);
    setHints(0);
    deliver(kThree, "day-1");
    runScene(quiz::newAutoreleased<CH_GameScene>());
    ASSERT_TRUE(waitUntilLive(nullptr));
    EXPECT_EQ(me_eStrQuizTitle, "Monday quiz");
    EXPECT_EQ(dhud()->getQuestionLabel()->getString(), "One?");
    EXPECT_EQ(textOf(dhud()->getRoundCounterLabel()), "1 / 3");
    EXPECT_TRUE(store()->getBoolForKey("CHALLENGEON_ENGLISH"));

    // Right at once: 10,000 and the whole bonus; wrong: nothing.
    CH_HudLayer* first = dhud();
    tap(worldCenter(option("A11")->getButton()));
    ASSERT_TRUE(waitUntilLive(first));
    EXPECT_EQ(dhud()->getScore(), 11000);
    EXPECT_EQ(dhud()->getQuestionLabel()->getString(), "Two?");
    CH_HudLayer* second = dhud();
    tap(worldCenter(option("A12")->getButton()));
    ASSERT_TRUE(waitUntilLive(second));
    EXPECT_EQ(dhud()->getScore(), 11000);
    CH_HudLayer* third = dhud();
    tap(worldCenter(option("D13")->getButton()));
    for (int i = 0; i < 6 * 60 && !third->isGameOver(); ++i) stepFrames(1);
    ASSERT_TRUE(third->isGameOver());
    EXPECT_EQ(third->getScore(), 22000);
    EXPECT_EQ(wallet()->getCoinCount(), 110);
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_FALSE(store()->getBoolForKey("CHALLENGEON_ENGLISH"));
    EXPECT_EQ(store()->getIntegerForKey("ChallengeQuesIndex_ENGLISH"), 0);
    EXPECT_EQ(store()->getIntegerForKey("ChallengeScore_ENGLISH"), 22000);
    ASSERT_EQ(firs("ZandriEarned").size(), 1u);
    EXPECT_EQ(firs("ZandriEarned")[0].number("Zandri"), 10);
    // Booked as the daily quiz's own reward, and the run reported finished.
    const std::string economy = StatsController::sharedController()->serializeEconomyQueue();
    EXPECT_NE(economy.find("zandri,10,grant,,daily_challenge_game_complete"), std::string::npos) << economy;
    const std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_NE(counters.find("game_end,1,"), std::string::npos) << counters;
    EXPECT_EQ(bridge->count("SubmitScore"), 1);
    // The picture is fetched over https only.
    EXPECT_EQ(dhud()->getPictureClip(), nullptr);
    EXPECT_TRUE(dhud()->getAvatar()->isVisible());

    // The card's close leaves for the hub and asks for the next quiz.
    tap(worldCenter(named("CloseIcon")));
    stepSeconds(0.7f);
    EXPECT_EQ(runningScene()->getName(), "HubStandIn");
    EXPECT_EQ(bridge->count("RequestForDailyChallenge"), 1);

    // The same challenge played again pays nothing.
    runScene(quiz::newAutoreleased<CH_GameScene>());
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(waitUntilLive(nullptr));
        if (dhud()->isGameOver()) break;
        CH_HudLayer* live = dhud();
        const std::string right = live->getQuestionLabel()->getString() == "One?"   ? "A11"
                                  : live->getQuestionLabel()->getString() == "Two?" ? "C12"
                                                                                    : "D13";
        tap(worldCenter(option(right)->getButton()));
        for (int i = 0; i < 6 * 60 && dhud() == live && !live->isGameOver(); ++i) stepFrames(1);
        // The scene of an answered question is gone once the next one is up.
        if (dhud() == live && live->isGameOver()) break;
    }
    for (int i = 0; i < 6 * 60 && !dhud()->isGameOver(); ++i) stepFrames(1);
    ASSERT_TRUE(dhud()->isGameOver());
    EXPECT_EQ(wallet()->getCoinCount(), 110);
    EXPECT_EQ(wallet()->getHintCount(), 5);
}

// Taps as players make them: at sight of an option, before the clock would
// have started (such taps were lost and the question timed out unmarked),
// and once the clock runs. Each is marked, scores, and the ring shows.
TEST_F(DailyQuizTest, AShownOptionTakesTheTapIsMarkedRightOrWrongAndScores) {
    struct Case {
        const char* name;
        bool atSight;
        const char* option;
        bool right;
        int points;
    };
    const Case cases[] = {
        {"right at sight", true, "A11", true, 11000},
        {"wrong at sight", true, "D11", false, 0},
        {"right three seconds into the clock", false, "A11", true, 10700},
        {"wrong three seconds into the clock", false, "B11", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deliver(kThree, std::string("day-") + c.name);
        runScene(quiz::newAutoreleased<CH_GameScene>());
        CH_HudLayer* first = dhud();
        CH_Option* tapped = nullptr;
        for (int i = 0; i < 10 * 60; ++i) {
            stepFramesWithClock(1);
            tapped = option(c.option);
            if (tapped != nullptr && tapped->getButton()->getScaleX() > 0.6f) break;
        }
        ASSERT_NE(tapped, nullptr);
        ASSERT_GT(tapped->getButton()->getScaleX(), 0.6f) << "the option shows";
        if (c.atSight) {
            EXPECT_FALSE(first->isClockRunning()) << "the tap comes before the entrance starts the clock";
        } else {
            for (int i = 0; i < 60 && !first->isClockRunning(); ++i) stepFramesWithClock(1);
            ASSERT_TRUE(first->isClockRunning());
            stepFramesWithClock(3 * 60);
            // The ring has run down by the three seconds.
            EXPECT_NEAR(first->getAnswerRing()->getPercentage(), 70.f, 3.f);
        }
        tap(worldCenter(tapped->getButton()));
        stepFramesWithClock(15);
        const Color3B seen = tapped->getButton()->getNormalImage()->getDisplayedColor();
        if (c.right) {
            EXPECT_GT(seen.g, seen.r + 30) << "marked green";
        } else {
            EXPECT_GT(seen.r, seen.g + 60) << "marked red";
        }
        for (int i = 0; i < 8 * 60 && dhud() == first; ++i) stepFramesWithClock(1);
        ASSERT_NE(dhud(), first) << "the next question follows";
        EXPECT_EQ(dhud()->getScore(), c.points);
        EXPECT_EQ(textOf(named("ScoreLabel")), std::to_string(c.points));
    }
}

// The ring's picture is as white as the stopwatch it runs around.
TEST_F(DailyQuizTest, TheAnswerRingStandsOutFromTheStopwatchAndTheBand) {
    deliver(kThree, "day-ring");
    runScene(quiz::newAutoreleased<CH_GameScene>());
    stepFrames(1);
    const Color3B ring = dhud()->getAnswerRing()->getSprite()->getColor();
    for (const Color3B& behind : {Color3B::WHITE, Color3B(35, 43, 53)})
        EXPECT_GE(engine::test::contrastRatio(ring, behind), 3.0) << int(behind.r);
}

// Each challenge id pays once ever, whatever came between; a run without an
// id pays nothing, and a remote reward of "0_0" pays nothing.
TEST_F(DailyQuizTest, EachChallengePaysOnceEverAndARunWithoutAnIdNever) {
    const std::string one = "[{\"title\":\"Short quiz\",\"questions\":[" + question(21, "Only?", 1) + "]}]";
    struct Run {
        const char* id;
        bool paid;
    };
    struct Case {
        const char* name;
        const char* reward;
        std::vector<Run> runs;
    };
    const Case cases[] = {
        {"A then B then A", "10_5", {{"A", true}, {"B", true}, {"A", false}}},
        {"A twice in a row", "10_5", {{"A", true}, {"A", false}}},
        {"no id", "10_5", {{"", false}, {"", false}, {"C", true}}},
        {"an id that holds another", "10_5", {{"AB", true}, {"A", true}, {"B", true}, {"AB", false}}},
        {"a reward of nothing", "0_0", {{"D", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store()->deleteValueForKey("ChallengeRewarded_ENGLISH");
        bridge->texts["getDailyChallengeRewards"] = c.reward;
        for (const Run& run : c.runs) {
            SCOPED_TRACE(run.id);
            setCoins(100);
            setHints(0);
            deliver(one, run.id);
            runScene(quiz::newAutoreleased<CH_GameScene>());
            ASSERT_TRUE(waitUntilLive(nullptr));
            CH_HudLayer* live = dhud();
            tap(worldCenter(option("B21")->getButton()));
            for (int i = 0; i < 6 * 60 && !live->isGameOver(); ++i) stepFrames(1);
            ASSERT_TRUE(live->isGameOver());
            EXPECT_EQ(wallet()->getCoinCount(), run.paid ? 110 : 100);
            EXPECT_EQ(wallet()->getHintCount(), run.paid ? 5 : 0);
            EXPECT_EQ(named("CoinReward")->isVisible(), run.paid);
        }
    }
}

TEST_F(DailyQuizTest, TheBonusFallsWithTheTimeToTheTapAndNeverGrowsAfterTheLimit) {
    const struct {
        std::int64_t elapsed;
        int points;
    } cases[] = {{0, 11000}, {3000, 10700}, {9999, 10000}, {10000, 10000}, {11500, 10000}, {-20, 11000}};
    for (const auto& c : cases) EXPECT_EQ(CH_HudLayer::pointsFor(c.elapsed), c.points) << c.elapsed;
}

TEST_F(DailyQuizTest, AMalformedTextIsRefusedWholeAndItsRunEndsWhenTheClockRunsOut) {
    const std::string bad = "[{\"title\":\"Broken\",\"questions\":[" + question(1, "Fine?", 0) +
                            ",{\"id\":2,\"question\":\"Three options?\",\"answer\":1,\"options\":[\"x\",\"y\",\"z\"]}]}]";
    const std::string outOfRange =
        "[{\"questions\":[{\"id\":3,\"question\":\"Q\",\"answer\":4,\"options\":[\"a\",\"b\",\"c\",\"d\"]}]}]";
    for (const std::string& text : {bad, outOfRange, std::string("not json"), std::string("[{\"questions\":7}]")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseDailyQuiz(text).valid);
    }
    EXPECT_TRUE(parseDailyQuiz(kThree + " trailing").valid);
    setCoins(0);
    deliver(bad, "day-bad");
    runScene(quiz::newAutoreleased<CH_GameScene>());
    EXPECT_TRUE(daily()->getGameLayer()->getoptionsManager()->getOptions().empty());
    for (int i = 0; i < 20 * 60 && !dhud()->isGameOver(); ++i) stepFramesWithClock(1);
    ASSERT_TRUE(dhud()->isGameOver());
    EXPECT_FALSE(store()->getBoolForKey("CHALLENGEON_ENGLISH"));
}

TEST_F(DailyQuizTest, EndNowInTheExitPopupEndsTheRunWithoutTheReward) {
    setCoins(100);
    setHints(0);
    deliver(kThree, "day-2");
    runScene(quiz::newAutoreleased<CH_GameScene>());
    ASSERT_TRUE(waitUntilLive(nullptr));
    backKey();
    stepSeconds(0.7f);
    auto* exit = dynamic_cast<CH_ExitPopUp*>(dhud()->getPopUpManager()->getPopUp());
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(state(), eGameState_Paused);
    tap(worldCenter(named("EndNowButton")));
    stepSeconds(0.5f);
    EXPECT_TRUE(dhud()->isGameOver());
    EXPECT_TRUE(store()->getBoolForKey("QUITCHALLENGE"));
    EXPECT_EQ(wallet()->getCoinCount(), 100);
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_FALSE(named("CoinReward")->isVisible());
    EXPECT_EQ(textOf(named("ResultHeading")), tr("ChallengeOver"));
    ASSERT_EQ(firs("ZandriEarned").size(), 1u);
    EXPECT_EQ(firs("ZandriEarned")[0].number("Zandri"), 0);
}

}  // namespace
}  // namespace quiz_test
