#pragma once
// What the bridge, the device helper and the JNI entry points reach in the
// layers above platform/: the wallet and its analytics, the experiments, the
// settings, the round state, the translations and the statistics store.
// Each of those layers installs its handlers as its code loads (its
// InstalledHooks.cpp); a call with no handler does nothing and answers 0,
// false or "".

#include <string>

#include "engine/base/Hook.h"
#include "platform/AdPlacement.h"

struct PlatformHooks {
    // --- experiments and settings (backend) ---------------------------------
    // The variant of an experiment, 0 when the player is not in it.
    engine::Hook<int(const std::string& experiment)> experimentVariant;
    // The regulate-economy experiment's version from the settings.
    engine::Hook<int()> regulateEconomyVersion;
    // The remote values the device helper fetched: the cross-promotion
    // variant and the online-DAU popup variant.
    engine::Hook<void(int variant)> crossPromotionVariantFetched;
    engine::Hook<void(int variant)> onlineDauPopupVariantFetched;

    // --- the wallet and its analytics (backend) ------------------------------
    // Counts the Java side hands over for a claim or a referral, already
    // checked.
    engine::Hook<void(int coins)> grantCoins;
    engine::Hook<void(int hints)> grantHints;
    // An ad request that reaches the Java side: "banner_ad" or
    // "interstitial_ad" with its placement.
    engine::Hook<void(const std::string& kind, const std::string& placement)> adRequested;
    engine::Hook<void(NatitiveAdPopupType placement)> nativeAdRequested;
    engine::Hook<void()> inviteDialogShown;
    // A rewarded video watched to its end, outside a screen that polls for it.
    engine::Hook<void()> rewardVideoWatched;
    engine::Hook<void(bool granted)> locationAnswered;
    engine::Hook<void(bool interacted)> notificationAnswered;
    engine::Hook<void(const std::string& name, bool end)> biddingTime;
    engine::Hook<void(bool shared)> sharedOnOtherApp;

    // --- shared services (common) ----------------------------------------------
    // A video a screen waited for has ended: the round plays on.
    engine::Hook<void()> resumeRound;
    // The text of a translation tag in the current language.
    engine::Hook<std::string(const std::string& tag)> translate;

    // --- statistics (stats) ------------------------------------------------------
    // The Java side changed the statistics files: read them again.
    engine::Hook<void()> reloadStatistics;
};

PlatformHooks& platformHooks();
