// The earning side of the word-search home screen, played by taps: the
// reward-video button and its one payment, the daily hint offer on the
// settable clock (across midnight), the store buttons and the popups other
// popups ask for by name.

#include <ctime>

#include "backend/ExperimentController.h"
#include "backend/StatsController.h"
#include "engine/2d/Menu.h"
#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "tests/games/HomeBadges.h"
#include "tests/games/wordsearch/WordSearchTest.h"
#include "tests/support/ReadyPictures.h"

namespace wordsearch_test {
namespace {

using engine::Clock;

class HomeRewardsTest : public WordSearchTest {
protected:
    void SetUp() override {
        WordSearchTest::SetUp();
        m_bShowHintsPopUp = false;
        me_bShowAds = false;
    }
    WS_MenuLayer* openHome() {
        runScene(WS_MenuScene::create());
        stepSeconds(0.6f);
        return home();
    }
    WS_MenuLayer* home() {
        auto* scene = dynamic_cast<WS_MenuScene*>(runningScene());
        return scene ? scene->getMenuLayer() : nullptr;
    }
    // The popup on screen (type 0 when none).
    int shownPopUp() {
        WS_MenuLayer* menu = home();
        if (menu == nullptr || menu->getPopUpManager()->getPopUp() == nullptr) return 0;
        return menu->getPopUpManager()->getPopUpType();
    }
    std::string textOf(engine::Node* node) {
        auto* label = dynamic_cast<engine::Label*>(node);
        return label ? label->getString() : std::string("<no label>");
    }
    int videoRequests() { return static_cast<int>(bridge->named("ShowVideoAd").size()); }
    void withVideoButton(int hints) {
        ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 3);
        me_eRewardVideoHints = hints;
        me_bExperiment1Enabled = true;  // the hint wallet on the top bar
    }
};

TEST_F(HomeRewardsTest, ChallengeCarriesTheDoubleRewardBadgeAndTheLevelBarItsCaption) {
    for (const char* language : {"ENGLISH", "TAMIL"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        WS_MenuLayer* menu = openHome();
        ASSERT_NE(menu, nullptr);
        games_test::expectHomeBadges(menu, engine::test::findByName(menu, "ChallengeButton"));
    }
}

TEST_F(HomeRewardsTest, AWatchedVideoPaysItsHintsOnceAndAFailedOneNothing) {
    withVideoButton(3);
    setHints(2);
    WS_MenuLayer* menu = openHome();
    engine::Node* button = named("RewardVideoButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(textOf(named("RewardVideoAmount")), "+3");

    // A video this screen did not ask for pays nothing.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 2);

    // Three presses before the answer: one video's hints, once.
    for (int i = 0; i < 3; ++i) tapNode(button);
    EXPECT_EQ(videoRequests(), 3);
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    stepFrames(2);
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_EQ(textOf(menu->getHintLabel()), "5");
    EXPECT_EQ(bridge->countFir("EarnedHintsVideos"), 1);
    auto earned = bridge->lastFir("EarnedHintsVideos");
    ASSERT_TRUE(earned.has_value());
    EXPECT_EQ(earned->texts[0], "Source");
    EXPECT_EQ(earned->texts[1], "WordSearchHome");
    EXPECT_EQ(bridge->lastFir("GetFreeZandri")->texts[1], "WatchVideo");

    // A failed video: nothing granted, no message of ours, and a late
    // success for the same press pays nothing either.
    const size_t toasts = bridge->toasts().size();
    tapNode(button);
    dispatchCustom("VideoAdsFailed");
    dispatchCustom("VideoAdsSucceed");
    stepFrames(2);
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_EQ(bridge->toasts().size(), toasts);
    int failed = 0;
    for (const auto& e : bridge->events()) failed += e.label == "Failed" ? 1 : 0;
    EXPECT_EQ(failed, 1);
}

TEST_F(HomeRewardsTest, AVideoAnsweredAfterThePlayerLeftTheScreenPaysNobody) {
    withVideoButton(3);
    setHints(1);
    openHome();
    tapNode(named("RewardVideoButton"));
    tapNode(named("QuestButton"));
    ASSERT_TRUE(waitFor([this] { return board() != nullptr; }, 3.f));
    dispatchCustom("VideoAdsSucceed");
    stepFrames(2);
    EXPECT_EQ(wallet()->getHintCount(), 1);
}

TEST_F(HomeRewardsTest, WithoutTheExperimentThereIsNoVideoButton) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 1);
    WS_MenuLayer* menu = openHome();
    EXPECT_EQ(menu->getRewardVideoMenu(), nullptr);
    EXPECT_EQ(named("RewardVideoButton"), nullptr);
}

// The offer opens at most once a day: seven days of entries with low hints,
// each first entry just before midnight and a second one just after it,
// go round the rotation once and start it again.
TEST_F(HomeRewardsTest, TheHintOfferOpensOnceADayAcrossMidnightAndGoesRoundItsRotation) {
    m_bShowHintsPopUp = true;
    setHints(4);
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", 0);
    store()->setBoolForKey("HINT_SHOW_AVAILABLE", true);
    store()->setStringForKey("HINTSHOWTIME", "");
    // 2024-03-15 23:59:40 UTC (the tests' zone).
    const std::time_t lateEvening = 1710547180;
    const int expected[] = {45, 51, 45, 51, 45, 51, 45};
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE(day);
        const std::time_t first = lateEvening + static_cast<std::time_t>(day) * 86401;
        Clock::setNow(first);
        openHome();
        EXPECT_EQ(shownPopUp(), expected[day]);
        EXPECT_FALSE(store()->getBoolForKey("HINT_SHOW_AVAILABLE"));
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), (day + 1) % 6);
        // Past midnight, a minute later: a new date, not a new day.
        Clock::setNow(first + 60);
        openHome();
        EXPECT_EQ(shownPopUp(), 0);
        EXPECT_TRUE(home()->getPopUpManager()->getPopUp() == nullptr);
        // Exactly a day after the offer: still nothing.
        Clock::setNow(first + 86400);
        openHome();
        EXPECT_EQ(shownPopUp(), 0);
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), (day + 1) % 6);
    }
}

