// The statistics store: start-up, normalisation, saving, reload and the
// hand-off to the Java side.

#include <unistd.h>

#include <limits>

#include "backend/PlayerController.h"
#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

// Order in which the records are written inside both "LanguageStats" and "RushLanguageStats". The
// tests compare whole texts, so a reordering here or in the store fails them. It differs from the
// order of getLanguageName(), which starts with BANGLA.
const char* const kStatsOrder[] = {"ENGLISH", "HINDI", "MARATHI", "KANNADA", "TAMIL", "TELUGU",
                                   "MALAYALAM", "BANGLA", "BANGLADESH", "GUJARATI", "ODIA"};

// PuzzleCount starts at 1, not 0, because it names the next puzzle to play.
std::string questDefault() {
    return "{\"PuzzleCount\":1,\"HintsUsed\":0,\"ShortestTime\":0.0,\"LongestTime\":0.0,\"TotalTime\":0.0}";
}
// Rush records count finished sessions, so here everything starts at 0.
std::string rushDefault() {
    return "{\"SessionCount\":0,\"BestScore\":0,\"WordCount\":0,\"HintsUsed\":0,\"ShortestTime\":0.0,"
           "\"LongestTime\":0.0,\"TotalTime\":0.0}";
}
// The normalised text of a "Stats" object that holds only `tail` members
// apart from the records, all records at their defaults.
std::string normalisedDefaults(const std::string& tail) {
    std::string quest, rush;
    for (const char* l : kStatsOrder) {
        // Both texts grow in step, so one test on `quest` places the commas for both, and none
        // comes before the first record.
        if (!quest.empty()) quest += ",", rush += ",";
        quest += std::string("\"") + l + "\":" + questDefault();
        rush += std::string("\"") + l + "\":" + rushDefault();
    }
    // `tail` needs at least one member and no leading comma, or the text is not valid JSON. The
    // result has no outer "Stats" object, as that is how getStatsData() returns the text until a
    // save succeeds.
    return "{\"LanguageStats\":{" + quest + "},\"RushLanguageStats\":{" + rush + "}," + tail + "}";
}

// Start-up runs inside the first stats() call: it picks a source for the statistics, normalises
// it, builds the observer's records and publishes the counters to the me_ globals and the store. A
// test therefore plants its files, Java texts and wallet values before that call.
// StatsManager::reset() lets one test go through start-up again.
class StatsStoreTest : public MigratedStatsTest {};

TEST_F(StatsStoreTest, FreshInstallStartsFromThePackagedFile) {
    StatsManager* s = stats();
    EXPECT_EQ(fetchCount(), 2);  // statistics, then played ids
    EXPECT_EQ(s->getStatsData(),
              normalisedDefaults("\"StarsCount\":1,\"CoinsCount\":125,\"XPCount\":0,\"JackpotsWon\":0,"
                                 "\"MiniRollCount\":1,\"FreeHintCount\":10,\"TotalPuzzlePlayed\":0,"
                                 "\"TotalSessionPlayed\":0,\"TutorialChallenge\":true,\"TutorialClue\":true,"
                                 "\"TutorialAnswer\":true"));
    ASSERT_NE(s->getStatsObserver(), nullptr);
    EXPECT_EQ(s->getStatsObserver()->getLanguageStatsArray().size(), 11u);
    EXPECT_FALSE(exists("StatsData.json"));  // the first save writes it
    EXPECT_TRUE(exists("WH_GD"));
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 1);
    EXPECT_TRUE(me_bTutorialClue);
}

TEST_F(StatsStoreTest, FreshInstallTakesTheJavaSideTexts) {
    // With no "StatsData.json" on disk, the Java side's texts come before the packaged file.
    java.hasTexts = true;
    java.stats = "{\"Stats\":{\"LanguageStats\":{\"HINDI\":{\"PuzzleCount\":40}},\"XPCount\":33}}";
    java.played = "{\"PlayedIds\":{\"HINDI\":{\"Ids\":[5,6],\"PuzzleCount\":2,\"PuzzleCountMulti\":0}}}";
    StatsManager* s = stats();
    EXPECT_EQ(me_iLevelHindi, 40);
    EXPECT_EQ(store()->getIntegerForKey("XPCount"), 33);
    EXPECT_EQ(s->getPlayedIds("HINDI"), std::vector<int>({5, 6}));
    // The languages the copy lacks are rebuilt from their counters.
    auto played = parse(readFile("WH_GD"));
    // The copy held one language, yet the file written has all eleven.
    EXPECT_EQ(played["PlayedIds"].MemberCount(), 11u);
    EXPECT_EQ(played["PlayedIds"]["HINDI"]["PuzzleCount"].GetInt(), 2);
}

