// The Quilo Quest as a player plays it: from the home screen's Quest
// button, by taps and swipes on the option tiles, with hints, skips, a
// level-up and the next puzzle behind the shutter.

#include "tests/games/quilo/QuiloTest.h"

#include <algorithm>

#include "engine/json/Json.h"

namespace quilo_test {
namespace {

class QuestTest : public QuiloTest {
protected:
    void SetUp() override {
        QuiloTest::SetUp();
        writeStandardContent();
        setQuestCounter(1);
        // The tutorial has taken its hand away: the units come shuffled.
        store()->setBoolForKey("ISFSTTUTQZR", true);
    }
    int completedEvents() const { return bridge->countFir("FourLetter_ENGLISHCompleted"); }
};

TEST_F(QuestTest, AWordSolvedByTapsPaysItsCoinsAdvancesTheCounterAndOpensTheNextPuzzle) {
    setCoins(10);
    playQuestFromHome();
    Quilo_HudLayer* first = hud();
    EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "STOP");
    tapWord("S,T,O,P");
    EXPECT_EQ(answered(), "STOP");
    EXPECT_TRUE(first->isAnswerCompleted());
    EXPECT_EQ(wallet()->getCoinCount(), 13);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 2);
    EXPECT_EQ(me_iLevelEnglish, 2);
    ASSERT_TRUE(bridge->lastFir("FourLetter_ENGLISHCompleted").has_value());
    const auto done = *bridge->lastFir("FourLetter_ENGLISHCompleted");
    EXPECT_EQ(done.texts[3], "0");  // the number of the word just played, less one
    EXPECT_EQ(done.numbers[3].second, 3);
    EXPECT_EQ(bridge->lastFir("ZandriEarned")->numbers[0].second, 3);
    // The word's animation, the shutter, then the next puzzle's own scene.
    stepSeconds(3.f);
    ASSERT_NE(quest(), nullptr);
    EXPECT_NE(hud(), first);
    waitForPlay();
    EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "GAME");
    EXPECT_EQ(completedEvents(), 1);
}

TEST_F(QuestTest, AKillAsTheWordIsPaidNeitherPaysItTwiceNorLosesItsCoins) {
    setCoins(10);
    playQuestFromHome();
    tapWord("S,T,O");
    // The last unit, and the app killed before another frame.
    Quilo_OptionsObject* last = optionTile("P");
    ASSERT_NE(last, nullptr);
    tap(engine::test::worldCenter(last->getTileSprite()));
    ASSERT_TRUE(hud()->isAnswerCompleted());
    killAndRestart();
    EXPECT_EQ(wallet()->getCoinCount(), 13);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 2);
    // The launch reads the counter back as the app does.
    me_iLevelEnglish = store()->getIntegerForKey("QUILO_LEVEL_ENGLISH");
    writeStandardContent();
    playQuestFromHome();
    EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "GAME");
}

TEST_F(QuestTest, BoughtHintsSurviveAKillAndComeBackFreeOnTheSamePuzzle) {
    setHints(1);
    setCoins(30);
    playQuestFromHome();
    // One hint from the balance, one for coins; killed before another frame.
    tap(engine::test::worldCenter(hud()->getHintButton()));
    tap(engine::test::worldCenter(hud()->getHintButton()));
    ASSERT_EQ(answered(), "ST");
    killAndRestart();
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_EQ(wallet()->getCoinCount(), 5);
    me_iLevelEnglish = store()->getIntegerForKey("QUILO_LEVEL_ENGLISH");
    writeStandardContent();
    playQuestFromHome();
    EXPECT_EQ(answered(), "ST");
    EXPECT_EQ(wallet()->getCoinCount(), 5);
    // Played on from there, the puzzle completes and its hints are gone:
    // the next puzzle starts with none.
    tapWord("O,P");
    ASSERT_TRUE(hud()->isAnswerCompleted());
    killAndRestart();
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 2);
    EXPECT_FALSE(store()->isValueForKey("QUILO_QUEST_HINTS"));
    me_iLevelEnglish = 2;
    writeStandardContent();
    playQuestFromHome();
    EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "GAME");
    EXPECT_EQ(answered(), "");
}

