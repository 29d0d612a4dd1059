#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <unordered_set>
#include <vector>

#include "framework/Keys.h"

namespace game::Nerox {

/// A set kept as a list, which is also its JSON form; every search is linear. It is a handle: copies share the list.
/// The constructors take their elements as they come, repeats included.
template <class T>
class NX_SerializableHashSet {
public:
    NX_SerializableHashSet() = default;
    /// Shares the caller's list.
    explicit NX_SerializableHashSet(std::shared_ptr<std::vector<T>> list) {
        if (list) _dataList = std::move(list);
    }
    explicit NX_SerializableHashSet(const std::ranges::range auto& sequence) {
        _dataList->assign(std::ranges::begin(sequence), std::ranges::end(sequence));
    }

    std::vector<T>& DataList() const { return *_dataList; }
    int Count() const { return static_cast<int>(_dataList->size()); }
    bool Contains(const T& data) const { return std::ranges::find(*_dataList, data) != _dataList->end(); }

    void Add(const T& data) {
        if (!Contains(data)) _dataList->push_back(data);
    }

    void AddRange(const std::ranges::range auto& sequence) {
        for (const T& data : sequence) Add(data);
    }
    void AddRange(const NX_SerializableHashSet& other) { AddRange(other.DataList()); }

    void Remove(const T& data) {
        const auto first = std::ranges::find(*_dataList, data);
        if (first != _dataList->end()) _dataList->erase(first);
    }

    std::unordered_set<T, KeyHash> ToHashSet() const { return {_dataList->begin(), _dataList->end()}; }

    /// As sets: order and repeats do not count.
    bool Equals(const NX_SerializableHashSet* data) const { return data && ToHashSet() == data->ToHashSet(); }

    /// A new set, in this one's order; without `data`, this same one.
    NX_SerializableHashSet ExceptWith(const NX_SerializableHashSet* data) const {
        if (!data) return *this;
        NX_SerializableHashSet rest;
        for (const T& element : *_dataList) {
            if (!data->Contains(element)) rest.Add(element);
        }
        return rest;
    }

    friend void to_json(auto& json, const NX_SerializableHashSet& set) { json["_dataList"] = set.DataList(); }
    friend void from_json(const auto& json, NX_SerializableHashSet& set) {
        json.at("_dataList").get_to(set.DataList());
    }

private:
    std::shared_ptr<std::vector<T>> _dataList = std::make_shared<std::vector<T>>();
};

}  // namespace game::Nerox
