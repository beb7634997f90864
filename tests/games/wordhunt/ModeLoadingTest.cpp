// The Challenge and match loaders on the same files: the Challenge's id
// choice and puzzle counting, the match plan's positions and the opponent's
// values.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "backend/StatsController.h"
#include "common/SessionManager.h"
#include "engine/2d/Label.h"
#include "games/wordhunt/MenuLayer.h"
#include "games/wordhunt/MultiPlayer.h"
#include "games/wordhunt/MultiplayerGamescene.h"
#include "games/wordhunt/RushGameScene.h"
#include "games/wordhunt/progression/ProgressionManager.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

// Builds Challenge, match and quest boards from content written by each test, then checks which
// puzzle record was loaded and what the load left behind in the store, the level counter and the
// statistics queue. Each test writes its files, id list and flags first, because the loaders read
// them while the board is being built. The two board helpers return a layer whose puzzle has
// already been requested, so most checks follow without stepping a frame. Tests that depend on
// scheduled work or a running animation step the clock before they look.
class ModeLoadingTest : public WordHuntTest {
protected:
    // A Challenge board as the Challenge screen builds one.
    GameLayer* challengeBoard() {
        Scene* scene = runScene();
        auto* layer = new GameLayer(false, std::function<void()>());
        layer->autorelease();
        scene->addChild(layer);
        auto* hudLayer = new RushHudLayer();
        hudLayer->autorelease();
        scene->addChild(hudLayer);
        // The board and the HUD must know each other before LoadPuzzle, which is called on the HUD
        // but fills the board.
        layer->setHudLayer(hudLayer, 2);
        hudLayer->setGameLayer(layer);
        hudLayer->LoadPuzzle();
        return layer;
    }
    // A later puzzle of a match: the plan set by the test is kept.
    GameLayer* matchBoard() {
        // Both values are set before the scene is constructed, since its board already asks for a
        // puzzle during construction. With the read flag left on, the match would take a new plan
        // in place of the test's.
        me_bIsShutter = true;
        store()->setBoolForKey("READMULTIPLAYERDATA", false);
        auto* scene = new MultiplayerGamescene();
        scene->autorelease();
        runScene(scene);
        scene->getHud()->LoadPuzzle();
        return scene->getGameLayer();
    }
    std::string counters() { return StatsController::sharedController()->serializeCounterQueue(); }
};

TEST_F(ModeLoadingTest, AChallengeTakesTheIdAtTheIndexAndCountsItsPuzzle) {
    writeStandardContent();
    // The counter is compared with its value before the load, so the test does not depend on where
    // the fixture starts it.
    const int counter = me_iLevelEnglish;
    GameLayer* board = challengeBoard();
    EXPECT_EQ(board->getLevelManager()->m_iGameId, 3);
    EXPECT_EQ(board->getAnswerGrid()->getWordArray(), (std::vector<std::string>{"C,A,T"}));
    EXPECT_EQ(me_iLevelEnglish, counter + 1);
    EXPECT_NE(counters().find("game_start"), std::string::npos);
    // The store's quest id is not written by a plain Challenge load.
    EXPECT_EQ(store()->getIntegerForKey("GAMEIDWH"), 0);
}

TEST_F(ModeLoadingTest, AChallengeOnAPlayedIdHandsOverToTheQuestChoice) {
    writeStandardContent();
    StatsManager::getInstance()->updateQuestionNumbersInArrays();
    StatsManager::getInstance()->updateTheQuestionNumbers(3);
    // Recording moved the index on; put it back on the played id.
    writeQuestList({3, 3, 4, 5});
    // The list holds 3 twice, so stepping on by one entry would still meet a played id; the choice
    // has to pass both and settle on 4. Unlike a plain Challenge load, this road also stores the
    // chosen id.
    GameLayer* board = challengeBoard();
    EXPECT_EQ(board->getLevelManager()->m_iGameId, 4);
    EXPECT_EQ(store()->getIntegerForKey("GAMEIDWH"), 4);
}

