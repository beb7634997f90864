// The quiz's Challenge played as a player plays it: from the home screen
// through right answers, a 50-50, a wrong answer and its coin revive, a
// time-out whose revive runs out, to the level-up and the run's result.

#include "tests/games/quiz/QuizTest.h"

#include "backend/StatsController.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_RevivePopUp.h"

using namespace engine;
using namespace engine::test;

#include "tests/support/ButtonGroup.h"
#include "tests/support/Contrast.h"

namespace quiz_test {
namespace {

class ChallengeTest : public QuizTest {
protected:
    // The home screen's Challenge button pressed, up to the first question
    // that takes taps.
    void startRunFromHome() {
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        tapNode(home->getChallengeButton());
        stepSeconds(0.4f);
        ASSERT_NE(play(), nullptr);
        waitUntilPlaying();
        ASSERT_EQ(state(), eGameState_Playing);
    }
};

TEST_F(ChallengeTest, FromTheHomeScreenARunWithAFiftyFiftyAReviveAndItsGameOver) {
    setCoins(100);
    setHints(0);
    store()->setIntegerForKey("QZ_ENGLISH_XP_COUNT", 7);
    store()->setIntegerForKey("QZ_ENGLISH_PLAYER", 0);
    startRunFromHome();
    // A fresh counter asks the file's first question.
    EXPECT_EQ(questionText(), "What is the capital of India?");
    ASSERT_EQ(board()->getOptions().size(), 4u);

    // A right answer: 2 coins, 2 points, one XP; the next question follows.
    QZ_HudLayer* first = hud();
    tapOption(rightOption());
    EXPECT_EQ(state(), eGameState_RoundOver);
    ASSERT_TRUE(waitForNextQuestion(first));
    EXPECT_EQ(wallet()->getCoinCount(), 102);
    EXPECT_EQ(store()->getIntegerForKey("QZ_CURRENT_SCORE"), 2);
    EXPECT_EQ(store()->getIntegerForKey("QZ_LEVEL_ENGLISH"), 2);
    EXPECT_EQ(questionText(), "What is the national animal of India?");

    // The installation's first 50-50 is free: two wrong options leave.
    tapNode(hud()->getFiftyFiftyButton());
    EXPECT_TRUE(store()->getBoolForKey("ISFREEHINTQZ"));
    EXPECT_EQ(wallet()->getCoinCount(), 102);
    EXPECT_EQ(hud()->getHintsUsed(), 1);
    int gone = 0;
    for (QZ_OptionsObject* o : board()->getOptions()) gone += o->getButton()->isEnabled() ? 0 : 1;
    EXPECT_EQ(gone, 2);
    EXPECT_TRUE(rightOption()->getButton()->isEnabled());
    // A second press on the same question changes nothing.
    tapNode(hud()->getFiftyFiftyButton());
    EXPECT_EQ(hud()->getHintsUsed(), 1);
    QZ_HudLayer* second = hud();
    tapOption(rightOption());
    ASSERT_TRUE(waitForNextQuestion(second));
    EXPECT_EQ(wallet()->getCoinCount(), 106);

    // The next 50-50 costs 25 coins without hints; then a wrong answer
    // shows the right one and offers the first revive.
    tapNode(hud()->getFiftyFiftyButton());
    EXPECT_EQ(wallet()->getCoinCount(), 81);
    ASSERT_EQ(firs("ZandriSpent").size(), 1u);
    EXPECT_EQ(firs("ZandriSpent")[0].number("Zandri"), 25);
    tapOption(wrongOption());
    QZ_PopUpManager* manager = hud()->getPopUpManager();
    ASSERT_TRUE(waitForPopUp(manager, 15));
    EXPECT_TRUE(store()->getBoolForKey("QZ_ISREVIVE"));
    auto completed = firs("Quiz_ENGLISHCompleted");
    ASSERT_EQ(completed.size(), 3u);
    EXPECT_EQ(completed.back().text("ReviveSource"), "WrongAnswer");
    EXPECT_EQ(completed.back().number("ZandriEarned"), 0);
    EXPECT_EQ(completed.back().number("HintUsed"), 1);

    // The coin revive: 25 coins, and the run goes on with the next question.
    auto* revive = popupOf<QZ_RevivePopUp>(manager);
    ASSERT_NE(revive, nullptr);
    QZ_HudLayer* third = hud();
    tapNode(revive->getCoinButton());
    ASSERT_TRUE(waitForNextQuestion(third));
    EXPECT_EQ(wallet()->getCoinCount(), 56);
    EXPECT_EQ(store()->getIntegerForKey("TOTALREVIVEQUIZ"), 1);
    EXPECT_EQ(store()->getIntegerForKey("QZ_COINREVIVE_COUNT"), 1);
    EXPECT_EQ(store()->getIntegerForKey("QZ_LEVEL_ENGLISH"), 4);

    // The clock runs out: the second revive is offered and, untouched,
    // counts down and closes; the run ends with the level-up (9 XP) and
    // then its result.
    stepSeconds(11.f);
    manager = hud()->getPopUpManager();
    ASSERT_TRUE(waitForPopUp(manager, 15));
    EXPECT_TRUE(store()->getBoolForKey("QZ_FIRST_REVIVE"));
    EXPECT_EQ(firs("Quiz_ENGLISHCompleted").size(), 3u) << "a time-out sends no completion";
    ASSERT_TRUE(waitForPopUp(manager, 8, 6.f));
    EXPECT_EQ(store()->getIntegerForKey("QZ_ENGLISH_PLAYER"), 1);
    EXPECT_EQ(store()->getIntegerForKey("QZ_ENGLISH_XP_COUNT"), 9);
    ASSERT_EQ(firs("Quiz_ENGLISHChallenge").size(), 1u);
    EXPECT_EQ(firs("Quiz_ENGLISHChallenge")[0].text("TimeUp"), "TimeOver");
    EXPECT_EQ(firs("Quiz_ENGLISHChallenge")[0].number("ZandriEarned"), 6);
    EXPECT_EQ(firs("Quiz_ENGLISHChallenge")[0].number("Revive"), 1);
    // The run's end is reported once, as finished.
    const std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_NE(counters.find("game_end,1,"), std::string::npos) << counters;
    EXPECT_EQ(counters.find("game_end,"), counters.rfind("game_end,")) << counters;

    // Next, once it has risen, leads to the run's result and Home to the menu.
    stepSeconds(4.f);
    tapNode(findByName(manager->getPopUp(), "NextButton"));
    ASSERT_TRUE(waitForPopUp(manager, 16, 8.f)) << manager->getPopUpType();
    stepSeconds(1.f);
    tapNode(findByName(manager->getPopUp(), "HomeButton"));
    stepSeconds(1.5f);
    EXPECT_NE(menu(), nullptr);
}

}  // namespace
}  // namespace quiz_test