TEST_F(HomeRewardsTest, TheEntryCheckOfTheHintOffer) {
    m_bShowHintsPopUp = true;
    struct Case {
        const char* what;
        int position;
        int hints;
        bool online;
        bool available;
        const char* shownAt;  // "" unreadable; "age" a time `age` seconds ago
        double age;
        int popup;  // 0: none
        int next;
        bool availableAfter;
    };
    const Case cases[] = {
        {"four hints, online, due", 0, 4, true, true, "age", 10, 45, 1, false},
        {"five hints", 1, 5, true, true, "age", 10, 0, 1, true},
        {"offline", 3, 0, false, true, "age", 10, 0, 3, true},
        {"a day and a second since the last", 1, 0, true, false, "age", 86401, 51, 2, false},
        {"exactly a day since the last", 2, 0, true, false, "age", 86400, 0, 2, false},
        {"five hints a day later: due, not shown", 4, 5, true, false, "age", 90000, 0, 4, true},
        {"a stored step out of range", 7, 0, true, true, "age", 10, 45, 0, false},
        {"a negative step", -3, 0, true, true, "age", 10, 45, 0, false},
        {"an unreadable time counts as due", 5, 0, true, false, "garbage", 0, 51, 0, false},
        {"no time yet counts as due", 2, 0, true, false, "", 0, 45, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setHints(c.hints);
        bridge->setOnline(c.online);
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", c.position);
        store()->setBoolForKey("HINT_SHOW_AVAILABLE", c.available);
        const std::string shown = std::string(c.shownAt) == "age"
                                      ? Clock::ctimeText(Clock::now() - static_cast<std::time_t>(c.age))
                                      : std::string(c.shownAt);
        store()->setStringForKey("HINTSHOWTIME", shown);
        openHome();
        EXPECT_EQ(shownPopUp(), c.popup);
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), c.next);
        EXPECT_EQ(store()->getBoolForKey("HINT_SHOW_AVAILABLE"), c.availableAfter);
        // While an offer is up, the home screen's own buttons are off.
        EXPECT_EQ(static_cast<engine::MenuItem*>(named("QuestButton"))->isEnabled(), c.popup == 0);
        if (c.popup != 0) {
            std::time_t stored = 0;
            ASSERT_TRUE(Clock::parseCtime(store()->getStringForKey("HINTSHOWTIME"), stored));
            EXPECT_EQ(stored, Clock::now());
        }
    }
}

