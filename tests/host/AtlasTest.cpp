// The screen atlas: the allow-list's lines, and the host's atlas run as
// scripts/atlas runs it, failing on a text planted too long for its button
// and on a translation planted missing, and passing once both are allowed.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/2d/Image.h"
#include "engine/json/Json.h"
#include "host/AtlasAllowList.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(AtlasAllowListTest, EachLineNeedsSixFieldsAndAReasonAndMatchesByPattern) {
    std::vector<AtlasAllowance> list;
    std::string error;
    ASSERT_TRUE(parseAtlasAllowList("# a comment\n\n"
                                    "english | hub | * | EnglishTitle | * | the English name under the local one\n"
                                    "overlap|quest|TAMIL|A & B|x & y|two texts kept apart by the tutorial\n",
                                    list, error))
        << error;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].line, 3);
    EXPECT_EQ(list[1].node, "A & B");

    struct Case {
        const char* name;
        AtlasProblem problem;
        bool allowed;
    };
    const Case cases[] = {
        {"every field matches", {"english", "hub", "HINDI", "EnglishTitle", "Word Hunt", ""}, true},
        {"another check", {"overflow", "hub", "HINDI", "EnglishTitle", "Word Hunt", ""}, false},
        {"another screen", {"english", "popup-02", "HINDI", "EnglishTitle", "Word Hunt", ""}, false},
        {"another node", {"english", "hub", "HINDI", "LocalTitle", "Word Hunt", ""}, false},
        {"the language is pinned", {"overlap", "quest", "HINDI", "A & B", "x & y", ""}, false},
        {"pinned language", {"overlap", "quest", "TAMIL", "A & B", "x & y", ""}, true},
    };
    for (const Case& c : cases) {
        bool allowed = false;
        for (const AtlasAllowance& a : list) allowed = allowed || a.matches(c.problem);
        EXPECT_EQ(allowed, c.allowed) << c.name;
    }

    for (const char* bad : {"english | hub | * | EnglishTitle | * |\n", "english | hub | * | EnglishTitle\n",
                            "english |  | * | EnglishTitle | * | a reason\n"}) {
        std::vector<AtlasAllowance> none;
        std::string why;
        EXPECT_FALSE(parseAtlasAllowList(bad, none, why)) << bad;
        EXPECT_NE(why.find("line 1"), std::string::npos) << why;
    }
}

#ifdef ZUZE_HOST_BINARY

using Outcome = engine::test::CommandOutcome;

Outcome run(const std::string& command) { return engine::test::runCommand(command); }

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class AtlasRunTest : public ::testing::Test {
protected:
    void SetUp() override { dir = engine::test::makeTempDir("zuze-atlas-test-"); }
    void TearDown() override { engine::test::removeTree(dir); }

    // The translation table with "ComeTomorrow", the daily bonus's note under
    // each day to come, given a word far too long for its box, "Day" a
    // name placeholder nothing fills, and "DailyBonus", the popup's title,
    // taken out; put in the writable
    // directory, where it takes the packaged one's place.
    void plantTranslations(const std::string& writable) {
        rapidjson::Document table;
        const std::string packaged = readAll(std::string(ZUZE_ASSETS_DIR) + "/LanguageData/LanguageData.json");
        ASSERT_TRUE(engine::json::parse(table, packaged) && table.IsObject());
        ASSERT_TRUE(table.HasMember("ComeTomorrow") && table.HasMember("DailyBonus") && table.HasMember("Day"));
        table["Day"]["ENGLISH"].SetString("Day %d of %s", table.GetAllocator());
        table["ComeTomorrow"]["ENGLISH"].SetString("Come back tomorrow's-tomorrow's-tomorrow", table.GetAllocator());
        table.RemoveMember("DailyBonus");
        rapidjson::StringBuffer text;
        rapidjson::Writer<rapidjson::StringBuffer> writer(text);
        table.Accept(writer);
        ASSERT_EQ(mkdir(writable.c_str(), 0755), 0);
        ASSERT_EQ(mkdir((writable + "LanguageData").c_str(), 0755), 0);
        std::ofstream(writable + "LanguageData/LanguageData.json") << text.GetString();
    }

    Outcome atlas(const std::string& writable, const std::string& allow) {
        return run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + ZUZE_HOST_BINARY + " --quiet --atlas " + dir +
                   "out --writable " + writable + " --languages ENGLISH --only '^popup-04$' --allow " + allow);
    }

    std::string dir;
};

