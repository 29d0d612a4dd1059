#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/Routine.h"
#include "platform/sdk/SdkCalls.h"

namespace game::Orvo {

using HttpCallback = std::function<void(const std::string&)>;

/// The device's tools, as they behave without an Android side.
class ToolBase {
public:
    virtual ~ToolBase() = default;

    virtual void init() {}
    virtual void ShockPhone() {}
    virtual void ShockPhoneTime(int64_t /*millseconds*/) {}
    virtual void ApplicationExit() {}
    virtual void SetKeyEnable() {}
    virtual void ShowToast(TextArg /*str*/) {}
    virtual std::optional<engine::Routine> Request(TextArg /*url*/, TextArg /*requestParams*/,
                                                   HttpCallback /*onSuccess*/, HttpCallback /*onError*/) {
        return std::nullopt;
    }

    // Android has neither.
    virtual std::string HexUnicodeToStr(TextArg /*json*/) { return {}; }
    virtual std::optional<engine::Routine> StreamRequest(TextArg /*url*/, TextArg /*requestParams*/, TextArg /*tag*/,
                                                         HttpCallback /*onSuccess*/, HttpCallback /*onError*/) {
        return std::nullopt;
    }
};

}  // namespace game::Orvo
