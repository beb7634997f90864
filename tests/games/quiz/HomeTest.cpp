// The quiz home as a new and a returning player meet it: the welcome popup
// of the first visit and the tutorial cards of the first questions, the
// rewarded video for hints, the daily hint offer, the store buttons and the
// level bar.

#include "tests/games/quiz/QuizTest.h"

#include <cmath>
#include <memory>
#include <utility>

#include "backend/StatsController.h"
#include "engine/2d/Image.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Clock.h"
#include "engine/render/TextShaper.h"
#include "engine/widgets/ProgressTimer.h"
#include "games/quiz/QZ_TutorialManager.h"
#include "games/quiz/QZ_WelcomePopUp.h"
#include "tests/games/HomeBadges.h"

using namespace engine;
using namespace engine::test;

namespace quiz_test {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A player who has never opened the quiz.
class QuizNewPlayerTest : public QuizTest {
protected:
    bool returning() const override { return false; }

    // The tutorial card that is up, if any, on the play screen.
    Node* card() { return named("TutorialCard"); }
    Node* okay() {
        for (const char* name : {"TutorialOkay9", "TutorialOkay8", "TutorialOkay7"})
            if (Node* n = named(name)) return n;
        return nullptr;
    }
    // Steps until the card's "Okay" is on screen and the card stands still.
    bool waitForCard(float limit = 3.f) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            Node* c = card();
            if (c != nullptr && c->getNumberOfRunningActions() == 0 && okay() != nullptr &&
                worldCenter(okay()).y > 0.f)
                return true;
            stepFrames(1);
        }
        return false;
    }
    std::string cardText() {
        auto* label = dynamic_cast<Label*>(named("TutorialText"));
        return label != nullptr ? label->getString() : "";
    }
    float clock() { return hud()->getClockBar()->getPercentage(); }
};

TEST_F(QuizNewPlayerTest, TheFirstVisitWelcomesThePlayerOnceAndItsOkayStartsTheChallenge) {
    QZ_MenuLayer* home = openHome();
    ASSERT_NE(home, nullptr);
    // Stored at once: leaving now would not bring the welcome back.
    EXPECT_TRUE(store()->getBoolForKey("QZ_WelcomePopUp_shown_new"));
    QZ_PopUpManager* manager = home->getPopUpManager();
    ASSERT_TRUE(waitForPopUp(manager, 41, 2.f));
    auto* welcome = popupOf<QZ_WelcomePopUp>(manager);
    ASSERT_NE(welcome, nullptr);
    EXPECT_FALSE(home->getChallengeButton()->isEnabled());
    EXPECT_FALSE(home->getMultiplayerButton()->isEnabled());
    EXPECT_FALSE(home->getBackButton()->isEnabled());

    // Taps on the disabled mode buttons behind it do nothing.
    tapNode(home->getMultiplayerButton());
    stepSeconds(0.6f);
    EXPECT_EQ(home->getBettingLayer(), nullptr);

    // "Okay" starts the Challenge; a second press is not a second start.
    Node* button = findByName(welcome, "OkayButton");
    ASSERT_NE(button, nullptr);
    const Vec2 at = worldCenter(button);
    tap(at);
    tap(at);
    stepSeconds(0.6f);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(firs("Quiz_Mode").size(), 1u);
    EXPECT_EQ(bridge->named("PostAnalyticsEvents").size() > 0, true);

    // Back home: no welcome the second time, the buttons take taps.
    runScene(QZ_MenuScene::create());
    stepSeconds(1.f);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(popup(menu()->getPopUpManager()), nullptr);
    EXPECT_TRUE(menu()->getChallengeButton()->isEnabled());
    EXPECT_TRUE(menu()->getBackButton()->isEnabled());
}

