// A new player's first puzzle: the clue overlay, the answer step's rings,
// the try-by-yourself card after it, and the one-time sign-in offer.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "engine/2d/Label.h"
#include <tuple>
#include "games/wordhunt/TutorialManager.h"
#include "games/wordhunt/ZD_TutorialManager.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class TutorialTest : public WordHuntTest {
protected:
    Node* ringOf(ClueLetterTile* tile) const { return tile->getClueLetterSprite()->getChildByTag(1); }
    // The tile the green ring marks, or null.
    ClueLetterTile* ringed() const {
        for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) {
            if (ringOf(t) != nullptr) return t;
        }
        return nullptr;
    }
};

TEST_F(TutorialTest, ANewPlayerIsTaughtTheFirstPuzzleAndCanFinishIt) {
    writeStandardContent();
    newPlayer();
    openQuest();
    // The clue overlay holds the game.
    TutorialManager* tutorial = hud()->getTutorialManager();
    ASSERT_NE(tutorial->getCurrentTutorial(), nullptr);
    EXPECT_EQ(state(), eGameState_Paused);
    EXPECT_FALSE(hud()->getBackButton()->isEnabled());
    EXPECT_TRUE(hud()->IsTutorial());
    auto* overlay = dynamic_cast<TutorialClue*>(tutorial->getCurrentTutorial());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(textOf(overlay->getGuessLabel()), "Guess the answer from the clue");
    // Taps in its first second do nothing (the screen was built 1.5 s ago,
    // the overlay 0.9 s ago).
    tap(Vec2(384.f, 300.f));
    EXPECT_EQ(tutorial->getCurrentTutorial(), overlay);
    stepSeconds(0.2f);
    EXPECT_TRUE(tutorial->isTouchEnabled());
    // A tap on a tile under the overlay goes to the tutorial, not the grid.
    ClueLetterTile* c = freeTile("C");
    tap(worldCenter(c->getClueLetterSprite()));
    EXPECT_FALSE(c->GetSelected());
    tap(Vec2(384.f, 300.f));  // a second tap while it leaves does nothing
    stepSeconds(0.7f);
    EXPECT_EQ(tutorial->getCurrentTutorial(), nullptr);
    EXPECT_FALSE(me_bTutorialClue);
    EXPECT_FALSE(store()->getBoolForKey("TUTORIAL_CLUE"));
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_TRUE(hud()->getBackButton()->isEnabled());

    // The answer step: the green ring sits on the tile of the next slot.
    ASSERT_NE(ringed(), nullptr);
    EXPECT_EQ(ringed()->getClueLetter(), "C");
    tapTile(ringed());
    ASSERT_NE(ringed(), nullptr);
    EXPECT_EQ(ringed()->getClueLetter(), "A");
    // A wrong letter gets a red ring, which goes when it is taken back.
    ClueLetterTile* wrong = nullptr;
    for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) {
        if (!t->GetSelected() && t->getClueLetter() != "A" && t->getClueLetter() != "T") wrong = t;
    }
    ASSERT_NE(wrong, nullptr);
    tapTile(wrong);
    ASSERT_NE(ringOf(wrong), nullptr);
    EXPECT_EQ(ringOf(wrong)->getColor(), Color3B(255, 0, 0));
    tapTile(wrong);
    EXPECT_EQ(ringOf(wrong), nullptr);
    // The back key does nothing during the tutorial.
    backKey();
    EXPECT_EQ(state(), eGameState_Playing);

    solveRemaining();
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_FALSE(me_bTutorialAnswer);
    EXPECT_FALSE(store()->getBoolForKey("TUTORIAL_ANSWER"));

    // After the answer flow: the try-by-yourself card, not the next puzzle.
    GameScene* first = quest();
    stepSeconds(3.5f);
    ASSERT_EQ(quest(), first);
    ZD_TutorialManager* cards = hud()->getOverlayTutorialManager();
    ASSERT_NE(cards, nullptr);
    ASSERT_NE(cards->getCard(), nullptr);
    EXPECT_NE(findByText(cards->getCard(), "Now try by yourself!"), nullptr);
    EXPECT_TRUE(store()->getBoolForKey("TRYURSELFTUT"));
    EXPECT_FALSE(hud()->getBackButton()->isEnabled());
    tap(Vec2(100.f, 100.f));
    EXPECT_TRUE(store()->getBoolForKey("ISFIRSTNEWTUT"));
    stepFrames(2);
    ASSERT_NE(quest(), first);
    // The next screen carries no card manager and starts the next puzzle.
    EXPECT_EQ(hud()->getOverlayTutorialManager(), nullptr);
    stepSeconds(1.f);
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_EQ(gameId(), 4);
}

TEST_F(TutorialTest, WithOnlyTheAnswerStepDueItStartsAtOnce) {
    writeStandardContent();
    newPlayer();
    me_bTutorialClue = false;
    openQuest();
    EXPECT_EQ(hud()->getTutorialManager()->getCurrentTutorial(), nullptr);
    EXPECT_EQ(state(), eGameState_Playing);
    ASSERT_NE(ringed(), nullptr);
    EXPECT_EQ(ringed()->getClueLetter(), "C");
}

