/*
 * Feeds bytes into an OpenSSL SHA-1 context and gives the digest as raw bytes, a 28-bit number or
 * hex text. Reading a digest closes the hash through finish, which acts only once, so later reads
 * return the same value and bytes added afterwards are ignored.
 */
#include "backend/SHA1.h"

#include <cstdio>
#include <cstring>

#include <openssl/evp.h>

namespace {
EVP_MD_CTX* ctxOf(void* p) { return static_cast<EVP_MD_CTX*>(p); }
}

SHA1::SHA1() : m_ctx(EVP_MD_CTX_new()) {
    if (m_ctx) EVP_DigestInit_ex(ctxOf(m_ctx), EVP_sha1(), nullptr);
}

SHA1::~SHA1() { EVP_MD_CTX_free(ctxOf(m_ctx)); }

void SHA1::addBytes(const char* data, std::size_t length) {
    if (!m_ctx || m_finished || length == 0) return;
    EVP_DigestUpdate(ctxOf(m_ctx), data, length);
}

void SHA1::finish() {
    if (m_finished) return;
    m_finished = true;
    unsigned int len = 0;
    if (m_ctx) EVP_DigestFinal_ex(ctxOf(m_ctx), m_digest, &len);
}

void SHA1::getDigest(unsigned char digest[20]) {
    finish();
    std::memcpy(digest, m_digest, 20);
}

std::uint32_t SHA1::get28MSBDigest() {
    finish();
    // Takes three whole bytes and the high half of the fourth: a9 99 3e 36 gives 0xa9993e3.
    return (static_cast<std::uint32_t>(m_digest[0]) << 20) |
           (static_cast<std::uint32_t>(m_digest[1]) << 12) |
           (static_cast<std::uint32_t>(m_digest[2]) << 4) |
           (static_cast<std::uint32_t>(m_digest[3]) >> 4);
}

std::string SHA1::hexDigest(const std::string& bytes) {
    SHA1 sha;
    sha.addBytes(bytes);
    unsigned char digest[20];
    sha.getDigest(digest);
    static const char* const kHex = "0123456789abcdef";
    std::string out(40, '0');
    for (int i = 0; i < 20; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return out;
}

void SHA1::generateHash(const char* text, char* out) {
    const std::string hex = hexDigest(text ? std::string(text) : std::string());
    // 41 bytes take in the terminating zero that c_str supplies after the 40 digits.
    std::memcpy(out, hex.c_str(), 41);
}