// The back key on the welcome is its "Okay", the home's own back button
// being off: pressed before the welcome has come to rest, it acts once it
// has, and the Challenge starts once.
TEST_F(QuizNewPlayerTest, TheBackKeyOnTheWelcomeStartsTheChallengeAsItsOkayDoes) {
    for (float pressedAt : {0.1f, 1.5f}) {
        SCOPED_TRACE(pressedAt);
        store()->setBoolForKey("QZ_WelcomePopUp_shown_new", false);
        QZ_MenuLayer* home = openHome();
        ASSERT_NE(home, nullptr);
        stepSeconds(pressedAt);
        backKey();
        for (int i = 0; i < 180 && play() == nullptr; ++i) stepFrames(1);
        ASSERT_NE(play(), nullptr);
        stepSeconds(0.6f);
        EXPECT_EQ(firs("Quiz_Mode").size(), 1u);
        runScene(Scene::create());
        stepFrames(2);
        bridge->clearCalls();
    }
}

TEST_F(QuizNewPlayerTest, TamilRuleLinesAreSmallerAndTheOtherTextsKeepTheirSizes) {
    for (const char* language : {"ENGLISH", "TAMIL"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        LanguageTranslator::getInstance()->LoadTranslationFile();
        store()->setBoolForKey("QZ_WelcomePopUp_shown_new", false);
        QZ_MenuLayer* home = openHome();
        ASSERT_TRUE(waitForPopUp(home->getPopUpManager(), 41, 2.f));
        PopUp* welcome = popup(home->getPopUpManager());
        float rules = 0.f, title = 0.f;
        for (Label* label : findAll<Label>(welcome)) {
            if (label->getString() == tr("QZ_Rule1") || label->getString() == tr("QZ_Rule2"))
                rules = label->getSystemFontSize();
            if (label->getString() == tr("Rules")) title = label->getSystemFontSize();
        }
        EXPECT_EQ(rules, me_Language == "TAMIL" ? 25.f : 27.f);
        EXPECT_EQ(title, 40.f);
    }
}

TEST_F(QuizNewPlayerTest, TheTutorialCardsComeOnTheFirstQuestionsInOrderAndNeverAgain) {
    // Quilo's own tutorial counter, left half-way by that game: the quiz
    // neither reads it for its cards nor writes it.
    store()->setIntegerForKey("m_iTutCount", 1);
    store()->setBoolForKey("QZ_WelcomePopUp_shown_new", true);
    QZ_MenuLayer* home = openHome();
    tapNode(home->getChallengeButton());
    stepSeconds(0.4f);
    ASSERT_NE(play(), nullptr);
    // Marked seen as soon as it is put up.
    EXPECT_TRUE(store()->getBoolForKey("Is_first_launch_GL_QZ_new"));

    // The first question: the card that asks for an answer before the time
    // runs out rises over the dimmed question.
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(cardText(), tr("AnswerbeforeTime"));
    EXPECT_NE(named("TutorialDimmer"), nullptr);
    waitUntilPlaying();
    const float before = clock();
    const std::string question = questionText();
    stepSeconds(2.f);
    EXPECT_EQ(clock(), before) << "the clock stands while the card is up";
    // The options take no taps and the back key is the card's.
    tapOption(rightOption());
    stepSeconds(0.5f);
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_EQ(questionText(), question);
    backKey();
    stepSeconds(0.5f);
    EXPECT_EQ(popup(hud()->getPopUpManager()), nullptr);

    // "Okay" slides it down and play goes on with the clock; a second tap
    // while it slides brings up no other card on this question.
    const Vec2 at = worldCenter(okay());
    tapNode(okay());
    stepFrames(5);
    tap(at);
    stepSeconds(0.6f);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(named("TutorialDimmer"), nullptr);
    EXPECT_TRUE(hud()->getFiftyFiftyButton()->isEnabled());
    stepSeconds(1.f);
    EXPECT_LT(clock(), before);
    QZ_HudLayer* first = hud();
    tapOption(rightOption());
    for (int i = 0; i < 6 * 60 && (hud() == first || state() != eGameState_Playing); ++i) stepFrames(1);
    ASSERT_NE(hud(), first);

    // The second question: the two cards about the coins, one after the
    // other.
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(cardText(), tr("QZ_NewTutor4"));
    tapNode(okay());
    ASSERT_TRUE(waitForCard());
    EXPECT_EQ(cardText(), tr("QZ_NewTutor3"));
    {
        // Its text's box keeps a margin from the frame's edges and ends
        // short of the coins at its right, a language's longest line filling it.
        auto* text = dynamic_cast<Label*>(named("TutorialText"));
        ASSERT_NE(text, nullptr);
        const float wide = text->getDimensions().width * std::fabs(text->getScaleX());
        const float left = text->convertToWorldSpace(Vec2::ZERO).x;
        const float right = text->convertToWorldSpace(Vec2(text->getContentSize().width, 0.f)).x;
        EXPECT_GT(wide, 0.f);
        EXPECT_GE(left, 24.f);
        EXPECT_LE(right, director()->getVisibleSize().width - 24.f);
        for (Node* coin : card()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(coin);
            if (sprite == nullptr || sprite->getTexture() == nullptr ||
                sprite->getTexture()->getPath().find("Zandri") == std::string::npos)
                continue;
            EXPECT_LE(right, coin->convertToWorldSpace(Vec2::ZERO).x);
        }
    }
    EXPECT_EQ(findAllByName(runningScene(), "TutorialCard").size(), 1u) << "the first card went at once";
    EXPECT_FALSE(hud()->getFiftyFiftyButton()->isEnabled()) << "its buttons wait for the card";
    const float standing = card()->getPositionY();
    EXPECT_FLOAT_EQ(standing, -80.f);
    tapNode(okay());
    stepFrames(20);
    ASSERT_NE(card(), nullptr);
    EXPECT_LT(card()->getPositionY(), standing);
    EXPECT_FLOAT_EQ(card()->getPositionX(), 0.f);
    // A second tap while it slides out only gives play back again.
    tapNode(okay());
    stepSeconds(0.6f);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(named("TutorialDimmer"), nullptr);
    EXPECT_TRUE(hud()->getFiftyFiftyButton()->isEnabled());
    EXPECT_EQ(store()->getIntegerForKey("QZ_TutCount"), 0);

    // The third question and a new run: no card.
    QZ_HudLayer* second = hud();
    tapOption(rightOption());
    ASSERT_TRUE(waitForNextQuestion(second));
    stepSeconds(2.f);
    EXPECT_EQ(card(), nullptr);
    runScene(QZ_MenuScene::create());
    stepSeconds(0.5f);
    tapNode(menu()->getChallengeButton());
    stepSeconds(3.f);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("m_iTutCount"), 1);
}