TEST_F(AtlasRunTest, APlantedOverflowAndAPlantedMissingTranslationFailUntilAllowed) {
    const std::string writable = dir + "writable/";
    plantTranslations(writable);
    std::ofstream(dir + "none.txt") << "# nothing is allowed\n";

    const Outcome planted = atlas(writable, dir + "none.txt");
    EXPECT_EQ(planted.status, 1) << planted.output;
    EXPECT_NE(planted.output.find("popup-04 ENGLISH: overflow: ComeTomorrow \"Come back tomorrow's-tomorrow's-tomorrow\" - text"),
              std::string::npos)
        << planted.output;
    EXPECT_NE(planted.output.find("popup-04 ENGLISH: raw-tag: - \"DailyBonus\""), std::string::npos)
        << planted.output;
    EXPECT_NE(planted.output.find("popup-04 ENGLISH: format: "), std::string::npos) << planted.output;
    const std::string gallery = readAll(dir + "out/index.html");
    EXPECT_NE(gallery.find("popup-04-ENGLISH.png"), std::string::npos);
    EXPECT_NE(gallery.find("Come back tomorrow&#39;s-tomorrow&#39;s-tomorrow"), std::string::npos);
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(dir + "out/popup-04-ENGLISH.png", false));
    EXPECT_EQ(picture.getWidth(), 540);
    EXPECT_EQ(picture.getHeight(), 960);

    std::ofstream(dir + "allow.txt")
        << "overflow | popup-04 | ENGLISH | ComeTomorrow | Come back* | planted by the test\n"
           "overlap | popup-04 | ENGLISH | * & ComeTomorrow | * & Come back* | the planted text runs over its neighbour\n"
           "raw-tag | popup-04 | * | - | DailyBonus | planted by the test\n"
           "format | popup-04 | ENGLISH | * | Day * of %s | planted by the test\n";
    const Outcome allowed = atlas(writable, dir + "allow.txt");
    EXPECT_EQ(allowed.status, 0) << allowed.output;
    EXPECT_NE(allowed.output.find("0 problem(s) not allowed"), std::string::npos) << allowed.output;
}

// The daily quiz's row in a language without a quiz draws the hub its
// player keeps, and hands the quiz no empty text to fail on.
TEST_F(AtlasRunTest, TheDailyQuizRowDeliversNoEmptyQuizWhereTheQuizIsNotOffered) {
    std::ofstream(dir + "all.txt") << "* | * | * | * | * | this test looks only at what the run prints\n";
    const Outcome run = engine::test::runCommand(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + ZUZE_HOST_BINARY +
                                                 " --quiet --atlas " + dir + "out --writable " + dir +
                                                 "writable/ --languages PUNJABI,HINDI --only '^daily-quiz$' --allow " +
                                                 dir + "all.txt");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("GetParseError"), std::string::npos) << run.output;
}

