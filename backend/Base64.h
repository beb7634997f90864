#pragma once
// Standard base64 (RFC 4648 alphabet, "=" padding) through OpenSSL.
// Decoding stops at the first "=" or the first character outside the
// alphabet and returns the bytes decoded so far.

#include <cstddef>
#include <string>

std::string base64_encode(const unsigned char* bytes, std::size_t length);
std::string base64_decode(const std::string& text);
