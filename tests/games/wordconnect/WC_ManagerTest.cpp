/*
 * Checks how word-connect levels and praise texts are read, which level is shown and how play
 * moves on from it. Level files and the stored level number have to be in place before initialise,
 * which reads them. The mode given to it then decides the play: Quest keeps its place in the
 * store, while the other two modes follow getLevelOrder. Levels are numbered from 1, whereas
 * positions in that order count from 0. The manager is one shared object, so a test that rewrites
 * a file without changing me_Language calls reset first.
 */
#include <set>

#include "base/LanguageNames.h"
#include "tests/games/wordconnect/WordConnectTest.h"

namespace {

using Units = std::vector<std::string>;

class WC_ManagerTest : public WordConnectTest {};

// getSplittedString gives back the units it used, in the order of the word. A letter without a
// unit left is dropped silently: "aba" against a and b gives a, b. In "abca" the two letters of
// "aa" meet only after "bc" has been taken out, yet "aa" comes first in the result.
TEST_F(WC_ManagerTest, WordsAreCutLongestUnitFirstEachUnitOnce) {
    struct Case {
        Units units;
        std::string word;
        Units cut;
    };
    const Case cases[] = {
        {{"ab", "a", "b"}, "ab", {"ab"}},
        {{"aa", "a"}, "aaa", {"aa", "a"}},
        {{"a", "b"}, "aba", {"a", "b"}},
        {{"bc", "aa"}, "abca", {"aa", "bc"}},
        {{"C", "A", "T"}, "CAT", {"C", "A", "T"}},
        {{"C", "A", "T"}, "DOG", {}},
        // Tamil letters of several code points each: the longer kaa before ka.
        {{"க", "கா", "ல்"}, "காக", {"கா", "க"}},
    };
    for (const Case& c : cases) EXPECT_EQ(levels()->getSplittedString(c.units, c.word), c.cut) << c.word;
}

// split keeps leading and inner empty fields, drops a trailing one and trims no spaces, so "a,,b,"
// gives three fields and " a , b" keeps its blanks.
TEST_F(WC_ManagerTest, SplitAndSortKeepTheFileOrder) {
    EXPECT_EQ(WC_Manager::split("a,,b,", ','), (Units{"a", "", "b"}));
    EXPECT_EQ(WC_Manager::split(",a", ','), (Units{"", "a"}));
    EXPECT_TRUE(WC_Manager::split("", ',').empty());
    EXPECT_EQ(WC_Manager::split(" a , b", ','), (Units{" a ", " b"}));
    Units words{"cab", "at", "tea"};
    WC_Manager::sortWords(words);
    EXPECT_EQ(words, (Units{"at", "cab", "tea"}));
}

TEST_F(WC_ManagerTest, ALevelIsReadWithItsWordsCutAndBadEntriesSkipped) {
    writeAsset("wordConnect/content/Levels_ENGLISH.json",
               R"([{"Level_id":4,"Alphabets":"T,A,C,S","Words":["CATS","CAT",7,"ACT"],"Extra":["AT",false,"SAT"]},
                   {"Level_id":"x","Alphabets":5,"Words":"CAT"},
                   "not a level",
                   {"Level_id":9,"Alphabets":"D,O,G","Words":["DOG","GOD","CAT"],"Extra":[]}]  trailing)");
    levels()->initialise(eGameType_Play);
    // Four entries give three levels: the bare string is skipped, while the object with wrong
    // types still counts as level 2. The text after the closing bracket does no harm.
    ASSERT_EQ(levels()->getLevelCount(), 3);
    const LevelRecord* first = levels()->getLevel(1);
    // getLevel takes the place in the list, not the Level_id: level 1 here has id 4.
    EXPECT_EQ(first->Level_id, 4);
    EXPECT_EQ(first->units, (Units{"T", "A", "C", "S"}));
    // CATS is first in the file but longest, so it moves to the end; CAT and ACT have equal length
    // and keep their file order. wordUnits runs parallel to the sorted words, so index 2 is the
    // cut of CATS.
    EXPECT_EQ(first->words, (Units{"CAT", "ACT", "CATS"}));
    EXPECT_EQ(first->wordUnits[2], (Units{"C", "A", "T", "S"}));
    EXPECT_EQ(first->extraWords, (Units{"AT", "SAT"}));
    // Keys of the wrong type leave their field empty.
    const LevelRecord* second = levels()->getLevel(2);
    EXPECT_EQ(second->Level_id, 0);
    EXPECT_TRUE(second->units.empty());
    EXPECT_TRUE(second->words.empty());
    // A word none of whose letters is on the wheel would be a row without
    // tiles that never fills: the level is kept without it.
    EXPECT_EQ(levels()->getLevel(3)->words, (Units{"DOG", "GOD"}));
    EXPECT_EQ(levels()->getCurrentLevel(), first);
}

