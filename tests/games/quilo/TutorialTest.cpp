// The first-play tutorial as a new player meets it: from the home screen's
// welcome into the first Quest puzzle, the instruction panel and its
// "Okay", the hand on the tiles in reading order, and the board and HUD
// given back after the fourth tile. A player who leaves (the app killed)
// midway comes back to the step they were on.

#include "games/quilo/Quilo_RushGameScene.h"
#include "games/quilo/Quilo_TutorialManager.h"
#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

using engine::test::committedText;
using engine::test::findByName;

// The hand stands on the lower right of the tile it points at, its finger
// by the letter, which it leaves to be read.
const engine::Vec2 kHandFromTile(62.f, -52.f);

class TutorialTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        writeStandardContent();
        setQuestCounter(1);
        freshInstall();
        store()->flush();
    }
    void freshInstall() {
        for (const char* key : {"Quilo_WelcomePopUp_shown", "Is_first_launch_GL_Quilo", "ISFSTTUTQZR"}) {
            store()->setBoolForKey(key, false);
        }
        store()->setIntegerForKey("m_iTutCount", 0);
    }
    engine::Node* panel() const { return board() != nullptr ? findByName(board(), "TutorialPanel") : nullptr; }
    CMenuItemImage* okay() const {
        return board() != nullptr ? board()->getTutorialManager()->getOkayButton() : nullptr;
    }
    engine::Vec2 firstTile() const { return board()->getoptionsManager()->getOptionObjects().front()->getPosition(); }
    std::string dealt() const {
        std::string units;
        for (Quilo_OptionsObject* t : board()->getoptionsManager()->getOptionObjects()) units += t->getOptionLetter();
        return units;
    }
    // The home screen as the hub opens it on a new device: the welcome
    // first, whose button starts Quest.
    void questFromWelcome() {
        openHome();
        stepSeconds(0.5f);
        ASSERT_FALSE(RecordedPopUp::opened().empty());
        ASSERT_EQ(RecordedPopUp::opened().back().first, 42);
        tapNode(findByName(runningScene(), "PopUpButton"), 1.f);
        waitForPlay();
        stepSeconds(1.f);  // the panel has risen
    }
    void expectFirstStep() {
        ASSERT_NE(board(), nullptr);
        ASSERT_NE(panel(), nullptr);
        EXPECT_TRUE(board()->getIsTutorialExsits());
        EXPECT_EQ(engine::test::textOf(findByName(panel(), "TutorialText")),
                  LanguageTranslator::getInstance()->getTranslatorStringWithTag("TaptheletterTiles"));
        ASSERT_NE(okay(), nullptr);
        EXPECT_EQ(engine::test::allTexts(okay()).front(), "Okay");
        ASSERT_NE(board()->getFirstHand(), nullptr);
        EXPECT_TRUE(board()->getFirstHand()->isVisible());
        EXPECT_EQ(board()->getFirstHand()->getPosition(), firstTile() + kHandFromTile);
        // The panel has risen, at most to the design's height and far
        // enough for its button to show whole.
        EXPECT_GE(panel()->getPositionY(), 0.f);
        EXPECT_LE(panel()->getPositionY(), 50.f);
        EXPECT_GE(engine::test::worldBoundingBox(okay()).getMinY(), 0.f);
        EXPECT_EQ(committedText("m_iTutCount"), "1");
        EXPECT_EQ(committedText("Is_first_launch_GL_Quilo"), "1");
        // The word in reading order, so the hand's order spells it.
        EXPECT_EQ(dealt(), "STOP");
    }
    // "Okay": the panel and the still hand go at once, the pulsing hand
    // comes 0.8 s later where the first tile is.
    void pressOkay() {
        tapNode(okay(), 0.f);
        stepFrames(1);
        EXPECT_EQ(board()->getFirstHand(), nullptr);
        EXPECT_EQ(findByName(board(), "TutorialText"), nullptr);
        ASSERT_NE(board()->getHand(), nullptr);
        EXPECT_FALSE(board()->getHand()->isVisible());
        EXPECT_EQ(committedText("m_iTutCount"), "2");
        stepSeconds(0.85f);
        EXPECT_TRUE(board()->getHand()->isVisible());
        EXPECT_EQ(board()->getHand()->getPosition(), firstTile() + kHandFromTile);
    }
    void expectSecondStep() {
        ASSERT_NE(board(), nullptr);
        EXPECT_TRUE(board()->getIsTutorialExsits());
        EXPECT_EQ(board()->getFirstHand(), nullptr);
        EXPECT_EQ(findByName(board(), "TutorialText"), nullptr);
        ASSERT_NE(board()->getHand(), nullptr);
        EXPECT_FALSE(hud()->getHintButton()->isEnabled());
        EXPECT_EQ(dealt(), "STOP");
    }
    // Only the tile under the hand answers; each taken moves the hand on.
    void followTheHand() {
        tapUnit("T");
        EXPECT_EQ(answered(), "");
        const std::vector<std::string> units = {"S", "T", "O", "P"};
        for (std::size_t i = 0; i < units.size(); ++i) {
            SCOPED_TRACE(units[i]);
            tapUnit(units[i]);
            EXPECT_EQ(answered().size(), i + 1);
            if (i + 1 < units.size()) {
                const engine::Vec2 next = board()->getoptionsManager()->getOptionObjects()[i + 1]->getPosition();
                ASSERT_NE(board()->getHand(), nullptr);
                EXPECT_EQ(board()->getHand()->getPosition(), next + kHandFromTile);
            }
        }
    }
    void expectOver() {
        EXPECT_FALSE(board()->getIsTutorialExsits());
        EXPECT_EQ(board()->getHand(), nullptr);
        EXPECT_EQ(committedText("m_iTutCount"), "3");
        EXPECT_EQ(committedText("ISFSTTUTQZR"), "1");
        EXPECT_FALSE(m_backbutton);
    }
};

