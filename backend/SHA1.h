#pragma once
// Incremental SHA-1 (FIPS 180-4) over OpenSSL's libcrypto, used to sign the
// bodies of user-server requests with an unkeyed checksum.

#include <cstddef>
#include <cstdint>
#include <string>

class SHA1 {
public:
    SHA1();
    ~SHA1();
    SHA1(const SHA1&) = delete;
    SHA1& operator=(const SHA1&) = delete;

    void addBytes(const char* data, std::size_t length);
    void addBytes(const std::string& text) { addBytes(text.data(), text.size()); }
    // Pads and finishes; writes 20 bytes. Later calls write the same digest.
    void getDigest(unsigned char digest[20]);
    // First 28 bits of the digest.
    std::uint32_t get28MSBDigest();

    // Hashes the zero-terminated text and writes 40 lowercase hex digits and
    // a terminating zero into out (41 bytes).
    static void generateHash(const char* text, char* out);
    // The same for any bytes, as text.
    static std::string hexDigest(const std::string& bytes);

private:
    void finish();
    void* m_ctx;
    bool m_finished = false;
    unsigned char m_digest[20] = {};
};
