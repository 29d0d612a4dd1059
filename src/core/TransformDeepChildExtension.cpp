/*
 * Searches an object tree through a queue, so that the match nearest the parent wins.
 */
#include "core/TransformDeepChildExtension.h"

#include <deque>

namespace game::TransformDeepChildExtension {

Ref<Object> FindDeepChild(Ref<Object> parent, std::string_view name) {
    for (std::deque<Ref<Object>> open{parent}; !open.empty(); open.pop_front()) {
        const Ref<Object> object = open.front();
        if (object->name == name) return object;
        // Children queue up behind the rest of their parent's level.
        for (const Ref<Object>& child : object->Children()) open.push_back(child);
    }
    return {};
}

}  // namespace game::TransformDeepChildExtension
