// Hints from the balance or for coins, the free-hint offers, skips (free once
// a day or paid), the pulses of a stuck player and the level-up.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "engine/2d/Label.h"
#include "engine/base/Clock.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Opens quest puzzles with a chosen balance, presses the hint or skip button, and checks the
// board, the wallet, the reports and the recorded pop-ups. Balance, stored flags and the clock are
// set before openQuest, because opening the quest is when the free skip is worked out. Hints are
// paid from the hint count first and then at 25 coins each; a skip is free once a day or priced by
// the answer's length. Where either cannot be paid for, pop-up 13 opens and the board stays as it
// was. Tests that loop over cases open the quest anew for each one, so tiles have to be looked up
// again after it.
class HintSkipTest : public WordHuntTest {
protected:
    // Both numbers count from 0, and the slot must exist on the board now open. The pointer
    // belongs to that board, so it is not to be kept across openQuest.
    AnswerLetterTile* slot(int word, int index) const {
        return board()->getAnswerGrid()->getAnswerWordArray()[static_cast<std::size_t>(word)]
            ->getAnswerLetterTileArray()[static_cast<std::size_t>(index)];
    }
    // Both values are needed: openQuest sets FREE_SKIP again once the stored day has passed, so
    // the flag alone would not hold. Call this before openQuest.
    void noFreeSkip() {
        store()->setBoolForKey("FREE_SKIP", false);
        store()->setStringForKey("FREE_SKIP_USED_TIME", Clock::ctimeText(Clock::now()));
    }
};

