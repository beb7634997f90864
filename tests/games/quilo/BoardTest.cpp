// The Quilo board's rules that every mode shares: which file and entry a
// puzzle id reads, the split and the shuffle, the clearing double tap
// outside the board, and the clock's drain.

#include "tests/games/quilo/QuiloTest.h"

namespace quilo_test {
namespace {

// Tests the rules under a Quilo board, from finding a puzzle by id to handing out question plans.
// The language and the game mode are globals that the tested calls read, so a test sets them
// before it calls. Progress lives in the key store, which the tests fill beforehand and read back
// to see what was saved. The question plan is a single shared instance that outlives a change of
// language, so several tests switch language under it.
class BoardTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        writeStandardContent();
        setQuestCounter(1);
        // With this flag true the board is past its tutorial state; the test that expects
        // unshuffled units turns it off again.
        store()->setBoolForKey("ISFSTTUTQZR", true);
    }
};

TEST_F(BoardTest, APuzzleIdReadsItsFileAndEntry) {
    struct Case {
        const char* language;
        // Ids count from 1 and entries from 0. HINDI holds 500 to a file, so 2870 gives 2869 / 500
        // = 5, file 6, and remainder 369 as the entry. HINDI ids below 1 or above 3000 fall back
        // to the first entry of file 1. TAMIL's first file ends at 470.
        int id, file, index;
    } cases[] = {
        {"HINDI", 500, 1, 499}, {"HINDI", 501, 2, 0},  {"HINDI", 2870, 6, 369}, {"HINDI", 0, 1, 0},
        {"HINDI", -4, 1, 0},    {"HINDI", 3001, 1, 0}, {"TAMIL", 470, 1, 469},  {"TAMIL", 471, 2, 0},
        {"TAMIL", 951, 2, 10},
    };
    for (const Case& c : cases) {
        me_Language = c.language;
        EXPECT_EQ(Quilo_LevelManager::getFileNumber(c.id), c.file) << c.language << " " << c.id;
        EXPECT_EQ(Quilo_LevelManager::getEntryIndex(c.id), c.index) << c.language << " " << c.id;
    }
}

TEST_F(BoardTest, SplittingKeepsInnerEmptyPiecesOnly) {
    // An empty piece between two separators is kept, but a separator at the end adds none, and
    // empty text gives an empty list rather than one empty piece.
    EXPECT_EQ(Quilo_LevelManager::split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Quilo_LevelManager::split("a,b,", ','), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Quilo_LevelManager::split("", ',').empty());
    EXPECT_TRUE(Quilo_LevelManager::randomShuffle({}).empty());
    std::vector<std::string> units = {"S", "T", "O", "P"};
    std::vector<std::string> shuffled = Quilo_LevelManager::randomShuffle(units);
    // Sorting both sides checks that no unit is lost or doubled without depending on the order the
    // shuffle chose.
    std::sort(shuffled.begin(), shuffled.end());
    std::sort(units.begin(), units.end());
    EXPECT_EQ(shuffled, units);
}

TEST_F(BoardTest, BeforeTheTutorialHandIsGoneTheUnitsReadInOrder) {
    // This must come before the quest is opened, since it decides how the new board lays out its
    // units.
    store()->setBoolForKey("ISFSTTUTQZR", false);
    playQuestFromHome();
    std::string order;
    for (Quilo_OptionsObject* t : board()->getoptionsManager()->getOptionObjects()) order += t->getOptionLetter();
    EXPECT_EQ(order, "STOP");
}

TEST_F(BoardTest, TwoTapsOutsideTheBoardWithinAThirdOfASecondEmptyTheRow) {
    playQuestFromHome();
    tapWord("S,T");
    ASSERT_EQ(answered(), "ST");
    // Outside the board area and outside its corner square: the right
    // edge of the screen, half way up.
    const engine::Vec2 outside(760.f, 20.f);
    tap(outside);
    // At 0.2 seconds the second tap falls inside the window of a third of a second; the longer
    // wait after it gives the row time to empty.
    stepSeconds(0.2f);
    tap(outside);
    stepSeconds(0.3f);
    EXPECT_EQ(answered(), "");
    // The cleared letter must be back among the options, which also lets the word be tapped again
    // below.
    EXPECT_NE(optionTile("S"), nullptr);
    // The same two taps half a second apart only open the window again.
    tapWord("S,T");
    tap(outside);
    // Half a second is past the window, so the next tap counts as a first one and the row stays.
    stepSeconds(0.5f);
    tap(outside);
    stepSeconds(0.2f);
    EXPECT_EQ(answered(), "ST");
}

