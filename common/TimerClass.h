#pragma once
// Clock rules of the ad and incentive economy and a few date operations:
//  - the incentive ads-free period (an end time reported by the Java side),
//  - the spacing of interstitials ("LAUNCHADSTARTTIME", me_iAdsDisplayCount),
//  - the daily reset of the reward-video progress (from 04:00 local time),
//  - the session length and the spacing of the background-picker popup,
//  - the start-of-session intake of the incentive values.
//
// The class has no fields: its state lives in the program-wide globals and
// in the key-value store. Every time is read through engine::Clock.
//
// Time-of-day values are seconds since local midnight; differences of them
// are taken without regard to sign, so a span across midnight is large.

#include <cstdint>
#include <string>

#include <sys/time.h>

#include "engine/base/Ref.h"
#include "engine/base/Singleton.h"

class TimerClass : public engine::Ref,
                   public engine::Singleton<TimerClass, engine::resetOrder::kProcess> {
public:
    // Incentive values from the Java side at launch and on every return:
    // end of the ads-free period, incentive coins and hints (paid once per
    // offer), language.
    void initializeParameters();
    // True unless an ads-free period is running (strictly later than its end
    // time in milliseconds); also sets me_bAds and "ADVERTISEMENTS". The first
    // call after the end clears me_eTimeStampIncentive.
    bool IsAdsEnabled();
    // Time left of the ads-free period: "hh:mm:ss" under one day, else
    // " AdsFree For %d days" (a started day counts as a whole one).
    std::string getTimeLapse();
    // May an interstitial be shown now: |now - "LAUNCHADSTARTTIME"| in
    // seconds of the day is at least me_iAdsDisplayCount.
    bool DidShowAd();
    // "LAUNCHADSTARTTIME" = seconds of the day now.
    void resetAdTime();
    // The interstitial clock's reset, without the flush: "LAUNCHADSTARTTIME"
    // keeps the seconds of the day (what its readers have always stored) and
    // "LAUNCHADSTARTMOMENT" the moment itself, in seconds since the epoch.
    static void stampInterstitialClock();
    // Real seconds since that reset (negative when the clock was set back).
    // A time of day stored without its moment (by an older build) or with a
    // moment of another time of day (written alone since) counts as that
    // time on the last day it has passed: at most a day ago.
    static std::int64_t secondsSinceInterstitial();
    // True at most once per calendar day, from 04:00 local time on: the
    // reward-video progress starts again.
    bool checkForProgressResetForNewDay();
    // Seconds from "SESSION_START_TIME" to now.
    double getDifferenceBetweenSessionStartAndEnd();
    // Seconds since the background-picker popup of the current game was last
    // shown; a time that was never stored (or does not parse) counts as the
    // start of 1 January 1900, so the answer exceeds every spacing.
    double getDifferenceBetweenLastBgPopupShown();

    // Day-count helpers of the old incentive offer (nothing calls them).
    bool isTimerExists();
    int getNoOfDays();
    int getHours();
    int getMinutes();
    void getDifferenceBetweenDates();

    // Stored end time of the incentive offer whose coins and hints were paid.
    static constexpr const char* kIncentiveGrantedKey = "INCENTIVE_GRANTED_END";

private:
    friend Singleton;
    TimerClass() = default;
    void grantIncentiveOnce(std::int64_t offerEnd, int coins, int hints);
};

// a - b in microseconds. When result is given it receives the difference with
// its microseconds brought into 0..999999 by borrowing whole seconds.
std::int64_t timeval_diff(struct timeval* result, const struct timeval* a, const struct timeval* b);