TEST_F(HintSkipTest, AHintFromTheBalancePlacesTheNextRightLetter) {
    writeStandardContent();
    setHints(3);
    setCoins(10);
    openQuest();
    EXPECT_NE(textOf(hud()->getHintLabel()).find(" X3"), std::string::npos);
    tapButton(hud()->getHintButton());
    stepSeconds(0.3f);
    EXPECT_TRUE(slot(0, 0)->didValided());
    EXPECT_TRUE(slot(0, 0)->isByHint());
    EXPECT_EQ(slot(0, 0)->getLetterTileSprite()->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(wallet()->getHintCount(), 2);
    // The 10 coins are untouched, since a hint from the balance has no price.
    EXPECT_EQ(wallet()->getCoinCount(), 10);
    EXPECT_EQ(hud()->getHintsUsed(), 1);
    const auto spent = bridge->lastFir("SpentHints");
    ASSERT_TRUE(spent.has_value());
    EXPECT_EQ(spent->texts, (std::vector<std::string>{"Game", "WordHunt", "GameMode", "WordHunt_Quest", "Hints", "1"}));
    // A hint letter cannot be taken back.
    tapSlot(slot(0, 0));
    EXPECT_TRUE(slot(0, 0)->HasContain());
}

// Going from one hint to none must change the label and show the coin icon on the open screen,
// without opening the quest again.
TEST_F(HintSkipTest, TheLastHintBringsBackThePaidLabel) {
    writeStandardContent();
    setHints(1);
    openQuest();
    EXPECT_FALSE(findByName(hud(), "HintPriceIcon")->isVisible());
    tapButton(hud()->getHintButton());
    stepSeconds(0.3f);
    EXPECT_EQ(textOf(hud()->getHintLabel()), "Hint\n25");
    EXPECT_TRUE(findByName(hud(), "HintPriceIcon")->isVisible());
}

TEST_F(HintSkipTest, AHintForCoinsCostsTwentyFiveAndTooFewCoinsOfferMore) {
    writeStandardContent();
    setHints(0);
    // Exactly the price: 25 coins must be enough, and they leave 0.
    setCoins(25);
    openQuest();
    tapButton(hud()->getHintButton());
    stepSeconds(0.3f);
    EXPECT_EQ(wallet()->getCoinCount(), 0);
    EXPECT_TRUE(slot(0, 0)->isByHint());
    const auto spent = bridge->lastFir("ZandriSpent");
    ASSERT_TRUE(spent.has_value());
    EXPECT_EQ(spent->texts[3], "WordHuntQuesrtHint");
    // The amount spent stands in the report's repeat count, not among its texts.
    EXPECT_EQ(spent->repeat, 25);
    EXPECT_NE(findByText(hud(), "-25"), nullptr);
    // With no coins left the next press only offers more.
    tapButton(hud()->getHintButton());
    EXPECT_EQ(bridge->toasts(), (std::vector<std::string>{"Not enough Zandri"}));
    EXPECT_EQ(openedPopUps(), (std::vector<int>{13}));
    EXPECT_EQ(me_strLoaction, "WordHuntQuestHint");
    // The refused press places no letter, so the second slot is still empty.
    EXPECT_FALSE(slot(0, 1)->HasContain());
}

TEST_F(HintSkipTest, AHintThatFindsNoLetterSpendsNothing) {
    writePuzzleFile(1, {Puzzle{2, {"C,A,T"}, "X", "pet"}});
    writeQuestList({3});
    setHints(2);
    setCoins(30);
    openQuest();
    solve();  // the answer is full and right: nothing left to place
    tapButton(hud()->getHintButton());
    EXPECT_EQ(wallet()->getHintCount(), 2);
    // The solve itself pays 5 coins, 30 + 5 = 35, so the press after it took neither a hint nor
    // coins.
    EXPECT_EQ(wallet()->getCoinCount(), 35);
}

// C, A and X fill all three slots, with X where T belongs. The hint then has no free slot to use,
// so it puts T in place of X, and that completes the answer and ends the round.
TEST_F(HintSkipTest, AHintFixesAWrongLetterFirstWhenNoSlotIsFree) {
    writePuzzleFile(1, {Puzzle{2, {"C,A,T"}, "X", "pet"}});
    writeQuestList({3});
    setHints(1);
    openQuest();
    tapLetter("C");
    tapLetter("A");
    tapLetter("X");
    // The hint is pressed only after this pause, when the board has finished showing the wrong
    // answer.
    stepSeconds(0.7f);  // the wrong answer's pause
    tapButton(hud()->getHintButton());
    stepSeconds(0.3f);
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_TRUE(slot(0, 2)->isByHint());
}

// The stored number picks the offer and then moves on: even numbers open 45, odd ones 51, and 5
// goes back to 0. A number outside the cycle, such as 9, opens 45 and starts again at 0.
TEST_F(HintSkipTest, TheFreeHintButtonCyclesItsOffers) {
    writeStandardContent();
    me_bExperiment1Enabled = true;
    // With no hints left, the experiment on and the phone online, the free-hint button stands in
    // place of the hint button.
    setHints(0);
    bridge->setOnline(true);
    const std::vector<std::pair<int, std::pair<int, int>>> cases = {
        {0, {45, 1}}, {1, {51, 2}}, {2, {45, 3}}, {3, {51, 4}}, {4, {45, 5}}, {5, {51, 0}}, {9, {45, 0}},
    };
    for (const auto& c : cases) {
        store()->setIntegerForKey("HINTS_SECOND_PRIORITY", c.first);
        RecordedPopUp::opened().clear();
        openQuest();
        ASSERT_TRUE(hud()->getFreeHintButton()->isVisible());
        EXPECT_FALSE(hud()->getHintButton()->isVisible());
        tapButton(hud()->getFreeHintButton());
        EXPECT_EQ(openedPopUps(), (std::vector<int>{c.second.first})) << c.first;
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), c.second.second) << c.first;
        EXPECT_EQ(state(), eGameState_Paused);
    }
    // Offline it is always the hint offer.
    bridge->setOnline(false);
    // Online, 1 would open 51 and move on to 2. Offline it opens 45 and stays 1, so the cycle goes
    // on from the same place later.
    store()->setIntegerForKey("HINTS_SECOND_PRIORITY", 1);
    RecordedPopUp::opened().clear();
    openQuest();
    tapButton(hud()->getFreeHintButton());
    EXPECT_EQ(openedPopUps(), (std::vector<int>{45}));
    EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), 1);
}

// Each unit of the answer costs 25 coins, up to 100: three units make 75, four make 100, and five
// would make 125 but stay at 100.
TEST_F(HintSkipTest, TheSkipPriceFollowsTheAnswerUnits) {
    const std::vector<std::pair<std::string, int>> cases = {{"A", 25}, {"A,B", 50}, {"A,B,C", 75}, {"A,B,C,D", 100},
                                                            {"A,B,C,D,E", 100}};
    noFreeSkip();
    me_iPuzzleCount = 0;
    for (const auto& c : cases) {
        Puzzle p{3, {c.first}, "1,2,3,4,5,6,7,8", "c"};
        // All four puzzles are the same, so the price does not depend on which of them opens.
        writePuzzleFile(1, {p, p, p, p});
        writeQuestList({3});
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
        openQuest();
        EXPECT_EQ(hud()->getSkipPrice(), c.second) << c.first;
        EXPECT_EQ(textOf(findByName(hud(), "SkipPrice")), std::to_string(c.second));
    }
}