TEST_F(ModeLoadingTest, StartingAChallengeOverASavedQuestBoardMovesTheCountersOnce) {
    writeStandardContent();
    store()->setBoolForKey("ACTIVE_GAME_ENGLISH", true);
    store()->setBoolForKey("FromChallengeNow", true);
    const int counter = me_iLevelEnglish;
    GameLayer* board = challengeBoard();
    EXPECT_FALSE(store()->getBoolForKey("FromChallengeNow"));
    // Once for the saved board, once for the loaded puzzle.
    EXPECT_EQ(me_iLevelEnglish, counter + 2);
    // The saved board uses up the first entry, so the Challenge gets id 4 where it would otherwise
    // get 3. The saved board itself stays marked active.
    EXPECT_EQ(board->getLevelManager()->m_iGameId, 4);
    EXPECT_TRUE(store()->getBoolForKey("ACTIVE_GAME_ENGLISH"));
}

// Only a load that finds a saved board clears FromChallengeNow; here no board is marked active, so
// the flag outlives the load.
TEST_F(ModeLoadingTest, AChallengeWithoutASavedBoardKeepsTheFlag) {
    writeStandardContent();
    store()->setBoolForKey("FromChallengeNow", true);
    challengeBoard();
    EXPECT_TRUE(store()->getBoolForKey("FromChallengeNow"));
}

TEST_F(ModeLoadingTest, AnUnreadableChallengeFileLeavesTheCounter) {
    withoutPackagedContent();
    // The JSON breaks off inside its first object, so no record can be read and the counter must
    // not move for a puzzle that never appeared.
    writeAsset("LevelData/EnglishData1.json", "[{");
    writeQuestList({3});
    const int counter = me_iLevelEnglish;
    challengeBoard();
    EXPECT_EQ(me_iLevelEnglish, counter);
}

TEST_F(ModeLoadingTest, MatchPlanIdsReadOnePositionEarlier) {
    std::vector<Puzzle> file1, file2, file3;
    for (int i = 0; i < 100; ++i) {
        // Each clue spells its file and record index, so the hint text alone tells which record
        // was read.
        file1.push_back(Puzzle{2, {"A,B,C"}, "D", "f1p" + std::to_string(i)});
        file2.push_back(Puzzle{2, {"A,B,C"}, "D", "f2p" + std::to_string(i)});
        file3.push_back(Puzzle{2, {"A,B,C", "D"}, "", "f3p" + std::to_string(i)});
    }
    file3[48] = Puzzle{3, {"A,B,C,D", "E,F,G,H,I"}, "J", "f3p48"};
    writePuzzleFile(1, file1);
    writePuzzleFile(2, file2);
    writePuzzleFile(3, file3);
    // Inside a file the record index is the id's place in its hundred less two: 250 gives 250 -
    // 200 - 2 = 48 in file 3. The first id of a hundred would fall to -1: id 1 stays on record 0,
    // while 101 takes record 99 of its own file.
    const std::vector<std::pair<int, std::string>> cases = {
        {2, "f1p0"}, {1, "f1p0"}, {100, "f1p98"}, {101, "f2p99"}, {250, "f3p48"},
    };
    for (const auto& c : cases) {
        MultiPlayer::getInstance()->setPlan({c.first});
        StatsController::sharedController()->serializeCounterQueue();
        store()->setIntegerForKey("BetEntryFee", 50);
        GameLayer* board = matchBoard();
        LevelManager* loader = board->getLevelManager();
        EXPECT_EQ(board->getClueGrid()->getHintText(), c.second) << c.first;
        EXPECT_EQ(loader->m_iGameId, 0);
        EXPECT_TRUE(loader->m_iAITime == 10 || loader->m_iAITime == 11);
        const std::string sent = counters();
        // The queued counter carries the id less one, for example 249 for plan id 250.
        EXPECT_NE(sent.find(std::to_string(c.first - 1)), std::string::npos) << sent;
    }
    // The last one had answers of 4 and 5 units.
    MultiPlayer::getInstance()->setPlan({250});
    GameLayer* last = matchBoard();
    // The total counts answer units only, 4 + 5 = 9; the extra letter J is left out.
    EXPECT_EQ(last->getLevelManager()->m_iTotalLetters, 9);
}

