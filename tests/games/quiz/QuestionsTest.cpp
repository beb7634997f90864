// The question files and counters: which question a counter shows, the
// wrap after the file's last question, the keys per language, damaged
// files and entries, and a match whose question cannot be read.

#include "common/OpenMatch.h"
#include "tests/games/quiz/QuizTest.h"
#include "tests/support/ReplacedAssets.h"
#include "tests/support/StoreFile.h"

using namespace engine;
using namespace engine::test;

namespace quiz_test {
namespace {

std::string entry(const std::string& q, int answer, const std::string& options) {
    return "{\"QID\":1,\"Question\":\"" + q + "\",\"Answer\":" + std::to_string(answer) + ",\"Options\":[" + options +
           "]}";
}
const std::string kFour = "\"a\",\"b\",\"c\",\"d\"";

class QuestionsTest : public QuizTest {
protected:
    // A play scene at counter `c` of the current language; its question.
    std::string askedAt(int c) {
        store()->setIntegerForKey(quiz::counterKeyFor(me_Language).c_str(), c);
        loadCounters();
        runScene(quiz::newAutoreleased<QZ_GameScene>());
        return questionText();
    }
};

TEST_F(QuestionsTest, TheCounterPicksTheQuestionAndWrapsAfterTheFilesLastOne) {
    writeAsset("QZ_leveldata/Q_English_1.json",
               "[" + entry("First", 0, kFour) + "," + entry("Second", 1, kFour) + "," + entry("Third", 3, kFour) +
                   "] trailing text");
    EXPECT_EQ(quiz::totalFor("ENGLISH"), 4);
    const struct {
        int counter;
        const char* asked;
    } cases[] = {{1, "First"}, {0, "First"}, {2, "Second"}, {3, "Third"}, {4, "First"}, {99, "First"}};
    for (const auto& c : cases) EXPECT_EQ(askedAt(c.counter), c.asked) << c.counter;
    // The last question is asked, then the counter wraps to the first.
    askedAt(3);
    QZ_GameLayer* layer = play()->getGameLayer();
    EXPECT_EQ(layer->getPlayedAndUpdateLanguagePuzzleCounts(), 1);
    EXPECT_EQ(store()->getIntegerForKey("QZ_LEVEL_ENGLISH"), 1);
    EXPECT_EQ(me_iLevelEnglish, 1);
    EXPECT_EQ(layer->getPlayedAndUpdateLanguagePuzzleCounts(), 2);
}

TEST_F(QuestionsTest, EveryLanguageHasItsFileAndKeyOdiaItsOldKeyAndPunjabiNone) {
    for (const char* l : {"BANGLA", "BANGLADESH", "ENGLISH", "GUJARATI", "HINDI", "KANNADA", "MALAYALAM", "MARATHI",
                          "ODIA", "TAMIL", "TELUGU"}) {
        SCOPED_TRACE(l);
        const auto questions = quiz::readQuestions(l);
        EXPECT_GE(questions.size(), 30u);
        for (const QZ_Question& q : questions) {
            EXPECT_EQ(q.options.size(), 4u);
            EXPECT_FALSE(q.text.empty());
        }
    }
    EXPECT_EQ(quiz::counterKeyFor("ODIA"), "QZ_LEVEL_ORIYA");
    EXPECT_TRUE(quiz::readQuestions("PUNJABI").empty());
    EXPECT_EQ(quiz::totalFor("PUNJABI"), 0);
    me_Language = "ODIA";
    loadCounters();
    runScene(quiz::newAutoreleased<QZ_GameScene>());
    play()->getGameLayer()->getPlayedAndUpdateLanguagePuzzleCounts();
    EXPECT_EQ(store()->getIntegerForKey("QZ_LEVEL_ORIYA"), 2);
    EXPECT_EQ(store()->getIntegerForKey("QZ_LEVEL_ODIA"), 0);
    // BANGLADESH counts on its own key.
    EXPECT_EQ(store()->getIntegerForKey("QZ_LEVEL_BANGLA"), 1);
}

TEST_F(QuestionsTest, DamagedEntriesArePassedOverAndADamagedFileShowsNoBoard) {
    writeAsset("QZ_leveldata/Q_English_1.json",
               "[" + entry("Three options", 0, "\"a\",\"b\",\"c\"") + "," + entry("Answer out of range", 4, kFour) +
                   "," + "{\"Question\":7,\"Answer\":0,\"Options\":[" + kFour + "]}," + "{\"Question\":\"No answer\"," +
                   "\"Options\":[" + kFour + "]}," + entry("Good", 2, kFour) + "]");
    const auto questions = quiz::readQuestions("ENGLISH");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].text, "Good");
    EXPECT_EQ(askedAt(1), "Good");
    EXPECT_EQ(board()->getRightText(), "c");

