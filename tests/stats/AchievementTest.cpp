// Achievement conditions, observers and the achievement manager.

#include <unistd.h>

#include "base/LanguageNames.h"
#include "common/LanguageTranslator.h"
#include "stats/AchievementObserver.h"
#include "stats/AchievementToasts.h"
#include "stats/StatsJson.h"
#include "tests/stats/StatsTest.h"

namespace stats_test {
namespace {

using Condition = AchievementObserverCondition;

// The two condition lists are pasted in raw between the brackets, so a caller passes strings
// already quoted for JSON and joined by commas, such as "\"int_Puzzle_Greater_0_3\"". An empty
// argument gives an empty array. The name is not escaped either, so it must not hold a quote or a
// backslash.
std::string achievement(const std::string& name, const std::string& acceptance, const std::string& disapprove = "",
                        bool completed = false) {
    return "{\"AchievementId\":\"x\",\"AchievementName\":\"" + name + "\",\"Description\":\"d\","
           "\"AcceptanceConditions\":[" + acceptance + "],\"DisapproveConditions\":[" + disapprove +
           "],\"Completed\":" + (completed ? "true" : "false") + "}";
}

// The comma goes in front of each element but the first, so file({}) gives {"Achievements":[]}.
// That empty list makes the manager load the packaged achievements, as
// UnusableStoredFileFallsBackToThePackagedFile checks.
std::string file(const std::vector<std::string>& achievements) {
    std::string list;
    for (const std::string& a : achievements) list += (list.empty() ? "" : ",") + a;
    return "{\"Achievements\":[" + list + "]}";
}

TEST(AchievementConditionTest, TextsAndTests) {
    // The text form is type_name_comparison_current_target. The type word follows the arguments:
    // two ints give "int".
    Condition puzzle("Puzzle", 3, 10, eAchObserverComparison_Greater);
    EXPECT_EQ(puzzle.GetAsString(), "int_Puzzle_Greater_3_10");
    // Float arguments give "float", and both values are written with six decimals, so 12.5f
    // becomes 12.500000.
    Condition time("Time", 12.5f, 30.f, eAchObserverComparison_None);
    EXPECT_EQ(time.GetAsString(), "float_Time_None_12.500000_30.000000");

    // Reaching the target is enough, although the word is Greater: nine raises leave 9 of 10 and
    // fail, the tenth gives 10 of 10 and holds.
    Condition count("Puzzle", 0, 10, eAchObserverComparison_Greater);
    for (int i = 0; i < 9; ++i) count.UpdateCondition("Puzzle", 1);
    EXPECT_FALSE(count.ConditionSatisfied());
    count.UpdateCondition("Puzzle", 1);
    EXPECT_TRUE(count.ConditionSatisfied());
    EXPECT_EQ(count.GetAsString(), "int_Puzzle_Greater_10_10");

    // 0 + 1 reaches the target of 1, so the condition holds just as it would with Greater.
    Condition wrong("WrongAttempt", 0, 1, eAchObserverComparison_Less);
    wrong.UpdateCondition("WrongAttempt", 1);
    EXPECT_TRUE(wrong.ConditionSatisfied()) << "the word Less does not invert the test";

    // Raises of 3 and then 2 leave 2, where any summing name would end at 5.
    Condition language("Language", 0, 3, eAchObserverComparison_Greater);
    language.UpdateCondition("Language", 3);
    language.UpdateCondition("Language", 2);
    EXPECT_EQ(language.getIntCurrent(), 2) << "Language sets its value";
    // The same two raises add up to 5 here. The third raise has a lower-case name and does not
    // match, so its 50 is left out: names are compared with case.
    Condition sum("Puzzle", 0, 3, eAchObserverComparison_Greater);
    sum.UpdateCondition("Puzzle", 3);
    sum.UpdateCondition("Puzzle", 2);
    sum.UpdateCondition("puzzle", 50);
    EXPECT_EQ(sum.getIntCurrent(), 5);

    // Raises of the other type change the other value, never tested or written.
    Condition mixed("Time", 0.f, 10.f, eAchObserverComparison_None);
    // The literal 20 is an int, so it goes to the int value of a float condition. The float stays
    // at 0 of 10, although 20 would be above the target.
    mixed.UpdateCondition("Time", 20);
    EXPECT_FALSE(mixed.ConditionSatisfied());
    EXPECT_EQ(mixed.GetAsString(), "float_Time_None_0.000000_10.000000");

    // 2147483000 + 100000 does not fit an int. The sum stops at the largest int instead of
    // wrapping to a negative count, which would undo progress already made.
    Condition big("Coins", 2147483000, 5, eAchObserverComparison_None);
    big.UpdateCondition("Coins", 100000);
    EXPECT_EQ(big.getIntCurrent(), 2147483647) << "saturates";
    // Reset goes to 0, not back to the 2147483000 that the condition was built with.
    big.Reset();
    EXPECT_EQ(big.getIntCurrent(), 0);
}

// These readers take the number at the start of a text and ignore what follows it; a text without
// one reads as 0, and values out of range stop at the limit of the type.
TEST(AchievementConditionTest, LeadingNumbers) {
    EXPECT_EQ(Condition::leadingInt("12abc"), 12);
    EXPECT_EQ(Condition::leadingInt(" -7"), -7);
    EXPECT_EQ(Condition::leadingInt("abc"), 0);
    EXPECT_EQ(Condition::leadingInt("99999999999"), 2147483647);
    // The smallest int is written as a subtraction because 2147483648 itself does not fit an int
    // literal.
    EXPECT_EQ(Condition::leadingInt("-99999999999"), -2147483647 - 1);
    EXPECT_FLOAT_EQ(Condition::leadingFloat("12.5"), 12.5f);
    EXPECT_FLOAT_EQ(Condition::leadingFloat("30.000000xyz"), 30.f);
    EXPECT_FLOAT_EQ(Condition::leadingFloat("1e3"), 1000.f);
    // The C function strtof would read this as 16 and "inf" as infinity. Only plain decimal
    // numbers are accepted here, so the first stops after its leading 0 and the second holds no
    // number.
    EXPECT_EQ(Condition::leadingFloat("0x10"), 0.f);
    EXPECT_EQ(Condition::leadingFloat("inf"), 0.f);
    EXPECT_EQ(Condition::leadingFloat("."), 0.f);
    // An overflowing exponent gives the largest finite float, not infinity.
    EXPECT_EQ(Condition::leadingFloat("1e999"), 3.4028234663852886e38f);
}

class AchievementTest : public StatsTest {
protected:
    // The file has to be written first, because the manager reads it when getInstance creates it.
    // With a manager already alive the new text would not be loaded, so a test that starts twice
    // calls AchievementManager::reset() in between.
    AchievementManager* startWith(const std::string& text) {
        writeFile("AchievementData.json", text);
        return AchievementManager::getInstance();
    }
};

TEST_F(AchievementTest, ObserverReadsAndWritesItsObject) {
    // The second acceptance text has six pieces; the sixth is ignored and is gone when the object
    // is written back. In the disapprove list "bool" is no known type, and the other two texts
    // have only two pieces.
    AchievementObserver a(achievement("NOVICE", "\"float_Time_None_12.5_30\",\"int_Puzzle_Equal_1_2_extra\"",
                                      "\"bool_Flag_None_0_1\",\"int_Short\",\"Hint_1\""));
    EXPECT_EQ(a.getAchievementName(), "NOVICE");
    ASSERT_EQ(a.getAcceptanceConditions().size(), 2u);
    // Texts of fewer than five pieces or another type word are skipped.
    EXPECT_TRUE(a.getDisapproveConditions().empty());
    // The returned value is built with this document's allocator, so the document must stay alive
    // until the text has been written.
    rapidjson::Document doc;
    EXPECT_EQ(StatsJson::write(a.GetJsonData(doc.GetAllocator())),
              "{\"AchievementId\":\"x\",\"AchievementName\":\"NOVICE\",\"Description\":\"d\","
              "\"AcceptanceConditions\":[\"float_Time_None_12.500000_30.000000\",\"int_Puzzle_Equal_1_2\"],"
              "\"DisapproveConditions\":[],\"Completed\":false}");
}

TEST_F(AchievementTest, DisapproveConditionResetsEvenWhenAcceptanceHolds) {
    // The observer below is built by the test and is not in the manager's list, so only the direct
    // calls to UpdateAchievement move it.
    startWith(file({}));
    AchievementObserver a(achievement("PERFECT_COMPLETE", "\"int_Puzzle_Greater_0_3\"", "\"int_WrongAttempt_Greater_0_1\""));
    a.UpdateAchievement("Puzzle", 3);
    a.UpdateAchievement("WrongAttempt", 1);
    // Both lists are full at this point, 3 of 3 and 1 of 1. The disapprove list wins and sets the
    // counts of both lists back to 0, so the three puzzles have to be earned again.
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_EQ(a.getAcceptanceConditions()[0]->getIntCurrent(), 0);
    EXPECT_EQ(a.getDisapproveConditions()[0]->getIntCurrent(), 0);
    // Now the acceptance count is 3 of 3 and the disapprove count 0 of 1, so the achievement
    // completes and its id 6 goes out once.
    a.UpdateAchievement("Puzzle", 3);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_EQ(unlockedIds(), std::vector<int>({6}));
}

TEST_F(AchievementTest, CompletedAchievementNeverChanges) {
    // Completed is true although the count is only 4 of 10: the stored flag decides, not the
    // conditions. The raise of 3 must therefore leave 4 and not make 7, and nothing is reported
    // again.
    AchievementManager* m = startWith(file({achievement("SPRINT", "\"int_Puzzle_Greater_4_10\"", "", true)}));
    m->OnAchievementUpdate("Puzzle", 3);
    EXPECT_TRUE(m->CheckAllAchievementsComplete());
    EXPECT_TRUE(unlockedIds().empty());
    m->SaveAchievements();
    EXPECT_STREQ(parse(readFile("AchievementData.json"))["Achievements"][0]["AcceptanceConditions"][0].GetString(),
                 "int_Puzzle_Greater_4_10");
}

TEST_F(AchievementTest, NoviceUnlockReachesTheBridgeAndTheFile) {
    AchievementManager* m = AchievementManager::getInstance();  // the packaged file
    // Reading the packaged file does not create a stored copy; that appears with the first save.
    EXPECT_FALSE(exists("AchievementData.json"));
    EXPECT_EQ(m->GetAchievements().size(), 24u);
    EXPECT_EQ(m->getAchievementTag(), 0);
    m->OnAchievementUpdate("Puzzle", 1);
    EXPECT_TRUE(unlockedIds().empty()) << "the raise itself only counts";
    // The check is the step that acts on a full count: it reports the id, sets the flag in the
    // store, fills the last-unlock values and saves the file.
    m->CheckAllAchievementsComplete();
    EXPECT_EQ(unlockedIds(), std::vector<int>({1}));
    EXPECT_TRUE(store()->getBoolForKey("NOVICE"));
    EXPECT_TRUE(me_bShareAchievement);
    EXPECT_EQ(m->getAchievementTag(), 1);
    EXPECT_EQ(m->getLastUnlockAchievementName(), "Novice");
    EXPECT_EQ(m->getLastUnlockAchievementDescription(), "Solve the first puzzle in any language");
    auto doc = parse(readFile("AchievementData.json"));
    EXPECT_TRUE(doc["Achievements"][0]["Completed"].GetBool());
    // One raise goes to every open achievement that counts this name, so the second one has moved
    // to 1 of 10 as well.
    EXPECT_STREQ(doc["Achievements"][1]["AcceptanceConditions"][0].GetString(), "int_Puzzle_Greater_1_10");

    // After a restart the file carries the progress; the last unlock is gone.
    AchievementManager::reset();
    m = AchievementManager::getInstance();
    EXPECT_EQ(m->getAchievementTag(), 0);
    EXPECT_EQ(m->getLastUnlockAchievementName(), "");
    EXPECT_TRUE(m->GetAchievements()[0]->IsCompleted());
    // Loading an achievement that is already completed does not report it a second time.
    EXPECT_EQ(unlockedIds().size(), 1u);
}

// What a player reads of an achievement is in the player's language, read
// when it is shown: the popup's name and goal and the toast's line. Every
// achievement has its three texts in all twelve languages, the others'
// own rather than the English ones.
TEST_F(AchievementTest, AnUnlockReadsInThePlayersLanguage) {
    LanguageTranslator::getInstance()->LoadTranslationFile();  // as the launch reads it
    me_Language = "ENGLISH";
    AchievementManager* m = AchievementManager::getInstance();
    // The unlock happens once, in English. The loop below changes only me_Language, so texts
    // stored at the moment of the unlock would fail from the second case on.
    m->OnAchievementUpdate("Puzzle", 1);
    m->CheckAllAchievementsComplete();
    ASSERT_EQ(m->getAchievementTag(), 1);
    struct Case {
        const char* language;
        const char* name;
        const char* goal;
        const char* toast;
    };
    const Case cases[] = {
        {"ENGLISH", "Novice", "Solve the first puzzle in any language", "FIRST PUZZLE COMPLETED"},
        {"HINDI", "नौसिखिया", "किसी भी भाषा में पहली पहेली हल करें", "पहली पहेली पूरी हुई"},
        {"TAMIL", "புதியவர்", "ஏதேனும் ஒரு மொழியில் முதல் புதிரைத் தீருங்கள்", "முதல் புதிர் முடிந்தது"},
        {"MALAYALAM", "തുടക്കക്കാരൻ", "ഏതെങ്കിലും ഭാഷയിൽ ആദ്യത്തെ പസിൽ പൂർത്തിയാക്കൂ", "ആദ്യ പസിൽ പൂർത്തിയായി"},
    };
    me_fScaleY = 1.f;
    engine::Scene* scene = runScene();
    for (const Case& c : cases) {
        me_Language = c.language;
        EXPECT_EQ(m->getLastUnlockAchievementName(), c.name) << c.language;
        EXPECT_EQ(m->getLastUnlockAchievementDescription(), c.goal) << c.language;
        // Without this the toasts of earlier languages would stay in the scene, and both the count
        // of one and the child at index 0 would be wrong.
        scene->removeAllChildren();
        m->createAchievementToast("NOVICE");
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        auto* toast = dynamic_cast<AchievementToasts*>(scene->getChildren().at(0));
        ASSERT_NE(toast, nullptr);
        EXPECT_EQ(toast->getDescription(), c.toast) << c.language;
    }

    me_Language = "ENGLISH";
    EXPECT_EQ(AchievementManager::shownDescription(*AchievementManager::findTag("PERFECT_COMPLETE")),
              "Complete 3 Puzzles in a row without a wrong attempt");
    LanguageTranslator* texts = LanguageTranslator::getInstance();
    int count = 0;
    const AchievementManager::TagInfo* table = AchievementManager::tagTable(&count);
    // A new word in the tag table needs its three texts in every language before this passes. The
    // keys are a prefix plus the word, for example AchievementName_NOVICE.
    for (int i = 0; i < count; ++i) {
        for (const char* kind : {"AchievementName_", "AchievementText_", "AchievementToast_"}) {
            const std::string tag = kind + std::string(table[i].word);
            const std::string english = texts->getTranslatorStringWithTagAndLanguage(tag, "ENGLISH");
            EXPECT_FALSE(english.empty()) << tag;
            for (const std::string& language : allLanguageNames()) {
                if (language == "ENGLISH") continue;
                const std::string own = texts->getTranslatorStringWithTagAndLanguage(tag, language);
                EXPECT_FALSE(own.empty()) << tag << " " << language;
                // A text equal to the English one counts as untranslated, which also catches a
                // lookup that falls back to English.
                EXPECT_NE(own, english) << tag << " " << language;
            }
        }
    }
}

TEST_F(AchievementTest, AlreadyFlaggedUnlockSavesWithoutBridgeOrPopup) {
    AchievementManager* m = startWith(file({achievement("NOVICE", "\"int_Puzzle_Greater_0_1\"")}));
    // The flag in the store decides whether an unlock is reported. With it already set, the
    // achievement is still marked completed and saved, but no id goes to the bridge and no share
    // popup is asked for.
    store()->setBoolForKey("NOVICE", true);
    m->OnAchievementUpdate("Puzzle", 1);
    m->CheckAllAchievementsComplete();
    EXPECT_TRUE(unlockedIds().empty());
    EXPECT_FALSE(me_bShareAchievement);
    EXPECT_TRUE(parse(readFile("AchievementData.json"))["Achievements"][0]["Completed"].GetBool());
}

TEST_F(AchievementTest, TwoUnlocksByOneRaiseInListOrder) {
    AchievementManager* m = startWith(file({achievement("SPRINT", "\"int_Coins_Greater_0_100\""),
                                            achievement("ZANDRI_DIGGER", "\"int_Puzzle_Greater_0_1\"",
                                                        "\"int_Coins_Greater_0_1000\""),
                                            achievement("ZANDRI_MINT", "\"int_Coins_Greater_0_50\"")}));
    // The raise of 100 fills the first achievement (100 of 100) and the third (100 of 50). The
    // second waits for a puzzle and stays open. Ids go out in list order, and the last unlock, 23,
    // is the one the manager remembers.
    m->OnAchievementUpdate("Coins", 100);
    m->CheckAllAchievementsComplete();
    EXPECT_EQ(unlockedIds(), std::vector<int>({2, 23}));
    EXPECT_EQ(m->getAchievementTag(), 23);
    EXPECT_EQ(m->getLastUnlockAchievementName(), "Zandri Mint");
    // The disapprove list got the raise too.
    EXPECT_EQ(m->GetAchievements()[1]->getDisapproveConditions()[0]->getIntCurrent(), 100);
}

TEST_F(AchievementTest, ConditionsThatHoldUnlockAtTheNextRaise) {
    // The stored count is already full, 1 of 1. The raise matches no condition, yet it unlocks: a
    // raise checks what held before it and only then counts. That is why the raise that fills a
    // count, as in NoviceUnlockReachesTheBridgeAndTheFile, does not unlock by itself.
    AchievementManager* m = startWith(file({achievement("NOVICE", "\"int_Puzzle_Greater_1_1\"")}));
    m->OnAchievementUpdate("Other", 1);
    EXPECT_EQ(unlockedIds(), std::vector<int>({1}));
}

TEST_F(AchievementTest, UnknownTagWordIsMarkedButNotReported) {
    // An empty acceptance list holds at once, so the first check completes this achievement. Its
    // word is not in the tag table, so there is no id to report and no last unlock; only the flag
    // and the file change.
    AchievementManager* m = startWith(file({achievement("CUSTOM", "")}));
    m->CheckAllAchievementsComplete();
    EXPECT_TRUE(store()->getBoolForKey("CUSTOM"));
    EXPECT_TRUE(unlockedIds().empty());
    EXPECT_FALSE(me_bShareAchievement);
    EXPECT_EQ(m->getAchievementTag(), 0);
    EXPECT_TRUE(parse(readFile("AchievementData.json"))["Achievements"][0]["Completed"].GetBool());
}

TEST_F(AchievementTest, LoaderSkipsElementsWithoutTheirTexts) {
    // The number and the object without an id and a description are dropped. The third element is
    // kept although two members have the wrong type: Completed as 1 reads as false, and conditions
    // given as a string instead of an array read as an empty list.
    AchievementManager* m = startWith(
        "{\"Achievements\":[1,{\"AchievementName\":\"NOVICE\"},"
        "{\"AchievementId\":\"2\",\"AchievementName\":\"SPRINT\",\"Description\":\"d\",\"Completed\":1,"
        "\"AcceptanceConditions\":\"int_Puzzle_Greater_0_1\"}]}");
    ASSERT_EQ(m->GetAchievements().size(), 1u);
    EXPECT_TRUE(m->GetAchievements()[0]->getAcceptanceConditions().empty());
    m->SaveAchievements();
    EXPECT_EQ(readFile("AchievementData.json"),
              "{\"Achievements\":[{\"AchievementId\":\"2\",\"AchievementName\":\"SPRINT\",\"Description\":\"d\","
              "\"AcceptanceConditions\":[],\"DisapproveConditions\":[],\"Completed\":false}]}");
}

// A stored file that does not parse is kept aside and the packaged
// achievements load, so the player's file is never overwritten by an empty
// list; an empty stored list holds nothing and reads the packaged file too.
TEST_F(AchievementTest, UnusableStoredFileFallsBackToThePackagedFile) {
    // In order: a text cut off in the middle, a list of the wrong type, a valid but empty list, a
    // document that is not an object, and 200000 nested arrays, a depth that can exhaust the stack
    // of a recursive parser.
    const std::string texts[] = {"{\"Achievements\":[{\"AchievementId\":", "{\"Achievements\":{}}",
                                 "{\"Achievements\":[]}", "null", "{\"Achievements\":" + std::string(200000, '[')};
    for (const std::string& text : texts) {
        // The old manager has to go first, or startWith would return it without reading the new
        // text. The files set aside in the previous round go too, so that the count of one below
        // belongs to this text.
        AchievementManager::reset();
        for (const auto& n : filesStartingWith("AchievementData.json"))
            engine::FileUtils::getInstance()->removeFile(path(n));
        AchievementManager* m = startWith(text);
        // Only the first 40 characters are printed, which keeps the text with 200000 brackets out
        // of a failure message.
        EXPECT_EQ(m->GetAchievements().size(), 24u) << text.substr(0, 40);
        const auto aside = filesStartingWith("AchievementData.json.corrupt-");
        if (text == "{\"Achievements\":[]}") {
            EXPECT_TRUE(aside.empty());
        } else {
            ASSERT_EQ(aside.size(), 1u) << text.substr(0, 40);
            EXPECT_EQ(readFile(aside[0]), text);
        }
        // Saving after the fallback writes the full packaged list under the normal name, so the
        // next start no longer depends on the fallback.
        m->SaveAchievements();
        EXPECT_EQ(parse(readFile("AchievementData.json"))["Achievements"].Size(), 24u) << text.substr(0, 40);
    }
}

TEST_F(AchievementTest, WithoutAnyFileNothingIsWritten) {
    // The resource root points to a folder that does not exist, and it has to be set before the
    // manager is created and looks for its file.
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(writablePath() + "none/");
    AchievementManager* m = AchievementManager::getInstance();
    EXPECT_TRUE(m->GetAchievements().empty());
    m->OnAchievementUpdate("Puzzle", 1);
    // With no achievements there is none left open, so the answer is true.
    EXPECT_TRUE(m->CheckAllAchievementsComplete());
    m->OnApplicationQuit();
    // The counter counts calls to save, including this one, which writes no file because the list
    // is empty.
    EXPECT_EQ(m->getSaveCount(), 1);
    EXPECT_FALSE(exists("AchievementData.json")) << "an empty list would hide the packaged file for good";
}

TEST_F(AchievementTest, SaveReplacesTheFileAtomically) {
    AchievementManager* m = AchievementManager::getInstance();
    m->SaveAchievements();
    const std::string old = readFile("AchievementData.json");
    // The hard link is a second name for the same file on disk. A save that wrote into the file in
    // place would change what both names show; one that puts a new file under the name leaves the
    // linked one with its old text.
    ASSERT_EQ(::link(path("AchievementData.json").c_str(), path("ach.old").c_str()), 0);
    m->OnAchievementUpdate("Puzzle", 1);
    m->CheckAllAchievementsComplete();
    EXPECT_NE(readFile("AchievementData.json"), old);
    EXPECT_EQ(readFile("ach.old"), old);
}

TEST_F(AchievementTest, ToastDropsInAndGoesBackUp) {
    me_fScaleY = 1.f;
    AchievementManager* m = AchievementManager::getInstance();
    // The count of one child further down also shows that this early call left no toast waiting
    // for a scene.
    m->createAchievementToast("NOVICE");  // no running scene: nothing happens
    engine::Scene* scene = runScene();
    m->createAchievementToast("NOVICE");
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* toast = dynamic_cast<AchievementToasts*>(scene->getChildren().at(0));
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->getLocalZOrder(), 2);
    EXPECT_EQ(toast->getDescription(), "FIRST PUZZLE COMPLETED");
    const float h = toast->getContentSize().height;
    // A height of 0 would let both position checks below pass without any movement, since -h and h
    // would be equal.
    EXPECT_GT(h, 0.f);
    stepSeconds(1.5f);
    // After 1.5 seconds the toast rests one height below its parent's origin; by 3.1 seconds in
    // total it is one height above it.
    EXPECT_NEAR(toast->getPositionY(), -h, 0.01f);
    stepSeconds(1.6f);
    EXPECT_NEAR(toast->getPositionY(), h, 0.01f);
}

}  // namespace
}  // namespace stats_test