TEST_F(HintSkipTest, APaidSkipSolvesThePuzzleWithoutXp) {
    writeStandardContent();
    noFreeSkip();
    setCoins(200);
    openQuest();
    // Read after the quest is open and before the skip, so that the comparison at the end covers
    // the skip alone.
    const int xp = store()->getIntegerForKey("ENGLISH_XP_COUNT");
    EXPECT_FALSE(hud()->isFreeSkipAvailable());
    tapButton(hud()->getSkipButton());
    // The answer has three units, so the skip costs 75: 200 - 75 = 125.
    EXPECT_EQ(wallet()->getCoinCount(), 125);
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(textOf(slot(0, 1)->getLetterLabel()), "A");
    EXPECT_EQ(bridge->lastFir("ZandriSpent")->texts[3], "WordHuntQuestSkip");
    EXPECT_EQ(bridge->lastFir("WordHuntQuest")->texts[5], "true");
    ASSERT_TRUE(bridge->lastFir("WordHunt_ENGLISHSkipped").has_value());
    EXPECT_EQ(bridge->countEvents("Skiplevel"), 1);
    EXPECT_TRUE(store()->getBoolForKey("TUTORIAL_COMPLTE"));
    stepSeconds(3.5f);
    // The skip and the level check each count the puzzle.
    EXPECT_EQ(store()->getIntegerForKey("TotalPuzzlePlayed"), 12);
    // A solve would have added one XP here; a skip adds none, even though the puzzle counts as
    // played.
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), xp);
    EXPECT_EQ(gameId(), 4);
}

TEST_F(HintSkipTest, TooFewCoinsForASkipOfferMore) {
    writeStandardContent();
    noFreeSkip();
    // One coin short of the 75 this puzzle's skip costs.
    setCoins(74);
    openQuest();
    tapButton(hud()->getSkipButton());
    EXPECT_EQ(wallet()->getCoinCount(), 74);
    EXPECT_EQ(openedPopUps(), (std::vector<int>{13}));
    EXPECT_EQ(me_strLoaction, "WordHuntQuestSkip");
}

// A fresh store has the free skip ready, so noFreeSkip is not called. The button only opens pop-up
// 23; the skip happens, and the day is used up, when Skip is pressed there.
TEST_F(HintSkipTest, TheFreeSkipGoesThroughTheSkipPopUpAndIsUsedUpForTheDay) {
    writeStandardContent();
    openQuest();
    ASSERT_TRUE(hud()->isFreeSkipAvailable());
    EXPECT_FALSE(findByName(hud(), "SkipPrice")->isVisible());
    tapButton(hud()->getSkipButton());
    ASSERT_EQ(RecordedPopUp::opened().size(), 1u);
    // The second number is the coin price, which is handed to the pop-up even while the skip is
    // free.
    EXPECT_EQ(RecordedPopUp::opened()[0], (std::pair<int, int>{23, 75}));
    closePopUp("Skip");
    stepSeconds(0.2f);
    EXPECT_FALSE(store()->getBoolForKey("FREE_SKIP"));
    // The text goes down to the second, so this holds only while the clock still reads the second
    // at which the skip was used.
    EXPECT_EQ(store()->getStringForKey("FREE_SKIP_USED_TIME"), Clock::ctimeText(Clock::now()));
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_TRUE(hud()->IsContinue());
}

