#include "engine/2d/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LabelTest : public test::EngineTest {};

TEST_F(LabelTest, DefaultMeasurerSizes) {
    // Each code point is half the font size wide, a line 1.2 x the size
    // high; Indic vowel signs and viramas take no width.
    const struct {
        const char* text;
        float size;
        Size expected;
    } cases[] = {
        {"Hello", 20, {50, 24}},
        {"", 20, {0, 0}},
        {"a", 10, {5, 12}},
        {"two\nlines", 10, {25, 24}},
        {"trailing\n", 10, {40, 24}},
        {"dos\r\nline", 10, {20, 24}},
        {"\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87", 40, {80, 48}},  // नमस्ते: 6 code points, 4 wide
        {"\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80", 10, {10, 12}},  // हिंदी: ह ि ं द ी -> 2 wide
        {"\xE0\xA6\xAC\xE0\xA6\xBE\xE0\xA6\x82\xE0\xA6\xB2\xE0\xA6\xBE", 10, {10, 12}},  // বাংলা: ব া ং ল া -> 2 wide
        {"\xE0\xAE\xA4\xE0\xAE\xAE\xE0\xAE\xBF\xE0\xAE\xB4\xE0\xAF\x8D", 10, {15, 12}},  // தமிழ்: த ம ி ழ ் -> 3 wide
        {"\xE0\xAE\x83", 10, {5, 12}},  // Tamil aytham is a letter
        {"caf\xC3\xA9", 10, {20, 12}},   // é is one code point
        {"e\xCC\x81", 10, {5, 12}},      // e + combining acute
        {"\xFF\xFE", 10, {10, 12}},      // invalid bytes count one each
        {"\xF0\x9F\x98\x80", 10, {5, 12}},  // an emoji
    };
    for (const auto& c : cases) {
        Label* label = Label::createWithSystemFont(c.text, "Arial", c.size);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), c.expected) << c.text;
    }
}

TEST_F(LabelTest, DimensionsOverrideTheSizeWhereNonZero) {
    Label* both = Label::createWithSystemFont("Hi", "Arial", 20, Size(300, 150));
    EXPECT_EQ(both->getContentSize(), Size(300, 150));
    Label* heightOnly = Label::createWithSystemFont("Skip", "Fonts/Oswald.ttf", 30, Size(0, 150),
                                                    TextHAlignment::CENTER, TextVAlignment::CENTER);
    EXPECT_EQ(heightOnly->getContentSize(), Size(60, 150));
    EXPECT_EQ(heightOnly->getStringNumLines(), 1);
    heightOnly->setDimensions(0, 0);
    EXPECT_EQ(heightOnly->getContentSize(), Size(60, 36));
}

TEST_F(LabelTest, WrapsAtSpacesWithinTheWidth) {
    // Size 10: 5 points a code point; "aaa bbb" is 35 wide, "aaa bbb ccc" 55.
    Label* label = Label::createWithSystemFont("aaa bbb ccc", "Arial", 10, Size(40, 0));
    ASSERT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getLines()[0].text, "aaa bbb");
    EXPECT_EQ(label->getLines()[1].text, "ccc");
    EXPECT_EQ(label->getContentSize(), Size(40, 24));

    // A word wider than the line stays whole ...
    label->setString("abcdefghijkl xy");
    ASSERT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getLines()[0].text, "abcdefghijkl");
    EXPECT_EQ(label->getLines()[0].width, 60);
    // ... unless lines may break without a space.
    label->setLineBreakWithoutSpace(true);
    ASSERT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getLines()[0].text, "abcdefgh");
    EXPECT_EQ(label->getLines()[1].text, "ijkl xy");

    // Explicit newlines still break, and each paragraph wraps on its own.
    Label* para = Label::createWithSystemFont("aaa bbb ccc\nd", "Arial", 10, Size(40, 0));
    EXPECT_EQ(para->getStringNumLines(), 3);
}

TEST_F(LabelTest, WrapDoesNotSplitACombiningMarkFromItsLetter) {
    // "नमस्ते नमस्ते" at size 10 is 4 + 1 + 4 = 9 wide units = 45 points.
    const std::string word = "\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5\x87";
    Label* label = Label::createWithSystemFont(word + " " + word, "Arial", 10, Size(20, 0));
    ASSERT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getLines()[0].text, word);
    EXPECT_EQ(label->getLines()[1].text, word);
    EXPECT_EQ(label->getLines()[0].width, 20);
}

