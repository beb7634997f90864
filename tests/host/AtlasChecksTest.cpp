// The screen atlas's checks of what a player sees, on small screens built
// for each fault: an icon drawn over a caption, a picture drawn over a
// text's letters, a text that does not stand out from what is behind it
// (by 4.5:1 when its letters are small), a title cut by both edges of the
// frame, English words on a screen of another language and a label still loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Layer.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/ClippingNode.h"
#include "host/AtlasChecks.h"
#include "host/AtlasSight.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItem.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class AtlasChecksTest : public test::EngineTest {
protected:
    Size frameSize() const override { return Size(540.f, 960.f); }
    Size designSize() const override { return Size(540.f, 960.f); }

    // A solid square picture.
    Sprite* square(const Color4B& colour, float side) {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(side * side * 4));
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = colour.a;
        }
        auto* texture = new Texture2D();
        texture->initWithRgba(static_cast<int>(side), static_cast<int>(side), rgba.data());
        texture->autorelease();
        return Sprite::createWithTexture(texture, Rect(0.f, 0.f, side, side));
    }

    // An 80-point answer slot in the middle of a board's background.
    Sprite* answerSlot(Scene* scene) {
        scene->addChild(LayerColor::create(Color4B(120, 50, 80, 255)), -2);
        Sprite* tile = square(Color4B(90, 30, 60, 255), 80.f);
        tile->setName("AnswerTile");
        tile->setPosition(Vec2(270.f, 480.f));
        scene->addChild(tile, 0);
        return tile;
    }

    Label* caption(const std::string& text, const Color4B& colour, float size = 40.f) {
        Label* label = Label::createWithSystemFont(text, "sans", size);
        label->setTextColor(colour);
        label->setPosition(Vec2(270.f, 480.f));
        return label;
    }

    // A 400 x 100 button whose body is drawn from 20 to 380 across and 10
    // to 90 up, inside a clear border, with a dark rim the outer 6 of it.
    MenuItemSprite* rimmedButton() {
        const int w = 400, h = 100;
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4), 0);
        for (int y = 10; y < 90; ++y)
            for (int x = 20; x < 380; ++x) {
                const bool rim = x < 26 || x >= 374 || y < 16 || y >= 84;
                unsigned char* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
                p[0] = rim ? 20 : 30;
                p[1] = rim ? 40 : 90;
                p[2] = rim ? 80 : 160;
                p[3] = 255;
            }
        auto* texture = new Texture2D();
        texture->initWithRgba(w, h, rgba.data());
        texture->autorelease();
        return MenuItemSprite::create(Sprite::createWithTexture(texture, Rect(0.f, 0.f, w, h)),
                                      Sprite::createWithTexture(texture, Rect(0.f, 0.f, w, h)), [](Ref*) {});
    }

    // Every problem the atlas finds on the running scene, pixels included.
    std::vector<AtlasProblem> problems(const std::string& language = "ENGLISH", bool rims = false,
                                       const char* table = "{}") {
        stepFrames(1);
        Scene* scene = runningScene();
        AtlasTexts texts;
        texts.load(table);
        const AffineTransform designToFrame;  // the frame is the design size
        AtlasFindings found = checkScreen(scene, designToFrame, 540.f, 960.f, texts, language,
                                          atlasTextsUnderDim(scene, designToFrame, 540.f, 960.f), rims);
        Renderer renderer;
        FrameBuffer shown(540, 960);
        renderer.render(scene, designToFrame, shown);
        std::vector<AtlasProblem> out = found.problems;
        for (AtlasProblem& p : checkWhatIsSeen(found.seen, scene, designToFrame, shown, renderer, language))
            out.push_back(p);
        for (AtlasProblem& p : checkBoardPieces(scene, designToFrame, 540.f, 960.f, language)) out.push_back(p);
        return out;
    }

    static std::vector<std::string> checks(const std::vector<AtlasProblem>& found) {
        std::vector<std::string> out;
        for (const AtlasProblem& p : found) out.push_back(p.check);
        return out;
    }
};