TEST_F(StatsStoreTest, StoredFileWinsAndTrailingTextIsIgnored) {
    // Parsing stops after the first complete JSON value, so the text after it does no harm. A
    // usable local file also beats the Java side's text: StarsCount is 4, not 9.
    writeFile("StatsData.json", "{\"Stats\":{\"StarsCount\":4,\"TutorialClue\":false,\"CoinsCount\":-3}}garbage");
    java.hasTexts = true;
    java.stats = "{\"Stats\":{\"StarsCount\":9}}";
    StatsManager* s = stats();
    EXPECT_EQ(me_iLevelNumber, 4);
    EXPECT_FALSE(me_bTutorialClue);
    auto doc = parse(s->getStatsData());
    EXPECT_EQ(doc["CoinsCount"].GetInt(), -3);  // negatives pass unchanged
    // A tutorial flag that is absent reads as true, while the false given for TutorialClue is
    // kept.
    EXPECT_TRUE(doc["TutorialAnswer"].GetBool());
}

TEST_F(StatsStoreTest, NormalisationDefaultsAndLanguages) {
    writeFile("StatsData.json",
              "{\"Stats\":{\"LanguageStats\":{\"ENGLISH\":{\"PuzzleCount\":12,\"TotalTime\":0.1},"
              "\"BANGLADESH\":{\"HintsUsed\":2},\"PUNJABI\":{\"PuzzleCount\":99}},"
              "\"RushLanguageStats\":{\"BANGLADESH\":{\"BestScore\":70}},\"TutorialClue\":1,\"Extra\":5}}");
    StatsManager* s = stats();
    auto doc = parse(s->getStatsData());
    EXPECT_EQ(doc["LanguageStats"]["ENGLISH"]["PuzzleCount"].GetInt(), 12);
    // Times pass through a float, so 0.1 comes back as the double nearest to 0.1f, about
    // 0.10000000149.
    EXPECT_EQ(doc["LanguageStats"]["ENGLISH"]["TotalTime"].GetDouble(), static_cast<double>(0.1f));
    // Defaults are filled in member by member: a record that gives only HintsUsed keeps it and
    // gains a PuzzleCount of 1.
    EXPECT_EQ(doc["LanguageStats"]["BANGLADESH"]["PuzzleCount"].GetInt(), 1);
    EXPECT_EQ(doc["LanguageStats"]["BANGLADESH"]["HintsUsed"].GetInt(), 2);
    EXPECT_EQ(doc["LanguageStats"]["HINDI"]["PuzzleCount"].GetInt(), 1);
    // Languages outside the fixed eleven are dropped, and so are unknown members such as "Extra"
    // below.
    EXPECT_FALSE(doc["LanguageStats"].HasMember("PUNJABI"));
    EXPECT_EQ(doc["RushLanguageStats"]["BANGLADESH"]["BestScore"].GetInt(), 70);
    EXPECT_EQ(doc["CoinsCount"].GetInt(), 125);
    EXPECT_FALSE(doc["TutorialClue"].GetBool());  // present but not the literal true
    EXPECT_FALSE(doc.HasMember("Extra"));
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 1);
    EXPECT_EQ(me_iLevelEnglish, 12);
}

