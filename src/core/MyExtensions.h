#pragma once

#include <utility>

#include "core/Game.h"

namespace game::MyExtensions {

/// Destroys every child, at the end of the frame, and answers the parent.
inline Ref<Object> Clear(Ref<Object> parent) {
    for (const Ref<Object>& child : parent->Children()) Destroy(child);
    return parent;
}

/// A shuffled copy.
template <class T>
std::vector<T> Randomize(std::vector<T> items) {
    // Not std::shuffle, whose order for one seed differs between standard libraries.
    for (int left = static_cast<int>(items.size()); left > 1; --left) {
        std::swap(items[left - 1], items[Random::Range(0, left)]);
    }
    return items;
}

}  // namespace game::MyExtensions
