/*
 * Checks SHA1 and the base64 functions against fixed expected values, with no server or fixture.
 * SHA1 is driven both through its one-call helpers and piece by piece, and base64 by a round trip
 * and a table of odd inputs.
 */
#include "backend/Base64.h"
#include "backend/SHA1.h"

#include <gtest/gtest.h>

namespace {

TEST(SigningTest, Sha1KnownVectors) {
    struct Case {
        std::string in;
        const char* hex;
    };
    // The 56-byte message leaves no room for the padding and length in its 64-byte block, so it
    // forces a second one.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) EXPECT_EQ(SHA1::hexDigest(c.in), c.hex);

    // Forty hex digits and the terminating zero.
    char out[41] = {};
    SHA1::generateHash("abc", out);
    EXPECT_STREQ(out, "a9993e364706816aba3e25717850c26c9cd0d89d");
}

TEST(SigningTest, Sha1IncrementalAndMsb) {
    SHA1 sha;
    sha.addBytes("a");
    sha.addBytes(std::string("bc"));
    unsigned char digest[20];
    sha.getDigest(digest);
    EXPECT_EQ(digest[0], 0xa9);
    EXPECT_EQ(digest[19], 0x9d);
    // a9 99 3e 36 -> 0xa9 << 20 | 0x99 << 12 | 0x3e << 4 | 0x3
    EXPECT_EQ(sha.get28MSBDigest(), (0xa9u << 20) | (0x99u << 12) | (0x3eu << 4) | 0x3u);
}

TEST(SigningTest, Base64RoundTripsAndStopsAtPaddingOrForeignCharacters) {
    // The explicit length is needed because the first byte is zero; without it the string would be
    // empty.
    const std::string bytes("\x00\x01\xfe\xff zuze", 9);
    const std::string encoded = base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    EXPECT_EQ(encoded, "AAH+/yB6dXpl");
    EXPECT_EQ(base64_decode(encoded), bytes);
    struct Case {
        const char* in;
        std::string out;
    };
    // Leftover bits that fill no byte are dropped: "TW" holds 12 bits and gives one byte, "T"
    // holds 6 and gives none.
    const Case cases[] = {
        {"TWFu", "Man"},       {"TWE=", "Ma"},      {"TQ==", "M"},      {"TWFuTWE=junk", "ManMa"},
        {"TWFu*TWFu", "Man"},  {"TW", "M"},         {"T", ""},          {"", ""},
        {"=TWFu", ""},         {"TWFu\nTWFu", "Man"},
    };
    for (const Case& c : cases) EXPECT_EQ(base64_decode(c.in), c.out) << c.in;
    EXPECT_EQ(base64_encode(nullptr, 0), "");
}

}  // namespace
