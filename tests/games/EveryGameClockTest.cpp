// A second is sixty frames of 1/60 s on every game's clock, however long
// the clock runs.

#include <gtest/gtest.h>

#include "tests/games/EveryGame.h"

namespace every_game {

namespace {

TEST(EveryGameTest, EachClockCountsASecondEverySixtyFrames) {
    // From wherever in its second the clock is when the screen is up, sixty
    // frames hold exactly one tick of it and a minute's frames sixty; a
    // countdown of twenty seconds ends on its 1200th frame.
    struct Case {
        int frames;
        int seconds;
    };
    const Case cases[] = {{60, 1}, {13 * 60, 13}, {20 * 60, 20}, {3600, 60}};
    ASSERT_FALSE(table<SecondClock>().empty());
    for (const Entry<SecondClock>& entry : table<SecondClock>()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(entry.name + ", " + std::to_string(c.frames) + " frames");
            std::unique_ptr<SecondClock> clock = entry.make();
            if (c.seconds > clock->lasts()) continue;
            clock->open();
            const int before = clock->counted();
            clock->frames(c.frames);
            EXPECT_EQ(clock->counted() - before, c.seconds);
        }
    }
}

}  // namespace
}  // namespace every_game