TEST_F(StatsStoreTest, FreeHintCountRules) {
    struct Case {
        const char* stats;
        int wallet;
        int atStartUp;
        int afterReload;
    };
    // At start-up the larger of the text's count and the wallet's wins, with 10 standing in for a
    // missing count: 4 against 12 gives 12, and a missing count against 7 gives 10. A reload
    // ignores the wallet and takes the text's count or 10, so the third case drops from 15 to 10.
    const Case cases[] = {
        {"{\"Stats\":{\"FreeHintCount\":4}}", 12, 12, 4},
        {"{\"Stats\":{}}", 7, 10, 10},
        {"{\"Stats\":{}}", 15, 15, 10},
        {"{\"Stats\":{\"FreeHintCount\":30}}", 2, 30, 30},
    };
    for (const Case& c : cases) {
        // Without the reset, stats() would return the previous case's instance and not read the
        // new file.
        StatsManager::reset();
        writeFile("StatsData.json", c.stats);
        PlayerController::sharedController()->setHintCount(c.wallet, HintRewardType(0));
        EXPECT_EQ(parse(stats()->getStatsData())["FreeHintCount"].GetInt(), c.atStartUp) << c.stats;
        // The reload's own save cannot write here (a directory stands in the
        // file's place), so the store keeps the normalised reload text.
        engine::FileUtils::getInstance()->removeFile(path("StatsData.json"));
        // A save that succeeded would replace the text with one whose FreeHintCount comes from the
        // wallet, hiding the value under test.
        ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path("StatsData.json")));
        me_StringStatsJson = c.stats;
        stats()->reloadData();
        EXPECT_EQ(parse(stats()->getStatsData())["FreeHintCount"].GetInt(), c.afterReload) << c.stats;
        // Frees the name so that the next case can write its file there.
        engine::FileUtils::getInstance()->removeDirectory(path("StatsData.json"));
    }
}

TEST_F(StatsStoreTest, SaveWritesTheExactCompactText) {
    StatsManager* s = stats();
    // A save gathers its values from several places: LEVEL_PLAYER becomes StarsCount, the other
    // totals and tutorial flags come from their own keys, coins and hints come from
    // PlayerController, and the language records come from the observer.
    store()->setIntegerForKey("LEVEL_PLAYER", 3);
    store()->setIntegerForKey("XPCount", 80);
    store()->setIntegerForKey("JackpotsWon", 1);
    store()->setIntegerForKey("MiniRollCount", 2);
    store()->setIntegerForKey("TotalPuzzlePlayed", 17);
    store()->setIntegerForKey("TotalSessionPlayed", 4);
    store()->setBoolForKey("TUTORIAL_CHALLENGE", true);
    store()->setBoolForKey("TUTORIAL_CLUE", false);
    store()->setBoolForKey("TUTORIAL_ANSWER", false);
    store()->setBoolForKey("TRYURSELFTUT", false);
    PlayerController::sharedController()->setCoinCount(250, CoinRewardType(0));
    PlayerController::sharedController()->setHintCount(6, HintRewardType(0));
    // The first time recorded fills the shortest, longest and total time alike. A shortest time of
    // 0.0 means "none yet"; taken as a real time, it would stay the minimum for good.
    s->UpdateStats("ENGLISH", 5, 2, 0.1f);
    s->SaveStats();
    std::string quest, rush;
    for (const char* l : kStatsOrder) {
        if (!quest.empty()) quest += ",", rush += ",";
        // 0.1f is written with the digits of its value as a double, hence the long fraction.
        quest += std::string("\"") + l + "\":" +
                 (std::string(l) == "ENGLISH"
                      ? "{\"PuzzleCount\":5,\"HintsUsed\":2,\"ShortestTime\":0.10000000149011612,"
                        "\"LongestTime\":0.10000000149011612,\"TotalTime\":0.10000000149011612}"
                      : questDefault());
        rush += std::string("\"") + l + "\":" + rushDefault();
    }
    const std::string want = "{\"Stats\":{\"LanguageStats\":{" + quest + "},\"RushLanguageStats\":{" + rush +
                             "},\"StarsCount\":3,\"CoinsCount\":250,\"XPCount\":80,\"JackpotsWon\":1,"
                             "\"MiniRollCount\":2,\"FreeHintCount\":6,\"TotalPuzzlePlayed\":17,"
                             "\"TotalSessionPlayed\":4,\"TutorialChallenge\":true,\"TutorialClue\":false,"
                             "\"TutorialAnswer\":false}}";
    // Compared as raw text, so member order and the absence of spaces count as well as the values.
    EXPECT_EQ(readFile("StatsData.json"), want);
    // After a successful save, getStatsData() returns the saved text including the outer "Stats"
    // object, which it lacks before the first save.
    EXPECT_EQ(s->getStatsData(), want);
    EXPECT_EQ(me_iTotalSessionPlayed, 4);
    EXPECT_TRUE(store()->getBoolForKey("TUTORIAL_COMPLTE"));
    EXPECT_FALSE(store()->getBoolForKey("TRYURSELFTUT"));
    EXPECT_EQ(filesStartingWith("StatsData.json.tmp").size(), 0u);
}