TEST_F(WC_ManagerTest, MoreThanTenAnswersLeaveTheRestAsExtras) {
    writeLevels({{"A,B,C,D,E", {"AB", "AC", "AD", "AE", "BA", "BC", "BD", "BE", "CA", "CB", "CD", "CE"}, {"ED"}}});
    levels()->initialise(eGameType_Play);
    const LevelRecord* level = levels()->getCurrentLevel();
    // Ten is the cap: of the twelve words the last two in file order, CD and CE, become extras and
    // go ahead of the file's own extra ED.
    EXPECT_EQ(level->words.size(), 10u);
    EXPECT_EQ(level->extraWords, (Units{"CD", "CE", "ED"}));
}

TEST_F(WC_ManagerTest, MilestonesFollowTheLevelCount) {
    writeCatLevels(12);
    levels()->initialise(eGameType_Play);
    // The steps are lengths, not level numbers: 12 levels give steps ending at 5 and 10, and the
    // two levels left over make no step.
    EXPECT_EQ(levels()->getMilestoneSteps(), (std::vector<int>{5, 5}));
    struct Case {
        int stored, max, previous;
    };
    // A milestone's last level still belongs to it: 5 gives an end of 5 with 0 before it, and 7
    // lies in the step from 5 to 10. Level 11 is past the last step, where both getters give 1.
    for (const Case& c : {Case{3, 5, 0}, Case{7, 10, 5}, Case{11, 1, 1}, Case{5, 5, 0}, Case{10, 10, 5}}) {
        store()->setIntegerForKey(WC_Manager::questLevelKey().c_str(), c.stored);
        levels()->initialise(eGameType_Play);
        EXPECT_EQ(levels()->getMaxMilestone(), c.max) << c.stored;
        EXPECT_EQ(levels()->getPreviosMilestoneLevelCount(), c.previous) << c.stored;
    }
    writeCatLevels(100);
    levels()->reset();
    levels()->initialise(eGameType_Play);
    EXPECT_EQ(levels()->getMilestoneSteps(), (std::vector<int>{5, 5, 10, 10, 10, 10, 20, 30}));
    // The steps end at 5, 10, 20, 30, 40, 50, 70 and 100, and the hint count is the length of the
    // step that holds the level. So 70 still gets 20, 71 gets 30, and 101, past them all, gets 5.
    EXPECT_EQ(levels()->getHintForTheCurrentMileStone(70), 20);
    EXPECT_EQ(levels()->getHintForTheCurrentMileStone(71), 30);
    EXPECT_EQ(levels()->getHintForTheCurrentMileStone(101), 5);
    EXPECT_EQ(levels()->getHintForTheCurrentMileStone(1), 5);
}

TEST_F(WC_ManagerTest, QuestRunsPastTheLastLevelToLevelOne) {
    writeCatLevels(4);
    store()->setIntegerForKey(WC_Manager::questLevelKey().c_str(), 4);
    levels()->initialise(eGameType_Play);
    EXPECT_EQ(levels()->getPosition(), 4);
    // Leaving level 4, the last, gives position 0 and not 1: 0 marks the finished Quest and is
    // stored as such. The next call moves to level 1 and clears the wrapped state.
    levels()->setNextQuestion();
    EXPECT_TRUE(levels()->isWrapped());
    EXPECT_EQ(levels()->getPosition(), 0);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", -1), 0);
    levels()->setNextQuestion();
    EXPECT_FALSE(levels()->isWrapped());
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", -1), 1);
    EXPECT_EQ(levels()->getCurrentLevel(), levels()->getLevel(1));
}