TEST_F(QuizNewPlayerTest, LeavingTheFirstQuestionBeforeOkayNeverShowsItsCardAgain) {
    store()->setBoolForKey("QZ_WelcomePopUp_shown_new", true);
    QZ_MenuLayer* home = openHome();
    tapNode(home->getChallengeButton());
    stepSeconds(0.4f);
    ASSERT_TRUE(waitForCard());
    // The app is killed here; the next launch's run starts without it.
    runScene(QZ_MenuScene::create());
    stepSeconds(0.5f);
    tapNode(menu()->getChallengeButton());
    stepSeconds(3.f);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(state(), eGameState_Playing);
}

// ---------------------------------------------------------------------------
// Rewards and offers of a returning player's home

class QuizHomeRewardsTest : public QuizTest {
protected:
    void SetUp() override {
        QuizTest::SetUp();
        StatsController::sharedController()->serializeCounterQueue();
    }
    std::string counters() { return StatsController::sharedController()->serializeCounterQueue(); }
    // The platform's answer to a video that a listening screen asked for.
    void videoEnds(bool watched) {
        dispatchCustom(watched ? "VideoAdsSucceed" : "VideoAdsFailed");
        stepFrames(2);
    }
};

TEST_F(QuizHomeRewardsTest, TheRewardVideoPaysItsHintsOnceAndAFailedOneNothing) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
    me_eRewardVideoHints = 3;
    me_eVideoHints = 3;
    setHints(2);
    QZ_MenuLayer* home = openHome();
    Node* button = named("RewardVideoButton");
    ASSERT_NE(button, nullptr);
    bool shown = false;
    for (Label* label : findAll<Label>(button)) shown = shown || label->getString() == "+3";
    EXPECT_TRUE(shown) << "the label shows what a video grants";

    // A video's success before any tap is another screen's.
    videoEnds(true);
    EXPECT_EQ(wallet()->getHintCount(), 2);

    tapNode(button);
    EXPECT_EQ(bridge->count("ShowVideoAd"), 1);
    EXPECT_TRUE(has(counters(), "reward_video_ad_tap"));
    videoEnds(true);
    videoEnds(true);
    EXPECT_EQ(wallet()->getHintCount(), 5) << "two answers, one grant";
    ASSERT_EQ(firs("EarnedHintsVideos").size(), 1u);
    EXPECT_EQ(firs("EarnedHintsVideos")[0].text("Hints"), "3");
    EXPECT_TRUE(has(counters(), "Success"));
    EXPECT_EQ(textOf(home->getCoinLabel()), std::to_string(wallet()->getCoinCount()));

    tapNode(button);
    videoEnds(false);
    videoEnds(true);
    EXPECT_EQ(wallet()->getHintCount(), 5) << "a failed video grants nothing, and ends the request";
    const std::string after = counters();
    EXPECT_TRUE(has(after, "Failed")) << after;
}