TEST_F(AtlasChecksTest, APictureInACaptionCoversItAndOneBesideItOrHoldingItDoesNot) {
    struct Case {
        const char* name;
        float iconX;     // the icon's centre; the caption is centred on 270
        int iconZ;       // drawn before (below zero) or after the caption
        float side;
        bool covered;
    };
    const Case cases[] = {
        {"over the first letters", 200.f, 1, 48.f, true},
        {"beside the caption", 60.f, 1, 48.f, false},
        {"under the first letters, in the caption's colour's way", 200.f, -1, 48.f, true},
        {"a plate holding the whole caption", 270.f, -1, 400.f, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -2);
        scene->addChild(caption("Watch video", Color4B::WHITE), 0);
        Sprite* icon = square(Color4B(230, 30, 30, 255), c.side);
        icon->setPosition(Vec2(c.iconX, 480.f));
        scene->addChild(icon, c.iconZ);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "cover") > 0, c.covered) << c.name;
    }
}

TEST_F(AtlasChecksTest, AnIconDrawnIntoAButtonsPictureUnderItsCaptionCoversIt) {
    for (bool iconUnderText : {true, false}) {
        // A red button with a white play mark drawn into its picture.
        const int w = 400, h = 100;
        const int markX = iconUnderText ? 90 : 10;
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool mark = x >= markX && x < markX + 50 && y >= 25 && y < 75;
                unsigned char* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
                p[0] = 230;
                p[1] = mark ? 255 : 20;
                p[2] = mark ? 255 : 20;
                p[3] = 255;
                if (mark) p[0] = 255;
            }
        // The scene's first frame drains the autorelease pool: the texture
        // is made after it, so the sprite holds it before the next drain.
        Scene* scene = runScene(Scene::create());
        auto* texture = new Texture2D();
        texture->initWithRgba(w, h, rgba.data());
        texture->autorelease();
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        Sprite* button = Sprite::createWithTexture(texture, Rect(0.f, 0.f, w, h));
        button->setPosition(Vec2(270.f, 480.f));
        scene->addChild(button);
        scene->addChild(caption("Play together", Color4B::WHITE));
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "cover") > 0, iconUnderText) << iconUnderText;
    }
}

// A picture or panel drawn after a text hides the letters it lies over;
// the picture a caption sits on, one beside it, a clear part of a picture
// and a faint veil do not.
TEST_F(AtlasChecksTest, APictureDrawnOverATextsLettersHidesThem) {
    // A picture of 300x120 whose lower half is opaque and whose upper half
    // is opaque (solidTop) or clear.
    auto plate = [](bool solidTop, unsigned char alpha) {
        const int w = 300, h = 120;
        std::vector<unsigned char> rgba(static_cast<std::size_t>(w * h * 4));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                unsigned char* p = &rgba[static_cast<std::size_t>((y * w + x) * 4)];
                p[0] = 20;
                p[1] = 90;
                p[2] = 160;
                // Rows from the top: the upper half is the first 60.
                p[3] = y < h / 2 && !solidTop ? 0 : alpha;
            }
        auto* texture = new Texture2D();
        texture->initWithRgba(w, h, rgba.data());
        texture->autorelease();
        return Sprite::createWithTexture(texture, Rect(0.f, 0.f, static_cast<float>(w), static_cast<float>(h)));
    };
    struct Case {
        const char* name;
        bool solidTop;
        unsigned char alpha;
        float dy;       // the picture's centre above the caption's
        float dx;       // and beside it
        int z;          // drawn before (below zero) or after the caption
        bool asParent;  // the caption sits on the picture
        bool hidden;
    };
    const Case cases[] = {
        {"an opaque header over the caption's upper part", true, 255, 50.f, 0.f, 1, false, true},
        {"the same header beside the caption", true, 255, 50.f, 420.f, 1, false, false},
        {"the same header drawn before the caption", true, 255, 50.f, 0.f, -1, false, false},
        {"the caption on its own button", true, 255, 0.f, 0.f, 1, true, false},
        {"a picture whose clear upper half lies over the caption", false, 255, -20.f, 0.f, 1, false, false},
        {"a faint veil over the caption's upper part", true, 50, 50.f, 0.f, 1, false, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -2);
        Label* label = caption("Sea snake", Color4B::WHITE, 48.f);
        Sprite* picture = plate(c.solidTop, c.alpha);
        if (c.asParent) {
            picture->setPosition(Vec2(270.f, 480.f));
            scene->addChild(picture);
            label->setPosition(Vec2(150.f, 60.f));
            picture->addChild(label);
        } else {
            // 50 above the caption, the picture's lower half lies over the
            // upper part of its letters; 20 below, its upper half lies over
            // all of them.
            picture->setPosition(Vec2(270.f + c.dx, 480.f + c.dy));
            scene->addChild(label, 0);
            scene->addChild(picture, c.z);
        }
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "hidden") > 0, c.hidden) << c.name;
    }
}

