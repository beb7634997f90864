#pragma once
// UTF-8 decoding and encoding shared by text layout and the Java string
// bridge. Bad input never throws: every byte that does not start a valid,
// shortest-form sequence becomes one U+FFFD and decoding goes on with the
// next byte.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::vector<char32_t> utf8ToCodePoints(const std::string& text);
// The length in bytes of the valid, shortest-form sequence at text[i] (a
// code point up to U+10FFFF, no surrogate), its value in cp; 0 when the
// byte there starts none.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i, char32_t& cp);
// Appends one code point; surrogates and values past U+10FFFF are written
// as U+FFFD.
void appendUtf8(std::string& out, char32_t codePoint);
std::string codePointsToUtf8(const std::vector<char32_t>& codePoints);
// Whether text is UTF-8 throughout: no byte the decoder above would turn
// into U+FFFD. A reader refuses a text that is not, rather than showing
// the player replacement marks.
bool isValidUtf8(std::string_view text);

}  // namespace engine
