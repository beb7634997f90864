/*
 * Checks the program's global values, the way they go back to their load state, and the static
 * layout, formatting and time helpers. The layout helpers read the global me_fScaleY, so each
 * check depends on the scale set just before it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/Globals.h"
#include "engine/base/Clock.h"
#include "engine/base/ServiceRegistry.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class GlobalsTest : public test::EngineTest {};

TEST_F(GlobalsTest, ValuesAtLoad) {
    // A few globals are changed first, so that the checks prove the reset and not merely a fresh
    // process.
    me_Language = "TAMIL";
    me_bSound = true;
    me_iAdsDisplayCount = 99;
    me_colorButton = Color3B(1, 2, 3);
    resetGlobalsToLoadValues();

    EXPECT_EQ(me_Language, "");
    EXPECT_FALSE(me_bSound);
    EXPECT_EQ(me_iAdsDisplayCount, 0);
    EXPECT_EQ(me_iGame, 0);
    EXPECT_EQ(me_fScaleY, 0.0f);
    // Theme colours are all channels 0 at load (not the engine's white).
    EXPECT_EQ(me_colorButton, Color3B(0, 0, 0));
    // The sum includes alpha, so the background starts fully transparent as well as black.
    EXPECT_EQ(me_colorBg.r + me_colorBg.g + me_colorBg.b + me_colorBg.a, 0);
    // Token colours are fixed.
    EXPECT_EQ(me_ColorRed, Color3B(227, 0, 28));
    EXPECT_EQ(me_ColorGreen, Color3B(21, 155, 60));
    EXPECT_EQ(me_ColorYellow, Color3B(254, 214, 21));
    EXPECT_EQ(me_ColorBlue, Color3B(10, 45, 130));
    EXPECT_EQ(me_PlayerRed, "");
    EXPECT_EQ(Globals::deviceType, 2);
}

TEST_F(GlobalsTest, EveryTestStartsFromLoadValues) {
    // The engine's service reset puts the globals back like a new process.
    me_bMultiPlayerComplete = true;
    me_ProfileName = "x";
    resetAllServices();
    EXPECT_FALSE(me_bMultiPlayerComplete);
    EXPECT_EQ(me_ProfileName, "");
}

// The height is scaled about 1024, which stays fixed: 1024 - (1024 - y) * me_fScaleY. For 978 that
// is 1024 - 46 * 0.75 = 989.5, and at a scale of 1 each y comes back unchanged.
TEST_F(GlobalsTest, LayoutRules) {
    me_fScaleY = 0.75f;
    EXPECT_FLOAT_EQ(Globals::getRespectiveHeight(1024.f), 1024.f);
    EXPECT_FLOAT_EQ(Globals::getRespectiveHeight(0.f), 256.f);
    EXPECT_FLOAT_EQ(Globals::getRespectiveHeight(978.f), 989.5f);
    me_fScaleY = 1.0f;
    for (float y : {0.f, 100.f, 512.f, 1024.f}) {
        EXPECT_FLOAT_EQ(Globals::getRespectiveHeight(y), y);
    }
    for (float f : {0.5f, 1.f, 1.3f}) {
        // With an explicit factor the fixed point is the middle, 512: a height of 0 at 0.5 gives
        // 512 - 256 = 256.
        EXPECT_FLOAT_EQ(Globals::getRespectiveHeightWithScaleFactor(512.f, f), 512.f);
    }
    EXPECT_FLOAT_EQ(Globals::getRespectiveHeightWithScaleFactor(0.f, 0.5f), 256.f);
    EXPECT_FLOAT_EQ(Globals::getRespectiveHeightWithScaleFactor(1024.f, 0.5f), 768.f);
}

// The axis that exceeds the target by less sets the ratio, so the other one can still stick out.
// For 300x150 into 100x100 the overshoots are 200 and 50, so the height ratio 100 / 150 is used.
TEST_F(GlobalsTest, ScaleFectorTakesTheAxisWithTheSmallerOvershoot) {
    me_fScaleY = 1.0f;
    struct Case {
        float w1, h1, w2, h2, expected;
    };
    const Case cases[] = {
        {200.f, 100.f, 100.f, 100.f, 1.0f},   // width overshoots 100, height 0: height ratio
        {100.f, 300.f, 100.f, 100.f, 1.0f},   // height overshoots more: width ratio
        {200.f, 200.f, 100.f, 100.f, 0.5f},   // equal overshoots: the width ratio
        {300.f, 150.f, 100.f, 100.f, 100.f / 150.f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Globals::getScaleFector(c.w1, c.h1, c.w2, c.h2), c.expected)
            << c.w1 << "x" << c.h1 << " into " << c.w2 << "x" << c.h2;
    }
    // The source height counts at me_fScaleY.
    me_fScaleY = 0.5f;
    // 400 at a scale of 0.5 counts as 200, so both axes overshoot by 100 and the width ratio 100 /
    // 200 applies.
    EXPECT_FLOAT_EQ(Globals::getScaleFector(200.f, 400.f, 100.f, 100.f), 0.5f);
}

TEST_F(GlobalsTest, ToStringUsesDefaultStreamFormatting) {
    EXPECT_EQ(Globals::to_string<double>(12.0), "12");
    EXPECT_EQ(Globals::to_string<double>(1.5), "1.5");
    // Default formatting keeps six significant digits and then switches to an exponent, so large
    // numbers lose their last digits.
    EXPECT_EQ(Globals::to_string<double>(1234567.0), "1.23457e+06");
    EXPECT_EQ(Globals::to_string<double>(0.1234567), "0.123457");
}

TEST_F(GlobalsTest, TimeHelpersReadTheEngineClock) {
    Clock::setNow(1700000000, 250);
    EXPECT_EQ(Globals::secondNow(), 1700000000);
    // Seconds times 1000 plus the 250 milliseconds. The result does not fit 32 bits, hence the LL.
    EXPECT_EQ(Globals::millisecondNow(), 1700000000250LL);
}

TEST_F(GlobalsTest, ApplicableLayoutOnAndroidIsOne) {
    EXPECT_EQ(Globals::getApplicableLayout(), 1);
}

}  // namespace