TEST_F(AtlasChecksTest, ATextMustStandOutFromWhatIsBehindItByThreeToOne) {
    const Color4B none(0, 0, 0, 0);
    struct Case {
        const char* name;
        Color4B behind, text;
        Color4B outline;  // alpha 0: none
        bool faint;
    };
    const Case cases[] = {
        {"white on white", Color4B::WHITE, Color4B::WHITE, none, true},
        {"black on a dark plate", Color4B(35, 42, 61, 255), Color4B::BLACK, none, true},
        {"black on white", Color4B::WHITE, Color4B::BLACK, none, false},
        {"white on a dark plate", Color4B(35, 42, 61, 255), Color4B::WHITE, none, false},
        // A rim round the letters is a pixel or two at their edge: the fill
        // inside it is what is read, against what is behind it.
        {"white outlined in black on white", Color4B::WHITE, Color4B::WHITE, Color4B(0, 0, 0, 255), true},
        {"black outlined in white on white", Color4B::WHITE, Color4B::BLACK, Color4B::WHITE, false},
        {"white edged in deep blue on a sky-blue button (2.9:1)", Color4B(24, 159, 231, 255), Color4B::WHITE,
         Color4B(10, 70, 120, 255), true},
        {"white edged in deep blue on a deep blue button", Color4B(16, 110, 180, 255), Color4B::WHITE,
         Color4B(10, 70, 120, 255), false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(c.behind), -1);
        Label* label = caption("Play", c.text);
        if (c.outline.a != 0) label->enableOutline(c.outline, 2);
        scene->addChild(label);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "contrast") > 0, c.faint) << c.name;
    }
    EXPECT_NEAR(atlasContrast(Color3B(255, 255, 255), Color3B(0, 0, 0)), 21.f, 0.01f);
    EXPECT_NEAR(atlasContrast(Color3B(0, 0, 0), Color3B(255, 255, 255)), 21.f, 0.01f);
}

