// The snakes-and-ladders result and exit popups as a player sees them: the
// players' circles on their rows, the winner's label and fireworks, and in
// the middle a native ad online with ads on, the game tip otherwise.

#include "engine/2d/Texture2D.h"
#include "engine/widgets/ParticleSystem.h"
#include "games/snakes/Snake_ExitPopUp.h"
#include "games/snakes/Snake_RGameCompletePopUp.h"
#include "tests/games/snakes/SnakesFixture.h"
#include "tests/support/AdSlotCheck.h"

namespace {

using engine::Vec2;
using engine::test::expectAdSlotAroundTheTip;
using engine::test::findByName;
using snakes_test::SnakesTest;

class Snake_ResultAndExitTest : public SnakesTest {
protected:
    Snake_PopUpManager* popups(Snake_GameScene* scene) { return scene->getGameLayer()->getHudLayer()->getPopUpManager(); }
    // The game's end as the token mover reports it: the winner stored and
    // the result asked for.
    Snake_RGameCompletePopUp* showResult(Snake_GameScene* scene, int winner) {
        store()->setIntegerForKey("WINNER", winner);
        popups(scene)->LoadPopUp(Snake_RGameCompletePopUp::kType);
        stepSeconds(0.8f);
        return dynamic_cast<Snake_RGameCompletePopUp*>(popups(scene)->getPopUp());
    }
    static std::string tr(const char* tag) { return LanguageTranslator::getInstance()->getTranslatorStringWithTag(tag); }
    // A popup child's design point: the popup rests at the screen centre.
    static Vec2 designPoint(engine::Node* n) { return n->getPosition() + Vec2(384.f, 512.f); }
};

TEST_F(Snake_ResultAndExitTest, ThePlayersStandOnTheirRowsAndTheWinnerGetsTheLabelAndFireworks) {
    struct Case {
        bool computer;
        int players;
        int winner;
        std::vector<Vec2> circles;  // bottom centres
    };
    const Case cases[] = {
        {true, 2, 1, {Vec2(246.5f, 744.f), Vec2(521.5f, 744.f)}},
        {true, 2, 2, {Vec2(246.5f, 744.f), Vec2(521.5f, 744.f)}},
        {false, 3, 3, {Vec2(246.5f, 784.f), Vec2(521.5f, 784.f), Vec2(246.5f, 644.f)}},
        {false, 4, 4, {Vec2(246.5f, 784.f), Vec2(521.5f, 784.f), Vec2(246.5f, 644.f), Vec2(521.5f, 644.f)}},
        {false, 4, 2, {Vec2(246.5f, 784.f), Vec2(521.5f, 784.f), Vec2(246.5f, 644.f), Vec2(521.5f, 644.f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, winner " + std::to_string(c.winner));
        Snake_GameScene* scene = startGame(c.computer, c.players);
        Snake_RGameCompletePopUp* result = showResult(scene, c.winner);
        ASSERT_NE(result, nullptr);
        for (std::size_t i = 0; i < c.circles.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            engine::Node* circle = findByName(result, "SnakeResultCircle" + n);
            ASSERT_NE(circle, nullptr) << n;
            EXPECT_EQ(circle->getAnchorPoint(), Vec2(0.5f, 0.f));
            EXPECT_NEAR(designPoint(circle).x, c.circles[i].x, 0.01f) << n;
            EXPECT_NEAR(designPoint(circle).y, c.circles[i].y, 0.01f) << n;
            // The name just under its circle, above the row below.
            engine::Node* name = findByName(result, "SnakeResultName" + n);
            ASSERT_NE(name, nullptr);
            EXPECT_LT(designPoint(name).y, c.circles[i].y);
            EXPECT_GT(designPoint(name).y, c.circles[i].y - 60.f);
        }
        EXPECT_EQ(findByName(result, "SnakeResultCircle" + std::to_string(c.circles.size() + 1)), nullptr);
        const Vec2 won = c.circles[static_cast<std::size_t>(c.winner - 1)];
        const float h = findByName(result, "SnakeResultCircle1")->getBoundingBox().size.height;
        engine::Node* label = findByName(result, "SnakeResultWinner");
        ASSERT_NE(label, nullptr);
        EXPECT_NEAR(designPoint(label).x, won.x, 0.01f);
        EXPECT_NEAR(designPoint(label).y, won.y + 1.3f * h, 0.5f);
        // Above the circle, below the popup's title.
        EXPECT_GT(designPoint(label).y, won.y + h);
        engine::Node* title = findByName(result, "SnakeResultTitle");
        ASSERT_NE(title, nullptr);
        EXPECT_LT(designPoint(label).y + 0.5f * label->getContentSize().height,
                  designPoint(title).y - 0.5f * title->getContentSize().height);
        engine::Node* fireworks = findByName(result, "SnakeResultFireworks");
        ASSERT_NE(fireworks, nullptr);
        EXPECT_NEAR(designPoint(fireworks).x, won.x, 0.01f);
        EXPECT_NEAR(designPoint(fireworks).y, won.y, 0.01f);
        // Only one of each.
        EXPECT_EQ(engine::test::findAllByName(result, "SnakeResultWinner").size(), 1u);
        EXPECT_EQ(engine::test::findAllByName(result, "SnakeResultFireworks").size(), 1u);
        // The game's own fireworks, not the coin popups' star burst: 200
        // sparks of "shine.png" in a tenth of a second, falling back.
        auto* sparks = dynamic_cast<engine::ParticleSystem*>(fireworks);
        ASSERT_NE(sparks, nullptr);
        ASSERT_NE(sparks->getTexture(), nullptr);
        EXPECT_NE(sparks->getTexture()->getPath().find("shine.png"), std::string::npos);
        EXPECT_EQ(sparks->getTotalParticles(), 200);
        EXPECT_FLOAT_EQ(sparks->getDuration(), 0.1f);
        EXPECT_EQ(sparks->getGravity(), Vec2(0.f, -250.f));
        // The last spark lives 1.25 s at most; then the fireworks are gone.
        stepSeconds(1.5f);
        EXPECT_EQ(findByName(result, "SnakeResultFireworks"), nullptr);
    }
}

// Online with ads on, each popup asks for its native ad as it slides in and
// lets it go as it leaves; otherwise it shows the game tip on its band and
// asks for no ad.
TEST_F(Snake_ResultAndExitTest, TheMiddleShowsTheNativeAdOnlineWithAdsOnAndTheGameTipOtherwise) {
    struct Case {
        bool online;
        bool ads;
    };
    const Case cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.online ? "online" : "offline") + (c.ads ? ", ads" : ", no ads"));
        bridge->numbers["isNetworkAvailable"] = c.online ? 1 : 0;
        // Ads off: an ad-free period runs (the ad check stores its answer).
        me_eTimeStampIncentive = c.ads ? 0 : Globals::millisecondNow() + 3600 * 1000;
        store()->setBoolForKey("ADVERTISEMENTS", c.ads);
        const bool ad = c.online && c.ads;

        // The exit question, by the back button, left by No.
        engine::Random::seed(3);
        Snake_GameScene* scene = startGame(true, 2);
        bridge->clearCalls();
        press(scene->getGameLayer()->getHudLayer()->getBackButton());
        stepSeconds(0.8f);
        auto* exit = dynamic_cast<Snake_ExitPopUp*>(popups(scene)->getPopUp());
        ASSERT_NE(exit, nullptr);
        EXPECT_EQ(exit->hasNativeAdRoom(), ad);
        EXPECT_EQ(bridge->count("ShowNativeAds"), ad ? 1 : 0);
        // The question, its notice and both answers are on the panel; the
        // middle holds the game tip, inside the ad's marked place when the
        // popup has room for one, never an empty panel.
        for (const char* tag : {"ExitShare", "ExitNotification", "Yes", "No"})
            EXPECT_NE(engine::test::findByText(exit, tr(tag)), nullptr) << tag;
        EXPECT_NE(findByName(exit, "SnakeExitYes"), nullptr);
        EXPECT_NE(findByName(exit, "SnakeExitNo"), nullptr);
        EXPECT_FALSE(engine::test::textOf(findByName(exit, "GameTip")).empty());
        EXPECT_EQ(findByName(exit, "SnakeTipBand") != nullptr, !ad);
        expectAdSlotAroundTheTip(exit, ad);
        press(findByName(scene, "SnakeExitNo"));
        stepSeconds(1.f);
        EXPECT_EQ(popups(scene)->getPopUp(), nullptr);
        EXPECT_GE(bridge->count("HideNativeAds"), 1);

        // The result, left by Home.
        bridge->clearCalls();
        Snake_RGameCompletePopUp* result = showResult(scene, 1);
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->hasNativeAdRoom(), ad);
        EXPECT_EQ(bridge->count("ShowNativeAds"), ad ? 1 : 0);
        // The ad room holds the tip, which an ad covers when one shows.
        EXPECT_FALSE(engine::test::textOf(findByName(result, "GameTip")).empty());
        EXPECT_EQ(findByName(result, "SnakeTipBand") != nullptr, !ad);
        expectAdSlotAroundTheTip(result, ad);
        press(findByName(scene, "SnakeResultHome"));
        stepSeconds(1.f);
        EXPECT_GE(bridge->count("HideNativeAds"), 1);
    }
}