TEST_F(WC_ManagerTest, AStoredLevelOutsideTheFileStartsAtLevelOne) {
    writeCatLevels(6);
    // The valid range is 1 to 6, so 7 is the first number too high, and 0 is what a finished Quest
    // leaves behind. The corrected number is written back, so store and shown level agree.
    for (int stored : {0, -3, 7, 1000}) {
        store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH", stored);
        levels()->initialise(eGameType_Play);
        EXPECT_EQ(levels()->getPosition(), 1) << stored;
        EXPECT_EQ(levels()->getCurrentLevel(), levels()->getLevel(1)) << stored;
        EXPECT_EQ(store()->getIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_ENGLISH"), 1) << stored;
    }
    // The key carries the player's language, not the file's.
    me_Language = "HINDI";
    store()->setIntegerForKey("LEVEL_ID__GAME_WORD_CONNECT_HINDI", 3);
    levels()->initialise(eGameType_Play);
    EXPECT_EQ(levels()->getLoadedLanguage(), "HINDI");
    EXPECT_EQ(levels()->getPosition(), 3);
}

TEST_F(WC_ManagerTest, AQuestLevelWithoutAWordToFindGivesWayToTheNextLevelThatHasOne) {
    // Levels 2 and 4 have no word their wheel spells (one listed, one not a
    // list), 5 is left without any: a Quest never stops on them.
    writeAsset("wordConnect/content/Levels_ENGLISH.json",
               R"([{"Level_id":1,"Alphabets":"C,A,T","Words":["CAT"]},
                   {"Level_id":2,"Alphabets":"C,A,T","Words":["DOG"]},
                   {"Level_id":3,"Alphabets":"D,O,G","Words":["DOG"]},
                   {"Level_id":4,"Alphabets":"C,A,T","Words":"CAT"},
                   {"Level_id":5,"Alphabets":"C,A,T"}])");
    const struct {
        int stored;
        int shown;
    } cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, 1}, {5, 1}};
    // On loading, the search goes forward and starts over at the front: stored 2 shows 3, while
    // stored 4 passes 4 and 5 and shows 1 at once, without the stop at position 0 that
    // setNextQuestion makes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        store()->setIntegerForKey(WC_Manager::questLevelKey().c_str(), c.stored);
        levels()->initialise(eGameType_Play);
        EXPECT_EQ(levels()->getPosition(), c.shown);
        EXPECT_EQ(levels()->getCurrentLevel(), levels()->getLevel(c.shown));
        EXPECT_FALSE(levels()->getCurrentLevel()->words.empty());
        EXPECT_EQ(store()->getIntegerForKey(WC_Manager::questLevelKey().c_str()), c.shown);
    }
    // Moving on: from 1 to 3; from 3 past 4 and 5 to the Quest's end, then 1.
    store()->setIntegerForKey(WC_Manager::questLevelKey().c_str(), 1);
    levels()->initialise(eGameType_Play);
    levels()->setNextQuestion();
    EXPECT_EQ(levels()->getPosition(), 3);
    EXPECT_EQ(store()->getIntegerForKey(WC_Manager::questLevelKey().c_str()), 3);
    levels()->setNextQuestion();
    EXPECT_TRUE(levels()->isWrapped());
    EXPECT_EQ(levels()->getPosition(), 0);
    levels()->setNextQuestion();
    EXPECT_EQ(levels()->getPosition(), 1);
    EXPECT_EQ(levels()->getCurrentLevel(), levels()->getLevel(1));
}