namespace quiz_test {
namespace {

// A player who has not answered by the second half of the question sees
// the 50-50 button pulse, until the clock ends; an answer stops it.
// The answered options as a player reads them: the right one's caption
// stays white on a deep green, the wrong one's on red, each at least 3:1.
TEST_F(ChallengeTest, AnAnsweredOptionsCaptionReadsOnItsColour) {
    setCoins(100);
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "right" : "wrong");
        startRunFromHome();
        QZ_OptionsObject* option = right ? rightOption() : wrongOption();
        tapOption(option);
        stepSeconds(0.7f);
        const engine::Color3B text = option->getLabel()->getDisplayedColor();
        const engine::Color3B face = option->getButton()->getNormalImage()->getDisplayedColor();
        EXPECT_EQ(text, engine::Color3B::WHITE);
        EXPECT_GE(engine::test::contrastRatio(text, face), 3.0)
            << int(face.r) << "," << int(face.g) << "," << int(face.b);
        EXPECT_GT(right ? face.g : face.r, (right ? face.r : face.g) + 60) << "marked by its colour";
    }
}

TEST_F(ChallengeTest, TheFiftyFiftyButtonPulsesOverTheSecondHalfOfTheQuestion) {
    setCoins(100);
    setHints(5);
    startRunFromHome();
    CMenuItemImage* fifty = hud()->getFiftyFiftyButton();
    for (int i = 0; i < 180 && !fifty->isEnabled(); ++i) stepFrames(1);
    ASSERT_TRUE(fifty->isEnabled());
    const float rest = fifty->getScaleX();
    // Steps while the clock shows more than `percent`; true when the button
    // grew on the way.
    auto growsUntil = [fifty, rest, this](float percent) {
        bool grew = false;
        for (int i = 0; i < 1200 && state() == eGameState_Playing &&
                        hud()->getClockBar()->getPercentage() > percent;
             ++i) {
            stepFrames(1);
            grew = grew || fifty->getScaleX() > rest * 1.02f;
        }
        return grew;
    };
    EXPECT_FALSE(growsUntil(65.f));
    EXPECT_TRUE(growsUntil(20.f));
    EXPECT_EQ(hud()->getPulseStage(), 1);
    ASSERT_EQ(state(), eGameState_Playing);
    QZ_HudLayer* asked = hud();
    tapOption(rightOption());
    for (int i = 0; i < 8 * 60 && asked->getPulseStage() != 0; ++i) stepFrames(1);
    EXPECT_EQ(asked->getPulseStage(), 0);
    EXPECT_FLOAT_EQ(fifty->getScaleX(), rest);
}

