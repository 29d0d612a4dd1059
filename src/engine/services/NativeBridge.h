#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/services/Services.h"

namespace engine {

/// A map of texts that keeps its order.
using TextMap = std::vector<std::pair<std::string, std::string>>;
/// The first alternative is null, and the result of a method that answers nothing.
using BridgeValue = std::variant<std::monostate, std::string, int32_t, int64_t, double, bool, TextMap>;
using BridgeArguments = std::vector<BridgeValue>;

/// The phone's own side of the program. A method is looked up by its name and the kinds of its arguments, and a call
/// throws when there is none. Later answers come as `Messages`.
class NativeBridge : public Service {
public:
    virtual bool IsAndroid() const = 0;
    virtual bool HasClass(std::string_view className) const = 0;
    /// Whether that static field of the player class holds an activity.
    virtual bool HasActivity(std::string_view fieldName) const = 0;

    virtual BridgeValue CallStatic(std::string_view className, std::string_view method,
                                   const BridgeArguments& arguments) = 0;
    virtual BridgeValue CallActivity(std::string_view method, const BridgeArguments& arguments) = 0;
};

}  // namespace engine