TEST_F(HomeRewardsTest, AFirstVisitGetsTheWelcomeAndNoHintOffer) {
    store()->setBoolForKey("Is_First_Launch_WS", false);
    m_bShowHintsPopUp = true;
    setHints(0);
    store()->setBoolForKey("HINT_SHOW_AVAILABLE", true);
    runScene(WS_MenuScene::create());
    stepSeconds(1.5f);
    EXPECT_EQ(shownPopUp(), 28);
    EXPECT_TRUE(store()->getBoolForKey("HINT_SHOW_AVAILABLE"));
}

// The welcome readies its pictures on the workers as it opens, where it
// comes to rest: no frame of its slide decodes, resamples or tints a
// picture on the engine thread, and it comes to rest in the middle.
TEST_F(HomeRewardsTest, TheWelcomeSlidesInFromPicturesReadiedAsItOpens) {
    store()->setBoolForKey("Is_First_Launch_WS", false);
    engine::Renderer renderer;
    engine::FrameBuffer frame{1, 1};
    runScene(WS_MenuScene::create());
    renderer.renderRunningScene(frame);
    ASSERT_TRUE(waitFor([this] { return shownPopUp() == 28; }, 2.f));
    EXPECT_EQ(engine::test::pictureWorkWhileDrawing(renderer, frame, 60, [this] { stepFrames(1); }), "");
    engine::Node* welcome = home()->getPopUpManager()->getPopUp();
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(welcome->getPosition(), engine::Vec2(384.f, 512.f));
}

