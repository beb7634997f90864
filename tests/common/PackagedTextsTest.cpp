// The packaged text assets: the translation table, the opponent-name files
// and the share messages, read through the library's own readers.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "base/Globals.h"
#include "base/LanguageNames.h"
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

// How many times text holds part.
int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// text with its ASCII letters in lower case: "Hints" names the hint as "Hint" does.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// text without its last letter when that is an Indic vowel sign (U+0900 to
// U+0D7F, offsets 3E to 4C in each script's block: three bytes in UTF-8).
std::string withoutLastVowelSign(const std::string& text) {
    if (text.size() < 3) return text;
    const unsigned char a = text[text.size() - 3], b = text[text.size() - 2], c = text[text.size() - 1];
    if (a != 0xE0 || b < 0xA4 || b > 0xB5) return text;
    const unsigned codePoint = ((b & 0x3Fu) << 6) | (c & 0x3Fu);
    const unsigned offset = codePoint & 0x7Fu;
    return offset >= 0x3E && offset <= 0x4C ? text.substr(0, text.size() - 3) : text;
}

TEST_F(PackagedTextsTest, TranslationsFollowOneConventionPerLanguage) {
    LanguageTranslator* tr = LanguageTranslator::getInstance();
    tr->LoadTranslationFile();
    rapidjson::Document table = parse("LanguageData/LanguageData.json");
    ASSERT_TRUE(table.IsObject());
    // Texts the code fills with a number: each language has one "%d" where
    // its word order puts it.
    const char* const kTemplates[] = {"SecondLeft", "Second", "Day", "You_have_got", "YouEarnedZandri",
                                      "NewUserTut3", "GotHint", "GotHints", "Watch_X_Video_To_Unlock_Background",
                                      "Watch_X_More_Video_To_Unlock_Background",
                                      "Watch_X_More_Videos_To_Unlock_Background"};
    for (const auto& language : allLanguageNames()) {
        SCOPED_TRACE(language);
        const auto text = [&](const char* tag) { return tr->getTranslatorStringWithTagAndLanguage(tag, language); };
        for (const char* tag : {"NewUserTut1", "NewUserTut2", "NewUserTut3", "NewUserTut4", "Zandri"}) {
            EXPECT_FALSE(text(tag).empty()) << tag;
        }
        for (const char* tag : kTemplates) EXPECT_EQ(count(text(tag), "%d"), 1) << tag << ": " << text(tag);
        // Two games, two names.
        EXPECT_NE(text("WordHunt"), text("WordSearch"));
        EXPECT_NE(text("BetNotify"), text("WSBetNotify"));
        // The coin has one name: every text that names it in English names it
        // as the "Zandri" tag does in the language.
        const std::string coin = text("Zandri");
        // So has the hint, though a language may bend its last vowel (TAMIL
        // துப்பு, துப்பைப், துப்பின்றி): the word without it must stand in
        // every text whose English names a hint.
        const std::string hint = withoutLastVowelSign(text("Hint"));
        for (auto it = table.MemberBegin(); it != table.MemberEnd(); ++it) {
            const rapidjson::Value& texts = it->value;
            if (!texts.IsObject() || !texts.HasMember("ENGLISH") || !texts.HasMember(language.c_str())) continue;
            const std::string english = texts["ENGLISH"].GetString();
            const std::string own = texts[language.c_str()].GetString();
            if (english.find("Zandri") != std::string::npos) {
                EXPECT_NE(own.find(coin), std::string::npos) << it->name.GetString() << ": " << own;
            }
            EXPECT_EQ(english.find("Zandris"), std::string::npos) << it->name.GetString();
            if (lowered(english).find("hint") != std::string::npos) {
                EXPECT_NE(lowered(own).find(lowered(hint)), std::string::npos) << it->name.GetString() << ": " << own;
            }
            // Numbers are written in the digits the game fills in (0-9):
            // no Indic digits (U+0966.. in each script's block, E0 A5 A6..AF
            // for Devanagari, E0 A7 A6..AF for Bengali, and so on).
            for (std::size_t i = 0; i + 2 < own.size(); ++i) {
                const unsigned char a = own[i], b = own[i + 1], c = own[i + 2];
                const bool indicDigit = a == 0xE0 && b >= 0xA5 && b <= 0xB5 && (b % 2 == 1) && c >= 0xA6 && c <= 0xAF;
                EXPECT_FALSE(indicDigit) << it->name.GetString() << ": " << own;
            }
        }
    }
    // The Kannada brand is not the word for gambling (ಜೂಜು) next to the bets.
    EXPECT_EQ(tr->getTranslatorStringWithTagAndLanguage("ZuzeGame", "KANNADA").find("ಜೂಜ"), std::string::npos);
}

TEST_F(PackagedTextsTest, NumbersFillTheTemplateWhereTheLanguagePutsThem) {
    EXPECT_EQ(LanguageTranslator::withNumber("%d seconds left", 10), "10 seconds left");
    EXPECT_EQ(LanguageTranslator::withNumber("আর %d সেকেন্ড বাকি", 10), "আর 10 সেকেন্ড বাকি");
    EXPECT_EQ(LanguageTranslator::withNumber("Day %d", 3), "Day 3");
    EXPECT_EQ(LanguageTranslator::withNumber("no number", 3), "no number");
    EXPECT_EQ(LanguageTranslator::withNumber("%d or %d", 7), "7 or %d");   // only the first is filled
    EXPECT_EQ(LanguageTranslator::withNumber("", 1), "");
}

TEST_F(PackagedTextsTest, NameFilesHoldAtLeastAHundredNames) {
    const char* const kFiles[] = {"BanglaName.json",   "EnglishName.json", "GujarathiName.json",
                                  "HindhiName.json",   "KannadaName.json", "MalyalamName.json",
                                  "MarathiName.json",  "OdiaName.json",    "TamilName.json",
                                  "TeluguName.json",   "PunjabiName.json", "BangladeshName.json"};
    for (const char* file : kFiles) {
        rapidjson::Document doc = parse(std::string("LanguageData/") + file);
        ASSERT_TRUE(doc.IsArray()) << file;
        EXPECT_GE(doc.Size(), 100u) << file;
        for (const auto& item : doc.GetArray()) {
            ASSERT_TRUE(item.IsObject() && item.HasMember("NAME") && item["NAME"].IsString() &&
                        item.HasMember("NameID"))
                << file;
            EXPECT_GT(item["NAME"].GetStringLength(), 0u) << file;
            // Written in the script of the file's language, as its players write names.
            const std::string name = item["NAME"].GetString();
            if (std::string(file) != "EnglishName.json") {
                EXPECT_EQ(std::count_if(name.begin(), name.end(),
                                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }),
                          0)
                    << file << ": " << name;
            }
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
