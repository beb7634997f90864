// The hub's notices as a player meets them: the coming-soon popup of a
// category tile, the new-version popup the hub opens at start-up and the
// no-internet popup with its network check, each on the real hub.
#include <gtest/gtest.h>

#include "backend/UserConfiguration.h"
#include "popups/ComingSoon.h"
#include "popups/ForceUpdatePopup.h"
#include "popups/NoInternetPopup.h"
#include "popups/WC_promo.h"
#include "tests/hub/HubTest.h"
#include "tests/support/NodeFinder.h"
#include "tests/support/StoreFile.h"

using namespace engine;

namespace {

// Drives four notices on a real hub and checks that an answer takes effect one time, however often
// a button is tapped or a timer or network check runs on. A test sets what the Java side will
// answer, builds the hub with showHub, opens the popup and steps the clock until it can be tapped.
// Results are read from the popup manager, from the counter log that records searches, and from
// the calls kept by bridge. The loops clear the logs they count before building the next hub,
// since leftovers of the case before would spoil the exact counts.
class HubNoticesTest : public HubTest {};

// Runs the same popup twice, first left to its timer and then closed by its back button, and steps
// past the timer in both runs. A timer that still acted after the button would show up as an
// auto_hide record.
TEST_F(HubNoticesTest, ComingSoonClosesOnceByBackOrByItsTimer) {
    setVariant("zandri_new_content", 5);
    for (bool pressBack : {false, true}) {
        SCOPED_TRACE(pressBack);
        m_counters.clear();
        GamesVembaLayer* hub = showHub();
        tapTile(hub, 23);
        ComingSoon* soon = shown<ComingSoon>(hub);
        ASSERT_NE(soon, nullptr);
        EXPECT_EQ(test::textOf(test::findByName(soon, "Title")),
                  LanguageTranslator::getInstance()->getTranslatorStringWithTag("MOVIES"));
        EXPECT_EQ(test::textOf(test::findByName(soon, "Notice")), "Coming soon");
        EXPECT_EQ(records("dummy_popup", "show"), 1) << counters();
        if (pressBack) {
            // Late, but with the timer still pending, so the button's close and the timer's close
            // come near each other.
            stepSeconds(2.9f - 0.5f);
            tap(test::worldCenter(soon->getBackButton()));
            EXPECT_EQ(soon->m_ResultName, "Close");
        } else {
            // Stops short of kAutoClose, so the popup must still be up; the 1.5 seconds stepped
            // below then pass that mark by at least 0.9 (1.5 - 0.6).
            stepSeconds(ComingSoon::kAutoClose - 0.6f);
            EXPECT_EQ(hub->getPopUpManager()->getPopUp(), soon);
        }
        // Past the timer: one close whichever came first.
        stepSeconds(1.5f);
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_TRUE(hub->isGameLaunchEnabled());
        EXPECT_EQ(records("dummy_popup", "auto_hide"), pressBack ? 0 : 1) << counters();
        // The comma keeps this search apart from auto_hide, which ends in the same word: the timer
        // run has one auto_hide and must have no ",hide".
        EXPECT_EQ(records("dummy_popup", ",hide"), pressBack ? 1 : 0) << counters();
        EXPECT_EQ(records("dummy_popup", "back"), pressBack ? 1 : 0) << counters();
    }
}

// The remote value is a flag, an underscore and a version. "1" before the underscore forces the
// update, while "0" and the unreadable "x" leave it optional. Build 41 is older than 42, so the
// popup comes up in all three cases.
TEST_F(HubNoticesTest, ForceUpdateRefusalsAreCountedPerVersionAndTheForcedOneEndsTheApp) {
    struct Case {
        const char* value;
        bool forced;
    };
    // The forced case comes last: it ends the app.
    const Case cases[] = {{"0_42", false}, {"x_42", false}, {"1_42", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Has to come before the new answers are used: a value remembered from the last case would
        // hide the one set here.
        forgetRemoteValues();
        Jvm::answer("getForceUpdateVersion", c.value);
        Jvm::answer("getBuildVersion", "41");
        // An optional update starts two refusals in, so the single refusal below reaches three (2
        // + 1). The forced case starts at 0 and must have 1 on disk when the app ends.
        UserConfiguration::getInstance()->setForceUpdatePopupCount(c.forced ? 0 : 2);
        m_counters.clear();
        bridge->clearCalls();
        GamesVembaLayer* hub = showHub();
        stepSeconds(0.7f);
        ForceUpdatePopup* update = shown<ForceUpdatePopup>(hub);
        ASSERT_NE(update, nullptr);
        EXPECT_EQ(update->isForced(), c.forced);
        EXPECT_EQ(records("show,force_update", c.forced ? "force_update,1" : "force_update,0"), 1) << counters();
        // Update twice: the store twice, the popup stays.
        tapNamed(update, "UpdateButton");
        tapNamed(update, "UpdateButton");
        EXPECT_EQ(records("button", "force_update,update"), 2) << counters();
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), update);
        if (c.forced) {
            // The back key does not pass a forced popup by.
            backKey();
            stepSeconds(1.f);
            EXPECT_EQ(hub->getPopUpManager()->getPopUp(), update);
            tapNamed(update, "RefuseButton");
            // Counted on disk before the app ends.
            EXPECT_EQ(test::committedText("FP_UC_VERSION_41"), "1");
            EXPECT_TRUE(director()->isEnded());
            continue;
        }
        // Two taps make one refusal: the count below is 3 and not 4, and there is one hide record.
        tapNamed(update, "RefuseButton");
        tapNamed(update, "RefuseButton");
        stepSeconds(1.f);
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        EXPECT_EQ(records("hide,force_update", "force_update,0"), 1) << counters();
        // The third refusal of this version: no more asking for it, while
        // the next version starts again.
        EXPECT_EQ(UserConfiguration::getInstance()->getForceUpdatePopupCount(), 3);
        EXPECT_FALSE(hub->needToShowForceUpdate());
        forgetRemoteValues();
        // Refusals are kept per build version, as the key FP_UC_VERSION_41 shows, so build 40
        // reads 0 while 41 stands at 3.
        Jvm::answer("getBuildVersion", "40");
        EXPECT_EQ(UserConfiguration::getInstance()->getForceUpdatePopupCount(), 0);
    }
}