TEST_F(WC_ManagerTest, AnEmptyOrBrokenLevelFileIsPassedOverForThePackagedOne) {
    // The copies lie in the writable directory, which comes first in the search paths, so they are
    // found before the packaged file. In the last case the wheel holds the same bad byte as the
    // word, so the word could be cut from it; the encoding is the reason for refusal.
    const struct {
        std::string copy;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {"[]", "no level with a word to find"},
        {"not json", "Invalid value"},
        {"{\"Level_id\":1}", "not a list of levels"},
        // Levels the reader can hold but none a player can play: an empty
        // level would show as completed and move the Quest on.
        {"[null, {}]", "no level with a word to find"},
        {R"([{"Level_id":1,"Alphabets":"C,A,T","Words":["DOG"]},{"Level_id":2,"Words":[]}])",
         "no level with a word to find"},
        {"[{\"Level_id\":1,\"Alphabets\":\"C,A,\xff\",\"Words\":[\"CA\xff\"]}]", "not UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        writeAsset("wordConnect/content/Levels_TAMIL.json", c.copy);
        levels()->reset();
        me_Language = "TAMIL";
        testing::internal::CaptureStderr();
        levels()->initialise(eGameType_Play);
        const std::string log = testing::internal::GetCapturedStderr();
        // A count of 100 or more shows that the packaged file was loaded, since the copies hold
        // two entries at most.
        EXPECT_GE(levels()->getLevelCount(), 100);
        ASSERT_NE(levels()->getCurrentLevel(), nullptr);
        EXPECT_FALSE(levels()->getCurrentLevel()->words.empty());
        // One line names the refused copy and why.
        const std::string line = "WC_Manager: refused " + writablePath() + "wordConnect/content/Levels_TAMIL.json (";
        const std::size_t at = log.find(line);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << log;
        EXPECT_NE(log.find(c.why, at), std::string::npos) << log;
    }
}

TEST_F(WC_ManagerTest, APraiseFileWithoutATextGivesWayToThePackagedOne) {
    // None of these yields a praise text: an empty list, a number for Msg_1, and a lone \xc3,
    // which opens a two-byte UTF-8 character whose second byte is missing.
    for (const char* copy : {"[]", "[null, {\"Msg_1\": 3}]", "[{\"Msg_1\": \"\xc3\"}]"}) {
        SCOPED_TRACE(copy);
        writeAsset("LanguageData/Appreciation_TAMIL.json", copy);
        levels()->reset();
        me_Language = "TAMIL";
        testing::internal::CaptureStderr();
        levels()->initialise(eGameType_Play);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(levels()->getMsg1().empty());
        EXPECT_NE(log.find("WC_Manager: refused " + writablePath() + "LanguageData/Appreciation_TAMIL.json ("),
                  std::string::npos)
            << log;
    }
}

TEST_F(WC_ManagerTest, ChallengePlaysEveryLevelBeforeShufflingAgain) {
    writeCatLevels(20);
    levels()->initialise(eGameType_Challenge);
    // Copied before play, because the last advance wraps to the start, where a new order may be
    // drawn.
    std::vector<int> order = levels()->getLevelOrder();
    std::set<int> seen;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(levels()->getPosition(), i);
        seen.insert(levels()->getCurrentLevel()->Level_id);
        levels()->setNextQuestion();
    }
    EXPECT_EQ(seen.size(), 20u);
    EXPECT_EQ(levels()->getPosition(), 0);
    // Each quarter is shuffled within itself (neighbours share one index).
    for (int i = 0; i < 4; ++i) EXPECT_LE(order[static_cast<std::size_t>(i)], 6) << i;
    // Twenty levels make quarters of five, with 1 to 5 and 16 to 20 at the ends. The bounds 6 and
    // 15 allow one level more because of the shared index.
    for (int i = 16; i < 20; ++i) EXPECT_GE(order[static_cast<std::size_t>(i)], 15) << i;
}

TEST_F(WC_ManagerTest, AMatchTakesTwoEasyLevelsThenThreeOfTheSecondQuarter) {
    std::vector<WcLevel> list;
    for (int i = 0; i < 100; ++i) {
        // Level k holds k % 3 + 1 words, so the word count tells the levels apart.
        WcLevel l{"C,A,T,S", {"CAT"}, {}};
        if (i % 3 >= 1) l.words.push_back("ACT");
        if (i % 3 >= 2) l.words.push_back("SAT");
        list.push_back(l);
    }
    writeLevels(list);
    levels()->initialise(eGameType_Multiplayer);
    std::vector<int> positions;
    int expected = 0;
    for (int k = 0; k < 8; ++k) {
        positions.push_back(levels()->getPosition());
        if (k < 6) expected += static_cast<int>(levels()->getCurrentLevel()->words.size());
        if (k == 0) {
            // Counted from the start of the match.
        }
        levels()->setNextQuestion();
    }
    // With 100 levels a match plays positions 0 and 1, jumps to 26 (100 / 4 + 1) for three levels,
    // then to 51 (100 / 2 + 1) and goes on from there.
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 26, 27, 28, 51, 52, 53}));
    // The threshold belongs to the order of this new start, so the sum is taken from getLevelOrder
    // read afterwards. It covers the first six positions of a match, and the order's entries are
    // level numbers that go straight to getLevel.
    levels()->initialise(eGameType_Multiplayer);
    int threshold = 0;
    for (int p : {0, 1, 26, 27, 28, 51})
        threshold += static_cast<int>(levels()->getLevel(levels()->getLevelOrder()[static_cast<std::size_t>(p)])
                                          ->words.size());
    EXPECT_EQ(levels()->getMultiplayerWinThreshold(), threshold);
}

TEST_F(WC_ManagerTest, TheMatchWordCountEndsForEveryLevelCount) {
    // Counts that are not multiples of four never meet the jumps exactly;
    // an odd one never meets the middle: the count still ends.
    for (int n : {1, 2, 3, 5, 7, 10, 13, 101}) {
        writeCatLevels(n);
        levels()->reset();
        levels()->initialise(eGameType_Multiplayer);
        const int words = levels()->getMultiplayerWinThreshold();
        // A level here has two answers, so the count lies between one level's 2 and all levels' 2
        // * n. For n = 1 both bounds are 2.
        EXPECT_GE(words, 2) << n;
        EXPECT_LE(words, 2 * n) << n;
        // Every advance moves to another level until the order wraps.
        std::set<int> seen;
        for (int k = 0; k < n; ++k) {
            seen.insert(levels()->getPosition());
            levels()->setNextQuestion();
        }
        EXPECT_LT(levels()->getPosition(), n) << n;
        // A single level has no other to move to, hence the minimum of 2 and n.
        EXPECT_GE(seen.size(), std::min<std::size_t>(2u, static_cast<std::size_t>(n))) << n;
    }
}