// The calendar day decides, not 24 hours: one minute over midnight is enough, and so are the 12
// hours into the new year, where the day of the month falls from 31 to 1. A stored day later than
// today gives no skip, so a clock set back does not bring one.
TEST_F(HintSkipTest, TheFreeSkipComesBackOnTheNextCalendarDay) {
    struct Case {
        const char* used;  // UTC
        std::time_t now;
        bool available;
    };
    const std::vector<Case> cases = {
        {"Fri Mar 15 23:59:00 2024\n", 1710547200, true},   // Sat 00:00
        {"Fri Mar 15 09:00:00 2024\n", 1710496800, false},  // same day 10:00
        {"Sun Dec 31 12:00:00 2023\n", 1704067200, true},   // 1 January
        {"Sat Mar 16 09:00:00 2024\n", 1710496800, false},  // a day in the future
    };
    writeStandardContent();
    for (const Case& c : cases) {
        // The clock has to be set before openQuest, which compares the days.
        Clock::setNow(c.now);
        store()->setBoolForKey("FREE_SKIP", false);
        store()->setStringForKey("FREE_SKIP_USED_TIME", c.used);
        openQuest();
        EXPECT_EQ(hud()->isFreeSkipAvailable(), c.available) << c.used;
        // Opening the quest also writes the outcome back: the flag was set to false above and is
        // true again when the day has changed.
        EXPECT_EQ(store()->getBoolForKey("FREE_SKIP"), c.available) << c.used;
    }
}

// The first 21 seconds without a tap start the pulse on the hint button, the next 21 move it to
// the skip button. Only one button pulses at a time, so the hint button's action must be gone by
// stage 2.
TEST_F(HintSkipTest, AStuckPlayerSeesTheHintThenTheSkipButtonPulse) {
    writeStandardContent();
    openQuest();
    // Whole seconds are counted from the frame times (the excess dropped),
    // so a little more than 20 s of frames is needed.
    stepSeconds(21.f);
    EXPECT_EQ(hud()->getPulseStage(), 1);
    EXPECT_NE(hud()->getHintButton()->getActionByTag(1), nullptr);
    EXPECT_NE(hud()->getHintButton()->getChildByTag(1), nullptr);
    stepSeconds(21.f);
    EXPECT_EQ(hud()->getPulseStage(), 2);
    EXPECT_EQ(hud()->getHintButton()->getActionByTag(1), nullptr);
    EXPECT_NE(hud()->getSkipButton()->getActionByTag(1), nullptr);
    // A tap on the board ends both.
    tapLetter("C");
    EXPECT_EQ(hud()->getPulseStage(), 0);
    EXPECT_EQ(hud()->getSkipButton()->getActionByTag(1), nullptr);
    // Ending the action is not enough: the scale must be put back to 1, or the button would keep
    // the size it had in mid-pulse.
    EXPECT_FLOAT_EQ(hud()->getSkipButton()->getScaleX(), 1.f);
}

// The next level needs 8 times its own square. From level 3 that is 8 x 4 x 4 = 128, so 126 + 1
// falls short and 127 + 1 reaches it; from level 0 it is 8, reached by 7 + 1. With 199 + 1 = 200 =
// 8 x 5 x 5 there is enough for level 5, but one check gives one level, 4.
TEST_F(HintSkipTest, TheLevelCheckRaisesOneLevelAtEightTimesTheSquare) {
    struct Case {
        int level;
        int xpBefore;  // the solve adds one
        bool levelUp;
    };
    const std::vector<Case> cases = {{3, 126, false}, {3, 127, true}, {3, 199, true}, {0, 0, false}, {0, 7, true}};
    for (const Case& c : cases) {
        writeStandardContent();
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
        store()->setIntegerForKey("LEVEL_ENGLISH_PLAYER", c.level);
        store()->setIntegerForKey("ENGLISH_XP_COUNT", c.xpBefore);
        // Pop-ups recorded in the case before would otherwise be compared with this one's.
        RecordedPopUp::opened().clear();
        me_iPuzzleCount = 0;
        me_bIsShutter = false;
        openQuest();
        solve();
        stepSeconds(4.f);
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.xpBefore));
        EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), c.xpBefore + 1);
        EXPECT_EQ(store()->getIntegerForKey("LEVEL_ENGLISH_PLAYER"), c.levelUp ? c.level + 1 : c.level);
        EXPECT_EQ(openedPopUps(), c.levelUp ? std::vector<int>{8} : std::vector<int>{});
        if (c.levelUp) {
            EXPECT_EQ(me_iEnglishLevelNum, c.level + 1);
            // Closing the level-up popup loads the next puzzle 1.2 s later.
            GameScene* before = quest();
            closePopUp();
            stepSeconds(1.3f);
            // Another scene object shows that the next puzzle was really loaded and the old screen
            // was not just uncovered.
            EXPECT_NE(quest(), before);
        }
    }
}

}  // namespace
}  // namespace wordhunt_test