TEST_F(TutorialTest, BothStepsDoneMarksTheTutorialComplete) {
    writeStandardContent();
    newPlayer();
    me_bTutorialClue = false;
    me_bTutorialAnswer = false;
    openQuest();
    EXPECT_TRUE(store()->getBoolForKey("TUTORIAL_COMPLTE"));
    EXPECT_EQ(ringed(), nullptr);
}

TEST_F(TutorialTest, TheSignInOfferComesOnceAfterTheFifthPuzzle) {
    struct Case {
        int played;
        bool online;
        bool signedIn;
        bool opens;
        bool offerCleared;
    };
    const std::vector<Case> cases = {
        {5, true, false, true, true}, {4, true, false, false, false}, {6, true, false, false, false},
        {5, false, false, false, false}, {5, true, true, false, true},
    };
    writeStandardContent();
    for (const Case& c : cases) {
        store()->setBoolForKey("FirstTimeSignIn", true);
        store()->setIntegerForKey("TotalPuzzlePlayed", c.played);
        me_iTotalPuzzlePlayed = c.played;
        me_bIsShutter = false;
        bridge->setOnline(c.online);
        bridge->setSignedIn(c.signedIn);
        RecordedPopUp::opened().clear();
        openQuest();
        SCOPED_TRACE(std::to_string(c.played) + (c.online ? " online" : " offline") + (c.signedIn ? " signed in" : ""));
        EXPECT_EQ(openedPopUps(), c.opens ? std::vector<int>{22} : std::vector<int>{});
        EXPECT_EQ(store()->getBoolForKey("FirstTimeSignIn"), !c.offerCleared);
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    }
}

TEST_F(TutorialTest, TheExploreCardStaysOffUnlessTutorialsAreEnabled) {
    writeStandardContent();
    store()->setBoolForKey("ISFIRSTNEWTUT", false);
    store()->setBoolForKey("ISShowSecondPart", true);
    me_bIsShutter = true;  // the card belongs to a screen brought by the shutter
    openQuest();
    ASSERT_NE(hud()->getOverlayTutorialManager(), nullptr);
    EXPECT_EQ(hud()->getOverlayTutorialManager()->getCard(), nullptr);
    EXPECT_FALSE(hud()->isOverlayActive());

    // Switched on, the card covers the screen; "Continue" keeps the puzzle.
    me_bIsEnableTutorial = true;
    openQuest();
    ZD_TutorialManager* cards = hud()->getOverlayTutorialManager();
    ASSERT_NE(cards->getCard(), nullptr);
    EXPECT_TRUE(hud()->isOverlayActive());
    EXPECT_NE(findByText(cards->getCard(), "FOUR LETTERS"), nullptr);
    EXPECT_NE(findByText(cards->getCard(), "Four Letters"), nullptr);
    // Touches on the board are ignored while it is up.
    ClueLetterTile* tile = board()->getClueGrid()->getClueLetterTileArray().front();
    tap(worldCenter(tile->getClueLetterSprite()));
    EXPECT_FALSE(tile->GetSelected());
    GameScene* screen = quest();
    tapButton(findByName(cards->getCard(), "ContinueButton"));
    stepSeconds(0.7f);
    EXPECT_EQ(cards->getPressedButton(), "PlayNow");
    EXPECT_EQ(cards->getCard(), nullptr);
    EXPECT_FALSE(hud()->isOverlayActive());
    EXPECT_TRUE(store()->getBoolForKey("ISFIRSTNEWTUT"));
    EXPECT_FALSE(store()->getBoolForKey("ISShowSecondPart"));
    EXPECT_EQ(quest(), screen);
}

TEST_F(TutorialTest, TheIntroductionCardsRecordTheirButtons) {
    Scene* scene = runScene();
    auto* cards = new ZD_TutorialManager();
    cards->autorelease();
    scene->addChild(cards);
    using Show = void (ZD_TutorialManager::*)(const std::function<void()>&, const Vec2&);
    const std::vector<std::tuple<Show, std::string, std::string>> cases = {
        {&ZD_TutorialManager::ShowTutorForWordHunt, "KeepExploreButton", "KeepExplore"},
        {&ZD_TutorialManager::ShowTutorForWordSearch, "SkipIntroButton", "KeepExplore"},
        {&ZD_TutorialManager::ShowTutorForQuilo, "SkipIntroButton", "SkipIntro"},
        {&ZD_TutorialManager::ShowTutorForLudo, "GotItButton", "GotIt"},
    };
    for (const auto& c : cases) {
        int ended = 0;
        (cards->*std::get<0>(c))([&ended]() { ++ended; }, Vec2(384.f, 600.f));
        ASSERT_NE(cards->getCard(), nullptr);
        stepSeconds(1.1f);  // it fades in
        tapButton(findByName(cards->getCard(), std::get<1>(c)));
        stepSeconds(0.7f);
        EXPECT_EQ(cards->getPressedButton(), std::get<2>(c));
        EXPECT_EQ(cards->getCard(), nullptr);
        EXPECT_EQ(ended, 1) << std::get<1>(c);
    }
    int shaken = 0;
    cards->shake_phone_tutorial([&shaken]() { ++shaken; });
    tapButton(findByName(cards->getCard(), "OkayButton"));
    stepSeconds(1.f);
    EXPECT_EQ(shaken, 1);
}

}  // namespace
}  // namespace wordhunt_test
