// The calls the lower layers make upward answer only once the layer above
// has installed its handler; an installer left out of the program would
// turn wallet grants, analytics and reloads into silent no-ops.
#include <gtest/gtest.h>

#include "backend/BackendHooks.h"
#include "engine/base/Hook.h"
#include "platform/PlatformHooks.h"

namespace {

// This test installs nothing itself, so the flags show what the linked layers registered before it
// ran.
TEST(PlatformHooksTest, EveryLayerAboveHasInstalledItsHandlers) {
    PlatformHooks& p = platformHooks();
    // The table is written by hand and not derived from the hook structs, so a new hook is covered
    // only once it gets a row here.
    const struct {
        const char* name;
        bool installed;
    } kHooks[] = {
        {"experimentVariant", p.experimentVariant.installed()},
        {"regulateEconomyVersion", p.regulateEconomyVersion.installed()},
        {"crossPromotionVariantFetched", p.crossPromotionVariantFetched.installed()},
        {"onlineDauPopupVariantFetched", p.onlineDauPopupVariantFetched.installed()},
        {"grantCoins", p.grantCoins.installed()},
        {"grantHints", p.grantHints.installed()},
        {"adRequested", p.adRequested.installed()},
        {"nativeAdRequested", p.nativeAdRequested.installed()},
        {"inviteDialogShown", p.inviteDialogShown.installed()},
        {"rewardVideoWatched", p.rewardVideoWatched.installed()},
        {"locationAnswered", p.locationAnswered.installed()},
        {"notificationAnswered", p.notificationAnswered.installed()},
        {"biddingTime", p.biddingTime.installed()},
        {"sharedOnOtherApp", p.sharedOnOtherApp.installed()},
        {"resumeRound", p.resumeRound.installed()},
        {"translate", p.translate.installed()},
        {"reloadStatistics", p.reloadStatistics.installed()},
        {"playerLoggedIn", backendHooks().playerLoggedIn.installed()},
        {"levelReached", backendHooks().levelReached.installed()},
        {"rewardProgressDayEnded", backendHooks().rewardProgressDayEnded.installed()},
    };
    // A failed expectation does not stop the loop, so one run names every hook that lacks a
    // handler.
    for (const auto& hook : kHooks) EXPECT_TRUE(hook.installed) << hook.name;
}

TEST(PlatformHooksTest, AHookWithoutHandlerAnswersTheNeutralValue) {
    // Local hooks start without a handler and leave the shared ones untouched. The neutral result
    // is 0 for a number, an empty text for a string, and no effect for a void hook.
    engine::Hook<int(int)> number;
    engine::Hook<std::string()> text;
    engine::Hook<void(int&)> action;
    int touched = 0;
    EXPECT_EQ(number(5), 0);
    EXPECT_EQ(text(), "");
    action(touched);
    EXPECT_EQ(touched, 0);
    number.install([](int n) { return n * 2; });
    action.install([](int& n) { n = 1; });
    EXPECT_EQ(number(5), 10);
    // The argument is passed by reference through the hook, so the handler changes the caller's
    // own variable from 0 to 1.
    action(touched);
    EXPECT_EQ(touched, 1);
}

}  // namespace
