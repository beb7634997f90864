/*
 * Decodes and encodes UTF-8 around one strict decoder, utf8SequenceAt. Validation stops at its
 * first 0, while conversion to code points replaces the byte and carries on. Encoding goes through
 * appendUtf8, which swaps in U+FFFD for values UTF-8 cannot carry, so codePointsToUtf8 produces
 * valid text from any input.
 */
#include "engine/base/Utf8.h"

namespace engine {

std::size_t utf8SequenceAt(std::string_view text, std::size_t i, char32_t& cp) {
    // Unsigned bytes matter: where char is signed, 0x80 and up would be negative and pass the
    // ASCII test.
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // i must be below text.size(); it is not checked here, and both loops below ensure it in their
    // conditions.
    const unsigned char c = s[i];
    int extra = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;  // a stray continuation or invalid lead byte
    }
    // Refuses a sequence cut off by the end of the text before its missing bytes are read.
    if (i + static_cast<std::size_t>(extra) >= n) return 0;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char cc = s[i + static_cast<std::size_t>(k)];
        if ((cc & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are invalid.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return static_cast<std::size_t>(extra) + 1;
}

bool isValidUtf8(std::string_view text) {
    char32_t cp = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i, cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::vector<char32_t> utf8ToCodePoints(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const std::size_t length = utf8SequenceAt(text, i, cp);
        out.push_back(length == 0 ? char32_t{0xFFFD} : cp);
        // Stepping one byte after a failure guarantees progress and keeps the next good character:
        // 41 E2 82 42 yields 0x41, U+FFFD twice, then 0x42.
        i += length == 0 ? 1 : length;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string codePointsToUtf8(const std::vector<char32_t>& codePoints) {
    std::string out;
    // Only a starting size, since a code point takes up to four bytes.
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) appendUtf8(out, cp);
    return out;
}

}  // namespace engine