// A language without word-hunt puzzles offers no word-hunt mode on its
// home: the atlas's word-hunt rows draw that home, with its note, rather
// than asking the match plan for boards the language has not got.
TEST_F(AtlasRunTest, TheWordHuntRowsOfALanguageWithoutItsPuzzlesDrawItsHome) {
    std::ofstream(dir + "all.txt") << "* | * | * | * | * | this test looks only at what the run prints\n";
    const Outcome atlas = engine::test::runCommand(
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + ZUZE_HOST_BINARY + " --quiet --atlas " + dir +
        "out --writable " + dir + "writable/ --languages PUNJABI,HINDI" +
        " --only '^(quest|challenge|multiplayer|progression|map|between-levels)$' --allow " + dir + "all.txt");
    EXPECT_EQ(atlas.status, 0) << atlas.output;
    EXPECT_EQ(atlas.output.find("passed over"), std::string::npos) << atlas.output;
    EXPECT_EQ(atlas.output.find("no usable record"), std::string::npos) << atlas.output;

    for (const char* scene : {"multiplayer", "quest", "challenge", "progression"}) {
        SCOPED_TRACE(scene);
        const Outcome shown = engine::test::runCommand(
            std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + ZUZE_HOST_BINARY + " --quiet --fresh --tree" +
            " --frame 270x480 --headless 2 --language PUNJABI --scene " + scene);
        EXPECT_EQ(shown.status, 0) << shown.output;
        EXPECT_NE(shown.output.find("name=\"NoPuzzlesNote\""), std::string::npos) << shown.output;
        EXPECT_EQ(shown.output.find("passed over"), std::string::npos) << shown.output;
    }
}

// Two runs of the same tree draw the same pictures and find the same
// problems, a random match and the wall clock's day included: an allow-list
// line that matches in one run matches in every run.
// Each word game's own revive, level-up and result, opened by its own popup
// manager over its own Challenge in its own colours, and the homes of a
// returning player, pass the atlas with the tree's allow-list in the
// languages of both scripts' kinds: no template shown unfilled, no icon
// over its caption, no text fainter than 3:1 on its popup.
TEST_F(AtlasRunTest, EachGamesOwnPopupsAndAReturningPlayersHomesPassTheAtlas) {
    const Outcome atlas = engine::test::runCommand(
        std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + ZUZE_HOST_BINARY + " --quiet --atlas " + dir + "out" +
        " --writable " + dir + "writable/ --languages ENGLISH,HINDI,TAMIL,BANGLA" +
        " --only '(challenge-popup-[0-9]+|-returning)$' --allow " + ZUZE_ASSETS_DIR + "/../scripts/atlas-allow.txt");
    EXPECT_EQ(atlas.status, 0) << atlas.output;
    EXPECT_NE(atlas.output.find("0 problem(s) not allowed"), std::string::npos) << atlas.output;
    const std::string problems = readAll(dir + "out/problems.tsv");
    for (const char* check : {"format\t", "cover\t", "contrast\t"})
        EXPECT_EQ(problems.find(std::string("\n") + check), std::string::npos) << check << "\n" << problems;
    for (const char* row : {"wordsearch-challenge-popup-15", "quiz-challenge-popup-15", "quilo-challenge-popup-16",
                            "wordconnect-challenge-popup-15", "wordsearch-home-returning", "quiz-home-returning"}) {
        engine::Image picture;
        EXPECT_TRUE(picture.initWithImageFile(dir + "out/" + row + "-TAMIL.png", false)) << row;
    }
}

TEST_F(AtlasRunTest, TwoRunsDrawTheSamePicturesAndFindTheSameProblems) {
    std::ofstream(dir + "all.txt") << "* | * | * | * | * | this test compares two runs' findings\n";
    const char* rows[] = {"multiplayer", "snakes-match", "popup-04"};
    std::string only = "^(";
    for (const char* row : rows) only += std::string(only.size() > 2 ? "|" : "") + row;
    only += ")$";
    std::string pictures[2];
    std::string problems[2];
    for (int i = 0; i < 2; ++i) {
        const std::string out = dir + "out" + std::to_string(i);
        const Outcome atlas = engine::test::runCommand(
            std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + ZUZE_HOST_BINARY + " --quiet --atlas " + out +
            " --writable " + dir + "writable" + std::to_string(i) + "/ --languages HINDI --only '" + only +
            "' --allow " + dir + "all.txt");
        ASSERT_EQ(atlas.status, 0) << atlas.output;
        problems[i] = readAll(out + "/problems.tsv");
        for (const char* row : rows) pictures[i] += readAll(out + "/" + row + "-HINDI.png");
    }
    EXPECT_FALSE(problems[0].empty());
    EXPECT_EQ(problems[0], problems[1]);
    EXPECT_TRUE(pictures[0] == pictures[1]) << "the two runs drew different pictures";
}

#endif

}  // namespace
