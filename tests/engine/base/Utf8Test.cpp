#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

TEST(Utf8Decode, EveryBadByteIsOneReplacementAndDecodingGoesOn) {
    const struct {
        const char* text;
        std::vector<char32_t> expected;
    } cases[] = {
        {"", {}},
        {"a\xC3\xA9", {U'a', 0xE9}},
        {"\xF0\x9F\x98\x80!", {0x1F600, U'!'}},
        {"\xF4\x8F\xBF\xBF", {0x10FFFF}},                       // the last code point
        {"\xC3", {0xFFFD}},                                     // cut short at the end
        {"\xE0\xA4" "a", {0xFFFD, 0xFFFD, U'a'}},              // cut short before a letter
        {"\x80" "a", {0xFFFD, U'a'}},                           // stray continuation
        {"\xC1\xBF", {0xFFFD, 0xFFFD}},                         // overlong two-byte form
        {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},             // overlong three-byte form
        {"\xED\xB0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},             // a surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
        {"\xFF\xFE", {0xFFFD, 0xFFFD}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8ToCodePoints(c.text), c.expected) << "input of " << std::string(c.text).size() << " bytes";
        // A text is UTF-8 exactly when decoding it needs no replacement.
        const bool replaced = std::find(c.expected.begin(), c.expected.end(), char32_t{0xFFFD}) != c.expected.end();
        EXPECT_EQ(isValidUtf8(c.text), !replaced) << "input of " << std::string(c.text).size() << " bytes";
    }
    EXPECT_TRUE(isValidUtf8("\xEF\xBF\xBD"));  // a replacement mark written on purpose
    EXPECT_FALSE(isValidUtf8(std::string_view("ok\0\xC3", 4)));
}

TEST(Utf8Encode, WritesShortestFormsAndReplacesWhatIsNoText) {
    EXPECT_EQ(codePointsToUtf8({0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF}),
              "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
    const std::string replacement = "\xEF\xBF\xBD";
    std::string out;
    appendUtf8(out, 0xD800);
    appendUtf8(out, 0xDFFF);
    appendUtf8(out, 0x110000);
    EXPECT_EQ(out, replacement + replacement + replacement);
}

}  // namespace
}  // namespace engine