TEST_F(QuestTest, AnyListedAnagramIsRightAndAnUnlistedOrderIsWrong) {
    playQuestFromHome();
    tapWord("P,O,T,S");
    EXPECT_TRUE(hud()->isAnswerCompleted());
    stepSeconds(3.f);
    waitForPlay();
    // GAME has no anagram: MAGE is not listed, so the row is wrong, blinks
    // and empties after half a second, and the puzzle goes on.
    tapWord("M,A,G,E");
    EXPECT_FALSE(hud()->isAnswerCompleted());
    EXPECT_TRUE(board()->getLevelManager()->m_bIsAnswerCompleted);
    stepSeconds(0.6f);
    EXPECT_EQ(answered(), "");
    EXPECT_FALSE(board()->getLevelManager()->m_bIsAnswerCompleted);
    for (Quilo_OptionsObject* t : board()->getoptionsManager()->getOptionObjects()) EXPECT_FALSE(t->IsTouched());
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 2);
    tapWord("G,A,M,E");
    EXPECT_TRUE(hud()->isAnswerCompleted());
}

TEST_F(QuestTest, ASwipeTakesTheTilesInTheOrderTheFingerEntersThem) {
    playQuestFromHome();
    swipeWord("T,O,P,S");
    EXPECT_EQ(answered(), "TOPS");
    EXPECT_TRUE(hud()->isAnswerCompleted());
}

TEST_F(QuestTest, TappingAFilledAnswerTileGivesItsUnitBackAndTheNextUnitFillsTheGap) {
    playQuestFromHome();
    tapWord("S,T,O");
    Quilo_AnswerObject* second = board()->getAnswerManager()->getAnswerObjects()[1];
    tapNode(second->getTileSprite());
    EXPECT_EQ(answered(), "SO");
    EXPECT_NE(optionTile("T"), nullptr);
    tapUnit("P");
    EXPECT_EQ(answered(), "SPO");
    tapUnit("T");
    EXPECT_EQ(answered(), "SPOT");
    EXPECT_TRUE(hud()->isAnswerCompleted());
}

TEST_F(QuestTest, HintsAreFreeOnceThenFromTheBalanceThenForCoins) {
    store()->setBoolForKey("IS_TUT_QUILO", false);
    setHints(1);
    setCoins(30);
    playQuestFromHome();
    tapNode(hud()->getHintButton());
    EXPECT_EQ(answered(), "S");  // the first unit of the first word, free
    EXPECT_EQ(wallet()->getHintCount(), 1);
    EXPECT_EQ(wallet()->getCoinCount(), 30);
    EXPECT_TRUE(store()->getBoolForKey("IS_TUT_QUILO"));
    tapNode(hud()->getHintButton());
    EXPECT_EQ(answered(), "ST");
    EXPECT_EQ(wallet()->getHintCount(), 0);
    EXPECT_EQ(bridge->countFir("SpentHints"), 2);
    tapNode(hud()->getHintButton());
    EXPECT_EQ(answered(), "STO");
    EXPECT_EQ(wallet()->getCoinCount(), 5);
    EXPECT_EQ(bridge->lastFir("ZandriSpent")->numbers[1].second, 25);
    // Each hint counted once: three hints, three in the puzzle's count.
    EXPECT_EQ(hud()->getHintsUsed(), 3);
    EXPECT_EQ(store()->getIntegerForKey("HINTSFRO"), 3);
    // With 5 coins and no hints the offer opens and nothing is charged.
    tapNode(hud()->getHintButton(), 1.f);
    EXPECT_EQ(answered(), "STO");
    EXPECT_EQ(wallet()->getCoinCount(), 5);
    EXPECT_EQ(state(), eGameState_Paused);
}

TEST_F(QuestTest, AHintedTileStaysThroughAWrongRowAndGivesBackTheOptionItEmptied) {
    setCoins(100);
    playQuestFromHome();
    // O placed first, then a hint: the leftmost empty place is the second,
    // whose unit is T; the hint fills it, locks it and empties T's tile.
    tapUnit("O");
    tapNode(hud()->getHintButton());
    EXPECT_EQ(answered(), "OT");
    Quilo_AnswerObject* hinted = board()->getAnswerManager()->getAnswerObjects()[1];
    EXPECT_TRUE(hinted->isHintLocked());
    EXPECT_GT(hinted->m_iOptionIndex, 0);
    EXPECT_EQ(optionTile("T"), nullptr);
    // A tap on the hinted tile changes nothing.
    tapNode(hinted->getTileSprite());
    EXPECT_EQ(answered(), "OT");
    tapWord("P,S");  // OTPS: wrong
    stepSeconds(0.6f);
    EXPECT_EQ(answered(), "T");
    EXPECT_TRUE(hinted->HasContain());
    EXPECT_EQ(optionTile("T"), nullptr);  // still held by the hinted place
    EXPECT_NE(optionTile("O"), nullptr);
    // A tap on O's emptied option tile takes O back out of the row and
    // passes over the hinted place.
    Quilo_OptionsObject* o = optionTile("O");
    ASSERT_NE(o, nullptr);
    tapUnit("O");
    EXPECT_EQ(answered(), "OT");
    tapNode(o->getTileSprite());
    EXPECT_EQ(answered(), "T");
    EXPECT_TRUE(hinted->HasContain());
}

