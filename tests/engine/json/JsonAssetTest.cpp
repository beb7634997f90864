// Reading a game file through its copies: a copy in the writable directory
// that cannot be used (it is empty, does not parse, nests too deep, holds a
// text that is not UTF-8, is not what the reader needs, or is longer than
// any file the game ships) is logged and passed over for the packaged one.
#include "engine/json/JsonAsset.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::FileUtils;

class JsonAssetTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_packaged = engine::test::makeTempDir("zuze-packaged-");
        FileUtils::getInstance()->addSearchPath(m_packaged, true);
        FileUtils::getInstance()->addSearchPath(writablePath(), true);
        write(m_packaged, kName, R"({"From":"packaged"})");
    }
    void TearDown() override {
        engine::test::removeTree(m_packaged);
        EngineTest::TearDown();
    }
    static void write(const std::string& dir, const std::string& name, const std::string& text) {
        const std::string path = dir + name;
        FileUtils::getInstance()->createDirectory(path.substr(0, path.rfind('/')));
        ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path));
    }
    static constexpr const char* kName = "Data/Texts.json";
    std::string m_packaged;
};

TEST_F(JsonAssetTest, AnUnusableWritableCopyGivesWayToThePackagedOne) {
    const auto isObject = [](const rapidjson::Document& d) { return d.IsObject() && d.HasMember("From"); };
    const struct {
        const char* what;
        std::string text;
        bool used;
        const char* why;
    } cases[] = {
        {"usable", R"({"From":"writable"})", true, ""},
        {"usable, with a stray byte after it", R"({"From":"writable"}x)", true, ""},
        {"cut short", R"({"From":"wri)", false, "Missing"},
        {"nested past the limit", std::string(100000, '['), false, "nested deeper"},
        {"another shape", R"(["From"])", false, "not the expected shape"},
        {"longer than any game file", R"({"From":"writable"})" + std::string(engine::json::kMaxAssetBytes, ' '),
         false, "longer than"},
        // An empty copy is a damaged one, and so is one whose texts a
        // screen would show as replacement marks.
        {"empty", "", false, "(empty)"},
        {"only white space", " \r\n\t ", false, "(empty)"},
        {"a value cut inside a letter", "{\"From\":\"writ\xc3\"}", false, "not UTF-8"},
        {"a stray byte deep in a list", "{\"From\":\"writable\",\"More\":[[\"ok\",\"\xff\"]]}", false, "not UTF-8"},
        {"a key that is not UTF-8", "{\"From\":\"writable\",\"K\xed\xa0\x80\":1}", false, "not UTF-8"},
        {"letters of every length", "{\"From\":\"writable\",\"Text\":\"\xc3\xa9 \xe0\xa4\x95 \xf0\x9f\x98\x80\"}", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(writablePath(), kName, c.text);
        rapidjson::Document doc;
        testing::internal::CaptureStderr();
        ASSERT_TRUE(engine::json::readAsset(doc, kName, "JsonAssetTest", isObject));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_STREQ(doc["From"].GetString(), c.used ? "writable" : "packaged");
        if (!c.used) {
            EXPECT_NE(log.find("JsonAssetTest: refused " + writablePath() + kName), std::string::npos) << log;
            EXPECT_NE(log.find(c.why), std::string::npos) << log;
        }
    }
}

// A reader that says why a copy will not do has that reason in the line.
TEST_F(JsonAssetTest, AReaderRefusalNamesItsReasonAndTheNextCopyIsRead) {
    write(writablePath(), kName, R"({"From":"writable","Levels":[]})");
    write(m_packaged, kName, R"({"From":"packaged","Levels":[1]})");
    rapidjson::Document doc;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(engine::json::readCheckedAsset(doc, kName, "JsonAssetTest", [](const rapidjson::Document& d) {
        const auto levels = d.FindMember("Levels");
        return levels != d.MemberEnd() && levels->value.IsArray() && !levels->value.Empty() ? std::string()
                                                                                           : std::string("no level");
    }));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(doc["From"].GetString(), "packaged");
    EXPECT_EQ(log, "JsonAssetTest: refused " + writablePath() + kName + " (no level)\n");
}

TEST_F(JsonAssetTest, NoUsableCopyLeavesANullDocument) {
    write(writablePath(), kName, "[1]");
    write(m_packaged, kName, std::string(engine::json::kMaxAssetBytes + 1, ' '));
    rapidjson::Document doc;
    EXPECT_FALSE(engine::json::readAsset(doc, kName, "JsonAssetTest",
                                         [](const rapidjson::Document& d) { return d.IsObject(); }));
    EXPECT_TRUE(doc.IsNull());
}

}  // namespace
