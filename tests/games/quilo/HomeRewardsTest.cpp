// The Quilo home screen's hints, offers and prompts, played from the
// screen: the hint video's result taken once by the screen that asked, the
// day's hint offer, popups one popup asks for by name, the wallets' plus
// buttons, the interstitial's rate prompt and the first language choice.

#include <ctime>

#include "backend/ExperimentController.h"
#include "engine/base/Clock.h"
#include "games/quilo/Quilo_MultiPlayerBettingLayer.h"
#include "games/quilo/Quilo_PopUpManager.h"
#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

using engine::Clock;
using engine::test::findByName;

// Fixture that opens the home screen in a quiet state: standard content, a set quest counter, no
// hint offer due and no ads. A test then switches on the one condition it is about, before
// openHome(), as the screen takes up such conditions when it opens.
class HomeRewardsTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        writeStandardContent();
        setQuestCounter(1);
        // A RecordedPopUp stands in for each of these types: it logs its type in opened() and
        // answers with whatever result the test chose.
        for (int type : {3, 4, 5, 7, 12, 14, 47, 54, 55}) {
            PopUpRegistry::getInstance()->add(type, PopUpPlacement::Standard,
                                              [](const PopUpRequest& r) -> PopUp* { return new RecordedPopUp(r); });
        }
        // No offer unless a test asks for one.
        store()->setBoolForKey("HINT_SHOW_AVAILABLE", false);
        // The flag alone would not keep the offer away: a stamp more than a day old opens it too,
        // so the stamp is set to now.
        store()->setStringForKey("HINTSHOWTIME", Clock::ctimeText(Clock::now()));
        m_bShowHintsPopUp = false;
        me_bShowAds = false;
    }
    // Types in the order they were opened: front() is the first popup, back() the latest. The log
    // runs on across openHome(), so a test clears it before counting.
    std::vector<int> opened() const {
        std::vector<int> out;
        for (const auto& p : RecordedPopUp::opened()) out.push_back(p.first);
        return out;
    }
    // 0 means that no popup is up.
    int shownType() { return home()->getPopUpManager()->getPopUpType(); }
    // The shown popup's one button, with `result` as what it reports.
    void answerPopUp(const std::string& result, float settle = 1.2f) {
        // Set before the tap, because the tap is what makes the popup report it. The settle time
        // then lets the popup close and a following one open before shownType() is read.
        RecordedPopUp::nextResult() = result;
        tapNode(findByName(home()->getPopUpManager()->getPopUp(), "PopUpButton"), settle);
    }
    static std::string textOf(const engine::Node* node) {
        // A null node or one that is not a label gives a marker text, so the comparison fails with
        // a readable message instead of a crash.
        auto* label = dynamic_cast<const engine::Label*>(node);
        return label != nullptr ? label->getString() : std::string("<no label>");
    }
};

TEST_F(HomeRewardsTest, TheHintVideoPaysOnceAndOnlyTheRequestOfThisScreen) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 2);
    me_eRewardVideoHints = 3;
    setHints(2);
    openHome();
    ASSERT_NE(home()->getVideoMenu(), nullptr);
    EXPECT_EQ(textOf(findByName(home(), "RewardVideoAmount")), "+3");
    // The amount shown is the one of the screen's build.
    me_eRewardVideoHints = 7;
    EXPECT_EQ(textOf(findByName(home(), "RewardVideoAmount")), "+3");
    me_eRewardVideoHints = 3;

    // Another screen's video: nothing here.
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 2);

    engine::Node* button = findByName(home(), "RewardVideoButton");
    tapNode(button);
    tapNode(button);
    // Two taps ask twice, yet the two successes below pay once: 2 + 3 = 5 hints, not 8. The first
    // success uses up the wait for a video, and the second finds nothing waiting.
    EXPECT_EQ(bridge->count("ShowVideoAd"), 2);
    dispatchCustom("VideoAdsSucceed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_EQ(bridge->countFir("EarnedHintsVideos"), 1);

    // A failed or cancelled video pays nothing, and the success after it is
    // no one's.
    tapNode(button);
    // The failure ends the wait, so the success right after it is treated like another screen's
    // video.
    dispatchCustom("VideoAdsFailed");
    dispatchCustom("VideoAdsSucceed");
    EXPECT_EQ(wallet()->getHintCount(), 5);
    EXPECT_EQ(bridge->countFir("EarnedHintsVideos"), 1);
    // Counted per tap, not per payout: two taps before the paid video and one before the failed
    // one.
    EXPECT_EQ(bridge->countFir("GetFreeZandri"), 3);
    EXPECT_TRUE(home()->getPlayButton()->isEnabled());
}