TEST_F(HubNoticesTest, NoInternetClosesOnceWhenTheNetworkComesBackOrThePlayerGoesOffline) {
    struct Case {
        const char* name;
        bool goOnline;
        bool playOffline;
        const char* hideWord;
    };
    const Case cases[] = {{"back by itself", false, false, "setting_online"},
                          {"after the settings", true, false, "go_online"},
                          {"play offline", false, true, "play_offline"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_counters.clear();
        bridge->clearCalls();
        // The hub is built with the network up, and it drops just before the popup is loaded, so
        // the popup's own checks begin offline.
        bridge->numbers["isNetworkAvailable"] = 1;
        GamesVembaLayer* hub = showHub();
        bridge->numbers["isNetworkAvailable"] = 0;
        hub->getPopUpManager()->LoadPopUp(65, 0);
        stepSeconds(0.7f);
        NoInternetPopup* offline = shown<NoInternetPopup>(hub);
        ASSERT_NE(offline, nullptr);
        EXPECT_EQ(records("online_dau_popup", "show"), 1) << counters();
        if (c.goOnline) {
            tapNamed(offline, "GoOnlineButton");
            EXPECT_EQ(bridge->count("changeNetworkSetting"), 1);
        }
        if (c.playOffline) {
            tapNamed(offline, "PlayOfflineButton");
            tapNamed(offline, "PlayOfflineButton");
        }
        // Still offline at the first checks.
        stepSeconds(3.f);
        if (!c.playOffline) {
            EXPECT_EQ(hub->getPopUpManager()->getPopUp(), offline);
            bridge->numbers["isNetworkAvailable"] = 1;
            // At least one network check must fall within these 2.1 seconds. The play-offline case
            // skips this block and has to be closed while the network is still down.
            stepSeconds(2.1f);
        }
        EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
        // Further checks after the close find nothing to do.
        stepSeconds(4.f);
        EXPECT_EQ(records("online_dau_popup", "hide"), 1) << counters();
        // The word is in the button stat and in the hide stat.
        EXPECT_EQ(records("online_dau_popup", c.hideWord), 2) << counters();
        EXPECT_TRUE(hub->isGameLaunchEnabled());
    }
}

// Each button is tapped twice and must be counted once, with no record for the other button. The
// title may be at most 0.85 of the 768 wide view, 652.8 units, plus half a unit for rounding.
TEST_F(HubNoticesTest, WordConnectPromotionClosesOrPlaysOnce) {
    for (bool play : {false, true}) {
        SCOPED_TRACE(play);
        m_counters.clear();
        GamesVembaLayer* hub = showHub();
        hub->LoadOtherPopUp(nullptr, "WC_Promo");
        stepSeconds(0.7f);
        WC_promo* promo = shown<WC_promo>(hub);
        ASSERT_NE(promo, nullptr);
        // The title fits the view, the fixed caption its button.
        EXPECT_LE(test::findByName(promo, "Title")->getBoundingBox().size.width, 0.85f * 768.f + 0.5f);
        const char* button = play ? "PlayButton" : "CloseButton";
        tapNamed(promo, button);
        tapNamed(promo, button);
        EXPECT_EQ(promo->m_ResultName, play ? "PlayWc" : "Close");
        EXPECT_EQ(records("wc_promo", play ? "Play" : "Close"), 1) << counters();
        EXPECT_EQ(records("wc_promo", play ? "Close" : "Play"), 0) << counters();
        stepSeconds(1.5f);
        // Playing leaves the hub's scene, so this branch looks at the running scene and the game
        // number and no longer reaches through the hub pointer.
        if (play) {
            EXPECT_EQ(me_iGame, eGame_WordConnect);
            EXPECT_NE(runningName(), "GamesVemba");
        } else {
            EXPECT_EQ(hub->getPopUpManager()->getPopUp(), nullptr);
            EXPECT_TRUE(hub->isGameLaunchEnabled());
        }
    }
}

}  // namespace
