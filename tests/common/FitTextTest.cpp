// Captions fitted to the button they sit on, measured by the default
// measurer (a code point is half the font size wide, a line 1.2 x the size).
#include "common/FitText.h"
#include "engine/2d/Label.h"
#include "tests/common/CommonTest.h"
#include "tests/support/NodeFinder.h"

using namespace engine;

namespace common_test {
namespace {

class FitTextTest : public CommonTest {
protected:
    // A 200 x 60 button with a caption at `at` by its anchor.
    Label* caption(const std::string& text, const Vec2& at, const Vec2& anchor = Vec2(0.5f, 0.5f),
                   const Size& box = Size(0.f, 150.f)) {
        button = Node::create();
        button->setContentSize(Size(200.f, 60.f));
        Label* label = Label::createWithSystemFont(text, "Arial", 30.f, box, TextHAlignment::CENTER,
                                                   TextVAlignment::CENTER);
        label->setAnchorPoint(anchor);
        label->setPosition(at);
        button->addChild(label);
        return label;
    }
    Node* button = nullptr;
};

TEST_F(FitTextTest, AFittingCaptionStaysAsItWasAndALongOneShrinksInsideTheButton) {
    struct Case {
        const char* name;
        const char* text;
        Vec2 at, anchor;
        bool oneLine;
        float size;     // the rendering size expected; 0 = smaller than asked
        float left;     // where the text starts, when it keeps its place (< 0: not checked)
    };
    const Case cases[] = {
        {"a short caption", "Play", {100.f, 30.f}, {0.5f, 0.5f}, false, 30.f, 70.f},
        {"a caption placed by its left end keeps that end", "Play", {20.f, 30.f}, {0.f, 0.5f}, false, 30.f, 20.f},
        {"a long caption wraps and shrinks", "Watch a video for free coins", {100.f, 30.f}, {0.5f, 0.5f}, false, 0.f, -1.f},
        {"a long caption kept to one line", "Watch a video for free coins", {100.f, 30.f}, {0.5f, 0.5f}, true, 0.f, -1.f},
        {"a caption off the middle has the room to the nearer edge", "Play again now", {150.f, 30.f}, {0.5f, 0.5f}, false,
         0.f, -1.f},
    };
    for (const Case& c : cases) {
        Label* label = caption(c.text, c.at, c.anchor);
        fitLabelToParent(label, 6.f, c.oneLine);
        const Rect text = engine::test::textInParent(label);
        if (c.size > 0.f) {
            EXPECT_FLOAT_EQ(label->getRenderingFontSize(), c.size) << c.name;
            EXPECT_EQ(label->getStringNumLines(), 1) << c.name;
        } else {
            EXPECT_LT(label->getRenderingFontSize(), 30.f) << c.name;
        }
        if (c.left >= 0.f) {
            EXPECT_NEAR(text.getMinX(), c.left, 0.01f) << c.name;
        }
        if (c.oneLine) {
            EXPECT_EQ(label->getStringNumLines(), 1) << c.name;
        }
        EXPECT_GE(text.getMinX(), 6.f - 0.01f) << c.name;
        EXPECT_LE(text.getMaxX(), 194.f + 0.01f) << c.name;
        if (label->getStringNumLines() > 1) {
            EXPECT_GE(text.getMinY(), -0.01f) << c.name;
            EXPECT_LE(text.getMaxY(), 60.01f) << c.name;
        }
    }
}

TEST_F(FitTextTest, ATextSetLaterIsFittedTooAndAShortOneGetsItsSizeBack) {
    Label* label = caption("Play", Vec2(100.f, 30.f));
    fitLabelToParent(label);
    label->setString("Claim your daily bonus of coins");
    EXPECT_LT(label->getRenderingFontSize(), 30.f);
    EXPECT_LE(engine::test::textInParent(label).getMaxX(), 194.01f);
    label->setString("Claim");
    EXPECT_FLOAT_EQ(label->getRenderingFontSize(), 30.f);
}

}  // namespace
}  // namespace common_test