// Small letters need 4.5:1, large ones 3:1. The frame here is 540x960, a
// phone's 360x640 dp at 1.5 px a dp: large is from 36 px regular or 28 px
// bold, whatever the font size times the scale it is drawn at.
TEST_F(AtlasChecksTest, SmallLettersMustStandOutByFourAndAHalfToOne) {
    const Color4B orange(200, 95, 0, 255);      // white on it: 4.1:1
    const Color4B deepOrange(170, 80, 0, 255);  // white on it: 5.4:1
    const Color4B sand(240, 150, 80, 255);      // white on it: 2.2:1
    struct Case {
        const char* name;
        Color4B behind;
        float size, scale;
        bool bold, outlined;
        const char* found;  // the figure the finding names; nullptr: none
    };
    const Case cases[] = {
        {"a small caption on a button's orange", orange, 20.f, 1.f, false, false, "4.5:1"},
        {"a regular caption just under large", orange, 34.f, 1.f, false, false, "4.5:1"},
        {"a large regular caption", orange, 38.f, 1.f, false, false, nullptr},
        {"a bold caption at the large bold size", orange, 29.f, 1.f, true, false, nullptr},
        {"a bold caption under it", orange, 24.f, 1.f, true, false, "4.5:1"},
        {"a small font drawn at twice its size", orange, 20.f, 2.f, false, false, nullptr},
        {"a large font drawn at half its size", orange, 40.f, 0.5f, false, false, "4.5:1"},
        {"a small caption on a deeper shade", deepOrange, 20.f, 1.f, false, false, nullptr},
        {"a small caption edged in a deep shade", orange, 20.f, 1.f, false, true, "4.5:1"},
        {"a large caption edged in a deep shade", orange, 40.f, 1.f, false, true, nullptr},
        {"a large caption under 3:1", sand, 40.f, 1.f, false, false, "3:1"},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(c.behind), -1);
        Label* label = caption("Play", Color4B::WHITE, c.size);
        label->setScale(c.scale);
        if (c.bold) label->enableBold();
        if (c.outlined) label->enableOutline(Color4B(80, 38, 0, 255), 2);
        scene->addChild(label);
        std::vector<std::string> details;
        for (const AtlasProblem& p : problems())
            if (p.check == "contrast") details.push_back(p.detail);
        if (c.found == nullptr) {
            EXPECT_TRUE(details.empty()) << c.name << ": " << (details.empty() ? "" : details[0]);
        } else {
            ASSERT_EQ(details.size(), 1u) << c.name;
            EXPECT_NE(details[0].find(std::string("less than ") + c.found), std::string::npos)
                << c.name << ": " << details[0];
        }
    }
}

// A tutorial's veil, a band drawn over part of the screen, leaves the
// letters under it unread on purpose: their contrast is not measured; the
// same faint text with no veil over it is found.
TEST_F(AtlasChecksTest, AFaintTextUnderATutorialsVeilIsNotMeasuredForContrast) {
    for (bool veil : {true, false}) {
        SCOPED_TRACE(veil ? "veiled" : "bare");
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(70, 70, 70, 255)), -1);
        scene->addChild(caption("Play", Color4B(60, 60, 60, 255)), 0);
        if (veil) {
            Sprite* band = square(Color4B(0, 0, 0, 170), 300.f);
            band->setPosition(Vec2(270.f, 480.f));
            scene->addChild(band, 1);
        }
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "contrast") > 0, !veil);
    }
}

TEST_F(AtlasChecksTest, AHiddenTextBehindAPopupsDimIsNotChecked) {
    Scene* scene = runScene(Scene::create());
    scene->addChild(LayerColor::create(Color4B::WHITE), -1);
    scene->addChild(caption("Play", Color4B::WHITE));
    scene->addChild(LayerColor::create(Color4B(0, 0, 0, 160)), 5);
    const std::vector<std::string> found = checks(problems());
    EXPECT_EQ(std::count(found.begin(), found.end(), "contrast"), 0);
    EXPECT_EQ(std::count(found.begin(), found.end(), "cover"), 0);
}

// A popup's text over a caption the popup's dim covers does not overlap it
// (the caption is not there to be read), nor is the dimmed caption's Latin
// taken for a word on the screen; without the dim both are found.
TEST_F(AtlasChecksTest, ATextUnderAPopupsDimOverlapsNothingAndReadsAsNoWord) {
    for (bool dim : {true, false}) {
        SCOPED_TRACE(dim ? "under the dim" : "no dim");
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        scene->addChild(caption("Challenge", Color4B::WHITE), 0);
        if (dim) scene->addChild(LayerColor::create(Color4B(0, 0, 0, 160)), 1);
        Label* rules = caption("नियम", Color4B::WHITE);
        rules->setPosition(Vec2(280.f, 485.f));
        scene->addChild(rules, 2);
        const std::vector<std::string> found = checks(problems("HINDI"));
        EXPECT_EQ(std::count(found.begin(), found.end(), "overlap") > 0, !dim);
        EXPECT_EQ(std::count(found.begin(), found.end(), "latin") > 0, !dim);
    }
}

