// What the Quilo HUDs show beside the board: the hint and skip buttons that
// pulse when a puzzle drags on, the ticket badge of the free-coins button,
// the variant hint button of the hint experiment and the match's prize box.

#include "games/quilo/Quilo_MultiplayerGamescene.h"
#include "games/quilo/Quilo_RushGameScene.h"
#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

using engine::test::findByName;
using engine::test::textOf;

// Both the Quest HUD and the Challenge HUD are tested here. Settings that shape a HUD are written
// before its scene is opened, and the checks then read that HUD's own buttons and labels.
class WidgetsTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        // The tutorial keeps the hint button disabled while it runs, so these tests start beyond
        // it.
        questPastTheTutorial();
    }
    // A pulse is the action with tag 1 on the button. The scale alone would not tell, since a
    // pulsing button also rests at 0.8 within each cycle.
    bool pulsing(const engine::Node* n) const { return n->getActionByTag(1) != nullptr; }
    engine::Color3B hintIconColour() const { return findByName(hud()->getHintButton(), "HintIcon")->getColor(); }
};

TEST_F(WidgetsTest, TheHintButtonPulsesAfterTwentySecondsTheSkipButtonAfterFortyAndBothStopWithTheWord) {
    playQuestFromHome();
    CMenuItemImage* hint = hud()->getHintButton();
    CMenuItemImage* skip = hud()->getSkipButton();
    // The two waits bracket the start of the pulse: none 17 s after the puzzle is reached, running
    // at 19.5 s.
    stepSeconds(17.f);
    EXPECT_FALSE(pulsing(hint));
    EXPECT_EQ(hint->getScaleX(), 1.f);
    stepSeconds(2.5f);
    ASSERT_TRUE(pulsing(hint));
    EXPECT_EQ(hintIconColour(), engine::Color3B(255, 255, 0));
    // One 0.75 s cycle: up to 1.1 of 0.8, back to 0.8, a rest.
    float widest = 0.f;
    // 45 frames make one whole 0.75 s cycle, so the peak is passed wherever in the cycle the loop
    // begins. The peak is 1.1 * 0.8 = 0.88.
    for (int i = 0; i < 45; ++i) {
        stepFrames(1);
        widest = std::max(widest, hint->getScaleX());
    }
    EXPECT_NEAR(widest, 0.88f, 0.01f);
    EXPECT_FALSE(pulsing(skip));

    // About 40 s have now passed (17 + 2.5 + 0.75 + 20), and the pulse moves from hint to skip.
    // The hint button settles at 0.8, not at the 1.0 it had before its first pulse.
    stepSeconds(20.f);
    EXPECT_FALSE(pulsing(hint));
    EXPECT_FLOAT_EQ(hint->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(hint->getScaleY(), 0.8f);
    EXPECT_EQ(hintIconColour(), engine::Color3B::WHITE);
    ASSERT_TRUE(pulsing(skip));

    tapWord("S,T,O,P");
    EXPECT_FALSE(pulsing(skip));
    EXPECT_FLOAT_EQ(skip->getScaleX(), 0.8f);
    EXPECT_EQ(hud()->getButtonAnimationStage(), 0);
}

TEST_F(WidgetsTest, TheTicketBadgeCountsTheSpinsAndTheDailyBonus) {
    // The bonus counts as one more spin: 0 with it shows "1", and 9 with it makes 10, which shows
    // "9+" just as 10 spins do. A negative count hides the badge like zero.
    const struct {
        int spins;
        bool bonus;
        const char* text;  // "" for a hidden badge
    } rows[] = {{0, false, ""}, {0, true, "1"}, {3, false, "3"}, {9, false, "9"},
                {9, true, "9+"}, {10, false, "9+"}, {-2, false, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.spins) + (row.bonus ? " with the bonus" : ""));
        me_iMiniRollCount = row.spins;
        me_bDailyBonusAvailable = row.bonus;
        openHome();
        playQuestFromHome();
        const games::TicketBadge& badge = hud()->getTicketBadge();
        ASSERT_NE(badge.badge, nullptr);
        // Wrapped in a string to compare the characters; two bare literals would compare by
        // address.
        const bool shown = std::string(row.text) != "";
        EXPECT_EQ(badge.badge->isVisible(), shown);
        EXPECT_EQ(badge.label->isVisible(), shown);
        if (shown) {
            EXPECT_EQ(badge.label->getString(), row.text);
        }
        // The button itself stays hidden on the Quest HUD.
        EXPECT_FALSE(hud()->getFreeCoinButton()->isVisible());
    }
    // A popup closed over the puzzle brings the badge up to date.
    me_iMiniRollCount = 2;
    me_bDailyBonusAvailable = false;
    tapNode(hud()->getPlusButton(), 1.f);
    ASSERT_EQ(RecordedPopUp::opened().back().first, 2);
    tapNode(findByName(runningScene(), "PopUpButton"), 1.f);
    EXPECT_TRUE(hud()->getTicketBadge().badge->isVisible());
    EXPECT_EQ(hud()->getTicketBadge().label->getString(), "2");
}