    // No copy holds a question: the packaged file is damaged as well.
    ReplacedAssets packaged;
    packaged.replace("QZ_leveldata/Q_English_1.json", "{\"not\":\"an array\"}");
    writeAsset("QZ_leveldata/Q_English_1.json", "{\"not\":\"an array\"}");
    EXPECT_EQ(askedAt(1), "");
    EXPECT_TRUE(board()->getOptions().empty());
    // A time-out on a question that cannot be shown goes to the revive
    // offer as after a reveal; nothing reveals options that do not exist.
    waitUntilPlaying();
    stepSeconds(12.f);
    EXPECT_TRUE(store()->getBoolForKey("QZ_ISREVIVE"));
}

// A writable copy with no question to ask (cut short by a kill, a full
// disk, a hostile file) gives way to the packaged file, and says so in the
// log: the quiz stays playable.
TEST_F(QuestionsTest, ADamagedWritableCopyGivesWayToThePackagedFile) {
    const std::vector<QZ_Question> packaged = quiz::readQuestions("ENGLISH");
    ASSERT_FALSE(packaged.empty());
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"cut short", "[" + entry("Cut", 0, kFour).substr(0, 20)},
        {"not an array", "{\"not\":\"an array\"}"},
        {"no entries", "[]"},
        {"no well-formed entry", "[" + entry("Three options", 0, "\"a\",\"b\",\"c\"") + ",7,null]"},
        {"nested past any stack", std::string(200000, '[')},
        {"not text", std::string("\xff\xfe\0\x01", 4)},
        // Well-formed questions whose texts a screen would show as
        // replacement marks: a cut sequence, a stray byte, an option.
        {"a question cut inside a letter", "[" + entry("Caf\xc3", 0, kFour) + "]"},
        {"an option with a stray byte", "[" + entry("Which?", 0, "\"a\",\"b\xff\",\"c\",\"d\"") + "]"},
        {"an encoded surrogate", "[" + entry("Odd \xed\xa0\x80 text", 1, kFour) + "]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeAsset("QZ_leveldata/Q_English_1.json", c.text);
        testing::internal::CaptureStderr();
        const std::vector<QZ_Question> read = quiz::readQuestions("ENGLISH");
        const std::string log = testing::internal::GetCapturedStderr();
        ASSERT_EQ(read.size(), packaged.size());
        EXPECT_EQ(read.front().text, packaged.front().text);
        EXPECT_NE(log.find("QZ_Questions: refused " + writablePath() + "QZ_leveldata/Q_English_1.json"),
                  std::string::npos)
            << log;
        EXPECT_EQ(quiz::totalFor("ENGLISH"), static_cast<int>(packaged.size()) + 1);
        EXPECT_EQ(askedAt(1), packaged.front().text);
        EXPECT_EQ(board()->getOptions().size(), 4u);
    }
}

TEST_F(QuestionsTest, AMatchWhoseQuestionCannotBeReadEndsAtOnceAndGivesTheStakeBack) {
    ReplacedAssets packaged;
    packaged.replace("QZ_leveldata/Q_English_1.json", "[]");
    writeAsset("QZ_leveldata/Q_English_1.json", "[]");
    setCoins(200);
    store()->setIntegerForKey("QZ_PLAYER_STATE", 2);
    store()->setIntegerForKey("BetEntryFee", 50);
    // As the matching screen leaves it: the stake taken, the match open.
    open_match::charged(eGame_Quiz, 50);
    store()->flushNow();
    runScene(quiz::newMultiplayerScene());
    // At every frame the disk holds the match open and its stake taken, or
    // the stake given back and the match closed: a launch after a kill
    // never records a forfeit of a refunded match, nor refunds it again.
    for (int frame = 0; frame < 60; ++frame) {
        stepFrames(1);
        const bool refunded = engine::test::committedText("Coins") == "250";
        EXPECT_EQ(engine::test::committedText("OPEN_MATCH") == "(none)", refunded) << "frame " << frame;
        EXPECT_EQ(engine::test::committedText("BetEntryFee"), refunded ? "0" : "50") << "frame " << frame;
    }
    EXPECT_EQ(wallet()->getCoinCount(), 250);
    EXPECT_EQ(engine::test::committedText("Coins"), "250");
    EXPECT_EQ(store()->getIntegerForKey("QZ_PLAYER_STATE"), 1);
    EXPECT_NE(menu(), nullptr);
}

}  // namespace
}  // namespace quiz_test
