/*
 * Pins down what the depth-limited JSON parser accepts, how it reports a refusal and what state it
 * leaves the document in. Two helpers build texts of an exact nesting depth, so the tests can
 * stand right on the limit and one level past it. Outcomes are read through the result's bool
 * conversion, its tooDeep flag and its describe() text. A refused text has to leave a null
 * document, even when that document held a value before.
 */
#include "engine/json/Json.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using engine::json::kMaxDepth;

// A depth of 2 gives "[[]]": the innermost array is empty, so the depth equals the number of
// opening brackets.
std::string nestedArrays(unsigned depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// A depth of 2 gives {"a":{"a":1}}. The number in the middle opens no level of its own.
std::string nestedObjects(unsigned depth) {
    std::string text;
    for (unsigned i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(depth, '}');
    return text;
}

TEST(Json, ParsesWhatRapidJsonParses) {
    const std::string text = R"({"Name":"\u0939\u093f","Ids":[1,-2,3.5,4294967296],"On":true,"None":null,"In":{"x":[{}]}})";
    rapidjson::Document ours;
    const engine::json::ParseResult parsed = engine::json::parse(ours, text);
    ASSERT_TRUE(parsed) << parsed.describe();
    EXPECT_EQ(parsed.describe(), "ok");
    rapidjson::Document theirs;
    theirs.Parse(text.c_str());
    EXPECT_TRUE(ours == theirs);
    // Checked against fixed bytes as well, three for each escape, so the test does not rest on the
    // comparison alone.
    EXPECT_STREQ(ours["Name"].GetString(), "\xe0\xa4\xb9\xe0\xa4\xbf");
}

// Each row: a text, whether it parses, and whether it was refused for its depth.
TEST(Json, RefusesTooDeepAndBrokenTexts) {
    struct Case {
        const char* what;
        std::string text;
        bool ok;
        bool tooDeep;
    };
    const Case cases[] = {
        {"arrays at the limit", nestedArrays(kMaxDepth), true, false},
        {"objects at the limit", nestedObjects(kMaxDepth), true, false},
        {"arrays one past the limit", nestedArrays(kMaxDepth + 1), false, true},
        {"objects one past the limit", nestedObjects(kMaxDepth + 1), false, true},
        {"200000 unclosed brackets", std::string(200000, '['), false, true},
        {"200000 open objects", [] {
             std::string t;
             for (int i = 0; i < 200000; ++i) t += "{\"k\":";
             return t;
         }(), false, true},
        {"siblings do not add up", "[" + [] {
             // Every sibling goes down to level 3 and comes back. A counter that was not lowered
             // at each closing bracket would climb with every one of the 5000.
             std::string t;
             for (int i = 0; i < 5000; ++i) t += (i ? ",[[1]]" : "[[1]]");
             return t;
         }() + "]", true, false},
        {"truncated", R"({"Ids":[1,2)", false, false},
        {"empty", "", false, false},
        {"blank", " \n\t", false, false},
        {"trailing bytes", R"({"a":1} x)", false, false},
        {"embedded NUL", std::string("{\"a\":\0}", 7), false, false},
        {"bare value", "42", true, false},
    };
    for (const Case& c : cases) {
        rapidjson::Document doc;
        const engine::json::ParseResult parsed = engine::json::parse(doc, c.text);
        EXPECT_EQ(static_cast<bool>(parsed), c.ok) << c.what << ": " << parsed.describe();
        EXPECT_EQ(parsed.tooDeep, c.tooDeep) << c.what;
        if (!c.ok) {
            EXPECT_TRUE(doc.IsNull()) << c.what;
            EXPECT_NE(parsed.describe(), "ok") << c.what;
        }
    }
}

TEST(Json, SaysWhyItRefused) {
    rapidjson::Document doc;
    engine::json::ParseResult parsed = engine::json::parse(doc, "[[[1]]]", 2);
    // Offsets count from zero: the brackets at 0 and 1 use up the two levels, and the one at 2 is
    // refused.
    EXPECT_EQ(parsed.describe(), "nested deeper than 2 levels at offset 2");
    parsed = engine::json::parse(doc, "[1,");
    EXPECT_FALSE(parsed.tooDeep);
    // The text is three bytes long, so offset 3 is its end, where the next element is missing.
    EXPECT_NE(parsed.describe().find("at offset 3"), std::string::npos) << parsed.describe();
}

TEST(Json, AFailedParseLeavesNoEarlierValue) {
    rapidjson::Document doc;
    ASSERT_TRUE(engine::json::parse(doc, R"({"Coins":500})"));
    EXPECT_FALSE(engine::json::parse(doc, R"({"Coins":5)"));
    EXPECT_TRUE(doc.IsNull());
    EXPECT_FALSE(engine::json::parse(doc, nestedArrays(kMaxDepth + 1)));
    EXPECT_TRUE(doc.IsNull());
    ASSERT_TRUE(engine::json::parse(doc, "[7]"));
    EXPECT_EQ(doc[0].GetInt(), 7);
}

TEST(Json, FirstValueIgnoresWhatFollows) {
    rapidjson::Document doc;
    // The value ends at its closing brace, so the stray brace and the word after it are no error
    // here.
    ASSERT_TRUE(engine::json::parseFirst(doc, "{\"a\":1}\n}garbage"));
    EXPECT_EQ(doc["a"].GetInt(), 1);
    // The limit holds for the first value too.
    EXPECT_TRUE(engine::json::parseFirst(doc, nestedArrays(kMaxDepth + 1) + "1").tooDeep);
}

}  // namespace