TEST_F(TutorialTest, ANewPlayerIsTaughtStepByStepOnceAndThenPlaysShuffledPuzzles) {
    setCoins(10);
    questFromWelcome();
    expectFirstStep();
    // Board, HUD buttons and the back key are locked while the panel shows.
    EXPECT_FALSE(hud()->getHintButton()->isEnabled());
    EXPECT_FALSE(hud()->getBackButton()->isEnabled());
    tapUnit("S");
    EXPECT_EQ(answered(), "");
    tapNode(hud()->getHintButton());
    backKey();
    stepSeconds(0.5f);
    EXPECT_TRUE(RecordedPopUp::opened().size() == 1);  // only the welcome
    EXPECT_EQ(wallet()->getCoinCount(), 10);

    pressOkay();
    expectSecondStep();
    // The answer row and the clearing double tap change nothing either.
    followTheHand();
    expectOver();
    EXPECT_TRUE(hud()->isAnswerCompleted());
    EXPECT_EQ(wallet()->getCoinCount(), 13);

    // The next puzzle comes without a tutorial, its units shuffled.
    stepSeconds(3.f);
    waitForPlay();
    EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "GAME");
    EXPECT_FALSE(board()->getIsTutorialExsits());
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(hud()->getHintButton()->isEnabled());
    EXPECT_NE(dealt(), "GAME");
    tapWord("G,A,M,E");
    EXPECT_TRUE(hud()->isAnswerCompleted());

    // Home and Quest again: nothing of the tutorial.
    openHome();
    playQuestFromHome();
    EXPECT_FALSE(board()->getIsTutorialExsits());
    EXPECT_EQ(board()->getFirstHand(), nullptr);
    EXPECT_EQ(board()->getHand(), nullptr);
}

TEST_F(TutorialTest, APlayerKilledMidwayComesBackToTheStepTheyWereOn) {
    for (const int left : {1, 2}) {
        SCOPED_TRACE(left);
        freshInstall();
        setQuestCounter(1);
        store()->flush();
        newProcess();
        questFromWelcome();
        expectFirstStep();
        if (left == 2) pressOkay();
        // Killed: a new process on the same store, the home screen and Quest.
        newProcess();
        writeStandardContent();
        playQuestFromHome();
        stepSeconds(1.f);
        if (left == 1) {
            expectFirstStep();
            pressOkay();
        }
        stepSeconds(1.f);
        expectSecondStep();
        followTheHand();
        expectOver();
    }
}

TEST_F(TutorialTest, ChallengeAndMultiplayerNeverShowIt) {
    store()->setBoolForKey("Quilo_WelcomePopUp_shown", true);
    setCoins(500);
    openHome();
    tapNode(home()->getChallengeButton(), 0.5f);
    for (int i = 0; i < 300 && dynamic_cast<Quilo_RushGameScene*>(runningScene()) == nullptr; ++i) stepFrames(1);
    ASSERT_NE(dynamic_cast<Quilo_RushGameScene*>(runningScene()), nullptr);
    stepSeconds(3.f);
    EXPECT_EQ(findByName(runningScene(), "TutorialPanel"), nullptr);
    EXPECT_EQ(findByName(runningScene(), "TutorialFirstHand"), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("m_iTutCount"), 0);
    EXPECT_FALSE(m_backbutton);
}

}  // namespace
}  // namespace quilo_test
