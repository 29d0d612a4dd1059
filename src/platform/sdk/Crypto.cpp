/*
 * Wraps OpenSSL's digests, Base64, AES-CBC and random source in functions that take views and
 * return their own strings or byte vectors. Library failures pass through Require and become
 * engine errors, so callers never see a status code. Both AES directions share one routine, and
 * the two digests share the hexadecimal writer. No state is kept between calls.
 */
#include "platform/sdk/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <array>
#include <limits>
#include <memory>

#include "engine/base/Error.h"

namespace game::Crypto {
namespace {

constexpr size_t AesBlock = 16;

// Library results convert to bool here, so any non-zero number passes. A call that can report
// failure with a negative number needs an explicit comparison, as RandomBytes and Base64Decode
// have.
void Require(bool holds, const char* failure) {
    if (!holds) throw engine::Error(failure);
}

const uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

/// The library counts in `int`, also the longer texts that it makes.
int LengthOf(const auto& data) {
    // Half the range leaves room for growth: Base64 turns n bytes into about 4n/3, and AES adds at
    // most 16.
    Require(data.size() < std::numeric_limits<int>::max() / 2, "The data is too long");
    return static_cast<int>(data.size());
}

std::string Hex(std::span<const uint8_t> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

const EVP_CIPHER* AesFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw engine::Error("An AES key has 16, 24 or 32 bytes");
    }
}

enum class Direction { Decrypt, Encrypt };

// The output needs one block more than the input, because padding always adds 1 to 16 bytes: 20
// bytes encrypt to 32, and 16 bytes also to 32. The update step writes `head` bytes, the final
// step appends `tail` more, and the result is cut to their sum.
Bytes Aes(Direction direction, std::span<const uint8_t> data, std::span<const uint8_t> key,
          std::span<const uint8_t> iv) {
    Require(iv.size() == AesBlock, "An AES initial vector has 16 bytes");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Bytes result(data.size() + AesBlock);
    int head = 0;
    int tail = 0;
    // The order matters: `&&` stops at the first failure, so a null context is never used. When
    // decrypting, the final step checks the padding and that the data ended on a whole block.
    Require(context &&
                EVP_CipherInit_ex(context.get(), AesFor(key.size()), nullptr, key.data(), iv.data(),
                                  direction == Direction::Encrypt) &&
                EVP_CipherUpdate(context.get(), result.data(), &head, data.data(), LengthOf(data)) &&
                EVP_CipherFinal_ex(context.get(), result.data() + head, &tail),
            "AES failed: the key is wrong or the data is damaged");
    result.resize(head + tail);
    return result;
}

}  // namespace

std::string Md5Hex(std::string_view data) {
    std::array<uint8_t, 16> digest;
    Require(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5 is not available");
    return Hex(digest);
}

std::string HmacSha256Hex(std::string_view key, std::string_view data) {
    std::array<uint8_t, 32> digest;
    const char* keyBytes = key.empty() ? "" : key.data();  // A null key would mean "the one before".
    Require(HMAC(EVP_sha256(), keyBytes, LengthOf(key), BytesOf(data), data.size(), digest.data(), nullptr),
            "HMAC is not available");
    return Hex(digest);
}

std::string Base64Encode(std::string_view data) {
    // The extra byte is for the terminating zero that EVP_EncodeBlock writes but does not count.
    // Four bytes need (4 + 2) / 3 * 4 = 8 characters, so 9 are reserved and 8 returned.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), BytesOf(data), LengthOf(data));
    return {text.begin(), text.begin() + length};
}

std::string Base64Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (packed.empty()) return {};

    // The library decodes padding as zero bytes, wherever it stands.
    const size_t digits = packed.find_last_not_of('=') + 1;
    // `TWE=` has 3 digits and 1 padding sign; the library reports 3 bytes, and dropping one leaves
    // `Ma`. A text of nothing but `=` has 0 digits, as npos + 1 wraps to 0.
    const size_t padding = packed.size() - digits;
    Bytes data(packed.size());
    const int length = EVP_DecodeBlock(data.data(), BytesOf(packed), LengthOf(packed));
    // The library answers -1 for bad input. The last test refuses a `=` before the final digit;
    // with no `=` at all, `find` gives npos, which passes.
    Require(length >= 3 && padding <= 2 && packed.find('=') >= digits, "The text is not Base64");
    return {data.begin(), data.begin() + (length - static_cast<int>(padding))};
}

Bytes AesEncrypt(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    return Aes(Direction::Encrypt, data, key, iv);
}

Bytes AesDecrypt(std::span<const uint8_t> data, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    return Aes(Direction::Decrypt, data, key, iv);
}

Bytes RandomBytes(size_t count) {
    Bytes bytes(count);
    Require(bytes.empty() || RAND_bytes(bytes.data(), LengthOf(bytes)) == 1, "The system has no random numbers");
    return bytes;
}

// Byte 200 gives index 8, an `I`; byte 254 gives 62, past the 62 letters and digits, and is
// dropped. The outer loop then draws just as many bytes as are still lacking.
std::string RandomText(size_t length) {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    while (text.size() < length) {
        for (const uint8_t byte : RandomBytes(length - text.size())) {
            // Drawing again, rather than wrapping round, keeps the letters equally likely.
            if (const size_t index = byte % 64; index < Alphabet.size()) text += Alphabet[index];
        }
    }
    return text;
}

}  // namespace game::Crypto
