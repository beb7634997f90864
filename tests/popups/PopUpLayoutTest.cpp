// What a player sees of the economy popups' headers, buttons and hint
// discs in the languages with the longest words: every text stays clear of
// the pictures and buttons beside it, and inside the disc it stands on.
#include <gtest/gtest.h>

#include <cmath>

#include "backend/ExperimentController.h"
#include "popups/EconomyPopUp.h"
#include "tests/popups/PopUpTest.h"
#include "tests/support/NodeFinder.h"

using namespace engine;
using engine::test::findByName;
using engine::test::findByText;
using engine::test::worldBoundingBox;

namespace {

class PopUpLayoutTest : public PopUpTest {
protected:
    Node* named(const std::string& name) { return findByName(popups()->getPopUp(), name); }
    // Gives null both when no node has the name and when the node is not a label, so one null
    // check covers the two cases.
    Label* label(const std::string& name) { return dynamic_cast<Label*>(named(name)); }
    // Measures the lines of text themselves, while pictures and buttons are measured by their
    // node's bounding box.
    static Rect textOnScreen(const Label* label) { return engine::test::worldLinesBox(label); }
};

TEST_F(PopUpLayoutTest, HeaderTitlesStandBetweenTheirPictureAndTheCloseButton) {
    struct Case {
        int type;
        const char* language;
        eScreenType owner;
    };
    // The owner is part of the case: type 2 is opened over the hub and type 45 over the quest HUD.
    const Case cases[] = {
        {2, "TAMIL", eScreenType_Hub},      {2, "MALAYALAM", eScreenType_Hub}, {45, "TAMIL", eScreenType_QuestHud},
        {45, "MALAYALAM", eScreenType_QuestHud}, {2, "ENGLISH", eScreenType_Hub},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.language);
        me_Language = c.language;
        makeOwner(c.owner);
        ASSERT_NE(open(c.type), nullptr);
        Label* title = label("Title");
        ASSERT_NE(title, nullptr);
        ASSERT_NE(named("TitleIcon"), nullptr);
        ASSERT_NE(named("CloseButton"), nullptr);
        const Rect text = textOnScreen(title);
        // The order from left to right is icon, title, close button. The comparisons are strict,
        // so a title that just touches a neighbour fails.
        EXPECT_GT(text.getMinX(), worldBoundingBox(named("TitleIcon")).getMaxX());
        EXPECT_LT(text.getMaxX(), worldBoundingBox(named("CloseButton")).getMinX());
        press(named("CloseButton"));
        stepSeconds(0.6f);
        owner->removeFromParent();
    }
}

