/*
 * Both directions cut their input into slices that OpenSSL's int-length block calls can take and
 * append each slice's output to one string. Slices are whole groups, so the joined pieces equal a
 * single pass. Decoding first measures the valid prefix, then treats its incomplete last group
 * separately.
 */
#include "backend/Base64.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <openssl/evp.h>

namespace {

bool inAlphabet(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

}  // namespace

std::string base64_encode(const unsigned char* bytes, std::size_t length) {
    if (!bytes || length == 0) return std::string();
    std::string out;
    // EVP_EncodeBlock takes an int length: encode in slices of whole groups.
    const std::size_t slice = 3 * 1024 * 1024;
    // Four characters for every three bytes, plus one for the terminating NUL that EVP_EncodeBlock
    // writes but leaves out of its count.
    std::vector<unsigned char> buffer(4 * ((slice + 2) / 3) + 1);
    for (std::size_t pos = 0; pos < length; pos += slice) {
        const std::size_t n = std::min(slice, length - pos);
        const int written = EVP_EncodeBlock(buffer.data(), bytes + pos, static_cast<int>(n));
        if (written > 0) out.append(reinterpret_cast<const char*>(buffer.data()), written);
    }
    return out;
}

std::string base64_decode(const std::string& text) {
    // The valid prefix: up to the first "=" or character outside the alphabet.
    std::size_t valid = 0;
    while (valid < text.size() && inAlphabet(static_cast<unsigned char>(text[valid]))) ++valid;
    const std::size_t groups = valid / 4;
    const std::size_t rest = valid % 4;

    std::string out;
    out.reserve(groups * 3 + 2);
    std::vector<unsigned char> buffer(3 * 1024 + 3);
    // Whole groups, in slices.
    const std::size_t sliceGroups = 1024;
    for (std::size_t g = 0; g < groups; g += sliceGroups) {
        const std::size_t n = std::min(sliceGroups, groups - g);
        const int written = EVP_DecodeBlock(buffer.data(),
                                            reinterpret_cast<const unsigned char*>(text.data()) + 4 * g,
                                            static_cast<int>(4 * n));
        if (written < 0) return out;
        // The prefix holds no "=", so each group of four yields exactly three bytes.
        out.append(reinterpret_cast<const char*>(buffer.data()), 3 * n);
    }
    // A last group of 2 or 3 characters gives 1 or 2 bytes; a lone one none.
    if (rest >= 2) {
        // Missing characters are filled with "A", which is six zero bits, and the bytes they
        // produce are dropped: "TWE" is decoded as "TWEA" and keeps two bytes, "Ma".
        unsigned char group[4] = {'A', 'A', 'A', 'A'};
        std::memcpy(group, text.data() + 4 * groups, rest);
        unsigned char bytes[3];
        if (EVP_DecodeBlock(bytes, group, 4) == 3)
            out.append(reinterpret_cast<const char*>(bytes), rest - 1);
    }
    return out;
}