// Two players face each other across "VS", and the result's buttons carry
// their icons with the caption beside, never over them, in every language.
TEST_F(Snake_ResultAndExitTest, TheTwoPlayersStandAcrossVSAndEachButtonHasItsIconBesideItsCaption) {
    for (const char* language : {"ENGLISH", "HINDI", "TAMIL", "MALAYALAM", "ODIA"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        Snake_GameScene* scene = startGame(true, 2);
        Snake_RGameCompletePopUp* result = showResult(scene, 1);
        ASSERT_NE(result, nullptr);
        engine::Node* vs = findByName(result, "SnakeResultVs");
        ASSERT_NE(vs, nullptr);
        EXPECT_EQ(engine::test::textOf(vs), "VS");
        EXPECT_GT(designPoint(vs).x, designPoint(findByName(result, "SnakeResultCircle1")).x);
        EXPECT_LT(designPoint(vs).x, designPoint(findByName(result, "SnakeResultCircle2")).x);
        for (const char* name : {"SnakeResultHome", "SnakeResultPlayAgain"}) {
            SCOPED_TRACE(name);
            engine::Node* button = findByName(result, name);
            ASSERT_NE(button, nullptr);
            engine::Node* icon = findByName(button, "Icon");
            ASSERT_NE(icon, nullptr) << "the button carries its icon";
            engine::Label* caption = nullptr;
            for (engine::Node* child : button->getChildren())
                if (auto* l = dynamic_cast<engine::Label*>(child)) caption = l;
            ASSERT_NE(caption, nullptr);
            const engine::Rect drawn = engine::test::textInParent(caption);
            // The icons' pictures keep a clear border of about a sixth of
            // their width, which a caption may reach into.
            const engine::Rect iconBox = icon->getBoundingBox();
            EXPECT_GE(drawn.getMinX(), iconBox.getMaxX() - iconBox.size.width / 6.f) << "the caption clears its icon";
            EXPECT_LE(drawn.getMaxX(), button->getContentSize().width);
            EXPECT_LE(caption->getStringNumLines(), 2);
        }
        press(findByName(scene, "SnakeResultPlayAgain"));
        stepSeconds(1.f);
    }
}

}  // namespace
