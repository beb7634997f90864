#pragma once
// One video, one payer: the cases every asker of a rewarded video is tried
// in, each on a fresh asker. The games' table runs them over every game's
// askers; the hub's test over the hub's own video button.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/Globals.h"
#include "common/RewardedVideo.h"
#include "engine/base/Director.h"
#include "engine/base/EventDispatcher.h"
#include "engine/storage/UserDefault.h"
#include "tests/games/EveryGame.h"

namespace every_game {

namespace video_cases {


// A watched video as the Android bridge reports it: to the screens that
// poll the result flags while one of them has raised me_bIsVideoAds, else
// to every listener of the event.
inline void watched(VideoAsker& asker) {
    if (me_bIsVideoAds) {
        me_bVideoAdsSucceed = true;
    } else {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("VideoAdsSucceed");
    }
    asker.frames(2);
}

inline int someoneElse;

// The partner's coupon closed, as the platform stores it.
inline void couponClosed(VideoAsker& asker) {
    engine::UserDefault::getInstance()->setBoolForKey("PELCRO_ADCOUPAN_CLOSED", true);
    asker.frames(2);
}

}  // namespace video_cases

// Tries the asker `make` builds in every case: paid once, to the asker
// only, or not at all.
inline void expectOnePayer(const std::string& name, const std::function<std::unique_ptr<VideoAsker>()>& make) {
    using namespace video_cases;
    struct Case {
        const char* what;
        std::function<void(VideoAsker&)> play;
        int grants;  // for an asker that asked; none for one that cannot
        // The grants are only for an asker that takes the partner's coupon.
        bool coupon = false;
        // The grants are only for an asker that pays a video answered
        // after it went.
        bool late = false;
        // Only for an asker that does not: one that does opens again on a
        // wallet of its own (the late case above shows it paid once).
        bool unpaidLate = false;
    };
    const Case cases[] = {
        {"asked and watched", [](VideoAsker& a) { a.ask(); watched(a); }, 1},
        {"two answers to one request",
         [](VideoAsker& a) {
             a.ask();
             watched(a);
             watched(a);
         },
         1},
        {"a video another screen asked for",
         [](VideoAsker& a) {
             RewardedVideo::request(&someoneElse, 5);
             watched(a);
         },
         0},
        {"asked, then another screen asked before the answer",
         [](VideoAsker& a) {
             a.ask();
             RewardedVideo::request(&someoneElse, 5);
             watched(a);
         },
         0},
        {"a late answer after the asker went",
         [](VideoAsker& a) {
             a.ask();
             a.leave();
             watched(a);
             watched(a);
         },
         1, false, true},
        {"a late answer after the asker went, then its next request",
         [](VideoAsker& a) {
             a.ask();
             a.leave();
             watched(a);
             a.open();
             a.ask();
             a.frames(5);
         },
         0, false, false, true},
        {"a late answer after the asker went and another screen asked",
         [](VideoAsker& a) {
             a.ask();
             a.leave();
             RewardedVideo::request(&someoneElse, 5);
             watched(a);
         },
         0},
        {"a result flag raised with no request",
         [](VideoAsker& a) {
             me_bIsVideoAds = true;
             me_bVideoAdsSucceed = true;
             a.frames(5);
         },
         0},
        {"an answer with no request", [](VideoAsker& a) { watched(a); }, 0},
        {"a partner coupon closed with no request", [](VideoAsker& a) { couponClosed(a); }, 0},
        {"asked, then a partner coupon closed",
         [](VideoAsker& a) {
             a.ask();
             couponClosed(a);
             couponClosed(a);
         },
         1, true},
        {"asked, then another screen asked, then a partner coupon closed",
         [](VideoAsker& a) {
             a.ask();
             RewardedVideo::request(&someoneElse, 5);
             couponClosed(a);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(name + ": " + c.what);
        std::unique_ptr<VideoAsker> asker = make();
        if (c.unpaidLate && asker->paysWhenGone()) continue;
        asker->open();
        const int before = asker->paid();
        c.play(*asker);
        const int grants =
            asker->asks() && (!c.coupon || asker->takesCoupon()) && (!c.late || asker->paysWhenGone()) ? c.grants : 0;
        EXPECT_EQ(asker->paid() - before, grants * asker->reward());
    }
}

}  // namespace every_game
