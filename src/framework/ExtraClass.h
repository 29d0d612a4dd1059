#pragma once

#include <type_traits>
#include <utility>

namespace game::Nerox::ExtraClass {

namespace NX_DictionaryExtra {

/// Hands out what it removes; without the key, `val` becomes the default value.
template <class Dictionary>
bool Remove(Dictionary& dic, const typename Dictionary::key_type& key, typename Dictionary::mapped_type& val) {
    auto entry = dic.extract(key);
    val = entry ? std::move(entry.mapped()) : typename Dictionary::mapped_type();
    return !entry.empty();
}

}  // namespace NX_DictionaryExtra

namespace NX_ObjectExtra {

/// Whether a pointer, a `Ref` (also to something destroyed) or an optional holds nothing. Numbers and texts always hold
/// something, 0 and "" included.
template <class T>
bool IsDefaultOrEmpty(const T& data) {
    if constexpr ((std::is_class_v<T> || std::is_pointer_v<T>)&&std::is_constructible_v<bool, const T&>) {
        return !data;
    } else {
        return false;
    }
}

}  // namespace NX_ObjectExtra

}  // namespace game::Nerox::ExtraClass