TEST_F(HomeRewardsTest, WithoutTheVideoVariantThereIsNoVideoButton) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 1);
    openHome();
    EXPECT_EQ(home()->getVideoMenu(), nullptr);
    EXPECT_EQ(findByName(home(), "RewardVideoButton"), nullptr);
}

TEST_F(HomeRewardsTest, TheDaysHintOfferOpensWhenItsConditionsHoldAndGivesTheButtonsBack) {
    bridge->setOnline(true);
    struct Case {
        const char* what;
        int priority;
        int hints;
        bool available;
        std::string shownAt;  // "" for a time the age gives
        double ageSeconds;
        bool online;
        int popup;  // 0: none
        int next;
    };
    // An offer needs the flag or a stamp older than 86400 s (86400 itself is too young), fewer
    // than five hints and a connection. An offer moves the priority on by one: 0 becomes 1, and 5
    // wraps to 0. Priorities outside 0 to 5 open 45 and restart at 0.
    const Case cases[] = {
        {"a day exactly", 0, 0, false, "", 86400, true, 0, 0},
        {"a day and a second", 0, 0, false, "", 86401, true, 45, 1},
        {"already available", 1, 4, true, "", 5, true, 51, 2},
        {"five hints", 1, 5, true, "", 5, true, 0, 1},
        {"offline", 2, 0, true, "", 5, false, 0, 2},
        {"last of the rotation", 5, 0, true, "", 5, true, 51, 0},
        {"a priority past it", 9, 0, true, "", 5, true, 45, 0},
        {"a negative priority", -1, 0, true, "", 5, true, 45, 0},
        {"an unreadable time", 3, 0, false, "yesterday-ish", 0, true, 51, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, popups.front() would read the popup of an earlier case.
        RecordedPopUp::opened().clear();
        bridge->setOnline(c.online);
        setHints(c.hints);
        m_bShowHintsPopUp = true;
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", c.priority);
        store()->setBoolForKey("HINT_SHOW_AVAILABLE", c.available);
        store()->setStringForKey("HINTSHOWTIME", c.shownAt.empty() ? Clock::ctimeText(Clock::now() -
                                                                                      static_cast<std::time_t>(c.ageSeconds))
                                                                   : c.shownAt);
        openHome();
        stepSeconds(0.5f);
        const std::vector<int> popups = opened();
        EXPECT_EQ(popups.empty() ? 0 : popups.front(), c.popup);
        // Checked before the early continue, so a refused offer must leave the rotation where it
        // was: the offline row stays at 2.
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), c.next);
        if (c.popup == 0) {
            EXPECT_TRUE(home()->getPlayButton()->isEnabled());
            continue;
        }
        // Showing the offer uses up the flag and stamps the present time, so the next one is a day
        // away. This also replaces the unreadable stamp of the last row.
        EXPECT_FALSE(store()->getBoolForKey("HINT_SHOW_AVAILABLE"));
        std::time_t stamped = 0;
        ASSERT_TRUE(Clock::parseCtime(store()->getStringForKey("HINTSHOWTIME"), stamped));
        EXPECT_LE(std::difftime(Clock::now(), stamped), 1.0);
        EXPECT_FALSE(home()->getPlayButton()->isEnabled());
        answerPopUp("Close");
        EXPECT_EQ(shownType(), 0);
        EXPECT_TRUE(home()->getPlayButton()->isEnabled());
    }
    // Without the wish to offer (a mode was started since) nothing shows
    // even with the window open.
    RecordedPopUp::opened().clear();
    // The last case left the bridge online, and flag and hint count both allow an offer here, so
    // this switch alone holds it back.
    m_bShowHintsPopUp = false;
    store()->setBoolForKey("HINT_SHOW_AVAILABLE", true);
    setHints(0);
    openHome();
    stepSeconds(0.5f);
    EXPECT_TRUE(opened().empty());
}