TEST_F(StatsStoreTest, ObserverBuildWritesCountersAndTutorialFlags) {
    // Stored before start-up, so that the file's 3 and the store's 8 disagree.
    store()->setIntegerForKey("TotalSessionPlayed", 8);
    writeFile("StatsData.json",
              "{\"Stats\":{\"StarsCount\":2,\"XPCount\":40,\"TotalSessionPlayed\":3,\"TutorialClue\":false,"
              "\"TutorialAnswer\":false}}");
    stats();
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_PLAYER"), 2);
    EXPECT_EQ(store()->getIntegerForKey("XPCount"), 40);
    EXPECT_EQ(me_iTotalSessionPlayed, 3);
    EXPECT_EQ(store()->getIntegerForKey("TotalSessionPlayed"), 8);  // not stored by the build
    EXPECT_TRUE(store()->getBoolForKey("TUTORIAL_COMPLTE"));
    // Building the observer with the clue and answer flags false sets TRYURSELFTUT. In the save
    // test above, the same two flags leave that key false.
    EXPECT_TRUE(store()->getBoolForKey("TRYURSELFTUT"));
    stats()->SaveStats();
    // A save refreshes the global from the store's key, so the 3 read from the file gives way to
    // 8.
    EXPECT_EQ(me_iTotalSessionPlayed, 8);
}

TEST_F(StatsStoreTest, UpdatesAndSyncsReachTheRecords) {
    StatsManager* s = stats();
    s->UpdateRushStats("HINDI", 1, 30, 6, 1, 95.f);
    // A sync passes all three times separately, where UpdateStats gets one time and works them
    // out. It also publishes the puzzle count to the global and to LEVEL_HINDI, as checked below.
    s->UpdateStatsFromSync("HINDI", 77, 3, 1.f, 2.f, 3.f);
    s->UpdateRushStatsFromSync("TAMIL", 2, 9, 8, 7, 6.f, 5.f, 4.f);
    // A language without a record is ignored, and no record is created for it.
    s->UpdateStats("PUNJABI", 9, 9, 9.f);
    s->UpdateStatsFromSync("PUNJABI", 9, 9, 9.f, 9.f, 9.f);
    EXPECT_EQ(me_iLevelHindi, 77);
    EXPECT_EQ(store()->getIntegerForKey("LEVEL_HINDI"), 77);
    s->SaveStats();
    auto doc = parse(readFile("StatsData.json"));
    EXPECT_EQ(doc["Stats"]["RushLanguageStats"]["HINDI"]["BestScore"].GetInt(), 30);
    EXPECT_EQ(doc["Stats"]["RushLanguageStats"]["HINDI"]["LongestTime"].GetDouble(), 95.0);
    EXPECT_EQ(doc["Stats"]["LanguageStats"]["HINDI"]["PuzzleCount"].GetInt(), 77);
    EXPECT_EQ(doc["Stats"]["RushLanguageStats"]["TAMIL"]["SessionCount"].GetInt(), 2);
    EXPECT_FALSE(doc["Stats"]["LanguageStats"].HasMember("PUNJABI"));
}

