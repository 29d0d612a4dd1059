/*
 * Starts web requests through the platform's interface and prepares what they carry. `Request` and
 * `StreamRequest` return a routine for the caller to run, while the two `Http` methods run it
 * themselves. The static helpers write and read form text, sign it, and pack or unpack encrypted
 * streams, and need no instance.
 */
#include "platform/sdk/ToolManager.h"

#include <charconv>

#include "engine/net/Http.h"
#include "platform/sdk/ToolAndroid.h"

namespace game::Orvo {
namespace {

constexpr size_t InitialVectorSize = 16;

Crypto::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The key is the digest's 32 hexadecimal digits as text, not its 16 raw bytes, so it is 32 bytes
// long.
Crypto::Bytes StreamKey(TextArg tag) { return BytesOf(Crypto::Md5Hex(tag)); }

/// A "%" without two hexadecimal digits stands for itself.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        uint8_t byte = 0;
        const char* at = text.data();
        // The length is tested first, so nothing past the end is read. Both digits must be
        // consumed: "%41" becomes "A", but in "%4G" parsing stops after the 4 and the "%" is kept.
        const bool escaped = text.size() >= 3 && *at == '%' && std::from_chars(at + 1, at + 3, byte, 16).ptr == at + 3;
        decoded += escaped ? static_cast<char>(byte) : *at;
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

}  // namespace

void ToolManager::init() { CreateInterface<ToolAndroid>(); }

std::optional<Routine> ToolManager::Request(TextArg url, TextArg requestParams, HttpCallback onSuccess,
                                            HttpCallback onError) {
    return Interface().Request(url, requestParams, std::move(onSuccess), std::move(onError));
}

std::optional<Routine> ToolManager::StreamRequest(TextArg url, TextArg requestParams, TextArg tag,
                                                  HttpCallback onSuccess, HttpCallback onError) {
    return Interface().StreamRequest(url, requestParams, tag, std::move(onSuccess), std::move(onError));
}

void ToolManager::HttpRequest(TextArg url, TextArg requestParams, HttpCallback onSuccess, HttpCallback onError) {
    if (auto request = Request(url, requestParams, std::move(onSuccess), std::move(onError))) Run(std::move(*request));
}

void ToolManager::HttpStreamRequest(TextArg url, TextArg value, TextArg tag, HttpCallback onSuccess,
                                    HttpCallback onError) {
    // Where the platform has no stream request this is empty, nothing runs, and neither callback
    // is called.
    auto request = StreamRequest(url, value, tag, std::move(onSuccess), std::move(onError));
    if (request) Run(std::move(*request));
}

std::string ToolManager::DicToString(const TextMap& map) {
    std::string text;
    for (const auto& [key, value] : map) {
        // Each entry adds at least a "=", so `text` is empty only before the first one, even if a
        // key is empty.
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", PercentEncoded(key), PercentEncoded(value));
    }
    return text;
}

TextMap ToolManager::StringToDic(TextArg text) {
    TextMap map;
    for (const std::string& entry : Split(text, '&')) {
        const size_t equals = entry.find('=');
        // An entry without "=" is dropped, and one with several is cut at the first: "a=b=c" gives
        // "a" and "b=c". Decoding comes after the cuts, so an encoded "&" or "=" stays part of its
        // text.
        if (equals == entry.npos) continue;
        map.emplace_back(PercentDecoded(entry.substr(0, equals)), PercentDecoded(entry.substr(equals + 1)));
    }
    return map;
}

std::string ToolManager::GenSign(TextArg appKey, TextMap map) {
    // Sorting makes the signature independent of the order in which entries were added. `map` is a
    // copy, so the caller's order is kept.
    std::ranges::sort(map);
    return Crypto::HmacSha256Hex(appKey, DicToString(map));
}

Crypto::Bytes ToolManager::StreamRequestByte(TextArg value, TextArg tag) {
    Crypto::Bytes bytes = Crypto::RandomBytes(InitialVectorSize);
    const Crypto::Bytes encrypted = AesEncrypt(BytesOf(value), StreamKey(tag), bytes);
    // Appended only after encrypting, because until then `bytes` is the initial vector itself.
    bytes.insert(bytes.end(), encrypted.begin(), encrypted.end());
    return bytes;
}

std::string ToolManager::StreamResponseString(TextArg tag, ByteSpan bytes) {
    // `first` and `subspan` must not be asked for more bytes than there are.
    if (bytes.size() < InitialVectorSize) throw engine::Error("The stream's answer is cut short");
    const auto text = AesDecrypt(bytes.subspan(InitialVectorSize), StreamKey(tag), bytes.first(InitialVectorSize));
    return {text.begin(), text.end()};
}

}  // namespace game::Orvo
