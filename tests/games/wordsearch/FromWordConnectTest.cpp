// Word search reached from word connect's last screen: a player who has
// finished every word-connect level takes the word-search button and plays
// on from their own word-search level, whatever level word hunt (whose
// values word connect opens on) has reached; the word-hunt button likewise
// opens word hunt on its own levels.

#include <algorithm>

#include "engine/platform/FileUtils.h"
#include "games/wordconnect/WC_AnswerGrid.h"
#include "games/wordconnect/WC_GameLayer.h"
#include "games/wordconnect/WC_GameScene.h"
#include "games/wordconnect/WC_Manager.h"
#include "games/wordconnect/WC_PlayerInput.h"
#include "games/wordhunt/AnswerGrid.h"
#include "games/wordhunt/ClueGrid.h"
#include "games/wordhunt/GameLayer.h"
#include "games/wordhunt/LevelManager.h"
#include "games/wordhunt/progression/ProgressionGameLayer.h"
#include "games/wordhunt/progression/ProgressionGameScene.h"
#include "tests/games/wordsearch/WordSearchTest.h"

namespace wordsearch_test {
namespace {

class FromWordConnectTest : public WordSearchTest {
protected:
    void SetUp() override {
        WordSearchTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(writablePath(), true);
        // Word connect's last level: one wheel of C, A, T.
        const std::string path = writablePath() + "wordConnect/content/Levels_ENGLISH.json";
        engine::FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
            R"([{"Level_id":1,"Alphabets":"C,A,T","Words":["CAT","ACT"],"Extra":["AT"]}])", path));
        store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", 1);
    }

    WC_GameScene* wordConnect() { return dynamic_cast<WC_GameScene*>(runningScene()); }
    // Every answer of the level spelled by a finger over the wheel.
    void solveWordConnectLevel() {
        WC_GameLayer* wheelBoard = wordConnect()->getBoard();
        WC_PlayerInput* wheel = wheelBoard->getPlayerInput();
        const auto at = [wheel](int i) {
            return wheel->convertToWorldSpace(wheel->getLetters().at(static_cast<std::size_t>(i))->getPosition());
        };
        for (const auto& units : wheelBoard->getAnswerGrid()->getBuiltLevel()->wordUnits) {
            std::vector<int> path;
            for (const std::string& unit : units) {
                const auto& letters = wheel->getLetters();
                for (std::size_t i = 0; i < letters.size(); ++i) {
                    const int index = static_cast<int>(i);
                    if (letters[i]->getUnit() == unit && std::find(path.begin(), path.end(), index) == path.end()) {
                        path.push_back(index);
                        break;
                    }
                }
            }
            ASSERT_EQ(path.size(), units.size());
            touchDown(at(path.front()));
            for (std::size_t k = 1; k < path.size(); ++k) {
                for (int s = 1; s <= 4; ++s) touchMove(at(path[k - 1]) + (at(path[k]) - at(path[k - 1])) * (s / 4.f));
            }
            touchUp(at(path.back()));
            stepSeconds(1.5f);
        }
    }
    // Word connect played to its game-complete screen, then the press of
    // one of its buttons ("WC_WordSearchButton", "WC_WordHuntButton").
    void finishWordConnectAndPress(const char* button) {
        me_iGame = eGame_WordConnect;
        runScene(WC_GameScene::create(eGameType_Play));
        stepFrames(1);
        ASSERT_NE(wordConnect(), nullptr);
        solveWordConnectLevel();
        stepSeconds(4.f);
        ASSERT_EQ(wordConnect()->getCurrentScreen(), WC_GameScene::kGameComplete);
        tapNode(named(button));
        stepSeconds(1.f);
    }
    // The word-hunt board on screen solved by taps on its clue letters.
    void solveWordHuntBoard(GameLayer* hunt) {
        ASSERT_NE(hunt, nullptr);
        std::vector<std::string> units;
        for (const std::string& w : hunt->getAnswerGrid()->getWordArray()) LevelManager::split(w, ',', units);
        for (const std::string& unit : units) {
            const auto& tiles = hunt->getClueGrid()->getClueLetterTileArray();
            const auto tile = std::find_if(tiles.begin(), tiles.end(), [&unit](ClueLetterTile* t) {
                return !t->GetSelected() && t->getClueLetter() == unit;
            });
            ASSERT_NE(tile, tiles.end()) << unit;
            tap(engine::test::worldCenter((*tile)->getClueLetterSprite()));
            stepSeconds(0.25f);
        }
    }
};

