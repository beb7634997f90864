// A quest played from the first puzzle of a fresh install: the tutorial,
// several solved puzzles, a hint bought with coins, a hint from the
// balance, a wrong answer with its lock, a skip and a level-up, with what
// each step leaves in the store, the wallet, the statistics files, WH_GD
// and the analytics.

#include "tests/games/wordhunt/WordHuntTest.h"

#include "backend/StatsController.h"
#include "engine/base/Clock.h"
#include "engine/json/Json.h"
#include "games/wordhunt/ZD_TutorialManager.h"

using namespace engine;
using namespace engine::test;

namespace wordhunt_test {
namespace {

class PlayThroughTest : public WordHuntTest {
protected:
    bool freshInstall() const override { return true; }

    // What the stats pipeline holds: the queues (taken into the test's log)
    // and the pending text of a dispatch.
    std::string counters() {
        StatsController* stats = StatsController::sharedController();
        m_counters += stats->serializeCounterQueue();
        return m_counters + stats->getPendingCounterStats();
    }
    std::string economy() {
        StatsController* stats = StatsController::sharedController();
        m_economy += stats->serializeEconomyQueue();
        return m_economy + stats->getPendingEconomyStats();
    }
    std::string m_counters;
    std::string m_economy;
    static int occurrences(const std::string& text, const std::string& word) {
        int n = 0;
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
        return n;
    }
    std::vector<int> playedIds() const {
        rapidjson::Document doc;
        engine::json::parse(doc, engine::FileUtils::getInstance()->getStringFromFile(writablePath() + "WH_GD"));
        std::vector<int> out;
        if (!doc.IsObject() || !doc.HasMember("PlayedIds")) return out;
        const auto& english = doc["PlayedIds"]["ENGLISH"];
        const auto& ids = english.IsObject() && english.HasMember("Ids") ? english["Ids"] : english;
        if (ids.IsArray()) {
            for (const auto& v : ids.GetArray()) out.push_back(v.GetInt());
        }
        return out;
    }
    bool played(int id) const {
        const auto ids = playedIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
    // From a solved puzzle to the next screen ready for play.
    void nextPuzzle() {
        stepSeconds(3.5f);
        stepSeconds(1.0f);
    }
};

TEST_F(PlayThroughTest, FromTheFirstPuzzleToALevelUp) {
    Puzzle cat{2, {"C,A,T"}, "X", "A pet that purrs"};
    Puzzle dog{2, {"D,O,G"}, "Q", "A pet that barks"};
    Puzzle sun{2, {"S,U,N"}, "W", "It rises in the east"};
    Puzzle owl{2, {"O,W,L"}, "M", "It hoots at night"};
    Puzzle bee{2, {"B,E,E"}, "R", "It makes honey"};
    Puzzle ant{2, {"A,N,T"}, "P", "A small insect"};
    Puzzle elk{2, {"E,L,K"}, "S", "A large deer"};
    writePuzzleFile(1, {owl, cat, dog, sun, bee, ant, elk});
    writeQuestList({2, 3, 4, 5, 6, 7});
    me_iWordHuntQValue = 4;

    // A fresh install: 125 coins, the tutorial due, nothing played.
    ASSERT_EQ(wallet()->getCoinCount(), 125);
    ASSERT_TRUE(me_bTutorialClue);
    ASSERT_TRUE(me_bTutorialAnswer);
    ASSERT_FALSE(store()->getBoolForKey("TUTORIAL_COMPLTE"));
    const int xp0 = store()->getIntegerForKey("ENGLISH_XP_COUNT");
    ASSERT_LT(xp0, 8);

    // 1. The tutorial puzzle (id 2): the clue overlay, then the answer step.
    openQuest();
    EXPECT_EQ(gameId(), 2);
    EXPECT_NE(counters().find("game_start"), std::string::npos);
    stepSeconds(0.5f);
    tap(Vec2(384.f, 300.f));
    stepSeconds(0.7f);
    ASSERT_FALSE(me_bTutorialClue);
    solve();
    EXPECT_EQ(wallet()->getCoinCount(), 129);
    EXPECT_NE(economy().find("quest_level_complete"), std::string::npos);
    EXPECT_FALSE(store()->getBoolForKey("TUTORIAL_ANSWER"));
    stepSeconds(3.5f);
    // The try-by-yourself card; a tap moves on.
    ASSERT_NE(hud()->getOverlayTutorialManager()->getCard(), nullptr);
    tap(Vec2(384.f, 512.f));
    stepSeconds(1.0f);
    EXPECT_TRUE(store()->getBoolForKey("ISFIRSTNEWTUT"));
    EXPECT_TRUE(played(2));
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), xp0 + 1);
    EXPECT_EQ(store()->getIntegerForKey("WHQNO"), 1);
    EXPECT_NE(readWritable("StatsData.json").find("ENGLISH"), std::string::npos);

