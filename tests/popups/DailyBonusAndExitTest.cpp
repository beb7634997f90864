// The daily bonus ladder, the exit question of a game and the exit flow of
// the app from the hub.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/base/Director.h"
#include "engine/platform/FileUtils.h"
#include "popups/DailyBonusPopUp.h"
#include "popups/ExitPopUp.h"
#include "popups/ExitSharePopUp.h"
#include "stats/StatsManager.h"
#include "stats/StatsObserver.h"
#include "tests/popups/PopUpTest.h"

using namespace engine;
using engine::test::findAllByName;
using engine::test::findByName;
using engine::test::textOf;

namespace {

// Plays the daily bonus, the exit question and the exit share popup through to what they leave
// behind: coins, stored keys, calls to the owner and the message picked for sharing. The bonus
// ladder is five BONUS_DAY_ flags, with the current day's flag set; setDay writes them and days
// reads them back. The share tests write their own message file and set the per-language counter
// that picks a message. One test imitates a kill by dropping uncommitted changes and resetting the
// services, and another follows the back key on the hub until the app has ended.
class DailyBonusAndExitTest : public PopUpTest {
protected:
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    void setDay(int day) {
        // All five flags are written, so the chosen day is set and the others are cleared. Day 0
        // matches none and leaves them all false.
        for (int d = 1; d <= 5; ++d) store()->setBoolForKey(("BONUS_DAY_" + std::to_string(d)).c_str(), d == day);
    }
    std::vector<bool> days() {
        std::vector<bool> out;
        for (int d = 1; d <= 5; ++d) out.push_back(store()->getBoolForKey(("BONUS_DAY_" + std::to_string(d)).c_str()));
        return out;
    }
};

TEST_F(DailyBonusAndExitTest, ClaimGrantsTheDayAndAdvancesTheLadder) {
    makeOwner(eScreenType_Menu);
    struct Case {
        int day;
        int coins;
        std::vector<bool> next;
    };
    // Day 3 pays 150 and moves the ladder to day 4; day 5, the last, pays 500 and wraps round to
    // day 1.
    const Case cases[] = {{3, 150, {false, false, false, true, false}},
                          {5, 500, {true, false, false, false, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        setDay(c.day);
        me_bDailyBonusAvailable = true;
        auto* bonus = open<DailyBonusPopUp>(4);
        EXPECT_EQ(bonus->getReward(), c.coins);
        // Earlier days are marked as claimed: two marks on day 3, four on day 5. On the last day
        // there is no hint to come back tomorrow.
        EXPECT_EQ(findAllByName(bonus, "Claimed").size(), static_cast<std::size_t>(c.day - 1));
        EXPECT_EQ(named("ComeTomorrow") != nullptr, c.day < 5);
        // The back key leaves it open: it closes by itself after the claim.
        popups()->OnKeyButtonPressed();
        EXPECT_FALSE(popups()->IsPopUpClosing());
        const int before = wallet()->getCoinCount();
        press(named("ClaimButton"));
        press(named("ClaimButton"));
        EXPECT_EQ(wallet()->getCoinCount(), before + c.coins);
        EXPECT_EQ(days(), c.next);
        EXPECT_FALSE(store()->getBoolForKey("DailyBonusAvailable", true));
        EXPECT_EQ(store()->getStringForKey("BONUS_START_TIME"), Clock::ctimeText(Clock::now()));
        // The popup stays for a moment after the claim: still open after 0.7 seconds, on its way
        // out 0.1 later.
        stepSeconds(0.7f);
        EXPECT_FALSE(popups()->IsPopUpClosing());
        stepSeconds(0.1f);
        EXPECT_TRUE(popups()->IsPopUpClosing());
        stepSeconds(0.6f);
        EXPECT_EQ(popups()->getPopUp(), nullptr);
        EXPECT_TRUE(owner->called("setTouchOnStatus(true)"));
    }
}

TEST_F(DailyBonusAndExitTest, AKillRightAfterTheClaimKeepsTheDayClaimedPaidOnceAndTheLadderMoved) {
    makeOwner(eScreenType_Menu);
    setDay(2);
    // The last claim was a day and a half ago: today's bonus is open.
    store()->setStringForKey("BONUS_START_TIME", Clock::ctimeText(Clock::now() - 36 * 3600));
    StatsManager::getInstance()->getStatsObserver()->CheckDailyBonusAvailability();
    ASSERT_TRUE(me_bDailyBonusAvailable);
    // Puts the starting state on disk, so that dropping the uncommitted changes later can lose
    // nothing but what came after this point.
    store()->flushNow();
    auto* bonus = open<DailyBonusPopUp>(4);
    const int before = wallet()->getCoinCount();
    const int reward = bonus->getReward();
    // A bare tap with no frame after it: the claim has to be committed by the tap itself, not at
    // the end of a frame.
    tap(engine::test::worldCenter(named("ClaimButton")));
    ASSERT_EQ(wallet()->getCoinCount(), before + reward);
    // Killed before another frame; the next launch checks the bonus again.
    store()->forgetUncommitted();
    engine::resetAllServices();
    // The path is given again after the reset, so that the new services read the files the killed
    // run left behind.
    engine::FileUtils::getInstance()->setWritablePath(writablePath());
    StatsManager::getInstance()->getStatsObserver()->CheckDailyBonusAvailability();
    EXPECT_EQ(wallet()->getCoinCount(), before + reward);
    EXPECT_FALSE(me_bDailyBonusAvailable);
    EXPECT_FALSE(store()->getBoolForKey("DailyBonusAvailable", true));
    EXPECT_EQ(days(), (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(store()->getStringForKey("BONUS_START_TIME"), Clock::ctimeText(Clock::now()));
    engine::resetAllServices();
}

TEST_F(DailyBonusAndExitTest, NothingToClaimStillCloses) {
    makeOwner(eScreenType_Hub);
    setDay(0);
    me_bDailyBonusAvailable = false;
    auto* bonus = open<DailyBonusPopUp>(4);
    // No day key is day 1.
    EXPECT_EQ(bonus->getCurrentDay(), 1);
    const int before = wallet()->getCoinCount();
    press(named("ClaimButton"));
    EXPECT_EQ(wallet()->getCoinCount(), before);
    press(named("CloseButton"));
    stepSeconds(0.6f);
    EXPECT_EQ(popups()->getPopUp(), nullptr);
}

TEST_F(DailyBonusAndExitTest, ExitQuestionOnTheChallenge) {
    makeOwner(eScreenType_ChallengeHud);
    bridge->setNetwork(true);
    store()->setBoolForKey("ADVERTISEMENTS", true);
    me_bAds = true;
    auto* exit = open<ExitPopUp>(6);
    EXPECT_FLOAT_EQ(exit->getVerticalOffset(), 280.f);
    EXPECT_EQ(named("QuestionPanel")->getPosition(), EconomyPopUp::at(384.f, 232.f));
    EXPECT_FLOAT_EQ(exit->getScaleX(), 1.f);
    EXPECT_TRUE(store()->getBoolForKey("SHARE_BOOL"));
    // No, then Yes quickly: only the first answer counts.
    press(named("NoButton"));
    press(named("YesButton"));
    EXPECT_EQ(exit->m_ResultName, "Close");
    stepSeconds(0.6f);
    EXPECT_TRUE(owner->called("onNoFromExitPopUp"));
    // Besides showing that the late Yes was ignored, this gives meaning to the check after the
    // second popup, as the owner's log is not cleared in between.
    EXPECT_FALSE(owner->called("OnGameOver"));
    open<ExitPopUp>(6);
    press(named("YesButton"));
    stepSeconds(0.6f);
    EXPECT_TRUE(owner->called("enableBack(false)"));
    EXPECT_TRUE(owner->called("OnGameOver"));
}

TEST_F(DailyBonusAndExitTest, ExitShareBlockShowsMessagesInTurn) {
    me_Language = "TAMIL";
    // The reader has to accept text after the closing brace, and an entry whose DisplayMsg is a
    // number.
    writeShareFile(R"({"TAMIL": [{"ShareMsg": "one", "DisplayMsg": "d1", "Deeplink": "l1"},
                                  {"ShareMsg": "two", "DisplayMsg": 5},
                                  {"ShareMsg": "three", "DisplayMsg": "d3", "Deeplink": "l3"}]} trailing)");
    makeOwner(eScreenType_ChallengeHud);
    // The counter is the zero-based index of the message to show: 2 picks "three", and the next
    // value, 3, wraps to 0. EXIT_SCREEN_SHARE brings up the share block in the exit question and
    // is cleared once that has been shown.
    store()->setIntegerForKey("TAMIL_SHARE_MESSAGE_COUNT", 2);
    store()->setBoolForKey("EXIT_SCREEN_SHARE", true);
    open<ExitPopUp>(6);
    EXPECT_EQ(textOf(named("ShareMessage")), "three");
    EXPECT_EQ(store()->getIntegerForKey("TAMIL_SHARE_MESSAGE_COUNT"), 0);
    EXPECT_FALSE(store()->getBoolForKey("EXIT_SCREEN_SHARE", true));
    press(named("ShareButton"));
    EXPECT_EQ(bridge->count("ChallengeGameOver"), 1);
    EXPECT_EQ(me_str_Deep_Link, "l3");
    press(named("NoButton"));
    stepSeconds(0.6f);
    // A field that is not text, and an index past the messages.
    store()->setIntegerForKey("TAMIL_SHARE_MESSAGE_COUNT", 1);
    open<ExitSharePopUp>(60);
    EXPECT_EQ(me_str_Share_Msg, "two");
    EXPECT_EQ(me_str_Share_Disp, "");
    press(named("CloseButton"));
    stepSeconds(0.6f);
    // Past the end it wraps round: 7 of three messages is the second.
    store()->setIntegerForKey("TAMIL_SHARE_MESSAGE_COUNT", 7);
    // 7 % 3 is 1, which picks "two", and the counter saved for the next time is 2.
    open<ExitSharePopUp>(60);
    EXPECT_EQ(textOf(named("ShareMessage")), "two");
    EXPECT_EQ(store()->getIntegerForKey("TAMIL_SHARE_MESSAGE_COUNT"), 2);
}

// A damaged copy ahead of the packaged one gives way to the packaged
// messages; with no usable copy at all there is no message, and sharing
// still works.
TEST_F(DailyBonusAndExitTest, AnUnusableShareFileGivesWayToThePackagedOne) {
    me_Language = "ENGLISH";
    const std::string packaged = "Enjoying Zuze? Share it with your friends!";
    // The copies fail at different points: no text at all, 100000 open brackets that could exhaust
    // the stack of a recursive reader without a depth limit, a string cut off midway, a list in
    // which no entry has a textual ShareMsg, and a language that holds no list. A numeric
    // DisplayMsg merely comes out empty, but a ShareMsg that is not text makes its entry unusable.
    const std::pair<const char*, std::string> copies[] = {
        {"empty", ""},
        {"deep-nested", "{\"ENGLISH\":" + std::string(100000, '[')},
        {"truncated", R"({"ENGLISH":[{"ShareMsg":"half)"},
        {"wrong-typed messages", R"({"ENGLISH":[{"ShareMsg":5},["x"],null]})"},
        {"wrong-typed language", R"({"ENGLISH":"Share me"})"},
    };
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.first);
        writeShareFile(copy.second);
        store()->setIntegerForKey("ENGLISH_SHARE_MESSAGE_COUNT", 0);
        makeOwner(eScreenType_Hub);
        open<ExitSharePopUp>(60);
        EXPECT_EQ(textOf(named("ShareMessage")), packaged);
        press(named("CloseButton"));
        stepSeconds(0.6f);
    }
    writeShareFile("");
    // The resource root now points to a folder without assets, so the packaged messages cannot be
    // found either.
    FileUtils::getInstance()->setDefaultResourceRootPath(writablePath() + "no-assets");
    makeOwner(eScreenType_Hub);
    open<ExitSharePopUp>(60);
    EXPECT_EQ(named("ShareMessage"), nullptr);
    press(named("ShareButton"));
    EXPECT_EQ(bridge->count("ChallengeGameOver"), 1);
}

TEST_F(DailyBonusAndExitTest, QuittingFromTheHubSavesEverythingInOrder) {
    makeOwner(eScreenType_Hub);
    // With no popup open, the back key on the hub begins the exit: buttons off, banner hidden,
    // then type 60.
    me_bIsPopUpCanRemove = true;
    popups()->OnKeyButtonPressed();
    EXPECT_TRUE(owner->called("setEnableUIButtons(false)"));
    EXPECT_EQ(bridge->count("HideBanner"), 1);
    stepSeconds(0.6f);
    ASSERT_EQ(popups()->getPopUpType(), 60);
    // Worked out before the grant, so the stored balance has to include coins added just before
    // quitting.
    const int coins = wallet()->getCoinCount() + 40;
    wallet()->addCoins(40, COIN_REWARD_UNKNOWN, eGame_None);
    press(named("ExitButton"));
    EXPECT_TRUE(Director::getInstance()->isEnded());
    // The close counter reached the disk with the rest, and the wallet the store.
    std::ifstream backlog(writablePath() + "unflushed_stats.bin");
    std::stringstream text;
    text << backlog.rdbuf();
    EXPECT_NE(text.str().find("app_close"), std::string::npos);
    EXPECT_EQ(store()->getIntegerForKey("Coins"), coins);
    // The frame loop ended: what its last frame asked for is committed.
    EXPECT_EQ(store()->uncommittedChangeCount(), 0u);
}

// With type 60 already open, the back key closes it and the app goes on running; in the test
// before, it is the exit button that ends the app.
TEST_F(DailyBonusAndExitTest, BackKeyClosesTheExitSharePopup) {
    makeOwner(eScreenType_Hub);
    open<ExitSharePopUp>(60);
    popups()->OnKeyButtonPressed();
    EXPECT_TRUE(popups()->IsPopUpClosing());
    stepSeconds(0.6f);
    EXPECT_FALSE(Director::getInstance()->isEnded());
}

}  // namespace