TEST_F(LabelTest, MaxLineWidthWrapsAndTheWidthFollowsTheText) {
    TTFConfig config("Fonts/Missing.ttf", 10);
    Label* label = Label::createWithTTF(config, "aaa bbb ccc", TextHAlignment::LEFT, 40);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getContentSize(), Size(35, 24));
}

TEST_F(LabelTest, AlignmentPlacesLinesInsideTheBox) {
    Label* label = Label::createWithSystemFont("ab\nabcd", "Arial", 10, Size(100, 60), TextHAlignment::CENTER,
                                               TextVAlignment::CENTER);
    ASSERT_EQ(label->getStringNumLines(), 2);
    // Block of two 12-point lines centred in 60: top at 42.
    EXPECT_EQ(label->getLines()[0].origin, Vec2(45, 30));
    EXPECT_EQ(label->getLines()[1].origin, Vec2(40, 18));
    label->setAlignment(TextHAlignment::RIGHT, TextVAlignment::BOTTOM);
    EXPECT_EQ(label->getLines()[0].origin, Vec2(90, 12));
    EXPECT_EQ(label->getLines()[1].origin, Vec2(80, 0));
    label->setAlignment(TextHAlignment::LEFT, TextVAlignment::TOP);
    EXPECT_EQ(label->getLines()[0].origin, Vec2(0, 48));
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), TextVAlignment::TOP);
}

TEST_F(LabelTest, StringAndFontSizeChangesResize) {
    Label* label = Label::createWithTTF("1000", "Fonts/Oswald.ttf", 30);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size(60, 36));
    label->setString("1000000");
    EXPECT_EQ(label->getString(), "1000000");
    EXPECT_EQ(label->getContentSize(), Size(105, 36));
    label->setSystemFontSize(23);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 23);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 7 * 11.5f);
    TTFConfig config = label->getTTFConfig();
    EXPECT_FLOAT_EQ(config.fontSize, 23);
    config.fontSize = 40;
    label->setTTFConfig(config);
    EXPECT_EQ(label->getContentSize(), Size(140, 48));
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 40);
    EXPECT_EQ(label->getStringLength(), 7);
}

TEST_F(LabelTest, MissingTtfFallsBackToASystemFontAndIsRecorded) {
    Label* label = Label::createWithTTF("Zandri", "Fonts/NoSuchFont.ttf", 20);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isFontFallback());
    EXPECT_EQ(label->getLabelType(), Label::LabelType::STRING_TEXTURE);
    EXPECT_EQ(label->getFontName(), "Fonts/NoSuchFont.ttf");
    EXPECT_EQ(label->getFontFilePath(), "");
    EXPECT_EQ(label->getContentSize(), Size(60, 24));

    // A file that is no font falls back too; a real font header is used.
    {
        std::ofstream junk(writablePath() + "junk.ttf", std::ios::binary);
        junk << "not a font";
        std::ofstream font(writablePath() + "real.ttf", std::ios::binary);
        font.write("\x00\x01\x00\x00\x00\x0c", 6);
    }
    EXPECT_TRUE(Label::createWithTTF("x", writablePath() + "junk.ttf", 20)->isFontFallback());
    Label* real = Label::createWithTTF("x", writablePath() + "real.ttf", 20);
    EXPECT_FALSE(real->isFontFallback());
    EXPECT_EQ(real->getLabelType(), Label::LabelType::TTF);
    EXPECT_EQ(real->getFontFilePath(), writablePath() + "real.ttf");
}

