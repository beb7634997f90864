/*
 * Drives the shared LanguageTranslator through files on disk: a test writes JSON, calls
 * LoadTranslationFile and asks for texts by tag and language. The language of a plain lookup is
 * the global me_Language, which the lookup reads and, when it is empty, fills in. A loaded table
 * stays in the singleton until a later load replaces it, so the order of writing, loading and
 * asking decides what a test sees. Share messages take another path: they come from their own file
 * with no load call before, and asking for one may reset a counter in UserDefault.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <string>

#include "base/Globals.h"
#include "common/LanguageTranslator.h"
#include "engine/platform/FileUtils.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Each test gets its own asset root with the files it writes, and the
// writable directory first in the search path (as the launch sets it).
class LanguageTranslatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // File names are appended to this path with a plain +, so it has to end in a slash.
        m_assets = test::makeTempDir("zuze-assets-");
        FileUtils::getInstance()->setDefaultResourceRootPath(m_assets);
        FileUtils::getInstance()->createDirectory(m_assets + "LanguageData");
        FileUtils::getInstance()->createDirectory(m_assets + "ShareMessagesData");
        FileUtils::getInstance()->setSearchPaths({writablePath()});
    }
    void TearDown() override {
        test::removeTree(m_assets);
        EngineTest::TearDown();
    }
    // ASSERT_TRUE leaves only this helper when the write fails; the test is marked as failed but
    // runs on.
    void writeAsset(const std::string& path, const std::string& text) {
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, m_assets + path));
    }
    // Makes the directory itself, so that only tests wanting a writable copy have one in front of
    // the packaged file.
    void writeWritable(const std::string& path, const std::string& text) {
        FileUtils::getInstance()->createDirectory(writablePath() + "LanguageData");
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, writablePath() + path));
    }
    LanguageTranslator* tr() { return LanguageTranslator::getInstance(); }

    std::string m_assets;
};

// Holds one odd case per tag: a number where a text belongs, the same language twice, and a text
// with a line break, a format mark and a space at its end. In the raw string \n is two characters,
// which the JSON parser turns into a line break.
const char* const kTable =
    R"({"Hello": {"ENGLISH": "Hello", "HINDI": "नमस्ते", "MARATHI": 5},
        "Two": {"ENGLISH": "first", "ENGLISH": "second"},
        "Lines": {"ENGLISH": "a\nb %d "}})";

TEST_F(LanguageTranslatorTest, BeforeAnyLoadEveryLookupIsEmpty) {
    // A language is set so that the empty answer can only come from the missing table.
    me_Language = "ENGLISH";
    EXPECT_EQ(tr()->getTranslatorStringWithTag("Hello"), "");
}

TEST_F(LanguageTranslatorTest, LooksUpTagInCurrentOrGivenLanguage) {
    writeAsset("LanguageData/LanguageData.json", kTable);
    tr()->LoadTranslationFile();

    me_Language = "HINDI";
    EXPECT_EQ(tr()->getTranslatorStringWithTag("Hello"), "नमस्ते");
    // A language missing under the tag, a value that is not a text, a
    // missing tag: all empty.
    me_Language = "TAMIL";
    EXPECT_EQ(tr()->getTranslatorStringWithTag("Hello"), "");
    me_Language = "MARATHI";
    EXPECT_EQ(tr()->getTranslatorStringWithTag("Hello"), "");
    // The current language is still MARATHI here; the language passed in is used instead.
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "HINDI"), "नमस्ते");
    EXPECT_EQ(tr()->getTranslatorStringWithTag("Nope"), "");
    // Exact bytes: no case folding.
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("hello", "HINDI"), "");
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "hindi"), "");
    // Texts come back exactly as stored; the first of two equal names wins.
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Lines", "ENGLISH"), "a\nb %d ");
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Two", "ENGLISH"), "first");
}

TEST_F(LanguageTranslatorTest, EmptyLanguageBecomesEnglishForEveryone) {
    writeAsset("LanguageData/LanguageData.json", kTable);
    tr()->LoadTranslationFile();
    me_Language.clear();
    EXPECT_EQ(tr()->getTranslatorStringWithTag("Hello"), "Hello");
    // The default is written back to the global, so other code reading me_Language sees ENGLISH
    // from then on.
    EXPECT_EQ(me_Language, "ENGLISH");
    // The explicit-language lookup does not default an empty name.
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", ""), "");
}

TEST_F(LanguageTranslatorTest, WritableCopyShadowsThePackagedFile) {
    writeAsset("LanguageData/LanguageData.json", kTable);
    writeWritable("LanguageData/LanguageData.json", R"({"Hello": {"ENGLISH": "Hi there"}})");
    tr()->LoadTranslationFile();
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hi there");
}

// A writable copy that cannot be used gives way to the packaged table
// instead of blanking every caption, from the very first load.
TEST_F(LanguageTranslatorTest, AnUnusableWritableCopyGivesWayToThePackagedFile) {
    writeAsset("LanguageData/LanguageData.json", kTable);
    // Each copy fails in its own way. The first opens 200000 arrays, which a parser recursing
    // without a limit could answer by overrunning the stack. The fourth is valid JSON with an
    // object at its root, but none of its tags holds a text, and so it too counts as unusable.
    const std::pair<const char*, std::string> copies[] = {
        {"deep-nested", "{\"Hello\":" + std::string(200000, '[')},
        {"truncated", R"({"Hello": {"ENGLISH": "Hi th)"},
        {"wrong-typed root", R"(["Hello", "Hi there"])"},
        {"wrong-typed tags", R"({"Hello": "Hi there", "Two": [1], "Lines": {"ENGLISH": 5}})"},
        {"empty", ""},
    };
    for (const auto& copy : copies) {
        // Without a fresh instance the table of the pass before could supply the right answers.
        // This way each copy meets a first load.
        LanguageTranslator::destroyInstance();
        writeWritable("LanguageData/LanguageData.json", copy.second);
        tr()->LoadTranslationFile();
        EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hello") << copy.first;
        // HINDI stands only in the packaged table, so this answer shows that the table really was
        // loaded.
        EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "HINDI"), "नमस्ते") << copy.first;
    }
}

TEST_F(LanguageTranslatorTest, BadReloadKeepsTheGoodTable) {
    writeAsset("LanguageData/LanguageData.json", kTable);
    tr()->LoadTranslationFile();
    // The packaged file itself is overwritten and no writable copy exists, so "Hello" can only
    // come from the table already in memory. The contents all differ in length (0, 11, 8, 2 and
    // 100000 bytes), so none can pass for the file read before and be skipped.
    for (const std::string& bad : {std::string(), std::string("{\"Hello\": {"), std::string("not json"),
                                  std::string("\xff\xfe"), std::string(100000, '{')}) {
        writeAsset("LanguageData/LanguageData.json", bad);
        tr()->LoadTranslationFile();
        EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hello")
            << "after loading '" << bad.substr(0, 20) << "'";
    }
    // A missing file too.
    FileUtils::getInstance()->removeFile(m_assets + "LanguageData/LanguageData.json");
    tr()->LoadTranslationFile();
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hello");
}

// A file counts as unchanged while its length and modification time are the same. "Howdy" is as
// long as "Hello", and utimensat puts the old times back, so the second load keeps the old text.
TEST_F(LanguageTranslatorTest, TheTableIsReadOnceAndAgainOnlyWhenACopyChanges) {
    const std::string path = m_assets + "LanguageData/LanguageData.json";
    writeAsset("LanguageData/LanguageData.json", R"({"Hello": {"ENGLISH": "Hello"}})");
    tr()->LoadTranslationFile();
    struct stat first {};
    ASSERT_EQ(::stat(path.c_str(), &first), 0);
    // The same bytes' length and time: the file as it was read, which a
    // launch does not read again (its new text would show if it did).
    writeAsset("LanguageData/LanguageData.json", R"({"Hello": {"ENGLISH": "Howdy"}})");
    const struct timespec times[2] = {first.st_atim, first.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
    tr()->LoadTranslationFile();
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hello");
    // A copy written since, or a new one ahead of it in the search paths,
    // is read.
    writeAsset("LanguageData/LanguageData.json", R"({"Hello": {"ENGLISH": "Hello again"}})");
    tr()->LoadTranslationFile();
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hello again");
    writeWritable("LanguageData/LanguageData.json", R"({"Hello": {"ENGLISH": "Hi there"}})");
    tr()->LoadTranslationFile();
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hi there");
    // The packaged file has not changed since it was read, yet it must be read again: the table in
    // memory came from the copy that is now gone.
    FileUtils::getInstance()->removeFile(writablePath() + "LanguageData/LanguageData.json");
    tr()->LoadTranslationFile();
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hello again");
}

// Parsing stops at the end of the root object, so whatever follows does not make the file
// unusable.
TEST_F(LanguageTranslatorTest, TextAfterTheRootValueIsIgnored) {
    writeAsset("LanguageData/LanguageData.json",
               std::string(R"({"Hello": {"ENGLISH": "Hello"}})") + "\n garbage ]]] {");
    tr()->LoadTranslationFile();
    EXPECT_EQ(tr()->getTranslatorStringWithTagAndLanguage("Hello", "ENGLISH"), "Hello");
}

TEST_F(LanguageTranslatorTest, ShareDisplayMessageByLanguageKey) {
    // The language MALAYALAM is looked up under the key "MALYALAM"; the entry under the language's
    // own spelling is there to show that it is not used. PUNJABI and BANGLADESH have entries too,
    // but get an empty text. For the others the first element counts, and only if it is a text.
    writeAsset("ShareMessagesData/share_messages.json",
               R"({"DISPLAY_MSG": {"ENGLISH": ["Play with me", "second"],
                   "MALYALAM": ["കളിക്കൂ"], "MALAYALAM": ["wrong key"],
                   "HINDI": [], "TAMIL": [7], "PUNJABI": ["never"], "BANGLADESH": ["never"],
                   "": ["empty key"]}})");
    UserDefault* store = UserDefault::getInstance();
    struct Case {
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"ENGLISH", "Play with me"}, {"MALAYALAM", "കളിക്കൂ"}, {"HINDI", ""},
        {"TAMIL", ""},               {"PUNJABI", ""},             {"BANGLADESH", ""},
        {"KLINGON", ""},
    };
    for (const auto& c : cases) {
        // Set again for each language, so the 0 found afterwards was written by this call, even
        // where no message was found. 9 is also past the end of every list, and ENGLISH still gets
        // its first entry.
        store->setIntegerForKey("SHARE_INDEX", 9);
        me_Language = c.language;
        EXPECT_EQ(tr()->getShareDisplaymessageStr("unused"), c.expected) << c.language;
        EXPECT_EQ(store->getIntegerForKey("SHARE_INDEX"), 0) << c.language;
    }
}

TEST_F(LanguageTranslatorTest, ShareDisplayMessageWithoutItsFile) {
    me_Language = "ENGLISH";
    UserDefault::getInstance()->setIntegerForKey("SHARE_INDEX", 4);
    EXPECT_EQ(tr()->getShareDisplaymessageStr(""), "");
    // Without "DISPLAY_MSG" the index is left alone.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("SHARE_INDEX"), 4);
    // A file that parses but has no "DISPLAY_MSG" is treated like a missing one: empty text,
    // counter untouched.
    writeAsset("ShareMessagesData/share_messages.json", R"({"OTHER": 1})");
    EXPECT_EQ(tr()->getShareDisplaymessageStr(""), "");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("SHARE_INDEX"), 4);
}

// Asking for a share message reads a second JSON file through the same singleton, and the table
// loaded before must still answer afterwards.
TEST_F(LanguageTranslatorTest, ShareMessageDoesNotTouchTheTable) {
    writeAsset("LanguageData/LanguageData.json", kTable);
    tr()->LoadTranslationFile();
    writeAsset("ShareMessagesData/share_messages.json", R"({"DISPLAY_MSG": {"ENGLISH": ["x"]}})");
    me_Language = "ENGLISH";
    EXPECT_EQ(tr()->getShareDisplaymessageStr(""), "x");
    EXPECT_EQ(tr()->getTranslatorStringWithTag("Hello"), "Hello");
}

}  // namespace
