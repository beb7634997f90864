// A quest puzzle played through the screen: opening, tapping the answer,
// the completion's coins, XP, statistics and analytics, the rows moving
// away, the shutter and the next puzzle on a new scene.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "common/ShutterAnimation.h"
#include "engine/2d/Label.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/platform/Device.h"
#include <set>
#include "engine/base/Director.h"
#include "stats/AchievementManager.h"
#include "tests/support/SyncCounter.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class QuestFlowTest : public WordHuntTest {};

TEST_F(QuestFlowTest, OpensOnTheFirstUnplayedPuzzleWithItsBoard) {
    writeStandardContent();
    openQuest();
    ASSERT_NE(board(), nullptr);
    EXPECT_EQ(me_eGameMode, 1);
    EXPECT_EQ(gameId(), 3);
    EXPECT_EQ(store()->getIntegerForKey("GAMEIDWH"), 3);
    EXPECT_EQ(answerWords(), (std::vector<std::string>{"C,A,T"}));
    // Three answer units and one of the two extras fill the 2 x 2 grid.
    std::multiset<std::string> letters;
    for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) letters.insert(t->getClueLetter());
    EXPECT_EQ(letters.size(), 4u);
    EXPECT_EQ(letters.count("C") + letters.count("A") + letters.count("T"), 3u);
    EXPECT_EQ(letters.count("X") + letters.count("Z"), 1u);
    EXPECT_EQ(textOf(board()->getClueGrid()->getHintLabel()), "A pet that purrs");
    EXPECT_EQ(state(), eGameState_Playing);
    EXPECT_EQ(store()->getStringForKey("LanguageLevel"), "Level_0001");
    ASSERT_GE(bridge->countEvents("LevelsPlayed"), 1);
}

TEST_F(QuestFlowTest, SolvingGrantsCoinsXpStatisticsAndLoadsTheNextPuzzle) {
    writeStandardContent();
    setCoins(100);
    me_iLevelEnglish = 1;
    openQuest();
    GameScene* first = quest();
    store()->setBoolForKey("ACTIVE_GAME_ENGLISH", true);
    const int xpBefore = store()->getIntegerForKey("ENGLISH_XP_COUNT");

    tapLetter("C");
    tapLetter("A");
    EXPECT_EQ(state(), eGameState_Playing);
    tapLetter("T");

    // Solved: round over, coins granted, the store and statistics updated.
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_TRUE(hud()->IsContinue());
    EXPECT_EQ(wallet()->getCoinCount(), 105);
    EXPECT_FALSE(store()->getBoolForKey("ACTIVE_GAME_ENGLISH"));
    EXPECT_EQ(store()->getIntegerForKey("WHQNO"), 1);
    EXPECT_EQ(me_iPuzzleCount, 1);
    const auto completed = bridge->lastFir("WordHunt_ENGLISHCompleted");
    ASSERT_TRUE(completed.has_value());
    EXPECT_EQ(completed->texts, (std::vector<std::string>{"GameMode", "Quest", "WordNo", "3", "", ""}));
    EXPECT_EQ(completed->numbers[2], (std::pair<std::string, int>{"ZandriEarned", 5}));
    ASSERT_TRUE(bridge->lastFir("WordHuntQuest").has_value());
    EXPECT_EQ(bridge->lastFir("WordHuntQuest")->texts[5], "false");
    ASSERT_TRUE(bridge->lastFir("ZandriEarned").has_value());
    EXPECT_EQ(bridge->lastFir("ZandriEarned")->texts[3], "WordHuntQuest");

    // The rows move for 2 s, the shutter closes, the level check runs and
    // the next puzzle comes on a new scene.
    stepSeconds(2.2f);
    EXPECT_FALSE(hud()->IsContinue());
    stepSeconds(1.0f);
    ASSERT_NE(quest(), nullptr);
    EXPECT_NE(quest(), first);
    EXPECT_TRUE(me_bIsShutter);
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), xpBefore + 1);
    EXPECT_EQ(store()->getIntegerForKey("TotalPuzzlePlayed"), 11);
    EXPECT_EQ(bridge->countEvents("LevelsCompleted"), 1);
    EXPECT_EQ(gameId(), 4);
    EXPECT_EQ(answerWords(), (std::vector<std::string>{"D,O,G"}));
    // The played id is in WH_GD and the puzzle in the statistics file.
    EXPECT_NE(readWritable("WH_GD").find("3"), std::string::npos);
    EXPECT_FALSE(readWritable("StatsData.json").empty());

    // The new screen opens its shutter and starts play.
    stepSeconds(1.0f);
    EXPECT_EQ(state(), eGameState_Playing);
    solve();
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_EQ(wallet()->getCoinCount(), 110);
}

