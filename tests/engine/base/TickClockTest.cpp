// Seconds counted out of frame deltas end on the frame they should, at every
// frame rate and however long the clock runs.

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/TickClock.h"

using engine::TickClock;

namespace {

TEST(TickClockTest, EachSecondEndsOnItsOwnFrameAtEveryRate) {
    const int rates[] = {30, 50, 60, 90, 120, 144, 240};
    for (int rate : rates) {
        SCOPED_TRACE(rate);
        const float dt = 1.f / static_cast<float>(rate);
        TickClock clock;
        int seconds = 0;
        // Two hours of frames: a drifting sum would have slipped by then.
        for (int frame = 1; frame <= rate * 7200; ++frame) {
            clock.add(dt);
            const int whole = clock.takeWhole();
            const bool onTheSecond = frame % rate == 0;
            ASSERT_EQ(whole, onTheSecond ? 1 : 0) << "frame " << frame;
            seconds += whole;
        }
        EXPECT_EQ(seconds, 7200);
    }
}

TEST(TickClockTest, AWaitOfWholeSecondsEndsOnItsFrame) {
    struct Case {
        double wait;
        int frame;  // of 1/60 s on which the wait is reached
    };
    const Case cases[] = {{1.0, 60}, {1.5, 90}, {13.0, 780}, {0.25, 15}, {600.0, 36000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        TickClock clock;
        int frame = 0;
        while (!clock.reached(c.wait)) {
            clock.add(1.f / 60.f);
            ++frame;
        }
        EXPECT_EQ(frame, c.frame);
    }
}

TEST(TickClockTest, APeriodTakenLeavesTheRestForTheNext) {
    TickClock clock;
    clock.add(2.5f);
    EXPECT_TRUE(clock.take(1.0));
    EXPECT_EQ(clock.takeWhole(), 1);
    EXPECT_DOUBLE_EQ(clock.seconds(), 0.5);
    EXPECT_FALSE(clock.take(1.0));
    // Deltas no frame can have count as nothing.
    clock.add(-1.f);
    clock.add(std::numeric_limits<float>::quiet_NaN());
    clock.add(std::numeric_limits<float>::infinity());
    EXPECT_DOUBLE_EQ(clock.seconds(), 0.5);
    clock.reset();
    EXPECT_EQ(clock.seconds(), 0.0);
    EXPECT_EQ(clock.takeWhole(0.0), 0);
}

}  // namespace