// Saves replace the file (a new file renamed over the old one) instead of
// truncating and rewriting it in place: a second link to the old file keeps
// the old text whole, as a reader would during a crash mid-save.
TEST_F(StatsStoreTest, SavesReplaceTheFilesAtomically) {
    StatsManager* s = stats();
    s->SaveStats();
    const std::string oldStats = readFile("StatsData.json");
    const std::string oldPlayed = readFile("WH_GD");
    // A hard link names the same file data. Writing in place would change what the link shows,
    // while a rename only moves the name to a new file and leaves the link on the old one.
    ASSERT_EQ(::link(path("StatsData.json").c_str(), path("stats.old").c_str()), 0);
    ASSERT_EQ(::link(path("WH_GD").c_str(), path("played.old").c_str()), 0);
    me_Language = "HINDI";
    s->UpdateStats("HINDI", 2, 1, 10.f);
    // No SaveStats() call follows, so these updates must write both files themselves. The language
    // is not an argument here, which is why me_Language is set first.
    s->updateTheQuestionNumbers(31);
    EXPECT_NE(readFile("StatsData.json"), oldStats);
    EXPECT_NE(readFile("WH_GD"), oldPlayed);
    EXPECT_EQ(readFile("stats.old"), oldStats);
    EXPECT_EQ(readFile("played.old"), oldPlayed);
    EXPECT_TRUE(filesStartingWith("StatsData.json.tmp").empty());
    EXPECT_TRUE(filesStartingWith("WH_GD.tmp").empty());
}

TEST_F(StatsStoreTest, SaveThatCannotWriteKeepsTheCurrentText) {
    StatsManager* s = stats();
    const std::string text = s->getStatsData();
    // No save has happened yet, so the name is free. A directory under it makes the write fail.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(path("StatsData.json")));
    s->UpdateStats("HINDI", 2, 1, 10.f);
    s->SaveStats();
    // The text in memory is replaced only once the file is written, so a failed save leaves it as
    // it was.
    EXPECT_EQ(s->getStatsData(), text);
}

TEST_F(StatsStoreTest, HandOffReadsTheFiles) {
    StatsManager* s = stats();
    engine::FileUtils::getInstance()->removeFile(path("WH_GD"));
    s->sendJsons();
    ASSERT_FALSE(sent().empty());
    // The hand-off sends what is on disk, not what is in memory: "StatsData.json" has not been
    // saved yet and "WH_GD" was just removed, so both texts are empty.
    EXPECT_EQ(sent().back().stats, "");
    EXPECT_EQ(sent().back().played, "");
    // Quitting saves first and hands off afterwards, so the Java side receives the text just
    // written.
    s->OnApplicationQuit();
    EXPECT_EQ(sent().back().stats, readFile("StatsData.json"));
    EXPECT_FALSE(sent().back().stats.empty());
}

// A stored file that cannot be used is kept aside and the store starts as
// for a missing file, so the next save cannot write {"Stats":null} over the
// player's progress.
TEST_F(StatsStoreTest, UnusableStoredFileIsKeptAside) {
    // 200000 open brackets would exhaust the stack of a parser that recurses once per level
    // without a limit. Such a text has to be refused like any other damaged one.
    const std::string deep = "{\"Stats\":{\"LanguageStats\":" + std::string(200000, '[');
    // The cases differ in where they fail: some do not parse, while "{\"Stats\":null}" and "[1,2]"
    // are valid JSON without a "Stats" object.
    const std::string texts[] = {"{\"Stats\":{\"StarsCount\":4", "", "   ", "{\"Stats\":null}", "[1,2]", "\xff\xfe", deep};
    for (const std::string& text : texts) {
        StatsManager::reset();
        // The prefix also matches the ".corrupt-" copies of the previous round, which would
        // otherwise upset the count of one below.
        for (const auto& n : filesStartingWith("StatsData.json")) engine::FileUtils::getInstance()->removeFile(path(n));
        writeFile("StatsData.json", text);
        // The capture has to start before stats(), because the refusal is logged during start-up.
        testing::internal::CaptureStderr();
        StatsManager* s = stats();
        const std::string log = testing::internal::GetCapturedStderr();
        // The cut at 40 characters keeps the deeply nested text out of a failure message.
        ASSERT_NE(s->getStatsObserver(), nullptr) << text.substr(0, 40);
        // Passed over, never in silence.
        EXPECT_NE(log.find("StatsManager: refused " + path("StatsData.json") + " ("), std::string::npos) << log;
        const auto aside = filesStartingWith("StatsData.json.corrupt-");
        if (text.empty()) {
            EXPECT_TRUE(aside.empty()) << "an empty file counts as missing";
        } else {
            ASSERT_EQ(aside.size(), 1u) << text.substr(0, 40);
            // The copy kept aside holds the refused bytes unchanged, so the progress in them can
            // still be recovered.
            EXPECT_EQ(readFile(aside[0]), text);
        }
        s->SaveStats();
        auto doc = parse(readFile("StatsData.json"));
        EXPECT_TRUE(doc["Stats"].IsObject()) << text.substr(0, 40);
    }
}

