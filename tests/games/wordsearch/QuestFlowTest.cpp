// A Quest played from the home screen: words found by strokes pay coins,
// a hint reveals letters, the solved board advances the language's level
// and XP, and the level-up or level-complete popup leads to the next board.

#include "common/PopUp.h"
#include "games/wordsearch/WS_HudLayer.h"
#include "games/wordsearch/WS_PopUpManager.h"
#include "tests/games/wordsearch/WordSearchTest.h"
#include "tests/support/StoreFile.h"

namespace wordsearch_test {
namespace {

class QuestFlowTest : public WordSearchTest {
protected:
    WS_HudLayer* hud() { return first<WS_HudLayer>(); }
    // From the home screen's Quest button to a board that takes strokes.
    void startQuestFromHome() {
        runScene(WS_MenuScene::create());
        stepSeconds(1.f);
        tapNode(named("QuestButton"));
        ASSERT_TRUE(waitFor([this] { return board() != nullptr && state() == eGameState_Playing; }, 3.f));
        stepSeconds(0.5f);
    }
    int popUpType() { return hud() ? hud()->getPopUpManager()->getPopUpType() : 0; }
};

TEST_F(QuestFlowTest, ABoardFoundWordByWordPaysEachWordAdvancesTheLevelAndContinuesOnce) {
    setCoins(100);
    startQuestFromHome();
    EXPECT_TRUE(store()->getBoolForKey("Is_First_Launch_WS"));
    ASSERT_EQ(grid()->getGridSize(), 7);  // level 1
    const int words = grid()->getWordCount();
    ASSERT_EQ(words, 3);
    const int xp = wordsearch::playerXp();

    // A first word, then a stroke that misses: the miss costs nothing.
    dragWord(list()->getAnswers()[0]);
    EXPECT_EQ(wallet()->getCoinCount(), 103);
    stroke({cellCentre(0, 0), cellCentre(0, 0)});
    EXPECT_EQ(wallet()->getCoinCount(), 103);

    solveBoard();
    EXPECT_EQ(wallet()->getCoinCount(), 100 + 3 * words);
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(store()->getIntegerForKey("WS_LEVEL_ENGLISH"), 2);
    const auto completed = bridge->lastFir("WordSearch_ENGLISHCompleted");
    ASSERT_TRUE(completed.has_value());
    EXPECT_EQ(completed->texts[3], "0");  // the level counter's first puzzle reads 0

    // The shutter closes; the XP of every word, the last one too, is kept.
    ASSERT_TRUE(waitFor([this] { return popUpType() == 9; }, 4.f));
    EXPECT_EQ(wordsearch::playerXp(), xp + words);
    ASSERT_TRUE(waitFor([this] { return hud()->getPopUpManager()->IsPopUpAnimation(); }, 2.f));

    // "Continue" brings the next board and only that.
    WS_GameScene* before = dynamic_cast<WS_GameScene*>(runningScene());
    tapNode(named("ContinueButton"));
    stepSeconds(2.f);
    auto* next = dynamic_cast<WS_GameScene*>(runningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, before);
    stepSeconds(2.f);
    EXPECT_EQ(runningScene(), next);
    EXPECT_EQ(wallet()->getCoinCount(), 100 + 3 * words);
}

TEST_F(QuestFlowTest, TheFirstHintIsFreeLaterOnesSpendAStoredHintThenCoins) {
    setCoins(30);
    setHints(1);
    startQuestFromHome();
    WS_AnswerObject* word = list()->getAnswers()[0];
    auto* hint = named("HintButton");
    tapNode(hint);
    EXPECT_TRUE(store()->getBoolForKey("WS_HINT"));
    EXPECT_EQ(wallet()->getHintCount(), 1);
    EXPECT_EQ(wallet()->getCoinCount(), 30);
    EXPECT_EQ(word->getHintCount(), 1);
    tapNode(hint);  // the stored hint
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_EQ(word->getHintCount(), 2);
    tapNode(hint);  // 25 coins
    // A hint that completes a word finds it and pays it like a stroke.
    ASSERT_EQ(word->getUnitCount(), 3);
    EXPECT_TRUE(word->getIsanswered());
    EXPECT_EQ(grid()->getWordsSolved(), 1);
    EXPECT_NE(engine::test::findByName(board(), "HintLine"), nullptr);
    EXPECT_EQ(wallet()->getCoinCount(), 30 - 25 + 3);
    // Too few coins: a toast and the offer to earn coins, nothing spent.
    const size_t toasts = bridge->toasts().size();
    tapNode(hint);
    EXPECT_EQ(wallet()->getCoinCount(), 8);
    EXPECT_EQ(bridge->toasts().size(), toasts + 1);
    EXPECT_EQ(popUpType(), 13);
}

TEST_F(QuestFlowTest, TheLastWordsCoinsAreCommittedWithTheLevelsAdvance) {
    setCoins(100);
    startQuestFromHome();
    const int words = grid()->getWordCount();
    for (int i = 0; i + 1 < words; ++i) {
        WS_AnswerObject* word = nextWord();
        if (word == nullptr) {
            stepSeconds(1.2f);
            --i;
            continue;
        }
        dragWord(word);
    }
    WS_AnswerObject* last = nextWord();
    for (int guard = 0; guard < 5 && last == nullptr; ++guard) {
        stepSeconds(1.2f);
        last = nextWord();
    }
    ASSERT_NE(last, nullptr);
    // The last stroke, and the app killed before another frame.
    const auto& cells = last->getCells();
    const engine::Vec2 from = cellCentre(cells.front()), to = cellCentre(cells.back());
    touchDown(from);
    stepFrames(1);
    for (int s = 1; s <= 4; ++s) {
        touchMove(from + (to - from) * (s / 4.f));
        stepFrames(1);
    }
    touchUp(to);
    ASSERT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(engine::test::committedText("Coins"), std::to_string(100 + 3 * words));
    EXPECT_EQ(engine::test::committedText("WS_LEVEL_ENGLISH"), "2");
}

TEST_F(QuestFlowTest, BoughtHintsAreCommittedWithTheirChargeAndComeBackWithTheLevel) {
    store()->setBoolForKey("WS_HINT", true);
    setCoins(25);
    setHints(1);
    startQuestFromHome();
    auto* hint = named("HintButton");
    // The stored hint, then one for coins, and no frame after them.
    tap(engine::test::worldCenter(hint));
    tap(engine::test::worldCenter(hint));
    ASSERT_EQ(list()->getAnswers()[0]->getHintCount(), 2);
    // What a kill now leaves: both charges and both hints.
    EXPECT_EQ(engine::test::committedText("FreeHintCount"), "0");
    EXPECT_EQ(engine::test::committedText("Coins"), "0");
    EXPECT_EQ(engine::test::committedText("WS_QUEST_HINTS"), "ENGLISH:1|0,0");
    // The level's board again: the two units shown, nothing charged.
    startQuestFromHome();
    EXPECT_EQ(list()->getAnswers()[0]->getHintCount(), 2);
    EXPECT_FALSE(list()->getAnswers()[0]->getIsanswered());
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    // Another level's record is not this one's.
    store()->setStringForKey("WS_QUEST_HINTS", "ENGLISH:2|0,0");
    startQuestFromHome();
    EXPECT_EQ(list()->getAnswers()[0]->getHintCount(), 0);
}

TEST_F(QuestFlowTest, ALevelUpOpensItsPopupAndTheNextBoardFollows) {
    // One word short of level 1 (8 XP).
    store()->setIntegerForKey("WS_ENGLISH_XP_COUNT", 6);
    store()->setIntegerForKey("WS_ENGLISH_PLAYER", 0);
    startQuestFromHome();
    solveBoard();
    ASSERT_TRUE(waitFor([this] { return popUpType() == 8; }, 4.f));
    EXPECT_EQ(wordsearch::playerLevel(), 1);
    EXPECT_EQ(wordsearch::playerXp(), 6 + 3);
    WS_GameScene* before = dynamic_cast<WS_GameScene*>(runningScene());
    ASSERT_TRUE(waitFor([this] {
        auto* next = dynamic_cast<engine::MenuItem*>(named("NextButton"));
        return next != nullptr && next->isEnabled();
    }, 5.f));
    tapNode(named("NextButton"));
    // The next board comes behind the shutter.
    ASSERT_TRUE(waitFor([&] { return runningScene() != before && dynamic_cast<WS_GameScene*>(runningScene()); }, 12.f));
    ASSERT_TRUE(waitFor([this] { return state() == eGameState_Playing; }, 3.f));
    EXPECT_EQ(grid()->getWordsSolved(), 0);
}

TEST_F(QuestFlowTest, RemoteWordValuesOutOfRangeNeitherEmptyNorFloodTheWallet) {
    for (int remote : {-50, 100000}) {
        SCOPED_TRACE(remote);
        setCoins(100);
        me_iWordSearchQValue = remote;
        startQuestFromHome();
        dragWord(list()->getAnswers()[0]);
        EXPECT_EQ(wallet()->getCoinCount(), remote < 0 ? 100 : 200);
    }
}

TEST_F(QuestFlowTest, AVideoTheScreenDidNotAskForPaysItNothing) {
    setCoins(100);
    startQuestFromHome();
    // Another's video (a popup's, or one from before this screen) ends.
    me_bVideoAdsSucceed = true;
    stepFrames(3);
    EXPECT_EQ(wallet()->getCoinCount(), 100);
    EXPECT_EQ(state(), eGameState_Playing);
}

// The ad service's game-end answer: a due rating prompt opens, also on the
// share turn, which then stays counted; the share alone opens on its turn.
TEST_F(QuestFlowTest, ARatingPromptDueOnTheShareTurnOpensFirst) {
    struct Case {
        int shareCount;
        bool rate;
        int popup;  // 0: none
        int countAfter;
    };
    const Case cases[] = {{4, false, 59, 0}, {4, true, 47, 4}, {5, true, 47, 5}, {5, false, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.shareCount) + (c.rate ? " rate" : ""));
        startQuestFromHome();
        store()->setIntegerForKey("SHARE_SESSION_COUNT", c.shareCount);
        me_bIsRate = c.rate;
        hud()->showRatePopup();
        stepFrames(1);
        EXPECT_EQ(popUpType(), c.popup);
        EXPECT_EQ(store()->getIntegerForKey("SHARE_SESSION_COUNT"), c.countAfter);
    }
}

TEST_F(QuestFlowTest, ParkedWordsCannotBeFoundUntilTheyMoveIn) {
    // A drag that runs on past a listed word's end finds that word, so the
    // board is one on which no listed word begins the seventh, which waits
    // off the list.
    auto startsAnother = [](const std::vector<WS_AnswerObject*>& words) {
        const std::string parked = words[6]->getAnsString();
        for (std::size_t i = 0; i < 6; ++i)
            if (parked.compare(0, words[i]->getAnsString().size(), words[i]->getAnsString()) == 0) return true;
        return false;
    };
    bool found = false;
    for (int level = 95; level < 135 && !found; ++level) {
        store()->setIntegerForKey("WS_LEVEL_ENGLISH", level);
        me_iLevelEnglish = level;
        startQuestFromHome();
        found = list()->getAnswers().size() >= 7u && !startsAnother(list()->getAnswers());
    }
    ASSERT_TRUE(found);
    const auto& answers = list()->getAnswers();
    WS_AnswerObject* parked = answers[6];
    dragWord(parked);
    EXPECT_FALSE(parked->getIsanswered());
    EXPECT_EQ(grid()->getWordsSolved(), 0);
    dragWord(answers[0]);
    stepSeconds(1.5f);
    EXPECT_EQ(list()->getNextHiddenWordIndex(), 7);
    EXPECT_EQ(parked->getansSprite()->getPosition(), answers[0]->getansSprite()->getPosition());
    dragWord(parked);
    EXPECT_TRUE(parked->getIsanswered());
}

TEST_F(QuestFlowTest, TheBackButtonAsksFirstAndYesGoesHome) {
    startQuestFromHome();
    tapNode(named("BackButton"));
    ASSERT_TRUE(waitFor([this] { return popUpType() == 6 && hud()->getPopUpManager()->IsPopUpAnimation(); }, 2.f));
    EXPECT_EQ(state(), eGameState_Paused);
    // A second tap while the exit popup is up opens nothing more.
    hud()->OnBackButtonPressed();
    EXPECT_EQ(popUpType(), 6);
    tapNode(named("YesButton"));
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<WS_MenuScene*>(runningScene()) != nullptr; }, 3.f));
}

}  // namespace
}  // namespace wordsearch_test