TEST_F(WC_ManagerTest, EveryLanguageChangeReloadsBothFiles) {
    writeCatLevels(4);
    writeAsset("LanguageData/Appreciation_HINDI.json", R"([{"Msg_1":"Nice","Msg_2":"Fine","Msg_3":"Wow"},{"Msg_1":"Good"}])");
    me_Language = "HINDI";
    levels()->initialise(eGameType_Play);
    EXPECT_EQ(levels()->getMsg1(), (Units{"Nice", "Good"}));
    // The second entry has no Msg_2, so the praise lists can differ in length and share no common
    // index.
    EXPECT_EQ(levels()->getMsg2(), (Units{"Fine"}));
    // Gujarati plays the English levels, so the change of language is enough to have this file
    // read again. The one level given is repeated up to five.
    writeLevels({{"D,O,G", {"DOG", "GOD"}, {}}}, 5);
    me_Language = "GUJARATI";
    levels()->initialise(eGameType_Play);
    EXPECT_EQ(levels()->getLevelCount(), 5);
    EXPECT_EQ(levels()->getCurrentLevel()->words, (Units{"DOG", "GOD"}));
    // A praise copy that is not a list is passed over for the packaged one.
    writeAsset("LanguageData/Appreciation_ENGLISH.json", R"({"Msg_1":"x"})");
    me_Language = "ENGLISH";
    levels()->initialise(eGameType_Play);
    EXPECT_FALSE(levels()->getMsg1().empty());
    EXPECT_NE(levels()->getMsg1().front(), "x");
}

// A language that plays the English levels (HINDI, GUJARATI, ...) still
// praises its player in the player's own language.
TEST_F(WC_ManagerTest, ThePraiseIsInThePlayersLanguageWhateverLevelsItPlays) {
    me_Language = "ENGLISH";
    levels()->initialise(eGameType_Play);
    ASSERT_FALSE(levels()->getMsg3().empty());
    const Units english = levels()->getMsg3();
    for (const std::string& language : allLanguageNames()) {
        if (language == "ENGLISH") continue;
        me_Language = language;
        levels()->initialise(eGameType_Play);
        EXPECT_FALSE(levels()->getMsg1().empty()) << language;
        EXPECT_NE(levels()->getMsg3(), english) << language;
    }
    me_Language = "HINDI";
    levels()->initialise(eGameType_Play);
    // This names the language of the level file, English for a Hindi player, while the praise
    // stays Hindi.
    EXPECT_EQ(levels()->getLocalisationLanguage(), "ENGLISH");
    EXPECT_EQ(levels()->getMsg1().front(), "शाबाश!");
}

TEST_F(WC_ManagerTest, ThePackagedLevelsOfEveryLanguageLoadWhole) {
    // The files the content script writes: at least 100 levels, an even
    // number, every word cut into tiles that spell it from the wheel.
    for (const char* language : {"ENGLISH", "MALAYALAM", "KANNADA", "TAMIL", "BANGLADESH"}) {
        me_Language = language;
        levels()->initialise(eGameType_Play);
        ASSERT_GE(levels()->getLevelCount(), 100) << language;
        EXPECT_EQ(levels()->getLevelCount() % 2, 0) << language;
        for (int n = 1; n <= levels()->getLevelCount(); ++n) {
            const LevelRecord* level = levels()->getLevel(n);
            EXPECT_GE(level->units.size(), 3u);
            EXPECT_LE(level->units.size(), 7u);
            EXPECT_GE(level->words.size(), 2u) << language << " " << n;
            for (std::size_t w = 0; w < level->words.size(); ++w) {
                std::string joined;
                for (const std::string& u : level->wordUnits[w]) joined += u;
                // Cutting drops letters that have no unit left without reporting it, so joining
                // the units again is what shows that the wheel spells the whole word.
                EXPECT_EQ(joined, level->words[w]) << language << " " << n;
            }
        }
        EXPECT_FALSE(levels()->getMsg1().empty()) << language;
    }
}

}  // namespace
