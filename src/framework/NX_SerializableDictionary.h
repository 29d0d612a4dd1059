#pragma once

#include <algorithm>
#include <vector>

#include "framework/Keys.h"

namespace game::Nerox {

/// A dictionary that keeps the order of its entries, and converts to and from JSON as two parallel lists.
/// An empty pointer or link as a key is refused without a word.
template <class TKey, class TVal>
class NX_SerializableDictionary {
public:
    const LookupTable<TKey, TVal>& Data() const { return _dicForCount; }
    int Count() const { return static_cast<int>(_keyList.size()); }
    bool ContainsKey(const TKey& key) const { return std::ranges::find(_keyList, key) != _keyList.end(); }
    bool ContainsValue(const TVal& val) const { return std::ranges::find(_valList, val) != _valList.end(); }

    bool TryGetValue(const TKey& key, TVal& val) const { return LookUp(_dicForCount, key, val); }

    bool TryAdd(TKey key, TVal val) {
        if (IsEmpty(key) || !_dicForCount.try_emplace(key, val).second) return false;
        _keyList.push_back(std::move(key));
        _valList.push_back(std::move(val));
        return true;
    }

    /// Throws on a key that is present, and then changes nothing.
    void Add(TKey key, TVal val) {
        if (!IsEmpty(key) && !TryAdd(key, std::move(val))) throw engine::Error("The key has already been added");
    }

    /// Adds the entry, or replaces it and moves it to the end.
    void UpdateValue(TKey key, TVal val) {
        Remove(key);
        Add(std::move(key), std::move(val));
    }

    bool Remove(TKey key, TVal& val) {
        if (!ExtraClass::NX_DictionaryExtra::Remove(_dicForCount, key, val)) return false;
        const auto place = std::ranges::find(_keyList, key) - _keyList.begin();
        _keyList.erase(_keyList.begin() + place);
        _valList.erase(_valList.begin() + place);
        return true;
    }

    bool Remove(TKey key) {
        TVal dropped;
        return Remove(std::move(key), dropped);
    }

    void Clear() { *this = {}; }

    friend void to_json(auto& json, const NX_SerializableDictionary& dictionary) {
        json["_keyList"] = dictionary._keyList;
        json["_valList"] = dictionary._valList;
    }

    friend void from_json(const auto& json, NX_SerializableDictionary& dictionary) {
        dictionary.CheckFitDic(json.at("_keyList").template get<std::vector<TKey>>(),
                               json.at("_valList").template get<std::vector<TVal>>());
    }

private:
    static bool IsEmpty(const TKey& key) { return ExtraClass::NX_ObjectExtra::IsDefaultOrEmpty(key); }

    /// Fits the lookup table to stored lists. What has no partner there, or repeats a key, is dropped.
    void CheckFitDic(const std::vector<TKey>& keys, const std::vector<TVal>& values) {
        Clear();
        for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) TryAdd(keys[i], values[i]);
    }

    std::vector<TKey> _keyList;
    std::vector<TVal> _valList;
    LookupTable<TKey, TVal> _dicForCount;
};

}  // namespace game::Nerox
