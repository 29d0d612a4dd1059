#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/Numbers.h"
#include "engine/storage/Prefs.h"

namespace game {

/// The kind of a flag that is on only while it holds exactly 1. A plain `bool` is on for anything but 0.
struct ExactlyOne;

/// One key of the save store, with its type and default. Nothing is cached: every read and write goes to the store.
///
/// `Kind` is int, float, std::string, bool or `ExactlyOne` (kept as 0 and 1), an enumeration (kept as its number, and
/// not checked), or int64_t (a time stamp, kept as decimal text; other text reads as the default).
///
///     SavedValue<int> SavedLevel() const { return {fmt::format("{0}_Level", restaurant), 1}; }
template <class Kind>
class SavedValue {
public:
    using Value = std::conditional_t<std::same_as<Kind, ExactlyOne>, bool, Kind>;

    SavedValue(std::string key, Value fallback = {}) : key(std::move(key)), fallback(std::move(fallback)) {}

    Value Get() const {
        if constexpr (std::same_as<Kind, float>) {
            return engine::Prefs::GetFloat(key, fallback);
        } else if constexpr (std::same_as<Kind, std::string>) {
            return engine::Prefs::GetString(key, fallback);
        } else if constexpr (std::same_as<Kind, int64_t>) {
            return engine::Prefs::GetInt64(key, fallback);
        } else if constexpr (std::same_as<Kind, ExactlyOne>) {
            return engine::Prefs::GetInt(key, fallback) == 1;
        } else {
            return static_cast<Value>(engine::Prefs::GetInt(key, static_cast<int>(fallback)));
        }
    }

    void Set(const Value& value) const {
        if constexpr (std::same_as<Kind, float> || std::same_as<Kind, std::string>) {
            engine::Prefs::Set(key, value);
        } else if constexpr (std::same_as<Kind, int64_t>) {
            engine::Prefs::SetString(key, std::to_string(value));
        } else {
            engine::Prefs::SetInt(key, static_cast<int>(value));
        }
    }

    /// Saturates, and answers the new value.
    int Add(int amount) const requires std::same_as<Kind, int> {
        const int sum = engine::Saturate(int64_t{Get()} + amount);
        Set(sum);
        return sum;
    }

    bool Exists() const { return engine::Prefs::Has(key); }
    void Delete() const { engine::Prefs::Delete(key); }
    const std::string& Key() const { return key; }

private:
    std::string key;
    Value fallback;
};

}  // namespace game

/// One row of a class's table of fixed keys: declares `Name()` and `SetName()`. They are static, so they also work
/// when the class's instance is gone.
#define SAVED_PROPERTY(Kind, Name, key, fallback)                                                           \
    static ::game::SavedValue<Kind>::Value Name() { return ::game::SavedValue<Kind>(key, fallback).Get(); } \
    static void Set##Name(const ::game::SavedValue<Kind>::Value& value) { ::game::SavedValue<Kind>(key).Set(value); }