// A tutorial's band laid over a board veils the tiles' letters: they are not
// there to be read, so the prompt written across them overlaps nothing and
// they lose no letters to the band. A faint shade leaves them to be read,
// and an opaque band hides them: the prompt over them is found crossing
// them.
TEST_F(AtlasChecksTest, LettersUnderATutorialsBandAreVeiledAndUnderAnOpaqueOneHidden) {
    struct Case {
        const char* name;
        int bandOpacity;  // 0: no band
        bool overlap, hidden;
    };
    const Case cases[] = {
        {"no band", 0, true, false},
        {"a translucent band", 230, false, false},
        {"a faint shade, which leaves them to be read", 50, true, false},
        {"an opaque band", 255, true, true},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        scene->addChild(caption("Tile", Color4B::WHITE), 0);
        if (c.bandOpacity > 0) {
            Sprite* band = square(Color4B(47, 52, 56, 255), 300.f);
            band->setOpacity(static_cast<unsigned char>(c.bandOpacity));
            band->setPosition(Vec2(270.f, 480.f));
            scene->addChild(band, 1);
        }
        Label* prompt = caption("Find the word", Color4B::WHITE, 30.f);
        prompt->setPosition(Vec2(275.f, 485.f));
        scene->addChild(prompt, 2);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "overlap") > 0, c.overlap) << c.name;
        EXPECT_EQ(std::count(found.begin(), found.end(), "hidden") > 0, c.hidden) << c.name;
    }
}

TEST_F(AtlasChecksTest, ATitleRunningPastBothEdgesIsOffTheFrame) {
    struct Case {
        const char* name;
        std::string text;
        bool off;
    };
    const Case cases[] = {
        {"a title that fits", "Invite & win", false},
        {"a title wider than the frame", "Invite your friends and win coins for every one", true},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        scene->addChild(caption(c.text, Color4B::WHITE, 48.f));
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "off-frame") > 0, c.off) << c.name;
    }
}

// A caption a layout shrank, or drew scaled down, under the size that reads
// on the host's 270x480 frame is found; one at a readable size is not.
// A side panel's rows are plain fills that run off the side the panel slid
// in from, which a player cannot tell from rows ending at the edge; a shaped
// button cut by the edge is a fault.
TEST_F(AtlasChecksTest, ATouchTargetCutByTheEdgeIsFoundUnlessItIsAPlainFill) {
    struct Case {
        const char* name;
        bool shaped;
        float x;  // of the target's centre; it is 200 wide
        bool off;
    };
    const Case cases[] = {
        {"a plain row running off the left edge", false, 50.f, false},
        {"a shaped button cut by the left edge", true, 50.f, true},
        {"a shaped button on the frame", true, 270.f, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        Sprite* face = square(Color4B::WHITE, 200.f);
        if (c.shaped) {
            // A rounded corner: one transparent texel is enough to tell.
            std::vector<unsigned char> rgba(200 * 200 * 4, 255);
            rgba[3] = 0;
            auto* texture = new Texture2D();
            texture->initWithRgba(200, 200, rgba.data());
            texture->autorelease();
            face = Sprite::createWithTexture(texture, Rect(0.f, 0.f, 200.f, 200.f));
        }
        MenuItemSprite* item = MenuItemSprite::create(face, square(Color4B::WHITE, 200.f), [](Ref*) {});
        item->setPosition(Vec2(c.x, 480.f));
        Menu* menu = Menu::createWithItem(item);
        menu->setPosition(Vec2::ZERO);
        scene->addChild(menu);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "off-frame") > 0, c.off) << c.name;
    }
}

