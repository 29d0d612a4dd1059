#pragma once

#include <span>

#include "platform/sdk/Crypto.h"
#include "platform/sdk/Json.h"
#include "platform/sdk/MonoSingleton.h"
#include "platform/sdk/ToolBase.h"

namespace game::Orvo {

/// The device's tools, and what requests to the publisher's servers are made of.
class ToolManager final : public MonoSingleton<ToolManager, ToolBase> {
public:
    using ByteSpan = std::span<const uint8_t>;

    static constexpr char ObjectName[] = "ToolManager";

    void init() override;

    void ApplicationExit() { Interface().ApplicationExit(); }
    void ShockPhone() { Interface().ShockPhone(); }
    void ShockPhoneTime(int64_t millseconds) { Interface().ShockPhoneTime(millseconds); }
    void SetKeyEnable() { Interface().SetKeyEnable(); }
    void ShowToast(TextArg str) { Interface().ShowToast(str); }
    std::string HexUnicodeToStr(TextArg json) { return Interface().HexUnicodeToStr(json); }

    /// A POST. Only a status of 200 with a body is a success.
    void HttpRequest(TextArg url, TextArg requestParams, HttpCallback onSuccess, HttpCallback onError);
    void HttpStreamRequest(TextArg url, TextArg value, TextArg tag, HttpCallback onSuccess, HttpCallback onError);
    // The same as routines that are not yet started. Nothing where the platform has no such request.
    std::optional<Routine> Request(TextArg url, TextArg requestParams, HttpCallback onSuccess, HttpCallback onError);
    std::optional<Routine> StreamRequest(TextArg url, TextArg requestParams, TextArg tag, HttpCallback onSuccess,
                                         HttpCallback onError);

    static bool IsJson(TextArg jsonString) { return IsValidJson(jsonString); }
    static std::string DictionaryToJson(const TextMap& map) { return FlatJson(map); }
    static std::string GetRandomString(int length) { return Crypto::RandomText(std::max(length, 0)); }
    static std::string Md5(TextArg text) { return Crypto::Md5Hex(text); }
    static std::string Base64Encode(TextArg plainText) { return Crypto::Base64Encode(plainText); }
    static Crypto::Bytes AesEncrypt(ByteSpan data, ByteSpan key, ByteSpan iv) {
        return Crypto::AesEncrypt(data, key, iv);
    }
    static Crypto::Bytes AesDecrypt(ByteSpan data, ByteSpan key, ByteSpan iv) {
        return Crypto::AesDecrypt(data, key, iv);
    }

    // "key=value&key=value", percent-encoded.
    static std::string DicToString(const TextMap& map);
    static TextMap StringToDic(TextArg text);
    /// The HMAC-SHA-256 of that form, sorted by key.
    static std::string GenSign(TextArg appKey, TextMap map);

    // A random initial vector, then the text encrypted with a key that comes from the tag.
    static Crypto::Bytes StreamRequestByte(TextArg value, TextArg tag);
    static std::string StreamResponseString(TextArg tag, ByteSpan bytes);
};

}  // namespace game::Orvo
