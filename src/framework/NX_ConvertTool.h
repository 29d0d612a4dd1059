#pragma once

#include <any>
#include <string>

#include "engine/base/Error.h"
#include "framework/TypeInfo.h"

namespace game::Nerox::NX_ConvertTool {

/// The value of a described enumeration that has exactly this name. Throws when there is none.
inline std::any Str2Enum(const TypeInfo* enumType, const std::string& val) {
    for (const auto& [name, value] : enumType->enumValues) {
        if (name == val) return value;
    }
    throw engine::Error("The enum " + enumType->name + " has no value " + val);
}

}  // namespace game::Nerox::NX_ConvertTool