TEST_F(HomeRewardsTest, TheStoreButtonsOpenTheirStoresAndCountTheOpening) {
    me_bExperiment1Enabled = true;
    const struct {
        const char* button;
        int popup;
        const char* counter;
    } cases[] = {{"AddCoinsButton", 2, "store_zandri"}, {"FreeHintButton", 45, "store_hint"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        WS_MenuLayer* menu = openHome();
        engine::Node* button = named(c.button);
        ASSERT_NE(button, nullptr);
        tapNode(button);
        stepSeconds(0.6f);
        EXPECT_EQ(shownPopUp(), c.popup);
        EXPECT_FALSE(static_cast<engine::MenuItem*>(named("QuestButton"))->isEnabled());
        EXPECT_NE(StatsController::sharedController()->serializeCounterQueue().find(c.counter), std::string::npos);
        (void)menu;
    }
}

// A second back press as the hint offer leaves does not send it off again:
// it is gone when one slide ends and the home screen answers once more.
TEST_F(HomeRewardsTest, ASecondBackPressAsTheHintOfferLeavesDoesNotKeepItOnTheScreen) {
    me_bExperiment1Enabled = true;
    openHome();
    tapNode(named("FreeHintButton"));
    stepSeconds(0.6f);
    ASSERT_EQ(shownPopUp(), 45);
    backKey();
    stepSeconds(0.1f);
    backKey();
    stepSeconds(0.45f);
    EXPECT_EQ(shownPopUp(), 0);
    EXPECT_TRUE(static_cast<engine::MenuItem*>(named("QuestButton"))->isEnabled());
    EXPECT_EQ(runningScene()->getDescription(), "WS_MenuScene");
}

// Other popups name the one to open next; the names outside the table open
// nothing and leave the screen usable.
TEST_F(HomeRewardsTest, PopUpsAskedForByName) {
    const struct {
        const char* name;
        int popup;
        bool touchOn;
    } cases[] = {{"DailyBonus", 4, false}, {"Get_Hints", 45, true}, {"BuyZandri", 2, true},
                 {"NoSuchPopUp", 0, true}, {"", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WS_MenuLayer* menu = openHome();
        menu->LoadOtherPopUpWithDelay(0.5f, c.name);
        stepSeconds(1.2f);
        EXPECT_EQ(shownPopUp(), c.popup);
        EXPECT_EQ(menu->IsTouchOn(), c.touchOn);
        EXPECT_EQ(static_cast<engine::MenuItem*>(named("QuestButton"))->isEnabled(), c.popup == 0);
    }
}

TEST_F(HomeRewardsTest, WithoutARatingTheEntryAdLeavesTheScreenAsItWas) {
    me_bIsRate = false;
    WS_MenuLayer* menu = openHome();
    menu->showRatePopup();
    stepSeconds(0.6f);
    EXPECT_EQ(shownPopUp(), 0);
    EXPECT_TRUE(static_cast<engine::MenuItem*>(named("QuestButton"))->isEnabled());
    me_bIsRate = true;
    menu->showRatePopup();
    stepSeconds(0.6f);
    EXPECT_EQ(shownPopUp(), 47);
    me_bIsRate = false;
}

// A returning player's entry without an ad leaves a picture of the home
// screen for sharing, written whole under its own name: never a half file
// under the name another screen reads.
TEST_F(HomeRewardsTest, TheEntryScreenshotIsWrittenWhole) {
    openHome();
    ASSERT_TRUE(finishCaptures());
    const std::string path = writablePath() + "screenshot.png";
    std::FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char head[8] = {0};
    EXPECT_EQ(std::fread(head, 1, 8, file), 8u);
    std::fclose(file);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    const auto names = engine::FileUtils::getInstance()->listFiles(writablePath());
    for (const std::string& name : names) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// The Challenge's entry fee and its coin used to end on and past the
// button's right edge.
TEST_F(HomeRewardsTest, TheChallengeFeeAndItsCoinLieOnTheButton) {
    for (const char* language : {"ENGLISH", "HINDI"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        openHome();
        engine::Node* button = named("ChallengeButton");
        ASSERT_NE(button, nullptr);
        const engine::Rect box = engine::test::worldBoundingBox(button);
        for (const char* part : {"ChallengeFee", "ChallengeFeeCoin"}) {
            SCOPED_TRACE(part);
            engine::Node* node = named(part);
            ASSERT_NE(node, nullptr);
            const engine::Rect r = engine::test::worldBoundingBox(node);
            EXPECT_GE(r.getMinX(), box.getMinX());
            EXPECT_LE(r.getMaxX(), box.getMaxX());
        }
    }
}

// A mode tap's own frame builds nothing of the board: the frames after it
// do, a part each, and the board then slides in and plays.
TEST_F(HomeRewardsTest, AModeTapsFrameBuildsNoBoardTheFramesAfterItDo) {
    for (const char* button : {"QuestButton", "ChallengeButton"}) {
        SCOPED_TRACE(button);
        setCoins(100);
        openHome();
        const std::uint64_t before = engine::Node::getGraphChangeCount();
        tapNode(named(button));
        const std::uint64_t inTapFrame = engine::Node::getGraphChangeCount() - before;
        EXPECT_EQ(board(), nullptr);
        EXPECT_NE(home(), nullptr);
        stepFrames(1);
        const std::uint64_t inBuildFrame = engine::Node::getGraphChangeCount() - before - inTapFrame;
        EXPECT_LT(inTapFrame * 10, inBuildFrame) << "the tap's frame changed " << inTapFrame << " nodes";
        ASSERT_TRUE(waitFor([this] { return board() != nullptr && home() == nullptr; }, 1.f));
        stepSeconds(1.f);
        ASSERT_NE(grid(), nullptr);
        EXPECT_FALSE(list()->getAnswers().empty());
    }
}

}  // namespace
}  // namespace wordsearch_test