TEST_F(StatsStoreTest, UnusableJavaCopyFallsBackToThePackagedFile) {
    java.hasTexts = true;
    // A text cut off in the middle. There is no local file either, so the packaged one is next in
    // line.
    java.stats = "{\"Stats\":";
    StatsManager* s = stats();
    ASSERT_NE(s->getStatsObserver(), nullptr);
    EXPECT_EQ(parse(s->getStatsData())["CoinsCount"].GetInt(), 125);
}

TEST_F(StatsStoreTest, MissingPackagedFileStartsFromTheDefaults) {
    // Points the resource lookup at a folder that was not created. It has to happen before
    // stats(), which reads the packaged file at start-up.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath() + "none/");
    StatsManager* s = stats();
    ASSERT_NE(s->getStatsObserver(), nullptr);
    EXPECT_EQ(parse(s->getStatsData())["MiniRollCount"].GetInt(), 1);
}

TEST_F(StatsStoreTest, WrongTypesReadAsMissing) {
    // A stored file is repaired value by value, unlike a reload text, which is refused whole for
    // one wrong type. Strings and arrays count as missing and give the default, 12.9 is cut to 12,
    // 1e12 is held at the largest int, and 1e300 at the largest float.
    writeFile("StatsData.json",
              "{\"Stats\":{\"StarsCount\":\"7\",\"XPCount\":12.9,\"JackpotsWon\":1e12,\"LanguageStats\":"
              "{\"HINDI\":{\"PuzzleCount\":[1],\"ShortestTime\":\"3\",\"LongestTime\":1e300}}}}");
    auto doc = parse(stats()->getStatsData());
    EXPECT_EQ(doc["StarsCount"].GetInt(), 1);
    EXPECT_EQ(doc["XPCount"].GetInt(), 12);
    EXPECT_EQ(doc["JackpotsWon"].GetInt(), 2147483647);
    EXPECT_EQ(doc["LanguageStats"]["HINDI"]["PuzzleCount"].GetInt(), 1);
    EXPECT_EQ(doc["LanguageStats"]["HINDI"]["ShortestTime"].GetDouble(), 0.0);
    EXPECT_EQ(doc["LanguageStats"]["HINDI"]["LongestTime"].GetDouble(), static_cast<double>(std::numeric_limits<float>::max()));
}

TEST_F(StatsStoreTest, ReloadAppliesTheJavaSideText) {
    StatsManager* s = stats();
    const std::string before = s->getStatsData();
    me_StringStatsJson = "{\"Stats\":{\"LanguageStats\":{\"TAMIL\":{\"PuzzleCount\":50}},\"FreeHintCount\":4}}";
    me_StringWHJson = "{\"PlayedIds\":{\"TAMIL\":{\"Ids\":[3]}}}";
    PlayerController::sharedController()->setHintCount(12, HintRewardType(0));
    // Forgets the hand-offs made during start-up, so that the count below covers the reload alone.
    bridge->clearCalls();
    s->reloadData();
    EXPECT_TRUE(s->m_bIsDataReloaded);
    EXPECT_EQ(me_iLevelTamil, 50);
    // The reload ends with a save, so the text in memory and the file are the same.
    EXPECT_EQ(s->getStatsData(), readFile("StatsData.json"));
    EXPECT_EQ(s->getPlayedIds("TAMIL"), std::vector<int>({3}));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].played, readFile("WH_GD"));
    EXPECT_TRUE(me_StringStatsJson.empty());  // applied once
    EXPECT_TRUE(me_StringWHJson.empty());
}

