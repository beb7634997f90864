// A new player's first visit: the welcome popup locks the home screen until
// its button starts the first Quest, which teaches the drag with a guided
// first word before the first real board.

#include "games/wordsearch/WS_HudLayer.h"
#include "games/wordsearch/WS_TutorialManager.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace wordsearch_test {
namespace {

class GuidedWordTest : public WordSearchTest {
protected:
    bool freshPlayer() const override { return true; }
};

// The welcome shows the game's picture with its name under it, in every
// language clear of the picture and inside the popup.
TEST_F(GuidedWordTest, TheWelcomeWritesTheGamesNameUnderItsPicture) {
    for (const char* language : {"TAMIL", "MALAYALAM", "ENGLISH"}) {
        SCOPED_TRACE(language);
        me_Language = language;
        runScene(WS_MenuScene::create());
        ASSERT_TRUE(waitFor([this] { return named("WelcomeGameName") != nullptr; }, 2.f));
        stepSeconds(1.f);
        const engine::Rect picture = engine::test::worldBoundingBox(named("WelcomePicture"));
        auto* name = dynamic_cast<engine::Label*>(named("WelcomeGameName"));
        ASSERT_NE(name, nullptr);
        const engine::Rect text = engine::test::worldLinesBox(name);
        EXPECT_LE(text.getMaxY(), picture.getMinY());
        EXPECT_GE(text.getMinX(), picture.getMinX() - 0.1f * picture.size.width);
        EXPECT_LE(text.getMaxX(), picture.getMaxX() + 0.1f * picture.size.width);
        // Nor does it reach the rules' line drawn at the foot of its box.
        const engine::Rect rule = engine::test::worldBoundingBox(named("WelcomeRule"));
        EXPECT_GT(text.getMinY(), rule.getMidY());
    }
}

// The back key on the welcome is its "Okay": pressed before the welcome has
// come, it leaves the home for nothing else and acts once the welcome rests.
TEST_F(GuidedWordTest, TheBackKeyOnTheWelcomeStartsTheGuidedWordAsItsOkayDoes) {
    for (float pressedAt : {0.f, 2.f}) {
        SCOPED_TRACE(pressedAt);
        store()->setBoolForKey("Is_First_Launch_WS", false);
        runScene(WS_MenuScene::create());
        stepSeconds(pressedAt);
        backKey();
        stepFrames(2);
        EXPECT_NE(dynamic_cast<WS_MenuScene*>(runningScene()), nullptr);
        ASSERT_TRUE(waitFor([this] { return board() != nullptr; }, 4.f));
        EXPECT_TRUE(board()->IsTutorial());
        EXPECT_TRUE(store()->getBoolForKey("Is_First_Launch_WS"));
    }
}

TEST_F(GuidedWordTest, TheWelcomeStartsTheGuidedWordAndItsDragLeadsToTheFirstBoard) {
    setCoins(100);
    runScene(WS_MenuScene::create());
    auto* home = first<WS_MenuLayer>();
    ASSERT_TRUE(home->isLocked());
    ASSERT_TRUE(waitFor([this] { return named("WelcomeOkay") != nullptr; }, 2.f));
    stepSeconds(1.f);
    tapNode(named("WelcomeOkay"));
    ASSERT_TRUE(waitFor([this] { return board() != nullptr; }, 3.f));
    EXPECT_TRUE(store()->getBoolForKey("Is_First_Launch_WS"));
    WS_GameLayer* guided = board();
    ASSERT_TRUE(guided->IsTutorial());
    ASSERT_EQ(list()->getAnswers().size(), 3u);

    // The band rises with its "Okay"; until it is pressed the board takes
    // no stroke.
    ASSERT_TRUE(waitFor([this] { return named("OkayButton") != nullptr; }, 2.f));
    stepSeconds(1.5f);
    WS_AnswerObject* word = list()->getCurrentWord();
    dragWord(word);
    EXPECT_FALSE(word->getIsanswered());
    EXPECT_NE(engine::test::findByName(guided, "GuideLine"), nullptr);
    tapNode(named("OkayButton"));
    EXPECT_EQ(engine::test::findByName(guided, "GuideLine"), nullptr);

    // Only the shown word counts; it ends the guided board.
    dragWord(list()->getAnswers()[1]);
    EXPECT_FALSE(list()->getAnswers()[1]->getIsanswered());
    dragWord(word);
    EXPECT_TRUE(word->getIsanswered());
    EXPECT_TRUE(store()->getBoolForKey("Is_First_Launch_WS_Game"));
    ASSERT_TRUE(waitFor([&] { return board() != nullptr && board() != guided; }, 4.f));
    EXPECT_FALSE(board()->IsTutorial());
    ASSERT_TRUE(waitFor([this] { return state() == eGameState_Playing; }, 3.f));
    // The guided word pays nothing.
    EXPECT_EQ(wallet()->getCoinCount(), 100);
    EXPECT_FALSE(m_backbutton);
}

}  // namespace
}  // namespace wordsearch_test