// A second back press as the run's result card leaves does not start a
// second way home: one quiz home is built and shown.
TEST_F(ChallengeTest, ASecondBackPressAsTheResultCardLeavesGoesHomeOnce) {
    startRunFromHome();
    stepSeconds(1.2f);
    backKey();
    QZ_PopUpManager* manager = hud()->getPopUpManager();
    ASSERT_TRUE(waitForPopUp(manager, 6, 2.f));
    tapNode(findByName(manager->getPopUp(), "YesButton"));
    ASSERT_TRUE(waitForPopUp(manager, 16, 3.f));
    stepSeconds(0.6f);
    bridge->clearCalls();
    backKey();
    stepSeconds(0.1f);
    backKey();
    stepSeconds(2.f);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(bridge->count("PostAnalyticsFirebaseScreen"), 1);
    EXPECT_EQ(bridge->count("PostAnalyticsScreen"), 1);
}

TEST_F(ChallengeTest, LeavingARunFromTheExitQuestionReportsItsTimeOverAndAnUnfinishedGame) {
    QZ_MenuLayer* home = openHome();
    tapNode(home->getChallengeButton());
    stepSeconds(0.4f);
    waitUntilPlaying();
    stepSeconds(1.2f);
    ASSERT_TRUE(hud()->isBackKeyEnabled());
    EXPECT_FALSE(m_backbutton);
    backKey();
    QZ_PopUpManager* manager = hud()->getPopUpManager();
    ASSERT_TRUE(waitForPopUp(manager, 6, 2.f)) << manager->getPopUpType() << " " << state();
    EXPECT_EQ(state(), eGameState_Paused);
    tapNode(findByName(manager->getPopUp(), "YesButton"));
    ASSERT_TRUE(waitForPopUp(manager, 16, 3.f));
    ASSERT_EQ(firs("Quiz_ENGLISHChallenge").size(), 1u);
    // The run ends through the failed revive: its time is reported as over.
    EXPECT_EQ(firs("Quiz_ENGLISHChallenge")[0].text("TimeUp"), "TimeOver");
    bridge->clearCalls();
    stepSeconds(0.6f);
    backKey();
    stepSeconds(1.5f);
    EXPECT_NE(menu(), nullptr);
    // The quit run's end is reported once, as unfinished: neither its
    // result card nor the way home reports another.
    const std::string counters = StatsController::sharedController()->serializeCounterQueue();
    EXPECT_NE(counters.find("game_end,0,"), std::string::npos) << counters;
    EXPECT_EQ(counters.find("game_end,"), counters.rfind("game_end,")) << counters;
}

}  // namespace
}  // namespace quiz_test

namespace quiz_test {
namespace {

TEST_F(ChallengeTest, AnOptionTappedUnderTheClosedShutterIsNoAnswer) {
    QZ_MenuLayer* home = openHome();
    tapNode(home->getChallengeButton());
    stepSeconds(0.4f);
    ASSERT_NE(play(), nullptr);
    ASSERT_FALSE(hud()->isClockRunning());
    const std::string question = questionText();
    tapOption(rightOption());
    waitUntilPlaying();
    ASSERT_TRUE(hud()->isClockRunning());
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_EQ(store()->getIntegerForKey("QZ_CURRENT_SCORE"), 0);
    // Once live, the same tap answers.
    tapOption(rightOption());
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(questionText(), question);
}

}  // namespace
}  // namespace quiz_test