TEST_F(WidgetsTest, TheHintExperimentShowsOneButtonThatSpendsTheBalanceOrOffersMore) {
    me_bExperiment1Enabled = true;
    setHints(2);
    playQuestFromHome();
    EXPECT_FALSE(hud()->getHintButton()->isVisible());
    EXPECT_FALSE(hud()->getSkipButton()->isVisible());
    EXPECT_FALSE(hud()->getPlusButton()->isVisible());
    ASSERT_TRUE(hud()->getFreeHintButton()->isVisible());
    EXPECT_EQ(hud()->getFreeHintCountLabel()->getString(), "2");
    tapNode(hud()->getFreeHintButton());
    EXPECT_EQ(wallet()->getHintCount(), 1);
    EXPECT_EQ(hud()->getFreeHintCountLabel()->getString(), "1");
    EXPECT_EQ(answered().size(), 1u);
    EXPECT_EQ(hud()->getHintsUsed(), 1);
    // The second tap empties the balance, which the offers below depend on.
    tapNode(hud()->getFreeHintButton());
    EXPECT_EQ(hud()->getFreeHintCountLabel()->getString(), "0");
    EXPECT_EQ(answered().size(), 2u);

    // With none left: the offers take turns while online, the coin offer
    // offline (the turn kept).
    const struct {
        bool online;
        int popup;
        int next;
    } rows[] = {{true, 45, 1}, {true, 51, 2}, {false, 45, 2}, {true, 45, 3}};
    // The stored turn picks the offer: 0 gives 45, 1 gives 51, 2 gives 45 again. Had the offline
    // tap moved the turn on to 3, the last row would meet 51 instead of 45.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.popup);
        bridge->setOnline(row.online);
        tapNode(hud()->getFreeHintButton(), 1.f);
        ASSERT_FALSE(RecordedPopUp::opened().empty());
        EXPECT_EQ(RecordedPopUp::opened().back().first, row.popup);
        EXPECT_EQ(store()->getIntegerForKey("HINTS_SECOND_PRIORITY"), row.next);
        // The offer pauses the puzzle, and it has to be closed again before the next row can tap
        // the button.
        EXPECT_EQ(state(), eGameState_Paused);
        tapNode(findByName(runningScene(), "PopUpButton"), 1.f);
        EXPECT_EQ(state(), eGameState_Playing);
    }
    EXPECT_EQ(answered().size(), 2u);
    EXPECT_EQ(wallet()->getHintCount(), 0);
}

TEST_F(WidgetsTest, TheChallengeShowsTheVariantHintButtonInPlaceOfTheHintButton) {
    me_bExperiment1Enabled = true;
    me_iFourLetterCValue = 2;
    setCoins(100);
    setHints(1);
    openHome();
    tapNode(home()->getChallengeButton(), 0.5f);
    // Looked up afresh on each call, because the running scene changes while frames are stepped;
    // it is null until the Challenge scene has taken over.
    auto run = [this] { return dynamic_cast<Quilo_RushGameScene*>(runningScene()); };
    for (int i = 0; i < 400 && !(run() != nullptr && run()->getHudLayer()->isClockRunning()); ++i) stepFrames(1);
    ASSERT_NE(run(), nullptr);
    stepSeconds(0.6f);
    Quilo_RushHudLayer* rush = run()->getHudLayer();
    EXPECT_FALSE(rush->getHintButton()->isVisible());
    ASSERT_TRUE(rush->getFreeHintButton()->isVisible());
    EXPECT_EQ(rush->getFreeHintCountLabel()->getString(), "1");
    // This stored number goes up by one as the wallet's balance goes down from 1 to 0, so it is
    // compared with its value before the tap.
    const int hints = store()->getIntegerForKey("QUILO_HINTS");
    tapNode(rush->getFreeHintButton());
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_EQ(rush->getFreeHintCountLabel()->getString(), "0");
    EXPECT_EQ(store()->getIntegerForKey("QUILO_HINTS"), hints + 1);
    EXPECT_EQ(run()->getGameLayer()->getAnswerManager()->getAnsweredString().size(), 1u);
}

}  // namespace
}  // namespace quilo_test
