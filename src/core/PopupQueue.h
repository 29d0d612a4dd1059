#pragma once

#include <deque>

#include "core/Popup.h"

namespace game {

/// Shows panels one at a time, in the order in which they were asked for.
class PopupQueue {
public:
    void Add(Popup popup) { entries.push_back(popup); }
    bool Empty() const { return entries.empty(); }
    bool Contains(Ref<Object> panel) const;

    /// Opens the first panel, or drops it once it has closed or is gone; never both.
    void Step();

private:
    std::deque<Popup> entries;
};

}  // namespace game