    // 2. Id 3: a hint bought with coins, then solved.
    EXPECT_EQ(gameId(), 3);
    setHints(0);
    tapButton(hud()->getHintButton());
    stepSeconds(0.3f);
    EXPECT_EQ(wallet()->getCoinCount(), 104);
    EXPECT_NE(economy().find("used_for_hints"), std::string::npos);
    EXPECT_EQ(bridge->countFir("SpentHints"), 1);
    solveRemaining();
    EXPECT_EQ(wallet()->getCoinCount(), 108);
    EXPECT_EQ(bridge->lastFir("WordHunt_ENGLISHCompleted")->numbers[0], (std::pair<std::string, int>{"HintUsed", 1}));
    nextPuzzle();

    // 3. Id 4: a wrong answer and its lock, then a hint from the balance.
    EXPECT_EQ(gameId(), 4);
    tapLetter("S");
    tapLetter("U");
    tapLetter("W");
    EXPECT_FALSE(board()->getClueGrid()->isInputEnabled());
    EXPECT_EQ(occurrences(counters(), "incorrect_attempt"), 1);
    EXPECT_NE(counters().find("SUW"), std::string::npos);
    stepSeconds(0.7f);
    EXPECT_TRUE(board()->getClueGrid()->isInputEnabled());
    setHints(2);
    tapButton(hud()->getHintButton());  // takes W out and puts N in
    stepSeconds(0.3f);
    EXPECT_EQ(wallet()->getHintCount(), 1);
    EXPECT_EQ(state(), eGameState_RoundOver);
    nextPuzzle();

    // 4. Id 5: skipped with the day's free skip, through the skip popup.
    EXPECT_EQ(gameId(), 5);
    const int coins = wallet()->getCoinCount();
    const int total = store()->getIntegerForKey("TotalPuzzlePlayed");
    const int xp = store()->getIntegerForKey("ENGLISH_XP_COUNT");
    ASSERT_TRUE(hud()->isFreeSkipAvailable());
    RecordedPopUp::opened().clear();
    tapButton(hud()->getSkipButton());
    EXPECT_EQ(openedPopUps(), (std::vector<int>{23}));
    closePopUp("Skip");
    stepSeconds(0.6f);
    EXPECT_EQ(state(), eGameState_RoundOver);
    EXPECT_FALSE(store()->getBoolForKey("FREE_SKIP"));
    EXPECT_EQ(store()->getStringForKey("FREE_SKIP_USED_TIME"), Clock::ctimeText(Clock::now()));
    EXPECT_EQ(bridge->countEvents("Skiplevel"), 1);
    EXPECT_TRUE(played(5));
    nextPuzzle();
    EXPECT_EQ(store()->getIntegerForKey("TotalPuzzlePlayed"), total + 2);
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), xp);
    EXPECT_EQ(wallet()->getCoinCount(), coins);
    // The next screen finds the free skip used up for the day.
    EXPECT_FALSE(hud()->isFreeSkipAvailable());

    // 5. Solving up to 8 XP brings the level-up and popup 8.
    RecordedPopUp::opened().clear();
    int guard = 0;
    while (store()->getIntegerForKey("ENGLISH_XP_COUNT") < 7 && guard++ < 8) {
        solve();
        nextPuzzle();
        store()->setBoolForKey("REPEATQ&CH_ENGLISH", true);
    }
    store()->setIntegerForKey("ENGLISH_XP_COUNT", 7);
    store()->setIntegerForKey("LEVEL_ENGLISH_PLAYER", 0);
    solve();
    stepSeconds(4.0f);
    EXPECT_EQ(store()->getIntegerForKey("ENGLISH_XP_COUNT"), 8);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ENGLISH_PLAYER"), 1);
    EXPECT_EQ(openedPopUps(), (std::vector<int>{8}));
    EXPECT_NE(counters().find("level_up"), std::string::npos);
    GameScene* before = quest();
    closePopUp();
    stepSeconds(1.5f);
    EXPECT_NE(quest(), before);

    // Everything the session played is in WH_GD and the statistics file.
    for (int id : {2, 3, 4, 5}) EXPECT_TRUE(played(id)) << id;
    EXPECT_GE(bridge->countEvents("LevelsCompleted"), 4);
    EXPECT_GE(bridge->countFir("ZandriEarned"), 4);
}

}  // namespace
}  // namespace wordhunt_test