// A solved puzzle writes the played ids, the statistics and the coins'
// commit during play: the engine thread syncs none of them, it hands every
// sync to the workers.
TEST_F(QuestFlowTest, TheFilesASolvedPuzzleWritesAreSyncedOffTheEngineThread) {
    writeStandardContent();
    openQuest();
    const std::string before = readWritable("WH_GD");
    // The store's first sync (which takes its directory) behind us.
    ASSERT_TRUE(store()->flushNow());
    SyncCounter syncs;
    solve();
    stepSeconds(1.f);
    EXPECT_NE(readWritable("WH_GD"), before);
    EXPECT_EQ(syncs.onThisThread(), 0) << syncs.log();
    EXPECT_TRUE(FileUtils::getInstance()->waitUntilSynced());
    EXPECT_TRUE(store()->waitUntilSynced());
    EXPECT_NE(syncs.log().find(writablePath() + "UserDefault.sqlite-wal"), std::string::npos) << syncs.log();
    EXPECT_NE(syncs.log().find(writablePath() + "WH_GD"), std::string::npos) << syncs.log();
    EXPECT_NE(syncs.log().find(writablePath() + "StatsData.json"), std::string::npos) << syncs.log();
}

TEST_F(QuestFlowTest, ATapWhileTheRowsMoveFinishesTheAnimationOnce) {
    writeStandardContent();
    openQuest();
    solve();
    ASSERT_TRUE(hud()->IsContinue());
    tap(Vec2(384.f, 100.f));
    EXPECT_FALSE(hud()->IsContinue());
    ShutterAnimation* shutter = hud()->getShutterAnimation();
    EXPECT_EQ(shutter->getShutterAnimationType(), eShutterAnimationType_Close);
    // The rows' own end and the back key change nothing more.
    backKey();
    stepSeconds(2.5f);
    EXPECT_EQ(bridge->countEvents("LevelsCompleted"), 1);
}

TEST_F(QuestFlowTest, AWrongAnswerFlashesVibratesReportsAndLocksTheTiles) {
    writePuzzleFile(1, {Puzzle{2, {"C,A,T"}, "X", "A pet"}});
    writeQuestList({2});
    openQuest();
    Device::clearVibrations();
    tapLetter("C");
    tapLetter("A");
    tapLetter("X");
    ClueGrid* grid = board()->getClueGrid();
    EXPECT_EQ(grid->getWrongAnswers(), 1);
    EXPECT_FALSE(grid->isInputEnabled());
    EXPECT_EQ(Device::getVibrations(), (std::vector<float>{0.5f}));
    // A tap on the last free tile is refused during the 0.6 s pause.
    ClueLetterTile* t = freeTile("T");
    ASSERT_NE(t, nullptr);
    tap(worldCenter(t->getClueLetterSprite()));
    EXPECT_FALSE(t->GetSelected());
    stepSeconds(0.5f);
    EXPECT_TRUE(grid->isInputEnabled());
    // The wrong letter goes back by a tap on its slot, then the right one in.
    AnswerLetterTile* third = board()->getAnswerGrid()->getAnswerWordArray()[0]->getAnswerLetterTileArray()[2];
    tapSlot(third);
    EXPECT_FALSE(third->HasContain());
    EXPECT_TRUE(board()->getAnswerGrid()->didTouched());
    tapLetter("T");
    EXPECT_EQ(state(), eGameState_RoundOver);
}

