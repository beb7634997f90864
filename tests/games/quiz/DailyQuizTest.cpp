#include <set>
// The daily quiz played as the player plays it: the day's text delivered,
// three questions answered by taps, the result card with its reward paid
// once per challenge; a malformed text, the exit popup and the bonus rule.

#include "tests/games/quiz/DailyQuizTest.h"

#include <algorithm>

#include "backend/StatsController.h"

#include "engine/2d/Label.h"
#include "engine/2d/MenuItem.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/base/Utf8.h"
#include "engine/widgets/ClippingNode.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/daily/CH_GameScene.h"
#include "games/quiz/daily/CH_HudLayer.h"
#include "popups/CH_ExitPopUp.h"
#include "tests/support/Contrast.h"
#include "tests/support/NodeFinder.h"

using namespace engine;
using namespace engine::test;

namespace quiz_test {
namespace {

const std::string kThree = "[{\"title\":\"Monday quiz\",\"questions\":[" + question(11, "One?", 0) + "," +
                           question(12, "Two?", 2) + "," + question(13, "Three?", 3) + "]}]";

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

// Options as long as the day's quiz sends them in each language: every one
// stays on its button's face, on two lines at most, at no less than three
// quarters of its size; the white board never stands without its question.
TEST_F(DailyQuizTest, EveryOptionStaysOnItsButtonAndTheBoardShowsOnlyWithItsQuestion) {
    struct Case {
        const char* language;
        const char* longest;
    };
    const Case cases[] = {
        {"ENGLISH", "Carbon dioxide and methane"},
        {"MALAYALAM", "കാർബൺ ഡൈ ഓക്സൈഡ്"},
        {"TAMIL", "கார்பன் டைஆக்சைடு"},
        {"TELUGU", "కార్బన్ డయాక్సైడ్"},
        {"ODIA", "ଅଙ୍ଗାରକାମ୍ଳ ବାଷ୍ପ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        me_Language = c.language;
        const std::string text = std::string("[{\"title\":\"Gases\",\"questions\":[{\"id\":1,\"question\":\"Which gas?\",") +
                                 "\"answer\":0,\"options\":[\"" + c.longest + "\",\"N\",\"H\",\"O\"]}]}]";
        deliver(text, std::string("day-long-") + c.language);
        runScene(quiz::newAutoreleased<CH_GameScene>());
        CH_HudLayer* live = dhud();
        Node* board = live->getQuestionBoard();
        ASSERT_NE(board, nullptr);
        bool boardSeen = false;
        auto boardMatchesQuestion = [&]() {
            if (dhud() != live) return;
            if (board->isVisible() && board->getScaleX() > 0.05f) {
                boardSeen = true;
                ASSERT_GT(live->getQuestionLabel()->getScaleX(), 0.05f) << "the board stands empty";
            }
        };
        for (int i = 0; i < 12 * 60 && !live->isClockRunning(); ++i) {
            stepFrames(1);
            boardMatchesQuestion();
        }
        ASSERT_TRUE(live->isClockRunning());
        stepFrames(30);
        EXPECT_TRUE(boardSeen);
        for (CH_Option* o : daily()->getGameLayer()->getoptionsManager()->getOptions()) {
            SCOPED_TRACE(o->getText());
            Node* button = o->getButton();
            const Label* label = dynamic_cast<const Label*>(engine::test::findByName(button, "OptionLabel"));
            ASSERT_NE(label, nullptr);
            const Size face = button->getContentSize();
            const Rect drawn = textInParent(label);
            EXPECT_GE(drawn.getMinX(), 0.f);
            EXPECT_LE(drawn.getMaxX(), face.width);
            // On the white face, clear of the grey lip and the shadow along
            // the button's foot (the lower fifth of its picture).
            EXPECT_GE(drawn.getMinY(), 0.18f * face.height);
            EXPECT_LE(drawn.getMaxY(), face.height);
            EXPECT_LE(label->getStringNumLines(), 2);
            EXPECT_GE(label->getRenderingFontSize(), 0.75f * label->getSystemFontSize());
        }
        // Through the outcome to the next scene, the board goes with the question.
        tap(worldCenter(option(c.longest)->getButton()));
        for (int i = 0; i < 6 * 60 && !live->isGameOver(); ++i) {
            stepFrames(1);
            boardMatchesQuestion();
        }
        ASSERT_TRUE(live->isGameOver());
    }
}

// The result card's share and invite captions stand beside their icons and
// on their buttons in every language, and the close text reads on the card.
TEST_F(DailyQuizTest, TheCardsCaptionsStandBesideTheirIconsAndCloseReads) {
    const std::string one = "[{\"title\":\"Short quiz\",\"questions\":[" + question(31, "Only?", 1) + "]}]";
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL", "MALAYALAM", "BANGLA", "KANNADA"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        deliver(one, std::string("day-card-") + language);
        runScene(quiz::newAutoreleased<CH_GameScene>());
        ASSERT_TRUE(waitUntilLive(nullptr));
        CH_HudLayer* live = dhud();
        tap(worldCenter(option("B31")->getButton()));
        for (int i = 0; i < 6 * 60 && !live->isGameOver(); ++i) stepFrames(1);
        ASSERT_TRUE(live->isGameOver());
        for (const char* name : {"ShareButton", "InviteButton"}) {
            SCOPED_TRACE(name);
            Node* button = named(name);
            ASSERT_NE(button, nullptr);
            const Label* caption = dynamic_cast<const Label*>(engine::test::findByName(button, "Caption"));
            ASSERT_NE(caption, nullptr);
            const Node* icon = nullptr;
            for (Node* child : button->getChildren())
                if (dynamic_cast<Sprite*>(child) != nullptr && child->getAnchorPoint().y == 0.f) icon = child;
            ASSERT_NE(icon, nullptr);
            const Rect drawn = textInParent(caption);
            EXPECT_GE(drawn.getMinX(), icon->getBoundingBox().getMaxX()) << "the caption clears its icon";
            EXPECT_LE(drawn.getMaxX(), button->getContentSize().width);
            EXPECT_GE(caption->getRenderingFontSize(), 0.75f * caption->getSystemFontSize());
            // The button stays on the screen.
            const Rect onScreen =
                button->getNodeToWorldAffineTransform().apply(Rect(Vec2::ZERO, button->getContentSize()));
            EXPECT_GE(onScreen.getMinX(), 0.f);
            EXPECT_LE(onScreen.getMaxX(), 768.f);
        }
        auto* closeItem = dynamic_cast<MenuItemLabel*>(named("CloseText"));
        ASSERT_NE(closeItem, nullptr);
        const auto* close = dynamic_cast<const Label*>(closeItem->getLabel());
        ASSERT_NE(close, nullptr);
        const Color4B ink = close->getTextColor();
        EXPECT_GE(engine::test::contrastRatio(Color3B(ink.r, ink.g, ink.b), Color3B(35, 44, 55)), 3.0);
        bool scoreShown = true;
        for (const Node* n = named("ScoreLabel"); n != nullptr; n = n->getParent()) scoreShown = scoreShown && n->isVisible();
        EXPECT_FALSE(scoreShown) << "the question's HUD lies under the card";
    }
}

// The score panel's caption, on the question's HUD and in the exit popup, is
// drawn at its own size inside the panel in every language, "Your Score" or,
// where that is too long for the panel, "Score".
TEST_F(DailyQuizTest, TheScorePanelsCaptionReadsAtItsSizeInsideThePanel) {
    for (const char* language : {"ENGLISH", "HINDI", "BANGLA", "TELUGU", "TAMIL", "MALAYALAM"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        deliver(kThree, std::string("day-caption-") + language);
        runScene(quiz::newAutoreleased<CH_GameScene>());
        ASSERT_TRUE(waitUntilLive(nullptr));
        auto check = [&](Node* within, const char* where) {
            SCOPED_TRACE(where);
            const auto* caption = dynamic_cast<const Label*>(engine::test::findByName(within, "ScoreCaption"));
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(caption->getString() == tr("YourScore") || caption->getString() == tr("Score"))
                << caption->getString();
            EXPECT_FLOAT_EQ(caption->getRenderingFontSize(), CH_ExitPopUp::kScoreCaptionSize);
            const Rect drawn = textInParent(caption);
            EXPECT_GE(drawn.getMinX(), 0.f);
            EXPECT_LE(drawn.getMaxX(), caption->getParent()->getContentSize().width);
        };
        check(dhud(), "the question's HUD");
        backKey();
        stepSeconds(0.7f);
        auto* exit = dynamic_cast<CH_ExitPopUp*>(dhud()->getPopUpManager()->getPopUp());
        ASSERT_NE(exit, nullptr);
        check(exit, "the exit popup");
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

// The stopwatch's white hand runs through the middle of its face, behind
// the "10": the number is drawn over the face and the ring, and its light
// green is edged in a shade that parts it from the white hand.
TEST_F(DailyQuizTest, TheClockNumberReadsOverTheStopwatchsHand) {
    deliver(kThree, "day-hand");
    runScene(quiz::newAutoreleased<CH_GameScene>());
    stepFrames(1);
    auto* number = dynamic_cast<Label*>(engine::test::findByName(dhud(), "ClockNumber"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "10");
    engine::Node* ring = dhud()->getAnswerRing();
    ASSERT_EQ(number->getParent(), ring->getParent());
    // Drawn after every picture of the stopwatch that shares its place.
    const auto& siblings = number->getParent()->getChildren();
    const auto at = [&](const engine::Node* n) { return std::find(siblings.begin(), siblings.end(), n) - siblings.begin(); };
    for (engine::Node* n : siblings) {
        if (n == number || dynamic_cast<Label*>(n) != nullptr) continue;
        if (!engine::test::worldBoundingBox(n).intersectsRect(engine::test::worldBoundingBox(number))) continue;
        if (n->getLocalZOrder() > 0) {
            EXPECT_LT(at(n), at(number)) << n->getName();
        }
    }
    ASSERT_TRUE(number->isOutlineEnabled());
    const Color4B edge = number->getOutlineColor();
    EXPECT_GE(engine::test::contrastRatio(Color3B(edge.r, edge.g, edge.b), Color3B::WHITE), 3.0);
}

// The stopwatch counts down the seconds left to answer, a begun second
// counted, from 10 at each question; its number stands on a dark disc that
// the hand passes behind.
TEST_F(DailyQuizTest, TheStopwatchCountsDownTheSecondsLeftOnADiscOverItsHand) {
    deliver(kThree, "day-count");
    runScene(quiz::newAutoreleased<CH_GameScene>());
    ASSERT_TRUE(waitUntilLive(nullptr));
    auto* number = dynamic_cast<Label*>(engine::test::findByName(dhud(), "ClockNumber"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getString(), "10");
    std::set<std::string> seen;
    // The quiz times its answers by the wall clock, which moves with the frames.
    for (int i = 0; i < 60 * 12 && dhud()->isClockRunning() && seen.size() < 10; ++i) {
        stepFramesWithClock(1, 1.f / 60.f);
        seen.insert(number->getString());
    }
    std::string all;
    for (const std::string& s : seen) all += s + " ";
    for (const char* s : {"9", "7", "5", "3", "1"}) EXPECT_EQ(seen.count(s), 1u) << s << " of " << all;
    engine::Node* disc = engine::test::findByName(dhud(), "ClockNumberDisc");
    ASSERT_NE(disc, nullptr);
    EXPECT_TRUE(engine::test::worldBoundingBox(disc).containsPoint(engine::test::worldCenter(number)));
    EXPECT_GE(engine::test::contrastRatio(disc->getColor(), Color3B::WHITE), 7.0);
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

// The rewarded challenges are kept one id a line: an id the Java side sent
// with a line break in it must not pay at every run.
TEST_F(DailyQuizTest, AChallengeIdWithALineBreakNeverPaysTwice) {
    const std::string one = "[{\"title\":\"Short quiz\",\"questions\":[" + question(21, "Only?", 1) + "]}]";
    for (const char* id : {"day\n7", "\nday", "day-7\r\n"}) {
        SCOPED_TRACE(id);
        store()->setStringForKey("ChallengeRewarded_ENGLISH", "day-1");
        int paid = 0;
        for (int run = 0; run < 2; ++run) {
            setCoins(100);
            deliver(one, id);
            testing::internal::CaptureStderr();
            runScene(quiz::newAutoreleased<CH_GameScene>());
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_NE(log.find("CH_LevelManager: refused the day's challenge id"), std::string::npos) << log;
            ASSERT_TRUE(waitUntilLive(nullptr));
            CH_HudLayer* live = dhud();
            tap(worldCenter(option("B21")->getButton()));
            for (int i = 0; i < 6 * 60 && !live->isGameOver(); ++i) stepFrames(1);
            ASSERT_TRUE(live->isGameOver());
            if (wallet()->getCoinCount() > 100) ++paid;
        }
        EXPECT_EQ(paid, 0);
        EXPECT_EQ(store()->getStringForKey("ChallengeRewarded_ENGLISH"), "day-1");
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

// A day's text the Java side sent with nothing to ask never ends the run
// in silence: one log line says what was wrong with it.
TEST_F(DailyQuizTest, ADaysTextWithNothingToAskIsLoggedWithItsReason) {
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"[{\"title\":\"Empty\",\"questions\":[]}]", "(no question)"},
        {"[{\"title\":\"No list\"}]", "(no question)"},
        {"[]", "not a list that starts with the day's quiz"},
        {"[{\"questions\":[" + question(1, "Fine?", 0) + ",{\"id\":2,\"answer\":1,\"options\":[\"x\"]}]}]",
         "question 2: not four options"},
        // A question cut inside a letter would show replacement marks.
        {"[{\"questions\":[" + question(1, "Caf\xc3", 0) + "]}]", "not UTF-8"},
        {"[{\"title\":\"Mon\xff\",\"questions\":[" + question(1, "Fine?", 0) + "]}]", "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        store()->setIntegerForKey("ChallengeQuesIndex_ENGLISH", 0);
        deliver(c.text, "day-" + std::to_string(&c - cases));
        testing::internal::CaptureStderr();
        runScene(quiz::newAutoreleased<CH_GameScene>());
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string line = "CH_LevelManager: refused the day's quiz from the Java side (";
        const std::size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
        EXPECT_NE(log.find(c.why, at), std::string::npos) << log;
        EXPECT_TRUE(daily()->getGameLayer()->getoptionsManager()->getOptions().empty());
        EXPECT_TRUE(engine::isValidUtf8(me_eStrQuizTitle));
    }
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