// A home's mode button draws its body inside a clear border, with a dark
// rim round it: a caption may sit inside the picture's box and still run
// into the rim, which a player reads as the letters cut by the button.
TEST_F(AtlasChecksTest, ACaptionRunningIntoItsButtonsDrawnRimIsFoundOnTheHomes) {
    struct Case {
        const char* name;
        float x;  // where the caption stands on the 400-wide button
        float anchor;
        bool rims;  // the screen is a home
        bool found;
    };
    // The body is drawn from 20 to 380; its rim is the outer 6 of it.
    const Case cases[] = {
        {"ending just clear of the rim", 379.f, 1.f, true, false},
        {"ending on the rim", 386.f, 1.f, true, true},
        {"running over the clear border", 392.f, 1.f, true, true},
        {"starting on the left rim", 14.f, 0.f, true, true},
        {"in the middle", 200.f, 0.5f, true, false},
        {"ending on the rim, on a screen not held to rims", 386.f, 1.f, false, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(230, 220, 190, 255)), -1);
        MenuItemSprite* item = rimmedButton();
        item->setPosition(Vec2(270.f, 480.f));
        Label* label = caption("Multiplayer", Color4B::WHITE);
        label->setAnchorPoint(Vec2(c.anchor, 0.5f));
        label->setPosition(Vec2(c.x, 50.f));
        item->addChild(label);
        Menu* menu = Menu::createWithItem(item);
        menu->setPosition(Vec2::ZERO);
        scene->addChild(menu);
        const std::vector<std::string> found = checks(problems("ENGLISH", c.rims));
        EXPECT_EQ(std::count(found.begin(), found.end(), "rim") > 0, c.found) << c.name;
        // Each stays inside the picture's box, which is all the check of a
        // text running past its button sees.
        EXPECT_EQ(std::count(found.begin(), found.end(), "overflow"), 0) << c.name;
    }
}

// A popup's buttons are read as closely as a home's or the hub's: an
// offer's caption run into its button's rim is found on every popup's row,
// whether the hub's popup manager or a game's own opens it.
TEST_F(AtlasChecksTest, ACaptionRunningIntoItsButtonsDrawnRimIsFoundInEveryPopup) {
    struct Case {
        const char* row;
        bool popup;
        bool found;
    };
    const Case cases[] = {
        {"popup-15", true, true},
        {"wordsearch-challenge-popup-15", true, true},
        {"popup-02", true, true},
        {"game-wordsearch", false, true},
        {"hub", false, true},
        {"wordsearch-challenge", false, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        Node* popup = Node::create();
        popup->setName("RevivePopUp");
        scene->addChild(popup);
        Sprite* panel = square(Color4B(230, 220, 190, 255), 480.f);
        panel->setPosition(Vec2(270.f, 480.f));
        popup->addChild(panel);
        MenuItemSprite* video = rimmedButton();
        video->setPosition(Vec2(270.f, 400.f));
        Label* label = caption("Watch a video", Color4B::WHITE);
        label->setAnchorPoint(Vec2(1.f, 0.5f));
        label->setPosition(Vec2(386.f, 50.f));
        video->addChild(label);
        Menu* menu = Menu::createWithItem(video);
        menu->setPosition(Vec2::ZERO);
        popup->addChild(menu);
        const std::vector<std::string> found =
            checks(problems("ENGLISH", atlasHoldsCaptionsToRims(c.row, c.popup)));
        EXPECT_EQ(std::count(found.begin(), found.end(), "rim") > 0, c.found) << c.row;
    }
}

TEST_F(AtlasChecksTest, ACaptionDrawnUnderTheReadableSizeIsFound) {
    struct Case {
        const char* name;
        float size;
        Size box;  // a box the text must shrink into; zero: none
        float scale;
        bool small;
    };
    // The frame here is 540x960: a readable caption is 14 px on it.
    const Case cases[] = {
        {"a caption at its size", 30.f, Size::ZERO, 1.f, false},
        {"a small caption just readable", 14.5f, Size::ZERO, 1.f, false},
        {"a caption a little under the readable size", 13.f, Size::ZERO, 1.f, true},
        {"a long caption shrunk into a narrow box", 30.f, Size(40.f, 24.f), 1.f, true},
        {"a caption drawn at a quarter of its size", 30.f, Size::ZERO, 0.25f, true},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        Label* label = caption("Play with friends", Color4B::WHITE, c.size);
        if (c.box.width > 0.f) {
            label->setDimensions(c.box);
            label->setOverflow(Label::Overflow::SHRINK);
        }
        label->setScale(c.scale);
        scene->addChild(label);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "small") > 0, c.small)
            << c.name << ": drawn at " << label->getRenderingFontSize();
    }
}