TEST_F(BoardTest, TheClockDrainsInTwentySecondsAtAnyFrameRateAndStoresOnlyWhenAsked) {
    // Running the same drain at two frame lengths shows that it follows elapsed time, not the
    // number of calls.
    for (float dt : {1.f / 60.f, 1.f / 30.f}) {
        runScene(Quilo_MenuScene::create());
        me_eQuiloGameMode = 2;
        auto* clock = new Quilo_LifeBarParentLayer();
        clock->autorelease();
        runningScene()->addChild(clock);
        clock->getFillSprite()->setScaleY(Quilo_LifeBarLayer::kFull);
        // The 5 is a marker: if it is unchanged after the drain, no frame wrote to the store.
        store()->setFloatForKey("LIFEBARPREVSCALE", 5.f);
        float t = 0.f;
        while (t < 19.9f) {
            clock->Lifeupdate(dt);
            t += dt;
        }
        EXPECT_GT(clock->getSpritefill(), 0.f) << dt;
        EXPECT_TRUE(clock->isAlertRunning());
        // Ten more frames carry the clock past 20 seconds at either rate: about 0.17 seconds more
        // at 60 frames a second and 0.33 at 30.
        for (int i = 0; i < 10; ++i) clock->Lifeupdate(dt);
        EXPECT_LE(clock->getSpritefill(), 0.f) << dt;
        // Each frame's level stays in memory until the word ends.
        EXPECT_FLOAT_EQ(store()->getFloatForKey("LIFEBARPREVSCALE"), 5.f);
        clock->storeLevel();
        EXPECT_FLOAT_EQ(store()->getFloatForKey("LIFEBARPREVSCALE"), clock->getSpritefill());
        // Puts the global mode back, so the second pass creates its menu scene in mode 0.
        me_eQuiloGameMode = 0;
    }
}

TEST_F(BoardTest, EveryPlanIdOfEveryLanguageLiesInsideItsPuzzles) {
    me_eQuiloGameMode = 2;
    for (const char* language : {"BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA", "MALAYALAM",
                                 "MARATHI", "ODIA", "PUNJABI", "TAMIL", "TELUGU"}) {
        me_Language = language;
        const int count = quiloLanguage(language)->puzzles;
        Quilo_MultiPlayer* plan = Quilo_MultiPlayer::getInstance();
        // The bounds start at the opposite ends, so the ids drawn pull them apart to the true
        // lowest and highest over 30 plans of 25.
        int low = count, high = 0;
        // Enough plans to pass every window base and start again.
        for (int p = 0; p < 30; ++p) {
            plan->readData();
            ASSERT_EQ(plan->getQuestionIds().size(), 25u) << language;
            for (int id : plan->getQuestionIds()) {
                low = std::min(low, id);
                high = std::max(high, id);
            }
        }
        EXPECT_GE(low, 1) << language;
        EXPECT_LE(high, count) << language;
    }
}

TEST_F(BoardTest, APlanBegunInALongerLanguageNeverAsksAShorterOneForPuzzlesItLacks) {
    me_eQuiloGameMode = 2;
    struct Case {
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"ENGLISH", "ODIA"}, {"HINDI", "TAMIL"}, {"TAMIL", "ODIA"}, {"ODIA", "ENGLISH"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        me_Language = c.from;
        Quilo_MultiPlayer* plan = Quilo_MultiPlayer::getInstance();
        // The longer language's windows at their last base: its highest ids.
        store()->setIntegerForKey(quiloLanguage(c.from)->sectionKey, Quilo_MultiPlayer::lastBase());
        plan->readData();
        // Three questions leave the plan part used, so the language changes with 22 of its ids
        // still waiting.
        for (int q = 0; q < 3; ++q) plan->getNextQuestion();
        me_Language = c.to;
        const int count = quiloLanguage(c.to)->puzzles;
        // Sixty questions outlast two plans of 25, so plans built after the switch are checked
        // too. Nothing here calls readData again: getNextQuestion itself has to notice the new
        // language.
        for (int q = 0; q < 60; ++q) {
            const int id = plan->getNextQuestion();
            ASSERT_GE(id, 1);
            ASSERT_LE(id, count) << "question " << q;
        }
        EXPECT_EQ(plan->getPlanLanguage(), c.to);
    }
}

TEST_F(BoardTest, TheTwentyFifthQuestionAsksForANewPlanAndTheTwentySixthBuildsIt) {
    me_eQuiloGameMode = 2;
    me_Language = "HINDI";
    store()->setIntegerForKey("Quilo_Section2", 1);
    Quilo_MultiPlayer* plan = Quilo_MultiPlayer::getInstance();
    plan->readData();
    // Building a plan moves the stored base on by five, from 1 to 6, ready for the next plan.
    EXPECT_EQ(store()->getIntegerForKey("Quilo_Section2"), 6);
    // Cleared after readData, so that finding it true later proves the 25 questions set it.
    store()->setBoolForKey("Quilo_READMULTIPLAYERDATA", false);
    std::vector<int> ids;
    for (int i = 0; i < 25; ++i) ids.push_back(plan->getNextQuestion());
    EXPECT_TRUE(store()->getBoolForKey("Quilo_READMULTIPLAYERDATA"));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids.front(), 1);
    // In a sorted list equal ids stand side by side, so finding no such pair means the plan
    // repeats no question.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    plan->getNextQuestion();
    // The index is 1 because the new plan has already handed out one question, and its level
    // number is the base of 6 stored by the first plan.
    EXPECT_EQ(plan->getQuestionIndex(), 1);
    EXPECT_EQ(plan->getLevelNumber(), 6);
    // KANNADA's Multiplayer moves its own key.
    me_Language = "KANNADA";
    me_eQuiloGameMode = 3;
    store()->setIntegerForKey("Quilo_Section1", 1);
    // Both keys start at 1, so the one that reaches 6 shows which key mode 3 uses, and the other
    // must not move.
    store()->setIntegerForKey("Quilo_Section1mult", 1);
    plan->readData();
    EXPECT_EQ(store()->getIntegerForKey("Quilo_Section1mult"), 6);
    EXPECT_EQ(store()->getIntegerForKey("Quilo_Section1"), 1);
}

}  // namespace
}  // namespace quilo_test
