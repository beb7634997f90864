// A match played from the home screen with a fixed seed: the stake popup,
// the opponent search, eleven words raced against the simulated opponent,
// the result popup, the stake charged once and the payout once; and the
// home screen of a language without word lists.

#include <algorithm>

#include "games/shared_word/MatchResultCard.h"
#include "games/wordsearch/WS_MultiplayerHud.h"
#include "popups/BetSelectionPopup.h"
#include "tests/games/wordsearch/WordSearchTest.h"
#include "tests/support/StoreFile.h"

namespace wordsearch_test {
namespace {

class MatchTest : public WordSearchTest {
protected:
    WS_MultiplayerHud* hud() { return first<WS_MultiplayerHud>(); }
    // The top stake button of the stake popup (50 coins to win 100).
    engine::Node* firstStake() {
        auto all = engine::test::findAllByName(runningScene(), "StakeButton");
        if (all.empty()) return nullptr;
        return *std::max_element(all.begin(), all.end(), [](engine::Node* a, engine::Node* b) {
            return engine::test::worldCenter(a).y < engine::test::worldCenter(b).y;
        });
    }
    void matchFromHome() {
        runScene(WS_MenuScene::create());
        stepSeconds(1.f);
        tapNode(named("MultiplayerButton"));
        ASSERT_TRUE(waitFor([this] { return firstStake() != nullptr; }, 2.f));
        stepSeconds(1.f);
        tapNode(firstStake());
        ASSERT_TRUE(waitFor([this] { return hud() != nullptr; }, 20.f));
        ASSERT_TRUE(waitFor([this] { return state() == eGameState_Playing; }, 3.f));
    }
};

TEST_F(MatchTest, AMatchOfElevenWordsChargesTheStakeOnceAndPaysTheWinOnce) {
    engine::Random::seed(42);
    setCoins(200);
    matchFromHome();
    EXPECT_EQ(wallet()->getCoinCount(), 150);
    EXPECT_EQ(store()->getIntegerForKey("BetEntryFee"), 50);
    // The open match is committed with its stake: a kill from here on is
    // settled at the next launch.
    EXPECT_EQ(engine::test::committedText("OPEN_MATCH"), "1|50|ENGLISH");
    ASSERT_EQ(grid()->getWordCount(), 11);

    // The player takes every word as soon as it shows.
    for (int guard = 0; guard < 600 && !hud()->getResultCard()->wasShown(); ++guard) {
        if (state() == eGameState_Playing) {
            if (WS_AnswerObject* word = list()->getCurrentWord()) dragWord(word);
        }
        stepFrames(6);
    }
    ASSERT_TRUE(hud()->getResultCard()->wasShown());
    EXPECT_EQ(hud()->getWordsDone(), 11);
    const int player = store()->getIntegerForKey("PlayerWins"), opponent = store()->getIntegerForKey("OppoWins");
    EXPECT_EQ(player + opponent, 11);
    ASSERT_GT(player, opponent);
    ASSERT_TRUE(waitFor([this] { return hud()->getResultCard()->hasEntered(); }, 3.f));
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    // Settled in the payout's commit.
    EXPECT_EQ(engine::test::committedText("OPEN_MATCH"), "(none)");
    EXPECT_EQ(bridge->lastFir("WordSearch_ENGLISHMultiplayer")->texts[1], "Win");

    // Home from the result: the points go back to 0 and nothing more is paid.
    ASSERT_TRUE(waitFor([] { return me_bIsPopUpCanRemove; }, 8.f));
    tapNode(named("HomeButton"));
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<WS_MenuScene*>(runningScene()) != nullptr; }, 4.f));
    stepSeconds(1.f);
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_EQ(store()->getIntegerForKey("PlayerWins"), 0);
    EXPECT_EQ(store()->getIntegerForKey("OppoWins"), 0);
}

TEST_F(MatchTest, TheOpponentScoresOnItsOwnClockAndADoubleBackForfeits) {
    engine::Random::seed(7);
    setCoins(200);
    matchFromHome();
    // Nobody plays: the opponent's countdown (10 to 19 s) gives it the word.
    ASSERT_TRUE(waitFor([this] { return store()->getIntegerForKey("OppoWins") == 1; }, 25.f));
    EXPECT_NE(engine::test::findByName(board(), "OpponentLine"), nullptr);
    EXPECT_EQ(hud()->getWordsDone(), 1);
    backKey();
    stepFrames(10);
    EXPECT_FALSE(hud()->getResultCard()->wasShown());
    backKey();
    stepFrames(2);
    EXPECT_TRUE(hud()->hasQuit());
    EXPECT_TRUE(hud()->getResultCard()->wasShown());
    ASSERT_TRUE(waitFor([this] { return hud()->getResultCard()->hasEntered(); }, 3.f));
    EXPECT_EQ(wallet()->getCoinCount(), 150);
    EXPECT_EQ(bridge->lastFir("WordSearch_ENGLISHMultiplayer")->texts[1], "Quit    ");
    EXPECT_FALSE(store()->isValueForKey("OPEN_MATCH"));
}

class NoListsTest : public WordSearchTest {
protected:
    std::string language() const override { return "PUNJABI"; }
};

TEST_F(NoListsTest, ALanguageWithoutWordListsOffersNoModeAndChargesNothing) {
    setCoins(100);
    runScene(WS_MenuScene::create());
    stepSeconds(1.f);
    for (const char* button : {"QuestButton", "ChallengeButton", "MultiplayerButton"}) {
        SCOPED_TRACE(button);
        tapNode(named(button));
        stepSeconds(1.f);
        EXPECT_NE(dynamic_cast<WS_MenuScene*>(runningScene()), nullptr);
        EXPECT_EQ(wallet()->getCoinCount(), 100);
    }
    EXPECT_EQ(first<MultiPlayerBettingLayer>(), nullptr);
}

}  // namespace
}  // namespace wordsearch_test
