#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Game.h"
#include "framework/NX_ConvertTool.h"
#include "framework/NX_FileLog.h"
#include "framework/TypeRegistry.h"

namespace game::Nerox::NX_BaseTypeTool {

/// Infinity passes.
inline bool CheckLegal(Vec3 vector) { return !std::isnan(vector.x) && !std::isnan(vector.y) && !std::isnan(vector.z); }

/// Copies the first `length` elements, or answers false when an array is empty. A length that does not fit is
/// reported after `msg`, and as much is copied as fits; a negative one then throws.
bool ArrCopy(auto& destinationArray, const auto& sourceArray, int length, std::string_view msg) {
    const auto room = std::min<ptrdiff_t>(std::ssize(destinationArray), std::ssize(sourceArray));
    if (room == 0) return false;
    if (length < 0 || length > room) {
        const Error failure(fmt::format("Cannot copy {} elements where there is room for {}", length, room));
        NX_FileLog::LogError(fmt::format("{} ArrCopy异常：{}   {}", msg, failure.what(), failure.Stack()));
        if (length < 0) throw Error(failure);
    }
    std::copy_n(std::begin(sourceArray), std::min<ptrdiff_t>(length, room), std::begin(destinationArray));
    return true;
}

// Of a described enumeration. Both throw when there is no such value.
template <class T>
T GetEnumByIndex(int index) {
    const auto& values = TypeOf<T>()->enumValues;
    if (index < 0 || index >= std::ssize(values)) throw Error("Index out of range for enum " + TypeOf<T>()->name);
    return std::any_cast<T>(values[index].second);
}

template <class T>
T GetEnumByString(const std::string& key) {
    return std::any_cast<T>(NX_ConvertTool::Str2Enum(TypeOf<T>(), key));
}

template <class Dictionary>
bool AddIfNotHad(Dictionary& dictionary, const typename Dictionary::key_type& key,
                 typename Dictionary::mapped_type val) {
    return dictionary.try_emplace(key, std::move(val)).second;
}

/// Of a list of pointers or `Ref`s.
template <class T>
bool IsArrHadType(const auto& arr) {
    return std::ranges::any_of(arr, [](const auto& link) { return link && dynamic_cast<const T*>(&*link); });
}

}  // namespace game::Nerox::NX_BaseTypeTool