TEST_F(ModeLoadingTest, AnExhaustedMatchPlanEndsTheMatch) {
    writeStandardContent();
    MultiPlayer::getInstance()->setPlan({});
    store()->setIntegerForKey("OPPOSCORE", 3);
    store()->setIntegerForKey("PLAYERSCORE", 2);
    me_bIsShutter = true;
    store()->setBoolForKey("READMULTIPLAYERDATA", false);
    auto* scene = new MultiplayerGamescene();
    scene->autorelease();
    runScene(scene);
    // The board found no id while the scene was built, before it had a HUD:
    // the match ends by the score rule once the HUD is there.
    stepFrames(2);
    EXPECT_EQ(scene->getHud()->getAnsweredBy(), 3);
    EXPECT_TRUE(store()->getBoolForKey("READMULTIPLAYERDATA"));
    EXPECT_TRUE(scene->getGameLayer()->getClueGrid()->getClueLetterTileArray().empty());
}

TEST_F(ModeLoadingTest, AProgressionQuestLabelsItsCounterWithThePosition) {
    writePuzzleFile(5, {Puzzle{2, {"A,B,C"}, "D", "c"}});
    writeQuestList({417});
    ProgressionManager* progression = ProgressionManager::getInstance();
    progression->regions.push_back(std::make_unique<ProgressionRegionInfo>());
    progression->regions.back()->Region_id = 2;
    progression->levels.push_back(std::make_unique<ProgressionLevelInfo>());
    progression->levels.back()->Level_id = 5;
    progression->levels.back()->Questions = {400, 417};
    // The current pointers do not own their objects; the vectors' unique_ptrs do, so the entries
    // must stay in the lists while the board uses them.
    progression->currentRegion = progression->regions.back().get();
    progression->currentLevel = progression->levels.back().get();
    progression->currentQuestion = 1;
    Scene* scene = runScene();
    GameLayer* layer = embedQuest(scene).board;
    StatsController::sharedController()->serializeCounterQueue();
    stepSeconds(0.2f);
    EXPECT_EQ(layer->getLevelManager()->m_iGameId, 417);
    // The label joins region 2, level 5, the position counted from one and the quest id. Index 1
    // in {400, 417} is therefore written as 2, followed by 417.
    EXPECT_NE(counters().find("2_5_2_417"), std::string::npos);
}

TEST_F(ModeLoadingTest, TheOpponentMarksASlotPurpleAndBlinksItRed) {
    writeStandardContent();
    openQuest();
    AnswerLetterTile* slot = board()->getAnswerGrid()->getAnswerWordArray()[0]->getAnswerLetterTileArray()[1];
    slot->setAnswerTileColor(true);
    ASSERT_NE(slot->getMarkSprite(), nullptr);
    EXPECT_EQ(slot->getMarkSprite()->getColor(), Color3B(193, 0, 255));
    EXPECT_EQ(slot->getMarkSprite()->getPosition(), slot->getPosition());
    slot->setAnswerTileRed(false);
    EXPECT_EQ(slot->getMarkSprite()->getColor(), Color3B(255, 0, 0));
    // The red is temporary: 0.8 seconds outlast the blink, after which the slot is purple again
    // and still marked. Only setAnswerTileColor(false) removes the mark sprite.
    stepSeconds(0.8f);
    EXPECT_EQ(slot->getMarkSprite()->getColor(), Color3B(193, 0, 255));
    EXPECT_TRUE(slot->isMarked());
    slot->ShowLetterTile();
    EXPECT_EQ(textOf(slot->getLetterLabel()), "A");
    slot->setAnswerTileColor(false);
    EXPECT_EQ(slot->getMarkSprite(), nullptr);
    EXPECT_FALSE(slot->isMarked());
}

}  // namespace
}  // namespace wordhunt_test
