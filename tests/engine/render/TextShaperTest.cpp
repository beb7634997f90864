#include "engine/render/TextShaper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/2d/Label.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class ShapedLabelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Label::setTextMeasurer(std::make_shared<ShapedTextMeasurer>());
    }
    void TearDown() override {
        Label::setTextMeasurer(nullptr);
        EngineTest::TearDown();
    }
};

// Whether `text` at `size`, laid out in `box`, stays inside it: what a
// shrinking label asks of a size.
bool fitsAt(const std::string& text, const std::string& font, float size, const Size& box) {
    Label* probe = Label::createWithSystemFont(text, font, size, box);
    float widest = 0.f;
    for (const Label::Line& line : probe->getLines()) widest = std::max(widest, line.width);
    const auto lines = static_cast<float>(probe->getLines().size());
    const float height = lines * probe->getLineHeight() + std::max(0.f, lines - 1.f) * probe->getLineSpacing();
    return (box.width <= 0.f || widest <= box.width) && (box.height <= 0.f || height <= box.height);
}

// Shaped as the window shapes them, the sizes labels shrink to are those
// the walk down a point at a time chose: one line and wrapped, Latin and
// Indic scripts, held by width or by height.
TEST_F(ShapedLabelTest, AShrunkLabelTakesTheSizeAPointByPointWalkChose) {
    const struct {
        const char* text;
        const char* font;
        float size;
        Size box;
    } cases[] = {
        {"Language", "Fonts/Oswald.ttf", 30.f, Size(60.f, 350.f)},
        {"भाषा", "Fonts/Oswald.ttf", 30.f, Size(40.f, 350.f)},
        {"മൊഴി ഭാഷ", "Fonts/Oswald.ttf", 30.f, Size(52.f, 0.f)},
        {"சொல் வேட்டை", "Fonts/Oswald.ttf", 26.f, Size(90.f, 40.f)},
        {"SNAKE AND LADDER", "Fonts/Oswald-Bold.ttf", 40.f, Size(120.f, 30.f)},
        {"Play with friends and win coins every day", "Arial", 28.f, Size(160.f, 70.f)},
        {"ପଦ ଖେଳ ଖେଳନ୍ତୁ ଓ ଜିତନ୍ତୁ", "Arial", 36.f, Size(150.f, 60.f)},
        {"x", "Arial", 12.f, Size(1.f, 0.f)},
        {"Fits as asked", "Arial", 20.f, Size(400.f, 100.f)},
    };
    for (const auto& c : cases) {
        float walked = c.size;
        while (walked > 1.f && !fitsAt(c.text, c.font, walked, c.box)) walked = std::max(1.f, walked - 1.f);
        Label* label = Label::createWithSystemFont(c.text, c.font, c.size, c.box);
        label->setOverflow(Label::Overflow::SHRINK);
        EXPECT_FLOAT_EQ(label->getRenderingFontSize(), walked) << c.text;
        EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.size) << c.text;
    }
}

// What a label says its lines draw is what the renderer draws: letters
// that reach below or above their line's box (a KANNADA conjunct's
// subscript, a TAMIL vowel sign), one line or wrapped, centred or not.
TEST_F(ShapedLabelTest, TheInkALabelMeasuresIsTheInkItDraws) {
    const struct {
        const char* text;
        float size;
        Size box;
        TextHAlignment align;
    } cases[] = {
        {"ಪಟ್ಟೆಗಳಿರುವ ಕಾಡುಪ್ರಾಣಿ, ದೇಶದ ರಾಷ್ಟ್ರೀಯ ಪ್ರಾಣಿ", 43.f, Size(700.f, 126.f), TextHAlignment::CENTER},
        {"வயிற்றால் ஊர்ந்து செல்லும் நீண்ட உயிர்", 45.f, Size(700.f, 200.f), TextHAlignment::CENTER},
        {"പച്ച തൊലി, ഉള്ളിൽ വെളുത്ത കാമ്പും", 30.f, Size(0.f, 0.f), TextHAlignment::LEFT},
        {"Quickly jumping foxes", 40.f, Size(300.f, 0.f), TextHAlignment::RIGHT},
    };
    for (const auto& c : cases) {
        Label* label = Label::createWithSystemFont(c.text, "Fonts/Oswald.ttf", c.size, c.box, c.align,
                                                   TextVAlignment::CENTER);
        const Rect measured = label->getInkBox();
        const Rect drawn = labelInkBox(*label);
        ASSERT_GT(drawn.size.height, 0.f) << c.text;
        EXPECT_NEAR(measured.getMinX(), drawn.getMinX(), 0.5f) << c.text;
        EXPECT_NEAR(measured.getMaxX(), drawn.getMaxX(), 0.5f) << c.text;
        EXPECT_NEAR(measured.getMinY(), drawn.getMinY(), 0.5f) << c.text;
        EXPECT_NEAR(measured.getMaxY(), drawn.getMaxY(), 0.5f) << c.text;
    }
}

// A set-up begun on a worker is the shaper the engine thread measures with:
// measuring before it is done waits for it (in a new process, where no
// shaper is built yet).
TEST(TextShaperSetUpTest, MeasuringBeforeTheBackgroundSetUpEndsWaitsForIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (TextShaper::isPrepared()) std::exit(2);
            FontDescription font;
            font.fontName = "Fonts/Oswald.ttf";
            font.fontSize = 23.f;
            TextShaper::prepareInBackground({{"ଭାଷା", font}, {"Word Hunt", font}});
            // Asked again while it runs: still the one set-up.
            TextShaper::prepareInBackground({{"Word Hunt", font}});
            const float early = ShapedTextMeasurer().lineWidth("Word Hunt", font);
            if (!TextShaper::isPrepared()) std::exit(3);
            const float later = TextShaper::getInstance().lineWidth("Word Hunt", font);
            std::exit(early > 0.f && early == later ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