// A translation template shown unfilled, its number glued beside it or
// never put in, is found by its "%" whatever mark follows it.
TEST_F(AtlasChecksTest, ATemplateMarkShownOnAScreenIsFoundWhateverFollowsIt) {
    struct Case {
        const char* text;
        bool found;
    };
    const Case cases[] = {
        {"+10 +%d seconds", true},
        {"%1$s won the match", true},
        {"Day %i", true},
        {"You have got %", true},
        {"+10 seconds", false},
        {"+20 வினாடிகள்", false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        scene->addChild(caption(c.text, Color4B::WHITE));
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "format") > 0, c.found) << c.text;
    }
}

TEST_F(AtlasChecksTest, LatinWordsOnAScreenOfAnotherLanguageAreFound) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"PLAYER 1", {"PLAYER"}},
        {"990 - 995 or 1005 - 1010", {"or"}},
        {"वीडियो देखें", {}},
        {"+20 வினாடிகள்", {}},
        {"X 2", {}},
        {"Google Play Games में साइन इन करें", {"Google", "Play", "Games"}},
    };
    for (const Case& c : cases) EXPECT_EQ(atlasLatinWords(c.text), c.words) << c.text;

    for (const char* language : {"HINDI", "ENGLISH"}) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -1);
        scene->addChild(caption("PLAYER 1", Color4B::WHITE));
        const std::vector<std::string> found = checks(problems(language));
        EXPECT_EQ(std::count(found.begin(), found.end(), "latin") > 0, std::string(language) == "HINDI") << language;
    }
}

// Another language's text on a screen is found, but not as the letters of
// a board tile: those are a unit of a word of the player's language, and a
// unit may be spelled as another language's short text.
TEST_F(AtlasChecksTest, AnotherLanguagesTextIsFoundUnlessItIsATilesUnit) {
    const char* table = R"({"Yes": {"HINDI": "हाँ", "MARATHI": "हो"}})";
    for (bool onTile : {false, true}) {
        Scene* scene = runScene(Scene::create());
        Sprite* tile = answerSlot(scene);
        Label* letters = caption("हो", Color4B::WHITE);
        if (onTile) {
            letters->setPosition(Vec2(40.f, 40.f));
            tile->addChild(letters, 1);
        } else {
            letters->setPosition(Vec2(270.f, 700.f));
            scene->addChild(letters, 1);
        }
        const std::vector<std::string> found = checks(problems("HINDI", false, table));
        EXPECT_EQ(std::count(found.begin(), found.end(), "other-language") > 0, !onTile) << (onTile ? "on a tile" : "alone");
    }
}

TEST_F(AtlasChecksTest, ALabelSayingItIsLoadingIsFoundInAnyLetterCaseAndInTheTablesWords) {
    AtlasTexts texts;
    ASSERT_TRUE(texts.load(R"({"Loading": {"ENGLISH": "Loading...", "HINDI": "लोड हो रहा है..."}})"));
    struct Case {
        const char* text;
        bool loading;
    };
    const Case cases[] = {
        {"LOADING...", true},
        {"Loading", true},
        {"लोड हो रहा है...", true},
        {"Load more", false},
        {"Play", false},
    };
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        scene->addChild(caption(c.text, Color4B::WHITE));
        EXPECT_EQ(!atlasLoadingTexts(scene, texts).empty(), c.loading) << c.text;
    }
}

}  // namespace