TEST_F(HomeRewardsTest, APopUpsResultOpensTheNamedPopUpAndAnUnknownNameLeavesTheScreenUsable) {
    struct Case {
        const char* result;
        int popup;  // 0: nothing follows
    };
    const Case cases[] = {
        {"DailyBonus", 4}, {"Get_Hints", 45}, {"FreeZandri", 5}, {"MiniRoll", 12}, {"NotEnoughZandri", 13},
        {"Profile", 14},   {"BuyZandri", 2},  {"FBRequest_Hints", 54}, {"Language", 7}, {"Settings", 0},
    };
    // With this false, closing the language popup would leave the home screen for a quest, and the
    // checks after it would have no home() to look at.
    store()->setBoolForKey("ISGOINSIDE", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        openHome();
        // Cleared after openHome(), so the log holds just the store popup and what its result
        // opens: one entry or two.
        RecordedPopUp::opened().clear();
        tapNode(home()->getBuyCoinsButton(), 1.f);
        ASSERT_EQ(shownType(), 2);
        EXPECT_FALSE(home()->getPlayButton()->isEnabled());
        answerPopUp(c.result);
        const std::vector<int> popups = opened();
        if (c.popup == 0) {
            EXPECT_EQ(popups.size(), 1u);
            EXPECT_EQ(shownType(), 0);
            EXPECT_TRUE(home()->getPlayButton()->isEnabled());
            continue;
        }
        ASSERT_EQ(popups.size(), 2u);
        EXPECT_EQ(popups.back(), c.popup);
        EXPECT_EQ(shownType(), c.popup);
        EXPECT_FALSE(home()->getPlayButton()->isEnabled());
        // Type 4, the daily bonus, is the one popup here that also turns the screen's touches off;
        // the others just disable its buttons.
        EXPECT_EQ(home()->IsTouchOn(), c.popup != 4);
        // Closing it gives the screen back, the daily bonus its touches too.
        answerPopUp("Close");
        EXPECT_EQ(shownType(), 0);
        EXPECT_TRUE(home()->getPlayButton()->isEnabled());
        EXPECT_TRUE(home()->IsTouchOn());
        EXPECT_EQ(me_strLoaction, "FourLetterHome");
    }
}

TEST_F(HomeRewardsTest, ThePlusButtonsOpenTheStores) {
    openHome();
    EXPECT_FALSE(findByName(home(), "HintWallet")->isVisible());
    EXPECT_FALSE(home()->getFreeHintButton()->isVisible());
    tapNode(home()->getBuyCoinsButton(), 1.f);
    EXPECT_EQ(shownType(), 2);
    answerPopUp("Close");

    me_bExperiment1Enabled = true;
    setHints(6);
    openHome();
    EXPECT_TRUE(findByName(home(), "HintWallet")->isVisible());
    EXPECT_EQ(textOf(home()->getHintLabel()), "6");
    tapNode(home()->getFreeHintButton(), 1.f);
    EXPECT_EQ(shownType(), 45);
    // Hints bought in the store show on the wallet.
    setHints(9);
    // Sent while the store is still up; the label must move from 6 to 9 without the screen being
    // rebuilt.
    dispatchCustom("UpdateHints");
    answerPopUp("Close");
    EXPECT_EQ(textOf(home()->getHintLabel()), "9");
    EXPECT_TRUE(home()->getFreeHintButton()->isEnabled());
}