TEST_F(QuestTest, AHintForAMisplacedUnitMovesItToItsPlace) {
    setCoins(100);
    playQuestFromHome();
    tapUnit("T");  // T in the first place, where S belongs
    tapNode(hud()->getHintButton());
    const auto& row = board()->getAnswerManager()->getAnswerObjects();
    EXPECT_FALSE(row[0]->HasContain());
    EXPECT_EQ(row[1]->getLetterAnswered(), "T");
    EXPECT_TRUE(row[1]->isHintLocked());
    // The moved unit keeps its option tile: the rest of the word fills in.
    tapWord("S,O,P");
    EXPECT_TRUE(hud()->isAnswerCompleted());
    EXPECT_EQ(answered(), "STOP");
}

TEST_F(QuestTest, ASkipChargesOnceShowsTheWordAndCompletesThePuzzleWithItsReward) {
    setCoins(150);
    playQuestFromHome();
    tapNode(hud()->getSkipButton());
    // The player sees the price taken at the tap; the store takes it with
    // the puzzle passed over, when the skip completes it.
    EXPECT_EQ(hud()->getCoinLabel()->getString(), "50");
    EXPECT_EQ(store()->getIntegerForKey("Coins"), 150);
    EXPECT_EQ(answered(), "STOP");
    EXPECT_TRUE(m_backbutton);
    stepSeconds(1.1f);
    EXPECT_TRUE(hud()->isAnswerCompleted());
    EXPECT_EQ(wallet()->getCoinCount(), 53);
    EXPECT_EQ(bridge->countFir("FourLetter_ENGLISHSkipped"), 1);
    EXPECT_EQ(bridge->lastFir("FourLetterQuest")->texts[5], "true");
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 2);
}

TEST_F(QuestTest, ARefusedSkipChargesNothingOpensTheOfferAndLeavesTheBackKey) {
    setCoins(99);
    playQuestFromHome();
    tapNode(hud()->getSkipButton(), 1.f);
    EXPECT_EQ(wallet()->getCoinCount(), 99);
    EXPECT_FALSE(m_backbutton);
    ASSERT_FALSE(RecordedPopUp::opened().empty());
    EXPECT_EQ(RecordedPopUp::opened().back().first, 23);
    EXPECT_EQ(state(), eGameState_Paused);
}

TEST_F(QuestTest, TheEighthPuzzleRaisesTheLevelAndTheLevelUpPopupLeadsToTheNextPuzzle) {
    store()->setIntegerForKey("QUILO_ENGLISH_XP_COUNT", 7);
    store()->setIntegerForKey("QUILO_ENGLISH_PLAYER", 0);
    playQuestFromHome();
    tapWord("S,T,O,P");
    stepSeconds(2.5f);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_ENGLISH_XP_COUNT"), 8);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_ENGLISH_PLAYER"), 1);
    ASSERT_FALSE(RecordedPopUp::opened().empty());
    EXPECT_EQ(RecordedPopUp::opened().back().first, 8);
    auto* button = engine::test::findByName(runningScene(), "PopUpButton");
    ASSERT_NE(button, nullptr);
    tapNode(button, 3.f);
    waitForPlay();
    EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "GAME");
}

