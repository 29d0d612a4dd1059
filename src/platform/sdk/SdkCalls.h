#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/services/NativeBridge.h"

namespace game::Orvo {

using TextArg = std::string_view;
/// An absent map reaches the Android side as null.
using MapArg = const std::optional<engine::TextMap>&;

constexpr void Ignore(const auto&...) {}

}  // namespace game::Orvo

// Most of the SDK passes a call from a manager through its interface to the Android side. Such a call is one row of a
// .def file:
//
//     SDK_CALL(result, operation, Android method, (parameters), their names...)
//
// A class defines SDK_CALL as one of these three, and includes the file.

/// The interface's default: it does nothing, and answers "", 0 or false.
#define SDK_DEFAULT(Result, Name, method, parameters, ...) \
    virtual Result Name parameters {                       \
        Ignore(__VA_ARGS__);                               \
        return Result();                                   \
    }

#define SDK_SEND(Result, Name, method, parameters, ...) \
    Result Name parameters override { return CallAndroid<Result>(method __VA_OPT__(, ) __VA_ARGS__); }

#define SDK_FORWARD(Result, Name, method, parameters, ...) \
    Result Name parameters { return Interface().Name(__VA_ARGS__); }