namespace quiz_test {
namespace {

// The revive offered after a wrong answer, on a run that has used `coinRevives`.
class QuizReviveTest : public ChallengeTest {
protected:
    QZ_RevivePopUp* offerRevive(int coinRevives) {
        store()->setIntegerForKey("QZ_COINREVIVE_COUNT", coinRevives);
        store()->setBoolForKey("QZ_VIDEO_BUTTON_REVIVE", false);
        runScene(quiz::newAutoreleased<QZ_GameScene>());
        waitUntilPlaying();
        tapOption(wrongOption());
        if (!waitForPopUp(hud()->getPopUpManager(), 15)) return nullptr;
        return popupOf<QZ_RevivePopUp>(hud()->getPopUpManager());
    }
};

// The quiz's offer, with or without its count, shows something between its
// title and its question: without the count that half of the panel was bare.
TEST_F(QuizReviveTest, TheOfferShowsAPictureUnderItsTitleWithOrWithoutACount) {
    setCoins(100);
    for (int v : {0, 2}) {
        SCOPED_TRACE(v);
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_coin", v);
        QZ_RevivePopUp* revive = offerRevive(0);
        ASSERT_NE(revive, nullptr);
        ASSERT_EQ(revive->hasCountdown(), v == 0);
        auto* title = dynamic_cast<engine::Label*>(engine::test::findByName(revive, "Title"));
        auto* question = dynamic_cast<engine::Label*>(engine::test::findByName(revive, "ToContinue"));
        ASSERT_NE(title, nullptr);
        ASSERT_NE(question, nullptr);
        EXPECT_TRUE(engine::test::somethingStandsBetween(revive, title, question))
            << "nothing stands between the title and the question";
    }
}

// The video's icon and caption stand together in the middle of their
// button, as the coin and its price do above it: a short caption no longer
// leaves the group right of the button's middle, and a long one keeps clear
// of the rim.
TEST_F(QuizReviveTest, TheVideosIconAndCaptionStandTogetherInTheButtonsMiddle) {
    setCoins(100);
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        QZ_RevivePopUp* revive = offerRevive(0);
        ASSERT_NE(revive, nullptr);
        engine::Node* video = engine::test::findByName(revive, "VideoButton");
        ASSERT_NE(video, nullptr);
        engine::test::expectIconAndCaptionCentred(
            video, engine::test::findByName(video, "VideoIcon"),
            dynamic_cast<engine::Label*>(engine::test::findByText(video, tr("WatchVideo"))));
    }
}

TEST_F(QuizReviveTest, AFailedVideoGivesTheCoinReviveBackOnlyWithinTheRunsCap) {
    setCoins(100);
    for (int used : {0, 1, 2}) {
        SCOPED_TRACE(used);
        QZ_RevivePopUp* revive = offerRevive(used);
        ASSERT_NE(revive, nullptr);
        const bool allowed = used < 2;
        EXPECT_EQ(revive->getCoinButton()->isEnabled(), allowed);
        tapNode(revive->getVideoButton());
        EXPECT_FALSE(revive->getCoinButton()->isEnabled()) << "not while the video is on";
        // The platform's answer: no video to show.
        me_bVideoAdsFailed = true;
        stepFrames(2);
        EXPECT_EQ(revive->getCoinButton()->isEnabled(), allowed);
        EXPECT_EQ(revive->m_ResultName, "") << "a failed video revives nothing";
        EXPECT_EQ(wallet()->getCoinCount(), 100);
    }
}

TEST_F(QuizReviveTest, ThePartnerCouponRevivesOnlyForTheVideoThisPopupAskedForAndMovesNoCoins) {
    setCoins(100);
    QZ_RevivePopUp* revive = offerRevive(0);
    ASSERT_NE(revive, nullptr);
    // A coupon closed with no video asked for here is not a revive.
    store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", true);
    stepFrames(2);
    EXPECT_FALSE(revive->hasAnswered());
    EXPECT_FALSE(store()->getBoolForKey("PELCRO_ADCOUPAN_CLOSED"));

    bridge->clearCalls();
    QZ_HudLayer* before = hud();
    tapNode(revive->getVideoButton());
    store()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", true);
    stepFrames(2);
    EXPECT_EQ(revive->m_ResultName, "Video");
    ASSERT_TRUE(waitForNextQuestion(before));
    EXPECT_EQ(wallet()->getCoinCount(), 100);
    EXPECT_TRUE(firs("ZandriSpent").empty());
    EXPECT_TRUE(firs("ZandriEarned").empty());
}

}  // namespace
}  // namespace quiz_test
