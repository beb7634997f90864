/*
 * Pins down the engine's clock and random generator as tests rely on them: time that moves only
 * when told to, and draws that repeat from a seed. The clock tests start from the fixture's frozen
 * time, move it by hand or by frames, and check that the text form and its parser agree with each
 * other and with the C library. The random tests compare sequences after reseeding, then check the
 * bounds of each kind of draw.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <set>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class ClockTest : public engine::test::EngineTest {};

TEST_F(ClockTest, FrozenAtTheFixtureTimeAndMovedByHand) {
    EXPECT_TRUE(Clock::isFrozen());
    EXPECT_EQ(Clock::now(), kFixedNow);
    EXPECT_EQ(Clock::nowMillis(), static_cast<std::int64_t>(kFixedNow) * 1000);
    EXPECT_EQ(Clock::secondsOfDay(), 10 * 3600);
    // The clock keeps the fraction but now() drops it: 1.5 s on, it reads one second more, with
    // 500 left in the milliseconds.
    Clock::advance(1.5);
    EXPECT_EQ(Clock::now(), kFixedNow + 1);
    EXPECT_EQ(Clock::nowMillis() % 1000, 500);
    Clock::setNow(kFixedNow, 250);
    EXPECT_EQ(Clock::nowMicros() % 1000000, 250000);
    std::tm t = Clock::localNow();
    EXPECT_EQ(t.tm_year + 1900, 2024);
    EXPECT_EQ(t.tm_mon, 2);
    EXPECT_EQ(t.tm_mday, 15);
}

TEST_F(ClockTest, StepFramesWithClockMovesTime) {
    // Steps cut to whole milliseconds would fail here: 60 of 16 ms make 960 ms, and now() would
    // not have moved.
    stepFramesWithClock(60);
    EXPECT_EQ(Clock::now(), kFixedNow + 1);
}

TEST_F(ClockTest, CtimeTextMatchesTheCLibrary) {
    EXPECT_EQ(Clock::ctimeText(kFixedNow), "Fri Mar 15 10:00:00 2024\n");
    // A one-digit day is padded with a space, so the text keeps its width.
    EXPECT_EQ(Clock::ctimeText(kFixedNow - 10 * 86400), "Tue Mar  5 10:00:00 2024\n");
    std::time_t t = kFixedNow + 12345;
    char buf[64];
    ctime_r(&t, buf);
    EXPECT_EQ(Clock::ctimeText(t), buf);
}

TEST_F(ClockTest, ParseRoundTripsAndRefusesGarbage) {
    for (std::time_t t : {kFixedNow, kFixedNow + 86399, static_cast<std::time_t>(0), kFixedNow - 400 * 86400}) {
        // No time in the list is -7, so a parse that reports success without writing its result is
        // caught, even for time 0.
        std::time_t back = -7;
        ASSERT_TRUE(Clock::parseCtime(Clock::ctimeText(t), back)) << t;
        EXPECT_EQ(back, t);
    }
    std::time_t untouched = 99;
    for (const char* bad : {"", "yesterday", "Fri Mar 15 10:00", "Fri Mar 15 10:00:00 2024 and more", "\n"}) {
        EXPECT_FALSE(Clock::parseCtime(bad, untouched)) << bad;
        EXPECT_EQ(untouched, 99);
    }
    // The date is 24 characters; the explicit length of 26 keeps the zero byte and the x, which a
    // plain literal would lose.
    EXPECT_FALSE(Clock::parseCtime(std::string("Fri Mar 15 10:00:00 2024\0x", 26), untouched));
}

TEST_F(ClockTest, ProcessLocaleDoesNotChangeTheTexts) {
    const char* chosen = nullptr;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "hi_IN.UTF-8", "C.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no other locale installed";
    std::time_t back = 0;
    EXPECT_TRUE(Clock::parseCtime("Fri Mar 15 10:00:00 2024\n", back));
    EXPECT_EQ(back, kFixedNow);
    EXPECT_EQ(Clock::ctimeText(kFixedNow), "Fri Mar 15 10:00:00 2024\n");
    // The locale belongs to the whole process, so it is put back for later tests; the checks above
    // are EXPECTs, which let a failing run reach this line.
    std::setlocale(LC_ALL, "C");
}

TEST_F(ClockTest, RealTimeAgain) {
    Clock::useRealTime();
    EXPECT_FALSE(Clock::isFrozen());
    EXPECT_GT(Clock::now(), kFixedNow);
    Clock::advance(10);  // freezes at the real time first
    EXPECT_TRUE(Clock::isFrozen());
}

class RandomTest : public engine::test::EngineTest {};

TEST_F(RandomTest, SeededDrawsRepeat) {
    std::vector<int> first;
    // Drawn without seeding here: the match below holds because the fixture has already seeded
    // with 12345.
    for (int i = 0; i < 20; ++i) first.push_back(Random::randomInt(1, 10));
    Random::seed(12345);
    std::vector<int> second;
    for (int i = 0; i < 20; ++i) second.push_back(Random::randomInt(1, 10));
    EXPECT_EQ(first, second);
    // Is the standard generator: the first raw draw of mt19937(12345).
    Random::seed(12345);
    std::mt19937 reference(12345);
    EXPECT_EQ(Random::engine()(), reference());
}

TEST_F(RandomTest, RangesAreInclusiveForIntegersAndHalfOpenForReals) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::randomInt(1, 10);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        seen.insert(v);
        float f = Random::randomReal(0.f, 1.f);
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
        double d = Random::randomDouble(-2.0, 2.0);
        ASSERT_GE(d, -2.0);
        ASSERT_LT(d, 2.0);
    }
    // With the bounds checked on every draw, ten distinct values mean that both 1 and 10 come up.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(Random::randomInt(5, 5), 5);
    EXPECT_EQ(Random::randomInt(9, 3), 9);  // hi < lo gives lo
    EXPECT_EQ(Random::randomReal(2.f, 2.f), 2.f);
}

}  // namespace