TEST_F(QuizHomeRewardsTest, TheLevelBarStartsRightOfItsCaption) {
    for (const char* language : {"ENGLISH", "TAMIL"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        games_test::expectLevelCaption(openHome());
    }
}

// The mode captions, shaped as the window draws them, end inside the
// button's red body, a little short of its rim, in the languages whose words
// run longest there.
TEST_F(QuizHomeRewardsTest, TheModeCaptionsEndInsideTheirButtonsBody) {
    engine::Label::setTextMeasurer(std::make_shared<engine::ShapedTextMeasurer>());
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL", "MALAYALAM"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        QZ_MenuLayer* home = openHome();
        for (auto [button, caption] : {std::pair(home->getChallengeButton(), home->getChallengeLabel()),
                                       std::pair(home->getMultiplayerButton(), home->getMultiplayerLabel())}) {
            auto* face = dynamic_cast<engine::Sprite*>(button->getNormalImage());
            ASSERT_NE(face, nullptr);
            // Where the picture's body ends along its middle row.
            engine::Image image;
            ASSERT_TRUE(image.initWithImageFile(face->getTexture()->getPath(), true));
            const std::vector<unsigned char>& px = *image.getPixels();
            const int w = image.getWidth(), row = image.getHeight() / 2;
            int body = w - 1;
            while (body > 0 && px[4 * (static_cast<std::size_t>(row) * w + body) + 3] < 128) --body;
            const float bodyEnd = static_cast<float>(body) * face->getContentSize().width / static_cast<float>(w);
            const engine::Rect lines = engine::labelInkBox(*caption);
            const float right = caption->getPositionX() +
                                (lines.getMaxX() - caption->getAnchorPoint().x * caption->getContentSize().width) *
                                    std::fabs(caption->getScaleX());
            EXPECT_LE(right, bodyEnd - 8.f) << caption->getString();
        }
    }
    engine::Label::setTextMeasurer(nullptr);
}

