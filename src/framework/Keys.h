#pragma once

#include <functional>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/scene/Ref.h"
#include "framework/ExtraClass.h"

// What the framework's containers share about their keys.
namespace game::Nerox {

/// The standard hash, and one for `Ref`s.
struct KeyHash {
    template <class T>
    size_t operator()(const T& key) const {
        return std::hash<T>()(key);
    }
    template <class T>
    size_t operator()(const engine::Ref<T>& key) const {
        return std::hash<uint64_t>()(key.Id());
    }
};

template <class Key, class Value>
using LookupTable = std::unordered_map<Key, Value, KeyHash>;

void RequireKey(const auto& key) {
    if (ExtraClass::NX_ObjectExtra::IsDefaultOrEmpty(key)) throw engine::Error("A key must not be empty");
}

/// Without the key, `val` becomes the default value.
template <class Key, class Value>
bool LookUp(const LookupTable<Key, Value>& table, const Key& key, Value& val) {
    const auto found = table.find(key);
    val = found != table.end() ? found->second : Value();
    return found != table.end();
}

}  // namespace game::Nerox