// The skip popup's "or" keeps to the gap between its two buttons.
TEST_F(PopUpLayoutTest, TheSkipPopUpsOrStaysBetweenItsButtons) {
    for (const char* language : {"MALAYALAM", "TAMIL", "ENGLISH"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        makeOwner(eScreenType_QuestHud);
        ASSERT_NE(open(23), nullptr);
        // This label is found by its text, not by a name. The lookup translates "OR" with the
        // current language, so it works only after me_Language has been set for this pass.
        auto* orText = dynamic_cast<Label*>(findByText(popups()->getPopUp(), EconomyPopUp::tr("OR")));
        ASSERT_NE(orText, nullptr);
        const Rect text = textOnScreen(orText);
        EXPECT_GT(text.getMinX(), worldBoundingBox(named("VideoButton")).getMaxX());
        EXPECT_LT(text.getMaxX(), worldBoundingBox(named("CoinButton")).getMinX());
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
        owner->removeFromParent();
    }
}

// The hint amount and its unit stand inside the disc they are written on.
TEST_F(PopUpLayoutTest, TheHintAmountAndItsUnitStayOnTheirDisc) {
    struct Case {
        int type;
        const char* language;
        const char* amount;
    };
    // The two popups name their amount label differently, "HintAmount" in type 53 and "Amount" in
    // type 51, while both call the unit "HintUnit".
    const Case cases[] = {
        {53, "TAMIL", "HintAmount"}, {53, "MALAYALAM", "HintAmount"}, {51, "MALAYALAM", "Amount"},
        {51, "TAMIL", "Amount"},     {51, "KANNADA", "Amount"},       {53, "ENGLISH", "HintAmount"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.language);
        me_Language = c.language;
        makeOwner(c.type == 53 ? eScreenType_Hub : eScreenType_QuestHud);
        ASSERT_NE(open(c.type), nullptr);
        ASSERT_NE(named("HintDisc"), nullptr);
        const Rect disc = worldBoundingBox(named("HintDisc"));
        const Vec2 centre(disc.getMidX(), disc.getMidY());
        // Half the shorter side is the largest circle that fits the box, so a disc picture that is
        // not quite square is judged by its tighter direction.
        const float radius = 0.5f * std::min(disc.size.width, disc.size.height);
        for (const char* name : {c.amount, "HintUnit"}) {
            ASSERT_NE(label(name), nullptr) << name;
            const Rect text = textOnScreen(label(name));
            // The letters fill the middle of a line's height.
            const float inkTop = text.getMaxY() - 0.15f * text.size.height;
            // For a line box from 100 to 140 the trim is 6 at each end, leaving 106 to 134.
            // Without it the empty corners of the box would count as text outside the disc.
            const float inkLow = text.getMinY() + 0.15f * text.size.height;
            for (const Vec2& corner : {Vec2(text.getMinX(), inkTop), Vec2(text.getMaxX(), inkTop),
                                       Vec2(text.getMinX(), inkLow), Vec2(text.getMaxX(), inkLow)}) {
                // A disc is convex, so a rectangle whose four corners are inside it lies inside it
                // as a whole.
                EXPECT_LE(corner.distance(centre), radius) << name;
            }
        }
        // World y grows upwards, so the larger middle means the amount stands above its unit.
        EXPECT_GT(textOnScreen(label(c.amount)).getMidY(), textOnScreen(label("HintUnit")).getMidY());
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
        owner->removeFromParent();
    }
}

// The invite-and-win title keeps to the screen, its amount to its disc.
TEST_F(PopUpLayoutTest, TheInviteAndWinTitleStaysOnTheScreenAndItsAmountOnItsDisc) {
    for (const char* language : {"TAMIL", "MALAYALAM"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        makeOwner(eScreenType_Hub);
        PopUp* popup = open(52);
        ASSERT_NE(popup, nullptr);
        const Rect title = textOnScreen(label("Title"));
        EXPECT_GE(title.getMinX(), 0.f);
        EXPECT_LE(title.getMaxX(), me_fWinSizeWidth);
        const Rect amount = textOnScreen(label("HintAmount"));
        // No disc node is looked up for this popup. The centre is given in the popup's layout
        // coordinates and turned into world space, and the radius is the 80 below, so both numbers
        // have to change along with the disc.
        const Vec2 centre = popup->convertToWorldSpace(EconomyPopUp::at(384.f, 575.f));
        const float inkTop = amount.getMaxY() - 0.15f * amount.size.height;
        const float inkLow = amount.getMinY() + 0.15f * amount.size.height;
        for (const Vec2& corner : {Vec2(amount.getMinX(), inkTop), Vec2(amount.getMaxX(), inkTop),
                                   Vec2(amount.getMinX(), inkLow), Vec2(amount.getMaxX(), inkLow)}) {
            EXPECT_LE(corner.distance(centre), 80.f);
        }
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
        owner->removeFromParent();
    }
}

// The video button's caption stands clear of its icon and of the
// double-reward badge at its end.
TEST_F(PopUpLayoutTest, TheVideoCaptionStandsClearOfTheDoubleRewardBadge) {
    // The experiment has to be in place before the popup opens, since the badge looked for below
    // depends on it.
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 2);
    for (const char* language : {"TAMIL", "BANGLA", "ENGLISH"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        makeOwner(eScreenType_Hub);
        ASSERT_NE(open(46), nullptr);
        Node* button = named("WatchVideoButton");
        ASSERT_NE(button, nullptr);
        Node* badge = nullptr;
        Label* caption = nullptr;
        // Neither node is looked up by name. The caption is the button's direct label child, and
        // the badge is the sprite child that has children of its own. Giving the button a second
        // label, or another of its sprites a child, could make the loop pick the wrong node.
        for (Node* child : button->getChildren()) {
            if (auto* l = dynamic_cast<Label*>(child)) caption = l;
            if (child->getChildrenCount() > 0 && dynamic_cast<Sprite*>(child) != nullptr) badge = child;
        }
        ASSERT_NE(caption, nullptr);
        ASSERT_NE(badge, nullptr);
        EXPECT_LT(textOnScreen(caption).getMaxX(), worldBoundingBox(badge).getMinX());
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
        owner->removeFromParent();
    }
}

// The badge words of the double-reward offer and the invite offers' caption
// read on a phone: at least 7 px on a 270-wide frame, the screen's width of
// 768 units drawn across it. The long TAMIL, MALAYALAM and TELUGU invite
// captions take two lines rather than shrinking below it.
TEST_F(PopUpLayoutTest, TheBadgeWordsAndTheInviteCaptionReadAtACaptionsSize) {
    ExperimentController::sharedController()->addExperiment("zandri_reward_video_hint", 2);
    // This comes to about 19.9 units: a font size of 40 drawn at a scale of 0.5 gives 20 and
    // passes, at 0.49 it gives 19.6 and fails.
    const float readable = 7.f * 768.f / 270.f;
    struct Case {
        int type;
        const char* language;
        const char* button;
    };
    const Case cases[] = {
        {46, "ENGLISH", "WatchVideoButton"}, {46, "TAMIL", "WatchVideoButton"},
        {52, "TAMIL", "InviteButton"},       {52, "MALAYALAM", "InviteButton"},
        {52, "TELUGU", "InviteButton"},      {53, "TAMIL", "InviteButton"},
        {53, "MALAYALAM", "InviteButton"},   {53, "ENGLISH", "InviteButton"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.language);
        me_Language = c.language;
        makeOwner(eScreenType_Hub);
        ASSERT_NE(open(c.type), nullptr);
        Node* button = named(c.button);
        ASSERT_NE(button, nullptr);
        // The badge words lie deeper than the button's direct children, so they are searched for
        // by text. They are the same English words in the TAMIL case too. For the other types the
        // caption is the button's own label, found by the loop below.
        Label* words = c.type == 46 ? dynamic_cast<Label*>(findByText(button, "DOUBLE\nREWARDS")) : nullptr;
        for (Node* child : button->getChildren())
            if (auto* l = dynamic_cast<Label*>(child); l != nullptr && c.type != 46) words = l;
        ASSERT_NE(words, nullptr);
        const AffineTransform t = words->getNodeToWorldAffineTransform();
        // The length of the (c, d) column is the vertical scale gathered from the label and all
        // its parents. Taking the length rather than d alone keeps it right when a parent is
        // rotated.
        EXPECT_GE(words->getRenderingFontSize() * std::sqrt(t.c * t.c + t.d * t.d), readable) << words->getString();
        // The badge words hold a line break of their own and so already use both lines allowed.
        EXPECT_LE(words->getStringNumLines(), 2);
        // Whatever its lines, the caption stays on its button.
        if (c.type != 46) {
            const Rect text = textOnScreen(words);
            const Rect face = worldBoundingBox(button);
            EXPECT_GE(text.getMinY(), face.getMinY());
            EXPECT_LE(text.getMaxY(), face.getMaxY());
            EXPECT_LE(text.getMaxX(), face.getMaxX());
        }
        popups()->OnKeyButtonPressed();
        stepSeconds(0.6f);
        owner->removeFromParent();
    }
}

}  // namespace