TEST_F(QuizHomeRewardsTest, TheDailyHintOfferOpensItsStepOfTheCycleWhenADayHasPassed) {
    const std::time_t now = 1798000000;
    struct Case {
        const char* what;
        long long since;  // seconds since the last offer; -1: none stored, -2: not a time
        int step;
        int hints;
        bool online;
        int popup;  // 0: none
        int next;
    };
    const Case cases[] = {
        {"first offer", -1, 0, 0, true, 45, 1},
        {"unreadable time", -2, 4, 0, true, 45, 5},
        {"step 1", 90000, 1, 4, true, 51, 2},
        {"step 5 wraps", 90000, 5, 0, true, 51, 0},
        {"odd step", 90000, 9, 0, true, 45, 0},
        {"exactly a day", 86400, 2, 0, true, 0, 2},
        {"a day and a second", 86401, 2, 0, true, 45, 3},
        {"five hints", 90000, 2, 5, true, 0, 2},
        {"offline", 90000, 2, 0, false, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clock::setNow(now);
        m_bShowHintsPopUp = true;
        bridge->numbers["isNetworkAvailable"] = c.online ? 1 : 0;
        store()->setBoolForKey("HINT_SHOW_AVAILABLE", false);
        store()->setStringForKey("HINTSHOWTIME", c.since == -1   ? ""
                                                 : c.since == -2 ? "Sun Feb 31 99:99:99"
                                                                 : Clock::ctimeText(now - c.since));
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", c.step);
        setHints(c.hints);
        QZ_MenuLayer* home = openHome();
        stepSeconds(1.f);
        QZ_PopUpManager* manager = home->getPopUpManager();
        EXPECT_EQ(manager->getPopUpType(), c.popup);
        EXPECT_EQ(popup(manager) != nullptr, c.popup != 0);
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), c.next);
        if (c.popup != 0) {
            EXPECT_FALSE(store()->getBoolForKey("HINT_SHOW_AVAILABLE"));
            EXPECT_EQ(store()->getStringForKey("HINTSHOWTIME"), Clock::ctimeText(now));
            EXPECT_FALSE(home->getChallengeButton()->isEnabled());
        } else {
            // Due but not shown: still due on a later visit.
            EXPECT_EQ(store()->getBoolForKey("HINT_SHOW_AVAILABLE"), c.since != 86400);
            EXPECT_TRUE(home->getChallengeButton()->isEnabled());
        }
    }
}

TEST_F(QuizHomeRewardsTest, TheStoreButtonsOpenTheirStoresForTheQuizAndTheHomeComesBack) {
    me_bExperiment1Enabled = true;
    QZ_MenuLayer* home = openHome();
    QZ_PopUpManager* manager = home->getPopUpManager();
    struct Case {
        const char* button;
        int popup;
        const char* counter;
    };
    for (const Case& c : {Case{"CoinPlusButton", 2, "store_zandri"}, Case{"HintPlusButton", 45, "store_hint"}}) {
        SCOPED_TRACE(c.button);
        tapNode(named(c.button));
        ASSERT_TRUE(waitForPopUp(manager, c.popup, 2.f));
        EXPECT_FALSE(home->getChallengeButton()->isEnabled());
        const std::string queued = counters();
        EXPECT_TRUE(has(queued, "zuze_quiz_ENGLISH," + std::string(c.counter))) << queued;
        // The device back key closes it; the home takes taps again.
        backKey();
        stepSeconds(1.f);
        EXPECT_EQ(popup(manager), nullptr);
        EXPECT_TRUE(home->getChallengeButton()->isEnabled());
    }
}

TEST_F(QuizHomeRewardsTest, AStakeAboveTheWalletOffersCoinsAndTheOfferLeadsToThePopupItNames) {
    setCoins(10);
    QZ_MenuLayer* home = openHome();
    tapNode(home->getMultiplayerButton());
    stepSeconds(0.6f);
    Node* stake = nullptr;
    for (Node* n : findAllByName(runningScene(), "StakeButton"))
        if (n->getTag() == 2) stake = n;
    ASSERT_NE(stake, nullptr);
    tap(worldCenter(stake));
    QZ_PopUpManager* manager = home->getPopUpManager();
    ASSERT_TRUE(waitForPopUp(manager, 13, 3.f));
    EXPECT_EQ(wallet()->getCoinCount(), 10) << "nothing charged";
    EXPECT_EQ(home->getBettingLayer(), nullptr);
    // "Later" closes the offer and gives the home back.
    tapNode(findByName(popup(manager), "LaterButton"));
    stepSeconds(1.f);
    EXPECT_EQ(popup(manager), nullptr);
    EXPECT_TRUE(home->getChallengeButton()->isEnabled());
    EXPECT_EQ(wallet()->getCoinCount(), 10);
}

}  // namespace
}  // namespace quiz_test
