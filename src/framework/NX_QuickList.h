#pragma once

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "framework/Keys.h"

namespace game::Nerox {

/// A list whose `Contains` takes constant time. It knows only of changes made through `Add`, `Remove` and `Clear`.
/// An empty pointer or link as an item throws.
template <class T>
class NX_QuickList : public std::vector<T> {
public:
    bool Contains(const T& item) const {
        RequireKey(item);
        return _containItems.contains(item);
    }

    void Add(T item) {
        RequireKey(item);
        this->push_back(item);
        _containItems.insert(std::move(item));
    }

    /// The first equal element.
    bool Remove(T item) {
        const auto first = std::find(this->begin(), this->end(), item);
        if (first == this->end()) return false;
        this->erase(first);
        if (std::find(this->begin(), this->end(), item) == this->end()) _containItems.erase(item);
        return true;
    }

    void Clear() {
        this->clear();
        _containItems.clear();
    }

private:
    std::unordered_set<T, KeyHash> _containItems;
};

}  // namespace game::Nerox
