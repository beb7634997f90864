#pragma once
// Clock rules of the ad and incentive economy. This holds what the launch,
// the splash, the lifecycle and the wallet's launch use: the start-of-session intake of the
// incentive values, the ads-free verdict, the session length and the
// daily reset of the reward-video progress.

#include "engine/base/Ref.h"

class TimerClass : public engine::Ref {
public:
    static TimerClass* getInstance();

    // Incentive values from the Java side at launch and on every return.
    void initializeParameters();
    // True unless an ads-free period is running; also sets me_bAds and
    // "ADVERTISEMENTS".
    bool IsAdsEnabled();
    // Seconds from "SESSION_START_TIME" to now.
    double getDifferenceBetweenSessionStartAndEnd();
    // True at most once per calendar day, from 04:00 local time on: the
    // reward-video progress starts again.
    bool checkForProgressResetForNewDay();

private:
    TimerClass() = default;
};