TEST_F(HomeRewardsTest, TheRatePromptAfterTheInterstitialDropsNoMultiplayerPress) {
    bridge->setOnline(true);
    setCoins(500);
    me_iAdsDisplayCount = 0;
    store()->setIntegerForKey("RATE_SESSION_COUNT", 3);
    // Ten minutes ago as a second of the day. Adding 86400 first keeps it from going negative just
    // after midnight: at 300 s it gives 86100, not -300.
    store()->setIntegerForKey("RATE_SESSION_TIME", (Clock::secondsOfDay() + 86400 - 600) % 86400);
    me_bShowAds = true;
    openHome();
    EXPECT_EQ(bridge->countEvents("Conversion"), 1);
    ASSERT_EQ(shownType(), 47);
    EXPECT_TRUE(home()->isRatePopUpShown());
    // Opening the screen uses up the request for an ad.
    EXPECT_FALSE(me_bShowAds);
    answerPopUp("Close");
    EXPECT_FALSE(home()->isRatePopUpShown());
    // The first press after the prompt opens the stake.
    tapNode(home()->getMultiplayerButton(), 0.5f);
    EXPECT_NE(home()->getBettingLayer(), nullptr);
}

TEST_F(HomeRewardsTest, TheFirstLanguageChoiceHereStartsQuestAndOnlyTheFirst) {
    store()->setBoolForKey("ISGOINSIDE", false);
    openHome();
    tapNode(home()->getBuyCoinsButton(), 1.f);
    answerPopUp("Language");
    ASSERT_EQ(shownType(), 7);
    answerPopUp("Close", 0.8f);
    // The first choice leaves the home screen, so home() is not touched again until openHome()
    // below.
    waitForPlay();
    EXPECT_TRUE(store()->getBoolForKey("ISGOINSIDE"));

    openHome();
    tapNode(home()->getBuyCoinsButton(), 1.f);
    answerPopUp("Language");
    answerPopUp("Close", 1.f);
    EXPECT_NE(home(), nullptr);
    EXPECT_TRUE(home()->getPlayButton()->isEnabled());
}

TEST_F(HomeRewardsTest, AfterTheLanguagePopUpTheMultiplayerTextStandsInOnePlacePerLanguage) {
    store()->setBoolForKey("ISGOINSIDE", true);
    for (const char* language : {"TAMIL", "ENGLISH"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        openHome();
        const engine::Size b = home()->getMultiplayerButton()->getContentSize();
        // Measured from the button's centre: for a button of 200 by 60 the text stands at (120,
        // 35), in Tamil at (135, 35).
        const engine::Vec2 expected(0.5f * b.width + 20.f + (std::string(language) == "TAMIL" ? 15.f : 0.f),
                                    0.5f * b.height + 5.f);
        // Twice: the place is taken anew, not moved on from the last one.
        for (int round = 0; round < 2; ++round) {
            // A place moved on from the last one could pass the first round, but would be off by
            // the added offset in the second.
            tapNode(home()->getBuyCoinsButton(), 1.f);
            answerPopUp("Language");
            ASSERT_EQ(shownType(), 7);
            answerPopUp("Close");
            const engine::Vec2 at = home()->getMultiplayerLabel()->getPosition();
            EXPECT_FLOAT_EQ(at.x, expected.x) << round;
            EXPECT_FLOAT_EQ(at.y, expected.y) << round;
        }
    }
}

TEST_F(HomeRewardsTest, APromotionResultWithoutAnAmountFromTheJavaSidePaysNothing) {
    setCoins(40);
    openHome();
    // Disabled by hand, so the last check proves that handling the result gives the buttons back
    // even when nothing is paid.
    home()->setEnableUIButtons(false);
    me_bPromotionOfferEarnSucceed = true;
    stepFrames(2);
    // The flag is taken within two frames, so the same result is not handled again later.
    EXPECT_FALSE(me_bPromotionOfferEarnSucceed);
    EXPECT_EQ(wallet()->getCoinCount(), 40);
    EXPECT_EQ(findByName(home(), "FlyingCoin"), nullptr);
    EXPECT_TRUE(home()->getPlayButton()->isEnabled());
}

}  // namespace
}  // namespace quilo_test