TEST_F(AtlasChecksTest, APictureDrawnOverABoardTileCoversItUnlessItIsTheTilesOwnOrAVeil) {
    struct Case {
        const char* name;
        float overY;      // the other picture's centre; the tile stands at 480
        int overZ;        // drawn before (below the tile's zero) or after it
        bool ownChild;    // the picture is the tile's own (its glow, its letter's plate)
        bool veiled;      // a veil over the whole frame is drawn over both
        bool covered;
    };
    const Case cases[] = {
        {"a button over the slot's top", 440.f, 1, false, false, true},
        {"a header's shadow just above the slot", 380.f, 1, false, false, false},
        {"a picture drawn under the slot", 480.f, -1, false, false, false},
        {"the tile's own glow", 480.f, 1, true, false, false},
        {"a popup's veil over the board", 440.f, 1, false, true, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        Sprite* tile = answerSlot(scene);
        Sprite* over = square(Color4B(250, 170, 30, 255), 60.f);
        if (c.ownChild) {
            over->setPosition(Vec2(40.f, 40.f));
            tile->addChild(over, 1);
        } else {
            over->setPosition(Vec2(270.f, c.overY));
            scene->addChild(over, c.overZ);
        }
        if (c.veiled) scene->addChild(LayerColor::create(Color4B(0, 0, 0, 160)), 5);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "covered-tile") > 0, c.covered) << c.name;
    }
}

TEST_F(AtlasChecksTest, WhatATileHoldsStandsInItsMiddle) {
    struct Case {
        const char* name;
        Vec2 at;         // where the held thing stands in the 80-point tile
        float side;      // a picture's side; 0 for the unit's letters
        bool off;
    };
    const Case cases[] = {
        {"letters in the middle", Vec2(40.f, 40.f), 0.f, false},
        {"letters fallen up and to the left", Vec2(34.f, 45.f), 0.f, true},
        {"a glow in the middle", Vec2(40.f, 40.f), 60.f, false},
        {"a glow fallen up and to the left", Vec2(34.f, 45.f), 60.f, true},
        {"a setting wider than the tile, off its middle", Vec2(40.f, 50.f), 110.f, false},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        Sprite* tile = answerSlot(scene);
        Node* held = nullptr;
        if (c.side > 0.f) {
            held = square(Color4B(250, 170, 30, 255), c.side);
        } else {
            held = caption("W", Color4B::WHITE);
        }
        held->setPosition(c.at);
        tile->addChild(held, c.side > 80.f ? -1 : 1);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "off-middle") > 0, c.off) << c.name;
    }
}

TEST_F(AtlasChecksTest, AReelShowsOnlyInsideThePanelItTurnsOn) {
    struct Case {
        const char* name;
        float window;   // the stencil's side, in the panel's middle
        bool inverted;  // the reel shows outside the stencil
        bool spills;
    };
    const Case cases[] = {
        {"a window inside the panel", 100.f, false, false},
        {"a window wider than the panel", 400.f, false, true},
        {"a mask that only hides its own disc", 100.f, true, true},
    };
    for (const Case& c : cases) {
        Scene* scene = runScene(Scene::create());
        scene->addChild(LayerColor::create(Color4B(40, 40, 60, 255)), -2);
        Sprite* panel = square(Color4B(90, 100, 130, 255), 300.f);
        panel->setName("Body");
        panel->setPosition(Vec2(270.f, 480.f));
        scene->addChild(panel, 0);
        Node* stencil = Node::create();
        Sprite* hole = square(Color4B::WHITE, c.window);
        hole->setPosition(Vec2(270.f, 480.f));
        stencil->addChild(hole);
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(0.f);
        // A column of avatars taller than the panel, turning through it.
        for (int k = 0; k < 6; ++k) {
            Sprite* avatar = square(Color4B(230, 120, 40, 255), 90.f);
            avatar->setPosition(Vec2(270.f, 780.f - 120.f * static_cast<float>(k)));
            clip->addChild(avatar);
        }
        scene->addChild(clip, 1);
        const std::vector<std::string> found = checks(problems());
        EXPECT_EQ(std::count(found.begin(), found.end(), "spill") > 0, c.spills) << c.name;
    }
}
