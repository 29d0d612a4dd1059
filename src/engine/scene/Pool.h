#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

/// Reuses objects or components. It does not notice an item that is returned twice.
template <class T>
class Pool {
public:
    struct Rules {
        std::function<Ref<T>()> create;
        std::function<void(Ref<T>)> onTake;
        std::function<void(Ref<T>)> onReturn;
        /// For an item that is returned while `maxKept` are waiting, and for all of them on `Clear`.
        std::function<void(Ref<T>)> discard;
        size_t defaultCapacity = 10;
        size_t maxKept = 10000;
    };

    Pool() = default;
    explicit Pool(Rules poolRules) : rules(std::move(poolRules)) { kept.reserve(rules.defaultCapacity); }

    /// The item returned last, or a new one. Items that were destroyed while they waited are skipped.
    Ref<T> Get() {
        Ref<T> item;
        for (; !item && !kept.empty(); kept.pop_back()) item = kept.back();
        if (!item) item = rules.create();
        if (rules.onTake) rules.onTake(item);
        return item;
    }

    void Release(Ref<T> item) {
        if (!item) return;
        if (rules.onReturn) rules.onReturn(item);
        if (kept.size() < rules.maxKept) {
            kept.push_back(item);
        } else if (rules.discard) {
            rules.discard(item);
        }
    }

    void Clear() {
        for (const Ref<T>& item : std::exchange(kept, {})) {
            if (item && rules.discard) rules.discard(item);
        }
    }

private:
    Rules rules;
    std::vector<Ref<T>> kept;
};

}  // namespace engine
