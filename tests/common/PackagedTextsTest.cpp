// The packaged text assets: the translation table, the opponent-name files
// and the share messages, read through the library's own readers.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>

#include "common/Globals.h"
#include "common/LanguageNames.h"
#include "common/LanguageTranslator.h"
#include "engine/json/Json.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class PackagedTextsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance()->setDefaultResourceRootPath(ZUZE_ASSETS_DIR);
    }
    rapidjson::Document parse(const std::string& path) {
        const std::string text = FileUtils::getInstance()->getStringFromFile(path);
        rapidjson::Document doc;
        const engine::json::ParseResult parsed = engine::json::parse(doc, text);
        EXPECT_TRUE(parsed) << path << ": " << parsed.describe();
        return doc;
    }
};

// Every tag the shell's screens and services show.
const char* const kTags[] = {
    "SmartJob", "Wow", "Great", "Clever", "Awesome", "Bravo", "NiceWork",
    "GameTips1", "GameTips2", "GameTips3", "GameTips4", "GameTips5",
    "GameTips6", "GameTips7", "GameTips8", "GameTips9", "GameTips10",
    "OpponentAnswered", "TimeUp", "OpponentWon", "PlayerWon", "CheckingInternet",
    "OpponentDisconnected", "WaitingOpponent", "OpponentReconnected", "Reconnecting",
    "OpponentNotFound", "ZuzeGame"};

TEST_F(PackagedTextsTest, EveryTagInEveryLanguage) {
    LanguageTranslator* tr = LanguageTranslator::getInstance();
    tr->LoadTranslationFile();
    for (const char* tag : kTags) {
        for (const auto& language : allLanguageNames()) {
            EXPECT_FALSE(tr->getTranslatorStringWithTagAndLanguage(tag, language).empty())
                << tag << " in " << language;
        }
    }
    // Real scripts, not placeholders: Hindi in Devanagari (U+0900..U+097F is
    // E0 A4 xx / E0 A5 xx in UTF-8), Bangla in Bengali (E0 A6 / E0 A7).
    const std::string hindi = tr->getTranslatorStringWithTagAndLanguage("TimeUp", "HINDI");
    EXPECT_EQ(hindi, "समय समाप्त!");
    EXPECT_NE(tr->getTranslatorStringWithTagAndLanguage("TimeUp", "BANGLA").find("\xE0\xA6"),
              std::string::npos);
    EXPECT_NE(tr->getTranslatorStringWithTagAndLanguage("TimeUp", "PUNJABI").find("\xE0\xA8"),
              std::string::npos);
}

TEST_F(PackagedTextsTest, NameFilesHoldAtLeastAHundredNames) {
    const char* const kFiles[] = {"BanglaName.json",  "EnglishName.json", "GujarathiName.json",
                                  "HindhiName.json",  "KannadaName.json", "MalyalamName.json",
                                  "MarathiName.json", "OdiaName.json",    "TamilName.json",
                                  "TeluguName.json"};
    for (const char* file : kFiles) {
        rapidjson::Document doc = parse(std::string("LanguageData/") + file);
        ASSERT_TRUE(doc.IsArray()) << file;
        EXPECT_GE(doc.Size(), 100u) << file;
        for (const auto& item : doc.GetArray()) {
            ASSERT_TRUE(item.IsObject() && item.HasMember("NAME") && item["NAME"].IsString() &&
                        item.HasMember("NameID"))
                << file;
            EXPECT_GT(item["NAME"].GetStringLength(), 0u) << file;
        }
    }
}

TEST_F(PackagedTextsTest, ShareDisplayMessageForEachLanguage) {
    LanguageTranslator* tr = LanguageTranslator::getInstance();
    for (const auto& language : allLanguageNames()) {
        me_Language = language;
        const std::string message = tr->getShareDisplaymessageStr("");
        if (language == "BANGLADESH" || language == "PUNJABI") {
            EXPECT_EQ(message, "") << language;
        } else {
            EXPECT_FALSE(message.empty()) << language;
        }
    }
}

}  // namespace
