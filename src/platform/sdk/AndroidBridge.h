#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/sdk/SdkCalls.h"
#include "platform/sdk/Singleton.h"

namespace game::Orvo {

// The codes by which the publisher knows a platform.
inline constexpr int EditorPlatform = 7;
inline constexpr int AndroidPlatform = 11;

/// Whatever is not Android counts as the desktop editor.
int CurrentPlatform();

/// Calls the SDK's Android side by method name: on its bridge class, or on the activity when there is no such class.
/// It catches nothing, so a missing method is the caller's exception.
class AndroidBridge final : public Extend::Singleton<AndroidBridge> {
public:
    void OnSingletonInit() override;

    /// `ReturnType` is void, std::string, bool or int. Null reads as "", false or 0; another kind throws.
    template <class ReturnType = void>
    ReturnType CallFun(std::string_view funName, const BridgeArguments& args = {}) {
        BridgeValue answer = Call(funName, args);
        if constexpr (!std::is_void_v<ReturnType>) {
            if (auto* value = std::get_if<ReturnType>(&answer)) return std::move(*value);
            if (std::holds_alternative<std::monostate>(answer)) return {};
            throw engine::Error(fmt::format("The Android method {} answered a value of another kind", funName));
        }
    }

    void CallActivityFun(std::string_view funName, const BridgeArguments& args = {});

    /// Null for an absent map, and off Android.
    static BridgeValue DicToMap(MapArg map);

private:
    BridgeValue Call(std::string_view funName, const BridgeArguments& args);

    /// Empty when neither class exists.
    std::string_view androidBridgeClass;
};

template <class T>
BridgeValue ToBridgeValue(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return std::string(value);
    } else {
        return AndroidBridge::DicToMap(value);
    }
}

template <class Result = void, class... Args>
Result CallAndroid(std::string_view method, const Args&... args) {
    return AndroidBridge::Instance().CallFun<Result>(method, {ToBridgeValue(args)...});
}

}  // namespace game::Orvo