// The counter wraps at the language's last puzzle, and the puzzle just
// played is still reported as itself: the last one, not the first.
TEST_F(QuestTest, TheCounterWrapsAtTheLanguagesLastPuzzle) {
    struct Case {
        const char* language;
        const char* stem;
        const char* key;
        int* global;
        int played;
        int stored;
        const char* wordNo;
    };
    const int english = quiloLanguage("ENGLISH")->puzzles;
    const int tamil = quiloLanguage("TAMIL")->puzzles;
    // The entry index of the last puzzle and the one before it.
    const std::string tamilLast = std::to_string(tamil - 1);
    const std::string tamilBeforeLast = std::to_string(tamil - 2);
    const Case cases[] = {
        {"ENGLISH", "English", "QUILO_LEVEL_ENGLISH", &me_iLevelEnglish, english, 1, "499"},
        {"TAMIL", "Tamil", "QUILO_LEVEL_TAMIL", &me_iLevelTamil, tamil, 1, tamilLast.c_str()},
        {"ENGLISH", "English", "QUILO_LEVEL_ENGLISH", &me_iLevelEnglish, english - 1, english, "498"},
        {"TAMIL", "Tamil", "QUILO_LEVEL_TAMIL", &me_iLevelTamil, tamil - 1, tamil, tamilBeforeLast.c_str()},
    };
    ASSERT_EQ(english, 500);
    // TAMIL ships fewer puzzles than its one file's 470 entries.
    ASSERT_GT(tamil, 2);
    ASSERT_LE(tamil, 470);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.played));
        me_Language = c.language;
        writeLevelFile({{{"F,I,S,H"}}}, c.played, c.stem);
        store()->setIntegerForKey(c.key, c.played);
        *c.global = c.played;
        playQuestFromHome();
        tapWord("F,I,S,H");
        ASSERT_TRUE(hud()->isAnswerCompleted());
        EXPECT_EQ(store()->getIntegerForKey(c.key), c.stored);
        EXPECT_EQ(hud()->getPuzzleNumber(), c.played);
        const std::string event = std::string("FourLetter_") + c.language + "Completed";
        ASSERT_TRUE(bridge->lastFir(event).has_value());
        EXPECT_EQ(bridge->lastFir(event)->texts[3], c.wordNo);
        ASSERT_TRUE(bridge->lastFir("FourLetterQuest").has_value());
        EXPECT_EQ(bridge->lastFir("FourLetterQuest")->texts[3], c.wordNo);
        stepSeconds(3.f);
    }
}

// PUNJABI plays the Gurmukhi puzzles it ships: four tiles of its script,
// solved as any other language's, and its own counter moves on.
TEST_F(QuestTest, PunjabiPlaysItsPackagedGurmukhiPuzzles) {
    me_Language = "PUNJABI";
    store()->setIntegerForKey("QUILO_LEVEL_PUNJABI", 1);
    me_iLevelPunjabi = 1;
    setCoins(10);
    playQuestFromHome();
    ASSERT_NE(board(), nullptr);
    const std::vector<std::string>& words = board()->getAnswerManager()->getWords();
    ASSERT_FALSE(words.empty());
    std::vector<std::string> units;
    for (Quilo_OptionsObject* tile : board()->getoptionsManager()->getOptionObjects()) {
        units.push_back(tile->getOptionLetter());
    }
    ASSERT_EQ(units.size(), 4u) << words.front();
    for (const std::string& unit : units) {
        // Gurmukhi's block is U+0A00 to U+0A7F: E0 A8 xx or E0 A9 xx in UTF-8.
        ASSERT_GE(unit.size(), 3u) << unit;
        EXPECT_EQ(static_cast<unsigned char>(unit[0]), 0xE0u) << unit;
        EXPECT_TRUE(static_cast<unsigned char>(unit[1]) == 0xA8u || static_cast<unsigned char>(unit[1]) == 0xA9u)
            << unit;
    }
    // The tiles in the order that spells the puzzle's first word.
    std::sort(units.begin(), units.end());
    std::string spelled;
    do {
        if (units[0] + units[1] + units[2] + units[3] == words.front()) {
            spelled = units[0] + "," + units[1] + "," + units[2] + "," + units[3];
            break;
        }
    } while (std::next_permutation(units.begin(), units.end()));
    ASSERT_FALSE(spelled.empty()) << words.front();
    tapWord(spelled);
    EXPECT_TRUE(hud()->isAnswerCompleted());
    EXPECT_EQ(wallet()->getCoinCount(), 13);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_PUNJABI"), 2);
    EXPECT_EQ(me_iLevelPunjabi, 2);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 1);
}

TEST_F(QuestTest, AnEntryThatCannotBePlayedSendsThePlayerHomeWithTheCounterUntouched) {
    // A three-unit word, a word that is not text, no words, in every
    // copy of the file: the player goes home, nothing is paid or advanced.
    const std::vector<std::string> damaged = {
        "[{\"GameId\":1,\"Words\":[\"C,A,T\"]}]",
        "[{\"GameId\":1,\"Words\":[7]}]",
        "[{\"GameId\":1}]",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        writeEveryCopy("Quilo_LevelData/F_English_1.json", text);
        setCoins(10);
        openHome();
        tapNode(home()->getPlayButton(), 3.f);
        EXPECT_NE(home(), nullptr);
        EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 1);
        EXPECT_EQ(wallet()->getCoinCount(), 10);
    }
}