TEST_F(StatsStoreTest, ReloadWithoutTextHandsOffOnly) {
    StatsManager* s = stats();
    bridge->clearCalls();
    const int fetches = fetchCount();
    s->reloadData();
    // Nothing was waiting to be applied, so the flag stays false. The reload still asks the Java
    // side for its texts once more and hands off the current files, but it does not save, hence no
    // "StatsData.json".
    EXPECT_FALSE(s->m_bIsDataReloaded);
    EXPECT_EQ(fetchCount(), fetches + 1);
    EXPECT_EQ(sent().size(), 1u);
    EXPECT_FALSE(exists("StatsData.json"));
}

TEST_F(StatsStoreTest, ReloadWithMalformedTextChangesNothing) {
    StatsManager* s = stats();
    s->SaveStats();
    const std::string file = readFile("StatsData.json");
    const std::string played = readFile("WH_GD");
    StatsObserver* observer = s->getStatsObserver();
    me_StringStatsJson = "{\"Stats\":{";
    // This text is well formed, yet it is dropped along with the broken one: "WH_GD" stays as it
    // was.
    me_StringWHJson = "{\"PlayedIds\":{}}";
    bridge->clearCalls();
    s->reloadData();
    // The flag says that a text was there to handle, not that its content was applied.
    EXPECT_TRUE(s->m_bIsDataReloaded);
    EXPECT_EQ(s->getStatsObserver(), observer);
    EXPECT_EQ(readFile("StatsData.json"), file);
    EXPECT_EQ(readFile("WH_GD"), played);
    // There is no hand-off after a refusal, so the Java side's copy is not replaced.
    EXPECT_TRUE(sent().empty());
}

TEST_F(StatsStoreTest, ReloadWithoutStatsKeepsTheObserverButRebuildsPlayedIds) {
    StatsManager* s = stats();
    StatsObserver* observer = s->getStatsObserver();
    const std::string text = s->getStatsData();
    // Valid JSON without "Stats" is not treated as malformed: the records stay as they are, but
    // the played ids are still applied and the files handed off.
    me_StringStatsJson = "{\"Other\":1}";
    me_StringWHJson = "{\"PlayedIds\":{\"ODIA\":{\"Ids\":[9]}}}";
    s->reloadData();
    EXPECT_EQ(s->getStatsObserver(), observer);
    EXPECT_EQ(s->getStatsData(), text);
    EXPECT_EQ(s->getPlayedIds("ODIA"), std::vector<int>({9}));
    EXPECT_FALSE(sent().empty());
}

TEST_F(StatsStoreTest, StatusListHasOneEntryPerPuzzle) {
    rapidjson::Document doc;
    // The list's memory belongs to the allocator of `doc`, so `doc` has to outlive it. Declaring
    // it first ensures that.
    rapidjson::Value list = stats()->GetJsonData(doc.GetAllocator());
    EXPECT_EQ(list.MemberCount(), 11u);
    EXPECT_STREQ(list.MemberBegin()->name.GetString(), "BANGLA");
    EXPECT_EQ(list["HINDI"].Size(), 1600u);
    // GameId counts from 1, so it is the array index plus one.
    EXPECT_EQ(list["HINDI"][1599]["GameId"].GetInt(), 1600);
    EXPECT_FALSE(list["HINDI"][0]["Status"].GetBool());
    // BANGLADESH keeps its entry with an empty array, in line with its getMaximumPuzzleCount() of
    // 0.
    EXPECT_EQ(list["BANGLADESH"].Size(), 0u);
}

TEST_F(StatsStoreTest, SplitCutsLikeLineReading) {
    StatsObserver* o = stats()->getStatsObserver();
    // An empty piece between two separators is kept, but a separator at the end adds none, as with
    // std::getline. An empty text gives no pieces at all.
    EXPECT_EQ(o->split("a_b__c_", '_'), std::vector<std::string>({"a", "b", "", "c"}));
    EXPECT_TRUE(o->split("", '_').empty());
    std::vector<std::string> out = {"x"};
    // This overload appends to the caller's vector, so "x" stays and the size becomes 2.
    EXPECT_EQ(o->split("y", '_', out).size(), 2u);
}

}  // namespace
}  // namespace stats_test
