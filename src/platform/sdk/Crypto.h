#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Digests, encodings and ciphers. What cannot be decoded or decrypted throws.
namespace game::Crypto {

using Bytes = std::vector<uint8_t>;

/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view data);
/// 64 lower-case hexadecimal digits.
std::string HmacSha256Hex(std::string_view key, std::string_view data);

/// The standard alphabet, padded, on one line.
std::string Base64Encode(std::string_view data);
/// White space is skipped.
std::string Base64Decode(std::string_view text);

/// CBC with PKCS #7 padding. The key has 16, 24 or 32 bytes, and the initial vector 16.
Bytes AesEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv);
Bytes AesDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv);

// Unpredictable, and apart from the game's own luck. The text holds letters and digits.
Bytes RandomBytes(size_t count);
std::string RandomText(size_t length);

}  // namespace game::Crypto
