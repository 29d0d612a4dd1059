#pragma once

#include <algorithm>
#include <vector>

#include "core/Game.h"

namespace game {

/// Open panels, each at most once. One that was destroyed no longer counts.
class PopupSet {
public:
    void Add(Ref<Object> panel) {
        Remove(panel);
        panels.push_back(panel);
    }
    void Remove(Ref<Object> panel) {
        std::erase_if(panels, [&](Ref<Object> open) { return !open || open == panel; });
    }
    bool Contains(Ref<Object> panel) const { return panel && std::ranges::find(panels, panel) != panels.end(); }
    bool Empty() const {
        return std::ranges::none_of(panels, [](Ref<Object> open) { return bool(open); });
    }
    /// A copy, so the panels may be closed while it is walked.
    std::vector<Ref<Object>> All() const {
        auto live = panels;
        std::erase(live, Ref<Object>());
        return live;
    }

private:
    std::vector<Ref<Object>> panels;
};

}  // namespace game