// The font file the screens name stands for an installed family: it used
// to be reported missing on every run. Only a name nothing stands for is.
TEST_F(LabelTest, TheScreensFontIsNoMissingFontButAnUnknownOneIsReportedOnce) {
    struct Case {
        const char* font;
        bool reported;
    };
    const Case cases[] = {{"Fonts/Oswald.ttf", false}, {"fonts/OSWALD.ttf", false}, {"Fonts/Oswald-Bold.ttf", false},
                          {"Fonts/NoSuchFont.ttf", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        ::testing::internal::CaptureStderr();
        Label* label = Label::createWithTTF("Zandri", c.font, 20);
        Label::createWithTTF("Zandri", c.font, 30);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->isFontFallback());
        if (c.reported) {
            EXPECT_NE(said.find(c.font), std::string::npos) << said;
            EXPECT_EQ(said.find(c.font), said.rfind(c.font)) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

TEST_F(LabelTest, EffectsAreRecordedAndDoNotChangeTheSize) {
    Label* label = Label::createWithSystemFont("Tap", "Arial", 40);
    const Size size = label->getContentSize();
    label->enableShadow();
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->getShadowColor(), Color4B::BLACK);
    EXPECT_EQ(label->getShadowOffset(), Size(2, -2));
    label->enableOutline(Color4B::RED, 3);
    EXPECT_EQ(label->getOutlineSize(), 3);
    EXPECT_EQ(label->getOutlineColor(), Color4B::RED);
    EXPECT_EQ(label->getLabelEffectType(), LabelEffect::OUTLINE);
    label->enableOutline(Color4B::BLUE);  // keeps the size
    EXPECT_EQ(label->getOutlineSize(), 3);
    label->enableBold();
    EXPECT_TRUE(label->isBold());
    label->setTextColor(Color4B(1, 2, 3, 4));
    EXPECT_EQ(label->getTextColor(), Color4B(1, 2, 3, 4));
    EXPECT_EQ(label->getContentSize(), size);

    label->disableEffect(LabelEffect::SHADOW);
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_TRUE(label->isOutlineEnabled());
    label->disableEffect();
    EXPECT_FALSE(label->isOutlineEnabled());
    EXPECT_FALSE(label->isBold());
    EXPECT_EQ(label->getLabelEffectType(), LabelEffect::NORMAL);
}

TEST_F(LabelTest, ShrinkOverflowReducesTheRenderingSize) {
    Label* label = Label::createWithSystemFont("abcdefghij", "Arial", 20, Size(50, 30));
    label->setOverflow(Label::Overflow::SHRINK);
    // Ten code points fit 50 points at size 10.
    EXPECT_FLOAT_EQ(label->getRenderingFontSize(), 10);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), 20);
    EXPECT_EQ(label->getContentSize(), Size(50, 30));
    label->setOverflow(Label::Overflow::RESIZE_HEIGHT);
    EXPECT_FLOAT_EQ(label->getRenderingFontSize(), 20);
    EXPECT_EQ(label->getContentSize(), Size(50, 24));
}

// The size a shrinking label takes is the one a walk down a point at a time
// from the size asked would stop at, whatever the first guess: right, too
// large, too small, at the smallest size, between sizes.
TEST_F(LabelTest, ShrinkingTakesTheSizeOfAWalkDownAPointAtATime) {
    const struct {
        float asked;
        float share;
        float largestThatFits;  // fits(s) is s <= this
    } cases[] = {
        {30.f, 0.7f, 21.f},  {30.f, 0.7f, 18.f},  {30.f, 0.7f, 26.f}, {30.f, 0.05f, 0.5f}, {30.f, 0.f, 7.f},
        {30.f, 1.f, 29.f},   {30.f, 0.99f, 12.f}, {2.f, 0.2f, 0.3f},  {23.5f, 0.5f, 11.7f}, {23.5f, 0.5f, 13.f},
        {1.5f, 0.5f, 1.2f},
    };
    for (const auto& c : cases) {
        auto fits = [&](float size) { return size <= c.largestThatFits; };
        float walked = c.asked;
        while (walked > 1.f && !fits(walked)) walked = std::max(1.f, walked - 1.f);
        int tried = 0;
        const float chosen = largestFittingFontSize(c.asked, c.share, [&](float size) {
            ++tried;
            return fits(size);
        });
        EXPECT_FLOAT_EQ(chosen, walked) << c.asked << " " << c.share << " " << c.largestThatFits;
    }
    // A share measured right costs two sizes: the one it gives, and the next
    // one up, which does not fit.
    int tried = 0;
    EXPECT_FLOAT_EQ(largestFittingFontSize(30.f, 20.f / 30.f,
                                           [&](float size) {
                                               ++tried;
                                               return size <= 20.4f;
                                           }),
                    20.f);
    EXPECT_LE(tried, 2);
}

class FixedMeasurer : public TextMeasurer {
public:
    float lineWidth(const std::string& line, const FontDescription& font) const override {
        return static_cast<float>(line.size()) * (font.bold ? 2.f : 1.f);
    }
    float lineHeight(const FontDescription&) const override { return 7.f; }
};