TEST_F(QuestTest, AnEntryThatNoCopyHoldsPlayableGivesWayToTheNextPlayablePuzzleWhichIsCountedAsShown) {
    // In every copy of the file: an unusable entry at the counter, then
    // GAME. The Quest shows GAME as puzzle 2, and completing it pays it and
    // moves the counter on from there.
    const char* const unusable[] = {
        "{\"GameId\":1,\"Words\":[\"C,A,T\"]}",
        "{\"GameId\":1,\"Words\":[7]}",
        "{\"GameId\":1,\"Words\":[]}",
        "{\"GameId\":1}",
        "\"S,T,O,P\"",
    };
    for (const char* first : unusable) {
        SCOPED_TRACE(first);
        writeEveryCopy("Quilo_LevelData/F_English_1.json", std::string("[") + first + "," +
                                                               entryJson({{"G,A,M,E"}}, 2) + "," +
                                                               entryJson({{"F,I,S,H"}}, 3) + "]");
        setQuestCounter(1);
        setCoins(10);
        playQuestFromHome();
        ASSERT_NE(quest(), nullptr);
        ASSERT_FALSE(board()->getAnswerManager()->getWords().empty());
        EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "GAME");
        EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 2);
        EXPECT_EQ(me_iLevelEnglish, 2);
        tapWord("G,A,M,E");
        ASSERT_TRUE(hud()->isAnswerCompleted());
        EXPECT_EQ(hud()->getPuzzleNumber(), 2);
        EXPECT_EQ(wallet()->getCoinCount(), 13);
        EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 3);
        EXPECT_EQ(bridge->lastFir("FourLetter_ENGLISHCompleted")->texts[3], "1");
        stepSeconds(3.f);
        waitForPlay();
        EXPECT_EQ(board()->getAnswerManager()->getWords().front(), "FISH");
    }
}

TEST_F(QuestTest, AWrittenCopyThatDoesNotParseGivesWayToThePackagedPuzzles) {
    writeAsset("Quilo_LevelData/F_English_1.json", "not json");
    playQuestFromHome();
    const std::vector<std::string>& words = board()->getAnswerManager()->getWords();
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(Quilo_LevelManager::split(words.front(), ',').size(), 1u);
    EXPECT_EQ(board()->getoptionsManager()->getOptionObjects().size(), 4u);
}

TEST_F(QuestTest, AWrittenCopyWhoseEntryCannotBePlayedGivesWayToThePackagedEntry) {
    // The packaged entry at the counter, as the board shows it.
    rapidjson::Document packaged;
    ASSERT_TRUE(engine::json::parse(packaged, engine::FileUtils::getInstance()->getStringFromFile(
                                                  engine::FileUtils::getInstance()->getDefaultResourceRootPath() +
                                                  "Quilo_LevelData/F_English_1.json")));
    std::string shown = packaged[0]["Words"][0].GetString();
    shown.erase(std::remove(shown.begin(), shown.end(), ','), shown.end());
    const std::string good = entryJson({{"G,A,M,E"}}, 2);
    const struct {
        const char* what;
        std::string first;
    } cases[] = {
        {"three units", "{\"GameId\":1,\"Words\":[\"C,A,T\"]}"},
        {"an empty unit", "{\"GameId\":1,\"Words\":[\"S,,O,P\"]}"},
        {"a unit after the last comma", "{\"GameId\":1,\"Words\":[\"S,T,O,P,\"]}"},
        {"a word that is not text", "{\"GameId\":1,\"Words\":[7]}"},
        {"a later word that is not text", "{\"GameId\":1,\"Words\":[\"S,T,O,P\",null]}"},
        {"words as one text", "{\"GameId\":1,\"Words\":\"S,T,O,P\"}"},
        {"no words", "{\"GameId\":1,\"Words\":[]}"},
        {"no list", "{\"GameId\":1}"},
        {"not a record", "\"S,T,O,P\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAsset("Quilo_LevelData/F_English_1.json", "[" + c.first + "," + good + "]");
        setQuestCounter(1);
        setCoins(10);
        playQuestFromHome();
        ASSERT_NE(quest(), nullptr);
        EXPECT_EQ(board()->getAnswerManager()->getWords().front(), shown);
        EXPECT_EQ(board()->getoptionsManager()->getOptionObjects().size(), 4u);
        EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 1);
    }
}

TEST_F(QuestTest, TheBackButtonAsksAndYesGoesHome) {
    playQuestFromHome();
    tapNode(hud()->getBackButton(), 1.f);
    ASSERT_FALSE(RecordedPopUp::opened().empty());
    EXPECT_EQ(RecordedPopUp::opened().back().first, 6);
    RecordedPopUp::nextResult() = "Yes";
    tapNode(engine::test::findByName(runningScene(), "PopUpButton"), 2.f);
    EXPECT_NE(home(), nullptr);
    EXPECT_EQ(store()->getIntegerForKey("QUILO_LEVEL_ENGLISH"), 1);
}

}  // namespace
}  // namespace quilo_test