TEST_F(QuestFlowTest, RepeatedWrongAnswersOfferTheSkip) {
    struct Case {
        std::string answer;  // units
        int offerAt;         // the wrong answer that offers it
    };
    const std::vector<Case> cases = {{"A,B,C,D,E,F,G,H", 6}, {"A,B,C,D,E,F", 8}, {"A,B,C", 10}};
    for (const Case& c : cases) {
        writePuzzleFile(1, {Puzzle{3, {c.answer}, "1,2,3,4,5,6,7,8,9", "c"}});
        writeQuestList({3});
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
        openQuest();
        const std::size_t units = LevelManager::split(c.answer, ',').size();
        ClueGrid* grid = board()->getClueGrid();
        for (int wrong = 1; wrong <= c.offerAt + 1; ++wrong) {
            // A digit in the first slot makes any full answer wrong.
            ClueLetterTile* digit = nullptr;
            for (ClueLetterTile* t : grid->getClueLetterTileArray()) {
                if (std::isdigit(static_cast<unsigned char>(t->getClueLetter()[0]))) digit = t;
            }
            tapTile(digit);
            for (std::size_t k = 1; k < units; ++k) {
                for (ClueLetterTile* t : grid->getClueLetterTileArray()) {
                    if (!t->GetSelected()) {
                        tapTile(t);
                        break;
                    }
                }
            }
            stepSeconds(0.7f);
            EXPECT_EQ(grid->getWrongAnswers(), wrong);
            EXPECT_EQ(grid->IsSkipOptionAvailable(), wrong >= c.offerAt) << c.answer << " " << wrong;
            tapButton(hud()->getClearButton());
        }
    }
}

TEST_F(QuestFlowTest, ClearTakesBackEveryPlacedLetter) {
    writeStandardContent();
    openQuest();
    tapLetter("C");
    CMenuItemImage* clear = hud()->getClearButton();
    ASSERT_TRUE(clear->isVisible());
    tapLetter("A");
    tapButton(clear);
    EXPECT_FALSE(board()->getAnswerGrid()->HasContain());
    EXPECT_FALSE(clear->isVisible());
    for (ClueLetterTile* t : board()->getClueGrid()->getClueLetterTileArray()) EXPECT_FALSE(t->GetSelected());
}

TEST_F(QuestFlowTest, SceneReplacementFromAnActionAndTheTexturePurgeAreSafe) {
    writeStandardContent();
    openQuest();
    GameScene* first = quest();
    first->retain();
    // The next-puzzle step runs inside an action callback (the progress
    // bar's sequence) and replaces the scene from there.
    solve();
    stepSeconds(3.5f);
    ASSERT_NE(quest(), first);
    // The old scene is gone from the director; the new one's sprites still
    // hold their textures after the purge in the old scene's destructor.
    first->release();
    stepFrames(2);
    ClueLetterTile* tile = board()->getClueGrid()->getClueLetterTileArray().front();
    ASSERT_NE(tile->getClueLetterSprite()->getTexture(), nullptr);
    EXPECT_GT(tile->getClueLetterSprite()->getTexture()->getPixelsWide(), 0);
    stepFrames(2);
}

TEST_F(QuestFlowTest, TheEmbeddedScreenCountsXpButGrantsNoCoinsAndNoLevelUp) {
    writeStandardContent();
    setCoins(50);
    store()->setIntegerForKey("LEVEL_ENGLISH_PLAYER", 0);
    store()->setIntegerForKey("ENGLISH_XP_COUNT", 7);
    int solved = 0;
    Scene* scene = runScene();
    const EmbeddedQuest embeddedQuest = embedQuest(scene, [&solved]() { ++solved; });
    GameLayer* layer = embeddedQuest.board;
    HudLayer* embedded = embeddedQuest.hud;
    stepSeconds(0.2f);
    EXPECT_EQ(embedded->getShutterAnimation(), nullptr);
    EXPECT_EQ(state(), eGameState_Playing);
    const float rowY = layer->getAnswerGrid()->getAnswerWordArray()[0]->getAnswerLetterTileArray()[0]
                           ->getLetterTileSprite()->getPositionY();
    for (const std::string& unit : LevelManager::split(layer->getAnswerGrid()->getWordArray()[0], ',')) {
        for (ClueLetterTile* t : layer->getClueGrid()->getClueLetterTileArray()) {
            if (!t->GetSelected() && t->getClueLetter() == unit) {
                tap(worldCenter(t->getClueLetterSprite()));
                stepSeconds(0.25f);
                break;
            }
        }
    }
    EXPECT_EQ(solved, 1);
    EXPECT_EQ(wallet()->getCoinCount(), 50);
    stepSeconds(3.f);
    EXPECT_FLOAT_EQ(layer->getAnswerGrid()->getAnswerWordArray()[0]->getAnswerLetterTileArray()[0]
                        ->getLetterTileSprite()->getPositionY(),
                    rowY);
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), 8);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ENGLISH_PLAYER"), 0);
    EXPECT_TRUE(RecordedPopUp::opened().empty());
    EXPECT_EQ(runningScene(), scene);
}

}  // namespace
}  // namespace wordhunt_test
