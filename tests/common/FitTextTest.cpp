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

// A caption beside an icon at the button's left end (an icon 40 wide at
// 10..50): its first letter stands at least a space's width (0.3 x its font
// size, 9 at 30) clear of the icon, and a badge bounds it on the right,
// given as the badge or as the picture it holds.
TEST_F(FitTextTest, ACaptionBesideAnIconStandsASpaceClearOfItAndOfTheBadge) {
    struct Case {
        const char* name;
        const char* text;
        float at;         // where the caption is placed, by its middle
        bool badge;       // a badge 40 wide at 150..190, given by the picture it holds
        float left;       // where the text should start (< 0: clear of the icon, not checked further)
        bool smaller;     // its font steps down
    };
    const Case cases[] = {
        {"a caption far from the icon stays", "Go", 120.f, false, 105.f, false},
        {"a caption touching the icon moves a space clear", "Play now", 108.f, false, 59.f, false},
        {"a caption just inside the space moves", "Play", 84.f, false, 59.f, false},
        {"a caption too long for the room takes it and shrinks", "Multiplayer games", 100.f, false, -1.f, true},
        {"a badge held by its picture bounds the room", "Watch", 120.f, true, 69.f, false},
    };
    for (const Case& c : cases) {
        Label* label = caption(c.text, Vec2(c.at, 30.f), Vec2(0.5f, 0.5f), Size(0.f, 150.f));
        Node* icon = Node::create();
        icon->setContentSize(Size(40.f, 40.f));
        icon->setAnchorPoint(Vec2(0.f, 0.5f));
        icon->setPosition(Vec2(10.f, 30.f));
        button->addChild(icon);
        Node* held = nullptr;
        if (c.badge) {
            Node* badge = Node::create();
            badge->setContentSize(Size(40.f, 40.f));
            badge->setPosition(Vec2(150.f, 20.f));
            button->addChild(badge);
            held = Node::create();
            held->setContentSize(Size(10.f, 10.f));
            badge->addChild(held);
        }
        fitCaptionBesideIcon(label, icon, 6.f, held);
        const Rect text = engine::test::textInParent(label);
        EXPECT_GE(text.getMinX(), 50.f + 9.f - 0.01f) << c.name;
        if (c.left >= 0.f) {
            EXPECT_NEAR(text.getMinX(), c.left, 0.01f) << c.name;
        }
        EXPECT_LE(text.getMaxX(), (c.badge ? 150.f : 200.f) - 6.f + 0.01f) << c.name;
        if (c.smaller) {
            EXPECT_LT(label->getRenderingFontSize(), 30.f) << c.name;
        } else {
            EXPECT_FLOAT_EQ(label->getRenderingFontSize(), 30.f) << c.name;
        }
    }

    // A caption with a box of its own keeps the box clear of the icon: a
    // longer text set later (a countdown) shrinks in the room, not under it.
    Label* label = caption("Roll", Vec2(110.f, 30.f), Vec2(0.5f, 0.5f), Size(150.f, 150.f));
    Node* icon = Node::create();
    icon->setContentSize(Size(40.f, 40.f));
    icon->setAnchorPoint(Vec2(0.f, 0.5f));
    icon->setPosition(Vec2(10.f, 30.f));
    button->addChild(icon);
    fitCaptionBesideIcon(label, icon);
    label->setString("Next roll in 09:59");
    EXPECT_GE(engine::test::textInParent(label).getMinX(), 59.f - 0.01f);
    EXPECT_LE(engine::test::textInParent(label).getMaxX(), 194.01f);
}

// A caption too long for its width says its short form at its own size; one
// that fits keeps its words; a short form still too long steps its font down.
TEST_F(FitTextTest, ACaptionTooLongForItsWidthSaysItsShortFormAtItsSize) {
    struct Case {
        float width;
        const char* shown;
        float size;
    };
    // At 30, "Your Score" is 150 wide and "Score" 75.
    const Case cases[] = {{160.f, "Your Score", 30.f}, {100.f, "Score", 30.f}, {60.f, "Score", 24.f},
                          {59.f, "Score", 23.f},       {3.f, "Score", 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Label* label = caption("Your Score", Vec2(100.f, 30.f), Vec2(0.5f, 0.5f), Size::ZERO);
        shortenToWidth(label, "Score", c.width);
        EXPECT_EQ(label->getString(), c.shown);
        EXPECT_FLOAT_EQ(label->getRenderingFontSize(), c.size);
        EXPECT_LE(label->getContentSize().width, c.width);
    }
}

// A player's name too long for its plate shows the given name at its size;
// a single name too long is drawn smaller whole, never cut inside a letter.
TEST_F(FitTextTest, ANameTooLongForItsPlateShowsItsGivenName) {
    struct Case {
        const char* name;
        float width;
        const char* shown;
        float size;
    };
    // At 30 a code point is 15 wide: "Rahul Sharma" 180, "Rahul" 75.
    const Case cases[] = {{"Rahul Sharma", 180.f, "Rahul Sharma", 30.f},
                          {"Rahul Sharma", 120.f, "Rahul", 30.f},
                          {"Rahul Sharma", 60.f, "Rahul", 24.f},
                          {"Venkataraman", 120.f, "Venkataraman", 20.f},
                          {"Anna Maria Lopez", 100.f, "Anna", 30.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(c.width));
        Label* label = caption(c.name, Vec2(100.f, 30.f), Vec2(0.5f, 0.5f), Size::ZERO);
        fitPersonName(label, c.width);
        EXPECT_EQ(label->getString(), c.shown);
        EXPECT_FLOAT_EQ(label->getRenderingFontSize(), c.size);
        EXPECT_LE(label->getContentSize().width, c.width);
    }
}

}  // namespace
}  // namespace common_test