// Measures as the default measurer does (half the size a code point) and
// notes the sizes it was asked to measure at.
class CountingMeasurer : public DefaultTextMeasurer {
public:
    float lineWidth(const std::string& line, const FontDescription& font) const override {
        ++widths;
        sizes.insert(font.fontSize);
        return DefaultTextMeasurer::lineWidth(line, font);
    }
    mutable int widths = 0;
    mutable std::set<float> sizes;
};

// A shrinking label measures its text at the size asked and at the size it
// takes, whatever the walk between them, and the same text laid again in
// the same box is not fitted again: a wrapped paragraph of a popup costs
// two font set-ups, not one per size tried.
TEST_F(LabelTest, AShrinkingLabelMeasuresAtTheSizeAskedAndTheSizeItTakes) {
    struct Case {
        const char* text;
        Size box;
    };
    const Case cases[] = {
        {"abcdefghijklmnopqrstuvwxyz", Size(60, 0)},
        {"one two three four five six seven eight nine ten eleven twelve", Size(80, 60)},
        {"a long word: incomprehensibilities", Size(50, 40)},
    };
    auto measurer = std::make_shared<CountingMeasurer>();
    Label::setTextMeasurer(measurer);
    // Whether the text at `size` (not shrunk) stays in the box.
    auto staysIn = [](const Case& c, float size) {
        Label* plain = Label::createWithSystemFont(c.text, "Arial", size, c.box);
        float widest = 0.f;
        for (const Label::Line& line : plain->getLines()) widest = std::max(widest, line.width);
        const float height = static_cast<float>(plain->getLines().size()) * plain->getLineHeight();
        return widest <= c.box.width && (c.box.height <= 0.f || height <= c.box.height);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        measurer->sizes.clear();
        int before = measurer->widths;
        Label* label = Label::createWithSystemFont(c.text, "Arial", 40, c.box);
        label->setOverflow(Label::Overflow::SHRINK);
        const int firstLaying = measurer->widths - before;
        const float taken = label->getRenderingFontSize();
        EXPECT_EQ(measurer->sizes, (std::set<float>{40.f, taken}));
        // The largest size that stays in the box.
        EXPECT_TRUE(staysIn(c, taken));
        EXPECT_FALSE(staysIn(c, taken + 1.f));
        before = measurer->widths;
        Label* again = Label::createWithSystemFont(c.text, "Arial", 40, c.box);
        again->setOverflow(Label::Overflow::SHRINK);
        EXPECT_FLOAT_EQ(again->getRenderingFontSize(), taken);
        EXPECT_LT(measurer->widths - before, firstLaying);
    }
    Label::setTextMeasurer(nullptr);
}

TEST_F(LabelTest, AnotherMeasurerCanBeInstalled) {
    Label::setTextMeasurer(std::make_shared<FixedMeasurer>());
    Label* label = Label::createWithSystemFont("abcd", "Arial", 50);
    EXPECT_EQ(label->getContentSize(), Size(4, 7));
    label->enableBold();
    EXPECT_EQ(label->getContentSize(), Size(8, 7));
    Label::setTextMeasurer(nullptr);
    label->setString("abc");
    EXPECT_EQ(label->getContentSize(), Size(75, 60));
}

TEST_F(LabelTest, TheHarnessReadsTheLabelsText) {
    Scene* scene = runScene();
    Label* label = Label::createWithSystemFont("GamesMenu", "Arial", 20);
    scene->addChild(label);
    EXPECT_EQ(test::textOf(label), "GamesMenu");
    EXPECT_EQ(test::findByText(scene, "GamesMenu"), label);
}

TEST(Utf8, RoundTripsAndCounts) {
    const std::string text = "a\xC3\xA9\xE0\xA4\xA8\xF0\x9F\x98\x80";
    std::vector<char32_t> cps = utf8ToCodePoints(text);
    ASSERT_EQ(cps.size(), 4u);
    EXPECT_EQ(cps[2], 0x0928u);
    EXPECT_EQ(codePointsToUtf8(cps), text);
    EXPECT_EQ(utf8Length("\xE0\xA4"), 2u);          // cut short: two stray bytes
    EXPECT_EQ(utf8Length("\xC0\xAF"), 2u);          // overlong form
    EXPECT_EQ(utf8Length("\xED\xA0\x80"), 3u);      // a surrogate
}

}  // namespace
}  // namespace engine
