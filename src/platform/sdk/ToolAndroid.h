/*
 * Sends the device's tools to Android by method name, but makes HTTP requests in C++. Stream
 * requests and `HexUnicodeToStr` stay with `ToolBase`, which answers them with nothing.
 */
#pragma once

#include "platform/sdk/AndroidBridge.h"
#include "platform/sdk/ToolBase.h"

namespace game::Orvo {

class ToolAndroid final : public ToolBase {
public:
    void ShockPhone() override { CallAndroid("shockPhone"); }
    void ShockPhoneTime(int64_t millseconds) override { CallAndroid("shockPhoneTime", millseconds); }
    void ApplicationExit() override { CallAndroid("applicationExit"); }
    void SetKeyEnable() override { CallAndroid("setKeyEnable"); }
    void ShowToast(TextArg str) override { CallAndroid("showToast", str); }
    // Gives a routine for any input, so failures arrive through `onError` later.
    std::optional<Routine> Request(TextArg url, TextArg requestParams, HttpCallback onSuccess,
                                   HttpCallback onError) override;
};

}  // namespace game::Orvo