// Word connect opens with the level globals as the hub's word-hunt loader
// leaves them: word hunt's levels. A word-hunt level past the word-search
// table must not send the player back to board 1, and one inside it must
// not become the word-search level.
TEST_F(FromWordConnectTest, TheWordSearchButtonOpensThePlayersOwnWordSearchLevel) {
    struct Case {
        int wordHuntLevel;
        int wordSearchLevel;
    };
    for (const Case c : {Case{300, 5}, Case{40, 5}, Case{3, 12}}) {
        SCOPED_TRACE("word hunt " + std::to_string(c.wordHuntLevel) + ", word search " +
                     std::to_string(c.wordSearchLevel));
        store()->setIntegerForKey("LEVEL_ENGLISH", c.wordHuntLevel);
        store()->setIntegerForKey("WS_LEVEL_ENGLISH", c.wordSearchLevel);
        store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", 1);
        me_iLevelEnglish = c.wordHuntLevel;
        finishWordConnectAndPress("WC_WordSearchButton");
        ASSERT_NE(dynamic_cast<WS_MenuScene*>(runningScene()), nullptr);
        EXPECT_EQ(me_iGame, eGame_WordSearch);

        tapNode(named("QuestButton"));
        ASSERT_TRUE(waitFor([this] { return board() != nullptr && state() == eGameState_Playing; }, 3.f));
        stepSeconds(0.5f);
        EXPECT_EQ(me_iLevelNumber, c.wordSearchLevel);
        solveBoard();
        EXPECT_EQ(state(), eGameState_RoundOver);
        EXPECT_EQ(store()->getIntegerForKey("WS_LEVEL_ENGLISH"), c.wordSearchLevel + 1);
        const auto completed = bridge->lastFir("WordSearch_ENGLISHCompleted");
        ASSERT_TRUE(completed.has_value());
        EXPECT_EQ(completed->texts[3], std::to_string(c.wordSearchLevel - 1));
        // Word hunt's own progress is left as it was.
        EXPECT_EQ(store()->getIntegerForKey("LEVEL_ENGLISH"), c.wordHuntLevel);
    }
}

// The word-hunt button, with the globals holding word search's levels (as
// after a word-search visit): word hunt plays on from its own level.
TEST_F(FromWordConnectTest, TheWordHuntButtonOpensThePlayersOwnWordHuntLevel) {
    store()->setIntegerForKey("LEVEL_ENGLISH", 40);
    store()->setIntegerForKey("WS_LEVEL_ENGLISH", 5);
    me_iLevelEnglish = 5;
    finishWordConnectAndPress("WC_WordHuntButton");
    ASSERT_EQ(runningScene()->getDescription(), "MenuScene");
    EXPECT_EQ(me_iGame, eGame_WordHunt);

    tapNode(named("PlayButton"));
    stepSeconds(1.f);
    auto* progression = dynamic_cast<ProgressionGameScene*>(runningScene());
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(store()->getStringForKey("LanguageLevel"), "Level_0040");
    solveWordHuntBoard(progression->getGameLayer()->getGameLayer());
    stepSeconds(1.f);
    // The progression board keeps the stored level as it stands.
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ENGLISH"), 40);
    EXPECT_EQ(store()->getIntegerForKey("WS_LEVEL_ENGLISH"), 5);
}

}  // namespace
}  // namespace wordsearch_test
