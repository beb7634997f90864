#include "engine/render/TextShaper.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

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

// Pango's own layout of a line at the size asked, on a context of the
// shaper's options: what a label measured before each face was laid out at
// one size and scaled.
class PangoAtSize {
public:
    PangoAtSize() : m_context(newShapingContext()) {}
    ~PangoAtSize() { g_object_unref(m_context); }
    PangoAtSize(const PangoAtSize&) = delete;
    PangoAtSize& operator=(const PangoAtSize&) = delete;

    struct Line {
        float width = 0.f;
        float height = 0.f;  // the font's ascent and descent
    };
    Line measure(const std::string& text, const char* font, float size, bool bold) const {
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, fontFamilyFor(font).c_str());
        pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(desc, static_cast<double>(size) * PANGO_SCALE);
        PangoLayout* layout = pango_layout_new(m_context);
        pango_layout_set_font_description(layout, desc);
        pango_layout_set_text(layout, text.c_str(), -1);
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        PangoFontMetrics* metrics = pango_context_get_metrics(m_context, desc, nullptr);
        Line line;
        line.width = static_cast<float>(logical.width) / PANGO_SCALE;
        line.height = static_cast<float>(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
                      PANGO_SCALE;
        pango_font_metrics_unref(metrics);
        g_object_unref(layout);
        pango_font_description_free(desc);
        return line;
    }

private:
    PangoContext* m_context = nullptr;
};

// The words of the home screens in five scripts.
const char* const kWords[] = {"Word Hunt", "शब्द खोज", "சொல் வேட்டை", "ଶବ୍ଦ ଖୋଜ", "শব্দ খোঁজ", "ক্ষুদ্র প্রশ্ন"};

// A label is as wide and as high as Pango lays its text out at its size,
// in every script, face and size: shaped at one size and scaled, nothing a
// screen fits or places moves.
TEST_F(ShapedLabelTest, ALabelMeasuresWhatPangoLaysOutAtItsSize) {
    // A face is bold when its file name says so, or when asked.
    const struct {
        const char* font;
        bool bold;
        bool drawnBold;
    } faces[] = {{"Fonts/Oswald.ttf", false, false}, {"Fonts/Oswald-Bold.ttf", false, true}, {"Arial", true, true}};
    const PangoAtSize pango;
    for (const auto& face : faces) {
        for (const char* word : kWords) {
            for (const float size : {9.f, 23.f, 37.5f, 64.f, 101.f}) {
                SCOPED_TRACE(std::string(face.font) + " " + word + " at " + std::to_string(size));
                Label* label = Label::createWithSystemFont(word, face.font, size);
                if (face.bold) label->enableBold();
                const PangoAtSize::Line expected = pango.measure(word, face.font, size, face.drawnBold);
                const Size measured = label->getContentSize();
                EXPECT_NEAR(measured.width, expected.width, 0.01f + expected.width * 1e-4f);
                EXPECT_NEAR(measured.height, expected.height, 0.01f + expected.height * 1e-4f);
            }
        }
    }
}

// Sizes a screen has not used yet, the sizes a shrinking label tries, and
// what a label's drawing places, all come from the fonts its face already
// loaded.
TEST_F(ShapedLabelTest, ANewSizeOfAFaceLoadsNoFont) {
    TextShaper& shaper = TextShaper::getInstance();
    for (const char* font : {"Fonts/Oswald.ttf", "Fonts/Oswald-Bold.ttf", "Arial"}) {
        SCOPED_TRACE(font);
        labelInkBox(*Label::createWithSystemFont("Word Hunt", font, 20.f));
        const std::size_t loaded = shaper.fontsAsked();
        for (const char* word : kWords) {
            for (const float size : {11.f, 27.5f, 43.f, 96.f}) {
                labelInkBox(*Label::createWithSystemFont(word, font, size));
                Label* shrunk = Label::createWithSystemFont(word, font, size, Size(size, size * 0.8f));
                shrunk->setOverflow(Label::Overflow::SHRINK);
                labelInkBox(*shrunk);
                shrunk->getInkBox();
            }
        }
        EXPECT_EQ(shaper.fontsAsked(), loaded);
    }
    // A face no screen asks for (nothing sets italics) is a font loaded:
    // the count sees loads.
    const std::size_t before = shaper.fontsAsked();
    Label* italic = Label::createWithSystemFont("Word Hunt", "Fonts/Oswald-Bold.ttf", 31.f);
    italic->enableItalics();
    labelInkBox(*italic);
    EXPECT_GT(shaper.fontsAsked(), before);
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
